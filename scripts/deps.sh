#!/usr/bin/env bash
# Installs the Debian packages that building and running the program need (./run.sh); with
# --tests also the tools the tests need and the German and English locales the number tests run under
# (./test.sh). Idempotent: checks first and touches the system only when something is missing.
#
#   scripts/deps.sh [--tests]
set -euo pipefail

tests=0
case "${1:-}" in
  "") ;;
  --tests) tests=1 ;;
  *) echo "usage: scripts/deps.sh [--tests]" >&2; exit 2 ;;
esac

packages=(
  build-essential cmake ninja-build pkg-config ccache
  lld  # the linker: the program and the test programs link in half the time
  qt6-base-dev
  libxcb1-dev  # the main window hears the window manager's close also while a modal window is over it
  qt6-multimedia-dev  # the page sound and the explorer's sound and video preview
  libfluidsynth-dev timgm6mb-soundfont  # MIDI page sounds and previews: the synthesiser and a General MIDI sound font
  libsndfile1-dev  # MIDI page sounds in the web album, encoded as Ogg Vorbis; the explorer's information on sound files
  libpulse-dev  # page sounds and sound previews go to the sound server (PulseAudio or PipeWire's) directly
  qt6-translations-l10n  # Qt's own dialogs (file, print, colour) in the user's language
  libwebp-dev  # WebP pictures, decoded in the picture helper by libwebp's own decoder
  libopenexr-dev  # OpenEXR pictures, read chunk by chunk in the picture helper by OpenEXR's own reader
  libfreeimage-dev libtiff-dev libturbojpeg0-dev libjpeg62-turbo-dev libpng-dev libgif-dev
  libzip-dev zlib1g-dev libsane-dev
  libexiv2-dev  # the photo tools carry a picture's EXIF, ICC, IPTC and XMP into what they write
  libssl-dev  # SHA-256 tells the shipped files the user never changed from those they did
  libcdio-dev  # audio CD tracks in the explorer (drives and CUE/BIN images)
  libglib2.0-dev  # GIO: the explorer deletes to the desktop's trash
  xdg-utils  # xdg-open shows the help in the desktop's browser
  fonts-dejavu-core fonts-liberation2  # the format bar draws its letters in DejaVu Serif; Liberation stands in for the albums' Arial
)
if [ "$tests" = 1 ]; then
  packages+=(
    locales  # de_DE.UTF-8 and en_US.UTF-8: numbers are read the same under every system locale
    libgtest-dev libgmock-dev libbenchmark-dev
    libjpeg-turbo-progs  # jpegtran: the lossless turns are checked against it
    ffmpeg poppler-utils  # ffprobe, ffmpeg, pdfinfo, pdftoppm: written videos, sounds and printed sheets are checked with them
    nodejs chromium unzip  # the exported web album is read back by node, a headless browser and unzip
    tidy  # the HTML the web album export writes is checked with it
    fonts-urw-base35  # fonts whose metrics the web pages' text placement is checked against in the browser
    xvfb xauth  # a virtual X display to try the windows on by hand
  )
fi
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
# The locales the number tests run under: a German and an English system locale.
test_locales=(de_DE en_US)
missing_locales() {
  [ "$tests" = 1 ] || return 0
  local l
  for l in "${test_locales[@]}"; do
    locale -a 2>/dev/null | grep -qix "$l\.utf-\?8" || printf '%s.UTF-8 ' "$l"
  done
}
if [ ${#missing[@]} -eq 0 ] && [ -z "$(missing_locales)" ]; then exit 0; fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  needed="${missing[*]}"
  if [ -n "$(missing_locales)" ]; then needed="${needed:+$needed, }the locales $(missing_locales)"; fi
  if ! command -v sudo >/dev/null; then
    echo "Installing needs root rights and sudo is not there: install as root: $needed" >&2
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
      echo "Run scripts/deps.sh in a terminal, or install as root: $needed" >&2
      exit 1
    fi
    sudo_cmd=(sudo -n)
  fi
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq </dev/null
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi

for l in $(missing_locales); do
  # Listed in locale.gen, so that a later locale-gen (which rebuilds every locale) keeps it.
  echo "Generating the locale $l"
  if grep -q "^# *$l UTF-8" /etc/locale.gen 2>/dev/null; then
    "${sudo_cmd[@]}" sed -i "s/^# *\($l UTF-8\)/\1/" /etc/locale.gen
  elif ! grep -q "^$l UTF-8" /etc/locale.gen 2>/dev/null; then
    echo "$l UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  fi
  regenerate=1
done
if [ "${regenerate:-0}" = 1 ]; then "${sudo_cmd[@]}" locale-gen >/dev/null; fi
