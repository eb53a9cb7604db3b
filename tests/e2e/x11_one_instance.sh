#!/usr/bin/env bash
# One reminder engine per profile and display: two starts in the same second with an item
# due give one program, one tray icon and exactly one popup; a later start brings the running
# calendar to the front and ends with status 0; another profile runs beside it.
# Usage (inside scripts/with_x11.sh): x11_one_instance.sh <built program folder> <res folder>
set -euo pipefail
built=$1

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/program" "$work/config" "$work/other" "$work/run"
chmod 700 "$work/run"
cp "$built/Tidewell" "$built/Image.bmp" "$work/program/"
printf '[CalendarConfiguration]\nFirst Use=0\nOn Top=0\n' >"$work/config/Tidewell.INI"
printf '[CalendarConfiguration]\nFirst Use=0\n' >"$work/other/Tidewell.INI"
db="$work/program/calendar.dat"

fail() { echo "FAIL ($TIDEWELL_X11_WM): $*" >&2; exit 1; }
pid=""
alive() { [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; }

# shellcheck source=x11_lib.sh
source "$(dirname "$0")/x11_lib.sh"

faketime_lib=$(faketime_library) || fail "libfaketime is not installed (Debian package libfaketime)"

# The item's minute comes 5 s after the start: the first check (20 s) shows it.
sqlite3 "$db" "CREATE TABLE addtable (date TEXT, time TEXT, title TEXT, matter TEXT, wave TEXT,
  delbool BOOLEAN, prepare TEXT); INSERT INTO addtable (date, time, title, matter, wave)
  VALUES ('3-7-2027', '14:37', 'Tea', 'Brew the tea', '');"

cd "$work"
start() { # config folder
  env XDG_CONFIG_HOME="$1" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb \
    LD_PRELOAD="$faketime_lib" FAKETIME="@2027-03-07 14:36:55" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    "$work/program/Tidewell" &
  pids+=($!)
}
ended_with_0() { # pid: ended within 10 s with status 0
  for _ in $(seq 1 100); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$1" 2>/dev/null && return 1
  wait "$1"
}

# Two starts at once: one of them ends at once, with status 0.
start "$work/config"
start "$work/config"
first=${pids[0]} second=${pids[1]}
for _ in $(seq 1 100); do
  kill -0 "$first" 2>/dev/null && kill -0 "$second" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$first" 2>/dev/null && kill -0 "$second" 2>/dev/null; then
  fail "two instances run for the same profile"
fi
if kill -0 "$first" 2>/dev/null; then pid=$first; ender=$second; else pid=$second; ender=$first; fi
ended_with_0 "$ender" || fail "the second start did not end with status 0"
calendar=$(wait_calendar) || fail "no calendar window"

tray_icons() { xwininfo -tree -id "$(tint2_window)" | grep -c '"Tidewell"' || true; }
(($(tray_icons) == 1)) || fail "$(tray_icons) tray icons, not one"

# The due item: exactly one popup.
popup=$(wait_window "^It's time for me to \.\.\.$" 400) || fail "no reminder popup"
focus "$popup"
xdotool key Escape
wait_gone "$popup" || fail "Escape did not close the popup"
# Retired once its popup closed; no other popup came for it.
for _ in $(seq 1 100); do
  [[ -z $(sqlite3 "$db" "select title from addtable" 2>/dev/null) ]] && break
  sleep 0.1
done
[[ -z $(sqlite3 "$db" "select title from addtable") ]] || fail "the item stayed after its popup"
popups=$({ xdotool search --onlyvisible --name "^It's time for me to \.\.\.$" 2>/dev/null || true; } | wc -l)
((popups == 0)) || fail "$popups more reminder popups for one item"

# A later start: the running calendar comes to the front, and the start ends with status 0.
timeout 10 xdotool windowactivate --sync "$(tint2_window)" 2>/dev/null || true
start "$work/config"
ended_with_0 "${pids[-1]}" || fail "a later start did not end with status 0"
alive || fail "the running program ended when another start came"
active=""
for _ in $(seq 1 30); do
  active=$(xprop -root _NET_ACTIVE_WINDOW | awk '{ print $NF }')
  [[ $((active)) == $((calendar)) ]] && break
  sleep 0.1
done
[[ $TIDEWELL_X11_WM == none || $((active)) == $((calendar)) ]] \
  || fail "the calendar did not come to the front: active window $active, calendar $calendar"

# Another profile is another user's program: it runs.
start "$work/other"
for _ in $(seq 1 100); do
  (($(tray_icons) == 2)) && break
  kill -0 "${pids[-1]}" 2>/dev/null || break
  sleep 0.1
done
kill -0 "${pids[-1]}" 2>/dev/null || fail "a start with another profile did not run"
(($(tray_icons) == 2)) || fail "the other profile's program showed no tray icon of its own"
kill "${pids[-1]}"
wait "${pids[-1]}" 2>/dev/null || true

# Exit in the first one's menu ends it with status 0. The panel drops the other one's icon
# a moment after it ends, and a tree read meanwhile can fail: wait until one icon is left.
for _ in $(seq 1 50); do
  (($(tray_icons) == 1)) && break
  sleep 0.1
done
(($(tray_icons) == 1)) || fail "$(tray_icons) tray icons after the other profile's program ended"
read -r _ icon_x icon_y < <(wait_tray_icon) || fail "no tray icon"
exit_through_menu "$icon_x" "$icon_y"
echo "PASS"
