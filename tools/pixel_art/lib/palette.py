"""The shared palette: one character per colour, read from palette.txt."""
import re

from .canvas import CLEAR

_LINE = re.compile(r"^(\S)\s+#([0-9a-fA-F]{6})([0-9a-fA-F]{2})?\s*(.*)$")
RESERVED = ".#_@"


def load(path):
    colours = {}
    with open(path, encoding="utf-8") as f:
        for number, text in enumerate(f, 1):
            text = text.strip()
            if not text or text.startswith("//"):
                continue
            m = _LINE.match(text)
            if not m or m.group(1) in RESERVED:
                raise ValueError(f"{path}:{number}: bad palette line: {text}")
            rgb = m.group(2)
            alpha = int(m.group(3), 16) if m.group(3) else 255
            colours[m.group(1)] = (int(rgb[0:2], 16), int(rgb[2:4], 16), int(rgb[4:6], 16), alpha)
    return colours


def names(path):
    """Key → name, for the README table and previews."""
    out = {}
    with open(path, encoding="utf-8") as f:
        for text in f:
            m = _LINE.match(text.strip())
            if m:
                out[m.group(1)] = (("#" + m.group(2) + (m.group(3) or "")).lower(), m.group(4))
    return out


def lookup(colours, key):
    return CLEAR if key == "_" else colours[key]
