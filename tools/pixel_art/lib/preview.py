"""Enlarged previews and contact sheets for reviewing the art (not shipped)."""
import os

from .canvas import Canvas

BACKDROPS = ((96, 110, 96, 255), (110, 124, 110, 255))


def _checker(w, h, cell=4):
    c = Canvas(w, h)
    for y in range(h):
        for x in range(w):
            c.px[y][x] = BACKDROPS[((x // cell) + (y // cell)) % 2]
    return c


def _over(dst, src, ox, oy):
    for y in range(src.height):
        for x in range(src.width):
            dst.blend(ox + x, oy + y, src.px[y][x])


def sheet_preview(sheet, scale):
    """Every frame on a checker backdrop, one row per animation (or the raw sheet)."""
    rows = [a["frames"] for a in sheet.animations.values()] or [list(range(len(sheet.frames)))]
    if sheet.tiles is not None:
        n = len(sheet.frames)
        rows = [list(range(i, min(i + 8, n))) for i in range(0, n, 8)]
    gap = 2
    cols = max(len(r) for r in rows)
    w = cols * (sheet.width + gap) + gap
    h = len(rows) * (sheet.height + gap) + gap
    out = _checker(w, h)
    for r, frames in enumerate(rows):
        for c, index in enumerate(frames):
            _over(out, sheet.frames[index], gap + c * (sheet.width + gap), gap + r * (sheet.height + gap))
    return out.scaled(scale)


def _floor(sheet, w, h):
    floor = [t for t in sheet.tiles if t["kind"] == "floor"]
    out = Canvas(w, h)
    for ty in range(0, h, sheet.height):
        for tx in range(0, w, sheet.width):
            tile = floor[(tx // 16 * 7 + ty // 16 * 3) % len(floor)]
            out.paste(sheet.frames[tile["id"]], tx, ty)
    return out


def contact_sheet(sheets, tileset, prefix, shadow=None):
    """The first walk frame of each sheet under prefix, side by side on the floor."""
    chosen = [s for s in sheets if s.path.startswith(prefix)]
    cell = 40
    w = cell * len(chosen)
    out = _floor(tileset, (w + 15) // 16 * 16, 48)
    for i, s in enumerate(chosen):
        anim = s.animations.get("walk") or next(iter(s.animations.values()))
        frame = s.frames[anim["frames"][0]]
        ox = i * cell + cell // 2 - s.origin[0]
        oy = 36 - s.origin[1]
        if shadow is not None:
            sh = shadow[0] if s.width <= 16 else shadow[1]
            _over(out, sh.frames[0], i * cell + cell // 2 - sh.origin[0], 36 - sh.origin[1])
        _over(out, frame, ox, oy)
    return out


def write_all(sheets, folder, scale, colours):
    os.makedirs(folder, exist_ok=True)
    by_path = {s.path: s for s in sheets}
    for s in sheets:
        name = s.path.replace("/", "_") + ".png"
        with open(os.path.join(folder, name), "wb") as f:
            f.write(sheet_preview(s, scale).encode_png())
    shadows = None
    if "sprites/shadow_small" in by_path and "sprites/shadow_large" in by_path:
        shadows = (by_path["sprites/shadow_small"], by_path["sprites/shadow_large"])
    for tiles in ("tiles/map_1", "tiles/map_3"):
        if tiles not in by_path:
            continue
        sheet = contact_sheet(sheets, by_path[tiles], "sprites/enemies/", shadows)
        base = os.path.join(folder, "contact_enemies_" + tiles.split("/")[1])
        with open(base + "_1x.png", "wb") as f:
            f.write(sheet.encode_png())
        with open(base + "_3x.png", "wb") as f:
            f.write(sheet.scaled(3).encode_png())
        mock = map_mock(by_path[tiles], by_path)
        with open(os.path.join(folder, "mock_" + tiles.split("/")[1] + ".png"), "wb") as f:
            f.write(mock.encode_png())
        with open(os.path.join(folder, "mock_" + tiles.split("/")[1] + "_2x.png"), "wb") as f:
            f.write(mock.scaled(2).encode_png())


def map_mock(tileset, sheets_by_path, seed=5, cols=30, rows=17):
    """A small walled map filled the way a level would be, with actors placed on it,
    to judge the tiles and the sprites together at 1x."""
    import random
    rng = random.Random(seed)
    by_name = {t["name"]: t for t in tileset.tiles}
    floors = [t for t in tileset.tiles if t["kind"] == "floor"]
    weights = [t.get("weight", 1) for t in floors]
    obstacles = [t for t in tileset.tiles if t["kind"] == "obstacle"]
    out = Canvas(cols * 16, rows * 16)

    def name_at(x, y):
        top, bottom, left, right = y == 0, y == rows - 1, x == 0, x == cols - 1
        v = "top" if top else "bottom" if bottom else ""
        h = "left" if left else "right" if right else ""
        if v or h:
            return "wall_" + "_".join(p for p in (v, h) if p)
        return None

    for y in range(rows):
        for x in range(cols):
            name = name_at(x, y)
            tile = by_name[name] if name else rng.choices(floors, weights)[0]
            out.paste(tileset.frames[tile["id"]], x * 16, y * 16)
    for _ in range(9):
        tile = rng.choice(obstacles)
        out.paste(tileset.frames[tile["id"]], rng.randrange(3, cols - 3) * 16, rng.randrange(2, rows - 2) * 16)
    actors = ["sprites/player/mage", "sprites/enemies/skeleton", "sprites/enemies/bat", "sprites/enemies/jelly",
              "sprites/enemies/eye", "sprites/enemies/ghost", "sprites/enemies/thief", "sprites/enemies/book",
              "sprites/enemies/jelly_king", "sprites/enemies/skeleton_king", "sprites/enemies/bat_king",
              "sprites/enemies/eye_king", "sprites/enemies/ghost_king"]
    small = sheets_by_path.get("sprites/shadow_small")
    large = sheets_by_path.get("sprites/shadow_large")
    for i, path in enumerate(actors):
        s = sheets_by_path.get(path)
        if not s:
            continue
        x, y = 40 + (i % 7) * 62, 90 + (i // 7) * 80
        sh = small if s.width <= 16 else large
        if sh:
            _over(out, sh.frames[0], x - sh.origin[0], y - sh.origin[1])
        anim = s.animations.get("walk") or next(iter(s.animations.values()))
        _over(out, s.frames[anim["frames"][0]], x - s.origin[0], y - s.origin[1])
    head = sheets_by_path.get("sprites/enemies/centipede_head")
    seg = sheets_by_path.get("sprites/enemies/centipede_segment")
    tail = sheets_by_path.get("sprites/enemies/centipede_tail")
    if head and seg and tail:
        hx, hy = 400, 236
        for k in range(6, 0, -1):
            part = tail if k == 6 else seg
            _over(out, part.frames[k % 2], hx - 14 * k - part.origin[0], hy - part.origin[1])
        _over(out, head.frames[0], hx - head.origin[0], hy - head.origin[1])
    return out
