#!/usr/bin/env python3
"""Exit 0 when a 480x270 screenshot of a run shows the HUD over the map: a full red
health bar in the top left corner and the white figures of the clock at the top."""

import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, chunks, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError("expected 8-bit RGB or RGBA, not interlaced")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = prev[x]
            c = prev[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, channels)])
        prev = line
    return width, height, rows


def longest_run(row, test):
    best = run = 0
    for pixel in row:
        run = run + 1 if test(*pixel) else 0
        best = max(best, run)
    return best


def red(r, g, b):
    return r > 150 and g < 90 and b < 90


def white(r, g, b):
    return min(r, g, b) > 200


def main(path):
    try:
        width, height, rows = read_png(path)
    except (OSError, ValueError, zlib.error) as error:
        print(f"{path}: {error}", file=sys.stderr)
        return 1
    if (width, height) != (480, 270):
        print(f"{path}: {width}x{height}, expected 480x270", file=sys.stderr)
        return 1
    top = rows[:20]
    bar = max(longest_run(row[:160], red) for row in top)
    clock = sum(1 for row in top for pixel in row[180:300] if white(*pixel))
    if bar < 60 or clock < 20:
        print(f"{path}: longest red run {bar} px (60 wanted), {clock} white clock pixels (20 wanted)",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
