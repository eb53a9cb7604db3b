#!/usr/bin/env bash
# End to end through the Settings dialog, on a real X server with tint2 as the tray host: the
# tray icon's menu opens Settings, Today's Color is changed in the colour chooser and "Always
# On Top" is unticked and "Start with the desktop" ticked; OK writes the settings and the
# autostart entry, hides the calendar and shows it again at the top right with today's number
# in the new colour, now at the bottom of the stacking order.
# Usage (inside scripts/with_x11.sh): x11_settings.sh <built program folder> <res folder>
set -euo pipefail
built=$1
res=$2

work=$(mktemp -d)
pid=""
xev_pid=""
cleanup() {
  [[ -z "$pid" ]] || kill "$pid" 2>/dev/null || true
  [[ -z "$xev_pid" ]] || kill "$xev_pid" 2>/dev/null || true
  xprop -root -remove TIDEWELL_TEST_SYNC 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/program" "$work/config"
cp "$built/Tidewell" "$built/Image.bmp" "$work/program/"
ini="$work/config/Tidewell.INI"
# A face name given, so that OK writes the same one back and the face before and after can be
# compared pixel for pixel.
printf '[CalendarConfiguration]\nFirst Use=0\nFont Name=Arial\n' >"$ini"

fail() { echo "FAIL: $*" >&2; exit 1; }

alive() { kill -0 "$pid" 2>/dev/null; }

cd "$work"
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$work/program/Tidewell" &
pid=$!


# shellcheck source=x11_lib.sh
source "$(dirname "$0")/x11_lib.sh"

# The calendar's area of the screen, saved as a picture.
shoot() { # calendar window, file
  local x y w h
  read -r x y w h < <(geometry "$1")
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "${w}x$h+$x+$y" +repage "$2"
}

count() { # file, colour as #RRGGBB: how many pixels have exactly that colour
  convert "$1" -format %c histogram:info:- | awk -v c="$2" 'toupper($3) == c { n = $1 + 0 } END { print n + 0 }'
}

# Where the pixels of exactly that colour are: their bounding box as WxH+X+Y.
spot() { # file, colour
  convert "$1" -fill black +opaque "$2" -format %@ info:
}

red='#FF0000'
green='#00FF00'
blue='#0000FF'

calendar=$(wait_calendar) || fail "no calendar window"
read -r _ icon_x icon_y < <(wait_tray_icon) || fail "no tray icon inside tint2: $(xwininfo -tree -id "$(tint2_window)")"

skin_w=$(od -An -t d4 -j 18 -N 4 "$built/Image.bmp" | tr -d ' ')
skin_h=$(od -An -t d4 -j 22 -N 4 "$built/Image.bmp" | tr -d ' ')
screen_w=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1] }')
top_right="$((screen_w - skin_w)) $((skin_h / 5)) $skin_w $skin_h"

# Before: default colours, today's number in red and the other texts in green; on top.
day_before=$(date +%F)
for _ in $(seq 1 50); do
  shoot "$calendar" "$work/before.png"
  (($(count "$work/before.png" "$red") > 0)) && break
  sleep 0.1
done
read -r x y w h < <(geometry "$calendar")
[[ "$x $y $w $h" == "$top_right" ]] || fail "the calendar is at $x $y, ${w}x$h, not $top_right"
red_before=$(count "$work/before.png" "$red")
green_before=$(count "$work/before.png" "$green")
((red_before > 0)) || fail "no pure red (today) on the calendar"
((green_before > 0)) || fail "no pure green (texts) on the calendar"
(($(count "$work/before.png" "$blue") == 0)) || fail "pure blue on the calendar before any setting"
# Stacking is of the top-level windows: the frames a window manager put around the windows.
stack=$(viewable_stack)
tint=$(toplevel_of "$(tint2_window)")
grep -qx "$tint" <<<"$stack" || fail "tint2's panel is not viewable"
[[ $(head -n1 <<<"$stack") == $(toplevel_of "$calendar") ]] \
  || fail "the calendar is not on top: $(tr '\n' ' ' <<<"$stack")"

# Right click on the icon; "&Setting" by its mnemonic.
menu=$(menu_at "$icon_x" "$icon_y") || fail "a right click on the tray icon opened no menu"
menu_key "$menu" s || fail "the tray menu took no s for Setting"
settings=$(wait_window '^Settings$') || fail "Setting in the tray menu opened no Settings dialog"
focus "$settings"

# "<<..." beside Today's Color opens the colour chooser; #0000ff typed into its HTML: field.
before=$(visible_windows)
click_widget "$settings" "$res/dialogs/setting.ui" IDC_TODAYCOLOR
chooser=$(wait_new_window "$before") || fail "the Today's Color button opened no colour chooser"
focus "$chooser"
xdotool key alt+h ctrl+a
xdotool type '#0000ff'
xdotool key Return
wait_gone "$chooser" || fail "Enter did not close the colour chooser"
grep -q '^Today Color=' "$ini" && fail "Today Color was written before OK: $(cat "$ini")"

focus "$settings"
click_widget "$settings" "$res/dialogs/setting.ui" IDC_ONTOP
click_widget "$settings" "$res/dialogs/setting.ui" IDC_AUTOSTART left
autostart="$work/config/autostart/tidewell.desktop"
[[ -e $autostart ]] && fail "the autostart entry was written before OK"

# Watch the root window's children from before OK: the calendar's hiding may be too short to
# be seen by polling. A root property change tells when the watcher listens.
xev -root -event substructure -event property >"$work/xev.log" 2>&1 &
xev_pid=$!
for _ in $(seq 1 50); do
  xprop -root -f TIDEWELL_TEST_SYNC 8s -set TIDEWELL_TEST_SYNC x
  grep -q TIDEWELL_TEST_SYNC "$work/xev.log" && break
  sleep 0.1
done
grep -q TIDEWELL_TEST_SYNC "$work/xev.log" || fail "xev did not start watching the root window"

click_widget "$settings" "$res/dialogs/setting.ui" IDOK
wait_gone "$settings" || fail "OK did not close Settings"

unmapped() { # window id: an UnmapNotify for it came
  awk -v id="$1" '/^UnmapNotify event/ { getline; if (index($0, "window " id ",")) { found = 1; exit } }
    END { exit !found }' "$work/xev.log"
}
for _ in $(seq 1 50); do
  unmapped "$calendar" && break
  sleep 0.1
done
unmapped "$calendar" || fail "OK did not hide the calendar"

calendar=$(wait_calendar) || {
  alive || fail "the program ended after Settings OK instead of showing its calendar again"
  fail "the calendar was not shown again after Settings OK"
}
read -r x y w h < <(geometry "$calendar")
[[ "$x $y $w $h" == "$top_right" ]] || fail "the calendar came back at $x $y, ${w}x$h, not $top_right"

grep -qx 'Today Color=16711680' "$ini" || fail "Today Color not written as blue: $(cat "$ini")"
grep -qx 'On Top=0' "$ini" || fail "On Top not written as 0: $(cat "$ini")"
grep -qx "Exec=$work/program/Tidewell" "$autostart" \
  || fail "no autostart entry for the program: $(cat "$autostart" 2>&1)"

# After: today's number in blue, no red left, the texts still green.
for _ in $(seq 1 50); do
  shoot "$calendar" "$work/after.png"
  (($(count "$work/after.png" "$blue") > 0 && $(count "$work/after.png" "$red") == 0)) && break
  sleep 0.1
done
blue_after=$(count "$work/after.png" "$blue")
red_after=$(count "$work/after.png" "$red")
green_after=$(count "$work/after.png" "$green")
((blue_after > 0)) || fail "no pure blue (today) on the calendar after OK"
((red_after == 0)) || fail "$red_after pure red pixels left on the calendar after OK"
((green_after > 0)) || fail "no pure green (texts) left on the calendar after OK"
# On the same day the blue is where the red was and the green is as it was: today's number
# changed colour, and nothing else.
if [[ $(date +%F) == "$day_before" ]]; then
  [[ $(spot "$work/after.png" "$blue") == $(spot "$work/before.png" "$red") ]] \
    || fail "blue at $(spot "$work/after.png" "$blue"), today's red was at $(spot "$work/before.png" "$red")"
  ((blue_after == red_before)) || fail "$blue_after pure blue pixels after OK, $red_before pure red before"
  ((green_after == green_before)) || fail "$green_after pure green pixels after OK, $green_before before"
fi

# Not on top any more: lowered beneath every other window, tint2's panel among them.
stack=""
for _ in $(seq 1 50); do
  stack=$(viewable_stack)
  [[ $(tail -n1 <<<"$stack") == $(toplevel_of "$calendar") ]] && break
  sleep 0.1
done
[[ $(tail -n1 <<<"$stack") == $(toplevel_of "$calendar") ]] \
  || fail "the calendar is not at the bottom (top-most first): $(tr '\n' ' ' <<<"$stack")"
grep -qx "$tint" <<<"$stack" || fail "tint2's panel is not viewable"

# Escape on the calendar ends the program, with status 0.
focus "$calendar"
xdotool key Escape
for _ in $(seq 1 100); do
  alive || break
  sleep 0.1
done
alive && fail "Escape on the calendar did not end the program"
status=0
wait "$pid" || status=$?
pid=""
[[ $status -eq 0 ]] || fail "the program exited with status $status"
echo "PASS"
