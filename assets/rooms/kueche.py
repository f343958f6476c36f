#!/usr/bin/env python3
"""Paints the kitchen of the villa (room 7) and writes kueche.svg beside this
file.

    python3 assets/rooms/kueche.py

A tiled kitchen of the fifties gone shabby: red and cream floor tiles, white
wall tiles with a blue band, mint cupboards, a deep ceramic sink under the
window, the cooker, the dishwasher, a dresser, and the wooden stairs up to
the hot room, boarded in underneath and kept clear, so that all that is
drawn there is the stairs. The door to the living room is in
the left wall, the low cellar door in the right one.

Layer `background` shows what the pieces expect underneath: the pre-war
fridge with its motor on top, the oven and both doors shut, an empty hook
and a clean drainboard. The tap is always a piece, dripping or mended.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from artkit import (BRICK, COOL_DK, DEEP_BLUE, DEEP_LEAF, GREY, LEAF, OUTLINE, PLASTER, RED,  # noqa: E402
                    RUST, SAND, SKY, STEEL, STONE, TEAL, TILE, VIEW_H, WARM_DK, WOOD, WOOD_DK,
                    YELLOW, Canvas, darker, dither, fading, hotspot_rects, hotspots, lighter, Noise,
                    poly_cells, receding, tone)
from artkit.interior import (doorway, main, panelled, Perspective, replacing, rng, room_layers,  # noqa: E402
                             shadow, side_door_cells)

PIECES = hotspot_rects(93, 102)
SPOTS = {h: s['rect'] for h, s in hotspots(93, 102).items()}

CREAM = PLASTER
# porcelain and new enamel: cool greys up to the palette's whites
WHITE = [202, 203, 204, 205, 206, 249, 252, 254]
MINT = TEAL
ENAMEL = PLASTER

# ---------------------------------------------------------------------------
# Geometry: one-point perspective toward (220, 36); the back wall stands on
# row 94 between the corners at x 40 and 296.

YH, BASE, VPX = 36.0, 94.0, 220.0
LEFT_CORNER, RIGHT_CORNER = 40, 296
DEPTH = 250.0        # back-wall pixels from the eye to the back wall


ROOM = Perspective(YH, BASE, VPX, LEFT_CORNER, RIGHT_CORNER, DEPTH)
P, floor_k = ROOM.point, ROOM.floor_k
left_wall, right_wall = ROOM.left_wall, ROOM.right_wall


# ---------------------------------------------------------------------------
# Walls and floor

N1 = Noise(70, 7.0, 3)
N2 = Noise(71, 15.0, 2)
TILE_TOP, BAND_TOP = 44.0, 49.0


def wall_colour(x, y, side, u, h):
    light = {'back': 0.0, 'left': -1.3, 'right': 0.7}[side]
    if side == 'back':
        light += 0.6 * (1 - (x - LEFT_CORNER) / 256.0) - 0.3
        light -= 0.7 * math.exp(-(x - LEFT_CORNER) / 5.0) + 0.5 * math.exp(-(RIGHT_CORNER - x) / 5.0)
    grime = (N2(x, y) - 0.5) * 0.7
    if h < 3.0:
        return tone(WOOD_DK, 2.6 + light * 0.6, x, y)                    # a dark skirting
    if h < TILE_TOP:
        tu, th = u / 8.0, (h - 3.0) / 8.0
        grout = (tu % 1.0) < 0.13 or (th % 1.0) < 0.13
        v = 5.6 + light + grime * 0.6 - (0.6 if grout else 0.0)
        return tone(STEEL, v - (1.4 if grout else 0.0), x, y)
    if h < BAND_TOP:
        v = 4.2 + light + grime * 0.5 - (1.2 if h < TILE_TOP + 0.8 or h > BAND_TOP - 0.8 else 0)
        return tone(DEEP_BLUE, v, x, y)
    # the painted wall above: yellow, darker with years of cooking up high
    v = 3.7 + light + grime - 0.7 * max(0.0, (h - 70) / 20.0) + (N1(x, y) - 0.5) * 0.5
    return tone(YELLOW, v, x, y)


def floor_colour(x, y, u, d):
    i, j = math.floor((u - 4) / 13.0), math.floor(d / 13.0)
    light = 0.6 * (1 - x / 320.0) - 0.2 + 0.3 * min(1.0, d / 80.0)
    wear = (N1(x * 0.5, y * 2) - 0.5) * 0.8
    gu, gd = ((u - 4) / 13.0) % 1.0, (d / 13.0) % 1.0
    k = floor_k(y)
    if gu < 0.06 / k * 1.3 or gd < 0.05:
        return tone(STONE, 2.4 + light, x, y)                           # grout
    if (i + j) % 2:
        return tone(TILE, 3.4 + light + wear, x, y)
    return tone(CREAM, 4.4 + light + wear, x, y)


def paint_room(bg):
    ROOM.paint(bg, wall_colour, floor_colour)
    # a few cracked and one missing tile
    r = rng(7)
    for cx, cy in ((60, 84), (196, 70), (240, 80), (14, 80)):
        for k in range(6):
            bg.set(cx + k // 2, cy + k, darker(bg.get(cx + k // 2, cy + k), 3))
    for y in range(76, 83):
        for x in range(214, 221):
            bg.set(x, y, tone(STONE, 3.0 + r.random() * 0.8, x, y))
    # the ceiling's edge: a dark line of old smoke at the very top
    for x in range(LEFT_CORNER, RIGHT_CORNER + 1):
        bg.set(x, 0, tone(YELLOW, 1.5, x, 0))
        bg.set(x, 1, tone(YELLOW, 2.8, x, 1))


# ---------------------------------------------------------------------------
# Window, cupboards and the utensil rail


def paint_window(bg):
    """The window over the sink, onto the garden and the chestnut."""
    x0, x1, y0, y1 = 78, 106, 11, 44
    for y in range(y0 - 2, y1 + 3):
        for x in range(x0 - 2, x1 + 3):
            edge = min(x - x0 + 2, x1 + 2 - x, y - y0 + 2, y1 + 2 - y)
            if edge < 2:
                v = 6.2 if (x < x0 or y < y0) else 4.4
                bg.set(x, y, tone(CREAM, v, x, y))
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            n = N1(x * 2, y * 2)
            if y < 26 + 4 * math.sin(x * 0.4):
                col = tone(LEAF, 2.8 + (n - 0.5) * 3 + (106 - x) * 0.03, x, y)
            elif y < 34:
                col = tone(SKY, 4.8 - (34 - y) * 0.1, x, y)
            else:
                col = tone(DEEP_LEAF, 3.2 + (n - 0.5) * 2.5, x, y)
            if 3 < (x - x0 + (y1 - y) * 0.7) % 17 < 4.5:
                col = tone(SKY, 6.5, x, y)
            bg.set(x, y, col)
    for y in range(y0, y1 + 1):
        bg.set(92, y, tone(CREAM, 6.0, 92, y))
        bg.set(93, y, tone(CREAM, 4.0, 93, y))
    for x in range(x0, x1 + 1):
        bg.set(x, 26, tone(CREAM, 6.0, x, 26))
        bg.set(x, 27, tone(CREAM, 4.0, x, 27))
    # sill and a cactus on it that has survived everything
    for x in range(x0 - 3, x1 + 4):
        bg.set(x, y1 + 3, tone(CREAM, 6.5, x, y1 + 3))
        bg.set(x, y1 + 4, tone(CREAM, 4.2, x, y1 + 4))
        bg.set(x, y1 + 5, darker(bg.get(x, y1 + 5), 2))
    bg.rect(83, y1, 5, 3, 116)
    bg.hline(82, 88, y1 - 1, 117)
    bg.rect(84, y1 - 6, 3, 5, 164)
    bg.vline(84, y1 - 6, y1 - 2, 166)
    bg.set(83, y1 - 4, 164)
    bg.set(82, y1 - 5, 165)


def cupboard_door(c, x0, x1, y0, y1, glass, knob_right):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            lx, ly = x - x0, y - y0
            v = 5.0 + 0.5 * (1 - (x - 40) / 260.0) + (N1(x * 3, y) - 0.5) * 0.4
            if glass and 2 <= lx <= x1 - x0 - 2 and 2 <= ly <= y1 - y0 - 2:
                # behind the glass: shelves of cups and plates
                inner = tone(STEEL, 1.6, x, y)
                shelf = (ly - 2) % 8
                if shelf == 7:
                    inner = tone(MINT, 3.0, x, y)
                elif shelf >= 3 and (lx + (ly // 8)) % 4 in (0, 1):
                    inner = tone(STEEL, 5.5 if shelf > 4 else 6.5, x, y)
                if (lx + ly * 0.6) % 23 < 1.0 and lx < 6:
                    inner = tone(SKY, 5.5, x, y)
                c.set(x, y, inner)
                continue
            if not glass and 2 <= lx <= x1 - x0 - 2 and 2 <= ly <= y1 - y0 - 2:
                v += 0.3
                if lx == 2 or ly == 2:
                    v = 3.4
                elif lx == x1 - x0 - 2 or ly == y1 - y0 - 2:
                    v = 6.4
            if lx == 0 or ly == 0:
                v = 6.2
            if lx == x1 - x0 or ly == y1 - y0:
                v = 3.0
            c.set(x, y, tone(MINT, v, x, y))
    kx = x1 - 2 if knob_right else x0 + 2
    ky = (y0 + y1) // 2 if not glass else y1 - 3
    c.set(kx, ky, 213)
    c.set(kx, ky + 1, 210)


def paint_upper_cupboards(bg):
    x0, x1, y0, y1 = 132, 182, 12, 42
    for y in range(y0 + 1, y1 + 3):
        for x in range(x1 + 1, x1 + 4):
            bg.set(x, y, darker(bg.get(x, y), 1 if x > x1 + 1 else 2))
    for x in range(x0 + 1, x1 + 3):
        bg.set(x, y1 + 1, darker(bg.get(x, y1 + 1), 2))
    cupboard_door(bg, x0, 156, y0, y1, True, True)
    cupboard_door(bg, 158, x1, y0, y1, True, False)
    bg.vline(157, y0, y1, tone(MINT, 1.4, 157, y0))
    bg.hline(x0 - 1, x1 + 1, y0 - 1, tone(MINT, 6.6, x0, y0))
    bg.hline(x0 - 1, x1 + 1, y0 - 2, tone(MINT, 2.4, x0, y0))


def paint_rail(bg):
    """A rail of hooks beside the window: a ladle, the empty hook where the
    whisk hangs, a spatula."""
    hx0, hx1, hy = 109, 130, 29
    bg.hline(hx0, hx1, hy, 205)
    bg.hline(hx0, hx1, hy + 1, 202)
    bg.set(hx0 - 1, hy, 203)
    bg.set(hx1 + 1, hy, 203)
    for hook in (111, 119, 128):
        bg.set(hook, hy + 2, 204)
        bg.set(hook + 1, hy + 3, 204)
        bg.set(hook, hy + 4, 203)
    # the ladle
    bg.vline(111, hy + 4, hy + 14, 205)
    bg.disc(111.5, hy + 17, 2.5, 2.5, 203)
    bg.disc(111, hy + 16.5, 1.5, 1.5, 206)
    # the spatula
    bg.vline(128, hy + 4, hy + 11, 141)
    bg.rect(127, hy + 12, 3, 4, 205)
    bg.set(127, hy + 12, 207)


def paint_details(bg):
    """The clock, the lamp, a cobweb in the corner, grease over the cooker."""
    # a round kitchen clock that stopped at twenty to four
    cx, cy = 119.5, 14.5
    bg.disc(cx, cy, 7, 7, OUTLINE)
    bg.disc(cx, cy, 6, 6, tone(RED, 3.6, 0, 0))
    bg.disc(cx - 0.3, cy - 0.3, 4.8, 4.8, tone(CREAM, 6.6, 0, 0))
    for a in range(12):
        px = cx + math.cos(a * math.pi / 6) * 4
        py = cy + math.sin(a * math.pi / 6) * 4
        bg.set(px, py, tone(GREY, 2.0, 0, 0))
    bg.line((119, 14), (119, 11), OUTLINE)
    bg.line((119, 14), (116, 16), OUTLINE)
    bg.set(cx + 6.5, cy + 5, darker(bg.get(int(cx + 6.5), int(cy + 5)), 2))
    # the enamel lamp over the middle of the room
    lx = 203
    bg.vline(lx, 0, 4, 4)
    for y in range(5, 10):
        half = 2 + (y - 5) * 1.3
        for x in range(int(lx - half), int(lx + half) + 2):
            v = 5.0 - (x - lx + half) / (2 * half + 1) * 3.0
            bg.set(x, y, tone(DEEP_LEAF, v, x, y))
    bg.hline(lx - 7, lx + 8, 10, tone(DEEP_LEAF, 1.4, 0, 0))
    bg.hline(lx - 2, lx + 3, 11, tone(YELLOW, 6.6, 0, 0))
    # a cobweb in the corner by the ceiling, and its owner
    for k in range(0, 10):
        bg.set(LEFT_CORNER + 1 + k, 2 + k // 3, lighter(bg.get(LEFT_CORNER + 1 + k, 2 + k // 3), 2))
        bg.set(LEFT_CORNER + 1 + k // 3, 2 + k, lighter(bg.get(LEFT_CORNER + 1 + k // 3, 2 + k), 2))
    for k in range(0, 6):
        bg.set(LEFT_CORNER + 2 + k, 2 + k, lighter(bg.get(LEFT_CORNER + 2 + k, 2 + k), 2))
    bg.set(LEFT_CORNER + 6, 7, OUTLINE)
    bg.set(LEFT_CORNER + 7, 8, OUTLINE)
    # grease on the tiles over the cooker
    n = Noise(75, 3.0, 2)
    for y in range(46, TOP_Y0 - 1):
        for x in range(126, 154):
            if n(x, y) > 0.62 - (y - 46) * 0.01:
                bg.set(x, y, darker(bg.get(x, y), 1))


# ---------------------------------------------------------------------------
# The counter: sink, cooker, oven, dishwasher


COUNTER_X0, COUNTER_X1 = 77, 184
TOP_Y0, TOP_Y1, FRONT_Y = 62, 65, 67        # top surface, its front edge, the front face


def paint_counter(bg):
    x0, x1 = COUNTER_X0, COUNTER_X1
    # the worktop: worn wood, its front edge
    for y in range(TOP_Y0, TOP_Y1 + 1):
        for x in range(x0, x1 + 1):
            v = 4.8 + 0.8 * (1 - (x - x0) / 107.0) + (N1(x * 0.3, y * 6) - 0.5) * 1.2
            bg.set(x, y, tone(WOOD, v, x, y))
    for x in range(x0, x1 + 1):
        bg.set(x, TOP_Y1 + 1, tone(WOOD, 6.4, x, TOP_Y1 + 1))
        bg.set(x, TOP_Y1 + 2, tone(WOOD, 2.4, x, TOP_Y1 + 2))
    for x in range(x0, x1 + 1):
        bg.set(x, TOP_Y0 - 1, darker(bg.get(x, TOP_Y0 - 1), 2))
    # the front face: mint doors, the plinth
    for y in range(FRONT_Y + 1, 97):
        for x in range(x0, x1 + 1):
            bg.set(x, y, tone(MINT, 2.4, x, y))
    cupboard_door(bg, 152, 154, FRONT_Y + 2, 94, False, False)
    cupboard_door(bg, 181, 184, FRONT_Y + 2, 94, False, False)
    for x in range(x0, x1 + 1):
        bg.set(x, 95, tone(WOOD_DK, 1.2, x, 95))
        bg.set(x, 96, OUTLINE)
    bg.vline(x1, TOP_Y0, 96, OUTLINE)
    # the end of the counter, seen from the side
    for y in range(TOP_Y0, 97):
        bg.set(x1 + 1, y, tone(MINT, 4.0 if y > TOP_Y1 + 2 else 5.0, x1 + 1, y))
        bg.set(x1 + 2, y, darker(bg.get(x1 + 2, y), 2))
    paint_sink(bg)
    paint_cooker(bg)
    paint_dishwasher(bg)


def paint_sink(bg):
    """A deep old ceramic sink with a drainboard, a checked curtain below."""
    sx0, sy0, sw, sh = SPOTS[96]
    sx1, sy1 = sx0 + sw - 1, sy0 + sh - 1
    white = WHITE
    # the rim all round, then the basin seen from above: far wall, bottom
    for x in range(sx0, sx1 + 1):
        bg.set(x, TOP_Y0 - 2, tone(white, 6.6, x, 0))
    for y in range(TOP_Y0 - 1, sy0):
        for x in range(sx0, 116):
            if x < sx0 + 2:
                v = 6.8
            else:
                v = 3.0 + (y - TOP_Y0 + 1) * 0.8 + (x - sx0) / 40.0
            bg.set(x, y, tone(white, v, x, y))
    # the drainboard with its ribs
    for y in range(TOP_Y0 - 1, sy0):
        for x in range(116, sx1 + 1):
            bg.set(x, y, tone(white, 6.8 if (x % 2) else 5.6, x, y))
        bg.set(116, y, tone(white, 4.0, 116, y))
    # the apron front
    for y in range(sy0, sy1 + 1):
        for x in range(sx0, sx1 + 1):
            v = 6.9 - (y - sy0) * 0.3 + 0.4 * (1 - (x - sx0) / 50.0)
            if y == sy0:
                v = 7.0
            if y == sy1:
                v = 3.4
            bg.set(x, y, tone(white, v, x, y))
        bg.set(sx0, y, OUTLINE)
        bg.set(sx1, y, OUTLINE)
    # the plug chain and a crack in the glaze
    bg.set(102, TOP_Y0 + 1, 203)
    bg.set(103, TOP_Y0 + 2, 203)
    bg.polyline([(86, sy0 + 1), (88, sy0 + 3), (87, sy0 + 5), (89, sy0 + 7)], tone(white, 3.2, 0, 0))
    # the curtain under the sink, its red check washed out, a little torn
    for y in range(sy1 + 1, 95):
        for x in range(sx0 + 1, sx1):
            fold = math.sin((x - sx0) * 0.8)
            check = ((x - sx0) // 3 + (y - sy1) // 3) % 2
            v = (3.9 if check else 4.7) + fold * 0.6 - (y - sy1) * 0.04
            base = RED if check and dither(x, y, 0.3) else CREAM
            bg.set(x, y, tone(base, v, x, y))
    for x in range(sx0 + 1, sx1):
        bg.set(x, sy1 + 1, tone(WOOD_DK, 1.6, x, sy1 + 1))
    for x, y in ((106, 92), (107, 93), (107, 94), (108, 94)):
        bg.set(x, y, tone(MINT, 1.0, x, y))


def paint_cooker(bg):
    """The hob on the worktop; the oven below, its door shut."""
    ox0, oy0, ow, oh = PIECES[97]
    ox1, oy1 = ox0 + ow - 1, oy0 + oh - 1
    # the hob: an enamel plate with four rings, grease round it
    for y in range(TOP_Y0, TOP_Y1 + 1):
        for x in range(ox0, ox1 + 1):
            bg.set(x, y, tone(GREY, 6.4, x, y))
    for cx in (132, 146):
        for y in (TOP_Y0 + 1, TOP_Y1 - 1):
            bg.hline(cx - 2, cx + 2, y, 4 if y == TOP_Y0 + 1 else 5)
    for x, y in ((125, 60), (155, 61), (126, 63), (153, 64), (138, 58)):
        bg.set(x, y, tone(SAND, 2.0, x, y))
    # the knobs on the front strip
    for kx_ in (131, 136, 141, 146):
        bg.set(kx_, FRONT_Y + 1, 15)
        bg.set(kx_, FRONT_Y + 2, 10)
    # the oven door
    for y in range(oy0, oy1 + 1):
        for x in range(ox0, ox1 + 1):
            lx, ly = x - ox0, y - oy0
            v = 5.4 + 0.4 * (1 - lx / 24.0) - ly * 0.04
            win = 4 <= lx <= ow - 5 and 6 <= ly <= 16
            if win:
                bg.set(x, y, tone(COOL_DK, 2.0 + (3.0 if (lx + ly) % 9 == 0 else ly * 0.15), x, y))
                continue
            if lx == 0 or ly == 0:
                v = 6.8
            if lx == ow - 1 or ly == oh - 1:
                v = 2.6
            bg.set(x, y, tone(ENAMEL, v, x, y))
    bg.hline(ox0 + 3, ox1 - 3, oy0 + 3, 206)
    bg.hline(ox0 + 3, ox1 - 3, oy0 + 4, 202)
    for x in range(ox0 + 4, ox1 - 3):
        if x % 3 == 0:
            bg.set(x, oy1 - 3, tone(RUST, 3.0, x, oy1 - 3))        # a rusty bottom edge
    bg.vline(ox0 - 1, oy0, oy1, OUTLINE)
    bg.vline(ox1 + 1, oy0, oy1, OUTLINE)


def paint_dishwasher(bg):
    dx0, dy0, dw, dh = SPOTS[98]
    dx1, dy1 = dx0 + dw - 1, dy0 + dh - 1
    for y in range(dy0, dy1 + 1):
        for x in range(dx0, dx1 + 1):
            lx, ly = x - dx0, y - dy0
            v = 5.6 + 0.3 * (1 - lx / 25.0) - ly * 0.03
            if ly < 4:
                v = 2.0 if ly > 0 else 4.0
            if lx == 0:
                v = 6.6
            if lx == dw - 1 or ly == dh - 1:
                v = 3.0
            bg.set(x, y, tone(GREY, v, x, y))
    for bx in range(dx0 + 3, dx0 + 12, 3):
        bg.set(bx, dy0 + 2, 10)
    bg.set(dx1 - 3, dy0 + 2, 35)                                   # the red lamp, off
    bg.hline(dx0 + 4, dx1 - 4, dy0 + 6, 15)
    bg.hline(dx0 + 4, dx1 - 4, dy0 + 7, 10)
    bg.vline(dx0 - 1, dy0, dy1, OUTLINE)
    bg.vline(dx1 + 1, dy0, dy1, OUTLINE)


# ---------------------------------------------------------------------------
# The dresser and the stairs


def paint_dresser(bg):
    """An old kitchen dresser: glass cabinet above, a recess with cups on
    hooks, cupboards below."""
    x0, x1 = 188, 219
    for y in range(18, 96):
        for x in range(x1 + 1, x1 + 3):
            bg.set(x, y, darker(bg.get(x, y), 2 if x == x1 + 1 else 1))
    # the top cornice
    for x in range(x0 - 1, x1 + 2):
        bg.set(x, 16, tone(MINT, 6.4, x, 16))
        bg.set(x, 17, tone(MINT, 4.2, x, 17))
        bg.set(x, 18, tone(MINT, 2.0, x, 18))
    cupboard_door(bg, x0 + 1, 203, 19, 52, True, True)
    cupboard_door(bg, 204, x1 - 1, 19, 52, True, False)
    bg.vline(x0, 19, 52, tone(MINT, 4.4, x0, 19))
    bg.vline(x1, 19, 52, tone(MINT, 2.4, x1, 19))
    # the recess, empty but for a row of cups on hooks in its shadow: the
    # bread box and the radio that stood there asked to be used
    for y in range(53, 62):
        for x in range(x0, x1 + 1):
            bg.set(x, y, tone(MINT, 1.8 + (y - 53) * 0.1, x, y))
    for cx_ in range(x0 + 3, x1 - 2, 6):
        bg.set(cx_ + 1, 54, tone(MINT, 3.6, 0, 0))
        bg.rect(cx_, 55, 3, 3, tone(MINT, 3.0, 0, 0))
    # the worktop and the cupboards below
    for x in range(x0 - 1, x1 + 2):
        bg.set(x, 62, tone(WOOD, 5.6, x, 62))
        bg.set(x, 63, tone(WOOD, 6.6, x, 63))
        bg.set(x, 64, tone(WOOD, 2.6, x, 64))
    cupboard_door(bg, x0, 203, 65, 92, False, True)
    cupboard_door(bg, 204, x1, 65, 92, False, False)
    for x in range(x0, x1 + 1):
        for y in (93, 94, 95):
            bg.set(x, y, tone(MINT, 1.4, x, y))
        bg.set(x, 96, OUTLINE)
    bg.vline(x0 - 1, 16, 96, OUTLINE)
    bg.vline(x1 + 1, 16, 96, OUTLINE)


STEPS = 16
STEP_U0, RUN, RISE = 226.0, 4.6, 6.0
STAIR_D = 0.17                       # how far the stairs reach out from the wall


def paint_stairs(bg):
    """Wooden stairs against the back wall, rising to the right into the
    ceiling; boarded in underneath, with a low door to the space below."""
    # the boarded side facing us, under the line of the steps
    near = STAIR_D
    def nose(i):
        return STEP_U0 + RUN * i, RISE * (i + 1)
    side = []
    for i in range(STEPS):
        u, h = nose(i)
        side.append(P(u, h - RISE, near))
        side.append(P(u, h, near))
    last_u = STEP_U0 + RUN * STEPS
    side += [P(last_u + 30, RISE * STEPS, near), P(last_u + 30, 0, near), P(STEP_U0, 0, near)]
    for x, y in poly_cells(side):
        if y >= VIEW_H:
            continue
        u = VPX + (x + 0.5 - VPX) / (1 + near)
        board = int((u - STEP_U0) / 6.0)
        v = 3.2 + 0.4 * (board % 2) + (N1(x * 0.4, y * 3) - 0.5) * 0.8
        if int(u - STEP_U0) % 6 == 0:
            v = 1.6
        bg.set(x, y, tone(WOOD_DK, v, x, y))
    # the treads and risers, seen from the front and the left
    for i in range(STEPS):
        u, h = nose(i)
        tread = [P(u, h, 0), P(u + RUN, h, 0), P(u + RUN, h, near), P(u, h, near)]
        riser = [P(u, h - RISE, 0), P(u, h, 0), P(u, h, near), P(u, h - RISE, near)]
        for x, y in poly_cells(riser):
            bg.set(x, y, tone(WOOD, 3.4, x, y))
        for x, y in poly_cells(tread):
            bg.set(x, y, tone(WOOD, 5.4 - i * 0.05, x, y))
        a, b = P(u, h, near), P(u + RUN, h, near)
        bg.line((int(a[0]), int(a[1])), (int(b[0]), int(a[1])), tone(WOOD, 6.6, 0, 0))
    # the stringer along the top of the boarding and the handrail above it
    pts = [P(STEP_U0 + RUN * i, RISE * i + 2, near) for i in range(STEPS + 3)]
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        bg.line((int(ax), int(ay)), (int(bx), int(by)), tone(WOOD_DK, 5.6, 0, 0))
        bg.line((int(ax), int(ay) + 1), (int(bx), int(by) + 1), tone(WOOD_DK, 2.0, 0, 0))
    rail = [P(STEP_U0 + RUN * i, RISE * i + 36, near + 0.02) for i in range(-1, STEPS + 4)]
    for i in range(0, STEPS + 1, 1):
        bx, by = P(STEP_U0 + RUN * i + 2, RISE * (i + 1), near + 0.02)
        tx, ty = P(STEP_U0 + RUN * i + 2, RISE * i + 36, near + 0.02)
        for y in range(int(ty), int(by)):
            bg.set(int(bx), y, tone(WOOD_DK, 4.8, 0, 0))
            bg.set(int(bx) + 1, y, tone(WOOD_DK, 2.2, 0, 0))
    for (ax, ay), (bx, by) in zip(rail, rail[1:]):
        bg.line((int(ax), int(ay)), (int(bx), int(by)), tone(WOOD_DK, 5.8, 0, 0))
        bg.line((int(ax), int(ay) + 1), (int(bx), int(by) + 1), tone(WOOD_DK, 3.4, 0, 0))
        bg.line((int(ax), int(ay) + 2), (int(bx), int(by) + 2), OUTLINE)
    # the newel post at the foot of the stairs
    nx, ny = P(STEP_U0 - 1, 0, near + 0.02)
    _, nty = P(STEP_U0 - 1, 40, near + 0.02)
    for y in range(int(nty), int(ny)):
        for k, v in enumerate((6.0, 4.6, 3.2, 1.8)):
            bg.set(int(nx) - 1 + k, y, tone(WOOD_DK, v, 0, 0))
    bg.rect(int(nx) - 2, int(nty) - 2, 6, 3, tone(WOOD_DK, 4.0, 0, 0))
    bg.hline(int(nx) - 2, int(nx) + 3, int(nty) - 3, tone(WOOD_DK, 6.2, 0, 0))
    # the low door into the space under the stairs, with a latch
    a = P(last_u - 28, 0, near)
    b = P(last_u - 8, 34, near)
    for y in range(int(b[1]), int(a[1])):
        for x in range(int(a[0]), int(b[0])):
            v = 4.0 + (0.5 if (x - int(a[0])) % 5 < 4 else -1.2)
            if y == int(b[1]) or x == int(a[0]):
                v = 1.6
            bg.set(x, y, tone(WOOD_DK, v, x, y))
    bg.set(int(b[0]) - 3, int((a[1] + b[1]) / 2), 212)
    bg.set(int(b[0]) - 3, int((a[1] + b[1]) / 2) + 1, 210)


# ---------------------------------------------------------------------------
# The fridges


def old_fridge(c):
    """The pre-war fridge: an enamel cabinet on legs with its motor in a drum
    on top, rusty, dented, the door tied shut with string."""
    obj = Canvas()
    x0, x1, y0, y1 = 45, 72, 48, 86
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            corner = min(x - x0, x1 - x) < 2 and min(y - y0, y1 - y) < 2
            if corner and (min(x - x0, x1 - x) + min(y - y0, y1 - y)) < 1:
                continue
            lx = (x - x0) / float(x1 - x0)
            v = 5.4 + 0.9 * (1 - lx) - (y - y0) * 0.02 + (N1(x * 2, y * 2) - 0.5) * 0.5
            if lx > 0.9:
                v -= 1.6
            obj.set(x, y, tone(ENAMEL, v, x, y))
    # the door's seam, the big chrome handle, the maker's badge
    obj.hline(x0 + 1, x1 - 1, y0 + 3, tone(ENAMEL, 3.4, 0, 0))
    obj.vline(x0 + 2, y0 + 4, y1 - 2, tone(ENAMEL, 3.8, 0, 0))
    obj.rect(67, 60, 3, 9, 205)
    obj.vline(67, 60, 68, 207)
    obj.vline(69, 60, 68, 202)
    obj.rect(52, 52, 8, 2, 212)
    obj.set(52, 52, 214)
    # rust along the bottom and under the handle, a dent
    r = rng(99)
    for x in range(x0, x1 + 1):
        for y in range(y1 - 4 + r.randint(0, 2), y1 + 1):
            if obj.get(x, y) is not None and r.random() < 0.7:
                obj.set(x, y, tone(RUST, 3.0 + r.random() * 2.0, x, y))
    for y in range(69, 76):
        obj.set(68, y, tone(RUST, 4.0, 0, 0))
        if y % 2:
            obj.set(67, y, tone(RUST, 5.0, 0, 0))
    obj.disc(56, 75, 3.5, 2.5, tone(ENAMEL, 3.6, 0, 0))
    obj.disc(55.5, 74.5, 2.2, 1.5, tone(ENAMEL, 6.8, 0, 0))
    # the string tied round it
    for x in range(x0, x1 + 1):
        obj.set(x, 64 + (x - x0) // 10, tone(SAND, 6.0, 0, 0))
    obj.set(70, 66, tone(SAND, 6.0, 0, 0))
    obj.set(71, 67, tone(SAND, 6.0, 0, 0))
    # legs
    for lx in (47, 69):
        obj.rect(lx, y1 + 1, 2, 9, 203)
        obj.vline(lx, y1 + 1, y1 + 9, 205)
    # the motor drum on top, with its cooling rings
    obj.rect(50, 45, 18, 3, tone(ENAMEL, 4.0, 0, 0))
    obj.hline(50, 67, 45, tone(ENAMEL, 6.0, 0, 0))
    for y in range(35, 45):
        for x in range(52, 66):
            lx = (x - 52) / 13.0
            v = 5.4 - abs(lx - 0.3) * 3.5
            if (y - 35) % 3 == 2:
                v -= 1.4
            obj.set(x, y, tone(GREY, v, x, y))
    obj.hline(53, 64, 34, tone(GREY, 4.0, 0, 0))
    obj.outline(OUTLINE)
    c.paste(obj)
    return obj


def new_fridge():
    """The efficient fridge: tall, white, two doors, the green A on its
    energy label."""
    obj = Canvas()
    x0, x1, y0, y1 = 42, 74, 34, 93
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            lx = (x - x0) / float(x1 - x0)
            v = 6.6 + 0.6 * (1 - lx) - (y - y0) * 0.01
            if lx > 0.92:
                v -= 1.8
            obj.set(x, y, tone(WHITE, v, x, y))
    obj.hline(x0, x1, 53, tone(WHITE, 3.6, 0, 0))
    obj.hline(x0, x1, 54, tone(WHITE, 7.0, 0, 0))
    for hy0, hy1 in ((44, 51), (57, 70)):
        obj.vline(x0 + 3, hy0, hy1, tone(WHITE, 7.0, 0, 0))
        obj.vline(x0 + 4, hy0, hy1, tone(WHITE, 3.0, 0, 0))
    # the energy label: a strip of colour bars with the green A on top
    obj.rect(63, 60, 8, 11, 254)
    for i, col in enumerate((235, 157, 94, 101, 36)):
        obj.hline(64, 65 + i, 61 + i * 2, col)
    obj.rect(68, 61, 2, 2, 235)
    # the shop's green leaf sticker on the freezer door, as in the store
    obj.disc(57, 43, 3, 2, 237)
    obj.set(56, 43, 239)
    obj.set(60, 44, 235)
    # a magnet with a note
    obj.rect(60, 76, 6, 7, 94)
    obj.hline(61, 64, 78, 90)
    obj.hline(61, 63, 80, 90)
    obj.set(62, 76, 36)
    obj.set(63, 76, 36)
    # the plinth grille
    for y in (y1 + 1, y1 + 2):
        for x in range(x0 + 1, x1):
            obj.set(x, y, 4 if x % 2 else 6)
    obj.outline(OUTLINE)
    return obj


# ---------------------------------------------------------------------------
# Doors


LD_FAR, LD_NEAR, LD_H = 37, 9, 70          # the door to the living room, left wall
CD_FAR, CD_NEAR, CD_H = 302, 315, 57       # the cellar door, right wall


def living_door_leaf(c):
    for x, y, t, h in side_door_cells(LD_FAR, LD_NEAR, LD_H, left_wall):
        v = panelled(3.8 + t * 0.4 + (N1(x * 2, y * 0.5) - 0.5) * 0.4, t, h, ((38, 63), (6, 33)),
                     0.18, 0.82, 0.04, 1.2, 2.6, 5.4)
        if x == LD_NEAR:
            v = 2.2
        c.set(x, y, tone(CREAM, v, x, y))
    kx, ky = left_wall(LD_FAR - 3.5, 33)
    c.rect(int(kx), int(ky), 2, 2, 212)
    c.set(int(kx), int(ky), 214)


def frame_around(c, far, near, height, wall, width, lit):
    """The architrave round a side-wall door."""
    lo, hi = min(far, near) - width, max(far, near) + width
    for x in range(lo, hi + 1):
        _, top = wall(x + 0.5, height + width + 0.5)
        _, inner = wall(x + 0.5, height)
        _, bot = wall(x + 0.5, 0)
        for y in range(max(0, int(top)), int(math.ceil(bot))):
            if min(far, near) <= x <= max(far, near) and y + 0.5 >= inner:
                continue
            edge = min(abs(x - lo), abs(hi - x))
            v = lit + (0.8 if edge == 0 else (0.0 if edge == 1 else -0.6))
            if y + 0.5 < inner and min(far, near) <= x <= max(far, near):
                v = lit + 0.4
            c.set(x, y, tone(CREAM, v, x, y))


def paint_doors(bg):
    frame_around(bg, LD_FAR, LD_NEAR, LD_H, left_wall, 3, 4.2)
    living_door_leaf(bg)
    frame_around(bg, CD_FAR, CD_NEAR, CD_H, right_wall, 2, 5.4)
    cellar_door_leaf(bg)


def cellar_door_leaf(c):
    """The low cellar door: old boards, a black iron latch."""
    for x, y, t, h in side_door_cells(CD_FAR, CD_NEAR, CD_H, right_wall):
        board = int(h / 9.0)
        v = 3.6 + 0.5 * (board % 2) + t * 0.6 + (N1(x * 3, y * 0.4) - 0.5) * 1.0
        if h % 9.0 < 1.0:
            v = 1.8
        if abs(h - 16) < 2 or abs(h - 44) < 2:
            v = 2.2 + t                                           # the ledges
        c.set(x, y, tone(WOOD_DK, v, x, y))
    lx, ly = right_wall(CD_NEAR - 3.5, 30)
    c.rect(int(lx), int(ly), 2, 3, 4)
    c.set(int(lx), int(ly), 7)


# ---------------------------------------------------------------------------
# Pieces


def whisk():
    piece = Canvas()
    hx, hy = 119, 32
    piece.vline(hx, hy, hy + 6, 140)
    piece.vline(hx + 1, hy, hy + 6, 138)
    piece.set(hx, hy - 1, 205)
    piece.set(hx + 1, hy - 1, 205)
    piece.hline(hx - 1, hx + 2, hy + 7, 206)
    # the wire loops
    for k, (dx, col) in enumerate(((-4, 204), (-2, 206), (0, 207), (2, 206), (4, 203))):
        for y in range(hy + 8, hy + 16):
            t = (y - hy - 8) / 7.0
            x = hx + 0.5 + dx * math.sin(t * math.pi * 0.85 + 0.25)
            piece.set(x, y, col)
    piece.hline(hx - 1, hx + 2, hy + 16, 204)
    piece.outline(tone(STEEL, 1.0, 0, 0))
    return piece


def plates(bg):
    """Two dirty plates on the drainboard, one leaning on the other."""
    piece = Canvas()
    obj = Canvas()
    obj.disc(129.5, 66, 10.5, 2.3, tone(WHITE, 6.4, 0, 0))
    obj.disc(129.5, 65.8, 7.5, 1.4, tone(WHITE, 5.2, 0, 0))
    obj.hline(121, 138, 67, tone(WHITE, 3.6, 0, 0))
    # the upper plate, tilted
    for x in range(120, 139):
        t = (x - 120) / 18.0
        top = 61.5 + t * 1.5 + 1.6 * (1 - math.sin(t * math.pi))
        for y in range(int(top), int(top) + 3):
            obj.set(x, y, tone(WHITE, 6.8 - (y - int(top)) * 1.0, x, y))
    # what is left on them: tomato sauce, a pea, crumbs
    for x, y, col in ((124, 66, 36), (125, 66, 35), (133, 65, 36), (128, 62, 35), (129, 62, 37),
                      (134, 63, 156), (131, 66, 148), (127, 67, 35)):
        obj.set(x, y, col)
    # a dark rim, so that white plates read on the pale drainboard
    obj.outline(OUTLINE)
    piece.paste(obj)
    shadow(piece, bg, [(x, 68) for x in range(121, 140)], 2)
    return piece


def tap():
    """A brass swan-neck tap on the back of the sink, a drop at its mouth."""
    piece = Canvas()
    base_x = 108
    piece.rect(base_x - 2, 60, 5, 2, 211)
    piece.hline(base_x - 2, base_x + 2, 60, 213)
    for y in range(52, 60):
        piece.set(base_x, y, 213)
        piece.set(base_x + 1, y, 210)
    arc = [(108, 53), (108, 52), (107, 51), (106, 51), (105, 51), (104, 52), (103, 53), (103, 54),
           (103, 55)]
    for x, y in arc:
        piece.set(x, y, 212)
        piece.set(x, y + 1, piece.get(x, y + 1) or 209)
    piece.hline(102, 104, 56, 209)
    # the cross-shaped handle
    piece.hline(110, 114, 56, 212)
    piece.set(112, 55, 213)
    piece.set(112, 57, 210)
    piece.set(111, 56, 214)
    piece.outline(OUTLINE)
    # the drop
    piece.set(103, 58, 182)
    piece.set(103, 59, 181)
    piece.set(103, 62, 183)
    return piece


def oven_open(bg):
    """The oven door swung open to the left; inside, a dark oven with its
    rack, nothing else to be seen."""
    piece = Canvas()
    ox0, oy0, ow, oh = PIECES[97]
    ox1, oy1 = ox0 + ow - 1, oy0 + oh - 1
    for y in range(oy0, oy1 + 1):
        for x in range(ox0 + 4, ox1 + 1):
            lx, ly = x - ox0, y - oy0
            v = 0.2 + ly * 0.05 + (0.8 if lx > ow - 4 else 0)
            if ly < 2:
                v = 0.0
            piece.set(x, y, tone(WARM_DK, 1.0 + v * 3.0, x, y))
        for x in range(ox0 + 4, ox1 + 1):
            if y == oy0 + 12:
                piece.set(x, y, tone(GREY, 1.5, x, y))
            elif y == oy0 + 13:
                piece.set(x, y, tone(WARM_DK, 1.0, x, y))
    for x in range(ox0 + 6, ox1 - 1, 3):
        piece.set(x, oy0 + 11, tone(GREY, 0.0, x, 0))
    # the door, seen from its edge, hinged on the left
    for x in range(ox0, ox0 + 4):
        for y in range(oy0 + (x - ox0) // 3, oy1 + 1):
            v = 5.8 if x == ox0 + 3 else 4.0
            piece.set(x, y, tone(ENAMEL, v, x, y))
        piece.set(x, oy1, OUTLINE)
    piece.vline(ox0 + 1, oy0 + 6, oy0 + 16, tone(COOL_DK, 3.0, 0, 0))
    return piece


def fridge_new(bg, base):
    # where the old fridge showed and the new one does not, the wall and floor
    piece = replacing(bg, base, new_fridge(), PIECES[99])
    for y in range(36, 96):
        if piece.get(76, y) is None:
            piece.set(76, y, darker(base.get(76, y), 2))
    return piece


def living_door_open(bg):
    """Through the open door: the living room's striped paper and its floor."""
    def view(x, y, t, h):
        if h < 7:
            return tone(WOOD, 3.2 + ((int(h) % 3) == 0) * -1.2, x, y)      # planks
        if h < 11:
            return tone(WOOD_DK, 3.0, x, y)
        stripe = int(t * 22) % 3 == 0
        if not stripe and int(h) % 9 == 4 and int(t * 44) % 6 == 3:
            return tone(BRICK, 5.0, x, y)
        return tone(PLASTER, 3.6 - (0.9 if stripe else 0) - (h > LD_H - 3) * 1.5, x, y)

    piece = doorway(LD_FAR, LD_NEAR, LD_H, left_wall, 0.12,
                    lambda x, y, h: tone(CREAM, 5.4 - (h > LD_H - 2) * 2.0, x, y), view)
    # the leaf, swung into the living room: its edge beside the near jamb
    for x in range(LD_NEAR - 2, LD_NEAR + 2):
        _, top = left_wall(x + 0.5, LD_H + 1)
        for y in range(int(top), int(math.ceil(left_wall(x + 0.5, 0)[1])) + 1):
            piece.set(x, y, tone(CREAM, 6.0 if x == LD_NEAR else 3.6, x, y))
    return piece


def cellar_door_open(bg):
    """The cellar door open: darkness and the first steps down."""
    def view(x, y, t, h):
        if h < 14 and int(h) % 5 == 0:
            return tone(WOOD_DK, 3.6, x, y)                                 # step edges
        return tone(WARM_DK, 1.6 + max(0.0, (14 - h) / 14.0) * 3.0, x, y)

    return doorway(CD_FAR, CD_NEAR, CD_H, right_wall, 0.15,
                   lambda x, y, h: tone(CREAM, 4.6, x, y), view)


# ---------------------------------------------------------------------------
# Build


def background():
    base = Canvas()
    # the window, the wall cupboards, the dresser, the clock and the lamp
    # are only there to be looked at: they recede, the clock and the lamp
    # fade into the wall
    for paint in (paint_room, fading(paint_window, hue=None, depth=0.5),
                  receding(paint_upper_cupboards), paint_rail,
                  paint_counter, receding(paint_dresser), paint_stairs, paint_doors,
                  fading(paint_details, hue=0.0, depth=0.55)):
        paint(base)
    for y in range(36, 97):
        for x in range(73, 77):
            if (x + y) % 2 == 0 or x == 73:
                base.set(x, y, darker(base.get(x, y), 1))
    bg = base.copy()
    old_fridge(bg)
    base.rect(0, VIEW_H, 320, 200 - VIEW_H, 0)
    bg.rect(0, VIEW_H, 320, 200 - VIEW_H, 0)
    return bg, base


def build():
    bg, base = background()
    pieces = {
        93: whisk(),
        94: plates(bg),
        95: tap(),
        97: oven_open(bg),
        99: fridge_new(bg, base),
        101: living_door_open(bg),
        102: cellar_door_open(bg),
    }
    layers = room_layers(bg, pieces, PIECES)
    return layers


if __name__ == '__main__':
    main(__file__, 'The kitchen, room 7.', build)
