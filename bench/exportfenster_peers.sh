#!/usr/bin/env bash
# The web album export as the user waits for it, through its window in the started program: an
# album of 50 pages × 10 photos of 6000 × 4000 (one camera-like JPEG of 24 megapixels, made once and
# linked under 500 names), each shown at 400 × 300, its pages closed, exported with reduced pictures.
#   ours   brisora_exportfenster: the export window's run from its load (its folder chosen) to its
#          end, by its own clock; also from its first tick, which comes a second after the load:
#          every page's HTML, its web pictures (each decoded reduced by 8, shrunk by area to
#          400 × 300 and encoded at quality 90 into the atomic writer's file, flushed to disk) made
#          on as many threads as there are cores, whole pages ahead of the page being written, the
#          frameset and menus, the record of the folder.
#   floor  brisora_jpegboden: libjpeg-turbo's decoder alone on the same files at the same reduction
#          (the same rule picks 1/8), on as many threads, in one process, by its own clock.
# Same cores for both (BRISORA_BENCH_CPUS, default 4-7), the runs in turns. Goal: ours from the
# first tick ≤ 1.2 × the floor. BRISORA_BENCH_RUNS (default 3) sets the runs per command. Usage:
#   bench/exportfenster_peers.sh BUILD_DIR [PHOTO_FOLDER]
set -euo pipefail
build=$(realpath "${1:?build folder}")
fotos=${2:-/tmp/brisora-fotos-24mp}
export BRISORA_BENCH_CPUS=${BRISORA_BENCH_CPUS:-4-7}
export BRISORA_BENCH_RUNS=${BRISORA_BENCH_RUNS:-3}
export QT_QPA_PLATFORM=offscreen
# shellcheck source=bench/peers_lib.sh
source "$(dirname "$0")/peers_lib.sh"

# The photos, made by a first run before the timed ones, which also warms the page cache.
"$build/bench/brisora_exportfenster" "$fotos" 50 10 >/dev/null 2>&1
mapfile -t dateien < <(seq -f "$fotos/foto%03g.jpg" 0 499)

row "web album, 50 pages of 10 photos 6000x4000 at 400x300, through the export window"
inner='/from the first tick to the end in/ { print $9 }'
measure ours "$build/bench/brisora_exportfenster" "$fotos" 50 10
inner=$boden_uhr
measure boden "$build/bench/brisora_jpegboden" "$cores" 400x300 "${dateien[@]}"
table_inner boden:"floor (libjpeg-turbo, same threads)"
echo "Own clock: ours from the window's first tick (its output also says from its load, the first"
echo "tick a second later) to the run's end; the floor from its first decode to its last. Ours also"
echo "scales, encodes and writes 500 JPEGs of 400x300, each flushed to disk, and the pages and menus."
