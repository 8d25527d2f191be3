"""Procedural sheets: round, soft or particle effects that text grids draw badly.

Each maker below is a short recipe with its numbers in plain sight; the colours
come from the shared palette, so these sheets match the hand-drawn ones. Every
random choice uses a fixed seed, so a rebuild gives the same pixels.
"""
import math
import random

from lib.canvas import Canvas
from lib.sheet import Sheet


def _noise(seed, w, h, cell=3):
    """Smooth value noise in 0..1, one value per pixel."""
    rng = random.Random(seed)
    gw, gh = w // cell + 2, h // cell + 2
    grid = [[rng.random() for _ in range(gw)] for _ in range(gh)]
    out = [[0.0] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            gx, gy = x / cell, y / cell
            x0, y0 = int(gx), int(gy)
            fx, fy = gx - x0, gy - y0
            fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
            top = grid[y0][x0] * (1 - fx) + grid[y0][x0 + 1] * fx
            bottom = grid[y0 + 1][x0] * (1 - fx) + grid[y0 + 1][x0 + 1] * fx
            out[y][x] = top * (1 - fy) + bottom * fy
    return out


def _sheet(path, w, h, origin, anims, meta=None, frames=()):
    s = Sheet(path, w, h)
    s.origin = list(origin)
    for f in frames:
        s.add_frame(f)
    s.animations = anims
    s.meta = meta or {}
    return s


def _anim(frames, fps, loop):
    return {"frames": list(frames), "fps": float(fps), "loop": loop}


def _flat_ring(c, cx, cy, rx, ry, thickness, colour):
    """An ellipse outline of even thickness, for circles lying on the floor."""
    for y in range(math.floor(cy - ry) - 1, math.ceil(cy + ry) + 2):
        for x in range(math.floor(cx - rx) - 1, math.ceil(cx + rx) + 2):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            outer = (dx / rx) ** 2 + (dy / ry) ** 2 <= 1
            irx, iry = rx - thickness, ry - thickness
            inner = irx > 0 and iry > 0 and (dx / irx) ** 2 + (dy / iry) ** 2 <= 1
            if outer and not inner:
                c.set(x, y, colour)


# --- explosions ------------------------------------------------------------

def explosion(path, colours, bands, smoke, seed):
    """A 32x32 burst in six frames: flash, fireball, break-up into smoke, gone.
    bands: colours from the hot core outward; smoke: colours of the cloud."""
    size, frames = 32, []
    noise = _noise(seed, size, size, 3)
    fine = _noise(seed + 1, size, size, 2)
    radius = [5, 9.5, 12.5, 13.5, 14.5, 15]
    heat_loss = [0.0, 0.1, 0.35, 0.6, 0.85, 1.0]
    dissolve = [0.0, 0.0, 0.05, 0.25, 0.5, 0.72]
    for i in range(6):
        c = Canvas(size, size)
        for y in range(size):
            for x in range(size):
                d = math.hypot(x + 0.5 - 16, y + 0.5 - 16) / radius[i]
                edge = d + (noise[y][x] - 0.5) * 0.45
                if edge > 1.0 or fine[y][x] < dissolve[i]:
                    continue
                heat = (1.0 - edge) * 1.6 - heat_loss[i] + (fine[y][x] - 0.5) * 0.3
                if heat > 0:
                    k = min(len(bands) - 1, int((1.0 - min(heat, 0.999)) * len(bands)))
                    c.set(x, y, colours[bands[k]])
                else:
                    k = min(len(smoke) - 1, int(-heat * len(smoke) * 0.8))
                    c.set(x, y, colours[smoke[k]])
        frames.append(c)
    return _sheet(path, size, size, (16, 16), {"default": _anim(range(6), 14, False)}, frames=frames)


# --- lightning -------------------------------------------------------------

def _bolt_path(rng, top, bottom, x0, spread):
    points, y, x = [(x0, top)], top, x0
    while y < bottom:
        y = min(bottom, y + rng.randint(5, 9))
        x = x0 + rng.randint(-spread, spread) if y < bottom else x0
        points.append((x, y))
    return points


def _draw_path(c, points, colour, width=0):
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        for dx in range(-width, width + 1):
            c.line(x0 + dx, y0, x1 + dx, y1, colour)


def lightning(colours):
    """A bolt from the sky: 32x96, the strike point at the bottom centre."""
    w, h, frames = 32, 96, []
    main = _bolt_path(random.Random(11), 0, 90, 16, 7)
    other = _bolt_path(random.Random(12), 0, 90, 16, 7)
    branch_rng = random.Random(13)
    branches = []
    for start in (3, 6):
        bx, by = main[start]
        pts = [(bx, by)]
        for _ in range(3):
            bx += branch_rng.choice((-1, 1)) * branch_rng.randint(2, 5)
            by += branch_rng.randint(4, 7)
            pts.append((bx, by))
        branches.append(pts)

    def frame(path, glow, core, with_branches, flash):
        c = Canvas(w, h)
        _draw_path(c, path, colours[glow], 2)
        if with_branches:
            for b in branches:
                _draw_path(c, b, colours[glow], 1)
                _draw_path(c, b, colours[core])
        _draw_path(c, path, colours[core])
        _draw_path(c, [(x + 1, y) for x, y in path], colours[core])
        if flash:
            c.ellipse(16, 91, flash, flash * 0.5, colours["k"], mode="blend")
            c.ellipse(16, 91, flash * 0.6, flash * 0.3, colours["Y"])
        return c

    thin = Canvas(w, h)
    _draw_path(thin, main, colours["F"])
    frames.append(thin)
    frames.append(frame(main, "y", "7", True, 7))
    frames.append(frame(other, "C", "7", True, 8))
    frames.append(frame(main, "c", "C", False, 5))
    fade = Canvas(w, h)
    _draw_path(fade, main[len(main) // 2:], colours["F"])
    fade.ellipse(16, 91, 4, 2, colours["k"], mode="blend")
    frames.append(fade)
    sparks = Canvas(w, h)
    rng = random.Random(14)
    for _ in range(7):
        sparks.set(16 + rng.randint(-6, 6), 88 + rng.randint(-3, 3), colours[rng.choice("yYC")])
    frames.append(sparks)
    return _sheet("sprites/spells/lightning_bolt", w, h, (16, 91),
                  {"default": _anim(range(6), 16, False)}, frames=frames)


# --- arcane ------------------------------------------------------------------

def absolute_chaos(colours):
    """The frenzy's cast burst: a 64x64 arcane ring with rays and motes."""
    size, frames = 64, []
    rng = random.Random(21)
    motes = [(rng.random() * math.tau, rng.uniform(0.6, 1.2), rng.choice("VM7v")) for _ in range(28)]
    for i in range(6):
        t = (i + 1) / 6
        c = Canvas(size, size)
        r = 6 + 24 * math.sqrt(t)
        if i < 5:
            c.ellipse(32, 32, r + 2, r + 2, colours["f"], mode="blend")
            c.ring(32, 32, r, r - 2.5, colours["v" if i < 3 else "P"])
            c.ring(32, 32, r - 2.5, r - 3.5, colours["M" if i < 4 else "m"])
        if i < 4:
            core = 9 * (1 - t) + 2
            c.ellipse(32, 32, core + 2, core + 2, colours["V"])
            c.ellipse(32, 32, core, core, colours["7"])
            for k in range(8):
                a = k * math.tau / 8 + i * 0.2
                length = r + 4 if k % 2 == 0 else r * 0.7
                c.line(32, 32, round(32 + math.cos(a) * length), round(32 + math.sin(a) * length),
                       colours["V" if k % 2 else "7"])
        for a, speed, key in motes:
            d = r * speed
            if i >= 4 and key == "7":
                continue
            c.set(round(32 + math.cos(a) * d), round(32 + math.sin(a) * d), colours[key])
        frames.append(c)
    return _sheet("sprites/spells/absolute_chaos", size, size, (32, 32),
                  {"default": _anim(range(6), 12, False)}, frames=frames)


def barrier(colours):
    """The shield's bubble: 48x48, a see-through sphere whose highlight shimmers."""
    size, frames = 48, []
    for i in range(4):
        c = Canvas(size, size)
        c.ellipse(24, 24, 23, 23, colours["X"])
        c.ring(24, 24, 23, 21, colours["x"])
        c.ring(24, 24, 23, 22.2, colours["C"])
        for k in range(14):
            a = math.radians(200 + k * 5)
            c.set(round(24 + math.cos(a) * 17), round(24 + math.sin(a) * 17), colours["w"])
        for k in range(6):
            a = math.radians(205 + k * 6)
            c.set(round(24 + math.cos(a) * 15), round(24 + math.sin(a) * 15), colours["w"])
        for k in range(3):
            a = math.radians(i * 30 + k * 120)
            c.set(round(24 + math.cos(a) * 20.5), round(24 + math.sin(a) * 20.5), colours["7"])
            c.set(round(24 + math.cos(a + 0.1) * 20.5), round(24 + math.sin(a + 0.1) * 20.5), colours["i"])
        c.ellipse(15.5, 13.5, 2, 1.5, colours["7"])
        frames.append(c)
    return _sheet("sprites/spells/barrier", size, size, (24, 24),
                  {"default": _anim(range(4), 6, True)}, {"native_diameter": 46}, frames)


# --- effects -----------------------------------------------------------------

def spawn(colours):
    """Where an enemy appears: a summoning circle opens, light rises, a puff hides
    the arrival. Drawn in whites and greys so the game can tint it per enemy."""
    size, frames = 32, []
    cy = 26
    ring_r = [3, 7, 10, 12, 12, 12, 11, 9]
    rng = random.Random(31)
    puffs = [(rng.uniform(-7, 7), rng.uniform(-10, 1), rng.uniform(2.5, 4)) for _ in range(10)]
    for i in range(8):
        c = Canvas(size, size)
        r = ring_r[i]
        fading = i >= 6
        edge = colours["5" if fading else "7"]
        _flat_ring(c, 16, cy, r, max(1.5, r * 0.45), 1, edge)
        if 2 <= i <= 6:
            _flat_ring(c, 16, cy, r - 3, max(1.5, (r - 3) * 0.45), 1, colours["6" if i < 6 else "5"])
            for k in range(6):
                a = k * math.tau / 6 + i * 0.35
                c.set(round(16 + math.cos(a) * (r - 1.6)), round(cy + math.sin(a) * (r - 1.6) * 0.45),
                      colours["6"])
        if 3 <= i <= 5:
            height = [10, 22, 18][i - 3]
            for x in range(16 - 4, 16 + 4):
                for y in range(cy - height, cy):
                    if (x + y + i) % 3 == 0 or x in (15, 16):
                        c.blend(x, y, colours["w"])
        if i >= 4:
            grow = (i - 3) * 1.0
            for px, py, pr in puffs:
                rr = pr + grow * 0.6 - (1.5 if i >= 7 else 0)
                if rr <= 0.5:
                    continue
                oy = cy - 6 + py - grow
                c.ellipse(16 + px * (0.6 + grow * 0.15), oy, rr, rr, colours["5" if i >= 6 else "6"])
                c.ellipse(16 + px * (0.6 + grow * 0.15) - 0.7, oy - 0.7, rr - 1, rr - 1,
                          colours["6" if i >= 6 else "7"])
        frames.append(c)
    return _sheet("effects/spawn", size, size, (16, cy), {"default": _anim(range(8), 12, False)},
                  {"tint": "the enemy's base colour"}, frames)


def death_burst(colours):
    """The pop of a dying enemy: white flecks flung outward; the game tints it."""
    size, frames = 32, []
    rng = random.Random(41)
    flecks = [(rng.random() * math.tau, rng.uniform(0.5, 1.0), rng.choice((1, 1, 2))) for _ in range(22)]
    for i in range(6):
        t = (i + 1) / 6
        c = Canvas(size, size)
        if i < 2:
            c.ellipse(16, 16, 5 - i * 1.5 + 2, 5 - i * 1.5 + 2, colours["6"])
            c.ellipse(16, 16, 4 - i * 1.5 + 1, 4 - i * 1.5 + 1, colours["7"])
        for a, speed, sz in flecks:
            d = 3 + 12 * speed * math.sqrt(t)
            s = sz if i < 4 else 1
            if i == 5 and speed < 0.75:
                continue
            x, y = round(16 + math.cos(a) * d), round(16 + math.sin(a) * d)
            c.fill(colours["7" if i < 3 else "6"], x, y, s, s)
        frames.append(c)
    return _sheet("effects/death_burst", size, size, (16, 16), {"default": _anim(range(6), 14, False)},
                  {"tint": "one colour per burst"}, frames)


def frozen(colours, size, path):
    """The ice shell laid over a frozen enemy: a see-through block with a jagged,
    crystal top, lit on the left; two frames so the glint moves."""
    frames = []
    pad = 1 if size <= 16 else 2
    base_top = size // 4
    rng = random.Random(51 + size)
    peaks, x = [0] * size, pad
    while x < size - pad:
        w = rng.randint(2, 3) if size <= 16 else rng.randint(3, 5)
        h = rng.randint(1, 3) if size <= 16 else rng.randint(2, 6)
        for k in range(w):
            if x + k < size:
                peaks[x + k] = max(0, h - abs(k - w // 2))
        x += w
    for i in range(2):
        c = Canvas(size, size)
        bottom = size - pad - 1
        tops = {}
        for x in range(pad, size - pad):
            corner = 1 if x in (pad, size - pad - 1) else 0
            top = base_top - peaks[x] + corner
            tops[x] = top
            for y in range(top, bottom + 1 - corner):
                c.set(x, y, colours["W"])
            c.set(x, top, colours["i"])
            c.set(x, bottom - corner, colours["c"])
        for y in range(tops[pad], bottom):
            c.set(pad, y, colours["C"])
        for y in range(tops[size - pad - 1], bottom):
            c.set(size - pad - 1, y, colours["c"])
        # facets: two diagonal light lines across the face
        span = size // 3
        c.line(pad + 2, base_top + 2, pad + 2 + span, base_top + 2 + span, colours["w"])
        c.line(size // 2 + 1, base_top + 1, size - pad - 2, base_top + 1 + (size - pad - 3 - size // 2),
               colours["w"])
        gx = pad + 2 + i * (size // 2)
        c.set(gx, base_top + 1, colours["7"])
        c.set(gx + 1, base_top + 2, colours["7"])
        c.set(gx, base_top + 2, colours["i"])
        frames.append(c)
    return _sheet(path, size, size, (size // 2, size - 1), {"default": _anim(range(2), 2, True)},
                  frames=frames)


def levelup(colours):
    """A rising column of golden light; the "LEVEL UP" words are drawn by the game."""
    w, h, frames = 32, 64, []
    rng = random.Random(61)
    motes = [(rng.randint(6, 25), rng.randint(0, 63), rng.choice("Yy7")) for _ in range(18)]
    widths = [3, 8, 12, 12, 9, 5]
    for i in range(6):
        c = Canvas(w, h)
        half = widths[i] / 2
        for y in range(h):
            fade = y / h
            for x in range(w):
                d = abs(x + 0.5 - 16) / max(half, 0.5)
                if d > 1:
                    continue
                if fade < 0.15:
                    key = "k" if d < 0.7 else None
                elif d < 0.35:
                    key = "7" if fade > 0.35 else "Y"
                elif d < 0.7:
                    key = "Y" if fade > 0.45 else "k"
                else:
                    key = "k"
                if key:
                    c.set(x, y, colours[key])
        for mx, my, key in motes:
            y = (my - i * 9) % h
            c.set(mx, y, colours[key])
        frames.append(c)
    return _sheet("effects/levelup", w, h, (16, 63), {"default": _anim(range(6), 10, False)},
                  frames=frames)


def floor_hit(colours):
    """A splash decal under area damage: a ring and cracks that fade. Greys, so the
    game's colour shows through; the game also flattens it onto the floor."""
    size, frames = 48, []
    rng = random.Random(71)
    cracks = []
    for k in range(7):
        a = k * math.tau / 7 + rng.uniform(-0.3, 0.3)
        pts, r = [], 4.0
        while r < 22:
            r += rng.uniform(2.5, 4.5)
            a += rng.uniform(-0.35, 0.35)
            pts.append((24 + math.cos(a) * r, 24 + math.sin(a) * r))
        cracks.append(pts)
    for i in range(5):
        c = Canvas(size, size)
        r = [8, 14, 19, 22, 23][i]
        key = ["7", "7", "6", "5", "4"][i]
        c.ellipse(24, 24, r * 0.55, r * 0.55, colours["w" if i < 3 else "H"])
        c.ring(24, 24, r, r - (2.5 if i < 3 else 1.5), colours[key])
        reach = [0.4, 0.7, 1.0, 1.0, 1.0][i]
        for pts in cracks:
            count = max(1, round(len(pts) * reach))
            prev = (24, 24)
            for p in pts[:count]:
                c.line(round(prev[0]), round(prev[1]), round(p[0]), round(p[1]), colours[key])
                prev = p
        frames.append(c)
    return _sheet("effects/floor_hit", size, size, (24, 24), {"default": _anim(range(5), 12, False)},
                  {"native_diameter": 46, "tint": "the hit colour"}, frames)


def glow(colours):
    """A soft round light, white so it takes any tint (arcs, bolts, crystals)."""
    size = 32
    c = Canvas(size, size)
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - 16, y + 0.5 - 16) / 16
            if d < 1:
                # stepped falloff keeps it pixel-art rather than a smooth gradient
                a = [200, 140, 90, 50, 24][min(4, int(d * 5))]
                c.set(x, y, (255, 255, 255, a))
    return _sheet("effects/glow", size, size, (16, 16), {"default": _anim([0], 1, True)}, frames=[c])


def particles(colours):
    """Tiny white particles for emitters (death bursts, trails, start effect)."""
    shapes = [
        ["....", ".7..", "....", "...."],
        ["....", ".77.", ".77.", "...."],
        [".7..", "777.", ".7..", "...."],
        [".6..", "676.", ".6..", "...."],
    ]
    frames = []
    for rows in shapes:
        c = Canvas(4, 4)
        for y, row in enumerate(rows):
            for x, ch in enumerate(row):
                if ch != ".":
                    c.set(x, y, colours[ch])
        frames.append(c)
    anims = {name: _anim([i], 1, True) for i, name in enumerate(("dot", "square", "plus", "soft_plus"))}
    return _sheet("effects/particles", 4, 4, (1, 1), anims, frames=frames)


def sheets(colours):
    return [
        explosion("effects/explosion_fire", colours, "7YyOoRr", "r2334", 81),
        explosion("effects/explosion_ice", colours, "7iiCCcu", "CWWFF", 82),
        lightning(colours),
        absolute_chaos(colours),
        barrier(colours),
        spawn(colours),
        death_burst(colours),
        frozen(colours, 16, "effects/frozen_small"),
        frozen(colours, 32, "effects/frozen_large"),
        levelup(colours),
        floor_hit(colours),
        glow(colours),
        particles(colours),
    ]
