#!/usr/bin/env bash
# Serves the web build (scripts/build_web.sh) on http://127.0.0.1:PORT/game.html for
# playing in a browser. PORT is the first argument, 8000 when none is given.
set -euo pipefail
cd "$(dirname "$0")/.."
page=$(realpath -m "${BUILD_DIR:-build-web}")/bin
port=${1:-8000}
[ -f "$page/game.html" ] || { echo "No web build in $page: run scripts/build_web.sh first" >&2; exit 1; }
echo "Play at http://127.0.0.1:$port/game.html (Ctrl+C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$page"
