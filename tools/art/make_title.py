#!/usr/bin/env python3
"""Writes assets/ui/title.svg: the villa at dusk under the game's name, with a
dark, quiet lawn below where the title pages are written (x 80-319, y 155-194).
The SVG is the source; this script is how it was first drawn."""
import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets'))
from artkit import ASSETS, PAL, Shapes  # noqa: E402

pal = PAL
svg = Shapes()
P = pal


def gradient(gid, stops, vertical=True, x1=0, y1=0, x2=0, y2=1):
    if not vertical:
        x1, y1, x2, y2 = 0, 0, 1, 0
    body = "".join('<stop offset="%s" stop-color="%s"/>' % (o, P[c] if isinstance(c, int) else c) for o, c in stops)
    svg.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                    % (gid, x1, y1, x2, y2, body))


def poly(points, fill, extra=""):
    svg.add('<polygon points="%s" fill="%s"%s/>' % (" ".join("%g,%g" % p for p in points), fill, extra))


def path(d, fill, extra=""):
    svg.add('<path d="%s" fill="%s"%s/>' % (d, fill, extra))


def hills(y0, amp, seed, colour, extra="", step=8):
    rng = random.Random(seed)
    pts = [(0, 200)]
    phase = rng.uniform(0, 6)
    for x in range(0, 321, step):
        y = y0 + amp * math.sin(phase + x / 47.0) + amp * 0.5 * math.sin(phase * 2 + x / 19.0)
        pts.append((x, round(y, 1)))
    pts.append((320, 200))
    poly(pts, colour, extra)


def sky():
    gradient("sky", [(0, 184), (0.3, 186), (0.55, 219), (0.72, 228), (0.86, 100), (1, 102)])
    svg.add('<rect data-dither="ordered" width="320" height="150" fill="url(#sky)" shape-rendering="geometricPrecision"/>')
    rng = random.Random(3)
    for _ in range(40):
        x, y = rng.randrange(0, 320), rng.randrange(0, 55)
        svg.rect(x, y, 1, 1, rng.choice([182, 183, 181]))
    # The setting sun, half behind the hills.
    gradient("sun", [(0, 95), (0.6, 102), (1, 100)])
    svg.defs.append('<radialGradient id="glow"><stop offset="0" stop-color="%s" stop-opacity="0.75"/>'
                    '<stop offset="0.45" stop-color="%s" stop-opacity="0.35"/>'
                    '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' % (P[102], P[229], P[228]))
    svg.add('<circle cx="252" cy="124" r="56" fill="url(#glow)" data-dither="ordered" '
            'shape-rendering="geometricPrecision"/>')
    svg.add('<circle cx="252" cy="124" r="19" fill="url(#sun)" shape-rendering="geometricPrecision"/>')
    # Thin evening clouds across the sun.
    for y, x, w, c in ((106, 214, 70, 229), (113, 236, 48, 230), (98, 172, 40, 228)):
        svg.add('<ellipse cx="%d" cy="%d" rx="%d" ry="1.4" fill="%s" shape-rendering="geometricPrecision"/>'
                % (x + w // 2, y, w // 2, P[c]))


def land():
    hills(122, 5, 11, P[220], ' shape-rendering="geometricPrecision"')
    hills(131, 4, 5, P[218], ' shape-rendering="geometricPrecision"')
    gradient("lawn", [(0, 163), (0.25, 161), (0.6, 160), (1, 24)])
    hills(142, 3, 17, "url(#lawn)", ' data-dither="ordered" shape-rendering="geometricPrecision"')


def tree(cx, base, scale, dark, mid, light):
    svg.add('<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (cx - 2 * scale, base - 30 * scale,
                                                                       4 * scale, 30 * scale, P[137]))
    rng = random.Random(int(cx))
    for i in range(14):
        a = rng.uniform(0, 6.28)
        r = rng.uniform(0, 14) * scale
        x, y = cx + math.cos(a) * r, base - 42 * scale + math.sin(a) * r * 0.8
        rr = rng.uniform(7, 11) * scale
        svg.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" shape-rendering="geometricPrecision"/>' % (x, y, rr, P[dark]))
    for i in range(9):
        a = rng.uniform(3.4, 5.6)
        r = rng.uniform(4, 13) * scale
        x, y = cx + math.cos(a) * r + 3, base - 44 * scale + math.sin(a) * r * 0.8
        svg.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" shape-rendering="geometricPrecision"/>'
                % (x, y, rng.uniform(3, 6) * scale, P[mid]))
    for i in range(5):
        x, y = cx + rng.uniform(2, 12) * scale, base - rng.uniform(44, 56) * scale
        svg.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" shape-rendering="geometricPrecision"/>'
                % (x, y, rng.uniform(2, 3.5) * scale, P[light]))


def window(x, y, lit, w=7, h=10):
    svg.rect(x - 1, y - 1, w + 2, h + 2, 20)
    svg.rect(x, y, w, h, 93 if lit else 28)
    if lit:
        svg.rect(x, y, w, 3, 94)
        svg.rect(x + w // 2, y, 1, h, 90)
        svg.rect(x, y + h // 2, w, 1, 90)
    else:
        svg.rect(x + w // 2, y, 1, h, 26)
        svg.rect(x, y + h // 2, w, 1, 26)
    svg.rect(x - 1, y + h + 1, w + 2, 1, 123)


def villa():
    # Tower on the left with its pointed roof.
    svg.rect(24, 70, 28, 80, 194)
    svg.rect(24, 70, 9, 80, 193)
    poly([(20, 72), (38, 34), (56, 72)], P[113])
    poly([(38, 34), (56, 72), (44, 72)], P[112])
    svg.rect(37, 28, 2, 7, 20)
    # The main house.
    svg.rect(52, 92, 76, 58, 195)
    svg.rect(110, 92, 18, 58, 122)  # the sunset side
    svg.rect(52, 92, 6, 58, 194)
    poly([(46, 94), (64, 66), (118, 66), (134, 94)], P[114])
    poly([(118, 66), (134, 94), (124, 94)], P[112])
    for i in range(5):  # rows of tiles
        y = 70 + i * 5
        svg.add('<line x1="%g" y1="%d" x2="%g" y2="%d" stroke="%s" stroke-width="1"/>'
                % (64 - (y - 66) * 0.64, y, 118 + (y - 66) * 0.57, y, P[112]))
    poly([(80, 66), (86, 66), (86, 74), (80, 74)], P[112])  # a gap in the tiles
    svg.rect(96, 54, 7, 14, 106)  # chimney
    svg.rect(95, 52, 9, 3, 105)
    svg.rect(24, 69, 28, 2, 121)
    # Windows: most lit, one dark with a hanging shutter.
    window(30, 80, True, 6, 9)
    window(38, 80, True, 6, 9)
    window(32, 104, True, 6, 10)
    window(32, 124, False, 6, 10)
    window(62, 100, True)
    window(76, 100, False)
    window(91, 100, True)
    window(112, 100, True)
    window(62, 124, True)
    window(112, 124, True)
    poly([(73, 99), (76, 99), (74, 112), (71, 111)], P[142])  # loose shutter
    # The front door under a little porch roof.
    svg.rect(86, 122, 14, 28, 20)
    svg.rect(87, 123, 12, 27, 141)
    svg.rect(93, 123, 1, 27, 139)
    svg.rect(96, 136, 1, 2, 214)
    poly([(82, 122), (93, 114), (104, 122)], P[113])
    svg.rect(84, 148, 18, 2, 196)
    # Weeds along the foot of the wall.
    rng = random.Random(9)
    for x in range(24, 130, 3):
        svg.rect(x, 147 - rng.randrange(0, 4), 1, 4, rng.choice([163, 164, 154]))


def fence():
    # Low enough to leave the lawn below row 150 to the title pages.
    for x in range(134, 320, 7):
        svg.rect(x, 139, 2, 10, 138)
        svg.rect(x, 139, 1, 10, 140)
    svg.rect(130, 142, 190, 1, 137)
    svg.rect(130, 146, 190, 1, 137)


def logo():
    letters = {
        "Z": [[(0, 0), (34, 0), (34, 8), (13, 36), (34, 36), (34, 44), (0, 44), (0, 36), (21, 8), (0, 8)]],
        "A": [[(0, 44), (13, 0), (21, 0), (34, 44), (25, 44), (22.5, 35), (11.5, 35), (9, 44)],
              [(14, 27), (20, 27), (17, 15)]],
        "L": [[(0, 0), (9, 0), (9, 36), (32, 36), (32, 44), (0, 44)]],
        "T": [[(0, 0), (34, 0), (34, 8), (21.5, 8), (21.5, 44), (12.5, 44), (12.5, 8), (0, 8)]],
    }
    gradient("leafy", [(0, 159), (0.45, 156), (1, 164)])
    x0, y0 = 158, 16
    advances = {"Z": 38, "A": 38, "L": 35, "T": 36}

    def letter_path(ch, x, y):
        d = ""
        for ring in letters[ch]:
            d += "M" + " L".join("%g %g" % (x + px, y + py) for px, py in ring) + "Z "
        return d
    d = ""
    x = x0
    for ch in "ZALT":
        d += letter_path(ch, x, y0)
        x += advances[ch]
    shadow = d.replace("M", "M").strip()
    svg.add('<path d="%s" fill="%s" fill-rule="evenodd" transform="translate(3,3)"/>' % (shadow, P[25]))
    svg.add('<path d="%s" fill="url(#leafy)" fill-rule="evenodd" stroke="%s" stroke-width="2" '
            'stroke-linejoin="round" paint-order="stroke" data-dither="ordered"/>' % (d, P[160]))
    # A highlight along the top of each letter, and a leaf sprouting from the A.
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="1" stroke-opacity="0.7" '
            'transform="translate(0.5,0.5)" clip-path="url(#tops)"/>' % (d, P[159]))
    svg.defs.append('<clipPath id="tops"><rect x="150" y="14" width="170" height="6"/></clipPath>')
    # A vine with leaves under the name.
    vy = y0 + 54
    svg.add('<path d="M162 %d Q 196 %d 230 %d T 298 %d" fill="none" stroke="%s" stroke-width="1.2" '
            'shape-rendering="geometricPrecision"/>' % (vy, vy - 4, vy, vy, P[165]))
    for i, lx in enumerate(range(168, 290, 15)):
        sign = -1 if i % 2 else 1
        ly = vy - 2 + (1 if i % 2 else -1)
        path("M%d %d Q %d %d %d %d Q %d %d %d %d Z" % (lx, ly, lx + 4, ly - 8 * sign, lx + 12, ly - 5 * sign,
                                                       lx + 7, ly + 1 * sign, lx, ly), P[157 if i % 3 else 156],
             ' stroke="%s" stroke-width="0.8" shape-rendering="geometricPrecision"' % P[161])


def body():
    sky()
    land()
    tree(150, 146, 1.1, 161, 163, 165)
    tree(10, 148, 0.9, 160, 162, 164)
    villa()
    fence()
    logo()


svg.group("title", body)
svg.write(os.path.join(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ASSETS, "ui"), "title.svg"),
          "The title picture. Made by tools/art/make_title.py.")
