#!/usr/bin/env bash
# The first start in a real window on a virtual X display: the privacy window waits for the player;
# xdotool clicks its "Continue" button, the consent panel follows and gets "Accept all", and then the
# SDK reports itself initialised and the game starts. Pictures of the privacy window and of the
# consent panel in a window go to the artifacts folder.
# usage: privacy_click_test.sh PINROPES ARTIFACTS
set -u
game="$1" artifacts="$2"
needs="xdotool"
. "$(dirname "${BASH_SOURCE[0]}")/../app/virtual_display.sh"

# The pictures: runs of a set length that nobody answers.
"$game" --frames 60 --data-dir "$work/picture-privacy" --screenshot "$artifacts/sdk-privacy-window.png" \
  >"$work/picture.log" 2>&1 || { echo "the privacy picture run failed"; cat "$work/picture.log"; exit 1; }
printf '{"privacy": {"accept": true}}\n' >"$work/accepted.json"
"$game" --frames 60 --data-dir "$work/picture-consent" --scenario "$work/accepted.json" \
  --screenshot "$artifacts/sdk-consent-window.png" >"$work/picture.log" 2>&1 ||
  { echo "the consent picture run failed"; cat "$work/picture.log"; exit 1; }

"$game" --data-dir "$work/data" >"$work/game.log" 2>&1 &
game_pid=$!
wait_for_game_window
wait_for() {
  local pattern="$1" file="$2"
  for _ in $(seq 100); do grep -q "$pattern" "$file" 2>/dev/null && return 0; sleep 0.1; done
  echo "never saw: $pattern"; cat "$work/game.log"; exit 1
}
click() {
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.2
  xdotool click 1
}
wait_for 'Quendel:I: Request GDPR' "$work/game.log"
sleep 2
grep -q 'starting at level' "$work/game.log" && { echo "the game started before the privacy window was accepted"; exit 1; }
# The "Continue" button (window pixels from the top left): the 540-pixel-wide window is past the
# 481-pixel start of the landscape layout.
click 270 867
wait_for 'user_gdpr_time time in PrivacyPolicyModule' "$work/game.log"
wait_for 'showPrivacyOptionsForm' "$work/data/journal/consent.jsonl"
sleep 1
# "Accept all" on the consent panel.
click 270 610
wait_for 'Quendel:I: QuendelSDK initialization time' "$work/game.log"
wait_for 'starting at level' "$work/game.log"
sleep 1
xdotool key --window "$window" ctrl+q
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
wait "$game_pid"; code=$?
game_pid=""
grep -v '^\[D\]' "$work/game.log"
grep -q '"choice":"accept all"' "$work/data/journal/consent.jsonl" || { echo "the consent form was not accepted"; exit 1; }
[ "$code" -eq 0 ] || { echo "pinropes exited with $code"; exit 1; }
echo "the privacy window and the consent panel were answered with the mouse; the game started"
