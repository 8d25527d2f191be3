#!/usr/bin/env bash
# Installs what the web build and its browser test need from Debian 12: emscripten,
# the tools that build SDL2 and libsodium from their source packages (with the source
# lists apt needs for `apt-get source`), and Chromium. Idempotent: prints nothing and
# touches nothing when everything is present.
set -euo pipefail

packages=(
  emscripten dpkg-dev autoconf automake libtool make
  libsdl2-dev libsodium-dev libstb-dev nlohmann-json3-dev  # their versions name the sources
  chromium nodejs npm python3
)
sources=/etc/apt/sources.list.d/debian-src.sources

missing=()
for p in "${packages[@]}"; do
  # A package that another provides (npm with NodeSource's nodejs) counts once it runs.
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" && ! command -v "$p" >/dev/null; then
    missing+=("$p")
  fi
done
has_sources() { grep -rqs "^Types: deb-src\|^deb-src " /etc/apt/sources.list /etc/apt/sources.list.d/; }
[ ${#missing[@]} -eq 0 ] && has_sources && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
if ! has_sources; then
  echo "Adding Debian's source lists: $sources"
  $sudo tee "$sources" >/dev/null <<'LIST'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
LIST
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
