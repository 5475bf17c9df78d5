#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it: in a window when a display is there,
# otherwise the self-playing demo without a display.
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
echo "play: no display found; running the self-playing demo headless"
exec "$game" --headless --frames 600 "$@"
