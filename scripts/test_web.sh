#!/usr/bin/env bash
# The web stage of the tests: builds the web version (scripts/build_web.sh) and plays it
# in headless Chromium through playwright-core (from npm, kept in the build folder):
# tests/web/browser_test.cjs. Screenshots go to BUILD_DIR/shots.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${BUILD_DIR:-build-web}")
BUILD_DIR="$build" bash scripts/build_web.sh
playwright_version=1.66.1
npm_dir="$build/npm"
if [ ! -f "$npm_dir/node_modules/playwright-core/package.json" ] ||
  ! grep -q "\"version\": \"$playwright_version\"" "$npm_dir/node_modules/playwright-core/package.json"; then
  mkdir -p "$npm_dir"
  npm install --prefix "$npm_dir" --no-save --no-audit --no-fund --loglevel=error \
    "playwright-core@$playwright_version" >/dev/null
fi
NODE_PATH="$npm_dir/node_modules" WEB_PAGE_DIR="$build/bin" WEB_TEST_SHOTS="$build/shots" \
  node --test --test-reporter=tap tests/web/
