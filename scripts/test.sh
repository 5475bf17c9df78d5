#!/usr/bin/env bash
# Installs what is missing, builds the plain tree (warnings as errors) and the sanitizer tree,
# runs every test in both, and the benchmarks in their short mode.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash scripts/install-deps.sh

jobs="$(nproc)"
build_tree() {
  local dir="$1"; shift
  echo "== configure $dir"
  # Tests and benchmarks are asked for by name: the play command may have configured the same tree
  # without them.
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPINROPES_WERROR=ON \
    -DPINROPES_BUILD_TESTS=ON -DPINROPES_BUILD_BENCH=ON "$@" </dev/null
  echo "== build $dir"
  cmake --build "$dir" -j "$jobs" </dev/null
}
run_tests() {
  local dir="$1"
  echo "== test $dir"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 900 </dev/null
}

# Every shipped level of both level sets played by its stored solution, through the game itself,
# each set in a data folder of its own and both at once. Each set's run stops at its first level
# that is not won; a level without a solution counts as not won once any shipped level has one.
# The level-set report then checks the sets: no board twice, badges and timers by the rating rule.
autoplay_shipped_levels() {
  local dir="$1" data set failed=0 pids=()
  echo "== autoplay of the shipped levels"
  if ! grep -q '"solution"' config/levels/level_*.json; then
    echo "skipped: the shipped levels have no solutions yet"
    return 0
  fi
  data="$(mktemp -d)"
  for set in default ad_flow; do
    ( "$dir/app/pinropes" --headless --accept-privacy --data-dir "$data/$set" --level-set "$set" --level 1 \
        --autoplay all </dev/null >"$data/$set.log" 2>&1 ) &
    pids+=($!)
  done
  for i in 0 1; do
    wait "${pids[$i]}" || failed=1
  done
  for set in default ad_flow; do
    echo "-- level set $set: $(grep -c ': won,' "$data/$set.log") levels won"
    grep -v ': won,' "$data/$set.log" | tail -n 20 || true
  done
  rm -rf "$data"
  echo "== level-set report"
  "$dir/tools/level_tool/level_tool" --config-dir config report config/level_sets.json >"$dir/level-report.txt" || failed=1
  grep -E '^(--|  (ok|FAIL))' "$dir/level-report.txt"
  return "$failed"
}

build_tree build/release
run_tests build/release
autoplay_shipped_levels build/release

echo "== benchmarks (short mode)"
bash scripts/bench.sh --short build/release

build_tree build/sanitize -DPINROPES_SANITIZE=ON -DPINROPES_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_tests build/sanitize
echo "== all tests passed"
