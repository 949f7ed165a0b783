#!/usr/bin/env bash
# Builds and runs the benchmarks, and prints each figure (the median of three) beside its target as a Markdown table.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh game tests benchmarks
scripts/build.sh bench benchmarks >&2
results=build/bench/results
rm -rf "$results"
mkdir -p "$results"

# row WHAT MEASURED BOUND
row() {
  local verdict
  verdict=$(awk "BEGIN { print ($2 $3) ? \"met\" : \"MISSED\" }")
  printf '| %-50s | %8.4g | %-7s | %-6s |\n' "$1" "$2" "$3" "$verdict"
}

secondsOf() {
  local TIMEFORMAT=%R
  { time "$@" >/dev/null 2>&1; } 2>&1
}

printf '| %-50s | measured | target  |        |\n|---|--:|---|---|\n' figure
while IFS='|' read -r program benchmark field bound what; do
  file=$results/$program.json
  [[ -f $file ]] || "build/bench/${program}_bench" --benchmark_repetitions=3 --benchmark_out="$file" >/dev/null 2>&1 </dev/null
  measured=$(jq -e --arg benchmark "$benchmark" --arg field "$field" '
    first(.benchmarks[] | select(.aggregate_name == "median" and (.run_name | startswith($benchmark))))
    | if $field == "time" then .real_time * {ns: 1e-6, us: 1e-3, ms: 1, s: 1e3}[.time_unit] else .[$field] end' "$file")
  row "$what" "$measured" "$bound"
done < <(sed -E '/^#/d; s/ *\| */|/g' bench/figures.txt)

rm build/bench/assets/puzzle/*.dat
row "Making all puzzles (one run), s" "$(secondsOf scripts/build.sh bench puzzles)" "<= 30"
row "The puzzle archives, MB" "$(cat build/bench/assets/puzzle/*.dat | wc -c)e-6" "<= 5"
./run.sh --build-only 2>/dev/null
row "run.sh with nothing to do (one run), s" "$(secondsOf ./run.sh --build-only)" "<= 2"
