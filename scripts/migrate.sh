#!/usr/bin/env bash
# Applies the numbered SQL files of a folder that the database has not seen yet, in order,
# each in its own transaction and recorded in a version table.
#   migrate.sh SOCKET_DIR PORT DATABASE FOLDER TABLE [psql options, e.g. -v name=value]
# Files run as the owner role varno_owner; the cluster's superuser only connects.
# A database that records versions the folder does not have (one built from migrations since
# folded into the schema baseline) is refused: it is rebuilt, never patched.
set -euo pipefail
sock=$1 port=$2 db=$3 folder=$4 table=$5
shift 5
extra=("$@")
run() { psql -X -q -v ON_ERROR_STOP=1 -h "$sock" -p "$port" -U postgres -d "$db" "$@"; }
run -v tabela="public.$table" >/dev/null <<'SQL'
set role varno_owner;
select format('create table %s (versao text primary key,
                 aplicada_em timestamp(0) not null default localtimestamp(0))', :'tabela')
 where to_regclass(:'tabela') is null \gexec
SQL
applied=$(run -At -c "select versao from public.$table" | LC_ALL=C sort)
files=$(for f in "$folder"/*.sql; do [ -e "$f" ] && basename "$f" .sql; done | LC_ALL=C sort)
unknown=$(LC_ALL=C comm -23 <(echo "$applied" | sed '/^$/d') <(echo "$files" | sed '/^$/d'))
if [ -n "$unknown" ]; then
  echo "migrate.sh: database $db records $(wc -l <<<"$unknown") versions that $folder does not have" \
    "($(head -1 <<<"$unknown") ... $(tail -1 <<<"$unknown")): it predates the schema baseline or" \
    "comes from another branch; rebuild it" >&2
  exit 3
fi
for v in $(LC_ALL=C comm -13 <(echo "$applied" | sed '/^$/d') <(echo "$files" | sed '/^$/d')); do
  (cd "$folder" && run --single-transaction "${extra[@]}" -v versao="$v" \
     -c "set role varno_owner" -f "$v.sql" \
     -f - <<<"insert into public.$table (versao) values (:'versao');") >/dev/null
  echo "  applied $v"
done
