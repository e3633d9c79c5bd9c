#!/usr/bin/env bash
# Times the reversal of a weighing, on a throwaway cluster that commits durably (tools/bench/duravel.sh).
# Extra arguments go to bench-estorno (e.g. --reversals 1000 --weighings 10000).
set -euo pipefail
# shellcheck source=duravel.sh
source "$(dirname "$0")/duravel.sh"
bench_duravel bench-estorno "$@"
