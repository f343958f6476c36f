#!/usr/bin/env python3
"""Paints the living room of the villa (room 4) and writes wohnzimm.svg beside
this file.

    python3 assets/rooms/wohnzimm.py

The first room the player enters: a high old room with faded striped
wallpaper, a worn plank floor with a rug, the sideboard with the aquarium
and Lolita's photo, the stag painting, the front door in the back wall, the
garden door on the left wall and the kitchen door on the right one.

Layer `background` is the room as the pieces expect it underneath: doors and
window shut, drawers closed, the switch off, dry and whole walls, and no
table at all (both tables are pieces). The armchair is always a piece: the
rattan chair 'Christoph Columbus' of the furniture store, drawn by the same
function; its broken back and split cushion are the piece of hotspot 84 on
top of it, gone once the new one is bought.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from artkit import (BRASS, BRICK, DEEP_BLUE, DEEP_LEAF, GREY, LEAF, MOSS, ORANGE, OUTLINE,  # noqa: E402
                    PLASTER, SAND, SKY, STEEL, STONE, TEAL, TILE, VIEW_H, VIOLET, WOOD, WOOD_DK,
                    YELLOW, Canvas, darker, fading, hotspot_rects, hotspots, layer_rect, lighter, Noise,
                    poly_cells, receding, tone)
from artkit.furniture import columbus_chair, columbus_worn  # noqa: E402
from artkit.interior import (doorway, main, panelled, rng, room_layers, shadow, side_door_cells,  # noqa: E402
                             sunlit)

PIECES = hotspot_rects(68, 84)
SPOTS = {h: s['rect'] for h, s in hotspots(68, 84).items()}
NEW_TABLE = layer_rect('piece-82-new')

# ---------------------------------------------------------------------------
# Colour ramps (palette indices, dark to light).

PAPER = PLASTER               # the wallpaper, yellowed cream
MOTIF = BRICK                 # its faded red sprigs
TRIM = PLASTER                # stucco and painted woodwork
DOORRED = BRICK               # the front door, as outside
OCHRE = YELLOW

# ---------------------------------------------------------------------------
# The room's geometry. Eye level is at y 40; the back wall stands on row 93
# between the corners at x 62 and 250; the side walls open toward the viewer.

YH = 40.0
LEFT_CORNER, RIGHT_CORNER, BASE = 62, 250, 93
VPX = 156.0


def base_left(x):
    return BASE + 0.258 * (LEFT_CORNER - x)


def base_right(x):
    return BASE + 0.214 * (x - RIGHT_CORNER)


def depth_scale(base):
    """How much larger things are at a floor row than at the back wall."""
    return (base - YH) / (BASE - YH)


def left_wall(u, h):
    """Screen point of the left wall at x = u and height h (back-wall pixels)."""
    b = base_left(u)
    return u, b - h * depth_scale(b)


def right_wall(u, h):
    b = base_right(u)
    return u, b - h * depth_scale(b)


def wall_of(x, y):
    """'left', 'back', 'right' or 'floor' for a pixel of the room."""
    cx, cy = x + 0.5, y + 0.5
    if cx < LEFT_CORNER:
        return 'left' if cy < base_left(cx) else 'floor'
    if cx > RIGHT_CORNER:
        return 'right' if cy < base_right(cx) else 'floor'
    return 'back' if cy < BASE else 'floor'


def wall_coords(x, y):
    """(u, h, scale): the position along the walls in back-wall pixels, the
    height above the floor and the perspective scale there."""
    cx, cy = x + 0.5, y + 0.5
    side = wall_of(x, y)
    if side == 'left':
        b = base_left(cx)
        s = depth_scale(b)
        return LEFT_CORNER - (LEFT_CORNER - cx) / (0.5 + 0.5 * s) * 1.25, (b - cy) / s, s
    if side == 'right':
        b = base_right(cx)
        s = depth_scale(b)
        return RIGHT_CORNER + (cx - RIGHT_CORNER) / (0.5 + 0.5 * s) * 1.25, (b - cy) / s, s
    return cx, BASE - cy, 1.0


# ---------------------------------------------------------------------------
# Walls


NOISE = Noise(4, 9.0, 3)
GRIME = Noise(7, 14.0, 2)


def paper_colour(x, y):
    side = wall_of(x, y)
    u, h, s = wall_coords(x, y)
    if side == 'back':
        light = 0.55 * (1 - (x - LEFT_CORNER) / 188.0) + 0.35 * (h / 93.0) - 0.8
        light -= 0.9 * math.exp(-(x - LEFT_CORNER) / 5.0) + 0.5 * math.exp(-(RIGHT_CORNER - x) / 6.0)
    elif side == 'left':
        light = -1.75 + 0.25 * (h / 93.0) - 0.9 * math.exp(-(LEFT_CORNER - x) / 4.0)
    else:
        light = 0.55 + 0.2 * (h / 93.0) - 0.2 * math.exp(-(x - RIGHT_CORNER) / 4.0)
    # smoke and age yellow the paper high up; the floor's shade low down
    light -= 0.35 * max(0.0, (h - 70) / 25.0) + 0.3 * max(0.0, (14 - h) / 14.0)
    v = 3.55 + light + (NOISE(x, y) - 0.5) * 0.4 + (GRIME(x * 0.7, y) - 0.5) * 0.6
    period = 10.0
    k = u % period
    if k < 1.0 * s ** 0.3:
        v -= 0.9
    elif 3.0 <= k < 7.3:
        v -= 0.55
        # a small sprig every 9 rows in the middle stripe
        hh = h % 9.0
        if 5.0 - 0.1 <= k < 5.5 + 0.4 * (s - 1) and 1.0 <= hh < 4.0:
            return tone(MOTIF, v + 1.6, x, y)
        if (4.0 <= k < 4.8 or 5.6 <= k < 6.3) and 2.0 <= hh < 3.0:
            return tone(MOTIF, v + 1.9, x, y)
    return tone(PAPER, v, x, y)


def paint_walls(bg):
    for y in range(VIEW_H):
        for x in range(320):
            if wall_of(x, y) != 'floor':
                bg.set(x, y, paper_colour(x, y))
    # the corners: a soft dark seam
    for y in range(BASE):
        bg.set(LEFT_CORNER, y, darker(bg.get(LEFT_CORNER, y), 1))
    # skirting boards: walnut, a bead on top
    for x in range(320):
        side_base = base_left(x + 0.5) if x < LEFT_CORNER else (
            base_right(x + 0.5) if x > RIGHT_CORNER else BASE)
        s = depth_scale(side_base)
        top = side_base - 6 * s
        for y in range(int(top), int(side_base) + 1):
            if y + 0.5 < top or y + 0.5 >= side_base:
                continue
            if wall_of(x, y) == 'floor':
                continue
            t = (y + 0.5 - top) / (side_base - top)
            if t < 0.18:
                v = 6.2
            elif t < 0.32:
                v = 3.0
            else:
                v = 4.6 - t * 1.6
            if x < LEFT_CORNER:
                v -= 1.2
            elif x > RIGHT_CORNER:
                v += 0.4
            bg.set(x, y, tone(WOOD_DK, v + (NOISE(x * 3, y) - 0.5), x, y))
    # the stucco cornice along the top of the back wall
    rows = [6.4, 5.0, 7.0, 5.6, 3.2, 2.4]
    for x in range(LEFT_CORNER, RIGHT_CORNER + 1):
        for i, v in enumerate(rows):
            lit = 0.3 * (1 - (x - LEFT_CORNER) / 188.0)
            bg.set(x, i, tone(TRIM, v + lit, x, i))
        if x % 4 == 0:
            bg.set(x, 3, tone(TRIM, 4.2, x, 3))
    for x in range(0, LEFT_CORNER):
        for i, v in enumerate(rows):
            yy = left_wall(x + 0.5, 93 - i)[1]
            if yy >= 0:
                bg.set(x, yy, tone(TRIM, v - 1.0, x, int(yy)))
    for x in range(RIGHT_CORNER + 1, 320):
        for i, v in enumerate(rows):
            yy = right_wall(x + 0.5, 93 - i)[1]
            if yy >= 0:
                bg.set(x, yy, tone(TRIM, v + 0.5, x, int(yy)))


# ---------------------------------------------------------------------------
# Floor: planks running across the room, wider toward the viewer.

PLANK_STEP = 0.000626


def plank_of(y):
    z = 1.0 / (y + 0.5 - YH)
    return int((1.0 / (BASE - YH) - z) / PLANK_STEP)


def floor_colour(x, y):
    k = plank_of(y)
    k_above = plank_of(y - 1)
    seam = k != k_above
    s = depth_scale(y + 0.5)
    # where the planks of this row end: staggered joints
    offset = (k * 37) % 53
    joint = ((x - VPX) / s + VPX + offset * 1.7) % 62 < 1.0 / s + 0.2
    shade_plank = ((k * 7919) % 5 - 2) * 0.22
    light = 0.8 * (1 - x / 320.0) - 0.25 + 0.4 * ((y - BASE) / 35.0)
    grain = (Noise(11 + k, 6.0, 2)(x * 0.35, y * 3) - 0.5) * 1.0
    v = 3.2 + light + shade_plank + grain
    if seam:
        return tone(WOOD_DK, 3.0 + light * 0.5, x, y)
    if joint:
        return tone(WOOD_DK, 3.6 + light * 0.5, x, y)
    return tone(WOOD, v, x, y)


RUG = [(98, 100), (222, 100), (246, 123), (74, 123)]


def rug_uv(x, y):
    (ax, ay), (bx, _), (cx, cy), (dx, _) = RUG
    z0, z1 = 1.0 / (ay - YH), 1.0 / (cy - YH)
    z = 1.0 / (y + 0.5 - YH)
    v = (z0 - z) / (z0 - z1)
    t = (y + 0.5 - ay) / (cy - ay)
    left = ax + (dx - ax) * t
    right = bx + (cx - bx) * t
    u = (x + 0.5 - left) / (right - left)
    return u, v


def rug_colour(x, y):
    u, v = rug_uv(x, y)
    # border distance in rug units (the rug is twice as long as deep)
    du = min(u, 1 - u) * 2.0
    dv = min(v, 1 - v) * 1.0
    d = min(du, dv)
    worn = Noise(21, 10.0, 2)(x, y * 2)
    fade = 0.8 if worn > 0.68 else 0.0
    light = 0.5 * (1 - x / 320.0) + fade
    if d < 0.035:
        return tone(BRICK, 1.2 + light, x, y)
    if d < 0.12:
        # the ochre band with a zigzag
        zig = ((u * 60 if dv > du else v * 30) % 2.0)
        if abs(zig - 1.0) < 0.45 and 0.055 < d < 0.1:
            return tone(BRICK, 2.0 + light, x, y)
        return tone(OCHRE, 2.0 + light, x, y)
    if d < 0.15:
        return tone(BRICK, 1.5 + light, x, y)
    # the field, with a medallion in the middle
    mu, mv = (u - 0.5) * 2.0, (v - 0.5) * 1.0
    m = abs(mu) * 0.9 + abs(mv) * 2.2
    if m < 0.32:
        return tone(DEEP_BLUE, 1.8 + light, x, y) if m < 0.2 else tone(OCHRE, 2.2 + light, x, y)
    if m < 0.38:
        return tone(BRICK, 1.2 + light, x, y)
    pattern = (math.sin(u * 70) + math.sin(v * 40)) > 1.3
    return tone(BRICK, (3.3 if pattern else 2.6) + light + (worn - 0.5) * 0.8, x, y)


def paint_floor(bg):
    rug = set(poly_cells(RUG))
    for y in range(VIEW_H):
        for x in range(320):
            if wall_of(x, y) != 'floor':
                continue
            if (x, y) in rug:
                bg.set(x, y, rug_colour(x, y))
            else:
                bg.set(x, y, floor_colour(x, y))
    # fringes at both ends of the rug
    for x in range(99, 222, 2):
        bg.set(x, 99, 126)
    for x in range(75, 246, 2):
        bg.set(x, 123, 126)
        bg.set(x + 1, 124, 124)
    # the floor darkens along the skirting
    for x in range(320):
        b = base_left(x + 0.5) if x < LEFT_CORNER else (
            base_right(x + 0.5) if x > RIGHT_CORNER else BASE)
        y = int(math.ceil(b - 0.5))
        for dy, n in ((0, 2), (1, 1)):
            c = bg.get(x, y + dy)
            if c is not None and y + dy < VIEW_H:
                bg.set(x, y + dy, darker(c, n))


# ---------------------------------------------------------------------------
# The window onto the garden (hotspot 70) and its curtains


def garden_view(x, y, bright=0.0):
    """What the living-room window looks out on: the lawn, the hedge, the
    chestnut's trunk and crown, a bit of sky."""
    n = Noise(31, 4.0, 2)(x, y)
    if y < 38 - 6 * math.sin(x * 0.21) - (4 if x > 100 else 0):
        if y < 31 and (x + y * 2) % 23 > 14 - 8 * n:
            return tone(SKY, 4.5 + bright + (30 - y) * 0.08, x, y)
        return tone(LEAF, 3.0 + bright + (n - 0.5) * 3.0 - (y - 22) * 0.06, x, y)
    if 88 <= x <= 91 and y < 46:
        return tone(STONE, 1.5 + bright + (1 if x == 88 else 0), x, y)
    if y < 47:
        return tone(DEEP_LEAF, 3.0 + bright + (n - 0.5) * 2.5, x, y)
    return tone(LEAF, 4.2 + bright + (n - 0.5) * 1.5, x, y)


def draw_window(c, opened):
    x0, x1, y0, y1 = 85, 110, 23, 53      # the glazing
    if opened:
        for y in range(y0 - 1, y1 + 1):
            for x in range(x0 - 1, x1 + 2):
                c.set(x, y, garden_view(x, y, 0.6))
        # the casements stand open into the room, seen edge on
        for side, xs in (('l', (81, 82, 83, 84)), ('r', (109, 110, 111, 112))):
            for i, x in enumerate(xs):
                top = 21 - (i if side == 'l' else 3 - i) * 0.5
                bot = 55 + (i if side == 'l' else 3 - i) * 0.6
                for y in range(int(top), int(bot) + 1):
                    edge = (i == 0) if side == 'l' else (i == 3)
                    if edge:
                        v = 4.0 if side == 'l' else 5.8
                        c.set(x, y, tone(TRIM, v, x, y))
                    else:
                        glass = int(top) + 3 <= y <= int(bot) - 3 and y not in (33, 34)
                        if glass:
                            c.set(x, y, tone(STEEL, 3.5 + (i % 2), x, y))
                        else:
                            c.set(x, y, tone(TRIM, 5.0 if side == 'r' else 4.3, x, y))
                c.set(x, int(bot), OUTLINE)
        return
    # frame: outer casement frame, mullion, transom
    for y in range(y0 - 1, y1 + 2):
        for x in range(x0 - 1, x1 + 2):
            c.set(x, y, tone(TRIM, 5.6, x, y))
    panes = [(87, 96, 25, 32), (99, 108, 25, 32), (87, 96, 35, 51), (99, 108, 35, 51)]
    for a, b, t, u in panes:
        for y in range(t, u + 1):
            for x in range(a, b + 1):
                col = garden_view(x, y, -0.4)
                # old glass: a bluish sheen and two glints
                g = (x - a) + (u - y) * 0.6
                if 3.0 < (g + (y - t) * 0.4) % 19 < 4.2 and (x - a) < 6:
                    col = tone(SKY, 6.2, x, y)
                c.set(x, y, col)
            c.set(a - 1, y, tone(TRIM, 3.2, a - 1, y))
        for x in range(a - 1, b + 1):
            c.set(x, t - 1, tone(TRIM, 3.0, x, t - 1))
    # the shading of frame edges and the latch
    for y in range(y0 - 1, y1 + 2):
        c.set(x1 + 1, y, tone(TRIM, 3.6, x1 + 1, y))
        c.set(97, y, tone(TRIM, 6.5, 97, y))
        c.set(98, y, tone(TRIM, 4.2, 98, y))
    for x in range(x0 - 1, x1 + 2):
        c.set(x, y1 + 1, tone(TRIM, 3.4, x, y1 + 1))
    c.rect(96, 38, 1, 4, 212)
    c.set(96, 38, 214)
    c.set(99, 40, 211)


def paint_window(bg):
    # architrave and reveal
    for y in range(17, 57):
        for x in range(79, 115):
            edge = min(x - 79, 114 - x, y - 17)
            if edge < 3:
                v = 6.3 - edge * 0.7 if (x - 79 < 2 or y - 17 < 2) else 5.2 - edge * 0.4
                if 114 - x < 2:
                    v = 3.6
                bg.set(x, y, tone(TRIM, v, x, y))
            else:
                # reveal: the left and top faces of the wall's depth
                v = 4.2 if x < 85 else (3.5 if y < 23 else 4.6)
                bg.set(x, y, tone(TRIM, v - 0.4 * (NOISE(x * 4, y) - 0.5), x, y))
    draw_window(bg, False)
    # the sill, and its shadow on the wall
    for x in range(77, 117):
        bg.set(x, 55, tone(TRIM, 6.6, x, 55))
        bg.set(x, 56, tone(TRIM, 5.0, x, 56))
        bg.set(x, 57, tone(TRIM, 3.8, x, 57))
    bg.set(77, 56, tone(TRIM, 4.0, 77, 56))
    for x in range(78, 118):
        c = bg.get(x, 58)
        bg.set(x, 58, darker(c, 2))
        c = bg.get(x, 59)
        if (x + 59) % 2 == 0:
            bg.set(x, 59, darker(c, 1))
    # the curtain rod with its finials
    for x in range(68, 126):
        bg.set(x, 13, 213)
        bg.set(x, 14, 210)
    for fx in (67, 125):
        bg.rect(fx - 1, 12, 3, 4, 211)
        bg.set(fx - 1, 12, 214)
    curtains(bg)


def curtains(bg):
    """Old velvet curtains, gathered with a tie, falling to below the sill."""
    for side in ('l', 'r'):
        for y in range(15, 67):
            if side == 'l':
                tie = 44
                inner = 80 - (3.5 * math.sin(min(1.0, max(0.0, (y - 15) / 29.0)) * math.pi / 2)
                              if y <= tie else 3.5 - (y - tie) * 0.22)
                a, b = 70.0, inner
            else:
                tie = 44
                inner = 114 + (3.5 * math.sin(min(1.0, max(0.0, (y - 15) / 29.0)) * math.pi / 2)
                               if y <= tie else 3.5 - (y - tie) * 0.22)
                a, b = inner, 124.0
            for x in range(int(a), int(math.ceil(b))):
                t = (x + 0.5 - a) / (b - a)
                fold = math.sin(t * math.pi * 3.0 + (0.6 if side == 'r' else 0.0))
                v = 3.4 + fold * 1.3 + (0.6 if side == 'l' else -0.2) - (y - 15) * 0.01
                if x == int(a) or x == int(math.ceil(b)) - 1:
                    v -= 1.2
                bg.set(x, y, tone(MOSS, v, x, y))
            if y == 66:
                for x in range(int(a), int(math.ceil(b))):
                    bg.set(x, y, tone(MOSS, 1.2, x, y))
        # the tie and its tassel
        a, b = (70, 77) if side == 'l' else (117, 124)
        for x in range(a, b):
            bg.set(x, 43, 90)
            bg.set(x, 44, 89)
        tx = b if side == 'l' else a - 1
        bg.set(tx, 44, 91)
        bg.rect(tx, 45, 1, 3, 92)
        bg.set(tx, 48, 90)
        bg.set(tx - 1 if side == 'l' else tx + 1, 47, 89)


# ---------------------------------------------------------------------------
# The sideboard with the photo and the aquarium; the stag painting above


SIDE_X0, SIDE_X1 = 111, 177


def drawer_front(c, x0, x1, y0, y1, handle_x):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            v = 3.6 + 0.9 * (1 - (x - SIDE_X0) / 66.0) + (NOISE(x * 2.5, y * 0.6) - 0.5) * 1.2
            if y == y0:
                v = 5.6
            elif x == x0:
                v = 5.0
            elif y == y1 or x == x1:
                v = 2.0
            c.set(x, y, tone(WOOD_DK, v, x, y))
    # the brass handle: a bar on two posts
    hy = (y0 + y1) // 2
    c.hline(handle_x - 3, handle_x + 3, hy, 213)
    c.hline(handle_x - 3, handle_x + 3, hy + 1, 210)
    c.set(handle_x - 3, hy, 214)
    c.set(handle_x + 3, hy + 1, 209)


def paint_sideboard(bg):
    x0, x1 = SIDE_X0, SIDE_X1
    # shadow on the wall to the right and on the floor in front
    for y in range(66, 93):
        for x in range(x1 + 1, x1 + 4):
            if (x - x1 < 3) or (x + y) % 2 == 0:
                bg.set(x, y, darker(bg.get(x, y), 1))
    for x in range(x0 + 2, x1 + 5):
        for y in (98, 99):
            if y == 98 or (x + y) % 2 == 0:
                bg.set(x, y, darker(bg.get(x, y), 1))
    # the top: its surface, then the front edge
    for x in range(x0, x1 + 1):
        for y in (67, 68, 69):
            bg.set(x, y, tone(WOOD_DK, 5.2 + (y - 67) * 0.5 + 0.6 * (1 - (x - x0) / 66.0), x, y))
        bg.set(x, 70, tone(WOOD_DK, 6.8, x, 70))
        bg.set(x, 71, tone(WOOD_DK, 2.2, x, 71))
    bg.set(x0 - 1, 70, tone(WOOD_DK, 4.0, x0 - 1, 70))
    bg.set(x1 + 1, 70, tone(WOOD_DK, 2.0, x1 + 1, 70))
    # the carcass
    for y in range(72, 94):
        for x in range(x0 + 1, x1):
            bg.set(x, y, tone(WOOD_DK, 2.6 + 0.5 * (1 - (x - x0) / 66.0), x, y))
        bg.set(x0 + 1, y, tone(WOOD_DK, 4.4, x0 + 1, y))
        bg.set(x1 - 1, y, tone(WOOD_DK, 1.6, x1 - 1, y))
    drawer_front(bg, 114, 142, 72, 79, 128)
    drawer_front(bg, 146, 174, 72, 79, 160)
    # two doors with raised panels and small knobs
    for dx0, dx1, knob in ((114, 142, 139), (146, 174, 149)):
        for y in range(82, 93):
            for x in range(dx0, dx1 + 1):
                v = 3.3 + 0.9 * (1 - (x - x0) / 66.0) + (NOISE(x * 2.5, y * 0.5) - 0.5) * 1.0
                inner = dx0 + 3 <= x <= dx1 - 3 and 84 <= y <= 90
                if inner:
                    v += 0.6
                    if y == 84 or x == dx0 + 3:
                        v = 5.4
                    if y == 90 or x == dx1 - 3:
                        v = 2.0
                if y == 82 or x == dx0:
                    v = 5.0
                if y == 92 or x == dx1:
                    v = 1.8
                bg.set(x, y, tone(WOOD_DK, v, x, y))
        bg.set(knob, 87, 213)
        bg.set(knob, 88, 210)
    # plinth, recessed into shadow
    for x in range(x0 + 1, x1):
        bg.set(x, 93, tone(WOOD_DK, 4.4, x, 93))
        for y in (94, 95, 96):
            bg.set(x, y, tone(WOOD_DK, 1.2, x, y))
        bg.set(x, 97, OUTLINE)
    for y in range(70, 97):
        bg.set(x0, y, OUTLINE if y > 71 else bg.get(x0, y))
        bg.set(x1, y, OUTLINE if y > 71 else bg.get(x1, y))
    for x in range(x0, x1 + 1):
        bg.set(x, 66, darker(bg.get(x, 66), 2))


def paint_photo(bg):
    """Lolita's portrait in a silver frame on the sideboard (hotspot 72)."""
    x0, y0, w, h = SPOTS[72]
    fx0, fy0, fx1, fy1 = x0 + 1, y0 + 1, x0 + w - 2, y0 + h - 2
    for y in range(fy0, fy1 + 1):
        for x in range(fx0, fx1 + 1):
            edge = min(x - fx0, fx1 - x, y - fy0, fy1 - y)
            if edge < 2:
                lit = (x - fx0) + (y - fy0) < (fx1 - x) + (fy1 - y)
                bg.set(x, y, tone(STEEL, (6.2 if lit else 3.4) - edge * 0.8, x, y))
            else:
                bg.set(x, y, tone(SKY, 3.6 + (y - fy0) * 0.15, x, y))
    # the girl: blond curls, a smile, a pink top
    px, py = fx0 + 2, fy0 + 2          # inner picture origin, 13 x 10
    hair = {(4, 0), (5, 0), (6, 0), (7, 0), (8, 0), (3, 1), (4, 1), (5, 1), (6, 1), (7, 1), (8, 1),
            (9, 1), (2, 2), (3, 2), (9, 2), (10, 2), (2, 3), (3, 3), (9, 3), (10, 3), (2, 4),
            (3, 4), (9, 4), (10, 4), (2, 5), (3, 5), (9, 5), (10, 5), (1, 6), (2, 6), (10, 6),
            (11, 6), (1, 7), (11, 7)}
    face = {(x, y) for x in range(4, 9) for y in range(2, 7)} - {(4, 6), (8, 6)}
    for (x, y) in hair:
        bg.set(px + x, py + y, 62 if (x + y) % 3 else 60)
    for (x, y) in face:
        bg.set(px + x, py + y, 46 if x < 7 else 45)
    bg.set(px + 5, py + 3, OUTLINE)
    bg.set(px + 7, py + 3, OUTLINE)
    bg.set(px + 5, py + 5, 36)
    bg.set(px + 6, py + 5, 37)
    bg.set(px + 7, py + 5, 36)
    bg.set(px + 6, py + 6, 44)
    for x in range(2, 11):
        for y in (7, 8, 9):
            if (x, y) in hair:
                continue
            if y == 7 and not 4 <= x <= 8:
                continue
            bg.set(px + x, py + y, 229 if x < 7 else 228)
    bg.set(px + 6, py + 7, 45)
    bg.set(px + 6, py + 8, 229)
    # a soft shadow behind the frame on the wall
    for y in range(fy0 + 1, fy1 + 1):
        bg.set(fx1 + 1, y, darker(bg.get(fx1 + 1, y), 2))


def paint_aquarium(bg):
    """The aquarium (hotspot 73): murky green water, plants, and three fish
    with goggling eyes and pouting lips."""
    x0, y0, w, h = SPOTS[73]
    ax0, ax1, ay0, ay1 = x0 + 1, x0 + w - 2, y0 + 1, y0 + h - 1
    for y in range(ay0, ay1 + 1):
        for x in range(ax0, ax1 + 1):
            if y <= ay0 + 1:
                bg.set(x, y, tone(GREY, 0.4 if y == ay0 else 1.6, x, y))       # the lid
            elif y >= ay1 - 1:
                bg.set(x, y, tone(WOOD_DK, 1.5 if y == ay1 else 3.2, x, y))    # the stand
            elif y >= ay1 - 3:
                n = Noise(41, 2.0, 1)(x, y)
                bg.set(x, y, tone(OCHRE, 1.5 + n * 3, x, y))                   # gravel
            else:
                v = 4.8 - (y - ay0) * 0.22 + (Noise(43, 5.0, 2)(x, y) - 0.5) * 0.8
                bg.set(x, y, tone(TEAL, v, x, y))
    # glass edges catch the light; the lamp under the lid
    for y in range(ay0 + 2, ay1 - 1):
        bg.set(ax0, y, tone(TEAL, 6.5, ax0, y))
        bg.set(ax1, y, tone(TEAL, 1.5, ax1, y))
    bg.hline(ax0 + 1, ax1 - 1, ay0 + 2, 87)
    # plants
    r = rng(73)
    for px in (ax0 + 3, ax0 + 7, ax1 - 6, ax1 - 3, ax0 + 17):
        top = ay0 + 4 + r.randint(0, 4)
        for y in range(top, ay1 - 2):
            sway = int(round(math.sin((y - top) * 0.7 + px) * 0.8))
            bg.set(px + sway, y, 156 if (y + px) % 3 else 154)
            if (y - top) % 3 == 0:
                bg.set(px + sway + 1, y, 157)
    # a little sunken castle
    bg.rect(ax0 + 11, ay1 - 6, 4, 3, 196)
    bg.set(ax0 + 11, ay1 - 7, 196)
    bg.set(ax0 + 14, ay1 - 7, 196)
    bg.set(ax0 + 12, ay1 - 5, 193)
    # fish: (x, y, facing, body colours)
    fish = [(ax0 + 7, ay0 + 5, 1, (99, 101, 102)), (ax1 - 9, ay0 + 8, -1, (91, 93, 94)),
            (ax0 + 16, ay0 + 10, 1, (100, 102, 103))]
    for fx, fy, d, (sh, body, hi) in fish:
        for i in range(5):
            xx = fx + i * d
            bg.set(xx, fy, hi if i in (1, 2) else body)
            bg.set(xx, fy + 1, body)
            if 1 <= i <= 3:
                bg.set(xx, fy + 2, sh)
        bg.set(fx - d, fy, sh)                 # tail
        bg.set(fx - d, fy + 2, sh)
        bg.set(fx - 2 * d, fy - 1 if d > 0 else fy + 3, sh)
        ex = fx + 3 * d
        bg.set(ex, fy - 1, 255 - 2)            # the goggling eye sits on top of the head
        bg.set(ex + d, fy - 1, 253)
        bg.set(ex + d, fy, OUTLINE)
        bg.set(fx + 5 * d, fy + 1, 37)         # pouting lips
    for bx, by in ((ax0 + 12, ay0 + 4), (ax0 + 13, ay0 + 6), (ax1 - 5, ay0 + 5)):
        bg.set(bx, by, 87)
    for x in range(ax0, ax1 + 2):
        bg.set(x, ay0 - 1, darker(bg.get(x, ay0 - 1), 1))
    for y in range(ay0, ay1):
        bg.set(ax1 + 1, y, darker(bg.get(ax1 + 1, y), 2))


def paint_painting(bg):
    """A genuine Meier (hotspot 69): the roaring stag at sunset, in a heavy
    gilt frame."""
    x0, y0, w, h = SPOTS[69]
    x1, y1 = x0 + w - 1, y0 + h - 1
    # its shadow on the wall
    for y in range(y0 + 1, y1 + 3):
        for x in range(x1 + 1, x1 + 3):
            bg.set(x, y, darker(bg.get(x, y), 2 if x == x1 + 1 else 1))
    for x in range(x0 + 1, x1 + 3):
        bg.set(x, y1 + 1, darker(bg.get(x, y1 + 1), 2))
        if x % 2 == 0:
            bg.set(x, y1 + 2, darker(bg.get(x, y1 + 2), 1))
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            edge = min(x - x0, x1 - x, y - y0, y1 - y)
            if edge < 3:
                lit = (y - y0) < 2 or (x - x0) < 2
                dark = (y1 - y) < 1 or (x1 - x) < 1
                v = 6.0 if lit else (2.4 if dark else 4.3)
                if edge == 1 and (x + y) % 3 == 0:
                    v += 1.2                        # the moulded ornament
                if edge == 2:
                    v = 1.6 if (y - y0 == 2 or x - x0 == 2) else 5.2
                bg.set(x, y, tone(BRASS, v, x, y))
    # the canvas: evening sky, mountains, a lake, pines, and the stag
    cx0, cx1, cy0, cy1 = x0 + 3, x1 - 3, y0 + 3, y1 - 3
    for y in range(cy0, cy1 + 1):
        for x in range(cx0, cx1 + 1):
            t = (y - cy0) / float(cy1 - cy0)
            if t < 0.35:
                col = tone(VIOLET, 4.6 + t * 6, x, y)
            else:
                col = tone(ORANGE, 3.5 + (t - 0.35) * 8, x, y)
            mountain = cy0 + 6 + 2.5 * math.sin(x * 0.23) + 1.5 * math.sin(x * 0.61 + 1)
            if y >= mountain:
                col = tone(VIOLET, 2.4 + (y - mountain) * 0.2, x, y)
            if y >= cy0 + 9:
                col = tone(DEEP_BLUE, 3.5 + ((x + y) % 5 == 0) * 2, x, y)
            c = bg
            c.set(x, y, col)
    # the setting sun
    sx, sy = cx0 + 40, cy0 + 6
    bg.disc(sx + 0.5, sy + 0.5, 2.5, 2.5, 95)
    for k in range(3):
        bg.hline(sx - 2 + k, sx + 2 - k, cy0 + 9 + k, 94)
    # pines at both sides
    for px, ph in ((cx0 + 1, 8), (cx0 + 4, 6), (cx0 + 6, 8), (cx1 - 1, 8), (cx1 - 4, 7), (cx1 - 7, 5)):
        for k in range(ph):
            yy = cy1 - k
            half = (ph - k) // 3
            bg.hline(px - half, px + half, yy, 161 if k % 2 else 162)
    # the stag on a rock, head up, roaring
    sx0, sy0 = cx0 + 18, cy1
    bg.hline(sx0 - 3, sx0 + 9, sy0, 193)
    bg.hline(sx0 - 1, sx0 + 7, sy0 - 1, 194)
    deer = ['..........a.a.',
            '..........aaa.',
            '...........hh.',
            '..........hhh.',
            '.bbbbbbbbbh...',
            '.bbbbbbbbb....',
            '.b.b....b.b...']
    for j, row in enumerate(deer):
        for i, ch in enumerate(row):
            if ch != '.':
                col = {'a': 141, 'h': 68, 'b': 67}[ch]
                bg.set(sx0 - 2 + i, sy0 - 8 + j, col)


def paint_chandelier(bg):
    """The old brass chandelier, a bulb missing, a cobweb in its arms."""
    cx = 158
    for y in range(0, 5):
        bg.set(cx, y, 210)
        bg.set(cx + 1, y, 208)
    bg.rect(cx - 2, 5, 6, 3, 211)
    bg.hline(cx - 1, cx + 2, 5, 213)
    bg.hline(cx - 2, cx + 3, 7, 209)
    bg.set(cx - 3, 6, OUTLINE)
    bg.set(cx + 4, 6, OUTLINE)
    bg.set(cx, 8, 209)
    bg.set(cx + 1, 8, 208)
    bg.set(cx, 9, OUTLINE)
    arms = [(-13, 0), (-7, 1), (8, 1), (14, 0)]
    for dx, dy in arms:
        side = 1 if dx > 0 else -1
        pts = [(cx + (side * 2 if side > 0 else -2), 7), (cx + dx * 0.5, 9 + dy), (cx + dx, 8 + dy)]
        bg.polyline([(int(round(a)), int(round(b))) for a, b in pts], 209)
        bg.polyline([(int(round(a)), int(round(b)) + 1) for a, b in pts[1:]], OUTLINE)
        tip = int(round(cx + dx))
        bg.set(tip, 7 + dy, 213)
        bg.set(tip - 1, 7 + dy, 212)
        bg.set(tip + 1, 7 + dy, 210)
        if dx == 8:
            bg.set(tip, 6 + dy, 196)                    # a broken stump, no bulb
            continue
        bg.rect(tip - 1, 4 + dy, 2, 3, 126)
        bg.set(tip, 5 + dy, 122)
        bg.set(tip, 6 + dy, 121)
        bg.set(tip - 1, 3 + dy, 14)
        bg.set(tip, 3 + dy, 10)
        bg.set(tip - 1, 2 + dy, 12)
    # cobweb from the left arm up to the cornice
    for a, b in (((cx - 13, 7), (cx - 19, 1)), ((cx - 13, 7), (cx - 9, 1)), ((cx - 16, 4), (cx - 10, 4))):
        for i in range(0, 9):
            t = i / 8.0
            x = int(round(a[0] + (b[0] - a[0]) * t))
            y = int(round(a[1] + (b[1] - a[1]) * t))
            if (x + y) % 2 == 0:
                bg.set(x, y, lighter(bg.get(x, y), 2))


def paint_switch(c, on):
    """The old bakelite toggle switch (hotspot 71): lever down is off."""
    x0, y0, w, h = PIECES[71]
    if not on:
        # the surface wiring that runs up to the ceiling
        for y in range(4, y0):
            c.set(x0 + 3, y, tone(TRIM, 3.0, x0 + 3, y))
            c.set(x0 + 4, y, tone(TRIM, 5.6, x0 + 4, y))
            if y % 11 == 0:
                c.set(x0 + 2, y, 196)
                c.set(x0 + 5, y, 195)
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                d = math.hypot(x + 0.5 - (x0 + 4), y + 0.5 - (y0 + 4))
                if 3.7 < d <= 4.3 and (x - x0) + (y - y0) > 6:
                    c.set(x, y, darker(c.get(x, y), 2))
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            d = math.hypot(x + 0.5 - (x0 + 4), y + 0.5 - (y0 + 4))
            if d <= 3.7:
                v = 4.5 - d * 0.5 + (0.8 if (x - x0) + (y - y0) < 6 else -0.4)
                c.set(x, y, tone(WOOD_DK, v, x, y))
    lever = [(x0 + 4, y0 + 4), (x0 + 4, y0 + 5), (x0 + 4, y0 + 6)] if not on else \
        [(x0 + 4, y0 + 4), (x0 + 4, y0 + 3), (x0 + 4, y0 + 2)]
    c.set(x0 + 3, y0 + 3, 140)
    c.set(x0 + 3, y0 + 4, 140)
    for i, (x, y) in enumerate(lever):
        c.set(x, y, 15 if i < 2 else 13)
        if i == 2:
            c.set(x - 1, y, 12)


def paint_plant(bg):
    """A rubber plant that nobody has watered for a year."""
    for y in range(84, 96):
        t = (y - 84) / 11.0
        a, b = 181 + t * 1.5, 191 - t * 1.5
        for x in range(int(a), int(math.ceil(b))):
            v = 4.5 - (x - a) / (b - a) * 2.5 - t * 0.5
            bg.set(x, y, tone(TILE, v, x, y))
    bg.hline(180, 191, 84, 117)
    bg.hline(180, 191, 85, 114)
    for x in range(182, 192):
        bg.set(x, 96, darker(bg.get(x, 96), 2))
    bg.set(192, 95, darker(bg.get(192, 95), 2))
    # stems and drooping brown leaves
    stems = [((186, 84), (185, 70)), ((186, 84), (189, 74))]
    for p, q in stems:
        bg.line(p, q, 242)
    leaves = [(184, 70, -1, 1), (186, 72, 1, 1), (189, 74, 1, 0), (183, 76, -1, 1),
              (190, 78, 1, 1), (185, 79, -1, 0)]
    for lx, ly, d, droop in leaves:
        for i in range(5):
            yy = ly + (i * i) // (6 if droop else 10)
            bg.set(lx + i * d, yy, 245 if i < 3 else 243)
            bg.set(lx + i * d, yy + 1, 243)
    for lx, ly in ((183, 91), (193, 94), (178, 95)):
        bg.set(lx, ly, 244)
        bg.set(lx + 1, ly, 242)


# ---------------------------------------------------------------------------
# The front door (hotspot 78) in the back wall


FD_X0, FD_X1, FD_Y0 = 209, 243, 25


def door_leaf_red(c, x0, x1, y0, y1, hinge_left):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            lx, ly = x - x0, y - y0
            wdt = x1 - x0
            v = 3.0 + 0.4 * (1 - lx / float(wdt)) + (NOISE(x * 3, y * 0.4) - 0.5) * 0.8
            glass = 3 <= lx <= wdt - 3 and 4 <= ly <= 24
            panel1 = 3 <= lx <= wdt - 3 and 29 <= ly <= 44
            panel2 = 3 <= lx <= wdt - 3 and 48 <= ly <= 63
            if glass:
                # frosted glass, bright with the daylight behind it
                if ly == 14:
                    v = 4.0
                    c.set(x, y, tone(DOORRED, v, x, y))
                    continue
                g = 5.0 + 1.2 * ((lx * 3 + ly * 5) % 7 < 2) - (0.8 if lx == 3 or ly in (4, 15) else 0)
                c.set(x, y, tone(SKY, g, x, y))
                continue
            for (a, b) in ((29, 44), (48, 63)):
                if (panel1 or panel2) and a <= ly <= b:
                    v += 0.5
                    if ly == a or lx == 3:
                        v = 1.6
                    elif ly == b or lx == wdt - 3:
                        v = 5.0
                    elif ly == a + 1 or lx == 4:
                        v = 4.6
            if lx == 0:
                v = 4.8
            if lx == wdt:
                v = 1.2
            c.set(x, y, tone(DOORRED, v, x, y))
    # handle and lock plate on the meeting side
    hx = x1 - 2 if hinge_left else x0 + 2
    c.vline(hx, y0 + 30, y0 + 35, 211)
    c.set(hx, y0 + 30, 213)
    hx2 = hx - 2 if hinge_left else hx + 2
    c.hline(min(hx, hx2), max(hx, hx2), y0 + 31, 213)
    c.set(hx, y0 + 34, OUTLINE)


def paint_front_door(bg):
    # the architrave
    for y in range(22, BASE):
        for x in range(205, 248):
            if FD_X0 <= x <= FD_X1 and y >= FD_Y0:
                continue
            edge = min(x - 205, 247 - x, y - 22)
            v = [6.4, 5.4, 4.4, 3.2][min(edge, 3)]
            if 247 - x < 2:
                v = 3.4 - (1 - (247 - x)) * 1.0
            bg.set(x, y, tone(TRIM, v, x, y))
    for y in range(23, BASE):
        bg.set(248, y, darker(bg.get(248, y), 2))
    door_leaf_red(bg, FD_X0, 225, FD_Y0, 92, True)
    door_leaf_red(bg, 227, FD_X1, FD_Y0, 92, False)
    bg.vline(226, FD_Y0, 92, OUTLINE)
    for x in range(FD_X0, FD_X1 + 1):
        bg.set(x, FD_Y0, tone(DOORRED, 1.0, x, FD_Y0))
    # the doormat on the floor in front
    mat = [(211, 94), (241, 94), (243, 98), (209, 98)]
    for x, y in poly_cells(mat):
        edge = y in (94, 98) or x in (209, 210, 242, 243)
        v = 2.5 if edge else 4.0 + (NOISE(x * 5, y * 5) - 0.5) * 1.6
        bg.set(x, y, tone(SAND, v, x, y))
    for x in range(209, 245):
        bg.set(x, 99, darker(bg.get(x, 99), 1))


# ---------------------------------------------------------------------------
# The kitchen door (hotspot 80) in the right wall


KD_U0, KD_U1, KD_H = 272, 311, 65


def rw(u, h):
    x, y = right_wall(u, h)
    return (x, y)


def kitchen_door_leaf(c):
    """The white panel door, seen at an angle in the right wall; the hinges
    on its far edge, the knob on the near one."""
    for x, y, t, h in side_door_cells(KD_U0, KD_U1, KD_H, rw):
        v = panelled(5.2 + 0.3 * t + (NOISE(x * 2, y * 0.5) - 0.5) * 0.5, t, h,
                     ((36, 59), (6, 31)), 0.16, 0.16, 0.03, 1.2, 3.6, 6.8)
        if x == KD_U0:
            v = 3.4
        if x == KD_U1:
            v = 6.6
        c.set(x, y, tone(TRIM, v, x, y))
    # knob and keyhole near the near edge
    kx, ky = rw(KD_U1 - 4, 31)
    kx, ky = int(kx), int(ky)
    c.rect(kx - 1, ky - 1, 3, 3, 212)
    c.set(kx - 1, ky - 1, 214)
    c.set(kx + 1, ky + 1, 209)
    c.set(kx, ky + 3, OUTLINE)
    c.set(kx, ky + 4, OUTLINE)
    # hinges on the far edge
    for h in (10, 54):
        hx, hy = rw(KD_U0 + 0.5, h)
        c.rect(int(hx), int(hy), 1, 3, 211)


def paint_kitchen_door(bg):
    # the architrave, in the right wall's perspective
    for x in range(KD_U0 - 4, KD_U1 + 6):
        _, top = rw(x + 0.5, KD_H + 4.5)
        _, bot = rw(x + 0.5, 0)
        for y in range(int(top), int(math.ceil(bot))):
            if KD_U0 <= x <= KD_U1:
                _, dtop = rw(x + 0.5, KD_H)
                if y + 0.5 >= dtop:
                    continue
            if x < KD_U0:
                v = [4.0, 5.2, 6.3, 5.0][min(3, x - (KD_U0 - 4))]
            elif x > KD_U1:
                k = x - KD_U1 - 1
                v = [3.0, 6.6, 6.0, 5.2, 4.4][min(4, k)]
            else:
                v = 6.0 if y + 0.5 < rw(x + 0.5, KD_H + 2.5)[1] else 4.2
            bg.set(x, y, tone(TRIM, v, x, y))
    kitchen_door_leaf(bg)


# ---------------------------------------------------------------------------
# The garden door (hotspot 81) in the left wall: a glazed door


GD_U0, GD_U1, GD_H = 46, 11, 68          # far edge, near edge (x), height


def lw(u, h):
    return left_wall(u, h)



def garden_door_view(x, y, bright=0.0):
    """The garden outside the glazed door: the tree's trunk and crown, the
    hedge and the garden fence at the back, the lawn with stepping stones
    and the strawberry bed."""
    n = Noise(51, 4.0, 2)(x, y)
    crown = ((x + 0.5 - 36) / 15.0) ** 2 + ((y + 0.5 - 22) / 15.0) ** 2 + (n - 0.5) * 0.5
    if crown < 1.0:
        lit = (36 - x) / 15.0 * 0.8 + (22 - y) / 15.0 * 0.8
        return tone(LEAF, 2.6 + bright + lit + (n - 0.5) * 2.0, x, y)
    if 32 <= x <= 36 and y < 60:
        return tone(STONE, 1.6 + bright + (1.2 if x == 32 else 0) - (0.6 if x == 36 else 0), x, y)
    if y < 44 + 2 * math.sin(x * 0.5):
        return tone(SKY, 4.2 + bright - (44 - y) * 0.04, x, y)
    if y < 53 + math.sin(x * 0.9):
        return tone(DEEP_LEAF, 3.0 + bright + (n - 0.5) * 3.0, x, y)
    if y < 58:
        if x % 3 == 0:
            return tone(WOOD, 1.8 + bright, x, y)
        return tone(WOOD, 4.2 + bright + (y in (54, 56)) * 0.8, x, y)
    t = (y - 58) / 45.0
    if abs(x + 0.5 - (28 - t * 10)) < 2.5 + t * 5 and int((y - 58) / (3 + t * 5)) % 2 == 0:
        return tone(STONE, 4.6 + bright - t, x, y)                     # stepping stones
    if x < 20 - t * 6 and 62 < y < 74:
        if (x * 3 + y * 5) % 7 == 0:
            return 36                                                  # strawberries
        return tone(DEEP_LEAF, 3.4 + bright + (n - 0.5) * 2, x, y)
    return tone(LEAF, 3.8 + bright + (n - 0.5) * 1.4 - t * 0.8, x, y)


def garden_door_leaf(c):
    for x, y, t, h in side_door_cells(GD_U0, GD_U1, GD_H, lw):
        frame = t < 0.1 or t > 0.9 or h > 63 or h < 16 or 0.47 < t < 0.53 or \
            abs(h - 32) < 1.3 or abs(h - 48) < 1.3
        if frame:
            v = 3.6 + (0.9 if t < 0.1 else 0.0) - (0.8 if t > 0.9 else 0.0)
            if h < 16 and 4 < h < 13 and 0.18 < t < 0.82:
                v += 0.6 if abs(h - 12) > 1 else -0.8   # the kick panel
            c.set(x, y, tone(TRIM, v + (NOISE(x * 3, y) - 0.5) * 0.4, x, y))
        else:
            col = garden_door_view(x, y, -0.2)
            if 2.0 < (x * 0.8 + y * 0.5) % 23 < 3.0:
                col = tone(SKY, 6.0, x, y)
            c.set(x, y, col)
    # the handle on the far edge
    hx, hy = lw(GD_U0 - 3, 33)
    c.rect(int(hx) - 1, int(hy), 3, 1, 213)
    c.set(int(hx) - 1, int(hy) + 1, 210)


def paint_garden_door(bg):
    for x in range(GD_U1 - 5, GD_U0 + 4):
        _, top = lw(x + 0.5, GD_H + 4.5)
        _, bot = lw(x + 0.5, 0)
        for y in range(max(0, int(top)), int(math.ceil(bot))):
            if GD_U1 <= x <= GD_U0 and y + 0.5 >= lw(x + 0.5, GD_H)[1]:
                continue
            if x > GD_U0:
                v = [4.6, 3.6, 2.8][min(2, x - GD_U0 - 1)]
            elif x < GD_U1:
                v = [2.4, 3.4, 4.2, 3.8, 3.0, 2.6][min(5, GD_U1 - 1 - x)]
            else:
                v = 4.8 if y + 0.5 < lw(x + 0.5, GD_H + 2.5)[1] else 3.2
            bg.set(x, y, tone(TRIM, v, x, y))
    garden_door_leaf(bg)


# ---------------------------------------------------------------------------
# Pieces: the damp, the crack, the open doors, window and drawers


def water_stain(bg, cells, wet, seed):
    """The wall under a water stain: a step darker, two where it is wettest,
    a dark tide line along its rim, a few spots of mould."""
    piece = Canvas()
    cells = set(cells)
    r = rng(seed)
    for x, y in cells:
        under = bg.get(x, y)
        if under is None:
            continue
        rim = any((nx, ny) not in cells for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)))
        w = wet(x, y)
        # soft: a stain soaked into the paper, not a thing standing in the
        # room, so only a step or two darker than the paper round it
        if rim or (w > 0.62 and (x + y) % 2 == 0):
            col = darker(under, 2)
        else:
            col = darker(under, 1)
        if w > 0.7 and r.random() < 0.07:
            col = r.choice((170, 171, 6))
        piece.set(x, y, col)
    return piece


def damp_high(bg):
    """A stain where the rain has come through, spreading down from the
    cornice, with two drips below."""
    x0, y0, w, h = PIECES[68]
    cx = x0 + 9.5
    n = Noise(68, 3.0, 2)
    cells = []
    for y in range(y0, y0 + h):
        for x in range(x0 + 1, x0 + w - 1):
            t = (y - y0) / 13.0
            half = 8.2 - 3.5 * t * t + 0.8 * math.sin(y * 0.9) + (n(x, y) - 0.5) * 1.2
            inside = t <= 1.0 and abs(x + 0.5 - cx) < half
            for dx, ln in ((-3, 18), (2, 16)):
                if 12 <= y - y0 < ln and abs(x + 0.5 - (cx + dx)) < 1.0 - (y - y0 - 12) * 0.05:
                    inside = True
            if inside:
                cells.append((x, y))
    piece = water_stain(bg, cells, lambda x, y: 1.0 - (y - y0) / 12.0, 68)
    # the paper has come loose along the cornice and curls down
    for x in range(x0 + 6, x0 + 12):
        piece.set(x, y0 + 1, darker(bg.get(x, y0 + 1), 4))
        piece.set(x, y0 + 2, lighter(bg.get(x, y0 + 2), 2))
    return piece


def damp_low(bg):
    """Rising damp in the corner by the garden door."""
    x0, y0, w, h = PIECES[77]
    n = Noise(77, 3.0, 2)
    cells = []
    tops = {}
    for x in range(48, x0 + w):
        line = y0 + 7 + 3 * math.sin(x * 0.55) + 2 * math.sin(x * 0.21 + 1) + (n(x, 0) - 0.5) * 3
        if x > LEFT_CORNER:
            line += (x - LEFT_CORNER) * 5
        if x < 51:
            line += (51 - x) * 5
        tops[x] = line
        for y in range(int(math.ceil(line - 0.5)), y0 + h):
            cells.append((x, y))
    piece = water_stain(bg, cells, lambda x, y: (y - tops[x]) / 14.0, 77)
    # a second, fainter tide line below the first
    for x in range(49, x0 + w - 1):
        y = int(tops[x] + 5)
        if y < y0 + h and (x, y) in set(cells):
            piece.set(x, y, darker(bg.get(x, y), 2))
    return piece


def crack(bg):
    """A crack from near the ceiling down the right wall, close to the corner."""
    piece = Canvas()
    x0, y0, w, h = PIECES[76]
    r = rng(76)
    x = x0 + 9.0
    path = []
    for y in range(y0 + 1, y0 + h - 1):
        x += r.choice((-1, -0.5, 0, 0, 0.5, 1)) * 0.8 - 0.08
        x = max(x0 + 2, min(x0 + w - 3, x))
        path.append((int(round(x)), y))
    branches = []
    for start, length, d in ((12, 8, 1), (30, 6, -1), (41, 9, 1)):
        bx, by = path[start]
        for k in range(length):
            bx += d * (1 if k % 2 == 0 else 0)
            branches.append((bx, by + k))
    for i, (px, py) in enumerate(path):
        piece.set(px, py, OUTLINE)
        if i % 3 != 1:
            piece.set(px + 1, py, darker(bg.get(px + 1, py), 2))
        piece.set(px - 1, py, lighter(bg.get(px - 1, py), 1))
        if i % 7 == 3:
            piece.set(px + 1, py, OUTLINE)
    for px, py in branches:
        if piece.get(px, py) is None:
            piece.set(px, py, darker(bg.get(px, py), 3))
    # chips where the plaster has broken out
    for k in (9, 22, 37, 50):
        px, py = path[k]
        for dx, dy in ((1, 0), (2, 0), (1, 1), (2, 1), (1, -1)):
            piece.set(px + dx, py + dy, tone(STONE, 5.0 - dy, px + dx, py + dy))
        piece.set(px + 1, py + 2, darker(bg.get(px + 1, py + 2), 2))
    return piece


def outside_view(x, y):
    """Through the front door: the front garden in the sun, the path down to
    the gate, the fence, the street and the trees across it."""
    n = Noise(61, 5.0, 2)(x, y)
    if y < 37 - 2.5 * math.sin(x * 0.4) - 2 * math.sin(x * 0.13):
        v = 3.6 + (37 - y) * 0.05
        if 27 <= y <= 30 and 214 < x < 236 - (y - 27) * 2:
            return tone(SKY, 7.0, x, y)                         # a cloud
        return tone(SKY, v, x, y)
    if y < 47:
        return tone(DEEP_LEAF, 3.2 + (n - 0.5) * 3.0 + (1.5 if x < 222 else 0), x, y)   # the trees
    if y < 49:
        return tone(GREY, 2.0 + (x % 4 == 0), x, y)              # the street
    if y < 51:
        return tone(STONE, 5.5, x, y)                           # pavement
    if y < 57:
        # the front fence with its gate standing open in the middle
        if 222 <= x <= 230:
            return tone(STONE, 5.0, x, y) if y < 53 else tone(PLASTER, 4.0, x, y)
        if x % 3 == 0:
            return tone(WOOD, 2.0, x, y)
        return tone(WOOD, 3.8 + (y == 52 or y == 55), x, y)
    t = (y - 57) / 30.0
    half = 4 + t * 12
    if abs(x + 0.5 - 226) < half:
        stone = ((int((y - 57) / (2 + t * 3))) + int((x - 226 + 40) / (5 + t * 4))) % 2
        return tone(PLASTER, 4.2 + stone * 0.8 - t * 0.6, x, y)   # the flagged path
    return tone(LEAF, 4.4 + (n - 0.5) * 1.8 - t * 0.8, x, y)      # the lawn


def front_door_open(bg):
    piece = Canvas()
    for y in range(FD_Y0 + 1, 89):
        for x in range(FD_X0, FD_X1 + 1):
            piece.set(x, y, outside_view(x, y))
    # the porch: the top step, sunlit, and the threshold
    for y in range(86, 93):
        for x in range(FD_X0, FD_X1 + 1):
            v = 6.0 if y < 88 else (4.0 if y < 90 else 5.2)
            piece.set(x, y, tone(STONE, v, x, y))
    # the opened leaves, seen from their edge inward
    for hinge, free in ((FD_X0, FD_X0 + 5), (FD_X1, FD_X1 + 8)):
        a, b = min(hinge, free), max(hinge, free)
        for x in range(a, b + 1):
            t = abs(x - hinge) / float(abs(free - hinge))
            top = FD_Y0 - t * 1.0
            bot = 92 + t * 2.2
            for y in range(int(top), int(bot) + 1):
                ly = (y - top) / (bot - top)
                glass = 0.07 < ly < 0.35 and 0.25 < t < 0.85
                v = 2.2 + (1.0 - t) * 0.6 if hinge == FD_X0 else 3.4 - t * 0.8
                if glass:
                    piece.set(x, y, tone(STEEL, 2.0 + t, x, y))
                elif x == free:
                    piece.set(x, y, tone(DOORRED, 5.0, x, y))
                else:
                    piece.set(x, y, tone(DOORRED, v, x, y))
        piece.vline(free + (1 if free > hinge else -1), FD_Y0, 93, OUTLINE)
    return piece


def kitchen_view(x, y, t, h):
    """Into the kitchen through its door: white tiles with a blue band, a
    shelf with a pot, and the red-and-cream tiled floor."""
    if h < 9:
        k = (int(t * 9) + int(h / 3)) % 2
        return tone(TILE, 4.0 if k else 2.2, x, y) if k else tone(PAPER, 5.0, x, y)
    if 36 <= h < 39:
        return tone(DEEP_BLUE, 4.5, x, y)
    if 42 <= h < 44 and t > 0.45:
        return tone(WOOD_DK, 3.0 if h < 43 else 5.0, x, y)        # the shelf
    if 44 <= h < 50 and 0.6 < t < 0.8:
        return tone(STEEL, 3.0 + (t - 0.6) * 12, x, y)            # a pot on it
    grout = (int(t * 60) % 6 == 0) or (int(h) % 5 == 0)
    return tone(STEEL, 5.0 if grout else 6.3, x, y)


def kitchen_door_open(bg):
    def view(x, y, t, h):
        col = kitchen_view(x, y, (t - 0.12) / 0.88, h)
        return darker(col, 2) if h > KD_H - 3 else col

    piece = doorway(KD_U0, KD_U1, KD_H, rw, 0.12,
                    lambda x, y, h: tone(TRIM, 5.6 - (h > KD_H - 2) * 2.0, x, y), view)
    # the leaf, swung open into the living room toward us
    hinge, free = KD_U0 - 1, 255
    for x in range(free, hinge + 1):
        t = (hinge - x) / float(hinge - free)        # 0 at the hinge
        top = 28.0 - t * 4.0
        bot = 97.7 + t * 7.2
        for y in range(int(top), int(math.ceil(bot))):
            ly = (y + 0.5 - top) / (bot - top)
            v = panelled(4.6 - t * 0.4, t, 1 - ly, ((0.58, 0.93), (0.1, 0.5)), 0.18, 0.18, 0.04,
                         0.012, 3.0, 6.2)
            if x == free:
                v = 6.4
            piece.set(x, y, tone(TRIM, v, x, y))
        piece.set(x, int(math.ceil(bot)), OUTLINE)
    piece.vline(free - 1, 24, 105, OUTLINE)
    kx, ky = free + 3, 66
    piece.rect(kx, ky, 2, 2, 212)
    piece.set(kx, ky, 214)
    # its shadow on the floor
    for x in range(free, hinge + 1):
        t = (hinge - x) / float(hinge - free)
        y = int(math.ceil(97.7 + t * 7.2)) + 1
        shadow(piece, bg, [(x, y), (x + 1, y)], 2)
    return piece


def garden_door_open(bg):
    def view(x, y, t, h):
        if h < 6:
            return tone(STONE, 5.2 - (h < 2) * 1.2, x, y)          # the terrace slabs
        return garden_door_view(x, y, 0.9)

    piece = doorway(GD_U0, GD_U1, GD_H, lw, 0.1,
                    lambda x, y, h: tone(TRIM, 4.6 - (h > GD_H - 2) * 1.5, x, y), view)
    # the leaf, opened into the room: only its edge shows at the left
    for x in range(7, 11):
        for y in range(20, 109):
            if x == 7:
                piece.set(x, y, OUTLINE)
            elif 24 < y < 100 and x == 9 and y % 17 not in (0, 1):
                piece.set(x, y, tone(SKY, 5.0, x, y))
            else:
                piece.set(x, y, tone(TRIM, 6.0 if x == 8 else 4.4, x, y))
    # sunlight falls in on the floor
    cells = []
    for x in range(GD_U1 + 2, 49):
        b = base_left(x + 0.5)
        for y in range(int(math.ceil(b)), 109):
            if y < b + (x - GD_U1) * 0.35:
                cells.append((x, y))
    sunlit(piece, bg, cells, 2)
    return piece


def window_open(bg):
    piece = Canvas()
    draw_window(piece, True)
    return piece


def drawer_open(bg, h):
    """A drawer pulled out: its front lower by two rows, the dark inside and
    the drawer's sides showing above it."""
    piece = Canvas()
    x0, y0, w, hh = PIECES[h]
    fx0, fx1 = (114, 142) if h == 74 else (146, 174)
    handle = 128 if h == 74 else 160
    for y in (y0 + 1, y0 + 2):
        for x in range(fx0, fx1 + 1):
            piece.set(x, y, tone(WOOD_DK, 0.4 + (y - y0 - 1) * 0.6, x, y))
        piece.set(fx0, y, tone(WOOD_DK, 5.0, fx0, y))
        piece.set(fx1, y, tone(WOOD_DK, 3.4, fx1, y))
    for x in range(fx0 + 1, fx1):
        piece.set(x, y0 + 3, tone(PLASTER, 3.2, x, y0 + 3))        # the paper lining
    drawer_front(piece, fx0 - 1, fx1 + 1, y0 + 3, y0 + 10, handle)
    # the top of the drawer front catches the light
    piece.hline(fx0 - 1, fx1 + 1, y0 + 3, tone(WOOD_DK, 6.0, fx0, y0 + 3))
    return piece


# ---------------------------------------------------------------------------
# The tables


def smashed_table(bg):
    """The old dining table, broken in the middle: both halves of the top
    have collapsed into a V, legs splayed, splinters all round."""
    piece = Canvas()
    dark = WOOD_DK
    obj = Canvas()
    # the two halves of the top, surface and front edge
    halves = [((110, 89), (118, 85), (150, 99), (146, 104)),
              ((188, 88), (181, 84), (156, 100), (160, 104))]
    for a, b, c_, d in halves:
        obj.poly([b, c_, d, a], lambda x, y: tone(dark, 4.6 + (NOISE(x * 3, y * 6) - 0.5) * 1.2, x, y))
        # the front edge, three rows thick
        for k in range(1, 4):
            obj.line((a[0], a[1] + k), (d[0], d[1] + k), tone(dark, 2.4 - k * 0.3, a[0], a[1]))
    # the legs still standing at the outer ends, splayed outward
    for top, bottom in (((112, 92), (109, 112)), ((119, 88), (118, 104)),
                        ((184, 91), (187, 111)), ((179, 87), (181, 103))):
        for dx in (0, 1, 2):
            obj.line((top[0] + dx, top[1]), (bottom[0] + dx, bottom[1]),
                     tone(dark, 3.6 - dx * 0.9, top[0] + dx, top[1]))
    # the splintered middle where the halves meet the floor
    for sx, sy, ln, d in ((148, 101, 4, 1), (151, 103, 3, -1), (157, 101, 4, -1), (154, 104, 3, 1)):
        obj.line((sx, sy), (sx + d * ln, sy - ln), tone(WOOD, 5.5, sx, sy))
    # a leg broken off, lying in front, and splinters on the rug
    obj.line((162, 110), (179, 108), tone(dark, 3.8, 162, 110))
    obj.line((162, 111), (179, 109), tone(dark, 2.2, 162, 111))
    obj.line((162, 112), (178, 110), tone(dark, 1.4, 162, 112))
    obj.set(180, 108, tone(WOOD, 5.0, 180, 108))
    obj.set(180, 109, tone(WOOD, 4.0, 180, 109))
    for sx, sy in ((128, 108), (131, 107), (140, 111), (171, 104), (175, 113), (136, 104), (166, 107)):
        obj.set(sx, sy, tone(WOOD, 5.8, sx, sy))
        obj.set(sx + 1, sy, tone(WOOD, 4.4, sx, sy))
    obj.outline(OUTLINE)
    # shadows on the floor under the wreck
    cells = []
    for y in range(100, 115):
        for x in range(110, 190):
            if obj.get(x - 2, y - 2) is not None and obj.get(x, y) is None and y >= 100:
                cells.append((x, y))
    piece.paste(obj)
    shadow(piece, bg, cells, 2)
    return piece


def new_table(bg):
    """The solid table from the furniture shop: fresh light oak, thick legs,
    the price tag still hanging from it."""
    piece = Canvas()
    oak = WOOD
    obj = Canvas()
    back_l, back_r, front_l, front_r = 121, 187, 116, 192
    top_y, front_y = 82, 88
    # the back legs, then the front ones
    for lx in (123, 183):
        for y in range(91, 101):
            for k in range(3):
                obj.set(lx + k, y, tone(oak, 3.0 - k * 0.8, lx + k, y))
    for lx in (118, 187):
        for y in range(92, 109):
            for k, v in enumerate((6.2, 5.0, 4.2, 3.4, 2.4)):
                obj.set(lx + k, y, tone(oak, v, lx + k, y))
    # the apron under the top
    for y in range(91, 94):
        for x in range(121, 188):
            obj.set(x, y, tone(oak, 3.4 - (y - 91) * 0.5, x, y))
    for x in range(121, 188):
        if obj.get(x, 94) is None:
            obj.set(x, 94, tone(oak, 1.6, x, 94))
    # the top: its surface in perspective, grain and a gleam, then its edge
    for y in range(top_y, front_y + 1):
        t = (y - top_y) / float(front_y - top_y)
        a = back_l + (front_l - back_l) * t
        b = back_r + (front_r - back_r) * t
        for x in range(int(round(a)), int(round(b)) + 1):
            grain = NOISE(x * 0.25, y * 9)
            v = 5.0 + 0.9 * (1 - (x - 116) / 76.0) + (grain - 0.5) * 1.4
            if abs((x - 128) - t * 14) < 4 or abs((x - 140) - t * 14) < 1.5:
                v += 1.4
            obj.set(x, y, tone(oak, v, x, y))
    for y in range(front_y + 1, front_y + 4):
        for x in range(front_l, front_r + 1):
            v = (6.8, 4.4, 3.4)[y - front_y - 1]
            obj.set(x, y, tone(oak, v - (x - front_l) / 76.0 * 0.6, x, y))
    obj.outline(OUTLINE)
    # the price tag on a string: the shop's green one, as it hung there
    obj.vline(181, front_y + 5, front_y + 7, 14)
    obj.rect(179, front_y + 8, 6, 4, 237)
    obj.hline(179, 184, front_y + 11, 235)
    # its shadow on the rug and the floor
    cells = []
    for y in range(95, 111):
        for x in range(112, 200):
            if obj.get(x, y) is None and (
                    (105 <= y <= 110 and 118 + (110 - y) // 2 <= x <= 196 - (110 - y) // 2) or
                    (95 <= y < 105 and 124 <= x <= 190 and (x + y) % 2 == 0)):
                cells.append((x, y))
    piece.paste(obj)
    shadow(piece, bg, cells, 2)
    return piece


# ---------------------------------------------------------------------------
# Build


def background():
    bg = Canvas()
    # the ceiling lamp and the plant are only there to be looked at: the plant
    # recedes, the lamp fades into the wall
    for paint in (paint_walls, paint_floor, paint_window, paint_sideboard, paint_photo,
                  paint_aquarium, paint_painting, fading(paint_chandelier, hue=0.0, depth=0.55), receding(paint_plant),
                  paint_front_door, paint_kitchen_door, paint_garden_door):
        paint(bg)
    paint_switch(bg, False)
    bg.rect(0, VIEW_H, 320, 200 - VIEW_H, 0)
    return bg


def build():
    bg = background()
    chair = columbus_chair(PIECES[83])
    pieces = {
        68: damp_high(bg),
        70: window_open(bg),
        74: drawer_open(bg, 74),
        75: drawer_open(bg, 75),
        76: crack(bg),
        77: damp_low(bg),
        78: front_door_open(bg),
        80: kitchen_door_open(bg),
        81: garden_door_open(bg),
        82: smashed_table(bg),
        83: chair,
        84: columbus_worn(chair, PIECES[83], PIECES[84]),
    }
    switch = Canvas()
    paint_switch(switch, True)
    pieces[71] = switch
    layers = room_layers(bg, pieces, PIECES)
    layers.append(('piece-82-new', new_table(bg), NEW_TABLE))
    return layers


if __name__ == '__main__':
    main(__file__, 'The living room, room 4.', build)
