#!/usr/bin/env bash
# Installs the Debian packages that a task needs, through sudo when not root.
# Usage: deps.sh <set>...   sets: build run test bench package
set -euo pipefail

declare -A sets=(
  [build]="cmake g++ make pkg-config qt6-base-dev libqt6sql6-sqlite libxcb1-dev libxcb-shape0-dev libxcb-screensaver0-dev libsimpleini-dev libical-dev qtkeychain-qt6-dev fonts-liberation qt6-l10n-tools qt6-tools-dev libsqlite3-dev"
  [run]="alsa-utils xvfb openbox tint2 xdotool x11-utils x11-xserver-utils imagemagick qt6-translations-l10n"
  [test]="libgtest-dev libgmock-dev googletest xvfb openbox tint2 xdotool x11-utils x11-xserver-utils imagemagick dbus faketime libfaketime sqlite3 xclip desktop-file-utils appstream lintian man-db groff-base dpkg-dev khal stress-ng curl radicale xandikos python3-caldav gnome-keyring libsecret-tools openssl qt6ct python3 python3-icalendar python3-recurring-ical-events qt6-translations-l10n qt6-l10n-tools clang libclang-rt-14-dev"
  [package]="dpkg-dev"
  [bench]="libbenchmark-dev xvfb openbox tint2 xdotool x11-utils x11-xserver-utils dbus faketime libfaketime sqlite3 gcc gsimplecal orage radicale xandikos python3-caldav vdirsyncer time python3"
)
# A third CalDAV server for the sync tests: DAViCal, on a PostgreSQL and an Apache the test starts.
sets[test]+=" davical postgresql apache2 libapache2-mod-php"

wanted=()
for set in "$@"; do
  [[ -n "${sets[$set]:-}" ]] || { echo "unknown package set: $set" >&2; exit 2; }
  read -r -a list <<<"${sets[$set]}"
  wanted+=("${list[@]}")
done

missing=()
for pkg in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get -o DPkg::Lock::Timeout=600 update
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y "${missing[@]}"
