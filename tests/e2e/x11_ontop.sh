#!/usr/bin/env bash
# "Always On Top" toggled through the Settings dialog, both ways, and Settings OK without a
# change: the program lives on every time, the calendar's _NET_WM_STATE says ABOVE or BELOW as
# the box says, and the tray icon still opens its menu and answers a double click (the
# calendar's run must never block it). Runs under a window manager and without one.
# Usage (inside scripts/with_x11.sh): x11_ontop.sh <built program folder> <res folder>
set -euo pipefail
built=$1
res=$2

work=$(mktemp -d)
pid=""
trap '[[ -z "$pid" ]] || kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/program" "$work/config"
cp "$built/Tidewell" "$built/Image.bmp" "$work/program/"
ini="$work/config/Tidewell.INI"
printf '[CalendarConfiguration]\nFirst Use=0\nOn Top=1\n' >"$ini"

fail() { echo "FAIL ($TIDEWELL_X11_WM): $*" >&2; exit 1; }
alive() { kill -0 "$pid" 2>/dev/null; }

# shellcheck source=x11_lib.sh
source "$(dirname "$0")/x11_lib.sh"

cd "$work"
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$work/program/Tidewell" &
pid=$!

calendar=$(wait_calendar) || fail "no calendar window"
read -r _ icon_x icon_y < <(wait_tray_icon) || fail "no tray icon inside tint2"

# The calendar's stacking state: "above" or "below", polled until it is the wanted one.
expect_stacking() { # above|below, when
  local want=$1 state=""
  for _ in $(seq 1 50); do
    state=$(net_wm_state "$calendar")
    if [[ $want == above ]]; then
      grep -qx _NET_WM_STATE_ABOVE <<<"$state" && ! grep -qx _NET_WM_STATE_BELOW <<<"$state" && return 0
    else
      grep -qx _NET_WM_STATE_BELOW <<<"$state" && ! grep -qx _NET_WM_STATE_ABOVE <<<"$state" && return 0
    fi
    sleep 0.1
  done
  fail "$2: the calendar's _NET_WM_STATE is '$(tr '\n' ' ' <<<"$state")', not $want"
}

# A right click on the icon opens the menu; a click outside closes it again.
tray_menu_opens() { # when
  local menu
  menu=$(menu_at "$icon_x" "$icon_y") || fail "$1: a right click on the tray icon opened no menu"
  close_menu "$menu" || fail "$1: a click outside did not close the tray menu"
}

# The Settings dialog through the tray menu, optionally with "Always On Top" clicked, then OK.
settings_ok() { # toggle|keep, when
  local settings menu
  menu=$(menu_at "$icon_x" "$icon_y") || fail "$2: no tray menu"
  menu_key "$menu" s || fail "$2: the tray menu took no s for Setting"
  settings=$(wait_window '^Settings$') || fail "$2: no Settings dialog"
  focus "$settings"
  [[ $1 == toggle ]] && click_widget "$settings" "$res/dialogs/setting.ui" IDC_ONTOP
  click_widget "$settings" "$res/dialogs/setting.ui" IDOK
  wait_gone "$settings" || fail "$2: OK did not close Settings"
  calendar=$(wait_calendar) || fail "$2: the calendar did not come back"
  alive || fail "$2: the program ended"
}

expect_stacking above "at start"
tray_menu_opens "at start"

settings_ok toggle "Always On Top unticked"
grep -qx 'On Top=0' "$ini" || fail "On Top not written as 0: $(cat "$ini")"
expect_stacking below "Always On Top unticked"
tray_menu_opens "after Always On Top was unticked"

settings_ok toggle "Always On Top ticked"
grep -qx 'On Top=1' "$ini" || fail "On Top not written as 1: $(cat "$ini")"
expect_stacking above "Always On Top ticked"
tray_menu_opens "after Always On Top was ticked"

settings_ok keep "Settings OK without a change"
expect_stacking above "Settings OK without a change"
tray_menu_opens "after Settings OK without a change"

# A double click on the icon still opens Add New Item.
xdotool mousemove "$icon_x" "$icon_y" click --repeat 2 --delay 80 1
add=$(wait_window '^Add New Item$') || fail "a double click on the tray icon opened no Add New Item"
focus "$add"
xdotool key Escape
wait_gone "$add" || fail "Escape did not close Add New Item"

# Dragging the face moves the calendar: the window manager moves it from the moment the mouse
# has moved a few pixels, or the window follows the mouse itself.
read -r x y w h < <(frame_geometry "$calendar")
xdotool mousemove $((x + w / 2)) $((y + h / 2)) mousedown 1
sleep 0.1
for step in 1 2 3 4 5 6 7 8 9 10; do
  xdotool mousemove $((x + w / 2 - 10 * step)) $((y + h / 2 + 6 * step))
  sleep 0.05
done
xdotool mouseup 1
moved=""
for _ in $(seq 1 30); do
  read -r nx ny _ _ < <(frame_geometry "$calendar")
  ((x - nx >= 90 && x - nx <= 100 && ny - y >= 54 && ny - y <= 60)) && { moved=yes; break; }
  sleep 0.1
done
[[ -n $moved ]] || fail "a drag by (-100, 60) moved the calendar from $x $y to $nx $ny"

exit_through_menu "$icon_x" "$icon_y"
echo "PASS"
