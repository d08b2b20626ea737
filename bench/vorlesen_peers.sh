#!/usr/bin/env bash
# The read of many camera pictures inserted at once, alone, against djpeg: N different JPEG files
# of 4000 × 3000 (default: 20 and 100), made once in a shared folder.
#   ours    brisora_vorlesen: each file read as the insertion reads it ahead (its header read and
#           its data decoded in one pass, reduced by the codec to 1/8 for the album's default box),
#           one after the other on one thread.
#   djpeg   libjpeg-turbo's djpeg -scale 1/8 on each file in turn, its output to nowhere, looped
#           by one shell (one process start a file, some 1 ms).
#   floor   brisora_jpegboden: libjpeg-turbo's decoder alone on the same files at the same
#           reduction, on one thread of one process, each file read into memory first.
# Same core (BRISORA_BENCH_CPUS, default 5: one thread each), same clock (the whole process); a
# first table sets ours beside the floor by their own clocks (the reads alone).
# What still differs: ours starts its process once and loads the program's picture libraries, and
# gives every picture a section of its own (blue, green, red rows); djpeg writes each to nowhere.
# BRISORA_BENCH_RUNS (default 3) sets the runs per command. Usage:
#   bench/vorlesen_peers.sh BUILD_DIR [N ...]
set -euo pipefail
build=$(realpath "${1:?build folder}")
shift
anzahlen=("$@")
if [ ${#anzahlen[@]} -eq 0 ]; then anzahlen=(20 100); fi
fotos=/tmp/brisora-vorlesen-fotos
export BRISORA_BENCH_CPUS=${BRISORA_BENCH_CPUS:-5}
export BRISORA_BENCH_RUNS=${BRISORA_BENCH_RUNS:-3}
# shellcheck source=bench/peers_lib.sh
source "$(dirname "$0")/peers_lib.sh"

for n in "${anzahlen[@]}"; do
  "$build/bench/brisora_vorlesen" "$fotos" "$n" >/dev/null  # makes the files once
done
cat "$fotos"/*.jpg >/dev/null  # every command starts from a warm page cache
djpeg_alle='for f; do djpeg -scale 1/8 "$f" >/dev/null || exit 1; done'

for n in "${anzahlen[@]}"; do
  mapfile -t dateien < <(seq -f "$fotos/foto%03g.jpg" 0 $((n - 1)))
  row "$n photos 4000x3000 read for insertion"
  inner='/^run / { print $2 }'
  measure ours "$build/bench/brisora_vorlesen" "$fotos" "$n"
  measure djpeg bash -c "$djpeg_alle" djpeg "${dateien[@]}"
  inner=$boden_uhr
  measure boden "$build/bench/brisora_jpegboden" 1 400x300 "${dateien[@]}"
done
echo "Goal: ours <= 1.2 x djpeg (whole processes). The floor: the decoder alone in one process. By"
echo "the own clocks the reads alone, without the process start."
table_inner boden:"floor"
table djpeg:"djpeg" boden:"floor"
