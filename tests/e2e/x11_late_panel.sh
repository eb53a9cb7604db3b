#!/usr/bin/env bash
# The panel starts after the program, as at login, and later restarts: the tray icon appears
# within 2 s of the notification area each time and its menu opens; while there is none, the
# calendar face offers the menu.
# Usage (inside scripts/with_x11.sh, TIDEWELL_X11_PANEL=none): x11_late_panel.sh <built> <res>
set -euo pipefail
built=$1

work=$(mktemp -d)
pid=""
cleanup() {
  [[ -z "$pid" ]] || kill "$pid" 2>/dev/null || true
  stop_panel
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/program" "$work/config"
cp "$built/Tidewell" "$built/Image.bmp" "$work/program/"
printf '[CalendarConfiguration]\nFirst Use=0\n' >"$work/config/Tidewell.INI"

fail() { echo "FAIL ($TIDEWELL_X11_WM): $*" >&2; exit 1; }
alive() { kill -0 "$pid" 2>/dev/null; }

# shellcheck source=x11_lib.sh
source "$(dirname "$0")/x11_lib.sh"

tint2_window >/dev/null && fail "a panel runs already: run this under TIDEWELL_X11_PANEL=none"

cd "$work"
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$work/program/Tidewell" &
pid=$!
calendar=$(wait_calendar) || fail "no calendar window"

# Without a notification area the face offers the menu.
read -r x y w h < <(geometry "$calendar")
menu=$(menu_at $((x + w / 2)) $((y + h / 2))) || fail "with no notification area, the face offered no menu"
close_menu "$menu" || fail "a click outside did not close the face's menu"

# The icon appears within 2 s of the panel's notification area (the panel's own start-up is
# not counted: from the moment its window exists).
icon_after_panel() { # when
  start_panel
  local icon=""
  for _ in $(seq 1 100); do
    tint2_window >/dev/null && break
    sleep 0.05
  done
  tint2_window >/dev/null || fail "$1: tint2 did not start"
  icon=$(wait_tray_icon 20) || fail "$1: no tray icon within 2 s of the notification area"
  read -r _ icon_x icon_y <<<"$icon"
  # Its menu opens.
  local menu
  menu=$(menu_at "$icon_x" "$icon_y") || fail "$1: a right click on the tray icon opened no menu"
  close_menu "$menu" || fail "$1: a click outside did not close the tray menu"
}

sleep 2
icon_after_panel "panel started 2 s after the program"
stop_panel
sleep 1
alive || fail "the program ended when the panel went away"
icon_after_panel "panel restarted"

exit_through_menu "$icon_x" "$icon_y"
echo "PASS"
