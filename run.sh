#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given options. --build-only stops before starting.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install-packages.sh" game
"$root/scripts/build.sh" release >&2
[[ ${1:-} == --build-only ]] || exec "$root/build/release/pixtarn" "$@"
