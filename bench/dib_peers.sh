#!/usr/bin/env bash
# Times the DIB section's heavy effects as whole commands beside the nearest ImageMagick 6
# (`convert`) and libvips (`vips`) commands on one 6000 × 4000 picture. The effects are defined
# differently from the peers' operations, so compare time only, never pixels. Usage:
#   bench/dib_peers.sh BUILD_DIR [WORK_DIR]
# Each block: our command first, then its peers; wall and user seconds and peak memory from
# /usr/bin/time. Quote medians of several calls, the machine is shared.
set -euo pipefail
build=${1:?build folder}
work=${2:-/tmp/brisora-dib-peers}
ours="$build/bench/dib_effektlauf"
convert=/usr/bin/convert
mkdir -p "$work"
cd "$work"

if [ ! -f in.ppm ]; then
  "$convert" -size 6000x4000 gradient:red-blue -attenuate 0.3 +noise Gaussian -depth 8 in.ppm
fi
printf '3 3 5 0\n0 1 0\n1 1 1\n0 1 0\n' > cross.mat
printf '3 3 8 0\n-2 -2 -2\n-2 24 -2\n-2 -2 -2\n' > sharp.mat

time_it() { /usr/bin/time -f "%e s wall  %U s user  %M KB  | $*" "$@" >/dev/null; }

while IFS='|' read -r name ourarg imargs vipsargs; do
  echo "== $name"
  time_it "$ours" "$ourarg" in.ppm out.ppm
  # shellcheck disable=SC2086
  [ -n "$imargs" ] && time_it "$convert" in.ppm $imargs -depth 8 out.ppm
  # shellcheck disable=SC2086
  [ -n "$vipsargs" ] && time_it vips $vipsargs
done <<'PAARE'
read and write only|copy||copy in.ppm out.ppm
effect3D|3d|-motion-blur 0x40+90|
EffectReduceNoise (method 2)|reducenoise-m2|-despeckle|rank in.ppm out.ppm 3 3 4
EffectReduceNoise (method 4)|reducenoise-m4|-statistic Median 3x3|rank in.ppm out.ppm 3 3 4
effectSchaerfen2|schaerfen2|-define convolve:scale=0.125 -morphology Convolve 3x3:-2,-2,-2,-2,24,-2,-2,-2,-2|conv in.ppm out.ppm sharp.mat --precision integer
effectWeichzeichnen|weichzeichnen|-define convolve:scale=! -morphology Convolve 3x3:0,1,0,1,1,1,0,1,0|conv in.ppm out.ppm cross.mat --precision integer
effectSchaerfenBits|schaerfenbits|-unsharp 0x1|sharpen in.ppm out.ppm
effectGamma 200|gamma|-gamma 2|gamma in.ppm out.ppm --exponent 2
effectKontrastBits|kontrast|-brightness-contrast 10x20|linear in.ppm out.ppm 1.1 12 --uchar
effectBildDrehen90power|drehen90|-rotate 90|rot in.ppm out.ppm d90
Resample to half|resample-halb|-filter Triangle -resize 50%|resize in.ppm out.ppm 0.5 --kernel linear
PAARE
