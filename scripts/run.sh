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

# Headless: a virtual display with a tray host, then a screenshot of the whole screen.
shot="$root/dist/screenshot.png"
"$root/scripts/with_x11.sh" bash -c '
  QT_QPA_PLATFORM=xcb ./Tidewell &
  app=$!
  for _ in $(seq 1 200); do
    xdotool search --onlyvisible --name "^Tidewell$" >/dev/null 2>&1 && break
    sleep 0.05
  done
  sleep 1
  import -window root "$1"
  kill "$app"
' shot "$shot"
echo "No display here: Tidewell ran on a virtual one. Screenshot: $shot"
