#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, checks the
# formatting and runs every test, the web build's in a browser last.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install_deps.sh
bash scripts/check_format.sh
build=${BUILD_DIR:-build}
# Light optimisation without debug info keeps a 2-core build quick; asserts stay on.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1" -DGAME_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
bash scripts/test_install.sh
bash scripts/test_web.sh
