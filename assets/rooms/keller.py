#!/usr/bin/env python3
"""Paints the cellar of the villa (room 8) and writes keller.svg beside this
file.

    python3 assets/rooms/keller.py

A cool cellar under the house: whitewashed brick, flagstones, the joists of
the kitchen floor overhead, a light well with a little grey daylight, a
shelf of preserves. The stairs go up through an opening on the left, with
the kitchen's open door at their top; the old heating sits on the right next
to the socket, the electric heater on the floor at the left.

Layer `background` shows the old things the pieces replace: the rusty
extinguisher that would not put out a match, the heating plant beyond
repair, the electric heater cold with its plug lying on the floor. The
heater frames are the hero kneeling at the socket, pushing the plug in.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from artkit import (BRASS, BRICK, COOL_DK, DEEP_BLUE, DEEP_LEAF, GREY, LEAF, MOSS, ORANGE,  # noqa: E402
                    OUTLINE, PLASTER, RED, RUST, SAND, SKY, STEEL, STONE, TEAL, VIEW_H, WARM_DK,
                    WOOD, WOOD_DK, YELLOW, Canvas, darker, dither, frames, hotspot_rects, hotspots,
                    fading, lighter, Noise, poly_cells, tone)
from artkit.interior import (main, Perspective, replacing, rng, room_layers)  # noqa: E402

PIECES = hotspot_rects(103, 107)
SPOTS = {h: s['rect'] for h, s in hotspots(103, 107).items()}
HEATER_FRAMES = frames('heater')

WASH = STONE          # the whitewash, gone grey with damp

# ---------------------------------------------------------------------------
# Geometry: the back wall fills the width; it stands on row 98, the kitchen's
# joists run overhead toward the viewer.

YH, BASE, VPX = 40.0, 98.0, 160.0
ROOM = Perspective(YH, BASE, VPX, -1000, 1320, 240.0)
CEILING = 9           # the top of the back wall
N1 = Noise(80, 6.0, 3)
N2 = Noise(81, 16.0, 2)


# The one bare bulb under the kitchen floor: the room is lit from it, warm
# near it and falling off into the corners.
BULB = (112, 16)


def bulb_light(x, y):
    """How lit (about -1.1 in the far corners to 0.3 under the bulb) and
    how near the bulb's warm glow (0..1) the point x, y is."""
    d = math.hypot((x - BULB[0]) / 150.0, (y - BULB[1]) / 110.0)
    return 1.7 * math.exp(-1.8 * d * d) - 1.3, max(0.0, 1.0 - d / 0.4)


def wall_colour(x, y, side, u, h):
    """Brick under old whitewash: rows of bricks, the wash gone in damp
    patches, grey-green and brown, greener and darker toward the floor."""
    row = int((BASE - (y + 0.5)) / 4.0)
    course = ((x + (row % 2) * 5) % 10)
    joint = (BASE - (y + 0.5)) % 4.0 < 0.9 or course == 0
    light, warm = bulb_light(x, y)
    light -= 0.35 * max(0.0, (24 - h) / 24.0)
    light -= 0.6 * max(0.0, (h - 70) / 20.0)
    wash = N2(x, y) + (N1(x * 2, y * 2) - 0.5) * 0.3
    if wash < 0.34 - h * 0.001:
        # the damp patch where the wash has fallen away: mouldy grey-green
        # brick, brown where it is wettest
        # (soft: a stain on the wall, not a hole in it)
        v = 3.6 + light + (N1(x * 3, y * 3) - 0.5) * 0.6 - (0.8 if joint else 0)
        wet = wash < 0.27 - h * 0.001
        ramp = (WOOD_DK if dither(x, y, 0.35) else MOSS) if wet else (MOSS if dither(x, y, 0.5) else STONE)
        v += 0.6 if wet and ramp == WOOD_DK else 0.0
        return tone(ramp, v, x, y)
    v = 4.4 + light + (N1(x, y) - 0.5) * 0.7 - (0.9 if joint else 0)
    if warm > 0 and dither(x, y, warm * 0.8):
        return tone(SAND, v - 0.4, x, y)                            # the bulb's warm glow
    if wash < 0.4:
        v -= 0.8                                                    # the wash worn thin
    if h < 14:
        v -= (14 - h) * 0.08
        if (x * 7 + y * 3) % 11 == 0:
            return tone(DEEP_LEAF, 3.0, x, y)                             # a green bloom
    return tone(WASH, v, x, y)


def floor_colour(x, y, u, d):
    """Big flagstones, worn, the light well's patch of daylight on them."""
    i, j = math.floor(u / 26.0), math.floor(d / 18.0)
    gu, gd = (u / 26.0) % 1.0, (d / 18.0) % 1.0
    k = ROOM.floor_k(y)
    light, warm = bulb_light(x, y - 40)
    v = 3.6 + light + ((i * 31 + j * 17) % 5 - 2) * 0.2 + (N1(x * 1.5, y * 3) - 0.5) * 0.9
    if gu < 0.05 / k * 2 or gd < 0.07:
        return tone(STONE, 1.6 + light, x, y)
    return tone(STONE, v, x, y)


def paint_room(bg):
    ROOM.paint(bg, wall_colour, floor_colour)
    # the ceiling: the boards of the kitchen floor and the joists under them
    for y in range(0, CEILING):
        for x in range(320):
            t = (CEILING - y) / float(CEILING)
            u = VPX + (x + 0.5 - VPX) / (1 + t * 0.9)
            joist = (u % 24.0) < 5.0
            v = (2.6 if joist else 1.6) + (0.8 if joist and (u % 24.0) < 2.0 else 0) + t * 0.6
            bg.set(x, y, tone(WOOD_DK, v + (N1(u, y * 3) - 0.5) * 0.6, x, y))
    for x in range(320):
        bg.set(x, CEILING, tone(WOOD_DK, 1.0, x, CEILING))
        bg.set(x, CEILING + 1, darker(bg.get(x, CEILING + 1), 2))
        bg.set(x, CEILING + 2, darker(bg.get(x, CEILING + 2), 1))


# ---------------------------------------------------------------------------
# Light well, shelf, stairs, pipes


def paint_light_well(bg):
    """A small barred window high up, and the daylight it lets fall."""
    x0, x1, y0, y1 = 152, 186, 14, 30
    for y in range(y0 - 2, y1 + 3):
        for x in range(x0 - 2, x1 + 3):
            if not (x0 <= x <= x1 and y0 <= y <= y1):
                v = 6.0 if (x < x0 or y < y0) else 3.6
                bg.set(x, y, tone(STONE, v, x, y))
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if y > y1 - 5:
                col = tone(LEAF, 2.4 + (N1(x * 3, y * 3) - 0.5) * 2.5, x, y)   # grass at the top
            else:
                col = tone(SKY, 4.6 + (y1 - y) * 0.08, x, y)
            bg.set(x, y, col)
    for bx in range(x0 + 4, x1, 6):
        bg.vline(bx, y0, y1, 4)
        bg.vline(bx + 1, y0, y1, 7)
    # the shaft of light down to the floor
    cells = []
    for y in range(y1 + 3, 120):
        t = (y - y1) / float(120 - y1)
        a = x0 + 6 + t * 26
        b = x1 + t * 44
        for x in range(int(a), int(b) + 1):
            if (x + y) % 2 == 0 or y > 97:
                cells.append((x, y))
    for x, y in cells:
        if y < VIEW_H:
            bg.set(x, y, lighter(bg.get(x, y), 2 if y > BASE else 1))


def paint_shelf(bg):
    """A tall wooden shelf of preserves: jars of cherries, beans, pickles."""
    x0, x1 = 138, 214
    for y in range(36, int(BASE) + 1):
        for xx in (x0, x0 + 1, x1 - 1, x1):
            bg.set(xx, y, tone(WOOD, 4.4 if xx in (x0, x1 - 1) else 2.6, xx, y))
    for y in range(37, 97):
        for x in range(x1 + 1, x1 + 3):
            bg.set(x, y, darker(bg.get(x, y), 1))
    r = rng(8)
    # one year's preserves, cherries and plums: few colours, so that the
    # shelf reads as one store and not as jars to take one by one
    contents = [RUST, RUST, BRICK, WOOD]
    for sy in (48, 64, 80, 95):
        for x in range(x0, x1 + 1):
            bg.set(x, sy, tone(WOOD, 5.6, x, sy))
            bg.set(x, sy + 1, tone(WOOD, 3.0, x, sy + 1))
            bg.set(x, sy + 2, darker(bg.get(x, sy + 2), 2))
        if sy == 95:
            continue
        x = x0 + 3
        while x < x1 - 7:
            jw, jh = r.choice(((6, 9), (5, 8), (7, 10), (4, 11)))
            fill = r.choice(contents)
            for y in range(sy - jh, sy):
                for xx in range(x, x + jw):
                    if y < sy - jh + 2:
                        col = tone(GREY, 3.6 if xx == x else 2.2, xx, y) if jh < 11 else tone(DEEP_LEAF, 2.0, xx, y)
                    else:
                        col = tone(fill, 3.0 + (1.4 if xx == x + 1 else 0) - (0.8 if xx == x + jw - 1 else 0),
                                   xx, y)
                    bg.set(xx, y, col)
            if jh >= 11:
                # a bottle: narrow neck
                for xx in range(x, x + jw):
                    for y in range(sy - jh, sy - jh + 4):
                        bg.set(xx, y, bg.get(x + jw, y) if xx in (x, x + jw - 1) else tone(DEEP_LEAF, 2.4, xx, y))
            bg.set(x + 1, sy - jh + 3, tone(fill, 6.0, x, sy))
            x += jw + r.randint(1, 3)
    # cobwebs across its top corner
    for k in range(8):
        bg.set(x1 - k, 37 + k // 2, lighter(bg.get(x1 - k, 37 + k // 2), 2))
        bg.set(x1 - k // 2, 37 + k, lighter(bg.get(x1 - k // 2, 37 + k), 2))


def paint_stairs(bg):
    """The opening on the left with the stairs up to the kitchen: steps
    climbing away from us to the open door at their top, its light falling
    down them."""
    x0, y0, w, h = SPOTS[106]
    x1, y1 = x0 + w - 1, y0 + h - 1
    # the arch round the opening
    for y in range(y0 - 3, y1 + 1):
        for x in range(x0 - 3, x1 + 4):
            inside = x0 <= x <= x1 and y >= y0 + (0 if y > y0 + 8 else abs(x - (x0 + x1) / 2.0) * 0.55 - 0.0)
            if x0 <= x <= x1 and y >= y0:
                continue
            edge = x < x0 or x > x1 or y < y0
            if edge and not inside:
                v = 5.8 if x < x0 else (3.0 if x > x1 else 5.0)
                bg.set(x, y, tone(STONE, v + (N1(x * 3, y) - 0.5), x, y))
    # the stairwell: steps climbing away, the walls on both sides
    top = y0 + 6
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            t = (y - y0) / float(y1 - y0)          # 0 far and high, 1 near and low
            side = abs(x + 0.5 - (x0 + x1 + 1) / 2.0) / ((x1 - x0) / 2.0)
            if side > 0.62 + 0.3 * t:
                col = tone(WASH, 2.4 + t * 1.6 - (0.8 if x > (x0 + x1) / 2 else 0), x, y)
            else:
                step = int(((y - top) ** 1.2) / 4.5) if y > top else -1
                f = (((y - top) ** 1.2) / 4.5) % 1.0 if y > top else 0
                if step < 0:
                    col = tone(YELLOW, 6.4, x, y)                          # the kitchen, bright
                elif f < 0.35:
                    col = tone(STONE, 5.4 - t * 1.5, x, y)                 # a tread's edge, lit
                else:
                    col = tone(STONE, 2.4 + (1 - t) * 1.6, x, y)           # the riser
            bg.set(x, y, col)
    # the kitchen's cellar door standing open at the top, its frame
    bg.vline(x0 + 8, y0, top, tone(WOOD_DK, 3.0, 0, 0))
    bg.vline(x1 - 8, y0, top, tone(WOOD_DK, 2.0, 0, 0))
    bg.hline(x0 + 8, x1 - 8, y0 + 1, tone(WOOD_DK, 2.0, 0, 0))
    for y in range(y0 + 1, top + 1):
        bg.set(x1 - 9, y, tone(WOOD_DK, 4.0, 0, 0))
    # a hand rail on the right
    bg.line((x1 - 3, y0 + 20), (x1 + 1, y1 - 4), tone(WOOD_DK, 4.0, 0, 0))


def paint_bulb(bg):
    """The bare bulb on its flex under the joists, and its glow."""
    bx, by = BULB
    for y in range(CEILING, by - 1):
        bg.set(bx, y, tone(WARM_DK, 2.0, 0, 0))
    bg.rect(bx - 1, by - 2, 3, 1, tone(BRASS, 2.0, 0, 0))
    for y in range(by - 5, by + 6):
        for x in range(bx - 5, bx + 6):
            d = math.hypot(x - bx, (y - by - 0.5) * 1.2)
            if 1.8 < d < 5.2 and dither(x, y, (5.2 - d) / 3.4):
                bg.set(x, y, tone(YELLOW, 5.0 + (5.2 - d) * 0.4, x, y))
    bg.rect(bx - 1, by - 1, 3, 3, tone(YELLOW, 7.0, 0, 0))
    bg.set(bx, by + 2, tone(YELLOW, 7.0, 0, 0))
    bg.set(bx, by, 254)
    bg.set(bx - 1, by - 1, tone(YELLOW, 5.0, 0, 0))


# Where the extinguisher hangs: at the right of its place, clear of the head
# of the hero, who comes down the stairs to stand just left of it facing it.
EXT_LEFT, EXT_RIGHT = 70, 76      # the body's columns
EXT_TOP = 46                      # the cap's top row
STRAP_Y = 56                      # the bracket's strap round the body


def paint_extinguisher_sign(bg):
    """The red sign over the extinguisher, a white extinguisher on it, on the
    wall above the hero's head as he comes down the stairs."""
    sx, sy = (EXT_LEFT + EXT_RIGHT) // 2 - 5, EXT_TOP - 9
    bg.rect(sx, sy, 11, 7, tone(RED, 1.0, 0, 0))
    bg.rect(sx + 1, sy + 1, 9, 5, tone(RED, 4.6, 0, 0))
    bg.rect(sx + 5, sy + 2, 2, 4, 254)
    bg.hline(sx + 5, sx + 7, sy + 1, 254)
    bg.set(sx + 8, sy + 2, 254)
    bg.set(sx + 3, sy + 4, 254)
    bg.set(sx + 4, sy + 3, 254)


def paint_extinguisher_bracket(bg):
    """The iron bracket screwed to the wall: a hook under the sign and a
    strap wider than the extinguisher, bolted at both ends; the wall under
    and right of where it hangs lies in its shadow."""
    for y in range(EXT_TOP + 2, 75):
        for x in (EXT_RIGHT + 1, EXT_RIGHT + 2):
            if y > EXT_TOP + 3 + (x - EXT_RIGHT):
                bg.set(x, y, darker(bg.get(x, y), 2 if x == EXT_RIGHT + 1 else 1))
    for x in range(EXT_LEFT + 1, EXT_RIGHT + 3):
        bg.set(x, 73, darker(bg.get(x, 73), 2))
    cx = (EXT_LEFT + EXT_RIGHT) // 2
    bg.rect(cx - 1, EXT_TOP - 2, 3, 2, tone(GREY, 1.0, 0, 0))
    bg.set(cx - 1, EXT_TOP - 2, tone(GREY, 3.4, 0, 0))
    strap(bg)


def strap(c):
    """The bracket's strap across the body, wider than it, its bolts in the
    wall at both ends."""
    x0, x1 = EXT_LEFT - 2, EXT_RIGHT + 2
    c.hline(x0, x1, STRAP_Y, tone(GREY, 3.6, 0, 0))
    c.hline(x0, x1, STRAP_Y + 1, tone(GREY, 1.2, 0, 0))
    for bx in (x0, x1):
        c.set(bx, STRAP_Y - 1, tone(GREY, 1.0, 0, 0))
        c.set(bx, STRAP_Y, tone(GREY, 5.0, 0, 0))
        c.set(bx, STRAP_Y + 2, tone(GREY, 0.6, 0, 0))


def paint_light_switch(bg):
    """A light switch on the wall by the opening."""
    x0, _, w, _ = SPOTS[106]
    x1 = x0 + w - 1
    bg.rect(x1 + 5, 60, 3, 4, tone(PLASTER, 6.0, 0, 0))
    bg.set(x1 + 6, 61, 10)


def paint_pipes(bg):
    """Pipes along the wall, and the flue of the heating up into the wall."""
    for x in range(40, 320):
        if 226 <= x <= 289:
            continue
        bg.set(x, 18, 205)
        bg.set(x, 19, 202)
        bg.set(x, 20, darker(bg.get(x, 20), 2))
    for cx in range(46, 320, 30):
        if not 224 <= cx <= 291:
            bg.rect(cx, 17, 2, 4, 200)
    # the flue: a sooty pipe from the heating into the chimney
    for y in range(CEILING + 2, 68):
        for x in range(246, 254):
            v = 3.2 + (1.6 if x == 247 else 0) - (1.2 if x == 253 else 0)
            bg.set(x, y, tone(GREY, v - 2.0 + (N1(x, y * 2) - 0.5), x, y))
    for y in (30, 50):
        bg.hline(245, 254, y, tone(GREY, 0.6, 0, 0))
    # the socket's cable, run up the wall to the ceiling in a conduit
    sx0, sy0, sw, sh = SPOTS[105]
    for y in range(20, sy0):
        bg.set(sx0 + 6, y, tone(GREY, 3.0, 0, 0))
        bg.set(sx0 + 7, y, tone(GREY, 1.2, 0, 0))


def paint_socket(bg):
    """An old surface-mounted socket in a grey box."""
    x0, y0, w, h = SPOTS[105]
    for y in range(y0 + 1, y0 + h - 1):
        for x in range(x0 + 1, x0 + w - 1):
            lx, ly = x - x0, y - y0
            v = 5.6 - (lx + ly) * 0.08
            bg.set(x, y, tone(GREY, v, x, y))
    bg.disc(x0 + 6.5, y0 + 6.5, 4, 4, tone(GREY, 3.0, 0, 0))
    bg.disc(x0 + 6.5, y0 + 6.5, 3, 3, tone(GREY, 5.0, 0, 0))
    bg.set(x0 + 5, y0 + 6, OUTLINE)
    bg.set(x0 + 8, y0 + 6, OUTLINE)
    for y in range(y0 + 1, y0 + h):
        bg.set(x0 + w - 1, y, darker(bg.get(x0 + w - 1, y), 3))
    for x in range(x0 + 1, x0 + w):
        bg.set(x, y0 + h - 1, darker(bg.get(x, y0 + h - 1), 3))


# ---------------------------------------------------------------------------
# The extinguishers


def old_extinguisher():
    """A brass extinguisher from grandfather's time, green with age, its
    label peeled, its short hose cracked; it hangs in its bracket at the
    right of its place, so that the wall shows between it and the hero."""
    obj = Canvas()
    body(obj, lambda x, y, v: tone(TEAL, 2.4 + (N1(x, y) - 0.5) * 2, x, y) if N1(x * 3, y * 2) > 0.64
         else tone(BRASS, v + (N1(x * 4, y * 4) - 0.5), x, y))
    x0, x1 = EXT_LEFT, EXT_RIGHT
    cx = (x0 + x1) // 2
    # the riveted seams, lighter than the tarnish
    for y in (EXT_TOP + 6, 69):
        obj.hline(x0 + 1, x1 - 1, y, tone(BRASS, 5.6, 0, 0))
    # the knob of the plunger on the cap
    obj.rect(cx - 1, EXT_TOP, 3, 2, tone(BRASS, 3.0, 0, 0))
    obj.set(cx - 1, EXT_TOP, tone(BRASS, 6.0, 0, 0))
    # the remains of a label
    obj.rect(x0 + 1, 60, 4, 4, tone(PLASTER, 4.0, 0, 0))
    obj.set(x0 + 4, 63, tone(BRASS, 4.0, 0, 0))
    obj.set(x0 + 1, 60, tone(PLASTER, 2.0, 0, 0))
    # the hose, down its left side and under the strap, its nozzle brass
    obj.vline(x0 - 1, EXT_TOP + 3, 62, tone(WARM_DK, 4.0, 0, 0))
    obj.set(x0, EXT_TOP + 2, tone(WARM_DK, 4.0, 0, 0))
    obj.vline(x0 - 1, 63, 64, tone(BRASS, 4.4, 0, 0))
    finish(obj)
    return obj


def body(obj, colour):
    """The extinguisher's body between EXT_LEFT and EXT_RIGHT, a domed top
    under the cap, lit from the left: colour(x, y, level) paints it."""
    x0, x1 = EXT_LEFT, EXT_RIGHT
    for y in range(EXT_TOP + 2, 73):
        inset = 2 if y == EXT_TOP + 2 else 1 if y == EXT_TOP + 3 else 0
        for x in range(x0 + inset, x1 - inset + 1):
            t = (x + 0.5 - x0) / float(x1 - x0 + 1)
            obj.set(x, y, colour(x, y, 5.2 - abs(t - 0.3) * 6.0))
    obj.hline(x0, x1, 72, darker(obj.get(x0 + 2, 71), 2))


def finish(obj):
    """Outline the extinguisher and lay the strap over it; nothing of it
    leaves its place, so the new one covers the old exactly."""
    obj.outline(OUTLINE)
    strap(obj)
    obj.crop_to(*PIECES[103])


def new_extinguisher():
    """A new red extinguisher with its gauge in the green, the pin sealed,
    in the old one's bracket."""
    obj = Canvas()

    def red(x, y, v):
        t = (x + 0.5 - EXT_LEFT) / float(EXT_RIGHT - EXT_LEFT + 1)
        return tone(RED, 6.8 if abs(t - 0.28) < 0.08 else v - 0.2, x, y)
    body(obj, red)
    x0, x1 = EXT_LEFT, EXT_RIGHT
    cx = (x0 + x1) // 2
    # the white label with its instructions
    obj.rect(x0 + 1, 59, 5, 7, 254)
    for k in range(3):
        obj.hline(x0 + 2, x0 + 4 - (k % 2), 60 + k * 2, tone(GREY, 1.0, 0, 0))
    # the valve and its lever, the gauge, the black hose down its left side
    obj.rect(cx - 1, EXT_TOP, 3, 2, 203)
    obj.hline(cx - 1, cx + 1, EXT_TOP, 206)
    obj.line((cx, EXT_TOP - 1), (cx + 3, EXT_TOP - 2), 5)
    obj.set(x1 - 1, EXT_TOP + 4, 254)
    obj.set(x1 - 2, EXT_TOP + 4, 235)
    obj.vline(x0 - 1, EXT_TOP + 3, 64, 4)
    obj.set(x0, EXT_TOP + 2, 4)
    obj.vline(x0 - 1, 65, 66, 5)
    finish(obj)
    return obj


# ---------------------------------------------------------------------------
# The heating


HEAT = PIECES[104]


def old_boiler(c):
    """A squat cast-iron boiler, rusted, its door hanging, the gauge broken,
    soot round the flue."""
    obj = Canvas()
    x0, y0, w, h = HEAT
    bx0, bx1, by0, by1 = x0 + 8, x0 + 52, y0 + 4, y0 + h - 2
    for y in range(by0, by1 + 1):
        for x in range(bx0, bx1 + 1):
            lx = (x - bx0) / float(bx1 - bx0)
            v = 3.2 + 1.0 * (1 - lx) - (y - by0) * 0.02 + (N1(x * 2, y * 2) - 0.5) * 0.8
            col = tone(GREY, v - 2.0, x, y)
            if N1(x * 3 + 50, y * 3) > 0.6:
                col = tone(RUST, 2.8 + (N1(x, y) - 0.5) * 3, x, y)
            obj.set(x, y, col)
    # ribs of the cast sections
    for x in range(bx0 + 4, bx1, 7):
        obj.vline(x, by0 + 1, by1 - 1, tone(GREY, 0.2, 0, 0))
        obj.vline(x + 1, by0 + 1, by1 - 1, tone(GREY, 2.4, 0, 0))
    # the fire door hanging open on one hinge, the cold ash inside
    obj.rect(bx0 + 12, by0 + 16, 12, 10, tone(WARM_DK, 1.0, 0, 0))
    for x in range(bx0 + 13, bx0 + 23):
        obj.set(x, by0 + 25, tone(GREY, 3.0 + (x % 3), x, 0))
    obj.poly([(bx0 + 5, by0 + 17), (bx0 + 11, by0 + 16), (bx0 + 11, by0 + 26), (bx0 + 6, by0 + 28)],
             lambda x, y: tone(GREY, 1.4, x, y))
    # the smashed gauge
    obj.disc(bx0 + 36.5, by0 + 8.5, 4, 4, tone(GREY, 4.0, 0, 0))
    obj.disc(bx0 + 36.5, by0 + 8.5, 3, 3, tone(PLASTER, 5.6, 0, 0))
    obj.line((bx0 + 35, by0 + 7), (bx0 + 38, by0 + 10), OUTLINE)
    obj.line((bx0 + 38, by0 + 6), (bx0 + 36, by0 + 9), OUTLINE)
    # the stump of the flue
    for y in range(y0, by0 + 1):
        for x in range(x0 + 20, x0 + 28):
            obj.set(x, y, tone(GREY, 1.2 + (1.4 if x == x0 + 21 else 0), x, y))
    # a pipe at the right, broken off and dripping rust down the side
    obj.rect(bx1 + 1, by0 + 6, 6, 3, tone(RUST, 3.0, 0, 0))
    obj.vline(bx1 + 6, by0 + 9, by0 + 14, tone(RUST, 2.0, 0, 0))
    obj.outline(OUTLINE)
    c.paste(obj)
    return obj


def new_boiler():
    """The gas-solar heating: a neat white boiler with its display, and the
    big stainless tank of the solar water beside it."""
    obj = Canvas()
    x0, y0, w, h = HEAT
    # the boiler
    bx0, bx1, by0, by1 = x0 + 8, x0 + 28, y0 + 2, y0 + h - 3
    for y in range(by0, by1 + 1):
        for x in range(bx0, bx1 + 1):
            v = 6.4 + 0.6 * (1 - (x - bx0) / 20.0) - (0.8 if x == bx1 else 0)
            obj.set(x, y, tone(STEEL, v, x, y))
    obj.rect(bx0 + 4, by0 + 5, 12, 5, tone(COOL_DK, 2.0, 0, 0))
    obj.hline(bx0 + 5, bx0 + 10, by0 + 7, tone(LEAF, 6.0, 0, 0))
    obj.set(bx0 + 13, by0 + 7, tone(RED, 5.0, 0, 0))
    obj.hline(bx0 + 2, bx1 - 2, by0 + 14, tone(STEEL, 4.0, 0, 0))
    obj.rect(bx0 + 7, by0 + 20, 6, 4, tone(DEEP_BLUE, 5.0, 0, 0))
    obj.set(bx0 + 8, by0 + 21, 254)
    # the solar tank: a fat stainless drum lying on cradles
    tx0, tx1, ty0, ty1 = x0 + 31, x0 + 62, y0 + 8, y0 + h - 5
    for y in range(ty0, ty1 + 1):
        t = (y - ty0) / float(ty1 - ty0)
        for x in range(tx0, tx1 + 1):
            end = min(x - tx0, tx1 - x)
            if end < 2 and (t < 0.12 or t > 0.88):
                continue
            v = 6.6 - abs(t - 0.3) * 6.0 + (0.6 if abs(t - 0.25) < 0.06 else 0)
            if end == 0:
                v -= 1.5
            obj.set(x, y, tone(STEEL, v, x, y))
    obj.hline(tx0 + 3, tx1 - 3, ty0 + 3, 254)
    obj.rect(tx0 + 13, ty0 + 10, 7, 5, tone(YELLOW, 6.0, 0, 0))
    obj.set(tx0 + 15, ty0 + 12, OUTLINE)
    obj.set(tx0 + 17, ty0 + 12, OUTLINE)
    for cx in (tx0 + 5, tx1 - 6):
        obj.rect(cx, ty1 + 1, 3, y0 + h - 2 - ty1, tone(GREY, 2.0, 0, 0))
    # insulated pipes between them and up into the flue
    for y in range(y0, by0):
        obj.set(x0 + 22, y, tone(STEEL, 5.0, 0, 0))
        obj.set(x0 + 23, y, tone(STEEL, 3.0, 0, 0))
    obj.rect(bx1 + 1, by0 + 10, tx0 - bx1 - 1, 2, tone(COOL_DK, 4.0, 0, 0))
    obj.rect(bx1 + 1, by0 + 20, tx0 - bx1 - 1, 2, tone(RED, 3.6, 0, 0))
    obj.outline(OUTLINE)
    return obj


# ---------------------------------------------------------------------------
# The electric heater and its cable


HTR = PIECES[107]


def heater(c, glowing):
    """A big old electric convector on little feet, grilles along its front;
    glowing, the elements shine red through the grilles and the lamp is on."""
    obj = Canvas()
    x0, y0, w, h = HTR
    hx0, hx1, hy0, hy1 = x0 + 2, x0 + w - 3, y0 + 2, y0 + h - 5
    for y in range(hy0, hy1 + 1):
        for x in range(hx0, hx1 + 1):
            lx = (x - hx0) / float(hx1 - hx0)
            v = 5.0 + 0.8 * (1 - lx) - (y - hy0) * 0.04
            if y == hy0:
                v = 6.6
            obj.set(x, y, tone(PLASTER, v, x, y))
    for gy0, gy1 in ((hy0 + 3, hy0 + 7), (hy1 - 8, hy1 - 3)):
        for y in range(gy0, gy1 + 1):
            for x in range(hx0 + 4, hx1 - 10):
                slot = (x - hx0) % 3 != 0
                if glowing:
                    col = tone(ORANGE if (x + y) % 4 else YELLOW, 4.4 + (y - gy0) * 0.3, x, y) if slot \
                        else tone(RED, 2.6, x, y)
                else:
                    col = tone(WARM_DK, 3.0, x, y) if slot else tone(PLASTER, 3.4, x, y)
                obj.set(x, y, col)
    # the knob and the lamp
    obj.disc(hx1 - 5, hy0 + 6, 2.5, 2.5, tone(GREY, 2.0, 0, 0))
    obj.set(hx1 - 6, hy0 + 5, tone(GREY, 6.0, 0, 0))
    obj.set(hx1 - 5, hy1 - 4, tone(RED, 6.0 if glowing else 2.0, 0, 0))
    obj.set(hx1 - 5, hy1 - 5, tone(RED, 7.0 if glowing else 3.0, 0, 0) if glowing else tone(RED, 2.4, 0, 0))
    # feet
    for fx in (hx0 + 3, hx1 - 5):
        obj.rect(fx, hy1 + 1, 3, 2, tone(GREY, 0.4, 0, 0))
    obj.outline(OUTLINE)
    if glowing:
        # the air shimmers above it
        for k, sx in enumerate(range(hx0 + 6, hx1 - 10, 7)):
            for y in range(y0, hy0 - 1):
                if (y + k) % 3 == 0:
                    obj.set(sx + (1 if (y // 2 + k) % 2 else 0), y, tone(ORANGE, 6.0, 0, 0))
    c.paste(obj)
    return obj


CABLE_PLUG = (276, 110)


def cable(c):
    """The heater's cable across the floor toward the socket, the plug lying
    at its end."""
    x0, y0, w, h = HTR
    pts = [(x0 + w - 3, y0 + h - 8), (x0 + w + 4, 104), (170, 108), (215, 106), (250, 110),
           CABLE_PLUG]
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        c.line((ax, ay), (bx, by), 4)
    px, py = CABLE_PLUG
    c.rect(px, py - 1, 4, 3, tone(GREY, 1.0, 0, 0))
    c.set(px + 4, py - 1, 12)
    c.set(px + 4, py + 1, 12)
    c.set(px, py - 1, tone(GREY, 3.0, 0, 0))


# ---------------------------------------------------------------------------
# The hero at the socket


HERO = dict(outline=18, skin_hi=46, skin=45, skin_sh=43, hair_hi=70, hair=68, hair_sh=66,
            jacket_hi=37, jacket=36, jacket_sh=35, stripe=86, stripe_sh=84,
            jeans_hi=77, jeans=76, jeans_sh=75, shoe_hi=253, shoe=15, shoe_sh=12, sole=6)


def limb(c, p, q, width, colour, shade=None):
    """A thick line from p to q, lit on its upper side."""
    n = int(max(abs(q[0] - p[0]), abs(q[1] - p[1]))) * 2 + 1
    for i in range(n + 1):
        t = i / float(n)
        x = p[0] + (q[0] - p[0]) * t
        y = p[1] + (q[1] - p[1]) * t
        for dx in range(-(width // 2), width - width // 2):
            for dy in range(-(width // 2), width - width // 2):
                col = colour
                if shade is not None and dy >= width - width // 2 - 1:
                    col = shade
                c.set(x + dx, y + dy, col)


def kneeling_hero(n):
    """Herr von Bruch on one knee, facing the socket, pushing the plug in
    (n = 0, 1, 2: reaching in, home with a flash, easing back)."""
    H = HERO
    fig = Canvas()
    # the leg he kneels on: foot, shin along the floor, thigh up to the hip
    limb(fig, (268, 112), (281, 113), 5, H['jeans'], H['jeans_sh'])
    limb(fig, (281, 111), (274, 96), 6, H['jeans'], H['jeans_sh'])
    fig.rect(262, 110, 7, 4, H['shoe'])
    fig.hline(262, 268, 114, H['sole'])
    fig.hline(263, 266, 110, H['shoe_hi'])
    # the other leg, its foot flat in front, the knee up
    limb(fig, (276, 95), (290, 97), 6, H['jeans_hi'], H['jeans'])
    limb(fig, (290, 98), (290, 111), 5, H['jeans'], H['jeans_sh'])
    fig.rect(289, 110, 8, 4, H['shoe'])
    fig.hline(289, 296, 114, H['sole'])
    fig.hline(291, 295, 110, H['shoe_hi'])
    # the jacket, leaning forward
    torso = [(269, 97), (278, 99), (285, 80), (283, 75), (275, 74), (270, 80)]
    def jacket(x, y):
        # lit along his back, in shadow toward the front and the hem
        if x + (y - 74) * 0.35 < 275.5:
            return H['jacket_hi']
        if y > 93 or x + (y - 74) * 0.35 > 285:
            return H['jacket_sh']
        return H['jacket']
    fig.poly(torso, jacket)
    fig.hline(279, 283, 74, H['outline'])
    fig.set(283, 75, 126)
    fig.set(282, 75, 126)
    for x, y in poly_cells([(276, 79), (284, 80), (283, 83), (275, 82)]):
        fig.set(x, y, H['stripe'])
    # the head, bent to look at the socket
    fig.disc(285.5, 69.5, 5.5, 6, H['skin'])
    fig.disc(284, 67, 5.5, 4.5, H['hair'])
    fig.hline(281, 287, 63, H['hair_hi'])
    fig.set(289, 70, H['outline'])                 # the eye
    fig.set(290, 72, H['skin_sh'])
    fig.set(287, 74, H['skin_sh'])
    fig.rect(279, 68, 2, 5, H['hair_sh'])
    # the arm to the socket, the plug in his hand
    reach = (0, 3, 2)[n]
    hand = (293 + reach, 96)
    limb(fig, (281, 78), (288, 88), 4, H['jacket'], H['jacket_sh'])
    limb(fig, (288, 88), hand, 4, H['jacket'], H['jacket_sh'])
    fig.rect(hand[0] + 1, hand[1] - 1, 3, 3, H['skin'])
    fig.set(hand[0] + 1, hand[1] - 1, H['skin_hi'])
    fig.outline(H['outline'])
    # the plug: in front of the socket's holes, then in them
    plug_x = hand[0] + 4
    fig.rect(plug_x, 96, 3, 3, tone(GREY, 1.0, 0, 0))
    fig.set(plug_x, 96, tone(GREY, 3.0, 0, 0))
    return fig


def heater_frame(base, n):
    frame = Canvas()
    x0, y0, w, h = HEATER_FRAMES[n]
    # the cable that lay on the floor here is picked up: floor where it was
    lying = Canvas()
    cable(lying)
    for x, y, _ in lying.cells():
        if x0 <= x < x0 + w and y0 <= y < y0 + h:
            frame.set(x, y, base.get(x, y))
    # the cable now runs along the floor and up to his hand
    fig = kneeling_hero(n)
    hand_x = 293 + (0, 3, 2)[n]
    path = [(x0, 110), (262, 116), (280, 116), (298, 114), (300, 106), (hand_x + 2, 99)]
    for (ax, ay), (bx, by) in zip(path, path[1:]):
        frame.line((ax, ay), (bx, by), 4)
    frame.paste(fig)
    # sparks where it goes in
    sx = min(hand_x + 6, x0 + w - 4)
    if n == 1:
        for dx, dy in ((0, -3), (2, -2), (3, 0), (2, 2), (0, 3), (-2, -2), (3, -4), (1, 4)):
            frame.set(sx + dx, 97 + dy, tone(YELLOW, 7.0, 0, 0))
        frame.set(sx + 1, 97, 254)
    elif n == 2:
        for dx, dy in ((1, -3), (3, -1), (2, 3)):
            frame.set(sx + dx, 97 + dy, tone(YELLOW, 6.0, 0, 0))
    return frame


# ---------------------------------------------------------------------------
# Build


def background():
    base = Canvas()
    # the light well, the big shelf, the pipes and the light switch are only
    # there to be looked at: they fade into the wall
    for paint in (paint_room, fading(paint_light_well, hue=None, depth=0.5),
                  fading(paint_shelf, hue=0.7, depth=0.5), paint_stairs,
                  fading(paint_light_switch, hue=0.0, depth=0.5), fading(paint_pipes, hue=None, depth=0.5),
                  paint_socket, paint_bulb,
                  paint_extinguisher_sign, paint_extinguisher_bracket):
        paint(base)
    bg = base.copy()
    bg.paste(old_extinguisher())
    old_boiler(bg)
    heater(bg, False)
    heater(base, False)
    cable(bg)
    for c in (bg, base):
        c.rect(0, VIEW_H, 320, 200 - VIEW_H, 0)
    return bg, base


def build():
    bg, base = background()
    glow = Canvas()
    heater(glow, True)
    pieces = {
        103: replacing(bg, base, new_extinguisher(), PIECES[103]),
        104: replacing(bg, base, new_boiler(), PIECES[104]),
        107: replacing(bg, bg, glow, PIECES[107]),
    }
    layers = room_layers(bg, pieces, PIECES)
    for n, rect in sorted(HEATER_FRAMES.items()):
        layers.append(('frame-heater-%d' % n, heater_frame(base, n), rect))
    return layers


if __name__ == '__main__':
    main(__file__, 'The cellar, room 8.', build)
