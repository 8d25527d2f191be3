#!/usr/bin/env bash
# Regenerates the game's font atlases in assets/fonts/ from the Debian font packages
# (fonts-spleen, fonts-unifont, read through FreeType: libfreetype-dev). The licence
# texts beside them (LICENSE.*.txt) are kept by hand.
#
#   bash tools/font_baker/bake_all.sh [TEXT_FILE...]
#
# Unifont gets every character used in the translation files under assets/ (any
# *.csv or *.json below assets/i18n) and in the TEXT_FILEs given, so a new
# language with CJK text only needs a re-run. Set BUILD_DIR to choose the build folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD_DIR:-$root/build-tools}"
out="$root/assets/fonts"

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ! { cmake -S "$root" -B "$build" -G Ninja -DGAME_BUILD_TOOLS=ON -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF &&
  cmake --build "$build" --target font_baker; } >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
baker="$build/bin/font_baker"

spleen=/usr/share/fonts/X11/misc
unifont=/usr/share/fonts/opentype/unifont/unifont.otf
# Latin (ASCII, Latin-1, Extended-A and -B), punctuation, currency, letter-like
# symbols and arrows: whatever of these a Spleen size has.
latin=20-7E,A0-24F,2000-206F,20A0-20CF,2100-214F,2190-21FF
# Unifont adds Greek, Cyrillic, Vietnamese, CJK punctuation, kana and fullwidth forms.
wide=$latin,370-3FF,400-52F,1E00-1EFF,3000-30FF,31F0-31FF,FF00-FFEF,FFFD

texts=()
if [ -d "$root/assets/i18n" ]; then
  while IFS= read -r -d '' f; do texts+=(--text "$f"); done \
    < <(find "$root/assets/i18n" -type f \( -name '*.csv' -o -name '*.json' \) -print0 | sort -z)
fi
for f in "$@"; do texts+=(--text "$f"); done

mkdir -p "$out"
"$baker" --font "$spleen/spleen-6x12.pcf.gz" --size 12 --name spleen_6x12 --out "$out" --ranges "$latin"
"$baker" --font "$spleen/spleen-8x16.pcf.gz" --size 16 --name spleen_8x16 --out "$out" --ranges "$latin"
"$baker" --font "$spleen/spleen-16x32.pcf.gz" --size 32 --name spleen_16x32 --out "$out" --ranges "$latin"
"$baker" --font "$unifont" --size 16 --name unifont_16 --out "$out" --ranges "$wide" ${texts[@]+"${texts[@]}"}
