#!/usr/bin/env bash
# Times a raw-material return, on a throwaway cluster that commits durably (tools/bench/duravel.sh).
# Extra arguments go to bench-retorno (e.g. --returns 1000 --rows 10000).
set -euo pipefail
# shellcheck source=duravel.sh
source "$(dirname "$0")/duravel.sh"
bench_duravel bench-retorno "$@"
