#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, once.
# Idempotent: checks first and touches the package lists only when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev
  qt6-multimedia-dev  # the page sound and the explorer's sound and video preview
  libfluidsynth-dev timgm6mb-soundfont  # MIDI page sounds and previews: the synthesiser and a General MIDI sound font
  qt6-translations-l10n  # Qt's own dialogs (file, print, colour) in the user's language
  libfreeimage-dev libtiff-dev libturbojpeg0-dev libjpeg62-turbo-dev libpng-dev libgif-dev
  libzip-dev zlib1g-dev libsane-dev
  libcdio-dev  # audio CD tracks in the explorer (drives and CUE/BIN images)
  libglib2.0-dev  # GIO: the explorer deletes to the desktop's trash
  libjpeg-turbo-progs  # jpegtran: the lossless turns are checked against it
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  ffmpeg poppler-utils  # ffprobe, ffmpeg, pdfinfo, pdftoppm: written videos and printed sheets are checked with them
  xdg-utils desktop-file-utils  # the desktop's own tools, which the start entries are tested against
  nodejs chromium unzip  # the exported web album is read back by node, a headless browser and unzip
)
if [ "${BRISORA_BENCH_DEPS:-0}" = 1 ]; then
  packages+=(libvips-tools libvips-dev imagemagick gifsicle)  # the tools the picture benchmarks are compared with
fi
if [ "${BRISORA_FUZZ_DEPS:-0}" = 1 ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Installing needs root rights and sudo is not there: install these packages as root: ${missing[*]}" >&2
    exit 1
  fi
  if [ -t 0 ]; then
    # A terminal: sudo may ask for the password once, here, before the installation runs.
    sudo -v || exit 1
    sudo_cmd=(sudo)
  else
    # No terminal to ask on: only a sudo without password can go on.
    if ! sudo -n true 2>/dev/null; then
      echo "Installing needs root rights, and sudo wants a password but there is no terminal to ask on." >&2
      echo "Run scripts/deps.sh in a terminal, or install these packages as root: ${missing[*]}" >&2
      exit 1
    fi
    sudo_cmd=(sudo -n)
  fi
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq </dev/null
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
