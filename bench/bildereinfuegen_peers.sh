#!/usr/bin/env bash
# Many camera pictures inserted on a page against plain JPEG decoding: N files of 4000 × 3000
# (default 100) inserted in one run (brisora_bildereinfuegen, offscreen), and djpeg decoding the same
# files once each. The run decodes every picture whole once (the picture dialog's OK) and once
# reduced to its box (the page); djpeg's time is the floor for the first. Usage:
#   bench/bildereinfuegen_peers.sh BUILD_DIR [N]
set -euo pipefail
build=$(realpath "${1:?build folder}")
n=${2:-100}
fotos=/tmp/brisora-bildereinfuegen-fotos
export QT_QPA_PLATFORM=offscreen
"$build/bench/brisora_bildereinfuegen" "$fotos" "$n" >/dev/null  # makes the files once
cat "$fotos"/*.jpg >/dev/null
"$build/bench/brisora_bildereinfuegen" "$fotos" "$n" | tee /tmp/brisora-bildereinfuegen.txt
start=$EPOCHREALTIME
for i in $(seq 0 $((n - 1))); do djpeg -outfile /dev/null "$fotos/foto$(printf %03d "$i").jpg"; done
end=$EPOCHREALTIME
run=$(awk '/^run /{ print $2 }' /tmp/brisora-bildereinfuegen.txt)
awk -v a="$start" -v b="$end" -v r="$run" 'BEGIN {
  d = b - a; printf "djpeg          %8.3f s  (%.0f %% of the run)\n", d, 100 * d / r }'
