#!/usr/bin/env bash
# Formats every C++ file. With --check it only reports the files that need it.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
git ls-files -z --cached --others --exclude-standard '*.cpp' '*.h' | xargs -0 -r -n 40 -P "$(nproc)" clang-format "${mode[@]}"
