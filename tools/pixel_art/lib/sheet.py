"""A sheet: equal-sized frames in rows, written as a PNG plus a JSON description."""
import json
import os

from .canvas import Canvas


class Sheet:
    def __init__(self, path, width, height):
        self.path = path            # relative to assets/, without extension
        self.width, self.height = width, height
        self.frames = []            # Canvas per frame
        self.labels = {}            # label -> index
        self.columns = 8
        self.origin = [width // 2, height // 2]
        self.animations = {}        # name -> dict(frames, fps, loop)
        self.meta = {}
        self.tiles = None           # list of tile records for tilesets

    def add_frame(self, canvas, label=None):
        if label:
            if label in self.labels:
                raise ValueError(f"{self.path}: frame label '{label}' used twice")
            self.labels[label] = len(self.frames)
        self.frames.append(canvas)
        return len(self.frames) - 1

    def frame_index(self, ref):
        if ref in self.labels:
            return self.labels[ref]
        if ref.isdigit() and int(ref) < len(self.frames):
            return int(ref)
        raise ValueError(f"{self.path}: unknown frame '{ref}'")

    def image(self):
        cols = max(1, min(self.columns, len(self.frames)))
        rows = (len(self.frames) + cols - 1) // cols
        out = Canvas(cols * self.width, rows * self.height)
        for i, frame in enumerate(self.frames):
            out.paste(frame, (i % cols) * self.width, (i // cols) * self.height)
        return out, cols

    def description(self, cols):
        name = os.path.basename(self.path) + ".png"
        if self.tiles is not None:
            desc = {"image": name, "tile_width": self.width, "tile_height": self.height,
                    "columns": cols, "tile_count": len(self.frames)}
            desc.update(self.meta)
            desc["tiles"] = self.tiles
            return desc
        desc = {"image": name, "frame_width": self.width, "frame_height": self.height,
                "columns": cols, "frame_count": len(self.frames), "origin": self.origin}
        desc.update(self.meta)
        desc["animations"] = self.animations
        return desc

    def write(self, assets_dir):
        img, cols = self.image()
        base = os.path.join(assets_dir, self.path)
        os.makedirs(os.path.dirname(base), exist_ok=True)
        with open(base + ".png", "wb") as f:
            f.write(img.encode_png())
        with open(base + ".json", "w", encoding="utf-8") as f:
            f.write(_dump(self.description(cols)) + "\n")


def _dump(value, indent=0):
    """JSON with small records and number lists on one line, so the files stay readable."""
    pad, inner = "  " * indent, "  " * (indent + 1)
    flat = json.dumps(value)
    if not isinstance(value, (dict, list)) or len(flat) + len(pad) <= 96:
        return flat
    if isinstance(value, list):
        return "[\n" + ",\n".join(inner + _dump(v, indent + 1) for v in value) + "\n" + pad + "]"
    items = (inner + json.dumps(k) + ": " + _dump(v, indent + 1) for k, v in value.items())
    return "{\n" + ",\n".join(items) + "\n" + pad + "}"
