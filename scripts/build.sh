#!/usr/bin/env bash
# Configures and builds the project into build/ (or $DESOSSA_BUILD).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${DESOSSA_BUILD:-$top/build}
# Builds of several checkouts on one machine take turns instead of fighting over the cores.
exec 9>"${TMPDIR:-/tmp}/desossa-build.lock"
flock 9
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
