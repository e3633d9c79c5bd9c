#!/usr/bin/env bash
# Times the feeding of pallets, on a throwaway cluster that commits durably (tools/bench/duravel.sh).
# Extra arguments go to bench-pallet (e.g. --pallets 100).
set -euo pipefail
# shellcheck source=duravel.sh
source "$(dirname "$0")/duravel.sh"
bench_duravel bench-pallet "$@"
