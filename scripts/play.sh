#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to the game,
# e.g. scripts/play.sh --data-dir /tmp/purrflux-try
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --play
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset default
cmake --build --preset default -j "$jobs" --target purrflux
exec ./build/default/purrflux "$@"
