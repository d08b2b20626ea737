#!/usr/bin/env bash
# Times the panorama maker's full-size save run (three and six 4000 × 3000 JPEG copies joined in
# a row, each 3600 columns after the one before it, blend band 20, written as JPEG quality 95,
# 4:2:0) beside libvips joining the same files over the same offsets with `vips merge` (blend band
# 20) in one pipeline, the joins kept in memory, written the same way (bench/VipsPanorama.cpp,
# built where libvips-dev is installed). The blends differ, so compare time only. Usage:
#   bench/panorama_peers.sh BUILD_DIR [WORK_DIR]
set -euo pipefail
build=$(realpath "${1:?build folder}")
work=${2:-/tmp/brisora-panorama-peers}
ours="$build/bench/brisora_panorama_lauf"
peer="$build/bench/vips_panorama"
if [ ! -x "$peer" ]; then
  echo "$peer is missing: install libvips-dev (BRISORA_BENCH_DEPS=1 scripts/deps.sh) and build again" >&2
  exit 1
fi
# shellcheck source=bench/peers_lib.sh
source "$(dirname "$0")/peers_lib.sh"
mkdir -p "$work/PanoTemp"
cd "$work"

# A photo-like scene: coarse noise enlarged smoothly, fine grain on top; six 12 MP cuts.
if [ ! -f PanoTemp/BRcopy5.jpg ]; then
  vips gaussnoise n1.v 2750 375 --mean 128 --sigma 50
  vips gaussnoise n2.v 2750 375 --mean 100 --sigma 40
  vips bandjoin "n1.v n2.v n1.v" n3.v
  vips resize n3.v n4.v 8
  vips gaussnoise korn.v 22000 3000 --mean 0 --sigma 6
  vips add n4.v korn.v n5.v
  vips cast n5.v szene.v uchar
  for i in 0 1 2 3 4 5; do vips crop szene.v "PanoTemp/BRcopy$i.jpg[Q=95]" $((i * 3600)) 0 4000 3000; done
  rm -f n1.v n2.v n3.v n4.v korn.v n5.v szene.v
fi

row "three 12 MP pictures joined, JPEG q95"
measure ours "$ours" "$work" 3 3600 ours.jpg
measure vips "$peer" vips.jpg 3600 PanoTemp/BRcopy{0,1,2}.jpg
row "six 12 MP pictures joined, JPEG q95"
measure ours "$ours" "$work" 6 3600 ours.jpg
measure vips "$peer" vips.jpg 3600 PanoTemp/BRcopy{0,1,2,3,4,5}.jpg
table vips:vips
