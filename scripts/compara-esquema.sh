#!/usr/bin/env bash
# Compares the plant schema that the migrations of a git revision build with the one that the
# working tree's migrations build: both on one throwaway cluster, each as an empty plant database,
# then their schema dumps (tables, columns, constraints, indexes, sequences, views, routines,
# triggers, types, grants, default privileges, comments) and their grants, owners and memberships
# read from the catalogues.
#   compara-esquema.sh REV     (e.g. the revision before migrations were folded into a baseline)
# Prints the differences; the exit status is 0 when there are none.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
rev=${1:?usage: compara-esquema.sh REV}
# shellcheck source=pg.sh
source "$top/scripts/pg.sh"

tmp=$(mktemp -d /tmp/desossa-compara.XXXXXX)
chmod 711 "$tmp"
port=$(pg_free_port)
cleanup() { pg_stop "$tmp/pg"; rm -rf "$tmp"; }
trap cleanup EXIT
mkdir "$tmp/rev"
git -C "$top" archive "$rev" db/migrations | tar -x -C "$tmp/rev"
pg_init "$tmp/pg"
pg_start "$tmp/pg" "$tmp/sock" "$port" -c fsync=off
pg_psql "$tmp/sock" "$port" postgres -f "$top/db/roles.sql" >/dev/null

# esquema DATABASE FOLDER: an empty plant database from FOLDER's migrations, described.
esquema() {
  pg_psql "$tmp/sock" "$port" postgres -c "create database $1 owner varno_owner" >/dev/null
  "$top/scripts/migrate.sh" "$tmp/sock" "$port" "$1" "$2" schema_migrations >/dev/null
  pg_dump -h "$tmp/sock" -p "$port" -U postgres --schema-only "$1" \
    | grep -v -e '^--' -e '^$' -e '^\\restrict' -e '^\\unrestrict'
  pg_psql "$tmp/sock" "$port" "$1" -At <<'SQL'
select 'relation ' || c.oid::regclass || ' ' || c.relkind::text || ' owner ' || c.relowner::regrole
       || ' acl ' || coalesce(c.relacl::text, '-')
  from pg_class c join pg_namespace n on n.oid = c.relnamespace
 where n.nspname like 'varno%' or (n.nspname = 'public' and c.relname <> 'schema_migrations')
union all
select 'column ' || a.attrelid::regclass || '.' || a.attname || ' #' || a.attnum || ' '
       || format_type(a.atttypid, a.atttypmod) || ' acl ' || a.attacl::text
  from pg_attribute a join pg_class c on c.oid = a.attrelid join pg_namespace n on n.oid = c.relnamespace
 where n.nspname like 'varno%' and a.attnum > 0 and not a.attisdropped
union all
select 'function ' || p.oid::regprocedure || ' returns ' || pg_get_function_result(p.oid)
       || ' ' || p.provolatile::text || ' definer ' || p.prosecdef || ' config ' || coalesce(p.proconfig::text, '-')
       || ' owner ' || p.proowner::regrole || ' acl ' || coalesce(p.proacl::text, '-') || ' body ' || md5(p.prosrc)
  from pg_proc p join pg_namespace n on n.oid = p.pronamespace
 where n.nspname like 'varno%' or n.nspname = 'public'
union all
select 'schema ' || nspname || ' owner ' || nspowner::regrole || ' acl ' || coalesce(nspacl::text, '-')
  from pg_namespace where nspname like 'varno%' or nspname = 'public'
union all
select 'default acl ' || defaclrole::regrole || ' ' || coalesce(defaclnamespace::regnamespace::text, '-')
       || ' ' || defaclobjtype::text || ' ' || defaclacl::text
  from pg_default_acl
union all
select 'member ' || m.member::regrole || ' of ' || m.roleid::regrole || ' admin ' || m.admin_option
  from pg_auth_members m
 where m.roleid::regrole::text like 'varno%' or m.member::regrole::text like 'varno%'
order by 1
SQL
}
# Migrations of an older revision may notice what they skip: only their errors are shown.
PGOPTIONS="-c client_min_messages=warning" esquema antes "$tmp/rev/db/migrations" > "$tmp/antes.txt"
esquema agora "$top/db/migrations" > "$tmp/agora.txt"
echo "$(grep -c '' "$tmp/antes.txt") lines of schema and catalogue compared ($rev / working tree)" >&2
diff "$tmp/antes.txt" "$tmp/agora.txt"
