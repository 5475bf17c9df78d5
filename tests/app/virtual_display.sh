# Sourced by the window tests, after they set "artifacts" and "needs" (the programs they use beside
# Xvfb): ends the test as skipped when one is missing, makes "$work" (removed at exit, with the game
# in "$game_pid" and the display stopped) and the artifacts folder, starts Xvfb on a free display
# and sets DISPLAY; ends the test when Xvfb does not start.
skip=77
for tool in Xvfb $needs; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
    exit $skip
  fi
done
work="$(mktemp -d)"
xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$artifacts"

Xvfb -displayfd 3 -screen 0 720x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

# Sets "window" to the game's visible window once it shows (the game logs to "$work/game.log"),
# or ends the test with that log.
wait_for_game_window() {
  window=""
  for _ in $(seq 100); do
    window="$(xdotool search --sync --onlyvisible --name '^pinropes$' 2>/dev/null | head -1)" && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "no pinropes window"; cat "$work/game.log"; exit 1; }
}
