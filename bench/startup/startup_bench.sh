#!/usr/bin/env bash
# Start-up and idle benchmark: Tidewell against a bare Qt Widgets program (bench_bare_qt), a Qt
# timer floor (bench_qt_floor) and, where installed, gsimplecal and orage, on a desktop-like
# session: a private X server with tint2 as the tray host (scripts/with_x11.sh) and a session
# bus (dbus-run-session).
#
# Usage: startup_bench.sh [--strict] <Tidewell-executable> <bench_bare_qt> <bench_wait_mapped> [rounds=7]
#
# Two conditions: no item file, and an item file of 100,000 items (ITEMS) with the date
# index, made by the sqlite3 tool. In every round of each condition, in two phases:
#   1. Start-up and memory, on the real clock: the programs are started one after another,
#      STAGGER_S seconds apart (default 2), in an order that rotates from round to round,
#      each through bench_wait_mapped (time until its window is mapped). MEM_AT_S seconds
#      (default 25) after each start, past Tidewell's first check at 20 s, VmRSS, and Pss and
#      Private_Dirty (smaps_rollup) are read, and the threads counted and named; then all
#      are ended.
#   2. Idle CPU and wake-ups per 20-second period, under libfaketime (preloaded into the
#      program itself; NO_FAKE_STAT, so that file times stay true and font caches valid) with
#      the clock sped up 60 times, so that a period passes every third of a second: the same
#      programs, bench_qt_floor (a Qt program whose timer does only a check's floor: the local
#      time and one stat each of the profile and the item file) and, for the record, the C
#      floor loop (floor_loop.c, built here) run side by side; after SETTLE_CHECKS periods
#      (default 15) the scheduler's run time and the voluntary and nonvoluntary context
#      switches of every thread are read, again CHECKS periods later (default 75).
# Then once, with the item file: memory growth, under the clock sped up GROWTH_SPEED times
# (default 600: 30 periods a second): Tidewell, the bare program and bench_qt_floor; their
# Private_Dirty after GROWTH_EARLY periods (default 100) and after GROWTH_CHECKS (default
# 1,800), and the wake-ups in between, which show how many checks were made.
# Each run has a fresh program folder, profile ("First Use=0": no welcome) and runtime
# folder. The items lie on days from two days ahead on, at 12:00 or later, so that no popup
# comes while the clocks run. Prints every round, the medians, the Private_Dirty of
# Tidewell's memory with the item file by mapping beside the bare program's, the threads,
# the growth and PASS/FAIL of each target. Exits 0 whatever the figures; --strict makes a
# missed target exit 1. KEEP_WORK=1 keeps the temporary folders. About 2.4 minutes a round
# of both conditions and a minute of growth: 18 to 19 minutes with 7 rounds.
set -euo pipefail
LC_NUMERIC=C # the decimal point of $EPOCHREALTIME and printf

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
self="$here/$(basename "${BASH_SOURCE[0]}")"

usage() {
  echo "usage: $(basename "$0") [--strict] <Tidewell-executable> <bench_bare_qt> <bench_wait_mapped> [rounds=7]" >&2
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
rounds=${args[3]:-7}
stagger_s=${STAGGER_S:-2}
mem_at_s=${MEM_AT_S:-25}
settle_checks=${SETTLE_CHECKS:-15}
checks=${CHECKS:-75}
items=${ITEMS:-100000}
growth_speed=${GROWTH_SPEED:-600}
growth_early=${GROWTH_EARLY:-100}
growth_checks=${GROWTH_CHECKS:-1800}
# Private_Dirty may grow this much (KiB) from GROWTH_EARLY to GROWTH_CHECKS periods: see README.md.
growth_tolerance_kb=${GROWTH_TOLERANCE_KB:-256}
for value in "$rounds" "$mem_at_s" "$settle_checks" "$checks" "$items" "$growth_speed" "$growth_early" \
             "$growth_checks" "$growth_tolerance_kb"; do
  [[ "$value" =~ ^[1-9][0-9]*$ ]] || { echo "rounds, MEM_AT_S, SETTLE_CHECKS, CHECKS, ITEMS and the GROWTH_ settings must be positive integers, not '$value'" >&2; exit 2; }
done
(( growth_checks > growth_early )) || { echo "GROWTH_CHECKS must be above GROWTH_EARLY" >&2; exit 2; }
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
[[ -x "$qt_floor" ]] || { echo "missing $qt_floor: build it beside bench_bare_qt" >&2; exit 2; }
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
rollup_kb() { awk -v key="$2:" '$1 == key { print $2; exit }' "/proc/$1/smaps_rollup"; }
mib() { awk -v k="$1" 'BEGIN { printf "%.2f", k / 1024 }'; }
alive() { [[ -d "/proc/$1" ]] && ! grep -q '^State:.*Z' "/proc/$1/status" 2>/dev/null; }
# Sleeps until <start> (date +%s.%N) plus <seconds>.
sleep_until() { sleep "$(awk -v s="$1" -v d="$2" -v now="$(date +%s.%N)" 'BEGIN { w = s + d - now; print (w > 0 ? w : 0) }')"; }

# The threads other than the main one, by name (/proc/<pid>/task/*/comm), sorted, one a line.
other_threads() {
  local task
  for task in /proc/"$1"/task/*; do
    [[ ${task##*/} == "$1" ]] || cat "$task/comm" 2>/dev/null || true
  done | tr ' ' _ | sort
}

# One line a thread: tid, voluntary and nonvoluntary context switches so far, name.
switch_snapshot() {
  local task
  for task in /proc/"$1"/task/*; do
    awk -v tid="${task##*/}" -v name="$(cat "$task/comm" 2>/dev/null)" '
      BEGIN { gsub(/[ \t]/, "_", name) }
      $1 == "voluntary_ctxt_switches:" { v = $2 }
      $1 == "nonvoluntary_ctxt_switches:" { n = $2 }
      END { if (v != "") printf "%s %s %s %s\n", tid, v, n, name }' "$task/status" 2>/dev/null || true
  done
}
# switch_delta <before> <after> <periods>: "<voluntary a period> <nonvoluntary a period>
# <name:voluntary+nonvoluntary,...>", over all threads (main thread first); a thread born in
# between counts from zero.
switch_delta() {
  awk -v n="$3" -v main="$4" '
    NR == FNR { v0[$1] = $2; n0[$1] = $3; next }
    { dv = $2 - v0[$1]; dn = $3 - n0[$1]; tv += dv; tn += dn
      line = sprintf("%s:%.2f+%.2f", $4, dv / n, dn / n)
      if ($1 == main) head = line; else rest = rest "," line }
    END { printf "%.2f %.2f %s%s\n", tv / n, tn / n, head, rest }
  ' <(printf '%s\n' "$1") <(printf '%s\n' "$2")
}

# Rss and Private_Dirty in KiB by mapping: each library (all its segments), the heap, the
# stack and anonymous memory.
smaps_by_mapping() {
  awk '
    /^[0-9a-f]+-[0-9a-f]+ / { name = (NF >= 6) ? $6 : "[anonymous]"; sub(/.*\//, "", name); next }
    $1 == "Rss:" { rss[name] += $2 }
    $1 == "Private_Dirty:" { pd[name] += $2 }
    END { for (n in rss) printf "%d %d %s\n", rss[n], pd[n], n }
  ' "/proc/$1/smaps"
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
# The CPU phase's sped-up clock starts on the first day with items, before any of them is due.
fake_start="@$(date -d '+2 days' +%F) 08:00:00"
# The growth phase's starts the day before, so that its hours stay within one day without
# items: GROWTH_CHECKS periods of 20 s from 00:30 on, up to about 1,600 periods; past 6,000
# the first items would come due.
growth_start="@$(date -d '+1 day' +%F) 00:30:00"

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
  # Pages of a file just written stay dirty until written back, and a program mapping them
  # would count them in its Private_Dirty: write the copies out now.
  if [[ $name == Tidewell || $name == BareQt ]]; then sync "$dir/program"/*; fi
}

# Phase 1 of a round: start-up and memory. Sets r_mapped, r_rss, r_pss, r_pd, r_threads.
declare -A r_mapped r_rss r_pss r_pd r_threads r_cpu r_wake r_nvcsw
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
    sleep_until "${starts[$name]}" "$mem_at_s"
    alive "$pid" || { echo "$name (pid $pid) ended before its memory was read; log:" >&2; cat "$work/$condition-$round-$name-mem/log" >&2; exit 1; }
    key=$condition,$name,$round
    r_rss[$key]=$(mib "$(status_kb "$pid" VmRSS)")
    r_pss[$key]=$(mib "$(rollup_kb "$pid" Pss)")
    r_pd[$key]=$(mib "$(rollup_kb "$pid" Private_Dirty)")
    r_threads[$key]=$(( $(other_threads "$pid" | wc -l) + 1 ))
    if [[ $round -eq 1 ]]; then
      smaps_by_mapping "$pid" >"$work/smaps-$condition-$name.txt"
      other_threads "$pid" >"$work/threads-$condition-$name.txt"
    fi
  done
  for name in "${order[@]}"; do stop_program "${pids[$name]}"; done
}

# Phase 2 of a round: idle CPU and wake-ups per period under the sped-up clock, beside the floors.
cpu_phase() {
  local condition=$1 round=$2 name dir pid floor_dir out periods
  local -a order=("${programs[@]:round % ${#programs[@]}}" "${programs[@]:0:round % ${#programs[@]}}")
  local -A pids=() ns0=() sw0=() t0=()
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
  # The floors look at the same two files as Tidewell (the item file may be missing).
  (exec env "${faked[@]}" "$work/floor_loop" "$floor_dir/config/Tidewell.INI" "$floor_dir/program/calendar.dat") &
  pids[floor]=$!
  running[$!]=floor
  (exec env "${env_args[@]}" "${faked[@]}" "$qt_floor" "$floor_dir/config/Tidewell.INI" \
     "$floor_dir/program/calendar.dat" </dev/null >"$floor_dir/qt_floor.log" 2>&1) &
  pids[qt_floor]=$!
  running[$!]=qt_floor
  sleep "$(awk -v n="$settle_checks" 'BEGIN { print n * 20 / 60 }')"
  for name in "${!pids[@]}"; do
    alive "${pids[$name]}" || { echo "$name ended under the sped-up clock; log:" >&2; cat "$work/$condition-$round-$name-cpu/log" >&2 || true; exit 1; }
    t0[$name]=$EPOCHREALTIME
    ns0[$name]=$(cpu_ns "${pids[$name]}")
    sw0[$name]=$(switch_snapshot "${pids[$name]}")
  done
  sleep "$(awk -v n="$checks" 'BEGIN { print n * 20 / 60 }')"
  for name in "${!pids[@]}"; do
    pid=${pids[$name]}
    # The periods between this program's two reads, by the real clock: reading the others
    # takes a while on a busy machine.
    periods=$(awk -v a="${t0[$name]}" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.3f", (b - a) * 60 / 20 }')
    r_cpu[$condition,$name,$round]=$(awk -v a="${ns0[$name]}" -v b="$(cpu_ns "$pid")" -v n="$periods" \
                                       'BEGIN { printf "%.1f", (b - a) / 1000 / n }')
    out=$(switch_delta "${sw0[$name]}" "$(switch_snapshot "$pid")" "$periods" "$pid")
    read -r "r_wake[$condition,$name,$round]" "r_nvcsw[$condition,$name,$round]" _ <<<"$out"
    if [[ $round -eq 1 ]]; then echo "${out#* * }" >"$work/wakes-$condition-$name.txt"; fi
  done
  for name in "${!pids[@]}"; do stop_program "${pids[$name]}"; done
}

# Once, with the item file: Private_Dirty early and late under a much faster clock.
declare -A g_pd0 g_pd1 g_wake g_periods
growth_phase() {
  local name dir pid t0 floor_dir
  local -A pids=() sw0=() ta=()
  local faked=(LD_PRELOAD="$faketime_lib" FAKETIME="$growth_start x$growth_speed" NO_FAKE_STAT=1)
  t0=$(date +%s.%N)
  for name in Tidewell BareQt; do
    dir="$work/growth-$name"
    lay_out "$name" items "$dir"
    if [[ $name == Tidewell ]]; then floor_dir=$dir; fi
    (cd "$dir/program" && exec env "${env_args[@]}" "${faked[@]}" "$exe" </dev/null >"$dir/log" 2>&1) &
    pids[$name]=$!
    running[$!]=$name
  done
  (exec env "${env_args[@]}" "${faked[@]}" "$qt_floor" "$floor_dir/config/Tidewell.INI" \
     "$floor_dir/program/calendar.dat" </dev/null >"$work/growth-qt_floor.log" 2>&1) &
  pids[qt_floor]=$!
  running[$!]=qt_floor
  sleep_until "$t0" "$(awk -v n="$growth_early" -v x="$growth_speed" 'BEGIN { print n * 20 / x }')"
  for name in "${!pids[@]}"; do
    pid=${pids[$name]}
    alive "$pid" || { echo "$name ended under the sped-up clock of the growth phase; log:" >&2; cat "$work/growth-$name/log" >&2 || true; exit 1; }
    ta[$name]=$EPOCHREALTIME
    g_pd0[$name]=$(rollup_kb "$pid" Private_Dirty)
    sw0[$name]=$(switch_snapshot "$pid")
  done
  sleep_until "$t0" "$(awk -v n="$growth_checks" -v x="$growth_speed" 'BEGIN { print n * 20 / x }')"
  for name in "${!pids[@]}"; do
    pid=${pids[$name]}
    alive "$pid" || { echo "$name ended under the sped-up clock of the growth phase" >&2; exit 1; }
    # The clock's advance between the two reads, in periods: the checks that were due.
    g_periods[$name]=$(awk -v a="${ta[$name]}" -v b="$EPOCHREALTIME" -v x="$growth_speed" 'BEGIN { printf "%d", (b - a) * x / 20 }')
    g_pd1[$name]=$(rollup_kb "$pid" Private_Dirty)
    read -r "g_wake[$name]" _ <<<"$(switch_delta "${sw0[$name]}" "$(switch_snapshot "$pid")" 1 "$pid")"
    g_wake[$name]=${g_wake[$name]%.*}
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
echo "  start ${stagger_s}s apart, memory ${mem_at_s}s after start, CPU over $checks periods (after $settle_checks) at FAKETIME='$fake_start x60'"
echo "  growth: Private_Dirty after $growth_early and $growth_checks periods at FAKETIME='$growth_start x$growth_speed'"
echo "  Tidewell: $tidewell"
echo "  bare Qt:  $bare"
echo "  peers:    ${programs[*]:2}${skipped:+ (skipped, not installed: ${skipped[*]})}"
echo "  load average at the start: $(cut -d' ' -f1-3 /proc/loadavg) (the machine may be shared: the medians are what counts)"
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
      line+=" $name ${r_mapped[$key]}ms PD ${r_pd[$key]}MiB ${r_threads[$key]}thr ${r_cpu[$key]}us ${r_wake[$key]}wk;"
    done
    echo "$line qt_floor ${r_cpu[$condition,qt_floor,$round]}us ${r_wake[$condition,qt_floor,$round]}wk; C floor ${r_cpu[$condition,floor,$round]}us"
  done
done
growth_phase
echo "growth phase done"

echo
echo "Medians of $rounds rounds (start: to the mapped window; memory and threads ${mem_at_s}s after start;"
echo "CPU and wake-ups per 20-second period over $checks periods, all side by side; the machine may be shared)"
declare -A m
printf '%-7s %-11s %9s %8s %8s %8s %7s %10s %9s %9s\n' items program start_ms RSS_MiB PSS_MiB PrivD_MiB threads cpu_us/per wake/per preempt/per
for condition in "${conditions[@]}"; do
  label=$([[ $condition == items ]] && echo "$items" || echo none)
  for name in "${programs[@]}"; do
    for metric in mapped rss pss pd threads cpu wake nvcsw; do m[$condition,$name,$metric]=$(median_of "r_$metric" "$condition" "$name"); done
    printf '%-7s %-11s %9.1f %8.2f %8.2f %9.2f %7s %10.1f %9.2f %9.2f\n' "$label" "$name" "${m[$condition,$name,mapped]}" \
      "${m[$condition,$name,rss]}" "${m[$condition,$name,pss]}" "${m[$condition,$name,pd]}" "${m[$condition,$name,threads]}" \
      "${m[$condition,$name,cpu]}" "${m[$condition,$name,wake]}" "${m[$condition,$name,nvcsw]}"
  done
  for name in qt_floor floor; do
    for metric in cpu wake nvcsw; do m[$condition,$name,$metric]=$(median_of "r_$metric" "$condition" "$name"); done
    printf '%-7s %-11s %9s %8s %8s %9s %7s %10.1f %9.2f %9.2f\n' "$label" "$([[ $name == floor ]] && echo C_floor || echo qt_floor)" \
      - - - - - "${m[$condition,$name,cpu]}" "${m[$condition,$name,wake]}" "${m[$condition,$name,nvcsw]}"
  done
done

echo
echo "Wake-ups by thread, round 1 (voluntary + preempted context switches a period; name from /proc/<pid>/task/*/comm, main thread first):"
for condition in "${conditions[@]}"; do
  for name in Tidewell BareQt qt_floor; do
    printf '  items=%-5s %-9s %s\n' "$condition" "$name" "$(tr ',' ' ' <"$work/wakes-$condition-$name.txt")"
  done
done

echo
echo "Threads besides the main one ${mem_at_s}s after start, round 1:"
for condition in "${conditions[@]}"; do
  for name in Tidewell BareQt; do
    printf '  items=%-5s %-9s %s\n' "$condition" "$name" "$(paste -sd' ' "$work/threads-$condition-$name.txt")"
  done
  # Tidewell's threads that the bare program does not have: its own.
  own=$(awk 'NR == FNR { bare[$0]++; next } bare[$0]-- <= 0' "$work/threads-$condition-BareQt.txt" \
          "$work/threads-$condition-Tidewell.txt" | paste -sd' ')
  printf '  items=%-5s Tidewell\x27s own: %s\n' "$condition" "${own:-none}"
done

echo
echo "Private_Dirty ${mem_at_s}s after start with $items items, round 1, by mapping (KiB; Tidewell's top 20):"
printf '%12s %10s %10s  %s\n' Tidewell_Rss Tidewell_PD BareQt_PD mapping
awk 'NR == FNR { bare[$3] = $2; next } { printf "%12d %10d %10d  %s\n", $1, $2, bare[$3], $3 }' \
  "$work/smaps-items-BareQt.txt" "$work/smaps-items-Tidewell.txt" | sort -k2,2nr | awk 'NR <= 20' # reads all: no SIGPIPE for sort under pipefail
awk 'NR == FNR { b += $2; next } { r += $1; p += $2 } END { printf "%12d %10d %10d  total\n", r, p, b }' \
  "$work/smaps-items-BareQt.txt" "$work/smaps-items-Tidewell.txt"

echo
echo "Growth with $items items at x$growth_speed: Private_Dirty (KiB) after about $growth_early periods and after $growth_checks;"
echo "wake-ups (voluntary context switches, all threads) between the two reads, and the periods the clock advanced:"
for name in Tidewell BareQt qt_floor; do
  printf '  %-9s %8d %8d  %+6d KiB  %5d wake-ups in %5d periods\n' "$name" "${g_pd0[$name]}" "${g_pd1[$name]}" \
    $(( g_pd1[$name] - g_pd0[$name] )) "${g_wake[$name]}" "${g_periods[$name]}"
done
if (( g_wake[qt_floor] * 10 < g_periods[qt_floor] * 9 )); then
  echo "  note: bench_qt_floor woke fewer times than periods passed: the sped-up clock outran Qt's timers (lower GROWTH_SPEED)"
fi

echo
missed=0
check() { # check <label> <awk condition that holds on PASS> <shown value>
  if awk "BEGIN { exit !($2) }"; then
    printf 'PASS  %-62s %s\n' "$1" "$3"
  else
    printf 'FAIL  %-62s %s\n' "$1" "$3"
    missed=1
  fi
}
for condition in "${conditions[@]}"; do
  label=$([[ $condition == items ]] && echo "$items items" || echo "no item file")
  ratio=$(awk -v t="${m[$condition,Tidewell,mapped]}" -v b="${m[$condition,BareQt,mapped]}" 'BEGIN { printf "%.2f", t / b }')
  check "start-up within 1.3x of bare Qt ($label)" "$ratio <= 1.3" \
        "${m[$condition,Tidewell,mapped]} ms vs ${m[$condition,BareQt,mapped]} ms: ${ratio}x"
done
pd_over=$(awk -v t="${m[items,Tidewell,pd]}" -v b="${m[items,BareQt,pd]}" 'BEGIN { printf "%+.2f", t - b }')
check "Private_Dirty within bare Qt's + 2 MiB ($items items)" "${m[items,Tidewell,pd]} <= ${m[items,BareQt,pd]} + 2" \
      "${m[items,Tidewell,pd]} MiB vs ${m[items,BareQt,pd]} MiB: ${pd_over} MiB"
echo "      (for the record: RSS ${m[items,Tidewell,rss]} MiB, PSS ${m[items,Tidewell,pss]} MiB;" \
     "no item file: Private_Dirty ${m[none,Tidewell,pd]} MiB vs bare Qt ${m[none,BareQt,pd]} MiB)"
for condition in "${conditions[@]}"; do
  label=$([[ $condition == items ]] && echo "$items items" || echo "no item file")
  cpu_ratio=$(awk -v t="${m[$condition,Tidewell,cpu]}" -v f="${m[$condition,qt_floor,cpu]}" 'BEGIN { printf "%.2f", t / f }')
  check "idle CPU a period within 1.5x of qt_floor ($label)" "$cpu_ratio <= 1.5" \
        "${m[$condition,Tidewell,cpu]} us vs ${m[$condition,qt_floor,cpu]} us: ${cpu_ratio}x"
  check "one wake-up a period, as qt_floor ($label)" \
        "${m[$condition,Tidewell,wake]} <= 1.1 && ${m[$condition,Tidewell,wake]} <= ${m[$condition,qt_floor,wake]} + 0.1" \
        "${m[$condition,Tidewell,wake]} vs ${m[$condition,qt_floor,wake]}"
  check "no thread of its own: threads as bare Qt ($label)" \
        "${m[$condition,Tidewell,threads]} <= ${m[$condition,BareQt,threads]}" \
        "${m[$condition,Tidewell,threads]} vs ${m[$condition,BareQt,threads]}"
done
echo "      (for the record, the C floor loop: ${m[items,floor,cpu]} us a period with $items items)"
growth=$(( g_pd1[Tidewell] - g_pd0[Tidewell] ))
check "no growth of Private_Dirty over $growth_checks periods (<= $growth_tolerance_kb KiB)" \
      "$growth <= $growth_tolerance_kb" \
      "${g_pd0[Tidewell]} -> ${g_pd1[Tidewell]} KiB (${growth} KiB), ${g_wake[Tidewell]} wake-ups in ${g_periods[Tidewell]} periods"
if [[ ${#skipped[@]} -gt 0 ]]; then echo "peers skipped (not installed): ${skipped[*]}"; fi

if [[ $strict -eq 1 && $missed -eq 1 ]]; then
  exit 1
fi
exit 0
