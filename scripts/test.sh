#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, checks the
# formatting and the include order of the game's folders, runs every test under the
# sanitizers, fuzzes every reader of outside input for a minute (FUZZ_SECONDS), and runs
# the web build's tests in a browser last.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install_deps.sh
bash scripts/check_format.sh
python3 scripts/check_includes.py
build=${BUILD_DIR:-build}
# One build serves the tests, the sanitizers and the fuzz targets: clang with ASan and
# UBSan, light optimisation without debug info (a 2-core build stays quick), asserts on;
# compiled as a unity build, which also keeps the sources free of clashing file-local names.
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1" -DGAME_WERROR=ON -DGAME_SANITIZE=ON -DGAME_BUILD_FUZZ=ON \
  -DGAME_UNITY_BUILD=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
BUILD_DIR=$build bash scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
bash scripts/test_install.sh
bash scripts/test_web.sh
