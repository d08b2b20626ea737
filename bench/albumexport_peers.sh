#!/usr/bin/env bash
# The web album export of an album of 50 pages with 200 camera pictures (4000 × 3000 JPEGs, four
# a page, each shown at 400 × 300): ours (brisora_albumexport: every page's HTML, its reduced
# pictures at quality 90, the frameset and menus) beside vipsthumbnail making the same reduced
# pictures from the same files in one call. Usage:
#   bench/albumexport_peers.sh BUILD_DIR [WORK_DIR]
# Medians of several runs and their ratio (see peers_lib.sh). vipsthumbnail and ImageMagick come
# with BRISORA_BENCH_DEPS=1 bash scripts/deps.sh.
set -euo pipefail
build=$(realpath "${1:?build folder}")
work=${2:-/tmp/brisora-albumexport}
# shellcheck source=bench/peers_lib.sh
source "$(dirname "$0")/peers_lib.sh"
mkdir -p "$work/fotos" "$work/vips"
cd "$work"

if [ ! -f fotos/foto199.jpg ]; then
  /usr/bin/convert -seed 7 -size 1000x750 plasma:fractal -resize '4000x3000!' -attenuate 0.3 +noise Gaussian \
    -quality 92 -sampling-factor 2x2 fotos/foto000.jpg
  for i in $(seq -w 1 199); do cp fotos/foto000.jpg "fotos/foto$i.jpg"; done
fi
cat fotos/*.jpg >/dev/null  # both start from a warm page cache

row "web album, 50 pages, 200 pictures"
measure ours "$build/bench/brisora_albumexport" "$work/fotos" "$work/ours" 50
measure vips vipsthumbnail -s 400x300! -o "$work/vips/%s.jpg[Q=90]" fotos/*.jpg

table "vips:ours/vipsthumbnail"
