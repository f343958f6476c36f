#!/usr/bin/env python3
"""Draws the front of the villa (room 3) and writes haus.svg beside this file.

    python3 assets/rooms/haus.py

The picture is painted in code because most of it is texture: roof tiles,
paving in perspective, plaster, lawn and foliage, each laid out from a seeded
random generator so that every run gives the same picture.

Layer `background` is the villa in its starting state, except where a piece
changes it: there it shows the other state (clean plaster under the flaking
paint, a bare roof under the solar collector, the closed front door and
garage, empty ground under the leaves, the pump, the bicycle and the
certificate man). Each `piece-H` layer is drawn at the hotspot's place on
screen and clipped to its rectangle.
"""

import math
import os
import random

W, H = 320, 200
VIEW_H = 128

# Hotspots of room 3 with a piece: screen rectangle (x, y, width, height).
PIECES = {
    53: (101, 12, 29, 14),    # flaking paint, tower top
    54: (190, 25, 29, 9),     # flaking paint under the right eaves
    55: (144, 21, 20, 20),    # the solar collector
    56: (162, 28, 25, 24),    # flaking paint above the front door
    57: (84, 52, 30, 22),     # the plumber's new pipe and tap
    58: (198, 71, 16, 2),     # the bicycle pump
    59: (161, 53, 27, 35),    # the front door, open
    60: (146, 40, 17, 49),    # flaking paint beside the door
    61: (263, 79, 43, 17),    # the leaf heap
    62: (25, 58, 47, 39),     # the garage, open, with the convertible
    63: (188, 73, 48, 28),    # the bicycle
    64: (199, 93, 99, 16),    # the fence
    65: (123, 65, 18, 52),    # the certificate man
    66: (297, 72, 17, 48),    # the bus stop
}

# ---------------------------------------------------------------------------
# Colours, all entries of the master palette (assets/palette.gpl).

C = {
    'outline': '#2c1c14', 'outline_cool': '#1c2430',
    # sky
    'sky0': '#3c6cc0', 'sky1': '#5a88d0', 'sky2': '#7ca4dc', 'sky3': '#a4c4e8', 'sky4': '#cadcf0',
    'cloud': '#f0f4f8', 'cloud_sh': '#c8d4e4',
    # plaster of the villa
    'wall_hi': '#f6e4b8', 'wall': '#e6cc94', 'wall_sh': '#caa86c', 'wall_dk': '#a4804c',
    # stucco trim
    'trim_hi': '#fcf6e8', 'trim': '#e8dcc4', 'trim_sh': '#c4b496', 'trim_dk': '#988a70',
    # stone of the plinth and steps
    'stone_hi': '#b8ac98', 'stone': '#948874', 'stone_sh': '#70665a', 'stone_dk': '#4c443c',
    # roof
    'tile_hi': '#d8704c', 'tile': '#b44e34', 'tile_sh': '#8a3828', 'tile_dk': '#5c2418',
    'moss': '#70802c', 'moss_dk': '#4c5c20',
    # windows
    'glass_hi': '#a8c8e0', 'glass': '#5c7c98', 'glass_sh': '#3c5068', 'glass_dk': '#243040',
    'curtain': '#e8e0c8', 'curtain_sh': '#b8ac90',
    # wood
    'door_hi': '#a85c3c', 'door': '#803c28', 'door_sh': '#5c281c', 'door_dk': '#3c1a12',
    'brass': '#e8c048', 'brass_sh': '#a07828',
    # garage door
    'gdoor_hi': '#8ca07c', 'gdoor': '#6c8060', 'gdoor_sh': '#4c5c44', 'gdoor_dk': '#34402e',
    'rust': '#a05828', 'rust_dk': '#703818',
    # greens
    'grass_hi': '#98bc50', 'grass': '#74a038', 'grass_sh': '#54802c', 'grass_dk': '#38581c',
    'leaf_hi': '#8cbc48', 'leaf': '#5c9030', 'leaf_sh': '#3c6c24', 'leaf_dk': '#244818',
    'far_hi': '#8cac78', 'far': '#6c8c64', 'far_sh': '#546e54',
    'trunk_hi': '#8c6c50', 'trunk': '#644834', 'trunk_sh': '#443024',
    # ground
    'pave_hi': '#d0c8bc', 'pave': '#b0a89c', 'pave_sh': '#8c857a', 'pave_dk': '#645e56',
    'kerb_hi': '#dcd8d0', 'kerb': '#aca8a0', 'kerb_sh': '#7c7870',
    'road_hi': '#6c6c6c', 'road': '#545454', 'road_sh': '#404040',
    'flag_hi': '#d4c4a4', 'flag': '#b8a484', 'flag_sh': '#8c7c64',
    'cobble_hi': '#aca496', 'cobble': '#8c8478', 'cobble_sh': '#686258',
    # autumn leaves
    'au_hi': '#f0c048', 'au': '#e09030', 'au_sh': '#b86424', 'au_dk': '#7c4018',
    # fence
    'fence_hi': '#b08050', 'fence': '#886038', 'fence_sh': '#644424', 'fence_dk': '#442c18',
    # metal
    'chrome_hi': '#e8ecf0', 'chrome': '#a8b0b8', 'chrome_sh': '#707880',
    'tyre': '#34302c', 'tyre_hi': '#5c5650',
    'bike': '#2c7c5c', 'bike_hi': '#48a47c', 'bike_sh': '#1c5440',
    'pump': '#e03828', 'pump_hi': '#ff7858', 'pump_sh': '#9c2018',
    'copper_hi': '#f0a868', 'copper': '#c87840', 'copper_sh': '#8c4c24',
    'hose': '#48a040', 'hose_hi': '#78c860', 'hose_sh': '#2c6c28',
    'solar': '#283c78', 'solar_hi': '#5878c0', 'solar_sh': '#18244c',
    'sign_y': '#f0d020', 'sign_y_sh': '#c0a010', 'sign_g': '#208048',
    'white': '#f4f4ec',
    # the certificate man
    'loden_hi': '#70985c', 'loden': '#4c7440', 'loden_sh': '#345430',
    'trouser': '#a89878', 'trouser_sh': '#7c7058',
    'skin_hi': '#f8c898', 'skin': '#e0a070', 'skin_sh': '#b07048',
    'hair': '#8c8c88', 'hair_sh': '#5c5c58',
    'shoe': '#4c3424',
    # the convertible
    'car_hi': '#fff070', 'car': '#f0c820', 'car_sh': '#b88c10', 'car_dk': '#7c5c0c',
    'inside': '#3c3430', 'inside_sh': '#282220', 'inside_hi': '#584c44',
    'lamp': '#fcf8d8',
}

# ---------------------------------------------------------------------------
# A small SVG writer. Everything has crisp edges: the picture is mapped to
# the palette pixel by pixel, and pieces must have clean transparent edges.


def f(v):
    s = '%.2f' % v
    s = s.rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def pts(points):
    return ' '.join('%s,%s' % (f(x), f(y)) for x, y in points)


class Layer:
    def __init__(self, name):
        self.name = name
        self.items = []
        self.attrs = ''

    def add(self, s):
        self.items.append(s)

    def rect(self, x, y, w, h, fill, extra=''):
        if w <= 0 or h <= 0:
            return
        self.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"%s/>'
                 % (f(x), f(y), f(w), f(h), fill, extra))

    def px(self, x, y, fill):
        self.rect(x, y, 1, 1, fill)

    def poly(self, points, fill, extra=''):
        self.add('<polygon points="%s" fill="%s"%s/>' % (pts(points), fill, extra))

    def line(self, p, q, fill, w=1.0, cap='butt'):
        self.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" '
                 'stroke-linecap="%s"/>' % (f(p[0]), f(p[1]), f(q[0]), f(q[1]), fill, f(w), cap))

    def polyline(self, points, fill, w=1.0):
        self.add('<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" '
                 'stroke-linejoin="round" stroke-linecap="round"/>' % (pts(points), fill, f(w)))

    def ellipse(self, cx, cy, rx, ry, fill, extra=''):
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s/>'
                 % (f(cx), f(cy), f(rx), f(ry), fill, extra))

    def circle(self, cx, cy, r, fill, extra=''):
        self.add('<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (f(cx), f(cy), f(r), fill, extra))

    def ring(self, cx, cy, r, fill, w):
        self.add('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s"/>'
                 % (f(cx), f(cy), f(r), fill, f(w)))

    def path(self, d, fill, extra=''):
        self.add('<path d="%s" fill="%s"%s/>' % (d, fill, extra))

    def open(self, attrs=''):
        self.add('<g%s>' % attrs)

    def close(self):
        self.add('</g>')


class Picture:
    def __init__(self):
        self.defs = []
        self.layers = []
        self.clip_n = 0

    def layer(self, name):
        lay = Layer(name)
        self.layers.append(lay)
        return lay

    def clip(self, shape):
        self.clip_n += 1
        cid = 'c%d' % self.clip_n
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, shape))
        return cid

    def clip_poly(self, points):
        return self.clip('<polygon points="%s"/>' % pts(points))

    def clip_rect(self, x, y, w, h):
        return self.clip('<rect x="%s" y="%s" width="%s" height="%s"/>' % (f(x), f(y), f(w), f(h)))

    def gradient(self, gid, stops, x1=0, y1=0, x2=0, y2=1):
        s = ''.join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in stops)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s'
                         '</linearGradient>' % (gid, f(x1), f(y1), f(x2), f(y2), s))

    def svg(self):
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               '<!-- The front of the villa, room 3. Generated by haus.py beside this file: '
               'change the script and run it again rather than editing this file. -->',
               '<svg xmlns="http://www.w3.org/2000/svg" '
               'xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape" '
               'width="%d" height="%d" viewBox="0 0 %d %d" shape-rendering="crispEdges">'
               % (W, H, W, H),
               '<defs>'] + self.defs + ['</defs>']
        for lay in self.layers:
            out.append('<g id="%s" inkscape:groupmode="layer" inkscape:label="%s"%s>'
                       % (lay.name, lay.name, lay.attrs))
            out.extend(lay.items)
            out.append('</g>')
        out.append('</svg>')
        return '\n'.join(out) + '\n'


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
            sx = x - 2 - 5 if side == 'l' else x + w + 2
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
    # trunk and branches
    lay.poly([(272, 92), (276, 60), (274, 44), (279, 44), (282, 58), (286, 44), (290, 46),
              (286, 62), (289, 92)], C['trunk'])
    lay.poly([(272, 92), (276, 60), (274, 44), (276, 44), (278, 62), (276, 92)], C['trunk_hi'])
    lay.poly([(285, 92), (286, 62), (290, 46), (291, 47), (288, 64), (289, 92)], C['trunk_sh'])
    lay.poly([(270, 93), (272, 89), (277, 91)], C['trunk'])
    lay.poly([(286, 91), (290, 88), (293, 93)], C['trunk_sh'])
    for y in range(64, 90, 5):
        lay.px(280 + (y % 3), y, C['trunk_sh'])
    foliage(lay, 282, 30, 40, 30, rng, n=260)
    foliage(lay, 252, 44, 14, 12, rng, n=40)
    foliage(lay, 312, 44, 14, 14, rng, n=40)
    # a few yellowing leaves: it is autumn
    for _ in range(40):
        a = rng.random() * 2 * math.pi
        r = math.sqrt(rng.random())
        x = 282 + math.cos(a) * r * 36
        y = 30 + math.sin(a) * r * 26
        lay.px(x, y, rng.choice([C['au'], C['au_hi'], C['au_sh']]))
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
    # driveway to the garage: cobbles
    lay.poly([(27, 96), (70, 96), (72, 110), (25, 110)], C['cobble'])
    for y in range(96, 110, 2):
        off = (y // 2) % 2 * 2
        for x in range(26 + off, 72, 4):
            lay.rect(x, y, 3, 1, C['cobble_hi'])
            lay.rect(x + 3, y, 1, 2, C['cobble_sh'])
        lay.rect(26, y + 1, 46, 1, C['cobble_sh'])
    lay.line((27, 96), (25, 110), C['grass_dk'], 1)
    lay.line((70, 96), (72, 110), C['grass_dk'], 1)
    # the path to the door: flagstones
    lay.poly([(156, 96), (193, 96), (195, 110), (154, 110)], C['flag_sh'])
    stones = [(157, 96, 11, 3), (169, 96, 9, 3), (179, 96, 13, 3),
              (156, 100, 8, 4), (165, 100, 13, 4), (179, 100, 14, 4),
              (155, 105, 14, 5), (170, 105, 10, 5), (181, 105, 13, 5)]
    for sx, sy, sw, sh in stones:
        lay.rect(sx, sy, sw, sh - 1, C['flag'])
        lay.rect(sx, sy, sw, 1, C['flag_hi'])
        lay.rect(sx, sy, 1, sh - 1, C['flag_hi'])
        speckle(lay, sx, sy + 1, sw, sh - 2, [C['flag_sh'], C['flag_hi']], 0.12, rng)
    # the pavement, in perspective toward a vanishing point above the street
    vx, vy = 160, -60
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
    # hedge left of the driveway
    lay.rect(0, 92, 25, 17, C['leaf_dk'])
    foliage(lay, 12, 97, 14, 7, rng, n=60)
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
    window(lay, 109, 34, 13, 14, rng, pediment=True, shutters=('l', 'r'))
    quoins(lay, 96, 12, 88, 2, rng)
    quoins(lay, 131, 12, 88, 1, rng)
    # the tower stands forward a little: its shadow on the centre wing
    lay.rect(134, 45, 2, 43, C['wall_sh'])
    lay.rect(134, 45, 1, 43, C['wall_dk'])

    # string course between the floors, all along the front
    cornice(lay, 70, 50, 170, rng, dentils=False)

    # upper floor of the right block
    window(lay, 168, 32, 13, 14, rng, pediment=True)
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
    # surround
    lay.rect(158, 51, 32, 37, C['trim'])
    lay.rect(158, 51, 1, 37, C['trim_hi'])
    lay.rect(189, 51, 1, 37, C['trim_sh'])
    lay.rect(156, 47, 36, 2, C['trim_hi'])
    lay.rect(156, 49, 36, 2, C['trim'])
    lay.rect(157, 51, 34, 1, C['trim_sh'])
    lay.poly([(171, 51), (177, 51), (176, 54), (172, 54)], C['trim_hi'])   # keystone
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
    x, y, w, h = 30, 66, 37, 30
    lay.rect(x, y, w, h, C['gdoor'])
    for xx in range(x, x + w, 3):
        lay.rect(xx, y, 1, h, C['gdoor_hi'])
        lay.rect(xx + 2, y, 1, h, C['gdoor_sh'])
    lay.rect(x, y, w, 1, C['gdoor_dk'])
    lay.rect(x, y + h - 1, w, 1, C['gdoor_dk'])
    # rust: streaks from the top, a patch at the bottom, a dent
    for rx, ry, rl in ((33, 67, 7), (47, 67, 4), (58, 67, 9), (62, 80, 5)):
        lay.rect(rx, ry, 1, rl, C['rust'])
        lay.px(rx, ry + rl, C['rust_dk'])
    lay.poly([(31, 96), (34, 90), (40, 92), (45, 89), (49, 93), (56, 91), (60, 96)], C['rust'])
    lay.poly([(33, 96), (36, 93), (41, 94), (46, 92), (50, 95), (55, 96)], C['rust_dk'])
    lay.ellipse(52, 78, 3, 2, C['gdoor_sh'])
    lay.ellipse(51.5, 77.5, 2, 1, C['gdoor_hi'])
    # handle
    lay.rect(46, 86, 6, 2, C['chrome_sh'])
    lay.rect(46, 86, 6, 1, C['chrome'])



class Pixels:
    """Pixel-exact drawing for the small pieces: a map of (x, y) to colour,
    written out as runs of one row."""

    def __init__(self, rect):
        self.x0, self.y0, self.w, self.h = rect
        self.p = {}

    def inside(self, x, y):
        return self.x0 <= x < self.x0 + self.w and self.y0 <= y < self.y0 + self.h

    def set(self, x, y, c):
        x, y = int(round(x)), int(round(y))
        if self.inside(x, y):
            self.p[(x, y)] = c

    def get(self, x, y):
        return self.p.get((int(x), int(y)))

    def clear(self, x, y):
        self.p.pop((int(x), int(y)), None)

    def hline(self, x0, x1, y, c):
        for x in range(int(x0), int(x1) + 1):
            self.set(x, y, c)

    def vline(self, x, y0, y1, c):
        for y in range(int(y0), int(y1) + 1):
            self.set(x, y, c)

    def fill(self, x, y, w, h, c):
        for yy in range(int(y), int(y + h)):
            for xx in range(int(x), int(x + w)):
                self.set(xx, yy, c)

    def disc(self, cx, cy, rx, ry, c):
        for yy in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for xx in range(int(cx - rx) - 1, int(cx + rx) + 2):
                if ((xx + 0.5 - cx) / rx) ** 2 + ((yy + 0.5 - cy) / ry) ** 2 <= 1.0:
                    self.set(xx, yy, c)

    def emit(self, lay):
        for y in range(self.y0, self.y0 + self.h):
            x = self.x0
            while x < self.x0 + self.w:
                c = self.p.get((x, y))
                if c is None:
                    x += 1
                    continue
                x1 = x
                while x1 + 1 < self.x0 + self.w and self.p.get((x1 + 1, y)) == c:
                    x1 += 1
                lay.rect(x, y, x1 - x + 1, 1, c)
                x = x1 + 1


def flaking(px, rng, keep_out=(), patches=4, grime=0.5, damp_rows=0, cracks=2, bricks=True,
            streak_from=()):
    """Run-down plaster on a piece of the facade: grime, patches where the paint
    has come off down to grey render or brick, curled edges, cracks and rising
    damp. keep_out lists rectangles (glass) that stay transparent."""
    x0, y0, w, h = px.x0, px.y0, px.w, px.h

    def free(x, y):
        if not px.inside(x, y):
            return False
        for kx, ky, kw, kh in keep_out:
            if kx <= x < kx + kw and ky <= y < ky + kh:
                return False
        return True

    # grime: streaks running down from ledges, thinning out
    for sx, sy, ln in streak_from:
        for y in range(sy, sy + ln):
            t = (y - sy) / float(ln)
            for x in range(sx - 1, sx + 2):
                if free(x, y) and rng.random() > t * 0.9 + (0.3 if x != sx else 0):
                    px.set(x, y, C['wall_sh'] if rng.random() > 0.3 else C['wall_dk'])
    for _ in range(int(w * h * grime * 0.12)):
        x, y = x0 + rng.randrange(w), y0 + rng.randrange(h)
        if free(x, y):
            px.set(x, y, rng.choice([C['wall_sh'], C['wall_sh'], C['wall_dk']]))
    # peeled patches
    for i in range(patches):
        cx = x0 + rng.uniform(0.15, 0.85) * w
        cy = y0 + rng.uniform(0.2, 0.8) * h
        r = rng.uniform(2.5, 5.5)
        ry = r * rng.uniform(0.6, 1.1)
        wob = [rng.uniform(0.7, 1.25) for _ in range(9)]
        cells = []
        for y in range(int(cy - ry - 2), int(cy + ry + 3)):
            for x in range(int(cx - r - 2), int(cx + r + 3)):
                a = math.atan2((y + 0.5 - cy) / ry, (x + 0.5 - cx) / r)
                k = wob[int((a + math.pi) / (2 * math.pi) * 9) % 9]
                d = math.hypot((x + 0.5 - cx) / (r * k), (y + 0.5 - cy) / (ry * k))
                if d <= 1.0 and free(x, y):
                    cells.append((x, y))
        cellset = set(cells)
        for x, y in cells:
            px.set(x, y, C['stone_hi'] if (x + y) % 5 else C['stone'])
        if bricks and len(cells) > 14:
            for x, y in cells:
                row = (y - y0) // 2
                if (y - y0) % 2 == 1 or (x + row * 2) % 5 == 0:
                    px.set(x, y, C['stone_sh'])
                else:
                    px.set(x, y, C['tile_sh'] if (x // 5 + row) % 3 else C['tile'])
        for x, y in cells:
            # curled paint on the upper left rim, a shadow on the lower right
            if (x - 1, y) not in cellset or (x, y - 1) not in cellset:
                px.set(x, y, C['stone_dk'])
            if ((x + 1, y) not in cellset or (x, y + 1) not in cellset) and free(x + 1, y + 1):
                if (x + 1, y + 1) not in cellset:
                    px.set(x + 1, y + 1, C['wall_hi'])
    # cracks: a wandering dark line
    for _ in range(cracks):
        x = x0 + rng.uniform(0.2, 0.8) * w
        y = y0 + rng.uniform(0.0, 0.4) * h
        for _ in range(int(h * 0.8)):
            if free(x, y):
                px.set(x, y, C['stone_dk'])
            x += rng.choice([-1, 0, 0, 1])
            y += 1
            if rng.random() < 0.15 and free(x + 1, y):
                px.set(x + 1, y, C['wall_dk'])
    # rising damp at the foot of the wall: a dark band with a wavy top edge
    # and white salt blooms
    if damp_rows:
        for x in range(x0, x0 + w):
            top = y0 + h - damp_rows + int(2.5 * math.sin(x * 0.7) + rng.uniform(-1, 1))
            for y in range(top, y0 + h):
                if free(x, y):
                    px.set(x, y, C['wall_dk'] if y > top + 1 else C['wall_sh'])
            if free(x, top) and rng.random() < 0.3:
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
    lay.rect(0, VIEW_H, W, H - VIEW_H, '#000000')


PIECE_DRAW = {}


def piece(h):
    def deco(fn):
        PIECE_DRAW[h] = fn
        return fn
    return deco



@piece(53)
def flakes_tower(pic, lay, rng, x, y, w, h):
    px = Pixels((x, y, w, h))
    glass = [(105, 18, 5, 9), (121, 18, 5, 9)]
    flaking(px, rng, keep_out=glass, patches=4, grime=0.7, cracks=1,
            streak_from=[(103, 16, 9), (112, 16, 10), (118, 16, 8), (128, 16, 9)])
    # the cornice above has lost bits of its brackets
    for bx in (101, 108, 116, 125):
        px.set(bx, 14, C['wall_dk'])
        px.set(bx + 1, 14, C['wall_dk'])
        px.set(bx, 15, C['stone_dk'])
    px.emit(lay)


@piece(54)
def flakes_eaves(pic, lay, rng, x, y, w, h):
    px = Pixels((x, y, w, h))
    glass = [(196, 32, 13, 2)]
    flaking(px, rng, keep_out=glass, patches=3, grime=0.8, cracks=0, bricks=False,
            streak_from=[(192, 28, 6), (199, 28, 4), (213, 28, 6), (217, 28, 6)])
    for bx in range(191, 218, 5):
        px.set(bx, 26, C['wall_dk'])
    px.emit(lay)


@piece(56)
def flakes_door(pic, lay, rng, x, y, w, h):
    px = Pixels((x, y, w, h))
    glass = [(168, 32, 13, 14)]
    flaking(px, rng, keep_out=glass, patches=5, grime=0.6, cracks=2,
            streak_from=[(164, 29, 18), (184, 29, 18), (170, 48, 3), (178, 48, 3)])
    px.emit(lay)


@piece(60)
def flakes_corner(pic, lay, rng, x, y, w, h):
    px = Pixels((x, y, w, h))
    flaking(px, rng, patches=4, grime=0.6, damp_rows=14, cracks=2,
            streak_from=[(148, 44, 20), (155, 44, 14), (160, 55, 22)])
    px.emit(lay)


@piece(55)
def solar_collector(pic, lay, rng, x, y, w, h):
    """New: a collector on the roof, frame shining, glass deep blue."""
    px = Pixels((x, y, w, h))
    # shadow on the tiles below and right of it
    for yy in range(25, 39):
        px.set(160, yy, C['tile_dk'])
    px.hline(146, 160, 38, C['tile_dk'])
    # panel: frame and two fields of glass
    px.fill(145, 23, 15, 15, C['chrome_sh'])
    px.hline(145, 159, 23, C['chrome_hi'])
    px.vline(145, 23, 37, C['chrome_hi'])
    px.fill(146, 24, 13, 6, C['solar'])
    px.fill(146, 31, 13, 6, C['solar'])
    for yy in range(24, 37):
        if yy != 30:
            px.set(152, yy, C['solar_sh'])
    # reflections
    for i in range(4):
        px.set(147 + i, 28 - i, C['solar_hi'])
        px.set(148 + i, 35 - i, C['solar_hi'])
    px.set(147, 24, C['chrome_hi'])
    px.hline(146, 158, 30, C['chrome'])
    # feet on the roof and the copper pipes into the wall
    px.fill(147, 38, 2, 2, C['chrome_sh'])
    px.fill(156, 38, 2, 2, C['chrome_sh'])
    px.hline(160, 163, 26, C['copper_hi'])
    px.hline(160, 163, 27, C['copper_sh'])
    px.hline(160, 163, 33, C['copper_hi'])
    px.hline(160, 163, 34, C['copper_sh'])
    px.emit(lay)


@piece(57)
def plumber_mark(pic, lay, rng, x, y, w, h):
    """New after the plumber's visit: a shining copper pipe with a garden tap
    and a hose reel on the wall."""
    px = Pixels((x, y, w, h))
    # copper pipe from under the string course down into the plinth
    px.hline(87, 104, 56, C['copper_hi'])
    px.hline(87, 104, 57, C['copper_sh'])
    px.vline(103, 56, 73, C['copper_hi'])
    px.vline(104, 56, 73, C['copper_sh'])
    px.set(104, 56, C['copper'])
    for cy in (60, 68):
        px.hline(102, 105, cy, C['chrome_sh'])       # pipe clips
    # brass tap sticking out to the left
    px.fill(99, 63, 4, 2, C['brass'])
    px.hline(99, 102, 63, C['brass'])
    px.hline(99, 102, 64, C['brass_sh'])
    px.fill(100, 61, 2, 2, C['brass'])
    px.set(100, 61, C['pump_hi'])
    px.set(101, 61, C['pump'])
    px.vline(99, 65, 66, C['brass_sh'])
    # hose reel on the annex wall, the hose coiled on it
    px.fill(88, 59, 8, 1, C['chrome'])
    px.vline(91, 58, 59, C['chrome_sh'])
    for r, c in ((6.0, C['hose_sh']), (5.0, C['hose']), (4.0, C['hose_hi']), (3.0, C['hose']),
                 (2.0, C['hose_sh'])):
        px.disc(91.5, 66.0, r, r * 0.95, c)
    px.fill(91, 65, 2, 2, C['chrome_sh'])
    # the hose runs to the tap
    for xx, yy in ((96, 67), (97, 67), (98, 66), (99, 67)):
        px.set(xx, yy, C['hose'])
    # a small enamel sign: W for the water main
    px.fill(106, 58, 5, 5, C['white'])
    px.hline(106, 110, 62, C['chrome_sh'])
    for xx, yy in ((107, 59), (107, 60), (108, 61), (109, 60), (109, 59), (110, 61), (111, 60), (111, 59)):
        if xx <= 110:
            px.set(xx, yy, C['solar_hi'])
    px.emit(lay)


@piece(58)
def pump(pic, lay, rng, x, y, w, h):
    """The bicycle pump lying across saddle and handlebar: only two rows, so
    it is drawn in the brightest red of the picture."""
    px = Pixels((x, y, w, h))
    px.set(198, 71, C['tyre_hi'])
    px.set(198, 72, C['tyre'])
    px.set(199, 71, C['tyre'])
    px.set(199, 72, C['tyre'])
    px.hline(200, 210, 71, C['pump_hi'])
    px.hline(200, 210, 72, C['pump'])
    px.set(205, 72, C['pump_sh'])
    px.set(211, 71, C['chrome_hi'])
    px.set(211, 72, C['chrome_sh'])
    px.set(212, 71, C['tyre_hi'])
    px.set(212, 72, C['tyre'])
    px.set(213, 72, C['tyre'])
    px.emit(lay)


@piece(59)
def door_open(pic, lay, rng, x, y, w, h):
    """The front door standing open: the leaves turned inward, the hall behind
    in warm lamplight with its tiled floor."""
    px = Pixels((x, y, w, h))
    # hall: back wall, dado, floor in perspective
    px.fill(161, 53, 27, 35, C['inside'])
    px.fill(164, 56, 21, 20, C['inside_hi'])
    px.fill(164, 66, 21, 1, C['inside'])
    for yy in range(67, 76):
        px.hline(164, 184, yy, C['door_sh'])
    px.hline(164, 184, 67, C['door'])
    # a picture on the back wall and the lamp's glow
    px.fill(170, 58, 9, 6, C['door_dk'])
    px.fill(171, 59, 7, 4, C['far'])
    px.fill(171, 61, 7, 2, C['grass_sh'])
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
    px.emit(lay)


@piece(61)
def leaf_heap(pic, lay, rng, x, y, w, h):
    """Dry chestnut leaves raked into a heap."""
    px = Pixels((x, y, w, h))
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
        if (xx, yy) not in px.p:
            px.set(xx, yy, rng.choice([C['au'], C['au_sh'], C['au_hi']]))
    px.emit(lay)


@piece(62)
def garage_open(pic, lay, rng, x, y, w, h):
    """The garage with its door swung up, and in it the convertible that the
    player must not drive."""
    px = Pixels((x, y, w, h))
    x0, y0, x1, y1 = 30, 66, 66, 95
    # dark inside, a little lighter toward the back wall
    px.fill(x0, y0, x1 - x0 + 1, y1 - y0 + 1, C['inside_sh'])
    px.fill(x0 + 3, y0 + 4, x1 - x0 - 5, 14, C['inside'])
    # shelf with cans on the back wall
    px.hline(x0 + 3, x0 + 12, y0 + 9, C['inside_hi'])
    for cx_ in (x0 + 4, x0 + 7, x0 + 10):
        px.fill(cx_, y0 + 6, 2, 3, C['rust'])
    # the raised door under the ceiling
    px.fill(x0, y0, x1 - x0 + 1, 3, C['gdoor_sh'])
    px.hline(x0, x1, y0 + 3, C['gdoor_dk'])
    for xx in range(x0, x1 + 1, 3):
        px.set(xx, y0 + 1, C['gdoor'])
    # the convertible, seen from the front
    car_x0, car_x1 = 33, 63
    mid = (car_x0 + car_x1) / 2.0
    # tyres
    px.fill(car_x0 + 1, 89, 5, 7, C['tyre'])
    px.fill(car_x1 - 5, 89, 5, 7, C['tyre'])
    px.hline(car_x0 + 2, car_x0 + 4, 89, C['tyre_hi'])
    px.hline(car_x1 - 4, car_x1 - 2, 89, C['tyre_hi'])
    # windscreen frame and glass, low and raked; seats behind it
    px.fill(car_x0 + 5, 73, car_x1 - car_x0 - 9, 6, C['chrome'])
    px.fill(car_x0 + 6, 74, car_x1 - car_x0 - 11, 4, C['glass'])
    px.hline(car_x0 + 6, car_x1 - 6, 74, C['glass_hi'])
    px.fill(car_x0 + 8, 75, 4, 3, C['door'])
    px.fill(car_x1 - 11, 75, 4, 3, C['door'])
    px.set(mid, 74, C['chrome_sh'])
    # body: bonnet, wings, lamps, grille, bumper
    px.fill(car_x0, 79, car_x1 - car_x0 + 1, 9, C['car'])
    px.hline(car_x0 + 1, car_x1 - 1, 79, C['car_hi'])
    px.hline(car_x0, car_x1, 80, C['car_hi'])
    px.fill(car_x0, 81, 2, 6, C['car_sh'])
    px.fill(car_x1 - 1, 81, 2, 6, C['car_sh'])
    px.hline(car_x0, car_x1, 87, C['car_dk'])
    for lx in (car_x0 + 2, car_x1 - 6):
        px.fill(lx, 82, 5, 3, C['lamp'])
        px.set(lx, 82, C['white'])
        px.hline(lx, lx + 4, 85, C['car_sh'])
    px.fill(mid - 5, 82, 11, 4, C['inside_sh'])
    for xx in range(int(mid - 4), int(mid + 6), 2):
        px.vline(xx, 82, 85, C['chrome_sh'])
    px.fill(car_x0 - 1, 88, car_x1 - car_x0 + 3, 2, C['chrome'])
    px.hline(car_x0 - 1, car_x1 + 1, 88, C['chrome_hi'])
    # number plate
    px.fill(mid - 4, 90, 9, 2, C['white'])
    px.hline(mid - 3, mid + 3, 91, C['chrome_sh'])
    # floor and the shadow under the car
    px.hline(x0, x1, 95, C['stone_dk'])
    px.fill(car_x0 + 6, 90, car_x1 - car_x0 - 11, 5, C['inside_sh'])
    px.fill(mid - 4, 90, 9, 2, C['white'])
    px.emit(lay)


@piece(63)
def bicycle(pic, lay, rng, x, y, w, h):
    """An old touring bicycle, facing right, pump-less saddle and swept-back
    handlebar at the top of the piece so that the pump can rest on them."""
    px = Pixels((x, y, w, h))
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
        px.fill(c[0] - 1, c[1] - 1, 2, 2, C['chrome_hi'])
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
    seg(seat_top, (201.0, 75.0), C['chrome_sh'])
    px.fill(196, 73, 8, 1, C['door_dk'])
    px.fill(197, 74, 6, 1, C['door_sh'])
    px.set(196, 73, C['door_sh'])
    seg(head_top, (218.0, 75.5), C['chrome'])
    seg((218.0, 75.5), (213.0, 74.0), C['chrome'])
    px.fill(211, 73, 3, 1, C['tyre'])
    # chain ring, pedal, lamp, rack
    ring(bb, 2.2, C['chrome_sh'], 1.0)
    px.fill(bb[0] + 1, bb[1] + 2, 3, 1, C['tyre'])
    px.fill(222, 80, 3, 2, C['chrome_hi'])
    seg((190.0, 79.0), (203.0, 79.0), C['chrome_sh'])
    seg((192.0, 79.0), rear, C['chrome_sh'])
    # the combination lock round the seat tube
    px.fill(204, 83, 3, 2, C['brass'])
    px.set(204, 84, C['brass_sh'])
    px.emit(lay)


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
    px = Pixels((x, y, w, h))
    cx = 131.5
    out = C['outline']
    # legs and shoes
    for lx in (127, 133):
        px.fill(lx, 97, 5, 16, out)
        px.fill(lx + 1, 97, 3, 16, C['trouser'])
        px.vline(lx + 3, 98, 112, C['trouser_sh'])
        px.fill(lx - 1 if lx < cx else lx, 113, 6, 3, out)
        px.fill(lx if lx < cx else lx + 1, 113, 4, 2, C['shoe'])
    px.hline(126, 138, 116, C['road_sh'] if False else out)
    px.clear(126, 116)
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
    px.fill(129, 78, 5, 3, C['white'])
    px.vline(131, 79, 83, C['pump'])
    # arms; the left holds the rolled certificate
    px.fill(123, 80, 3, 14, out)
    px.vline(124, 81, 92, C['loden_sh'])
    px.fill(123, 93, 3, 3, C['skin'])
    px.fill(137, 80, 3, 10, out)
    px.vline(138, 81, 88, C['loden'])
    # the certificate: a white roll with a red ribbon across the chest
    for i in range(9):
        px.set(128 + i, 91 - i * 0.5, C['white'])
        px.set(128 + i, 92 - i * 0.5, C['trim_sh'])
    px.set(132, 89, C['pump'])
    px.set(132, 90, C['pump'])
    px.fill(136, 86, 3, 3, C['skin'])
    # head with hat
    px.disc(cx, 73.5, 3.8, 4.3, out)
    px.disc(cx, 73.5, 2.9, 3.5, C['skin'])
    px.set(cx - 2, 72, C['skin_hi'])
    px.set(cx - 1, 72, C['skin_hi'])
    px.set(cx - 1.5, 73, out)
    px.set(cx + 1.5, 73, out)
    px.hline(cx - 1.5, cx + 1.5, 75, C['hair_sh'])          # moustache
    px.set(cx - 1, 76, C['skin_sh'])
    px.set(cx + 1, 76, C['skin_sh'])
    px.set(cx + 3, 74, C['hair'])
    px.set(cx - 3, 74, C['hair'])
    px.fill(cx - 1, 77, 3, 1, C['skin_sh'])
    # hat
    px.hline(cx - 5, cx + 5, 70, out)
    px.hline(cx - 4, cx + 4, 69, C['loden_sh'])
    px.fill(cx - 3, 66, 7, 3, C['loden'])
    px.hline(cx - 3, cx + 3, 65, out)
    px.set(cx - 4, 66, out)
    px.set(cx + 4, 66, out)
    px.vline(cx - 4, 67, 68, out)
    px.vline(cx + 4, 67, 68, out)
    px.hline(cx - 3, cx + 3, 68, C['loden_sh'])
    px.set(cx + 2, 66, C['au_hi'])                          # a feather
    px.set(cx + 3, 65, C['au_hi'])
    px.emit(lay)


@piece(66)
def bus_stop(pic, lay, rng, x, y, w, h):
    """The bus stop: a yellow disc with a green H on a grey pole, the
    timetable in a frame."""
    px = Pixels((x, y, w, h))
    px.vline(304, 86, 118, C['chrome_sh'])
    px.vline(305, 86, 118, C['chrome'])
    px.vline(306, 86, 118, C['chrome_sh'])
    px.hline(303, 307, 119, C['stone_dk'])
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
    px.fill(300, 91, 11, 12, C['chrome_sh'])
    px.fill(301, 92, 9, 10, C['white'])
    for yy in (93, 95, 97, 99):
        px.hline(302, 308 - (yy % 3), yy, C['chrome_sh'])
    px.emit(lay)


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
    pic = Picture()
    background(pic)
    pieces(pic)
    return pic.svg()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    import sys
    out = sys.argv[1] if len(sys.argv) > 1 else here
    with open(os.path.join(out, 'haus.svg'), 'w', encoding='utf-8') as fh:
        fh.write(build())


if __name__ == '__main__':
    main()
