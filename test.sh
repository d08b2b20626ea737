#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test with ctest: once in the normal
# build, and the core tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -uo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh || exit 1

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc 2>/dev/null || echo 2)
status=0

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null || return 1
  cmake --build "$dir" -j "$jobs" || return 1
  local log="$dir/ctest.log"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 600 >"$log" 2>&1
  local rc=$?
  # Failures with their output, then ctest's own summary.
  grep -E -A40 '\*\*\*Failed|\*\*\*Exception|Failed  ' "$log" | head -n 200
  sed -n '/tests passed, /,$p' "$log"
  return "$rc"
}

echo "== tests"
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo || status=1

echo "== core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
  run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DBRISORA_SANITIZE=ON -DBRISORA_CORE_ONLY=ON || status=1

if [ "$status" -eq 0 ]; then echo "All test suites passed."; else echo "Some tests FAILED."; fi
exit "$status"
