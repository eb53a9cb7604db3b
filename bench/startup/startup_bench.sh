#!/usr/bin/env bash
# Start-up and idle benchmark: Tidewell against a bare Qt Widgets program (bench_bare_qt) and,
# where installed, gsimplecal and orage, on a desktop-like session: a private X server with
# tint2 as the tray host (scripts/with_x11.sh) and a session bus (dbus-run-session).
#
# Usage: startup_bench.sh [--strict] <Tidewell-executable> <bench_bare_qt> <bench_wait_mapped> [rounds=9]
#
# Two conditions: no item file, and an item file of 100,000 items (ITEMS) with the date
# index, made by the sqlite3 tool. In every round of each condition, in two phases:
#   1. Start-up and memory, on the real clock: the programs are started one after another,
#      STAGGER_S seconds apart (default 2), in an order that rotates from round to round,
#      each through bench_wait_mapped (time until its window is mapped). MEM_AT_S seconds
#      (default 25) after each start, past Tidewell's first check at 20 s, VmRSS and Pss
#      (smaps_rollup) are read; then all are ended.
#   2. CPU per check, under libfaketime (preloaded into the program itself; NO_FAKE_STAT, so
#      that file times stay true and font caches valid) with the clock sped up 60 times, so
#      that a 20-second check comes every third of a second: the same programs, the floor
#      loop (floor_loop.c, built here: the check's wait, the local time and one stat each of
#      the profile and the item file: the four system calls of a check that finds nothing
#      changed) and, when built beside bench_bare_qt, bench_qt_floor (the same in a Qt
#      program's timer: the floor of Qt's event loop) run side by side; after SETTLE_CHECKS
#      checks (default 15) the scheduler's run time of all their threads is read, again
#      CHECKS checks later (default 75); the difference over CHECKS is the CPU per check.
# Each run has a fresh program folder, profile ("First Use=0": no welcome) and runtime
# folder. The items lie on days from two days ahead on, at 12:00 or later, so that no popup
# comes while the clocks run. Prints every round, the medians, the smaps breakdown of
# Tidewell's memory with the item file by mapping, and PASS/FAIL of each target. Exits 0
# whatever the figures; --strict makes a missed target exit 1. KEEP_WORK=1 keeps the
# temporary folders. About 70 s a round and condition: 22 minutes with 9 rounds.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
self="$here/$(basename "${BASH_SOURCE[0]}")"

usage() {
  echo "usage: $(basename "$0") [--strict] <Tidewell-executable> <bench_bare_qt> <bench_wait_mapped> [rounds=9]" >&2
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
rounds=${args[3]:-9}
stagger_s=${STAGGER_S:-2}
mem_at_s=${MEM_AT_S:-25}
settle_checks=${SETTLE_CHECKS:-15}
checks=${CHECKS:-75}
items=${ITEMS:-100000}
for value in "$rounds" "$mem_at_s" "$settle_checks" "$checks" "$items"; do
  [[ "$value" =~ ^[1-9][0-9]*$ ]] || { echo "rounds, MEM_AT_S, SETTLE_CHECKS, CHECKS and ITEMS must be positive integers, not '$value'" >&2; exit 2; }
done
[[ "$stagger_s" =~ ^[0-9]+(\.[0-9]+)?$ ]] || { echo "STAGGER_S must be a number of seconds, not '$stagger_s'" >&2; exit 2; }
faketime_lib=${FAKETIME_LIB:-/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1}

for i in 0 1 2; do
  [[ -f "${args[$i]}" && -x "${args[$i]}" ]] || { echo "not an executable file: ${args[$i]}" >&2; exit 2; }
done
for tool in dbus-run-session sqlite3 cc Xvfb tint2; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/deps.sh bench)" >&2; exit 2; }
done
[[ -f "$faketime_lib" ]] || { echo "missing $faketime_lib (scripts/deps.sh bench)" >&2; exit 2; }
tidewell=$(realpath "${args[0]}")
bare=$(realpath "${args[1]}")
waiter=$(realpath "${args[2]}")
qt_floor="$(dirname "$bare")/bench_qt_floor"
[[ -x "$qt_floor" ]] || qt_floor=""
skin="$root/res/Image.bmp"
[[ -f "$skin" ]] || { echo "missing $skin" >&2; exit 2; }

# Once, onto a session bus and the private X server; everything below runs inside them.
if [[ -z "${TIDEWELL_STARTUP_BENCH_INSIDE:-}" ]]; then
  export TIDEWELL_STARTUP_BENCH_INSIDE=1
  passthrough=()
  [[ $strict -eq 1 ]] && passthrough+=(--strict)
  # No window manager unless asked for (TIDEWELL_X11_WM=openbox).
  TIDEWELL_X11_WM=${TIDEWELL_X11_WM:-none} exec dbus-run-session -- \
    "$root/scripts/with_x11.sh" "$self" "${passthrough[@]}" "$tidewell" "$bare" "$waiter" "$rounds"
fi
unset TIDEWELL_STARTUP_BENCH_INSIDE
[[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]] || { echo "no session bus" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tidewell-startup.XXXXXX")
declare -A running=() # pid -> name, of everything started and not yet ended

stop_program() {
  local pid=$1 state
  unset "running[$pid]"
  kill -TERM "$pid" 2>/dev/null || return 0
  # Programs started by bench_wait_mapped are not our children: watch /proc until gone.
  for _ in $(seq 1 100); do
    state=$(awk '{ sub(/.*\) /, ""); print substr($0, 1, 1) }' "/proc/$pid/stat" 2>/dev/null) || return 0
    [[ "$state" == Z ]] && { wait "$pid" 2>/dev/null || true; return 0; }
    sleep 0.05
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

cleanup() {
  local pid
  for pid in "${!running[@]}"; do stop_program "$pid"; done
  if [[ "${KEEP_WORK:-0}" == 1 ]]; then
    echo "work folder kept: $work" >&2
  else
    rm -rf "$work"
  fi
}
trap cleanup EXIT

cc -O2 -o "$work/floor_loop" "$here/floor_loop.c"

# Time on a CPU of the process's threads, in nanoseconds (the scheduler's own account).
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
alive() { [[ -d "/proc/$1" ]] && ! grep -q '^State:.*Z' "/proc/$1/status" 2>/dev/null; }

# Rss and Pss in KiB by mapping: each library (all its segments), the heap, the stack and
# anonymous memory; largest first.
smaps_by_mapping() {
  awk '
    /^[0-9a-f]+-[0-9a-f]+ / { name = (NF >= 6) ? $6 : "[anonymous]"; sub(/.*\//, "", name); next }
    $1 == "Rss:" { rss[name] += $2 }
    $1 == "Pss:" { pss[name] += $2 }
    END { for (n in rss) printf "%8d %8d  %s\n", rss[n], pss[n], n }
  ' "/proc/$1/smaps" | sort -rn
}

# The programs: Tidewell and the bare reference always; the peers where installed.
programs=(BareQt Tidewell)
declare -A titles=([BareQt]=BareQt [Tidewell]=Tidewell [gsimplecal]=gsimplecal [orage]=Orage)
skipped=()
for peer in gsimplecal orage; do
  if command -v "$peer" >/dev/null; then programs+=("$peer"); else skipped+=("$peer"); fi
done

# The item file: ITEMS items, 100 a day from the day after tomorrow on, all at 12:00 or later.
items_file="$work/calendar-items.dat"
sqlite3 "$items_file" <<SQL
CREATE TABLE addtable (date TEXT, time TEXT, title TEXT, matter TEXT, wave TEXT, delbool BOOLEAN, prepare TEXT);
CREATE INDEX addtable_date ON addtable (date);
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < $items - 1)
INSERT INTO addtable (date, time, title, matter, wave)
SELECT ltrim(strftime('%m', d), '0') || '-' || ltrim(strftime('%d', d), '0') || '-' || strftime('%Y', d),
       printf('%02d:%02d', 12 + (i * 7) % 12, (i * 13) % 60),
       'Item ' || i, 'Details of item ' || i || ', a line of text as users write them', ''
FROM (SELECT i, date('now', 'localtime', '+' || (2 + i / 100) || ' days') AS d FROM n);
SQL
# The sped-up clock starts on the first day with items, before any of them is due.
fake_start="@$(date -d '+2 days' +%F) 08:00:00"

# lay_out <name> <condition> <folder>: a fresh program folder, profile and runtime folder; sets
# `exe`, `env_args` (the program's environment) and `profile_file`.
lay_out() {
  local name=$1 condition=$2 dir=$3
  mkdir -p "$dir/program" "$dir/config" "$dir/home" "$dir/runtime"
  chmod 700 "$dir/runtime"
  env_args=(HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/home/.local/share"
            XDG_CACHE_HOME="$dir/home/.cache" XDG_RUNTIME_DIR="$dir/runtime" QT_QPA_PLATFORM=xcb)
  profile_file="$dir/config/Tidewell.INI"
  case "$name" in
    Tidewell)
      exe="$dir/program/Tidewell"
      cp "$tidewell" "$exe"
      cp "$skin" "$dir/program/Image.bmp"
      printf '[CalendarConfiguration]\nFirst Use=0\n' >"$profile_file"
      if [[ $condition == items ]]; then cp "$items_file" "$dir/program/calendar.dat"; fi
      ;;
    BareQt)
      exe="$dir/program/$(basename "$bare")"
      cp "$bare" "$exe"
      ;;
    *) exe=$(command -v "$name") ;;
  esac
}

# Phase 1 of a round: start-up and memory. Sets r_mapped, r_rss, r_pss for the round.
declare -A r_mapped r_rss r_pss r_cpu
memory_phase() {
  local condition=$1 round=$2 name dir log out pid started key
  local -a order=("${programs[@]:round % ${#programs[@]}}" "${programs[@]:0:round % ${#programs[@]}}")
  local -A pids=() starts=()
  for name in "${order[@]}"; do
    dir="$work/$condition-$round-$name-mem"
    lay_out "$name" "$condition" "$dir"
    log="$dir/log"
    started=$(date +%s.%N)
    if ! (cd "$dir/program" && env "${env_args[@]}" "$waiter" "${titles[$name]}" "$exe" </dev/null >"$log" 2>&1); then
      echo "$name did not map its window; its log:" >&2; cat "$log" >&2; exit 1
    fi
    out=$(grep -m1 -E '^pid=[0-9]+ mapped_ms=[0-9.]+$' "$log") || { echo "no result from bench_wait_mapped:" >&2; cat "$log" >&2; exit 1; }
    pid=${out#pid=}; pid=${pid%% *}
    running[$pid]=$name
    pids[$name]=$pid; starts[$name]=$started
    r_mapped[$condition,$name,$round]=${out##*mapped_ms=}
    sleep "$stagger_s"
  done
  for name in "${order[@]}"; do
    pid=${pids[$name]}
    sleep "$(awk -v s="${starts[$name]}" -v now="$(date +%s.%N)" -v at="$mem_at_s" 'BEGIN { w = s + at - now; print (w > 0 ? w : 0) }')"
    alive "$pid" || { echo "$name (pid $pid) ended before its memory was read; log:" >&2; cat "$work/$condition-$round-$name-mem/log" >&2; exit 1; }
    key=$condition,$name,$round
    r_rss[$key]=$(awk -v k="$(status_kb "$pid" VmRSS)" 'BEGIN { printf "%.2f", k / 1024 }')
    r_pss[$key]=$(awk -v k="$(pss_kb "$pid")" 'BEGIN { printf "%.2f", k / 1024 }')
    if [[ $name == Tidewell && $round -eq 1 ]]; then
      smaps_by_mapping "$pid" >"$work/smaps-$condition.txt"
    fi
  done
  for name in "${order[@]}"; do stop_program "${pids[$name]}"; done
}

# Phase 2 of a round: CPU per check under the sped-up clock, with the floor loop alongside.
cpu_phase() {
  local condition=$1 round=$2 name dir pid floor_dir
  local -a order=("${programs[@]:round % ${#programs[@]}}" "${programs[@]:0:round % ${#programs[@]}}")
  local -A pids=() ns0=()
  local faked=(LD_PRELOAD="$faketime_lib" FAKETIME="$fake_start x60" NO_FAKE_STAT=1)
  for name in "${order[@]}"; do
    dir="$work/$condition-$round-$name-cpu"
    lay_out "$name" "$condition" "$dir"
    if [[ $name == Tidewell ]]; then floor_dir=$dir; fi
    (cd "$dir/program" && exec env "${env_args[@]}" "${faked[@]}" "$exe" </dev/null >"$dir/log" 2>&1) &
    pids[$name]=$!
    running[$!]=$name
    sleep "$stagger_s"
  done
  # The floor looks at the same two files as Tidewell (the item file may be missing).
  (exec env "${faked[@]}" "$work/floor_loop" "$floor_dir/config/Tidewell.INI" "$floor_dir/program/calendar.dat") &
  pids[floor]=$!
  running[$!]=floor
  if [[ -n "$qt_floor" ]]; then
    (exec env "${env_args[@]}" "${faked[@]}" "$qt_floor" "$floor_dir/config/Tidewell.INI" \
       "$floor_dir/program/calendar.dat" </dev/null >"$floor_dir/qt_floor.log" 2>&1) &
    pids[qt_floor]=$!
    running[$!]=qt_floor
  fi
  sleep "$(awk -v n="$settle_checks" 'BEGIN { print n * 20 / 60 }')"
  for name in "${!pids[@]}"; do
    alive "${pids[$name]}" || { echo "$name ended under the sped-up clock; log:" >&2; cat "$work/$condition-$round-$name-cpu/log" >&2 || true; exit 1; }
    ns0[$name]=$(cpu_ns "${pids[$name]}")
  done
  sleep "$(awk -v n="$checks" 'BEGIN { print n * 20 / 60 }')"
  for name in "${!pids[@]}"; do
    r_cpu[$condition,$name,$round]=$(awk -v a="${ns0[$name]}" -v b="$(cpu_ns "${pids[$name]}")" -v n="$checks" \
                                       'BEGIN { printf "%.1f", (b - a) / 1000 / n }')
  done
  for name in "${!pids[@]}"; do stop_program "${pids[$name]}"; done
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
median_of() { # median_of <table> <condition> <name>
  local -n table=$1
  local out=() round
  for round in $(seq 1 "$rounds"); do out+=("${table[$2,$3,$round]}"); done
  median "${out[@]}"
}

echo "Start-up and idle benchmark on DISPLAY=$DISPLAY with a session bus; $rounds rounds per condition"
echo "  start ${stagger_s}s apart, memory ${mem_at_s}s after start, CPU over $checks checks (after $settle_checks) at FAKETIME='$fake_start x60'"
echo "  Tidewell: $tidewell"
echo "  bare Qt:  $bare"
echo "  peers:    ${programs[*]:2}${skipped:+ (skipped, not installed: ${skipped[*]})}"
echo

# One unmeasured start of each, so that the first round does not pay for a cold page cache.
memory_phase none 0 >/dev/null
echo "warm-up done"

conditions=(none items)
for round in $(seq 1 "$rounds"); do
  for condition in "${conditions[@]}"; do
    memory_phase "$condition" "$round"
    cpu_phase "$condition" "$round"
    line="round $round, items=$condition:"
    for name in "${programs[@]}"; do
      key=$condition,$name,$round
      line+=" $name ${r_mapped[$key]}ms ${r_rss[$key]}/${r_pss[$key]}MiB ${r_cpu[$key]}us;"
    done
    echo "$line floor ${r_cpu[$condition,floor,$round]}us${qt_floor:+ qt_floor ${r_cpu[$condition,qt_floor,$round]}us}"
  done
done

echo
echo "Medians of $rounds rounds (start: to the mapped window; RSS and PSS ${mem_at_s}s after start;"
echo "CPU: scheduler time per 20-second check over $checks checks; the floor loop in the same runs)"
declare -A m
printf '%-7s %-11s %9s %8s %8s %11s\n' items program start_ms RSS_MiB PSS_MiB cpu_us/check
for condition in "${conditions[@]}"; do
  label=$([[ $condition == items ]] && echo "$items" || echo none)
  for name in "${programs[@]}"; do
    for metric in mapped rss pss cpu; do m[$condition,$name,$metric]=$(median_of "r_$metric" "$condition" "$name"); done
    printf '%-7s %-11s %9.1f %8.2f %8.2f %11.1f\n' "$label" "$name" "${m[$condition,$name,mapped]}" \
      "${m[$condition,$name,rss]}" "${m[$condition,$name,pss]}" "${m[$condition,$name,cpu]}"
  done
  m[$condition,floor,cpu]=$(median_of r_cpu "$condition" floor)
  printf '%-7s %-11s %9s %8s %8s %11.1f\n' "$label" floor - - - "${m[$condition,floor,cpu]}"
  if [[ -n "$qt_floor" ]]; then
    m[$condition,qt_floor,cpu]=$(median_of r_cpu "$condition" qt_floor)
    printf '%-7s %-11s %9s %8s %8s %11.1f\n' "$label" qt_floor - - - "${m[$condition,qt_floor,cpu]}"
  fi
done

echo
echo "Tidewell's memory with the item file ${mem_at_s}s after start, round 1, by mapping (KiB; top 25):"
printf '%8s %8s  %s\n' Rss Pss mapping
head -25 "$work/smaps-items.txt"
awk '{ r += $1; p += $2 } END { printf "%8d %8d  total\n", r, p }' "$work/smaps-items.txt"

echo
missed=0
check() { # check <label> <awk condition that holds on PASS> <shown value>
  if awk "BEGIN { exit !($2) }"; then
    printf 'PASS  %-58s %s\n' "$1" "$3"
  else
    printf 'FAIL  %-58s %s\n' "$1" "$3"
    missed=1
  fi
}
for condition in "${conditions[@]}"; do
  label=$([[ $condition == items ]] && echo "$items items" || echo "no item file")
  ratio=$(awk -v t="${m[$condition,Tidewell,mapped]}" -v b="${m[$condition,BareQt,mapped]}" 'BEGIN { printf "%.2f", t / b }')
  check "start-up within 1.5x of bare Qt ($label)" "$ratio <= 1.5" "${ratio}x"
  cpu_ratio=$(awk -v t="${m[$condition,Tidewell,cpu]}" -v f="${m[$condition,floor,cpu]}" 'BEGIN { printf "%.2f", t / f }')
  check "CPU per check within 2x of the floor ($label)" "$cpu_ratio <= 2" \
        "${m[$condition,Tidewell,cpu]} us vs ${m[$condition,floor,cpu]} us: ${cpu_ratio}x"
  if [[ -n "$qt_floor" ]]; then
    echo "      (Qt's own event loop and timer, bench_qt_floor: ${m[$condition,qt_floor,cpu]} us a check," \
         "$(awk -v q="${m[$condition,qt_floor,cpu]}" -v f="${m[$condition,floor,cpu]}" 'BEGIN { printf "%.2f", q / f }')x the floor)"
  fi
done
check "RSS after the first check with $items items under 30 MiB" "${m[items,Tidewell,rss]} < 30" "${m[items,Tidewell,rss]} MiB"
if [[ ${#skipped[@]} -gt 0 ]]; then echo "peers skipped (not installed): ${skipped[*]}"; fi

if [[ $strict -eq 1 && $missed -eq 1 ]]; then
  exit 1
fi
exit 0
