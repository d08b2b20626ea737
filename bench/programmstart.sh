#!/usr/bin/env bash
# The program's start as the user sees it: from the start of the process until its main window is
# on the screen, under a virtual display with a window manager (Xvfb and openbox), the program
# started RUNS times (default 20) on a program folder of its own that an earlier start made (the
# start-up window's four steps, the options read, the main window shown). The moment a window is
# on the screen is taken from the window manager's list of windows as it changes (xprop -spy),
# not by polling. Prints each run's time, their median, minimum and maximum, and how many shared
# libraries the program loaded by then (counted in /proc/PID/maps) beside those ldd names.
# Run it on a quiet machine: the start is mostly waiting for the disk and the loader.
#   bench/programmstart.sh BUILD_DIR [RUNS]
# BRISORA_BENCH_CPUS (a taskset list such as 0-3) gives the program the same cores every run.
set -euo pipefail
build=$(realpath "${1:?build folder}")
runs=${2:-20}
programm=$build/app/brisora
cmake --build "$build" --target brisora brisora_hilfsprogramme >/dev/null
for werkzeug in Xvfb openbox xprop; do
  command -v "$werkzeug" >/dev/null || { echo "needs $werkzeug (Debian: xvfb, openbox, x11-utils)" >&2; exit 1; }
done
pin=()
[ -n "${BRISORA_BENCH_CPUS:-}" ] && pin=(taskset -c "$BRISORA_BENCH_CPUS")
export LC_ALL=C

ordner=$(mktemp -d)
xvfb_pid= wm_pid= spy_pid= prog_pid=
aufraeumen() {
  for pid in $prog_pid $spy_pid $wm_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$ordner"
}
trap aufraeumen EXIT

# A display of our own: Xvfb names the first free one.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$ordner/anzeige" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 300); do
  [ -s "$ordner/anzeige" ] && break
  sleep 0.1
done
[ -s "$ordner/anzeige" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$ordner/anzeige")
unset QT_QPA_PLATFORM
openbox >/dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
export BRISORA_HOME=$ordner/programm/

# Waits until a window of the program whose title begins "Brisora [" (the main window, in either
# language) is managed, reading the window manager's list as it changes; prints the time then.
# $1: the descriptor of the list's lines, $2: the deadline in seconds.
warte_auf_hauptfenster() {
  local zeile ids id
  while read -r -t "$2" -u "$1" zeile; do
    ids=${zeile#*# }
    for id in ${ids//,/ }; do
      [[ $id == 0x* ]] || continue
      if xprop -id "$id" WM_NAME 2>/dev/null | grep -q '= "Brisora \['; then
        echo "$EPOCHREALTIME"
        return 0
      fi
    done
  done
  return 1
}

# One start: the seconds until the main window shows, then the libraries the process holds.
starte() {
  local fifo=$ordner/liste t0 t1
  rm -f "$fifo"
  mkfifo "$fifo"
  xprop -root -spy _NET_CLIENT_LIST >"$fifo" 2>/dev/null &
  spy_pid=$!
  exec {liste_fd}<"$fifo"
  # The list as it is now comes first: nothing of ours is on it yet.
  read -r -t 10 _ <&"$liste_fd" || true
  t0=$EPOCHREALTIME
  "${pin[@]}" "$programm" >/dev/null 2>&1 &
  prog_pid=$!
  if ! t1=$(warte_auf_hauptfenster "$liste_fd" 60); then
    echo "the main window did not show" >&2
    exit 1
  fi
  local bibliotheken
  bibliotheken=$(awk '$6 ~ /\.so/ { print $6 }' "/proc/$prog_pid/maps" | sort -u | wc -l)
  kill "$prog_pid" 2>/dev/null || true
  wait "$prog_pid" 2>/dev/null || true
  kill "$spy_pid" 2>/dev/null || true
  wait "$spy_pid" 2>/dev/null || true
  exec {liste_fd}<&-
  prog_pid= spy_pid=
  awk -v a="$t0" -v b="$t1" -v n="$bibliotheken" 'BEGIN { printf "%.3f %d\n", b - a, n }'
}

# The first start makes the program folder; the timed ones find it there.
starte >/dev/null
printf 'load average before: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
zeiten=()
for i in $(seq "$runs"); do
  read -r zeit bibliotheken < <(starte)
  zeiten+=("$zeit")
  printf 'run %2d: %s s\n' "$i" "$zeit"
done
printf '%s\n' "${zeiten[@]}" | sort -g | awk -v n="$bibliotheken" -v ldd="$(ldd "$programm" | wc -l)" '
  { v[NR] = $1 }
  END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "start to main window: median %.3f s, min %.3f s, max %.3f s over %d runs\n", m, v[1], v[NR], NR
    printf "shared libraries: %d in the process at the main window, %d named by ldd\n", n, ldd
  }'
printf 'load average after: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
