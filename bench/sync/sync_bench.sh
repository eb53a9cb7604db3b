#!/usr/bin/env bash
# The calendar sync against real servers on this machine: the first sync of a calendar of
# many events (10,000 by default) into an empty item file, and a sync with nothing changed
# (the median of five), with the time and the bytes sent and received (HTTP, headers and
# bodies, counted by a relay in front of the server); vdirsyncer against the same calendar
# for comparison. The sync alone is timed inside a process (sync_once), the whole command
# (--sync, vdirsyncer) with its start.
# Usage: sync_bench.sh <bench build folder> [events] [servers, default "radicale xandikos"]
set -euo pipefail
build=$(cd "$1" && pwd)
built="$build/program"
sync_once="$build/bench/sync_once"
events=${2:-10000}
servers=${3:-radicale xandikos}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../tests/sync/dav_servers.sh
source "$here/../../tests/sync/dav_servers.sh"

work=$(mktemp -d)
proxy_pid=""
cleanup() {
  [[ -z "$proxy_pid" ]] || kill "$proxy_pid" 2>/dev/null || true
  stop_dav_server
  rm -rf "$work"
}
trap cleanup EXIT

ms_now() { date +%s%3N; }
counts() { cat "$work/counts"; }

# Runs a command and prints "milliseconds sent received" for it.
measure() {
  local before after start end
  before=$(counts)
  start=$(ms_now)
  "$@" >"$work/last.log" 2>&1 || { cat "$work/last.log" >&2; return 1; }
  end=$(ms_now)
  after=$(counts)
  read -r s0 r0 <<<"$before"
  read -r s1 r1 <<<"$after"
  echo "$((end - start)) $((s1 - s0)) $((r1 - r0))"
}

median_of_five() { # command...
  local runs=()
  for _ in 1 2 3 4 5; do runs+=("$("$@")"); done
  printf '%s\n' "${runs[@]}" | sort -n | sed -n 3p
}

# The sync alone: "milliseconds sent received", as the sync itself counts them.
in_process() { # item file
  local out
  out=$(printf '%s\n' "$dav_password" | "$sync_once" "$1" "$url" ${dav_user:+"$dav_user"}) || { echo "$out" >&2; return 1; }
  echo "$out" | cut -d' ' -f1-3
}

fill_calendar() { # kind
  case "$1" in
    radicale)
      /usr/bin/python3 "$here/make_events.py" "$work/server/collections/collection-root/ann/work" "$events" ;;
    xandikos)
      local cal="$work/server/data/user/calendars/calendar"
      /usr/bin/python3 "$here/make_events.py" "$cal" "$events"
      # Xandikos serves what its git repository holds: one commit for them all.
      /usr/bin/python3 - "$cal" <<'PY'
import os, sys
from dulwich.repo import Repo
path = sys.argv[1]
repo = Repo(path)
repo.stage([name for name in os.listdir(path) if name.endswith(".ics")])
repo.do_commit(b"benchmark events", committer=b"bench <bench@localhost>")
PY
      ;;
  esac
}

row() { # label, "ms sent received"
  read -r ms sent received <<<"$2"
  printf '%-34s %9s ms %12s B sent %12s B received\n' "$1" "$ms" "$sent" "$received"
}

printf 'Calendar sync, %s events with alarms, %s\n' "$events" "$(date -u '+%Y-%m-%d %H:%M UTC')"
for kind in $servers; do
  rm -rf "$work/server" "$work/program" "$work/config" "$work/vdir"
  start_dav_server "$kind" "$work/server"
  fill_calendar "$kind"
  # A server that has been running: Radicale reads and caches every event at its first listing.
  curl -s -o /dev/null ${dav_user:+-u "$dav_user:$dav_password"} -X PROPFIND -H 'Depth: 1' \
    -H 'Content-Type: application/xml' --data '<propfind xmlns="DAV:"><prop><getetag/></prop></propfind>' "$dav_url"
  port=$(free_port)
  /usr/bin/python3 "$here/count_proxy.py" "$port" "$dav_port" "$work/counts" &
  proxy_pid=$!
  for _ in $(seq 1 100); do [[ -s "$work/counts" ]] && break; sleep 0.05; done
  url="http://127.0.0.1:$port${dav_url#http://127.0.0.1:$dav_port}"

  mkdir -p "$work/program" "$work/config"
  cp "$built/Tidewell" "$built/libtidewell-ical.so" "$work/program/"
  printf '%s\n' "$dav_password" >"$work/password"
  {
    printf '[Calendar Sync]\nEnabled=1\nCalendar URL=%s\n' "$url"
    [[ -z "$dav_user" ]] || printf 'User=%s\nPassword Command=/bin/cat %s\n' "$dav_user" "$work/password"
  } >"$work/config/Tidewell.INI"
  tidewell() { XDG_CONFIG_HOME="$work/config" "$work/program/Tidewell" --sync; }

  echo "$kind:"
  mkdir -p "$work/alone"
  rm -f "$work/alone/"*
  row "  sync alone, first sync" "$(in_process "$work/alone/calendar.dat")"
  stored=$(sqlite3 "$work/alone/calendar.dat" 'select count(*) from addtable')
  [[ "$stored" == "$events" ]] || echo "  (the item file holds $stored items, not $events)"
  row "  sync alone, nothing changed" "$(median_of_five in_process "$work/alone/calendar.dat")"
  row "  Tidewell --sync, first sync" "$(measure tidewell)"
  stored=$(sqlite3 "$work/program/calendar.dat" 'select count(*) from addtable')
  [[ "$stored" == "$events" ]] || echo "  (the item file holds $stored items, not $events)"
  row "  Tidewell --sync, nothing changed" "$(median_of_five measure tidewell)"

  if command -v vdirsyncer >/dev/null; then
    mkdir -p "$work/vdir/local" "$work/vdir/status"
    cat >"$work/vdir/config" <<CONF
[general]
status_path = "$work/vdir/status/"
[pair cal]
a = "local"
b = "remote"
collections = null
[storage local]
type = "filesystem"
path = "$work/vdir/local/"
fileext = ".ics"
[storage remote]
type = "caldav"
url = "$url"
CONF
    [[ -z "$dav_user" ]] ||
      printf 'username = "%s"\npassword.fetch = ["command", "cat", "%s"]\n' "$dav_user" "$work/password" >>"$work/vdir/config"
    yes | vdirsyncer -c "$work/vdir/config" discover >/dev/null 2>&1 || true
    vdir() { vdirsyncer -c "$work/vdir/config" sync; }
    row "  vdirsyncer sync, first sync" "$(measure vdir)"
    row "  vdirsyncer sync, nothing changed" "$(median_of_five measure vdir)"
  fi
  kill "$proxy_pid" 2>/dev/null || true
  wait "$proxy_pid" 2>/dev/null || true
  proxy_pid=""
  stop_dav_server
done
