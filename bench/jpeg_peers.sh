#!/usr/bin/env bash
# Times LoadJPG and SaveJPG as whole commands (build/bench/brisora_jpeg_cli) beside libjpeg-turbo's
# own tools on one 6000 × 4000 photo-like picture: djpeg decoding to nowhere, and cjpeg encoding
# from the same binary PPM at the same quality. Below quality 96 our encoder uses the fast integer
# transform and cjpeg the accurate one; from 96 on both use the accurate one. Usage:
#   bench/jpeg_peers.sh BUILD_DIR [WORK_DIR]
# Each row: our command, then the tool, each the median of several runs (see peers_lib.sh); the
# table of ratios closes the output. The tools come with BRISORA_BENCH_DEPS=1 bash scripts/deps.sh.
set -euo pipefail
build=$(realpath "${1:?build folder}")
work=${2:-/tmp/brisora-jpeg-peers}
ours="$build/bench/brisora_jpeg_cli"
# shellcheck source=bench/peers_lib.sh
source "$(dirname "$0")/peers_lib.sh"
mkdir -p "$work"
cd "$work"

if [ ! -f in.ppm ]; then
  /usr/bin/convert -seed 7 -size 750x500 plasma:fractal -resize '6000x4000!' -attenuate 0.4 +noise Gaussian \
    -depth 8 in.ppm
fi
if [ ! -f foto.jpg ]; then
  cjpeg -quality 90 -outfile foto.jpg in.ppm
fi

row "LoadJPG, 24 MP"
measure ours "$ours" load foto.jpg
measure lib djpeg -outfile /dev/null foto.jpg
for quality in 90 98; do
  row "SaveJPG, 24 MP, quality $quality"
  measure ours "$ours" save in.ppm ours.jpg "$quality"
  measure lib cjpeg -quality "$quality" -outfile theirs.jpg in.ppm
done

table "lib:ours/djpeg,cjpeg"
