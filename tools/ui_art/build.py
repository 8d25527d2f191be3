#!/usr/bin/env python3
"""Makes the interface frames (nine-patch pictures) in assets/ui from the text grids
in frames.txt. Python 3 standard library only.

    python3 tools/ui_art/build.py                 # rewrite assets/ui/*.png
    python3 tools/ui_art/build.py --check         # exit 1 when a committed frame is out of date
    python3 tools/ui_art/build.py --preview DIR   # also write 8x enlarged previews on a checker
"""

import argparse
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
OUT = ROOT / "assets" / "ui"
sys.path.insert(0, str(ROOT / "tools" / "pixel_art"))
from lib import png as png_lib  # noqa: E402


def read_palette(path):
    palette = {".": (0, 0, 0, 0)}
    for line in path.read_text().splitlines():
        line = line.split("#", 1)[0].rstrip() if not line.lstrip().startswith("#") else ""
        if not line.strip():
            continue
        char, colour = line.split()[:2]
        colour = colour.lstrip("x")
        rgba = tuple(int(colour[i:i + 2], 16) for i in range(0, len(colour), 2))
        palette[char] = rgba + (255,) * (4 - len(rgba))
    return palette


def read_frames(path):
    """Frames: a line "= name", then the rows of the picture."""
    frames, name = {}, None
    for line in path.read_text().splitlines():
        if line.startswith("= "):
            name = line[2:].strip()
            frames[name] = []
        elif line.strip() and name and not line.startswith(";"):
            frames[name].append(line.strip())
    return frames


def pixels(rows, palette, name):
    width = max(len(r) for r in rows)
    if any(len(r) != width for r in rows):
        sys.exit(f"{name}: rows of different lengths")
    out = []
    for y, row in enumerate(rows):
        for x in range(width):
            c = row[x] if x < len(row) else "."
            if c not in palette:
                sys.exit(f"{name}: unknown pixel colour {c!r} at {x},{y}")
            out.append(palette[c])
    return width, len(rows), out


def png(width, height, rgba):
    return png_lib.encode(width, height, [bytes(v for p in rgba[y * width:(y + 1) * width] for v in p)
                                          for y in range(height)])


def preview(width, height, rgba, scale=8):
    out = []
    for y in range(height * scale):
        for x in range(width * scale):
            checker = 72 if ((x // 4) + (y // 4)) % 2 else 96
            r, g, b, a = rgba[(y // scale) * width + x // scale]
            k = a / 255
            out.append(tuple(round(c * k + checker * (1 - k)) for c in (r, g, b)) + (255,))
    return width * scale, height * scale, out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--preview")
    args = parser.parse_args()
    palette = read_palette(HERE / "palette.txt")
    stale = []
    OUT.mkdir(parents=True, exist_ok=True)
    for name, rows in read_frames(HERE / "frames.txt").items():
        w, h, rgba = pixels(rows, palette, name)
        data = png(w, h, rgba)
        target = OUT / f"{name}.png"
        if args.check:
            if not target.exists() or target.read_bytes() != data:
                stale.append(name)
        else:
            target.write_bytes(data)
        if args.preview:
            pathlib.Path(args.preview).mkdir(parents=True, exist_ok=True)
            (pathlib.Path(args.preview) / f"{name}.png").write_bytes(png(*preview(w, h, rgba)))
    if stale:
        print("out of date:", ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
