#!/usr/bin/env bash
# Runs each harness for a while; fails when one finds a crash, a sanitizer report, or an input
# over the time or memory limit. Usage:
#   run_fuzzers.sh <folder of the fuzz_* programs> <seconds each> <work folder> [harness...]
# New inputs go to <work folder>/<harness>/new, findings to <work folder>/<harness>/ (crash-*,
# timeout-*, oom-*); the corpus in the source tree is only read.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$1 seconds=$2 work=$3
shift 3
all=(ical_read ical_rule multistatus skin profile store repeat_rule command_line)
harnesses=("${@:-${all[@]}}")
[[ $# -gt 0 ]] || harnesses=("${all[@]}")

seeds_of() {
  case $1 in
    ical_read) echo "$here/../ical/ics" ;;
    multistatus) echo "$here/../sync/dav" ;;
  esac
}

failed=()
for h in "${harnesses[@]}"; do
  mkdir -p "$work/$h/new"
  args=(-max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1
        -artifact_prefix="$work/$h/")
  [[ -f $here/dict/$h.dict ]] && args+=(-dict="$here/dict/$h.dict")
  # shellcheck disable=SC2046
  "$bin/fuzz_$h" "${args[@]}" "$work/$h/new" "$here/corpus/$h" $(seeds_of "$h") >"$work/$h/log" 2>&1
  status=$?
  stats=$(grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$work/$h/log" | tail -2 | tr '\n' ' ')
  if [[ $status -ne 0 ]]; then
    failed+=("$h")
    echo "FAIL fuzz_$h (exit $status): $stats"
    grep -E 'ERROR|runtime error|property broken|Test unit written' "$work/$h/log" | head -5
  else
    echo "ok   fuzz_$h: $stats"
  fi
done
[[ ${#failed[@]} -eq 0 ]] || { echo "failed: ${failed[*]} (logs and inputs in $work)"; exit 1; }
