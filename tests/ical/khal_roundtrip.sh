#!/usr/bin/env bash
# Tidewell and khal, a calendar program written elsewhere, read each other's iCalendar files:
# khal imports Tidewell's export without error and lists the same events, and the event files
# khal writes itself import into Tidewell. Tidewell runs from the command line without a
# display, as scripts run it. Usage: khal_roundtrip.sh <Tidewell executable> <its iCalendar module>
set -euo pipefail
exe=$1
module=$2
command -v khal >/dev/null || { echo "khal is missing: scripts/deps.sh test installs it" >&2; exit 1; }
command -v sqlite3 >/dev/null || { echo "sqlite3 is missing: scripts/deps.sh test installs it" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data TZ=Europe/Berlin
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$HOME" "$XDG_CONFIG_HOME/khal" "$XDG_DATA_HOME" "$work/khal" "$work/first" "$work/second"
# Portable copies: each keeps its items beside it.
cp "$exe" "$module" "$work/first/"
cp "$exe" "$module" "$work/second/"
cat >"$XDG_CONFIG_HOME/khal/config" <<EOF
[calendars]
[[tidewell]]
path = $work/khal
type = calendar
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
local_timezone = Europe/Berlin
default_timezone = Europe/Berlin
[default]
default_calendar = tidewell
EOF

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
expect_equal() { # what, expected, actual
  [[ "$2" == "$3" ]] || fail "$1"$'\n'"expected:"$'\n'"$2"$'\n'"got:"$'\n'"$3"
}

# Days a few weeks ahead, so that nothing is past whenever the suite runs.
day() { date -d "+$1 days" +%Y-%m-%d; }
ics() { date -d "$1" +%Y%m%d; }
d1=$(day 30) d2=$(day 31) d3=$(day 32) d4=$(day 33) d5=$(day 37)

# 1. Items go into Tidewell from a file, and out again.
cat >"$work/in.ics" <<EOF
BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Tidewell tests//EN
BEGIN:VEVENT
UID:a
DTSTAMP:20260101T000000Z
DTSTART;TZID=Europe/Berlin:$(ics "$d1")T093000
SUMMARY:Dentist
DESCRIPTION:Bring the card\, room 4
END:VEVENT
BEGIN:VEVENT
UID:b
DTSTAMP:20260101T000000Z
DTSTART;TZID=Europe/Berlin:$(ics "$d2")T080000
RRULE:FREQ=WEEKLY
SUMMARY:Standup
END:VEVENT
BEGIN:VEVENT
UID:c
DTSTAMP:20260101T000000Z
DTSTART;VALUE=DATE:$(ics "$d3")
SUMMARY:Birthday
END:VEVENT
END:VCALENDAR
EOF
out=$("$work/first/Tidewell" --import "$work/in.ics") || fail "Tidewell --import failed"
expect_equal "the import's summary" "Imported 3 reminders. They are in $work/first/calendar.dat." "$out"
out=$("$work/first/Tidewell" --export "$work/tidewell.ics") || fail "Tidewell --export failed"
expect_equal "the export's summary" "Exported 3 reminders to $work/tidewell.ics." "$out"

# A bad file: the reason on stderr, exit status 1, nothing on stdout and nothing stored.
: >"$work/empty.ics"
status=0
"$work/first/Tidewell" --import "$work/empty.ics" >"$work/bad.out" 2>"$work/bad.err" || status=$?
expect_equal "the exit status of a bad import" 1 "$status"
[[ ! -s "$work/bad.out" ]] || fail "a bad import printed to stdout: $(cat "$work/bad.out")"
grep -q "The file is empty. Nothing was imported from $work/empty.ics." "$work/bad.err" \
  || fail "a bad import told: $(cat "$work/bad.err")"
expect_equal "the items after a bad import" 3 "$(sqlite3 "$work/first/calendar.dat" 'SELECT count(*) FROM addtable')"

khal import --batch "$work/tidewell.ics" 2>"$work/khal-import.err" || fail "khal import: $(cat "$work/khal-import.err")"
[[ ! -s "$work/khal-import.err" ]] || fail "khal import complained: $(cat "$work/khal-import.err")"
listed=$(khal list --day-format "" --format "{start} {title}{repeat-symbol}" "$d1" "$d5" 2>&1)
expect_equal "khal's list of Tidewell's export" "$d1 09:30 Dentist
$d2 08:00 Standup ⟳
$d3 09:00 Birthday" "$(grep -v '^$' <<<"$listed" | sed 's/ *$//')"

# 2. Events khal writes itself go into a second Tidewell.
khal new -a tidewell "$d4" 10:00 11:00 "Khal meeting" :: "Room 3" -m 15m >/dev/null
khal new -a tidewell -r weekly "$d4" 08:00 "Khal standup" >/dev/null
khal new -a tidewell "$d4" 18:00 America/New_York "Khal call to New York" >/dev/null
khal new -a tidewell "$d4" "Khal all day" >/dev/null
for file in "$work"/khal/*.ics; do
  "$work/second/Tidewell" --import "$file" >/dev/null || fail "Tidewell --import of khal's $file"
done
rows=$(sqlite3 "$work/second/calendar.dat" \
  "SELECT date, time, title, matter, ifnull(prepare, '') FROM addtable ORDER BY title")
k=$(date -d "$d4" +%-m-%-d-%Y)
# 18:00 in New York, in Berlin: the next day at midnight, an hour earlier while only one
# side keeps summer time.
new_york=$(date -d "TZ=\"America/New_York\" $d4 18:00" "+%-m-%-d-%Y|%H:%M")
# Tidewell's own events came back through khal's files too.
expect_equal "Tidewell's items from khal's files" "$(date -d "$d3" +%-m-%-d-%Y)|09:00|Birthday||
$(date -d "$d1" +%-m-%-d-%Y)|09:30|Dentist|Bring the card, room 4|
$k|09:00|Khal all day||
$new_york|Khal call to New York||
$k|09:45|Khal meeting|Room 3|
$k|08:00|Khal standup||weekly
$(date -d "$d2" +%-m-%-d-%Y)|08:00|Standup||weekly" "$rows"
echo "khal and Tidewell read each other's files"
