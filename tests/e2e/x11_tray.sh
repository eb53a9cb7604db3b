#!/usr/bin/env bash
# End to end through the notification area, on a real X server with tint2 as the tray host:
# the tray icon's menu opens Add New Item, an item added there for the coming minute pops up
# once that minute has come and is deleted when the popup closes, a double click on the icon
# opens Add New Item too, and Exit in the menu ends the program and takes the icon away.
# Then, with the notification area gone, the calendar face itself offers the same menu and
# the double click.
# The program runs under libfaketime from a fixed date and time that keeps running.
# Usage (inside scripts/with_x11.sh): x11_tray.sh <built program folder> <res folder>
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

for tool in xdotool xwininfo xdpyinfo xkill xclip sqlite3; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

# shellcheck source=x11_lib.sh
source "$(dirname "$0")/x11_lib.sh"
faketime_lib=$(faketime_library) || fail "libfaketime is not installed (Debian package libfaketime)"

# 25 s before 14:37 on a day whose month and day have one digit: the first check (20 s after
# the program is up) comes before 14:37 unless the start itself is slow (a sanitizer build),
# and a later one after it. The program's clock runs from the start as the script's does, so a
# popup less than 25 s after the start came before its minute.
fake_start="2027-03-07 14:36:35"
today_key="3-7-2027"
item_hour=14
item_minute=37
earliest_popup_secs=25

read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
add_place="$((screen_w / 2 - 160)) $((screen_h / 2 - 113)) 335 260"
popup_place="$((screen_w - 210)) $((screen_h - 175)) 200 150"

cd "$work"
start_program() { # [environment assignments...]
  env XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$@" "$work/program/Tidewell" &
  pid=$!
  started=$SECONDS
}

alive() { kill -0 "$pid" 2>/dev/null; }


rows() { sqlite3 "$db" "select date, time, title, matter from addtable order by time" 2>/dev/null; }

# Opens the icon's menu with a right click and prints the menu window's id.
open_tray_menu() {
  menu_at "$icon_x" "$icon_y" || fail "a right click on the tray icon opened no menu"
}

# Clicks the first or the last row of an open popup menu.
menu_row() { # menu window, first|last
  local x y w h
  read -r x y w h < <(geometry "$1")
  if [[ $2 == first ]]; then
    xdotool mousemove $((x + w / 2)) $((y + 11)) click 1
  else
    xdotool mousemove $((x + w / 2)) $((y + h - 11)) click 1
  fi
}

# Fills Add New Item and presses Enter in the title.
add_item() { # dialog, hour, minute, title, details
  local ui="$res/dialogs/additem.ui"
  focus "$1"
  click_widget "$1" "$ui" IDC_HOUR left
  xdotool key ctrl+a type "$2"
  click_widget "$1" "$ui" IDC_MINUTE left
  xdotool key ctrl+a type "$3"
  click_widget "$1" "$ui" IDC_DETAILS centre
  xdotool type "$5"
  click_widget "$1" "$ui" IDC_TITLE centre
  xdotool type "$4"
  xdotool key Return
}

wait_rows() { # expected rows of the store
  local got=""
  for _ in $(seq 1 50); do
    got=$(rows || true)
    [[ "$got" == "$1" ]] && return 0
    sleep 0.1
  done
  fail "calendar.dat holds [$got], expected [$1]"
}

# --- With a notification area ---
start_program LD_PRELOAD="$faketime_lib" FAKETIME="@$fake_start" \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
calendar=$(wait_calendar) || fail "no calendar window"

read -r icon_id icon_x icon_y < <(wait_tray_icon) \
  || fail "no tray icon inside tint2: $(xwininfo -tree -id "$(tint2_window)")"

# A right click on the icon while its menu is open closes the menu; a right click right after
# that opens it again (Qt takes the quick second press for a double click).
menu=$(open_tray_menu)
xdotool click 3
wait_gone "$menu" || fail "a right click on the icon did not close its open menu"
before=$(visible_windows)
xdotool click 3
menu=$(wait_new_window "$before" 50) || fail "a quick right click after the menu closed opened no menu"
close_menu "$menu" || fail "a click outside did not close the tray menu"

# Right click, "Add New Items" (the menu's first row).
menu=$(open_tray_menu)
read -r _ _ menu_w menu_h < <(geometry "$menu")
menu_row "$menu" first
dialog=$(wait_window '^Add New Item$' 30) || fail "the menu's first row did not open Add New Item"
read -r x y w h < <(frame_geometry "$dialog")
[[ "$x $y $w $h" == "$add_place" ]] || fail "Add New Item placed at $x $y, ${w}x$h"

# The hour is in the list, the minute only typed; the date picker shows (faked) today.
add_item "$dialog" "$item_hour" "$item_minute" "Tea" "Brew the tea"
due_row="$today_key|$item_hour:$item_minute|Tea|Brew the tea"
wait_rows "$due_row"
xdotool key Escape
wait_gone "$dialog" || fail "Escape did not close Add New Item"

# A double click on the icon opens Add New Item at once; an item for a later minute stays.
xdotool mousemove "$icon_x" "$icon_y" click --repeat 2 --delay 100 1
dialog=$(wait_window '^Add New Item$' 30) || fail "a double click on the tray icon opened no Add New Item"
add_item "$dialog" 23 59 "Sleep" "Lights out"
later_row="$today_key|23:59|Sleep|Lights out"
wait_rows "$due_row"$'\n'"$later_row"
xdotool key Escape
wait_gone "$dialog" || fail "Escape did not close Add New Item"

# The due item pops up at the bottom right once its minute has come: at the second check, not
# at the first (20 s after the start, still before the minute).
popup=$(wait_window "^It's time for me to \.\.\.$" 900) || fail "no reminder popup within 90 s"
elapsed=$((SECONDS - started))
((elapsed >= earliest_popup_secs)) || fail "the reminder came ${elapsed} s after the start, before its minute"
for _ in $(seq 1 50); do
  read -r x y w h < <(frame_geometry "$popup")
  [[ "$x $y $w $h" == "$popup_place" ]] && break
  sleep 0.1
done
[[ "$x $y $w $h" == "$popup_place" ]] || fail "the popup settled at $x $y, ${w}x$h"

# Its text, selected with the mouse into the primary selection: the title, then "HH:MM--details".
focus "$popup"
read -r x y _ _ < <(geometry "$popup") # the client area, inside any frame
rect=$(ui_rect "$res/dialogs/remind.ui" IDC_MESSAGE)
read -r mx my mw mh <<<"$rect"
xdotool mousemove $((x + mx + 3)) $((y + my + 3)) mousedown 1 \
  mousemove $((x + mx + mw - 3)) $((y + my + mh - 3)) mouseup 1
for _ in $(seq 1 50); do
  text=$(xclip -o -selection primary 2>/dev/null || true)
  [[ "$text" == "Tea"$'\n'"$item_hour:$item_minute--Brew the tea" ]] && break
  sleep 0.1
done
[[ "$text" == "Tea"$'\n'"$item_hour:$item_minute--Brew the tea" ]] || fail "the popup says [$text]"
[[ $(rows) == "$due_row"$'\n'"$later_row" ]] || fail "the item was deleted while its popup showed: $(rows)"

xdotool key Escape
wait_gone "$popup" || fail "Escape did not close the popup"
wait_rows "$later_row"

# "Exit", the menu's last row, ends the program and takes its icon out of tint2.
menu=$(open_tray_menu)
menu_row "$menu" last
wait_exit "Exit in the tray menu did not end the program"
xwininfo -tree -id "$(tint2_window)" | grep -qw "$icon_id" && fail "the tray icon stayed in tint2"

# --- Without a notification area ---
# tint2 sets no _NET_WM_PID: its connection to this display is closed instead.
tint=$(tint2_window)
[[ -n "$tint" ]] || fail "tint2's panel window is gone"
xkill -id "$tint" >/dev/null
for _ in $(seq 1 50); do
  xwininfo -id "$tint" >/dev/null 2>&1 || break
  sleep 0.1
done
xwininfo -id "$tint" >/dev/null 2>&1 && fail "tint2 did not go away"

start_program
calendar=$(wait_calendar) || fail "no calendar window without a notification area"
read -r x y w h < <(geometry "$calendar")
face_x=$((x + w / 2))
face_y=$((y + h / 2))

# A right click released on the face opens the same menu.
menu=$(menu_at "$face_x" "$face_y") || fail "a right click on the face opened no menu"
read -r _ _ w h < <(geometry "$menu")
[[ "$w $h" == "$menu_w $menu_h" ]] || fail "the face's menu is ${w}x$h, the tray's ${menu_w}x$menu_h"
xdotool key Escape
wait_gone "$menu" || fail "Escape did not close the face's menu"

# A double click on the face opens Add New Item.
xdotool mousemove "$face_x" "$face_y" click --repeat 2 --delay 100 1
dialog=$(wait_window '^Add New Item$' 30) || fail "a double click on the face opened no Add New Item"
focus "$dialog"
xdotool key Escape
wait_gone "$dialog" || fail "Escape did not close Add New Item"

focus "$calendar"
xdotool key Escape
wait_exit "Escape on the calendar did not end the program"
echo "PASS"
