#!/usr/bin/env bash
# Installs the Debian packages Purrflux needs to build, run and test, if any are missing
# (with --play only those to build and run the game).
# Uses apt-get directly as root and through sudo otherwise, and says what it runs.
set -euo pipefail

# What building and starting the game needs (the default configure also finds the test and
# benchmark libraries).
PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  nlohmann-json3-dev libfontconfig-dev libsqlite3-dev libnotify-dev
  fonts-dejavu-core fonts-wqy-microhei
  googletest libgtest-dev libgmock-dev libbenchmark-dev
)
# What the tests need besides: the formatter, the fuzzer's compiler, a display for the window test, a
# notification server on a private bus, and the browser build (its Latin faces cut down with
# fonttools, its icons rasterised with rsvg-convert, its files compressed with brotli) with
# its headless Chromium.
TEST_PACKAGES=(
  clang libclang-rt-14-dev clang-format
  xvfb xauth
  dbus-daemon dunst
  emscripten dpkg-dev tcl python3 fonttools librsvg2-bin brotli chromium
)
# scripts/play.sh asks for --play: a player's machine gets no test tools.
if [ "${1:-}" != "--play" ]; then
  PACKAGES+=("${TEST_PACKAGES[@]}")
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all the packages needed are installed"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "setup: missing packages: ${missing[*]}" >&2
  echo "setup: run as root or install sudo, then try again" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
echo "+ ${as_root[*]} apt-get update"
"${as_root[@]}" apt-get update
echo "+ ${as_root[*]} apt-get install -y --no-install-recommends ${missing[*]}"
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
