#!/usr/bin/env bash
# Times LoadJPG, SaveJPG and the lossless quarter turn as whole commands beside libjpeg-turbo's own
# tools on 6000 × 4000 photo-like pictures:
#   start  brisora_jpeg_cli load of a one-pixel JPEG beside djpeg on it: the start-up of each, ours
#          loading the program's picture library with the libraries it links (the toolkit, exiv2,
#          FreeImage, libpng, libtiff), which the rows below pay once per start too;
#   load   brisora_jpeg_cli load (blue, green, red rows) beside djpeg decoding to nowhere;
#   save   brisora_jpeg_cli save from a binary PPM beside cjpeg from the same PPM, at the same
#          quality, 4:2:0 and the same transform: below quality 96 our encoder uses the fast
#          integer one, so cjpeg gets -dct fast; from 96 on both use the accurate one;
#   turn   brisora_jpegdrehen (the explorer's turn of its selection: each file replaced in place,
#          markers and metadata kept, the orientation set upright) beside jpegtran -rotate 90
#          -perfect -copy all: one photo per process start, and a selection of BRISORA_DREH_N
#          (default 10) photos turned in one process as the running explorer turns them, beside
#          jpegtran looped over the same files by one shell. Each once on photos without metadata
#          (cjpeg's JFIF header) and once on camera photos (EXIF with make, model, orientation,
#          date, pixel sizes and a 160 × 107 thumbnail; made by kamera_exif.py).
# Same flushing: ours writes through the atomic writer (a temporary file flushed to disk, renamed,
# the folder flushed); the tools' output goes to a temporary file that is flushed with sync,
# renamed and its folder flushed, as ours, file by file. Same cores (BRISORA_BENCH_CPUS, default
# 4-7), same clock (the whole process); the selection row also shows our own clock (the turns alone,
# without the process start). What still differs: our save command holds the whole picture in
# memory, as the program does (read from the PPM first: its pages are faulted in, system time),
# where cjpeg streams the rows; our turn holds the file and the turned file in memory (the turned
# file goes from the transformer's buffer to the disk; only its markers pass through exiv2) and
# loads its libraries (the toolkit and exiv2 among them) once per process start; on a camera photo
# ours also makes the thumbnail anew from a reduced decode of the turned picture and sets the pixel
# sizes and orientation, where jpegtran copies the EXIF block unchanged (its thumbnail and sizes
# then no longer match the picture); jpegtran is started once per file (as a loop in a shell does),
# ours once per selection; cjpeg and jpegtran are started by a small shell script that does the
# flushing.
# Usage:
#   bench/jpeg_peers.sh BUILD_DIR [WORK_DIR]
# Each row: our command, then the tool, each the median of several runs (see peers_lib.sh); the
# table of ratios closes the output. The tools come with BRISORA_BENCH_DEPS=1 bash scripts/deps.sh.
set -euo pipefail
build=$(realpath "${1:?build folder}")
work=${2:-/tmp/brisora-jpeg-peers}
ours="$build/bench/brisora_jpeg_cli"
hier=$(cd "$(dirname "$0")" && pwd)
export BRISORA_BENCH_CPUS=${BRISORA_BENCH_CPUS:-4-7}
export BRISORA_BENCH_RUNS=${BRISORA_BENCH_RUNS:-3}
# shellcheck source=bench/peers_lib.sh
source "$(dirname "$0")/peers_lib.sh"
mkdir -p "$work"
cd "$work"

if [ ! -f in.ppm ]; then
  /usr/bin/convert -seed 7 -size 750x500 plasma:fractal -resize '6000x4000!' -attenuate 0.4 +noise Gaussian \
    -depth 8 in.ppm
fi
if [ ! -f punkt.jpg ]; then
  printf 'P6\n1 1\n255\n\200\200\200' >punkt.ppm
  cjpeg -outfile punkt.jpg punkt.ppm
fi
if [ ! -f foto.jpg ]; then
  cjpeg -quality 90 -outfile foto.jpg in.ppm
fi
if [ ! -f kamera.jpg ]; then
  /usr/bin/convert foto.jpg -resize 160x120 -quality 80 daumen.jpg
  python3 "$hier/kamera_exif.py" foto.jpg daumen.jpg kamera.jpg
fi
n=${BRISORA_DREH_N:-10}
ohne=() mit=()
for ((i = 0; i < n; i++)); do
  for seite in ours theirs; do
    cp foto.jpg "$seite-ohne$i.jpg"
    cp kamera.jpg "$seite-mit$i.jpg"
  done
  ohne+=("ohne$i.jpg") mit+=("mit$i.jpg")
done
# TOOL OUT ARGS...: runs the tool into a temporary file beside OUT and puts it in place flushed.
cat >geflusht.sh <<'EOS'
set -e
tool=$1 out=$2
shift 2
"$tool" -outfile "$out.tmp" "$@"
sync "$out.tmp"
mv "$out.tmp" "$out"
sync "$(dirname "$out")"
EOS
# FILE...: jpegtran's quarter turn of each file in turn, each flushed as geflusht.sh does it.
cat >geflusht_alle.sh <<'EOS'
set -e
for f; do
  jpegtran -outfile "$f.tmp" -rotate 90 -perfect -copy all "$f"
  sync "$f.tmp"
  mv "$f.tmp" "$f"
  sync "$(dirname "$f")"
done
EOS

row "LoadJPG, 1 pixel (the start-up)"
measure ours "$ours" load punkt.jpg
measure lib djpeg -outfile /dev/null punkt.jpg
row "LoadJPG, 24 MP"
measure ours "$ours" load foto.jpg
measure lib djpeg -outfile /dev/null foto.jpg
row "SaveJPG, 24 MP, quality 90 (fast DCT)"
measure ours "$ours" save in.ppm ours.jpg 90
measure lib bash geflusht.sh cjpeg theirs.jpg -quality 90 -dct fast -sample 2x2 in.ppm
row "SaveJPG, 24 MP, quality 98 (accurate DCT)"
measure ours "$ours" save in.ppm ours.jpg 98
measure lib bash geflusht.sh cjpeg theirs.jpg -quality 98 -dct int -sample 2x2 in.ppm
drehen="$build/bench/brisora_jpegdrehen"
for art in ohne mit; do
  if [ $art = ohne ]; then was="no metadata"; namen=("${ohne[@]}"); else was="camera EXIF + thumbnail"; namen=("${mit[@]}"); fi
  row "quarter turn, 1 photo, $was"
  measure ours "$drehen" . "ours-${namen[0]}"
  measure lib bash geflusht.sh jpegtran "theirs-${namen[0]}" -rotate 90 -perfect -copy all "theirs-${namen[0]}"
  row "quarter turn, $n photos at once, $was"
  inner=$boden_uhr
  measure ours "$drehen" . "${namen[@]/#/ours-}"
  measure lib bash geflusht_alle.sh "${namen[@]/#/theirs-}"
done
echo "Goal: SaveJPG and the turn <= 1.05 x cjpeg and jpegtran. Still differs: ours holds the whole"
echo "picture (save) or file (turn) in memory where the tools stream; ours loads the toolkit and"
echo "exiv2 once per start (the first row; the selection rows: once for all photos, jpegtran starts per photo); on"
echo "camera photos ours makes the thumbnail anew and sets the sizes, jpegtran copies the EXIF"
echo "unchanged. Both sides flush each output to disk."
table "lib:ours/djpeg,cjpeg,jpegtran"
