#!/usr/bin/env bash
# Builds the libraries of the web build for WebAssembly into PREFIX (first argument):
# SDL2 and libsodium from Debian's source packages of the installed versions, stb's
# implementations from libstb-dev's headers, and the JSON headers. Each is built once
# and kept until its version or its recipe changes, so a second run takes seconds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=$(realpath -m "$1")
work="$prefix/build"
jobs=${JOBS:-$(nproc)}
mkdir -p "$prefix/lib/pkgconfig" "$prefix/include" "$work"
# emcc's configure probes run their programs in node, whose fetch would stand in for
# the file reads that emscripten 3.1.6's loader falls back to.
export NODE_OPTIONS=--no-experimental-fetch EMCC_SKIP_SANITY_CHECK=1

toolchain=$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake

version_of() { dpkg-query -W -f='${Version}' "$1"; }

# Runs build_NAME unless the library's stamp says it is built as asked.
build_once() {
  local name=$1 stamp_text=$2
  local stamp="$prefix/.$name.stamp"
  [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$stamp_text" ] && return 0
  echo "Building $name for the web"
  # In the background, so that `set -e` holds inside it; its output is shown on failure.
  local log="$work/$name.log"
  "build_$name" >"$log" 2>&1 &
  if ! wait $!; then
    tail -n 40 "$log" >&2
    echo "Building $name for the web failed (the whole log: $log)" >&2
    exit 1
  fi
  echo "$stamp_text" >"$stamp"
}

# Unpacks a Debian source package into $work and prints its folder.
fetch_source() {
  local package=$1 version=$2
  (cd "$work" && rm -rf "$package"-* && apt-get source -qq --only-source "$package=$version" >&2)
  find "$work" -maxdepth 1 -type d -name "$package-*" | head -n 1
}

build_sdl2() {
  local source build="$work/sdl2-build"
  source=$(fetch_source libsdl2 "$(version_of libsdl2-dev)")
  rm -rf "$build"
  cmake -S "$root/web/sdl2" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DSDL2_SOURCE_DIR="$source" -DSDL2_VERSION="$(version_of libsdl2-dev | cut -d+ -f1)" \
    -DCMAKE_INSTALL_PREFIX="$prefix"
  cmake --build "$build" -j"$jobs"
  cmake --install "$build"
}

build_sodium() {
  local source
  source=$(fetch_source libsodium "$(version_of libsodium-dev)")
  (
    cd "$source"
    ./autogen.sh -s
    emconfigure ./configure --quiet --prefix="$prefix" --disable-shared --enable-static \
      --disable-ssp --disable-asm --without-pthreads
    emmake make -j"$jobs"
    make install
  )
}

build_stb() {
  mkdir -p "$prefix/include/stb"
  cp /usr/include/stb/stb_image.h /usr/include/stb/stb_image_write.h /usr/include/stb/stb_vorbis.h \
    "$prefix/include/stb/"
  emcc -O2 -w -I"$prefix/include/stb" -c "$root/web/stb/stb.c" -o "$work/stb.o"
  emar rcs "$prefix/lib/libstb.a" "$work/stb.o"
  sed -e "s|@PREFIX@|$prefix|" -e "s|@VERSION@|$(version_of libstb-dev)|" "$root/web/stb/stb.pc.in" \
    >"$prefix/lib/pkgconfig/stb.pc"
}

# Without nlohmann's CMake files: they would add the host's /usr/include.
build_json() {
  rm -rf "$prefix/include/nlohmann"
  cp -r /usr/include/nlohmann "$prefix/include/"
}

# Builds each library unless its stamp names the same version and recipe: the function
# that builds it and the files of web/NAME it uses.
for lib in sdl2:libsdl2-dev sodium:libsodium-dev stb:libstb-dev json:nlohmann-json3-dev; do
  name=${lib%%:*}
  recipe=$({ declare -f "build_$name" fetch_source && cat "$root/web/$name"/* 2>/dev/null || true; } | sha256sum | cut -c1-16)
  build_once "$name" "$(version_of "${lib#*:}") $recipe"
done
