#!/usr/bin/env bash
# The installed program as a packaged one runs: laid out by `cmake --install` under /usr in a
# DESTDIR whose bin/ is read-only, started as the menu entry starts it from a folder without
# a skin. The face shows with the skin from $XDG_DATA_DIRS/tidewell; an item added from the
# tray icon is stored in $XDG_DATA_HOME/Tidewell/calendar.dat (a private folder made on first
# use, nothing written beside the executable) and pops up when its minute has come.
# Usage (inside scripts/with_x11.sh): x11_installed.sh <build dir> <res folder>
set -euo pipefail
build=$1
res=$2

work=$(mktemp -d)
pid=""
root="$work/root"
cleanup() {
  [[ -z "$pid" ]] || kill "$pid" 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in xdotool xwininfo sqlite3; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done
# shellcheck source=../e2e/x11_lib.sh
source "$(dirname "$0")/../e2e/x11_lib.sh"
faketime_lib=$(faketime_library) || fail "libfaketime is not installed (Debian package libfaketime)"

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
chmod a-w "$root/usr/bin"
mkdir -p "$work/config" "$work/cwd" "$work/run"
chmod 700 "$work/run"
printf '[CalendarConfiguration]\nFirst Use=0\n' >"$work/config/Tidewell.INI"
data="$work/data"
db="$data/Tidewell/calendar.dat"

# As in x11_tray.sh: the first check (20 s after the start) comes before the item's minute,
# the second (40 s) after it.
fake_start="2027-03-07 14:36:35"

cd "$work/cwd"
env XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$data" XDG_DATA_DIRS="$root/usr/share" \
  XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb \
  LD_PRELOAD="$faketime_lib" FAKETIME="@$fake_start" \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  "$root/usr/bin/tidewell" &
pid=$!
alive() { kill -0 "$pid" 2>/dev/null; }


# The face has the size of the skin in share/tidewell: nowhere else is there one.
calendar=$(wait_calendar) || fail "no calendar window (no skin found?)"
skin="$root/usr/share/tidewell/Image.bmp"
skin_size="$(od -An -t d4 -j 18 -N 4 "$skin" | tr -d ' ') $(od -An -t d4 -j 22 -N 4 "$skin" | tr -d ' ')"
for _ in $(seq 1 50); do
  read -r _ _ w h < <(geometry "$calendar")
  [[ "$w $h" == "$skin_size" ]] && break
  sleep 0.1
done
[[ "$w $h" == "$skin_size" ]] || fail "the face is ${w}x$h, the skin $skin_size"
[[ -d "$data/Tidewell" ]] || fail "no data folder $data/Tidewell after the start"
[[ $(stat -c %a "$data/Tidewell") == 700 ]] || fail "the data folder has mode $(stat -c %a "$data/Tidewell")"

icon=""
for _ in $(seq 1 100); do
  icon=$(tray_icon || true)
  [[ -n "$icon" ]] && break
  sleep 0.1
done
[[ -n "$icon" ]] || fail "no tray icon"
read -r _ icon_x icon_y <<<"$icon"

# A double click on the icon opens Add New Item; Enter in the details adds the item.
xdotool mousemove "$icon_x" "$icon_y" click --repeat 2 --delay 100 1
dialog=$(wait_window '^Add New Item$' 30) || fail "a double click on the tray icon opened no Add New Item"
ui="$res/dialogs/additem.ui"
focus "$dialog"
click_widget "$dialog" "$ui" IDC_HOUR left
xdotool key ctrl+a type 14
click_widget "$dialog" "$ui" IDC_MINUTE left
xdotool key ctrl+a type 37
click_widget "$dialog" "$ui" IDC_DETAILS centre
xdotool type "Brew the tea"
xdotool key Return

row="3-7-2027|14:37|Brew the tea"
got=""
for _ in $(seq 1 50); do
  got=$(sqlite3 "$db" "select date, time, matter from addtable" 2>/dev/null || true)
  [[ "$got" == "$row" ]] && break
  sleep 0.1
done
[[ "$got" == "$row" ]] || fail "$db holds [$got]"
[[ -z $(ls "$root/usr/bin" | grep -v -x -e Tidewell -e tidewell) ]] \
  || fail "something was written beside the executable: $(ls "$root/usr/bin")"
xdotool key Escape
wait_gone "$dialog" || fail "Escape did not close Add New Item"

popup=$(wait_window "^It's time for me to \.\.\.$" 900) || fail "no reminder popup within 90 s"
focus "$popup"
xdotool key Escape
wait_gone "$popup" || fail "Escape did not close the popup"
for _ in $(seq 1 50); do
  got=$(sqlite3 "$db" "select count(*) from addtable" 2>/dev/null || true)
  [[ "$got" == 0 ]] && break
  sleep 0.1
done
[[ "$got" == 0 ]] || fail "the item was not deleted after its popup"

focus "$calendar"
xdotool key Escape
wait_exit "Escape on the calendar did not end the program"
echo "PASS"
