#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install_deps.sh
build=${BUILD_DIR:-build-release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_DEVELOPER_BUILD=OFF \
  -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target game
exec "$build/bin/game" "$@"
