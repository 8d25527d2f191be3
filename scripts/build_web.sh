#!/usr/bin/env bash
# Builds the game for browsers: installs what is missing (emscripten and the rest from
# Debian), builds SDL2, libsodium and stb for WebAssembly once (kept in the build
# folder), then the game, without its developer tools. The page lands in
# BUILD_DIR/bin (game.html, .js, .wasm, .data); scripts/serve_web.sh serves it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install_web_deps.sh
build=$(realpath -m "${BUILD_DIR:-build-web}")
jobs=${JOBS:-$(nproc)}
JOBS=$jobs bash scripts/web_libs.sh "$build/libs"
# Debian's node modules (acorn, which emcc's JavaScript optimiser needs), also for a
# node that does not look there itself (NodeSource's).
export NODE_PATH=/usr/share/nodejs EMCC_SKIP_SANITY_CHECK=1
toolchain=$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake
cmake -S . -B "$build/game" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DGAME_WERROR=ON \
  -DGAME_DEVELOPER_BUILD=OFF -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF \
  -DGAME_WEB_PREFIX="$build/libs" >/dev/null
cmake --build "$build/game" -j"$jobs" --target game
mkdir -p "$build/bin"
cp "$build"/game/bin/game.{html,js,wasm,data} "$build/bin/"
