#!/usr/bin/env bash
# Times the feeding of pallets: starts a throwaway PostgreSQL cluster that commits durably (fsync,
# full_page_writes and synchronous commit on, as a plant's server), builds the test plant (migrations and
# tests/fixture) and runs bench-pallet.
# Extra arguments go to bench-pallet (e.g. --pallets 100).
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
pg_init "$tmp/pg"
pg_start "$tmp/pg" "$tmp/sock" "$port" -c fsync=on -c full_page_writes=on -c synchronous_commit=on
plant_db "$tmp/sock" "$port" desossa_bench "$(random_secret 29)" "$top/tests/fixture" >/dev/null
QT_QPA_PLATFORM=offscreen "${DESOSSA_BUILD:-$top/build}/bin/bench-pallet" \
  --host "$tmp/sock" --port "$port" --dbname desossa_bench "$@"
