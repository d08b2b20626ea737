#!/usr/bin/env bash
# The reads' one memory budget (`platform/Lesespeicher.h`, 1 GiB) against honest large pictures
# that only the picture helper reads: eight Photoshop files of 8000 × 8000 at 16 bits a channel
# (384 MB each, raw), and a small picture read beside them.
#   peak    the explorer's thumbnails of the eight (brisora_thumbnails "*.psd") under
#           bench/speicherspitze.py, which counts the helpers too (they run under PID 1 once
#           they leave their parent; the script is their subreaper). Goal: the program and its
#           helpers together within the budget plus the program's own base.
#   insert  the same eight inserted by many pictures' insertion (brisora_bildereinfuegen, the
#           album's defaults: each drawn reduced to its box) under the same script. Same goal.
#   wait    brisora_lesewarten: three reads of one of them at once, then a read of a 64 × 64 PPM
#           and of a JPEG of 4096 × 4096 beside them; and two reads of a flat Radiance HDR of
#           8192 × 8192, whose reading needs more than the budget, then the PPM; and as many reads
#           of a PSD as there are workers, then the PPM (a read waiting for room lends its worker).
#           Goal: the small read waits no longer than the large one's own work; beside as many
#           large reads as workers, no longer than alone and a helper's start.
# Usage: bench/lesespeicher_peers.sh BUILD_DIR [WORK_DIR]
set -euo pipefail
build=$(realpath "${1:?build folder}")
work=${2:-/tmp/brisora-lesespeicher}
hier=$(dirname "$(realpath "$0")")
mkdir -p "$work/psd"
cd "$work"
if [ ! -f psd/bild7.psd ]; then
  python3 - <<'PY'
import struct
for i in range(8):
    w = h = 8000
    with open(f'psd/bild{i}.psd', 'wb') as f:
        f.write(b'8BPS' + struct.pack('>H6xHIIHH', 1, 3, h, w, 16, 3) + bytes(14))
        for kanal in range(3):
            zeile = b''.join(struct.pack('>H', ((x * 37 + kanal * 1000 + i * 77) * 8) & 0xFFFF) for x in range(w))
            for _ in range(h):
                f.write(zeile)
w = h = 64
open('klein.ppm', 'wb').write(b'P6 64 64 255\n' + bytes((x * 3 + y) % 256 for y in range(h) for x in range(w * 3)))
w = h = 4096
open('gross.ppm', 'wb').write(b'P6 4096 4096 255\n' + bytes(range(256)) * (w * h * 3 // 256))
w = h = 8192
with open('gross.hdr', 'wb') as f:
    f.write(b'#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 8192 +X 8192\n')
    zeile = bytes([128, 100, 60, 129]) * w
    for _ in range(h):
        f.write(zeile)
PY
  cjpeg -quality 90 gross.ppm > foto.jpg
fi
rm -rf programm && mkdir programm
echo "== peak: the explorer's thumbnails of eight 8000 x 8000 16-bit PSDs"
python3 "$hier/speicherspitze.py" -- "$build/bench/brisora_thumbnails" "$work/psd" "$work/programm" "*.psd"
echo "== insert: the eight PSDs by many pictures' insertion"
BRISORA_BENCH_ENDUNG=.psd QT_QPA_PLATFORM=offscreen \
  python3 "$hier/speicherspitze.py" -- "$build/bench/brisora_bildereinfuegen" "$work/psd" 8 2>&1 | grep -v propagateSizeHints
for klein in klein.ppm foto.jpg; do
  echo "== wait: $klein beside three reads of a PSD"
  "$build/bench/brisora_lesewarten" psd/bild0.psd 3 "$klein"
done
echo "== wait: klein.ppm beside as many reads of a PSD as there are workers"
"$build/bench/brisora_lesewarten" psd/bild0.psd "$(nproc)" klein.ppm
echo "== wait: klein.ppm beside two reads of an HDR larger than the budget"
"$build/bench/brisora_lesewarten" gross.hdr 2 klein.ppm
