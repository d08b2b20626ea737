#!/usr/bin/env bash
# Installs what is missing (what building and running need, and the test tools), builds everything
# and runs every test program once with ctest: the programs that show windows in the normal build
# (the folder ./run.sh builds the program in), the widget-free core's programs in a core-only build
# under AddressSanitizer and UndefinedBehaviorSanitizer. The normal build builds the benchmarks too,
# without running them, so that they keep building. A compiler warning fails the run too, after
# the tests have run.
set -uo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh --tests || exit 1

export QT_QPA_PLATFORM=offscreen
jobs=${BRISORA_JOBS:-$(nproc 2>/dev/null || echo 2)}  # BRISORA_JOBS: fewer jobs where several builds share the machine
status=0

# The lines of a ctest log that tell what went wrong: GoogleTest's output without the tests that
# passed or were skipped, and ctest's lines for the programs that did not pass.
failures() {
  awk '
    /^\[ RUN      \]/ { block = $0 "\n"; inside = 1; next }
    inside && /^\[       OK \]|^\[  SKIPPED \]/ { block = ""; inside = 0; next }
    inside && /^\[  FAILED  \]/ { printf "%s%s\n", block, $0; block = ""; inside = 0; next }
    inside && /^ *[0-9]+\/[0-9]+ Test +#/ { printf "%s", block; block = ""; inside = 0 }
    inside { block = block $0 "\n"; next }
    /^ *[0-9]+\/[0-9]+ Test +#.* Passed |^ +Start +[0-9]+: / { next }
    /^\[==========\]|^\[----------\]|^\[  PASSED  \]|^Note: Google Test filter/ { next }
    { print }
    END { printf "%s", block }
  ' "$1"
}

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" "$@" >/dev/null || return 1
  cmake --build "$dir" -j "$jobs" ${bauziele:+--target $bauziele} 2>&1 | tee "$dir/build.log"
  [ "${PIPESTATUS[0]}" -eq 0 ] || return 1
  local log="$dir/ctest.log"
  # A build configured without the test tools has no tests: that is a failure, not a pass.
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --no-tests=error >"$log" 2>&1
  local rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "-- what failed (all output in $log):"
    failures "$log" | sed -n '/tests passed, /q;p' | head -n 400
  fi
  sed -n '/tests passed, /,$p' "$log"
  # Warnings count as faults: the build stays free of them.
  local warnings
  warnings=$(grep -E '(^|: )warning:' "$dir/build.log" | sort -u)
  if [ -n "$warnings" ]; then
    echo "-- the build printed $(wc -l <<<"$warnings") warnings:"
    head -n 50 <<<"$warnings"
    rc=1
  fi
  return "$rc"
}

echo "== tests"
source scripts/bauoptionen.sh
bauziele="all benchmarks" run_suite build "${bauoptionen[@]}" || status=1

echo "== core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
  run_suite build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRISORA_SANITIZE=ON -DBRISORA_CORE_ONLY=ON \
    -DBRISORA_ZEILENDEBUG=ON || status=1

# Every core program that the normal build left out ran in the sanitizer build.
fehlend=$(comm -23 <(sort build/ausgelassene_tests.txt) \
  <(ctest --test-dir build-sanitize -N | sed -n 's/^ *Test *#[0-9]*: //p' | sed 's/\.[0-9]*$//' | sort -u))
if [ -n "$fehlend" ]; then
  echo "-- left out of the normal build but not run under the sanitizers:" $fehlend
  status=1
fi

if [ "$status" -eq 0 ]; then echo "All test suites passed."; else echo "Some tests FAILED."; fi
exit "$status"
