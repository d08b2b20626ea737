#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
source scripts/bauoptionen.sh
cmake -S . -B build "${bauoptionen[@]}" >/dev/null
cmake --build build --target brisora
exec ./build/app/brisora "$@"
