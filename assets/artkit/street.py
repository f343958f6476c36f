"""The town's streets and the garden: rendered walls, shop panes, paving
in perspective, the kerb and the road, doorways into the rooms behind,
signs, tiles and corner stones, and the writer of such a room (its canvases
written as rectangles of one colour, the rows below the room view black).
Layers may also carry ready SVG markup (the hero's own sprite)."""

import os
import random
import sys

from .paint import W, VIEW_H, below_view_black, darker, lighter, ramp_at, threshold, value_noise
from .project import generated, out_dir, text_width
from .svg import Document, block_paths


def plaster(cv, x, y, w, h, ramp, seed, level=0.6, grain=0.25, dabs=0.04):
    """A rendered wall: a dithered base tone with soft clouds and brush dabs."""
    noise = value_noise(seed, 5.0)
    rng = random.Random(seed)
    for yy in range(int(y), int(y + h)):
        for xx in range(int(x), int(x + w)):
            cv.set(xx, yy, ramp_at(ramp, level + grain * (noise(xx, yy) - 0.5), xx, yy))
    for _ in range(int(w * h * dabs)):
        xx = x + rng.randrange(int(w))
        yy = y + rng.randrange(int(h))
        cv.hline(xx, min(x + w - 1, xx + rng.randint(1, 3)), yy, rng.choice(ramp[1:-1] or ramp))


def shop_glass(cv, x, y, w, h, inside=None, tint=(29, 30, 31), streaks=(79, 78), seed=1):
    """A shop pane: the dark inside (or what inside() paints), a lighter sheen
    at the top where the sky is mirrored, two diagonal streaks of light."""
    rng = random.Random(seed)
    for yy in range(y, y + h):
        for xx in range(x, x + w):
            t = (yy - y) / float(max(1, h))
            cv.set(xx, yy, ramp_at(list(tint), 0.9 - t * 0.8, xx, yy))
    if inside:
        inside(cv)
    # the sheen along the top edge
    for xx in range(x, x + w):
        cv.set(xx, y, streaks[1])
        if threshold(xx, y + 1) < 0.5:
            cv.set(xx, y + 1, streaks[1])
    # streaks running down to the left, a broad one and a thin one
    n = max(1, w // 26)
    for k in range(n):
        sx = x + w * (k + 0.6) / n + rng.randint(-2, 2)
        length = min(h, 10 + w // 3)
        for i in range(length):
            fade = i / float(length)
            for dx, c in ((0, streaks[0]), (1, streaks[0]), (2, streaks[1]), (5, streaks[1])):
                px = int(sx + dx - i * 0.6)
                if x <= px < x + w and threshold(px, y + i) < 1.0 - fade:
                    cv.set(px, y + i, c)


def mirrored(cv, x0, y0, x1, y1, sheen, foot, period=52, width=12):
    """What a shop pane mirrors of the street, laid over what it shows:
    broad sheens of the lit fronts across the street running down to the
    left (sheen: edge and body colour) and the pavement along its foot (foot:
    the lower and the upper colour), so that the glass reads as glass and the
    display behind it as something far off."""
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            slant = ((x - x0) + (y - y0) * 0.8) % period
            if 4 <= slant < 4 + width:
                cv.set(x, y, sheen[0] if slant < 5 else sheen[1])
            if y > y1 - 5:
                cv.set(x, y, foot[0] if y > y1 - 3 else foot[1])


def pavement(cv, y0, y1, x0=0, x1=W, ramp=(204, 205, 206, 207), joint=203, vx=160.0, vy=-260.0,
             rows=None, slab=18, seed=5):
    """Concrete slabs in perspective between rows y0 and y1: the joints run
    to a vanishing point high above the street."""
    noise = value_noise(seed, 4.0)
    rng = random.Random(seed)
    for y in range(y0, y1):
        depth = (y - y0) / float(max(1, y1 - y0))
        for x in range(x0, x1):
            t = 0.42 + 0.2 * depth + 0.16 * (noise(x * 0.7, y * 1.4) - 0.5)
            cv.set(x, y, ramp_at(list(ramp), t, x, y))
    rows = rows or [y0]
    for y in rows:
        cv.hline(x0, x1 - 1, y, joint)
        if y + 1 < y1:
            cv.hline(x0, x1 - 1, y + 1, ramp[-1])
    edges = list(rows) + [y1]
    for i in range(len(edges) - 1):
        ya, yb = edges[i] + 1, edges[i + 1]
        off = (slab // 2) if i % 2 else 0
        for xs in range(-800, 1100, slab):
            xa = vx + (xs + off - vx) * (ya - vy) / (y0 - vy)
            xb = vx + (xs + off - vx) * (yb - vy) / (y0 - vy)
            if x0 - 10 < xa < x1 + 10:
                cv.stepped_line(xa, ya, xb, yb - 1, joint)
    for _ in range((x1 - x0) // 12):
        cv.set(rng.randrange(x0, x1), rng.randrange(y0 + 1, y1), rng.choice([ramp[0], joint]))


def kerb_and_road(cv, kerb_y, x0=0, x1=W, seed=7):
    """The kerb stone (top face and front face) and the asphalt below it."""
    noise = value_noise(seed, 2.0)
    cv.hline(x0, x1 - 1, kerb_y, 14)
    cv.hline(x0, x1 - 1, kerb_y + 1, 12)
    cv.hline(x0, x1 - 1, kerb_y + 2, 10)
    for x in range(x0 + 5, x1, 26):
        cv.vline(x, kerb_y, kerb_y + 2, 9)
    cv.hline(x0, x1 - 1, kerb_y + 3, 4)
    for y in range(kerb_y + 4, VIEW_H):
        for x in range(x0, x1):
            cv.set(x, y, ramp_at([5, 6, 7], 0.45 + 0.5 * (noise(x * 2, y * 2) - 0.5), x, y))


def street_depth(cv, base, kerb, x0=0, x1=W):
    """The light from the upper left on a pavement between the house fronts'
    foot (row base) and the kerb: the foot of the fronts in their own shadow,
    the slabs falling off toward the right, the kerb's edge lit and the
    gutter dark under it."""
    for y in range(base + 1, kerb):
        for x in range(x0, x1):
            c = cv.get(x, y)
            if c is None or c in (0, 255):
                continue
            d = y - base
            if d <= 1:
                cv.set(x, y, darker(c, 2))
            elif d <= 2 or (d <= 4 and threshold(x, y) < 0.7 - 0.2 * d):
                cv.set(x, y, darker(c, 1))
            elif threshold(x, y) < 0.6 * (x - x0) / float(x1 - x0):
                cv.set(x, y, darker(c, 1))
            elif threshold(x, y) < 0.3 * (1.0 - (x - x0) / float(x1 - x0)) * (y - base) / float(kerb - base):
                cv.set(x, y, lighter(c, 1))
    for x in range(x0, x1):
        if cv.get(x, kerb - 1) is not None:
            cv.set(x, kerb - 1, lighter(cv.get(x, kerb - 1), 1))
        if kerb + 4 < VIEW_H:
            cv.set(x, kerb + 4, 3)
            if threshold(x, kerb + 5) < 0.5:
                cv.set(x, kerb + 5, 4)


def room_behind(cv, x0, y0, x1, y1, floor_top, wall, floor, seed, joints=None):
    """What a doorway shows of the room behind it: the back wall, darker
    toward the floor, and the floor, lighter toward the door; joints (a
    spread) run the floorboards into the room."""
    noise = value_noise(seed, 3.0)
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if y < floor_top:
                t = 0.55 + 0.22 * (noise(x, y) - 0.5) - 0.28 * (y - y0) / max(1.0, floor_top - y0)
                cv.set(x, y, ramp_at(list(wall), t, x, y))
            else:
                t = 0.25 + 0.6 * (y - floor_top) / max(1.0, y1 - floor_top) + 0.12 * (noise(x * 2, y) - 0.5)
                cv.set(x, y, ramp_at(list(floor), t, x, y))
    if joints:
        mid = (x0 + x1) / 2.0
        for k in range(-5, 6):
            cv.stepped_line(mid + k * 3, floor_top, mid + k * joints, y1, floor[0])


def inward_leaf(cv, jamb, top, bot, side, width, face, rise=0.6, fall=0.8):
    """A door leaf turned into the room, seen at a steep angle against its
    jamb (side +1 on the left jamb, -1 on the right): column k of width is
    painted by face(k, rel, y), rel running 0..1 down the leaf."""
    for k in range(width):
        x = jamb + side * k
        t, b = top + k * rise, bot - k * fall
        for y in range(int(t), int(b) + 1):
            cv.set(x, y, face(k, (y - t) / max(1.0, b - t), y))


def frame_box(cv, x0, y0, x1, y1, ramp, width=2):
    """A painted frame round a rectangle: lit on the top and the left."""
    for k in range(width):
        cv.hline(x0 + k, x1 - k, y0 + k, ramp[-2] if k == 0 else ramp[-3])
        cv.vline(x0 + k, y0 + k, y1 - k, ramp[-2] if k == 0 else ramp[-3])
        cv.hline(x0 + k, x1 - k, y1 - k, ramp[1])
        cv.vline(x1 - k, y0 + k, y1 - k, ramp[1] if k == 0 else ramp[2])


def tiles(cv, x0, y0, x1, y1, ramp, joint, tw=6, th=4, seed=3):
    """Wall tiles in half bond: joints in one colour, faces in the top two
    tones of the ramp, a few stained ones."""
    rng = random.Random(seed)
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            row = (y - y0) // th
            jx = (x - x0 + (row % 2) * (tw // 2)) % tw == 0
            jy = (y - y0) % th == 0
            if jx or jy:
                cv.set(x, y, joint)
            else:
                cv.set(x, y, ramp[-1] if (x + y) % 5 == 0 else ramp[-2])
    for _ in range((x1 - x0) * (y1 - y0) // 40):
        cv.set(rng.randint(x0, x1), rng.randint(y0, y1), ramp[-3])


def bulkhead(cv, x0, x1, y0, y1, ramp, joint):
    """The tiled panel under a shop window."""
    tiles(cv, x0, y0, x1, y1, ramp, joint, tw=5, th=3)
    cv.hline(x0, x1, y0, ramp[-1])


def sign_board(cv, x0, y0, x1, y1, board, ink, frame, label, scale=2, light=None, shadow=None):
    """A shop sign: a painted board, darker toward its foot, framed, with the
    label centred on it."""
    noise = value_noise(x0 + y0, 4.0)
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            cv.set(x, y, ramp_at(board, 0.55 + 0.3 * (noise(x, y) - 0.5) - 0.3 * (y - y0) / (y1 - y0 + 1), x, y))
    frame_box(cv, x0, y0, x1, y1, frame, 1)
    tw = text_width(label, scale)
    th = 7 * scale
    cv.text((x0 + x1 + 1 - tw) // 2, (y0 + y1 + 1 - th) // 2, label, ink, scale=scale,
            shadow=shadow, light=light)


def quoins(cv, x, y0, y1, side=1, stone=(194, 197, 198, 199)):
    """Corner stones up the edge of a house, long and short in turn; side +1
    puts them to the right of x, -1 to the left."""
    dk, mid, lit, hi = stone
    y, long_ = y0, True
    while y < y1:
        h = min(6, y1 - y)
        w = 5 if long_ else 3
        xa = x if side > 0 else x - w + 1
        cv.rect(xa, y, w, h - 1, mid)
        cv.hline(xa, xa + w - 1, y, hi)
        cv.vline(xa, y, y + h - 2, lit)
        cv.hline(xa, xa + w - 1, y + h - 1, dk)
        y += h
        long_ = not long_


def side_street(cv, x0, x1, near, base, seed, sky=(180, 181, 182), brick=(106, 107, 108, 109, 110)):
    """The view past a street corner into a side street: sky, brick houses
    getting lower away from the near edge x near, their windows, the
    pavement and the road running back."""
    rng = random.Random(seed)
    noise = value_noise(seed, 3.0)
    for y in range(0, 42):
        for x in range(x0, x1 + 1):
            cv.set(x, y, ramp_at(list(sky), y / 42.0, x, y))

    def top(x):
        return 12 + abs(x - near) * 0.85
    for y in range(10, 100):
        for x in range(x0, x1 + 1):
            if y >= top(x):
                t = 0.55 + 0.3 * (noise(x, y) - 0.5) - 0.28 * abs(x - near) / 30.0
                cv.set(x, y, ramp_at(list(brick), t, x, y))
    for wy in range(29, 93, 16):
        for wx in range(x0 + 2, x1 - 3, 9):
            if wy > top(wx) + 3:
                hh = max(3, 8 - abs(wx - near) // 8)
                cv.rect(wx, wy, 4, hh, 29)
                cv.hline(wx, wx + 3, wy, 78)
                cv.hline(wx - 1, wx + 4, wy + hh, 124)
    for y in range(94, base):
        for x in range(x0, x1 + 1):
            cv.set(x, y, ramp_at([203, 204, 205], 0.5 + 0.3 * (rng.random() - 0.5), x, y))
    cv.hline(x0, x1, 94, 202)
    far = x0 if near > x0 else x1
    for y in range(98, base):
        inset = 8 + (y - 98) * 0.5
        a, b = (x0 + inset, x1) if far == x0 else (x0, x1 - inset)
        cv.hline(a, b, y, 6 if y % 3 else 7)


def street_mouth(cv, rect, kerb, side, arrow_y, seed=13):
    """Where a street exit begins (its hotspot rect, in the bottom corner on
    the given side): the side street's asphalt comes down across a dropped
    kerb to the road, with an arrow painted on it pointing that way, so that
    the exit is drawn where it answers."""
    x0, y0, w, h = rect
    noise = value_noise(seed, 2.0)

    def at(lx):
        """Screen x of lx pixels in from the rectangle's inner edge."""
        return int(round(x0 + lx if side == 'right' else x0 + w - 1 - lx))
    outer = x0 + w - 1 if side == 'right' else x0
    for y in range(y0, kerb + 4):
        edge = 8 - (y - y0) * 0.45
        a = at(edge)
        for x in range(min(a, outer), max(a, outer) + 1):
            cv.set(x, y, ramp_at([5, 6, 7], 0.45 + 0.5 * (noise(x * 2, y * 2) - 0.5), x, y))
        cv.set(at(edge - 1), y, 12)
        cv.set(at(edge - 2), y, 14)
    for lx in range(10, 20):
        cv.set(at(lx), arrow_y, 252)
        cv.set(at(lx), arrow_y + 1, 250)
    for k in range(4):
        for y in range(arrow_y - 3 + k, arrow_y + 5 - k):
            cv.set(at(20 + k), y, 252 if k < 3 else 250)


def town_layer(pic, name, cv, markup=()):
    """A layer of a canvas (rectangles of one colour) and ready markup."""
    pic.layer(name, block_paths(cv, back_to_x=True) + list(markup))


def write_room(name, title, layers):
    """Writes <name>.svg beside the running script (or into the directory
    on its command line): layers is a list of (layer name, canvas); the
    rows of the background below the room view are made black."""
    pic = Document(generated(title, name + '.py'))
    for layer_name, canvas in layers:
        if layer_name == 'background':
            below_view_black(canvas)
        town_layer(pic, layer_name, canvas)
    pic.write(os.path.join(out_dir(sys.argv[0]), name + '.svg'))
