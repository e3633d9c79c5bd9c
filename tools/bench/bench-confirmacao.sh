#!/usr/bin/env bash
# Times the weighing confirmation: starts a throwaway PostgreSQL cluster that commits durably
# (fsync, full_page_writes and synchronous commit on, as a plant's server), builds the test plant
# (migrations and tests/fixture) and runs bench-confirmacao, which adds the confirmation line.
# Extra arguments go to bench-confirmacao (e.g. --confirmations 500 --stations 50 --seconds 60).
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
  -c max_connections=2100
plant_db "$tmp/sock" "$port" desossa_bench "$(random_secret 29)" "$top/tests/fixture" >/dev/null
"${DESOSSA_BUILD:-$top/build}/bin/bench-confirmacao" --host "$tmp/sock" --port "$port" --dbname desossa_bench "$@"
