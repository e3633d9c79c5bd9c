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

# plant_db_predates_baseline SOCKET PORT DATABASE: true when the database exists and records
# migrations numbered before 2300 that db/migrations no longer has: it was built before the
# migrations were folded into the schema baseline, and migrate.sh refuses it.
plant_db_predates_baseline() {
  local sock=$1 port=$2 db=$3 top recorded
  top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  [ "$(pg_psql "$sock" "$port" postgres -At -v db="$db" <<'SQL'
select count(*) from pg_database where datname = :'db'
SQL
  )" = 1 ] || return 1
  recorded=$(pg_psql "$sock" "$port" "$db" -At <<'SQL'
select $$select versao from public.schema_migrations where versao < '2300'$$
 where to_regclass('public.schema_migrations') is not null \gexec
SQL
  ) || return 1
  [ -n "$(LC_ALL=C comm -23 <(echo "$recorded" | sed '/^$/d' | LC_ALL=C sort) \
            <(cd "$top/db/migrations" && ls -- *.sql | sed 's/\.sql$//' | LC_ALL=C sort))" ]
}

# plant_db_drop SOCKET PORT DATABASE: drops the database, ending its sessions.
plant_db_drop() {
  pg_psql "$1" "$2" postgres -v db="$3" >/dev/null <<'SQL'
select format('drop database %I with (force)', :'db') \gexec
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
