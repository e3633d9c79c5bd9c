# Builds a plant database on a running cluster; sourced after pg.sh.
# plant_db SOCKET PORT DATABASE ROLE_PASSWORD [demo|FIXTURE_FOLDER]
plant_db() {
  local sock=$1 port=$2 db=$3 role_password=$4 data=${5:-}
  local top
  top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  pg_psql "$sock" "$port" postgres -f "$top/db/roles.sql" >/dev/null
  pg_psql "$sock" "$port" postgres -v db="$db" >/dev/null <<'SQL'
select format('create database %I owner varno_owner', :'db')
 where not exists (select 1 from pg_database where datname = :'db') \gexec
SQL
  "$top/scripts/migrate.sh" "$sock" "$port" "$db" "$top/db/migrations" schema_migrations
  pg_psql "$sock" "$port" "$db" -f "$top/db/privilegios.sql" >/dev/null
  if [ "$data" = demo ]; then
    "$top/scripts/migrate.sh" "$sock" "$port" "$db" "$top/db/demo" demo_migrations \
      -v logotipo="$(base64 -w0 "$top/db/demo/logotipo.png")"
  elif [ -n "$data" ]; then
    "$top/scripts/migrate.sh" "$sock" "$port" "$db" "$data" fixture_migrations
  fi
  DESOSSA_SENHA_PAPEL=$role_password pg_psql "$sock" "$port" "$db" >/dev/null <<'SQL'
\getenv senha DESOSSA_SENHA_PAPEL
set role varno_owner;
select varno.define_senha_papel('varno_user', :'senha');
SQL
}

# plant_login SOCKET PORT NAME PASSWORD: a login role of the plant (cluster-wide). Passwords reach
# psql through its environment, never its command line (which every local user sees).
plant_login() {
  local top
  top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  DESOSSA_SENHA_LOGIN=$4 pg_psql "$1" "$2" postgres -v nome="$3" -f "$top/db/login.sql" >/dev/null
}

# A random secret of capital letters and digits.
# (tr ends on a broken pipe once head has its characters: not a failure under pipefail.)
random_secret() {
  tr -dc 'A-Z0-9' </dev/urandom | head -c "${1:-29}" || true
}

# A random login password: lower-case letters and digits, because the supervisor login dialogs
# hand typed passwords to the database in lower case.
random_password() {
  tr -dc 'a-z0-9' </dev/urandom | head -c "${1:-12}" || true
}
