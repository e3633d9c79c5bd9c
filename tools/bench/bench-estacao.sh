#!/usr/bin/env bash
# Times the weighing station on a large plant: starts a throwaway PostgreSQL cluster, builds an
# empty plant database (migrations only), and runs bench-estacao, which generates the board's
# year of orders (about a million weighings) plus a busy order of today with the station's rows,
# then times the station from show() to its first painted frame and AtualizaGrids(). Extra
# arguments go to bench-estacao (e.g. --runs 50 --weighings 5000 --plan).
# The cluster commits durably (fsync, full_page_writes and synchronous_commit on): the benchmark
# prints its figures over one bare INSERT+COMMIT measured on it in the same run.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../../scripts/pg.sh
source "$top/scripts/pg.sh"
# shellcheck source=../../scripts/plant-db.sh
source "$top/scripts/plant-db.sh"
"$top/scripts/build.sh" >/dev/null

tmp=$(mktemp -d /tmp/desossa-bench.XXXXXX)
chmod 711 "$tmp"
port=$(pg_free_port)
cleanup() { pg_stop "$tmp/pg"; rm -rf "$tmp"; }
trap cleanup EXIT
# Qt wants a private runtime folder; without one it warns before the figures.
[ -n "${XDG_RUNTIME_DIR:-}" ] || { export XDG_RUNTIME_DIR=$tmp/runtime; mkdir -m 700 "$XDG_RUNTIME_DIR"; }
pg_init "$tmp/pg"
pg_start "$tmp/pg" "$tmp/sock" "$port" -c fsync=on -c full_page_writes=on -c synchronous_commit=on \
  -c shared_buffers=256MB -c maintenance_work_mem=256MB
plant_db "$tmp/sock" "$port" desossa_bench "$(random_secret 29)" >/dev/null
"${DESOSSA_BUILD:-$top/build}/bin/bench-estacao" --host "$tmp/sock" --port "$port" --dbname desossa_bench "$@"
