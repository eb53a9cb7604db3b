#!/usr/bin/env bash
# End to end at the scale factors desktops set on HiDPI screens: at 1, 1.5 (both ways Qt is
# told), 2 and 3 the calendar is the whole skin, scaled, at the top right of a 4K screen, its
# shape the scaled skin's, and a drag moves it as far as the mouse went.
# Usage (inside scripts/with_x11.sh with TIDEWELL_X11_SCREEN=3840x2160):
#   x11_scale.sh <built program folder> <res folder>
set -euo pipefail
built=$1
res=$2

work=$(mktemp -d)
pid=""
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/program"
cp "$built/Tidewell" "$res/Image.bmp" "$work/program/"

fail() { echo "FAIL: $*" >&2; exit 1; }
alive() { kill -0 "$pid" 2>/dev/null; }
# shellcheck source=x11_lib.sh
source "$(dirname "$0")/x11_lib.sh"

skin_w=$(od -An -t d4 -j 18 -N 4 "$res/Image.bmp" | tr -d ' ')
skin_h=$(od -An -t d4 -j 22 -N 4 "$res/Image.bmp" | tr -d ' ')
screen_w=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1] }')
round() { awk "BEGIN { printf \"%d\", ($1) + 0.5 }"; }

# The window's outline as black on white, brought back to the skin's own size.
outline() { # window, output file
  read -r x y w h < <(geometry "$1")
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$work/shot.png"
  convert "$work/shot.png" -filter point -resize "${skin_w}x${skin_h}!" \
    -fuzz 3% -fill black +opaque '#5d7f93' -fill white -opaque '#5d7f93' "$2"
}

start() { # environment assignments...
  local config
  config=$(mktemp -d -p "$work")
  printf '[CalendarConfiguration]\nFirst Use=0\n' >"$config/Tidewell.INI"
  env "$@" XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=xcb "$work/program/Tidewell" &
  pid=$!
  calendar=$(wait_calendar) || fail "$*: no calendar window"
  # Mapped, then held at its exact size: wait until the window has the size the scale gives
  # (checked again by the caller, which fails on any other).
  local scale=${1#*=} want_w want_h w h
  want_w=$(round "$skin_w * $scale")
  want_h=$(round "$skin_h * $scale")
  for _ in $(seq 1 100); do
    read -r _ _ w h < <(geometry "$calendar")
    ((w == want_w && h == want_h)) && break
    sleep 0.1
  done
}

stop() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
}

start QT_SCALE_FACTOR=1
outline "$calendar" "$work/outline-1.png"
stop

for run in QT_SCALE_FACTOR=1.5 QT_SCREEN_SCALE_FACTORS=1.5 QT_SCALE_FACTOR=2 QT_SCALE_FACTOR=3; do
  scale=${run#*=}
  start "$run"
  read -r x y w h < <(geometry "$calendar")
  want_w=$(round "$skin_w * $scale")
  want_h=$(round "$skin_h * $scale")
  ((w == want_w && h == want_h)) || fail "$run: ${w}x${h}, not the skin scaled, ${want_w}x${want_h}"
  ((x + w == screen_w)) || fail "$run: the right edge is at $((x + w)), not at the screen's $screen_w"
  want_y=$(round "$((skin_h / 5)) * $scale")
  ((y >= want_y - 1 && y <= want_y + 1)) || fail "$run: y is $y, not $want_y"

  # The whole shape, scaled: its outline brought back to the skin's size matches the one at
  # scale 1 but for the odd pixel at an edge.
  outline "$calendar" "$work/outline.png"
  differ=$(compare -metric AE "$work/outline-1.png" "$work/outline.png" null: 2>&1 || true)
  ((${differ%%.*} <= skin_w + skin_h)) || fail "$run: the outline differs from scale 1 in $differ pixels"

  # A drag in device pixels moves the window as far, but for the first step, which a window
  # manager's move may take before it takes the pointer.
  xdotool mousemove $((x + w / 2)) $((y + h / 2)) mousedown 1
  sleep 0.1
  for step in $(seq 1 10); do
    xdotool mousemove $((x + w / 2 - 30 * step)) $((y + h / 2 + 10 * step))
    sleep 0.05
  done
  xdotool mouseup 1
  moved=""
  for _ in $(seq 1 30); do
    read -r nx ny _ _ < <(geometry "$calendar")
    ((x - nx >= 266 && x - nx <= 306 && ny - y >= 86 && ny - y <= 106)) && { moved=yes; break; }
    sleep 0.1
  done
  [[ -n $moved ]] || fail "$run: a drag by (-300, 100) moved the calendar from $x $y to $nx $ny"
  stop
done
echo "PASS"
