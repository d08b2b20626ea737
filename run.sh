#!/usr/bin/env bash
# Installs what building and running the program need when it is missing (./test.sh adds the test
# tools), builds the program in the build folder ./test.sh uses too, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
source scripts/bauoptionen.sh
cmake -S . -B build "${bauoptionen[@]}" >/dev/null
cmake --build build --target brisora
exec ./build/app/brisora "$@"
