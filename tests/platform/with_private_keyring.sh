#!/bin/sh
# Runs a command on a private session bus, in a private home, so that it never reaches the
# user's own keyring. With "daemon" a gnome-keyring-daemon (secrets only, its login
# collection made and unlocked with a throwaway password) serves the bus; with "none" nothing
# does, and as the bus starts no services on demand, nothing will.
# Usage: with_private_keyring.sh daemon|none command [args...]
set -eu
mode=${1:?usage: with_private_keyring.sh daemon|none command [args...]}
shift
case $mode in daemon|none) ;; *) echo "unknown mode: $mode" >&2; exit 2 ;; esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config"
export XDG_CACHE_HOME="$work/home/cache" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" && mkdir -m 0700 "$XDG_RUNTIME_DIR"
# KWallet is tried first on a KDE desktop; this is about the Secret Service.
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_KEYRING_CONTROL
export TIDEWELL_PRIVATE_KEYRING="$mode"

# A session bus without service directories: no D-Bus activation.
cat >"$work/bus.conf" <<'CONF'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF

dbus-run-session --config-file="$work/bus.conf" -- sh -c '
  set -eu
  mode=$1
  shift
  if [ "$mode" = daemon ]; then
    printf throwaway | gnome-keyring-daemon --foreground --unlock --components=secrets \
      >"$HOME/keyring.log" 2>&1 &
    daemon=$!
    trap "kill $daemon 2>/dev/null || true" EXIT
    owned() {
      dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets | grep -q "boolean true"
    }
    tries=0
    until owned; do
      tries=$((tries + 1))
      if [ $tries -gt 600 ] || ! kill -0 $daemon 2>/dev/null; then
        echo "gnome-keyring-daemon did not take the Secret Service name" >&2
        cat "$HOME/keyring.log" >&2
        exit 1
      fi
      sleep 0.1
    done
  fi
  "$@"
' sh "$mode" "$@"
