#!/usr/bin/env bash
# Runs every in-process benchmark once (one iteration of each case), and the drivers that open pages
# and albums (in play mode too) and insert pictures through the started program, the bare decoder
# and the lossless turn on their smallest input, and fails
# when a program does not end well: a crash, a non-zero exit or a case that reports an error. A
# smoke run before the timings, outside the test suite's time. Usage:
#   bench/einmal.sh BUILD_DIR        (builds the target benchmarks first)
set -uo pipefail
build=$(realpath "${1:?build folder}")
cmake --build "$build" --target benchmarks >/dev/null || { echo "the benchmarks do not build" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen
fehler=0
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for programm in "$build"/bench/*_bench; do
  [ -x "$programm" ] || continue
  name=$(basename "$programm")
  start=$EPOCHREALTIME
  "$programm" --benchmark_min_time=0 >"$log" 2>&1
  rc=$?
  dauer=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }')
  if [ "$rc" -ne 0 ] || grep -q 'ERROR OCCURRED' "$log"; then
    echo "FEHLER $name (exit $rc, ${dauer} s):"
    grep -E 'ERROR OCCURRED|Segmentation|Abort|terminate' "$log" | head -n 5
    tail -n 3 "$log"
    fehler=1
  else
    echo "ok     $name (${dauer} s)"
  fi
done
# The drivers on their smallest input; the photos are made once in a folder of the run.
fotos=$(mktemp -d)
trap 'rm -f "$log"; rm -rf "$fotos"' EXIT
fahre() {
  local name=$1
  shift
  start=$EPOCHREALTIME
  "$build/bench/$name" "$@" >"$log" 2>&1
  rc=$?
  dauer=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }')
  if [ "$rc" -ne 0 ]; then
    echo "FEHLER $name $* (exit $rc, ${dauer} s):"
    tail -n 3 "$log"
    fehler=1
  else
    echo "ok     $name $* (${dauer} s)"
  fi
}
for art in bilder texte; do
  for weg in programm ohne; do
    fahre brisora_seitenoeffnen "$art" 20 "$weg"
  done
done
fahre brisora_albumoeffnen "$fotos" 1 2
fahre brisora_albumoeffnen "$fotos" 1 2 ohne
fahre brisora_albumoeffnen "$fotos" 1 2 einzeln
fahre brisora_albumoeffnen "$fotos" 1 2 spiel
fahre brisora_bildereinfuegen "$fotos" 2
fahre brisora_bildereinfuegen "$fotos" 2 ohne
fahre brisora_jpegboden 2 240x180 "$fotos"/*.jpg
fahre brisora_jpegboden 1 voll "$fotos"/*.jpg
# The turn takes a picture of whole blocks (the photos' 3000 rows are not), made by cjpeg.
mkdir -p "$fotos/drehen"
{ printf 'P6\n64 48\n255\n'; head -c $((64 * 48 * 3)) /dev/urandom; } >"$fotos/drehen/bild.ppm"
cjpeg -outfile "$fotos/drehen/bild.jpg" "$fotos/drehen/bild.ppm"
cp "$fotos/drehen/bild.jpg" "$fotos/drehen/zwei.jpg"
fahre brisora_jpegdrehen "$fotos/drehen" bild.jpg
fahre brisora_jpegdrehen "$fotos/drehen" bild.jpg zwei.jpg
exit "$fehler"
