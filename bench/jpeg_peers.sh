#!/usr/bin/env bash
# Times LoadJPG, SaveJPG and the lossless quarter turn as whole commands beside libjpeg-turbo's own
# tools on one 6000 × 4000 photo-like picture:
#   load   brisora_jpeg_cli load (blue, green, red rows) beside djpeg decoding to nowhere;
#   save   brisora_jpeg_cli save from a binary PPM beside cjpeg from the same PPM, at the same
#          quality, 4:2:0 and the same transform: below quality 96 our encoder uses the fast
#          integer one, so cjpeg gets -dct fast; from 96 on both use the accurate one;
#   turn   brisora_jpegdrehen (the explorer's turn: the file replaced in place, markers and
#          metadata kept, the orientation set upright) beside jpegtran -rotate 90 -perfect
#          -copy all.
# Same flushing: ours writes through the atomic writer (a temporary file flushed to disk, renamed,
# the folder flushed); the tools' output goes to a temporary file that is flushed with sync,
# renamed and its folder flushed, as ours. Same cores (BRISORA_BENCH_CPUS, default 4-7), same clock
# (the whole process). What still differs: our save command holds the whole picture in memory, as
# the program does (read from the PPM first: its pages are faulted in, system time), where cjpeg
# streams the rows; our turn holds the file and the turned file in memory (the turned file goes
# from the transformer's buffer to the disk; only its markers pass through exiv2, and a thumbnail
# is made anew where the source has one, which this photo has not) and loads its libraries (the
# toolkit and exiv2 among them) at start; cjpeg and jpegtran are started by a small shell script
# that does the flushing.
# Usage:
#   bench/jpeg_peers.sh BUILD_DIR [WORK_DIR]
# Each row: our command, then the tool, each the median of several runs (see peers_lib.sh); the
# table of ratios closes the output. The tools come with BRISORA_BENCH_DEPS=1 bash scripts/deps.sh.
set -euo pipefail
build=$(realpath "${1:?build folder}")
work=${2:-/tmp/brisora-jpeg-peers}
ours="$build/bench/brisora_jpeg_cli"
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
if [ ! -f foto.jpg ]; then
  cjpeg -quality 90 -outfile foto.jpg in.ppm
fi
cp foto.jpg ours-turn.jpg
cp foto.jpg theirs-turn.jpg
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

row "LoadJPG, 24 MP"
measure ours "$ours" load foto.jpg
measure lib djpeg -outfile /dev/null foto.jpg
row "SaveJPG, 24 MP, quality 90 (fast DCT)"
measure ours "$ours" save in.ppm ours.jpg 90
measure lib bash geflusht.sh cjpeg theirs.jpg -quality 90 -dct fast -sample 2x2 in.ppm
row "SaveJPG, 24 MP, quality 98 (accurate DCT)"
measure ours "$ours" save in.ppm ours.jpg 98
measure lib bash geflusht.sh cjpeg theirs.jpg -quality 98 -dct int -sample 2x2 in.ppm
row "lossless quarter turn, 24 MP"
measure ours "$build/bench/brisora_jpegdrehen" . ours-turn.jpg
measure lib bash geflusht.sh jpegtran theirs-turn.jpg -rotate 90 -perfect -copy all theirs-turn.jpg
echo "Goal: SaveJPG and the turn <= 1.05 x cjpeg and jpegtran. Still differs: ours holds the whole"
echo "picture (save) or file (turn) in memory where the tools stream; the turn also loads the toolkit"
echo "and exiv2 at start. Both sides flush their output to disk."
table "lib:ours/djpeg,cjpeg,jpegtran"
