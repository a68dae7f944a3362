#!/usr/bin/env bash
# Builds the game (installing what is missing) and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/tools/setup.sh"
exec "$root/build/bin/quillembury" "$@"
