# Runs a benchmark of tools/bench on the test plant (migrations and tests/fixture) in a throwaway
# PostgreSQL cluster that commits durably (fsync, full_page_writes and synchronous commit on, as a
# plant's server); sourced by the benchmarks' scripts.
#   bench_duravel BENCHMARK [its arguments]
bench_duravel() {
  local bench=$1; shift
  local top
  top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  # shellcheck source=../../scripts/pg.sh
  source "$top/scripts/pg.sh"
  # shellcheck source=../../scripts/plant-db.sh
  source "$top/scripts/plant-db.sh"
  "$top/scripts/build.sh" >/dev/null
  tmp=$(mktemp -d /tmp/desossa-bench.XXXXXX)
  chmod 711 "$tmp"
  local port
  port=$(pg_free_port)
  trap 'pg_stop "$tmp/pg"; rm -rf "$tmp"' EXIT
  pg_init "$tmp/pg"
  pg_start "$tmp/pg" "$tmp/sock" "$port" -c fsync=on -c full_page_writes=on -c synchronous_commit=on
  # Qt wants a private runtime folder; without one it warns before the figures.
  [ -n "${XDG_RUNTIME_DIR:-}" ] || { export XDG_RUNTIME_DIR=$tmp/runtime; mkdir -m 700 "$XDG_RUNTIME_DIR"; }
  plant_db "$tmp/sock" "$port" desossa_bench "$(random_secret 29)" "$top/tests/fixture" >/dev/null
  QT_QPA_PLATFORM=offscreen "${DESOSSA_BUILD:-$top/build}/bin/$bench" \
    --host "$tmp/sock" --port "$port" --dbname desossa_bench "$@"
}
