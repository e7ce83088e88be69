#!/usr/bin/env python3
"""Prints how far apart the camp colours stay for normal vision, protanopia and deuteranopia.

Simulation: the full-severity matrices of Machado, Oliveira and Fernandes (2009) on linear RGB; distance: CIELAB
(D65) Euclidean. tests/entity/MatManagerTest.cpp holds the same check for the shipped palette (at least 15 apart).
Usage: python3 tools/check_camp_colours.py [#rrggbb ...]  (default: the generator's camp colours)

With the generator's palette it also checks the stone a site of no camp shows (its tower pedestal): grey (little
chroma) and as far from every camp colour as the camps stay from each other.
"""

import itertools
import math
import sys

MATRICES = {
    "normal": [[1, 0, 0], [0, 1, 0], [0, 0, 1]],
    "protanopia": [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216],
                   [-0.003882, -0.048116, 1.051998]],
    "deuteranopia": [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413],
                     [-0.011820, 0.042940, 0.968881]],
}


def perceived(colour, vision):
    srgb = [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]
    linear = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in srgb]
    m = MATRICES[vision]
    rgb = [min(1.0, max(0.0, sum(m[i][j] * linear[j] for j in range(3)))) for i in range(3)]
    x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047
    y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2]
    z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116

    return 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))


NEUTRAL_MAX_CHROMA = 8.0


def check_neutral(palette, neutral):
    """Smallest distance of the neutral stone to any camp colour, over every vision; False when it reads coloured."""
    _, a, b = perceived(neutral, "normal")
    chroma = math.hypot(a, b)
    camps = {name: colour for name, colour in palette.items() if name != "Public"}
    worst = math.inf
    for vision in MATRICES:
        distance, name = min((math.dist(perceived(neutral, vision), perceived(c, vision)), n) for n, c in camps.items())
        worst = min(worst, distance)
        print(f"{vision:13s} neutral {neutral} closest to {name}: {distance:.1f}")
    print(f"neutral chroma {chroma:.1f} ({NEUTRAL_MAX_CHROMA:.0f} or less passes)")
    return worst, chroma <= NEUTRAL_MAX_CHROMA


def main():
    neutral = None
    if len(sys.argv) > 1:
        palette = {f"#{k + 1}": c for k, c in enumerate(sys.argv[1:])}
    else:
        sys.path.insert(0, __import__("os").path.dirname(__file__))
        sys.argv = sys.argv[:1]
        import gen_content  # noqa: E402 (reads the palette only; main() is not run)
        palette = gen_content.CAMP_COLOURS
        neutral = gen_content.PEDESTAL_NEUTRAL
    worst = math.inf
    for vision in MATRICES:
        pairs = [(math.dist(perceived(a, vision), perceived(b, vision)), na, nb)
                 for (na, a), (nb, b) in itertools.combinations(palette.items(), 2)]
        distance, na, nb = min(pairs)
        worst = min(worst, distance)
        print(f"{vision:13s} closest pair {na} / {nb}: {distance:.1f}")
    grey = True
    if neutral is not None:
        distance, grey = check_neutral(palette, neutral)
        worst = min(worst, distance)
    print(f"smallest distance {worst:.1f} (15 or more passes)")
    return 0 if worst >= 15 and grey else 1


if __name__ == "__main__":
    sys.exit(main())
