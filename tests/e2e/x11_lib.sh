# Helpers shared by the X11 end-to-end scripts. The sourcing script defines `alive`, which
# tells whether the program under test still runs.

# The first visible window whose title matches, polled for up to $2 tenths of a second.
wait_window() {
  local found
  for _ in $(seq 1 "${2:-100}"); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [[ -n "$found" ]] && { echo "$found"; return 0; }
    alive || return 1
    sleep 0.1
  done
  return 1
}

visible_windows() { xdotool search --onlyvisible --class Tidewell 2>/dev/null | sort || true; }

# A visible window of the program that is not in the given list (a menu, a chooser).
wait_new_window() {
  local found
  for _ in $(seq 1 100); do
    found=$(comm -13 <(echo "$1") <(visible_windows) | head -n1)
    [[ -n "$found" ]] && { echo "$found"; return 0; }
    alive || return 1
    sleep 0.1
  done
  return 1
}

wait_gone() {
  for _ in $(seq 1 50); do
    xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 0
    sleep 0.1
  done
  return 1
}

geometry() { # x y width height of a window, x and y on the screen
  xwininfo -id "$1" | awk -F: '
    /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
    /^ *Width/ { w = $2 } /^ *Height/ { h = $2 }
    END { print x + 0, y + 0, w + 0, h + 0 }'
}

focus() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  sleep 0.2
}

# The calendar: a viewable child of the root window named and classed Tidewell (the tray
# icon has the same name but lives inside tint2's panel). Prints its id in hex.
calendar_window() {
  local id
  for id in $(xwininfo -root -children | awk '/^ +0x[0-9a-f]+ "Tidewell": \("Tidewell"/ { print $1 }'); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && { echo "$id"; return 0; }
  done
  return 1
}

wait_calendar() {
  local found
  for _ in $(seq 1 100); do
    found=$(calendar_window) && { echo "$found"; return 0; }
    alive || return 1
    sleep 0.1
  done
  return 1
}
