#!/usr/bin/env bash
# End to end with tint2 as the tray host: Missed Reminders stands beside the checks; three
# reminders of one minute pop up together, stacked upward from the corner, while it stands;
# the tray icon's menu and double click work while they stand; each popup's item goes when its
# own popup closes; one left untouched until it closes itself stays in the item file and comes
# back in Missed Reminders at the person's next input; Exit in the tray menu ends the program.
# The program runs under libfaketime from a fixed date and time that keeps running.
# Usage (inside scripts/with_x11.sh): x11_popups.sh <built program folder> <res folder>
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

for tool in xdotool xwininfo xdpyinfo sqlite3; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

# shellcheck source=x11_lib.sh
source "$(dirname "$0")/x11_lib.sh"
faketime_lib=$(faketime_library) || fail "libfaketime is not installed (Debian package libfaketime)"

alive() { kill -0 "$pid" 2>/dev/null; }
rows() { sqlite3 "$db" "select title from addtable order by rowid" 2>/dev/null | paste -sd, -; }
wait_rows() { # expected titles, comma-separated; what it means
  local got=""
  for _ in $(seq 1 100); do
    got=$(rows || true)
    [[ "$got" == "$1" ]] && return 0
    sleep 0.1
  done
  fail "$2: calendar.dat holds [$got], expected [$1]"
}
popups() { xdotool search --onlyvisible --name "^It's time for me to \.\.\.$" 2>/dev/null || true; }

# Missed this morning; three for the coming minute.
sqlite3 "$db" <<'SQL'
CREATE TABLE addtable (date TEXT, time TEXT, title TEXT, matter TEXT, wave TEXT, delbool BOOLEAN, prepare TEXT);
INSERT INTO addtable (date, time, title, matter) VALUES
  ('3-7-2027', '08:00', 'Missed', 'm'),
  ('3-7-2027', '14:37', 'One', 'a'),
  ('3-7-2027', '14:37', 'Two', 'b'),
  ('3-7-2027', '14:37', 'Three', 'c');
SQL

read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')

cd "$work"
env XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb LD_PRELOAD="$faketime_lib" \
  FAKETIME="@2027-03-07 14:36:35" \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  "$work/program/Tidewell" &
pid=$!
wait_calendar >/dev/null || fail "no calendar window"
read -r _ icon_x icon_y < <(wait_tray_icon) || fail "no tray icon inside tint2"
missed=$(wait_window '^Missed Reminders$' 100) || fail "no Missed Reminders at start"

# The popups come at the check after 14:37, with the list still open.
for _ in $(seq 1 900); do
  [[ $(popups | wc -l) -ge 3 ]] && break
  alive || fail "the program ended"
  sleep 0.1
done
mapfile -t shown < <(popups)
((${#shown[@]} == 3)) || fail "${#shown[@]} popups stand, expected 3 at once"
xwininfo -id "$missed" | grep -q IsViewable || fail "Missed Reminders went away by itself"

# Stacked upward from the corner, the oldest at the bottom: popup by place, bottom first.
declare -A at_slot
for _ in $(seq 1 50); do
  at_slot=()
  for popup in "${shown[@]}"; do
    read -r x y w h < <(frame_geometry "$popup")
    for slot in 0 1 2; do
      [[ "$x $y $w $h" == "$((screen_w - 210)) $((screen_h - 175 - slot * 160)) 200 150" ]] && at_slot[$slot]=$popup
    done
  done
  ((${#at_slot[@]} == 3)) && break
  sleep 0.1
done
((${#at_slot[@]} == 3)) || fail "the popups are not stacked: $(for p in "${shown[@]}"; do frame_geometry "$p"; done | paste -sd';')"

# The tray lives under them: its menu opens and closes, and a double click opens Add New Item.
menu=$(menu_at "$icon_x" "$icon_y") || fail "a right click on the tray icon opened no menu while popups stood"
close_menu "$menu" || fail "a click outside did not close the tray menu"
xdotool mousemove "$icon_x" "$icon_y" click --repeat 2 --delay 100 1
dialog=$(wait_window '^Add New Item$' 30) || fail "a double click on the tray icon opened no Add New Item while popups stood"
focus "$dialog"
xdotool key Escape
wait_gone "$dialog" || fail "Escape did not close Add New Item"

# The middle popup closed: only its item goes.
focus "${at_slot[1]}"
xdotool key Escape
wait_gone "${at_slot[1]}" || fail "Escape did not close the middle popup"
wait_rows "Missed,One,Three" "the middle popup's item goes alone"

# The start's list kept; the bottom popup read (a click on its text); the top one left alone.
click_widget "$missed" "$res/dialogs/missed.ui" IDC_KEEP
wait_gone "$missed" || fail "Keep did not close Missed Reminders"
click_widget "${at_slot[0]}" "$res/dialogs/remind.ui" IDC_MESSAGE
xdotool mousemove 5 5 # and nothing more until they have gone
for popup in "${at_slot[0]}" "${at_slot[2]}"; do
  for _ in $(seq 1 700); do
    xwininfo -id "$popup" 2>/dev/null | grep -q IsViewable || break
    sleep 0.1
  done
  xwininfo -id "$popup" 2>/dev/null | grep -q IsViewable && fail "a popup did not close itself within 70 s"
done
wait_rows "Missed,Three" "the read popup's item goes, the unseen one stays"
sleep 3
xdotool search --onlyvisible --name '^Missed Reminders$' >/dev/null 2>&1 \
  && fail "the unseen reminder was listed before anyone was back"

# Back: the next input brings the unseen one, and Dismiss takes it out.
xdotool mousemove 300 300
away=$(wait_window '^Missed Reminders$' 100) || fail "the unseen reminder did not come back at the next input"
click_widget "$away" "$res/dialogs/missed.ui" IDC_DISMISS
wait_rows "Missed" "Dismiss takes the unseen reminder out"

exit_through_menu "$icon_x" "$icon_y"
echo "PASS"
