#!/usr/bin/env bash
# A key's wait in the program's real window, as the user feels it: the started program under a
# virtual display with a window manager, a key pressed through the X server every 300 ms and timed
# until the program hands it to its window, first idle (the floor), then while N camera photos of
# 4000 × 3000 (default 100, made once in a shared folder) are inserted into a page, read beside the
# window (brisora_tastwartezeit), and FILEs after them (say, a progressive JPEG of 8192 × 8192);
# then while an album of 6 pages of 10 photos of 6000 × 4000 opens (every computing thread of the
# pool decoding), and while an album of 30 pages of 10 such photos is exported to a web album
# through its window. Goal: the longest wait while the program works no more than 100 ms above the
# idle floor's longest. Same cores (BRISORA_BENCH_CPUS, default 4-7). Usage:
#   bench/tastwartezeit.sh BUILD_DIR [N [FILE ...]]
set -euo pipefail
build=$(realpath "${1:?build folder}")
n=${2:-100}
shift $(( $# > 1 ? 2 : 1 ))
fotos=/tmp/brisora-bildereinfuegen-fotos
cpus=${BRISORA_BENCH_CPUS:-4-7}
for werkzeug in Xvfb openbox xdotool; do
  command -v "$werkzeug" >/dev/null || { echo "needs $werkzeug (Debian: xvfb, openbox, xdotool)" >&2; exit 1; }
done
cmake --build "$build" --target brisora_tastwartezeit >/dev/null
anzeige=:$((90 + RANDOM % 100))
Xvfb "$anzeige" -screen 0 1400x1000x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $openbox $xvfb 2>/dev/null' EXIT
export DISPLAY=$anzeige
for _ in $(seq 1 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
openbox=$!
sleep 1
echo "a key through the X server every 300 ms, on $(taskset -c "$cpus" nproc) core(s) ($cpus)"
BRISORA_BENCH_OEFFNEFOTOS=${BRISORA_BENCH_OEFFNEFOTOS:-/tmp/brisora-fotos-24mp} BRISORA_BENCH_EXPORTFOTOS=${BRISORA_BENCH_EXPORTFOTOS-/tmp/brisora-fotos-24mp} QT_QPA_PLATFORM=xcb taskset -c "$cpus" "$build/bench/brisora_tastwartezeit" "$fotos" "$n" "$@" 2>/dev/null
