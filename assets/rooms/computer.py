#!/usr/bin/env python3
"""Paints the hot room upstairs (room 9) and writes computer.svg beside this
file.

    python3 assets/rooms/computer.py

An attic room panelled in pine, with a blue carpet: the desk with the
computer, the telephone and the pin board, the old carton on the shelf, a
sports-car poster, Karl-Heinz's cage on its stand, the big window over the
radiator, and the bed in the corner. The door to the stairs is in the left
wall.

Layer `background` shows what the pieces expect underneath: the door and the
window shut, the carton closed, the keyboard lying loose with its plug
hanging, the bird lying dead in his cage, the bed wrecked. The window frames
are the radiator at full heat pouring it out of the window; the bird frames
are his end.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from artkit import (BRASS, COOL_DK, DEEP_BLUE, DEEP_LEAF, DENIM, GREY, LEAF, ORANGE, OUTLINE,  # noqa: E402
                    PLASTER, RED, ROSE, SAND, SKY, STEEL, TILE, VIEW_H, VIOLET, WARM_DK, WOOD,
                    STONE, WOOD_DK, YELLOW, Canvas, darker, fading, frames, hotspot_rects, hotspots, Noise,
                    threshold, tone)
from artkit.interior import (doorway, main, panelled, Perspective, replacing, rng, room_layers,  # noqa: E402
                             shadow, side_door_cells)

# The poster's and the telephone's things never leave state 0, so their pieces
# are never drawn: both are part of the background.
PIECES = {h: r for h, r in hotspot_rects(108, 119).items() if h not in (108, 114)}
SPOTS = {h: s['rect'] for h, s in hotspots(108, 119).items()}
WINDOW_FRAMES = frames('window')
BIRD_FRAMES = frames('bird')

PINE = WOOD
CREAM = PLASTER
CARPET = DENIM
BEIGE = SAND

# ---------------------------------------------------------------------------
# Geometry: one-point perspective toward (150, 36); the back wall stands on
# row 95 between the corners at x 40 and 300.

YH, BASE, VPX = 36.0, 95.0, 150.0
LEFT_CORNER, RIGHT_CORNER = 40, 300
DEPTH = 250.0


ROOM = Perspective(YH, BASE, VPX, LEFT_CORNER, RIGHT_CORNER, DEPTH)
P, left_wall = ROOM.point, ROOM.left_wall


N1 = Noise(90, 6.0, 3)
N2 = Noise(91, 13.0, 2)


def pine(x, y, side, u, h):
    """Pine boards, tongue and groove, yellowed: dark grooves, a lit edge,
    a knot here and there."""
    light = {'back': 0.0, 'left': -1.2, 'right': 0.8}[side]
    if side == 'back':
        light += 0.5 * (1 - (x - LEFT_CORNER) / 260.0) - 0.2
        light -= 0.8 * math.exp(-(x - LEFT_CORNER) / 5.0) + 0.6 * math.exp(-(RIGHT_CORNER - x) / 5.0)
    board = math.floor(u / 7.0)
    f = (u / 7.0) % 1.0
    v = 4.4 + light + ((board * 7919) % 5 - 2) * 0.15 + (N1(x * 0.5, y * 0.15) - 0.5) * 0.9
    v += (N2(x, y) - 0.5) * 0.5
    if h < 4:
        return tone(WOOD_DK, 3.0 + light * 0.5, x, y)               # skirting
    if f < 0.09:
        return tone(PINE, v - 2.4, x, y)
    if f < 0.2:
        v += 0.7
    # a knot every few boards
    kh = (board * 37) % 70 + 12
    if (board * 13) % 4 == 0 and abs(h - kh) < 1.6 and 0.4 < f < 0.75:
        return tone(WOOD_DK, 4.0 + light * 0.5, x, y)
    return tone(PINE, v, x, y)


def carpet(x, y, u, d):
    light = 0.5 * (1 - x / 320.0) + 0.2 * min(1.0, d / 80.0) - 0.2
    n = N1(x * 2.5, y * 2.5)
    v = 3.2 + light + (n - 0.5) * 1.4
    # old stains
    for sx, sd, r in ((90, 40, 9), (200, 20, 7), (140, 70, 12)):
        if math.hypot(u - sx, (d - sd) * 1.5) < r:
            v -= 0.8
    return tone(CARPET, v, x, y)


def paint_room(bg):
    ROOM.paint(bg, pine, carpet)
    # a beam along the top of the back wall
    for x in range(LEFT_CORNER, RIGHT_CORNER + 1):
        for y, v in ((0, 2.0), (1, 3.0), (2, 3.8), (3, 4.4), (4, 2.0)):
            bg.set(x, y, tone(WOOD_DK, v + (N1(x * 0.3, y) - 0.5), x, y))


# ---------------------------------------------------------------------------
# The window and the radiator


WIN = SPOTS[112]
RAD = SPOTS[115]


def window_view(x, y, bright=0.0):
    """Upstairs: the sky, the top of the chestnut, the neighbours' roofs."""
    n = N1(x * 2, y * 2)
    crown = ((x + 0.5 - 232) / 26.0) ** 2 + ((y + 0.5 - 42) / 22.0) ** 2 + (n - 0.5) * 0.4
    if crown < 1.0:
        lit = (232 - x) / 26.0 * 0.8 + (42 - y) / 22.0
        return tone(LEAF, 2.4 + bright + lit + (n - 0.5) * 1.6, x, y)
    roof = 52 + 4 * ((x // 9) % 2) - (x - 180) * 0.05
    if y > roof:
        if y > roof + 8:
            return tone(CREAM, 4.6 + bright, x, y)                  # a wall across the road
        return tone(TILE, 3.6 + bright + ((x + y) % 3 == 0) * 0.8, x, y)
    v = 3.6 + bright + (y - 16) * 0.06
    if 24 < y < 30 and 190 < x < 214 - (y - 24) * 2:
        v = 7.0                                                    # a cloud
    return tone(SKY, v, x, y)


def draw_window(c, opened):
    x0, y0, w, h = WIN
    x1, y1 = x0 + w - 1, y0 + h - 1
    gx0, gx1, gy0, gy1 = x0 + 4, x1 - 4, y0 + 4, y1 - 6     # glazing
    if not opened:
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                inside = gx0 <= x <= gx1 and gy0 <= y <= gy1
                if not inside:
                    edge = min(x - x0, x1 - x, y - y0)
                    v = 6.2 if (x - x0 < 2 or y - y0 < 2) else (3.6 if x1 - x < 2 else 5.0)
                    if y > gy1:
                        v = 6.4 if y == gy1 + 3 else (4.6 if y < gy1 + 3 else 3.4)   # the sill
                    c.set(x, y, tone(CREAM, v - edge * 0.0, x, y))
    for y in range(gy0, gy1 + 1):
        for x in range(gx0, gx1 + 1):
            col = window_view(x, y, 0.6 if opened else 0.0)
            if not opened and 3.0 < (x - gx0 + (gy1 - y) * 0.7) % 21 < 4.5 and (x - gx0) % 23 < 10:
                col = tone(SKY, 6.8, x, y)
            c.set(x, y, col)
    mid = (gx0 + gx1) // 2
    if not opened:
        for y in range(gy0, gy1 + 1):
            c.set(mid, y, tone(CREAM, 6.0, mid, y))
            c.set(mid + 1, y, tone(CREAM, 4.0, mid, y))
        for x in range(gx0, gx1 + 1):
            c.set(x, gy0 + 16, tone(CREAM, 6.0, x, 0))
            c.set(x, gy0 + 17, tone(CREAM, 4.0, x, 0))
        c.vline(mid + 2, gy0 + 22, gy0 + 26, 212)
        return
    # the casements swung into the room, seen nearly edge on
    for xs, lit in (((x0, x0 + 1, x0 + 2, x0 + 3), 5.6), ((x1 - 3, x1 - 2, x1 - 1, x1), 4.2)):
        for x in xs:
            for y in range(y0, y1 - 2):
                glass = y0 + 4 < y < y1 - 8 and x in (xs[1], xs[2])
                c.set(x, y, tone(SKY, 5.0, x, y) if glass else tone(CREAM, lit, x, y))
            c.set(x, y1 - 2, OUTLINE)


def paint_window(bg):
    x0, y0, w, h = WIN
    # a curtain pushed to the left side, faded orange
    for y in range(y0 - 3, y0 + h + 6):
        for x in range(x0 - 9, x0):
            t = (x - (x0 - 9)) / 9.0
            fold = math.sin(t * math.pi * 3.0)
            bg.set(x, y, tone(ORANGE, 3.8 + fold * 1.2 - (y - y0) * 0.01, x, y))
    for x in range(x0 - 11, x0 + w + 2):
        bg.set(x, y0 - 4, 212)
        bg.set(x, y0 - 3, 209)
    draw_window(bg, False)
    # a dried-up plant on the sill
    bg.rect(218, 64, 6, 4, 115)
    bg.hline(217, 224, 63, 117)
    for k, (dx, dy) in enumerate(((0, -1), (-1, -2), (-2, -3), (1, -2), (2, -3), (3, -2))):
        bg.set(220 + dx, 62 + dy, 244 if k % 2 else 242)
    bg.set(217, 60, 243)
    bg.set(224, 60, 243)


def paint_radiator(c):
    """A cast-iron radiator of many sections, painted cream long ago, the
    valve on its right turned all the way up."""
    x0, y0, w, h = RAD
    x1, y1 = x0 + w - 1, y0 + h - 1
    for x in range(x0, x1 + 1):
        k = (x - x0) % 4
        for y in range(y0, y1 + 1):
            v = [6.2, 5.4, 4.4, 2.6][k] - (y - y0) * 0.03
            if y in (y0, y1):
                v -= 1.4
            c.set(x, y, tone(CREAM, v, x, y))
    # feet and the pipe with the valve
    for fx in (x0 + 3, x1 - 4):
        c.rect(fx, y1 + 1, 2, 2, tone(CREAM, 3.0, 0, 0))
    for y in range(y0 + 2, y1 - 1):
        c.set(x1 + 1, y, darker(c.get(x1 + 1, y), 2))
    c.rect(x1 - 1, y1 - 3, 4, 2, 206)
    c.rect(x1 + 1, y1 - 6, 3, 3, 36)
    c.set(x1 + 1, y1 - 6, 38)
    c.set(x1 + 2, y1 - 4, 34)
    c.vline(x1 + 2, y1 - 1, 96, 205)
    c.vline(x1 + 3, y1 - 1, 96, 203)


# ---------------------------------------------------------------------------
# Desk, shelf, poster, pin board, telephone, computer, chair


DESK_X0, DESK_X1 = 44, 158
DESK_TOP = 68        # the back edge of the desk top; its front edge lies three rows lower


def paint_desk(bg):
    x0, x1 = DESK_X0, DESK_X1
    for y in range(DESK_TOP, DESK_TOP + 4):
        for x in range(x0 + (DESK_TOP + 3 - y), x1 + 1):
            bg.set(x, y, tone(WOOD_DK, 5.2 + (y - DESK_TOP) * 0.3 + (N1(x * 0.4, y * 5) - 0.5), x, y))
    for x in range(x0, x1 + 2):
        bg.set(x, DESK_TOP + 4, tone(WOOD_DK, 6.6, x, 0))
        bg.set(x, DESK_TOP + 5, tone(WOOD_DK, 3.0, x, 0))
        bg.set(x, DESK_TOP + 6, OUTLINE)
    # drawers on the left, a leg on the right, the dark space under the top
    for y in range(DESK_TOP + 7, 101):
        for x in range(x0 + 2, x1 - 1):
            bg.set(x, y, darker(bg.get(x, y), 3 if y < 80 else 2))
    for y in range(DESK_TOP + 7, 101):
        for x in range(x0, x0 + 22):
            v = 4.2 - (x - x0) / 22.0 * 1.2
            if (y - DESK_TOP - 7) % 10 in (0, 9):
                v = 2.0 if (y - DESK_TOP - 7) % 10 == 9 else 5.6
            bg.set(x, y, tone(WOOD_DK, v, x, y))
        for x in range(x1 - 3, x1 + 1):
            bg.set(x, y, tone(WOOD_DK, 4.6 - (x - x1 + 3) * 0.9, x, y))
    for k in range(3):
        yy = DESK_TOP + 12 + k * 10
        bg.hline(x0 + 8, x0 + 13, yy, 212)
    bg.vline(x0 + 22, DESK_TOP + 7, 100, OUTLINE)
    bg.vline(x0 - 1, DESK_TOP + 4, 100, OUTLINE)
    bg.hline(x0, x0 + 22, 101, OUTLINE)


def paint_shelf(bg):
    bg.hline(88, 133, 50, tone(WOOD_DK, 6.0, 0, 0))
    bg.hline(88, 133, 51, tone(WOOD_DK, 3.4, 0, 0))
    bg.hline(89, 134, 52, darker(bg.get(100, 52), 2))
    for bx in (92, 128):
        bg.vline(bx, 52, 55, tone(WOOD_DK, 2.6, 0, 0))
        bg.set(bx + 1, 53, tone(WOOD_DK, 2.6, 0, 0))


def carton(c, opened):
    """The old carton on the shelf: brown card, a faded label, string."""
    x0, y0, w, h = PIECES[109]
    bx0, bx1 = x0 + 1, x0 + w - 2
    for y in range(y0 + 5, y0 + 9):
        for x in range(bx0, bx1 + 1):
            v = 3.4 - (y - y0 - 5) * 0.3 + 0.6 * (1 - (x - bx0) / 30.0) + (N1(x * 2, y * 2) - 0.5) * 0.6
            c.set(x, y, tone(WOOD, v, x, y))
        c.set(bx0, y, OUTLINE)
        c.set(bx1 + 1, y, OUTLINE)
    c.vline(bx1, y0 + 5, y0 + 8, tone(WOOD, 1.6, 0, 0))
    if not opened:
        for y in range(y0 + 2, y0 + 5):
            for x in range(x0, x0 + w):
                v = 5.0 if y == y0 + 2 else (2.2 if y == y0 + 4 else 3.8)
                c.set(x, y, tone(WOOD, v + 0.5 * (1 - (x - x0) / 31.0), x, y))
        c.hline(x0 + 1, x0 + w - 2, y0 + 1, OUTLINE)
        c.vline(x0, y0 + 2, y0 + 4, OUTLINE)
        c.vline(x0 + w - 1, y0 + 2, y0 + 4, OUTLINE)
        c.rect(x0 + 12, y0 + 5, 8, 3, tone(CREAM, 5.6, 0, 0))
        c.hline(x0 + 13, x0 + 18, y0 + 6, tone(CREAM, 3.0, 0, 0))
        c.vline(x0 + 7, y0 + 2, y0 + 8, tone(CREAM, 6.2, 0, 0))
        return
    # the lid turned back against the wall, the inside in shadow
    for y in range(y0, y0 + 5):
        for x in range(x0 + 1, x0 + w - 1):
            v = 3.0 + (y - y0) * 0.2
            c.set(x, y, tone(WOOD, v, x, y))
    c.hline(x0 + 1, x0 + w - 2, y0, tone(WOOD, 5.0, 0, 0))
    for y in (y0 + 5, y0 + 6):
        for x in range(bx0 + 1, bx1):
            c.set(x, y, tone(WARM_DK, 3.0 + (y - y0 - 5) * 1.5, x, y))
    c.hline(bx0, bx1, y0 + 5, tone(WOOD, 5.6, 0, 0))
    c.rect(x0 + 12, y0 + 7, 8, 2, tone(CREAM, 5.6, 0, 0))
    c.hline(x0 + 13, x0 + 18, y0 + 8, tone(CREAM, 3.0, 0, 0))


def paint_poster(bg):
    """A sports car on a poster: a red wedge on a sky that turns pink."""
    x0, y0, w, h = SPOTS[108]
    x1, y1 = x0 + w - 1, y0 + h - 1
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            t = (y - y0) / float(h)
            if t < 0.55:
                col = tone(VIOLET, 3.0 + t * 6, x, y) if t > 0.25 else tone(DEEP_BLUE, 4.0 + t * 8, x, y)
            else:
                col = tone(ROSE, 3.0 + (t - 0.55) * 4, x, y)
                if (y - y0) % 3 == 0 or (x - 118) * (y - y0 - 15) % 9 == 0:
                    col = tone(ROSE, 6.0, x, y)
            bg.set(x, y, col)
    # the sun behind the hills and the car
    bg.disc(x0 + 44.5, y0 + 15, 6, 5, tone(YELLOW, 6.0, 0, 0))
    for k in range(3):
        bg.hline(x0 + 39, x0 + 50, y0 + 13 + k * 2, tone(ROSE, 4.5, 0, 0))
    car = [(x0 + 10, y0 + 22), (x0 + 16, y0 + 17), (x0 + 30, y0 + 15), (x0 + 40, y0 + 18),
           (x0 + 52, y0 + 19), (x0 + 53, y0 + 23), (x0 + 10, y0 + 24)]
    bg.poly(car, lambda x, y: tone(RED, 4.2 - (y - y0 - 15) * 0.25, x, y))
    bg.poly([(x0 + 20, y0 + 18), (x0 + 29, y0 + 16), (x0 + 35, y0 + 18)], tone(SKY, 6.0, 0, 0))
    bg.hline(x0 + 11, x0 + 52, y0 + 21, tone(RED, 6.4, 0, 0))
    for wx in (x0 + 17, x0 + 45):
        bg.disc(wx + 0.5, y0 + 24, 3, 2.5, OUTLINE)
        bg.set(wx, y0 + 24, 12)
    # white border and the corners held by tape
    for x in range(x0, x1 + 1):
        bg.set(x, y0, 254)
        bg.set(x, y1, 252)
    for y in range(y0, y1 + 1):
        bg.set(x0, y, 254)
        bg.set(x1, y, 250)
    for tx, ty in ((x0, y0), (x1 - 2, y0), (x0, y1 - 1), (x1 - 2, y1 - 1)):
        bg.rect(tx, ty, 3, 2, tone(YELLOW, 6.4, 0, 0))
    # one corner has come loose and curls
    bg.set(x1, y1, tone(PINE, 2.0, 0, 0))
    bg.set(x1 - 1, y1, 250)
    bg.set(x1, y1 - 1, 250)


def paint_pinboard(bg):
    """A cork board in a light frame. The hero stands right in front of it
    when he comes up the stairs, so its notes are pinned at the corners,
    where they show round his head and shoulders."""
    x0, y0, w, h = SPOTS[111]
    x1, y1 = x0 + w - 1, y0 + h - 1
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            edge = min(x - x0, x1 - x, y - y0, y1 - y)
            if edge < 2:
                lit = x - x0 < 2 or y - y0 < 2
                bg.set(x, y, tone(WOOD, 6.4 if lit else 3.6, x, y) if edge == 0 or lit else tone(WOOD, 5.0, x, y))
            else:
                bg.set(x, y, tone(WOOD_DK, 4.2 + (N1(x * 4, y * 4) - 0.5) * 1.6, x, y))
    notes = [(x0 + 2, y0 + 2, 7, 7, YELLOW, 6.2), (x1 - 8, y0 + 3, 7, 9, PLASTER, 7.0),
             (x1 - 7, y1 - 11, 6, 9, ROSE, 6.2), (x0 + 2, y1 - 9, 6, 7, SKY, 6.6),
             (x0 + 9, y0 + 2, 5, 5, LEAF, 6.0)]
    for nx, ny, nw, nh, r, v in notes:
        for y in range(ny, ny + nh):
            for x in range(nx, nx + nw):
                bg.set(x, y, tone(r, v - (0.6 if x == nx + nw - 1 or y == ny + nh - 1 else 0), x, y))
        for k in range(1, nh - 2, 2):
            bg.hline(nx + 1, nx + nw - 3, ny + k + 1, tone(GREY, 1.0, 0, 0))
        bg.set(nx + nw // 2, ny, 36)
    for y in range(y0 + 1, y1 + 2):
        bg.set(x1 + 1, y, darker(bg.get(x1 + 1, y), 2))


def paint_phone(bg):
    """A push-button telephone, the receiver on its cradle, a curly cord."""
    x0, y0, w, h = SPOTS[114]
    x1, y1 = x0 + w - 1, y0 + h - 1
    obj = Canvas()
    body = [(x0 + 1, y1), (x0 + 3, y0 + 4), (x1 - 3, y0 + 4), (x1 - 1, y1)]
    obj.poly(body, lambda x, y: tone(RED, 4.6 - (y - y0 - 4) * 0.3 + (1 - (x - x0) / 16.0) * 0.6, x, y))
    for by in (y0 + 6, y0 + 8):
        for bx in range(x0 + 5, x1 - 4, 2):
            obj.set(bx, by, 253)
    # the receiver across the top
    for x in range(x0 + 1, x1):
        obj.set(x, y0 + 2, tone(RED, 5.2, 0, 0))
        obj.set(x, y0 + 3, tone(RED, 3.2, 0, 0))
    for ex in (x0, x1 - 2):
        obj.rect(ex, y0 + 1, 3, 3, tone(RED, 4.0, 0, 0))
        obj.hline(ex, ex + 2, y0 + 1, tone(RED, 6.0, 0, 0))
    obj.outline(OUTLINE)
    bg.paste(obj)
    for k in range(6):
        bg.set(x0 - 1 - k // 2, y0 + 5 + k, tone(RED, 3.0 if k % 2 else 5.0, 0, 0))


def paint_computer(bg):
    """A beige computer: the desktop case with its drives, the monitor on
    top, the screen dark."""
    obj = Canvas()
    cx0, cx1 = 111, 143
    # the case
    for y in range(64, 72):
        for x in range(cx0, cx1 + 1):
            v = 5.0 + 0.6 * (1 - (x - cx0) / 32.0) - (y - 64) * 0.1
            if y == 64:
                v = 6.4
            obj.set(x, y, tone(BEIGE, v, x, y))
    for dx in (cx0 + 16, cx0 + 16):
        obj.hline(dx, dx + 10, 67, tone(GREY, 0.0, 0, 0))
        obj.hline(dx, dx + 10, 69, tone(GREY, 0.0, 0, 0))
    obj.set(cx0 + 3, 68, 235)
    obj.set(cx0 + 6, 68, 10)
    # the monitor
    mx0, mx1, my0, my1 = 115, 139, 48, 63
    for y in range(my0, my1 + 1):
        for x in range(mx0, mx1 + 1):
            v = 5.2 + 0.6 * (1 - (x - mx0) / 24.0) - (y - my0) * 0.04
            obj.set(x, y, tone(BEIGE, v, x, y))
    for y in range(my0 + 2, my1 - 2):
        for x in range(mx0 + 3, mx1 - 2):
            col = tone(COOL_DK, 2.4 + (y - my0) * 0.05, x, y)
            if (x - mx0 - 3) + (y - my0 - 2) * 1.5 in (4, 5, 9):
                col = tone(COOL_DK, 5.0, x, y)
            obj.set(x, y, col)
    obj.set(mx1 - 3, my1 - 1, 235)
    obj.hline(mx0 + 4, mx0 + 9, my1 - 1, tone(BEIGE, 3.0, 0, 0))
    obj.outline(OUTLINE)
    bg.paste(obj)


KEYBOARD = (136, 69, 18)        # x, y, width of the keyboard on the desk


def keyboard(c):
    kx, ky, kw = KEYBOARD
    obj = Canvas()
    for y in range(ky, ky + 3):
        for x in range(kx + (1 if y == ky else 0), kx + kw - (1 if y == ky else 0)):
            v = 5.6 - (y - ky) * 0.6
            if y < ky + 2 and (x + y) % 2 == 0:
                v = 3.6
            obj.set(x, y, tone(BEIGE, v, x, y))
    obj.outline(OUTLINE)
    c.paste(obj)


def loose_cable():
    """The keyboard's curly cable hanging down the front of the desk, the
    plug swinging at its end."""
    cab = Canvas()
    kx, ky, kw = KEYBOARD
    for k, y in enumerate(range(ky + 3, 91)):
        x = kx + kw - 3 + (1 if (k // 2) % 2 else 0)
        cab.set(x, y, 10 if k % 2 else 12)
    cab.rect(kx + kw - 4, 91, 3, 3, 7)
    cab.set(kx + kw - 3, 94, 13)
    return cab


def paint_chair(bg):
    """The office chair, its back to us, pushed in at the desk."""
    x0, y0, w, h = SPOTS[117]
    obj = Canvas()
    cx = x0 + w / 2.0
    # the back rest
    for y in range(y0 + 1, y0 + 25):
        t = (y - y0 - 1) / 24.0
        half = 10.5 - 2.5 * t * t + (1.0 if y < y0 + 3 else 0)
        if y == y0 + 1:
            half -= 2
        for x in range(int(cx - half), int(cx + half) + 1):
            v = 4.2 - (x - cx + half) / (2 * half) * 1.8 - t * 0.6
            obj.set(x, y, tone(DENIM, v + 1.0, x, y))
    # the seat, the column and the star with its castors
    for y in range(y0 + 25, y0 + 30):
        for x in range(x0 + 3, x0 + w - 3):
            obj.set(x, y, tone(DENIM, 3.0 - (y - y0 - 25) * 0.4, x, y))
    obj.rect(int(cx) - 1, y0 + 30, 3, 9, 6)
    obj.vline(int(cx) - 1, y0 + 30, y0 + 38, 8)
    for dx, dy in ((-11, 4), (-6, 5), (6, 5), (11, 4), (0, 6)):
        obj.line((int(cx), y0 + 39), (int(cx) + dx, y0 + 39 + dy), 5)
        obj.rect(int(cx) + dx - 1, y0 + 39 + dy, 3, 2, 3)
    obj.outline(OUTLINE)
    bg.paste(obj)


# ---------------------------------------------------------------------------
# Karl-Heinz: the cage on its stand, the bird


CAGE_X0, CAGE_X1, CAGE_Y0, CAGE_Y1 = 150, 177, 42, 67
PERCH_Y = 60


def cage(c):
    """A round-topped cage of thin brass bars with a perch, a seed cup and
    a swing, on a tall stand."""
    for x in range(CAGE_X0, CAGE_X1 + 1):
        t = (x - CAGE_X0) / float(CAGE_X1 - CAGE_X0)
        top = CAGE_Y0 + 6 - 6 * math.sin(t * math.pi)
        if (x - CAGE_X0) % 3 == 0:
            for y in range(int(top), CAGE_Y1 - 2):
                c.set(x, y, tone(BRASS, 5.0 - t * 1.5, x, y))
        c.set(x, int(top), tone(BRASS, 6.0, x, 0))
    c.vline(163, CAGE_Y0 - 4, CAGE_Y0, tone(BRASS, 4.0, 0, 0))
    c.set(163, CAGE_Y0 - 5, tone(BRASS, 6.0, 0, 0))
    for y in (CAGE_Y0 + 12, CAGE_Y1 - 5):
        c.hline(CAGE_X0, CAGE_X1, y, tone(BRASS, 4.4, 0, 0))
    # the tray at the bottom
    for y in range(CAGE_Y1 - 2, CAGE_Y1 + 1):
        for x in range(CAGE_X0 - 1, CAGE_X1 + 2):
            c.set(x, y, tone(BRASS, 5.4 - (y - CAGE_Y1 + 2) * 1.2, x, y))
    # perch, seed cup, the swing on the right
    c.hline(CAGE_X0 + 3, CAGE_X1 - 4, PERCH_Y, tone(WOOD, 4.6, 0, 0))
    c.rect(CAGE_X1 - 6, PERCH_Y - 3, 4, 3, tone(STEEL, 6.0, 0, 0))
    c.hline(CAGE_X1 - 6, CAGE_X1 - 3, PERCH_Y - 3, tone(YELLOW, 5.0, 0, 0))
    c.line((CAGE_X1 - 8, CAGE_Y0 + 6), (CAGE_X1 - 8, PERCH_Y - 8), tone(BRASS, 3.0, 0, 0))
    c.line((CAGE_X1 - 2, CAGE_Y0 + 6), (CAGE_X1 - 2, PERCH_Y - 8), tone(BRASS, 3.0, 0, 0))
    c.hline(CAGE_X1 - 8, CAGE_X1 - 2, PERCH_Y - 8, tone(WOOD, 4.0, 0, 0))
    # the stand
    for y in range(CAGE_Y1 + 1, 102):
        c.set(163, y, tone(BRASS, 5.0, 0, 0))
        c.set(164, y, tone(BRASS, 2.6, 0, 0))
    for x in range(152, 176):
        c.set(x, 102, tone(BRASS, 4.0 - abs(x - 163.5) * 0.1, 0, 0))
        c.set(x, 103, OUTLINE)
    for x in range(156, 172):
        c.set(x, 101, tone(BRASS, 5.6, 0, 0))


BUDGIE = ['..gg..',
          '.gGGg.',
          '.gGeGk',
          '.yyyy.',
          'yYYYy.',
          'yYYYy.',
          '.yYy..',
          '..bb..',
          '..bb..',
          '..b...']


def budgie(c, x0, y0, pose):
    """Karl-Heinz, a green budgie with a yellow face: pose 0 on his perch,
    1 swaying with his eyes shut, 2 falling off."""
    cols = {'g': 156, 'G': 158, 'e': OUTLINE, 'k': 94, 'y': 154, 'Y': 157, 'b': 76}
    rows = BUDGIE
    if pose == 0:
        rows = [r.replace('y', 'Y') if i < 3 else r for i, r in enumerate(rows)]
        cells = [(x0 + i, y0 + j, ch) for j, r in enumerate(rows) for i, ch in enumerate(r) if ch != '.']
    elif pose == 1:
        # leaning over, eyes shut
        cells = []
        for j, r in enumerate(rows):
            for i, ch in enumerate(r):
                if ch != '.':
                    shift = (7 - j) // 3
                    cells.append((x0 + i + shift, y0 + j, 'G' if ch == 'e' else ch))
    else:
        # upside down, tumbling toward the floor
        cells = []
        for j, r in enumerate(rows):
            for i, ch in enumerate(r):
                if ch != '.':
                    cells.append((x0 + 5 - i + 1, y0 + 8 - j, 'g' if ch == 'e' else ch))
    obj = Canvas()
    for x, y, ch in cells:
        obj.set(x, y, cols[ch])
    if pose == 0:
        obj.set(x0 + 3, y0 + 2, OUTLINE)
    obj.outline(tone(DEEP_LEAF, 1.0, 0, 0))
    c.paste(obj)
    return obj


def dead_budgie(c):
    """Karl-Heinz on the floor of his cage, feet in the air."""
    x, y = 154, CAGE_Y1 - 4
    c.hline(x, x + 5, y, 157)
    c.hline(x, x + 6, y + 1, 156)
    c.set(x + 6, y, 158)
    c.set(x + 7, y + 1, 94)
    c.set(x + 5, y, OUTLINE)
    c.set(x + 2, y - 1, 76)
    c.set(x + 2, y - 2, 76)
    c.set(x + 4, y - 1, 76)
    c.set(x + 4, y - 2, 76)


# ---------------------------------------------------------------------------
# The bed in the corner


BED_X0, BED_X1 = 236, 318


def bed_frame(c, new):
    """The bed along the back wall, its head at the right: a wrecked one
    with the mattress burst and the slats broken, or the new oak bed."""
    obj = Canvas()
    wood = WOOD if new else WOOD_DK
    top_back, top_front = 86, 102     # the mattress from the wall side to our side
    rail0, rail1 = 103, 110           # the side rail facing us
    hx0, hx1 = 303, 316               # the headboard
    # the headboard at the right end, seen a little from the side
    for y in range(74, rail1 + 6):
        for x in range(hx0, hx1 + 1):
            t = (x - hx0) / float(hx1 - hx0)
            if new:
                # two plain square posts and the board between them, as the
                # shop's bed has them: one flat top, the posts told from the
                # board by their joints only
                top = 74
            else:
                top = 79 + t * 4
            if y < top or (y > rail1 and not (hx0 <= x <= hx0 + 3 or hx1 - 3 <= x <= hx1)):
                continue
            v = (5.8 if new else 3.6) - t * 1.8 + (N1(x * 0.5, y * 2) - 0.5) * (0.4 if new else 1.0)
            if new and y == int(top):
                v += 1.0
            if new and y > top + 1 and x in (hx0 + 3, hx1 - 3):
                v -= 2.6
            if new and y == top + 4 and hx0 + 3 < x < hx1 - 3:
                v += 0.8
            obj.set(x, y, tone(wood, v, x, y))
    # the foot board at the left
    for y in range(84, rail1 + 6):
        for x in range(BED_X0, BED_X0 + 6):
            if y > rail1 and x > BED_X0 + 3:
                continue
            v = (5.2 if new else 3.0) + (0.9 if x == BED_X0 else 0) - (x - BED_X0) * 0.2
            obj.set(x, y, tone(wood, v, x, y))
    # the side rail facing us, and the legs
    for y in range(rail0, rail1 + 1):
        for x in range(BED_X0 + 6, hx0):
            v = (5.4 if new else 3.2) - (y - rail0) * 0.3
            if y == rail0:
                v += 1.2
            obj.set(x, y, tone(wood, v + (N1(x * 0.3, y * 4) - 0.5) * 0.6, x, y))
    if new:
        # the bed of the furniture store, as it stood there: the spring
        # mattress in blue-and-white ticking (stripes along its top, upright
        # on its side, a row of buttons), a pillow at the head, the posts
        # plain as the shop's
        for y in range(top_back, top_front + 1):
            for x in range(BED_X0 + 6, hx0):
                if y < top_front - 3:
                    blue = (y - top_back) % 4 == 1
                    v = (4.6 if blue else 6.4) - (y - top_back) * 0.05
                else:
                    blue = (x // 2) % 3 == 0
                    v = (4.4 if blue else 5.6) - (y - top_front + 3) * 0.3
                obj.set(x, y, tone(DEEP_BLUE if blue else STONE, v, x, y))
        obj.hline(BED_X0 + 6, hx0 - 1, top_front - 3, tone(STONE, 4.0, 0, 0))
        for bx in range(BED_X0 + 12, hx0 - 2, 9):
            obj.set(bx, top_front - 1, tone(STEEL, 2.0, 0, 0))
        obj.disc(294, top_back + 3, 7.5, 3.2, tone(STEEL, 7.0, 0, 0))
        obj.disc(294.5, top_back + 3.5, 6, 2.2, 254)
    else:
        # the mattress burst and sagging into the broken slats
        for x in range(BED_X0 + 6, hx0):
            t = (x - BED_X0 - 6) / float(hx0 - BED_X0 - 6)
            sag = 7 * math.sin(t * math.pi)
            for y in range(int(top_back + sag), int(top_front + 1 + sag * 0.25)):
                v = 4.2 - (y - top_back - sag) * 0.15 + (N1(x * 2, y * 2) - 0.5) * 1.2
                obj.set(x, y, tone(SAND, v, x, y))
        r = rng(119)
        for _ in range(18):
            x = r.randint(248, 298)
            y = r.randint(top_back + 4, top_front)
            obj.set(x, y, 250 if r.random() < 0.5 else 124)
            obj.set(x + 1, y, 126)
        for sx in (262, 276, 289):
            for k in range(6):
                obj.set(sx + (k % 2), top_back + 6 - k, 12 if k % 2 else 9)
        # the rail has cracked in the middle and hangs
        for x in range(266, 276):
            for y in range(rail0, rail1 + 4):
                if y > rail0 + (x - 266) // 2 + 1:
                    obj.set(x, y, tone(WOOD_DK, 2.0 + ((x + y) % 3 == 0) * 2, x, y))
                elif y <= rail1:
                    obj.p[y][x] = None
        obj.line((266, rail0 + 1), (275, rail0 + 6), tone(WOOD, 5.8, 0, 0))
        # the fly that did it, resting on the headboard
        obj.set(309, 84, OUTLINE)
        obj.set(308, 83, 207)
        obj.set(310, 83, 207)
    for lx in (BED_X0 + 1, hx0 + 1, hx1 - 2):
        obj.rect(lx, rail1 + 1, 3, 6, tone(wood, 3.0, 0, 0))
    obj.outline(OUTLINE)
    c.paste(obj)
    return obj


def paint_wall_things(bg):
    """A pennant from a football club, and a reading lamp over the bed."""
    pts = [(248, 38), (276, 43), (248, 50)]
    bg.poly(pts, lambda x, y: tone(RED, 4.6 - (x - 248) * 0.05, x, y))
    for x in range(249, 270):
        y = 44 + (x - 248) * 0 // 1
        if (x - 248) % 3 != 2 and x < 262:
            bg.set(x, 44, 253)
    bg.vline(247, 37, 51, tone(WOOD, 2.0, 0, 0))
    bg.hline(246, 260, 36, 203)
    for x in range(249, 277):
        t = (x - 248) / 28.0
        y = int(50 - t * 7) + 1
        bg.set(x, y, darker(bg.get(x, y), 2))
    # the lamp: a bracket and a little green shade
    bg.rect(296, 57, 2, 4, 205)
    bg.line((297, 59), (292, 55), 204)
    for y in range(52, 57):
        for x in range(287 - (y - 52) // 2, 295 + (y - 52) // 2):
            bg.set(x, y, tone(DEEP_LEAF, 4.4 - (x - 287) * 0.25, x, y))
    bg.hline(286, 296, 57, tone(DEEP_LEAF, 1.6, 0, 0))
    bg.hline(289, 293, 58, tone(YELLOW, 6.0, 0, 0))


# ---------------------------------------------------------------------------
# The door to the stairs


DOOR = SPOTS[118]
D_FAR, D_NEAR, D_H = 31, 4, 68


def door_leaf(c):
    for x, y, t, h in side_door_cells(D_FAR, D_NEAR, D_H, left_wall):
        v = panelled(3.6 + t * 0.3 + (N1(x * 2, y * 0.5) - 0.5) * 0.5, t, h, ((38, 62), (6, 33)),
                     0.2, 0.8, 0.05, 1.2, 2.2, 5.0)
        c.set(x, y, tone(PINE, v, x, y))
    kx, ky = left_wall(D_FAR - 4.5, 33)
    c.rect(int(kx), int(ky), 2, 2, 212)


def paint_door(bg):
    for x in range(0, D_FAR + 4):
        _, top = left_wall(x + 0.5, D_H + 4)
        _, inner = left_wall(x + 0.5, D_H)
        _, bot = left_wall(x + 0.5, 0)
        for y in range(max(0, int(top)), int(math.ceil(bot))):
            if D_NEAR <= x <= D_FAR and y + 0.5 >= inner:
                continue
            edge = min(abs(x - D_FAR - 3), abs(x - D_NEAR + 3))
            v = 3.0 + (1.0 if edge == 0 else 0) + (0.8 if y + 0.5 < inner else 0)
            bg.set(x, y, tone(WOOD_DK, v, x, y))
    door_leaf(bg)


def door_open(bg):
    """The door open: the stairwell, the banister and the steps going down."""
    def view(x, y, t, h):
        if h < 16:
            return tone(WOOD, 2.2 + (int(h) % 4 == 0) * 2.0, x, y)         # steps down
        if h < 46 and int(t * 10) % 3 == 0:
            return tone(WOOD_DK, 4.0, x, y)                                # banister
        return tone(YELLOW, 2.6 + t, x, y)                                 # the stair wall

    piece = doorway(D_FAR, D_NEAR, D_H, left_wall, 0.12,
                    lambda x, y, h: tone(PINE, 4.6 - (h > D_H - 2) * 2.0, x, y), view)
    # the leaf swung into the room: its edge by the near jamb
    for x in (D_NEAR - 2, D_NEAR - 1, D_NEAR):
        _, top = left_wall(x + 0.5, D_H + 1)
        _, bot = left_wall(x + 0.5, -1)
        for y in range(max(DOOR[1], int(top)), min(DOOR[1] + DOOR[3] - 1, int(math.ceil(bot))) + 1):
            piece.set(x, y, tone(PINE, 5.2 if x == D_NEAR - 1 else 3.0, x, y))
    return piece


# ---------------------------------------------------------------------------
# Build


def background():
    base = Canvas()
    for paint in (paint_room, paint_window, paint_radiator, paint_desk, paint_shelf, paint_poster,
                  paint_pinboard, paint_phone, paint_computer, paint_chair, paint_door,
                  fading(paint_wall_things, hue=0.0, depth=0.55)):   # only to be looked at
        paint(base)
    keyboard(base)
    cage(base)
    bg = base.copy()
    carton(bg, False)
    carton(base, False)
    bg.paste(loose_cable())
    dead_budgie(bg)
    bed_frame(bg, False)
    for c in (bg, base):
        c.rect(0, VIEW_H, 320, 200 - VIEW_H, 0)
    return bg, base


def keyboard_connected(bg, base):
    piece = Canvas()
    cab = loose_cable()
    for x, y, _ in cab.cells():
        piece.set(x, y, base.get(x, y))
    keyboard(piece)
    kx, ky, kw = KEYBOARD
    # the cable now runs behind the monitor into the case
    for x in range(kx + 4, kx + kw - 2):
        piece.set(x, ky - 1, 10 if x % 2 else 12)
    piece.set(kx + 3, ky - 1, 10)
    return piece


def bed_new(bg, base):
    new = Canvas()
    bed_frame(new, True)
    piece = replacing(bg, base, new, PIECES[119])
    shadow(piece, base, [(x, y) for x in range(238, 319) for y in (118, 119)
                         if (x + y) % 2 == 0 or y == 118], 2)
    return piece


def bird_alive(base):
    """Karl-Heinz on his perch; under him the clean floor of the cage,
    hiding the dead bird of the background."""
    piece = Canvas()
    for x in range(152, 163):
        for y in range(CAGE_Y1 - 6, CAGE_Y1 - 2):
            piece.set(x, y, base.get(x, y))
    budgie(piece, 155, PERCH_Y - 8, 0)
    return piece


def bird_frame(base, pose):
    frame = Canvas()
    alive = bird_alive(base)
    for x, y, _ in alive.cells():
        frame.set(x, y, base.get(x, y))
    if pose == 1:
        budgie(frame, 155, PERCH_Y - 8, 1)
    else:
        budgie(frame, 156, PERCH_Y - 5, 2)
    return frame


def window_frame(bg, n):
    """The window opened on the radiator at full blast: it glows hotter
    from frame to frame, and the heat rolls up and out of the window."""
    frame = Canvas()
    x0, y0, w, h = WINDOW_FRAMES[n]
    rx0, ry0, rw, rh = RAD
    glow = (n + 1) / 6.0
    for y in range(ry0, ry0 + rh):
        for x in range(rx0, min(x0 + w, rx0 + rw)):
            face = (x - rx0) % 4
            hot = 1.0 - (y - ry0) / float(rh) * 0.6
            if hot * glow > 0.18 + 0.1 * threshold(x, y):
                v = [6.0, 5.2, 4.2, 2.4][face] - (1 - hot) * 1.2
                frame.set(x, y, tone(ORANGE if glow < 0.7 else RED, v + (1.0 if glow >= 0.7 else 0.0), x, y))
            else:
                frame.set(x, y, bg.get(x, y))
    # waves of heat rising from it and bending out through the window
    for k in range(2 + n):
        phase = n * 1.9 + k * 2.7
        start = rx0 + 3 + (k * 11) % (rw - 8)
        for y in range(y0, ry0):
            t = (ry0 - y) / float(ry0 - y0)
            x = start + math.sin(y * 0.5 + phase) * 1.5 + t * t * (6 + k * 2)
            if x0 <= x < x0 + w - 1 and (y + k + n) % 4 != 0:
                frame.set(x, y, tone(ORANGE, 5.8 - t * 1.5, int(x), y))
                frame.set(x + 1, y, tone(YELLOW, 6.5 - t * 1.5, int(x), y))
    return frame


def build():
    bg, base = background()
    pieces = {
        109: Canvas(),
        110: bird_alive(base),
        112: Canvas(),
        116: keyboard_connected(bg, base),
        118: door_open(bg),
        119: bed_new(bg, base),
    }
    carton(pieces[109], True)
    draw_window(pieces[112], True)
    layers = room_layers(bg, pieces, PIECES)
    for n, rect in sorted(WINDOW_FRAMES.items()):
        layers.append(('frame-window-%d' % n, window_frame(bg, n), rect))
    for n in (1, 2):
        layers.append(('frame-bird-%d' % n, bird_frame(base, n), BIRD_FRAMES[n]))
    return layers


if __name__ == '__main__':
    main(__file__, 'The hot room upstairs, room 9.', build)
