#!/usr/bin/env python3
"""Paints the notary's office (rooms 1 and 2) and his talking head, and writes
anwalt.svg beside this file.

    python3 assets/rooms/anwalt.py

Layer `background` is the office with the notary in his rest pose (head
frame 9). The layers `frame-head-1` to `frame-head-9` carry only what differs
from it inside the head's rectangle (89, 7) 47 x 50: the frames are copied
opaque over the background, so everything else is the background's own.

Frames 1-6 are the mouth while he speaks (1 a small gap, 2 a wide "a", 3 an
"o", 4 a broad "e" with teeth, 5 half open, 6 the lips pressed on an "m" with
a blink), 9 the closed mouth at rest, 7 and 8 the glance down at the will
on his desk: eyelids lowering, then reading over the rims of his spectacles.
"""

import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from artkit import (BRASS, BRICK, COOL_DK, DEEP_BLUE, DEEP_LEAF, EMERALD, GREY, GREY_DK, HIGHLIGHT,  # noqa: E402
                    MOSS, NEAR_BLACK, PLASTER, RED, ROSE, RUST, SAND, SKIN, SKY, STEEL, STONE,
                    VIEW_H, W, WARM_DK, WOOD, WOOD_DK, YELLOW, Canvas, canvas_layer, fade_rect, fading,
                    generated, layer_rect, Mask, mix, out_dir, shaded, text_width, threshold, tiled_noise,
                    tone, write_svg)

HEAD_RECT = layer_rect('frame-head-1')   # copied opaque
OUTLINE = WARM_DK + 2
MAHOGANY = RUST   # the desk's wood, redder than the panelling behind it
SKIN_LINE = WARM_DK + 4

# ---------------------------------------------------------------------------
# The room


def wall(cv):
    """Olive damask wallpaper with fine stripes, brighter near the window on
    the left, a dado rail and dark panelling below."""
    grain = tiled_noise(11, 6)
    for y in range(0, 70):
        for x in range(W):
            # light from the window (upper left), falling off to the right
            d = math.hypot((x - 40) / 220.0, (y - 30) / 160.0)
            v = 4.6 - 2.4 * d + (grain(x, y) - 0.5) * 0.5
            if x % 12 in (0, 1):
                v -= 0.7
            cv.set(x, y, tone(MOSS, v, x, y))
    # the pattern: a small lily every 12 x 14 px, a shade lighter
    for cy in range(4, 70, 14):
        for cx in range(6 + (cy // 14 % 2) * 6, W, 12):
            for dx, dy in ((0, -2), (-1, -1), (1, -1), (0, -1), (0, 0), (-1, 1), (1, 1), (0, 2)):
                x, y = cx + dx, cy + dy
                c = cv.get(x, y)
                if c is not None and MOSS <= c < MOSS + 7:
                    cv.set(x, y, c + 1)
    # dado rail
    for x in range(W):
        cv.set(x, 70, WOOD_DK + 6)
        cv.set(x, 71, WOOD_DK + 5)
        cv.set(x, 72, WOOD_DK + 3)
        cv.set(x, 73, WOOD_DK + 1)
    # panelling
    for y in range(74, 128):
        for x in range(W):
            v = 3.2 - (x / 320.0) * 1.2 + (grain(x * 0.3, y * 2) - 0.5) * 0.8
            cv.set(x, y, tone(WOOD_DK, v, x, y))
    for px0 in range(6, W, 46):
        frame = Mask.rect(px0, 78, 38, 40)
        cv.paint(frame.side(0, -1) | frame.side(-1, 0), WOOD_DK + 1)
        cv.paint(frame.side(0, 1) | frame.side(1, 0), WOOD_DK + 4)


def window(cv):
    """The tall window on the left: the skyline of the city, glazing bars,
    heavy red curtains tied back."""
    x0, y0, x1, y1 = 18, 8, 78, 66
    rng = random.Random(5)
    # sky
    for y in range(y0, y1):
        for x in range(x0, x1):
            cv.set(x, y, tone(SKY, 6.6 - (y - y0) / (y1 - y0) * 4.0, x, y))
    # clouds
    for cx, cy, rx in ((34, 16, 9), (60, 22, 7), (44, 21, 5)):
        cv.paint(Mask.ellipse(cx, cy, rx, 2.2), lambda x, y: tone(SKY, 7, x, y))
        cv.paint(Mask.ellipse(cx + 1, cy + 1.3, rx * 0.8, 1.4), SKY + 6)
    # far towers, hazy
    far = [(19, 44, 5), (25, 38, 4), (30, 47, 6), (38, 34, 3), (50, 41, 5), (58, 36, 4), (66, 45, 6), (72, 40, 5)]
    for bx, top, bw in far:
        for y in range(top, y1):
            for x in range(bx, bx + bw):
                cv.set(x, y, mix(STEEL + 5, SKY + 3, 0.35, x, y))
    # near high-rises: glass and steel with rows of windows
    near = [(22, 30, 9, 'flat'), (33, 24, 7, 'spire'), (44, 36, 10, 'flat'), (56, 20, 8, 'pyramid'),
            (66, 33, 9, 'flat')]
    for bx, top, bw, kind in near:
        for y in range(top, y1):
            for x in range(bx, bx + bw):
                lit = x - bx < bw // 2
                v = (4.2 if lit else 2.6) + (0.4 if (y - top) % 3 == 0 else 0)
                cv.set(x, y, tone(STEEL, v, x, y))
                if (y - top) % 3 == 1 and (x - bx) % 2 == 1 and x < bx + bw - 1:
                    cv.set(x, y, SKY + (5 if lit else 3) if rng.random() < 0.85 else YELLOW + 5)
        cv.vline(bx, top, y1 - 1, STEEL + 1)
        cv.vline(bx + bw - 1, top, y1 - 1, STEEL + 1)
        cv.hline(bx, bx + bw - 1, top, STEEL + 6)
        if kind == 'spire':
            cv.paint(Mask.poly([(bx, top), (bx + bw / 2.0, top - 6), (bx + bw, top)]), STEEL + 4)
            cv.vline(bx + bw // 2, top - 11, top - 6, STEEL + 2)
        if kind == 'pyramid':
            cv.paint(Mask.poly([(bx, top), (bx + bw / 2.0, top - 5), (bx + bw, top)]), BRASS + 4)
            cv.paint(Mask.poly([(bx + bw / 2.0, top - 5), (bx + bw, top), (bx + bw / 2.0, top)]), BRASS + 2)
    # a crane: the city is still being built
    cv.vline(73, 18, y1 - 1, RUST + 3)
    cv.hline(60, 78, 18, RUST + 3)
    cv.hline(60, 78, 19, RUST + 2)
    cv.vline(62, 19, 25, STEEL + 2)
    cv.rect(61, 25, 3, 2, STEEL + 2)
    # frame and glazing bars
    frame = Mask.rect(x0 - 3, y0 - 3, x1 - x0 + 6, y1 - y0 + 6) - Mask.rect(x0, y0, x1 - x0, y1 - y0)
    cv.paint(frame, lambda x, y: tone(PLASTER, 5.2 - (y - y0) / 80.0 * 2, x, y))
    cv.paint(frame.side(-1, 0) | frame.side(0, -1), PLASTER + 2)
    cv.hline(x0, x1 - 1, y0, PLASTER + 2)
    cv.vline(x0, y0, y1 - 1, PLASTER + 2)
    midx = (x0 + x1) // 2
    cv.rect(midx - 1, y0, 3, y1 - y0, PLASTER + 5)
    cv.vline(midx + 1, y0, y1 - 1, PLASTER + 3)
    for by in (y0 + 20,):
        cv.rect(x0, by, x1 - x0, 2, PLASTER + 5)
        cv.hline(x0, x1 - 1, by + 2, PLASTER + 3)
    # sill
    cv.rect(x0 - 6, y1 + 3, x1 - x0 + 12, 3, PLASTER + 6)
    cv.hline(x0 - 6, x1 + 5, y1 + 5, PLASTER + 3)
    cv.hline(x0 - 5, x1 + 4, y1 + 6, MOSS + 1)
    # curtains, gathered and tied at the sides
    for side in (0, 1):
        cx0 = x0 - 12 if side == 0 else x1 - 3
        for y in range(0, y1 + 12):
            # the curtain narrows where it is tied back, at y 44
            tie = 44
            narrow = 1.0 - 0.45 * math.exp(-((y - tie) / 9.0) ** 2)
            width = 15 * narrow if y < tie + 2 else 15 * narrow + (y - tie) * 0.15
            if side == 0:
                xa, xb = cx0, cx0 + width
            else:
                xa, xb = cx0 + 15 - width, cx0 + 15
            for x in range(int(xa), int(xb) + 1):
                u = (x - xa) / max(1.0, xb - xa)
                fold = math.sin(u * math.pi * 3.0 + (0.6 if side else 0))
                v = 3.4 + fold * 1.3 - (0.5 if side else 0) - y / 160.0
                cv.set(x, y, tone(RED, v + 1, x, y) if v > 1.6 else tone(BRICK, v + 1.5, x, y))
            cv.set(int(xa), y, BRICK + 1)
            cv.set(int(xb), y, BRICK + 1)
        # the gold cord
        tx = cx0 + (7 if side == 0 else 8)
        cv.paint(Mask.ellipse(tx, 44, 5, 1.5), BRASS + 5)
        cv.paint(Mask.rect(tx - 4, 45, 9, 1), BRASS + 3)
        cv.paint(Mask.line((tx + (3 if side == 0 else -3), 45), (tx + (4 if side == 0 else -4), 51), 1.2), BRASS + 4)
        cv.set(tx + (4 if side == 0 else -4), 52, BRASS + 6)
    # the pelmet over the window
    pel = Mask.rect(x0 - 14, 0, x1 - x0 + 28, 6)
    cv.paint(pel, lambda x, y: tone(RED, 4.5 - y * 0.5, x, y))
    for x in range(x0 - 14, x1 + 14):
        yy = 6 + int(2 * abs(math.sin((x - x0) / 6.0)))
        for y in range(6, yy + 1):
            cv.set(x, y, RED + 3)
        cv.set(x, yy + 1, BRICK + 1)
        if x % 4 == 0:
            cv.set(x, yy + 2, BRASS + 5)


def diploma(cv):
    """The notary's certificate in a gilt frame, right of his head."""
    x0, y0, w, h = 152, 12, 26, 32
    fr = Mask.rect(x0, y0, w, h)
    cv.paint(fr, BRASS + 4)
    cv.paint(fr.side(0, -1) | fr.side(-1, 0), BRASS + 6)
    cv.paint(fr.side(0, 1) | fr.side(1, 0), BRASS + 2)
    cv.paint(Mask.rect(x0 + w, y0 + 1, 1, h), MOSS + 1)
    cv.paint(Mask.rect(x0 + 1, y0 + h, w, 1), MOSS + 1)
    inner = Mask.rect(x0 + 3, y0 + 3, w - 6, h - 6)
    cv.paint(inner, lambda x, y: tone(PLASTER, 6.2 - (y - y0) / 60.0, x, y))
    cv.paint(inner.side(0, -1) | inner.side(-1, 0), BRASS + 1)
    # heading, lines of text, a red seal with ribbons
    cv.hline(x0 + 7, x0 + w - 8, y0 + 6, WARM_DK + 5)
    cv.hline(x0 + 9, x0 + w - 10, y0 + 7, WARM_DK + 5)
    for ly in range(y0 + 10, y0 + 21, 2):
        cv.hline(x0 + 6, x0 + w - 7 - (ly % 3), ly, STONE + 4)
    cv.paint(Mask.ellipse(x0 + 8, y0 + 25, 2.6, 2.6), RED + 3)
    cv.set(x0 + 7, y0 + 24, RED + 5)
    cv.paint(Mask.line((x0 + 8, y0 + 27), (x0 + 7, y0 + 29), 1), RED + 2)
    cv.paint(Mask.line((x0 + 9, y0 + 27), (x0 + 10, y0 + 29), 1), RED + 2)
    cv.hline(x0 + 14, x0 + 20, y0 + 25, WARM_DK + 5)


def bookcase(cv):
    """Law books on dark shelves along the right wall."""
    x0, x1 = 222, W
    rng = random.Random(21)
    body = Mask.rect(x0, 0, x1 - x0, 100)
    cv.paint(body, lambda x, y: tone(WOOD_DK, 2.2, x, y))
    cv.vline(x0, 0, 99, WOOD_DK + 1)
    cv.vline(x0 + 1, 0, 99, WOOD_DK + 5)
    cv.vline(x0 + 2, 0, 99, WOOD_DK + 4)
    colours = [(RED, 2.6), (DEEP_LEAF, 2.6), (WOOD, 2.4), (DEEP_BLUE, 2.4), (BRICK, 2.8), (MOSS, 2.4),
               (RUST, 2.6)]
    shelf_y = [2, 24, 46, 68, 90]
    for si in range(len(shelf_y) - 1):
        top, bot = shelf_y[si] + 3, shelf_y[si + 1]
        # the back of the shelf, in shadow
        cv.rect(x0 + 3, top, x1 - x0 - 3, bot - top, WOOD_DK + 0)
        x = x0 + 4
        run_colour = rng.choice(colours)
        while x < x1 - 2:
            if rng.random() < 0.3:
                run_colour = rng.choice(colours)
            ramp, base = run_colour
            bw = rng.choice((3, 3, 4, 4, 5))
            bh = bot - top - rng.choice((1, 2, 2, 3, 4))
            lean = x > x0 + 60 and rng.random() < 0.04
            if rng.random() < 0.03:
                x += 4
                continue
            for xx in range(x, min(x + bw, x1)):
                u = (xx - x) / float(bw)
                v = base + 1.6 - abs(u - 0.35) * 3.0
                for yy in range(bot - bh, bot):
                    cv.set(xx, yy, tone(ramp, v, xx, yy))
            # the gilt bands and the label of the spine
            for by in (bot - bh + 2, bot - 3):
                cv.hline(x, min(x + bw, x1) - 1, by, BRASS + 4)
            if bh > 14:
                cv.hline(x + 1, min(x + bw, x1) - 2, bot - bh + 6, BRASS + 5)
            cv.vline(x, bot - bh, bot - 1, ramp + 0)
            x += bw
            if lean:
                x += 1
        # the shelf board
        cv.rect(x0 + 3, bot, x1 - x0 - 3, 3, WOOD_DK + 4)
        cv.hline(x0 + 3, x1 - 1, bot, WOOD_DK + 6)
        cv.hline(x0 + 3, x1 - 1, bot + 2, WOOD_DK + 2)
        cv.hline(x0 + 3, x1 - 1, bot + 3, WOOD_DK + 0)
    # the top board
    cv.rect(x0, 0, x1 - x0, 5, WOOD_DK + 3)
    cv.hline(x0, x1 - 1, 4, WOOD_DK + 1)


def desk(cv):
    """The big desk in front of him: a leather-topped surface seen from just
    above, a panelled front with brass handles, in reddish polished mahogany."""
    grain = tiled_noise(31, 4)
    streak = tiled_noise(32, 9)
    top_y, front_y = 88, 100
    x0, x1 = 6, 314

    def wood(x, y, base):
        g = grain(x * 0.22, y * 1.6) - 0.5
        s_ = streak(x * 0.5, y * 0.3) - 0.5
        return tone(MAHOGANY, base + g * 1.1 + s_ * 0.8, x, y)

    # the top surface, narrowing a little toward the back
    surf = Mask.poly([(x0 + 6, top_y), (x1 - 6, top_y), (x1, front_y), (x0, front_y)])
    cv.paint(surf, lambda x, y: wood(x, y, 3.4 + (y - top_y) * 0.1 - x / 400.0))
    cv.paint(surf.side(0, -1), MAHOGANY + 5)
    # the green leather writing surface, a gilt tooled border
    leather = Mask.poly([(72, top_y + 2), (200, top_y + 2), (204, front_y - 2), (68, front_y - 2)])
    cv.paint(leather, lambda x, y: tone(DEEP_LEAF, 2.8 + (grain(x, y * 2) - 0.5) * 0.8 - (x - 66) / 260.0, x, y))
    cv.paint(leather.edge(), BRASS + 3)
    # the rounded front edge
    cv.hline(x0, x1 - 1, front_y, MAHOGANY + 7)
    cv.hline(x0, x1 - 1, front_y + 1, MAHOGANY + 5)
    cv.hline(x0, x1 - 1, front_y + 2, MAHOGANY + 3)
    cv.hline(x0, x1 - 1, front_y + 3, MAHOGANY + 1)
    front = Mask.rect(x0, front_y + 4, x1 - x0, VIEW_H - front_y - 4)
    cv.paint(front, lambda x, y: wood(x, y, 2.7 - (y - front_y) / 30.0 - x / 500.0))
    cv.vline(x0, front_y, VIEW_H - 1, MAHOGANY + 1)
    cv.vline(x1 - 1, front_y, VIEW_H - 1, MAHOGANY + 0)
    # raised panels: drawers left and right, the knee panel between
    for px0, pw in ((16, 62), (90, 140), (242, 62)):
        p = Mask.rect(px0, front_y + 8, pw, 20)
        inner = p.shrink().shrink()
        cv.paint(inner, lambda x, y: wood(x, y, 3.4 - (y - front_y) / 28.0 - x / 500.0))
        cv.paint(p.side(0, -1) | p.side(-1, 0), MAHOGANY + 0)
        cv.paint(p.side(0, 1) | p.side(1, 0), MAHOGANY + 5)
        cv.paint(inner.side(0, -1) | inner.side(-1, 0), MAHOGANY + 5)
        cv.paint(inner.side(0, 1) | inner.side(1, 0), MAHOGANY + 1)
        if pw < 100:
            hx = px0 + pw // 2
            cv.paint(Mask.ellipse(hx, front_y + 15, 5, 2.2), BRASS + 3)
            cv.hline(hx - 3, hx + 2, front_y + 14, BRASS + 6)
            cv.hline(hx - 4, hx + 4, front_y + 17, BRASS + 1)
            cv.paint(Mask.rect(hx - 1, front_y + 10, 3, 3), BRASS + 2)
            cv.set(hx, front_y + 11, NEAR_BLACK)
            cv.set(hx - 1, front_y + 10, BRASS + 5)


def files(cv):
    """A stack of file folders with a red ribbon on the left of the desk, an
    inkwell with a pen."""
    rng = random.Random(3)
    y = 96
    tones = [(SAND, 5), (PLASTER, 5), (YELLOW, 4), (SAND, 4), (STONE, 5), (PLASTER, 4)]
    for i, (ramp, v) in enumerate(tones):
        dx = rng.randint(-2, 2)
        x0, w, hh = 20 + dx, 42, 3
        yy = y - hh
        cv.rect(x0, yy, w, hh, ramp + v)
        cv.hline(x0, x0 + w - 1, yy, ramp + v + 1)
        cv.hline(x0, x0 + w - 1, yy + hh - 1, ramp + v - 2)
        cv.vline(x0 + w - 1, yy, yy + hh - 1, ramp + v - 2)
        # paper edges sticking out
        cv.hline(x0 + 3, x0 + 10, yy + 1, PLASTER + 7)
        y = yy
    cv.vline(40, y, 95, RED + 3)
    cv.vline(41, y, 95, RED + 2)
    cv.paint(Mask.ellipse(40.5, y, 3, 1.4), RED + 4)
    # the inkwell and the pen
    wx = 226
    well = Mask.rect(wx, 89, 9, 6)
    cv.paint(well, lambda x, y: tone(STEEL, 5 - (x - wx) * 0.5, x, y))
    cv.paint(well.side(1, 0) | well.side(0, 1), STEEL + 1)
    cv.rect(wx + 2, 87, 5, 2, BRASS + 4)
    cv.hline(wx + 2, wx + 6, 87, BRASS + 6)
    cv.paint(Mask.line((wx + 6, 87), (wx + 16, 72), 1.3), NEAR_BLACK)
    cv.paint(Mask.line((wx + 7, 86), (wx + 17, 71), 0.6), STEEL + 3)
    cv.set(wx + 16, 72, BRASS + 5)


def lamp(cv):
    """A brass desk lamp with a green glass shade, lit."""
    cx = 204
    # the glow on the desk
    for y in range(89, 100):
        for x in range(176, 232):
            d = math.hypot((x - cx) / 26.0, (y - 93) / 7.0)
            if d < 1.0:
                c = cv.get(x, y)
                if c is not None and (c & 7) < 7 and threshold(x, y) > d * 0.9:
                    cv.set(x, y, c + 1)
    base = Mask.ellipse(cx, 93, 9, 2.5)
    cv.paint(base, lambda x, y: tone(BRASS, 5.5 - (x - cx + 9) / 6.0, x, y))
    cv.paint(base.side(0, 1), BRASS + 1)
    cv.rect(cx - 1, 70, 3, 23, BRASS + 4)
    cv.vline(cx - 1, 70, 92, BRASS + 6)
    cv.vline(cx + 1, 70, 92, BRASS + 2)
    # the shade: a half cylinder, seen from the front
    shade = Mask.poly([(cx - 15, 72), (cx - 12, 64), (cx + 12, 64), (cx + 15, 72)])
    cv.paint(shade, lambda x, y: tone(EMERALD, 5.2 - (x - cx + 15) / 8.0 - (y - 64) * 0.1, x, y))
    cv.paint(shade.side(0, -1), EMERALD + 6)
    cv.paint(shade.side(0, 1), BRASS + 5)
    cv.hline(cx - 16, cx + 15, 73, BRASS + 3)
    cv.hline(cx - 13, cx + 13, 74, YELLOW + 7)
    cv.set(cx - 11, 67, EMERALD + 7)
    cv.set(cx - 10, 66, EMERALD + 7)
    cv.rect(cx - 1, 62, 3, 2, BRASS + 5)
    # the pull chain
    cv.vline(cx + 8, 74, 80, BRASS + 5)
    cv.set(cx + 8, 81, BRASS + 6)


def nameplate(cv):
    """A brass nameplate on a wooden block, facing the visitor."""
    label = 'NOTAR'
    tw = text_width(label)
    x0, y0 = 146, 89
    w = tw + 10
    block = Mask.rect(x0 - 2, y0 + 11, w + 4, 3)
    cv.paint(block, WOOD_DK + 4)
    cv.hline(x0 - 2, x0 + w + 1, y0 + 11, WOOD_DK + 6)
    plate = Mask.rect(x0, y0, w, 11)
    cv.paint(plate, lambda x, y: tone(BRASS, 5.8 - (y - y0) * 0.25 - (x - x0) / 60.0, x, y))
    cv.paint(plate.side(0, -1) | plate.side(-1, 0), BRASS + 7)
    cv.paint(plate.side(0, 1) | plate.side(1, 0), BRASS + 2)
    cv.text(x0 + 5, y0 + 2, label, BRASS + 0)


# ---------------------------------------------------------------------------
# The notary


def body(cv):
    """Broad shoulders in a charcoal pinstripe suit over a wine waistcoat,
    the white shirt; the sleeves come forward onto the desk."""
    cx = 112
    jacket = Mask.poly([(101, 49), (123, 49), (146, 54), (157, 60), (162, 70), (166, 89), (58, 89), (62, 70),
                        (67, 60), (78, 54)])
    # light from the upper left: his right shoulder (our left) catches it
    sh = shaded(jacket, STEEL, 0.4, 3.4, light=(-0.85, -0.5))
    stripes = lambda x, y: tone(STEEL, 3.2 - (x - 58) / 55.0, x, y) if (x - 58) % 5 == 0 else sh(x, y)
    cv.paint(jacket, stripes)
    cv.paint(jacket.edge(), COOL_DK + 1)
    # the sleeves: creases from the armpits down to the cuffs
    for side in (-1, 1):
        crease = [(cx + side * 30, 64), (cx + side * 28, 74), (cx + side * 24, 84), (cx + side * 22, 89)]
        cv.paint(Mask.path(crease, 1), COOL_DK + 2)
        hl = [(cx + side * 31, 66), (cx + side * 29, 76), (cx + side * 26, 86)]
        cv.paint(Mask.path(hl, 1), STEEL + (4 if side < 0 else 2))
        # a fold at the elbow
        ex = cx + side * 44
        cv.paint(Mask.path([(ex, 78), (ex + side * 4, 81)], 1), COOL_DK + 2)
    # the waistcoat and shirt between the lapels
    vest = Mask.poly([(104, 52), (120, 52), (127, 89), (97, 89)])
    cv.paint(vest, lambda x, y: tone(ROSE, 2.4 - (x - 97) / 20.0 + (0.4 if (x + y) % 7 == 0 else 0), x, y))
    shirt = Mask.poly([(105, 49), (119, 49), (116, 64), (112, 68), (108, 64)])
    cv.paint(shirt, lambda x, y: tone(HIGHLIGHT, 3.0 - (x - 105) * 0.3, x, y) if x < 113 else tone(STONE, 6.5, x, y))
    cv.paint(shirt.side(0, 1), STONE + 4)
    cv.vline(112, 56, 66, STONE + 5)
    for by in (72, 78, 84):
        cv.set(112, by, BRASS + 6)
        cv.set(113, by, BRASS + 3)
    # a watch chain across the waistcoat
    cv.paint(Mask.path([(113, 78), (117, 81), (122, 80)], 1), BRASS + 5)
    # lapels
    for side in (-1, 1):
        lap = Mask.poly([(cx + side * 6, 50), (cx + side * 17, 55), (cx + side * 14, 66), (cx + side * 8, 86),
                         (cx + side * 3, 70)])
        cv.paint(lap, lambda x, y, s_=side: tone(STEEL, (3.6 if s_ < 0 else 1.6) - (y - 50) / 40.0, x, y))
        cv.paint(lap.side(-side, 0), COOL_DK + 1)
        cv.paint(lap.side(side, 0), STEEL + (5 if side < 0 else 2))
        # the notch
        cv.set(cx + side * 15, 58, COOL_DK + 1)
        cv.set(cx + side * 14, 59, COOL_DK + 1)
    # a white handkerchief in the breast pocket
    cv.paint(Mask.poly([(133, 64), (140, 64), (139, 61), (136, 62), (134, 60)]), HIGHLIGHT + 1)
    cv.hline(132, 141, 65, COOL_DK + 2)


def will(cv):
    """The will, held open on the desk: two sheets with lines of writing and
    a red seal, and his chubby hands holding it at the sides."""
    paper = Mask.poly([(91, 84), (133, 84), (137, 99), (87, 99)])
    cv.paint(paper, lambda x, y: tone(PLASTER, 6.7 - (y - 84) * 0.06 + (0.2 if x < 112 else -0.4), x, y))
    cv.paint(paper.side(0, 1), PLASTER + 3)
    cv.paint(paper.side(-1, 0) | paper.side(1, 0), PLASTER + 4)
    cv.vline(112, 84, 98, PLASTER + 4)
    for i, ly in enumerate(range(86, 98, 2)):
        inset = (ly - 84) * 0.27
        cv.hline(93 - inset + 3, 109 - (i % 3) * 2, ly, STONE + 4)
        cv.hline(115, 131 + inset - 2 - (i % 2) * 4, ly, STONE + 4)
    cv.paint(Mask.ellipse(127, 95, 2.6, 2), RED + 3)
    cv.set(126, 94, RED + 5)
    cv.paint(Mask.line((126, 97), (125, 101), 1), RED + 2)
    cv.paint(Mask.line((128, 97), (129, 101), 1), RED + 2)
    for side in (-1, 1):
        hx = 112 + side * 26
        # the cuff of the sleeve and of the shirt
        sleeve = Mask.rect(hx + (2 if side > 0 else -11), 84, 9, 9)
        cv.paint(sleeve, lambda x, y: tone(STEEL, 2.8 if side < 0 else 1.6, x, y))
        cv.paint(sleeve.edge(), COOL_DK + 1)
        cuff = Mask.rect(hx + (1 if side > 0 else -5), 85, 4, 8)
        cv.paint(cuff, HIGHLIGHT + (2 if side < 0 else 0))
        cv.paint(cuff.side(0, 1), STONE + 4)
        cv.set(hx + (2 if side > 0 else -4), 88, BRASS + 6)    # cufflink
        # the hand: a plump back with four fingers over the paper and a thumb
        hand = Mask.ellipse(hx - side * 2, 90.5, 5.5, 4.4)
        for k in range(4):
            fy = 87.5 + k * 2.0
            hand = hand | Mask.ellipse(hx - side * 7.5, fy, 2.2, 1.3)
        hand = hand | Mask.ellipse(hx - side * 4, 94.5, 3.0, 1.6)
        cv.paint(hand, shaded(hand, SKIN, 2.6, 6.0, light=(-0.7, -0.7)))
        cv.paint(hand.edge(), SKIN_LINE)
        for k in range(3):
            cv.set(hx - side * 6 - (1 if side > 0 else 0), 88.5 + k * 2, SKIN + 2)
        cv.set(hx - side * 1, 89, SKIN + 7)


def head(cv, frame):
    """The notary's head: a shiny dome with a grey fringe sticking out over
    the ears, bushy brows, round brass spectacles, a bulbous nose, a walrus
    moustache and a double chin. `frame` 1-9 sets eyes, brows and mouth."""
    cx = 112
    skull = Mask.ellipse(cx, 28.5, 15.0, 18.6)
    jowl = Mask.ellipse(cx, 38.0, 16.4, 9.6)
    face = Mask(p for p in (skull | jowl) if p[1] <= 48)
    # the neck in shadow, collar wings and the bow tie
    cv.paint(Mask.rect(cx - 9, 44, 19, 8), SKIN + 1)
    for side in (-1, 1):
        wing = Mask.poly([(cx + side * 1, 49), (cx + side * 12, 46), (cx + side * 13, 51), (cx + side * 4, 55)])
        cv.paint(wing, HIGHLIGHT + 2 if side < 0 else STONE + 6)
        cv.paint(wing.side(0, 1), STONE + 4)
    tie = Mask.poly([(cx - 8, 49), (cx - 1, 51.5), (cx - 1, 53.5), (cx - 8, 56)]) | \
        Mask.poly([(cx + 9, 49), (cx + 2, 51.5), (cx + 2, 53.5), (cx + 9, 56)])
    cv.paint(tie, lambda x, y: tone(RED, 4.0 - (x - cx + 8) / 6.0 + (0.6 if (x + 2 * y) % 5 == 0 else 0), x, y))
    cv.paint(tie.edge(), RED + 0)
    knot = Mask.rect(cx - 1, 50, 3, 5)
    cv.paint(knot, RED + 3)
    cv.paint(knot.side(1, 0), RED + 0)
    cv.set(cx - 1, 50, RED + 5)
    # ears
    for side in (-1, 1):
        ear = Mask.ellipse(cx + side * 15.3, 30.5, 3.2, 5.0)
        cv.paint(ear, lambda x, y, s_=side: tone(SKIN, 4.2 if s_ < 0 else 2.6, x, y))
        cv.paint(ear.edge(), SKIN_LINE)
        cv.vline(cx + side * 16, 29, 32, SKIN + (2 if side < 0 else 1))
    # the face: round shading, light from the upper left
    grain = tiled_noise(7, 3)
    cv.paint(face, shaded(face, SKIN, 1.6, 6.6, light=(-0.75, -0.65), curve=1.15, noise=grain, grain=0.45))
    # shadow under the jaw line and the double chin
    cv.paint(Mask.path([(cx - 9, 44), (cx - 4, 46), (cx + 4, 46), (cx + 9, 44)], 1), SKIN + 2)
    cv.paint(Mask.path([(cx - 6, 43), (cx, 44), (cx + 6, 43)], 1), SKIN + 4)
    # rosy cheeks
    for side in (-1, 1):
        ck = Mask.ellipse(cx + side * 9.5, 36, 3.0, 2.2)
        cv.paint(ck, lambda x, y, s_=side: mix(cv.get(x, y), ROSE + (6 if s_ < 0 else 5), 0.3, x, y))
    cv.paint(face.edge(), SKIN_LINE)
    cv.paint(face.side(0, 1), OUTLINE)
    # the shine on the dome
    for x, y, c in ((104, 14, 7), (105, 14, 7), (103, 15, 7), (104, 15, 7), (106, 13, 6), (102, 16, 6),
                    (107, 13, 6), (103, 16, 6), (108, 12, 5), (101, 17, 5), (102, 18, 5)):
        cv.set(x, y, SKIN + c)
    cv.set(104, 14, HIGHLIGHT + 5)
    cv.set(105, 14, HIGHLIGHT + 3)
    # forehead wrinkles, higher when the brows go up
    lift = {2: 1, 4: 2}.get(frame, 0)
    for i, wy in enumerate((16 - lift, 18 - lift)):
        cv.paint(Mask.path([(cx - 6 + i, wy + 1), (cx - 2, wy), (cx + 3, wy), (cx + 7 - i, wy + 1)], 1), SKIN + 3)
    # the grey fringe, fluffing out over the ears
    for side in (-1, 1):
        hair = Mask()
        for tx, ty, rx, ry in ((13.6, 25.0, 2.8, 4.2), (16.4, 27.0, 3.4, 4.0), (18.0, 22.8, 2.8, 2.6),
                               (14.0, 30.5, 2.2, 2.2), (19.8, 26.2, 2.4, 2.0), (20.6, 21.6, 1.6, 1.4),
                               (21.2, 29.4, 1.5, 1.4)):
            hair = hair | Mask.ellipse(cx + side * tx, ty, rx, ry)
        cv.paint(hair, shaded(hair, GREY, 2.6, 7.0, light=(-0.8, -0.6)))
        cv.paint(hair.edge(), GREY_DK + 6)
        for k in range(4):
            sx = cx + side * (13 + k * 2)
            cv.set(sx, 21 + k, GREY + 7)
            cv.set(sx + side, 28 + k, GREY + 3)
    # ----- the features that change from frame to frame -----
    eye_y = 26
    brow_dy = {2: -1, 4: -2, 7: 1, 8: 2}.get(frame, 0)
    look = {3: -1, 5: 1}.get(frame, 0)
    lids = {6: 'closed', 7: 'half', 8: 'down'}.get(frame, 'open')
    for side in (-1, 1):
        ex = cx + side * 6.5
        ix = int(ex)
        # the socket in soft shadow
        cv.paint(Mask.ellipse(ex, eye_y + 0.3, 3.8, 2.8), lambda x, y: tone(SKIN, 3.4 if side < 0 else 2.8, x, y))
        white = Mask.ellipse(ex, eye_y, 3.1, 1.9)
        if lids == 'closed':
            cv.paint(Mask.path([(ex - 3, eye_y), (ex, eye_y + 1), (ex + 3, eye_y)], 1), SKIN_LINE)
            cv.paint(Mask.path([(ex - 2, eye_y - 1), (ex + 2, eye_y - 1)], 1), SKIN + 4)
        else:
            cv.paint(white, HIGHLIGHT + 1)
            cv.paint(white.side(0, 1), STONE + 6)
            pxe = ix + look - (1 if side < 0 else 0)
            if lids == 'down':
                cv.paint(Mask.rect(ix - 3, eye_y - 2, 7, 3), SKIN + 4)
                cv.hline(ix - 3, ix + 3, eye_y, SKIN_LINE)
                cv.paint(Mask.rect(pxe, eye_y + 1, 2, 1), COOL_DK + 1)
            else:
                py_ = eye_y - 1 + (1 if lids == 'half' else 0)
                cv.paint(Mask.rect(pxe, py_, 2, 2), COOL_DK + 1)
                cv.set(pxe, py_, HIGHLIGHT + 6)
                if lids == 'half':
                    cv.paint(Mask.rect(ix - 3, eye_y - 2, 7, 2), SKIN + 4)
                    cv.hline(ix - 3, ix + 3, eye_y - 1, SKIN_LINE)
                else:
                    cv.paint(Mask.path([(ex - 3.5, eye_y - 0.5), (ex - 1, eye_y - 2), (ex + 3.5, eye_y - 1)], 1),
                             SKIN_LINE)
        # the bushy brow, flaring up and out
        by = eye_y - 6.5 + brow_dy
        inner = by + (1 if frame in (7, 8) else 0)
        outer = by - 0.5 + (2 if frame == 4 and side > 0 else 0)
        brow = Mask.path([(ex - side * 4.0, inner + 0.6), (ex - side * 1, by - 0.4), (ex + side * 2.5, by - 0.4),
                          (ex + side * 4.8, outer + 0.2)], 2.3)
        cv.paint(brow, lambda x, y: GREY + (7 if (x * 3 + y) % 4 == 0 else 5))
        cv.paint(brow.side(0, 1), GREY + 1)
        cv.set(int(ex + side * 5.2), int(outer) - 1, GREY + 6)
    # spectacles: round brass rims, a bridge, arms to the ears
    for side in (-1, 1):
        ex = cx + side * 6.5
        rim = Mask.ellipse(ex, eye_y, 5.2, 4.4) - Mask.ellipse(ex, eye_y, 4.3, 3.5)
        cv.paint(rim, lambda x, y, e=ex: BRASS + (6 if y < eye_y - 1 and x < e else (2 if y > eye_y + 1 else 4)))
        g = 2 if frame == 8 else 1
        gx = int(ex) + 1
        for k in range(g + 1):
            cv.set(gx + k, eye_y + 2 - k, HIGHLIGHT + 5)
        cv.hline(min(cx + side * 11, cx + side * 15), max(cx + side * 11, cx + side * 15), eye_y - 1, BRASS + 3)
    cv.hline(cx - 1, cx + 1, eye_y - 2, BRASS + 5)
    # the nose: big and round, rosy at the tip
    nose = Mask.ellipse(cx + 0.5, 32.2, 3.9, 3.3) | Mask.rect(cx - 1, 27, 3, 5)
    cv.paint(nose, shaded(nose, SKIN, 2.6, 6.8, light=(-0.8, -0.5)))
    cv.paint(Mask.ellipse(cx + 1, 33, 2.4, 1.8), lambda x, y: mix(cv.get(x, y), ROSE + 5, 0.45, x, y))
    cv.paint(nose.side(1, 0), SKIN + 1)
    cv.paint(nose.side(0, 1), SKIN_LINE)
    cv.set(cx - 1, 31, SKIN + 7)
    cv.set(cx - 2, 32, HIGHLIGHT + 3)
    cv.set(cx - 2, 35, SKIN + 1)
    cv.set(cx + 3, 35, SKIN + 1)
    # the walrus moustache, drooping at the ends
    mous = Mask.poly([(cx - 9, 40), (cx - 7, 36.5), (cx - 3, 35.4), (cx, 36.2), (cx + 4, 35.4), (cx + 8, 36.5),
                      (cx + 10, 40), (cx + 7, 39), (cx + 3, 38.3), (cx, 38.8), (cx - 3, 38.3), (cx - 6, 39)])
    cv.paint(mous, lambda x, y: tone(GREY, 6.6 - (x - cx + 9) * 0.2 - (y - 35) * 0.3
                                     + (0.6 if (x * 2 + y) % 3 == 0 else 0), x, y))
    cv.paint(mous.side(0, 1), GREY + 1)
    cv.set(cx, 36, GREY + 3)
    # the mouth
    mouth(cv, cx, frame)


def mouth(cv, cx, frame):
    """Under the moustache, rows 39 to 45 of the screen."""
    lip = SKIN + 1
    dark = RED + 0
    tongue = ROSE + 4
    teeth = HIGHLIGHT + 1
    top = 40
    if frame in (9, 7, 8):
        # closed; a contented little smile at rest, a pout while reading
        cv.hline(cx - 3, cx + 4, top, lip - 1)
        if frame == 9:
            cv.set(cx - 4, top - 1, lip - 1)
            cv.set(cx + 5, top - 1, lip - 1)
        else:
            cv.set(cx - 4, top + 1, lip)
            cv.set(cx + 5, top + 1, lip)
        cv.hline(cx - 2, cx + 3, top + 1, ROSE + 5)
        cv.hline(cx - 1, cx + 2, top + 2, SKIN + 6)
    elif frame == 1:
        cv.hline(cx - 3, cx + 4, top, dark)
        cv.hline(cx - 2, cx + 3, top + 1, dark)
        cv.hline(cx - 1, cx + 2, top, teeth)
        cv.hline(cx - 2, cx + 3, top + 2, ROSE + 5)
        cv.set(cx - 4, top, lip)
        cv.set(cx + 5, top, lip)
    elif frame == 2:
        m = Mask.ellipse(cx + 0.5, top + 1.8, 4.2, 2.9)
        cv.paint(m, dark)
        cv.paint(Mask.rect(cx - 2, top + 3, 5, 1), tongue)
        cv.paint(Mask.rect(cx - 2, top - 1, 6, 1), teeth)
        cv.paint(m.side(0, 1), ROSE + 4)
        cv.hline(cx - 2, cx + 3, top + 5, SKIN + 6)
    elif frame == 3:
        m = Mask.ellipse(cx + 0.5, top + 1.2, 2.4, 2.4)
        ring = m.grow() - m
        cv.paint(ring, ROSE + 4)
        cv.paint(ring.side(0, 1), lip)
        cv.paint(m, dark)
        cv.set(cx, top + 2, tongue)
    elif frame == 4:
        m = Mask.poly([(cx - 5.5, top - 0.5), (cx + 6.5, top - 0.5), (cx + 5, top + 2.5), (cx - 4, top + 2.5)])
        cv.paint(m, dark)
        cv.paint(Mask.rect(cx - 4, top, 9, 1), teeth)
        cv.paint(Mask.rect(cx - 2, top + 2, 5, 1), HIGHLIGHT + 0)
        cv.set(cx - 6, top - 1, lip)
        cv.set(cx + 7, top - 1, lip)
        cv.hline(cx - 3, cx + 4, top + 3, ROSE + 4)
        cv.hline(cx - 1, cx + 2, top + 4, SKIN + 6)
    elif frame == 5:
        m = Mask.ellipse(cx + 0.5, top + 1.0, 3.8, 1.9)
        cv.paint(m, dark)
        cv.paint(Mask.rect(cx - 2, top, 5, 1), teeth)
        cv.paint(m.side(0, 1), ROSE + 4)
        cv.hline(cx - 1, cx + 2, top + 3, SKIN + 6)
    elif frame == 6:
        # lips pressed together on an "m", a little puffed
        cv.paint(Mask.ellipse(cx + 0.5, top + 0.8, 4.6, 1.6), ROSE + 4)
        cv.hline(cx - 4, cx + 5, top, lip - 1)
        cv.hline(cx - 1, cx + 2, top + 2, SKIN + 6)


def build():
    bg = Canvas(fill=0)
    # nothing here is to be used: the office is a setting for him and the
    # will, so what surrounds them is soft and close to the wall's colour
    wall(bg)
    fading(window, hue=None, depth=0.45)(bg)
    fading(diploma, hue=0.0, depth=0.5)(bg)
    fading(bookcase, hue=None, depth=0.25)(bg)
    body(bg)
    head(bg, 9)
    desk(bg)
    for hx in (47, 273):        # the drawer handles: a brass glint, not a pull
        fade_rect(bg, hx - 6, 108, 13, 8, hue=0.0, depth=0.5, under=MAHOGANY + 3)
    fading(files, hue=None, depth=0.2)(bg)
    fading(lamp, hue=None, depth=0.35)(bg)
    will(bg)
    nameplate(bg)
    # rows under the room view are never shown
    bg.rect(0, VIEW_H, W, 200 - VIEW_H, 0)
    layers = [('background', bg)]
    for f in range(1, 10):
        cv = bg.copy()
        head(cv, f)
        layers.append(('frame-head-%d' % f, cv.diff(bg, HEAD_RECT), f != 9))
    return layers


def main():
    write_svg(os.path.join(out_dir(__file__), 'anwalt.svg'),
              generated("The notary's office, rooms 1 and 2, and his talking head.", 'anwalt.py'),
              [canvas_layer(*entry) for entry in build()])


if __name__ == '__main__':
    main()
