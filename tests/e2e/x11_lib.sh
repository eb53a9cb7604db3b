# Helpers shared by the X11 end-to-end scripts. The sourcing script defines `alive`, which
# tells whether the program under test still runs.

# libfaketime, preloaded to move the program's clock (LD_PRELOAD with FAKETIME), so that the
# PID a script holds is the program's own.
faketime_library() {
  local lib
  for lib in /usr/lib/*/faketime/libfaketime.so.1; do
    [[ -e $lib ]] && { echo "$lib"; return 0; }
  done
  return 1
}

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

# A visible window of the program that is not in the given list (a menu, a chooser), polled
# for up to $2 tenths of a second.
wait_new_window() {
  local found
  for _ in $(seq 1 "${2:-100}"); do
    found=$(comm -13 <(echo "$1") <(visible_windows) | head -n1)
    [[ -n "$found" ]] && { echo "$found"; return 0; }
    alive || return 1
    sleep 0.1
  done
  return 1
}

# The item file's rows (date|time|title) once they are the expected ones, polled for up to 30 s
# while the program runs; the rows as last read go to $items_read either way.
wait_items() { # item file, expected rows
  for _ in $(seq 1 300); do
    items_read=$(sqlite3 "$1" "select date, time, title from addtable" 2>/dev/null || true)
    [[ "$items_read" == "$2" ]] && return 0
    alive || return 1
    sleep 0.1
  done
  return 1
}

wait_gone() {
  for _ in $(seq 1 100); do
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
  # --sync can wait long for a focus that does not come: bounded, then given once without it.
  timeout 10 xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  sleep 0.2
}

# A reminder popup once it has slid up into its place at the bottom right of the screen.
wait_slid_up() { # popup window
  local sw sh x y
  read -r sw sh < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
  for _ in $(seq 1 100); do
    read -r x y _ _ < <(frame_geometry "$1")
    ((x == sw - 210 && y == sh - 175)) && return 0
    alive || return 1
    sleep 0.1
  done
  return 1
}

# A widget's x y width height inside its dialog's client area, from a .ui file.
ui_rect() { # file, widget name
  awk -v name="name=\"$2\"" 'index($0, name) { on = 1 }
    on && /<rect>/ { gsub(/<[^>]*>/, " "); print $1, $2, $3, $4; found = 1; exit }
    END { exit !found }' "$1" || fail "no $2 in $1"
}

# Clicks into a widget of a dialog: at its centre, or at its left end (an editable list's
# text, not its arrow). The window's geometry is that of its client area, framed or not.
click_widget() { # window, .ui file, widget name, [left|centre]
  local x y w h wx wy
  read -r x y w h < <(ui_rect "$2" "$3")
  read -r wx wy _ _ < <(geometry "$1")
  if [[ ${4:-centre} == left ]]; then
    xdotool mousemove $((wx + x + 8)) $((wy + y + h / 2)) click 1
  else
    xdotool mousemove $((wx + x + w / 2)) $((wy + y + h / 2)) click 1
  fi
}

# Waits for the program (pid in $pid) to end, and fails unless it ended with status 0.
wait_exit() { # what failed when it did not end
  for _ in $(seq 1 100); do
    alive || break
    sleep 0.1
  done
  alive && fail "$1"
  local status=0
  wait "$pid" || status=$?
  pid=""
  [[ $status -eq 0 ]] || fail "the program exited with status $status"
}

# The child of the root window that holds a window: the window itself, or the frame a window
# manager put around it.
toplevel_of() {
  local id=$1 parent root
  root=$(xwininfo -root | awk '/Window id:/ { print $4; exit }')
  while :; do
    parent=$(xwininfo -children -id "$id" 2>/dev/null | awk '/Parent window id:/ { print $4; exit }')
    [[ -z $parent || $parent == "$root" ]] && { printf '0x%x\n' "$id"; return 0; }
    id=$parent
  done
}

# The whole window on the screen, frame and caption included: x y width height.
frame_geometry() { geometry "$(toplevel_of "$1")"; }

# The viewable children of the root window, top-most first (xwininfo lists them that way),
# without the window manager's 1x1 helper windows.
viewable_stack() {
  local id
  for id in $(xwininfo -root -children | awk '/^ +0x[0-9a-f]+ / { print $1 }'); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
    read -r _ _ w h < <(geometry "$id")
    ((w > 1 || h > 1)) && echo "$id"
  done
  return 0
}

# tint2's panel window, in hex; fails while there is no panel.
tint2_window() {
  local id
  id=$(xdotool search --classname tint2 2>/dev/null | head -n1)
  [[ -n $id ]] || return 1
  printf '0x%x\n' "$id"
}

# The tray icon: an embedded window named Tidewell inside tint2's panel; prints its id and
# the screen position of its centre.
# The tree is read again when a window in it goes away during the read (BadWindow).
tray_icon() {
  local tint tree
  tint=$(tint2_window) || return 1
  for _ in 1 2 3 4 5; do
    tree=$(xwininfo -tree -id "$tint" 2>/dev/null) && break
    sleep 0.05
  done
  awk '/"Tidewell"/ {
    split($NF, p, "+"); split($(NF - 1), s, "[x+]")
    print $1, p[2] + int(s[1] / 2), p[3] + int(s[2] / 2); found = 1; exit }
    END { exit !found }' <<<"$tree"
}

# The tray icon once it is there, polled for up to $1 tenths of a second: its id and centre.
wait_tray_icon() {
  local icon
  for _ in $(seq 1 "${1:-100}"); do
    icon=$(tray_icon) && { echo "$icon"; return 0; }
    alive || return 1
    sleep 0.1
  done
  return 1
}

# A right click at a point of the screen opens a menu of the program: prints the menu's id.
# A click that opened nothing within 3 s (one that came while a window of the program was
# still going) is given again, three clicks in all.
menu_at() {
  local before
  before=$(visible_windows)
  for _ in 1 2 3; do
    xdotool mousemove "$1" "$2" click 3
    wait_new_window "$before" 30 && return 0
    alive || return 1
  done
  return 1
}

# Does something to an open menu (a key, a click) until the menu is gone: again, up to 20
# times, while it stays open.
until_menu_gone() { # menu window, command...
  local menu=$1
  shift
  for _ in $(seq 1 20); do
    "$@"
    for _ in 1 2 3 4 5; do
      xwininfo -id "$menu" 2>/dev/null | grep -q IsViewable || return 0
      sleep 0.1
    done
  done
  return 1
}

# Chooses an entry of an open menu by its key. The menu takes the keyboard once it is mapped,
# a moment after it shows: a key that came before went elsewhere, so it is given again.
menu_key() { until_menu_gone "$1" xdotool key "$2"; }

# Closes an open menu with a click on an empty spot at the screen's left edge: a menu closes at
# a click outside it. Not with Escape: until the menu takes the keyboard, a key goes to the
# focused window, and Escape on the calendar ends the program.
close_menu() { until_menu_gone "$1" xdotool mousemove 5 300 click 1; }

# Exit from the menu at a point (the tray icon): the program ends with status 0.
exit_through_menu() {
  local menu
  menu=$(menu_at "$1" "$2") || fail "no menu for Exit"
  menu_key "$menu" x || fail "the menu took no x for Exit"
  wait_exit "Exit in the menu did not end the program"
}

# The panel with its notification area, started by the script (with_x11.sh run with
# TIDEWELL_X11_PANEL=none), e.g. after the program as at login.
panel_pid=""
start_panel() {
  HOME="$TIDEWELL_X11_HOME" XDG_CONFIG_HOME="$TIDEWELL_X11_HOME" \
    tint2 -c "$TIDEWELL_TINT2RC" >/dev/null 2>&1 &
  panel_pid=$!
}
stop_panel() {
  [[ -n $panel_pid ]] || return 0
  kill "$panel_pid" 2>/dev/null || true
  wait "$panel_pid" 2>/dev/null || true
  panel_pid=""
}

# The EWMH state atoms of a window, one per line.
net_wm_state() {
  xprop -id "$1" _NET_WM_STATE 2>/dev/null | sed -n 's/^_NET_WM_STATE(ATOM) = //p' | tr -d ' ' | tr ',' '\n'
}

# The calendar: a viewable top-level window named and classed Tidewell (the tray icon has the
# same name but lives inside tint2's panel). Prints its id in hex.
calendar_window() {
  local id tint=""
  tint=$(tint2_window 2>/dev/null) && tint=$(toplevel_of "$tint")
  for id in $(xdotool search --all --onlyvisible --name --class '^Tidewell$' 2>/dev/null); do
    [[ -n $tint && $(toplevel_of "$id") == "$tint" ]] && continue
    xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
    printf '0x%x\n' "$id"
    return 0
  done
  return 1
}

# Up to a minute: a start on a loaded machine (the sanitizer build beside other tests) can take
# far longer than the usual second.
wait_calendar() {
  local found
  for _ in $(seq 1 600); do
    found=$(calendar_window) && { echo "$found"; return 0; }
    alive || return 1
    sleep 0.1
  done
  return 1
}

# The whole screen saved as $TIDEWELL_E2E_SHOTS/<name>.png when that folder is given, to be
# looked at after a run; nothing otherwise.
keep_screen() { # name
  [[ -n ${TIDEWELL_E2E_SHOTS:-} ]] || return 0
  mkdir -p "$TIDEWELL_E2E_SHOTS"
  import -window root "$TIDEWELL_E2E_SHOTS/$1.png"
}

# The text of an open message box, copied with Ctrl+C as a user would; given again until
# the clipboard holds a part of the text that is known.
message_text() { # message box window, a part of its text
  local text=""
  for _ in $(seq 1 30); do
    focus "$1"
    xdotool key ctrl+c
    text=$(xclip -o -selection clipboard 2>/dev/null || true)
    [[ $text == *"$2"* ]] && { echo "$text"; return 0; }
    alive || return 1
    sleep 0.1
  done
  return 1
}
