#!/usr/bin/env bash
# Runs a command against a private X server (Xvfb, 1280x1024) with tint2 as the tray host.
# Usage: with_x11.sh command [args...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

workdir=$(mktemp -d)
cleanup() {
  [[ -n "${tint_pid:-}" ]] && kill "$tint_pid" 2>/dev/null || true
  [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$workdir"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the given descriptor. Without
# -noreset it would wipe the root window's properties whenever its last client leaves.
exec 5>"$workdir/display"
Xvfb -displayfd 5 -noreset -screen 0 1280x1024x24 -nolisten tcp >"$workdir/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 5>&-
for _ in $(seq 1 200); do
  [[ -s "$workdir/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$workdir/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
export DISPLAY=":$(head -n1 "$workdir/display")"
unset WAYLAND_DISPLAY

# There is no window manager: announce one desktop, or tint2 waits seconds for it.
xprop -root -f _NET_NUMBER_OF_DESKTOPS 32c -set _NET_NUMBER_OF_DESKTOPS 1
xprop -root -f _NET_CURRENT_DESKTOP 32c -set _NET_CURRENT_DESKTOP 0
HOME="$workdir" XDG_CONFIG_HOME="$workdir" tint2 -c "$here/tint2rc" >"$workdir/tint2.log" 2>&1 &
tint_pid=$!
for _ in $(seq 1 100); do
  xdotool search --classname tint2 >/dev/null 2>&1 && break
  sleep 0.05
done

"$@"
