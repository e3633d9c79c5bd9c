#!/usr/bin/env bash
# Runs the whole test suite: installs what is missing, builds, starts a throwaway PostgreSQL
# cluster with a template plant database, runs ctest and stops the cluster.
# The exit status is the tests' verdict. Extra arguments go to ctest (e.g. -R session).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
"$top/scripts/build.sh"
# shellcheck source=pg.sh
source "$top/scripts/pg.sh"
# shellcheck source=plant-db.sh
source "$top/scripts/plant-db.sh"

tmp=$(mktemp -d /tmp/desossa-test.XXXXXX)
chmod 711 "$tmp"
port=$(pg_free_port)
cleanup() { pg_stop "$tmp/pg"; rm -rf "$tmp"; }
trap cleanup EXIT
# The plant (the server) and the workstation (the tests) live in different zones, neither of them
# UTC and 25 hours apart, so that their dates always differ: whatever the module writes, shows or
# compares must be the server's wall-clock time.
server_tz=${DESOSSA_TEST_SERVER_TZ:-Pacific/Pago_Pago}
client_tz=${DESOSSA_TEST_CLIENT_TZ:-Pacific/Kiritimati}
pg_init "$tmp/pg"
pg_start "$tmp/pg" "$tmp/sock" "$port" -c fsync=off -c full_page_writes=off -c synchronous_commit=off \
  -c timezone="$server_tz" -c log_timezone="$server_tz"

export DESOSSA_TEST_SOCKET=$tmp/sock DESOSSA_TEST_PORT=$port DESOSSA_TEST_TEMPLATE=desossa_tpl
export DESOSSA_TEST_ROLE_PASSWORD=$(random_secret 29)
export DESOSSA_TEST_OPERATOR=op_teste DESOSSA_TEST_OPERATOR_PASSWORD=$(random_password 12)
export DESOSSA_TEST_SUPERVISOR=sup_teste DESOSSA_TEST_SUPERVISOR_PASSWORD=$(random_password 12)
plant_db "$tmp/sock" "$port" desossa_tpl "$DESOSSA_TEST_ROLE_PASSWORD" "$top/tests/fixture" >/dev/null
plant_login "$tmp/sock" "$port" "$DESOSSA_TEST_OPERATOR" "$DESOSSA_TEST_OPERATOR_PASSWORD"
plant_login "$tmp/sock" "$port" "$DESOSSA_TEST_SUPERVISOR" "$DESOSSA_TEST_SUPERVISOR_PASSWORD"

export QT_QPA_PLATFORM=offscreen TZ=$client_tz
set +e
ctest --test-dir "${DESOSSA_BUILD:-$top/build}" --output-on-failure -j"$(nproc)" "$@"
status=$?
set -e
exit $status
