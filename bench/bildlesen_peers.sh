#!/usr/bin/env bash
# A picture file read as the program reads it, beside the library's own decoder on the same core:
#   ours   brisora_bildlesen rotaugen: the red-eye tool's open (as the photo editor's): the file
#          decoded whole into the section the tool draws in, and the drawing it shows made from it,
#          its metadata read; by its own clock, from the call to its continuation;
#          brisora_bildlesen seite: the insertion of many pictures for a box of 400 × 300: the read
#          ahead (a JPEG decoded reduced, a PNG read for that size) and the page's draw of it.
#   floor  djpeg (libjpeg-turbo) decoding the JPEG whole to nowhere; pngtopnm (libpng) the PNG;
#          FreeImage's own load (brisora_bildlesen freeimage) the TIFF and the Photoshop file.
# The files, made once: a photo-like JPEG of 12000 × 8000 (96 megapixels), a progressive JPEG of
# 6000 × 4000, PNGs of 6000 × 4000 at 8 and 16 bits a sample, an uncompressed TIFF of 6000 × 4000
# at 16 bits (144 MB) and a Photoshop file of three layers of 6000 × 2000 at 16 bits. One core
# (BRISORA_BENCH_CPUS, default 4), the runs in turns, the whole processes' wall times. Goal: ours
# ≤ 1.2 × the floor (the TIFF and Photoshop file ≤ 1.5 × FreeImage's load: our own TIFF reader, the
# helper's start and its pixels handed back).
# What still differs: the tool also makes the drawing it shows from the picture read (a copy the
# decoders do not make) and reads the metadata; the floors write their pixels to /dev/null.
# BRISORA_BENCH_RUNS (default 3) sets the runs per command. Usage:
#   bench/bildlesen_peers.sh BUILD_DIR [WORK_DIR]
set -euo pipefail
build=$(realpath "${1:?build folder}")
work=${2:-/tmp/brisora-bildlesen}
export BRISORA_BENCH_CPUS=${BRISORA_BENCH_CPUS:-4}
export BRISORA_BENCH_RUNS=${BRISORA_BENCH_RUNS:-3}
# shellcheck source=bench/peers_lib.sh
source "$(dirname "$0")/peers_lib.sh"
mkdir -p "$work"
cd "$work"
if [ ! -f ebenen16.psd ]; then
  /usr/bin/convert -seed 7 -size 600x400 plasma:fractal -resize '6000x4000!' -attenuate 0.3 +noise Gaussian -depth 8 \
    foto.ppm
  cjpeg -quality 92 -progressive foto.ppm >progressiv.jpg
  pnmtopng foto.ppm >foto.png
  /usr/bin/convert foto.ppm -depth 16 foto16.png
  /usr/bin/convert foto.ppm -depth 16 -compress none foto16.tif
  /usr/bin/convert foto.ppm -resize '6000x2000!' -depth 16 \( +clone \) \( +clone -negate \) ebenen16.psd
  # 96 megapixels: the photo four times, two by two.
  pnmcat -lr foto.ppm foto.ppm >reihe.ppm
  pnmcat -tb reihe.ppm reihe.ppm | cjpeg -quality 92 >gross.jpg
  rm -f foto.ppm reihe.ppm
fi
cat gross.jpg progressiv.jpg foto.png foto16.png foto16.tif ebenen16.psd >/dev/null  # a warm page cache for every command

row "red-eye open, JPEG 12000x8000"
measure ours "$build/bench/brisora_bildlesen" rotaugen gross.jpg
measure boden djpeg -outfile /dev/null gross.jpg
row "red-eye open, progressive JPEG 6000x4000"
measure ours "$build/bench/brisora_bildlesen" rotaugen progressiv.jpg
measure boden djpeg -outfile /dev/null progressiv.jpg
row "red-eye open, PNG 6000x4000, 8 bits"
measure ours "$build/bench/brisora_bildlesen" rotaugen foto.png
measure boden sh -c 'pngtopnm foto.png >/dev/null'
row "red-eye open, PNG 6000x4000, 16 bits"
measure ours "$build/bench/brisora_bildlesen" rotaugen foto16.png
measure boden sh -c 'pngtopnm foto16.png >/dev/null'
row "red-eye open, TIFF 6000x4000, 16 bits, 144 MB"
measure ours "$build/bench/brisora_bildlesen" rotaugen foto16.tif
measure boden "$build/bench/brisora_bildlesen" freeimage foto16.tif
row "red-eye open, Photoshop 6000x2000, 3 layers of 16 bits"
measure ours "$build/bench/brisora_bildlesen" rotaugen ebenen16.psd
measure boden "$build/bench/brisora_bildlesen" freeimage ebenen16.psd
row "inserted for 400x300, PNG 6000x4000, 8 bits"
measure ours "$build/bench/brisora_bildlesen" seite foto.png 400 300
measure boden sh -c 'pngtopnm foto.png >/dev/null'
row "inserted for 400x300, PNG 6000x4000, 16 bits"
measure ours "$build/bench/brisora_bildlesen" seite foto16.png 400 300
measure boden sh -c 'pngtopnm foto16.png >/dev/null'
echo "Wall time of the whole process on one core; pngtopnm's output goes to /dev/null through a shell."
table boden:"floor (djpeg, pngtopnm, FreeImage)"
