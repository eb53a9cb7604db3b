#!/usr/bin/env bash
# Runs a command against a private X server (Xvfb, 1280x1024 unless TIDEWELL_X11_SCREEN says
# otherwise, e.g. 3840x2160) laid out as a desktop: a window
# manager (openbox) and a panel with a notification area (tint2).
# Usage: with_x11.sh command [args...]
# Environment: TIDEWELL_X11_WM=openbox|none (default openbox),
#              TIDEWELL_X11_PANEL=early|none (default early; with none the command starts
#              the panel itself, e.g. after the program: see tests/e2e/x11_lib.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
wm=${TIDEWELL_X11_WM:-openbox}
panel=${TIDEWELL_X11_PANEL:-early}

workdir=$(mktemp -d)
cleanup() {
  [[ -n "${tint_pid:-}" ]] && kill "$tint_pid" 2>/dev/null || true
  [[ -n "${wm_pid:-}" ]] && kill "$wm_pid" 2>/dev/null || true
  [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$workdir"
}
trap cleanup EXIT

# Programs on this display keep their run-time files (the one-instance lock) in a private
# folder when the session has none, as a login session would give them.
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
  export XDG_RUNTIME_DIR="$workdir/runtime"
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
fi

# Xvfb picks a free display itself and writes its number to the given descriptor. Without
# -noreset it would wipe the root window's properties whenever its last client leaves.
exec 5>"$workdir/display"
Xvfb -displayfd 5 -noreset -screen 0 "${TIDEWELL_X11_SCREEN:-1280x1024}x24" -nolisten tcp >"$workdir/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 5>&-
for _ in $(seq 1 200); do
  [[ -s "$workdir/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$workdir/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
export DISPLAY=":$(head -n1 "$workdir/display")"
unset WAYLAND_DISPLAY
# A desktop colour, so that windows and the panel stand out in screenshots.
xsetroot -solid '#5d7f93'

# A key held down by a slow test must not repeat into the next dialog.
xset r off

case $wm in
  openbox)
    HOME="$workdir" XDG_CONFIG_HOME="$workdir" openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
    wm_pid=$!
    # Up to a minute: on a loaded machine a start takes seconds, and a test begun before the
    # window manager would run without one.
    for _ in $(seq 1 1200); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      kill -0 "$wm_pid" 2>/dev/null || { cat "$workdir/openbox.log" >&2; exit 1; }
      sleep 0.05
    done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' \
      || { echo "openbox did not start" >&2; cat "$workdir/openbox.log" >&2; exit 1; }
    ;;
  none)
    # Announce one desktop, or tint2 waits seconds for a window manager.
    xprop -root -f _NET_NUMBER_OF_DESKTOPS 32c -set _NET_NUMBER_OF_DESKTOPS 1
    xprop -root -f _NET_CURRENT_DESKTOP 32c -set _NET_CURRENT_DESKTOP 0
    ;;
  *) echo "unknown TIDEWELL_X11_WM: $wm" >&2; exit 2 ;;
esac
export TIDEWELL_X11_WM=$wm

export TIDEWELL_TINT2RC="$here/tint2rc"
export TIDEWELL_X11_HOME="$workdir"
if [[ $panel == early ]]; then
  HOME="$workdir" XDG_CONFIG_HOME="$workdir" tint2 -c "$TIDEWELL_TINT2RC" >"$workdir/tint2.log" 2>&1 &
  tint_pid=$!
  # Until the panel's window is there (up to a minute, for a loaded machine): a test begun
  # before it would find no notification area.
  for _ in $(seq 1 1200); do
    xdotool search --classname tint2 >/dev/null 2>&1 && break
    kill -0 "$tint_pid" 2>/dev/null || { cat "$workdir/tint2.log" >&2; exit 1; }
    sleep 0.05
  done
  xdotool search --classname tint2 >/dev/null 2>&1 \
    || { echo "tint2 did not start" >&2; cat "$workdir/tint2.log" >&2; exit 1; }
fi

"$@"
