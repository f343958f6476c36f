#!/usr/bin/env python3
"""Draws the garden behind the villa (rooms 5 and 6) and writes garten.svg
beside this file.

    python3 assets/rooms/garten.py

Painted pixel by pixel in code (the art kit, assets/artkit) from seeded random generators,
so every run gives the same picture.

Layer `background` is the garden as room 6, the Lolita ending, shows it: the
closed garden door, a lawn without the leaf heap, and the sun lounger, which
is also piece 92 and painted pixel for pixel the same, so that the ending has
its lounger too. The pieces: 88 the heap of dry leaves, 91 the garden door
standing open, 92 the lounger. The sequence frames are painted over the
background: `frame-sunbathe-K` the hero lying on the lounger getting redder,
`frame-fire-K` the leaf heap going up in flames, and `frame-lolita` Lolita
with the hero, the roses and the strawberries with cream.
"""

import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
sys.path.insert(0, os.path.join(HERE, '..', 'hero'))
from artkit import (VIEW_H, W, below_view_black, Canvas, clamp, Document, hotspot_rects,  # noqa: E402
                    fading, load_grids, out_dir, ramp_at, receding, threshold, value_noise)
from artkit.street import (inward_leaf, room_behind, town_layer)  # noqa: E402

# Hotspots of room 5 with a piece: 88 the leaf heap, 91 the garden door,
# 92 the lounger (screen x, y, width, height).
PIECES = hotspot_rects(85, 92)

# Frames (from the frame tables): sunbathing at (104, 95) 79 x 19, the fire
# at (113, 24) 47 x 73, Lolita at (111, 50) 77 x 67.
SUN_AT, SUN_SIZE = (104, 95), (79, 19)
FIRE_AT, FIRE_SIZE = (113, 24), (47, 73)
LOLITA_AT, LOLITA_SIZE = (111, 50), (77, 67)

# ---------------------------------------------------------------------------
# Colours: indices of the master palette (assets/palette.gpl).

K = dict(
    outline=19, ink=1,
    sky=[178, 179, 180, 181, 182], cloud=254, cloud_lit=183, cloud_sh=181, cloud_dk=180,
    sun=95, sun_core=254, glow=183,
    # far side of the street
    far_wall=[122, 123, 124], far_wall_sh=121, far_roof=[115, 116, 117], far_roof_sh=114,
    far_win=121,   # the houses across the street are far off: their windows faint
    far_tree=[164, 165, 166, 167], road=[6, 7], pave=[196, 197, 198], kerb=13,
    # the garden
    hedge=[161, 162, 163, 164, 165, 166], lawn=[153, 154, 155, 156, 157, 158],
    blade_dk=153, blade=154, blade_hi=158, daisy=253, dandelion=93,
    bush=[160, 161, 162, 163, 164, 165],
    leaf=[162, 163, 164, 155, 156, 157],
    soil=[20, 21, 22, 23], straw=[91, 92, 93],
    bark=[192, 193, 194, 195, 196, 197], bark_hi=198,
    fence=[137, 139, 140, 141, 142, 143], fence_dk=137,
    box=[144, 145, 146, 147, 148, 149],
    berry_dk=34, berry=35, berry_mid=36, berry_hi=38, berry_unripe=157,
    flower_w=253, flower_y=93, flower_r=37,
    # the villa's garden side: the same plaster, stucco and stone as the front
    wall=[147, 148, 149, 150, 151], trim=[122, 123, 124, 125, 126, 127], trim_dk=121,
    stone=[193, 194, 195, 196, 197, 198, 199], tile=[113, 114, 115, 116, 117],
    door=[121, 123, 124, 125, 126, 127], brass=213, brass_sh=211,
    glass_hi=79, glass=77, glass_sh=75, glass_dk=29, curtain=126, curtain_sh=123,
    ivy=[162, 163, 164, 165, 155],
    inside=[192, 193, 194, 195], floor=[140, 141, 142, 143],
    # the lounger: teak frame, a striped cushion
    teak=[139, 141, 142, 143, 147], cush_a=[186, 187, 188, 189], cush_b=[124, 125, 126, 127],
    shadow_lawn=[153, 154],
    # dry leaves
    au=[243, 244, 245, 246, 100, 93], au_dk=242,
    # fire and smoke
    flame=[32, 35, 36, 99, 100, 101, 92, 93, 94, 95], smoke=[4, 5, 6, 7, 8, 9, 10, 11],
    ember=[96, 98, 99], char=[2, 3, 4, 5],
)


def R(name):
    return K[name]


# ---------------------------------------------------------------------------
# Where things stand

HORIZON = 54          # the far side of the street
HEDGE_BASE = 82       # the back of the garden
LAWN_TOP = HEDGE_BASE
HOUSE_X = 238         # the corner of the villa
PLINTH_TOP, WALL_BASE = 86, 97
DOOR = PIECES[91]     # (246, 23, 38, 85)
LOUNGER = PIECES[92]  # (96, 95, 88, 27)
HEAP = PIECES[88]     # (101, 73, 60, 21)


def hedge_top(x):
    """The clipped top of the back hedge, a little uneven."""
    return 61 + 1.6 * math.sin(x * 0.21) + 1.1 * math.sin(x * 0.57 + 1.3) + (1 if 150 <= x <= 158 else 0)


# ---------------------------------------------------------------------------
# Background


SUN_X, SUN_Y = 122.5, 11.5


def sun(cv):
    """The sun, high in the upper left of the sky: only there to be looked
    at, so it recedes (see background)."""
    cv.disc(SUN_X, SUN_Y, 9.5, 9.5, lambda x, y: R('glow') if threshold(x, y) < 0.6 else R('sky')[4])
    cv.disc(SUN_X, SUN_Y, 7.5, 7.5, R('glow'))
    cv.disc(SUN_X, SUN_Y, 6.0, 6.0, R('sun'))
    cv.disc(SUN_X - 1, SUN_Y - 1, 3.6, 3.6, R('sun_core'))


def sky(cv):
    glow_x, glow_y = SUN_X, SUN_Y
    for y in range(0, HORIZON + 2):
        for x in range(W):
            t = y / float(HORIZON + 4)
            d = math.hypot(x - glow_x, (y - glow_y) * 1.2)
            t += 0.5 * max(0.0, 1 - d / 40.0) ** 2
            cv.set(x, y, ramp_at(R('sky'), t, x, y))
    receding(sun)(cv)
    # fair-weather clouds on the right
    for cx, cy, s in ((196, 14, 1.0), (166, 30, 0.6), (222, 36, 0.55)):
        cloud(cv, cx, cy, s)


def cloud(cv, cx, cy, s):
    parts = [(0, 0, 13, 5), (-10, 2, 9, 4), (10, 2, 10, 4), (3, -3, 8, 4.5), (-4, -2, 6, 3.5)]
    for dx, dy, rx, ry in parts:
        cv.disc(cx + dx * s, cy + dy * s + 1.5, rx * s, ry * s, R('cloud_sh'))
    for dx, dy, rx, ry in parts:
        cv.disc(cx + dx * s - 0.5, cy + dy * s, rx * s, ry * s - 0.8,
                lambda x, y, cy=cy: R('cloud_lit') if y > cy + 1 and threshold(x, y) < 0.5 else R('cloud'))


def far_side(cv, rng):
    """Across the street behind the garden: two houses, trees, the pavement
    with the bus stop."""
    noise = value_noise(31, 3.0)
    # trees behind the houses
    for cx, cy, rx, ry in ((128, 40, 18, 14), (86, 38, 12, 12), (226, 40, 16, 14), (150, 44, 10, 9),
                           (30, 36, 20, 16)):
        blob_mass(cv, cx, cy, rx, ry, R('far_tree'), rng, n=int(rx * ry * 0.9), blob=(1.5, 2.8))
    # the houses
    for x0, x1, wall_top, ridge in ((66, 108, 37, 24), (166, 206, 40, 28)):
        mid = (x0 + x1) / 2.0
        cv.rect(x0, wall_top, x1 - x0, HORIZON - wall_top,
                lambda x, y: ramp_at(R('far_wall'), 0.85 - 0.5 * (y - wall_top) / 18.0
                                     + 0.25 * (noise(x, y) - 0.5), x, y))
        cv.vline(x1 - 1, wall_top, HORIZON - 1, R('far_wall_sh'))
        cv.poly([(x0 - 3, wall_top + 0.5), (mid, ridge), (x1 + 3, wall_top + 0.5)],
                lambda x, y, mid=mid: ramp_at(R('far_roof'), (0.75 if x < mid else 0.25)
                                              + 0.2 * (noise(x, y) - 0.5), x, y))
        cv.stepped_line(x0 - 3, wall_top, mid, ridge, R('far_roof')[2])
        cv.hline(x0 - 3, x1 + 2, wall_top, R('far_roof_sh'))
        for wx in range(int(x0) + 5, int(x1) - 5, 9):
            cv.rect(wx, wall_top + 5, 4, 5, R('far_win'))
            cv.set(wx, wall_top + 5, R('far_wall')[2])
            cv.rect(wx, wall_top + 13, 4, 5, R('far_win'))
        cv.rect(mid - 2, ridge + 6, 4, 4, R('far_win'))
    # street and pavement
    for y in range(HORIZON, HORIZON + 4):
        for x in range(W):
            cv.set(x, y, R('road')[0] if threshold(x, y) < 0.5 + 0.4 * (noise(x * 3, y * 3) - 0.5)
                   else R('road')[1])
    for x in range(4, W, 14):
        cv.hline(x, x + 5, HORIZON + 1, 12)
    cv.hline(0, W - 1, HORIZON + 4, R('kerb'))
    for y in range(HORIZON + 5, 66):
        for x in range(W):
            cv.set(x, y, ramp_at(R('pave'), 0.7 + 0.3 * (noise(x * 2, y * 2) - 0.5), x, y))
        if y == HORIZON + 5:
            cv.hline(0, W - 1, y, R('pave')[0])
    bus_stop_far(cv)


def bus_stop_far(cv):
    """The bus stop on the far pavement (hotspot 85, 146..162 x 34..63): the
    same yellow disc with the green H as in front of the villa, far away."""
    cv.vline(154, 43, 63, 206)
    cv.vline(155, 43, 63, 204)
    cv.hline(153, 156, 64, 195)
    cx, cy = 155.0, 38.5
    cv.disc(cx, cy, 5.2, 5.2, 235)
    cv.disc(cx, cy, 4.2, 4.2, 93)
    cv.disc(cx + 0.6, cy + 0.6, 3.4, 3.4, 91)
    cv.disc(cx, cy, 3.0, 3.0, 93)
    cv.vline(153, 36, 40, 235)
    cv.vline(157, 36, 40, 235)
    cv.hline(154, 156, 38, 235)
    # the timetable
    cv.rect(156, 46, 4, 5, 204)
    cv.rect(157, 47, 2, 3, 253)


def blob_mass(cv, cx, cy, rx, ry, tones, rng, n=120, blob=(2.0, 3.5), inside=None):
    """A mass of leaves: blobs inside an ellipse, lighter toward the upper
    left, darker toward the lower right and inside."""
    items = []
    for _ in range(n):
        a = rng.random() * 2 * math.pi
        r = math.sqrt(rng.random())
        x = cx + math.cos(a) * r * rx
        y = cy + math.sin(a) * r * ry
        lit = (-(x - cx) / rx - (y - cy) / ry) * 0.45 + rng.uniform(-0.3, 0.3) + 0.1
        items.append((lit, x, y))
    cv.disc(cx, cy, rx, ry, tones[0] if inside is None else
            (lambda x, y: tones[0] if inside(x, y) else None))
    for lit, x, y in sorted(items):
        t = clamp(0.5 + lit * 0.6)
        tone = tones[min(len(tones) - 1, int(t * len(tones)))]
        s = rng.uniform(*blob)
        if inside is None:
            cv.disc(x, y, s, s * 0.8, tone)
        else:
            cv.disc(x, y, s, s * 0.8, lambda px, py, tone=tone: tone if inside(px, py) else None)


def back_hedge(cv, rng):
    """The clipped hedge along the back of the garden, lit from above."""
    noise = value_noise(41, 2.2)
    big = value_noise(43, 7.0)
    for x in range(0, HOUSE_X + 2):
        top = hedge_top(x)
        for y in range(int(top), HEDGE_BASE + 1):
            if y + 0.5 < top:
                continue
            d = (y - top) / float(HEDGE_BASE - top)
            t = 0.78 - 0.7 * d + 0.45 * (noise(x, y) - 0.5) + 0.2 * (big(x, y) - 0.5)
            cv.set(x, y, ramp_at(R('hedge'), t, x, y))
        cv.set(x, int(top), R('hedge')[3] if x % 3 else R('hedge')[4])
    # leaf clusters standing out of the face of the hedge
    for _ in range(260):
        x = rng.uniform(0, HOUSE_X)
        y = rng.uniform(hedge_top(x) + 3, HEDGE_BASE - 3)
        d = (y - hedge_top(x)) / float(HEDGE_BASE - hedge_top(x))
        cv.disc(x, y, 1.6, 1.2, R('hedge')[max(0, min(5, int(4.6 - 4 * d + rng.uniform(-0.8, 0.8))))])
    # the dark foot of the hedge
    for x in range(0, HOUSE_X + 2):
        for y in range(HEDGE_BASE - 2, HEDGE_BASE + 1):
            if threshold(x, y) < 0.5 + 0.25 * (y - HEDGE_BASE + 2):
                cv.set(x, y, R('hedge')[0])


def lawn(cv, rng):
    noise = value_noise(51, 6.0)
    fine = value_noise(52, 2.0)
    for y in range(LAWN_TOP, VIEW_H):
        d = (y - LAWN_TOP) / float(VIEW_H - LAWN_TOP)
        for x in range(W):
            t = (0.66 - 0.22 * d + 0.26 * (noise(x * 0.5, y * 1.6) - 0.5)
                 + 0.14 * (fine(x, y * 1.5) - 0.5))
            cv.set(x, y, ramp_at(R('lawn'), t, x, y))
    # tufts: a dark blade with a lit one beside it, larger toward the front
    for _ in range(520):
        x = rng.randrange(0, W)
        y = rng.randrange(LAWN_TOP + 3, VIEW_H + 2)
        d = (y - LAWN_TOP) / float(VIEW_H - LAWN_TOP)
        ln = 1 + int(d * 2.5 * rng.random())
        cv.vline(x, y - ln, y, R('lawn')[1])
        cv.set(x + 1, y - ln, R('lawn')[4])
        if ln > 1:
            cv.set(x - 1, y - 1, R('lawn')[2])
    for _ in range(70):
        x = rng.randrange(0, W)
        y = rng.randrange(LAWN_TOP + 4, VIEW_H)
        if rng.random() < 0.75:
            cv.set(x, y, R('daisy'))
            if y > 105:
                cv.set(x + 1, y, R('daisy'))
                cv.set(x, y + 1, R('lawn')[0])
        else:
            cv.set(x, y, R('dandelion'))


def shade_lawn(cv, inside, amount=2):
    """Darkens the lawn where inside(x, y) holds: a shadow on the grass."""
    lawn_tones = R('lawn')
    for y in range(LAWN_TOP, VIEW_H):
        for x in range(W):
            c = cv.get(x, y)
            if c in lawn_tones and inside(x, y):
                i = lawn_tones.index(c)
                cv.set(x, y, lawn_tones[max(0, i - amount)])


def left_border(cv, rng):
    """Behind the brown fence and the tree: the neighbour's shrubs and a bed
    of flowers along the fence."""
    blob_mass(cv, 20, 70, 32, 28, R('bush'), rng, n=420, blob=(2.0, 3.6))
    blob_mass(cv, 70, 88, 18, 12, R('bush'), rng, n=120, blob=(1.8, 3.0))
    # the bed between the tree and the lawn: soil, low flowers
    for y in range(96, 108):
        for x in range(0, 80):
            top = 99 + 2 * math.sin(x * 0.3)
            if y >= top:
                cv.set(x, y, ramp_at(R('soil'), 0.4 + 0.4 * rng.random(), x, y))
    for _ in range(70):
        x = rng.uniform(2, 78)
        y = rng.uniform(92, 106)
        cv.disc(x, y, 1.8, 1.4, rng.choice(R('leaf')[1:5]))
    for _ in range(40):
        x = rng.randrange(2, 78)
        y = rng.randrange(90, 104)
        cv.set(x, y, rng.choice([R('flower_w'), R('flower_y'), R('flower_r'), 229]))


def tree(cv, rng):
    """The tall old tree on the left (hotspot 89: its trunk, 46..63 x 0..103),
    its crown spreading over the top of the picture."""
    x0, x1, base = 46, 63, 103
    noise = value_noise(61, 2.0)

    def trunk_edges(y):
        # a little wider toward the roots, a slight lean
        flare = max(0.0, (y - 88) / 15.0) ** 2 * 4.5
        lean = (base - y) * 0.02
        return x0 + 1.5 - flare + lean, x1 - 0.5 + flare * 0.8 + lean

    for y in range(0, base + 3):
        a, b = trunk_edges(y)
        for x in range(int(a), int(math.ceil(b))):
            u = (x + 0.5 - a) / (b - a)       # 0 left (lit) .. 1 right
            t = 0.85 - 0.85 * u + 0.3 * (noise(x * 0.7, y * 0.25) - 0.5)
            if u < 0.12:
                t += 0.15
            cv.set(x, y, ramp_at(R('bark'), t, x, y))
        cv.set(int(a), y, R('bark')[1])
        cv.set(int(math.ceil(b)) - 1, y, R('bark')[0])
    # furrows in the bark
    for fx in (49.5, 52.5, 55.5, 58.5, 61):
        y = rng.randrange(0, 8)
        while y < base:
            ln = rng.randint(4, 10)
            a, b = trunk_edges(y)
            xx = a + (fx - x0) / (x1 - x0) * (b - a) + rng.choice([-0.5, 0, 0.5])
            for k in range(ln):
                if y + k < base:
                    cv.set(xx, y + k, R('bark')[0] if fx > 52 else R('bark')[2])
            y += ln + rng.randint(2, 5)
    # roots and the knot
    for rx0, rx1, ry in ((44, 38, 104), (61, 68, 105), (52, 50, 106)):
        cv.beads(rx0, ry - 3, rx1, ry, 1.3, R('bark')[2])
        cv.stepped_line(rx0, ry - 4, rx1, ry - 1, R('bark')[4])
    cv.disc(57, 40, 1.6, 2.4, R('bark')[0])
    cv.set(56, 39, R('bark')[3])
    # a branch to the right, into the crown
    cv.beads(60, 22, 84, 6, 2.2, R('bark')[2])
    cv.beads(60, 21, 84, 5, 1.0, R('bark')[4])
    cv.beads(48, 18, 30, 2, 2.0, R('bark')[3])
    # the crown: a canopy along the top of the picture
    for cx, cy, rx, ry, n in ((20, 2, 40, 20, 420), (70, -2, 36, 16, 300), (104, 2, 16, 9, 80),
                              (0, 16, 18, 14, 120), (88, 10, 14, 8, 70)):
        blob_mass(cv, cx, cy, rx, ry, R('leaf'), rng, n=n, blob=(2.2, 3.8))


def tree_shadow(cv):
    shade_lawn(cv, lambda x, y: ((x - 78) / 26.0) ** 2 + ((y - 111) / 5.5) ** 2 <= 1.0
               and threshold(x, y) < 0.95, amount=2)
    shade_lawn(cv, lambda x, y: ((x - 72) / 30.0) ** 2 + ((y - 111) / 7.0) ** 2 <= 1.0
               and threshold(x, y) < 0.5, amount=1)


def fence(cv, rng):
    """The brown picket fence on the left (hotspot 90, 0..39 x 70..107)."""
    top, bot = 70, 107
    rails = (77, 97)
    f = R('fence')
    for ry in rails:
        cv.rect(0, ry, 42, 3, f[2])
        cv.hline(0, 41, ry, f[4])
        cv.hline(0, 41, ry + 2, f[1])
    for i, x in enumerate(range(1, 38, 5)):
        t = top + (2 if i % 2 else 0) + (3 if i == 5 else 0)
        cv.poly([(x, t + 2), (x + 1.5, t), (x + 3, t + 2), (x + 3, bot + 1), (x, bot + 1)], f[3])
        cv.vline(x, t + 2, bot, f[5])
        cv.vline(x + 1, t + 1, bot, f[4])
        cv.vline(x + 2, t + 2, bot, f[2])
        cv.set(x + 1, t, f[5])
        # weathered grain and nail heads
        for yy in range(t + 4, bot, rng.randint(5, 8)):
            cv.set(x + 1, yy, f[2])
        for ry in rails:
            cv.set(x + 1, ry + 1, f[0])
        # the board's shadow on the rail behind
        cv.vline(x + 3, rails[0], rails[0] + 2, f[1])
        cv.vline(x + 3, rails[1], rails[1] + 2, f[1])
    # the end post
    cv.rect(38, top - 2, 4, bot - top + 4, f[2])
    cv.vline(38, top - 2, bot + 1, f[5])
    cv.vline(41, top - 2, bot + 1, f[0])
    cv.rect(37, top - 3, 6, 2, f[4])
    cv.hline(37, 42, top - 1, f[1])
    # grass growing up along the bottom
    for x in range(0, 43):
        for k in range(rng.randint(0, 3)):
            cv.set(x, bot + 1 - k, R('lawn')[2 + (k % 2)])


def compost(cv, rng):
    """The compost bin (hotspot 86, 64..85 x 70..85): wooden slats and green
    waste heaped on top."""
    b = R('box')
    x0, x1, top, bot = 64, 85, 74, 85
    # the heap inside, showing over the top
    for x in range(x0 + 1, x1):
        h = 4 + 2.5 * math.sin((x - x0) / (x1 - x0) * math.pi) + rng.uniform(-0.8, 0.8)
        for y in range(int(top - h), top + 1):
            c = rng.choice([155, 156, 157, 21, 22, 154, 155])
            cv.set(x, y, c)
    for x, c in ((70, 100), (75, 93), (79, 253), (72, 22)):
        cv.set(x, top - 3, c)
    # slats
    for i, y in enumerate(range(top, bot, 4)):
        cv.rect(x0, y, x1 - x0 + 1, 3, b[3])
        cv.hline(x0, x1, y, b[5])
        cv.hline(x0, x1, y + 2, b[2])
        cv.hline(x0, x1, y + 3, b[0])
        for x in range(x0 + 2, x1, 5):
            cv.set(x + i % 2, y + 1, b[2])
    # corner posts
    for px in (x0, x1 - 1):
        cv.rect(px, top - 2, 2, bot - top + 3, b[1])
        cv.vline(px, top - 2, bot, b[3])
    cv.hline(x0 - 1, x1 + 1, bot + 1, R('hedge')[0])
    # a garden fork leaning against it
    cv.stepped_line(86, 62, 83, 85, 196)
    cv.stepped_line(87, 62, 84, 85, 194)
    cv.rect(85, 60, 4, 2, 140)


def strawberries(cv, rng):
    """The strawberry bed (hotspot 87, 177..235 x 72..91): a low frame of
    boards, straw, and plants full of ripe berries."""
    x0, x1, top, bot = 177, 235, 72, 91
    b = R('box')
    # soil and straw
    for y in range(82, 88):
        for x in range(x0 + 1, x1):
            cv.set(x, y, ramp_at(R('soil'), 0.5 + 0.35 * (rng.random() - 0.5), x, y))
    for _ in range(60):
        x = rng.uniform(x0 + 2, x1 - 2)
        y = rng.uniform(82, 87)
        cv.stepped_line(x, y, x + rng.choice([-2, 2, 3]), y + rng.choice([0, 1]), rng.choice(R('straw')))
    # plants in two rows
    berries = []
    for row, (py, n) in enumerate(((78, 8), (83, 9))):
        for i in range(n):
            cx = x0 + 5 + i * (x1 - x0 - 9) / (n - 1.0) + rng.uniform(-1.5, 1.5) + row * 1.5
            cy = py + rng.uniform(-1, 1)
            for _ in range(9):
                a = rng.uniform(math.pi, 2 * math.pi)
                r = rng.uniform(0, 4.5)
                lx, ly = cx + math.cos(a) * r * 1.2, cy + math.sin(a) * r * 0.9
                lit = -(lx - cx) / 5.0 - (ly - cy) / 4.0
                tone = R('leaf')[max(0, min(5, int(3 + lit * 2 + rng.uniform(-0.7, 0.7))))]
                cv.disc(lx, ly, 2.0, 1.5, tone)
            for _ in range(rng.randint(2, 3)):
                berries.append((cx + rng.uniform(-4, 4), cy + rng.uniform(1.0, 3.5)))
    for bx, by in berries:
        bx, by = int(bx), int(by)
        cv.rect(bx, by, 2, 2, R('berry_mid'))
        cv.set(bx + 1, by + 1, R('berry_dk'))
        cv.set(bx, by, R('berry_hi'))
        cv.set(bx, by + 2, R('berry'))
        cv.set(bx + 1, by - 1, 156)
    for bx, by in berries[::5]:
        cv.set(int(bx) + 3, int(by), R('berry_unripe'))
    # the frame: front board and the ends
    cv.rect(x0, 87, x1 - x0 + 1, 4, b[3])
    cv.hline(x0, x1, 87, b[5])
    cv.hline(x0, x1, 90, b[1])
    for x in range(x0 + 6, x1, 14):
        cv.vline(x, 88, 89, b[2])
    cv.rect(x0, 80, 2, 11, b[2])
    cv.vline(x0, 80, 90, b[4])
    cv.rect(x1 - 1, 80, 2, 11, b[1])
    cv.hline(x0, x1 + 1, 91, R('lawn')[0])


def house(cv, rng):
    """The garden side of the villa on the right: the same plaster, stucco
    and sandstone plinth as its front, the garden door up two steps."""
    noise = value_noise(71, 4.0)
    x0 = HOUSE_X
    wl = R('wall')
    for y in range(0, WALL_BASE):
        for x in range(x0, W):
            t = 0.72 + 0.2 * (noise(x, y) - 0.5) - 0.35 * max(0.0, (y - 60) / 40.0)
            cv.set(x, y, ramp_at(wl, t, x, y))
    for _ in range(300):
        x = rng.randrange(x0, W)
        y = rng.randrange(0, PLINTH_TOP)
        cv.hline(x, x + rng.randint(1, 3), y, rng.choice(wl[1:]))
    # eaves: cornice and the tiles above
    for x in range(x0 - 2, W):
        cv.set(x, 0, R('tile')[2] if x % 4 else R('tile')[0])
    tr = R('trim')
    cv.hline(x0 - 2, W - 1, 1, tr[5])
    cv.hline(x0 - 2, W - 1, 2, tr[4])
    cv.hline(x0 - 2, W - 1, 3, tr[2])
    for x in range(x0 - 1, W, 3):
        cv.rect(x, 4, 2, 1, tr[3])
    cv.hline(x0, W - 1, 5, wl[0])
    cv.hline(x0, W - 1, 6, wl[1])
    # quoins at the corner
    y, long_ = 7, True
    while y < PLINTH_TOP:
        h = min(5, PLINTH_TOP - y)
        w = 7 if long_ else 5
        cv.rect(x0, y, w, h - 1, tr[3])
        cv.hline(x0, x0 + w - 1, y, tr[5])
        cv.vline(x0, y, y + h - 2, tr[5])
        cv.hline(x0, x0 + w - 1, y + h - 2, tr[1])
        cv.vline(x0 + w, y, y + h - 1, wl[0])
        y += h
        long_ = not long_
    cv.vline(x0 - 1, 1, WALL_BASE, R('trim_dk'))
    # string course
    cv.hline(x0, W - 1, 18, tr[5])
    cv.hline(x0, W - 1, 19, tr[3])
    cv.hline(x0, W - 1, 20, tr[1])
    cv.hline(x0, W - 1, 21, wl[0])
    # sandstone plinth
    st = R('stone')
    for y in range(PLINTH_TOP, WALL_BASE + 1):
        for x in range(x0, W):
            cv.set(x, y, ramp_at(st, 0.55 + 0.3 * (noise(x * 2, y * 2) - 0.5), x, y))
    for r, yy in enumerate(range(PLINTH_TOP, WALL_BASE, 4)):
        cv.hline(x0, W - 1, yy, st[5])
        for xx in range(x0 + (r % 2) * 6, W, 12):
            cv.vline(xx, yy, min(yy + 3, WALL_BASE), st[1])
            cv.vline(xx + 1, yy + 1, min(yy + 3, WALL_BASE), st[5])
    cv.hline(x0, W - 1, PLINTH_TOP - 1, tr[1])
    cv.hline(x0, W - 1, WALL_BASE, st[0])
    fading(lambda c: window_tall(c, 294, 30, 18, 38), hue=None, depth=0.45)(cv)   # only to be looked at
    drainpipe(cv, 316)
    climbing_rose(cv, rng)
    door_closed(cv)
    steps(cv)


def window_tall(cv, x, y, w, h):
    tr = R('trim')
    cv.rect(x - 3, y - 2, w + 6, h + 4, tr[3])
    cv.hline(x - 3, x + w + 2, y - 2, tr[5])
    cv.vline(x - 3, y - 2, y + h + 1, tr[5])
    cv.vline(x + w + 2, y - 2, y + h + 1, tr[1])
    cv.poly([(x - 4, y - 2), (x + w / 2.0, y - 7), (x + w + 4, y - 2)], tr[3])
    cv.stepped_line(x - 4, y - 3, x + w / 2.0, y - 7, tr[5])
    cv.hline(x - 4, x + w + 3, y - 2, tr[1])
    glass(cv, x, y, w, h)
    cv.vline(x + w // 2, y, y + h - 1, tr[5])
    cv.hline(x, x + w - 1, y + int(h * 0.38), tr[5])
    # sill
    cv.rect(x - 4, y + h + 1, w + 8, 2, tr[4])
    cv.hline(x - 4, x + w + 3, y + h + 1, tr[5])
    cv.hline(x - 3, x + w + 3, y + h + 3, R('wall')[0])


def glass(cv, x, y, w, h, curtains=True):
    """Panes reflecting the sky above, the dark room behind below, curtains."""
    for yy in range(y, y + h):
        for xx in range(x, x + w):
            t = (yy - y) / float(h)
            if t < 0.42:
                c = R('glass') if threshold(xx, yy) > t * 1.6 else R('glass_sh')
            else:
                c = R('glass_dk') if threshold(xx, yy) < 0.85 else R('glass_sh')
            cv.set(xx, yy, c)
    if curtains:
        cw = max(2, w // 4)
        for xx in list(range(x, x + cw)) + list(range(x + w - cw, x + w)):
            for yy in range(y, y + h):
                edge = xx in (x + cw - 1, x + w - cw)
                cv.set(xx, yy, R('curtain_sh') if edge or (yy + xx) % 5 == 0 else R('curtain'))
    for k in range(0, w - 3, max(4, w // 2)):
        cv.stepped_line(x + 2 + k, y + 4, x + 5 + k, y + 1, R('glass_hi'))
    cv.hline(x, x + w - 1, y, R('glass_dk'))
    cv.vline(x, y, y + h - 1, R('glass_dk'))


def drainpipe(cv, x):
    cv.vline(x, 5, WALL_BASE, 204)
    cv.vline(x + 1, 5, WALL_BASE, 206)
    cv.vline(x + 2, 5, WALL_BASE, 203)
    for y in range(14, WALL_BASE, 22):
        cv.hline(x - 1, x + 3, y, 202)
    cv.hline(x - 2, x + 3, WALL_BASE + 1, 202)


def climbing_rose(cv, rng):
    """A rambler rose on a trellis left of the door."""
    tr = R('trim')
    for y in range(34, 92, 6):
        cv.hline(240, 245, y, tr[2])
    cv.vline(240, 30, 95, tr[2])
    cv.vline(244, 30, 95, tr[1])
    for _ in range(55):
        y = rng.uniform(26, 95)
        x = rng.uniform(239, 247) - (y - 60) * 0.02
        cv.disc(x, y, 1.5, 1.2, rng.choice(R('ivy')))
    for _ in range(14):
        y = rng.uniform(28, 86)
        x = rng.uniform(239.5, 246)
        cv.set(x, y, 229)
        cv.set(x + 1, y, 227)
        cv.set(x, y - 1, 230)


# -- the garden door -------------------------------------------------------

DOOR_X0, DOOR_Y0 = DOOR[0], DOOR[1]            # 246, 23
DOOR_X1, DOOR_Y1 = DOOR[0] + DOOR[2] - 1, 97   # 283: surround; sill at 97
OPEN_X0, OPEN_X1, OPEN_Y0 = DOOR_X0 + 3, DOOR_X1 - 3, DOOR_Y0 + 5   # 249..280, 28


def door_surround(cv):
    tr = R('trim')
    cv.rect(DOOR_X0, DOOR_Y0, DOOR_X1 - DOOR_X0 + 1, DOOR_Y1 - DOOR_Y0 + 1, tr[3])
    cv.vline(DOOR_X0, DOOR_Y0, DOOR_Y1, tr[5])
    cv.vline(DOOR_X0 + 1, DOOR_Y0 + 2, DOOR_Y1, tr[4])
    cv.vline(DOOR_X1, DOOR_Y0, DOOR_Y1, tr[1])
    cv.vline(DOOR_X1 - 1, DOOR_Y0 + 2, DOOR_Y1, tr[2])
    cv.hline(DOOR_X0, DOOR_X1, DOOR_Y0, tr[5])
    cv.hline(DOOR_X0, DOOR_X1, DOOR_Y0 + 1, tr[4])
    cv.hline(DOOR_X0 + 1, DOOR_X1 - 1, DOOR_Y0 + 4, tr[1])
    mid = (DOOR_X0 + DOOR_X1) / 2.0
    cv.poly([(mid - 3, DOOR_Y0), (mid + 3, DOOR_Y0), (mid + 2, DOOR_Y0 + 5), (mid - 2, DOOR_Y0 + 5)], tr[5])
    cv.vline(mid + 1.5, DOOR_Y0 + 1, DOOR_Y0 + 4, tr[2])


def door_closed(cv):
    """The glazed double door, closed: two leaves painted white like the
    living room's side of it, small panes in the upper part, a panel below,
    brass handles."""
    door_surround(cv)
    d = R('door')
    x0, x1, y0, y1 = OPEN_X0, OPEN_X1, OPEN_Y0, DOOR_Y1 - 1
    cv.rect(x0, y0, x1 - x0 + 1, y1 - y0 + 1, d[0])
    half = (x1 - x0 + 1) // 2
    for lx in (x0, x0 + half):
        lw = half
        cv.rect(lx, y0, lw, y1 - y0 + 1, d[3])
        cv.vline(lx, y0, y1, d[5])
        cv.vline(lx + lw - 1, y0, y1, d[1])
        cv.hline(lx, lx + lw - 1, y0, d[4])
        # glass: two columns of three panes
        gx0, gx1, gy0, gy1 = lx + 2, lx + lw - 3, y0 + 3, y0 + 45
        glass(cv, gx0, gy0, gx1 - gx0 + 1, gy1 - gy0 + 1, curtains=False)
        cv.vline((gx0 + gx1) // 2, gy0, gy1, d[4])
        for gy in (gy0 + 15, gy0 + 30):
            cv.hline(gx0, gx1, gy, d[4])
        cv.hline(gx0, gx1, gy1 + 1, d[1])
        # a sheer curtain behind the lower panes, gathered in folds
        for yy in range(gy0 + 16, gy1 + 1):
            for xx in range(gx0, gx1 + 1):
                if cv.get(xx, yy) in (R('glass_dk'), R('glass_sh')):
                    fold = (xx - gx0) % 3
                    cv.set(xx, yy, R('curtain_sh') if fold == 2 else
                           (R('curtain') if fold == 0 or threshold(xx, yy) < 0.6 else 124))
        # raised panel below
        py0, py1 = gy1 + 4, y1 - 3
        cv.rect(lx + 2, py0, lw - 4, py1 - py0 + 1, d[2])
        cv.rect(lx + 3, py0 + 1, lw - 6, py1 - py0 - 1, d[3])
        cv.hline(lx + 3, lx + lw - 4, py0 + 1, d[4])
        cv.vline(lx + 3, py0 + 1, py1 - 1, d[4])
        cv.hline(lx + 3, lx + lw - 4, py1 - 1, d[1])
    cv.vline(x0 + half - 1, y0, y1, d[0])
    cv.vline(x0 + half, y0, y1, d[5])
    # handles
    for hx in (x0 + half - 3, x0 + half + 2):
        cv.rect(hx, y0 + 48, 2, 1, R('brass'))
        cv.set(hx + (1 if hx > x0 + half else 0), y0 + 49, R('brass_sh'))
    cv.hline(x0, x1, y1, d[1])


def steps(cv):
    """Two sandstone steps down from the door to the lawn."""
    st = R('stone')
    for (sx0, sx1, sy0, sy1) in ((DOOR_X0 - 2, DOOR_X1 + 2, 98, 102), (DOOR_X0 - 5, DOOR_X1 + 5, 103, 107)):
        cv.rect(sx0, sy0, sx1 - sx0 + 1, sy1 - sy0 + 1, st[4])
        cv.hline(sx0, sx1, sy0, st[6])
        cv.hline(sx0, sx1, sy0 + 1, st[5])
        cv.hline(sx0, sx1, sy1, st[2])
        cv.vline(sx0, sy0, sy1, st[5])
        cv.vline(sx1, sy0, sy1, st[2])
        for x in range(sx0 + 3, sx1, 7):
            cv.set(x, sy0 + 3, st[3])
    cv.hline(DOOR_X0 - 6, DOOR_X1 + 6, 108, R('lawn')[0])


def terrace(cv, rng):
    """Flagstones along the foot of the house."""
    st = R('stone')
    vx, vy = 300, -150
    top = WALL_BASE + 1
    for y in range(top, VIEW_H):
        left = 232 - (y - top) * 0.7
        for x in range(int(left), W):
            cv.set(x, y, ramp_at(st, 0.62 + 0.25 * (rng.random() - 0.5), x, y))
    rows = [98, 103, 109, 116, 124]
    for y in rows:
        cv.hline(232 - (y - top) * 0.7, W - 1, y, st[2])
        cv.hline(232 - (y - top) * 0.7, W - 1, y + 1, st[5])
    for k, x0 in enumerate(range(150, 460, 20)):
        for i in range(len(rows) - 1):
            ya, yb = rows[i] + 1, rows[i + 1]
            off = 10 if i % 2 else 0
            xa = vx + (x0 + off - vx) * (ya - vy) / (top - vy)
            xb = vx + (x0 + off - vx) * (yb - vy) / (top - vy)
            if min(xa, xb) > 232 - (yb - top) * 0.7:
                cv.stepped_line(xa, ya, xb, yb - 1, st[2])
    # grass at the edge and in the joints
    for y in range(top, VIEW_H):
        left = 232 - (y - top) * 0.7
        for k in range(rng.randint(0, 2)):
            cv.set(left + k, y, R('lawn')[2 + k])
    for _ in range(30):
        x = rng.randrange(230, W)
        y = rng.choice(rows)
        if cv.get(x, y) == st[2]:
            cv.set(x, y, R('lawn')[2])


# -- the lounger (background and piece 92) ---------------------------------


def lounger_shadow(cv):
    """The lounger's shadow on the lawn, thrown to the lower right."""
    lw = R('lawn')
    for y in range(113, 122):
        for x in range(98, 185):
            if ((x - 145) / 42.0) ** 2 + ((y - 118.5) / 3.2) ** 2 <= 1.0:
                c = cv.get(x, y)
                if c in lw:
                    cv.set(x, y, lw[max(0, lw.index(c) - 2)])


def lounger(cv):
    """A wooden sun lounger with a blue and cream striped cushion, its
    backrest a little raised at the left (hotspot 92, 96..183 x 95..121)."""
    lounger_shadow(cv)
    body = Canvas()
    t = R('teak')
    ca, cb = R('cush_a'), R('cush_b')
    # far legs
    for lx in (108, 179):
        body.rect(lx, 109, 2, 7, t[0])
        body.vline(lx, 109, 115, t[1])
    # far rail, seen above the cushion at the foot end
    body.hline(122, 182, 104, t[1])
    body.hline(122, 182, 103, t[3])

    def stripe(x):
        return (int(x) // 4) % 2
    # the bed: cushion top, its front face
    for y in range(105, 109):
        for x in range(122, 182):
            tone = ca if stripe(x) else cb
            body.set(x, y, tone[3] if y == 105 else tone[2])
    for x in range(122, 182):
        body.set(x, 109, (ca if stripe(x) else cb)[1])
    # the backrest: a board rising gently to the upper left, cushion on it
    back = [(121.5, 109.5), (124, 104), (105, 98.5), (101, 103)]
    body.poly(back, lambda x, y: (ca if stripe(x + (y - 104) * 3.6) else cb)[2])
    body.stepped_line(106, 99, 123, 104, cb[3])
    body.stepped_line(105, 99, 106, 99, cb[3])
    body.stepped_line(101, 103, 120, 109, t[0])
    body.stepped_line(100, 103, 104, 99, t[2])
    body.stepped_line(101, 104, 105, 100, t[3])
    # stitching along the cushion
    for x in range(126, 181, 8):
        body.set(x, 107, cb[0] if stripe(x) else ca[0])
    # near rail and near legs
    body.rect(99, 110, 84, 3, t[2])
    body.hline(99, 182, 110, t[4])
    body.hline(99, 182, 112, t[0])
    body.vline(182, 110, 112, t[0])
    body.vline(99, 110, 112, t[3])
    for lx in (101, 176):
        body.rect(lx, 113, 3, 8, t[2])
        body.vline(lx, 113, 120, t[4])
        body.vline(lx + 2, 113, 120, t[0])
    # the prop under the backrest
    body.stepped_line(106, 103, 111, 109, t[1])
    # a wheel at the head end
    body.disc(99.5, 117, 2.6, 2.6, 5)
    body.disc(99.5, 117, 1.4, 1.4, 10)
    body.set(99, 116, 12)
    body.outline(R('outline'))
    cv.paste(body)


# ---------------------------------------------------------------------------
# Pieces


def heap_canvas(rng):
    """The heap of dry leaves on the lawn (piece 88, 101..160 x 73..93)."""
    cv = Canvas()
    au = R('au')
    cx, base, top, half = 130.5, 93, 75, 29.0
    bumps = value_noise(81, 3.0)
    tops = {}
    for x in range(HEAP[0], HEAP[0] + HEAP[2]):
        t = (x + 0.5 - cx) / half
        if abs(t) >= 1:
            continue
        h = (base - top) * (1 - t * t) ** 0.75 + 2.2 * (bumps(x, 0) - 0.5)
        tops[x] = base - h
        for y in range(int(round(base - h)), base + 1):
            d = (y - (base - h)) / max(1.0, h)
            lit = 0.62 - 0.35 * t - 0.55 * d + 0.3 * (bumps(x * 1.5, y * 1.5) - 0.5)
            cv.set(x, y, ramp_at(au, lit, x, y))
    # single leaves on the surface, lighter on the lit side
    for _ in range(170):
        x = rng.uniform(cx - half * 0.95, cx + half * 0.95)
        if int(x) not in tops:
            continue
        y = rng.uniform(tops[int(x)] + 1, base - 1)
        t = (x - cx) / half
        d = (y - tops[int(x)]) / max(1.0, base - tops[int(x)])
        lit = 0.7 - 0.35 * t - 0.5 * d + rng.uniform(-0.3, 0.3)
        tone = au[max(0, min(len(au) - 1, int(lit * len(au))))]
        w = rng.choice([2, 2, 3])
        cv.hline(x, x + w - 1, y, tone)
        cv.set(x + (w - 1 if rng.random() < 0.5 else 0), y + 1, au[max(0, au.index(tone) - 2)])
    # the ragged rim
    for x, ty in tops.items():
        yy = int(round(ty))
        if rng.random() < 0.4:
            cv.set(x, yy - 1, rng.choice(au[1:4]))
        cv.set(x, yy, cv.get(x, yy) if rng.random() < 0.5 else R('au_dk'))
    # leaves blown onto the lawn round its foot
    for _ in range(22):
        x = rng.randrange(HEAP[0], HEAP[0] + HEAP[2])
        y = rng.randrange(89, 94)
        if cv.get(x, y) is None:
            cv.set(x, y, rng.choice(au[1:5]))
    cv.crop_to(*HEAP)
    return cv


def door_open_canvas(rng):
    """The garden door standing open: both leaves turned inward, the living
    room behind in the shade, its parquet floor and a picture on the wall."""
    cv = Canvas()
    door_surround(cv)
    x0, x1, y0, y1 = OPEN_X0, OPEN_X1, OPEN_Y0, DOOR_Y1 - 1
    floor_top = 83
    room_behind(cv, x0, y0, x1, y1, floor_top, [121, 122, 123, 124], R('floor'), 91, joints=7)
    # the wallpaper's little red flowers
    for fy in range(y0 + 3, floor_top - 3, 6):
        for fx in range(x0 + 3 + (fy // 6) % 2 * 3, x1 - 1, 6):
            cv.set(fx, fy, 109)
    # skirting board
    cv.hline(x0, x1, floor_top - 1, 139)
    cv.hline(x0, x1, floor_top - 2, 147)
    # a picture on the back wall, and the edge of the sofa
    cv.rect(262, 44, 11, 9, 139)
    cv.rect(263, 45, 9, 7, 166)
    cv.rect(263, 49, 9, 3, 155)
    cv.set(266, 46, 93)
    cv.rect(256, 71, 18, 12, 226)
    cv.rect(256, 71, 18, 2, 228)
    cv.rect(256, 79, 18, 1, 225)
    cv.vline(273, 71, 82, 225)
    # the dark shade just inside the walls
    for y in range(y0, y1 + 1):
        for x in (x0, x0 + 1, x1, x1 - 1):
            cv.set(x, y, 144 if y < floor_top else 139)
    # the leaves, turned inward and seen at a steep angle
    d = R('door')

    def leaf(k, rel, y):
        if k in (0, 5):
            return d[5] if k == 0 else d[1]
        if rel < 0.62:
            return d[3] if int(rel * 46) % 15 == 0 else (R('glass_sh') if (k + y) % 7 else R('glass_hi'))
        return d[3] if k < 4 else d[2]
    inward_leaf(cv, x0, y0, y1, 1, 6, leaf, 0.6, 0.7)
    inward_leaf(cv, x1, y0, y1, -1, 6, leaf, 0.6, 0.7)
    cv.set(x0 + 4, y0 + 49, R('brass'))
    cv.set(x1 - 4, y0 + 49, R('brass'))
    cv.hline(x0, x1, y1, R('stone')[5])
    cv.crop_to(*DOOR)
    return cv


# ---------------------------------------------------------------------------
# Frames: lying in the sun


HERO = dict(outline=18, hair=68, hair_hi=70, hair_sh=66,
            jacket=36, jacket_hi=37, jacket_sh=35, stripe=86, stripe_sh=84,
            jeans=76, jeans_hi=77, jeans_sh=75, shoe=15, shoe_hi=253, sole=6,
            shades=1, shades_hi=204, mouth=41)

# Skin (light, middle, shade) frame by frame: the sun does its work.
SUNBURN = [(46, 45, 43), (46, 45, 43), (46, 44, 43), (45, 44, 42),
           (39, 44, 42), (39, 38, 42), (39, 38, 37), (39, 38, 37)]


def hero_lying(n):
    """Herr von Bruch stretched out on the lounger, head on the backrest,
    sunglasses on, one hand on his belly; frame n of 8."""
    fig = Canvas()
    hi, sk, sh = SUNBURN[n]
    breath = 1 if n % 2 else 0
    # legs: jeans, the far leg a shade darker, crossed at the ankles
    for y in range(101, 105):
        for x in range(139, 171):
            top = 101 + (x - 139) / 32.0
            if y + 0.5 >= top:
                cv_c = HERO['jeans_hi'] if y <= top + 1 else HERO['jeans']
                fig.set(x, y, cv_c)
    fig.hline(140, 168, 104, HERO['jeans_sh'])
    fig.hline(150, 156, 102, 78)          # stonewashed knee
    fig.stepped_line(160, 103, 166, 102, HERO['jeans_sh'])
    # sneakers, toes up
    for sx, sy in ((171, 99), (174, 100)):
        fig.rect(sx, sy, 4, 5, HERO['shoe'])
        fig.vline(sx + 3, sy, sy + 4, HERO['sole'])
        fig.set(sx, sy, HERO['shoe_hi'])
        fig.set(sx + 1, sy, HERO['shoe_hi'])
        fig.set(sx + 1, sy + 2, 12)
    # torso: the red jacket, chest rising and falling
    chest = [(115, 103.5), (117, 99.5 - breath * 0.5), (124, 98.2 - breath), (132, 99 - breath),
             (139, 100.5), (139, 105), (122, 105), (115, 104.5)]
    fig.poly(chest, HERO['jacket'])
    fig.stepped_line(117, 100 - breath, 124, 98 - breath, HERO['jacket_hi'])
    fig.stepped_line(124, 98 - breath, 131, 99 - breath, HERO['jacket_hi'])
    fig.hline(116, 138, 104, HERO['jacket_sh'])
    fig.vline(122, 99 - breath, 104, HERO['stripe'])
    fig.vline(123, 99 - breath, 104, HERO['stripe_sh'])
    fig.hline(136, 139, 101, HERO['jacket_sh'])
    # the near arm along the body, hand on the belly
    fig.beads(117.5, 101.5, 127, 102.5, 1.2, HERO['jacket_sh'])
    fig.stepped_line(118, 101, 127, 102, HERO['jacket'])
    fig.rect(128, 101, 3, 2, sk)
    fig.set(128, 101, hi)
    fig.set(130, 102, sh)
    # neck and head, face to the sky
    fig.rect(112, 100, 4, 3, sh)
    fig.disc(109.3, 99.3, 4.4, 3.9, sk)
    fig.disc(108.6, 98.6, 2.6, 2.3, hi)
    # hair at the back of the head, on the cushion
    fig.poly([(104.5, 97), (106.5, 95.6), (108, 96), (107, 99), (106.5, 103), (105, 102.5), (104.6, 100)],
             HERO['hair'])
    fig.set(106, 96, HERO['hair_hi'])
    fig.set(105, 98, HERO['hair_hi'])
    fig.hline(106, 110, 103, HERO['hair_sh'])
    fig.set(108, 100, sh)                 # ear
    # nose, sunglasses, smile
    fig.set(111, 95, sk)
    fig.set(111, 96, sk)
    fig.set(112, 96, sh)
    fig.hline(108, 110, 96, HERO['shades'])
    fig.hline(108, 110, 97, HERO['shades'])
    fig.set(109, 96, HERO['shades_hi'])
    fig.hline(112, 113, 98, HERO['mouth'] if n < 6 else 35)
    fig.set(114, 99, sh)
    fig.outline(HERO['outline'])
    # where the body lies on the cushion the outline sinks into it
    return fig


def sun_effects(cv, n, rng):
    """Rays striking down on him, and at the end a little steam."""
    if n >= 1:
        for k in range(2 + n // 2):
            x = 118 + ((k * 23 + n * 9) % 56)
            for i in range(3):
                cv.set(x - i, 95 + i, 94 if i < 2 else 92)
    if n >= 5:
        for px, py in ((114, 96), (120, 95), (126, 96))[: n - 4]:
            cv.set(px, py, 253)
            cv.set(px + 1, py, 15)
            cv.set(px, py - 1 if py > 95 else py, 15)


def sunbathe_frames(bg):
    frames = []
    x0, y0 = SUN_AT
    w, h = SUN_SIZE
    for n in range(8):
        cv = bg.copy()
        sun_effects(cv, n, random.Random(300 + n))
        cv.paste(hero_lying(n))
        f = cv.diff(bg)
        f.crop_to(x0, y0, w, h)
        frames.append(f)
    return frames


# ---------------------------------------------------------------------------
# Frames: the leaf heap on fire


def fire_frames(bg, heap):
    """The heap catching fire at its middle and going up in flames, smoke
    rising over the hedge; frames 0..7."""
    frames = []
    x0, y0 = FIRE_AT
    w, h = FIRE_SIZE
    grow = [0.2, 0.34, 0.5, 0.64, 0.78, 0.9, 1.0, 1.0]
    tops = {}
    for x in range(HEAP[0], HEAP[0] + HEAP[2]):
        for y in range(HEAP[1], HEAP[1] + HEAP[3]):
            if heap.get(x, y) is not None and y < 91:
                tops[x] = y
                break
    cx = 135.5
    flames = [35, 36, 99, 100, 101, 93, 94, 95]      # cool edges .. white-hot core
    for n in range(8):
        g = grow[n]
        rng = random.Random(400 + n)
        cv = bg.copy()
        cv.paste(heap)
        # the heap blackens and glows where the fire has taken hold
        reach = 5 + 19 * g
        for x in range(x0, x0 + w):
            if x not in tops:
                continue
            for y in range(tops[x], 94):
                if heap.get(x, y) is None:
                    continue
                dd = abs(x + 0.5 - cx) / reach + max(0, y - tops[x] - 2) / (6 + 14 * g)
                if dd < 1.0:
                    r = rng.random()
                    if r < 0.2 + 0.3 * g:
                        cv.set(x, y, rng.choice(R('char')))
                    elif r < 0.45 + 0.25 * g:
                        cv.set(x, y, rng.choice(R('ember') + [100]))
                    else:
                        cv.set(x, y, rng.choice([241, 242, 243]))
        # tongues of flame: each a teardrop leaning with the draught
        heat = {}
        count = 3 + int(9 * g)
        for k in range(count):
            u = (k + 0.5) / count * 2 - 1
            bx = cx + u * (4 + 15 * g) + rng.uniform(-1.5, 1.5)
            if int(bx) not in tops:
                continue
            base = tops[int(bx)] + 5
            th = (8 + 38 * g) * (1 - 0.55 * u * u) * rng.uniform(0.6, 1.05)
            tw = (3 + 5 * g) * rng.uniform(0.8, 1.2)
            sway = rng.uniform(-3, 4)
            for y in range(int(base - th), int(base) + 1):
                rel = clamp((base - y) / th)
                half = tw * (1 - rel) ** 0.55 * (0.6 + 0.4 * math.sin(rel * 3.1 + 0.4))
                ccx = bx + sway * rel * rel
                for x in range(int(ccx - half) - 1, int(ccx + half) + 2):
                    if half <= 0:
                        continue
                    q = abs(x + 0.5 - ccx) / half
                    if q < 1:
                        v = (1 - q) ** 0.7 * (1 - rel * 0.75)
                        heat[(x, y)] = max(heat.get((x, y), 0.0), v)
        for (x, y), v in heat.items():
            cv.set(x, y, ramp_at(flames, clamp(v * 1.25), x, y))
        # sparks flying up
        for _ in range(int(3 + 12 * g)):
            sx = cx + rng.uniform(-14, 16) * g
            sy = rng.uniform(70 - 44 * g, 78 - 20 * g)
            cv.set(sx, sy, rng.choice([94, 95, 100, 101]))
        # smoke: a column of puffs, thicker and higher frame by frame,
        # drifting to the right, lit on the upper left
        if n >= 1:
            dens = {}
            top_flame = 80 - 40 * g
            for k in range(14):
                py = top_flame - 2 - k * 5.5 - (n % 2) * 2
                if py < y0 - 6 or k > 2 + n * 2:
                    break
                px = cx + 2 + k * 1.4 + math.sin(k * 1.3 + n * 0.8) * 2.0
                pr = 3.0 + k * 1.0 + 1.5 * g
                for yy in range(int(py - pr) - 1, int(py + pr) + 2):
                    for xx in range(int(px - pr) - 1, int(px + pr) + 2):
                        e = math.hypot(xx + 0.5 - px, (yy + 0.5 - py) * 1.1) / pr
                        if e < 1:
                            lit = -((xx - px) + (yy - py)) / (2 * pr)
                            old = dens.get((xx, yy), (0.0, 0.0))
                            dens[(xx, yy)] = (max(old[0], 1 - e), lit)
            for (x, y), (d, lit) in dens.items():
                if threshold(x, y) < d * 1.6:
                    t = 0.32 + 0.4 * lit + 0.15 * (y - y0) / 50.0
                    cv.set(x, y, ramp_at(R('smoke'), t, x, y))
        f = cv.diff(bg)
        f.crop_to(x0, y0, w, h)
        frames.append(f)
    return frames


# ---------------------------------------------------------------------------
# The Lolita ending


LOLITA = dict(outline=18, skin=45, skin_hi=46, skin_sh=43, blush=38, lips=36, eye=1,
              hair=61, hair_hi=63, hair_sh=59, hair_dk=58,
              dress=[226, 227, 228, 229, 230], shoe=35,
              rose=[34, 35, 36, 37], stem=[233, 234, 235, 236], paper=[125, 126, 127])

# Hand-placed details, drawn as letters in garten.grid beside this file.
GRIDS = load_grids(__file__, LOLITA)


def lolita_canvas():
    """Lolita, a head shorter than the hero, in a pink summer dress, her
    blonde hair down, the roses in her arms; hearts over her head; the bowl
    of strawberries with whipped cream on the lounger."""
    cv = Canvas()
    L = LOLITA
    cx, feet = 165.0, 116
    # legs and sandals
    for lx in (162, 167):
        cv.rect(lx, 99, 2, 15, L['skin'])
        cv.vline(lx + 1, 99, 113, L['skin_sh'])
        cv.rect(lx - 1, 114, 4, 2, L['shoe'])
        cv.set(lx - 1, 114, 37)
    # the skirt, flaring, and the bodice
    dr = L['dress']
    cv.poly([(159, 80), (171, 80), (176, 100), (154, 100)],
            lambda x, y: ramp_at(dr, 0.75 - (x - 154) / 30.0 + 0.25 * ((x // 3) % 2), x, y))
    cv.hline(154, 176, 100, dr[1])
    cv.hline(155, 175, 99, dr[2])
    for x in range(156, 176, 4):
        cv.set(x, 99, dr[4])
    cv.poly([(160, 68), (170, 68), (171, 81), (159, 81)],
            lambda x, y: dr[3] if x < 166 else dr[2])
    cv.hline(159, 171, 80, dr[1])
    # shoulders and arms, holding the bouquet
    cv.rect(158, 67, 3, 4, L['skin'])
    cv.rect(169, 67, 3, 4, L['skin_sh'])
    cv.beads(159, 70, 157, 78, 1.1, L['skin'])
    cv.beads(171, 70, 169, 79, 1.1, L['skin_sh'])
    cv.beads(157, 78, 163, 80, 1.0, L['skin'])
    cv.beads(169, 79, 164, 80, 1.0, L['skin_sh'])
    # the roses: a paper cone, stems, red blooms
    cv.poly([(161, 86), (157.5, 75), (164.5, 75)], lambda x, y: L['paper'][2] if x < 161 else L['paper'][1])
    cv.stepped_line(161, 86, 157.5, 75, L['paper'][0])
    for sx in (159, 161, 163):
        cv.vline(sx, 72, 75, L['stem'][1])
    for bx, by in ((155, 70), (158, 67), (162, 67), (165, 70), (160, 71), (157, 73), (164, 73)):
        cv.disc(bx + 0.5, by + 0.5, 2.2, 2.0, L['rose'][1])
        cv.set(bx, by, L['rose'][3])
        cv.set(bx + 1, by, L['rose'][2])
        cv.set(bx + 1, by + 1, L['rose'][0])
        cv.set(bx - 1, by + 1, L['rose'][2])
    for lx, ly in ((153, 73), (167, 73), (156, 76), (166, 76)):
        cv.hline(lx, lx + 1, ly, L['stem'][2])
        cv.set(lx, ly + 1, L['stem'][0])
    # neck and head, turned a little toward him
    cv.rect(164, 64, 3, 4, L['skin_sh'])
    # hair falling behind the shoulders
    cv.poly([(158, 58), (172, 58), (174, 66), (173, 76), (169, 74), (168, 64), (162, 64), (161, 74),
             (157, 76), (156, 66)], L['hair_sh'])
    cv.disc(165, 60.5, 4.3, 4.8, L['skin'])
    cv.disc(164.2, 59.8, 2.4, 2.8, L['skin_hi'])
    # hair on top, a parting, a fringe swept to the side
    cv.poly([(160.5, 59), (161, 55.5), (164, 54), (168, 54.5), (170, 57), (169.5, 60), (167, 57),
             (163.5, 57.6)], L['hair'])
    cv.stepped_line(161.5, 56, 164, 54.6, L['hair_hi'])
    cv.set(162, 57, L['hair_hi'])
    cv.vline(160, 59, 66, L['hair'])
    cv.vline(170, 58, 66, L['hair_dk'])
    cv.set(161, 63, L['hair_hi'])
    # her face: eyes looking toward him, blush, red lips
    cv.grid(*GRIDS['lolita-face'])
    cv.outline(L['outline'])
    # hearts rising over her
    for hx, hy, big in ((172, 53, 1), (178, 57, 0), (154, 56, 0)):
        heart(cv, hx, hy, big)
    # the bowl of strawberries with whipped cream on the lounger
    bowl = Canvas()
    bowl.poly([(113, 103), (124, 103), (122, 107), (115, 107)], lambda x, y: 207 if x < 119 else 205)
    bowl.hline(114, 123, 103, 253)
    bowl.hline(116, 121, 108, 204)
    bowl.disc(118.5, 101.5, 4.5, 2.2, 253)
    bowl.disc(118, 100.5, 2.5, 1.6, 254)
    for bx, by in ((114, 102), (122, 102), (117, 101), (120, 100)):
        bowl.rect(bx, by, 2, 2, 36)
        bowl.set(bx, by, 38)
    bowl.set(119, 99, 254)
    bowl.outline(18)
    cv.paste(bowl)
    return cv


def heart(cv, x, y, big):
    shape = (['.##.##.', '#######', '#######', '.#####.', '..###..', '...#...'] if big else
             ['##.##', '#####', '.###.', '..#..'])
    for dy, row in enumerate(shape):
        for dx, ch in enumerate(row):
            if ch == '#':
                cv.set(x + dx, y + dy, 36)
    cv.set(x + 1, y + 1, 39)
    if big:
        cv.set(x + 1, y + 2, 37)
        cv.set(x + 2, y + 1, 37)
    # a dark edge on the lower right
    for dy, row in enumerate(shape):
        last = row.rstrip('.').__len__() - 1
        if last >= 0:
            cv.set(x + last, y + dy, 34)


def hero_markup(pic, x, y):
    """The hero's own sprite, frame 12 (standing, toward the viewer), as the
    hero sheet draws it."""
    import held
    rect = held.FRAME_RECTS[12]
    cv = held.frame_canvas(12, held.CLEAN, False)
    pic.defs.append('<clipPath id="hero-clip"><rect x="0" y="0" width="%d" height="%d"/></clipPath>'
                    % (rect[2], held.FRAME_H))
    return (['<g transform="translate(%d,%d)"><g clip-path="url(#hero-clip)">' % (x, y)]
            + cv.items + ['</g></g>'])


# ---------------------------------------------------------------------------


def background():
    cv = Canvas()
    sky(cv)
    far_side(cv, random.Random(3))
    back_hedge(cv, random.Random(5))
    lawn(cv, random.Random(7))
    left_border(cv, random.Random(9))
    tree_shadow(cv)
    terrace(cv, random.Random(11))
    house(cv, random.Random(13))
    strawberries(cv, random.Random(15))
    compost(cv, random.Random(17))
    tree(cv, random.Random(19))
    fence(cv, random.Random(21))
    without_lounger = cv.copy()
    lounger(cv)
    below_view_black(cv)
    below_view_black(without_lounger)
    return cv, without_lounger


def build():
    bg, bare = background()
    pic = Document('The garden behind the villa, rooms 5 and 6. Generated by garten.py beside '
                   'this file: change the script and run it again rather than editing this file.')
    town_layer(pic, 'background', bg)
    heap = heap_canvas(random.Random(88))
    town_layer(pic, 'piece-88', heap)
    town_layer(pic, 'piece-91', door_open_canvas(random.Random(91)))
    lounger_piece = bg.diff(bare)
    lounger_piece.crop_to(*LOUNGER)
    town_layer(pic, 'piece-92', lounger_piece)
    for n, f in enumerate(sunbathe_frames(bg)):
        town_layer(pic, 'frame-sunbathe-%d' % n, f)
    for n, f in enumerate(fire_frames(bg, heap)):
        town_layer(pic, 'frame-fire-%d' % n, f)
    lolita = lolita_canvas()
    lolita.crop_to(LOLITA_AT[0], LOLITA_AT[1], *LOLITA_SIZE)
    town_layer(pic, 'frame-lolita', lolita, hero_markup(pic, 128, LOLITA_AT[1] + LOLITA_SIZE[1] - 66))
    return pic


def main():
    build().write(os.path.join(out_dir(__file__), 'garten.svg'))


if __name__ == '__main__':
    main()
