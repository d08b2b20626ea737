#!/usr/bin/env bash
# The mail export of an album whose archive carries about 900 MB of photos, through the export
# window in the started program: 13 pages of 10 photos of 6000 × 4000 (130 different JPEGs of
# 24 megapixels, 6.6 MB each, made once), each shown at 400 × 300 and linked to its photo, as the
# picture index links its thumbnails, so that every photo goes into the archive whole.
# brisora_exportfenster … mail prints the process's memory before the load, its peak in the run
# above that, the archive step's peak above the program before that step (the archive is written
# into its file as it is made: goal ≤ 64 MiB), and the run's time by its own clock.
# BRISORA_BENCH_RUNS (default 1) sets the runs; the cores are BRISORA_BENCH_CPUS (default 4-7).
# Usage: bench/mailarchiv.sh BUILD_DIR [PHOTO_FOLDER]
set -euo pipefail
build=$(realpath "${1:?build folder}")
fotos=${2:-/tmp/brisora-fotos-24mp-einzeln}
export QT_QPA_PLATFORM=offscreen
for ((i = 0; i < ${BRISORA_BENCH_RUNS:-1}; i++)); do
  taskset -c "${BRISORA_BENCH_CPUS:-4-7}" "$build/bench/brisora_exportfenster" "$fotos" 13 10 mail 2>/dev/null
done
