#!/usr/bin/env python3
"""Makes the desktop icons in the usual sizes from the game's two icon grids.

    app_icons.py    rewrite packaging/icons/<N>.png from assets/icons/app/icon_16.txt and icon_32.txt

Each size is one of the grids scaled by a whole number, so the pixels stay crisp:
16 and 48 from the 16 grid, 32, 64, 128 and 256 from the 32 grid. The grids' own
PNGs (which the game loads for its window icon) come from icon_art.py.
"""

import pathlib
import sys

import icon_art

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
SIZES = {16: 16, 32: 32, 48: 16, 64: 32, 128: 32, 256: 32}


def main():
    base = {}
    icon_art.read_palette_lines((pathlib.Path(__file__).parent / "palette.txt").read_text().splitlines(), base,
                                "palette")
    grids = {size: icon_art.read_grid(ROOT / f"assets/icons/app/icon_{size}.txt", base) for size in set(SIZES.values())}
    out = ROOT / "packaging" / "icons"
    out.mkdir(parents=True, exist_ok=True)
    for size, grid_size in SIZES.items():
        path = out / f"{size}.png"
        path.write_bytes(icon_art.png_bytes(icon_art.scaled(grids[grid_size], size // grid_size)))
        print(path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
