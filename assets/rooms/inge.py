#!/usr/bin/env python3
"""Paints Inge's shop (room 14) and writes inge.svg beside this file.

    python3 assets/rooms/inge.py

Layer `background` is the whole shop without Inge: the high shelf of expired
goods (hotspot 150), the three fire extinguishers on their wall bracket
(151 Halonifax, 152 a plain one, 153 CO2: their pieces are never drawn, so
they live here), the bell on the service counter (154), the till on the
checkout counter (155), the spray cream and the cream on the little shelf
(156, 157), the white and the recycled writing paper in the pigeonholes of
the counter (158, 159). `piece-160` is Inge herself, standing at the end of
the checkout counter, hands on her hips.

The floor is in two depths: in front of the checkout counter on the left
the hero stands from y 122 on, on the right from y 104 on; the counters'
fronts end just above those lines. The way out is the bottom edge.
"""

import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from artkit import (BLOND, BRASS, COOL_DK, DEEP_BLUE, DEEP_LEAF, EMERALD, GREY, GREY_DK, HIGHLIGHT,  # noqa: E402
                    LEAF, MOSS, NEAR_BLACK, ORANGE, PLASTER, RED, ROSE, SAND, SKIN, SKY, STEEL,
                    STONE, TEAL, VIEW_H, VIOLET, W, WARM_DK, WOOD, WOOD_DK, YELLOW, bevel, Canvas,
                    canvas_layer, darken, fading, generated, grained, hotspots, Mask, mix, out_dir,
                    piece_canvas, receding, shaded, text_width, threshold, tiled_noise, tone, write_svg)

ROOM = hotspots(150, 161)
OUTLINE = WARM_DK + 2

WALL_BASE = 96        # the back wall meets the floor (behind the counters)
LEFT_FRONT = 121      # the checkout counter's front ends here (the hero stands from 122)
RIGHT_FRONT = 103     # the service counter and the shelves end here (from 104)



# ---------------------------------------------------------------------------
# Walls and floor


def walls(cv):
    """Faded mint wallpaper with a small flower pattern above dark wood
    panelling: an old shop that has seen a lot."""
    grain = tiled_noise(91, 5)
    for y in range(0, WALL_BASE):
        for x in range(W):
            d = math.hypot((x - 50) / 280.0, (y - 0) / 140.0)
            v = 5.0 - 1.1 * d + (grain(x, y) - 0.5) * 0.3
            cv.set(x, y, tone(TEAL, v, x, y) if y < 70 else tone(WOOD_DK, 3.0 + (grain(x * 0.3, y * 2) - 0.5), x, y))
    # the pattern: tiny pink flowers with a leaf
    for y in range(6, 68, 10):
        for x in range(5 + (y // 10 % 2) * 7, W, 14):
            c = cv.get(x, y)
            if c is not None and TEAL <= c <= TEAL + 7:
                cv.set(x, y, ROSE + 5)
                cv.set(x + 1, y + 1, TEAL + max(0, c - TEAL - 2))
    # a stain where the roof once leaked
    for x, y in Mask.ellipse(300, 12, 12, 7):
        c = cv.get(x, y)
        if c is not None and TEAL <= c <= TEAL + 7 and threshold(x, y) < 0.5:
            cv.set(x, y, mix(c, SAND + 4, 0.6, x, y))
    # dado rail and panelling joints
    cv.hline(0, W - 1, 68, WOOD_DK + 6)
    cv.hline(0, W - 1, 69, WOOD_DK + 4)
    cv.hline(0, W - 1, 70, WOOD_DK + 1)
    for px_ in range(8, W, 26):
        cv.vline(px_, 72, WALL_BASE - 1, WOOD_DK + 1)
        cv.vline(px_ + 1, 72, WALL_BASE - 1, WOOD_DK + 4)


def floor(cv):
    """Old floorboards running into the room, worn lighter in the middle."""
    vpx, vpy = 160, -90
    grain = tiled_noise(93, 4)
    for y in range(WALL_BASE, VIEW_H):
        t = (y - WALL_BASE) / float(VIEW_H - WALL_BASE)
        for x in range(W):
            # which board: boards converge on the vanishing point
            u = vpx + (x - vpx) * (WALL_BASE - vpy) / float(y - vpy)
            board = int(math.floor(u / 13.0))
            frac = u / 13.0 - board
            v = 3.6 + t * 1.2 + ((board * 37) % 5) * 0.25 - abs(x - 170) / 300.0
            v += (grain(u * 0.8, y * 0.35 + board * 11) - 0.5) * 1.0
            if frac < 0.08:
                v = 1.6 + t
            cv.set(x, y, tone(WOOD, v, x, y))
    # the shadow line along the panelling
    cv.hline(0, W - 1, WALL_BASE, WOOD + 1)



def lamp(cv, cx):
    """A milk-glass ceiling lamp on a cord."""
    cv.vline(cx, 0, 4, GREY + 1)
    shade = Mask.ellipse(cx, 8, 6, 4) & Mask.rect(cx - 7, 4, 15, 5)
    cv.paint(shade, lambda x, y: tone(HIGHLIGHT, 4 - (x - cx + 6) * 0.3, x, y))
    cv.hline(cx - 6, cx + 6, 9, YELLOW + 7)
    cv.paint(shade.side(0, -1), STONE + 5)


# ---------------------------------------------------------------------------
# Shelves, counters and goods


def high_shelf(cv):
    """The shelf of expired goods (hotspot 150, 64..132 x 11..51): three
    boards on brackets, dusty tins, jars and boxes, a cobweb."""
    x0, x1 = 64, 132
    rng = random.Random(150)
    boards = [24, 38, 51]
    # back board in shadow
    cv.rect(x0, 11, x1 - x0 + 1, 40, WOOD_DK + 1)
    cv.vline(x0, 11, 51, WOOD_DK + 0)
    for by in boards:
        bottom = by
        top = by - 12
        x = x0 + 2
        while x < x1 - 3:
            kind = rng.choice(('tin', 'tin', 'jar', 'box', 'bottle'))
            if kind == 'tin':
                w, h = 5, 7
                col = rng.choice((RED, DEEP_BLUE, EMERALD, YELLOW))
                tin = Mask.rect(x, bottom - h, w, h)
                cv.paint(tin, lambda xx, yy, c=col: tone(c, 3.6 - (xx - x) * 0.5, xx, yy))
                cv.hline(x, x + w - 1, bottom - h, STEEL + 5)
                cv.hline(x, x + w - 1, bottom - h + 3, HIGHLIGHT + 1)
            elif kind == 'jar':
                w, h = 6, 8
                jar = Mask.rect(x, bottom - h + 1, w, h - 1) | Mask.rect(x + 1, bottom - h, w - 2, 1)
                cv.paint(jar, lambda xx, yy: tone(MOSS, 3.4 - (xx - x) * 0.3, xx, yy))
                cv.rect(x + 1, bottom - h - 1, w - 2, 2, RED + 3)
                cv.set(x + 1, bottom - h + 2, HIGHLIGHT + 2)
            elif kind == 'box':
                w, h = rng.choice(((8, 10), (7, 9), (9, 8)))
                col = rng.choice((ORANGE, SAND, ROSE, SKY))
                box = Mask.rect(x, bottom - h, w, h)
                cv.paint(box, lambda xx, yy, c=col: tone(c, 4.2 - (xx - x) * 0.2 - 0.8, xx, yy))
                bevel(cv, box, col + 5, col + 1)
                cv.hline(x + 2, x + w - 3, bottom - h + 3, col + 6)
            else:
                w, h = 3, 11
                cv.rect(x, bottom - h + 3, w, h - 3, DEEP_LEAF + 2)
                cv.rect(x + 1, bottom - h, 1, 3, DEEP_LEAF + 3)
                cv.set(x, bottom - h + 4, DEEP_LEAF + 5)
                cv.rect(x, bottom - h + 6, w, 2, PLASTER + 5)
            x += w + rng.choice((0, 1, 1, 2))
        # dust on top of everything
        for xx in range(x0 + 1, x1):
            c = cv.get(xx, top + 1)
            if c is not None and rng.random() < 0.3:
                cv.set(xx, top + 1, GREY + 4)
        board = Mask.rect(x0 - 1, by, x1 - x0 + 3, 3)
        cv.paint(board, lambda xx, yy: tone(WOOD_DK, 5.2 - (yy - by) * 1.5, xx, yy))
        cv.hline(x0 - 1, x1 + 1, by + 3, TEAL + 2)
    cv.rect(x0 - 1, 10, x1 - x0 + 3, 2, WOOD_DK + 5)
    # brackets
    for bx in (x0 + 3, x1 - 4):
        cv.paint(Mask.poly([(bx, 54), (bx + 2, 54), (bx + 2, 60)]), WOOD_DK + 3)
    # the sides
    cv.vline(x0 - 1, 10, 53, WOOD_DK + 4)
    cv.vline(x1 + 1, 10, 53, WOOD_DK + 2)
    # a cobweb in the top left corner
    for k in range(6):
        a = math.radians(k * 18)
        cv.paint(Mask.line((x0, 12), (x0 + math.cos(a) * 9, 12 + math.sin(a) * 9), 0.5), HIGHLIGHT + 0)
    for r in (3, 6):
        pts = [(x0 + math.cos(math.radians(a)) * r, 12 + math.sin(math.radians(a)) * r) for a in range(0, 91, 18)]
        cv.paint(Mask.path(pts, 0.5), HIGHLIGHT + 0)
    # the sign: "Sonderposten" would be too kind; a yellowed card with a date
    card = Mask.rect(108, 13, 16, 8)
    cv.paint(card, SAND + 6)
    cv.paint(card.side(0, 1) | card.side(1, 0), SAND + 3)
    cv.hline(110, 121, 15, WARM_DK + 5)
    cv.hline(110, 118, 17, WARM_DK + 5)
    cv.hline(112, 121, 19, RED + 3)


def extinguishers(cv):
    """The three fire extinguishers on a wall bracket (hotspots 151-153):
    the CO2 one squat and black with a horn (228..246 x 39..66), a plain red
    one (244..259 x 35..63), and 'Halonifax' in a loud yellow and green with
    a star (260..274 x 35..62)."""
    # the bracket board and its sign
    board = Mask.rect(224, 66, 54, 3)
    cv.paint(board, lambda x, y: tone(WOOD_DK, 5 - (y - 66) * 1.5, x, y))
    cv.hline(224, 277, 69, TEAL + 2)
    cv.paint(Mask.poly([(228, 69), (232, 69), (230, 74)]), WOOD_DK + 3)
    cv.paint(Mask.poly([(270, 69), (274, 69), (272, 74)]), WOOD_DK + 3)
    sign = Mask.rect(240, 24, 22, 8)
    cv.paint(sign, RED + 3)
    bevel(cv, sign, RED + 5, RED + 1)
    # a flame pictogram on the sign
    cv.paint(Mask.poly([(247, 30), (249, 25), (251, 28), (252, 26), (254, 30)]), HIGHLIGHT + 2)
    cv.hline(243, 245, 28, HIGHLIGHT + 2)
    cv.hline(256, 259, 28, HIGHLIGHT + 2)

    def bottle(x0, y0, w, h, ramp, lo, hi, neck=3):
        body = Mask.rect(x0, y0 + 3, w, h - 3) | Mask.ellipse(x0 + w / 2.0, y0 + 3.5, w / 2.0, 2.5)
        cv.paint(body, lambda x, y: tone(ramp, hi - (x - x0) / float(w) * (hi - lo) + (0.8 if x - x0 == 1 else 0), x, y))
        cv.paint(body.edge(), ramp + 0 if ramp != RED else RED + 0)
        # the valve and handle
        cv.rect(int(x0 + w / 2.0) - 1, y0 - 1, 3, 3, STEEL + 4)
        cv.hline(int(x0 + w / 2.0) - 2, int(x0 + w / 2.0) + 3, y0 - 2, STEEL + 6)
        return body

    # 153, CO2: black, squat, with its horn
    bottle(229, 44, 11, 22, GREY_DK, 3.0, 6.6)
    cv.paint(Mask.rect(229, 52, 11, 5), HIGHLIGHT + 1)
    tiny(cv, 229, 53, 'CO2', COOL_DK + 1)
    cv.paint(Mask.path([(236, 43), (241, 42), (243, 46), (244, 56)], 1.2), COOL_DK + 2)
    horn = Mask.poly([(242, 55), (246, 55), (245, 64), (243, 64)])
    cv.paint(horn, GREY + 1)
    cv.paint(horn.side(-1, 0), GREY + 4)
    # 152: the plain red one
    bottle(246, 38, 11, 25, RED, 2.0, 5.0)
    cv.paint(Mask.rect(247, 47, 9, 8), HIGHLIGHT + 2)
    for ly in (49, 51, 53):
        cv.hline(248, 254, ly, STONE + 4)
    cv.paint(Mask.path([(253, 37), (258, 40), (258, 50)], 1), COOL_DK + 2)
    # 151, Halonifax: yellow, a green band and a star, a big nozzle
    bottle(261, 37, 11, 25, YELLOW, 3.0, 6.2)
    cv.paint(Mask.rect(261, 45, 11, 5), EMERALD + 4)
    cv.hline(261, 271, 45, EMERALD + 6)
    star = [(266, 53), (267, 55), (269, 55), (267.5, 56.5), (268.5, 58.5), (266, 57.2), (263.5, 58.5), (264.5, 56.5),
            (263, 55), (265, 55)]
    cv.paint(Mask.poly(star), RED + 4)
    cv.paint(Mask.path([(268, 36), (273, 38), (274, 44)], 1), COOL_DK + 2)
    cv.rect(272, 44, 3, 4, COOL_DK + 1)


TINY = {   # a 3 x 3 pixel hand for labels too small for the game's font
        'C': ['###', '#..', '###'], 'O': ['###', '#.#', '###'], '2': ['##.', '.#.', '.##'],
}


def tiny(cv, x, y, s_, c):
    for ch in s_:
        rows = TINY[ch]
        for dy, row in enumerate(rows):
            for dx, k in enumerate(row):
                if k == '#':
                    cv.set(x + dx, y + dy, c)
        x += len(rows[0]) + 1


def odds_and_ends(cv):
    """What fills the walls: a photograph of Inge when young, a strip of
    flypaper."""
    # the photograph in an oval frame
    fr = Mask.ellipse(30, 22, 9, 11)
    cv.paint(fr, lambda x, y: tone(BRASS, 5 - (y - 11) * 0.12, x, y))
    inner = Mask.ellipse(30, 22, 7, 9)
    cv.paint(inner, lambda x, y: tone(SAND, 5.6 - (y - 13) * 0.12, x, y))
    cv.paint(Mask.ellipse(30, 19, 3, 3.4), SAND + 3)
    cv.paint(Mask.ellipse(30, 16.5, 3.6, 2.0), SAND + 1)
    cv.paint(Mask.ellipse(30, 28, 5, 3.6) & inner, SAND + 2)
    cv.paint(fr.side(0, 1) | fr.side(1, 0), BRASS + 1)
    cv.paint(Mask.path([(27, 11), (30, 8), (33, 11)], 0.6), BRASS + 2)
    # flypaper from the ceiling, with its catch
    cv.vline(48, 0, 3, GREY + 2)
    cv.rect(47, 4, 3, 24, YELLOW + 4)
    cv.vline(47, 4, 27, YELLOW + 6)
    for fy in (9, 15, 22):
        cv.set(48, fy, NEAR_BLACK)
        cv.set(47 + fy % 2, fy + 1, NEAR_BLACK)


def barrel_and_broom(cv):
    """A closed barrel and a broom by the service counter."""
    # a barrel of pickles
    x0, x1 = 232, 252
    darken(cv, Mask.poly([(x0, RIGHT_FRONT), (x1 + 1, RIGHT_FRONT), (x1 + 5, 106), (x0 + 2, 106)]), WOOD, 2)
    barrel = Mask.rect(x0 + 1, 80, x1 - x0 - 1, 23) | Mask.rect(x0, 84, x1 - x0 + 1, 15)
    cv.paint(barrel, lambda x, y: tone(WOOD, 4.8 - abs(x - (x0 + 8)) * 0.28 + (0.6 if (x - x0) % 5 == 0 else 0), x, y))
    cv.paint(barrel.edge(), WOOD + 1)
    for hy in (83, 98):
        cv.hline(x0, x1, hy, STEEL + 2)
        cv.hline(x0, x1, hy + 1, STEEL + 4)
    lid = Mask.ellipse((x0 + x1) / 2.0, 80, (x1 - x0) / 2.0, 2.0)
    cv.paint(lid, WOOD + 5)
    cv.paint(lid.side(0, 1), WOOD + 2)
    # a broom leaning on the wall
    cv.paint(Mask.line((266, 70), (262, 100), 1.2), WOOD + 5)
    bristles = Mask.poly([(259, 98), (265, 98), (267, 103), (257, 103)])
    cv.paint(bristles, lambda x, y: SAND + (5 if x % 2 else 3))


def checkout_counter(cv):
    """The checkout counter on the left (x 36..105, top y 82, front down to
    y 121): a wooden top, a panelled front, pigeonholes at its right end with
    the white writing paper (hotspot 158, 85..98 x 86..95) and the recycled
    paper with the eco label (159, 80..91 x 95..103)."""
    x0, x1, top = 36, 105, 82
    # the top, seen from a little above
    surf = Mask.rect(x0, top, x1 - x0 + 1, 4)
    cv.paint(surf, grained(WOOD, 5.2, 101, stretch=(0.2, 2), amp=1.0))
    cv.hline(x0, x1, top, WOOD + 7)
    cv.hline(x0, x1, top + 4, WOOD + 2)
    cv.hline(x0, x1, top + 5, WOOD_DK + 1)
    front = Mask.rect(x0, top + 5, x1 - x0 + 1, LEFT_FRONT - top - 4)
    cv.paint(front, grained(WOOD_DK, 3.6, 102, stretch=(1.4, 0.12), amp=1.0, slope=(-0.006, 0)))
    cv.paint(front.side(-1, 0), WOOD_DK + 6)
    cv.paint(front.side(1, 0), WOOD_DK + 1)
    cv.hline(x0, x1, LEFT_FRONT, WOOD_DK + 0)
    # two raised panels
    for px0 in (40, 58):
        p = Mask.rect(px0, top + 10, 15, 26)
        bevel(cv, p, WOOD_DK + 6, WOOD_DK + 1)
        cv.paint(p.shrink(), grained(WOOD_DK, 4.2, 103 + px0, stretch=(1.4, 0.12), amp=0.8))
    # the pigeonholes
    holes = Mask.rect(77, 85, 24, 20)
    cv.paint(holes, WOOD_DK + 1)
    cv.paint(holes.side(-1, 0) | holes.side(0, -1), WOOD_DK + 0)
    cv.hline(77, 100, 95, WOOD_DK + 5)
    cv.hline(77, 100, 104, WOOD_DK + 5)
    cv.vline(100, 85, 104, WOOD_DK + 5)
    # white paper: a crisp stack with a band round it
    wp = Mask.rect(85, 88, 14, 7)
    cv.paint(wp, lambda x, y: HIGHLIGHT + (3 if (y - 88) % 2 == 0 else 1))
    cv.paint(wp.side(1, 0), STONE + 5)
    cv.vline(91, 88, 94, SKY + 3)
    cv.vline(92, 88, 94, SKY + 4)
    cv.hline(85, 98, 87, HIGHLIGHT + 5)
    # recycled paper: greyish, the blue eco label with its little figure
    rp = Mask.rect(80, 97, 12, 7)
    cv.paint(rp, lambda x, y: tone(STONE, 5.2 if (y - 97) % 2 == 0 else 4.6, x, y))
    cv.hline(80, 91, 96, STONE + 6)
    label = Mask.ellipse(86, 100.5, 2.6, 2.6)
    cv.paint(label, DEEP_BLUE + 5)
    cv.set(86, 100, HIGHLIGHT + 3)
    cv.set(85, 101, HIGHLIGHT + 3)
    cv.set(87, 101, HIGHLIGHT + 3)
    cv.set(86, 102, HIGHLIGHT + 3)
    cv.paint(Mask.ellipse(86, 100.5, 3.4, 3.4) - Mask.ellipse(86, 100.5, 2.6, 2.6), EMERALD + 4)


def till(cv):
    """The till (hotspot 155, 53..78 x 64..82): an old brass cash register
    with a row of keys, a crank and the price flags in its window."""
    x0, y0, x1, y1 = 53, 64, 78, 82
    body = Mask.poly([(x0 + 2, y0 + 6), (x1 - 3, y0 + 6), (x1 - 1, y1 - 3), (x0, y1 - 3)])
    cv.paint(body, lambda x, y: tone(BRASS, 5.4 - (x - x0) / 9.0 - (y - y0) * 0.06, x, y))
    cv.paint(body.edge(), BRASS + 0)
    # the drawer
    drawer = Mask.rect(x0, y1 - 3, x1 - x0, 3)
    cv.paint(drawer, BRASS + 2)
    cv.hline(x0, x1 - 1, y1 - 3, BRASS + 5)
    cv.hline(x0 + 10, x0 + 14, y1 - 2, BRASS + 6)
    cv.hline(x0, x1 - 1, y1 - 1, BRASS + 0)
    # the window with the flags on top
    win = Mask.rect(x0 + 6, y0, 12, 6)
    cv.paint(win, BRASS + 3)
    cv.paint(Mask.rect(x0 + 7, y0 + 1, 10, 4), COOL_DK + 1)
    for k, c in enumerate((HIGHLIGHT + 2, HIGHLIGHT + 2, RED + 4)):
        cv.rect(x0 + 8 + k * 3, y0 + 2, 2, 2, c)
    cv.hline(x0 + 6, x0 + 17, y0, BRASS + 6)
    # rows of keys
    for row in range(3):
        for k in range(6):
            kx = x0 + 4 + k * 3 + row
            ky = y0 + 8 + row * 2
            cv.set(kx, ky, HIGHLIGHT + 3 if (k + row) % 4 else RED + 4)
            cv.set(kx, ky + 1, BRASS + 1)
    # the crank on the side
    cv.paint(Mask.line((x1 - 2, y0 + 10), (x1, y0 + 7), 1), STEEL + 4)
    cv.rect(x1 - 1, y0 + 6, 2, 2, HIGHLIGHT + 1)


def fresh_shelf(cv):
    """A small shelf right of the counter (x 104..140) with the cream
    cartons (hotspot 157, 108..125 x 81..90) and the spray cream (156,
    127..134 x 78..89) on its middle board, eggs and jars above, a crate below."""
    x0, x1 = 104, 140
    darken(cv, Mask.poly([(x0, 102), (x1 + 1, 102), (x1 + 5, 105), (x0 + 2, 105)]), WOOD, 2)
    back = Mask.rect(x0, 56, x1 - x0 + 1, RIGHT_FRONT - 56)
    cv.paint(back, WOOD_DK + 1)
    for by in (70, 90, 102):
        cv.rect(x0, by, x1 - x0 + 1, 2, WOOD_DK + 5)
        cv.hline(x0, x1, by, WOOD_DK + 6)
        cv.hline(x0, x1, by + 2, WOOD_DK + 0)
    cv.vline(x0, 56, RIGHT_FRONT, WOOD_DK + 5)
    cv.vline(x1, 56, RIGHT_FRONT, WOOD_DK + 3)
    cv.rect(x0 - 1, 54, x1 - x0 + 3, 2, WOOD_DK + 5)
    # the cream: two cartons, white with a blue top and a cow
    for cx_ in (108, 117):
        carton = Mask.rect(cx_, 83, 8, 7)
        cv.paint(carton, lambda x, y, c0=cx_: HIGHLIGHT + (2 if x - c0 < 5 else 0))
        roof = Mask.poly([(cx_, 83), (cx_ + 4, 81), (cx_ + 8, 83)])
        cv.paint(roof, DEEP_BLUE + 5)
        cv.paint(carton.side(1, 0), STONE + 5)
        cv.rect(cx_ + 2, 85, 3, 2, DEEP_BLUE + 4)
        cv.set(cx_ + 3, 87, NEAR_BLACK)
    # the spray cream: a tall can with a nozzle cap
    can = Mask.rect(128, 81, 6, 9)
    cv.paint(can, lambda x, y: tone(STEEL, 6.2 - (x - 128) * 0.8, x, y))
    cv.rect(128, 84, 6, 3, ROSE + 4)
    cv.hline(128, 133, 84, ROSE + 6)
    cap = Mask.rect(129, 78, 4, 3)
    cv.paint(cap, RED + 4)
    cv.set(129, 78, RED + 6)
    cv.paint(can.side(0, 1), STEEL + 2)


def fresh_shelf_stock(cv):
    """What stands on the fresh shelf besides the cream: eggs and pickles
    above, potatoes below, only there to be looked at."""
    # the top board: a box of eggs, a jar of pickles
    eggs = Mask.rect(107, 65, 14, 5)
    cv.paint(eggs, SAND + 3)
    for ex in range(108, 121, 3):
        cv.paint(Mask.ellipse(ex + 1, 65, 1.4, 1.6), PLASTER + 6)
    jar = Mask.rect(126, 60, 8, 10)
    cv.paint(jar, lambda x, y: tone(LEAF, 3.4 - (x - 126) * 0.3, x, y))
    cv.rect(126, 58, 8, 2, RED + 3)
    cv.set(127, 62, HIGHLIGHT + 2)
    # a crate of potatoes on the lowest board
    crate = Mask.rect(107, 94, 28, 8)
    cv.paint(crate, grained(WOOD, 4.2, 111, stretch=(0.3, 2), amp=1.0))
    cv.hline(107, 134, 97, WOOD + 2)
    for px_ in range(109, 133, 4):
        cv.paint(Mask.ellipse(px_, 93.5, 2.0, 1.5), SAND + 3)
        cv.set(px_ - 1, 93, SAND + 5)


def service_counter(cv):
    """The service counter (x 146..226, top y 74, front to y 103) with the
    bell (hotspot 154, 192..204 x 64..73), and nothing else on it that one
    might think to buy."""
    x0, x1, top = 146, 226, 74
    darken(cv, Mask.poly([(x0, RIGHT_FRONT), (x1 + 1, RIGHT_FRONT), (x1 + 5, 106), (x0 + 2, 106)]), WOOD, 2)
    surf = Mask.rect(x0, top, x1 - x0 + 1, 4)
    cv.paint(surf, grained(WOOD, 5.0, 121, stretch=(0.2, 2), amp=1.0))
    cv.hline(x0, x1, top, WOOD + 7)
    cv.hline(x0, x1, top + 4, WOOD_DK + 1)
    front = Mask.rect(x0, top + 5, x1 - x0 + 1, RIGHT_FRONT - top - 4)
    cv.paint(front, grained(WOOD_DK, 3.4, 122, stretch=(1.4, 0.12), amp=1.0, slope=(-0.004, 0)))
    cv.paint(front.side(-1, 0), WOOD_DK + 6)
    cv.paint(front.side(1, 0), WOOD_DK + 1)
    for px0 in range(x0 + 4, x1 - 14, 19):
        p = Mask.rect(px0, top + 9, 15, 15)
        bevel(cv, p, WOOD_DK + 6, WOOD_DK + 1)
    # a kick strip
    cv.hline(x0, x1, RIGHT_FRONT, WOOD_DK + 0)
    cv.hline(x0, x1, RIGHT_FRONT - 1, WOOD_DK + 2)
    # the bell: a brass dome on a black base, its button on top
    base = Mask.rect(193, 71, 11, 2)
    cv.paint(base, NEAR_BLACK)
    cv.hline(193, 203, 71, GREY + 1)
    dome = Mask.ellipse(198.5, 71, 5, 5) & Mask.rect(192, 66, 13, 5)
    cv.paint(dome, shaded(dome, BRASS, 2, 7, light=(-0.8, -0.6)))
    cv.paint(dome.edge(), BRASS + 1)
    cv.vline(198, 64, 65, STEEL + 5)
    cv.set(199, 64, STEEL + 3)
    cv.set(196, 67, HIGHLIGHT + 4)


def wall_sign(cv):
    """The shop's name on the wall over the service counter, a clock."""
    label = 'INGE'
    tw = text_width(label)
    x0, y0 = 186 - (tw + 14) // 2, 14
    w, h = tw + 14, 13
    board = Mask.rect(x0, y0, w, h)
    cv.paint(board, lambda x, y: tone(DEEP_LEAF, 3.4 - (y - y0) * 0.15, x, y))
    bevel(cv, board, BRASS + 5, BRASS + 1)
    cv.text(x0 + 7, y0 + 3, label, BRASS + 6)
    cv.set(x0 + 3, y0 + 6, BRASS + 5)
    cv.set(x0 + w - 4, y0 + 6, BRASS + 5)
    # the slogan on a paper strip under it
    strip = Mask.rect(x0 - 8, y0 + 16, w + 16, 5)
    cv.paint(strip, SAND + 6)
    cv.paint(strip.side(0, 1), SAND + 3)
    for k in range(x0 - 6, x0 + w + 6, 4):
        cv.hline(k, k + 2, y0 + 18, RED + 3)
    # a clock
    clock = Mask.ellipse(150, 36, 6, 6)
    cv.paint(clock, HIGHLIGHT + 2)
    cv.paint(clock.edge(), WOOD_DK + 3)
    cv.paint(Mask.line((150, 36), (150, 32), 0.8), NEAR_BLACK)
    cv.paint(Mask.line((150, 36), (153, 37), 0.8), NEAR_BLACK)
    for a in range(0, 360, 90):
        cv.set(150 + math.cos(math.radians(a)) * 4.5, 36 + math.sin(math.radians(a)) * 4.5, WOOD_DK + 3)


def everything_shelf(cv):
    """The tall shelf on the right: the shop's stock, in cartons."""
    x0, x1 = 280, 319
    darken(cv, Mask.poly([(x0, RIGHT_FRONT), (W, RIGHT_FRONT), (W, 107), (x0 + 3, 107)]), WOOD, 2)
    cv.rect(x0, 6, x1 - x0 + 1, RIGHT_FRONT - 6, WOOD_DK + 1)
    boards = [30, 56, 80, RIGHT_FRONT - 1]
    for by in boards:
        cv.rect(x0, by, x1 - x0 + 1, 2, WOOD_DK + 5)
        cv.hline(x0, x1, by, WOOD_DK + 6)
    cv.vline(x0, 6, RIGHT_FRONT, WOOD_DK + 5)
    cv.vline(x0 + 1, 6, RIGHT_FRONT, WOOD_DK + 3)
    cv.rect(x0 - 1, 4, x1 - x0 + 2, 2, WOOD_DK + 5)
    # the stock in its cartons, one kind of brown box on every board, so that
    # the shelf reads as the shop's store and not as goods one by one
    for by in boards:
        top = {30: 14, 56: 40, 80: 64}.get(by, by - 15)
        for k, bx in enumerate(range(x0 + 3, x1 - 8, 12)):
            h = by - top - (k % 2) * 3
            box = Mask.rect(bx, by - h, 11, h)
            cv.paint(box, lambda x, y, b=bx: tone(SAND, 3.6 - (x - b) * 0.12, x, y))
            cv.paint(box.side(1, 0), SAND + 2)
            cv.hline(bx, bx + 10, by - h, SAND + 5)
            cv.hline(bx + 2, bx + 8, by - h + h // 2, SAND + 2)


# ---------------------------------------------------------------------------
# Inge


# Inge in pixels: 23 columns from x 9, 66 rows from y 48.
INGE = [
    "..........ooo.....p....",  # 48  the bun, a pencil stuck in it
    ".........oHHho...p.....",
    "........oHHhhdo.p......",
    "........ohhhhdo........",
    ".........odddo.........",
    "......oooHHhhoooo......",
    ".....oHHHhhhhhhhdo.....",
    "....oHHhhhhhhhhhhdo....",
    "....ohhhSSSSSsshhdo....",  # 56
    "....ohSddSSSsddshho....",
    "...ohhSgegSSsgegkhdo...",
    "...ohSSggSSSsggsskho...",
    "...ocSScSSSkssscsko....",
    "....oSSSSSskssssko.....",
    ".....oSSSmmmmsssko.....",
    "......okSsssssko.......",  # 63
    ".......okssssko........",
    "......ovVokkovvo.......",
    "....oovVVAAAAAvvvuoo...",
    "...ovVVVoAaaaabovvvuo..",
    "..ovVVVovAaaaabvovvuuo.",
    "..ovVVo.ovAaaabvo.ovuuo",
    ".ovVVo..ovAaaabvo..ovuo",
    ".ovVo...ovAaaabvo..ovuo",  # 71  elbows out
    ".ovVo...ovAaaabvo..ovuo",
    "..ovVo..ovAaaabvo.ovuo.",
    "...ovSo.ovAaaabvooSko..",
    "....oSSoovAaaabvoSSko..",  # 75  hands on the hips
    ".....oSSvAAaaabbvSko...",
    "......okvVAAxaaabbvo...",
    "......ovVVAAAaaaabbvo..",
    "......ovVfAAaaaaabbvo..",
    ".....ovVVVAAaaaaabbvuo.",  # 80
    ".....ovVVAAabbbbabbvuo.",
    ".....ovVVAAabaaaabbvuo.",
    ".....ovVyAAabbbbabbvuo.",
    "....ovVVVAAaaaaaabbbvuo",
    "....ovVVVAAaaaaaabbbvuo",
    "....ovVVAAAaaaaaabbbvuo",  # 86
    "...ovVVVAAaaaaaaabbbvuo",
    "...ovVfVAAaaaaaaabbbvuo",
    "...ovVVVAAaaaaaaabbbvfo",
    "..ovVVVAAaaaaaaaabbbbvo",
    "..ovVVVAAaaaaaaaabbbbvo",  # 91
    "..ovVyVAAaaaaaaaabbbbvo",
    "..ovVVVbAaaaaaaabbbbbvo",
    "..ovVVVvbbbbbbbbbbvvvuo",
    "..ovVfVVvvvvvvfvvvvvuuo",
    "..ovVVVVvvvvvvvvvvvuuuo",
    "...oouuuuuuuuuuuuuuoo..",  # 97  the hem
    ".....oooooooooooooo....",
    ".......oSso.oSso.......",  # 99  legs
    ".......oSko.oSko.......",
    ".......oSko.oSko.......",
    ".......oSko.oSko.......",
    ".......oSko.oSko.......",
    ".......oSko.oSko.......",
    ".......oSko.oSko.......",
    ".......oSko.oSko.......",
    ".......oSko.oSko.......",
    ".......oSko.oSko.......",
    ".......oSko.oSko.......",
    "......ooSkoooSkoo......",
    ".....oRRRRroRRRRro.....",  # 111 slippers with pompoms
    ".....oRWRRroRRWRro.....",
    "......orrrro.orrrro....",
]
INGE_COLOURS = {
    'o': OUTLINE, 'H': BLOND + 6, 'h': BLOND + 4, 'd': BLOND + 2,
    'S': SKIN + 5, 's': SKIN + 4, 'k': SKIN + 2, 'c': ROSE + 5,
    'e': NEAR_BLACK, 'g': BRASS + 3, 'm': RED + 2,
    'V': VIOLET + 5, 'v': VIOLET + 3, 'u': VIOLET + 1, 'f': ROSE + 6, 'y': YELLOW + 6,
    'A': HIGHLIGHT + 3, 'a': HIGHLIGHT + 1, 'b': STONE + 5, 'x': RED + 4,
    'R': RED + 4, 'r': RED + 2, 'W': HIGHLIGHT + 4, 'p': YELLOW + 5,
}


def inge(cv):
    """Inge (hotspot 160, 9..31 x 48..113): a sturdy lady with a towering
    blonde bun and a pencil stuck in it, little glasses, rosy cheeks and a
    firm mouth, a flowered dress under a white apron with a pocket, hands on
    her hips, red slippers with pompoms."""
    for dy, row in enumerate(INGE):
        for dx, ch in enumerate(row):
            if ch != '.':
                cv.set(9 + dx, 48 + dy, INGE_COLOURS[ch])
    cv.set(27, 48, RED + 4)          # the pencil's tip


def doormat(cv):
    """The way out is behind us, along the bottom edge (hotspot 161): a coir
    mat on the threshold with chevrons pointing out of the shop."""
    x0, y0, w, h = ROOM[161]['rect']
    mat = Mask.rect(124, y0, 72, VIEW_H - y0)
    cv.paint(mat, lambda x, y: tone(SAND, 3.6 + ((x + y) % 2) * 0.6, x, y))
    cv.paint(mat.side(-1, 0) | mat.side(1, 0) | mat.side(0, -1), WARM_DK + 3)
    for cx in range(136, 190, 12):
        for k in range(4):
            cv.set(cx - 3 + k, y0 + 1 + k, SAND + 7)
            cv.set(cx + 3 - k, y0 + 1 + k, SAND + 7)


def build():
    bg = Canvas(fill=0)
    walls(bg)
    floor(bg)
    for lx in (90, 186, 280):
        lamp(bg, lx)
    # the sign, the shelf of stock on the right, the odds and ends on the
    # walls and what stands beside the goods one can buy are only there to be
    # looked at: they fade into the wall, the shelf boards and the floor
    # they stand on, so that what stays bright is what one can buy
    fading(wall_sign, hue=0.0, depth=0.5)(bg)
    high_shelf(bg)
    extinguishers(bg)
    fading(everything_shelf, hue=None, depth=0.25)(bg)
    fading(odds_and_ends, hue=0.0, depth=0.5)(bg)
    fading(barrel_and_broom, hue=None, depth=0.25)(bg)
    fresh_shelf(bg)
    fading(fresh_shelf_stock, hue=0.0, depth=0.5)(bg)
    service_counter(bg)
    # the floor left of the checkout counter, where Inge stands, gets her shadow
    darken(bg, Mask.ellipse(22, 113, 11, 2.2), WOOD, 2)
    checkout_counter(bg)
    till(bg)
    doormat(bg)
    bg.rect(0, VIEW_H, W, 200 - VIEW_H, 0)
    piece = piece_canvas(ROOM[160]['rect'])
    inge(piece)
    return [('background', bg), ('piece-160', piece)]


def main():
    write_svg(os.path.join(out_dir(__file__), 'inge.svg'),
              generated("Inge's shop, room 14.", 'inge.py'),
              [canvas_layer(*entry) for entry in build()])


if __name__ == '__main__':
    main()
