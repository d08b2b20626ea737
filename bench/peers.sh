#!/usr/bin/env bash
# Times the numbered filters as whole commands beside the nearest ImageMagick 6 (`convert`) and
# libvips (`vips`) commands on one 6000 × 4000 picture. The filters are defined differently from
# the peers' operations, so compare time only, never pixels. Usage:
#   bench/peers.sh BUILD_DIR [WORK_DIR]
# Each row: our command first, then its peers, each the median of several runs (see
# peers_lib.sh); the table of ratios closes the output. The peers come with
# BRISORA_BENCH_DEPS=1 bash scripts/deps.sh.
set -euo pipefail
build=$(realpath "${1:?build folder}")
work=${2:-/tmp/brisora-peers}
ours="$build/bench/brisora_filter_cli"
convert=/usr/bin/convert
# shellcheck source=bench/peers_lib.sh
source "$(dirname "$0")/peers_lib.sh"
mkdir -p "$work"
cd "$work"

if [ ! -f in.ppm ]; then
  "$convert" -seed 7 -size 750x500 plasma:fractal -resize '6000x4000!' -attenuate 0.4 +noise Gaussian \
    -depth 8 in.ppm
fi
printf '3 3 8 0\n1 1 1\n1 0 1\n1 1 1\n' > ring.mat
printf '3 3 5 0\n0 1 0\n1 1 1\n0 1 0\n' > cross.mat
printf '3 3 8 0\n-2 -2 -2\n-2 24 -2\n-2 -2 -2\n' > sharp.mat
printf '3 3 2 50\n2 1 0\n1 1 -1\n0 -1 -2\n' > emboss.mat

# NAME|OUR ARGUMENTS|CONVERT OPTIONS between input and output|VIPS ARGUMENTS; "-" for no peer.
while IFS='|' read -r name ourargs imargs vipsargs; do
  row "$name"
  # shellcheck disable=SC2086
  measure ours "$ours" $ourargs in.ppm out.ppm
  if [ "$imargs" != - ]; then
    # shellcheck disable=SC2086
    measure im "$convert" in.ppm $imargs -depth 8 out.ppm
  fi
  if [ "$vipsargs" != - ]; then
    # shellcheck disable=SC2086
    measure vips vips $vipsargs
  fi
done <<'PAARE'
copy: read and write only (filter 0)|0 0||copy in.ppm out.ppm
invert (filter 2)|2 0|-negate|invert in.ppm out.ppm
grey (filter 12)|12 0|-grayscale Average|colourspace in.ppm out.ppm b-w
emboss (filter 13)|13 0|-define convolve:scale=0.5 -morphology Convolve 3x3:2,1,0,1,1,-1,0,-1,-2|conv in.ppm out.ppm emboss.mat --precision integer
maximum 3x3 (filter 25)|25 0|-morphology Dilate Square:1|rank in.ppm out.ppm 3 3 8
minimum 3x3 (filter 26)|26 0|-morphology Erode Square:1|rank in.ppm out.ppm 3 3 0
sharpen 3x3 (filter 1)|1 0|-define convolve:scale=0.125 -morphology Convolve 3x3:-2,-2,-2,-2,24,-2,-2,-2,-2|conv in.ppm out.ppm sharp.mat --precision integer
blur, 8 neighbours (filter 3)|3 0|-define convolve:scale=! -morphology Convolve 3x3:1,1,1,1,0,1,1,1,1|conv in.ppm out.ppm ring.mat --precision integer
soften, 5 points (filter 5)|5 0|-define convolve:scale=! -morphology Convolve 3x3:0,1,0,1,1,1,0,1,0|conv in.ppm out.ppm cross.mat --precision integer
pixel minus minimum (filter 27)|27 0|-morphology EdgeIn Square:1|-
Kuwahara (filter 24)|24 0|-kuwahara 2|-
ordered 4x4 (filter 20)|20 0|-colorspace Gray -ordered-dither o4x4|-
Floyd-Steinberg (filter 21)|21 10|-colorspace Gray -dither FloydSteinberg -monochrome|-
Burkes (filter 22)|22 10|-colorspace Gray -dither FloydSteinberg -monochrome|-
Stucki (filter 23)|23 10|-colorspace Gray -dither FloydSteinberg -monochrome|-
PAARE

table "im:ours/IM" "vips:ours/vips"
