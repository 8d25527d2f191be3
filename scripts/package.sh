#!/usr/bin/env bash
# Installs what is missing, makes a release build of the game (no developer tools) and
# its Debian package: build-package/wavebound-mage_<version>_<arch>.deb. Install it
# with `sudo apt install ./build-package/wavebound-mage_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install_deps.sh
build=${BUILD_DIR:-build-package}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target game
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/*.deb
