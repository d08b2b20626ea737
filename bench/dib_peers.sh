#!/usr/bin/env bash
# Times the DIB section's heavy effects as whole commands beside the nearest ImageMagick 6
# (`convert`) and libvips (`vips`) commands on one 6000 × 4000 picture. The effects are defined
# differently from the peers' operations, so compare time only, never pixels; where no tool has a
# like operation there is no peer (effect3D: each pixel's streak length follows its brightness).
# Every peer does the same work by the same method: Resample interpolates bilinearly between the
# four nearest pixels (ImageMagick's interpolative resize and vips affine, both bilinear), while
# effectVerkleinern samples points; effectSchaerfenBits adds half of each byte's difference to its
# left neighbour (the peers convolve with the 2 × 1 kernel -0.5, 1.5; ours reads the neighbour it
# has already changed, theirs the original); EffectReduceNoise method 2 compares each pixel with
# the mean of its eight neighbours (the peers compute that mean everywhere, without the
# threshold test). Usage:
#   bench/dib_peers.sh BUILD_DIR [WORK_DIR]
# Each row: our command first, then its peers, each the median of several runs (see
# peers_lib.sh); the table of ratios closes the output.
set -euo pipefail
build=$(realpath "${1:?build folder}")
work=${2:-/tmp/brisora-dib-peers}
ours="$build/bench/dib_effektlauf"
convert=/usr/bin/convert
# shellcheck source=bench/peers_lib.sh
source "$(dirname "$0")/peers_lib.sh"
mkdir -p "$work"
cd "$work"

if [ ! -f in.ppm ]; then
  "$convert" -size 6000x4000 gradient:red-blue -attenuate 0.3 +noise Gaussian -depth 8 in.ppm
fi
printf '3 3 5 0\n0 1 0\n1 1 1\n0 1 0\n' > cross.mat
printf '3 3 8 0\n-2 -2 -2\n-2 24 -2\n-2 -2 -2\n' > sharp.mat
printf '2 1 2 0\n-1 3\n' > left.mat
printf '3 3 8 0\n1 1 1\n1 0 1\n1 1 1\n' > ring.mat

# NAME|OUR EFFECT|CONVERT OPTIONS between input and output|VIPS ARGUMENTS; "-" for no peer.
while IFS='|' read -r name ourarg imargs vipsargs; do
  row "$name"
  measure ours "$ours" "$ourarg" in.ppm out.ppm
  if [ "$imargs" != - ]; then
    # shellcheck disable=SC2086
    measure im "$convert" in.ppm $imargs -depth 8 out.ppm
  fi
  if [ "$vipsargs" != - ]; then
    # The vips arguments may hold a quoted matrix.
    eval "measure vips vips $vipsargs"
  fi
done <<'PAARE'
copy: read and write only|copy||copy in.ppm out.ppm
effectGamma 200|gamma|-gamma 2|gamma in.ppm out.ppm --exponent 2
effectKontrastBits|kontrast|-brightness-contrast 10x20|linear in.ppm out.ppm 1.1 12 --uchar
effectBildDrehen90power: rotate 90|drehen90|-rotate 90|rot in.ppm out.ppm d90
Resample: bilinear to 50%|resample-halb|-interpolate bilinear -interpolative-resize 50%|affine in.ppm out.ppm "0.5 0 0 0.5" --interpolate bilinear
effectVerkleinern: shrink by 2 (to 50%)|verkleinern-halb|-sample 50%|subsample in.ppm out.ppm 2 2
effectSchaerfen2|schaerfen2|-define convolve:scale=0.125 -morphology Convolve 3x3:-2,-2,-2,-2,24,-2,-2,-2,-2|conv in.ppm out.ppm sharp.mat --precision integer
effectWeichzeichnen|weichzeichnen|-define convolve:scale=! -morphology Convolve 3x3:0,1,0,1,1,1,0,1,0|conv in.ppm out.ppm cross.mat --precision integer
effectSchaerfenBits (left neighbour)|schaerfenbits|-define convolve:scale=1 -morphology Convolve 2x1+1+0:-0.5,1.5|conv in.ppm out.ppm left.mat --precision integer
EffectReduceNoise m2 (8-neighbour mean)|reducenoise-m2|-define convolve:scale=! -morphology Convolve 3x3:1,1,1,1,0,1,1,1,1|conv in.ppm out.ppm ring.mat --precision integer
EffectReduceNoise (method 4)|reducenoise-m4|-statistic Median 3x3|rank in.ppm out.ppm 3 3 4
effect3D|3d|-|-
PAARE

table "im:ours/IM" "vips:ours/vips"
