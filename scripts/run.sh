#!/usr/bin/env bash
# Builds a Release, lays out the program folder dist/Tidewell and starts Tidewell from it.
# Without a display, runs it on a virtual one and saves a screenshot.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" build run

build="$root/build-release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTIDEWELL_TESTS=OFF
cmake --build "$build" -j"$(nproc)" --target Tidewell
program="$root/dist/Tidewell"
cmake --install "$build" --prefix "$program" --component portable >/dev/null
cd "$program"

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec ./Tidewell
fi

# Headless: a virtual display laid out as a desktop (openbox, and a tint2 panel with its
# notification area), and pictures of the whole screen: the welcome of a first start, then
# the calendar with its icon in the panel.
shot="$root/dist/screenshot.png"
welcome_shot="$root/dist/screenshot-welcome.png"
rm -f "$shot" "$welcome_shot"
"$root/scripts/with_x11.sh" bash -c '
  set -euo pipefail
  shot=$1 welcome_shot=$2
  QT_QPA_PLATFORM=xcb ./Tidewell &
  app=$!
  trap "kill $app 2>/dev/null || true" EXIT
  visible() { { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; } | head -n1; }
  # The screen once two looks a moment apart are alike: every window drawn.
  settled_shot() {
    local last="" now
    for _ in $(seq 1 50); do
      now=$(import -window root png:- | md5sum)
      [[ $now == "$last" ]] && break
      last=$now
      sleep 0.1
    done
    import -window root "$1"
  }
  # The panel holds the icon: its window tree names the program.
  icon_in_panel() {
    local panel
    panel=$(xdotool search --classname tint2 2>/dev/null | head -n1) || return 1
    xwininfo -tree -id "$panel" 2>/dev/null | grep -q "\"Tidewell\""
  }
  for _ in $(seq 1 300); do
    kill -0 "$app" 2>/dev/null || { echo "Tidewell ended at start" >&2; exit 1; }
    welcome=$(visible "^It'"'"'s time for me to \.\.\.$")
    if [[ -n $welcome ]]; then
      settled_shot "$welcome_shot"
      xdotool windowfocus --sync "$welcome" 2>/dev/null || true
      xdotool key Escape
    fi
    icon_in_panel && break
    sleep 0.1
  done
  icon_in_panel || { echo "no tray icon in the panel" >&2; exit 1; }
  settled_shot "$shot"
' shot "$shot" "$welcome_shot"
echo "No display here: Tidewell ran on a virtual one. Screenshot: $shot"
[[ -e $welcome_shot ]] && echo "The welcome of its first start: $welcome_shot"
exit 0
