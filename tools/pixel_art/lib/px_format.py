"""Reads .px art files: directives start with '@', other lines are pixel rows.

See tools/pixel_art/README.md for the format. Every error names file and line.
"""
import json
import os
import random

from .canvas import Canvas, CLEAR
from .sheet import Sheet


class PxError(ValueError):
    pass


def _ints(where, values):
    try:
        return [int(v) for v in values]
    except ValueError:
        raise PxError(f"{where}: expected whole numbers, got {' '.join(values)}")


class _Reader:
    def __init__(self, colours):
        self.colours = colours
        self.parts = {}
        self.sheet = None
        self.canvas = None        # frame being drawn
        self.target = None        # canvas that pixel rows go to
        self.grid_origin = (0, 0)
        self.grid_row = 0
        self.pending = None       # (label, tile record) of the frame being drawn
        self.part_rows = None     # rows of the part being read
        self.part_name = None
        self.scratch = {}         # label -> canvas of frames drawn only to be copied

    # --- pixel rows -------------------------------------------------------
    def colour(self, where, ch):
        if ch == "_":
            return CLEAR
        if ch not in self.colours:
            raise PxError(f"{where}: '{ch}' is not in the palette")
        return self.colours[ch]

    def row(self, where, text):
        if self.part_rows is not None:
            self.part_rows.append((where, text))
            return
        if self.canvas is None:
            raise PxError(f"{where}: pixel row outside a frame or part")
        ox, oy = self.grid_origin
        y = oy + self.grid_row
        for i, ch in enumerate(text):
            if ch == ".":
                continue
            if not self.canvas.inside(ox + i, y):
                raise PxError(f"{where}: pixel row runs outside the frame")
            self.canvas.set(ox + i, y, self.colour(where, ch))
        self.grid_row += 1

    def close_part(self):
        # parts keep their characters; colours are looked up when put, so a put can
        # map stand-in characters to colours (one bottle, many potions)
        if self.part_rows is not None:
            self.parts[self.part_name] = self.part_rows
            self.part_rows = None

    def close_frame(self):
        self.close_part()
        if self.canvas is not None:
            label, tile = self.pending
            if tile == "scratch":
                self.scratch[label] = self.canvas
                self.canvas = None
                return
            index = self.sheet.add_frame(self.canvas, label)
            if tile is not None:
                tile["id"] = index
                self.sheet.tiles.append(tile)
        self.canvas = None

    # --- directives -------------------------------------------------------
    def directive(self, where, words, base_dir):
        name, args = words[0][1:], words[1:]
        handler = getattr(self, "d_" + name, None)
        if handler is None:
            raise PxError(f"{where}: unknown directive @{name}")
        if name not in ("grid",):
            self.close_part()
        handler(where, args, base_dir)

    def need_sheet(self, where):
        if self.sheet is None:
            raise PxError(f"{where}: @sheet must come first")

    def need_frame(self, where):
        if self.canvas is None:
            raise PxError(f"{where}: drawing outside a frame")

    def d_include(self, where, args, base_dir):
        path = os.path.join(base_dir, args[0])
        _read_file(self, path, parts_only=True)

    def d_sheet(self, where, args, base_dir):
        if self.sheet is not None:
            raise PxError(f"{where}: one @sheet per file")
        w, h = _ints(where, args[1:3])
        self.sheet = Sheet(args[0], w, h)

    def d_tileset(self, where, args, base_dir):
        self.d_sheet(where, args, base_dir)
        self.sheet.tiles = []

    def d_origin(self, where, args, base_dir):
        self.need_sheet(where)
        self.sheet.origin = _ints(where, args[:2])

    def d_columns(self, where, args, base_dir):
        self.need_sheet(where)
        self.sheet.columns = _ints(where, args[:1])[0]

    def d_meta(self, where, args, base_dir):
        self.need_sheet(where)
        try:
            self.sheet.meta[args[0]] = json.loads(" ".join(args[1:]))
        except (json.JSONDecodeError, IndexError):
            raise PxError(f"{where}: @meta needs a key and a JSON value")

    def d_part(self, where, args, base_dir):
        self.part_name, self.part_rows = args[0], []

    def d_frame(self, where, args, base_dir):
        self.need_sheet(where)
        self.close_frame()
        self.canvas = Canvas(self.sheet.width, self.sheet.height)
        self.pending = (args[0] if args else None, None)
        self.grid_origin, self.grid_row = (0, 0), 0

    def d_scratch(self, where, args, base_dir):
        # a frame that is never shipped, only copied from
        if not args:
            raise PxError(f"{where}: @scratch needs a label")
        self.d_frame(where, args, base_dir)
        self.pending = (args[0], "scratch")

    def d_tile(self, where, args, base_dir):
        # @tile name kind [solid] [weight=N]
        self.need_sheet(where)
        if self.sheet.tiles is None:
            raise PxError(f"{where}: @tile only in a @tileset file")
        if len(args) < 2:
            raise PxError(f"{where}: @tile needs a name and a kind")
        self.d_frame(where, args[:1], base_dir)
        tile = {"id": 0, "name": args[0], "kind": args[1], "solid": "solid" in args[2:]}
        for extra in args[2:]:
            if extra.startswith("weight="):
                tile["weight"] = _ints(where, [extra[7:]])[0]
        self.pending = (args[0], tile)

    def d_copy(self, where, args, base_dir):
        self.need_frame(where)
        self.close_part()
        try:
            src = self.scratch.get(args[0]) or self.sheet.frames[self.sheet.frame_index(args[0])]
        except (ValueError, IndexError) as e:
            raise PxError(f"{where}: {e}")
        self.canvas.px = [row[:] for row in src.px]

    def d_layer(self, where, args, base_dir):
        # draws an earlier (or scratch) frame over the current one
        self.need_frame(where)
        try:
            src = self.scratch.get(args[0]) or self.sheet.frames[self.sheet.frame_index(args[0])]
        except (ValueError, IndexError) as e:
            raise PxError(f"{where}: {e}")
        self.canvas.paste(src, 0, 0)

    def d_grid(self, where, args, base_dir):
        self.need_frame(where)
        self.grid_origin, self.grid_row = tuple(_ints(where, args[:2])), 0

    def d_put(self, where, args, base_dir):
        # @put part x y [flipx] [flipy] [A=b ...]
        self.need_frame(where)
        if not args or args[0] not in self.parts:
            raise PxError(f"{where}: unknown part {args[:1]}")
        rows = self.parts[args[0]]
        x, y = _ints(where, args[1:3])
        fx, fy = "flipx" in args[3:], "flipy" in args[3:]
        swap = dict(a.split("=", 1) for a in args[3:] if "=" in a)
        width = max((len(t) for _, t in rows), default=0)
        for ry, (row_where, text) in enumerate(rows):
            for rx, ch in enumerate(text):
                ch = swap.get(ch, ch)
                if ch == ".":
                    continue
                dx = width - 1 - rx if fx else rx
                dy = len(rows) - 1 - ry if fy else ry
                self.canvas.set(x + dx, y + dy, self.colour(row_where, ch))

    def d_shift(self, where, args, base_dir):
        self.need_frame(where)
        dx, dy = _ints(where, args[:2])
        self.canvas = self.canvas.shifted(dx, dy)

    def d_flipx(self, where, args, base_dir):
        self.need_frame(where)
        self.canvas = self.canvas.flipped_x()

    def d_mirror(self, where, args, base_dir):
        # copies the left half onto the right half, for front-facing, symmetric looks
        self.need_frame(where)
        w = self.canvas.width
        for row in self.canvas.px:
            for x in range(w // 2):
                row[w - 1 - x] = row[x]

    def d_mirrory(self, where, args, base_dir):
        # copies the top half onto the bottom half, for looks seen from above
        self.need_frame(where)
        px, h = self.canvas.px, self.canvas.height
        for y in range(h // 2):
            px[h - 1 - y] = px[y][:]

    def d_recolor(self, where, args, base_dir):
        self.need_frame(where)
        self.canvas.recolour(self.colour(where, args[0]), self.colour(where, args[1]))

    def d_fill(self, where, args, base_dir):
        self.need_frame(where)
        self.canvas.fill(self.colour(where, args[0]), *_ints(where, args[1:5]))

    def d_ellipse(self, where, args, base_dir):
        # @ellipse c cx cy rx ry  (centre in pixel units; halves allowed)
        self.need_frame(where)
        cx, cy, rx, ry = (float(v) for v in args[1:5])
        self.canvas.ellipse(cx, cy, rx, ry, self.colour(where, args[0]))

    def d_line(self, where, args, base_dir):
        self.need_frame(where)
        self.canvas.line(*_ints(where, args[1:5]), self.colour(where, args[0]))

    def d_outline(self, where, args, base_dir):
        self.need_frame(where)
        self.canvas.outline(self.colour(where, args[0]))

    def d_scatter(self, where, args, base_dir):
        # @scatter c count seed [x y w h]: seeded random single pixels
        self.need_frame(where)
        count, seed = _ints(where, args[1:3])
        x, y, w, h = _ints(where, args[3:7]) if len(args) >= 7 else (0, 0, self.canvas.width, self.canvas.height)
        rng = random.Random(seed)
        c = self.colour(where, args[0])
        for _ in range(count):
            self.canvas.set(x + rng.randrange(w), y + rng.randrange(h), c)

    def d_anim(self, where, args, base_dir):
        # @anim name frames=a,b,c-d fps=N [loop|once]
        self.need_sheet(where)
        self.close_frame()
        name, opts = args[0], dict(a.split("=", 1) for a in args[1:] if "=" in a)
        frames = []
        try:
            for ref in opts["frames"].split(","):
                if "-" in ref and all(p.isdigit() for p in ref.split("-")):
                    lo, hi = (int(p) for p in ref.split("-"))
                    frames.extend(range(lo, hi + 1))
                else:
                    frames.append(self.sheet.frame_index(ref))
        except (KeyError, ValueError) as e:
            raise PxError(f"{where}: bad @anim ({e})")
        self.sheet.animations[name] = {"frames": frames, "fps": float(opts.get("fps", 8)),
                                       "loop": "once" not in args[1:]}


def _read_file(reader, path, parts_only=False):
    base_dir = os.path.dirname(path)
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            where = f"{path}:{number}"
            text = line.rstrip("\n").rstrip()
            stripped = text.strip()
            if not stripped or stripped.startswith("#"):
                continue
            if stripped.startswith("@"):
                words = stripped.split()
                if parts_only and words[0] != "@part":
                    raise PxError(f"{where}: included files hold only parts")
                reader.directive(where, words, base_dir)
            else:
                reader.row(where, stripped)
    reader.close_part()


def read(path, colours):
    reader = _Reader(colours)
    _read_file(reader, path)
    reader.close_frame()
    if reader.sheet is None:
        raise PxError(f"{path}: no @sheet")
    return reader.sheet
