#!/usr/bin/env bash
# Whole-process start, headless, on a fresh data folder each time: 20 runs of the program up to its
# first game frame (the SDK's start takes the first frames of a fresh start; the privacy window is
# accepted as a player would), from exec to exit (so also loading the program and its libraries, and the shutdown that
# bench_startup leaves out). Prints the minimum, median and maximum, and the syncs one such start
# asks of the disk when strace is there.
# Usage: bench/startup/startup.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
dir="${1:-$root/build/release}"
program="$dir/app/pinropes"
[ -x "$program" ] || { echo "startup: no $program (build first)" >&2; exit 1; }
# A fresh start shows its first game frame at frame 29 (the SDK's modules start first).
frames=30
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for run in $(seq 1 20); do
  data="$work/data-$run"
  start=$(date +%s%N)
  "$program" --headless --data-dir "$data" --accept-privacy --frames "$frames" </dev/null >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(( (end - start) / 1000 ))
done | sort -n | awk '{ t[NR] = $1 } END {
  printf "process start to exit, 20 runs: min %.1f ms, median %.1f ms, max %.1f ms\n",
         t[1] / 1000, (t[10] + t[11]) / 2000, t[NR] / 1000 }'
if command -v strace >/dev/null 2>&1; then
  strace -f -c -e trace=fsync,fdatasync -o "$work/syncs" \
    "$program" --headless --data-dir "$work/data-strace" --accept-privacy --frames "$frames" </dev/null >/dev/null 2>&1
  awk '$NF == "total" { print "syncs of one start on a fresh data folder: " $(NF-1) }' "$work/syncs"
fi
