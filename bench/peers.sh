#!/usr/bin/env bash
# Times the numbered filters as whole commands beside the nearest ImageMagick 6 (`convert`) and
# libvips (`vips`) commands on one 6000 × 4000 picture. The effects are defined differently from
# the peers' operations, so compare time only, never pixels. Usage:
#   bench/peers.sh BUILD_DIR [WORK_DIR]
# Each line: our command first, then its peers. Wall and user seconds and peak memory from
# /usr/bin/time; quote medians of several calls, the machine is shared. The peers come with
# BRISORA_BENCH_DEPS=1 bash scripts/deps.sh.
set -euo pipefail
build=${1:?build folder}
work=${2:-/tmp/brisora-peers}
ours="$build/bench/brisora_filter_cli"
convert=/usr/bin/convert
mkdir -p "$work"
cd "$work"

if [ ! -f in.ppm ]; then
  "$convert" -seed 7 -size 750x500 plasma:fractal -resize '6000x4000!' -attenuate 0.4 +noise Gaussian \
    -depth 8 in.ppm
fi
printf '3 3 8 0\n1 1 1\n1 0 1\n1 1 1\n' > ring.mat
printf '3 3 5 0\n0 1 0\n1 1 1\n0 1 0\n' > cross.mat
printf '3 3 8 0\n-2 -2 -2\n-2 24 -2\n-2 -2 -2\n' > sharp.mat

time_it() { /usr/bin/time -f "%e s wall  %U s user  %M KB  | $*" "$@" >/dev/null; }

while IFS='|' read -r name ourargs imargs vipsargs; do
  echo "== $name"
  # shellcheck disable=SC2086
  time_it "$ours" $ourargs in.ppm out.ppm
  # shellcheck disable=SC2086
  [ -n "$imargs" ] && time_it "$convert" in.ppm $imargs -depth 8 out.ppm
  # shellcheck disable=SC2086
  [ -n "$vipsargs" ] && time_it vips $vipsargs
done <<'PAARE'
read and write only (filter 0)|0 0||copy in.ppm out.ppm
Kuwahara (24)|24 0|-kuwahara 2|
Floyd-Steinberg (21)|21 10|-colorspace Gray -dither FloydSteinberg -monochrome|
Burkes (22)|22 10|-colorspace Gray -dither FloydSteinberg -monochrome|
Stucki (23)|23 10|-colorspace Gray -dither FloydSteinberg -monochrome|
ordered 4x4 (20)|20 0|-colorspace Gray -ordered-dither o4x4|
blur, 8 neighbours (03)|3 0|-define convolve:scale=! -morphology Convolve 3x3:1,1,1,1,0,1,1,1,1|conv in.ppm out.ppm ring.mat --precision integer
soften, 5 points (05)|5 0|-define convolve:scale=! -morphology Convolve 3x3:0,1,0,1,1,1,0,1,0|conv in.ppm out.ppm cross.mat --precision integer
sharpen (01)|1 0|-define convolve:scale=0.125 -morphology Convolve 3x3:-2,-2,-2,-2,24,-2,-2,-2,-2|conv in.ppm out.ppm sharp.mat --precision integer
maximum (25)|25 0|-morphology Dilate Square:1|rank in.ppm out.ppm 3 3 8
minimum (26)|26 0|-morphology Erode Square:1|rank in.ppm out.ppm 3 3 0
pixel minus minimum (27)|27 0|-morphology EdgeIn Square:1|
PAARE
