#!/usr/bin/env bash
# The PNG album open as the user meets it: click to settled in the real window. The program is
# started under a virtual display with a window manager, its start-up window closed, and the album
# opened from the File menu's list of recent files (the Return on the entry is the click); timed by
# klickbisruhe.py from that key until the program and the X server settled, its peak the process's
# peak resident set then, which holds the program's start too. Beside it, in turns, 5 rounds
# (BRISORA_BENCH_RUNS):
#   window floor  brisora_pngboden_fenster: libpng's decoder on the same files and as many threads,
#                 each photo kept at its box's size and shown in one window, from its Return key
#                 until it settled, timed and measured the same way;
#   decoder       brisora_pngboden: the decoder alone, no window, nothing kept, start to end.
# PNG_PAGES pages (default 20) of 10 PNG photos of 2000 × 1500, each shown at 240 × 180, made once
# by brisora_albumoeffnen in a shared folder. With EARLIER_BUILD (a build folder of other code)
# that program is set beside ours the same way, on a program folder of its own.
# Same cores for all (BRISORA_BENCH_CPUS, default 4-7). Goal: ours <= 1.2 x the floors' time and
# a peak no more than 64 MiB above the window floor's. Usage:
#   bench/albumoeffnen_fenster.sh BUILD_DIR [PNG_PAGES] [EARLIER_BUILD]
set -euo pipefail
build=$(realpath "${1:?build folder}")
png_seiten=${2:-20}
frueher=${3:+$(realpath "$3")}
fotos=/tmp/brisora-fotos-12mp
cpus=${BRISORA_BENCH_CPUS:-4-7}
cores=$(taskset -c "$cpus" nproc)
for werkzeug in Xvfb openbox xprop xdotool; do
  command -v "$werkzeug" >/dev/null || { echo "needs $werkzeug (Debian: xvfb, openbox, x11-utils, xdotool)" >&2; exit 1; }
done
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

# The photos and the album, written once before the timed runs.
QT_QPA_PLATFORM=offscreen BRISORA_BENCH_ALBUM=$arbeit "$build/bench/brisora_albumoeffnen" "$fotos" "$png_seiten" 10 png \
  >/dev/null 2>&1
album=$arbeit/album-${png_seiten}x10-png/Messung.apr
mapfile -t dateien < <(seq -f "$fotos/foto%03g.png" 0 $((png_seiten * 10 - 1)))
cat "${dateien[@]}" "$album" >/dev/null  # every run starts from a warm page cache

# A program folder whose list of recent files holds the album.
programmordner() {
  mkdir -p "$arbeit/$1"
  printf '[Recent%%20Files]\nRecentFile1=%s\n' "$album" >"$arbeit/$1/Brisora.ini"
}
oeffnen="Escape alt+d Up Return"  # the start-up window away, the File menu, its last entry
args=(--runden "${BRISORA_BENCH_RUNS:-5}" --cpus "$cpus" --boden fensterboden --boden decoder)
programmordner ours
args+=(--fenster ours '^Brisora \[' "$oeffnen" "env BRISORA_HOME=$arbeit/ours/ BRISORA_STARTTAKT=5 $build/app/brisora")
if [ -n "$frueher" ]; then
  programmordner earlier
  args+=(--fenster earlier '^Brisora \[' "$oeffnen"
    "env BRISORA_HOME=$arbeit/earlier/ BRISORA_STARTTAKT=5 $frueher/app/brisora")
fi
args+=(--fenster fensterboden '' Return "$build/bench/brisora_pngboden_fenster $cores 240x180 ${dateien[*]}")
args+=(--prozess decoder "$build/bench/brisora_pngboden $cores ${dateien[*]}")
echo "album of $((png_seiten * 10)) PNG photos 2000x1500 shown at 240x180, on $cores core(s) ($cpus)"
python3 "$(dirname "$0")/klickbisruhe.py" "${args[@]}"
