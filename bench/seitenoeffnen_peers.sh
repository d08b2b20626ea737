#!/usr/bin/env bash
# One page of 1,000 and of 10,000 texts or pictures opened in the started program (main window
# offscreen, as the user waits for it) beside the same page built in process without the main
# window (the work itself): what the program around the page adds. Each row: brisora_seitenoeffnen
# "programm" against "ohne", timed by its own clock from the open command until every picture is
# in and the window was painted. Goal: the program at most 1.5 x the in-process build.
# Same cores for every command (BRISORA_BENCH_CPUS, default 4-7); BRISORA_BENCH_RUNS (default 3)
# sets the runs per command. Usage:
#   bench/seitenoeffnen_peers.sh BUILD_DIR
set -euo pipefail
build=$(realpath "${1:?build folder}")
export QT_QPA_PLATFORM=offscreen
export BRISORA_BENCH_CPUS=${BRISORA_BENCH_CPUS:-4-7}
export BRISORA_BENCH_RUNS=${BRISORA_BENCH_RUNS:-3}
# shellcheck source=bench/peers_lib.sh
source "$(dirname "$0")/peers_lib.sh"
lauf="$build/bench/brisora_seitenoeffnen"
uhr='/page open/ { print $3 }'

for art in texte bilder; do
  for anzahl in 1000 10000; do
    row "$anzahl $art, one page"
    inner=$uhr
    measure ours "$lauf" "$art" "$anzahl" programm
    inner=$uhr
    measure ohne "$lauf" "$art" "$anzahl" ohne
  done
done
table_inner ohne:"in process"
table ohne:"in process"
