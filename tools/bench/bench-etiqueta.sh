#!/usr/bin/env bash
# Times one label of a record layout and one of a template layout (tests/fixture holds both), on a throwaway cluster that commits durably (tools/bench/duravel.sh).
# Extra arguments go to bench-etiqueta (e.g. --labels 2000).
set -euo pipefail
# shellcheck source=duravel.sh
source "$(dirname "$0")/duravel.sh"
bench_duravel bench-etiqueta "$@"
