#!/usr/bin/env python3
"""Builds every sprite sheet and tileset of the game into assets/.

    python3 tools/pixel_art/build.py                 # regenerate assets/
    python3 tools/pixel_art/build.py --check         # fail if assets/ is out of date
    python3 tools/pixel_art/build.py --preview /tmp/px  # also write 4x previews there
"""
import argparse
import glob
import os
import sys
import tempfile
import filecmp

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from lib import palette, png, px_format, preview  # noqa: E402
import fx  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))


def all_sheets(colours):
    sheets = []
    for path in sorted(glob.glob(os.path.join(HERE, "art", "**", "*.px"), recursive=True)):
        sheets.append(px_format.read(path, colours))
    sheets.extend(fx.sheets(colours))
    seen = set()
    for s in sheets:
        if s.path in seen:
            raise ValueError(f"two sheets write {s.path}")
        seen.add(s.path)
    return sheets


def _same(a, b):
    """Same JSON text, or PNGs with the same pixels (zlib builds may pack differently)."""
    if not a.endswith(".png"):
        return filecmp.cmp(a, b, shallow=False)
    try:
        with open(a, "rb") as fa, open(b, "rb") as fb:
            return png.decode(fa.read()) == png.decode(fb.read())
    except ValueError:
        return False


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true", help="compare with assets/ instead of writing")
    ap.add_argument("--preview", metavar="DIR", help="write enlarged previews into DIR")
    ap.add_argument("--scale", type=int, default=4)
    args = ap.parse_args()

    colours = palette.load(os.path.join(HERE, "palette.txt"))
    try:
        sheets = all_sheets(colours)
    except (px_format.PxError, ValueError) as e:
        print(f"error: {e}", file=sys.stderr)
        return 1

    if args.check:
        stale = []
        with tempfile.TemporaryDirectory() as tmp:
            for s in sheets:
                s.write(tmp)
                for ext in (".png", ".json"):
                    a, b = os.path.join(tmp, s.path + ext), os.path.join(ASSETS, s.path + ext)
                    if not os.path.exists(b) or not _same(a, b):
                        stale.append(s.path + ext)
        for p in stale:
            print(f"out of date: assets/{p}", file=sys.stderr)
        return 1 if stale else 0

    for s in sheets:
        s.write(ASSETS)
    print(f"wrote {len(sheets)} sheets into {ASSETS}")
    if args.preview:
        preview.write_all(sheets, args.preview, args.scale, colours)
        print(f"previews in {args.preview}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
