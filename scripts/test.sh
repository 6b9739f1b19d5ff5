#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the normal build, then
# the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, then the browser
# build played in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)

echo "== the C++ sources follow .clang-format"
bash scripts/format.sh --check

echo "== build and test: default preset"
cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

echo "== build and test: sanitize preset (ASan + UBSan)"
cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"
echo "== build and test: web preset (the browser build in headless Chromium)"
bash scripts/web.sh
python3 tests/web/browser_test.py build/web/site
echo "== all tests passed"
