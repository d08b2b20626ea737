#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs one of them.
#   fuzz/run.sh [target] [seconds] [libFuzzer flags…]   default: fuzz_albumdatei, 600 seconds
# The corpus lives in fuzz/corpus-<target>/ (seeded from fuzz/seeds/<target>/ when present);
# crashes land in fuzz/artifacts/. Parallel runs (-jobs=N) write fuzz-N.log where they start;
# git ignores them. Memory is limited to 512 MB, in all and for one allocation, so that a reader
# allocating for a header's claim counts as a crash.
set -euo pipefail
cd "$(dirname "$0")/.."
BRISORA_FUZZ_DEPS=1 bash scripts/deps.sh

target=${1:-fuzz_albumdatei}
seconds=${2:-600}
shift $(( $# < 2 ? $# : 2 ))
build=build-fuzz

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBRISORA_FUZZ=ON -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined" \
  -DCMAKE_C_FLAGS="-fsanitize=address,undefined,fuzzer-no-link" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" --target "$target"

corpus=fuzz/corpus-$target
mkdir -p "$corpus" fuzz/artifacts
if [ -d "fuzz/seeds/$target" ]; then
  cp -n fuzz/seeds/"$target"/* "$corpus"/ 2>/dev/null || true
fi
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
exec "$build/fuzz/$target" -max_total_time="$seconds" -artifact_prefix=fuzz/artifacts/ \
  -print_final_stats=1 -rss_limit_mb=512 -malloc_limit_mb=512 "$@" "$corpus"
