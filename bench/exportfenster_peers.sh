#!/usr/bin/env bash
# The web album export as the user waits for it, through its window in the started program: an
# album of 50 pages × 10 photos of 6000 × 4000 (one camera-like JPEG of 24 megapixels, made once and
# linked under 500 names), each shown at 400 × 300, its pages closed, exported with reduced pictures.
#   ours   brisora_exportfenster: the export window's run from its load (its folder chosen) to its
#          end, by its own clock: every page's HTML, its web pictures (each decoded reduced by 8,
#          shrunk by area to 400 × 300 and encoded at quality 90 into the atomic writer's file,
#          flushed to disk) made on as many threads as there are cores, whole pages ahead of the
#          page being written, the frameset and menus, the record of the folder.
#   floor  brisora_jpegboden: libjpeg-turbo's decoder alone on the same files at the same reduction
#          (the same rule picks 1/8), on as many threads, in one process, by its own clock.
# Then an album of 50 pages × 4 photos (200) exported again into the same folder through the
# window, the second run timed by its own clock:
#   5 changed  brisora_exportfenster … fuenf: five photos of five pages written anew (a tool saving
#          them), which makes only their five web pictures and writes every page; beside the floor
#          on just those five photos.
#   unchanged  brisora_exportfenster … wieder: nothing changed, which makes no picture; beside the
#          first export of the same album through the window.
# Same cores for every command (BRISORA_BENCH_CPUS, default 4-7), the runs in turns. Goals: the
# export ≤ 1.2 × its floor, the re-export of five ≤ 1.5 × their floor, the unchanged one ≤ 0.1 × the
# first export. BRISORA_BENCH_RUNS (default 3) sets the runs per command. Usage:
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
# The five the re-export finds changed (0, 41, 82, … of the 200).
fuenf=("$fotos/foto000.jpg" "$fotos/foto041.jpg" "$fotos/foto082.jpg" "$fotos/foto123.jpg" "$fotos/foto164.jpg")
laden='/from the load to the end in/ { print $8 }'

row "web album, 50 pages of 10 photos 6000x4000 at 400x300, through the export window"
inner=$laden
measure ours "$build/bench/brisora_exportfenster" "$fotos" 50 10
inner=$boden_uhr
measure boden "$build/bench/brisora_jpegboden" "$cores" 400x300 "${dateien[@]}"

row "re-export of 200 photos, 5 changed, through the export window"
inner=$laden
measure ours "$build/bench/brisora_exportfenster" "$fotos" 50 4 fuenf
inner=$boden_uhr
measure boden "$build/bench/brisora_jpegboden" "$cores" 400x300 "${fuenf[@]}"

row "re-export of 200 photos, nothing changed, through the export window"
inner=$laden
measure ours "$build/bench/brisora_exportfenster" "$fotos" 50 4 wieder
inner=$laden
measure erst "$build/bench/brisora_exportfenster" "$fotos" 50 4
echo "Own clock: ours from the window's load (the folder chosen) to the run's end, a re-export's second"
echo "run alone; the floor from its first decode to its last. Ours also scales, encodes and writes each"
echo "web picture of 400x300, flushed to disk, and the pages and menus."
table_inner boden:"floor (libjpeg-turbo, same threads)" erst:"first export"
