#!/usr/bin/env bash
# Runs clang-tidy over src/ and tools/, or over the given files. It takes some minutes.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh game tests analysis
cmake --preset bench --log-level=WARNING
(($#)) || set -- $(git ls-files 'src/*.cpp' 'tools/*.cpp')
printf '%s\0' "$@" | xargs -0 -n 4 -P "$(nproc)" clang-tidy --quiet -p build/bench 2> >(grep -v 'warnings generated' >&2)
