# Shared by the peer scripts (sourced, not run): times whole commands several times each and
# prints one table of ratios of median wall times at the end.
#   row NAME                 starts a row of the table
#   measure KEY COMMAND ...  times COMMAND (KEY: ours, or a peer's key) for the current row
#   table KEY:LABEL ...      prints the ratios ours / peer for each peer key; returns 1 when a
#                            command failed, else 0
#   inner=AWK_PROGRAM        before a measure: reads the seconds the command reports by its own
#                            clock from its output (what it times of itself); table_inner KEY:LABEL
#                            ... prints the ratios of their medians
# The commands of a row run in turns (ours, each peer, ours, each peer, ...) when the next row
# starts or a table is printed, so that a change in the machine's load falls on every command of
# the row alike; each command's figures and the first lines of its output follow.
# BRISORA_BENCH_RUNS (default 5) sets the runs per command; BRISORA_BENCH_CPUS (a taskset list
# such as 0-3) gives every program the same cores, and $cores is their number (the threads a
# peer is given to match ours, which uses every core it may run on). Every command is timed the
# same way: the wall time of its whole process, from before its start to after its end.
# $scratch_dir is a folder of the script's own for inputs made once before the timed runs; it is
# removed at the end.
export LC_ALL=C
runs=${BRISORA_BENCH_RUNS:-5}
pin=()
if [ -n "${BRISORA_BENCH_CPUS:-}" ]; then
  pin=(taskset -c "$BRISORA_BENCH_CPUS")
fi
cores=$("${pin[@]}" nproc)
printf 'on %s core(s)%s; load average before: %s\n' "$cores" "${BRISORA_BENCH_CPUS:+ ($BRISORA_BENCH_CPUS)}" \
  "$(cut -d' ' -f1-3 /proc/loadavg)"
rows=()
declare -A median_wall=()
declare -A median_inner=()
inner=
current=
failed=0
time_file=$(mktemp)
err_file=$(mktemp)
out_dir=$(mktemp -d)
scratch_dir=$(mktemp -d)
trap 'rm -f "$time_file" "$err_file"; rm -rf "$out_dir" "$scratch_dir"' EXIT
# The current row's commands, waiting for their turns.
q_keys=() q_cmds=() q_inner=()

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

row() {
  run_row
  current=$1
  rows+=("$1")
  printf '== %s\n' "$1"
}

measure() {
  q_keys+=("$1")
  shift
  q_cmds+=("$(printf '%q ' "$@")")
  q_inner+=("$inner")
  inner=
}

# Runs the queued commands of the current row in turns and prints their medians.
run_row() {
  local n=${#q_keys[@]} i j start end user sys mem
  ((n > 0)) || return 0
  local -a walls users syss inners peaks dead
  for ((j = 0; j < n; j++)); do walls[j]='' users[j]='' syss[j]='' inners[j]='' peaks[j]=0 dead[j]=0; done
  for ((i = 0; i < runs; i++)); do
    for ((j = 0; j < n; j++)); do
      ((dead[j] == 0)) || continue
      start=$EPOCHREALTIME
      if ! eval "${pin[*]} /usr/bin/time -f '%U %S %M' -o \"\$time_file\" ${q_cmds[j]}" \
        </dev/null >"$out_dir/$j" 2>"$err_file"; then
        printf '   %-5s failed: %s: %s\n' "${q_keys[j]}" "${q_cmds[j]}" "$(tail -n 1 "$err_file")"
        failed=1
        dead[j]=1
        continue
      fi
      end=$EPOCHREALTIME
      walls[j]+=" $(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }')"
      if [ -n "${q_inner[j]}" ]; then inners[j]+=" $(awk "${q_inner[j]}" "$out_dir/$j" | head -n 1)"; fi
      read -r user sys mem <"$time_file"
      users[j]+=" $user"
      syss[j]+=" $sys"
      if ((mem > peaks[j])); then peaks[j]=$mem; fi
    done
  done
  for ((j = 0; j < n; j++)); do
    ((dead[j] == 0)) || continue
    local key=${q_keys[j]} befehl=${q_cmds[j]}
    # shellcheck disable=SC2086
    median_wall["$current|$key"]=$(median ${walls[j]})
    if ((${#befehl} > 150)); then befehl="${befehl:0:150} …"; fi
    # shellcheck disable=SC2086
    printf '   %-5s %8.3f s wall %7.3f s user %6.3f s sys %8d KB peak | %s\n' "$key" "${median_wall["$current|$key"]}" \
      "$(median ${users[j]})" "$(median ${syss[j]})" "${peaks[j]}" "$befehl"
    if [ -n "${inners[j]}" ]; then
      # shellcheck disable=SC2086
      median_inner["$current|$key"]=$(median ${inners[j]})
      printf '   %-5s %8.3f s by its own clock\n' "$key" "${median_inner["$current|$key"]}"
    fi
    head -n 3 "$out_dir/$j" | sed 's/^/         > /'
  done
  q_keys=() q_cmds=() q_inner=()
}
# The own clock of brisora_jpegboden ("N files on T threads in S s: ...").
boden_uhr='match($0, / in [0-9.]+ s/) { print substr($0, RSTART + 4, RLENGTH - 6) }'

table() { ratios median_wall "wall times" "$@"; }
table_inner() { ratios median_inner "own-clock times" "$@"; }

ratios() {
  run_row
  local -n werte=$1
  local was=$2 spalte r line
  shift 2
  printf '\nRatios of median %s over %d runs (below 1: ours is faster; - : no peer)\n' "$was" "$runs"
  printf 'load average after: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
  line=$(printf '%-44s' operation)
  for spalte in "$@"; do line+=$(printf ' %14s' "${spalte#*:}"); done
  printf '%s\n' "$line"
  for r in "${rows[@]}"; do
    line=$(printf '%-44s' "$r")
    for spalte in "$@"; do
      local ours=${werte["$r|ours"]:-} peer=${werte["$r|${spalte%%:*}"]:-}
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
