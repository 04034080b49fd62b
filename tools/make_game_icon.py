#!/usr/bin/env python3
"""Draws the game's icon and writes it as a Windows .ico file.

Six images: 48, 32 and 16 pixels square, each at 8 bits per pixel (a palette) and at 24 bits
per pixel. The picture: a golden orbit around a small planet on a night-blue tile with rounded
corners; outside the corners the icon is transparent.

Usage: make_game_icon.py OUTPUT.ico
"""
import math
import struct
import sys

SIZES = (48, 32, 16)
SUPERSAMPLING = 4

NIGHT = (18, 26, 64)
GOLD = (240, 190, 40)
PLANET = (250, 110, 40)


def blend(base, top, alpha):
    return tuple(b + (t - b) * alpha for b, t in zip(base, top))


def sample(x, y):
    """Colour and coverage at a point of the unit square (0..1, y down)."""
    # Rounded tile.
    corner = 0.18
    dx = max(corner - x, 0, x - (1 - corner))
    dy = max(corner - y, 0, y - (1 - corner))
    if dx * dx + dy * dy > corner * corner:
        return None
    colour = NIGHT
    # The orbit: an ellipse ring, tilted.
    cx, cy = x - 0.5, y - 0.5
    angle = math.radians(-25)
    rx = cx * math.cos(angle) - cy * math.sin(angle)
    ry = cx * math.sin(angle) + cy * math.cos(angle)
    ring = math.hypot(rx / 0.40, ry / 0.20)
    if abs(ring - 1) < 0.12:
        colour = GOLD
    # The planet, in front of the ring.
    if math.hypot(cx + 0.02, cy + 0.02) < 0.2:
        colour = PLANET
    return colour


def render(size):
    """Rows of (r, g, b) or None (transparent), top row first."""
    rows = []
    n = SUPERSAMPLING
    for py in range(size):
        row = []
        for px in range(size):
            total = [0.0, 0.0, 0.0]
            covered = 0
            for sy in range(n):
                for sx in range(n):
                    colour = sample((px + (sx + 0.5) / n) / size, (py + (sy + 0.5) / n) / size)
                    if colour is not None:
                        covered += 1
                        total = [t + c for t, c in zip(total, colour)]
            if covered * 2 < n * n:
                row.append(None)
            else:
                row.append(tuple(int(round(t / covered)) for t in total))
        rows.append(row)
    return rows


def palette():
    """A 6x6x6 colour cube and 40 greys: 256 entries."""
    levels = [0, 51, 102, 153, 204, 255]
    entries = [(r, g, b) for r in levels for g in levels for b in levels]
    entries += [(v, v, v) for v in (int(i * 255 / 39) for i in range(40))]
    return entries


def nearest(colours, colour):
    return min(range(len(colours)),
               key=lambda i: sum((a - b) ** 2 for a, b in zip(colours[i], colour)))


def padded(data):
    return data + b"\0" * (-len(data) % 4)


def image(size, bits):
    rows = render(size)
    colours = palette()
    pixels = b""
    mask = b""
    for row in reversed(rows):  # bitmaps are stored bottom-up
        if bits == 8:
            line = bytes(nearest(colours, c) if c else 0 for c in row)
        else:
            line = b"".join(bytes((c[2], c[1], c[0])) if c else b"\0\0\0" for c in row)
        pixels += padded(line)
        maskBits = 0
        maskLine = b""
        for i, c in enumerate(row):
            maskBits = (maskBits << 1) | (1 if c is None else 0)
            if i % 8 == 7:
                maskLine += bytes((maskBits,))
                maskBits = 0
        if size % 8:
            maskLine += bytes((maskBits << (8 - size % 8),))
        mask += padded(maskLine)
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in colours) if bits == 8 else b""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0,
                         len(pixels) + len(mask), 0, 0, 0, 0)
    return header + table + pixels + mask


def main():
    images = [(size, bits, image(size, bits)) for bits in (8, 24) for size in SIZES]
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    data = b""
    for size, bits, body in images:
        directory += struct.pack("<BBBBHHII", size, size, 0, 0, 1, bits, len(body),
                                 offset + len(data))
        data += body
    with open(sys.argv[1], "wb") as out:
        out.write(directory + data)


if __name__ == "__main__":
    main()
