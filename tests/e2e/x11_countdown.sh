#!/usr/bin/env bash
# The shut-down countdown, under openbox with tint2 as the tray host: at Off Time it comes
# while Missed Reminders still stands (the list holds no check back); the tray icon's menu
# opens while both stand; Enter on it is Cancel, never the power-off; and Cancel spares the
# computer for the rest of that minute: the checks go on (a reminder of the next minute pops
# up) without a second countdown and without a power-off.
# The power-off is asked of logind on the system bus: here a bus address where nothing
# listens, so that no run can switch the machine off; the program's own log says whether it
# asked. The program runs under libfaketime at twice the script's speed, from 14:36:50, so its
# checks come every 10 s and its countdown lasts 7.5 s.
# Usage (inside scripts/with_x11.sh): x11_countdown.sh <built program folder> <res folder>
set -euo pipefail
built=$1
res=$2

work=$(mktemp -d)
pid=""
trap '[[ -z "$pid" ]] || kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/program" "$work/config"
cp "$built/Tidewell" "$res/Image.bmp" "$work/program/"
printf '[CalendarConfiguration]\nFirst Use=0\nIs ForceOff=1\nOff Time=14:37\n' >"$work/config/Tidewell.INI"
db="$work/program/calendar.dat"
log="$work/program.log"

fail() { echo "FAIL: $*" >&2; [[ ! -s $log ]] || sed 's/^/  log: /' "$log" >&2; exit 1; }

for tool in xdotool xwininfo sqlite3; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

# shellcheck source=x11_lib.sh
source "$(dirname "$0")/x11_lib.sh"
faketime_lib=$(faketime_library) || fail "libfaketime is not installed (Debian package libfaketime)"

alive() { kill -0 "$pid" 2>/dev/null; }
countdowns() { xdotool search --onlyvisible --name '^Shut Down Your Computer$' 2>/dev/null || true; }

# Missed this morning; one for the minute after Off Time.
sqlite3 "$db" <<'SQL'
CREATE TABLE addtable (date TEXT, time TEXT, title TEXT, matter TEXT, wave TEXT, delbool BOOLEAN, prepare TEXT);
INSERT INTO addtable (date, time, title, matter) VALUES
  ('3-7-2027', '08:00', 'Missed', 'm'),
  ('3-7-2027', '14:38', 'After', 'the minute after Off Time');
SQL

cd "$work"
env XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb LD_PRELOAD="$faketime_lib" \
  FAKETIME="@2027-03-07 14:36:50 x2" \
  DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/no-system-bus" \
  QT_LOGGING_RULES="tidewell.engine.debug=true;tidewell.platform.debug=true" \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  "$work/program/Tidewell" 2>"$log" &
pid=$!
wait_calendar >/dev/null || fail "no calendar window"
read -r _ icon_x icon_y < <(wait_tray_icon) || fail "no tray icon inside tint2"
missed=$(wait_window '^Missed Reminders$' 100) || fail "no Missed Reminders at start"

countdown=$(wait_window '^Shut Down Your Computer$' 600) || fail "no countdown at Off Time"
xwininfo -id "$missed" | grep -q IsViewable || fail "Missed Reminders went away by itself"
keep_screen countdown

# The tray lives under both.
menu=$(menu_at "$icon_x" "$icon_y") || fail "a right click on the tray icon opened no menu while the countdown stood"
close_menu "$menu" || fail "a click outside did not close the tray menu"

# Enter is Cancel.
focus "$countdown"
xdotool key Return
wait_gone "$countdown" || fail "Enter did not close the countdown"
grep -q 'countdown: cancelled' "$log" || fail "Enter on the countdown was not Cancel"

# The next minute's reminder comes; no countdown again meanwhile.
popup=""
for _ in $(seq 1 600); do
  [[ -z $(countdowns) ]] || fail "the countdown came again after Cancel"
  popup=$(xdotool search --onlyvisible --name "^It's time for me to \.\.\.$" 2>/dev/null | head -n1 || true)
  [[ -n $popup ]] && break
  alive || fail "the program ended"
  sleep 0.1
done
[[ -n $popup ]] || fail "no reminder for the minute after Off Time"
[[ -z $(countdowns) ]] || fail "the countdown came again after Cancel"
(($(grep -c 'the countdown shown' "$log") == 1)) || fail "the countdown was shown more than once"
grep -q 'PowerOff' "$log" && fail "the power-off was asked for after Cancel"

focus "$popup"
xdotool key Escape
wait_gone "$popup" || fail "Escape did not close the popup"
click_widget "$missed" "$res/dialogs/missed.ui" IDC_KEEP
wait_gone "$missed" || fail "Keep did not close Missed Reminders"
exit_through_menu "$icon_x" "$icon_y"
echo "PASS"
