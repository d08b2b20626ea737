#!/usr/bin/env bash
# The photo designer's batch run against ImageMagick's mogrify and libvips: N camera JPEGs of
# 4000 × 3000 pixels (default 50) through the same four steps, written as JPEGs of quality 80:
#   half size (nearest neighbour), sharpen, contrast, a black relief frame 15 pixels wide with the
#   picture squeezed inside it.
# Ours is one call of brisora_stapel with the list "Größe(100,100,50,50,True)", "Schärfen(10)",
# "Kontrast(5)", "Rahmen(50,50,15,0,)"; mogrify is one call over all files; libvips is a chain of
# five vips commands per file (intermediates in .v files on /dev/shm), so its column includes
# 5 × N process starts: vipsthumbnail, the one libvips command that takes many files in one call,
# only shrinks and cannot sharpen, change contrast or frame.
# A second row times the batch resize of the start mode "/g" (brisora_groessen: every picture to
# 20 %, 800 × 600, written beside it at quality 90 with its source's metadata, flushed to disk, on
# as many threads as there are cores) against
#   floor  brisora_jpegboden decoding the same files whole, on as many threads in one process: a
#          nearest-pixel stretch picks single source pixels, which no reduced decode gives, so our
#          reader decodes every picture whole and keeps only the rows and columns it picks;
#   vips   vipsthumbnail -s 800 at quality 90, the files split over one process a core (xargs -P,
#          one libvips thread each), its files then flushed to disk with sync, as ours are.
# What still differs in that row: vipsthumbnail's loader shrinks by 4 while decoding (a quarter of
# the work of a whole decode, and another picture: averaged, not picked pixels); ours writes with
# the toolkit's JPEG encoder and carries the metadata; the floor only decodes.
# Every command runs on the same cores (BRISORA_BENCH_CPUS, default 4-7). Usage:
#   bench/stapel_peers.sh BUILD_DIR [N]
# BRISORA_BENCH_RUNS (default 3) runs per command; the peers come with
# BRISORA_BENCH_DEPS=1 bash scripts/deps.sh.
set -euo pipefail
build=$(realpath "${1:?build folder}")
n=${2:-50}
export BRISORA_BENCH_RUNS=${BRISORA_BENCH_RUNS:-3}
export BRISORA_BENCH_CPUS=${BRISORA_BENCH_CPUS:-4-7}
source "$(dirname "$0")/peers_lib.sh"
work=/tmp/brisora-stapel
fotos=$work/fotos-$n
mkdir -p "$fotos" "$work/ours" "$work/im" "$work/vips" "$work/g" "$work/vipsg"
cd "$work"

if [ ! -f "$fotos/foto$(printf %03d $((n - 1))).jpg" ]; then
  /usr/bin/convert-im6.q16 -seed 7 -size 1000x750 plasma:fractal -resize '4000x3000!' -attenuate 0.3 \
    +noise Gaussian -quality 92 -sampling-factor 2x2 "$fotos/foto000.jpg"
  for i in $(seq 1 $((n - 1))); do cp "$fotos/foto000.jpg" "$fotos/foto$(printf %03d "$i").jpg"; done
fi
cat "$fotos"/*.jpg >/dev/null
printf 'Größe(100,100,50,50,True)\r\nSchärfen(10)\r\nKontrast(5)\r\nRahmen(50,50,15,0,)\r\n\r\n' |
  iconv -f UTF-8 -t CP1252 >liste.apb

# Each contender is a small script, so that /usr/bin/time measures the whole of it.
cat >ours.sh <<EOS
rm -f ours/*
exec "$build/bench/brisora_stapel" liste.apb ours "$fotos"/*.jpg
EOS
cat >im.sh <<EOS
rm -f im/*
exec /usr/bin/mogrify-im6.q16 -path im -sample 50% -sharpen 0x1 -brightness-contrast 0x5 -sample '1970x1470!' \
  -bordercolor black -border 15 -raise 15 -quality 80 "$fotos"/*.jpg
EOS
cat >vips.sh <<'EOS'
set -e
rm -f vips/*
t=/dev/shm/brisora-stapel-$$
mkdir -p "$t"
for f in "$1"/*.jpg; do
  vips resize "$f" "$t/a.v" 0.5 --kernel nearest
  vips sharpen "$t/a.v" "$t/b.v"
  vips linear "$t/b.v" "$t/c.v" 1.1 " -12.7" --uchar  # the blank keeps the negative offset from reading as an option
  vips resize "$t/c.v" "$t/d.v" 0.985 --kernel nearest
  vips embed "$t/d.v" "vips/$(basename "$f")[Q=80]" 15 15 2000 1500 --extend black
done
rm -rf "$t"
EOS

# "/g" writes beside its sources: they are linked into a folder of their own.
for f in "$fotos"/*.jpg; do ln -sf "$f" "g/$(basename "$f")"; done
cat >groessen.sh <<EOS
rm -f g/*_800x600*
exec "$build/bench/brisora_groessen" 20 g/foto???.jpg
EOS
cat >vipsg.sh <<EOS
rm -f vipsg/*
ls g/foto???.jpg | VIPS_CONCURRENCY=1 xargs -P$cores -n$(((n + cores - 1) / cores)) \
  vipsthumbnail -s 800 -o "$work/vipsg/%s.jpg[Q=90]"
sync vipsg/*.jpg vipsg
EOS

row "$n pictures 4000x3000: resize, sharpen, contrast, frame"
measure ours bash ours.sh
measure im bash im.sh
measure vips bash vips.sh "$fotos"
row "$n pictures 4000x3000: /g to 800x600"
measure ours bash groessen.sh
measure boden "$build/bench/brisora_jpegboden" "$cores" voll "$fotos"/*.jpg
measure vips bash vipsg.sh
echo "/g still differs: vipsthumbnail shrinks by 4 while decoding (ours decodes whole for its"
echo "nearest-pixel stretch); ours writes with the toolkit's encoder and the metadata; the floor only decodes."
table im:mogrify "vips:vips(5N procs; -P for /g)" boden:"floor (/g)"
