#!/usr/bin/env bash
# Ads in a real window on a virtual X display: the ad test hook asks for a banner and a rewarded
# video. The full-window stand-in ad shows "Advertisement" with its countdown, then its close
# button; a click on it after the countdown raises rewarded, then closed, and answers the request
# with Success; the banner strip comes back at the bottom. Three runs, each ended with ctrl+q,
# whose last frames are kept as pictures in the artifacts folder and checked at known points.
# usage: window_ad_test.sh PINROPES PNG_COLOR_AT ARTIFACTS
set -u
game="$1" color_at="$2" artifacts="$3"
needs="xdotool"
. "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"

scenario="$work/ads.json"
cat >"$scenario" <<'JSON'
{"privacy": {"accept": true}, "consent": {"answer": "accept"},
 "ad_test_hook": {"bannerPlacement": "test_banner", "rewardedPlacement": "test_rewarded", "afterSeconds": 2},
 "ad_mediation": {"rewarded": {"countdownSeconds": 3}}}
JSON

wait_for() {
  local pattern="$1" file="$2"
  for _ in $(seq 150); do grep -q "$pattern" "$file" 2>/dev/null && return 0; sleep 0.1; done
  echo "never saw: $pattern"; cat "$work/game.log"; exit 1
}
start() {
  data="$work/$1"
  "$game" --data-dir "$data" --scenario "$scenario" --screenshot "$artifacts/$2" >"$work/game.log" 2>&1 &
  game_pid=$!
  wait_for_game_window
}
quit() {
  sleep 0.5
  xdotool key --window "$window" ctrl+q
  for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  wait "$game_pid"; local code=$?
  game_pid=""
  [ "$code" -eq 0 ] || { echo "pinropes exited with $code"; cat "$work/game.log"; exit 1; }
}
line_of() { grep -n "$1" "$work/game.log" | head -1 | cut -d: -f1; }

# Window pixels from the top left of the 540 x 960 window: the ad's page, its close button, the
# banner strip.
page="30 500 181C2C"
close_x=440 close_y=80
button="$close_x $close_y FFC400"
strip="20 950 266EDC"

# 1. The ad during its countdown.
start countdown ads-window-countdown.png
wait_for 'Ad test hook: OnAdOpened(RewardedVideo)' "$work/game.log"
quit
"$color_at" "$artifacts/ads-window-countdown.png" 12 $page || { echo "no full-window ad during the countdown"; exit 1; }
"$color_at" "$artifacts/ads-window-countdown.png" 12 $button >/dev/null &&
  { echo "the close button showed before the countdown ended"; exit 1; }

# 2. The ad once the countdown has ended: the close button is there.
start closable ads-window-closable.png
wait_for 'closeButtonShown' "$data/journal/ad_mediation.jsonl"
quit
"$color_at" "$artifacts/ads-window-closable.png" 12 $page $button || { echo "no close button after the countdown"; exit 1; }

# 3. A click on the close button: rewarded, then closed, then the banner strip again.
start closed ads-window-banner.png
wait_for 'closeButtonShown' "$data/journal/ad_mediation.jsonl"
sleep 0.3
xdotool mousemove --window "$window" "$close_x" "$close_y"
sleep 0.2
xdotool click 1
wait_for 'Ad test hook: the rewarded video answered' "$work/game.log"
sleep 1
quit
grep -v '^\[D\]' "$work/game.log" | grep -E 'Ad test hook|AdClosed|Fully Watched'
rewarded=$(line_of 'Ad test hook: OnRewardedVideoAdRewarded')
closed=$(line_of 'Ad test hook: OnAdClosed(RewardedVideo)')
[ -n "$rewarded" ] && [ -n "$closed" ] && [ "$rewarded" -lt "$closed" ] ||
  { echo "rewarded did not come before closed"; exit 1; }
grep -q 'Ad test hook: the rewarded video answered Success' "$work/game.log" ||
  { echo "the show request was not answered with Success"; exit 1; }
[ "$(grep -c '"call":"showBanner"' "$data/journal/ad_mediation.jsonl")" -ge 2 ] ||
  { echo "the banner was not shown again after the video"; exit 1; }
"$color_at" "$artifacts/ads-window-banner.png" 12 $strip || { echo "no banner strip at the bottom"; exit 1; }
echo "pictures: $artifacts/ads-window-countdown.png $artifacts/ads-window-closable.png $artifacts/ads-window-banner.png"
