#!/usr/bin/env bash
# Builds the game alone (installing what is missing) and starts it; the
# tests and benchmarks are built by test.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/tools/setup.sh" quillembury
exec "$root/build/bin/quillembury" "$@"
