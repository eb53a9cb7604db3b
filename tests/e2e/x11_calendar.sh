#!/usr/bin/env bash
# End to end on a real X server: the program starts from its own folder with a fresh profile,
# greets once in its popup, then its window is mapped at the top right in the skin's size and
# shape, stays out of the taskbar, and Escape ends it.
# Usage (inside scripts/with_x11.sh): x11_calendar.sh <built program folder> <res folder>
set -euo pipefail
built=$1
res=$2

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/program" "$work/config" "$work/elsewhere"
cp "$built/Tidewell" "$res/Image.bmp" "$work/program/"

fail() { echo "FAIL: $*" >&2; exit 1; }

alive() { kill -0 "$pid" 2>/dev/null; }

# shellcheck source=x11_lib.sh
source "$(dirname "$0")/x11_lib.sh"

# Started from another folder, as from a launcher: the skin is found beside the program.
cd "$work/elsewhere"
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$work/program/Tidewell" &
pid=$!

# Wait for a visible window with the given title.
wait_window() {
  local found=""
  for _ in $(seq 1 200); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [[ -n "$found" ]] && { echo "$found"; return 0; }
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# The very first start greets in the reminder popup before the calendar appears.
popup=$(wait_window "^It's time for me to \.\.\.$") || fail "no first-run welcome"
grep -q "^First Use=0$" "$work/config/Tidewell.INI" || fail "First Use was not written before the welcome"
calendar_window >/dev/null && fail "the calendar came before the welcome closed"
timeout 10 xdotool windowfocus --sync "$popup" 2>/dev/null || xdotool windowfocus "$popup"
sleep 0.2
xdotool key Escape


wid=""
for _ in $(seq 1 200); do
  wid=$(calendar_window || true)
  [[ -n "$wid" ]] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended before showing its window"
  sleep 0.05
done
[[ -n "$wid" ]] || fail "no calendar window was mapped"

# The skin's size, from its BMP header.
skin_w=$(od -An -t d4 -j 18 -N 4 "$res/Image.bmp" | tr -d ' ')
skin_h=$(od -An -t d4 -j 22 -N 4 "$res/Image.bmp" | tr -d ' ')
screen_w=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1] }')

info=$(xwininfo -id "$wid")
field() { awk -F: -v k="$1" '$1 ~ k { gsub(/ /, "", $2); print $2 }' <<<"$info"; }
[[ $(field "Absolute upper-left X") == $((screen_w - skin_w)) ]] || fail "x: $(field 'Absolute upper-left X')"
[[ $(field "Absolute upper-left Y") == $((skin_h / 5)) ]] || fail "y: $(field 'Absolute upper-left Y')"
[[ $(field "Width") == "$skin_w" ]] || fail "width: $(field Width)"
[[ $(field "Height") == "$skin_h" ]] || fail "height: $(field Height)"

# Shaped: the bounding shape is the card, smaller than the window's rectangle.
shape=$(xwininfo -shape -id "$wid")
grep -q "Window shape extents" <<<"$shape" || fail "no shape: $shape"
ext_w=$(awk '/Window shape extents/ { for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+x[0-9]+/) { split($i, d, /[x+-]/); print d[1] } }' <<<"$shape")
[[ -n "$ext_w" && "$ext_w" -le "$skin_w" ]] || fail "shape extents: $shape"

xprop -id "$wid" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR \
  || fail "not kept out of the taskbar: $(xprop -id "$wid" _NET_WM_STATE)"

# Escape while the window has the focus ends the program.
timeout 10 xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
sleep 0.2
xdotool key Escape
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
if kill -0 "$pid" 2>/dev/null; then fail "Escape did not end the program"; fi
wait "$pid" || fail "the program exited with status $?"
echo "PASS"
