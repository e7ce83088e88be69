#!/usr/bin/env python3
"""Prints how far apart the camp colours stay for normal vision, protanopia, deuteranopia and tritanopia.

Simulation: the full-severity matrices of Machado, Oliveira and Fernandes (2009) on linear RGB; distance: CIELAB
(D65) Euclidean. Two palettes are checked: the shipped one (the generator's camp colours, at least 15 apart) and the
colour-blind-safe one (tools/camp_palettes.py, at least 25 apart, from each other and from the grass).
tests/entity/MatManagerTest.cpp and tests/entity/CampPaletteTest.cpp hold the same checks.
Usage: python3 tools/check_camp_colours.py [#rrggbb ...]  (default: both palettes)

With the shipped palette it also checks the stone a site of no camp shows (its tower pedestal): grey (little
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
    "tritanopia": [[1.255528, -0.076749, -0.178779], [-0.078411, 0.930809, 0.147602],
                   [0.004733, 0.691367, 0.303900]],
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


def smallest_distance(palette, fixed=None):
    """Closest pair under each vision; pairs of two fixed colours (ground and the like) are not counted."""
    colours = dict(palette, **(fixed or {}))
    worst = math.inf
    for vision in MATRICES:
        pairs = [(math.dist(perceived(a, vision), perceived(b, vision)), na, nb)
                 for (na, a), (nb, b) in itertools.combinations(colours.items(), 2)
                 if na in palette or nb in palette]
        distance, na, nb = min(pairs)
        worst = min(worst, distance)
        print(f"  {vision:13s} closest pair {na} / {nb}: {distance:.1f}")
    return worst


def check(title, palette, minimum, fixed=None):
    print(title)
    worst = smallest_distance(palette, fixed)
    print(f"  smallest distance {worst:.1f} ({minimum} or more passes)")
    return worst >= minimum


def main():
    if len(sys.argv) > 1:
        palette = {f"#{k + 1}": c for k, c in enumerate(sys.argv[1:])}
        return 0 if check("given colours", palette, 15) else 1
    sys.path.insert(0, __import__("os").path.dirname(__file__))
    sys.argv = sys.argv[:1]
    import camp_palettes  # noqa: E402
    import gen_content  # noqa: E402 (reads the palette only; main() is not run)
    ok = check("shipped palette", gen_content.CAMP_COLOURS, 15)
    distance, grey = check_neutral(gen_content.CAMP_COLOURS, gen_content.PEDESTAL_NEUTRAL)
    ok = ok and distance >= 15 and grey
    # Neutral and the grass are the backdrop the camps must stand out from; how far apart those two are is not a
    # camp question.
    camps = {name: colour for name, colour in camp_palettes.COLOURBLIND_CAMP_COLOURS.items() if name != "Public"}
    backdrop = {"Public": camp_palettes.COLOURBLIND_CAMP_COLOURS["Public"], "ground": camp_palettes.GROUND}
    ok = check("colour-blind palette", camps, 25, backdrop) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
