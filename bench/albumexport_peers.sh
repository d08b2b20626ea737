#!/usr/bin/env bash
# The web album export of an album of 50 pages with 200 camera pictures (4000 × 3000 JPEGs, four
# a page, each shown at 400 × 300), against its floor and libvips.
#   ours   brisora_albumexport: every page's HTML, its reduced pictures (each decoded reduced by 8,
#          shrunk by area to 400 × 300 and encoded at quality 90 in one pass, row by row, into
#          the atomic writer's file, flushed to disk;
#          on as many threads as there are cores, the next pages' pictures made while a page is
#          written, two pictures a thread ahead at most), the frameset and menus.
#   floor  brisora_jpegboden: libjpeg-turbo's decoder alone on the same files at the same
#          reduction (the same rule picks 1/8), on as many threads, in one process.
#   vips   vipsthumbnail -s 400x300! at quality 90 (its loader also shrinks by 8), the files split
#          over one process a core (xargs -P, one libvips thread each), its files then flushed to
#          disk with sync, as ours are.
# Then the same album exported again into the same folder:
#   5 changed  brisora_albumexport … fuenf: five photos on five pages written anew (a tool saving
#          them), then the export again, which makes only their five web pictures and writes every
#          page; beside the floor and vipsthumbnail on just those five photos.
#   unchanged  brisora_albumexport … wieder: the export again with nothing changed, which makes no
#          picture; beside the first export (into a folder of its own).
# Same cores for every command (BRISORA_BENCH_CPUS, default 4-7), same clock (the whole process).
# What still differs: ours and vipsthumbnail also scale, encode and write 200 JPEGs of 400 × 300
# (the floor only decodes); ours writes the HTML, frameset and menus and flushes each file as it
# is written, vips's files are flushed in one sync at the end.
# BRISORA_BENCH_RUNS (default 3) sets the runs per command; vipsthumbnail and ImageMagick come
# with BRISORA_BENCH_DEPS=1 bash scripts/deps.sh. Usage:
#   bench/albumexport_peers.sh BUILD_DIR [WORK_DIR]
set -euo pipefail
build=$(realpath "${1:?build folder}")
work=${2:-/tmp/brisora-albumexport}
export BRISORA_BENCH_CPUS=${BRISORA_BENCH_CPUS:-4-7}
export BRISORA_BENCH_RUNS=${BRISORA_BENCH_RUNS:-3}
# shellcheck source=bench/peers_lib.sh
source "$(dirname "$0")/peers_lib.sh"
mkdir -p "$work/fotos" "$work/vips"
cd "$work"

if [ ! -f fotos/foto199.jpg ]; then
  /usr/bin/convert -seed 7 -size 1000x750 plasma:fractal -resize '4000x3000!' -attenuate 0.3 +noise Gaussian \
    -quality 92 -sampling-factor 2x2 fotos/foto000.jpg
  for i in $(seq -w 1 199); do cp fotos/foto000.jpg "fotos/foto$i.jpg"; done
fi
cat fotos/*.jpg >/dev/null  # every command starts from a warm page cache
cat >vips.sh <<EOS
rm -f vips/*
ls fotos/*.jpg | VIPS_CONCURRENCY=1 xargs -P$cores -n$(((200 + cores - 1) / cores)) \
  vipsthumbnail -s '400x300!' -o "$work/vips/%s.jpg[Q=90]"
sync vips/*.jpg vips
EOS

# The five photos the re-export finds changed (0, 41, 82, … of the sorted list, on five pages).
fuenf=(fotos/foto000.jpg fotos/foto041.jpg fotos/foto082.jpg fotos/foto123.jpg fotos/foto164.jpg)
cat >vips5.sh <<EOS
rm -f vips/*
printf '%s\n' ${fuenf[*]} | VIPS_CONCURRENCY=1 xargs -P5 -n1 vipsthumbnail -s '400x300!' -o "$work/vips/%s.jpg[Q=90]"
sync vips/*.jpg vips
EOS

row "web album, 50 pages, 200 pictures"
inner='/reduced pictures in/ { print $7 }'
measure ours "$build/bench/brisora_albumexport" "$work/fotos" "$work/ours" 50
inner=$boden_uhr
measure boden "$build/bench/brisora_jpegboden" "$cores" 400x300 fotos/*.jpg
measure vips bash vips.sh

row "re-export, 5 photos changed"
inner='/reduced pictures in/ { print $7 }'
measure ours "$build/bench/brisora_albumexport" "$work/fotos" "$work/ours" 50 fuenf
inner=$boden_uhr
measure boden "$build/bench/brisora_jpegboden" "$cores" 400x300 "${fuenf[@]}"
measure vips bash vips5.sh

row "re-export, nothing changed"
inner='/reduced pictures in/ { print $7 }'
measure ours "$build/bench/brisora_albumexport" "$work/fotos" "$work/ours" 50 wieder
inner='/reduced pictures in/ { print $7 }'
measure erst "$build/bench/brisora_albumexport" "$work/fotos" "$work/erst" 50
echo "Own clock: ours from the export's start to its end, the floor from its first decode to its last."
echo "Still differs: ours and vipsthumbnail also scale, encode and write (ours with the HTML, each"
echo "file flushed as written; vips's in one sync at the end); the floor only decodes."
echo "A re-export: its goal is 1.5 times the floor of the changed photos plus the pages' writing"
echo "(the re-export with nothing changed), and with nothing changed a tenth of the first export."
table_inner boden:"floor" erst:"first export"
table boden:"floor" vips:"vipsthumbnail" erst:"first export"
