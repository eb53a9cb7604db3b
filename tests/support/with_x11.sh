#!/usr/bin/env bash
# Runs a command against a private X server (Xvfb, 1280x1024) with tint2 as the tray host.
# Usage: with_x11.sh command [args...]
set -euo pipefail

workdir=$(mktemp -d)
cleanup() {
  [[ -n "${tint_pid:-}" ]] && kill "$tint_pid" 2>/dev/null || true
  [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$workdir"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the given descriptor.
exec 5>"$workdir/display"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp >"$workdir/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 200); do
  [[ -s "$workdir/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$workdir/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
export DISPLAY=":$(head -n1 "$workdir/display")"
unset WAYLAND_DISPLAY

if command -v tint2 >/dev/null; then
  tint2 >"$workdir/tint2.log" 2>&1 &
  tint_pid=$!
  # The tray host owns the system-tray selection once it is ready.
  for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 || true
    if xdotool search --classname tint2 >/dev/null 2>&1; then break; fi
    sleep 0.05
  done
fi

"$@"
