#!/usr/bin/env bash
# Many camera pictures inserted on a page against plain JPEG decoding: N files of 4000 × 3000
# (default 100) inserted in one run (brisora_bildereinfuegen: the started program with its main window, offscreen), and djpeg decoding the same
# files whole, one after the other, as a shell loop does. Both run on the same four cores. The run
# decodes each picture once, reduced to its box, on worker threads; the ratio ours/djpeg is printed
# from the medians of R rounds (default 5), with the run's peak memory. Usage:
#   bench/bildereinfuegen_peers.sh BUILD_DIR [N] [R]
set -euo pipefail
build=$(realpath "${1:?build folder}")
n=${2:-100}
runden=${3:-5}
fotos=/tmp/brisora-bildereinfuegen-fotos
kerne=0-3
export QT_QPA_PLATFORM=offscreen
"$build/bench/brisora_bildereinfuegen" "$fotos" "$n" >/dev/null  # makes the files once
cat "$fotos"/*.jpg >/dev/null
median() { sort -g | awk '{ a[NR] = $1 } END { print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2) }'; }
unsere=() djpegs=()
for r in $(seq "$runden"); do
  /usr/bin/time -v -o /tmp/brisora-bildereinfuegen-zeit.txt taskset -c "$kerne" \
    "$build/bench/brisora_bildereinfuegen" "$fotos" "$n" >/tmp/brisora-bildereinfuegen.txt 2>/dev/null
  unsere+=("$(awk '/^run /{ print $2 }' /tmp/brisora-bildereinfuegen.txt)")
  start=$EPOCHREALTIME
  for i in $(seq 0 $((n - 1))); do
    taskset -c "$kerne" djpeg -outfile /dev/null "$fotos/foto$(printf %03d "$i").jpg"
  done
  end=$EPOCHREALTIME
  djpegs+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')")
done
cat /tmp/brisora-bildereinfuegen.txt
ours=$(printf '%s\n' "${unsere[@]}" | median)
peer=$(printf '%s\n' "${djpegs[@]}" | median)
speicher=$(awk -F: '/Maximum resident/ { gsub(/ /, "", $2); print $2 }' /tmp/brisora-bildereinfuegen-zeit.txt)
awk -v o="$ours" -v p="$peer" -v r="$runden" -v m="$speicher" 'BEGIN {
  printf "medians of %d rounds on cores 0-3: run %.3f s, djpeg loop %.3f s, ours/djpeg %.2f, peak memory %.0f MiB\n",
         r, o, p, o / p, m / 1024 }'
