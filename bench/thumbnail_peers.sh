#!/usr/bin/env bash
# The explorer's first visit of a folder of camera pictures: thumbnails of 200 JPEGs of 4000 × 3000
# pixels into the 120 × 90 box, written as JPEGs of quality 90, against their floor and libvips;
# then of 100 PNGs of 3000 × 2000, against the way the window's thread made them one after the
# other before every format went to the workshop, and libvips; then of 2,000 small PPMs of
# 320 × 240, which only the picture helper reads, beside the same pictures as JPEGs.
#   ours   brisora_thumbnails: the explorer's thumbnail workshop on as many threads as there are
#          cores; each file decoded reduced by 8 (500 × 375 still fills the box), stretched into
#          the box, encoded and written through the atomic writer (each file flushed to disk).
#   floor  brisora_jpegboden: libjpeg-turbo's decoder alone on the same files at the same
#          reduction (the same rule picks 1/8), on as many threads, in one process.
#   vips   vipsthumbnail -s 120x90 at quality 90 (its loader also shrinks by 8), the files split
#          over one process a core (xargs -P, one libvips thread each), its files then flushed
#          to disk with sync, as ours are.
#   before brisora_thumbnails nacheinander: the same thumbnails made one after the other on one
#          thread, as the window's thread made every picture but the JPEGs.
#   jpeg   brisora_thumbnails on the same small pictures as JPEGs of quality 92. The helpers that
#          read the PPMs are no children of the command: it prints their processor time itself.
# Same cores for every command (BRISORA_BENCH_CPUS, default 4-7), same clock (the whole process).
# What still differs: ours and vipsthumbnail also scale, encode and write 200 small JPEGs (the
# floor only decodes); ours flushes each file and its folder as it is written, vips's are flushed
# in one sync at the end; ours adds the thumbnail's source-size trailer and time stamps.
# BRISORA_BENCH_RUNS (default 3) sets the runs per command; vipsthumbnail comes with
# BRISORA_BENCH_DEPS=1 bash scripts/deps.sh. Usage:
#   bench/thumbnail_peers.sh BUILD_DIR [WORK_DIR]
set -euo pipefail
build=$(realpath "${1:?build folder}")
work=${2:-/tmp/brisora-thumbs}
export BRISORA_BENCH_CPUS=${BRISORA_BENCH_CPUS:-4-7}
export BRISORA_BENCH_RUNS=${BRISORA_BENCH_RUNS:-3}
# shellcheck source=bench/peers_lib.sh
source "$(dirname "$0")/peers_lib.sh"
mkdir -p "$work/fotos" "$work/pngs" "$work/vips" "$work/klein/ppm" "$work/klein/jpg"
cd "$work"

if [ ! -f fotos/foto199.jpg ]; then
  /usr/bin/convert -seed 7 -size 1000x750 plasma:fractal -resize '4000x3000!' -attenuate 0.3 +noise Gaussian \
    -quality 92 -sampling-factor 2x2 fotos/foto000.jpg
  for i in $(seq -w 1 199); do cp fotos/foto000.jpg "fotos/foto$i.jpg"; done
fi
if [ ! -f pngs/bild99.png ]; then
  /usr/bin/convert -seed 7 -size 750x500 plasma:fractal -resize '3000x2000!' -attenuate 0.2 +noise Gaussian \
    pngs/bild00.png
  for i in $(seq -w 1 99); do cp pngs/bild00.png "pngs/bild$i.png"; done
fi
if [ ! -f klein/jpg/bild1999.jpg ]; then
  /usr/bin/convert -seed 7 -size 320x240 plasma:fractal -attenuate 0.3 +noise Gaussian klein/ppm/bild0000.ppm
  /usr/bin/convert klein/ppm/bild0000.ppm -quality 92 klein/jpg/bild0000.jpg
  for i in $(seq -w 1 1999); do
    cp klein/ppm/bild0000.ppm "klein/ppm/bild$i.ppm"
    cp klein/jpg/bild0000.jpg "klein/jpg/bild$i.jpg"
  done
fi
cat fotos/*.jpg pngs/*.png klein/*/* >/dev/null  # every command starts from a warm page cache

# Each contender is a small script, so that the time covers the whole of it.
cat >ours.sh <<EOS
rm -rf programm && mkdir programm
exec "$build/bench/brisora_thumbnails" "$work/fotos" "$work/programm/"
EOS
cat >ours_png.sh <<EOS
rm -rf programm && mkdir programm
exec "$build/bench/brisora_thumbnails" "$work/pngs" "$work/programm/" '*.png'
EOS
cat >before_png.sh <<EOS
rm -rf programm && mkdir programm
exec "$build/bench/brisora_thumbnails" "$work/pngs" "$work/programm/" nacheinander '*.png'
EOS
cat >ours_ppm.sh <<EOS
rm -rf programm && mkdir programm
exec "$build/bench/brisora_thumbnails" "$work/klein/ppm" "$work/programm/" '*.ppm'
EOS
cat >ours_kleinjpeg.sh <<EOS
rm -rf programm && mkdir programm
exec "$build/bench/brisora_thumbnails" "$work/klein/jpg" "$work/programm/" '*.jpg'
EOS
# vipsthumbnail on the files of folder $1 ending in $2, as many at once as there are cores.
vips_auf() {
  cat <<EOS
rm -f vips/*
ls $1/*.$2 | VIPS_CONCURRENCY=1 xargs -P$cores -n\$(((\$(ls $1/*.$2 | wc -l) + $cores - 1) / $cores)) \\
  vipsthumbnail -s 120x90 -o "$work/vips/%s.jpg[Q=90]"
sync vips/*.jpg vips
EOS
}
vips_auf fotos jpg >vips.sh
vips_auf pngs png >vips_png.sh

row "200 thumbnails of 4000x3000 JPEGs"
inner='/thumbnails in/ { print $4 }'
measure ours bash ours.sh
inner=$boden_uhr
measure boden "$build/bench/brisora_jpegboden" "$cores" 120x90 fotos/*.jpg
measure vips bash vips.sh
row "100 thumbnails of 3000x2000 PNGs"
inner='/thumbnails in/ { print $4 }'
measure ours bash ours_png.sh
inner='/thumbnails in/ { print $4 }'
measure before bash before_png.sh
measure vips bash vips_png.sh
row "2000 thumbnails of 320x240 PPMs (helper)"
inner='/thumbnails in/ { print $4 }'
measure ours bash ours_ppm.sh
inner='/thumbnails in/ { print $4 }'
measure jpeg bash ours_kleinjpeg.sh
echo "Goal: JPEGs ours <= 1.1 x the floor, PNGs ours <= 1.0 x one thread, PPMs about their JPEGs. Own clock: ours from the"
echo "first thumbnail ordered to the last written, the floor from its first decode to its last."
echo "Still differs: ours and vipsthumbnail also scale, encode and write; ours flushes each file as"
echo "written, vips's in one sync at the end. FreeImage decodes one picture at a time in a process,"
echo "so a PNG's decoding takes no more cores however many the workshop has."
table_inner boden:"floor" before:"one thread" jpeg:"as JPEG"
table boden:"floor" before:"one thread" jpeg:"as JPEG" vips:"vipsthumbnail"
