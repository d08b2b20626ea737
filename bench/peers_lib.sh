# Shared by the peer scripts (sourced, not run): times whole commands several times each and
# prints one table of ratios of median wall times at the end.
#   row NAME                 starts a row of the table
#   measure KEY COMMAND ...  times COMMAND (KEY: ours, or a peer's key) for the current row
#   table KEY:LABEL ...      prints the ratios ours / peer for each peer key; returns 1 when a
#                            command failed, else 0
# BRISORA_BENCH_RUNS (default 5) sets the runs per command; BRISORA_BENCH_CPUS (a taskset list
# such as 0-3) gives every program the same cores.
export LC_ALL=C
runs=${BRISORA_BENCH_RUNS:-5}
pin=()
if [ -n "${BRISORA_BENCH_CPUS:-}" ]; then
  pin=(taskset -c "$BRISORA_BENCH_CPUS")
fi
rows=()
declare -A median_wall=()
current=
failed=0
time_file=$(mktemp)
err_file=$(mktemp)
trap 'rm -f "$time_file" "$err_file"' EXIT

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

row() {
  current=$1
  rows+=("$1")
  printf '== %s\n' "$1"
}

measure() {
  local key=$1 start end user peak=0 mem i
  shift
  local walls=() users=()
  for ((i = 0; i < runs; i++)); do
    start=$EPOCHREALTIME
    if ! "${pin[@]}" /usr/bin/time -f '%U %M' -o "$time_file" "$@" >/dev/null 2>"$err_file"; then
      printf '   %-5s failed: %s: %s\n' "$key" "$*" "$(tail -n 1 "$err_file")"
      failed=1
      return 0
    fi
    end=$EPOCHREALTIME
    walls+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }')")
    read -r user mem <"$time_file"
    users+=("$user")
    if ((mem > peak)); then peak=$mem; fi
  done
  median_wall["$current|$key"]=$(median "${walls[@]}")
  printf '   %-5s %8.3f s wall %7.3f s user %8d KB peak | %s\n' "$key" "${median_wall["$current|$key"]}" \
    "$(median "${users[@]}")" "$peak" "$*"
}

table() {
  local spec r line
  printf '\nRatios of median wall times over %d runs (below 1: ours is faster; - : no peer)\n' "$runs"
  line=$(printf '%-44s' operation)
  for spec in "$@"; do line+=$(printf ' %14s' "${spec#*:}"); done
  printf '%s\n' "$line"
  for r in "${rows[@]}"; do
    line=$(printf '%-44s' "$r")
    for spec in "$@"; do
      local ours=${median_wall["$r|ours"]:-} peer=${median_wall["$r|${spec%%:*}"]:-}
      if [ -n "$ours" ] && [ -n "$peer" ]; then
        line+=$(awk -v a="$ours" -v b="$peer" 'BEGIN { printf " %14.2f", a / b }')
      else
        line+=$(printf ' %14s' -)
      fi
    done
    printf '%s\n' "$line"
  done
  return "$failed"
}
