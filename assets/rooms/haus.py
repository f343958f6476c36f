#!/usr/bin/env python3
"""Draws the front of the villa (room 3) and writes haus.svg beside this file.

    python3 assets/rooms/haus.py        (needs rsvg-convert, Debian librsvg2-bin)

The picture is painted in code because most of it is texture: roof tiles,
paving in perspective, plaster, lawn and foliage, each laid out from a seeded
random generator so that every run gives the same picture.

Layer `background` is the villa in its starting state, except where a piece
changes it: there it shows the other state (clean plaster under the flaking
paint, a bare roof under the solar collector, the closed front door and
garage, empty ground under the leaves, the pump, the bicycle and the
certificate man). Each `piece-H` layer is drawn at the hotspot's place on
screen and clipped to its rectangle. The dirt of the flaking-paint pieces is
the background itself, read back from librsvg and darkened pixel by pixel, so
that cornices and sills stay visible under it.
"""

import math
import os
import random
import subprocess
import sys
import zlib

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from artkit import (Canvas, Document, generated, hotspot_rects, load_grids, load_palette,  # noqa: E402
                    out_dir, value_noise, write_text)
from artkit import svg_num as f  # noqa: E402

TITLE = generated('The front of the villa, room 3.', 'haus.py')

W, H = 320, 200
VIEW_H = 128

# Hotspots of room 3 with a piece, 53 to 66: screen rectangle (x, y, width,
# height) from the world data. 53, 54, 56, 60 flaking paint; 55 the solar
# collector; 57 the plumber's new pipe and tap; 58 the pump; 59 the front door,
# open; 61 the leaf heap; 62 the garage, open, with the convertible; 63 the
# bicycle; 64 the fence; 65 the certificate man; 66 the bus stop.
PIECES = hotspot_rects(53, 67)

# ---------------------------------------------------------------------------
# Colours: indices of the master palette, assets/palette.gpl (ramps of 8,
# dark to light).


PAL = load_palette()

C = {name: PAL[i] for name, i in dict(
    outline=19, outline_cool=200,
    # sky
    sky0=176, sky1=177, sky2=178, sky3=180, sky4=182, cloud=183, cloud_sh=207,
    # plaster of the villa, stucco trim, sandstone
    wall_hi=151, wall=150, wall_sh=149, wall_dk=148,
    trim_hi=127, trim=126, trim_sh=124, trim_dk=122,
    stone_hi=198, stone=197, stone_sh=195, stone_dk=193,
    # roof
    tile_hi=117, tile=116, tile_sh=114, tile_dk=113, moss=173, moss_dk=171,
    # dirt, bare render and brick where the paint has come off
    grime1=123, grime2=122, grime3=121, algae=172, bare=125, bare_sh=124,
    brick=108, brick_sh=107,
    # windows
    glass_hi=79, glass=77, glass_sh=75, glass_dk=29, curtain=126, curtain_sh=123,
    # front door, brass
    door_hi=108, door=107, door_sh=106, door_dk=105, brass=213, brass_sh=211,
    # garage door, rust
    gdoor_hi=174, gdoor=173, gdoor_sh=172, gdoor_dk=170, rust=244, rust_dk=242,
    # greens
    grass_hi=157, grass=156, grass_sh=155, grass_dk=154,
    leaf_hi=157, leaf=155, leaf_sh=164, leaf_dk=162,
    far_hi=167, far=166, far_sh=165,
    trunk_hi=196, trunk=194, trunk_sh=193,
    # ground
    pave_hi=199, pave=198, pave_sh=197, pave_dk=195,
    kerb_hi=15, kerb=13, kerb_sh=11,
    road_hi=8, road=7, road_sh=6,
    flag_hi=124, flag=123, flag_sh=121,
    # autumn leaves
    au_hi=93, au=100, au_sh=245, au_dk=243,
    # fence
    fence_hi=148, fence=146, fence_sh=145, fence_dk=144,
    # metal, rubber, the bicycle, the pump, the plumber's copper, the collector
    chrome_hi=252, chrome=206, chrome_sh=204, tyre=5, tyre_hi=7,
    bike=83, bike_hi=85, bike_sh=81,
    pump=92, pump_hi=94, pump_sh=90,
    copper_hi=102, copper=100, copper_sh=98,
    hose_hi=238, hose=236, hose_sh=234,
    solar=186, solar_hi=190, solar_sh=184,
    sign_y=93, sign_y_sh=91, sign_g=235, white=253,
    # the certificate man
    loden_hi=166, loden=164, loden_sh=162, trouser=133, trouser_sh=131,
    skin_hi=46, skin=45, skin_sh=43, hair=12, hair_sh=9, shoe=22,
    # the convertible and the dark inside of garage and hall
    car_hi=95, car=93, car_sh=91, car_dk=89,
    inside=193, inside_sh=192, inside_hi=194, lamp=127,
).items()}

# Hand-placed details, drawn as letters in haus.grid beside this file.
GRIDS = load_grids(__file__, C)

RNG = random.Random(1993)


def speckle(lay, x0, y0, w, h, colours, density, rng=None, inside=None):
    """Single pixels of the given colours scattered over a rectangle: the
    grain of plaster, stone and asphalt."""
    rng = rng or RNG
    n = int(w * h * density)
    for _ in range(n):
        x = x0 + rng.randrange(max(1, int(w)))
        y = y0 + rng.randrange(max(1, int(h)))
        if inside and not inside(x, y):
            continue
        lay.px(x, y, rng.choice(colours))


def dabs(lay, x0, y0, w, h, colours, density, length=(2, 4), rng=None, inside=None):
    """Short horizontal brush strokes: a painted surface."""
    rng = rng or RNG
    n = int(w * h * density)
    for _ in range(n):
        x = x0 + rng.randrange(max(1, int(w)))
        y = y0 + rng.randrange(max(1, int(h)))
        ln = rng.randint(*length)
        if inside and not inside(x, y):
            continue
        lay.rect(x, y, min(ln, x0 + w - x), 1, rng.choice(colours))


# ---------------------------------------------------------------------------
# Building blocks


def wall(lay, x, y, w, h, rng, tone='wall'):
    """Plaster: a base tone with brush dabs and grain."""
    lay.rect(x, y, w, h, C[tone])
    hi, sh = C[tone + '_hi'], C[tone + '_sh']
    dabs(lay, x, y, w, h, [hi, sh, C[tone]], 0.05, (2, 5), rng)
    speckle(lay, x, y, w, h, [hi, sh], 0.03, rng)


def quoins(lay, x, y0, y1, w, rng):
    """Corner stones in the trim colour, alternating long and short."""
    y = y0
    long = True
    while y < y1:
        h = min(4, y1 - y)
        ww = w + (2 if long else 0)
        lay.rect(x, y, ww, h - 1, C['trim'])
        lay.rect(x, y, ww, 1, C['trim_hi'])
        lay.rect(x, y + h - 1, ww, 1, C['trim_sh'])
        y += h
        long = not long


def cornice(lay, x, y, w, rng, dentils=True):
    """A stucco band of four rows with a shadow underneath."""
    lay.rect(x, y, w, 1, C['trim_hi'])
    lay.rect(x, y + 1, w, 1, C['trim'])
    lay.rect(x, y + 2, w, 1, C['trim_sh'])
    if dentils:
        for i in range(x + 1, x + w - 1, 3):
            lay.rect(i, y + 3, 2, 1, C['trim'])
            lay.px(i + 1, y + 3, C['trim_sh'])
    else:
        lay.rect(x, y + 3, w, 1, C['trim'])
    lay.rect(x, y + 4, w, 1, C['wall_dk'])


def window(lay, x, y, w, h, rng, arch=False, pediment=False, curtains=True, cracked=False,
           sill=True, shutters=None):
    """A window of the villa: stucco surround, recessed glass with a cross bar,
    reflections of the sky, curtains behind, a sill with its shadow."""
    # surround
    lay.rect(x - 2, y - 1, w + 4, h + 2, C['trim'])
    lay.rect(x - 2, y - 1, 1, h + 2, C['trim_hi'])
    lay.rect(x - 2, y - 1, w + 4, 1, C['trim_hi'])
    lay.rect(x + w + 1, y - 1, 1, h + 2, C['trim_sh'])
    if arch:
        r = w / 2.0
        lay.ellipse(x + r, y + r, r + 2, r + 2, C['trim'])
        lay.ellipse(x + r - 0.6, y + r - 0.6, r + 1.2, r + 1.2, C['trim_hi'])
        lay.ellipse(x + r, y + r, r + 1.2, r + 1.2, C['trim'])
    # glass
    gid = None
    if arch:
        r = w / 2.0
        d = ('M %s %s L %s %s A %s %s 0 0 1 %s %s L %s %s Z'
             % (f(x), f(y + h), f(x), f(y + r), f(r), f(r), f(x + w), f(y + r), f(x + w), f(y + h)))
        lay.path(d, C['glass_sh'])
        clipd = d
    else:
        lay.rect(x, y, w, h, C['glass_sh'])
        clipd = 'M %s %s h %s v %s h %s Z' % (f(x), f(y), f(w), f(h), f(-w))
    lay.open()
    lay.add('<clipPath id="wclip%d_%d"><path d="%s"/></clipPath>' % (x, y, clipd))
    lay.open(' clip-path="url(#wclip%d_%d)"' % (x, y))
    # sky reflection in the upper half, darker room below
    lay.rect(x, y, w, h * 0.45, C['glass'])
    lay.rect(x, y + h * 0.45, w, h * 0.55, C['glass_dk'])
    if curtains:
        cw = max(2, w // 4)
        lay.rect(x, y, cw, h, C['curtain_sh'])
        lay.rect(x, y, cw - 1, h, C['curtain'])
        lay.rect(x + w - cw, y, cw, h, C['curtain_sh'])
        lay.rect(x + w - cw + 1, y, cw - 1, h, C['curtain'])
        for yy in range(int(y) + 1, int(y + h), 3):
            lay.px(x + cw - 2, yy, C['curtain_sh'])
            lay.px(x + w - cw + 1, yy, C['curtain_sh'])
    # diagonal glints
    for k in range(2):
        gx = x + 2 + k * (w // 2)
        lay.line((gx, y + 3), (gx + 3, y), C['glass_hi'], 1)
    # reveal shadow on the top and the left (light from the upper left)
    lay.rect(x, y, w, 1, C['glass_dk'])
    lay.rect(x, y, 1, h, C['glass_dk'])
    lay.close()
    lay.close()
    # frame and bars
    bar = C['trim_hi']
    mid = x + w // 2
    lay.rect(mid, y + (w / 2.0 if arch else 0), 1, h - (w / 2.0 if arch else 0), bar)
    tb = y + int(h * 0.4)
    lay.rect(x, tb, w, 1, bar)
    if cracked:
        cx0 = x + 2
        lay.polyline([(cx0, tb + 2), (cx0 + 2, tb + 4), (cx0 + 1, tb + 6), (cx0 + 3, tb + 8)],
                     C['glass_hi'], 1)
        lay.polyline([(cx0 + 2, tb + 4), (cx0 + 4, tb + 3)], C['glass_hi'], 1)
    if sill:
        lay.rect(x - 3, y + h + 1, w + 6, 2, C['trim'])
        lay.rect(x - 3, y + h + 1, w + 6, 1, C['trim_hi'])
        lay.rect(x - 2, y + h + 3, w + 5, 1, C['wall_dk'])
    if pediment:
        cxp = x + w / 2.0
        lay.poly([(x - 3, y - 1), (cxp, y - 5), (x + w + 3, y - 1)], C['trim'])
        lay.line((x - 3, y - 1.5), (cxp, y - 5.5), C['trim_hi'], 1)
        lay.rect(x - 3, y - 2, w + 6, 1, C['trim_sh'])
    if shutters:
        for side in shutters:
            sx = x - 2 - 5 if side[0] == 'l' else x + w + 2
            if side.endswith('!'):
                # this one has lost its upper hinge and hangs askew
                top, bot = y + 1, y + h + 3
                poly = [(sx, top), (sx + 4, top - 1), (sx + 6, bot - 1), (sx + 2, bot)]
                lay.poly([(px_ + 1, py_ + 1) for px_, py_ in poly], C['wall_dk'])
                lay.poly(poly, C['gdoor'])
                for k in range(1, 8):
                    t = k / 8.0
                    a = (sx + 2 * t, top + (bot - top) * t)
                    b = (sx + 4 + 2 * t, top - 1 + (bot - top) * t)
                    lay.line(a, b, C['gdoor_hi'], 1)
                lay.px(sx, y + h - 2, C['tyre'])
                continue
            lay.rect(sx, y - 1, 5, h + 2, C['gdoor_sh'])
            lay.rect(sx, y - 1, 4, h + 2, C['gdoor'])
            for yy in range(int(y), int(y + h), 2):
                lay.rect(sx, yy, 4, 1, C['gdoor_hi'])


def tiles(lay, pic, poly, rng, row_h=3, light='front'):
    """Clay tiles clipped to a roof polygon: rows of rounded tiles, each with a
    light upper left edge, a shadow line under each row, a few darker tiles."""
    xs = [p[0] for p in poly]
    ys = [p[1] for p in poly]
    x0, x1, y0, y1 = int(min(xs)) - 2, int(max(xs)) + 2, int(min(ys)), int(max(ys)) + 1
    cid = pic.clip_poly(poly)
    lay.open(' clip-path="url(#%s)"' % cid)
    lay.rect(x0, y0, x1 - x0, y1 - y0, C['tile'])
    row = 0
    for y in range(y1 - row_h, y0 - row_h, -row_h):
        off = (row % 2) * 2
        for x in range(x0 - off, x1, 4):
            t = rng.random()
            base = C['tile'] if t > 0.18 else (C['tile_sh'] if t > 0.06 else C['tile_hi'])
            lay.rect(x, y, 4, row_h, base)
            lay.rect(x, y, 1, row_h - 1, C['tile_hi'])
            lay.rect(x + 3, y, 1, row_h, C['tile_sh'])
        lay.rect(x0, y + row_h - 1, x1 - x0, 1, C['tile_dk'])
        row += 1
    lay.close()
    return cid


def foliage(lay, cx, cy, rx, ry, rng, n=140, tones=('leaf_dk', 'leaf_sh', 'leaf', 'leaf_hi'),
            blob=(2.0, 4.0)):
    """A crown of leaves: blobs placed in an ellipse, darker toward the lower
    right and inside, lighter toward the upper left."""
    items = []
    for _ in range(n):
        a = rng.random() * 2 * math.pi
        r = math.sqrt(rng.random())
        x = cx + math.cos(a) * r * rx
        y = cy + math.sin(a) * r * ry
        # light from the upper left
        lit = (-(x - cx) / rx - (y - cy) / ry) * 0.5 + rng.uniform(-0.35, 0.35)
        depth = r
        items.append((depth, x, y, lit))
    # dark underlayer first
    lay.ellipse(cx, cy, rx, ry, C[tones[0]])
    for depth, x, y, lit in sorted(items, key=lambda t: -t[0] + t[3] * 0.3):
        if lit > 0.45:
            tone = tones[3]
        elif lit > -0.05:
            tone = tones[2]
        elif lit > -0.5:
            tone = tones[1]
        else:
            tone = tones[0]
        s = rng.uniform(*blob)
        lay.ellipse(x, y, s, s * 0.8, C[tone])


# ---------------------------------------------------------------------------
# The background


def sky(pic, lay):
    pic.gradient('skygrad', [(0, C['sky0']), (0.35, C['sky1']), (0.65, C['sky2']),
                             (0.85, C['sky3']), (1, C['sky4'])])
    lay.open(' id="sky" data-dither="ordered"')
    lay.rect(0, 0, W, 100, 'url(#skygrad)')
    # a few soft clouds
    for cx, cy, s in ((30, 18, 1.0), (262, 10, 0.8), (60, 40, 0.6)):
        for dx, dy, rx, ry in ((0, 0, 14, 5), (-9, 2, 9, 4), (10, 2, 10, 4), (3, -3, 8, 4)):
            lay.ellipse(cx + dx * s, cy + dy * s + 1.5, rx * s, ry * s, C['cloud_sh'])
        for dx, dy, rx, ry in ((0, 0, 14, 5), (-9, 2, 9, 4), (10, 2, 10, 4), (3, -3, 8, 4)):
            lay.ellipse(cx + dx * s - 0.5, cy + dy * s, rx * s, ry * s - 0.8, C['cloud'])
    lay.close()


def far_trees(lay, rng):
    """Trees of the neighbours far behind: muted, few details."""
    lay.open(' id="far-trees"')
    for cx, cy, rx, ry in ((8, 70, 26, 22), (48, 62, 22, 20), (252, 66, 20, 18),
                           (300, 64, 26, 22), (318, 74, 16, 18)):
        foliage(lay, cx, cy, rx, ry, rng, n=90, tones=('far_sh', 'far_sh', 'far', 'far_hi'),
                blob=(2.0, 3.5))
    lay.rect(0, 80, W, 16, C['far_sh'])
    lay.close()


def big_tree(lay, rng):
    """The chestnut in the side garden whose leaves lie in a heap below it."""
    lay.open(' id="chestnut"')
    # trunk and branches: furrowed bark, lit from the left, roots flaring
    lay.poly([(271, 93), (274, 86), (275, 60), (273, 44), (279, 44), (281, 56), (286, 44),
              (291, 46), (287, 60), (288, 86), (292, 93)], C['trunk'])
    lay.poly([(271, 93), (274, 86), (275, 60), (273, 44), (276, 44), (278, 60), (277, 86),
              (275, 93)], C['trunk_hi'])
    lay.poly([(285, 93), (285, 62), (290, 46), (291, 47), (288, 62), (288, 86), (292, 93)],
             C['trunk_sh'])
    for bx in (277, 280, 283):
        y = 58
        while y < 90:
            ln = rng.randint(3, 7)
            lay.rect(bx + rng.choice([0, 1]), y, 1, ln, C['trunk_sh'])
            y += ln + rng.randint(1, 3)
    lay.poly([(268, 94), (273, 89), (278, 93)], C['trunk'])
    lay.poly([(285, 92), (290, 88), (295, 94)], C['trunk_sh'])
    foliage(lay, 282, 30, 40, 30, rng, n=260)
    foliage(lay, 252, 44, 14, 12, rng, n=40)
    foliage(lay, 312, 44, 14, 14, rng, n=40)
    # a few yellowing leaves: it is autumn (few and dull, so that the crown
    # does not glitter like something to pick)
    for k in range(40):
        a = rng.random() * 2 * math.pi
        r = math.sqrt(rng.random())
        x = 282 + math.cos(a) * r * 36
        y = 30 + math.sin(a) * r * 26
        colour = rng.choice([C['au'], C['au_hi'], C['au_sh']])
        if k % 3 == 0:
            lay.px(x, y, C['au_sh'] if colour == C['au_hi'] else colour)
    lay.close()


def left_tree(lay, rng):
    lay.open(' id="birch"')
    lay.rect(10, 40, 4, 56, C['trunk_sh'])
    lay.rect(10, 40, 2, 56, C['trunk'])
    foliage(lay, 14, 30, 24, 28, rng, n=150)
    lay.close()


def ground(lay, rng):
    """Lawns, driveway, the path to the door, pavement, kerb and street."""
    lay.open(' id="ground"')
    # lawn behind everything on the ground (side garden and front gardens)
    lay.rect(0, 78, W, 32, C['grass'])
    for y in range(78, 110):
        t = (y - 78) / 32.0
        dabs(lay, 0, y, W, 1, [C['grass_hi'], C['grass_sh'], C['grass']], 0.08 + 0.05 * t,
             (1, 3), rng)
    # tufts of long grass and weeds: nobody has mown for a year
    for _ in range(260):
        x = rng.randrange(0, W)
        y = rng.randrange(82, 110)
        h = rng.randint(2, 4)
        col = rng.choice([C['grass_sh'], C['grass_dk'], C['grass_hi']])
        lay.line((x + 0.5, y), (x + 0.5 + rng.choice([-1, 0, 1]), y - h), col, 1)
    for _ in range(14):      # dandelions
        x = rng.randrange(0, W)
        y = rng.randrange(96, 109)
        lay.px(x, y, C['au_hi'])
    # shadow of the chestnut on the lawn
    lay.ellipse(292, 92, 34, 4, C['grass_sh'])
    driveway(lay, rng)
    # the path to the door: flagstones set in the lawn
    lay.poly([(156, 96), (193, 96), (195, 110), (154, 110)], C['grass_sh'])
    stones = [[(157, 96), (167, 96), (167, 98), (157, 98)],
              [(169, 96), (178, 96), (178, 98), (169, 98)],
              [(180, 96), (192, 96), (192, 98), (180, 98)],
              [(156, 100), (163, 100), (164, 103), (156, 103)],
              [(165, 100), (177, 100), (177, 103), (166, 103)],
              [(179, 100), (193, 100), (193, 103), (179, 103)],
              [(155, 105), (168, 105), (168, 109), (155, 109)],
              [(170, 105), (180, 105), (181, 109), (170, 109)],
              [(182, 105), (194, 105), (194, 109), (183, 109)]]
    for st in stones:
        lay.poly(st, C['flag'])
        (ax, ay), (bx, _by) = st[0], st[1]
        lay.rect(ax, ay, bx - ax, 1, C['flag_hi'])
        lay.rect(st[3][0], st[3][1], st[2][0] - st[3][0], 1, C['flag_sh'])
    speckle(lay, 155, 96, 40, 14, [C['flag_sh'], C['flag_hi']], 0.05, rng,
            inside=lambda x, y: True)
    # the pavement, in perspective toward a vanishing point above the street
    vx, vy = GROUND_VP
    lay.rect(0, 110, W, 9, C['pave'])
    rows = [(110, 2), (112, 3), (115, 4)]
    for ri, (y, h) in enumerate(rows):
        lay.rect(0, y, W, 1, C['pave_hi'])
        lay.rect(0, y + h - 1, W, 1, C['pave_sh'])
        for x0 in range(-200 + ri * 7, 560, 16):
            xa = vx + (x0 - vx) * (y - vy) / (110.0 - vy)
            xb = vx + (x0 - vx) * (y + h - vy) / (110.0 - vy)
            lay.line((xa, y), (xb, y + h), C['pave_dk'], 1)
            lay.line((xa + 1, y), (xb + 1, y + h), C['pave_hi'], 1)
        speckle(lay, 0, y + 1, W, h - 1, [C['pave_sh'], C['pave_hi']], 0.05, rng)
    lay.rect(0, 110, W, 1, C['pave_dk'])
    # kerb and street
    lay.rect(0, 119, W, 1, C['kerb_hi'])
    lay.rect(0, 120, W, 2, C['kerb'])
    for x in range(-3, W, 22):
        lay.rect(x, 119, 1, 3, C['kerb_sh'])
    lay.rect(0, 122, W, 1, C['road_sh'])
    lay.rect(0, 123, W, 5, C['road'])
    speckle(lay, 0, 123, W, 5, [C['road_hi'], C['road_sh']], 0.18, rng)
    # a drain grate
    lay.rect(86, 123, 8, 2, C['road_sh'])
    for x in range(87, 94, 2):
        lay.px(x, 123, C['road_hi'])
    lay.close()


# The ground plane's vanishing point, shared by the pavement's joints and the
# drive: far above the street, in the middle of the picture.
GROUND_VP = (160.0, -60.0)


def drive_edges(y):
    """Left and right edge of the drive on row y: as wide as the garage door
    where it meets it, running off toward the viewer's left like the
    pavement's joints."""
    vx, vy = GROUND_VP
    t = (y + 0.5 - vy) / (96.0 - vy)
    return vx + (27.0 - vx) * t, vx + (70.5 - vx) * t


def driveway(lay, rng):
    """The drive up to the garage door: granite setts in perspective, their
    rows deepening toward the street and their joints running back toward the
    door, the tyre tracks worn dark, an oil stain where the car stands, weeds
    in the joints and the lawn growing over its edges."""
    vx, vy = GROUND_VP
    ref = 110.0                    # the row on which a sett is SETT wide
    sett = 5.0
    stone = [PAL[i] for i in range(200, 208)]     # the cool grey of granite

    def ground_x(x, y):
        return vx + (x + 0.5 - vx) * (ref - vy) / (y + 0.5 - vy)

    px = Canvas(clip=(10, 96, 64, 14), snap=round)
    # (first row, height) of each course of setts; a joint runs above each
    courses = [(97, 1), (99, 1), (101, 2), (104, 2), (107, 3)]
    for y in range(96, 110):
        l, r = drive_edges(y)
        for x in range(int(round(l)), int(round(r))):
            px.set(x, y, stone[3])
    for ci, (y0, hh) in enumerate(courses):
        offset = (ci % 2) * sett / 2.0
        for y in range(y0, y0 + hh):
            l, r = drive_edges(y)
            for x in range(int(round(l)) + 1, int(round(r)) - 1):
                u = ground_x(x, y) + offset
                k = math.floor(u / sett)
                if math.floor((ground_x(x + 1, y) + offset) / sett) != k:
                    continue                      # the joint between two setts
                tone = random.Random(ci * 131 + k).choice((4, 5, 5, 5, 6))
                g = ground_x(x, y)
                if min(abs(g - 36.0), abs(g - 58.0)) < 2.2 and (x + y) % 2 == 0:
                    tone -= 1                     # the tyre tracks
                if math.floor((ground_x(x - 1, y) + offset) / sett) != k and y == y0:
                    tone += 1                     # the lit upper left corner
                elif y == y0 + hh - 1 and hh > 1 and (x + 2 * y) % 3 == 0:
                    tone -= 1
                px.set(x, y, stone[max(2, min(7, tone))])
    # the garage door's shadow on the first rows, dithered out
    for y in range(96, 99):
        l, r = drive_edges(y)
        for x in range(int(round(l)), int(round(r))):
            if y == 96 or (y == 97 and (x + y) % 2) or (y == 98 and (x + y) % 4 == 0):
                c = px.get(x, y)
                if c is not None:
                    px.set(x, y, stone[max(1, stone.index(c) - 2)])
    # an old oil stain
    for y in range(97, 103):
        for x in range(38, 56):
            d = ((x + 0.5 - 47.0) / 6.0) ** 2 + ((y + 0.5 - 99.5) / 2.4) ** 2
            if d < 1.0 and (d < 0.5 or (x + y) % 2):
                px.set(x, y, stone[2] if d < 0.35 else stone[3])
    # weeds in the joints down the middle
    for _ in range(40):
        y = rng.randrange(98, 110)
        l, r = drive_edges(y)
        x = int(rng.uniform(l + 4, r - 4))
        if px.get(x, y) == stone[3] and abs(ground_x(x, y) - 47.0) < 6.0:
            px.set(x, y, C[rng.choice(('grass_sh', 'grass', 'grass_dk'))])
    # edging stones set on end along both sides
    for y in range(96, 110):
        l, r = drive_edges(y)
        px.set(int(round(l)), y, stone[6] if y % 3 else stone[4])
        px.set(int(round(r)) - 1, y, stone[3] if y % 3 else stone[2])
    lay.pixels(px)
    # the lawn grows over the edges
    for _ in range(18):
        y = rng.randrange(98, 110)
        l, r = drive_edges(y)
        for x, lean in ((l + rng.uniform(-0.5, 1.0), 1), (r - rng.uniform(0.0, 1.5), -1)):
            if rng.random() < 0.6:
                lay.line((x, y + 1), (x + lean * rng.choice((0, 1)), y - rng.randint(1, 2)),
                         C[rng.choice(('grass', 'grass_hi', 'grass_sh'))], 1)


def fence_run(lay, x0, x1, y_top, y_bot, rng, broken=()):
    """A picket fence of brown boards with two rails and pointed tops."""
    rail1, rail2 = y_top + 4, y_bot - 5
    lay.rect(x0, rail1, x1 - x0, 2, C['fence_sh'])
    lay.rect(x0, rail1, x1 - x0, 1, C['fence'])
    lay.rect(x0, rail2, x1 - x0, 2, C['fence_sh'])
    lay.rect(x0, rail2, x1 - x0, 1, C['fence'])
    i = 0
    for x in range(x0, x1 - 2, 4):
        top = y_top + (1 if i % 2 else 0)
        if i in broken:
            top += 5
        lay.poly([(x, top + 2), (x + 1.5, top), (x + 3, top + 2), (x + 3, y_bot), (x, y_bot)],
                 C['fence'])
        lay.rect(x, top + 2, 1, y_bot - top - 2, C['fence_hi'])
        lay.rect(x + 2, top + 2, 1, y_bot - top - 2, C['fence_sh'])
        lay.px(x + 1, top + 1, C['fence_hi'])
        # shadow of the board on the ground behind it
        lay.rect(x + 3, y_bot - 1, 1, 1, C['fence_dk'])
        i += 1
    lay.rect(x0, y_bot, x1 - x0, 1, C['grass_dk'])


def pillar(lay, x, y_top, y_bot):
    lay.rect(x, y_top + 2, 4, y_bot - y_top - 2, C['stone'])
    lay.rect(x, y_top + 2, 1, y_bot - y_top - 2, C['stone_hi'])
    lay.rect(x + 3, y_top + 2, 1, y_bot - y_top - 2, C['stone_sh'])
    lay.rect(x - 1, y_top, 6, 2, C['stone_hi'])
    lay.rect(x - 1, y_top + 1, 6, 1, C['stone_sh'])


def front_gardens(lay, rng):
    lay.open(' id="front-gardens"')
    # hedge left of the driveway, cut back along its edge
    lay.poly([(0, 92), (25, 92), (25, 96)] + [(drive_edges(y)[0] - 1, y) for y in (96, 103, 109)]
             + [(0, 109)], C['leaf_dk'])
    foliage(lay, 9, 97, 12, 6, rng, n=55)
    # overgrown shrubs along the base of the villa
    foliage(lay, 84, 94, 12, 6, rng, n=50)
    foliage(lay, 142, 95, 10, 5, rng, n=40)
    foliage(lay, 232, 94, 10, 6, rng, n=40)
    # the fence in front of the left garden (the right one is a piece)
    fence_run(lay, 76, 152, 94, 109, rng, broken=(7,))
    pillar(lay, 72, 92, 109)
    pillar(lay, 151, 92, 109)
    pillar(lay, 194, 92, 109)
    lay.close()


def plinth(lay, x, y, w, h, rng):
    """Rusticated sandstone under the ground floor, darker with age and damp."""
    lay.rect(x, y, w, h, C['stone'])
    for r, yy in enumerate(range(y, y + h, 4)):
        off = (r % 2) * 6
        for xx in range(x - off, x + w, 12):
            a, b = max(x, xx), min(x + w, xx + 12)
            if b <= a:
                continue
            lay.rect(a, yy, b - a, 1, C['stone_hi'])
            lay.rect(a, yy, 1, min(4, y + h - yy), C['stone_hi'])
            lay.rect(b - 1, yy, 1, min(4, y + h - yy), C['stone_sh'])
        lay.rect(x, min(yy + 3, y + h - 1), w, 1, C['stone_sh'])
    speckle(lay, x, y, w, h, [C['stone_sh'], C['stone_dk'], C['stone_hi']], 0.08, rng)
    lay.rect(x, y + h - 1, w, 1, C['stone_dk'])


def villa(pic, lay, rng):
    """The villa, hotspot 67 (71, 2) 168 x 92, in the state every piece
    expects underneath it."""
    lay.open(' id="villa"')

    # --- right block: two storeys and a hipped roof -----------------------
    wall(lay, 159, 22, 80, 66, rng)
    # --- centre wing: one storey, roof with room for the collector --------
    wall(lay, 134, 40, 25, 48, rng)
    # --- annex and tower -------------------------------------------------
    wall(lay, 71, 46, 25, 42, rng)
    wall(lay, 96, 12, 38, 76, rng)
    # the walls darken softly toward the ground and away from the light
    lay.add('<linearGradient id="wallshade" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s" stop-opacity="0"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0.85"/></linearGradient>'
            % (C['wall_sh'], C['wall_sh']))
    lay.open(' id="wall-shading" data-dither="ordered"')
    for wx, ww in ((71, 25), (96, 38), (134, 25), (159, 80)):
        lay.rect(wx, 66, ww, 19, 'url(#wallshade)')
    lay.close()

    # roofs
    right_roof = [(154, 23), (243, 23), (218, 5), (180, 5)]
    tiles(lay, pic, right_roof, rng)
    lay.line((154, 23), (180, 5), C['tile_hi'], 1)
    lay.line((218, 5), (243, 23), C['tile_dk'], 1)
    lay.rect(180, 4, 38, 1, C['tile_dk'])
    lay.rect(180, 5, 38, 1, C['tile_hi'])
    # moss and a few tiles slipped out of place
    for mx, my in ((186, 14), (226, 18), (200, 19), (170, 20)):
        lay.ellipse(mx, my, 3, 1.2, C['moss'])
        lay.ellipse(mx + 1, my + 0.5, 2, 0.8, C['moss_dk'])
    lay.rect(207, 12, 4, 3, C['tile_dk'])
    lay.rect(208, 13, 3, 1, C['wall_dk'])
    # chimney
    lay.rect(224, 0, 8, 12, C['tile_sh'])
    lay.rect(224, 0, 3, 12, C['tile'])
    for yy in range(1, 12, 3):
        lay.rect(224, yy, 8, 1, C['tile_dk'])
    lay.rect(223, 0, 10, 2, C['stone'])
    lay.rect(223, 0, 10, 1, C['stone_hi'])
    # dormer
    lay.rect(193, 10, 14, 11, C['wall'])
    lay.rect(193, 10, 1, 11, C['wall_hi'])
    lay.rect(206, 10, 1, 11, C['wall_sh'])
    lay.poly([(191, 11), (200, 5), (209, 11)], C['tile'])
    lay.line((191, 11), (200, 5), C['tile_hi'], 1)
    lay.line((200, 5), (209, 11), C['tile_dk'], 1)
    lay.rect(196, 12, 8, 8, C['glass_sh'])
    lay.rect(196, 12, 8, 3, C['glass'])
    lay.rect(199, 12, 1, 8, C['trim'])
    lay.rect(196, 15, 8, 1, C['trim'])
    lay.rect(193, 20, 14, 1, C['tile_dk'])
    # eaves: cornice with brackets and the shadow it casts
    cornice(lay, 156, 23, 84, rng)
    lay.rect(159, 28, 80, 1, C['wall_sh'])
    # gutter and a broken downpipe at the right corner
    lay.rect(154, 22, 90, 1, C['chrome_sh'])
    lay.rect(239, 23, 2, 40, C['chrome_sh'])
    lay.rect(239, 23, 1, 40, C['chrome'])
    lay.poly([(239, 63), (241, 63), (244, 70), (242, 71)], C['chrome_sh'])
    lay.rect(239, 76, 2, 12, C['chrome_sh'])
    lay.rect(239, 76, 1, 12, C['chrome'])
    lay.rect(239, 40, 2, 1, C['rust'])
    lay.rect(239, 55, 2, 2, C['rust'])

    # centre wing roof (the collector's place on it stays bare here)
    centre_roof = [(133, 40), (160, 40), (160, 17), (138, 17)]
    tiles(lay, pic, centre_roof, rng)
    lay.rect(138, 16, 22, 1, C['tile_dk'])
    lay.rect(138, 17, 22, 1, C['tile_hi'])
    cornice(lay, 133, 39, 27, rng, dentils=False)
    lay.rect(134, 44, 25, 1, C['wall_sh'])

    # annex: balustrade on a flat roof
    lay.rect(70, 40, 27, 2, C['trim'])
    lay.rect(70, 40, 27, 1, C['trim_hi'])
    for bx in range(72, 95, 3):
        lay.rect(bx, 42, 2, 3, C['trim'])
        lay.px(bx + 1, 42, C['trim_sh'])
        lay.px(bx + 1, 44, C['trim_sh'])
    lay.rect(70, 45, 27, 1, C['trim_sh'])
    cornice(lay, 70, 45, 27, rng, dentils=False)
    lay.rect(71, 50, 25, 1, C['wall_sh'])

    # tower: low pyramid roof on brackets, belvedere with three arches
    tower_roof = [(91, 11), (139, 11), (115, 0)]
    tiles(lay, pic, tower_roof, rng, row_h=2)
    lay.line((91, 11), (115, 0), C['tile_hi'], 1)
    lay.line((115, 0), (139, 11), C['tile_dk'], 1)
    cornice(lay, 93, 11, 44, rng)
    lay.rect(96, 16, 38, 1, C['wall_sh'])
    for ax in (105, 121):
        window(lay, ax, 18, 5, 8, rng, arch=True, curtains=False, sill=False)
    lay.rect(99, 27, 32, 1, C['trim_sh'])
    cornice(lay, 95, 27, 40, rng, dentils=False)
    window(lay, 109, 34, 13, 14, rng, pediment=True, shutters=('l', 'r!'))
    quoins(lay, 96, 12, 88, 2, rng)
    quoins(lay, 131, 12, 88, 1, rng)
    # the tower stands forward a little: its shadow on the centre wing
    lay.rect(134, 45, 2, 43, C['wall_sh'])
    lay.rect(134, 45, 1, 43, C['wall_dk'])

    # string course between the floors, all along the front
    cornice(lay, 70, 50, 170, rng, dentils=False)

    # upper floor of the right block
    # over the entrance a shorter window without a pediment, its sill resting
    # on the door's cornice
    window(lay, 168, 30, 13, 9, rng)
    window(lay, 196, 32, 13, 14, rng, pediment=True, shutters=('l',))
    window(lay, 221, 32, 13, 14, rng, pediment=True, cracked=True)
    quoins(lay, 236, 28, 88, 2, rng)

    # ground floor windows
    window(lay, 74, 58, 10, 20, rng)
    window(lay, 110, 58, 11, 21, rng, arch=True)
    window(lay, 136, 58, 9, 20, rng)
    window(lay, 198, 58, 12, 16, rng)
    window(lay, 222, 58, 12, 16, rng, cracked=True)

    # damp at the foot of the walls and stains under the sills
    for sx in (74, 110, 136, 198, 222):
        lay.rect(sx + 2, 82, 1, 3, C['wall_sh'])
    plinth(lay, 70, 85, 170, 9, rng)

    # front door: stone surround, cornice, the closed double door, steps
    front_door_closed(lay, rng)
    lay.close()


def front_door_closed(lay, rng):
    """The entrance: a stone portal of two pilasters under a cornice, a
    fanlight over the double door and a keystone, so that the doorway stands
    taller than the door leaves alone."""
    # pilasters with their bases and capitals
    for px_ in (156, 189):
        lay.rect(px_, 45, 4, 43, C['trim'])
        lay.rect(px_, 45, 1, 43, C['trim_hi'])
        lay.rect(px_ + 3, 45, 1, 43, C['trim_sh'])
        lay.rect(px_ + 1, 50, 1, 33, C['trim_sh'])        # the flute
        lay.rect(px_ - 1, 45, 6, 2, C['trim_hi'])
        lay.rect(px_ - 1, 46, 6, 1, C['trim_sh'])
        lay.rect(px_ - 1, 84, 6, 4, C['trim'])
        lay.rect(px_ - 1, 84, 6, 1, C['trim_hi'])
        lay.rect(px_ + 4, 84, 1, 4, C['trim_sh'])
    # the frame of the opening between them
    lay.rect(160, 44, 29, 44, C['trim_sh'])
    # cornice over the whole portal: the window sill above rests on it
    lay.rect(154, 41, 41, 1, C['trim_hi'])
    lay.rect(154, 42, 41, 1, C['trim'])
    lay.rect(155, 43, 39, 1, C['trim_sh'])
    lay.rect(156, 44, 37, 1, C['wall_dk'])
    lay.rect(160, 44, 29, 3, C['trim'])
    # the fanlight: an arch of glass over the door, dark with the hall behind
    # it, its bars fanning out from a half wheel over the middle of the door
    fx0, fx1, fy = 161, 188, 52
    cxf = (fx0 + fx1) / 2.0

    def arch_top(xx, grow=0.0):
        t = (xx + 0.5 - cxf) / ((fx1 - fx0) / 2.0 + grow)
        return int(round(44.6 + 5.6 * t * t - grow))

    for xx in range(fx0 - 1, fx1 + 1):
        lay.px(xx, arch_top(xx, 1.0), C['trim_hi'] if xx < cxf else C['trim'])
    for xx in range(fx0, fx1):
        top = arch_top(xx)
        lay.rect(xx, top, 1, fy - top, C['glass_dk'])
        lay.rect(xx, top, 1, 1, C['glass_sh'])
        if fy - top > 4:
            lay.rect(xx, top + 1, 1, 1, C['glass'])
    for ang in (-52, 0, 52):
        a = math.radians(ang)
        for k in range(2, 30):
            xx = int(math.floor(cxf + k * 0.5 * math.sin(a)))
            yy = int(math.floor(fy + 0.5 - k * 0.5 * math.cos(a) * 0.62))
            if yy <= arch_top(xx) or not fx0 <= xx < fx1:
                break
            lay.px(xx, yy, C['trim_hi'])
    lay.ellipse(cxf, fy, 2.6, 2.2, C['trim_hi'])
    lay.line((fx0 + 3, 50.5), (fx0 + 5, 48.5), C['glass_hi'], 1)
    # the keystone over the arch
    lay.poly([(cxf - 2.5, 40), (cxf + 2.5, 40), (cxf + 1.5, 46), (cxf - 1.5, 46)], C['trim_hi'])
    lay.rect(cxf + 1, 41, 1, 5, C['trim_sh'])
    # the transom bar under the fanlight
    lay.rect(fx0, fy, fx1 - fx0, 1, C['trim'])
    lay.rect(fx0, fy, fx1 - fx0, 1, C['trim_sh'])
    # door leaves
    x, y, w, h = 161, 53, 27, 35
    lay.rect(x, y, w, h, C['door_dk'])
    for lx in (x, x + 14):
        lw = 13
        lay.rect(lx, y, lw, h, C['door'])
        lay.rect(lx, y, 1, h, C['door_hi'])
        lay.rect(lx + lw - 1, y, 1, h, C['door_sh'])
        # glazed upper panel with bars
        lay.rect(lx + 2, y + 3, lw - 4, 9, C['glass_sh'])
        lay.rect(lx + 2, y + 3, lw - 4, 4, C['glass'])
        lay.rect(lx + 2, y + 3, lw - 4, 1, C['glass_dk'])
        lay.rect(lx + 2 + (lw - 4) // 2, y + 3, 1, 9, C['door_hi'])
        lay.line((lx + 3, y + 6), (lx + 5, y + 4), C['glass_hi'], 1)
        # two raised panels below
        for py, ph in ((y + 15, 8), (y + 25, 8)):
            lay.rect(lx + 2, py, lw - 4, ph, C['door_sh'])
            lay.rect(lx + 3, py + 1, lw - 6, ph - 2, C['door'])
            lay.rect(lx + 3, py + 1, lw - 6, 1, C['door_hi'])
            lay.rect(lx + 3, py + 1, 1, ph - 2, C['door_hi'])
    lay.rect(x + 13, y, 1, h, C['door_dk'])
    # worn paint at the bottom, brass knobs and a letter slot
    lay.rect(x, y + h - 3, w, 1, C['door_sh'])
    lay.px(x + 11, y + 19, C['brass'])
    lay.px(x + 16, y + 19, C['brass'])
    lay.px(x + 11, y + 20, C['brass_sh'])
    lay.px(x + 16, y + 20, C['brass_sh'])
    lay.rect(x + 17, y + 23, 6, 1, C['brass_sh'])
    steps(lay)


def steps(lay):
    for i, (sx, sw, sy) in enumerate(((157, 35, 88), (155, 39, 91), (153, 43, 94))):
        h = 3 if i < 2 else 2
        lay.rect(sx, sy, sw, h, C['stone_sh'])
        lay.rect(sx, sy, sw, 1, C['stone_hi'])
        lay.rect(sx, sy, 1, h, C['stone_hi'])
        lay.rect(sx + sw - 1, sy, 1, h, C['stone_dk'])
    lay.rect(153, 96, 43, 1, C['stone_dk'])


def garage_closed(lay, rng):
    """The garage, hotspot 62 (25, 58) 47 x 39, with its old up-and-over door."""
    lay.open(' id="garage"')
    wall(lay, 25, 61, 46, 35, rng)
    # flat roof edge with weeds
    lay.rect(23, 58, 50, 3, C['trim'])
    lay.rect(23, 58, 50, 1, C['trim_hi'])
    lay.rect(23, 61, 50, 1, C['wall_dk'])
    for gx in (28, 31, 44, 60, 66):
        lay.line((gx, 58), (gx - 1, 55), C['grass_sh'], 1)
        lay.line((gx + 1, 58), (gx + 2, 56), C['grass'], 1)
    lay.rect(35, 61, 1, 6, C['wall_dk'])          # stain under the roof edge
    # door opening and the closed door
    lay.rect(28, 64, 41, 32, C['trim'])
    lay.rect(28, 64, 41, 1, C['trim_hi'])
    lay.rect(28, 64, 1, 32, C['trim_hi'])
    garage_door(lay, rng)
    lay.rect(25, 95, 46, 1, C['stone_dk'])
    lay.close()


def garage_door(lay, rng):
    """An up-and-over door of ribbed sheet metal, its green paint faded and
    rust running down from the top."""
    x, y, w, h = 30, 66, 37, 30
    lay.rect(x, y, w, h, C['gdoor'])
    for xx in range(x + 1, x + w, 3):
        lay.rect(xx, y + 1, 1, h - 2, C['gdoor_sh'])
    # faded, chalky patches where the sun hits
    for fx, fy, fw, fh in ((31, 68, 8, 5), (42, 70, 5, 9), (33, 80, 6, 6)):
        for yy in range(fy, fy + fh):
            for xx in range(fx, fx + fw):
                if (xx + yy) % 2 == 0 and (xx - x - 1) % 3:
                    lay.px(xx, yy, C['gdoor_hi'])
    lay.rect(x, y, w, 1, C['gdoor_hi'])
    lay.rect(x, y + 1, w, 1, C['gdoor_dk'])
    lay.rect(x, y + h - 1, w, 1, C['gdoor_dk'])
    # rust: streaks from the top edge, a rusted-through foot
    for rx, ln in ((33, 7), (38, 3), (47, 5), (55, 9), (59, 4), (64, 6)):
        lay.rect(rx, y + 2, 1, ln, C['rust'])
        lay.px(rx, y + 2 + ln, C['rust_dk'])
    for xx in range(x, x + w):
        top = y + h - 2 - int(1.5 + 1.5 * math.sin(xx * 0.7) + (xx % 5 == 0))
        lay.rect(xx, top, 1, y + h - 1 - top, C['rust'] if xx % 3 else C['rust_dk'])
    lay.ellipse(52, 78, 3, 2, C['gdoor_sh'])          # a dent
    lay.ellipse(51.5, 77.5, 2, 1, C['gdoor_hi'])
    # handle
    lay.rect(46, 86, 6, 2, C['chrome_sh'])
    lay.rect(46, 86, 6, 1, C['chrome'])



def render_background(svg_text):
    """The background as librsvg paints it, as palette indices per pixel: the
    dirt on the facade darkens exactly what is painted underneath, cornices
    and sills included. Needs rsvg-convert (Debian: librsvg2-bin)."""
    try:
        png = subprocess.run(['rsvg-convert', '--format=png'], input=svg_text.encode('utf-8'),
                             capture_output=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError) as err:
        sys.exit('haus.py needs rsvg-convert to read its background back: %s' % err)
    width, height, rgba = decode_png(png)
    index = {}
    for i, hexc in PAL.items():
        index[(int(hexc[1:3], 16), int(hexc[3:5], 16), int(hexc[5:7], 16))] = i
    cache = {}

    def nearest(rgb):
        if rgb not in cache:
            cache[rgb] = min((i for i in PAL if i not in (0, 255)),
                             key=lambda i: sum((int(PAL[i][k:k + 2], 16) - c) ** 2
                                               for k, c in zip((1, 3, 5), rgb)))
        return cache[rgb]
    out = {}
    for y in range(VIEW_H):
        for x in range(width):
            o = (y * width + x) * 4
            rgb = tuple(rgba[o:o + 3])
            out[(x, y)] = index[rgb] if rgb in index else nearest(rgb)
    return out


def decode_png(data):
    """An 8-bit RGB or RGBA PNG as rsvg-convert writes it: (width, height,
    RGBA bytes)."""
    pos, idat, width, height, bpp = 8, b'', 0, 0, 4
    while pos < len(data):
        ln = int.from_bytes(data[pos:pos + 4], 'big')
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + ln]
        if kind == b'IHDR':
            width, height = int.from_bytes(body[0:4], 'big'), int.from_bytes(body[4:8], 'big')
            if body[8] != 8 or body[9] not in (2, 6) or body[12] != 0:
                sys.exit('unexpected PNG form from rsvg-convert')
            bpp = 4 if body[9] == 6 else 3
        elif kind == b'IDAT':
            idat += body
        pos += 12 + ln
    raw = zlib.decompress(idat)
    stride = width * bpp
    out = bytearray(width * height * 4)
    prev = bytearray(stride)
    for y in range(height):
        ftype = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if ftype == 1:
                line[i] = (line[i] + a) & 255
            elif ftype == 2:
                line[i] = (line[i] + b) & 255
            elif ftype == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif ftype == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else (b if pb <= pc else c))) & 255
        for x in range(width):
            o = (y * width + x) * 4
            out[o:o + 3] = line[x * bpp:x * bpp + 3]
            out[o + 3] = line[x * bpp + 3] if bpp == 4 else 255
        prev = line
    return width, height, out


BACKGROUND = {}     # palette index of every background pixel, filled by build()


def luma(i):
    hexc = PAL[i]
    return (0.299 * int(hexc[1:3], 16) + 0.587 * int(hexc[3:5], 16)
            + 0.114 * int(hexc[5:7], 16))


def dirtier(i, level):
    """The palette entry for background colour i under `level` (1..3) of dirt:
    darker by steps of lightness, and the ochre paint greyer, toward the
    plaster ramp; other colours stay on their own ramp."""
    ramp = (i // 8) * 8
    if ramp == 144:                        # the ochre paint
        ramp = 120
    target = luma(i) - 22.0 * level
    return min(range(ramp, ramp + 8), key=lambda j: abs(luma(j) - target))


def flaking(px, rng, keep_out=(), patches=4, grime=0.5, damp_rows=0, cracks=2, bricks=True,
            streak_from=(), ledges=()):
    """Run-down plaster on a piece of the facade: a dirty wash with soft,
    dithered edges, streaks running down from ledges, patches where the paint
    has come off down to grey render or brick, cracks and rising damp.
    keep_out lists rectangles (glass) that stay transparent; ledges lists
    rows (stucco) where only a little dirt sits."""
    x0, y0, w, h = px.clip

    def free(x, y):
        if not px.inside(x, y):
            return False
        for kx, ky, kw, kh in keep_out:
            if kx <= x < kx + kw and ky <= y < ky + kh:
                return False
        return True

    def on_ledge(y):
        return any(a <= y <= b for a, b in ledges)

    noise = value_noise(rng, 6.0, w, h, margin=2, clamp_edge=False)
    rain = value_noise(rng, 7.0, w * 4, h, margin=2, clamp_edge=False)
    streak_x = {sx: (sy, ln) for sx, sy, ln in streak_from}
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            if not free(x, y):
                continue
            # fade out toward the rectangle's edges so no straight border shows
            ex = min(x - x0 + 0.5, x0 + w - x - 0.5) / 4.0
            ey = min(y - y0 + 0.5, y0 + h - y - 0.5) / 4.0
            edge = max(0.0, min(1.0, ex, ey))
            d = (noise(x - x0, y - y0) * 0.7 + rain((x - x0) * 4, y - y0) * 0.3) * edge
            d = d * (0.65 + grime)
            for sx, (sy, ln) in streak_x.items():
                if sy <= y < sy + ln:
                    t = (y - sy) / float(ln)
                    half = 1.6 * (1 - t) + 0.4
                    if abs(x + 0.5 - sx) <= half:
                        d += 0.7 * (1 - t * 0.6)
            if damp_rows and y >= y0 + h - damp_rows:
                t = (y - (y0 + h - damp_rows)) / float(damp_rows)
                d += 0.5 * t + 0.25 * math.sin(x * 0.9 + y * 0.3)
            if on_ledge(y):
                d *= 0.5
            checker = (x + y) % 2 == 0
            if d > 0.9:
                level = 3
            elif d > 0.76:
                level = 3 if checker and d > 0.83 else 2
            elif d > 0.6:
                level = 2 if d > 0.68 or checker else 1
            elif d > 0.44:
                level = 1 if checker or d > 0.5 else 0
            else:
                level = 0
            if level:
                under = BACKGROUND.get((x, y))
                if under is None:
                    continue
                if damp_rows and level == 3 and y >= y0 + h - damp_rows + 4 and checker:
                    px.set(x, y, C['algae'])
                else:
                    px.set(x, y, PAL[dirtier(under, level)])
    # peeled patches: (centre x, centre y, radius x, radius y)
    for cx, cy, r, ry in patches:
        wob = [rng.uniform(0.7, 1.25) for _ in range(9)]
        cells = []
        for y in range(int(cy - ry - 2), int(cy + ry + 3)):
            for x in range(int(cx - r - 2), int(cx + r + 3)):
                a = math.atan2((y + 0.5 - cy) / ry, (x + 0.5 - cx) / r)
                k = wob[int((a + math.pi) / (2 * math.pi) * 9) % 9]
                dd = math.hypot((x + 0.5 - cx) / (r * k), (y + 0.5 - cy) / (ry * k))
                if dd <= 1.0 and free(x, y) and not on_ledge(y):
                    cells.append((x, y))
        cellset = set(cells)
        deep = bricks and len(cells) > 14
        inner = [(x, y) for x, y in cells
                 if all((x + dx, y + dy) in cellset for dx, dy in ((-2, 0), (2, 0), (0, -2), (0, 2)))]
        for x, y in cells:
            px.set(x, y, C['bare_sh'] if (x * 3 + y) % 7 else C['grime1'])
        if deep:
            for x, y in inner:
                row = (y - y0) // 2
                if (y - y0) % 2 == 1 or (x + row * 2) % 5 == 0:
                    px.set(x, y, C['grime2'])
                else:
                    px.set(x, y, C['brick'] if (x // 5 + row) % 3 else C['brick_sh'])
        for x, y in cells:
            # shadow under the upper left rim, curled paint catching the light
            if (x - 1, y) not in cellset or (x, y - 1) not in cellset:
                px.set(x, y, C['stone_sh'])
            for nx, ny in ((x + 1, y), (x, y + 1)):
                if (nx, ny) not in cellset and free(nx, ny) and not on_ledge(ny):
                    px.set(nx, ny, C['wall_hi'])
    # cracks: a wandering dark line with a light lip
    for _ in range(cracks):
        x = x0 + rng.uniform(0.25, 0.75) * w
        y = y0 + rng.uniform(0.0, 0.3) * h
        for _ in range(int(h * 0.7)):
            if free(x, y) and not on_ledge(y):
                px.set(x, y, C['grime3'])
                if free(x + 1, y) and rng.random() < 0.5:
                    px.set(x + 1, y, C['wall_hi'])
            x += rng.choice([-1, 0, 0, 1])
            y += 1
    # salt blooms at the top of the damp
    if damp_rows:
        for x in range(x0 + 1, x0 + w - 1):
            top = y0 + h - damp_rows + int(1.5 * math.sin(x * 0.9))
            if free(x, top) and rng.random() < 0.35:
                px.set(x, top, C['trim_hi'])


def background(pic):
    lay = pic.layer('background')
    rng = random.Random(3)
    sky(pic, lay)
    far_trees(lay, random.Random(5))
    left_tree(lay, random.Random(7))
    big_tree(lay, random.Random(11))
    ground(lay, random.Random(13))
    garage_closed(lay, random.Random(17))
    villa(pic, lay, random.Random(19))
    front_gardens(lay, random.Random(23))
    # rows 128 and below are never shown
    lay.rect(0, VIEW_H, W, H - VIEW_H, PAL[0])


PIECE_DRAW = {}


def piece(h):
    def deco(fn):
        PIECE_DRAW[h] = fn
        return fn
    return deco



@piece(53)
def flakes_tower(pic, lay, rng, x, y, w, h):
    px = Canvas(clip=(x, y, w, h), snap=round)
    glass = [(105, 18, 5, 9), (121, 18, 5, 9)]
    flaking(px, rng, keep_out=glass, patches=[(116, 21, 3.5, 4.5), (102.5, 23, 2.5, 3)],
            grime=1.0, cracks=1, ledges=[(11, 15)],
            streak_from=[(102, 16, 9), (112, 16, 10), (118, 16, 8), (128, 16, 9)])
    # the cornice above has lost bits of its brackets
    for bx in (101, 108, 116, 125):
        px.set(bx, 14, C['wall_dk'])
        px.set(bx + 1, 14, C['wall_dk'])
        px.set(bx, 15, C['stone_dk'])
    lay.pixels(px)


@piece(54)
def flakes_eaves(pic, lay, rng, x, y, w, h):
    px = Canvas(clip=(x, y, w, h), snap=round)
    glass = [(196, 32, 13, 2)]
    flaking(px, rng, keep_out=glass, patches=[(214, 30.5, 4, 2.8), (191.5, 30, 2, 2.5)],
            grime=1.0, cracks=0,
            ledges=[(23, 27)],
            streak_from=[(192, 28, 6), (199, 28, 4), (213, 28, 6), (217, 28, 6)])
    for bx in range(191, 218, 5):
        px.set(bx, 26, C['wall_dk'])
    lay.pixels(px)


@piece(56)
def flakes_door(pic, lay, rng, x, y, w, h):
    px = Canvas(clip=(x, y, w, h), snap=round)
    glass = [(168, 30, 13, 9), (161, 44, 27, 8)]
    flaking(px, rng, keep_out=glass,
            patches=[(164.5, 35, 2.6, 4), (184, 36, 2.8, 3.5)],
            grime=0.95, cracks=2, ledges=[(40, 51)],
            streak_from=[(164, 29, 12), (184, 29, 12)])
    lay.pixels(px)


@piece(60)
def flakes_corner(pic, lay, rng, x, y, w, h):
    px = Canvas(clip=(x, y, w, h), snap=round)
    flaking(px, rng, patches=[(153, 63, 5, 7), (157, 77, 3, 3), (150, 47, 2.5, 2.5)],
            grime=0.95, damp_rows=16, cracks=2, ledges=[(39, 43), (50, 54)],
            keep_out=[(146, 85, 17, 4)],
            streak_from=[(148, 44, 20), (155, 44, 14), (160, 55, 22)])
    lay.pixels(px)


@piece(55)
def solar_collector(pic, lay, rng, x, y, w, h):
    """New: a collector on the roof, frame shining, glass deep blue."""
    px = Canvas(clip=(x, y, w, h), snap=round)
    # shadow on the tiles below and right of it
    for yy in range(25, 39):
        px.set(160, yy, C['tile_dk'])
    px.hline(146, 160, 38, C['tile_dk'])
    # panel: frame and two fields of glass
    px.rect(145, 23, 15, 15, C['chrome_sh'])
    px.hline(145, 159, 23, C['chrome_hi'])
    px.vline(145, 23, 37, C['chrome_hi'])
    px.rect(146, 24, 13, 6, C['solar'])
    px.rect(146, 31, 13, 6, C['solar'])
    for yy in range(24, 37):
        if yy != 30:
            for xx in (149, 152, 155):
                px.set(xx, yy, C['solar_sh'])
    px.hline(146, 158, 27, C['solar_sh'])
    px.hline(146, 158, 33, C['solar_sh'])
    # reflections
    for i in range(4):
        px.set(147 + i, 28 - i, C['solar_hi'])
        px.set(148 + i, 35 - i, C['solar_hi'])
    px.set(147, 24, C['chrome_hi'])
    px.hline(146, 158, 30, C['chrome'])
    # feet on the roof and the copper pipes into the wall
    px.rect(147, 38, 2, 2, C['chrome_sh'])
    px.rect(156, 38, 2, 2, C['chrome_sh'])
    px.hline(160, 163, 26, C['copper_hi'])
    px.hline(160, 163, 27, C['copper_sh'])
    px.hline(160, 163, 33, C['copper_hi'])
    px.hline(160, 163, 34, C['copper_sh'])
    lay.pixels(px)


@piece(57)
def plumber_mark(pic, lay, rng, x, y, w, h):
    """New after the plumber's visit: a shining copper pipe with a garden tap
    and a hose reel on the wall."""
    px = Canvas(clip=(x, y, w, h), snap=round)
    # copper pipe from under the string course down into the plinth
    px.hline(87, 104, 56, C['copper_hi'])
    px.hline(87, 104, 57, C['copper_sh'])
    px.vline(103, 56, 73, C['copper_hi'])
    px.vline(104, 56, 73, C['copper_sh'])
    px.set(104, 56, C['copper'])
    for cy in (60, 68):
        px.hline(102, 105, cy, C['chrome_sh'])       # pipe clips
    # brass tap sticking out to the left
    px.rect(99, 63, 4, 2, C['brass'])
    px.hline(99, 102, 63, C['brass'])
    px.hline(99, 102, 64, C['brass_sh'])
    px.rect(100, 61, 2, 2, C['brass'])
    px.set(100, 61, C['pump_hi'])
    px.set(101, 61, C['pump'])
    px.vline(99, 65, 66, C['brass_sh'])
    # hose reel on the annex wall, the hose coiled on it
    px.rect(88, 59, 8, 1, C['chrome'])
    px.vline(91, 58, 59, C['chrome_sh'])
    for r, c in ((6.0, C['hose_sh']), (5.0, C['hose']), (4.0, C['hose_hi']), (3.0, C['hose']),
                 (2.0, C['hose_sh'])):
        px.disc(91.5, 66.0, r, r * 0.95, c)
    px.rect(91, 65, 2, 2, C['chrome_sh'])
    # the hose runs to the tap
    for xx, yy in ((96, 67), (97, 67), (98, 66), (99, 67)):
        px.set(xx, yy, C['hose'])
    # a small enamel sign: W for the water main
    px.rect(106, 58, 5, 5, C['white'])
    px.hline(106, 110, 62, C['chrome_sh'])
    for xx, yy in ((107, 59), (107, 60), (108, 61), (109, 60), (109, 59), (110, 61), (111, 60), (111, 59)):
        if xx <= 110:
            px.set(xx, yy, C['solar_hi'])
    lay.pixels(px)


@piece(58)
def pump(pic, lay, rng, x, y, w, h):
    """The bicycle pump lying across saddle nose and handlebar: only two
    rows, so it is a yellow barrel between black end caps, with its black hose
    and nozzle to the left and the T of its handle to the right, a colour
    the bicycle does not have."""
    px = Canvas(clip=(x, y, w, h), snap=round)
    px.grid(*GRIDS['pump'])
    lay.pixels(px)


@piece(59)
def door_open(pic, lay, rng, x, y, w, h):
    """The front door standing open: the leaves turned inward, the hall behind
    in warm lamplight with its tiled floor."""
    px = Canvas(clip=(x, y, w, h), snap=round)
    # hall: back wall, dado, floor in perspective
    px.rect(161, 53, 27, 35, C['inside'])
    px.rect(164, 56, 21, 20, C['inside_hi'])
    px.rect(164, 66, 21, 1, C['inside'])
    for yy in range(67, 76):
        px.hline(164, 184, yy, C['door_sh'])
    px.hline(164, 184, 67, C['door'])
    # a picture on the back wall and the lamp's glow
    px.rect(170, 58, 9, 6, C['door_dk'])
    px.rect(171, 59, 7, 4, C['far'])
    px.rect(171, 61, 7, 2, C['grass_sh'])
    px.set(174, 54, C['lamp'])
    px.hline(173, 175, 55, C['brass'])
    # tiled floor: rows getting taller toward the door
    rows = [(76, 2), (78, 3), (81, 3), (84, 4)]
    for i, (yy, hh) in enumerate(rows):
        for xx in range(161, 188):
            cell = ((xx - 161 + (i % 2) * 4) // 4) % 2
            for k in range(hh):
                px.set(xx, yy + k, C['trim'] if cell else C['stone_sh'])
    # the open leaves, seen at a steep angle
    for lx, dx in ((161, 1), (187, -1)):
        for k in range(4):
            xx = lx + dx * k
            top, bot = 53 + k, 87 - k
            for yy in range(top, bot + 1):
                px.set(xx, yy, C['door_hi'] if k == 0 else (C['door'] if k < 3 else C['door_sh']))
        px.set(lx + dx * 2, 70, C['brass'])
    # threshold
    px.hline(161, 187, 87, C['stone_hi'])
    lay.pixels(px)


@piece(61)
def leaf_heap(pic, lay, rng, x, y, w, h):
    """Dry chestnut leaves raked into a heap."""
    px = Canvas(clip=(x, y, w, h), snap=round)
    cx, base, half, top = 284, 95, 20.5, 81
    cols = {}
    for xx in range(x, x + w):
        t = (xx + 0.5 - cx) / half
        if abs(t) > 1:
            continue
        hh = (base - top) * (1 - t * t) ** 0.8 + rng.uniform(-1.0, 1.2)
        cols[xx] = base - hh
    for xx, ytop in cols.items():
        for yy in range(int(ytop), base + 1):
            d = (yy - ytop) / max(1.0, base - ytop)
            lit = -(xx - cx) / half * 0.5 - d * 0.9 + rng.uniform(-0.4, 0.4)
            if lit > 0.3:
                c = C['au_hi']
            elif lit > -0.2:
                c = C['au']
            elif lit > -0.75:
                c = C['au_sh']
            else:
                c = C['au_dk']
            px.set(xx, yy, c)
        px.set(xx, int(ytop), C['au_dk'] if rng.random() < 0.35 else px.get(xx, int(ytop)))
    # single leaves blown off the heap
    for _ in range(16):
        xx = x + rng.randrange(w)
        yy = rng.randrange(90, 96)
        if px.get(xx, yy) is None:
            px.set(xx, yy, rng.choice([C['au'], C['au_sh'], C['au_hi']]))
    lay.pixels(px)


@piece(62)
def garage_open(pic, lay, rng, x, y, w, h):
    """The garage with its door swung up, and in it the convertible that the
    player must not drive."""
    px = Canvas(clip=(x, y, w, h), snap=round)
    x0, y0, x1, y1 = 30, 66, 66, 95
    # dark inside, a little lighter toward the back wall
    px.rect(x0, y0, x1 - x0 + 1, y1 - y0 + 1, C['inside_sh'])
    px.rect(x0 + 3, y0 + 4, x1 - x0 - 5, 14, C['inside'])
    # shelf with cans on the back wall
    px.hline(x0 + 3, x0 + 12, y0 + 9, C['inside_hi'])
    for cx_ in (x0 + 4, x0 + 7, x0 + 10):
        px.rect(cx_, y0 + 6, 2, 3, C['rust'])
    # the raised door under the ceiling
    px.rect(x0, y0, x1 - x0 + 1, 3, C['gdoor_sh'])
    px.hline(x0, x1, y0 + 3, C['gdoor_dk'])
    for xx in range(x0, x1 + 1, 3):
        px.set(xx, y0 + 1, C['gdoor'])
    # the convertible, seen from the front: low, wide, top down
    l, r = 32, 64
    mid = (l + r) / 2.0
    # shadow on the floor and the tyres
    px.rect(l + 2, 92, r - l - 3, 4, C['inside_sh'])
    px.rect(l + 1, 88, 5, 8, C['tyre'])
    px.rect(r - 5, 88, 5, 8, C['tyre'])
    px.vline(l + 1, 89, 94, C['tyre_hi'])
    px.vline(r - 5, 89, 94, C['tyre_hi'])
    # no roof: over the low windscreen the back wall shows, and against it
    # the two headrests and the soft-top folded down behind them, a padded
    # roll of beige canvas with its creases
    hood = [PAL[i] for i in (129, 131, 133, 134)]
    for yy, i0, i1 in ((73, 7, 7), (74, 5, 5), (75, 4, 4)):
        px.hline(l + i0, r - i1, yy, hood[2])
    px.hline(l + 8, r - 9, 73, hood[3])
    px.hline(l + 6, l + 12, 74, hood[3])
    for xx in range(l + 7, r - 5, 4):
        px.set(xx, 74, hood[1])
        px.set(xx + 1, 75, hood[1])
    for sx in (l + 9, r - 13):
        px.rect(sx, 72, 4, 4, C['door'])
        px.hline(sx + 1, sx + 2, 71, C['door_hi'])
        px.vline(sx, 72, 75, C['door_hi'])
        px.vline(sx + 3, 72, 75, C['door_sh'])
    # the windscreen: a chrome frame and clear glass, and behind it the seat
    # backs and the steering wheel on the driver's side
    px.hline(l + 5, r - 5, 76, C['chrome_hi'])
    px.rect(l + 5, 77, r - l - 9, 3, C['inside_sh'])
    for sx in (l + 8, r - 14):
        px.rect(sx, 77, 6, 3, C['door_sh'])
        px.hline(sx, sx + 5, 77, C['door'])
    for k in range(9):
        a = math.pi * (1.0 + k / 8.0)
        px.set(r - 11 + math.cos(a) * 3.0, 80 + math.sin(a) * 2.6, C['tyre'])
    for yy in range(77, 80):
        px.set(l + 4 - (yy - 77) // 2, yy, C['chrome'])
        px.set(r - 4 + (yy - 77) // 2, yy, C['chrome_sh'])
    for xx, yy in ((l + 7, 79), (l + 8, 78), (l + 9, 77), (l + 12, 79), (l + 13, 78)):
        px.set(xx, yy, C['glass_hi'])
    px.hline(l + 2, r - 2, 80, C['car_sh'])
    # body: wings rounded over the wheels, the bonnet between them
    for yy in range(81, 89):
        t = (yy - 81) / 7.0
        inset = 2 - t * 2 if yy < 84 else 0
        px.hline(l + inset, r - inset, yy, C['car'])
    px.hline(l + 2, r - 2, 81, C['car_hi'])
    px.hline(l + 1, r - 1, 82, C['car_hi'])
    px.hline(mid - 6, mid + 6, 83, C['car_hi'])
    px.vline(l, 84, 88, C['car_sh'])
    px.vline(r, 84, 88, C['car_dk'])
    px.vline(r - 1, 84, 88, C['car_sh'])
    px.hline(l, r, 88, C['car_sh'])
    # round lamps, a slim grille, chrome bumper and the number plate
    for lx in (l + 4, r - 6):
        px.rect(lx, 84, 3, 3, C['lamp'])
        px.set(lx, 84, C['white'])
        px.set(lx + 2, 86, C['chrome_sh'])
        px.hline(lx - 1, lx + 3, 83, C['car_sh'])
    px.rect(mid - 6, 85, 13, 2, C['inside_sh'])
    for xx in range(int(mid - 5), int(mid + 7), 2):
        px.set(xx, 85, C['chrome_sh'])
    px.hline(l - 1, r + 1, 89, C['chrome_hi'])
    px.hline(l - 1, r + 1, 90, C['chrome_sh'])
    px.rect(mid - 5, 91, 11, 3, C['white'])
    px.hline(mid - 4, mid + 4, 92, C['chrome_sh'])
    lay.pixels(px)


@piece(63)
def bicycle(pic, lay, rng, x, y, w, h):
    """An old touring bicycle, facing right, pump-less saddle and swept-back
    handlebar at the top of the piece so that the pump can rest on them."""
    px = Canvas(clip=(x, y, w, h), snap=round)
    rear, front, r = (199.5, 90.5), (224.5, 90.5), 9.6

    def ring(c, rad, col, width=1.0):
        for yy in range(int(c[1] - rad) - 2, int(c[1] + rad) + 3):
            for xx in range(int(c[0] - rad) - 2, int(c[0] + rad) + 3):
                d = math.hypot(xx + 0.5 - c[0], yy + 0.5 - c[1])
                if abs(d - rad) <= width / 2.0:
                    px.set(xx, yy, col)

    def seg(p, q, col):
        n = int(max(abs(q[0] - p[0]), abs(q[1] - p[1]))) + 1
        for i in range(n + 1):
            t = i / float(n)
            px.set(p[0] + (q[0] - p[0]) * t - 0.5, p[1] + (q[1] - p[1]) * t - 0.5, col)

    # its shadow on the lawn, cast to the lower right
    for xx in range(192, 236):
        px.set(xx, 100, C['grass_dk'] if xx > 196 else C['flag_sh'])
    for xx in range(203, 236, 1):
        if xx % 3:
            px.set(xx, 99, C['grass_dk'])
    for c in (rear, front):
        # spokes first, then rim and tyre
        for k in range(12):
            a = k * math.pi / 6 + 0.2
            seg(c, (c[0] + math.cos(a) * 7.5, c[1] + math.sin(a) * 7.5), C['chrome_sh'])
        ring(c, 7.8, C['chrome'], 1.0)
        ring(c, 9.0, C['tyre'], 1.8)
        ring(c, 9.6, C['tyre'], 1.0)
        for yy in range(int(c[1] - 9), int(c[1] - 4)):
            for xx in range(int(c[0] - 9), int(c[0] - 4)):
                if px.get(xx, yy) == C['tyre'] and (xx + yy) % 2 == 0:
                    px.set(xx, yy, C['tyre_hi'])
        px.rect(c[0] - 1, c[1] - 1, 2, 2, C['chrome_hi'])
    # mudguards
    for c in (rear, front):
        for k in range(-9, 1):
            a = k * math.pi / 12 - math.pi / 12
            px.set(c[0] + math.cos(a) * 10.6 - 0.5, c[1] + math.sin(a) * 10.6 - 0.5, C['chrome'])
    bb = (208.5, 91.0)
    seat_top = (202.0, 77.0)
    head_top, head_bot = (218.5, 78.5), (220.0, 83.5)
    frame = [(bb, seat_top), (seat_top, head_top), (head_bot, bb), (bb, rear),
             ((seat_top[0] + 0.5, seat_top[1] + 1.5), rear), (head_top, head_bot), (head_bot, front)]
    for p, q in frame:
        seg(p, q, C['bike'])
    for p, q in ((seat_top, head_top),):
        seg((p[0], p[1] - 1), (q[0], q[1] - 1), C['bike_hi'])
    seg((bb[0], bb[1] + 1), rear, C['bike_sh'])
    # saddle and seat post, handlebar swept back toward the rider
    # the saddle sits left of the pump, only its nose under the hose end,
    # so that saddle and pump do not read as one thing
    seg(seat_top, (199.0, 75.0), C['chrome_sh'])
    px.rect(192, 73, 8, 1, C['tyre'])
    px.rect(193, 74, 6, 1, C['tyre_hi'])
    px.set(192, 74, C['tyre'])
    seg(head_top, (218.0, 75.5), C['chrome'])
    seg((218.0, 75.5), (213.0, 74.0), C['chrome'])
    px.rect(211, 73, 3, 1, C['tyre'])
    # chain ring, pedal, lamp, rack
    ring(bb, 2.2, C['chrome_sh'], 1.0)
    px.rect(bb[0] + 1, bb[1] + 2, 3, 1, C['tyre'])
    px.rect(222, 80, 3, 2, C['chrome_hi'])
    seg((190.0, 79.0), (203.0, 79.0), C['chrome_sh'])
    seg((192.0, 79.0), rear, C['chrome_sh'])
    # the combination lock round the seat tube
    px.rect(204, 83, 3, 2, C['brass'])
    px.set(204, 84, C['brass_sh'])
    lay.pixels(px)


@piece(64)
def fence(pic, lay, rng, x, y, w, h):
    fence_run(lay, 199, 297, 93, 108, rng, broken=(11, 19))
    for postx in (199, 223, 247, 271, 294):
        lay.rect(postx, 92 + 1, 3, 15, C['fence_sh'])
        lay.rect(postx, 93, 1, 15, C['fence_hi'])
        lay.rect(postx + 1, 93, 1, 15, C['fence'])


@piece(65)
def certificate_man(pic, lay, rng, x, y, w, h):
    """The friendly man of the homeowners' initiative, in a loden coat, with
    the rolled-up certificate under his arm."""
    px = Canvas(clip=(x, y, w, h), snap=round)
    cx = 131.5
    out = C['outline']
    # legs and shoes
    for lx in (127, 133):
        px.rect(lx, 97, 5, 16, out)
        px.rect(lx + 1, 97, 3, 16, C['trouser'])
        px.vline(lx + 3, 98, 112, C['trouser_sh'])
        px.rect(lx - 1 if lx < cx else lx, 113, 6, 3, out)
        px.rect(lx if lx < cx else lx + 1, 113, 4, 2, C['shoe'])
    for xx in range(127, 141):
        px.set(xx, 116, C['pave_dk'])
    for xx in range(132, 141):
        px.set(xx, 115, C['pave_sh'])
    # coat
    for yy in range(78, 99):
        t = (yy - 78) / 20.0
        half = 6.5 + t * 1.5
        a, b = int(cx - half), int(cx + half)
        px.set(a, yy, out)
        px.set(b, yy, out)
        for xx in range(a + 1, b):
            px.set(xx, yy, C['loden'])
        px.set(a + 1, yy, C['loden_hi'])
        px.set(b - 1, yy, C['loden_sh'])
    px.hline(124, 139, 99, out)
    px.vline(131, 82, 98, C['loden_sh'])
    for by in (85, 89, 93):
        px.set(130, by, C['brass'])
    # collar and tie
    px.rect(129, 78, 5, 3, C['white'])
    px.vline(131, 79, 83, C['pump'])
    # arms; the left holds the rolled certificate
    px.rect(123, 80, 3, 14, out)
    px.vline(124, 81, 92, C['loden_sh'])
    px.rect(123, 93, 3, 3, C['skin'])
    px.rect(137, 80, 3, 10, out)
    px.vline(138, 81, 88, C['loden'])
    # the certificate: a white roll with a red ribbon across the chest
    for i in range(9):
        px.set(128 + i, 91 - i * 0.5, C['white'])
        px.set(128 + i, 92 - i * 0.5, C['trim_sh'])
    px.set(132, 89, C['pump'])
    px.set(132, 90, C['pump'])
    px.rect(136, 86, 3, 3, C['skin'])
    # head with hat
    px.disc(cx, 73.5, 3.8, 4.3, out)
    px.disc(cx, 73.5, 2.9, 3.5, C['skin'])
    # his face, his hat and its feather, pixel by pixel
    px.grid(*GRIDS['certificate-man-face'])
    lay.pixels(px)


@piece(66)
def bus_stop(pic, lay, rng, x, y, w, h):
    """The bus stop: a yellow disc with a green H on a grey pole, the
    timetable in a frame."""
    px = Canvas(clip=(x, y, w, h), snap=round)
    px.vline(304, 86, 118, C['chrome_sh'])
    px.vline(305, 86, 118, C['chrome'])
    px.vline(306, 86, 118, C['chrome_sh'])
    px.hline(303, 307, 119, C['stone_dk'])
    px.hline(307, 313, 119, C['kerb_sh'])
    px.hline(307, 310, 118, C['pave_sh'])
    # disc
    cx_, cy_ = 305.0, 79.5
    px.disc(cx_, cy_, 7.9, 7.9, C['sign_g'])
    px.disc(cx_, cy_, 6.7, 6.7, C['sign_y'])
    px.disc(cx_ + 0.6, cy_ + 0.6, 6.0, 6.0, C['sign_y_sh'])
    px.disc(cx_, cy_, 5.6, 5.6, C['sign_y'])
    for yy in range(76, 84):
        px.set(302, yy, C['sign_g'])
        px.set(303, yy, C['sign_g'])
        px.set(307, yy, C['sign_g'])
        px.set(308, yy, C['sign_g'])
    px.hline(304, 306, 79, C['sign_g'])
    px.hline(304, 306, 80, C['sign_g'])
    # timetable
    px.rect(300, 91, 11, 12, C['chrome_sh'])
    px.rect(301, 92, 9, 10, C['white'])
    for yy in (93, 95, 97, 99):
        px.hline(302, 308 - (yy % 3), yy, C['chrome_sh'])
    lay.pixels(px)


def pieces(pic):
    for h in sorted(PIECES):
        x, y, w, hh = PIECES[h]
        lay = pic.layer('piece-%d' % h)
        cid = pic.clip_rect(x, y, w, hh)
        lay.open(' clip-path="url(#%s)"' % cid)
        if h in PIECE_DRAW:
            PIECE_DRAW[h](pic, lay, random.Random(100 + h), x, y, w, hh)
        lay.close()


def build():
    bg_only = Document(TITLE)
    background(bg_only)
    BACKGROUND.update(render_background(bg_only.svg(defs_always=True)))
    pic = Document(TITLE)
    background(pic)
    pieces(pic)
    return pic.svg(defs_always=True)


def main():
    write_text(os.path.join(out_dir(__file__), 'haus.svg'), build())


if __name__ == '__main__':
    main()
