#!/usr/bin/env bash
# End to end under a dark desktop palette (Fusion with qt6ct's "darker" scheme): the welcome
# popup and Add New Item keep dark text on their light paper, while an edit field, which is
# not on the paper, takes the dark theme. Measured on screenshots.
# Usage (inside scripts/with_x11.sh): x11_dark.sh <built program folder> <res folder>
set -euo pipefail
built=$1
res=$2

work=$(mktemp -d)
pid=""
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/program" "$work/config/qt6ct"
cp "$built/Tidewell" "$res/Image.bmp" "$work/program/"

fail() { echo "FAIL: $*" >&2; exit 1; }
alive() { kill -0 "$pid" 2>/dev/null; }
# shellcheck source=x11_lib.sh
source "$(dirname "$0")/x11_lib.sh"

scheme=/usr/share/qt6ct/colors/darker.conf
[[ -r $scheme ]] || fail "qt6ct's colour schemes are not installed"
printf '[Appearance]\nstyle=Fusion\ncustom_palette=true\ncolor_scheme_path=%s\n' "$scheme" \
  >"$work/config/qt6ct/qt6ct.conf"

# The grey levels of a widget's area on the screen: "darkest mean", 0 to 255.
levels() { # window, .ui file, widget name
  local x y w h wx wy
  read -r x y w h < <(ui_rect "$2" "$3")
  read -r wx wy _ _ < <(geometry "$1")
  import -window root -crop "${w}x${h}+$((wx + x))+$((wy + y))" +repage -colorspace Gray "$work/area.png"
  convert "$work/area.png" -format '%[fx:int(255*minima)] %[fx:int(255*mean)]\n' info:
}

XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORMTHEME=qt6ct QT_QPA_PLATFORM=xcb "$work/program/Tidewell" &
pid=$!

# The very first start greets in the reminder popup.
popup=$(wait_window "^It's time for me to \.\.\.$") || fail "no welcome popup"
wait_slid_up "$popup" || fail "the welcome did not slide up"
read -r darkest mean < <(levels "$popup" "$res/dialogs/remind.ui" IDC_MESSAGE)
((mean > 120)) || fail "the popup's paper is not light (mean $mean): no texture?"
((darkest < 90)) || fail "the popup's text is not dark on its paper (darkest $darkest, mean $mean)"
focus "$popup"
xdotool key Escape
wait_gone "$popup" || fail "Escape did not close the welcome"

wait_calendar >/dev/null || fail "no calendar"
read -r _ icon_x icon_y < <(wait_tray_icon) || fail "no tray icon"
xdotool mousemove "$icon_x" "$icon_y" click --repeat 2 --delay 100 1
add=$(wait_window '^Add New Item$') || fail "a double click on the tray icon opened no Add New Item"
# Painted once its paper shows behind the first label (the measures below then fail on white text).
for _ in $(seq 1 100); do
  read -r _ mean < <(levels "$add" "$res/dialogs/additem.ui" staticDate)
  ((mean > 120)) && break
  sleep 0.1
done
for label in staticDate staticTitle staticDetails; do
  read -r darkest mean < <(levels "$add" "$res/dialogs/additem.ui" "$label")
  ((mean > 120)) || fail "$label: the paper is not light (mean $mean)"
  ((darkest < 90)) || fail "$label: the text is not dark on the paper (darkest $darkest, mean $mean)"
done
# The theme did reach the program: the title's edit field is dark.
read -r _ mean < <(levels "$add" "$res/dialogs/additem.ui" IDC_TITLE)
((mean < 100)) || fail "the edit field is not in the dark theme (mean $mean): was the palette applied?"
import -window root "$work/dark.png" 2>/dev/null || true
[[ -n ${TIDEWELL_SHOTS:-} ]] && cp "$work/dark.png" "$TIDEWELL_SHOTS/dark.png"
focus "$add"
xdotool key Escape
wait_gone "$add" || fail "Escape did not close Add New Item"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
echo "PASS"
