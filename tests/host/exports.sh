#!/usr/bin/env bash
# Fails unless the module's dynamic symbol table defines exactly its three exports.
set -euo pipefail
found=$(nm -D --defined-only "$1" | awk '{print $3}' | sort | tr '\n' ' ')
expected="DBSync Ex_F_PesagemDesossa LibExit "
if [ "$found" != "$expected" ]; then
  echo "defined dynamic symbols: $found"
  echo "expected:                $expected"
  exit 1
fi
echo "exports: $found"
