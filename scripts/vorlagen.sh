#!/usr/bin/env bash
# Makes the album designs shipped in resources/Vorlagen anew with the program's own template writer.
# Run after changing scripts/vorlagenbau/Designs.cpp, then commit resources/Vorlagen and the English
# stock buttons (resources/ButtonBack.jpg, ButtonContents.jpg, ButtonNext.jpg) it draws from the German ones.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
ninja -C "$build" vorlagenbau
QT_QPA_PLATFORM=offscreen "$build/scripts/vorlagenbau/vorlagenbau" resources
QT_QPA_PLATFORM=offscreen "$build/scripts/vorlagenbau/vorlagenbau" --knoepfe resources
