#!/usr/bin/env python3
"""Draws the game's title logo, "Wavebound Mage", into assets/ui/menu/title.png.

    python3 tools/title_art/title_art.py            # rewrite the picture
    python3 tools/title_art/title_art.py --check    # exit 1 when the committed picture is out of date
    python3 tools/title_art/title_art.py --preview /tmp/title   # also write a 4x preview

The letters are text grids of a blocky face, 8 cells high: "WAVEBOUND" at 2x over
"MAGE" at 3x, each filled with a vertical ramp (sea blues above, arcane violets below),
lit along their top edge and framed by a dark ink outline with a drop shadow. A row of
wave crests runs under "WAVEBOUND", and a glint sits at the top right of "MAGE". The whole
logo is 228 by 58 pixels, narrow enough for the portrait screen (270 wide).
Standard library only.
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "pixel_art"))

from lib.canvas import Canvas, CLEAR  # noqa: E402

OUT = os.path.join(ROOT, "assets", "ui", "menu", "title.png")

GLYPHS = {
    "W": """
##...##
##...##
##...##
##.#.##
##.#.##
#######
###.###
##...##""",
    "A": """
.####.
######
##..##
##..##
######
######
##..##
##..##""",
    "V": """
##..##
##..##
##..##
##..##
##..##
.####.
.####.
..##..""",
    "E": """
######
######
##....
#####.
#####.
##....
######
######""",
    "B": """
#####.
######
##..##
#####.
######
##..##
######
#####.""",
    "O": """
.####.
######
##..##
##..##
##..##
##..##
######
.####.""",
    "U": """
##..##
##..##
##..##
##..##
##..##
##..##
######
.####.""",
    "N": """
##..##
###.##
######
######
##.###
##..##
##..##
##..##""",
    "D": """
#####.
######
##..##
##..##
##..##
##..##
######
#####.""",
    "M": """
##...##
###.###
#######
##.#.##
##.#.##
##...##
##...##
##...##""",
    "G": """
.####.
######
##....
##.###
##.###
##..##
######
.####.""",
}

INK = (0x1a, 0x10, 0x24, 0xff)
SHADOW = (0x0c, 0x08, 0x12, 0xb0)
SEA = [(0xc8, 0xf4, 0xff), (0x8c, 0xdc, 0xf4), (0x54, 0xb4, 0xe0), (0x34, 0x84, 0xc4), (0x24, 0x5c, 0x9c)]
ARCANE = [(0xf4, 0xd8, 0xff), (0xd8, 0xa4, 0xf4), (0xb4, 0x74, 0xe4), (0x8c, 0x4c, 0xcc), (0x64, 0x34, 0xa4),
          (0x48, 0x24, 0x80)]
FOAM = (0xe8, 0xfc, 0xff, 0xff)
CREST = (0x54, 0xb4, 0xe0, 0xff)
SPARK = (0xff, 0xf0, 0xa0, 0xff)
SPARK_CORE = (0xff, 0xff, 0xff, 0xff)


def glyph(letter):
    rows = GLYPHS[letter].strip("\n").split("\n")
    assert len(rows) == 8 and all(len(r) == len(rows[0]) for r in rows), letter
    return rows


def word(text, scale, ramp):
    """The word's letters at `scale`, one cell apart, filled top to bottom by `ramp`."""
    width = sum(len(glyph(letter)[0]) + 1 for letter in text) * scale - scale
    height = 8 * scale
    c = Canvas(width, height)
    ox = 0
    for letter in text:
        rows = glyph(letter)
        for gy, row in enumerate(rows):
            for gx, key in enumerate(row):
                if key != "#":
                    continue
                for dy in range(scale):
                    for dx in range(scale):
                        y = gy * scale + dy
                        shade = ramp[min(len(ramp) - 1, y * len(ramp) // height)]
                        c.set(ox + gx * scale + dx, y, shade + (0xff,))
        ox += (len(rows[0]) + 1) * scale
    # Light along every top edge: a pixel with nothing above it takes the ramp's top.
    lit = ramp[0] + (0xff,)
    for y in range(height):
        for x in range(width):
            if c.get(x, y)[3] and not c.get(x, y - 1)[3]:
                c.set(x, y, lit)
    return c


def framed(c, pad):
    """The picture with room around it, an ink outline and a shadow down-right."""
    out = Canvas(c.width + 2 * pad, c.height + 2 * pad)
    out.paste(c, pad, pad)
    out.outline(INK)
    shadow = Canvas(out.width, out.height)
    for y in range(out.height):
        for x in range(out.width):
            if out.get(x, y)[3]:
                shadow.set(x + 1, y + 2, SHADOW)
    shadow.paste(out, 0, 0)
    return shadow


def waves(width):
    """A row of curling crests, four pixels high, repeating every 10 pixels."""
    c = Canvas(width, 4)
    crest = ["...###....", ".##FFF##..", "#CC...CC##", "C.......CC"]
    for x in range(width):
        for y, row in enumerate(crest):
            key = row[x % 10]
            if key != ".":
                c.set(x, y, FOAM if key in "#F" and y < 2 else CREST)
    return c


def spark(c, cx, cy):
    for d in range(1, 4):
        for x, y in ((cx - d, cy), (cx + d, cy), (cx, cy - d), (cx, cy + d)):
            c.set(x, y, SPARK)
    c.set(cx, cy, SPARK_CORE)
    for x, y in ((cx - 1, cy - 1), (cx + 1, cy - 1), (cx - 1, cy + 1), (cx + 1, cy + 1)):
        c.set(x, y, SPARK)


def build():
    top = word("WAVEBOUND", 2, SEA)
    bottom = word("MAGE", 3, ARCANE)
    width = 228
    logo = Canvas(width, 58)
    top_x = (width - top.width) // 2
    logo.paste(framed(top, 2), top_x - 2, 0)
    crests = waves(top.width)
    logo.paste(crests, top_x, 20)
    bottom_x = (width - bottom.width) // 2
    logo.paste(framed(bottom, 2), bottom_x - 2, 27)
    # A glint at the top right of the last letter.
    spark(logo, bottom_x + bottom.width, 29)
    return logo


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--preview")
    args = parser.parse_args()
    logo = build()
    if args.check:
        try:
            with open(OUT, "rb") as f:
                same = Canvas.from_png(f.read()).px == logo.px
        except (OSError, ValueError):
            same = False
        if not same:
            print("out of date (run tools/title_art/title_art.py): " + OUT)
            return 1
        return 0
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "wb") as f:
        f.write(logo.encode_png())
    if args.preview:
        os.makedirs(args.preview, exist_ok=True)
        with open(os.path.join(args.preview, "title.png"), "wb") as f:
            f.write(logo.scaled(4).encode_png())
    return 0


if __name__ == "__main__":
    sys.exit(main())
