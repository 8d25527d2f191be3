#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build, run and test.
# Idempotent: prints nothing and touches nothing when everything is present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  clang libclang-rt-dev  # the sanitized test build and libFuzzer
  libsdl2-dev nlohmann-json3-dev libsodium-dev libstb-dev libjemalloc-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-spleen fonts-unifont libfreetype-dev
  xvfb xauth
  python3 dpkg-dev  # the install check reads its screenshot; cpack asks dpkg-shlibdeps for Depends
  vorbis-tools  # oggenc and oggdec for tools/music_synth; the game itself never runs them
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
