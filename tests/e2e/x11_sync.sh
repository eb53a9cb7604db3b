#!/usr/bin/env bash
# End to end with a real CalDAV server ($TIDEWELL_DAV_SERVER: radicale or xandikos) and another
# client of it (python3-caldav, as a phone would be): an event with an alarm two minutes ahead,
# made by the other client, pops up in the running calendar at its minute; closing the popup
# leaves the event on the server with its alarm acknowledged, within seconds. An --import
# while the calendar runs reaches the server within seconds too, not at the next 5-minute sync.
# Real time throughout: the server, the other client and the program share one clock.
# Usage (inside scripts/with_x11.sh): x11_sync.sh <built program folder> <res folder>
set -euo pipefail
built=$1
res=$2
kind=${TIDEWELL_DAV_SERVER:-radicale}
here=$(cd "$(dirname "$0")" && pwd)
peer="$here/../sync/caldav_peer.py"

work=$(mktemp -d)
pid=""
dav_pid=""
# shellcheck source=../sync/dav_servers.sh
source "$here/../sync/dav_servers.sh"
trap '[[ -z "$pid" ]] || kill "$pid" 2>/dev/null || true; stop_dav_server; rm -rf "$work"' EXIT
mkdir -p "$work/program" "$work/config"
mkdir -m 700 "$work/run"
cp "$built/Tidewell" "$built/libtidewell-ical.so" "$res/Image.bmp" "$work/program/"
db="$work/program/calendar.dat"

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in xdotool xwininfo sqlite3 curl; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done
# shellcheck source=x11_lib.sh
source "$here/x11_lib.sh"
alive() { kill -0 "$pid" 2>/dev/null; }

start_dav_server "$kind" "$work/server" || fail "the $kind server did not start"
# The password comes from a command, as on a headless machine.
printf '%s\n' "$dav_password" >"$work/password"
{
  printf '[CalendarConfiguration]\nFirst Use=0\n[Calendar Sync]\nEnabled=1\nCalendar URL=%s\n' "$dav_url"
  [[ -z "$dav_user" ]] || printf 'User=%s\nPassword Command=/bin/cat %s\n' "$dav_user" "$work/password"
} >"$work/config/Tidewell.INI"

# Two minutes ahead, to the minute, in UTC; the alarm at the start.
start=$(date -u -d '+2 minutes' '+%Y-%m-%dT%H:%M:00+00:00')
"$peer" "$dav_url" "$dav_user" "$dav_password" add phone-1 "Call from the phone" "$start" 0 ||
  fail "the other client could not add its event"
expected_day=$(date -d "$start" '+%-m-%-d-%Y')
expected_time=$(date -d "$start" '+%H:%M')

cd "$work"
env XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  "$work/program/Tidewell" &
pid=$!
wait_calendar >/dev/null || fail "no calendar window"

# The start's sync brings the event in as a reminder at its minute.
wait_items "$db" "$expected_day|$expected_time|Call from the phone" ||
  fail "after the start's sync calendar.dat holds [$items_read], expected the event at $expected_day $expected_time"

popup=$(wait_window "^It's time for me to \.\.\.$" 2400) || fail "the event did not pop up at its minute"
now=$(date '+%H:%M')
[[ "$now" == "$expected_time" || "$now" > "$expected_time" ]] || fail "the popup came early, at $now"
focus "$popup"
xdotool key Escape
wait_gone "$popup" || fail "Escape did not close the popup"

# Within seconds the server has the alarm acknowledged, and the event itself is kept.
for _ in $(seq 1 300); do
  listed=$("$peer" "$dav_url" "$dav_user" "$dav_password" list)
  [[ "$listed" =~ ^phone-1\|Call\ from\ the\ phone\|[0-9TZ]+\|[0-9TZ]+$ ]] && break
  sleep 0.2
done
[[ "$listed" =~ ^phone-1\|Call\ from\ the\ phone\|[0-9TZ]+\|[0-9TZ]+$ ]] ||
  fail "the server lists [$listed], expected the event with its alarm acknowledged"
[[ -z $(sqlite3 "$db" "select * from addtable") ]] || fail "the shown reminder is still in calendar.dat"

# An import from the command line: the running calendar hears of it and sends it at once.
later=$(date -u -d '+1 day' '+%Y%m%dT%H%M00Z')
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//x11_sync//EN\r\nBEGIN:VEVENT\r\nUID:imported-1\r\nDTSTAMP:%s\r\nDTSTART:%s\r\nSUMMARY:Imported tea\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Imported tea\r\nTRIGGER:PT0M\r\nEND:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
  "$later" "$later" >"$work/import.ics"
env XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  "$work/program/Tidewell" --import "$work/import.ics" >/dev/null || fail "--import failed"
for _ in $(seq 1 150); do
  listed=$("$peer" "$dav_url" "$dav_user" "$dav_password" list)
  [[ "$listed" == *"|Imported tea|"* ]] && break
  sleep 0.2
done
[[ "$listed" == *"|Imported tea|"* ]] || fail "the imported event did not reach the server within seconds: [$listed]"

kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
echo "PASS ($kind)"
