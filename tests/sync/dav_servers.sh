# shellcheck shell=bash
# Starts and stops real CalDAV servers on 127.0.0.1 for the sync tests; sourced by them.
# start_dav_server <radicale|xandikos> <folder>: sets dav_url (the user's calendar collection),
# dav_user and dav_password (empty for Xandikos, which leaves logins to a proxy), dav_pid.
# The calendar "work" is made empty for each start.
# restart_dav_server: the stopped server again, on the same folder and port.

free_port() {
  /usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()'
}

wait_dav_up() { # url, user, password
  local code
  for _ in $(seq 1 200); do
    code=$(curl -s -o /dev/null -w '%{http_code}' ${2:+-u "$2:$3"} -X PROPFIND -H 'Depth: 0' "$1" || true)
    [[ "$code" =~ ^2 ]] && return 0
    kill -0 "$dav_pid" 2>/dev/null || { echo "FAIL: the CalDAV server ended at start" >&2; return 1; }
    sleep 0.1
  done
  echo "FAIL: the CalDAV server at $1 did not answer ($code)" >&2
  return 1
}

launch_dav_server() { # kind, folder; on $dav_port
  dav_kind=$1
  dav_dir=$2
  case "$1" in
    radicale) /usr/bin/radicale --config "$2/config" >>"$2/server.log" 2>&1 & ;;
    xandikos) xandikos --defaults -d "$2/data" -l 127.0.0.1 -p "$dav_port" >>"$2/server.log" 2>&1 & ;;
  esac
  dav_pid=$!
}

restart_dav_server() {
  launch_dav_server "$dav_kind" "$dav_dir"
  if [[ "$dav_kind" == radicale ]]; then
    wait_dav_up "$dav_root$dav_user/" "$dav_user" "$dav_password"
  else
    wait_dav_up "$dav_url"
  fi
}

start_dav_server() { # kind, folder
  local kind=$1 dir=$2 port
  mkdir -p "$dir"
  port=$(free_port)
  dav_port=$port
  case "$kind" in
    radicale)
      dav_user=ann
      dav_password="s3cret pass:word"
      printf '%s:%s\n' "$dav_user" "$dav_password" >"$dir/users"
      cat >"$dir/config" <<CONF
[server]
hosts = 127.0.0.1:$port
[auth]
type = htpasswd
htpasswd_filename = $dir/users
htpasswd_encryption = plain
[storage]
filesystem_folder = $dir/collections
[logging]
level = warning
CONF
      launch_dav_server radicale "$dir"
      dav_root="http://127.0.0.1:$port/"
      wait_dav_up "$dav_root$dav_user/" "$dav_user" "$dav_password" || return 1
      dav_url="http://127.0.0.1:$port/$dav_user/work/"
      curl -sf -u "$dav_user:$dav_password" -X MKCALENDAR "$dav_url" >/dev/null ||
        { echo "FAIL: MKCALENDAR on radicale" >&2; return 1; }
      ;;
    xandikos)
      dav_user=""
      dav_password=""
      launch_dav_server xandikos "$dir"
      dav_root="http://127.0.0.1:$port/"
      dav_url="http://127.0.0.1:$port/user/calendars/calendar/"
      wait_dav_up "$dav_url" || return 1
      ;;
    *) echo "unknown server $kind" >&2; return 1 ;;
  esac
}

stop_dav_server() {
  [[ -n "${dav_pid:-}" ]] || return 0
  kill "$dav_pid" 2>/dev/null || true
  wait "$dav_pid" 2>/dev/null || true
  dav_pid=""
}
