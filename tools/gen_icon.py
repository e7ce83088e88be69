#!/usr/bin/env python3
"""Writes the desktop icon of the installed game, dist/linux/icons/hicolor/<size>/apps/arena.png.

A grass tile with a camp disc and a stack of food blocks under a tower, drawn from shapes at four times the largest
size and box-filtered down, so the PNGs are the same bytes on every machine (no image library needed). `--out DIR`
writes under DIR, laid out as the repository (tools/check_generated.sh).
"""

import argparse
import os
import struct
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SIZES = [64, 256]
SUPER = 4
CANVAS = max(SIZES) * SUPER

BACKGROUND = (0, 0, 0, 0)
GRASS = (123, 192, 74, 255)
GRASS_EDGE = (84, 140, 52, 255)
DISC = (230, 159, 0, 255)
BLOCK = (244, 241, 222, 255)
BLOCK_SHADE = (200, 194, 170, 255)
TOWER = (86, 180, 233, 255)
TOWER_SHADE = (0, 114, 178, 255)
EYE = (35, 35, 35, 255)


def inside_round_rect(x, y, x0, y0, x1, y1, r):
    if x < x0 or x > x1 or y < y0 or y > y1:
        return False
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def inside_ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def colour_at(u, v):
    """The colour at (u, v) in 0..1 of the icon, top-left origin; the last shape drawn wins."""
    colour = BACKGROUND
    if inside_round_rect(u, v, 0.04, 0.04, 0.96, 0.96, 0.18):
        colour = GRASS_EDGE
    if inside_round_rect(u, v, 0.07, 0.07, 0.93, 0.93, 0.16):
        colour = GRASS
    if inside_ellipse(u, v, 0.5, 0.74, 0.36, 0.13):
        colour = DISC
    # The tower: a dinosaur's long neck and head rising from the stack.
    if inside_round_rect(u, v, 0.52, 0.22, 0.64, 0.66, 0.05):
        colour = TOWER_SHADE if u > 0.6 else TOWER
    if inside_round_rect(u, v, 0.52, 0.16, 0.80, 0.30, 0.07):
        colour = TOWER
    if inside_ellipse(u, v, 0.70, 0.21, 0.025, 0.025):
        colour = EYE
    # Three food blocks stacked on the disc.
    for i, (top, left) in enumerate([(0.60, 0.24), (0.48, 0.27), (0.36, 0.24)]):
        if inside_round_rect(u, v, left, top, left + 0.26, top + 0.11, 0.025):
            colour = BLOCK_SHADE if v > top + 0.08 or i % 2 else BLOCK
    return colour


def draw():
    rows = []
    for y in range(CANVAS):
        v = (y + 0.5) / CANVAS
        rows.append([colour_at((x + 0.5) / CANVAS, v) for x in range(CANVAS)])
    return rows


def downsample(rows, size):
    factor = CANVAS // size
    out = []
    for y in range(size):
        line = bytearray()
        for x in range(size):
            total = [0, 0, 0, 0]
            for dy in range(factor):
                row = rows[y * factor + dy]
                for dx in range(factor):
                    r, g, b, a = row[x * factor + dx]
                    total[0] += r * a
                    total[1] += g * a
                    total[2] += b * a
                    total[3] += a
            alpha = total[3]
            if alpha == 0:
                line += bytes(4)
            else:
                line += bytes([(total[0] + alpha // 2) // alpha, (total[1] + alpha // 2) // alpha,
                               (total[2] + alpha // 2) // alpha, (alpha + factor * factor // 2) // (factor * factor)])
        out.append(bytes(line))
    return out


def png(lines, size):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + line for line in lines)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    parser = argparse.ArgumentParser(description="Writes the desktop icon of the installed game.")
    parser.add_argument("--out", metavar="DIR", help="write under DIR, laid out as the repository, instead of into it")
    args = parser.parse_args()
    root = args.out or ROOT
    rows = draw()
    for size in SIZES:
        folder = os.path.join(root, "dist", "linux", "icons", "hicolor", f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "arena.png"), "wb") as file:
            file.write(png(downsample(rows, size), size))


if __name__ == "__main__":
    main()
