#!/usr/bin/env python3
"""Paints the car ride into the traffic jam (room 16) and writes auto.svg
beside this file.

    python3 assets/rooms/auto.py

auto.lbm is both pictures of the room. Layer `background` (rows 0-127) is
the motorway seen steeply from above: three lanes each way, the central
reservation, verges with bushes, and the hero in his yellow convertible,
alone on the road for one second. Then the game drops 90 cars anywhere on
it, up to the top rows and in no order of size, so the road is seen flat
and the four cars stand for four kinds of vehicle, not for distance. The
layers `frame-car-0` to `frame-car-3` are drawn in sheet coordinates where
CAR_RECTS keeps them (rows 144-175): a small red hatchback, a blue saloon, a
white camper van and a lorry, all heading right, seen from above with their
near side.
"""

import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from artkit import (BRICK, COOL_DK, DEEP_BLUE, DEEP_LEAF, EMERALD, GREY_DK, HAIR, HIGHLIGHT, LEAF,  # noqa: E402
                    NEAR_BLACK, ORANGE, RED, SAND, SKIN, SKY, STEEL, STONE, VIEW_H, W, YELLOW,
                    Canvas, canvas_layer, frames, generated, Mask, mix, out_dir, shaded,
                    text_width, tiled_noise, tone, write_svg)

CAR_RECTS = [rect for _, rect in sorted(frames('car').items())]

# The road, top to bottom: verge, three lanes, the reservation, three lanes, verge.
VERGE_TOP = (0, 14)
UPPER = (15, 63)          # the carriageway heading left
RESERVATION = (64, 72)
LOWER = (73, 121)         # heading right, the hero's side
VERGE_BOTTOM = (122, VIEW_H)
LANE = 16


# ---------------------------------------------------------------------------
# The road


def asphalt(cv, y0, y1):
    grain = tiled_noise(161, 3)
    wear = tiled_noise(162, 12)
    for y in range(y0, y1 + 1):
        for x in range(W):
            lane_y = (y - y0) % LANE
            # two lighter tyre tracks in every lane
            track = 0.5 if lane_y in (4, 5, 11, 12) else 0.0
            v = 4.4 + track + (grain(x, y) - 0.5) * 0.7 + (wear(x * 0.4, y) - 0.5) * 0.6
            cv.set(x, y, tone(GREY_DK, v, x, y))
    # a little lighter grit
    rng = random.Random(y0)
    for _ in range((y1 - y0) * 8):
        x, y = rng.randrange(W), rng.randint(y0, y1)
        cv.set(x, y, GREY_DK + 7)


def markings(cv, y0, y1, offset):
    """Solid edge lines, dashed lane lines."""
    for y in (y0, y1):
        cv.hline(0, W - 1, y, HIGHLIGHT + 1)
    for k in (1, 2):
        y = y0 + k * LANE
        for x in range(-offset, W, 24):
            cv.hline(max(0, x), min(W - 1, x + 11), y, STONE + 6)


def verge(cv, y0, y1, top):
    """Grass with bushes seen from above, a guard rail along the road."""
    grain = tiled_noise(171 + y0, 4)
    for y in range(y0, y1):
        for x in range(W):
            cv.set(x, y, tone(LEAF, 3.2 + (grain(x, y) - 0.5) * 1.6, x, y))
    rng = random.Random(y0 + 7)
    # bushes, rounded clumps lit from the upper left
    x = rng.randint(-6, 10)
    while x < W + 6:
        r = rng.uniform(3.0, 5.5)
        cy = (y0 + 3 if top else y1 - 3) + rng.uniform(-1.5, 1.5)
        bush = Mask.ellipse(x, cy, r * 1.3, r)
        cv.paint(bush, shaded(bush, DEEP_LEAF, 1.5, 5.5, light=(-0.7, -0.7)))
        for _ in range(4):
            # cut toward zero: a leaf just left of the picture still shows in column 0
            cv.set(int(x + rng.uniform(-r, r)), int(cy + rng.uniform(-r * 0.6, 0)), DEEP_LEAF + 6)
        x += rng.randint(12, 30)
    # the guard rail: a grey strip on posts, along the road's edge
    ry = y1 - 2 if top else y0 + 1
    cv.hline(0, W - 1, ry, STEEL + 5)
    cv.hline(0, W - 1, ry + 1, STEEL + 3)
    for px_ in range(3, W, 10):
        cv.set(px_, ry + 1, STEEL + 1)
        cv.set(px_, ry + 2 if top else ry - 1, GREY_DK + 3)


def reservation(cv):
    y0, y1 = RESERVATION
    grain = tiled_noise(181, 4)
    for y in range(y0, y1 + 1):
        for x in range(W):
            cv.set(x, y, tone(LEAF, 2.8 + (grain(x, y) - 0.5) * 1.4, x, y))
    # the double guard rail in the middle
    for ry in (y0 + 2, y1 - 3):
        cv.hline(0, W - 1, ry, STEEL + 6)
        cv.hline(0, W - 1, ry + 1, STEEL + 3)
    for px_ in range(5, W, 10):
        cv.vline(px_, y0 + 3, y1 - 3, GREY_DK + 4)
    cv.hline(0, W - 1, y0, STONE + 5)
    cv.hline(0, W - 1, y1, STONE + 5)


def sign(cv):
    """A blue motorway sign on the far verge, leaning back so it can be
    read from above: the way south."""
    label = 'München'
    tw = text_width(label)
    x0, y0 = 236, 2
    w, h = tw + 22, 10
    # posts
    cv.vline(x0 + 4, y0 + h, VERGE_TOP[1] - 1, STEEL + 2)
    cv.vline(x0 + w - 5, y0 + h, VERGE_TOP[1] - 1, STEEL + 2)
    board = Mask.rect(x0, y0, w, h)
    cv.paint(board, lambda x, y: tone(DEEP_BLUE, 4.4 - (y - y0) * 0.1, x, y))
    cv.paint(board.edge(), HIGHLIGHT + 1)
    cv.text(x0 + 3, y0 + 1, label, HIGHLIGHT + 2)
    # an arrow pointing on
    cv.paint(Mask.poly([(x0 + w - 12, y0 + 3), (x0 + w - 6, y0 + 5), (x0 + w - 12, y0 + 7)]), HIGHLIGHT + 2)
    cv.hline(x0 + w - 17, x0 + w - 12, y0 + 5, HIGHLIGHT + 2)


# ---------------------------------------------------------------------------
# Vehicles seen steeply from above: the roof, the near side below it,
# wheels at the bottom edge, lights at the front (right).


def wheels(cv, xs, y_bottom, r=2):
    for wx in xs:
        cv.paint(Mask.rect(wx - r, y_bottom - 2, 2 * r + 1, 3), NEAR_BLACK)
        cv.hline(wx - r + 1, wx + r - 1, y_bottom - 1, GREY_DK + 4)
        cv.set(wx, y_bottom - 1, STEEL + 5)


def body_shape(x0, y0, w, h, nose=3, tail=2):
    """A car body: a rectangle with rounded corners, a little narrower at
    the tail and the nose."""
    m = Mask.rect(x0 + 1, y0, w - 2, h) | Mask.rect(x0, y0 + 1, w, h - 2)
    cut = Mask()
    for k in range(nose):
        cut = cut | Mask.rect(x0 + w - 1 - k, y0, 1, nose - k) | Mask.rect(x0 + w - 1 - k, y0 + h - (nose - k), 1, nose - k)
    for k in range(tail):
        cut = cut | Mask.rect(x0 + k, y0, 1, tail - k) | Mask.rect(x0 + k, y0 + h - (tail - k), 1, tail - k)
    return m - cut


def paint_body(cv, body, ramp, split, lo=2.0, hi=6.0):
    """The roof and bonnet in light, the near side below `split` darker."""
    x0, y0, x1, y1 = body.bbox()
    for x, y in body:
        if y < split:
            v = hi - (y - y0) / max(1.0, split - y0) * 1.0 - (x - x0) / max(1.0, x1 - x0) * 0.8
        else:
            v = lo + 1.2 - (y - split) / max(1.0, y1 - split) * 1.2
        cv.set(x, y, tone(ramp, v, x, y))
    cv.paint(body.edge(), ramp)
    cv.paint(Mask(p for p in body if p[1] == split), ramp + 1)


def hatchback(cv, x0, y0):
    """Car 0, 25 x 11: a small red hatchback."""
    w, h = 25, 11
    split = y0 + 6
    body = body_shape(x0, y0, w, h - 1, nose=2, tail=2)
    paint_body(cv, body, RED, split, 1.6, 5.6)
    # windows: a short roof with the windscreen toward the front
    roof = Mask.rect(x0 + 6, y0 + 1, 9, 5)
    cv.paint(roof, lambda x, y: tone(RED, 6.6 - (y - y0) * 0.3, x, y))
    cv.paint(roof.edge(), RED + 3)
    cv.paint(Mask.poly([(x0 + 15, y0 + 0.5), (x0 + 19, y0 + 1.5), (x0 + 19, y0 + 5.5), (x0 + 15, y0 + 6.5)]),
             SKY + 4)                                              # windscreen
    cv.paint(Mask.rect(x0 + 3, y0 + 1, 3, 5), SKY + 2)             # rear hatch window
    cv.paint(Mask.rect(x0 + 5, split + 1, 11, 2), COOL_DK + 5)     # side windows
    cv.vline(x0 + 10, split + 1, split + 2, RED + 2)
    cv.set(x0 + 16, y0 + 2, HIGHLIGHT + 4)
    wheels(cv, (x0 + 5, x0 + 19), y0 + h - 1, 2)
    cv.set(x0 + w - 1, split + 1, YELLOW + 7)
    cv.set(x0, split + 1, RED + 6)


def saloon(cv, x0, y0):
    """Car 1, 34 x 15: a blue saloon with a boot and a long bonnet."""
    w, h = 34, 15
    split = y0 + 8
    body = body_shape(x0, y0, w, h - 1, nose=3, tail=2)
    paint_body(cv, body, DEEP_BLUE, split, 2.0, 6.6)
    # the cabin: roof, windscreen and rear window
    cab = Mask.rect(x0 + 10, y0 + 2, 11, 5)
    cv.paint(cab, lambda x, y: tone(DEEP_BLUE, 7 - (y - y0 - 2) * 0.3, x, y))
    cv.paint(cab.edge(), DEEP_BLUE + 3)
    cv.paint(Mask.poly([(x0 + 21, y0 + 1.5), (x0 + 24.5, y0 + 2.5), (x0 + 24.5, y0 + 6.5), (x0 + 21, y0 + 7.5)]), SKY + 4)
    cv.paint(Mask.poly([(x0 + 10, y0 + 1.5), (x0 + 7.5, y0 + 2.5), (x0 + 7.5, y0 + 6.5), (x0 + 10, y0 + 7.5)]), SKY + 2)
    # bonnet and boot lines
    cv.vline(x0 + 28, y0 + 2, y0 + 6, DEEP_BLUE + 4)
    cv.vline(x0 + 4, y0 + 2, y0 + 6, DEEP_BLUE + 4)
    cv.set(x0 + 22, y0 + 2, HIGHLIGHT + 4)
    cv.paint(Mask.rect(x0 + 9, split + 1, 13, 3), COOL_DK + 5)
    cv.vline(x0 + 15, split + 1, split + 3, DEEP_BLUE + 2)
    cv.hline(x0 + 2, x0 + w - 3, split + 4, STEEL + 5)              # chrome strip
    wheels(cv, (x0 + 7, x0 + 26), y0 + h - 1, 3)
    cv.paint(Mask.rect(x0 + w - 2, split + 1, 2, 2), YELLOW + 7)
    cv.paint(Mask.rect(x0, split + 1, 1, 2), RED + 4)


def camper(cv, x0, y0):
    """Car 2, 56 x 26: a white camper van with a surfboard on the roof."""
    w, h = 56, 26
    split = y0 + 13
    body = body_shape(x0, y0, w, h - 2, nose=4, tail=2)
    paint_body(cv, body, STONE, split, 3.6, 7.0)
    # two-tone: the lower side in orange, the classic camper
    for x, y in body:
        if y > split + 5:
            cv.set(x, y, tone(ORANGE, 4.0 - (y - split - 5) * 0.3, x, y))
    cv.paint(body.edge(), STONE + 3)
    # the roof: a skylight and a surfboard
    cv.paint(Mask.rect(x0 + 18, y0 + 4, 8, 4), SKY + 3)
    board = Mask.ellipse(x0 + 30, y0 + 8, 18, 2.4)
    cv.paint(board, lambda x, y: tone(YELLOW, 5.5 - (y - y0 - 6) * 0.5, x, y))
    cv.paint(Mask.rect(x0 + 29, y0 + 6, 1, 5), RED + 4)
    # windscreen at the front
    cv.paint(Mask.rect(x0 + w - 8, y0 + 2, 4, split - y0 - 3), SKY + 4)
    cv.set(x0 + w - 7, y0 + 3, HIGHLIGHT + 4)
    # side windows with curtains
    for k in range(3):
        wx = x0 + 8 + k * 13
        cv.paint(Mask.rect(wx, split + 1, 10, 4), COOL_DK + 6)
        cv.paint(Mask.rect(wx, split + 1, 2, 4), RED + 5)
        cv.paint(Mask.rect(wx + 8, split + 1, 2, 4), RED + 5)
    cv.paint(Mask.rect(x0 + w - 11, split + 1, 6, 4), SKY + 3)
    wheels(cv, (x0 + 11, x0 + w - 12), y0 + h - 1, 4)
    cv.paint(Mask.rect(x0 + w - 2, split + 6, 2, 3), YELLOW + 7)
    cv.paint(Mask.rect(x0, split + 6, 1, 3), RED + 4)


def lorry(cv, x0, y0):
    """Car 3, 61 x 32: a lorry, a canvas-covered trailer behind a red cab."""
    w, h = 61, 32
    # the trailer
    split = y0 + 15
    trailer = body_shape(x0, y0, 44, h - 3, nose=1, tail=1)
    for x, y in trailer:
        if y < split:
            v = 5.6 - (y - y0) * 0.06 + (0.5 if (x - x0) % 8 == 0 else 0)
            cv.set(x, y, tone(SAND, v, x, y))
        else:
            v = 3.8 - (y - split) * 0.08 + (0.4 if (x - x0) % 8 == 0 else 0)
            cv.set(x, y, tone(SAND, v, x, y))
    cv.paint(trailer.edge(), SAND + 1)
    cv.hline(x0 + 1, x0 + 42, split, SAND + 2)
    # a company name on the canvas: a green stripe and a leaf
    cv.paint(Mask.rect(x0 + 4, split + 4, 36, 5), EMERALD + 3)
    cv.hline(x0 + 4, x0 + 39, split + 4, EMERALD + 5)
    cv.paint(Mask.ellipse(x0 + 10, split + 6.5, 2.6, 1.6), LEAF + 6)
    for k in range(4):
        cv.hline(x0 + 15 + k * 6, x0 + 19 + k * 6, split + 6, HIGHLIGHT + 2)
    # the chassis and the coupling
    cv.paint(Mask.rect(x0 + 2, y0 + h - 4, 56, 2), GREY_DK + 2)
    # the cab
    cab = body_shape(x0 + 45, y0 + 3, 16, h - 6, nose=3, tail=1)
    csplit = y0 + 13
    paint_body(cv, cab, RED, csplit, 1.8, 5.6)
    cv.paint(Mask.rect(x0 + 56, y0 + 5, 3, csplit - y0 - 5), SKY + 4)
    cv.set(x0 + 57, y0 + 5, HIGHLIGHT + 4)
    cv.paint(Mask.rect(x0 + 49, y0 + 5, 5, 6), RED + 6)                # roof spoiler
    cv.paint(Mask.rect(x0 + 50, csplit + 2, 7, 5), COOL_DK + 5)       # door window
    cv.set(x0 + 47, csplit + 3, STEEL + 6)                              # mirror
    cv.hline(x0 + 46, x0 + 59, csplit + 9, STEEL + 5)
    cv.paint(Mask.rect(x0 + w - 2, csplit + 8, 2, 3), YELLOW + 7)
    wheels(cv, (x0 + 8, x0 + 15, x0 + 36, x0 + 53), y0 + h - 1, 3)
    cv.paint(Mask.rect(x0, split + 10, 1, 3), RED + 4)


def convertible(cv, x0, y0):
    """The hero's yellow convertible, top down, the hero at the wheel (his
    brown hair and red jacket from above)."""
    w, h = 36, 15
    split = y0 + 8
    body = body_shape(x0, y0, w, h - 1, nose=3, tail=3)
    paint_body(cv, body, YELLOW, split, 2.0, 6.4)
    # the open cockpit: seats, the hero, the wheel
    cockpit = Mask.rect(x0 + 10, y0 + 2, 14, 6)
    cv.paint(cockpit, BRICK + 1)
    cv.paint(Mask.rect(x0 + 10, y0 + 2, 3, 6), BRICK + 3)                # rear seat
    cv.paint(Mask.ellipse(x0 + 18, y0 + 5.5, 2.6, 2.2), HAIR + 3)       # his head
    cv.set(x0 + 17, y0 + 4, HAIR + 5)
    cv.paint(Mask.rect(x0 + 15, y0 + 3, 2, 5), RED + 4)                  # shoulders
    cv.set(x0 + 20, y0 + 6, SKIN + 5)
    cv.vline(x0 + 22, y0 + 3, y0 + 7, COOL_DK + 2)                      # the wheel
    cv.paint(Mask.rect(x0 + 24, y0 + 2, 2, 6), SKY + 5)                 # windscreen
    cv.set(x0 + 24, y0 + 2, HIGHLIGHT + 5)
    cv.hline(x0 + 2, x0 + w - 3, split + 3, STEEL + 6)
    wheels(cv, (x0 + 7, x0 + 28), y0 + h - 1, 3)
    cv.paint(Mask.rect(x0 + w - 2, split + 1, 2, 2), HIGHLIGHT + 4)
    cv.paint(Mask.rect(x0, split + 1, 1, 2), RED + 4)
    # exhaust puffs behind him
    for k, (px_, py_, r) in enumerate(((x0 - 4, split + 3, 2.0), (x0 - 9, split + 1, 2.6), (x0 - 15, split - 1, 3.0))):
        puff = Mask.ellipse(px_, py_, r, r * 0.8)
        cv.paint(puff, lambda x, y, kk=k: mix(cv.get(x, y), STONE + 5 - kk, 0.6 - kk * 0.15, x, y))


def build():
    bg = Canvas(fill=0)
    verge(bg, VERGE_TOP[0], VERGE_TOP[1] + 1, True)
    asphalt(bg, UPPER[0], UPPER[1])
    markings(bg, UPPER[0], UPPER[1], 7)
    reservation(bg)
    asphalt(bg, LOWER[0], LOWER[1])
    markings(bg, LOWER[0], LOWER[1], 0)
    verge(bg, LOWER[1] + 1, VERGE_BOTTOM[1], False)
    sign(bg)
    convertible(bg, 118, LOWER[0] + LANE + 1)
    bg.rect(0, VIEW_H, W, 200 - VIEW_H, 0)
    layers = [('background', bg)]
    for k, (draw, rect) in enumerate(zip((hatchback, saloon, camper, lorry), CAR_RECTS)):
        x, y, w, h = rect
        cv = Canvas(clip=(x, y, w, h))
        draw(cv, x, y)
        layers.append(('frame-car-%d' % k, cv))
    return layers


def main():
    write_svg(os.path.join(out_dir(__file__), 'auto.svg'),
              generated('The car ride into the traffic jam, room 16.', 'auto.py'),
              [canvas_layer(*entry) for entry in build()])


if __name__ == '__main__':
    main()
