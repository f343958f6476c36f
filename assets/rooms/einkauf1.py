#!/usr/bin/env python3
"""Draws the first shopping street (room 11) and writes einkauf1.svg beside
this file.

    python3 assets/rooms/einkauf1.py

Painted pixel by pixel in code (the art kit, assets/artkit) from seeded random generators.
The street is seen close up: only the ground floor of the houses shows, the
shop doors as tall as the hero (75 px here) with a fanlight over them. On the
left the furniture store "Möbel Göbel", on the right the dry cleaner's, at
the far right the corner where the street leads on to the second shopping
street. The road in front is where the bus stops, its front at x 124.

Layer `background` shows both doors closed; the pieces are 128 the door of
Möbel Göbel open, 129 the dry cleaner's double door open and 130 the bus stop
sign on its pole, always drawn.
"""

import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from artkit import (W, Canvas, fade_rect, fading, hotspot_rects, hotspots, ramp_at, receding,  # noqa: E402
                    text_width, threshold)
from artkit.street import (bulkhead, frame_box, inward_leaf, kerb_and_road, mirrored, pavement, plaster,  # noqa: E402
                           quoins, room_behind, shop_glass, side_street, sign_board, street_depth,
                           street_mouth, tiles, write_room)

ROOM = hotspots(128, 131)
PIECES = hotspot_rects(128, 131)   # 128, 129 the doors, 130 the bus stop

BASE = 110        # foot of the house fronts
KERB = 118        # top of the kerb stone
CORNER = 288      # the corner of the dry cleaner's house

# Colours: palette indices (assets/palette.gpl).
K = dict(
    outline=19,
    # Möbel Göbel: cream plaster, a shop front of dark green wood
    g_wall=[121, 122, 123, 124, 125], green=[232, 233, 234, 235, 236, 237], cream=127,
    # the dry cleaner's: pale grey plaster, white tiles, blue lettering
    c_wall=[203, 204, 205, 206, 207], tile=[205, 206, 250, 252, 253], alu=[202, 204, 205, 206, 207, 252],
    blue=[186, 187, 188, 189, 190], red=[34, 35, 36],
    glass_dk=[28, 29, 30, 31], brass=[211, 212, 213, 214],
    floor=[141, 142, 143],
    sky=[180, 181, 182], brick=[106, 107, 108, 109, 110],
)


def R(name):
    return K[name]


# ---------------------------------------------------------------------------
# Möbel Göbel


GOEBEL_DOOR = PIECES[128]       # (26, 39, 41, 71)
GOEBEL_WIN = (72, 26, 135, 98)  # display window: x0, y0, x1, y1


def goebel_front(cv, rng):
    x0, x1 = 0, 137
    plaster(cv, x0, 0, x1 - x0, BASE, R('g_wall'), 21, level=0.62)
    # rusticated pilaster on the left and the plinth
    for y in range(3, BASE, 6):
        cv.hline(0, 21, y, R('g_wall')[1])
        cv.hline(0, 21, y + 1, R('g_wall')[4])
    cv.vline(22, 0, BASE - 1, R('g_wall')[0])
    cv.rect(0, BASE - 6, 23, 6, 196)
    cv.hline(0, 22, BASE - 6, 198)
    # the house number and a cellar light, weathered into the wall
    def number_and_grate(c):
        c.rect(8, 44, 8, 8, 186)
        c.hline(8, 15, 44, 188)
        c.text(10, 45, '7', 253)
        c.rect(6, 98, 12, 5, 3)
        for x in range(7, 18, 2):
            c.vline(x, 98, 102, 10)
    fading(number_and_grate, hue=0.0, depth=0.5)(cv)
    # the name painted across the front, on a ghost of the old board
    fading(lambda c: c.rect(3, 4, 132, 18, R('green')[1]), hue=0.0, depth=0.6)(cv)
    cv.text((3 + 135 - text_width('MÖBEL GÖBEL', 2)) // 2, 6, 'MÖBEL GÖBEL', R('green')[1], scale=2)
    cv.hline(3, 134, 22, R('g_wall')[0])
    # the shop front: dark green wood round door, fanlights and window
    g = R('green')
    cv.rect(24, 24, 113, BASE - 24, g[2])
    frame_box(cv, 24, 24, 136, BASE - 1, g, 2)
    # fanlights over door and window; the door's looks into the same lit
    # showroom as the door's glass, up to its ceiling with the lamps for sale
    # hanging from it, so that door and fanlight read as one opening, taller
    # than a man
    def over_door(c):
        showroom_wall(c, 27, 65, 27, 36, 0.72, 0.58)
        c.hline(27, 65, 28, 21)
        c.hline(27, 65, 29, 22)
        for lx, shade in ((33, (228, 227, 226)), (46, (93, 92, 91)), (59, (237, 236, 235))):
            pendant_lamp(c, lx, 29, shade)
    for fx0, fx1 in ((27, 65), (72, 135)):
        shop_glass(cv, fx0, 27, fx1 - fx0 + 1, 10, inside=over_door if fx0 == 27 else None, seed=fx0)
        cv.hline(fx0, fx1, 37, g[1])
    for x in range(72, 136, 16):
        cv.vline(x, 27, 36, g[3])
    receding(lambda c: goebel_window(c, rng))(cv)      # the shop window is only to be looked at
    goebel_door_closed(cv)
    # the downpipe between the houses
    cv.vline(138, 0, BASE - 1, 204)
    cv.vline(139, 0, BASE - 1, 206)
    cv.vline(140, 0, BASE - 1, 202)
    for y in range(10, BASE, 25):
        cv.hline(137, 141, y, 201)


def showroom_wall(c, x0, x1, y0, y1, top, bottom):
    """The showroom's back wall, warm in its lamps' light: lighter toward
    the ceiling (top) than down the wall (bottom)."""
    for y in range(y0, y1 + 1):
        t = top + (bottom - top) * (y - y0) / max(1.0, y1 - y0)
        for x in range(x0, x1 + 1):
            c.set(x, y, ramp_at([22, 23, 121, 122], t + 0.12 * (threshold(x, y) - 0.5), x, y))


def pendant_lamp(c, x, y, shade):
    """A lamp for sale hanging on its cord from the showroom's ceiling at row
    y, lit: a shade (light, middle, dark) over a bright bulb, a pool of light
    on the wall under it."""
    c.vline(x, y, y + 1, 20)
    c.hline(x - 1, x + 1, y + 2, shade[0])
    c.hline(x - 2, x + 2, y + 3, shade[1])
    c.set(x + 2, y + 3, shade[2])
    c.hline(x - 3, x + 3, y + 4, shade[2])
    c.set(x - 3, y + 4, shade[1])
    c.hline(x - 1, x + 1, y + 5, 94)
    c.set(x, y + 5, 95)
    for yy in range(y + 5, y + 8):
        for xx in range(x - 3, x + 4):
            if c.get(xx, yy) in (22, 23, 121, 122) and threshold(xx, yy) < 0.6 - 0.1 * abs(xx - x) - 0.1 * (yy - y - 5):
                c.set(xx, yy, 124)


def goebel_window(cv, rng):
    x0, y0, x1, y1 = GOEBEL_WIN
    g = R('green')

    def display(c):
        # a warm showroom: back wall, wooden platform, sofa, standard lamp
        for y in range(y0 + 2, y1 - 9):
            for x in range(x0 + 1, x1):
                t = 0.5 - 0.4 * abs(x - 104) / 32.0
                c.set(x, y, ramp_at([29, 22, 23, 51], t + 0.2 * threshold(x, y), x, y))
        for y in range(y1 - 9, y1 + 1):
            for x in range(x0 + 1, x1):
                c.set(x, y, ramp_at(R('floor'), 0.3 + 0.6 * (y - y1 + 9) / 9.0, x, y))
        c.hline(x0 + 1, x1 - 1, y1 - 9, 139)
        # the sofa, leather, lit from the left
        sofa = Canvas()
        sofa.rect(80, 77, 40, 10, 52)            # back
        sofa.rect(80, 77, 40, 2, 54)
        sofa.rect(77, 81, 6, 12, 51)             # arms
        sofa.rect(117, 81, 6, 12, 50)
        sofa.hline(77, 82, 81, 53)
        sofa.hline(117, 122, 81, 52)
        sofa.rect(83, 86, 34, 5, 53)             # seat cushions
        sofa.hline(83, 116, 86, 55)
        sofa.vline(100, 86, 90, 51)
        sofa.rect(83, 91, 34, 3, 51)
        for lx in (79, 120):
            sofa.rect(lx, 93, 2, 3, 20)
        for bx in range(84, 117, 5):
            sofa.set(bx, 80, 51)
            sofa.set(bx + 2, 83, 51)
        sofa.outline(17)
        c.paste(sofa)
        # standard lamp with its warm shade
        c.vline(128, 46, 96, 211)
        c.hline(125, 131, 97, 210)
        c.poly([(123, 46), (133, 46), (131, 39), (125, 39)], 93)
        c.hline(125, 131, 39, 95)
        c.hline(123, 133, 46, 91)
        for y in range(47, 60):
            for x in range(120, 137):
                if threshold(x, y) < 0.25 - (y - 47) / 60.0 and c.get(x, y) in (29, 22, 23):
                    c.set(x, y, 92)
    def dim_display(c):
        display(c)
        fade_rect(c, x0 + 1, y0 + 13, x1 - x0, y1 - y0 - 12, hue=None, depth=0.4, under=22)
        mirrored(c, x0 + 1, y0 + 13, x1, y1, (31, 30), (195, 194))
    shop_glass(cv, x0 + 1, y0 + 13, x1 - x0, y1 - y0 - 12, inside=dim_display, seed=7)
    cv.rect(x0, y0 + 12, x1 - x0 + 1, 1, g[1])
    # the window bars and the sill
    cv.rect(x0, y1 + 1, x1 - x0 + 1, 2, g[4])
    cv.hline(x0, x1, y1 + 1, g[5])
    bulkhead(cv, x0, x1, y1 + 3, BASE - 3, [g[1], g[2], g[3], g[4]], g[0])


SHOWROOM_FLOOR = 92             # where the showroom's floor meets its back wall, seen through the door


def showroom_things(c):
    """What stands in the showroom behind the door, through its glass or
    through the open door: an armchair, and a lamp glowing on the back wall."""
    chair = Canvas()
    chair.rect(40, 76, 16, 9, 227)
    chair.rect(40, 76, 16, 2, 229)
    chair.rect(38, 82, 4, 10, 226)
    chair.rect(54, 82, 4, 10, 225)
    chair.rect(42, 84, 12, 4, 228)
    chair.vline(39, 92, 95, 20)
    chair.vline(56, 92, 95, 20)
    chair.outline(17)
    c.paste(chair)
    c.disc(58, 56, 3, 2, 94)
    c.disc(58, 56, 5, 4, lambda x, y: 123 if threshold(x, y) < 0.5 else None)
    c.disc(58, 56, 3, 2, 94)
    c.rect(57, 58, 2, 3, 211)


def goebel_door_closed(cv):
    x0, y0, w, h = GOEBEL_DOOR
    x1, y1 = x0 + w - 1, y0 + h - 1
    g = R('green')
    cv.rect(x0, y0, w, h, g[2])
    frame_box(cv, x0, y0, x1, y1, g, 2)
    gx0, gy0, gx1, gy1 = x0 + 4, y0 + 4, x1 - 4, y1 - 12

    def inside(c):
        # the showroom the door opens on, a little dimmer behind the glass
        showroom_wall(c, gx0, gx1, gy0, SHOWROOM_FLOOR - 1, 0.52, 0.22)
        for y in range(SHOWROOM_FLOOR, gy1 + 1):
            for x in range(gx0, gx1 + 1):
                c.set(x, y, ramp_at(R('floor'), 0.15 + 0.4 * (y - SHOWROOM_FLOOR) / 6.0, x, y))
        c.hline(gx0, gx1, SHOWROOM_FLOOR - 1, 20)
        showroom_things(c)
    shop_glass(cv, gx0, gy0, gx1 - gx0 + 1, gy1 - gy0 + 1, inside=inside, seed=29)
    frame_box(cv, gx0 - 1, gy0 - 1, gx1 + 1, gy1 + 1, [g[0], g[1], g[1], g[3], g[4]], 1)
    # kick panel, push bar, opening hours
    cv.rect(x0 + 3, gy1 + 2, w - 6, y1 - gy1 - 4, g[3])
    cv.hline(x0 + 3, x1 - 3, gy1 + 2, g[4])
    cv.hline(x0 + 3, x1 - 3, y1 - 3, g[1])
    br = R('brass')
    cv.hline(x0 + 6, x1 - 6, 75, br[2])
    cv.hline(x0 + 6, x1 - 6, 76, br[0])
    cv.set(x0 + 6, 74, br[1])
    cv.set(x1 - 6, 74, br[1])
    cv.rect(x0 + 13, 52, 15, 9, 252)
    for yy in (54, 56, 58):
        cv.hline(x0 + 15, x0 + 25 - (yy % 3), yy, 204)
    cv.hline(x0, x1, y1, g[0])


def goebel_door_open(rng):
    """The door of Möbel Göbel open: the leaf turned inward at the left, the
    showroom behind it in warm light."""
    cv = Canvas()
    x0, y0, w, h = GOEBEL_DOOR
    x1, y1 = x0 + w - 1, y0 + h - 1
    ox0, oy0, ox1, oy1 = x0 + 2, y0 + 2, x1 - 2, y1 - 1
    floor_top = SHOWROOM_FLOOR
    room_behind(cv, ox0, oy0, ox1, oy1, floor_top, [22, 23, 121, 122], R('floor'), 131, joints=6)
    cv.hline(ox0, ox1, floor_top - 1, 20)
    showroom_things(cv)
    # the door leaf, turned inward against the left jamb
    g = R('green')

    def leaf(k, rel, y):
        if k in (0, 6):
            return g[4] if k == 0 else g[0]
        if 0.06 < rel < 0.82:
            return 30 if (y + k) % 6 else 78
        return g[2]
    inward_leaf(cv, ox0, oy0, oy1, 1, 7, leaf, 0.7, 0.9)
    cv.set(ox0 + 4, 75, R('brass')[2])
    cv.crop_to(*GOEBEL_DOOR)
    return cv


# ---------------------------------------------------------------------------
# The dry cleaner's


CLEAN_DOOR = PIECES[129]           # (204, 38, 51, 72)
CLEAN_WIN_L = (162, 27, 199, 98)
CLEAN_WIN_R = (259, 27, 284, 98)


def cleaner_front(cv, rng):
    x0, x1 = 141, CORNER
    plaster(cv, x0, 0, x1 - x0 + 1, BASE, R('c_wall'), 23, level=0.6)
    # white tiled front round the shop, up to the sign
    tiles(cv, x0, 23, x1, BASE - 1, R('tile'), 205, tw=8, th=5, seed=9)
    cv.rect(x0, BASE - 5, x1 - x0 + 1, 5, 188)
    cv.hline(x0, x1, BASE - 5, 190)
    # the sign: blue letters on white, a red band, a coat hanger
    # the name in blue letters on the plaster, a faded red band under it
    cv.text((158 + 287 - text_width('REINIGUNG', 2)) // 2, 5, 'REINIGUNG', R('blue')[3], scale=2)
    cv.hline(158, 286, 20, R('red')[2])
    # the windows are only to be looked at: they recede
    receding(lambda c: cleaner_window(c, CLEAN_WIN_L, rng, garments=True))(cv)
    receding(lambda c: cleaner_window(c, CLEAN_WIN_R, rng, garments=False))(cv)
    for (x0, y0, x1, y1), hue in ((CLEAN_WIN_L, None), (CLEAN_WIN_R, 0.0)):
        fade_rect(cv, x0, y0, x1 - x0 + 1, y1 - y0 + 1, hue=hue, depth=0.35, under=205)
        mirrored(cv, x0, y0, x1, y1, (254, 207), (204, 205), period=40, width=8)
    # fanlight over the door
    shop_glass(cv, CLEAN_DOOR[0] + 2, 27, CLEAN_DOOR[2] - 4, 9, seed=5)
    frame_box(cv, CLEAN_DOOR[0], 25, CLEAN_DOOR[0] + CLEAN_DOOR[2] - 1, 37, R('alu'), 2)
    cleaner_door_closed(cv)
    # the corner of the house: stone quoins
    quoins(cv, CORNER, 0, BASE, side=-1)
    cv.vline(CORNER + 1, 0, BASE - 1, 193)


def cleaner_window(cv, box, rng, garments):
    x0, y0, x1, y1 = box
    frame_box(cv, x0 - 2, y0 - 2, x1 + 2, y1 + 2, R('alu'), 2)

    def inside(c):
        # a bright shop under strip lights
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                c.set(x, y, ramp_at([204, 205, 206, 207], 0.8 - 0.5 * (y - y0) / (y1 - y0), x, y))
        c.hline(x0, x1, y0 + 2, 253)
        if garments:
            c.hline(x0, x1, y0 + 9, 202)
            colours = [(253, 14, 12), (78, 77, 76), (31, 30, 29), (230, 229, 228), (253, 14, 12),
                       (125, 124, 123)]
            for i, gx in enumerate(range(x0 + 1, x1 - 4, 6)):
                hi, mid, sh = colours[i % len(colours)]
                length = 26 + (i * 7) % 14
                c.set(gx + 2, y0 + 8, 202)
                c.set(gx + 2, y0 + 10, 202)
                c.poly([(gx + 2.5, y0 + 10), (gx + 6, y0 + 13), (gx + 6, y0 + 11 + length),
                        (gx - 1, y0 + 11 + length), (gx - 1, y0 + 13)], mid)
                c.vline(gx - 1, y0 + 13, y0 + 10 + length, hi)
                c.vline(gx + 5, y0 + 13, y0 + 10 + length, sh)
                c.vline(gx + 2, y0 + 13, y0 + 10 + length, sh)
                # the cleaner's foil over it
                c.stepped_line(gx, y0 + 16, gx + 4, y0 + 24, 254)
        else:
            # a poster: a shirt on a hanger (no price: nothing here is
            # bought through the window)
            c.rect(x0 + 3, y0 + 14, x1 - x0 - 5, 40, 253)
            c.poly([(x0 + 8, y0 + 22), (x0 + 11, y0 + 19), (x0 + 18, y0 + 19), (x0 + 21, y0 + 22),
                    (x0 + 19, y0 + 24), (x0 + 18, y0 + 23), (x0 + 18, y0 + 36), (x0 + 11, y0 + 36),
                    (x0 + 11, y0 + 23), (x0 + 10, y0 + 24)], 78)
            c.vline(x0 + 14, y0 + 20, y0 + 36, 253)
            c.rect(x0 + 3, y0 + 14, x1 - x0 - 5, 1, 205)
    shop_glass(cv, x0, y0, x1 - x0 + 1, y1 - y0 + 1, inside=inside, tint=(204, 205, 206),
               streaks=(254, 207), seed=x0)
    cv.rect(x0 - 3, y1 + 3, x1 - x0 + 7, 2, R('alu')[3])
    cv.hline(x0 - 3, x1 + 3, y1 + 3, R('alu')[5])


def cleaner_door_closed(cv):
    x0, y0, w, h = CLEAN_DOOR
    x1, y1 = x0 + w - 1, y0 + h - 1
    a = R('alu')
    cv.rect(x0, y0, w, h, a[2])
    frame_box(cv, x0, y0, x1, y1, a, 2)
    half = (w - 4) // 2
    for lx in (x0 + 2, x0 + 2 + half):
        lx1 = lx + half - 1
        frame_box(cv, lx, y0 + 2, lx1, y1 - 1, a, 2)
        gx0, gy0, gx1, gy1 = lx + 3, y0 + 5, lx1 - 3, y1 - 5

        def inside(c, gx0=gx0, gy0=gy0, gx1=gx1, gy1=gy1):
            for y in range(gy0, gy1 + 1):
                for x in range(gx0, gx1 + 1):
                    c.set(x, y, ramp_at([203, 204, 205, 206], 0.75 - 0.6 * (y - gy0) / (gy1 - gy0), x, y))
            # the counter inside
            c.rect(gx0, gy0 + 40, gx1 - gx0 + 1, 14, R('blue')[3])
            c.hline(gx0, gx1, gy0 + 40, 253)
        shop_glass(cv, gx0, gy0, gx1 - gx0 + 1, gy1 - gy0 + 1, inside=inside, tint=(204, 205, 206),
                   streaks=(254, 207), seed=lx)
        # pull handle
        hx = lx1 - 4 if lx == x0 + 2 else lx + 4
        cv.vline(hx, 64, 80, a[5])
        cv.vline(hx + 1, 64, 80, a[1])
    # the shop's logo on the glass: a hanger on a blue disc
    cv.disc(229.5, 52, 5, 5, R('blue')[2])
    cv.stepped_line(226, 54, 229, 51, 253)
    cv.stepped_line(229, 51, 233, 54, 253)
    cv.hline(226, 233, 54, 253)
    cv.set(229, 50, 253)


def cleaner_door_open(rng):
    """The dry cleaner's double door open: both leaves turned inward, the
    counter with its bell and the rack of cleaned clothes behind."""
    cv = Canvas()
    x0, y0, w, h = CLEAN_DOOR
    x1, y1 = x0 + w - 1, y0 + h - 1
    ox0, oy0, ox1, oy1 = x0 + 2, y0 + 2, x1 - 2, y1 - 1
    floor_top = 90
    for y in range(oy0, oy1 + 1):
        for x in range(ox0, ox1 + 1):
            if y < floor_top:
                cv.set(x, y, ramp_at([203, 204, 205, 206, 207], 0.85 - 0.55 * (y - oy0) / 50.0, x, y))
            else:
                chk = ((x - ox0 + (y - floor_top) * 0) // 5 + (y - floor_top) // 3) % 2
                cv.set(x, y, 253 if chk else 204)
    cv.hline(ox0, ox1, floor_top - 1, 202)
    cv.hline(ox0, ox1, oy0 + 2, 254)
    # the rack of clothes in foil along the back wall
    cv.hline(ox0 + 6, ox1 - 6, 50, 202)
    for i, gx in enumerate(range(ox0 + 8, ox1 - 8, 5)):
        c = [(78, 76), (253, 13), (30, 29), (229, 227), (253, 13)][i % 5]
        cv.rect(gx, 52, 4, 22 + (i % 3) * 4, c[0])
        cv.vline(gx + 3, 52, 73 + (i % 3) * 4, c[1])
        cv.set(gx + 1, 51, 202)
    # the counter with a bell
    cv.rect(ox0 + 8, 76, ox1 - ox0 - 16, 14, R('blue')[3])
    cv.hline(ox0 + 8, ox1 - 8, 76, 253)
    cv.hline(ox0 + 8, ox1 - 8, 77, 252)
    cv.hline(ox0 + 8, ox1 - 8, 89, R('blue')[1])
    cv.disc(229.5, 74.5, 2.5, 1.8, R('brass')[2])
    cv.set(229, 73, R('brass')[3])
    # the leaves, turned inward against the jambs
    a = R('alu')

    def leaf(k, rel, y):
        if k in (0, 5) or rel < 0.05 or rel > 0.93:
            return a[4] if k == 0 else a[1]
        return 206 if (y + k) % 7 else 254
    inward_leaf(cv, ox0, oy0, oy1, 1, 6, leaf)
    inward_leaf(cv, ox1, oy0, oy1, -1, 6, leaf)
    cv.crop_to(*CLEAN_DOOR)
    return cv


# ---------------------------------------------------------------------------
# The corner: the street leads on to the second shopping street


def corner_view(cv, rng):
    side_street(cv, CORNER + 2, W - 1, W - 1, BASE, 61)
    # the houses down the side street are far off: their windows faint
    for y in range(10, 94):
        for x in range(CORNER + 2, W):
            c = cv.get(x, y)
            if c in (29, 78, 124):
                cv.set(x, y, {29: 106, 78: 107, 124: 108}[c])
    # an awning down the street
    for x in range(CORNER + 2, W):
        cv.vline(x, 78, 82, R('red')[1] if (x // 3) % 2 else R('red')[2])
    cv.hline(CORNER + 2, W - 1, 83, R('red')[0])
    # the street sign on its post at the corner
    cv.vline(295, 52, BASE + 5, 204)
    cv.vline(296, 52, BASE + 5, 206)
    cv.rect(291, 50, 22, 7, 253)
    cv.rect(292, 51, 20, 5, R('blue')[2])
    cv.stepped_line(295, 53, 308, 53, 253)
    cv.set(307, 52, 253)
    cv.set(307, 54, 253)
    cv.set(306, 51, 253)
    cv.set(306, 55, 253)


# ---------------------------------------------------------------------------
# The bus stop (piece 130)


def bus_stop(rng):
    """The bus stop: the yellow disc with the green H on a grey pole, the
    timetable and a litter bin; the same sign as in front of the villa."""
    cv = Canvas()
    x, y, w, h = PIECES[130]            # 141, 41, 21, 77
    pole = 145
    cv.vline(pole, 55, 116, 206)
    cv.vline(pole + 1, 55, 116, 204)
    cv.vline(pole - 1, 55, 116, 207)
    cv.hline(pole - 2, pole + 2, 117, 202)
    # disc
    cx, cy = 151.0, 49.5
    cv.disc(cx, cy, 8.6, 8.6, 235)
    cv.disc(cx, cy, 7.4, 7.4, 93)
    cv.disc(cx + 0.7, cy + 0.7, 6.6, 6.6, 91)
    cv.disc(cx, cy, 6.2, 6.2, 93)
    cv.disc(cx - 2, cy - 2.5, 2.5, 1.5, 94)
    for yy in range(45, 55):
        cv.hline(147, 148, yy, 235)
        cv.hline(154, 155, yy, 235)
    cv.hline(149, 153, 49, 235)
    cv.hline(149, 153, 50, 235)
    cv.rect(pole - 1, 57, 3, 2, 203)
    # timetable
    cv.rect(147, 64, 12, 16, 203)
    cv.rect(148, 65, 10, 14, 253)
    cv.rect(148, 65, 10, 3, 235)
    for yy in range(69, 78, 2):
        cv.hline(149, 156 - (yy % 3), yy, 204)
    cv.rect(pole + 1, 70, 1, 3, 202)
    # litter bin
    cv.rect(147, 86, 9, 11, 100)
    cv.vline(147, 86, 96, 102)
    cv.vline(155, 86, 96, 98)
    cv.hline(147, 155, 86, 103)
    cv.hline(147, 155, 96, 98)
    cv.rect(149, 88, 5, 1, 97)
    cv.set(pole + 1, 90, 202)
    cv.outline(K['outline'])
    cv.crop_to(x, y, w, h)
    return cv


def pole_shadow(cv):
    for yy in range(112, 118):
        for xx in range(146, 160):
            if abs((xx - 146) - (yy - 112) * 2.2) < 1.2 and cv.get(xx, yy) in (203, 204, 205, 206):
                cv.set(xx, yy, 202)


# ---------------------------------------------------------------------------


def background():
    cv = Canvas()
    goebel_front(cv, random.Random(1))
    cleaner_front(cv, random.Random(2))
    corner_view(cv, random.Random(3))
    pavement(cv, BASE, KERB, rows=[BASE, 112, 115], slab=22, seed=11)
    cv.hline(0, W - 1, BASE, 201)
    # a drain cover and a few blobs of chewing gum
    cv.rect(96, 113, 9, 3, 202)
    for xx in range(97, 104, 2):
        cv.set(xx, 114, 6)
    for gx, gy in ((60, 116), (190, 113), (254, 116), (120, 112)):
        cv.set(gx, gy, 14)
    kerb_and_road(cv, KERB)
    street_depth(cv, BASE, KERB)
    street_mouth(cv, ROOM[131]['rect'], KERB, 'right', 113)   # the way on to the second street
    # the bus stop zone: a yellow zigzag along the kerb
    for x in range(108, 250):
        cv.set(x, 123 + abs((x % 8) - 4) // 2, 93)
    cv.hline(0, 60, 125, 252)
    pole_shadow(cv)
    return cv


def main():
    write_room('einkauf1', 'The first shopping street, room 11.',
               [('background', background()),
                ('piece-128', goebel_door_open(random.Random(128))),
                ('piece-129', cleaner_door_open(random.Random(129))),
                ('piece-130', bus_stop(random.Random(130)))])


if __name__ == '__main__':
    main()
