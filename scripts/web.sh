#!/usr/bin/env bash
# Builds the browser version into build/web/site/ (index.html and its files), ready for any
# static web server, e.g.  python3 -m http.server -d build/web/site 8000 --bind 127.0.0.1
# Installs what is missing (scripts/setup.sh), builds the WebAssembly libraries from
# Debian's source packages once (scripts/web-deps.sh, cached in build/web-deps), then the
# game with the CMake preset "web", linked twice (build/web/site/ and the test site with the
# browser test's hooks, build/web/test-site/), and prints the download table.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
start=$(date +%s)
bash scripts/web-deps.sh
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
cmake --preset web
cmake --build --preset web -j "$jobs"
site=build/web/site
echo "web: built $site in $(( $(date +%s) - start )) s"
echo "web: download sizes (the README's table; .gz and .br copies lie beside every file):"
python3 scripts/web/finish_site.py --table "$site"
