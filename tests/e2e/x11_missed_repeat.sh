#!/usr/bin/env bash
# End to end under a moved clock: reminders that came while the program was not running are
# listed once at start ("Missed Reminders") and Dismiss takes them out of the item file; a
# daily item pops up and afterwards holds tomorrow's date; Snooze on a popup adds a copy five
# minutes later, which pops up in its turn.
# The program's clock runs six times as fast as the script's (libfaketime), so its 20-second
# checks come every 3.3 s and five minutes pass in 50 s. The script is not paced with it: what
# it expects holds however late it comes to a window. It starts at 09:00:05, so that a start
# under load of up to 19 s still finds the daily item (09:01) to come; Snooze's copy is checked
# against the latest the program's clock can show, reckoned from the moment of the start.
# Usage (inside scripts/with_x11.sh): x11_missed_repeat.sh <built program folder> <res folder>
set -euo pipefail
built=$1
res=$2

work=$(mktemp -d)
pid=""
trap '[[ -z "$pid" ]] || kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/program" "$work/config"
cp "$built/Tidewell" "$res/Image.bmp" "$work/program/"
printf '[CalendarConfiguration]\nFirst Use=0\n' >"$work/config/Tidewell.INI"
db="$work/program/calendar.dat"

fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in xdotool xwininfo sqlite3; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

# shellcheck source=x11_lib.sh
source "$(dirname "$0")/x11_lib.sh"
faketime_lib=$(faketime_library) || fail "libfaketime is not installed (Debian package libfaketime)"

alive() { kill -0 "$pid" 2>/dev/null; }
rows() { sqlite3 "$db" "select date, time, title, ifnull(prepare, '') from addtable order by rowid" 2>/dev/null; }
wait_rows() { # expected rows, what it means
  local got=""
  for _ in $(seq 1 100); do
    got=$(rows || true)
    [[ "$got" == "$1" ]] && return 0
    sleep 0.1
  done
  fail "$2: calendar.dat holds [$got], expected [$1]"
}

# The item file as another start left it: three earlier days and earlier today (missed), a
# daily item and a one-off item still to come today, four minutes apart (40 s here), so that
# their popups, which would stand together if due together, come one by one even on a slow
# machine.
sqlite3 "$db" <<'SQL'
CREATE TABLE addtable (date TEXT, time TEXT, title TEXT, matter TEXT, wave TEXT, delbool BOOLEAN, prepare TEXT);
INSERT INTO addtable (date, time, title, matter) VALUES
  ('3-4-2027', '10:00', 'Three days ago', 'a'),
  ('3-5-2027', '11:00', 'Two days ago', 'b'),
  ('3-6-2027', '12:00', 'Yesterday', 'c'),
  ('3-7-2027', '08:00', 'Earlier today', 'd');
INSERT INTO addtable (date, time, title, matter, prepare) VALUES ('3-7-2027', '09:01', 'Walk', 'e', 'daily');
INSERT INTO addtable (date, time, title, matter) VALUES ('3-7-2027', '09:05', 'Call', 'f');
SQL

cd "$work"
clock_start=$(date -d '2027-03-07 09:00:05' +%s)
launched=$(date +%s.%N) # the program's clock starts no earlier than this
env XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb LD_PRELOAD="$faketime_lib" \
  FAKETIME="@2027-03-07 09:00:05 x6" \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  "$work/program/Tidewell" &
pid=$!
wait_calendar >/dev/null || fail "no calendar window"

# One list of the four missed reminders; Dismiss takes them out of the file.
missed=$(wait_window '^Missed Reminders$' 300) || fail "no Missed Reminders window"
focus "$missed"
click_widget "$missed" "$res/dialogs/missed.ui" IDC_DISMISS
wait_gone "$missed" || fail "Dismiss did not close the list"
wait_rows $'3-7-2027|09:01|Walk|daily\n3-7-2027|09:05|Call|' "Dismiss"

popup_title="^It's time for me to \.\.\.$"
# The daily item: after its popup it holds tomorrow's date.
popup=$(wait_window "$popup_title" 600) || fail "no popup for the daily item"
focus "$popup"
xdotool key Escape
wait_gone "$popup" || fail "Escape did not close the popup"
wait_rows $'3-8-2027|09:01|Walk|daily\n3-7-2027|09:05|Call|' "the daily item after its popup"
# Checks have run since the list was closed: it was the only one.
[[ -z $(xdotool search --onlyvisible --name '^Missed Reminders$' 2>/dev/null) ]] || fail "a second list of missed reminders"

# The one-off item: Snooze, "5 minutes" (the menu's first row).
popup=$(wait_window "$popup_title" 600) || fail "no popup for the one-off item"
wait_slid_up "$popup" || fail "the popup did not slide into its place"
before=$(visible_windows)
click_widget "$popup" "$res/dialogs/remind.ui" IDC_SNOOZE
menu=$(wait_new_window "$before") || fail "Snooze opened no menu"
until_menu_gone "$menu" xdotool key Down Return || fail "the menu took no Down Return"
wait_gone "$popup" || fail "choosing a snooze did not close the popup"
# The copy is written after the popup's close: the rows are read until the item is gone (a
# read while the program writes gives none).
snoozed_rows=$'^3-8-2027\\|09:01\\|Walk\\|daily\n3-7-2027\\|([0-9][0-9]:[0-9][0-9])\\|Call\\|$'
for _ in $(seq 1 100); do
  got=$(rows || true)
  [[ "$got" =~ $snoozed_rows && ${BASH_REMATCH[1]} != 09:05 ]] && break
  sleep 0.1
done
# Five minutes from the Snooze: no earlier than from 09:05, no later than from the latest the
# program's clock can show by now.
latest=$(awk -v s="$clock_start" -v l="$launched" -v n="$(date +%s.%N)" 'BEGIN { printf "%d", s + 6 * (n - l) }')
latest=$(date -d "@$((latest + 300))" +%H:%M)
[[ "$got" =~ $snoozed_rows ]] \
  && [[ ! ${BASH_REMATCH[1]} < 09:10 && ! ${BASH_REMATCH[1]} > $latest ]] \
  || fail "after Snooze 5 minutes calendar.dat holds [$got] (expected 09:10 to $latest)"

# The copy comes five minutes on (50 s here) and leaves the file after its popup.
popup=$(wait_window "$popup_title" 900) || fail "the snoozed copy did not pop up"
focus "$popup"
xdotool key Escape
wait_gone "$popup" || fail "Escape did not close the snoozed popup"
wait_rows '3-8-2027|09:01|Walk|daily' "the snoozed copy after its popup"

kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
echo "PASS"
