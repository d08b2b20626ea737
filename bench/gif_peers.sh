#!/usr/bin/env bash
# Times decoding every frame of one animated GIF: our decoder and composer (gif_frames) beside
# `gifsicle --explode`, which decodes each frame and writes it out as a file of its own. Usage:
#   bench/gif_peers.sh BUILD_DIR [WORK_DIR]
# Wall and user seconds and peak memory from /usr/bin/time; quote medians of several calls, the
# machine is shared. gifsicle comes with BRISORA_BENCH_DEPS=1 bash scripts/deps.sh.
set -euo pipefail
build=$(realpath "${1:?build folder}")
work=${2:-/tmp/brisora-gif-peers}
ours="$build/bench/gif_frames"
mkdir -p "$work"
cd "$work"
[ -f in.gif ] || "$ours" --erzeuge in.gif
time_it() { /usr/bin/time -f "%e s wall  %U s user  %M KB  | $*" "$@" >/dev/null; }
for i in 1 2 3; do
  echo "== round $i"
  time_it "$ours" in.gif
  rm -rf explode && mkdir explode
  time_it gifsicle --explode in.gif -o explode/frame
done
