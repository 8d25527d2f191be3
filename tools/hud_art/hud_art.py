#!/usr/bin/env python3
"""Draws the HUD's interface art into assets/ui/hud: slot frames, bar parts, the
counter icons, and the faces of the book, solid and plain buttons.

    python3 tools/hud_art/hud_art.py            # rewrite assets/ui/hud
    python3 tools/hud_art/hud_art.py --check    # exit 1 when a committed picture is out of date
    python3 tools/hud_art/hud_art.py --preview /tmp/hud   # also write 6x previews

Pictures are drawn at 1x, the size they take on the 480x270 screen. Small ones are
text grids over the shared palette of tools/pixel_art (plus the greys below); the
bars, whose length would make grids unwieldy, are drawn by rule. Pictures the game
tints (button faces, focus frames, pip borders) are drawn in whites and greys: the
tint gives them their colour. Standard library only.
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "pixel_art"))

from lib import palette as palette_lib  # noqa: E402
from lib.canvas import Canvas, CLEAR  # noqa: E402

OUT = os.path.join(ROOT, "assets", "ui", "hud")

# Greys for tinted pictures: the tint times these gives a face its shades.
GREYS = {
    "a": (0xff, 0xff, 0xff, 0xff),  # face highlight
    "b": (0xe8, 0xe8, 0xe8, 0xff),  # face
    "c": (0xc4, 0xc4, 0xc4, 0xff),  # face shade
    "d": (0x8c, 0x8c, 0x8c, 0xff),  # edge
    "e": (0x50, 0x50, 0x50, 0xff),  # deep edge
    "f": (0xff, 0xff, 0xff, 0x90),  # soft glow
}


def load_palette():
    colours = palette_lib.load(os.path.join(ROOT, "tools", "pixel_art", "palette.txt"))
    colours.update(GREYS)
    return colours


def grid(colours, text):
    rows = [r for r in text.strip("\n").split("\n")]
    width = len(rows[0])
    if any(len(r) != width for r in rows):
        raise ValueError("rows of unequal width:\n" + text)
    c = Canvas(width, len(rows))
    for y, row in enumerate(rows):
        for x, key in enumerate(row):
            c.set(x, y, CLEAR if key == "." else colours[key])
    return c


def slot_frame(colours, rim, light, shade, glow=None):
    """22x22 around a 16x16 icon well; the ready frame glows green."""
    c = Canvas(22, 22)
    ink, well, well_edge = colours["0"], colours["1"], colours["2"]
    for y in range(22):
        for x in range(22):
            edge = min(x, y, 21 - x, 21 - y)
            corner = (x in (0, 21) and y in (0, 1, 20, 21)) or (y in (0, 21) and x in (1, 20))
            if corner:
                continue
            if edge == 0:
                c.set(x, y, ink)
            elif edge == 1:
                # Lit from the top left.
                c.set(x, y, light if (x <= y and x + y < 21) or (y == 1 and x < 20) else shade)
            elif edge == 2:
                c.set(x, y, rim)
            else:
                c.set(x, y, well_edge if edge == 3 else well)
    # The well's inner corners and a glint on the rim.
    c.set(2, 2, light)
    c.set(3, 2, light)
    c.set(2, 3, light)
    if glow:
        for x in range(4, 18, 3):
            c.set(x, 2, glow)
            c.set(x + 1, 19, glow)
        for y in range(5, 18, 3):
            c.set(2, y, glow)
            c.set(19, y + 1, glow)
    return c


def bar_part(colours, kind, top=None, mid=None, low=None):
    """84x8 bars: `under` is the dark well, `over` the frame drawn on top of the
    fill, `fill` the coloured inside (clipped by the gauge as it empties)."""
    w, h = 84, 8
    c = Canvas(w, h)
    ink, night, dusk, stone = colours["0"], colours["1"], colours["2"], colours["4"]
    for y in range(h):
        for x in range(w):
            edge = min(x, y, w - 1 - x, h - 1 - y)
            corner = x in (0, w - 1) and y in (0, h - 1)
            if kind == "under":
                if corner:
                    continue
                c.set(x, y, ink if edge == 0 else (night if y > 1 else dusk))
            elif kind == "over":
                if corner:
                    continue
                if edge == 0:
                    c.set(x, y, ink)
                elif y == 1 and 1 < x < w - 2 and x % 2 == 0:
                    c.set(x, y, (255, 255, 255, 40))
            else:
                if edge < 1:
                    continue
                shade = top if y <= 2 else (mid if y <= 4 else low)
                if x == 1 or x == w - 2:
                    shade = low
                c.set(x, y, shade)
    # Tick marks every quarter, on the frame so they stay over the fill.
    if kind == "over":
        for x in (21, 42, 63):
            c.set(x, h - 2, stone)
            c.set(x, 1, stone)
    return c


SMALL = {
    # Upgrade point: a golden star.
    "icon_upgrade": """
....00....
....0y0...
...0yY0...
0000yYy000
0yyyYYyyO0
.0OyyyyO0.
..0yyyyO0.
.0yO00yO0.
.0O0..0O0.
.00....00.
""",
    # A kill: a small skull.
    "icon_kills": """
..000000..
.06666660.
0666666650
0600660050
0600660050
0666006650
.06666650.
..060605..
..0.0.0...
..........
""",
    # Coins: a gold coin with its rim.
    "icon_coin": """
...0000...
..0yyyO0..
.0yYyyyO0.
0yY0yyyyO0
0yY0yyyyO0
0yY0yyyyO0
0yyyyyyOO0
.0yyyyOO0.
..0OOOO0..
...0000...
""",
    # Pause: two bars.
    "icon_pause": """
..........
.000..000.
.060..060.
.060..060.
.060..060.
.060..060.
.060..060.
.050..050.
.000..000.
..........
""",
    # Book button: face with a one-pixel clear margin for the focus frame.
    "book_button_bg": """
............
..dddddddd..
.daaaaaaaad.
.dabbbbbbbd.
.dbbbbbbbbd.
.dbbbbbbbbd.
.dbbbbbbbbd.
.dbbbbbbbbd.
.dbbbbbbbcd.
.dcccccccce.
..eeeeeeee..
............
""",
    # Press highlight: the face pressed in (shade along the top).
    "book_button_pressed": """
............
............
..cccccccc..
..cbbbbbbb..
..bbbbbbbb..
..bbbbbbbb..
..bbbbbbbb..
..bbbbbbbb..
..bbbbbbbb..
..bbbbbbba..
............
............
""",
    # Solid button: a flat face in a hard ink edge.
    "solid_button_bg": """
............
.0000000000.
.0bbbbbbbb0.
.0bbbbbbbb0.
.0bbbbbbbb0.
.0bbbbbbbb0.
.0bbbbbbbb0.
.0bbbbbbbb0.
.0bbbbbbbb0.
.0cccccccc0.
.0000000000.
............
""",
    "solid_button_pressed": """
............
............
..cccccccc..
..bbbbbbbb..
..bbbbbbbb..
..bbbbbbbb..
..bbbbbbbb..
..bbbbbbbb..
..bbbbbbbb..
..bbbbbbbb..
............
............
""",
    # The focus frame of every button: a bright ring (tinted by the focus colour) over a
    # dark one, in the faces' clear margin, so it shows on light faces and dark alike.
    "focus_frame": """
.aaaaaaaaaa.
a0000000000a
a0........0a
a0........0a
a0........0a
a0........0a
a0........0a
a0........0a
a0........0a
a0........0a
a0000000000a
.aaaaaaaaaa.
""",
    # Level pip border around a 3x5 colour well.
    "pip_border": """
.aaa.
a...a
a...a
a...a
a...a
a...a
.aaa.
""",
}


def build(colours):
    c = colours
    pictures = {
        "hud_slot_bg": slot_frame(c, c["3"], c["5"], c["2"]),
        "hud_slot_green_bg": slot_frame(c, c["l"], c["L"], c["G"], glow=(0xf0, 0xff, 0xb0, 0xff)),
        "bar_under": bar_part(c, "under"),
        "bar_over": bar_part(c, "over"),
        "bar_fill_health": bar_part(c, "fill", c["M"], c["R"], c["r"]),
        "bar_fill_exp": bar_part(c, "fill", c["C"], c["c"], c["u"]),
    }
    for name, text in SMALL.items():
        pictures[name] = grid(c, text)
    return pictures


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--preview")
    args = parser.parse_args()
    pictures = build(load_palette())
    stale = []
    os.makedirs(OUT, exist_ok=True)
    for name, canvas in sorted(pictures.items()):
        path = os.path.join(OUT, name + ".png")
        if args.check:
            try:
                with open(path, "rb") as f:
                    same = Canvas.from_png(f.read()).px == canvas.px
            except (OSError, ValueError):
                same = False
            if not same:
                stale.append(path)
            continue
        with open(path, "wb") as f:
            f.write(canvas.encode_png())
        if args.preview:
            os.makedirs(args.preview, exist_ok=True)
            with open(os.path.join(args.preview, name + ".png"), "wb") as f:
                f.write(canvas.scaled(6).encode_png())
    if stale:
        print("out of date (run tools/hud_art/hud_art.py):\n  " + "\n  ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
