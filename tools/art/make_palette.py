#!/usr/bin/env python3
"""Writes assets/palette.gpl, the master palette: 32 ramps of 8 colours, each
running dark to light through three anchor colours in OKLab, so that shading
steps look even. The anchors shift hue the way a painter does (cool, dark
shadows; warm, bright lights). Indices 0, 33 and 255 are fixed by the game:
black (transparent), the penalty bar's warning red, white.

Run once and commit the result; the .gpl is the source the artists pick from.
"""
import math
import sys

RAMPS = [
    ("grey dark", None),
    ("grey light", None),
    ("warm dark", ("140c08", "2c1c12", "5a3e2c")),
    ("cool dark", ("0a0c16", "1a2036", "3a4662")),
    ("red", None),
    ("skin light", ("6a3a2a", "c8886a", "ffe4cc")),
    ("skin tan", ("3e2018", "8a5436", "d8a070")),
    ("hair blond", ("4a3010", "b08838", "f8e8a0")),
    ("hair brown", ("1c0e08", "5a3418", "b07c50")),
    ("denim", ("101c3a", "2e5088", "a4c4e4")),
    ("teal", ("06282c", "1c7a7a", "98e4d4")),
    ("yellow", ("5a4000", "d8a818", "fff6a8")),
    ("orange", ("5a1c04", "e06a10", "ffd494")),
    ("brick", ("3a120c", "8e3a24", "dc9880")),
    ("roof tiles", ("4a1a0e", "b04a26", "f2a474")),
    ("plaster", ("6a5a44", "c8b490", "fffae8")),
    ("sand", ("3e3820", "8a8050", "dcd4a4")),
    ("wood dark", ("1e0e06", "5c3016", "a06834")),
    ("wood light", ("4a2c12", "a4723c", "f2cc90")),
    ("foliage light", ("243a08", "6a9a20", "d4f284")),
    ("foliage deep", ("061e0e", "1e5a2a", "78b878")),
    ("moss", ("20240c", "5a6028", "acb474")),
    ("sky", ("4a7cc4", "88b8e8", "e8f6ff")),
    ("deep blue", ("0c1440", "20409a", "5282d4")),
    ("stone warm", ("2a2622", "7a7068", "d4ccc0")),
    ("stone cool", ("1e2630", "5e6c7c", "c8d4e0")),
    ("brass", ("3a2604", "a07818", "fff2a4")),
    ("violet", ("1e0c30", "5a3090", "c4a4f2")),
    ("rose", ("3a0a20", "b03a6a", "ffbcd4")),
    ("emerald", ("022818", "108a48", "84f2b4")),
    ("rust", ("2e1206", "8a4418", "dc9e54")),
    ("highlights", None),
]


def srgb_to_linear(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def linear_to_srgb(c):
    c = min(max(c, 0.0), 1.0)
    return 12.92 * c if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055


def to_oklab(rgb):
    r, g, b = (srgb_to_linear(v / 255) for v in rgb)
    l = 0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b
    m = 0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b
    s = 0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b
    l, m, s = (math.copysign(abs(v) ** (1 / 3), v) for v in (l, m, s))
    return (0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s)


def from_oklab(lab):
    L, a, b = lab
    l = (L + 0.3963377774 * a + 0.2158037573 * b) ** 3
    m = (L - 0.1055613458 * a - 0.0638541728 * b) ** 3
    s = (L - 0.0894841775 * a - 1.2914855480 * b) ** 3
    r = 4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s
    g = -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s
    bb = -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s
    return tuple(round(linear_to_srgb(v) * 255) for v in (r, g, bb))


def hex_rgb(h):
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def ramp(anchors, steps=8):
    dark, mid, light = (to_oklab(hex_rgb(h)) for h in anchors)
    out = []
    for i in range(steps):
        t = i / (steps - 1)
        a, b, u = (dark, mid, t * 2) if t <= 0.5 else (mid, light, t * 2 - 1)
        out.append(from_oklab(tuple(a[k] + (b[k] - a[k]) * u for k in range(3))))
    return out


def grey(L):
    return from_oklab((L, 0.0, 0.0))


def six_bit(rgb):
    """The colour as the display shows it: 6-bit components widened again."""
    out = []
    for v in rgb:
        q = min(63, max(0, round(v * 63 / 255)))
        out.append((q << 2) | (q >> 4))
    return tuple(out)


def main():
    colours, names = [], []
    for name, anchors in RAMPS:
        if name == "grey dark":
            shades = [(0, 0, 0)] + [grey(0.12 + 0.055 * i) for i in range(7)]
        elif name == "grey light":
            shades = [grey(0.52 + 0.052 * i) for i in range(8)]
        elif name == "red":
            shades = [hex_rgb(h) for h in
                      ("5a0e0e", "e82c14", "7c1812", "a02218", "c43a2a", "e06048", "f08c70", "f8bca4")]
        elif name == "highlights":
            shades = [from_oklab((0.86 + 0.02 * i, 0.004, 0.012)) for i in range(7)] + [(255, 255, 255)]
        else:
            shades = ramp(anchors)
        for k, c in enumerate(shades):
            colours.append(six_bit(c))
            names.append(f"{name} {k}")
    names[0] = "black - transparent in pieces and sprites"
    names[1] = "near black - opaque black in pieces and sprites"
    names[33] = "penalty bar - warning red"
    names[255] = "white - text and pointer"
    assert len(colours) == 256
    with open(sys.argv[1] if len(sys.argv) > 1 else "assets/palette.gpl", "w") as f:
        f.write("GIMP Palette\nName: Zalt\nColumns: 8\n#\n")
        f.write("# The master palette of every picture but the title. Made by tools/art/make_palette.py.\n")
        f.write("# Each component is a 6-bit display value widened to 8 bits, so what you pick is what you get.\n")
        for i, (c, n) in enumerate(zip(colours, names)):
            f.write(f"{c[0]:3d} {c[1]:3d} {c[2]:3d}\t{i:3d} {n}\n")


if __name__ == "__main__":
    main()
