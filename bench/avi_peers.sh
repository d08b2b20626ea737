#!/usr/bin/env bash
# Times the AVI maker's writing (build/bench/brisora_avi) beside ffmpeg on the same frames: one
# 1920 × 1080 photo-like bitmap repeated as the frames of a video, 300 frames as Motion JPEG and
# 150 uncompressed (300 would pass the 1 GB limit of AVI files, which we refuse). ffmpeg reads the
# bitmap once a frame as we do. Our file is written as every file of the program is, to a fresh
# temporary file that is synced and renamed over the old one; the "ffmpeg+sync" column times ffmpeg
# followed by `sync` of its file, the same durability. Both remove the previous run's file first.
# Usage:
#   bench/avi_peers.sh BUILD_DIR [WORK_DIR]
# Each row: our command, then ffmpeg, each the median of several runs (see peers_lib.sh); the
# table of ratios closes the output. ffmpeg comes with the test tools of scripts/deps.sh.
set -euo pipefail
build=$(realpath "${1:?build folder}")
work=${2:-/tmp/brisora-avi-peers}
ours="$build/bench/brisora_avi"
# shellcheck source=bench/peers_lib.sh
source "$(dirname "$0")/peers_lib.sh"
mkdir -p "$work"
cd "$work"

if [ ! -f frame.bmp ]; then
  /usr/bin/convert -seed 7 -size 480x270 plasma:fractal -resize '1920x1080!' -attenuate 0.4 +noise Gaussian \
    -type TrueColor BMP3:frame.bmp
fi

ff() { ffmpeg -v error -y -loop 1 -framerate 25 -i frame.bmp "$@"; }
export -f ff
row "Motion JPEG, 300 frames of 1920 x 1080"
mjpeg=(-frames:v 300 -c:v mjpeg -q:v 3 theirs.avi)
measure ours bash -c "rm -f ours.avi && '$ours' frame.bmp 300 25 mjpeg ours.avi"
measure ffmpeg bash -c "rm -f theirs.avi && ff ${mjpeg[*]}"
measure ffsync bash -c "rm -f theirs.avi && ff ${mjpeg[*]} && sync theirs.avi"
row "uncompressed, 150 frames of 1920 x 1080"
raw=(-frames:v 150 -c:v rawvideo -pix_fmt bgr24 theirs.avi)
measure ours bash -c "rm -f ours.avi && '$ours' frame.bmp 150 25 raw ours.avi"
measure ffmpeg bash -c "rm -f theirs.avi && ff ${raw[*]}"
measure ffsync bash -c "rm -f theirs.avi && ff ${raw[*]} && sync theirs.avi"
rm -f ours.avi theirs.avi

table "ffmpeg:ours/ffmpeg" "ffsync:ours/ffmpeg+sync"
