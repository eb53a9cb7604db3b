#!/usr/bin/env bash
# Typed times, as a user types them into Add New Item and Settings, under openbox with tint2
# as the tray host: "7:30" in the hour box, "7" with minute "05" and "19:30" with the minute
# box emptied are stored as the clock times they mean (07:30, 07:05, 19:30); "25" and "20:99"
# are refused with a message that names what was typed, and the item file stays as it was.
# In Settings, digits typed into the shut-down time land there and OK saves them. The tray
# icon's menu opens while each window stands.
# The program runs under libfaketime from a fixed morning, far from the typed shut-down time.
# Usage (inside scripts/with_x11.sh): x11_typed_times.sh <built program folder> <res folder>
set -euo pipefail
built=$1
res=$2

work=$(mktemp -d)
pid=""
trap '[[ -z "$pid" ]] || kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/program" "$work/config"
cp "$built/Tidewell" "$res/Image.bmp" "$work/program/"
ini="$work/config/Tidewell.INI"
printf '[CalendarConfiguration]\nFirst Use=0\n' >"$ini"
db="$work/program/calendar.dat"

fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in xdotool xwininfo xclip sqlite3; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

# shellcheck source=x11_lib.sh
source "$(dirname "$0")/x11_lib.sh"
faketime_lib=$(faketime_library) || fail "libfaketime is not installed (Debian package libfaketime)"

alive() { kill -0 "$pid" 2>/dev/null; }
rows() { sqlite3 -cmd ".timeout 5000" "$db" "select date, time, title from addtable order by rowid" 2>/dev/null | paste -sd, -; }
wait_rows() { # expected rows, comma-separated; what it means
  local got=""
  for _ in $(seq 1 100); do
    got=$(rows || true)
    [[ "$got" == "$1" ]] && return 0
    alive || fail "the program ended"
    sleep 0.1
  done
  fail "$2: calendar.dat holds [$got], expected [$1]"
}

cd "$work"
env XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb LD_PRELOAD="$faketime_lib" \
  FAKETIME="@2027-03-07 09:10:00" \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  "$work/program/Tidewell" &
pid=$!
wait_calendar >/dev/null || fail "no calendar window"
read -r _ icon_x icon_y < <(wait_tray_icon) || fail "no tray icon inside tint2"

menu=$(menu_at "$icon_x" "$icon_y") || fail "a right click on the tray icon opened no menu"
menu_key "$menu" n || fail "the tray menu took no n for Add New Items"
dialog=$(wait_window '^Add New Item$' 30) || fail "Add New Items in the tray menu opened no Add New Item"
ui="$res/dialogs/additem.ui"

# Types into the hour and minute boxes and the title, as a user does, and presses Add.
fill_and_add() { # hour, minute, title
  focus "$dialog"
  click_widget "$dialog" "$ui" IDC_HOUR left
  xdotool key ctrl+a BackSpace
  [[ -z $1 ]] || xdotool type "$1"
  click_widget "$dialog" "$ui" IDC_MINUTE left
  xdotool key ctrl+a BackSpace
  [[ -z $2 ]] || xdotool type "$2"
  click_widget "$dialog" "$ui" IDC_TITLE centre
  xdotool key ctrl+a BackSpace
  xdotool type "$3"
  click_widget "$dialog" "$ui" IDOK
}

# Hour box, minute box, title: stored as the time it means.
expected=""
while IFS='|' read -r hour minute title time; do
  fill_and_add "$hour" "$minute" "$title"
  expected+="${expected:+,}3-7-2027|$time|$title"
  wait_rows "$expected" "\"$hour\" and \"$minute\" typed"
done <<'CASES'
7:30|00|Half past seven|07:30
7|05|Five past seven|07:05
19:30||Evening|19:30
CASES
stored=$(sqlite3 -cmd ".timeout 5000" "$db" .dump)

# Refused before anything is added: a message that says what was typed and what to type.
while IFS='|' read -r hour minute title named; do
  before=$(visible_windows)
  fill_and_add "$hour" "$minute" "$title"
  box=$(wait_new_window "$before" 100) || fail "\"$hour\" \"$minute\" brought no message"
  text=$(message_text "$box" "not added") || fail "no text could be copied from the message for \"$hour\""
  [[ $text == *"The item was not added."* && $text == *"\"$named\""* ]] \
    || fail "the message for \"$hour\" \"$minute\" says [$text]"
  keep_screen "typed-times-refused-$named"
  # The tray lives while the message stands.
  menu=$(menu_at "$icon_x" "$icon_y") || fail "a right click on the tray icon opened no menu while a message stood"
  close_menu "$menu" || fail "a click outside did not close the tray menu"
  focus "$box"
  xdotool key Return
  wait_gone "$box" || fail "Enter did not close the message"
  [[ $(sqlite3 -cmd ".timeout 5000" "$db" .dump) == "$stored" ]] || fail "calendar.dat changed for \"$hour\": $(rows)"
  xwininfo -id "$dialog" | grep -q IsViewable || fail "Add New Item closed after the refusal"
done <<'CASES'
25|00|No such hour|25
20:99|00|No such minute|99
CASES
focus "$dialog"
xdotool key Escape
wait_gone "$dialog" || fail "Escape did not close Add New Item"

# Settings: the shut-down ticked, 2245 typed into its time (the hour first, then the minute
# the box moves on to), OK.
menu=$(menu_at "$icon_x" "$icon_y") || fail "a right click on the tray icon opened no menu"
menu_key "$menu" s || fail "the tray menu took no s for Setting"
settings=$(wait_window '^Settings$') || fail "Setting in the tray menu opened no Settings dialog"
menu=$(menu_at "$icon_x" "$icon_y") || fail "a right click on the tray icon opened no menu while Settings stood"
close_menu "$menu" || fail "a click outside did not close the tray menu"
focus "$settings"
click_widget "$settings" "$res/dialogs/setting.ui" IDC_SHUTDOWN
click_widget "$settings" "$res/dialogs/setting.ui" IDC_OFFTIME left
xdotool type 2245
keep_screen typed-times-settings
click_widget "$settings" "$res/dialogs/setting.ui" IDOK
wait_gone "$settings" || fail "OK did not close Settings"
for _ in $(seq 1 50); do
  grep -qx 'Off Time=22:45' "$ini" && break
  sleep 0.1
done
grep -qx 'Off Time=22:45' "$ini" || fail "the typed shut-down time was not saved: $(cat "$ini")"
grep -qx 'Is ForceOff=1' "$ini" || fail "the shut-down was not saved as on: $(cat "$ini")"

exit_through_menu "$icon_x" "$icon_y"
echo "PASS"
