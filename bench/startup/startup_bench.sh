#!/usr/bin/env bash
# Start-up benchmark: Tidewell against a bare Qt Widgets program (bench_bare_qt).
#
# Usage: startup_bench.sh [--strict] <Tidewell-executable> <bench_bare_qt> <bench_wait_mapped> [runs]
#
# Runs itself on a private X server (scripts/with_x11.sh: Xvfb 1280x1024 with tint2 as the
# tray host). For each program, <runs> times (default 5), after one unmeasured warm-up start:
#   - lays out a fresh program folder (the executable; for Tidewell also res/Image.bmp) and a
#     fresh XDG_CONFIG_HOME (for Tidewell holding Tidewell.INI with "First Use=0", so no
#     welcome popup), and starts the program from that folder through bench_wait_mapped
#     with QT_QPA_PLATFORM=xcb: the time until its window is mapped;
#   - waits IDLE_SETTLE_S seconds (default 10), reads VmRSS (/proc/<pid>/status) and Pss
#     (/proc/<pid>/smaps_rollup);
#   - reads utime+stime (/proc/<pid>/stat) and the scheduler's run time of every thread
#     (/proc/<pid>/task/*/schedstat), waits IDLE_CPU_S seconds (default 60), reads them
#     again: the CPU used while idle, scaled to a minute;
#   - ends the program.
# The runs of the two programs alternate, so that a slow spell on the machine hits both.
# Prints each run's figures, the medians, and PASS/FAIL for the targets. Exits 0 whatever
# the figures; with --strict, exits 1 when a target is missed. Takes about 12 minutes with
# the defaults. KEEP_WORK=1 keeps the temporary folders (program folders, logs).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
self="$here/$(basename "${BASH_SOURCE[0]}")"

usage() {
  echo "usage: $(basename "$0") [--strict] <Tidewell-executable> <bench_bare_qt> <bench_wait_mapped> [runs=5]" >&2
  exit 2
}

strict=0
args=()
for arg in "$@"; do
  case "$arg" in
    --strict) strict=1 ;;
    -h|--help) usage ;;
    *) args+=("$arg") ;;
  esac
done
[[ ${#args[@]} -eq 3 || ${#args[@]} -eq 4 ]] || usage
runs=${args[3]:-5}
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "runs must be a positive integer, not '$runs'" >&2; exit 2; }
settle_s=${IDLE_SETTLE_S:-10}
cpu_s=${IDLE_CPU_S:-60}
for value in "$settle_s" "$cpu_s"; do
  [[ "$value" =~ ^[0-9]+(\.[0-9]+)?$ ]] || { echo "IDLE_SETTLE_S/IDLE_CPU_S must be numbers of seconds, not '$value'" >&2; exit 2; }
done
awk -v s="$cpu_s" 'BEGIN { exit !(s > 0) }' || { echo "IDLE_CPU_S must be above 0" >&2; exit 2; }

for i in 0 1 2; do
  [[ -f "${args[$i]}" && -x "${args[$i]}" ]] || { echo "not an executable file: ${args[$i]}" >&2; exit 2; }
done
tidewell=$(realpath "${args[0]}")
bare=$(realpath "${args[1]}")
waiter=$(realpath "${args[2]}")
skin="$root/res/Image.bmp"
[[ -f "$skin" ]] || { echo "missing $skin" >&2; exit 2; }

# Once, onto the private X server; everything below runs inside it.
if [[ -z "${TIDEWELL_STARTUP_BENCH_INSIDE:-}" ]]; then
  export TIDEWELL_STARTUP_BENCH_INSIDE=1
  passthrough=()
  [[ $strict -eq 1 ]] && passthrough+=(--strict)
  # No window manager, as the figures so far were measured; TIDEWELL_X11_WM=openbox for one.
  TIDEWELL_X11_WM=${TIDEWELL_X11_WM:-none} exec "$root/scripts/with_x11.sh" "$self" "${passthrough[@]}" "$tidewell" "$bare" "$waiter" "$runs"
fi
unset TIDEWELL_STARTUP_BENCH_INSIDE

clk_tck=$(getconf CLK_TCK)
work=$(mktemp -d "${TMPDIR:-/tmp}/tidewell-startup.XXXXXX")
current_pid=""

stop_program() {
  local pid=$1 state
  kill -TERM "$pid" 2>/dev/null || return 0
  # The program is not our child (bench_wait_mapped started it and left), so it cannot be
  # waited for: watch /proc until it is gone or a zombie.
  for _ in $(seq 1 100); do
    state=$(awk '{ sub(/.*\) /, ""); print substr($0, 1, 1) }' "/proc/$pid/stat" 2>/dev/null) || return 0
    [[ "$state" == Z ]] && return 0
    sleep 0.05
  done
  kill -KILL "$pid" 2>/dev/null || true
}

cleanup() {
  [[ -n "$current_pid" ]] && stop_program "$current_pid"
  if [[ "${KEEP_WORK:-0}" == 1 ]]; then
    echo "work folder kept: $work" >&2
  else
    rm -rf "$work"
  fi
}
trap cleanup EXIT

# utime+stime of the whole process (threads that ended included), in clock ticks.
cpu_ticks() {
  local stat rest fields
  stat=$(<"/proc/$1/stat")
  rest=${stat##*) }            # the fields after the command name, from the state on
  read -r -a fields <<<"$rest"
  echo $(( fields[11] + fields[12] ))   # fields 14 and 15 of stat(5)
}

# Time on a CPU of the threads alive now, in nanoseconds (the scheduler's own account).
cpu_ns() {
  local total=0 run _rest f
  for f in /proc/"$1"/task/*/schedstat; do
    read -r run _rest <"$f" 2>/dev/null || continue
    total=$(( total + run ))
  done
  echo "$total"
}

status_kb() { awk -v key="$2:" '$1 == key { print $2; exit }' "/proc/$1/status"; }
pss_kb() { awk '$1 == "Pss:" { print $2; exit }' "/proc/$1/smaps_rollup"; }

# What the process has mapped from Qt's plugin folders, one name per line.
loaded_plugins() {
  awk '$6 ~ /\/plugins\/.*\.so/ { print $6 }' "/proc/$1/maps" | sort -u |
    sed -E 's|.*/plugins/||'
}

# start_program <name> <title> <log>: lays out a fresh program folder and profile, starts the
# program through bench_wait_mapped, and sets `pid` and `mapped_ms`.
start_program() {
  local name=$1 title=$2 log=$3 dir cfg exe out
  dir=$(mktemp -d "$work/$name-program.XXXXXX")
  cfg=$(mktemp -d "$work/$name-config.XXXXXX")
  case "$name" in
    Tidewell)
      exe=Tidewell
      cp "$tidewell" "$dir/$exe"
      cp "$skin" "$dir/Image.bmp"
      printf '[CalendarConfiguration]\nFirst Use=0\n' >"$cfg/Tidewell.INI"
      ;;
    BareQt)
      exe=$(basename "$bare")
      cp "$bare" "$dir/$exe"
      ;;
  esac
  # The program's own output goes to the log too; the waiter's line starts with "pid=".
  if ! (cd "$dir" && XDG_CONFIG_HOME="$cfg" QT_QPA_PLATFORM=xcb \
          "$waiter" "$title" "./$exe" </dev/null >"$log" 2>&1); then
    echo "$name did not map its window; its log:" >&2
    cat "$log" >&2
    exit 1
  fi
  out=$(grep -m1 -E '^pid=[0-9]+ mapped_ms=[0-9.]+$' "$log") || {
    echo "no result line from bench_wait_mapped; log:" >&2; cat "$log" >&2; exit 1; }
  pid=${out#pid=}; pid=${pid%% *}
  mapped_ms=${out##*mapped_ms=}
  current_pid=$pid
}

declare -A r_mapped r_rss r_pss r_cpu r_cpu_ns r_threads
programs=(BareQt Tidewell)
declare -A titles=([BareQt]=BareQt [Tidewell]=Tidewell)

echo "Start-up benchmark on DISPLAY=$DISPLAY: $runs runs each, settle ${settle_s}s, idle CPU over ${cpu_s}s, CLK_TCK=$clk_tck"
echo "  Tidewell: $tidewell"
echo "  bare Qt:  $bare"
echo

# One unmeasured start each, so that the first measured run does not pay for a cold page cache.
for name in "${programs[@]}"; do
  start_program "$name" "${titles[$name]}" "$work/$name-warmup.log"
  echo "warm-up $name: mapped_ms=$mapped_ms"
  stop_program "$pid"; current_pid=""
done
echo

for run in $(seq 1 "$runs"); do
  for name in "${programs[@]}"; do
    log="$work/$name-run$run.log"
    start_program "$name" "${titles[$name]}" "$log"
    sleep "$settle_s"
    [[ -d "/proc/$pid" ]] || { echo "$name (pid $pid) exited while idle; log:" >&2; cat "$log" >&2; exit 1; }
    rss_kb=$(status_kb "$pid" VmRSS)
    threads=$(status_kb "$pid" Threads)
    pss=$(pss_kb "$pid")
    if [[ $run -eq 1 ]]; then
      echo "$name run 1: $(wc -l <"/proc/$pid/maps") mappings, $(awk '$6 ~ /\.so/ { print $6 }' "/proc/$pid/maps" | sort -u | wc -l) shared objects, $threads threads; Qt plugins loaded:"
      loaded_plugins "$pid" | sed 's/^/    /'
    fi
    ticks0=$(cpu_ticks "$pid"); ns0=$(cpu_ns "$pid")
    sleep "$cpu_s"
    [[ -d "/proc/$pid" ]] || { echo "$name (pid $pid) exited while idle; log:" >&2; cat "$log" >&2; exit 1; }
    ticks1=$(cpu_ticks "$pid"); ns1=$(cpu_ns "$pid")
    stop_program "$pid"; current_pid=""

    key="$name,$run"
    r_mapped[$key]=$mapped_ms
    r_rss[$key]=$(awk -v k="$rss_kb" 'BEGIN { printf "%.2f", k / 1024 }')
    r_pss[$key]=$(awk -v k="$pss" 'BEGIN { printf "%.2f", k / 1024 }')
    r_cpu[$key]=$(awk -v t=$((ticks1 - ticks0)) -v hz="$clk_tck" -v s="$cpu_s" \
                    'BEGIN { printf "%.1f", t * 1000 / hz * 60 / s }')
    r_cpu_ns[$key]=$(awk -v n=$((ns1 - ns0)) -v s="$cpu_s" 'BEGIN { printf "%.3f", n / 1e6 * 60 / s }')
    r_threads[$key]=$threads
    printf '%-9s run %d: mapped_ms=%-7s rss_mib=%-6s pss_mib=%-6s cpu_ms_per_min=%-6s sched_cpu_ms_per_min=%-8s threads=%s\n' \
      "$name" "$run" "$mapped_ms" "${r_rss[$key]}" "${r_pss[$key]}" "${r_cpu[$key]}" "${r_cpu_ns[$key]}" "$threads"
  done
done

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column_of() {
  local -n table=$1
  local name=$2 out=() run
  for run in $(seq 1 "$runs"); do out+=("${table[$name,$run]}"); done
  median "${out[@]}"
}

declare -A m_mapped m_rss m_pss m_cpu m_cpu_ns
for name in "${programs[@]}"; do
  m_mapped[$name]=$(column_of r_mapped "$name")
  m_rss[$name]=$(column_of r_rss "$name")
  m_pss[$name]=$(column_of r_pss "$name")
  m_cpu[$name]=$(column_of r_cpu "$name")
  m_cpu_ns[$name]=$(column_of r_cpu_ns "$name")
done
ratio=$(awk -v t="${m_mapped[Tidewell]}" -v b="${m_mapped[BareQt]}" 'BEGIN { printf "%.2f", t / b }')

echo
echo "Medians of $runs runs (CPU: utime+stime in ${clk_tck} Hz ticks, and the scheduler's ns account):"
printf '%-10s %10s %9s %9s %16s %22s\n' program mapped_ms RSS_MiB PSS_MiB idle_cpu_ms/min sched_idle_cpu_ms/min
for name in "${programs[@]}"; do
  printf '%-10s %10.1f %9.2f %9.2f %16.1f %22.3f\n' "$name" "${m_mapped[$name]}" "${m_rss[$name]}" \
    "${m_pss[$name]}" "${m_cpu[$name]}" "${m_cpu_ns[$name]}"
done
echo "start-up ratio Tidewell/bare: $ratio"
echo

missed=0
check() { # check <label> <awk condition that holds on PASS> <shown value>
  if awk "BEGIN { exit !($2) }"; then
    printf 'PASS  %-48s %s\n' "$1" "$3"
  else
    printf 'FAIL  %-48s %s\n' "$1" "$3"
    missed=1
  fi
}
check "start-up within 1.5x of bare Qt" "$ratio <= 1.5" "${ratio}x"
check "RSS after ${settle_s}s idle under 30 MiB" "${m_rss[Tidewell]} < 30" "${m_rss[Tidewell]} MiB"
check "idle CPU under 3 ms/min (utime+stime)" "${m_cpu[Tidewell]} < 3" "${m_cpu[Tidewell]} ms/min"
check "idle CPU under 3 ms/min (scheduler, ns)" "${m_cpu_ns[Tidewell]} < 3" "${m_cpu_ns[Tidewell]} ms/min"
if [[ $clk_tck -gt 0 ]]; then
  echo "(utime+stime moves in steps of $((1000 / clk_tck)) ms: over ${cpu_s}s one step is $(awk -v hz="$clk_tck" -v s="$cpu_s" 'BEGIN { printf "%.1f", 1000 / hz * 60 / s }') ms/min)"
fi

if [[ $strict -eq 1 && $missed -eq 1 ]]; then
  exit 1
fi
exit 0
