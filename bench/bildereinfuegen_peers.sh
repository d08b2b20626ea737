#!/usr/bin/env bash
# Many camera pictures inserted on a page against their floor: N files of 4000 × 3000 (default:
# rows of 40 and of 100), made once in a shared folder.
#   ours   brisora_bildereinfuegen: the started program with its main window (offscreen), a new
#          album's page, the files queued and inserted; each file is decoded once, reduced to the
#          album's insertion box (500 × 300, the picture 400 × 300: 1/8), on as many worker
#          threads as there are cores.
#   floor  brisora_jpegboden: libjpeg-turbo's decoder alone on the same files at the same
#          reduction (the same rule picks 1/8), on as many threads as ours, in one process.
# Same cores for both (BRISORA_BENCH_CPUS, default 4-7), same clock (the whole process).
# What still differs, and is ours to carry: our process starts the program (main window, control
# libraries, start-up window), creates the album and its page window, and for each picture takes
# the dialog's record, places, draws and records it for undo; the floor only decodes. A second
# table sets the insertion run by the driver's own clock beside the floor's decoding by its own.
# BRISORA_BENCH_RUNS (default 3) sets the runs per command. Usage:
#   bench/bildereinfuegen_peers.sh BUILD_DIR [N ...]
set -euo pipefail
build=$(realpath "${1:?build folder}")
shift
anzahlen=("$@")
if [ ${#anzahlen[@]} -eq 0 ]; then anzahlen=(40 100); fi
fotos=/tmp/brisora-bildereinfuegen-fotos
export QT_QPA_PLATFORM=offscreen
export BRISORA_BENCH_CPUS=${BRISORA_BENCH_CPUS:-4-7}
export BRISORA_BENCH_RUNS=${BRISORA_BENCH_RUNS:-3}
# shellcheck source=bench/peers_lib.sh
source "$(dirname "$0")/peers_lib.sh"

for n in "${anzahlen[@]}"; do
  "$build/bench/brisora_bildereinfuegen" "$fotos" "$n" >/dev/null 2>&1  # makes the files once
done
cat "$fotos"/*.jpg >/dev/null  # every command starts from a warm page cache

for n in "${anzahlen[@]}"; do
  mapfile -t dateien < <(seq -f "$fotos/foto%03g.jpg" 0 $((n - 1)))
  row "$n photos 4000x3000 inserted"
  inner='/^run / { print $2 }'
  measure ours "$build/bench/brisora_bildereinfuegen" "$fotos" "$n"
  inner=$boden_uhr
  measure boden "$build/bench/brisora_jpegboden" "$cores" 400x300 "${dateien[@]}"
done
echo "Goal: ours <= 1.2 x the floor. Own clock: ours from the first insertion to the last, the floor"
echo "from its first decode to its last; the wall times add the program's start to ours. Still"
echo "differs: ours places, draws and records every picture for undo; the floor only decodes."
table_inner boden:"floor"
table boden:"floor"
