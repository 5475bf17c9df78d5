#!/usr/bin/env bash
# Plays a level with the mouse in a real window on a virtual X display: xdotool drags each pin of
# the level's stored solution from its slot to its target, as a person would; the level must be
# won (the level flow's log line) and the next level started. Pictures of the window before the
# first drag and at the end go to the artifacts folder.
# usage: window_play_test.sh PINROPES WINDOW_POINTS CONFIG_DIR ARTIFACTS
set -u
game="$1" points_tool="$2" config="$3" artifacts="$4"
needs="xdotool"
points="$("$points_tool" "$config" "$config/levels/won.json" 2>/dev/null)" || { echo "no screen points"; exit 1; }
echo "moves (press x y, drop x y, window pixels): $points"

. "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"

# The board is what this test plays: the SDK's privacy window and consent form are answered for it.
printf '{"consent": {"answer": "accept"}}\n' >"$work/scenario.json"
play() {
  "$game" --accept-privacy --scenario "$work/scenario.json" --config-dir "$config" --data-dir "$work/data" \
    --level 1 "$@"
}

# The board as it stands before anyone touches it.
play --frames 90 --screenshot "$artifacts/window-before.png" >"$work/before.log" 2>&1 ||
  { echo "the first window run failed"; cat "$work/before.log"; exit 1; }

play --screenshot "$artifacts/window-after.png" >"$work/game.log" 2>&1 &
game_pid=$!
wait_for_game_window
# The level is on the board once the level flow says so; then its ropes settle.
for _ in $(seq 100); do grep -q 'level 1 (won.json): started' "$work/game.log" && break; sleep 0.1; done
grep -q 'level 1 (won.json): started' "$work/game.log" || { echo "level 1 did not start"; cat "$work/game.log"; exit 1; }
sleep 2

drag() {
  local x0="$1" y0="$2" x1="$3" y1="$4" steps=20 i
  xdotool mousemove --window "$window" "$x0" "$y0"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.5
  for i in $(seq "$steps"); do
    xdotool mousemove --window "$window" $((x0 + (x1 - x0) * i / steps)) $((y0 + (y1 - y0) * i / steps))
    sleep 0.03
  done
  sleep 1
  xdotool mouseup 1
  # The drop, the free-rope pass and the ropes that leave.
  sleep 3
}
while read -r x0 y0 x1 y1; do
  drag "$x0" "$y0" "$x1" "$y1"
done <<<"$points"

won=1
for _ in $(seq 100); do
  grep -q 'level 1 (won.json): won; next level 2' "$work/game.log" && { won=0; break; }
  sleep 0.1
done
sleep 1
xdotool key --window "$window" ctrl+q
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
wait "$game_pid"; code=$?
game_pid=""
grep -v '^\[D\]' "$work/game.log"
[ "$won" -eq 0 ] || { echo "the level was not won with the mouse"; exit 1; }
[ "$code" -eq 0 ] || { echo "pinropes exited with $code"; exit 1; }
echo "won with the mouse; pictures: $artifacts/window-before.png $artifacts/window-after.png"
