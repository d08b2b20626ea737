#!/usr/bin/env bash
# Opening an album of camera photos until every picture is drawn, against djpeg decoding the same
# files reduced by 8 (the reduction the page chooses for its 240 × 180 boxes), four files at a time:
# PAGES pages (default 50) of 10 JPEGs of 4000 × 3000, made once in a shared folder. The rows are
# ours as the program opens it (the started program with its main window, offscreen, pictures read
# on the workers; the whole process is timed, its start included), the same pages built without the
# main window, and ours with each page's pictures read during its build; every command runs on cores 0-3 unless BRISORA_BENCH_CPUS says otherwise.
# BRISORA_BENCH_RUNS (default 5) sets the runs per command. Usage:
#   bench/albumoeffnen_peers.sh BUILD_DIR [PAGES]
set -euo pipefail
build=$(realpath "${1:?build folder}")
seiten=${2:-50}
n=$((seiten * 10))
fotos=/tmp/brisora-fotos-12mp
export QT_QPA_PLATFORM=offscreen
export BRISORA_BENCH_CPUS=${BRISORA_BENCH_CPUS:-0-3}
# shellcheck source=bench/peers_lib.sh
source "$(dirname "$0")/peers_lib.sh"

"$build/bench/brisora_albumoeffnen" "$fotos" 1 1 >/dev/null 2>&1  # makes the first photo once
"$build/bench/brisora_albumoeffnen" "$fotos" "$seiten" 10 2>/dev/null  # the copies; shows the run
mapfile -t dateien < <(seq -f "$fotos/foto%03g.jpg" 0 $((n - 1)))
cat "${dateien[@]}" >/dev/null  # every command starts from a warm page cache
export dateien_liste="${dateien[*]}"

row "album of $n photos opened, all drawn"
measure ours "$build/bench/brisora_albumoeffnen" "$fotos" "$seiten" 10
measure djpeg bash -c 'printf "%s\n" $dateien_liste | xargs -P4 -n1 djpeg -scale 1/8 -outfile /dev/null'
row "  the same, built without the main window"
measure ours "$build/bench/brisora_albumoeffnen" "$fotos" "$seiten" 10 ohne
measure djpeg bash -c 'printf "%s\n" $dateien_liste | xargs -P4 -n1 djpeg -scale 1/8 -outfile /dev/null'
row "  the same, read during each page's build"
measure ours "$build/bench/brisora_albumoeffnen" "$fotos" "$seiten" 10 einzeln
measure djpeg bash -c 'printf "%s\n" $dateien_liste | xargs -P4 -n1 djpeg -scale 1/8 -outfile /dev/null'
table djpeg:"djpeg 1/8 -P4"
