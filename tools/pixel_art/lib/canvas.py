"""An RGBA pixel canvas with the few drawing operations the art needs."""
import math

from . import png

CLEAR = (0, 0, 0, 0)


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = [[CLEAR] * width for _ in range(height)]

    def copy(self):
        other = Canvas(self.width, self.height)
        other.px = [row[:] for row in self.px]
        return other

    def inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def get(self, x, y):
        return self.px[y][x] if self.inside(x, y) else CLEAR

    def set(self, x, y, colour):
        if self.inside(x, y):
            self.px[y][x] = colour

    def blend(self, x, y, colour):
        """Source-over blend, for soft effects."""
        if not self.inside(x, y) or colour[3] == 0:
            return
        r, g, b, a = colour
        dr, dg, db, da = self.px[y][x]
        sa, ba = a / 255, da / 255
        oa = sa + ba * (1 - sa)
        if oa <= 0:
            return
        mix = lambda s, d: round((s * sa + d * ba * (1 - sa)) / oa)
        self.px[y][x] = (mix(r, dr), mix(g, dg), mix(b, db), round(oa * 255))

    def fill(self, colour, x=0, y=0, w=None, h=None):
        w = self.width if w is None else w
        h = self.height if h is None else h
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.set(xx, yy, colour)

    def paste(self, other, ox, oy, flip_x=False, flip_y=False):
        """Copies the other canvas's opaque-or-translucent pixels (no blending)."""
        for y in range(other.height):
            for x in range(other.width):
                sx = other.width - 1 - x if flip_x else x
                sy = other.height - 1 - y if flip_y else y
                c = other.px[sy][sx]
                if c[3]:
                    self.set(ox + x, oy + y, c)

    def shifted(self, dx, dy):
        other = Canvas(self.width, self.height)
        for y in range(self.height):
            for x in range(self.width):
                other.set(x + dx, y + dy, self.px[y][x])
        return other

    def flipped_x(self):
        other = Canvas(self.width, self.height)
        other.px = [row[::-1] for row in self.px]
        return other

    def recolour(self, old, new):
        for row in self.px:
            for i, c in enumerate(row):
                if c == old:
                    row[i] = new

    def scaled(self, factor):
        other = Canvas(self.width * factor, self.height * factor)
        for y in range(other.height):
            for x in range(other.width):
                other.px[y][x] = self.px[y // factor][x // factor]
        return other

    def ellipse(self, cx, cy, rx, ry, colour, mode="set"):
        """Filled ellipse with centre (cx, cy) in pixel-centre coordinates."""
        put = self.set if mode == "set" else self.blend
        for y in range(math.floor(cy - ry), math.ceil(cy + ry) + 1):
            for x in range(math.floor(cx - rx), math.ceil(cx + rx) + 1):
                dx, dy = (x + 0.5 - cx) / max(rx, 1e-6), (y + 0.5 - cy) / max(ry, 1e-6)
                if dx * dx + dy * dy <= 1.0:
                    put(x, y, colour)

    def ring(self, cx, cy, r_out, r_in, colour, squash=1.0, mode="set"):
        put = self.set if mode == "set" else self.blend
        for y in range(math.floor(cy - r_out), math.ceil(cy + r_out) + 1):
            for x in range(math.floor(cx - r_out), math.ceil(cx + r_out) + 1):
                d = math.hypot(x + 0.5 - cx, (y + 0.5 - cy) / squash)
                if r_in <= d <= r_out:
                    put(x, y, colour)

    def line(self, x0, y0, x1, y1, colour):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(int(steps) + 1):
            t = i / steps
            self.set(round(x0 + (x1 - x0) * t), round(y0 + (y1 - y0) * t), colour)

    def outline(self, colour):
        """Adds a one-pixel outline around every non-clear pixel (4-neighbour)."""
        src = [row[:] for row in self.px]
        for y in range(self.height):
            for x in range(self.width):
                if src[y][x][3]:
                    continue
                for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                    if self.inside(nx, ny) and src[ny][nx][3] and src[ny][nx] != colour:
                        self.px[y][x] = colour
                        break

    def encode_png(self):
        rows = [bytes(v for c in row for v in c) for row in self.px]
        return png.encode(self.width, self.height, rows)

    @staticmethod
    def from_png(data):
        w, h, rows = png.decode(data)
        c = Canvas(w, h)
        c.px = [[tuple(row[i:i + 4]) for i in range(0, w * 4, 4)] for row in rows]
        return c
