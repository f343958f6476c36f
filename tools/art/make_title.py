#!/usr/bin/env python3
"""Writes assets/ui/title.svg: the game's villa at dusk under its name, with a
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


# The villa as it stands in the game (assets/rooms/haus.py), drawn from the
# same plan at dusk: the garage, the annex with its balustrade, the square
# tower with its low pyramid roof and belvedere, the one-storey centre wing,
# the two-storey block with dormer and chimney and the red double door.
# Plan coordinates are the house front's screen pixels there.
VS = 0.62


def vx(x):
    return int(round(6 + (x - 23) * VS))


def vy(y):
    return int(round(149 - (94 - y) * VS))


def vrect(x, y, w, h, fill):
    x0, y0, x1, y1 = vx(x), vy(y), vx(x + w), vy(y + h)
    svg.rect(x0, y0, max(1, x1 - x0), max(1, y1 - y0), fill)


def vpoly(points, fill):
    poly([(vx(x), vy(y)) for x, y in points], P[fill])


def vwindow(x, y, w, h, lit):
    vrect(x - 1, y - 1, w + 2, h + 2, 123)           # the white frame, in the dusk
    vrect(x, y, w, h, 93 if lit else 28)
    if lit:
        vrect(x, y, w, h * 0.3, 94)
        vrect(x + w / 2.0, y, 1.2, h, 90)
    else:
        vrect(x + w / 2.0, y, 1.2, h, 26)


def villa():
    # the garage on the left, its door shut
    vrect(25, 56, 46, 40, 194)
    vrect(23, 53, 50, 4, 112)
    vrect(29, 62, 38, 32, 140)
    for k in range(5):
        vrect(29, 64 + k * 6, 38, 1.2, 138)
    # the walls: annex, tower, centre wing, right block (lit by the sunset
    # on the right, in shadow on the left)
    for x, y, w, h, c in ((71, 46, 25, 42, 193), (96, 12, 38, 76, 194), (134, 40, 25, 48, 193),
                          (159, 22, 80, 66, 195)):
        vrect(x, y, w, h, c)
    vrect(229, 22, 10, 66, 122)
    vrect(96, 12, 4, 76, 193)
    # roofs: the right block's hipped roof with chimney and dormer
    vpoly([(154, 23), (243, 23), (218, 5), (180, 5)], 114)
    vpoly([(218, 5), (243, 23), (230, 23)], 112)
    vrect(224, 0, 8, 12, 106)
    vrect(223, -1, 10, 2, 105)
    vrect(193, 10, 14, 11, 195)
    vpoly([(191, 11), (200, 5), (209, 11)], 113)
    vwindow(196, 12, 8, 8, True)
    # the centre wing's roof, the tower's pyramid, the annex's balustrade
    vpoly([(133, 40), (160, 40), (160, 17), (138, 17)], 113)
    vpoly([(91, 11), (139, 11), (115, 0)], 114)
    vpoly([(115, 0), (139, 11), (127, 11)], 112)
    vrect(70, 40, 27, 2, 123)
    for bx in range(72, 95, 4):
        vrect(bx, 42, 2, 3, 123)
    vrect(70, 45, 27, 1.5, 123)
    # cornices along the floors
    vrect(93, 11, 44, 1.5, 123)
    vrect(156, 23, 84, 1.5, 123)
    vrect(70, 50, 170, 1.5, 123)
    # windows: the belvedere's arches, the tower's, the upper floor, the
    # ground floor; most of them lit, one dark
    vwindow(105, 18, 5, 8, True)
    vwindow(121, 18, 5, 8, True)
    vwindow(109, 34, 13, 14, True)
    vwindow(168, 30, 13, 9, True)
    vwindow(196, 32, 13, 14, False)
    vwindow(221, 32, 13, 14, True)
    for x, y, w, h, lit in ((74, 58, 10, 20, True), (110, 58, 11, 21, True), (136, 58, 9, 20, False),
                            (198, 58, 12, 16, True), (222, 58, 12, 16, True)):
        vwindow(x, y, w, h, lit)
    # the plinth and the red double door in its stone surround, the steps
    vrect(70, 85, 170, 9, 196)
    vrect(158, 50, 32, 38, 123)
    vrect(161, 53, 26, 35, 20)
    vrect(162, 55, 11, 33, 106)
    vrect(175, 55, 11, 33, 106)
    vrect(162, 55, 24, 6, 93)
    vrect(173, 61, 2, 27, 104)
    vrect(156, 88, 36, 6, 196)
    # weeds along the foot of the wall
    rng = random.Random(9)
    for x in range(vx(70), vx(240), 3):
        svg.rect(x, 147 - rng.randrange(0, 3), 1, 3, rng.choice([163, 164, 154]))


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
    tree(162, 146, 1.1, 161, 163, 165)
    tree(10, 148, 0.9, 160, 162, 164)
    villa()
    fence()
    logo()


svg.group("title", body)
svg.write(os.path.join(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ASSETS, "ui"), "title.svg"),
          "The title picture. Made by tools/art/make_title.py.")
