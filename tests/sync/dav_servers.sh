# shellcheck shell=bash
# Starts and stops real CalDAV servers on 127.0.0.1 for the sync tests; sourced by them.
# start_dav_server <radicale|xandikos|davical> <folder>: sets dav_url (the user's calendar
# collection), dav_user and dav_password (empty for Xandikos, which leaves logins to a proxy),
# dav_root (the server's root), dav_discovery (where discovery starts), dav_pid.
# The calendar "work" is made empty for each start.
# restart_dav_server: the stopped server again, on the same folder and port.
# end_dav_server: stops it and removes what it kept outside the folder (DAViCal's database).
# davical_user, davical_grant_read: another DAViCal user, and its collection shared read-only.
# DAViCal runs as Debian lays it out (/davical/caldav.php under Apache, /.well-known rewritten),
# on a PostgreSQL cluster and an Apache of its own: the database listens on a socket in a private
# folder only, Apache on a free loopback port; nothing of the system's own services is used.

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

# --- DAViCal: PostgreSQL run as its own user when we are root (it refuses root), Apache's
# children as www-data (Apache refuses root too); as anyone else, both run as that user.
davical_base=""
pg_pid=""
pg_bin=""
pg_port=""
as_db_owner() { if (($(id -u) == 0)); then runuser -u postgres -- "$@"; else "$@"; fi; }

start_postgres() { # the cluster in $davical_base/pg, its socket in $davical_base/socket
  local owner=()
  # setpriv, not runuser, for our pid to be the server's own: it ends on our signal.
  (($(id -u) != 0)) || owner=(setpriv --reuid=postgres --regid=postgres --init-groups --)
  "${owner[@]}" "$pg_bin/postgres" -D "$davical_base/pg" -k "$davical_base/socket" -p "$pg_port" \
    -c listen_addresses= -c fsync=off -c synchronous_commit=off -c full_page_writes=off \
    >>"$dav_dir/server.log" 2>&1 &
  pg_pid=$!
  for _ in $(seq 1 300); do
    as_db_owner "$pg_bin/pg_isready" -q -h "$davical_base/socket" -p "$pg_port" && return 0
    kill -0 "$pg_pid" 2>/dev/null || { echo "FAIL: PostgreSQL ended at start" >&2; return 1; }
    sleep 0.1
  done
  echo "FAIL: PostgreSQL did not start" >&2
  return 1
}

stop_postgres() {
  [[ -n "$pg_pid" ]] || return 0
  kill -INT "$pg_pid" 2>/dev/null || true # a fast shutdown, its children with it
  wait "$pg_pid" 2>/dev/null || true
  pg_pid=""
}

write_apache_config() { # port -> $davical_base/apache/httpd.conf
  local modules=/usr/lib/apache2/modules php_so user_lines=""
  php_so=("$modules"/libphp*.so)
  (($(id -u) != 0)) || user_lines=$'User www-data\nGroup www-data'
  cat >"$davical_base/apache/httpd.conf" <<CONF
ServerRoot $davical_base/apache
ServerName 127.0.0.1
Listen 127.0.0.1:$1
PidFile $davical_base/apache/httpd.pid
DefaultRuntimeDir $davical_base/apache
Mutex file:$davical_base/apache default
ErrorLog $dav_dir/server.log
LogLevel warn
$user_lines
LoadModule mpm_prefork_module $modules/mod_mpm_prefork.so
LoadModule authz_core_module $modules/mod_authz_core.so
LoadModule alias_module $modules/mod_alias.so
LoadModule dir_module $modules/mod_dir.so
LoadModule mime_module $modules/mod_mime.so
LoadModule rewrite_module $modules/mod_rewrite.so
LoadModule headers_module $modules/mod_headers.so
LoadModule php_module ${php_so[0]}
StartServers 2
MinSpareServers 2
MaxSpareServers 4
MaxRequestWorkers 8
TypesConfig /etc/mime.types
DocumentRoot $davical_base/www
<Directory $davical_base/www>
  Require all granted
</Directory>
Include /etc/apache2/mods-available/php*.conf
Include /etc/apache2/sites-available/davical.conf
CONF
}

create_davical() { # user, password: a fresh cluster, DAViCal's database, the user
  local tools=/usr/share/davical/dba
  pg_bin=$(printf '%s\n' /usr/lib/postgresql/*/bin | sort -V | tail -1)
  davical_base=$(mktemp -d /tmp/tidewell-davical.XXXXXX)
  # Apache's children reach the socket; the cluster's own folder stays closed.
  chmod 711 "$davical_base"
  mkdir -p "$davical_base/pg" "$davical_base/socket" "$davical_base/apache" "$davical_base/www"
  (($(id -u) != 0)) || chown postgres: "$davical_base/pg" "$davical_base/socket"
  chmod 700 "$davical_base/pg"
  chmod 755 "$davical_base/socket"
  pg_port=$(free_port)
  as_db_owner "$pg_bin/initdb" -D "$davical_base/pg" -U postgres --auth=trust -E UTF8 --locale=C.UTF-8 \
    >>"$dav_dir/server.log" 2>&1 || { echo "FAIL: initdb" >&2; return 1; }
  start_postgres || return 1
  # Debian's /etc/davical/config.php names only the database and its user: libpq takes the
  # rest from the environment, which Apache and its PHP inherit from us.
  export PGHOST=$davical_base/socket PGPORT=$pg_port PGUSER=postgres
  (cd /tmp && as_db_owner env PGHOST="$PGHOST" PGPORT="$PGPORT" PGUSER=postgres \
    "$tools/create-database.sh" davical) 2>&1 | grep -v password >>"$dav_dir/server.log"
  # Its administrator's password, which it makes at random, is never used nor logged.
  ((PIPESTATUS[0] == 0)) || { echo "FAIL: DAViCal's create-database.sh" >&2; return 1; }
  davical_user "$1" "$2" || return 1
  write_apache_config "$dav_port"
}

# As its administration page makes a user: an account, and its principal, with no rights on
# anyone else's. "**" keeps the password as it is, which this throwaway database may.
davical_user() { # user, password
  psql -qX -v ON_ERROR_STOP=1 -v user="$1" -v password="**$2" davical >>"$dav_dir/server.log" 2>&1 <<'SQL' ||
INSERT INTO usr (active, email_ok, updated, username, password, fullname, email)
  VALUES (TRUE, current_date, current_date, :'user', :'password', :'user', :'user' || '@example.org');
INSERT INTO principal (type_id, user_no, displayname, default_privileges)
  VALUES (1, currval('usr_user_no_seq'), :'user', 0::BIT(24));
SQL
    { echo "FAIL: the DAViCal user $1 was not made" >&2; return 1; }
}

# Lets the user read (only) another user's collection, as DAViCal's sharing grants it.
davical_grant_read() { # collection path ("/keeper/shared/"), user
  psql -qX -v ON_ERROR_STOP=1 -v collection="$1" -v user="$2" davical >>"$dav_dir/server.log" 2>&1 <<'SQL' ||
INSERT INTO grants (by_collection, to_principal, privileges, is_group)
  SELECT c.collection_id, p.principal_id, privilege_to_bits('read'), FALSE
  FROM collection c, principal p JOIN usr u USING (user_no)
  WHERE c.dav_name = :'collection' AND u.username = :'user';
SQL
    { echo "FAIL: DAViCal's grant on $1 to $2" >&2; return 1; }
}

end_dav_server() {
  stop_dav_server
  [[ -n "$davical_base" ]] || return 0
  rm -rf "$davical_base"
  davical_base=""
}

launch_dav_server() { # kind, folder; on $dav_port
  dav_kind=$1
  dav_dir=$2
  case "$1" in
    radicale) /usr/bin/radicale --config "$2/config" >>"$2/server.log" 2>&1 & ;;
    xandikos) xandikos --defaults -d "$2/data" -l 127.0.0.1 -p "$dav_port" >>"$2/server.log" 2>&1 & ;;
    davical)
      [[ -n "$pg_pid" ]] || start_postgres || return 1
      # A group of its own: when it stops, Apache signals its whole process group.
      setsid /usr/sbin/apache2 -f "$davical_base/apache/httpd.conf" -DFOREGROUND >>"$2/server.log" 2>&1 &
      ;;
  esac
  dav_pid=$!
}

restart_dav_server() {
  launch_dav_server "$dav_kind" "$dav_dir" || return 1
  case "$dav_kind" in
    radicale) wait_dav_up "$dav_root$dav_user/" "$dav_user" "$dav_password" ;;
    davical) wait_dav_up "${dav_url%/*/}/" "$dav_user" "$dav_password" ;;
    *) wait_dav_up "$dav_url" ;;
  esac
}

start_dav_server() { # kind, folder
  local kind=$1 dir=$2 port
  mkdir -p "$dir"
  port=$(free_port)
  dav_port=$port
  dav_discovery="http://127.0.0.1:$port/"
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
    davical)
      dav_user=ann
      dav_password="s3cret pass:word"
      dav_dir=$dir
      create_davical "$dav_user" "$dav_password" || return 1
      launch_dav_server davical "$dir" || return 1
      dav_root="http://127.0.0.1:$port/"
      dav_url="http://127.0.0.1:$port/davical/caldav.php/$dav_user/work/"
      # What DAViCal tells its users to type. Its root answers 405 to PROPFIND and only
      # /.well-known/caldav leads on from there, which discovery does not ask for yet.
      # shellcheck disable=SC2034 # read by the scripts that source this one
      dav_discovery="http://127.0.0.1:$port/davical/caldav.php/"
      wait_dav_up "${dav_url%/*/}/" "$dav_user" "$dav_password" || return 1
      curl -sf -u "$dav_user:$dav_password" -X MKCALENDAR "$dav_url" >/dev/null ||
        { echo "FAIL: MKCALENDAR on davical" >&2; return 1; }
      ;;
    *) echo "unknown server $kind" >&2; return 1 ;;
  esac
}

stop_dav_server() {
  if [[ -n "${dav_pid:-}" ]]; then
    # Apache ends its children before it ends.
    kill "$dav_pid" 2>/dev/null || true
    wait "$dav_pid" 2>/dev/null || true
    dav_pid=""
  fi
  stop_postgres
}
