#!/usr/bin/env bash
# Makes the shipped levels again: the three tutorials, then the main levels of every difficulty
# step from its seeds (each file from the step's first seed + its index), each solved, rated and
# replayed through the game before it is written; then orders the sets "default" and "ad_flow"
# by rating and prints the report. Usage: make_levels.sh BUILD_DIR [JOBS]
set -uo pipefail
build="${1:?usage: make_levels.sh BUILD_DIR [JOBS]}"
jobs="${2:-3}"
root="$(cd "$(dirname "$0")/../.." && pwd)"
tool="$build/tools/level_tool/level_tool"
levels="$root/config/levels"
run() { "$tool" --config-dir "$root/config" --jobs "$jobs" "$@" | grep -v ' candidate [0-9]*: '; }

# Made from nothing: no old level's board is kept from being made again.
rm -f "$levels"/level_*.json "$levels/ratings.txt"
run generate 0 1002 "$levels/level_001.json"
run generate 1 1103 "$levels/level_002.json"
run generate 1 1101 "$levels/level_003.json"

# step count: how many main levels each step makes, in file order.
# A file whose step finds no level in time stays out of the sets.
plan=(2:12 3:8 4:10 5:8 6:8 7:8 8:8 9:8 10:8 11:8 12:14 13:24 14:24 15:24 16:24 17:24)
number=4
main=()
for entry in "${plan[@]}"; do
  step="${entry%%:*}" count="${entry##*:}"
  files=()
  for ((i = 0; i < count; ++i)); do
    files+=("$levels/$(printf 'level_%03d.json' "$number")")
    number=$((number + 1))
  done
  run generate "$step" "$((step * 1000))" "${files[@]}"
  for file in "${files[@]}"; do
    [[ -f "$file" ]] && main+=("$file")
  done
done

# Files made again from a spare seed of their step (file:step:seed), in this order: their first
# level won the replay but not the replay test's slow finger (tests/tools/level_tool/ShippedSolutionsTest),
# or, level 036, not the program's own autoplay; the last twelve stopped replaying when the rope
# solver learned to keep its length.
replaced=(
  029:4:4900 058:8:8901 079:10:10900 103:12:12900 122:13:13900 133:14:14900
  139:14:14900 142:14:14900 174:15:15900 175:15:15900 176:16:16900 180:16:16900
  188:16:16900 195:16:16901 207:17:17900 217:17:17901 218:17:17901 219:17:17902
  036:5:5900
  082:11:11951 083:11:11951 112:13:13950 123:13:13950 128:14:14950 136:14:14950
  140:14:14951 146:14:14951 179:16:16950 201:17:17950 214:17:17950 176:16:16951
)
for entry in "${replaced[@]}"; do
  IFS=: read -r file step seed <<<"$entry"
  run generate "$step" "$seed" "$levels/level_$file.json"
done

"$tool" --config-dir "$root/config" arrange "$root/config/level_sets.json" "${main[@]}"
"$tool" --config-dir "$root/config" report "$root/config/level_sets.json" | tail -n 30
