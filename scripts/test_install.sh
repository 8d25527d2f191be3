#!/usr/bin/env bash
# CI stage: the game as players get it. A release build is installed to a temporary
# prefix and packed into a .deb; both copies must run from another folder with no
# way to the source tree's data, and a copy without its data must say so and fail.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${INSTALL_BUILD_DIR:-build-install}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset WAVEBOUND_MAGE_DATA

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target game >"$work/build.log" || { cat "$work/build.log"; exit 1; }
cmake --install "$build" --prefix "$work/prefix" >/dev/null
(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)

fail() {
  echo "test_install: $*" >&2
  exit 1
}

# Runs an installed copy for ten seconds of a bot's run from an empty folder and
# checks what it printed and drew.
check_copy() {
  local name=$1 prefix=$2 out="$work/$1"
  mkdir -p "$out/cwd"
  (cd "$out/cwd" && "$prefix/bin/game" --headless --bot kite --seed 1 --frames 600 --user-dir "$out/user" \
    --screenshot "$out/shot.png" >"$out/stdout" 2>"$out/stderr") || fail "$name: the game failed: $(cat "$out/stderr")"
  [ ! -s "$out/stderr" ] || fail "$name: the game reported errors: $(head -5 "$out/stderr")"
  grep -q '^{"frames":600,.*"player_alive":true' "$out/stdout" || fail "$name: no summary line: $(cat "$out/stdout")"
  python3 scripts/check_hud_screenshot.py "$out/shot.png" || fail "$name: no HUD in $out/shot.png"
  [ ! -e "$out/user/errors.log" ] || fail "$name: a release build wrote a developer error log"
  echo "$name: ok"
}

# The build folder records the source tree beside its binary; an installed copy must
# not need it, so it is not there to find.
[ ! -e "$work/prefix/bin/source_tree.txt" ] || fail "the install copied the build's source tree record"
check_copy prefix "$work/prefix"

deb=$(ls "$work"/deb/*.deb)
dpkg-deb -x "$deb" "$work/unpacked"
check_copy deb "$work/unpacked/usr"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libsdl2-2.0-0 libsodium23 libjemalloc2 libstb0; do
  [[ "$depends" == *"$package"* ]] || fail "the package's Depends lacks $package: $depends"
done
echo "deb: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB, installed $(dpkg-deb -f "$deb" Installed-Size) KiB"

# Without its data the game names where it looked and stops.
mv "$work/prefix/share/wavebound-mage" "$work/prefix/share/moved"
if (cd "$work" && "$work/prefix/bin/game" --headless --frames 1 >/dev/null 2>"$work/missing"); then
  fail "the game ran without its data"
fi
grep -q "Cannot find the game's data" "$work/missing" || fail "no clear error without data: $(cat "$work/missing")"
grep -q "$work/prefix/share/wavebound-mage" "$work/missing" || fail "the error does not name the installed folder"
echo "missing data: ok"
