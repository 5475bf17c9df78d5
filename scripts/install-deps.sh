#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need; only what is missing.
# Never reads standard input. Uses sudo when not root; without either it lists what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core
  nlohmann-json3-dev libsqlite3-dev libfmt-dev libhowardhinnant-date-dev libicu-dev
  libbox2d-dev tzdata xvfb xauth xdotool sqlite3
  # OpenGL for the window's accelerated renderer; under Xvfb it runs on Mesa's llvmpipe.
  libgl1-mesa-dri libglx-mesa0 libegl-mesa0
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  run=(sudo -n)
else
  echo "install-deps: not root and no sudo; please install: ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -q </dev/null
"${run[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
