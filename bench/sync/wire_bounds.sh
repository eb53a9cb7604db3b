#!/bin/bash
# What a hostile answer costs the sync's client: time and peak memory of one request against
# tests/sync/fake_dav.py for an endless chunked answer, a 200 MB answer and a listing of
# 1,000,000 responses.
# Usage: bench/sync/wire_bounds.sh <build dir with dav_fetch>
set -euo pipefail
build=${1:?usage: wire_bounds.sh <build dir>}
here=$(cd "$(dirname "$0")" && pwd)
fetch=$(find "$build" -name dav_fetch -type f -perm -u+x | head -1)
work=$(mktemp -d)
trap 'kill $server 2>/dev/null; rm -rf "$work"' EXIT
cat >"$work/routes.json" <<'JSON'
[{"path": "/endless/", "status": 207, "mode": "endless"},
 {"path": "/huge/", "status": 207, "mode": "huge", "size": 209715200},
 {"path": "/million/", "status": 207, "mode": "listing", "count": 1000000},
 {"path": "/many/", "status": 207, "mode": "listing", "count": 150000}]
JSON
python3 "$here/../../tests/sync/fake_dav.py" "$work/routes.json" "$work/log.jsonl" >"$work/ports" &
server=$!
for _ in $(seq 100); do [ -s "$work/ports" ] && break; sleep 0.1; done
read -r port _ <"$work/ports"
for answer in endless huge million many; do
  echo "== $answer"
  # An unbounded client would take all the machine's memory for the endless answer: 4 GB of
  # address space at most.
  (ulimit -v 4194304; /usr/bin/time -v "$fetch" "http://127.0.0.1:$port/$answer/" 2>"$work/time") || true
  grep -E 'Elapsed|Maximum resident|Exit status|terminated' "$work/time"
done
