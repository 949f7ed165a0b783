#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test under AddressSanitizer and UBSan. Options go to CTest.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh game tests
scripts/build.sh asan
ctest --preset asan --parallel "$(nproc)" "$@"
