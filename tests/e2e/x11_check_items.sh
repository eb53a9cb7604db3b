#!/usr/bin/env bash
# Check Items as a user meets it, under openbox with tint2 as the tray host: today's items
# are listed by their time whatever order the file holds them in, each row one line high
# (also one whose details run over several lines); the dialog's corner dragged makes it
# larger, and the list with it; Delete, once confirmed, takes the chosen item out of the list
# and the file; Edit opens the item in the Add New Item form, filled in, and Save changes it.
# The tray icon's menu opens while that form stands.
# The list is read as a user can: a row clicked, then Ctrl+C copies its cell.
# The program runs under libfaketime from a fixed morning before all the items.
# Usage (inside scripts/with_x11.sh): x11_check_items.sh <built program folder> <res folder>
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

for tool in xdotool xwininfo xclip sqlite3 import convert; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

# shellcheck source=x11_lib.sh
source "$(dirname "$0")/x11_lib.sh"
faketime_lib=$(faketime_library) || fail "libfaketime is not installed (Debian package libfaketime)"

alive() { kill -0 "$pid" 2>/dev/null; }

# Fourteen items of today, out of order, one with details of several lines; one of tomorrow.
sqlite3 "$db" <<'SQL'
CREATE TABLE addtable (date TEXT, time TEXT, title TEXT, matter TEXT, wave TEXT, delbool BOOLEAN, prepare TEXT);
INSERT INTO addtable (date, time, title, matter) VALUES
  ('3-7-2027', '16:00', 'Tea', 'green'),
  ('3-7-2027', '07:15', 'Run', 'the long way'),
  ('3-7-2027', '12:30', 'Lunch', 'soup'),
  ('3-8-2027', '08:00', 'Tomorrow', 'not today'),
  ('3-7-2027', '09:00', 'Standup', 'room 4'),
  ('3-7-2027', '21:45', 'Read', 'chapter 3'),
  ('3-7-2027', '08:00', 'Pills', 'two'),
  ('3-7-2027', '13:10', 'Call', 'Anna'),
  ('3-7-2027', '10:20', 'Mail', 'the bank'),
  ('3-7-2027', '19:05', 'Dinner', 'at eight'),
  ('3-7-2027', '11:11', 'Coffee', 'black'),
  ('3-7-2027', '06:30', 'Wake', 'up'),
  ('3-7-2027', '15:40', 'Pick up', 'Ben'),
  ('3-7-2027', '20:00', 'News', 'tv'),
  ('3-7-2027', '08:40', 'Train', 'Platform 7' || char(10) || 'coach 12, seat 61' || char(10) || 'change at Hamm' || char(10) || 'arrives 19:40');
SQL
mapfile -t sorted < <(sqlite3 "$db" "select time from addtable where date = '3-7-2027' order by time")

cd "$work"
env XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb LD_PRELOAD="$faketime_lib" \
  FAKETIME="@2027-03-07 05:00:00" \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  "$work/program/Tidewell" &
pid=$!
wait_calendar >/dev/null || fail "no calendar window"
read -r _ icon_x icon_y < <(wait_tray_icon) || fail "no tray icon inside tint2"

open_check_items() {
  local menu
  menu=$(menu_at "$icon_x" "$icon_y") || fail "a right click on the tray icon opened no menu"
  menu_key "$menu" c || fail "the tray menu took no c for Check Items"
  check=$(wait_window '^Check Items$' 30) || fail "Check Items in the tray menu opened no Check Items"
  focus "$check"
}
open_check_items
ui="$res/dialogs/checkitems.ui"
read -r lx ly lw lh < <(ui_rect "$ui" IDC_LIST)
time_x=$((lx + 80 + 40)) # the middle of the Time column, the second of the list

# What Ctrl+C copies from the list's current cell, once it is not the one before.
copied() { # text before
  local text=""
  for _ in $(seq 1 30); do
    xdotool key ctrl+c
    text=$(xclip -o -selection clipboard 2>/dev/null || true)
    [[ $text != "$1" ]] && { echo "$text"; return 0; }
    sleep 0.1
  done
  echo "$text"
}
clear_clipboard() { printf '' | xclip -selection clipboard; }

# The times of the list from the top, read row by row with Down (which stops at the last).
list_times() {
  local wx wy text last=""
  read -r wx wy _ _ < <(geometry "$check")
  clear_clipboard
  xdotool mousemove $((wx + time_x)) $((wy + ly + 30)) click 1 key ctrl+Home Right
  for _ in $(seq 1 40); do
    text=$(copied "$last")
    [[ $text == "$last" ]] && break
    echo "$text"
    last=$text
    xdotool key Down
  done
}

# The highlighted row's band in the list: height and top, in the dialog's client area.
highlight_band() {
  local wx wy box
  read -r wx wy _ _ < <(geometry "$check")
  import -window root "$work/screen.png"
  read -r _ _ lw lh < <(list_geometry)
  box=$(convert "$work/screen.png" -crop "${lw}x$lh+$((wx + lx))+$((wy + ly))" +repage \
    -fill black +opaque '#308cc6' -format %@ info:)
  [[ $box =~ ^[0-9]+x([0-9]+)\+[0-9]+\+([0-9]+)$ ]] || return 1
  echo "${BASH_REMATCH[1]} $((ly + BASH_REMATCH[2]))"
}
# The list's place now: it grows with the dialog from its place in the form.
list_geometry() {
  local w h tw th
  read -r _ _ w h < <(geometry "$check")
  read -r _ _ tw th < <(awk '/<rect>/ { gsub(/<[^>]*>/, " "); print $1, $2, $3, $4; exit }' "$ui")
  echo "$lx $ly $((lw + w - tw)) $((lh + h - th))"
}

# By time, today's only.
mapfile -t shown < <(list_times)
[[ "${shown[*]}" == "${sorted[*]}" ]] || fail "the list shows [${shown[*]}], not today's by time [${sorted[*]}]"

# One line a row: Train's band (details of four lines) is as high as Wake's, the first row's,
# and lower than two lines of the list's font.
# A row's pitch is its band and the grid line under it.
xdotool key ctrl+Home
read -r row_h row_top < <(highlight_band) || fail "no highlighted row in the list"
xdotool key Down
for _ in $(seq 1 30); do
  read -r _ top < <(highlight_band) || fail "no highlighted row in the list"
  ((top > row_top)) && break
  sleep 0.1
done
pitch=$((top - row_top))
train=0
while [[ ${sorted[$train]} != 08:40 ]]; do train=$((train + 1)); done
for _ in $(seq 2 $train); do xdotool key Down; done
for _ in $(seq 1 30); do
  read -r h top < <(highlight_band) || fail "no highlighted row in the list"
  ((top == row_top + train * pitch)) && break
  sleep 0.1
done
keep_screen check-items-train
((h == row_h && top == row_top + train * pitch)) \
  || fail "Train's row is $h px high at $top, the first $row_h px at $row_top: rows are not one line high"
((row_h < 30 && pitch <= row_h + 2)) || fail "a row is $row_h px high, $pitch px from the next"

# Larger: the frame's bottom right corner dragged down by 300 px; the list grows with it, and
# a row that lay below its bottom can be clicked.
last=$((${#sorted[@]} - 1))
last_y=$((row_top + last * pitch + row_h / 2))
read -r _ _ _ list_h < <(list_geometry)
((last_y > ly + list_h)) || fail "the last row shows before the dialog is made larger"
read -r fx fy fw fh < <(frame_geometry "$check")
read -r _ _ w0 h0 < <(geometry "$check")
xdotool mousemove $((fx + fw - 2)) $((fy + fh - 2)) mousedown 1
xdotool mousemove $((fx + fw + 20)) $((fy + fh + 150))
xdotool mousemove $((fx + fw + 40)) $((fy + fh + 300)) mouseup 1
for _ in $(seq 1 50); do
  read -r _ _ w h < <(geometry "$check")
  ((h >= h0 + 250)) && break
  sleep 0.1
done
((h >= h0 + 250 && w >= w0)) || fail "the dialog stayed ${w}x$h (was ${w0}x$h0) when its corner was dragged"
read -r _ _ _ list_h < <(list_geometry)
((last_y < ly + list_h)) || fail "the list did not grow with the dialog"
read -r wx wy _ _ < <(geometry "$check")
clear_clipboard
xdotool mousemove $((wx + time_x)) $((wy + last_y)) click 1
[[ $(copied "") == "${sorted[$last]}" ]] || fail "the last row, clicked in the larger list, is not ${sorted[$last]}"
keep_screen check-items-larger

# Delete: Lunch (12:30) chosen, the question answered Yes.
lunch=0
while [[ ${sorted[$lunch]} != 12:30 ]]; do lunch=$((lunch + 1)); done
xdotool mousemove $((wx + time_x)) $((wy + row_top + lunch * pitch + row_h / 2)) click 1
clear_clipboard
[[ $(copied "") == 12:30 ]] || fail "the click did not choose Lunch's row"
before=$(visible_windows)
read -r _ _ w h < <(geometry "$check")
read -r _ _ tw th < <(awk '/<rect>/ { gsub(/<[^>]*>/, " "); print $1, $2, $3, $4; exit }' "$ui")
read -r bx by bw bh < <(ui_rect "$ui" IDC_DELETE)
# The buttons keep to the bottom, centred as a group, as the dialog grows.
xdotool mousemove $((wx + bx + (w - tw) / 2 + bw / 2)) $((wy + by + h - th + bh / 2)) click 1
question=$(wait_new_window "$before") || fail "Delete asked nothing"
text=$(message_text "$question" Lunch) || fail "the question does not name Lunch"
keep_screen check-items-delete
xdotool key y
wait_gone "$question" || fail "y did not answer the question"
for _ in $(seq 1 50); do
  [[ -z $(sqlite3 -cmd ".timeout 5000" "$db" "select rowid from addtable where title = 'Lunch'") ]] && break
  sleep 0.1
done
[[ -z $(sqlite3 -cmd ".timeout 5000" "$db" "select rowid from addtable where title = 'Lunch'") ]] || fail "Lunch is still in calendar.dat"
(($(sqlite3 -cmd ".timeout 5000" "$db" "select count(*) from addtable") == 14)) || fail "Delete took more than Lunch: $(sqlite3 -cmd ".timeout 5000" "$db" "select title from addtable")"
mapfile -t shown < <(list_times)
expected=("${sorted[@]:0:$lunch}" "${sorted[@]:$((lunch + 1))}")
[[ "${shown[*]}" == "${expected[*]}" ]] || fail "after Delete the list shows [${shown[*]}]"

# Edit: Train chosen, the form filled in; its title and minute changed, Save.
((lunch > train)) || train=$((train - 1))
xdotool mousemove $((wx + time_x)) $((wy + row_top + train * pitch + row_h / 2)) click 1
clear_clipboard
[[ $(copied "") == 08:40 ]] || fail "the click did not choose Train's row"
read -r bx by bw bh < <(ui_rect "$ui" IDC_EDIT)
xdotool mousemove $((wx + bx + (w - tw) / 2 + bw / 2)) $((wy + by + h - th + bh / 2)) click 1
edit=$(wait_window '^Edit Item$' 50) || fail "Edit opened no Edit Item form"
# The tray lives while the form stands.
menu=$(menu_at "$icon_x" "$icon_y") || fail "a right click on the tray icon opened no menu while Edit Item stood"
close_menu "$menu" || fail "a click outside did not close the tray menu"
focus "$edit"
form="$res/dialogs/additem.ui"
field_text() { # widget of the form
  click_widget "$edit" "$form" "$1" "${2:-centre}"
  clear_clipboard
  xdotool key ctrl+a
  copied ""
}
[[ $(field_text IDC_TITLE) == Train ]] || fail "the form's title is not Train"
[[ $(field_text IDC_HOUR left) == 08 ]] || fail "the form's hour is not 08"
[[ $(field_text IDC_MINUTE left) == 40 ]] || fail "the form's minute is not 40"
[[ $(field_text IDC_DETAILS) == "$(sqlite3 -cmd ".timeout 5000" "$db" "select matter from addtable where title = 'Train'")" ]] \
  || fail "the form's details are not Train's"
keep_screen check-items-edit
click_widget "$edit" "$form" IDC_MINUTE left
xdotool key ctrl+a type 50
click_widget "$edit" "$form" IDC_TITLE centre
xdotool key ctrl+a type "Late train"
click_widget "$edit" "$form" IDOK
wait_gone "$edit" || fail "Save did not close the form"
for _ in $(seq 1 50); do
  [[ $(sqlite3 -cmd ".timeout 5000" "$db" "select date, time from addtable where title = 'Late train'") == "3-7-2027|08:50" ]] && break
  sleep 0.1
done
[[ $(sqlite3 -cmd ".timeout 5000" "$db" "select date, time, matter from addtable where title = 'Late train'") \
  == "3-7-2027|08:50|Platform 7"$'\n'"coach 12, seat 61"$'\n'"change at Hamm"$'\n'"arrives 19:40" ]] \
  || fail "the changed item is [$(sqlite3 -cmd ".timeout 5000" "$db" "select * from addtable where title like '%rain'")]"
[[ -z $(sqlite3 -cmd ".timeout 5000" "$db" "select rowid from addtable where title = 'Train'") ]] || fail "the old Train stayed beside the changed one"
(($(sqlite3 -cmd ".timeout 5000" "$db" "select count(*) from addtable") == 14)) || fail "Save changed the number of items"
mapfile -t shown < <(list_times)
expected=("${expected[@]:0:$train}" "${expected[@]:$((train + 1))}")
mapfile -t expected < <(printf '%s\n' "${expected[@]}" 08:50 | sort)
[[ "${shown[*]}" == "${expected[*]}" ]] || fail "after Edit the list shows [${shown[*]}], not [${expected[*]}]"

focus "$check"
xdotool key Escape
wait_gone "$check" || fail "Escape did not close Check Items"
exit_through_menu "$icon_x" "$icon_y"
echo "PASS"
