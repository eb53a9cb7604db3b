#!/usr/bin/env bash
# A reminder that came from a calendar, under openbox with tint2 as the tray host: an .ics
# with the event "Zahnarzt" and details of several lines is imported through Check Items'
# Import... and its file chooser (the tray icon's menu opens while the chooser stands); at its
# alarm's minute the popup leads with the title, then the time and the details, and the text
# that does not fit can be scrolled into view and copied whole.
# The program runs under libfaketime from a fixed date and time that keeps running.
# Usage (inside scripts/with_x11.sh): x11_calendar_popup.sh <built program folder> <res folder>
set -euo pipefail
built=$1
res=$2

work=$(mktemp -d)
pid=""
trap '[[ -z "$pid" ]] || kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/program" "$work/config"
cp "$built/Tidewell" "$built/libtidewell-ical.so" "$res/Image.bmp" "$work/program/"
printf '[CalendarConfiguration]\nFirst Use=0\n' >"$work/config/Tidewell.INI"
db="$work/program/calendar.dat"

fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in xdotool xwininfo xclip sqlite3 import compare; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

# shellcheck source=x11_lib.sh
source "$(dirname "$0")/x11_lib.sh"
faketime_lib=$(faketime_library) || fail "libfaketime is not installed (Debian package libfaketime)"

alive() { kill -0 "$pid" 2>/dev/null; }

# The appointment at 14:50, its alarm 12 minutes before: at 14:38, or at the next minute
# should the import come after that.
details=(
  "Praxis am Markt, 2. Stock"
  "Bitte die Versichertenkarte und den Bonusheft mitbringen."
  "Zwei Stunden vorher nichts essen."
  "Parken im Hof hinter der Apotheke."
  "Telefon 0123 456789"
  "Ende der Nachricht"
)
description=$(printf '%s\\n' "${details[@]}")
description=${description%\\n}
ics="$work/zahnarzt.ics"
printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 PRODID:-//e2e//EN BEGIN:VEVENT UID:zahnarzt-1@e2e \
  DTSTAMP:20270301T100000Z DTSTART:20270307T145000 DTEND:20270307T153000 SUMMARY:Zahnarzt \
  "DESCRIPTION:$description" BEGIN:VALARM ACTION:DISPLAY DESCRIPTION:Zahnarzt TRIGGER:-PT12M \
  END:VALARM END:VEVENT END:VCALENDAR >"$ics"

cd "$work"
env XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb LD_PRELOAD="$faketime_lib" \
  FAKETIME="@2027-03-07 14:37:40" \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  "$work/program/Tidewell" &
pid=$!
wait_calendar >/dev/null || fail "no calendar window"
read -r _ icon_x icon_y < <(wait_tray_icon) || fail "no tray icon inside tint2"

# Check Items, Import..., the file typed into the chooser.
menu=$(menu_at "$icon_x" "$icon_y") || fail "a right click on the tray icon opened no menu"
menu_key "$menu" c || fail "the tray menu took no c for Check Items"
check=$(wait_window '^Check Items$' 30) || fail "Check Items in the tray menu opened no Check Items"
focus "$check"
before=$(visible_windows) # the message after the chooser is new against these too
click_widget "$check" "$res/dialogs/checkitems.ui" IDC_IMPORT
chooser=$(wait_new_window "$before") || fail "Import... opened no file chooser"
# The tray lives while the chooser stands.
menu=$(menu_at "$icon_x" "$icon_y") || fail "a right click on the tray icon opened no menu while the file chooser stood"
close_menu "$menu" || fail "a click outside did not close the tray menu"
focus "$chooser"
xdotool key ctrl+a BackSpace
xdotool type "$ics"
xdotool key Return
wait_gone "$chooser" || fail "Enter did not close the file chooser"
box=$(wait_new_window "$before" 300) || fail "the import told nothing"
keep_screen calendar-popup-imported
text=$(message_text "$box" "Imported") \
  || fail "the import's message says no Imported: [$(xclip -o -selection clipboard 2>&1)]"
[[ $text == *"Imported 1 reminder"* ]] || fail "the import says [$text]"
xdotool key Return
wait_gone "$box" || fail "Enter did not close the import's message"
[[ $(sqlite3 -cmd ".timeout 5000" "$db" "select title from addtable") == Zahnarzt ]] \
  || fail "calendar.dat holds [$(sqlite3 -cmd ".timeout 5000" "$db" "select * from addtable")]"
focus "$check"
xdotool key Escape
wait_gone "$check" || fail "Escape did not close Check Items"

popup=$(wait_window "^It's time for me to \.\.\.$" 900) || fail "no reminder popup within 90 s"
wait_slid_up "$popup" || fail "the popup did not settle at the bottom right"
read -r px py _ _ < <(geometry "$popup")
read -r mx my mw mh < <(ui_rect "$res/dialogs/remind.ui" IDC_MESSAGE)
field="${mw}x$mh+$((px + mx))+$((py + my))"
shoot_field() { import -window root -crop "$field" +repage "$1"; }
shoot_field "$work/top.png"
keep_screen calendar-popup-top

# The text scrolls: the wheel over it moves what shows.
xdotool mousemove $((px + mx + mw / 2)) $((py + my + mh / 2))
moved=0
for _ in $(seq 1 30); do
  xdotool click 5
  shoot_field "$work/scrolled.png"
  diff=$(compare -metric AE "$work/top.png" "$work/scrolled.png" null: 2>&1 || true)
  ((${diff%% *} > 0)) && { moved=1; break; }
  sleep 0.1
done
((moved)) || fail "the wheel over the popup's text moved nothing: it does not scroll"
xdotool click 5 click 5 click 5
keep_screen calendar-popup-scrolled

# Copied whole: the title first, then the time and the details, every line of them.
xdotool click 1
copied=""
for _ in $(seq 1 30); do
  xdotool key ctrl+a ctrl+c
  copied=$(xclip -o -selection clipboard 2>/dev/null || true)
  [[ $copied == Zahnarzt* ]] && break
  sleep 0.1
done
mapfile -t lines <<<"$copied"
[[ ${lines[0]} == Zahnarzt ]] || fail "the popup does not lead with the title: [$copied]"
[[ ${lines[1]} =~ ^14:3[89]--${details[0]}$ ]] || fail "the popup's second line is [${lines[1]}]"
for i in $(seq 1 $((${#details[@]} - 1))); do
  [[ ${lines[$((i + 1))]} == "${details[$i]}" ]] || fail "line $((i + 2)) of the popup is [${lines[$((i + 1))]}], not [${details[$i]}]"
done
((${#lines[@]} == ${#details[@]} + 1)) || fail "the popup holds [$copied]"

xdotool key Escape
wait_gone "$popup" || fail "Escape did not close the popup"
for _ in $(seq 1 50); do
  [[ -z $(sqlite3 -cmd ".timeout 5000" "$db" "select title from addtable") ]] && break
  sleep 0.1
done
[[ -z $(sqlite3 -cmd ".timeout 5000" "$db" "select title from addtable") ]] || fail "the reminder stayed after its popup was closed"

exit_through_menu "$icon_x" "$icon_y"
echo "PASS"
