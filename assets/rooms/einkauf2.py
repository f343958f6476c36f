#!/usr/bin/env python3
"""Draws the second shopping street (room 12), which the laundromat (room 15)
shows as well, and writes einkauf2.svg beside this file.

    python3 assets/rooms/einkauf2.py

Painted pixel by pixel in code (the art kit, assets/artkit) from seeded random generators.
On the left the corner round which the street leads back, then Inge's shop up
two steps, then the laundromat with its big clear window: behind the glass
the tiled floor and the row of washing machines with their coin slots. In
room 12 the hero walks on the pavement in front; in room 15 he walks on the
tiles behind the glass, in front of the machines.

Layer `background` shows both doors closed and no brochure; the pieces are
132 the brochure on the first machine, 133 Inge's door open and 134 the
laundromat's door open (162 and 164 share them in room 15).
"""

import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from artkit import (W, Canvas, darker, fade_rect, fading, hotspot_rects, hotspots, ramp_at,  # noqa: E402
                    receding, text_width, threshold)
from artkit.street import (bulkhead, frame_box, inward_leaf, kerb_and_road, mirrored, pavement,  # noqa: E402
                           plaster, quoins, room_behind, shop_glass, side_street, sign_board, street_depth,
                           street_mouth, tiles, write_room)

ROOM = hotspots(132, 135)
PIECES = hotspot_rects(132, 135)   # 132 brochure, 133 Inge's door, 134 laundromat door

BASE = 108        # foot of the shop fronts
KERB = 121
CORNER = 28       # the corner of Inge's house on the left
SPLIT = 162       # where Inge's house meets the laundromat's

K = dict(
    outline=19,
    # Inge's: ochre plaster, a blue-green wooden shop front, a striped awning
    i_wall=[58, 59, 60, 61, 62], wood=[81, 82, 83, 84, 85, 86], red=[34, 35, 36, 37], cream=127,
    # the laundromat: white tiles, turquoise lettering, aluminium frames
    tile=[205, 206, 250, 252, 253], teal=[82, 83, 84, 85, 86, 87], alu=[202, 204, 205, 206, 207, 252],
    white=[205, 206, 207, 250, 252, 253], glass=[203, 204, 205],
    floor=[141, 142, 143], sky=[180, 181, 182], brick=[106, 107, 108, 109, 110],
    green=[233, 234, 235, 236, 237, 238],
)


def R(name):
    return K[name]


# ---------------------------------------------------------------------------
# The corner on the left: the street leads back to the first shopping street


def corner(cv, rng):
    side_street(cv, 0, CORNER - 1, 0, BASE, 71)
    # the houses down the side street are far off: soft, their windows faint
    for y in range(10, 94):
        for x in range(0, CORNER):
            c = cv.get(x, y)
            if c in (29, 78, 124):
                cv.set(x, y, {29: 106, 78: 107, 124: 108}[c])
    receding(corner_lamp)(cv)


def corner_lamp(cv):
    """A street lamp at the corner, far enough off to be part of the view."""
    cv.vline(14, 40, BASE + 6, 202)
    cv.vline(15, 40, BASE + 6, 205)
    cv.rect(11, 36, 8, 4, 202)
    cv.hline(12, 17, 40, 94)
    cv.hline(11, 18, 35, 204)


# ---------------------------------------------------------------------------
# Inge's shop


INGE_DOOR = PIECES[133]          # (55, 38, 36, 63)
INGE_WIN = (98, 37, 157, 90)


def inge_front(cv, rng):
    x0, x1 = CORNER, SPLIT - 1
    plaster(cv, x0, 0, x1 - x0 + 1, BASE, R('i_wall'), 31, level=0.6)
    quoins(cv, x0, 0, BASE)
    cv.vline(x0 - 1, 0, BASE - 1, 193)
    # the sign
    # the name is painted on the plaster, faded by the weather: no board to take down
    fading(lambda c: c.rect(36, 4, 123, 17, 125), hue=0.0, depth=0.6)(cv)
    cv.text((36 + 159 - text_width('INGES LADEN', 2)) // 2, 5, 'INGES LADEN', R('red')[2], scale=2)
    cv.hline(36, 158, 21, R('i_wall')[0])
    w = R('wood')
    # the wooden shop front round door and window
    cv.rect(51, 24, 109, 77, w[2])
    frame_box(cv, 51, 24, 159, 100, w, 2)
    # the fanlight over the door shows the shop inside, as the door's glass
    # does, so that door and fanlight read as one opening, taller than a man
    def over_door(c):
        for y in range(27, 36):
            for x in range(55, 91):
                c.set(x, y, ramp_at([22, 23, 51], 0.1 + 0.3 * (y - 27) / 9.0, x, y))
        c.hline(55, 90, 33, 143)
        for gx in range(56, 90, 3):
            c.vline(gx, 30, 32, (36, 93, 253, 85, 229)[(gx + 33) % 5])
    shop_glass(cv, 55, 27, 36, 9, inside=over_door, seed=3)
    cv.hline(55, 90, 36, w[1])
    receding(lambda c: inge_window(c, rng))(cv)      # the shop window is only to be looked at
    inge_door_closed(cv)
    # the steps up to the door and the plinth
    cv.rect(x0 + 5, 101, x1 - x0 - 5, BASE - 101, 196)
    for (sx0, sx1, sy0, sy1) in ((52, 93, 101, 104), (49, 96, 105, BASE - 1)):
        cv.rect(sx0, sy0, sx1 - sx0 + 1, sy1 - sy0 + 1, 197)
        cv.hline(sx0, sx1, sy0, 199)
        cv.hline(sx0, sx1, sy1, 194)
        cv.vline(sx0, sy0, sy1, 198)
        cv.vline(sx1, sy0, sy1, 194)
    fading(gum_machine, hue=0.3, depth=0.5)(cv)
    awning(cv)


def gum_machine(cv):
    """A chewing-gum machine on the pilaster, only there to be looked at."""
    cv.rect(38, 58, 10, 16, R('red')[2])
    cv.vline(38, 58, 73, R('red')[3])
    cv.vline(47, 58, 73, R('red')[0])
    cv.rect(40, 60, 6, 6, 253)
    for gx, gy, c in ((41, 63, 36), (43, 62, 93), (44, 64, 86), (41, 61, 229), (43, 64, 37)):
        cv.set(gx, gy, c)
    cv.rect(41, 68, 4, 2, 206)
    cv.set(42, 71, 202)
    cv.vline(43, 74, 80, 204)


def awning(cv):
    """The awning over the window, faded by the sun: red on dull rose."""
    r = R('red')
    for x in range(96, 160):
        for y in range(25, 33):
            stripe = ((x - 96) // 4) % 2
            cv.set(x, y, r[3] if stripe else r[2])
        sc = 33 + (1 if (x - 96) % 8 in (3, 4) else 0) + (1 if (x - 96) % 8 == 4 else 0)
        cv.vline(x, 33, sc, r[3] if ((x - 96) // 4) % 2 else r[1])
    cv.hline(96, 159, 24, r[1])


def inge_window(cv, rng):
    x0, y0, x1, y1 = INGE_WIN

    def display(c):
        # the glass mirrors the street more than it shows the shop: the
        # shelves are dim shapes in the dark, the pavement and the houses
        # opposite lie over them as broad pale bands
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                c.set(x, y, ramp_at([22, 23, 51, 52], 0.35 + 0.25 * (y - y0) / (y1 - y0), x, y))
        for sy in (y0 + 22, y1 - 6):
            c.hline(x0, x1, sy, 52)
        x = x0 + 2
        while x < x1 - 4:
            w, h = rng.choice(((5, 8), (3, 10), (4, 9), (6, 12)))
            for yy in range(y0 + 22 - h, y0 + 22):
                for xx in range(x, x + w):
                    c.set(xx, yy, ramp_at([22, 23, 51], 0.55, xx, yy))
            x += w + 1 + rng.randrange(3)
        for y in range(y1 - 20, y1 - 6):
            for x in range(x0 + 4, x1 - 8):
                if (x - x0) % 19 < 13:
                    c.set(x, y, ramp_at([22, 23, 51], 0.5, x, y))
        mirrored(c, x0, y0, x1, y1, (31, 30), (195, 194))
    shop_glass(cv, x0, y0, x1 - x0 + 1, y1 - y0 + 1, inside=display, seed=9)
    w = R('wood')
    cv.rect(x0 - 1, y1 + 1, x1 - x0 + 3, 2, w[4])
    cv.hline(x0 - 1, x1 + 1, y1 + 1, w[5])
    bulkhead(cv, x0, x1, y1 + 3, 99, [w[1], w[2], w[3], w[4]], w[0])


def inge_door_closed(cv):
    x0, y0, w, h = INGE_DOOR
    x1, y1 = x0 + w - 1, y0 + h - 1
    wd = R('wood')
    cv.rect(x0, y0, w, h, wd[3])
    frame_box(cv, x0, y0, x1, y1, wd, 2)
    gx0, gy0, gx1, gy1 = x0 + 4, y0 + 4, x1 - 4, y0 + 34

    def inside(c):
        for y in range(gy0, gy1 + 1):
            for x in range(gx0, gx1 + 1):
                c.set(x, y, ramp_at([22, 23, 51], 0.2 + 0.5 * (y - gy0) / (gy1 - gy0), x, y))
        for sy in range(gy0 + 6, gy1, 8):
            c.hline(gx0, gx1, sy, 143)
            for gx in range(gx0 + 1, gx1, 3):
                c.vline(gx, sy - 3, sy - 1, (36, 93, 253, 85, 229)[(gx + sy) % 5])
    shop_glass(cv, gx0, gy0, gx1 - gx0 + 1, gy1 - gy0 + 1, inside=inside, seed=13)
    frame_box(cv, gx0 - 1, gy0 - 1, gx1 + 1, gy1 + 1, [wd[0], wd[1], wd[1], wd[4], wd[5]], 1)
    # two panels below
    for py0, py1 in ((gy1 + 4, gy1 + 12), (gy1 + 15, y1 - 4)):
        cv.rect(x0 + 5, py0, w - 10, py1 - py0 + 1, wd[2])
        cv.hline(x0 + 5, x1 - 5, py0, wd[1])
        cv.vline(x0 + 5, py0, py1, wd[1])
        cv.hline(x0 + 5, x1 - 5, py1, wd[4])
        cv.vline(x1 - 5, py0, py1, wd[4])
    # the handle and the shop bell over the door
    cv.rect(x1 - 6, 72, 3, 2, 213)
    cv.set(x1 - 6, 74, 211)
    cv.hline(x0, x1, y1, wd[0])


def inge_door_open(rng):
    """Inge's door open: shelves full of everything, the counter, the leaf
    turned in against the left jamb."""
    cv = Canvas()
    x0, y0, w, h = INGE_DOOR
    x1, y1 = x0 + w - 1, y0 + h - 1
    ox0, oy0, ox1, oy1 = x0 + 2, y0 + 2, x1 - 2, y1 - 1
    floor_top = 88
    room_behind(cv, ox0, oy0, ox1, oy1, floor_top, [21, 22, 23, 52], R('floor'), 133, joints=5)
    for sy in range(oy0 + 10, floor_top - 6, 9):
        cv.rect(ox0 + 3, sy, ox1 - ox0 - 5, 2, 143)
        cv.hline(ox0 + 3, ox1 - 3, sy + 2, 139)
        for gx in range(ox0 + 4, ox1 - 3, 3):
            c = (36, 93, 253, 85, 229, 100, 188)[(gx * 3 + sy) % 7]
            cv.rect(gx, sy - 5 + (gx % 2), 2, 5 - (gx % 2), c)
    cv.rect(ox0 + 10, 78, ox1 - ox0 - 10, 10, 141)
    cv.hline(ox0 + 10, ox1, 78, 143)
    cv.rect(ox1 - 8, 73, 6, 5, 203)
    cv.hline(ox1 - 8, ox1 - 3, 73, 206)
    wd = R('wood')

    def leaf(k, rel, y):
        if k in (0, 6):
            return wd[5] if k == 0 else wd[0]
        if 0.05 < rel < 0.5:
            return 30 if (y + k) % 6 else 78
        return wd[3] if k < 4 else wd[2]
    inward_leaf(cv, ox0, oy0, oy1, 1, 7, leaf, 0.7, 0.8)
    cv.crop_to(*INGE_DOOR)
    return cv


# ---------------------------------------------------------------------------
# The laundromat


LAUNDRY_DOOR = PIECES[134]       # (287, 48, 33, 61)
WIN = (166, 28, 283, 103)        # the big window
MACHINE_W = 33
FLOOR_TOP = 88                   # where the machines stand


def laundromat_front(cv, rng):
    x0, x1 = SPLIT, W - 1
    tiles(cv, x0, 0, x1, BASE - 1, R('tile'), 205, tw=8, th=5, seed=17)
    cv.vline(SPLIT, 0, BASE - 1, 202)
    cv.vline(SPLIT + 1, 0, BASE - 1, 204)
    cv.vline(SPLIT + 2, 0, BASE - 1, 206)
    # a turquoise band and the sign with soap bubbles
    cv.rect(x0 + 3, 23, x1 - x0 - 2, 2, R('teal')[3])
    # the name in tiles of the front's own kind: lettering, not a board
    def name(c):
        sign_board(c, 168, 4, 317, 20, [250, 252, 253, 254], R('teal')[2], R('alu'),
                   'WASCHSALON', light=R('teal')[4], shadow=205)
        for bx, by, r in ((175, 8, 2.5), (180, 14, 1.6), (306, 9, 2.2), (311, 15, 1.4), (171, 15, 1.2)):
            c.disc(bx, by, r, r, R('teal')[4])
            c.disc(bx - 0.5, by - 0.5, r - 0.8, r - 0.8, 254)
    fading(name, hue=0.0, depth=0.6)(cv)
    cv.text((168 + 318 - text_width('WASCHSALON', 2)) // 2, 5, 'WASCHSALON', R('teal')[3], scale=2)
    laundromat_window(cv, rng)
    # fanlight over the door and the door
    # (a tall one, in the door's teal frame, so that door and fanlight
    # together stand well over a man's height)
    t = R('teal')
    frame_box(cv, LAUNDRY_DOOR[0], 26, W - 1, 47, [t[0], t[0], t[1], t[2], t[3]], 2)
    shop_glass(cv, LAUNDRY_DOOR[0] + 2, 28, LAUNDRY_DOOR[2] - 4, 18, tint=(204, 205, 206),
               streaks=(254, 207), seed=21)
    cv.rect(LAUNDRY_DOOR[0] + 2, 46, LAUNDRY_DOOR[2] - 4, 2, t[1])
    laundry_door_closed(cv)
    cv.rect(x0 + 3, BASE - 4, LAUNDRY_DOOR[0] - x0 - 3, 4, R('teal')[1])
    cv.hline(x0 + 3, LAUNDRY_DOOR[0] - 1, BASE - 4, R('teal')[3])


def laundromat_inside(cv, rng):
    """Behind the glass: the tiled back wall with the price list and a clock,
    the tiled floor, the row of washing machines (hotspot 163), a chair."""
    x0, y0, x1, y1 = WIN
    # back wall: small white tiles, a turquoise border at dado height
    for y in range(y0, FLOOR_TOP):
        for x in range(x0, x1 + 1):
            joint = (x - x0) % 5 == 0 or (y - y0) % 5 == 0
            cv.set(x, y, 206 if joint else (252 if threshold(x, y) < 0.7 else 250))
    cv.rect(x0, 52, x1 - x0 + 1, 3, R('teal')[3])
    cv.hline(x0, x1, 52, R('teal')[4])
    # strip lights under the ceiling
    for lx in (178, 232):
        cv.rect(lx, y0, 30, 2, 254)
        cv.hline(lx, lx + 29, y0 + 2, 206)
    fading(price_list_and_clock, hue=0.2, depth=0.5)(cv)     # only there to be looked at
    # floor: big tiles in perspective, white and grey
    vx, vy = 224.0, -40.0
    for y in range(FLOOR_TOP, y1 + 1):
        for x in range(x0, x1 + 1):
            u = vx + (x - vx) * (FLOOR_TOP - vy) / (y - vy)
            row = int(math.log((y - vy) / (FLOOR_TOP - vy)) / 0.045)
            col = int(math.floor((u - vx) / 9.0))
            cv.set(x, y, 252 if (row + col) % 2 else 205)
    cv.hline(x0, x1, FLOOR_TOP, 203)
    # the washing machines, their shadows first
    for y in range(FLOOR_TOP, FLOOR_TOP + 3):
        cv.hline(181, 281, y, 204)
    for k in range(3):
        washing_machine(cv, 181 + k * MACHINE_W, k)
    fading(chair_and_basket, hue=0.3, depth=0.5)(cv)         # only there to be looked at


def price_list_and_clock(cv):
    """The price list and the clock on the laundromat's back wall."""
    # the price list and a clock
    cv.rect(192, 34, 30, 15, 253)
    frame_box(cv, 191, 33, 222, 49, R('alu'), 1)
    cv.text(194, 35, '4,-', R('teal')[1])
    cv.text(212, 35, 'DM', R('teal')[1])
    for yy in (44, 46):
        cv.hline(194, 219 - (yy % 4), yy, 205)
    cv.disc(255.5, 40.5, 6, 6, 202)
    cv.disc(255.5, 40.5, 5, 5, 254)
    cv.vline(255, 37, 40, 3)
    cv.hline(255, 258, 40, 3)


def chair_and_basket(cv):
    """A chair and a laundry basket left of the machines."""
    # a chair and a laundry basket on the left
    chair = Canvas()
    chair.rect(168, 82, 10, 2, R('teal')[3])
    chair.rect(168, 70, 2, 12, R('teal')[2])
    chair.rect(168, 70, 2, 12, R('teal')[2])
    chair.vline(169, 84, 96, 202)
    chair.vline(177, 84, 96, 202)
    chair.outline(19)
    cv.paste(chair)
    cv.rect(169, 94, 11, 7, 188)
    cv.hline(169, 179, 94, 190)
    for bx in range(170, 180, 2):
        cv.vline(bx, 96, 99, 186)
    cv.hline(170, 178, 93, 253)
    cv.set(172, 92, 229)


def washing_machine(cv, x, k):
    """One front-loader, 33 px wide, on the floor at FLOOR_TOP: the control
    strip with the coin slot, the round door with the washing inside."""
    m = Canvas()
    x1 = x + MACHINE_W - 2
    top, bot = 60, FLOOR_TOP
    m.rect(x, top, MACHINE_W - 1, bot - top, 252)
    m.vline(x, top, bot - 1, 253)
    m.vline(x1, top, bot - 1, 205)
    m.hline(x, x1, top, 254)
    # control strip: the coin slot on its chrome plate, a dial, a light
    m.hline(x, x1, top + 7, 206)
    m.rect(x + 3, top + 2, 7, 4, 206)
    m.vline(x + 6, top + 2, top + 5, 2)
    m.hline(x + 3, x + 9, top + 2, 207)
    m.disc(x + 22.5, top + 4, 2.2, 2.2, 204)
    m.set(x + 22, top + 3, 252)
    m.set(x + 27, top + 3, 36 if k != 1 else 235)
    m.text(x + 11, top + 1, 'DM', 204)
    # the round door
    cx, cy = x + 15.5, top + 17.5
    m.disc(cx, cy, 8.6, 8.6, 204)
    m.disc(cx, cy, 7.6, 7.6, 207)
    m.disc(cx + 0.5, cy + 0.5, 6.4, 6.4, 202)
    m.disc(cx, cy, 5.8, 5.8, 30)
    washing = ((78, 76), (229, 227), (93, 91))[k]
    m.disc(cx + 0.5, cy + 2.0, 4.6, 3.0, washing[0])
    m.disc(cx + 1.5, cy + 2.8, 2.5, 1.6, washing[1])
    m.stepped_line(cx - 3.5, cy - 2, cx - 1.5, cy - 4, 79)
    m.set(cx + 7, cy, 206)
    m.hline(x + 1, x1 - 1, bot - 2, 205)
    m.hline(x + 1, x1 - 1, bot - 1, 203)
    m.outline(201)
    cv.paste(m)


def laundromat_window(cv, rng):
    x0, y0, x1, y1 = WIN
    laundromat_inside(cv, rng)
    # the glass is clean: just a sheen at the top and two faint streaks
    for x in range(x0, x1 + 1):
        cv.set(x, y0, 207)
    for sx in (200, 262):
        for i in range(26):
            for dx in (0, 1, 3):
                px = sx + dx - int(i * 0.6)
                if threshold(px, y0 + i) < 0.5 - i / 60.0:
                    cv.set(px, y0 + i, 254)
    frame_box(cv, x0 - 2, y0 - 2, x1 + 2, y1 + 1, R('alu'), 2)
    cv.rect(x0 - 2, y1 + 2, x1 - x0 + 5, BASE - y1 - 2, R('alu')[2])
    cv.hline(x0 - 2, x1 + 2, y1 + 2, R('alu')[5])
    cv.hline(x0 - 2, x1 + 2, BASE - 1, R('alu')[0])
    # opening hours on the glass, a faded sticker
    def hours(c):
        c.rect(x0 + 2, y1 - 16, 12, 9, R('teal')[2])
        c.text(x0 + 3, y1 - 15, '24', 253)
    fading(hours, hue=0.35, depth=0.5)(cv)


def laundry_door_closed(cv):
    """A glass door in a teal frame: the tiles and the chequered floor of
    the shop behind it, a long push bar, a kick plate and the opening hours,
    so that it reads as a door and not as one more machine."""
    x0, y0, w, h = LAUNDRY_DOOR
    x1, y1 = x0 + w - 1, y0 + h - 1
    a, t = R('alu'), R('teal')
    cv.rect(x0, y0, w, h, t[1])
    frame_box(cv, x0, y0, x1, y1, [t[0], t[0], t[1], t[2], t[3]], 2)
    gx0, gy0, gx1, gy1 = x0 + 4, y0 + 3, x1 - 4, y1 - 9

    def inside(c):
        for y in range(gy0, gy1 + 1):
            for x in range(gx0, gx1 + 1):
                if y > gy1 - 10:
                    c.set(x, y, 252 if ((x - gx0) // 4 + (y - gy1) // 3) % 2 else 204)
                else:
                    joint = (x - gx0) % 5 == 0 or (y - gy0) % 5 == 0
                    c.set(x, y, 205 if joint else ramp_at([205, 206, 207], 0.9 - 0.6 * (y - gy0) / (gy1 - gy0), x, y))
        c.rect(gx0, gy0 + 14, gx1 - gx0 + 1, 2, t[3])
    shop_glass(cv, gx0, gy0, gx1 - gx0 + 1, gy1 - gy0 + 1, inside=inside, tint=(204, 205, 206),
               streaks=(254, 207), seed=27)
    # the kick plate
    cv.rect(x0 + 3, gy1 + 2, w - 6, y1 - gy1 - 4, a[3])
    cv.hline(x0 + 3, x1 - 3, gy1 + 2, a[5])
    # the push bar across the glass on the hinge-free side, on two posts
    cv.rect(x0 + 3, 72, 2, 18, a[5])
    cv.vline(x0 + 4, 72, 89, a[2])
    cv.hline(x0 + 3, x0 + 6, 73, a[1])
    cv.hline(x0 + 3, x0 + 6, 88, a[1])
    # the opening hours on a white card
    cv.rect(x0 + 15, 55, 10, 7, 254)
    for k in range(3):
        cv.hline(x0 + 16, x0 + 23 - 2 * k, 56 + 2 * k, t[2])
    # the hinges on the right
    for hy in (y0 + 6, y1 - 8):
        cv.rect(x1 - 2, hy, 2, 3, a[1])
    cv.hline(x0, x1, y1, a[0])


def laundry_door_open(rng):
    """The laundromat door open: the leaf, in its teal frame, turned in
    against the right jamb, the tiles and a bench inside."""
    cv = Canvas()
    x0, y0, w, h = LAUNDRY_DOOR
    x1, y1 = x0 + w - 1, y0 + h - 1
    ox0, oy0, ox1, oy1 = x0 + 2, y0 + 2, x1 - 2, y1 - 1
    floor_top = 92
    for y in range(oy0, floor_top):
        for x in range(ox0, ox1 + 1):
            joint = (x - ox0) % 5 == 0 or (y - oy0) % 5 == 0
            cv.set(x, y, 205 if joint else (252 if threshold(x, y) < 0.6 else 250))
    cv.rect(ox0, 62, ox1 - ox0 + 1, 3, R('teal')[3])
    for y in range(floor_top, oy1 + 1):
        for x in range(ox0, ox1 + 1):
            cv.set(x, y, 252 if ((x - ox0) // 6 + (y - floor_top) // 4) % 2 else 205)
    # the shop's back wall and a bench under it: no machine in the doorway,
    # so that the open door reads as a way in
    cv.rect(ox0 + 3, 80, 20, 2, R('teal')[3])
    cv.rect(ox0 + 4, 82, 2, 10, R('teal')[1])
    cv.rect(ox0 + 20, 82, 2, 10, R('teal')[1])
    a, t = R('alu'), R('teal')

    def leaf(k, rel, y):
        if k in (0, 5) or rel < 0.04 or rel > 0.88:
            return t[3] if k == 0 else t[0]
        return 206 if (y + k) % 7 else 254
    inward_leaf(cv, ox1, oy0, oy1, -1, 6, leaf)
    cv.crop_to(*LAUNDRY_DOOR)
    return cv


def brochure(rng):
    """The brochure of the homeowners' initiative, leaning on the first
    machine: green, with a white house on it."""
    cv = Canvas()
    x, y, w, h = PIECES[132]           # 181, 59, 16, 13
    g = R('green')
    cv.poly([(183, 60), (194, 59), (195, 70), (184, 71)], g[3])
    cv.stepped_line(183, 60, 194, 59, g[5])
    cv.stepped_line(194, 59, 195, 70, g[1])
    cv.stepped_line(184, 71, 195, 70, g[1])
    cv.poly([(186, 64), (189, 61.5), (192, 64), (192, 68), (186, 68)], 253)
    cv.rect(188, 66, 2, 2, g[1])
    cv.hline(185, 193, 69, 93)
    cv.outline(19)
    cv.crop_to(x, y, w, h)
    return cv


# ---------------------------------------------------------------------------


def background():
    cv = Canvas()
    corner(cv, random.Random(1))
    inge_front(cv, random.Random(2))
    laundromat_front(cv, random.Random(3))
    pavement(cv, BASE, KERB, rows=[BASE, 110, 113, 117], slab=24, seed=13)
    cv.hline(0, W - 1, BASE, 201)
    for gx, gy in ((80, 115), (200, 112), (262, 118), (140, 110)):
        cv.set(gx, gy, 14)
    kerb_and_road(cv, KERB)
    street_depth(cv, BASE, KERB)
    receding(street_lamp)(cv)
    street_mouth(cv, ROOM[135]['rect'], KERB, 'left', 115)   # the way back to the first street
    return cv


def street_lamp(cv):
    """A street lamp in front of the seam between the two houses, its
    shadow falling to the lower right on the pavement: it stands between
    the fronts and the street and gives the pavement its depth."""
    x = SPLIT
    for yy in range(117, 121):
        for xx in range(x + 2, x + 16):
            if abs((xx - x - 2) - (yy - 117) * 3.0) < 2.2 and cv.get(xx, yy) is not None:
                cv.set(xx, yy, darker(cv.get(xx, yy), 2))
    cv.rect(x - 1, 30, 3, 86, 202)
    cv.vline(x - 1, 30, 115, 205)
    cv.vline(x + 1, 30, 115, 200)
    cv.rect(x - 2, 112, 5, 5, 201)
    cv.hline(x - 2, x + 2, 112, 204)
    cv.vline(x - 2, 112, 116, 203)
    cv.hline(x - 3, x + 3, 117, 200)
    # the lantern
    cv.poly([(x - 4, 21), (x + 4, 21), (x + 3, 28), (x - 3, 28)], 207)
    cv.poly([(x - 3, 22), (x + 3, 22), (x + 2, 27), (x - 2, 27)], 94)
    cv.hline(x - 5, x + 5, 20, 202)
    cv.hline(x - 3, x + 3, 19, 201)
    cv.set(x, 18, 201)
    cv.hline(x - 2, x + 2, 29, 201)


def main():
    write_room('einkauf2', 'The second shopping street, room 12, and the laundromat, room 15.',
               [('background', background()),
                ('piece-132', brochure(random.Random(132))),
                ('piece-133', inge_door_open(random.Random(133))),
                ('piece-134', laundry_door_open(random.Random(134)))])


if __name__ == '__main__':
    main()
