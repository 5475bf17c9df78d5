#!/usr/bin/env bash
# Runs every benchmark program of a build tree and prints its figures.
# Usage: scripts/bench.sh [--short] [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
min_time=0.5
if [ "${1:-}" = "--short" ]; then min_time=0.01; shift; fi
dir="${1:-$root/build/release}"
if [ ! -d "$dir/bench" ]; then
  echo "bench: no benchmarks in $dir (build first)" >&2
  exit 1
fi
found=0
for program in "$dir"/bench/bench_*; do
  [ -x "$program" ] || continue
  found=1
  echo "-- $(basename "$program")"
  "$program" --benchmark_min_time="$min_time" </dev/null
done
[ "$found" -eq 1 ] || echo "bench: no benchmark programs yet"
