#!/usr/bin/env bash
# Installs the Debian packages Purrflux needs to build, run and test, if any are missing.
# Uses apt-get directly as root and through sudo otherwise, and says what it runs.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config clang libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  nlohmann-json3-dev libfontconfig-dev libsqlite3-dev libnotify-dev
  fonts-dejavu-core fonts-wqy-microhei
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  # the reminders on a real notification server (tests/reminders_desktop)
  dbus-daemon dunst
  # the browser build (scripts/web.sh) and its test in headless Chromium
  emscripten dpkg-dev tcl python3 chromium
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all build and test packages are installed"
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
