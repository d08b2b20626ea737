#!/usr/bin/env bash
# The explorer's first visit of a folder of camera pictures: thumbnails of 200 JPEGs of 4000 × 3000
# pixels into the 120 × 90 box, written as JPEGs of quality 90, against their floor and libvips.
#   ours   brisora_thumbnails: the explorer's thumbnail workshop on as many threads as there are
#          cores; each file decoded reduced by 8 (500 × 375 still fills the box), stretched into
#          the box, encoded and written through the atomic writer (each file flushed to disk).
#   floor  brisora_jpegboden: libjpeg-turbo's decoder alone on the same files at the same
#          reduction (the same rule picks 1/8), on as many threads, in one process.
#   vips   vipsthumbnail -s 120x90 at quality 90 (its loader also shrinks by 8), the files split
#          over one process a core (xargs -P, one libvips thread each), its files then flushed
#          to disk with sync, as ours are.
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
mkdir -p "$work/fotos" "$work/vips"
cd "$work"

if [ ! -f fotos/foto199.jpg ]; then
  /usr/bin/convert -seed 7 -size 1000x750 plasma:fractal -resize '4000x3000!' -attenuate 0.3 +noise Gaussian \
    -quality 92 -sampling-factor 2x2 fotos/foto000.jpg
  for i in $(seq -w 1 199); do cp fotos/foto000.jpg "fotos/foto$i.jpg"; done
fi
cat fotos/*.jpg >/dev/null  # every command starts from a warm page cache

# Each contender is a small script, so that the time covers the whole of it.
cat >ours.sh <<EOS
rm -rf programm && mkdir programm
exec "$build/bench/brisora_thumbnails" "$work/fotos" "$work/programm/"
EOS
cat >vips.sh <<EOS
rm -f vips/*
ls fotos/*.jpg | VIPS_CONCURRENCY=1 xargs -P$cores -n$(((200 + cores - 1) / cores)) \
  vipsthumbnail -s 120x90 -o "$work/vips/%s.jpg[Q=90]"
sync vips/*.jpg vips
EOS

row "200 thumbnails of 4000x3000 JPEGs"
inner='/thumbnails in/ { print $4 }'
measure ours bash ours.sh
inner=$boden_uhr
measure boden "$build/bench/brisora_jpegboden" "$cores" 120x90 fotos/*.jpg
measure vips bash vips.sh
echo "Goal: ours <= 1.1 x the floor. Own clock: ours from the first thumbnail ordered to the last"
echo "written, the floor from its first decode to its last. Still differs: ours and vipsthumbnail"
echo "also scale, encode and write; ours flushes each file as written, vips's in one sync at the end."
table_inner boden:"floor"
table boden:"floor" vips:"vipsthumbnail"
