#!/usr/bin/env python3
"""Draws the snack-bar street (room 10) and writes imbiss.svg beside this
file.

    python3 assets/rooms/imbiss.py

Painted pixel by pixel in code (the art kit, assets/artkit) from seeded random generators.
The hero comes here by bicycle and finds it parked on the left. A cosy little
snack bar with its "OPEN" sign hanging in the doorway, a plain house with the
yellow post box on its post in front and an overflowing litter bin beside
it, and on the right a garish fast-food joint. The hero is 78 px tall here;
both doors have a fanlight over them so that they are taller than he is.

Layer `background` shows both doors and the mail slot closed; the pieces are
120 the flap of the mail slot open, 122 the fast-food door open (a grandpa
without his teeth eating inside) and 124 the snack bar's door open, its sign
still hanging in the doorway.
"""

import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from artkit import (W, Canvas, fading, hotspot_rects, ramp_at, text_width, threshold)  # noqa: E402
from artkit.street import (frame_box, inward_leaf, kerb_and_road, pavement, plaster,  # noqa: E402
                           room_behind, shop_glass, sign_board, write_room)

PIECES = hotspot_rects(120, 127)   # 120 slot flap, 122 fast-food door, 124 snack-bar door

BASE = 111        # foot of the house fronts
KERB = 124

K = dict(
    outline=19,
    # the snack bar: warm ochre plaster, green-painted wood, a cream sign
    s_wall=[120, 121, 122, 123, 124], wood=[162, 163, 164, 165, 166, 167], cream=[124, 125, 126, 127],
    # the plain house in the middle
    h_wall=[194, 195, 196, 197, 198],
    # the fast-food joint: red and yellow plastic
    red=[32, 34, 35, 36, 37, 38], yellow=[90, 91, 92, 93, 94, 95],
    # the post box
    post=[89, 90, 91, 92, 93, 94, 95], post_dk=88,
    floor=[141, 142, 143],
)


def R(name):
    return K[name]


# ---------------------------------------------------------------------------
# The snack bar on the left


SNACK_DOOR = PIECES[124]            # (54, 41, 52, 71)
SIGN = (65, 61, 33, 19)             # hotspot 123, painted in the background
SNACK_END = 137


def snack_front(cv, rng):
    plaster(cv, 0, 0, SNACK_END, BASE, R('s_wall'), 41, level=0.62)
    # timber beams of the old house and a cream sign with a sun
    w = R('wood')
    cv.rect(0, 0, SNACK_END, 3, 22)
    cv.hline(0, SNACK_END - 1, 3, 20)
    # the name painted on the plaster over a ghost of the old board, its sun
    # and heart faded
    def board(c):
        c.rect(30, 7, 99, 18, R('cream')[1])
        c.disc(41, 15.5, 5, 5, 92)
        c.disc(40.5, 15, 3.6, 3.6, 94)
        for a in range(8):
            ang = a * math.pi / 4
            c.set(41 + math.cos(ang) * 7, 15.5 + math.sin(ang) * 7, 92)
        c.set(117, 12, 35)
        c.set(118, 12, 35)
        c.set(121, 12, 35)
        c.set(122, 12, 35)
        c.hline(117, 122, 13, 35)
        c.hline(118, 121, 14, 35)
        c.hline(119, 120, 15, 35)
    fading(board, hue=0.0, depth=0.55)(cv)
    cv.text((52 + 129 - text_width('IMBISS', 2)) // 2, 9, 'IMBISS', w[1], scale=2)
    # the window on the left with a flower box
    fading(lambda c: window_small(c, 6, 38, 40, 88), hue=None, depth=0.45)(cv)
    # the door with its fanlight
    x0, y0, ww, hh = SNACK_DOOR
    frame_box(cv, x0 - 2, 28, x0 + ww + 1, BASE - 1, [20, 21, 22, 23, 121], 2)
    shop_glass(cv, x0 + 1, 31, ww - 2, 8, seed=3)
    cv.hline(x0, x0 + ww - 1, 39, 21)
    cv.hline(x0, x0 + ww - 1, 40, 22)
    snack_door_closed(cv)
    # the step
    cv.rect(x0 - 3, BASE - 2, ww + 6, 2, 197)
    cv.hline(x0 - 3, x0 + ww + 2, BASE - 2, 199)
    # the menu on a blackboard beside the door, weathered grey
    def menu(c):
        c.rect(112, 50, 20, 28, 143)
        c.rect(113, 51, 18, 26, 3)
        c.text(114, 52, 'Heute', 15)
        for yy in (62, 66, 70):
            c.hline(114, 126 - (yy % 5), yy, 14)
            c.set(129, yy, 93)
        c.vline(112, 78, 88, 142)
        c.vline(131, 78, 88, 142)
    fading(menu, hue=0.0, depth=0.6)(cv)
    # the house corner
    cv.vline(SNACK_END, 0, BASE - 1, 193)


def window_small(cv, x0, y0, x1, y1):
    w = R('wood')
    frame_box(cv, x0 - 2, y0 - 2, x1 + 2, y1 + 2, w, 2)

    def inside(c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                c.set(x, y, ramp_at([22, 23, 51, 52], 0.3 + 0.4 * (y - y0) / (y1 - y0), x, y))
        # lace curtains and a lamp inside
        for y in range(y0, y0 + 18):
            for x in range(x0, x1 + 1):
                if (x + y) % 3 and y < y0 + 12 + 3 * math.sin(x * 0.6):
                    c.set(x, y, 126 if (x * y) % 5 else 124)
        c.disc(x0 + 17, y0 + 26, 3, 2, 94)
    shop_glass(cv, x0, y0, x1 - x0 + 1, y1 - y0 + 1, inside=inside, seed=x0)
    cv.vline((x0 + x1) // 2, y0, y1, w[4])
    cv.hline(x0, x1, y0 + 20, w[4])
    # the flower box with red geraniums
    cv.rect(x0 - 3, y1 + 3, x1 - x0 + 7, 5, 243)
    cv.hline(x0 - 3, x1 + 3, y1 + 3, 245)
    cv.hline(x0 - 3, x1 + 3, y1 + 7, 241)
    rng = random.Random(x0)
    for _ in range(40):
        fx = rng.uniform(x0 - 2, x1 + 2)
        fy = rng.uniform(y1 - 1, y1 + 4)
        cv.disc(fx, fy, 1.4, 1.1, rng.choice([155, 156, 164, 157]))
    for _ in range(14):
        cv.set(rng.uniform(x0 - 1, x1 + 1), rng.uniform(y1 - 2, y1 + 2), rng.choice([35, 36, 37]))


def hanging_sign(cv):
    """The sign 'OPEN' on a string from a hook over the doorway."""
    x, y, w, h = SIGN
    cv.stepped_line(x + 5, y, x + w // 2, y - 13, 18)
    cv.stepped_line(x + w - 6, y, x + w // 2, y - 13, 18)
    cv.rect(x + w // 2 - 1, y - 14, 2, 2, 211)
    cv.rect(x, y, w, h, 146)
    cv.rect(x + 1, y + 1, w - 2, h - 2, 127)
    cv.hline(x + 1, x + w - 2, y + 1, 253)
    cv.hline(x, x + w - 1, y + h - 1, 144)
    cv.vline(x + w - 1, y, y + h - 1, 144)
    tw = text_width('OPEN')
    cv.text(x + (w - tw) // 2, y + 3, 'OPEN', 235, shadow=237)
    cv.text(x + (w - tw) // 2 + 1, y + 3, 'OPEN', 235)
    cv.hline(x + 4, x + w - 5, y + h - 5, 36)
    cv.set(x + 2, y + 2, 35)
    cv.set(x + w - 3, y + 2, 35)


def snack_door_closed(cv):
    """Two leaves of green-painted wood, small panes in the upper halves."""
    x0, y0, w, h = SNACK_DOOR
    x1, y1 = x0 + w - 1, y0 + h - 1
    wd = R('wood')
    cv.rect(x0, y0, w, h, wd[2])
    half = w // 2
    for lx in (x0, x0 + half):
        lx1 = lx + half - 1
        frame_box(cv, lx, y0, lx1, y1, wd, 2)
        gx0, gy0, gx1, gy1 = lx + 4, y0 + 5, lx1 - 4, y0 + 38

        def inside(c, gx0=gx0, gy0=gy0, gx1=gx1, gy1=gy1):
            for y in range(gy0, gy1 + 1):
                for x in range(gx0, gx1 + 1):
                    c.set(x, y, ramp_at([22, 23, 51, 52], 0.25 + 0.5 * (y - gy0) / (gy1 - gy0), x, y))
            c.disc((gx0 + gx1) / 2.0, gy0 + 10, 2.5, 1.5, 94)
        shop_glass(cv, gx0, gy0, gx1 - gx0 + 1, gy1 - gy0 + 1, inside=inside, seed=lx)
        cv.vline((gx0 + gx1) // 2, gy0, gy1, wd[4])
        for gy in (gy0 + 11, gy0 + 22):
            cv.hline(gx0, gx1, gy, wd[4])
        frame_box(cv, gx0 - 1, gy0 - 1, gx1 + 1, gy1 + 1, [wd[0], wd[1], wd[1], wd[4], wd[5]], 1)
        # the panel below
        py0, py1 = gy1 + 4, y1 - 5
        cv.rect(lx + 4, py0, half - 8, py1 - py0 + 1, wd[1])
        cv.rect(lx + 5, py0 + 1, half - 10, py1 - py0 - 1, wd[3])
        cv.hline(lx + 5, lx1 - 5, py0 + 1, wd[4])
    cv.vline(x0 + half - 1, y0, y1, 161)
    for hx in (x0 + half - 4, x0 + half + 2):
        cv.rect(hx, 86, 2, 3, 213)
        cv.set(hx, 88, 211)
    hanging_sign(cv)


def snack_door_open(rng):
    """Both leaves of the snack bar's door open: wooden tables in warm lamp
    light, a plant, the counter; the sign still hangs in the doorway."""
    cv = Canvas()
    x0, y0, w, h = SNACK_DOOR
    x1, y1 = x0 + w - 1, y0 + h - 1
    floor_top = 94
    room_behind(cv, x0, y0, x1, y1, floor_top, [51, 52, 53, 54], R('floor'), 124, joints=7)
    cv.hline(x0, x1, floor_top - 1, 21)
    # the counter at the back with a coffee machine and a cake stand
    cv.rect(x0 + 20, 70, 24, 23, 143)
    cv.hline(x0 + 20, x0 + 43, 70, 149)
    cv.hline(x0 + 20, x0 + 43, 71, 147)
    cv.rect(x0 + 22, 60, 7, 10, 204)
    cv.rect(x0 + 23, 61, 5, 3, 2)
    cv.disc(x0 + 37, 68, 4, 1.5, 253)
    cv.disc(x0 + 37, 66, 3, 2, 101)
    # lamps and a table with a chequered cloth in front
    for lx in (x0 + 12, x0 + 40):
        cv.vline(lx, y0, y0 + 6, 20)
        cv.poly([(lx - 4, y0 + 10), (lx + 4, y0 + 10), (lx + 2, y0 + 6), (lx - 2, y0 + 6)], 92)
        cv.hline(lx - 3, lx + 3, y0 + 11, 95)
    cv.rect(x0 + 5, 88, 16, 2, 253)
    for tx in range(x0 + 5, x0 + 21, 2):
        cv.set(tx, 89, 35)
    cv.rect(x0 + 5, 90, 16, 3, 36)
    cv.vline(x0 + 8, 93, 100, 20)
    cv.vline(x0 + 18, 93, 100, 20)
    cv.rect(x0 + 44, 80, 5, 9, 243)
    for _ in range(16):
        cv.disc(x0 + 46 + rng.uniform(-3, 3), 76 + rng.uniform(-5, 4), 1.4, 1.1, rng.choice([155, 156, 164]))
    wd = R('wood')

    def leaf(k, rel, y):
        if k in (0, 5):
            return wd[5] if k == 0 else wd[0]
        if 0.07 < rel < 0.55:
            return 30 if (y + k) % 6 else 78
        return wd[3] if k < 3 else wd[2]
    inward_leaf(cv, x0, y0, y1, 1, 6, leaf)
    inward_leaf(cv, x1, y0, y1, -1, 6, leaf)
    hanging_sign(cv)
    cv.crop_to(*SNACK_DOOR)
    return cv


# ---------------------------------------------------------------------------
# The house in the middle, the post box, the litter bin


BOX = (145, 61, 39, 27)             # hotspot 121, painted in the background
SLOT = PIECES[120]                  # (149, 64, 32, 8)


def middle_house(cv, rng):
    x0, x1 = SNACK_END + 1, 254
    plaster(cv, x0, 0, x1 - x0 + 1, BASE, R('h_wall'), 51, level=0.6)
    for y in range(0, BASE, 6):
        cv.hline(x0, x1, y, R('h_wall')[1])
        cv.hline(x0, x1, y + 1, R('h_wall')[4])
    def window_and_poster(c):
        # a window of the flat on the ground floor, curtains drawn and a flower
        # box under it: no door here, the only ways in are the two shops
        c.rect(214, 34, 32, 46, 193)
        c.rect(216, 36, 28, 42, 195)
        c.rect(218, 38, 24, 38, 29)
        for y in range(38, 76):
            c.set(218 + (y % 3 == 0), y, 124)
            c.set(241 - (y % 3 == 0), y, 124)
        c.rect(219, 38, 5, 38, 125)
        c.rect(236, 38, 5, 38, 125)
        c.vline(229, 38, 75, 195)
        c.vline(230, 38, 75, 193)
        c.hline(218, 241, 56, 195)
        c.set(225, 44, 31)
        c.set(226, 43, 31)
        c.rect(213, 78, 34, 2, 197)
        c.hline(213, 246, 80, 193)
        c.rect(215, 81, 30, 5, 164)
        c.hline(215, 244, 81, 166)
        for fx in range(217, 244, 3):
            c.set(fx, 80, (36, 93, 229)[fx % 3])
            c.set(fx + 1, 79, 154)
        # a billboard with a faded poster
        c.rect(146, 18, 56, 36, 139)
        c.rect(148, 20, 52, 32, 252)
        c.rect(148, 20, 52, 11, 188)
        c.text(152, 22, 'ZIRKUS', 253)
        c.disc(174, 41, 9, 7, 36)
        c.disc(174, 41, 6, 4, 93)
        c.disc(174, 41, 3, 2, 253)
        c.stepped_line(150, 50, 198, 30, 13)
    fading(window_and_poster, hue=0.0, depth=0.55)(cv)
    # the plinth
    cv.rect(x0, BASE - 7, x1 - x0 + 1, 7, 195)
    cv.hline(x0, x1, BASE - 7, 197)


def post_box(cv):
    """The yellow post box on its post, its slot closed (hotspot 121)."""
    x, y, w, h = BOX
    p = R('post')
    box = Canvas()
    # the post down to the pavement, and its foot
    box.rect(x + 16, y + h, 6, 113 - (y + h), 203)
    box.vline(x + 16, y + h, 112, 205)
    box.vline(x + 21, y + h, 112, 201)
    box.rect(x + 14, 112, 10, 2, 202)
    # the box: rounded top, lit from the upper left
    for yy in range(y + 2, y + h):
        for xx in range(x, x + w):
            t = 0.75 - 0.55 * (xx - x) / w - 0.25 * (yy - y) / h
            box.set(xx, yy, ramp_at(p[1:], t, xx, yy))
    box.hline(x + 2, x + w - 3, y, p[4])
    box.hline(x + 1, x + w - 2, y + 1, p[5])
    box.vline(x, y + 2, y + h - 1, p[5])
    box.vline(x + w - 1, y + 2, y + h - 1, p[1])
    box.hline(x, x + w - 1, y + h - 1, p[0])
    slot_closed(box)
    # the post horn, and the collection times
    horn = ['..###......',
            '.#...#.....',
            '#.....#..##',
            '#.....#####',
            '#.....#..##',
            '.#...#.....',
            '..###......']
    for dy, row in enumerate(horn):
        for dx, ch in enumerate(row):
            if ch == '#':
                box.set(x + 4 + dx, y + 13 + dy, 3)
    box.rect(x + 19, y + 12, 15, 11, 253)
    box.rect(x + 19, y + 12, 15, 2, 3)
    for yy in (y + 16, y + 18, y + 20):
        box.hline(x + 21, x + 31 - (yy % 3), yy, 11)
    box.outline(R('outline'))
    cv.paste(box)


def slot_closed(cv):
    x, y, w, h = SLOT
    p = R('post')
    cv.rect(x, y, w, h, p[3])
    cv.hline(x, x + w - 1, y, p[6])
    cv.hline(x + 1, x + w - 2, y + 1, p[5])
    cv.hline(x, x + w - 1, y + h - 1, p[0])
    cv.vline(x, y, y + h - 1, p[5])
    cv.vline(x + w - 1, y, y + h - 1, p[1])
    cv.hline(x + 3, x + w - 4, y + h - 3, p[1])
    cv.rect(x + w // 2 - 3, y + 3, 6, 2, p[2])
    cv.hline(x + w // 2 - 3, x + w // 2 + 2, y + 3, p[5])
    # the dark gap of the slot under the flap's lip and the steel hinges at
    # its ends, the whole width across: the hero, arriving, stands in front
    # of its middle, and its ends still show that it is a slot
    cv.hline(x + 2, x + w - 3, y + h - 2, 4)
    for ex in (x, x + w - 3):
        cv.rect(ex, y + 1, 3, h - 2, 203)
        cv.vline(ex, y + 1, y + h - 2, 206)
        cv.set(ex + 1, y + 3, 201)


def slot_open(rng):
    """The flap of the mail slot lifted: the dark slot under it."""
    cv = Canvas()
    x, y, w, h = SLOT
    p = R('post')
    cv.rect(x, y, w, h, p[1])
    cv.rect(x + 2, y + 4, w - 4, 3, 1)
    cv.hline(x + 2, x + w - 3, y + 7, p[0])
    cv.hline(x + 2, x + w - 3, y + 3, 3)
    # the flap, turned up and seen from below
    cv.rect(x, y, w, 3, p[4])
    cv.hline(x, x + w - 1, y, p[6])
    cv.hline(x, x + w - 1, y + 2, p[2])
    cv.vline(x, y, y + h - 1, p[5])
    cv.vline(x + w - 1, y, y + h - 1, p[1])
    cv.crop_to(*SLOT)
    return cv


def litter_bin(cv, rng):
    """The litter bin beside the post box, overflowing with the packaging of
    one meal (hotspot 125, 177..200 x 83..116)."""
    b = Canvas()
    x0, x1, top, bot = 180, 197, 95, 115
    for yy in range(top, bot + 1):
        for xx in range(x0, x1 + 1):
            t = 0.8 - 0.6 * (xx - x0) / (x1 - x0)
            b.set(xx, yy, ramp_at([202, 203, 204, 205, 206], t, xx, yy))
    for xx in range(x0 + 2, x1, 3):
        b.vline(xx, top + 3, bot - 2, 202)
    b.hline(x0 - 1, x1 + 1, top, 206)
    b.hline(x0 - 1, x1 + 1, top + 1, 203)
    # the packaging heaped on top: a burger box, a cup with a straw, fries
    b.rect(180, 88, 10, 6, 253)
    b.hline(180, 189, 88, 254)
    b.hline(180, 189, 91, 36)
    b.rect(190, 85, 6, 10, 36)
    b.rect(190, 85, 6, 2, 253)
    b.stepped_line(193, 84, 195, 83, 93)
    b.rect(184, 93, 12, 2, 14)
    b.poly([(196, 91), (200, 89), (200, 95), (196, 95)], 35)
    for fx in (197, 198, 199):
        b.vline(fx, 87, 89, 93)
    b.rect(178, 92, 4, 3, 93)
    # a cup and a wrapper on the ground beside it
    b.rect(199, 112, 2, 4, 253)
    b.poly([(177, 114), (182, 113), (183, 116), (178, 116)], 93)
    b.outline(R('outline'))
    cv.paste(b)


# ---------------------------------------------------------------------------
# The fast-food joint on the right


FAST_DOOR = PIECES[122]            # (263, 42, 41, 69)


def fast_front(cv, rng):
    x0 = 255
    for y in range(0, BASE):
        for x in range(x0, W):
            cv.set(x, y, ramp_at(R('red')[1:5], 0.6 - 0.4 * (y / BASE) + 0.1 * threshold(x, y), x, y))
    cv.vline(x0, 0, BASE - 1, 32)
    # a big two-line sign in yellow on red, lit bulbs round it
    cv.rect(258, 3, 61, 29, R('red')[0])
    cv.rect(259, 4, 59, 27, R('red')[2])
    for lx in range(260, 318, 4):
        cv.set(lx, 4, 95)
        cv.set(lx, 30, 95)
    cv.text(266, 6, 'FAST', R('yellow')[3], scale=2, shadow=R('red')[0], light=R('yellow')[5])
    cv.text(266, 18, 'FOOD', R('yellow')[3], scale=2, shadow=R('red')[0], light=R('yellow')[5])
    # the burger on the corner of the sign
    cv.disc(312, 11, 4.5, 2.5, 100)
    cv.hline(308, 316, 13, 156)
    cv.rect(308, 14, 9, 2, 20)
    cv.hline(308, 316, 16, 99)
    # the door: a red aluminium frame, glass full of stickers
    x, y, w, h = FAST_DOOR
    frame_box(cv, x - 2, 34, x + w + 1, BASE - 1, R('red'), 2)
    cv.rect(x, 35, w, 6, R('yellow')[3])
    cv.text(x + 4, 35, 'MENU', R('red')[2])
    fast_door_closed(cv)
    # the window right of the door, full of posters
    shop_glass(cv, 306, 36, 14, 66, inside=lambda c: (c.rect(306, 44, 14, 20, R('yellow')[3]),
                                                      c.rect(306, 66, 14, 18, 253)), seed=31)
    cv.rect(306, 102, 14, BASE - 102, R('red')[0])


def fast_door_closed(cv):
    x0, y0, w, h = FAST_DOOR
    x1, y1 = x0 + w - 1, y0 + h - 1
    rd = R('red')
    cv.rect(x0, y0, w, h, rd[3])
    frame_box(cv, x0, y0, x1, y1, rd, 3)
    gx0, gy0, gx1, gy1 = x0 + 4, y0 + 4, x1 - 4, y1 - 6

    def inside(c):
        for yy in range(gy0, gy1 + 1):
            for xx in range(gx0, gx1 + 1):
                c.set(xx, yy, ramp_at([96, 97, 98], 0.3 + 0.5 * (yy - gy0) / (gy1 - gy0), xx, yy))
    shop_glass(cv, gx0, gy0, gx1 - gx0 + 1, gy1 - gy0 + 1, inside=inside, tint=(96, 97, 98),
               streaks=(103, 102), seed=37)
    # stickers: a price star, a cup, 'PUSH'
    cv.disc(x0 + 12, y0 + 14, 6, 6, R('yellow')[4])
    cv.text(x0 + 7, y0 + 11, '1,-', rd[2])
    cv.rect(x0 + 24, y0 + 24, 8, 11, 253)
    cv.rect(x0 + 24, y0 + 27, 8, 3, rd[3])
    cv.rect(x0 + 6, y0 + 37, 28, 9, 253)
    cv.text(x0 + 7, y0 + 38, 'PUSH', rd[2])
    cv.hline(x0 + 4, x1 - 4, 92, 206)
    cv.hline(x0 + 4, x1 - 4, 93, 202)


def fast_door_open(rng):
    """The fast-food door open: in the glare of the strip lights, amid a
    mountain of packaging, a grandpa without his teeth eats a tiny burger."""
    cv = Canvas()
    x0, y0, w, h = FAST_DOOR
    x1, y1 = x0 + w - 1, y0 + h - 1
    ox0, oy0, ox1, oy1 = x0 + 3, y0 + 3, x1 - 3, y1 - 1
    floor_top = 94
    for yy in range(oy0, oy1 + 1):
        for xx in range(ox0, ox1 + 1):
            if yy < floor_top:
                cv.set(xx, yy, ramp_at([98, 99, 100, 101], 0.8 - 0.5 * (yy - oy0) / 50.0, xx, yy))
            else:
                cv.set(xx, yy, 253 if ((xx - ox0) // 4 + (yy - floor_top) // 3) % 2 else 35)
    cv.rect(ox0, oy0, ox1 - ox0 + 1, 2, 254)
    # the table and the packaging piled on it
    cv.rect(ox0 + 4, 86, 30, 3, R('yellow')[3])
    cv.hline(ox0 + 4, ox0 + 33, 86, R('yellow')[5])
    cv.vline(ox0 + 18, 89, 100, 204)
    for _ in range(28):
        px = rng.uniform(ox0 + 4, ox0 + 34)
        py = rng.uniform(78, 86)
        cv.rect(px, py, rng.randint(2, 4), rng.randint(1, 3), rng.choice([253, 36, 93, 252, 35]))
    # grandpa: bald head with a white fringe, spectacles, the burger
    g = Canvas()
    gx, gy = ox0 + 24, 64
    g.rect(gx - 5, gy + 9, 11, 14, 201)       # grey cardigan
    g.vline(gx - 5, gy + 9, gy + 22, 203)
    g.disc(gx, gy + 4, 4.5, 5, 45)          # head
    g.disc(gx - 1, gy + 2, 2.2, 2.5, 46)
    g.vline(gx - 4, gy + 3, gy + 6, 253)        # white fringe
    g.vline(gx + 4, gy + 3, gy + 6, 253)
    g.hline(gx - 3, gx - 1, gy + 4, 3)          # spectacles
    g.hline(gx + 1, gx + 3, gy + 4, 3)
    g.set(gx - 1, gy + 7, 41)                   # a toothless mouth
    g.hline(gx - 1, gx + 1, gy + 8, 3)
    g.rect(gx - 8, gy + 12, 5, 3, 45)           # hand with the burger
    g.rect(gx - 10, gy + 10, 4, 2, 100)
    g.hline(gx - 10, gx - 7, gy + 12, 156)
    g.rect(gx - 10, gy + 13, 4, 1, 100)
    g.outline(18)
    cv.paste(g)
    rd = R('red')

    def leaf(k, rel, y):
        if k in (0, 6) or rel < 0.05 or rel > 0.9:
            return rd[4] if k == 0 else rd[1]
        return 98 if (y + k) % 7 else 103
    inward_leaf(cv, ox1, oy0, oy1, -1, 7, leaf)
    cv.crop_to(*FAST_DOOR)
    return cv


# ---------------------------------------------------------------------------
# The bicycle, parked on the left (hotspot 126, 0..44 x 76..118)


BIKE = dict(frame=83, frame_hi=85, frame_sh=81, tyre=5, tyre_hi=7, rim=206, rim_sh=204, spoke=12,
            saddle=22, saddle_hi=23, lamp=253, lock=213, grip=3)


def bicycle(cv):
    """The hero's bicycle from in front of the villa, here closer to the
    eye: the front wheel, the handlebars and the saddle; the rear wheel is
    cut off by the edge of the picture."""
    b = Canvas()
    B = BIKE
    for cx, cy, r in ((6.5, 102.5, 15.5), (31.5, 102.5, 12.5)):
        rr = r
        b.disc(cx, cy, rr, rr, B['tyre'])
        b.disc(cx, cy, rr - 1.4, rr - 1.4, B['rim'])
        b.disc(cx, cy, rr - 2.4, rr - 2.4, None)
        for yy in range(int(cy - rr), int(cy + rr) + 1):
            for xx in range(int(cx - rr), int(cx + rr) + 1):
                d = math.hypot(xx + 0.5 - cx, yy + 0.5 - cy)
                if d < rr - 2.4:
                    b.clear(xx, yy)
        for a in range(12):
            ang = a * math.pi / 6 + 0.2
            b.stepped_line(cx, cy, cx + math.cos(ang) * (rr - 2.5), cy + math.sin(ang) * (rr - 2.5), B['spoke'])
        b.disc(cx, cy, 1.6, 1.6, B['rim_sh'])
        # the lit top of the tyre
        for a in range(20, 60):
            ang = math.radians(180 + a * 2)
            b.set(cx + math.cos(ang) * (rr - 0.5), cy + math.sin(ang) * (rr - 0.5), B['tyre_hi'])
    # the frame: down tube, top tube, seat tube, fork
    for (xa, ya, xb, yb) in ((10, 90, 28, 86), (10, 90, 16, 103), (16, 103, 26, 88), (6, 102, 14, 92),
                             (28, 86, 31, 102)):
        b.beads(xa, ya, xb, yb, 0.9, B['frame'])
        b.stepped_line(xa, ya - 1, xb, yb - 1, B['frame_hi'])
    b.beads(28, 86, 27, 80, 0.8, B['frame_sh'])
    # handlebars, grips, the lamp
    b.stepped_line(22, 80, 33, 78, B['rim'])
    b.stepped_line(22, 81, 33, 79, B['rim_sh'])
    b.rect(20, 79, 3, 3, B['grip'])
    b.rect(33, 77, 3, 3, B['grip'])
    b.rect(29, 86, 4, 3, B['lamp'])
    b.set(32, 86, 15)
    # saddle and the lock on the frame
    b.vline(10, 83, 90, B['rim_sh'])
    b.rect(5, 81, 10, 2, B['saddle'])
    b.hline(6, 13, 80, B['saddle_hi'])
    b.rect(17, 91, 3, 2, B['lock'])
    # crank and pedal
    b.disc(16, 103, 2.5, 2.5, B['rim_sh'])
    b.stepped_line(16, 103, 20, 108, B['rim'])
    b.rect(19, 108, 4, 1, 3)
    b.outline(R('outline'))
    b.crop_to(0, 76, 45, 43)
    cv.paste(b)
    # its shadow on the pavement
    for yy in range(116, 120):
        for xx in range(0, 46):
            if abs(xx - 20 - (yy - 116) * 2) < 18 and cv.get(xx, yy) in (204, 205, 206, 207):
                cv.set(xx, yy, 203)


# ---------------------------------------------------------------------------


def background():
    cv = Canvas()
    snack_front(cv, random.Random(1))
    middle_house(cv, random.Random(2))
    fast_front(cv, random.Random(3))
    pavement(cv, BASE, KERB, rows=[BASE, 113, 116, 120], slab=24, seed=17)
    cv.hline(0, W - 1, BASE, 201)
    kerb_and_road(cv, KERB)
    post_box(cv)
    litter_bin(cv, random.Random(4))
    # the cigarette end on the pavement (hotspot 127, 167..173 x 115): one
    # row, so all of it lies on that row, darker than the slabs, with its
    # shadow beside it to the right
    cv.set(167, 115, 4)
    cv.hline(168, 170, 115, 133)
    cv.hline(171, 173, 115, 98)
    cv.hline(174, 175, 115, 3)
    bicycle(cv)
    return cv


def main():
    write_room('imbiss', 'The snack-bar street, room 10.',
               [('background', background()),
                ('piece-120', slot_open(random.Random(120))),
                ('piece-122', fast_door_open(random.Random(122))),
                ('piece-124', snack_door_open(random.Random(124)))])


if __name__ == '__main__':
    main()
