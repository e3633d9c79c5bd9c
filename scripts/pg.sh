# Helpers for a private PostgreSQL cluster; sourced by the run and test scripts.
# As root, the server runs as the postgres user (initdb and pg_ctl refuse root).
PG_BIN=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)

pg_as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

pg_free_port() {
  python3 - <<'PY' 2>/dev/null || echo $((20000 + RANDOM % 20000))
import socket
s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()
PY
}

# pg_init DATA_DIR: creates the cluster when DATA_DIR holds none.
pg_init() {
  local data=$1
  [ -f "$data/PG_VERSION" ] && return 0
  mkdir -p "$data"
  [ "$(id -u)" -eq 0 ] && chown postgres: "$data"
  chmod 700 "$data"
  pg_as_owner "$PG_BIN/initdb" -D "$data" -U postgres -A trust -E UTF8 --locale=C.UTF-8 --no-sync >/dev/null
  cat > "$data/pg_hba.conf" <<HBA
local all postgres trust
local all all scram-sha-256
host all all 127.0.0.1/32 scram-sha-256
HBA
  [ "$(id -u)" -eq 0 ] && chown postgres: "$data/pg_hba.conf"
  return 0
}

# pg_start DATA_DIR SOCKET_DIR PORT [extra server options]
pg_start() {
  local data=$1 sock=$2 port=$3; shift 3
  mkdir -p "$sock"
  [ "$(id -u)" -eq 0 ] && chown postgres: "$sock"
  chmod 700 "$sock"
  pg_as_owner "$PG_BIN/pg_ctl" -D "$data" -l "$data/server.log" -w -s \
    -o "-k $sock -p $port -c listen_addresses=127.0.0.1 -c password_encryption=scram-sha-256 $*" start
}

pg_stop() {
  pg_as_owner "$PG_BIN/pg_ctl" -D "$1" -m fast -w -s stop || true
}

pg_running() {
  pg_as_owner "$PG_BIN/pg_ctl" -D "$1" status >/dev/null 2>&1
}

# psql as the cluster's superuser: pg_psql SOCKET_DIR PORT DB [psql args]
pg_psql() {
  local sock=$1 port=$2 db=$3; shift 3
  psql -X -q -v ON_ERROR_STOP=1 -h "$sock" -p "$port" -U postgres -d "$db" "$@"
}
