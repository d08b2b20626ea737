#!/usr/bin/env bash
# The explorer's first visit of a folder of camera pictures: thumbnails of 200 JPEGs of 4000 × 3000
# pixels, ours (brisora_thumbnails, on every core) beside vipsthumbnail over the same files
# in one call each, both writing JPEGs of quality 90 into the small box. Usage:
#   bench/thumbnail_peers.sh BUILD_DIR [WORK_DIR]
# Wall and user seconds and peak memory from /usr/bin/time; quote medians of several calls, the
# machine is shared. vipsthumbnail comes with BRISORA_BENCH_DEPS=1 bash scripts/deps.sh.
set -euo pipefail
build=$(realpath "${1:?build folder}")
work=${2:-/tmp/brisora-thumbs}
mkdir -p "$work/fotos" "$work/vips"
cd "$work"

if [ ! -f fotos/foto199.jpg ]; then
  /usr/bin/convert -seed 7 -size 1000x750 plasma:fractal -resize '4000x3000!' -attenuate 0.3 +noise Gaussian \
    -quality 92 -sampling-factor 2x2 fotos/foto000.jpg
  for i in $(seq -w 1 199); do cp fotos/foto000.jpg "fotos/foto$i.jpg"; done
fi
cat fotos/*.jpg >/dev/null  # both start from a warm page cache

# BRISORA_BENCH_CPUS (a taskset list such as 0-3) gives both programs the same cores.
pin=()
if [ -n "${BRISORA_BENCH_CPUS:-}" ]; then pin=(taskset -c "$BRISORA_BENCH_CPUS"); fi
time_it() { "${pin[@]}" /usr/bin/time -f "%e s wall  %U s user  %M KB  | $1" "${@:2}"; }
for lauf in 1 2 3; do
  echo "== run $lauf"
  rm -rf programm vips/*
  mkdir -p programm
  time_it "ours" "$build/bench/brisora_thumbnails" "$work/fotos" "$work/programm/"
  time_it "vipsthumbnail" vipsthumbnail -s 120x90 -o "$work/vips/%s.jpg[Q=90]" fotos/*.jpg
done
