#!/usr/bin/env bash
# Applies the numbered SQL files of a folder that the database has not seen yet, in order,
# each in its own transaction and recorded in a version table.
#   migrate.sh SOCKET_DIR PORT DATABASE FOLDER TABLE [psql options, e.g. -v name=value]
# Files run as the owner role varno_owner; the cluster's superuser only connects.
set -euo pipefail
sock=$1 port=$2 db=$3 folder=$4 table=$5
shift 5
extra=("$@")
run() { psql -X -q -v ON_ERROR_STOP=1 -h "$sock" -p "$port" -U postgres -d "$db" "$@"; }
run -c "set role varno_owner; create table if not exists public.$table (
          versao text primary key, aplicada_em timestamp(0) not null default localtimestamp(0))" >/dev/null
applied=$(run -At -c "select versao from public.$table")
for f in $(ls "$folder"/*.sql 2>/dev/null | sort); do
  v=$(basename "$f" .sql)
  grep -qx "$v" <<<"$applied" && continue
  (cd "$folder" && run --single-transaction "${extra[@]}" \
     -c "set role varno_owner" -f "$f" \
     -c "insert into public.$table (versao) values ('$v')") >/dev/null
  echo "  applied $v"
done
