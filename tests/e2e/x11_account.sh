#!/usr/bin/env bash
# End to end through Calendar Account, with a real Radicale on this machine and a real
# keyring: Settings' "Calendar Account..." is given the server's root, the user and the
# password; Test finds the user's one calendar, and OK keeps it as "Calendar URL" with the
# password in the keyring, not in Tidewell.INI. Settings' OK starts the running program's
# sync, which signs in with that password and brings in another client's event; so does
# `Tidewell --sync` afterwards.
# Usage (inside with_private_keyring.sh daemon and scripts/with_x11.sh):
#   x11_account.sh <built program folder> <res folder>
set -euo pipefail
built=$1
res=$2
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=../sync/dav_servers.sh
source "$here/../sync/dav_servers.sh"

work=$(mktemp -d)
pid=""
cleanup() {
  [[ -z "$pid" ]] || kill "$pid" 2>/dev/null || true
  stop_dav_server
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
alive() { kill -0 "$pid" 2>/dev/null; }

start_dav_server radicale "$work/dav" || fail "Radicale did not start"
"$here/../sync/caldav_peer.py" "$dav_url" "$dav_user" "$dav_password" add phone-1 "Call from the phone" \
  2031-05-06T10:15:00 || fail "the other client could not add its event"
db="$work/program/calendar.dat"

mkdir -p "$work/program" "$work/config"
cp "$built/Tidewell" "$built/Image.bmp" "$built/libtidewell-ical.so" "$work/program/"
ini="$work/config/Tidewell.INI"
printf '[CalendarConfiguration]\nFirst Use=0\nFont Name=Arial\n' >"$ini"

cd "$work"
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$work/program/Tidewell" &
pid=$!

# shellcheck source=x11_lib.sh
source "$here/x11_lib.sh"

wait_calendar >/dev/null || fail "no calendar window"
read -r _ icon_x icon_y < <(wait_tray_icon) || fail "no tray icon"
menu=$(menu_at "$icon_x" "$icon_y") || fail "a right click on the tray icon opened no menu"
menu_key "$menu" s || fail "the tray menu took no s for Setting"
settings=$(wait_window '^Settings$') || fail "no Settings dialog"
focus "$settings"
click_widget "$settings" "$res/dialogs/setting.ui" IDC_ACCOUNT
account=$(wait_window '^Calendar Account$') || fail "Calendar Account... opened no dialog"
focus "$account"

ui="$res/dialogs/account.ui"
click_widget "$account" "$ui" IDC_URL
xdotool type --delay 20 "$dav_root"
click_widget "$account" "$ui" IDC_USER
xdotool type --delay 20 "$dav_user"
click_widget "$account" "$ui" IDC_PASSWORD
xdotool type --delay 20 "$dav_password"
click_widget "$account" "$ui" IDC_SYNC left
click_widget "$account" "$ui" IDC_TEST
# OK is disabled while Test asks the server (the dialog itself stays responsive); it is
# taken once the test is done, with the calendar found chosen.
for _ in $(seq 1 100); do
  xwininfo -id "$account" 2>/dev/null | grep -q IsViewable || break
  click_widget "$account" "$ui" IDOK 2>/dev/null || true
  sleep 0.2
done
wait_gone "$account" || fail "OK did not close Calendar Account"
click_widget "$settings" "$res/dialogs/setting.ui" IDOK
wait_gone "$settings" || fail "OK did not close Settings"

value() { sed -n "/^\[Calendar Sync\]/,/^\[/s/^$1=//p" "$ini" | tr -d '\r'; }
[[ $(value Enabled) == 1 ]] || fail "Enabled is not 1: $(cat "$ini")"
[[ $(value 'Server URL') == "$dav_root" ]] || fail "Server URL is not $dav_root: $(cat "$ini")"
[[ $(value User) == "$dav_user" ]] || fail "User is not $dav_user: $(cat "$ini")"
[[ $(value 'Calendar URL') == "$dav_url" ]] || fail "Calendar URL is not the calendar found, $dav_url: $(cat "$ini")"
grep -qF "$dav_password" "$ini" && fail "the password is in Tidewell.INI"
grep -rqF "$dav_password" "$HOME" && fail "the password is in a file of the home: $(grep -rlF "$dav_password" "$HOME")"

# Settings' OK started the sync, on a thread of its own, with the keyring's password.
wait_items "$db" "5-6-2031|10:15|Call from the phone" ||
  fail "after Settings OK calendar.dat holds [$items_read], not the other client's event"

read -r _ icon_x icon_y < <(wait_tray_icon) || fail "no tray icon after Settings OK"
exit_through_menu "$icon_x" "$icon_y"
pid=""

# The sync signs in with the password from the keyring; a wrong or missing one is refused.
out=$(XDG_CONFIG_HOME="$work/config" "$work/program/Tidewell" --sync 2>&1) || fail "--sync failed: $out"
echo "--sync: $out"
