#!/usr/bin/env bash
# Opening an album of camera photos until every picture is drawn, against its floor: PAGES pages
# (default 50) of 10 JPEGs of 4000 × 3000, made once in a shared folder, each shown at 240 × 180,
# so that our reader decodes every file reduced by 8; then PNG_PAGES pages (default 20) of 10 PNG
# photos of 2000 × 1500, each decoded every row into its picture at the box's size. The same PNG
# album opened in the real program, from the user's click until it settled, with its peak memory:
# albumoeffnen_fenster.sh.
#   ours   brisora_albumoeffnen: the started program with its main window (offscreen), the album
#          written and opened, pictures read on the workers; also the same without the main window,
#          read during each page's build (one thread), and opened in play mode (stop button on).
#   floor  brisora_jpegboden: libjpeg-turbo's decoder alone on the same files at the same
#          reduction, on as many threads as ours uses (one for the row read during the build).
#   djpeg  djpeg -scale 1/8, one process a file, as many at a time as there are cores (first row).
#   png floor  brisora_pngboden: libpng's decoder alone on the same PNG files, every row, on as
#          many threads as ours uses (the PNG row).
# Same cores for every command (BRISORA_BENCH_CPUS, default 4-7), same clock (the whole process).
# The album and its pages are written once before the timed runs, as the photos are, together with
# the program's folder (BRISORA_BENCH_ALBUM): a timed run starts the program on the folder of the
# run before and opens the album that is there, as the user does. What still differs, and is ours
# to carry: our process starts the program (main window, control libraries, start-up window),
# builds the page windows and draws the pictures, each kept in memory of its own; the floor only
# decodes. A second table sets the driver's own time from the open command until every picture is
# drawn beside the floor's decoding by its own clock.
# BRISORA_BENCH_RUNS (default 3) sets the runs per command. Usage:
#   bench/albumoeffnen_peers.sh BUILD_DIR [PAGES] [PNG_PAGES]
set -euo pipefail
build=$(realpath "${1:?build folder}")
seiten=${2:-50}
png_seiten=${3:-20}
n=$((seiten * 10))
png_n=$((png_seiten * 10))
fotos=/tmp/brisora-fotos-12mp
export QT_QPA_PLATFORM=offscreen
export BRISORA_BENCH_CPUS=${BRISORA_BENCH_CPUS:-4-7}
export BRISORA_BENCH_RUNS=${BRISORA_BENCH_RUNS:-3}
# shellcheck source=bench/peers_lib.sh
source "$(dirname "$0")/peers_lib.sh"

"$build/bench/brisora_albumoeffnen" "$fotos" 1 1 >/dev/null 2>&1  # makes the first photo once
export BRISORA_BENCH_ALBUM=$scratch_dir
# The copies, the album and the program's folder; shows the run.
"$build/bench/brisora_albumoeffnen" "$fotos" "$seiten" 10 2>/dev/null
mapfile -t dateien < <(seq -f "$fotos/foto%03g.jpg" 0 $((n - 1)))
cat "${dateien[@]}" >/dev/null  # every command starts from a warm page cache
export dateien_liste="${dateien[*]}" cores
boden="$build/bench/brisora_jpegboden"
echo "ours decodes at 240x180 from 4000x3000: 1/8; the floor picks by the same rule"
ours_clock() { inner='/all drawn/ { print $3 }'; }
floor_clock() { inner=$boden_uhr; }

row "album of $n photos opened, all drawn"
ours_clock
measure ours "$build/bench/brisora_albumoeffnen" "$fotos" "$seiten" 10
floor_clock
measure boden "$boden" "$cores" 240x180 "${dateien[@]}"
measure djpeg bash -c 'printf "%s\n" $dateien_liste | xargs -P"$cores" -n1 djpeg -scale 1/8 -outfile /dev/null'
row "  the same in play mode"
ours_clock
measure ours "$build/bench/brisora_albumoeffnen" "$fotos" "$seiten" 10 spiel
floor_clock
measure boden "$boden" "$cores" 240x180 "${dateien[@]}"
row "  the same, built without the main window"
ours_clock
measure ours "$build/bench/brisora_albumoeffnen" "$fotos" "$seiten" 10 ohne
floor_clock
measure boden "$boden" "$cores" 240x180 "${dateien[@]}"
row "  read on one worker thread"
ours_clock
measure ours "$build/bench/brisora_albumoeffnen" "$fotos" "$seiten" 10 einzeln
floor_clock
measure boden "$boden" 1 240x180 "${dateien[@]}"

"$build/bench/brisora_albumoeffnen" "$fotos" "$png_seiten" 10 png 2>/dev/null  # the PNG album, once
mapfile -t png_dateien < <(seq -f "$fotos/foto%03g.png" 0 $((png_n - 1)))
cat "${png_dateien[@]}" >/dev/null
row "album of $png_n PNG photos 2000x1500 opened, all drawn"
ours_clock
measure ours "$build/bench/brisora_albumoeffnen" "$fotos" "$png_seiten" 10 png
floor_clock
measure pngboden "$build/bench/brisora_pngboden" "$cores" "${png_dateien[@]}"
echo "The longest stretch (in each run's first lines) is how long the window's thread ran at most without"
echo "its event loop, from the open command until every picture is drawn; goal: below 0.1 s."
echo "Goal: ours <= 1.2 x the floor. Own clock: ours from the open command until every picture is"
echo "drawn, the floor from its first decode to its last; the wall times add the program's start"
echo "and its end to ours (the album was written before the timed runs). Still differs: ours builds"
echo "the page windows and draws every picture, each kept in memory new to the process (its pages"
echo "faulted in); in play mode the open also waits for them; the floor only decodes, into one"
echo "buffer a thread."
table_inner boden:"floor" pngboden:"png floor"
table boden:"floor" djpeg:"djpeg/file" pngboden:"png floor"
