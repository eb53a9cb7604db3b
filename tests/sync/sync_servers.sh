#!/usr/bin/env bash
# Tidewell --sync against a real CalDAV server on this machine, with python3-caldav as a second
# client (a phone): the peer's events come in at their alarm's minute; items go out once, with
# their alarm and repeat; closed items are acknowledged, not deleted; the peer's changes and
# removals come through, also past a sync token the server has forgotten; a stopped server, and
# a sync killed while sending or acknowledging, lose nothing and double nothing; a re-imported
# changed event replaces its item and changes the event it went to in place; bad passwords, plain http to another host and an untrusted
# certificate are refused; without "Calendar URL" every calendar of the account is synced; three
# calendars of one account (one read-only where the server has rights) sync together, new items
# going to the one chosen, changes made here going onto their own events; a snooze here goes onto
# its event, and one the peer writes moves the reminder here.
# Usage: sync_servers.sh <radicale|xandikos|davical> <built program folder> [scenario...]
# (all but read_only, several_calendars, unknown_token and root_discovery when none is named;
# read_only and several_calendars set up a read-only calendar themselves, Radicale's restarted
# with rights, on Radicale and DAViCal; root_discovery runs alone)
set -euo pipefail
kind=$1
built=$2
here=$(cd "$(dirname "$0")" && pwd)

for tool in curl sqlite3 openssl /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/deps.sh test installs it" >&2; exit 1; }
done

work=$(mktemp -d)
# shellcheck source-path=SCRIPTDIR
source "$here/dav_servers.sh"
tls_pid=""
trap '[[ -z "$tls_pid" ]] || kill "$tls_pid" 2>/dev/null; end_dav_server; rm -rf "$work"' EXIT
# Interrupted, the servers go too: Apache runs in a group of its own, out of reach of a Ctrl-C.
trap 'exit 1' INT TERM HUP
export TZ=Europe/Berlin HOME=$work/home XDG_DATA_HOME=$work/data
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$HOME" "$XDG_DATA_HOME"

fail() {
  echo "FAIL ($kind): $*" >&2
  [[ -z "${dav_dir:-}" || ! -s "$dav_dir/server.log" ]] || { echo "--- server log:" >&2; tail -20 "$dav_dir/server.log" >&2; }
  exit 1
}
expect_equal() { # what, expected, actual
  [[ "$2" == "$3" ]] || fail "$1"$'\n'"expected:"$'\n'"$2"$'\n'"got:"$'\n'"$3"
}
expect_line() { # what, line, text
  grep -qxF -- "$2" <<<"$3" || fail "$1: no line \"$2\" in"$'\n'"$3"
}

# Minutes a few weeks ahead, so that nothing is past whenever the suite runs.
minute_at() { date -d "$(date -d "+$1 days" +%Y-%m-%d) $2" +%s; } # days ahead, local HH:MM -> epoch
key_of() { date -d "@$1" '+%-m-%-d-%Y|%H:%M'; }                    # the item file's date|time
utc_of() { date -u -d "@$1" +%Y-%m-%dT%H:%M:%S+00:00; }             # for the peer
ical_utc() { date -u -d "@$1" +%Y%m%dT%H%M%SZ; }
ical_local() { date -d "@$1" +%Y%m%dT%H%M%S; }

# --- the server side
peer() { /usr/bin/python3 "$here/caldav_peer.py" "$1" "$dav_user" "$dav_password" "${@:2}"; }
dav_curl() { curl -sf ${dav_user:+-u "$dav_user:$dav_password"} "$@"; }
event_count() { # calendar url
  local answer
  answer=$(dav_curl -X PROPFIND -H 'Depth: 1' -H 'Content-Type: application/xml' \
    --data '<?xml version="1.0"?><d:propfind xmlns:d="DAV:"><d:prop><d:getetag/></d:prop></d:propfind>' "$1") ||
    return 1
  { grep -o '\.ics</' <<<"$answer" || true; } | wc -l
}
acknowledged_count() { # calendar url -> how many events carry an acknowledgement
  local answer
  answer=$(dav_curl -X REPORT -H 'Depth: 1' -H 'Content-Type: application/xml' \
    --data '<?xml version="1.0"?><c:calendar-query xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav"><d:prop><c:calendar-data/></d:prop><c:filter><c:comp-filter name="VCALENDAR"/></c:filter></c:calendar-query>' \
    "$1") || return 1
  { grep -o 'X-MOZ-LASTACK' <<<"$answer" || true; } | wc -l
}
killed_at() { # what, counter: --sync of $dir, killed once the counter of $cal reaches a tenth of $n
  local pid held=0
  env XDG_CONFIG_HOME="$dir/config" "$dir/program/Tidewell" --sync >"$dir/out" 2>"$dir/err" &
  pid=$!
  for _ in $(seq 1 3000); do
    kill -0 "$pid" 2>/dev/null || break
    if (($("$2" "$cal" || echo 0) >= n / 10)); then
      kill -9 "$pid"
      break
    fi
    sleep 0.02
  done
  wait "$pid" 2>/dev/null || true
  held=$("$2" "$cal")
  ((held > 0 && held < n)) ||
    fail "the sync was not cut short while $1: $held of $n done ($(cat "$dir/out" "$dir/err"))"
  echo "killed the sync while $1, with $held of $n done"
  run_sync "$dir"
  [[ $sync_status == 0 ]] || fail "--sync after a killed one exited $sync_status: $sync_err"
  echo "the next sync: $sync_out"
}
new_calendar() { # name -> its url
  local url=${dav_url%/*/}/$1/
  dav_curl -X MKCALENDAR "$url" >/dev/null || fail "MKCALENDAR $url"
  echo "$url"
}
uid_of() { # calendar url, summary
  local uid
  uid=$(peer "$1" list | awk -F'|' -v s="$2" '$2 == s { print $1 }')
  [[ -n "$uid" ]] || fail "no event \"$2\" on the server"
  echo "$uid"
}
vevent() { # calendar url, summary: the event's VEVENT, lines unfolded, without its time zone
  peer "$1" raw "$(uid_of "$1" "$2")" | perl -0pe 's/\r?\n[ \t]//g; s/\r//g' | sed -n '/^BEGIN:VEVENT/,/^END:VEVENT/p'
}
summaries() { peer "$1" list | cut -d'|' -f2 | sort; }

# --- the program side
login=() # the account's User and Password Command lines, for a server with logins
new_program() { # name -> a portable program folder with a profile of its own
  local dir=$work/$1
  mkdir -p "$dir/program" "$dir/config"
  cp "$built/Tidewell" "$built/libtidewell-ical.so" "$dir/program/"
  echo "$dir"
}
set_profile() { # program folder, lines of the [Calendar Sync] section
  local dir=$1
  shift
  printf '%s\n' '[Calendar Sync]' 'Enabled=1' "$@" >"$dir/config/Tidewell.INI"
}
items() { # date|time|title|details|repeat, by title
  sqlite3 "$1/program/calendar.dat" \
    "SELECT date, time, title, matter, ifnull(prepare, '') FROM addtable ORDER BY title, date, time"
}
add_item() { # program folder, epoch, title, details, repeat rule; as Add New Item stores it
  local day time
  IFS='|' read -r day time <<<"$(key_of "$2")"
  sqlite3 "$1/program/calendar.dat" <<SQL
CREATE TABLE IF NOT EXISTS addtable (date TEXT, time TEXT, title TEXT, matter TEXT, wave TEXT, delbool BOOLEAN, prepare TEXT);
INSERT INTO addtable (date, time, title, matter, wave, prepare) VALUES ('$day', '$time', '$3', '$4', '', NULLIF('$5', ''));
SQL
}
sync_env=()
run_sync() { # program folder -> sync_status, sync_out, sync_err
  sync_status=0
  env "${sync_env[@]}" XDG_CONFIG_HOME="$1/config" "$1/program/Tidewell" --sync >"$1/out" 2>"$1/err" ||
    sync_status=$?
  sync_out=$(cat "$1/out")
  sync_err=$(cat "$1/err")
}
sync_ok() { # program folder, expected counts ("1 received, 0 removed, 0 sent, 0 acknowledged.")
  run_sync "$1"
  [[ $sync_status == 0 ]] || fail "--sync exited $sync_status: $sync_err$sync_out"
  expect_equal "what --sync told" "Calendar sync: $2" "$sync_out"
}
sync_refused() { # program folder, what the reason says
  run_sync "$1"
  expect_equal "the exit status of a failed --sync (it told: $sync_err$sync_out)" 1 "$sync_status"
  [[ -z "$sync_out" ]] || fail "a failed --sync printed to stdout: $sync_out"
  [[ "$sync_err" == *"$2"* ]] || fail "a failed --sync told [$sync_err], expected it to say [$2]"
  echo "refused: $sync_err"
}
# A program folder synced with a calendar of its own.
program_for() { # name, calendar url
  local dir
  dir=$(new_program "$1")
  set_profile "$dir" "Calendar URL=$2" "${login[@]}"
  echo "$dir"
}

# --- scenarios

# Events the peer made come in at their alarm's local minute, or at their start when they
# have none; a past one stays out. What came in is not sent back.
incoming() {
  local dir with_alarm without past
  # Through discovery, from the server's address as a user types it.
  dir=$(new_program incoming)
  set_profile "$dir" "Server URL=$dav_discovery" "${login[@]}"
  with_alarm=$(minute_at 30 10:00)
  without=$(minute_at 31 07:05)
  past=$(($(date +%s) - 86400))
  peer "$dav_url" add alarm-1 "Dentist" "$(utc_of "$with_alarm")" 15
  peer "$dav_url" add plain-1 "Plain" "$(utc_of "$without")"
  peer "$dav_url" add past-1 "Yesterday" "$(utc_of "$past")" 15
  sync_ok "$dir" "3 received, 0 removed, 0 sent, 0 acknowledged."
  local expected
  expected="$(key_of $((with_alarm - 15 * 60)))|Dentist||
$(key_of "$without")|Plain||"
  expect_equal "the peer's events in calendar.dat" "$expected" "$(items "$dir")"
  sync_ok "$dir" "0 received, 0 removed, 0 sent, 0 acknowledged."
  expect_equal "calendar.dat after a second sync" "$expected" "$(items "$dir")"
  expect_equal "events on the server after a second sync" 3 "$(event_count "$dav_url")"
}

# New items go to the server once, each as its own event with its alarm at the item's minute;
# another device reads them back as the same items.
outgoing() {
  local cal dir once daily raw before
  cal=$(new_calendar outgoing)
  dir=$(program_for outgoing "$cal")
  once=$(minute_at 20 08:30)
  daily=$(minute_at 21 07:15)
  # Details longer than a line of iCalendar, and not all ASCII.
  add_item "$dir" "$once" "Dentist" "Bring the card, room 4 — Praxis Dr. Müller, Hauptstraße 12, second floor, left" ""
  add_item "$dir" "$daily" "Standup" "" daily
  before=$(items "$dir")
  sync_ok "$dir" "0 received, 0 removed, 2 sent, 0 acknowledged."
  expect_equal "events on the server" 2 "$(event_count "$cal")"

  raw=$(vevent "$cal" Dentist)
  grep -qE '^UID:[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$' <<<"$raw" ||
    fail "the event's UID is not a UUID:"$'\n'"$raw"
  expect_line "the one-off event" "DTSTART;TZID=Europe/Berlin:$(ical_local "$once")" "$raw"
  expect_line "the one-off event" "SUMMARY:Dentist" "$raw"
  expect_line "the one-off event" \
    'DESCRIPTION:Bring the card\, room 4 — Praxis Dr. Müller\, Hauptstraße 12\, second floor\, left' "$raw"
  expect_line "the one-off event" "BEGIN:VALARM" "$raw"
  # Zero before its start, as PT0S or P0D: servers write it either way.
  grep -qE '^TRIGGER(;RELATED=START)?:[-+]?PT?0[WDHMS]$' <<<"$raw" ||
    fail "the one-off event's alarm is not at its start:"$'\n'"$raw"
  ! grep -q '^RRULE' <<<"$raw" || fail "a one-off item went out with a repeat:"$'\n'"$raw"
  raw=$(vevent "$cal" Standup)
  expect_line "the daily event" "DTSTART;TZID=Europe/Berlin:$(ical_local "$daily")" "$raw"
  expect_line "the daily event" "RRULE:FREQ=DAILY" "$raw"
  expect_line "the daily event" "BEGIN:VALARM" "$raw"

  sync_ok "$dir" "0 received, 0 removed, 0 sent, 0 acknowledged."
  expect_equal "events on the server after a second sync" 2 "$(event_count "$cal")"
  expect_equal "calendar.dat after a second sync" "$before" "$(items "$dir")"

  local other
  other=$(program_for outgoing-other "$cal")
  sync_ok "$other" "2 received, 0 removed, 0 sent, 0 acknowledged."
  expect_equal "another device's items" "$before" "$(items "$other")"
}

# A closed popup removes its item: its event stays, acknowledged at the item's minute; a
# repeating item moved on acknowledges the occurrence it left. Neither comes back, here or on
# another device.
acknowledged() {
  local cal dir call walk next listing raw
  cal=$(new_calendar acknowledged)
  dir=$(program_for acknowledged "$cal")
  call=$(minute_at 20 09:45)
  walk=$(minute_at 22 06:30)
  next=$(minute_at 23 06:30)
  add_item "$dir" "$call" "Call" "Room 2" ""
  add_item "$dir" "$walk" "Walk" "" daily
  sync_ok "$dir" "0 received, 0 removed, 2 sent, 0 acknowledged."
  sqlite3 "$dir/program/calendar.dat" "DELETE FROM addtable WHERE title = 'Call';
    UPDATE addtable SET date = '$(key_of "$next" | cut -d'|' -f1)' WHERE title = 'Walk'"
  sync_ok "$dir" "0 received, 0 removed, 0 sent, 2 acknowledged."
  listing=$(peer "$cal" list)
  expect_equal "the events after the acknowledgements" \
    "Call|$(ical_local "$call")|$(ical_utc "$call")
Walk|$(ical_local "$walk")|$(ical_utc "$walk")" "$(cut -d'|' -f2- <<<"$listing" | sort)"
  raw=$(vevent "$cal" Call)
  expect_line "the acknowledged event" "X-MOZ-LASTACK:$(ical_utc "$call")" "$raw"

  local expected
  expected="$(key_of "$next")|Walk||daily"
  sync_ok "$dir" "0 received, 0 removed, 0 sent, 0 acknowledged."
  expect_equal "calendar.dat after a further sync" "$expected" "$(items "$dir")"
  local other
  other=$(program_for acknowledged-other "$cal")
  sync_ok "$other" "2 received, 0 removed, 0 sent, 0 acknowledged."
  expect_equal "another device's items" "$expected" "$(items "$other")"
}

# A file imported twice, its event changed in between: the second import replaces the item
# (its earlier event acknowledged, the new version sent); an event the calendar already has is
# not imported beside it.
reimported() {
  local cal dir first moved peer_start
  cal=$(new_calendar reimported)
  dir=$(program_for reimported "$cal")
  first=$(minute_at 20 10:00)
  moved=$(minute_at 20 11:00)
  peer_start=$(minute_at 21 09:00)
  peer "$cal" add "peer-1@example.org" "Lunch" "$(utc_of "$peer_start")" 0
  sync_ok "$dir" "1 received, 0 removed, 0 sent, 0 acknowledged."
  import_event() { # start
    printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n%b%b%b' \
      "BEGIN:VEVENT\r\nUID:talk-1@example.org\r\nDTSTAMP:20300101T000000Z\r\nDTSTART:$(ical_local "$1")\r\n" \
      "SUMMARY:Talk\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:PT0S\r\nEND:VALARM\r\nEND:VEVENT\r\n" \
      "BEGIN:VEVENT\r\nUID:peer-1@example.org\r\nDTSTAMP:20300101T000000Z\r\nDTSTART:$(ical_local "$peer_start")\r\nSUMMARY:Lunch\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:PT0S\r\nEND:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n" \
      >"$work/talk.ics"
    XDG_CONFIG_HOME="$dir/config" "$dir/program/Tidewell" --import "$work/talk.ics" 2>&1
  }
  [[ "$(import_event "$first")" == "Imported 1 reminder, skipped 1 (already there)."* ]] ||
    fail "the first import told: $(import_event "$first")"
  sync_ok "$dir" "0 received, 0 removed, 1 sent, 0 acknowledged."
  local told
  told=$(import_event "$moved")
  [[ "$told" == "Imported 1 reminder, skipped 1 (already there). 1 event imported before had changed: its earlier reminder was replaced."* ]] ||
    fail "the import of the changed event told: $told"
  expect_equal "calendar.dat after the changed import" \
    "$(key_of "$peer_start")|Lunch||
$(key_of "$moved")|Talk||" "$(items "$dir")"
  # The change goes onto the event it was sent as: the peer sees one Talk, reminding an hour
  # later, its start as it was.
  sync_ok "$dir" "0 received, 0 removed, 0 sent, 0 acknowledged."
  expect_equal "the events after the changed import" \
    "Lunch|$(ical_utc "$peer_start")|
Talk|$(ical_local "$first")|" "$(peer "$cal" list | cut -d'|' -f2- | sort)"
  [[ "$(vevent "$cal" Talk)" == *$'\nTRIGGER:PT1H\n'* ]] || fail "the changed event's alarm: $(vevent "$cal" Talk)"
  expect_equal "calendar.dat after the change went out" "$(key_of "$peer_start")|Lunch||
$(key_of "$moved")|Talk||" "$(items "$dir")"
  told=$(import_event "$moved")
  [[ "$told" == "Imported 0 reminders, skipped 2 (already there)."* ]] || fail "the same import again told: $told"
  sync_ok "$dir" "0 received, 0 removed, 0 sent, 0 acknowledged."
}

# The peer deletes one event and changes the other: one item goes, the other changes in place.
# Their UIDs, as some phones make them, give hrefs that are percent-encoded.
peer_changes() {
  local cal dir kept gone moved
  cal=$(new_calendar peer-changes)
  dir=$(program_for peer-changes "$cal")
  kept=$(minute_at 25 11:00)
  gone=$(minute_at 26 12:00)
  moved=$(minute_at 27 16:20)
  peer "$cal" add "keep@example.org" "Haircut" "$(utc_of "$kept")" 10
  peer "$cal" add "gone 1+1" "Meeting" "$(utc_of "$gone")" 5
  sync_ok "$dir" "2 received, 0 removed, 0 sent, 0 acknowledged."
  expect_equal "the peer's events" "$(key_of $((kept - 600)))|Haircut||
$(key_of $((gone - 300)))|Meeting||" "$(items "$dir")"
  peer "$cal" delete "gone 1+1"
  peer "$cal" add "keep@example.org" "Barber" "$(utc_of "$moved")" 10
  sync_ok "$dir" "1 received, 1 removed, 0 sent, 0 acknowledged."
  expect_equal "calendar.dat after the peer's changes" "$(key_of $((moved - 600)))|Barber||" "$(items "$dir")"
  expect_equal "events on the server" "Barber" "$(summaries "$cal")"
}

# The peer moves an event whose popup was closed here since the last sync: the event is
# acknowledged up to the closed reminder, and its new time comes in.
closed_and_moved() {
  local cal dir first moved
  cal=$(new_calendar closed-and-moved)
  dir=$(program_for closed-and-moved "$cal")
  first=$(minute_at 30 10:00)
  moved=$(minute_at 37 10:00)
  peer "$cal" add meeting-1 "Meeting" "$(utc_of "$first")" 5
  sync_ok "$dir" "1 received, 0 removed, 0 sent, 0 acknowledged."
  sqlite3 "$dir/program/calendar.dat" "DELETE FROM addtable WHERE title = 'Meeting'"
  peer "$cal" add meeting-1 "Meeting moved" "$(utc_of "$moved")" 5
  sync_ok "$dir" "1 received, 0 removed, 0 sent, 1 acknowledged."
  expect_equal "the moved event on the server" \
    "Meeting moved|$(ical_utc "$moved")|$(ical_utc $((first - 300)))" "$(peer "$cal" list | cut -d'|' -f2-)"
  expect_equal "calendar.dat after the peer moved a closed item's event" \
    "$(key_of $((moved - 300)))|Meeting moved||" "$(items "$dir")"
  sync_ok "$dir" "0 received, 0 removed, 0 sent, 0 acknowledged."
}

# A reminder snoozed here goes onto its own event, both ways, and adds none; the other device
# reads the snooze there. A snooze the other device writes as Thunderbird does moves the
# reminder here. Once the snooze has rung here, it is acknowledged on the event.
epoch_of_utc() { date -u -d "${1:0:8} ${1:9:2}:${1:11:2}" +%s; } # 20261218T093000Z -> epoch
snoozed() {
  local cal dir until there line
  [[ -x "${TIDEWELL_SNOOZE_HERE:-}" ]] || fail "TIDEWELL_SNOOZE_HERE names no snooze_here (CTest sets it)"
  cal=$(new_calendar snoozed)
  dir=$(program_for snoozed "$cal")
  # Their alarms ring now.
  peer "$cal" add plumber-1 "Call the plumber" "+2" 2
  peer "$cal" add dentist-1 "Dentist" "+2" 2
  sync_ok "$dir" "2 received, 0 removed, 0 sent, 0 acknowledged."
  "$TIDEWELL_SNOOZE_HERE" "$dir/program/calendar.dat" "Call the plumber" 10 || fail "snooze_here failed"
  line=$(items "$dir" | grep '|Call the plumber|')
  until=$(date -d "$(cut -d'|' -f1 <<<"$line" | tr - /) $(cut -d'|' -f2 <<<"$line")" +%s)
  sync_ok "$dir" "0 received, 0 removed, 0 sent, 0 acknowledged."
  expect_equal "events on the server after a snooze here" 2 "$(event_count "$cal")"
  local snoozes
  snoozes=$(peer "$cal" snoozes plumber-1)
  echo "the other device reads: $snoozes"
  expect_line "the snoozed event" "time|$(ical_utc "$until")" "$snoozes"
  expect_line "the snoozed event" "alarm|$(ical_utc "$until")||related" "$snoozes"
  vevent "$cal" "Call the plumber" | grep -q '^X-MOZ-LASTACK:' || fail "the snoozed event carries no X-MOZ-LASTACK"
  sync_ok "$dir" "0 received, 0 removed, 0 sent, 0 acknowledged."
  expect_equal "the snoozed reminder here" "$(key_of "$until")|Call the plumber||" \
    "$(items "$dir" | grep '|Call the plumber|')"

  peer "$cal" snooze dentist-1 "+20"
  sync_ok "$dir" "1 received, 0 removed, 0 sent, 0 acknowledged."
  there=$(epoch_of_utc "$(peer "$cal" snoozes dentist-1 | sed -n 's/^time|//p')")
  expect_equal "the reminder here after the other device's snooze" "$(key_of "$there")|Dentist||" \
    "$(items "$dir" | grep '|Dentist|')"

  # The snooze rings here, and its popup is closed.
  sqlite3 "$dir/program/calendar.dat" "DELETE FROM addtable WHERE title = 'Call the plumber'"
  sync_ok "$dir" "0 received, 0 removed, 0 sent, 1 acknowledged."
  snoozes=$(peer "$cal" snoozes plumber-1)
  expect_equal "the rung snooze on the event" "alarm|$(ical_utc "$until")|$(ical_utc "$until")|related" "$snoozes"
  expect_equal "events on the server at the end" 2 "$(event_count "$cal")"
  sync_ok "$dir" "0 received, 0 removed, 0 sent, 0 acknowledged."
  expect_equal "calendar.dat at the end" "$(key_of "$there")|Dentist||" "$(items "$dir")"
}

# A sync token the server no longer knows (Radicale answers 403 valid-sync-token, Xandikos
# 500; DAViCal reads the number it starts with, so that "data:,3gone" is still its token 3):
# the changes still come in, from a full listing.
token_lost() { # calendar name, SQL for the stored token's new value
  local cal dir first second
  cal=$(new_calendar "$1")
  dir=$(program_for "$1" "$cal")
  first=$(minute_at 28 09:00)
  second=$(minute_at 29 09:00)
  peer "$cal" add first-1 "First" "$(utc_of "$first")" 0
  sync_ok "$dir" "1 received, 0 removed, 0 sent, 0 acknowledged."
  [[ -n $(sqlite3 "$dir/program/calendar.sync" "SELECT value FROM account WHERE key LIKE '%/sync-token'") ]] ||
    fail "no sync token was kept"
  sqlite3 "$dir/program/calendar.sync" "UPDATE account SET value = $2 WHERE key LIKE '%/sync-token'"
  peer "$cal" delete first-1
  peer "$cal" add second-1 "Second" "$(utc_of "$second")" 0
  sync_ok "$dir" "1 received, 1 removed, 0 sent, 0 acknowledged."
  expect_equal "calendar.dat after a forgotten token" "$(key_of "$second")|Second||" "$(items "$dir")"
  sync_ok "$dir" "0 received, 0 removed, 0 sent, 0 acknowledged."
}
forgotten_token() { token_lost forgotten-token "value || 'gone'"; }
# A token in the server's own form that it never gave out (one from before a restored backup,
# say). DAViCal answers it with 207 and every event it holds, as if nothing had been removed
# since: the removal only shows by what the listing lacks.
unknown_token() { token_lost unknown-token "rtrim(value, '0123456789abcdef') || '987654'"; }

# With the server stopped, --sync tells so and changes nothing; what was added meanwhile goes
# out once it is back.
server_down() {
  local cal dir before
  cal=$(new_calendar server-down)
  dir=$(program_for server-down "$cal")
  add_item "$dir" "$(minute_at 20 10:00)" "Before" "" ""
  sync_ok "$dir" "0 received, 0 removed, 1 sent, 0 acknowledged."
  stop_dav_server
  add_item "$dir" "$(minute_at 20 11:00)" "Meanwhile" "" ""
  before=$(sqlite3 "$dir/program/calendar.dat" '.dump addtable')
  sync_refused "$dir" "127.0.0.1 is not reachable"
  expect_equal "calendar.dat after a sync without server" "$before" \
    "$(sqlite3 "$dir/program/calendar.dat" '.dump addtable')"
  restart_dav_server || fail "the server did not start again"
  sync_ok "$dir" "0 received, 0 removed, 1 sent, 0 acknowledged."
  expect_equal "events on the server" "Before
Meanwhile" "$(summaries "$cal")"
  sync_ok "$dir" "0 received, 0 removed, 0 sent, 0 acknowledged."
  expect_equal "events on the server after a further sync" 2 "$(event_count "$cal")"
}

# A sync killed while it sends leaves nothing twice: the next one finishes the job.
killed_sync() {
  local cal dir n=300 day before
  cal=$(new_calendar killed)
  dir=$(program_for killed "$cal")
  day=$(key_of "$(minute_at 40 00:00)" | cut -d'|' -f1)
  sqlite3 "$dir/program/calendar.dat" <<SQL
CREATE TABLE addtable (date TEXT, time TEXT, title TEXT, matter TEXT, wave TEXT, delbool BOOLEAN, prepare TEXT);
WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < $n)
INSERT INTO addtable (date, time, title, matter, wave)
  SELECT '$day', printf('%02d:%02d', 6 + x / 60, x % 60), printf('Item %03d', x), 'details ' || x, '' FROM n;
SQL
  before=$(items "$dir")
  killed_at sending event_count
  local twice
  twice=$(summaries "$cal" | uniq -d | head -3)
  [[ -z "$twice" ]] || fail "events on the server twice after a killed sync: $twice"
  expect_equal "events on the server after a killed sync" "$n" "$(summaries "$cal" | wc -l)"
  expect_equal "calendar.dat after a killed sync" "$before" "$(items "$dir")"
  sync_ok "$dir" "0 received, 0 removed, 0 sent, 0 acknowledged."
  # Another device reads them all, more than 200 at once on a first sync.
  local other
  other=$(program_for killed-other "$cal")
  sync_ok "$other" "$n received, 0 removed, 0 sent, 0 acknowledged."
  expect_equal "another device's items" "$before" "$(items "$other")"

  # Every item removed here, and the sync that acknowledges their events killed midway: the
  # next one acknowledges the rest, and no event is lost.
  sqlite3 "$dir/program/calendar.dat" "DELETE FROM addtable"
  killed_at acknowledging acknowledged_count
  expect_equal "events acknowledged after a killed sync" "$n" "$(acknowledged_count "$cal")"
  expect_equal "events on the server after a killed acknowledging sync" "$n" "$(summaries "$cal" | wc -l)"
  expect_equal "calendar.dat after a killed acknowledging sync" "" "$(items "$dir")"
  sync_ok "$dir" "0 received, 0 removed, 0 sent, 0 acknowledged."
}

# Refusals: plain http to another machine, before any request; a server address whose account
# holds several calendars; with Radicale's logins, a wrong password, a failing or missing
# password command, and no password at all (no keyring reachable).
refusals() {
  local dir
  dir=$(new_program refusals)
  set_profile "$dir" "Calendar URL=http://example.invalid/cal/"
  sync_refused "$dir" "example.invalid is not encrypted (http://)"
  # A certificate that no authority on this machine vouches for: nothing is sent.
  local tls_port
  openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -days 1 \
    -keyout "$work/tls.key" -out "$work/tls.crt" 2>/dev/null
  tls_port=$(free_port)
  /usr/bin/python3 -c '
import http.server, ssl, sys
server = http.server.HTTPServer(("127.0.0.1", int(sys.argv[1])), http.server.BaseHTTPRequestHandler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(sys.argv[2], sys.argv[3])
server.socket = context.wrap_socket(server.socket, server_side=True)
server.serve_forever()' "$tls_port" "$work/tls.crt" "$work/tls.key" >/dev/null 2>&1 &
  tls_pid=$!
  for _ in $(seq 1 100); do curl -sk -o /dev/null "https://127.0.0.1:$tls_port/" && break; sleep 0.1; done
  set_profile "$dir" "Calendar URL=https://127.0.0.1:$tls_port/cal/"
  sync_refused "$dir" "The certificate of 127.0.0.1 is not trusted"
  kill "$tls_pid"
  tls_pid=""
  # By now the account holds several calendars: without "Calendar URL" every one is synced.
  set_profile "$dir" "Server URL=$dav_discovery" "${login[@]}"
  run_sync "$dir"
  [[ $sync_status == 0 && $sync_out == "Calendar sync: "*" received, "* ]] ||
    fail "the account's calendars were not all synced: $sync_err$sync_out"
  [[ -n $(sqlite3 "$dir/program/calendar.sync" "SELECT 1 FROM calendars WHERE url LIKE '%/outgoing/'") ]] ||
    fail "the calendar outgoing was not synced with the others"
  [[ -z "$dav_user" ]] && return 0
  printf 'wrong\n' >"$work/wrong"
  set_profile "$dir" "Calendar URL=$dav_url" "User=$dav_user" "Password Command=/bin/cat $work/wrong"
  sync_refused "$dir" "Wrong user name or password"
  set_profile "$dir" "Calendar URL=$dav_url" "User=$dav_user" "Password Command=/bin/false"
  sync_refused "$dir" "The password command /bin/false failed"
  set_profile "$dir" "Calendar URL=$dav_url" "User=$dav_user" "Password Command=$work/no-such-program"
  sync_refused "$dir" "The password command $work/no-such-program could not be started"
  set_profile "$dir" "Calendar URL=$dav_url" "User=$dav_user"
  sync_env=("DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus")
  sync_refused "$dir" "Calendar sync: No password"
  [[ "$sync_err" == *"$dav_user"* ]] || fail "no password, and the reason does not name the user: $sync_err"
  sync_env=()
}

# A calendar this user may read and not write (shared with her by another user, or a
# subscription), Radicale's rights from a file: an event from there comes in; its reminder closed
# here, the acknowledgement is refused (403), and that refusal stops nothing: later syncs still
# bring in the calendar's new events, the write is not tried again, and the closed reminder stays
# closed here. The user's own calendars stay writable under the same rights.
# A calendar of another user, "keeper", that the user may read and not write: Radicale's rights
# from a file (the server restarted with them), or DAViCal's grant of read. Xandikos has no
# logins and no rights of its own (it leaves both to a proxy in front of it): none there.
# Sets shared (its url) and keeper_peer (python3-caldav as its owner).
shared=""
shared_calendar() {
  local keeper=keeper keeper_password="k33per pass"
  case "$kind" in
    radicale)
      shared=${dav_url%/*/}/shared/
      stop_dav_server
      printf '%s:%s\n' "$keeper" "$keeper_password" >>"$dav_dir/users"
      # Sections are tried in order, the first that matches decides.
      cat >"$dav_dir/rights" <<RIGHTS
[shared-keeper]
user: $keeper
collection: $dav_user/shared(/.*)?
permissions: rw
[shared-reader]
user: $dav_user
collection: $dav_user/shared(/.*)?
permissions: r
[keeper-rest]
user: $keeper
collection: ($dav_user)?
permissions: R
[root]
user: .+
collection:
permissions: R
[principal]
user: .+
collection: {user}
permissions: RW
[own-calendars]
user: .+
collection: {user}/[^/]+(/.*)?
permissions: rw
RIGHTS
      sed -i 's/^level = warning$/level = info/' "$dav_dir/config"
      printf '%s\n' '[rights]' 'type = from_file' "file = $dav_dir/rights" >>"$dav_dir/config"
      restart_dav_server || fail "Radicale did not start with the rights file"
      curl -sf -u "$keeper:$keeper_password" -X MKCALENDAR "$shared" >/dev/null || fail "MKCALENDAR $shared as $keeper"
      ;;
    davical)
      shared=${dav_url%/*/*/}/$keeper/shared/
      davical_user "$keeper" "$keeper_password" || fail "no DAViCal user $keeper"
      curl -sf -u "$keeper:$keeper_password" -X MKCALENDAR "$shared" >/dev/null || fail "MKCALENDAR $shared as $keeper"
      davical_grant_read "/$keeper/shared/" "$dav_user" || fail "no grant on $shared"
      ;;
    *) return 1 ;;
  esac
  keeper_peer() { /usr/bin/python3 "$here/caldav_peer.py" "$shared" keeper "k33per pass" "$@"; }
  # The rights as meant: the user reads the shared calendar and may not write it.
  curl -sf -o /dev/null -u "$dav_user:$dav_password" -X PROPFIND -H 'Depth: 0' "$shared" ||
    fail "the user cannot read the shared calendar"
  [[ "$(curl -s -o /dev/null -w '%{http_code}' -u "$dav_user:$dav_password" -X PUT -H 'Content-Type: text/calendar' \
    --data-binary $'BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n' "${shared}probe.ics")" == 403 ]] ||
    fail "the user could write the shared calendar: its rights are not in force"
}

# A calendar the user may only read: a refused acknowledgement must not stop later syncs.
read_only() {
  local dir first second third
  shared_calendar || fail "a read-only calendar is set up for Radicale and DAViCal only"
  first=$(minute_at 20 09:00)
  second=$(minute_at 21 09:00)
  third=$(minute_at 22 09:00)
  keeper_peer add rota-1 "Rota" "$(utc_of "$first")" 0
  dir=$(program_for read-only "$shared")
  sync_ok "$dir" "1 received, 0 removed, 0 sent, 0 acknowledged."
  expect_equal "the shared calendar's event here" "$(key_of "$first")|Rota||" "$(items "$dir")"

  # Its popup closed here: the acknowledgement is refused.
  sqlite3 "$dir/program/calendar.dat" "DELETE FROM addtable WHERE title = 'Rota'"
  keeper_peer add rota-2 "Rota 2" "$(utc_of "$second")" 0
  run_sync "$dir"
  echo "the sync whose acknowledgement was refused told: $sync_err$sync_out"
  local refused
  refused=$(put_count rota-1)
  [[ $kind != radicale ]] || ((refused >= 1)) || fail "the closed reminder's acknowledgement was not tried"
  expect_equal "the shared event after a refused acknowledgement" "rota-1|Rota|$(ical_utc "$first")|" \
    "$(keeper_peer list | grep '^rota-1|')"

  # Later syncs go on: what the calendar gains still comes in, the refused write is not tried again.
  keeper_peer add rota-3 "Rota 3" "$(utc_of "$third")" 0
  run_sync "$dir"
  [[ $sync_status == 0 ]] || fail "the sync after a refused acknowledgement exited $sync_status: $sync_err$sync_out"
  expect_equal "calendar.dat after a refused acknowledgement" "$(key_of "$second")|Rota 2||
$(key_of "$third")|Rota 3||" "$(items "$dir")"
  sync_ok "$dir" "0 received, 0 removed, 0 sent, 0 acknowledged."
  expect_equal "acknowledgements of the shared event tried" "$refused" "$(put_count rota-1)"
  expect_equal "calendar.dat after further syncs" "$(key_of "$second")|Rota 2||
$(key_of "$third")|Rota 3||" "$(items "$dir")"

  # The user's own calendar beside it is written as before.
  local own own_dir
  own=$(new_calendar own-beside-shared)
  own_dir=$(program_for own-beside-shared "$own")
  add_item "$own_dir" "$first" "Own" "" ""
  sync_ok "$own_dir" "0 received, 0 removed, 1 sent, 0 acknowledged."
  sqlite3 "$own_dir/program/calendar.dat" "DELETE FROM addtable WHERE title = 'Own'"
  sync_ok "$own_dir" "0 received, 0 removed, 0 sent, 1 acknowledged."
  expect_equal "the own calendar's acknowledged event" "Own|$(ical_local "$first")|$(ical_utc "$first")" \
    "$(peer "$own" list | cut -d'|' -f2-)"
}


# How often the shared calendar's resource was written to: Radicale logs each request at
# level info; DAViCal keeps no request log here (0 then).
put_count() { # resource name without .ics
  [[ $kind == radicale ]] || { echo 0; return; }
  grep -c "PUT request for '/$dav_user/shared/$1" "$dav_dir/server.log" || true
}

# Three calendars in one account, one of them read-only where the server can say so: all
# come in, new items go to the one chosen for them, a change here goes onto its own event (a
# re-import and an Edit alike; in the read-only one it stays here), and one unticked leaves
# with its reminders.
several_calendars() {
  local own family third all_dir fourth fifth later expected readonly=1
  [[ -n "$shared" ]] || shared_calendar || readonly=0
  if ((readonly)); then
    third=$shared
    third_add() { keeper_peer add "$@"; }
  else
    third=$(new_calendar third)
    third_add() { peer "$third" add "$@"; }
  fi
  own=$(new_calendar own-of-three)
  family=$(new_calendar family)
  fourth=$(minute_at 23 09:00)
  fifth=$(minute_at 24 10:00)
  later=$(minute_at 24 11:00)
  peer "$own" add own-2 "Own two" "$(utc_of "$fourth")" 0
  peer "$family" add family-1 "Family" "$(utc_of "$fourth")" 0
  third_add third-1 "Third" "$(utc_of "$fourth")" 0
  all_dir=$(new_program all-three)
  set_profile "$all_dir" "Calendar URL=$third $own $family" "New Items Calendar=$family" "${login[@]}"
  add_item "$all_dir" "$fourth" "Made here" "" ""
  expected=$({ summaries "$third"; summaries "$own"; summaries "$family"; echo "Made here"; } | LC_ALL=C sort)
  run_sync "$all_dir"
  [[ $sync_status == 0 ]] || fail "the sync of three calendars exited $sync_status: $sync_err$sync_out"
  echo "three calendars: $sync_out"
  expect_equal "items from the three calendars" "$expected" "$(items "$all_dir" | cut -d'|' -f3 | LC_ALL=C sort)"
  expect_equal "the new item in the calendar chosen for it" "Family
Made here" "$(summaries "$family")"
  [[ "$(summaries "$own")" != *"Made here"* ]] || fail "the new item went to another calendar too"
  sync_ok "$all_dir" "0 received, 0 removed, 0 sent, 0 acknowledged."

  # A re-import of a changed event that went to the calendar for new items changes that
  # event; the other device sees it once, changed.
  import_talk() { # summary, start
    printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n%b' \
      "BEGIN:VEVENT\r\nUID:talk-3@example.org\r\nDTSTAMP:20300101T000000Z\r\nDTSTART:$(ical_local "$2")\r\nSUMMARY:$1\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:PT0S\r\nEND:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n" \
      >"$work/talk3.ics"
    XDG_CONFIG_HOME="$all_dir/config" "$all_dir/program/Tidewell" --import "$work/talk3.ics" 2>&1
  }
  [[ "$(import_talk Talk "$fifth")" == "Imported 1 reminder"* ]] || fail "the talk was not imported"
  sync_ok "$all_dir" "0 received, 0 removed, 1 sent, 0 acknowledged."
  [[ "$(import_talk "Talk moved" "$later")" == *"its earlier reminder was replaced."* ]] ||
    fail "the changed talk was not taken"
  sync_ok "$all_dir" "0 received, 0 removed, 0 sent, 0 acknowledged."
  expect_equal "the calendar for new items after the changed import" "Family
Made here
Talk moved" "$(summaries "$family")"
  [[ "$(vevent "$family" "Talk moved")" == *$'\nTRIGGER:PT1H\n'* ]] ||
    fail "the changed talk's alarm: $(vevent "$family" "Talk moved")"

  # An Edit of an item of another calendar (retitled, half an hour later) changes its event.
  sqlite3 "$all_dir/program/calendar.dat" \
    "UPDATE addtable SET title = 'Own two, later', time = '$(date -d "@$((fourth + 1800))" +%H:%M)' WHERE title = 'Own two'"
  sync_ok "$all_dir" "0 received, 0 removed, 0 sent, 0 acknowledged."
  expect_equal "the own calendar after an Edit here" "Own two, later" "$(summaries "$own")"
  [[ "$(vevent "$own" "Own two, later")" == *$'\nTRIGGER:PT30M\n'* ]] ||
    fail "the edited event's alarm: $(vevent "$own" "Own two, later")"
  sync_ok "$all_dir" "0 received, 0 removed, 0 sent, 0 acknowledged."

  if ((readonly)); then
    # In the read-only calendar the change stays here, tried once, and the event as it was.
    local tried
    tried=$(put_count third-1)
    sqlite3 "$all_dir/program/calendar.dat" "UPDATE addtable SET title = 'Third, mine' WHERE title = 'Third'"
    run_sync "$all_dir"
    [[ $sync_status == 0 ]] || fail "the sync of a change the calendar refuses exited $sync_status: $sync_err"
    [[ $kind != radicale ]] || expect_equal "writes of the read-only event" "$((tried + 1))" "$(put_count third-1)"
    sync_ok "$all_dir" "0 received, 0 removed, 0 sent, 0 acknowledged."
    [[ $kind != radicale ]] || expect_equal "writes of the read-only event later" "$((tried + 1))" "$(put_count third-1)"
    expect_equal "the read-only event" "Third" "$(keeper_peer list | grep '^third-1|' | cut -d'|' -f2)"
    [[ "$(items "$all_dir" | cut -d'|' -f3)" == *"Third, mine"* ]] || fail "the change here was lost"
  fi

  # The own calendar unticked: its reminders go with it.
  set_profile "$all_dir" "Calendar URL=$third $family" "New Items Calendar=$family" "${login[@]}"
  sync_ok "$all_dir" "0 received, 0 removed, 0 sent, 0 acknowledged."
  [[ "$(items "$all_dir" | cut -d'|' -f3)" != *"Own two"* ]] || fail "the unticked calendar's item stayed"
  [[ "$(items "$all_dir" | cut -d'|' -f3)" == *"Family"* ]] || fail "the ticked calendars' items went"
}

# Discovery from the server's bare root, where DAViCal, as Debian lays it out, answers 405 and
# only /.well-known/caldav leads on (a redirect to /davical/caldav.php/). Alone, while the account
# holds the one calendar.
root_discovery() {
  local dir start
  dir=$(new_program root-discovery)
  set_profile "$dir" "Server URL=$dav_root" "${login[@]}"
  start=$(minute_at 30 08:00)
  peer "$dav_url" add root-1 "From the root" "$(utc_of "$start")" 0
  sync_ok "$dir" "1 received, 0 removed, 0 sent, 0 acknowledged."
  expect_equal "the event found from the root" "$(key_of "$start")|From the root||" "$(items "$dir")"
}

start_dav_server "$kind" "$work/server" || fail "the $kind server did not start"
if [[ -n "$dav_user" ]]; then
  # Through a file: the command is split on spaces, and the password holds one.
  printf '%s\n' "$dav_password" >"$work/password"
  login=("User=$dav_user" "Password Command=/bin/cat $work/password")
fi
scenarios=("${@:3}")
((${#scenarios[@]})) ||
  scenarios=(incoming outgoing acknowledged reimported peer_changes closed_and_moved snoozed forgotten_token server_down killed_sync refusals)
for scenario in "${scenarios[@]}"; do
  echo "--- $scenario"
  "$scenario"
done
echo "Tidewell --sync works with $kind"
