#!/usr/bin/env python3
"""Turns pixel-art text grids into PNG files.

A grid file (*.txt) holds optional palette lines, then the rows of the picture:

    ; a comment
    L #d83838        one character, then its colour as #rrggbb or #aarrggbb
    ......kkkk......
    .....kLLLLk.....

Characters come from palette.txt beside this script, and a grid's own palette lines
add to or override them. "." is always transparent. Every row must have the same
width. The PNG is written beside the grid with the same name.

    icon_art.py DIR...                 convert every grid below the folders
    icon_art.py DIR... --sheet OUT.png also write a contact sheet, scaled up, to look at
"""

import argparse
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "pixel_art"))
from lib import png  # noqa: E402

PALETTE_LINE = re.compile(r"^(\S)\s+#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})\s*$")
TRANSPARENT = (0, 0, 0, 0)


def parse_colour(hex_text):
    if len(hex_text) == 6:
        hex_text = "ff" + hex_text
    a, r, g, b = (int(hex_text[i:i + 2], 16) for i in range(0, 8, 2))
    return (r, g, b, a)


def read_palette_lines(lines, palette, where):
    rows = []
    for number, raw in enumerate(lines, 1):
        line = raw.rstrip("\n")
        if not line.strip() or line.startswith(";"):
            continue
        match = PALETTE_LINE.match(line)
        if match and not rows:
            palette[match.group(1)] = parse_colour(match.group(2))
        else:
            rows.append((number, line.rstrip()))
    return rows


def read_grid(path, base_palette):
    palette = dict(base_palette)
    rows = read_palette_lines(path.read_text().splitlines(), palette, path)
    if not rows:
        raise ValueError(f"{path}: no rows")
    width = len(rows[0][1])
    pixels = []
    for number, row in rows:
        if len(row) != width:
            raise ValueError(f"{path}:{number}: row is {len(row)} wide, expected {width}")
        line = []
        for column, char in enumerate(row):
            if char == ".":
                line.append(TRANSPARENT)
            elif char in palette:
                line.append(palette[char])
            else:
                raise ValueError(f"{path}:{number}:{column + 1}: unknown colour '{char}'")
        pixels.append(line)
    return pixels


def png_bytes(pixels):
    return png.encode(len(pixels[0]), len(pixels), [bytes(c for px in row for c in px) for row in pixels])


def scaled(pixels, scale):
    return [[px for px in row for _ in range(scale)] for row in pixels for _ in range(scale)]


def contact_sheet(pictures, scale, columns=6, gap=4):
    """The pictures side by side on a checker board, so transparency shows."""
    cell_w = max(len(p[0]) for p in pictures) * scale + gap
    cell_h = max(len(p) for p in pictures) * scale + gap
    rows = (len(pictures) + columns - 1) // columns
    width, height = columns * cell_w + gap, rows * cell_h + gap
    sheet = [[(96, 96, 104, 255) if ((x // 8 + y // 8) % 2) else (128, 128, 136, 255) for x in range(width)]
             for y in range(height)]
    for index, picture in enumerate(pictures):
        big = scaled(picture, scale)
        ox = gap + (index % columns) * cell_w
        oy = gap + (index // columns) * cell_h
        for y, row in enumerate(big):
            for x, (r, g, b, a) in enumerate(row):
                if a:
                    sheet[oy + y][ox + x] = (r, g, b, 255)
    return sheet


def main(argv):
    parser = argparse.ArgumentParser(description="Convert pixel-art text grids to PNG.")
    parser.add_argument("folders", nargs="+", type=pathlib.Path)
    parser.add_argument("--sheet", type=pathlib.Path, help="also write a scaled contact sheet here")
    parser.add_argument("--scale", type=int, default=6)
    args = parser.parse_args(argv)

    base = {}
    read_palette_lines((pathlib.Path(__file__).parent / "palette.txt").read_text().splitlines(), base, "palette")
    pictures = []
    for folder in args.folders:
        for grid in sorted(folder.rglob("*.txt")):
            try:
                pixels = read_grid(grid, base)
            except ValueError as error:
                print(error, file=sys.stderr)
                return 1
            grid.with_suffix(".png").write_bytes(png_bytes(pixels))
            pictures.append(pixels)
            print(grid.with_suffix(".png"))
    if args.sheet and pictures:
        args.sheet.write_bytes(png_bytes(contact_sheet(pictures, args.scale)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
