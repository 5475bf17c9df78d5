#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it: in a window when a display is there,
# otherwise the self-playing demo without a display (the first levels played by their stored
# solutions, one line per level).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPINROPES_BUILD_TESTS=OFF \
  -DPINROPES_BUILD_BENCH=OFF </dev/null
cmake --build build/release -j "$(nproc)" --target pinropes </dev/null
game="build/release/app/pinropes"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$game" "$@"
fi
echo "play: no display found; the game plays its first levels itself, headless"
# A folder of its own, so the demo starts at level 1 and leaves the player's progress alone.
demo_data="$(mktemp -d)"
trap 'rm -rf "$demo_data"' EXIT
"$game" --headless --accept-privacy --data-dir "$demo_data" --level 1 --autoplay 3 "$@"
