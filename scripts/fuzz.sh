#!/usr/bin/env bash
# Runs one fuzzer: fuzz.sh answer|pack|page|plist|record|savedgame|server|solver [SECONDS]
# It starts from fuzz/seeds/, and keeps its corpus and its findings in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."

name=$1
scripts/install-packages.sh game tests analysis
scripts/build.sh fuzz "${name}_fuzz"
mkdir -p "build/fuzz/corpus/$name"
export TMPDIR=/dev/shm  # Every file that the game writes is synced, which a disk makes slow.
exec "build/fuzz/${name}_fuzz" -max_total_time="${2:-180}" -max_len=4096 -artifact_prefix="build/fuzz/$name-" \
  "build/fuzz/corpus/$name" "fuzz/seeds/$name"
