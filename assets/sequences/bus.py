#!/usr/bin/env python3
"""Paints the bus and writes bus.svg beside this file.

    python3 assets/sequences/bus.py

A friendly city bus of the early nineties, seen from the side and driving
to the left: ivory with a red band, a row of big windows with a few
passengers, the driver behind the front door, the destination sign over the
windscreen, the engine grille at the back. Body 1 is the bus at the stop in
front of the villa (only its front 36 columns show while it waits there, so
the front door and the sign are in them); body 2 is the same bus, larger,
at the stop in town. The wheels are separate pictures, four phases of a
wheel rolling to the left, drawn over the dark wheel arches of the body.

Both bodies are one drawing in the units of body 1, scaled.
"""

import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from artkit import Canvas, dither, edge_cells, generated, ramp_at, row_paths, write_svg  # noqa: E402

# Body rectangles and wheel pictures (frame tables: BUS_RIDE_FROM_VILLA and
# BUS_RIDE_FROM_TOWN).
BODY1 = (0, 0, 156, 61)
BODY2 = (0, 79, 221, 88)
WHEELS1 = [(k * 19 + 1, 67, 13, 11) for k in range(4)]
WHEELS2 = [(k * 25, 180, 19, 15) for k in range(4)]
# Wheel centres in body 1 units (columns 20-32 and 111-123, rows 45-55).
FRONT_HUB, REAR_HUB = 26.5, 117.5
HUB_Y = 50.5

C = dict(
    outline=18,
    body_hi=127, body=126, body_sh=125, body_dk=124, body_dd=123,
    band_hi=37, band=36, band_sh=35,
    skirt_hi=8, skirt=7, skirt_sh=6,
    rubber=3, well=2,
    glass_hi=181, glass_lt=30, glass=29, glass_sh=28, glass_dk=27,
    chrome_hi=252, chrome=206, chrome_sh=204,
    sign_bg=17, sign_led=93, sign_led_hi=95,
    lamp=254, lamp_sh=14, tail=33, tail_sh=34, indicator=100,
    grille=6, grille_hi=9,
    tyre=4, tyre_hi=6, tyre_sh=2, rim_hi=14, rim=12, rim_sh=10, hub_dk=8,
    shadow=5,
)
SKIN = [43, 45, 46, 53, 42]
HAIR = [12, 68, 60, 66, 14, 70, 20]
SHIRTS = [186, 164, 99, 227, 84, 219]


class Bus:
    """Drawing in body 1 units on a sheet: x and y are scaled and moved to
    the body's place."""

    def __init__(self, sheet, rect, ky):
        self.s = sheet
        self.ox, self.oy, self.w, self.h = rect
        self.kx = self.w / 156.0
        self.ky = ky

    def X(self, u):
        return self.ox + u * self.kx

    def Y(self, v):
        return self.oy + v * self.ky

    def rect(self, u0, v0, u1, v1, c):
        """Fills units u0..u1, v0..v1 (the right and bottom edges excluded)."""
        x0, x1 = int(round(self.X(u0))), int(round(self.X(u1)))
        y0, y1 = int(round(self.Y(v0))), int(round(self.Y(v1)))
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.put(x, y, c)

    def put(self, x, y, c):
        if self.ox <= x < self.ox + self.w and self.oy <= y < self.oy + self.h:
            self.s.set(x, y, c)

    def hline(self, u0, u1, v, c):
        y = int(round(self.Y(v)))
        for x in range(int(round(self.X(u0))), int(round(self.X(u1)))):
            self.put(x, y, c)

    def vline(self, u, v0, v1, c):
        x = int(round(self.X(u)))
        for y in range(int(round(self.Y(v0))), int(round(self.Y(v1)))):
            self.put(x, y, c)

    def px(self, u, v):
        return int(round(self.X(u))), int(round(self.Y(v)))


def body_shape(b, x, y):
    """Inside the bus's outline (pixel coordinates)? Rounded roof corners,
    the front slightly raked."""
    u = (x + 0.5 - b.ox) / b.kx
    v = (y + 0.5 - b.oy) / b.ky
    if v < 2.0 or v > 53.0 or u < 0.0 or u > 156.0:
        return False
    # the windscreen leans back a little at the top
    if u < 2.2 - (v - 2.0) * 0.08 and v < 28:
        return False
    for cu, cv, r in ((6.0, 7.0, 5.0), (151.0, 6.0, 4.0)):
        if v < cv and ((u < cu and cu == 6.0) or (u > cu and cu == 151.0)):
            if math.hypot((u - cu) * b.kx, (v - cv) * b.ky) > r * b.ky:
                return False
    return True


def paint_body(s, rect, ky, seed):
    b = Bus(s, rect, ky)
    rng = random.Random(seed)
    x0, y0, w, h = rect
    inside = {}
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            inside[(x, y)] = body_shape(b, x, y)
    # ivory paint, lighter under the roof, a soft shade toward the skirt
    for (x, y), ok in inside.items():
        if not ok:
            continue
        v = (y + 0.5 - b.oy) / b.ky
        t = 0.95 - max(0.0, v - 6.0) / 48.0
        s.set(x, y, ramp_at([C['body_dk'], C['body_sh'], C['body'], C['body_hi']], t, x, y))
    # roof: a light rim and the vent hatch
    b.hline(6, 151, 2.4, C['body_hi'])
    b.rect(80, 2.6, 92, 4.0, C['body_sh'])
    b.hline(80, 92, 2.6, C['body_hi'])
    b.hline(80, 92, 4.0, C['body_dk'])
    # the red band under the windows and the thin one over them
    b.rect(0, 31, 156, 34.5, C['band'])
    b.hline(0, 156, 31, C['band_hi'])
    b.hline(0, 156, 34, C['band_sh'])
    b.rect(19, 10.6, 153, 11.6, C['band'])
    # rubbing strip and the grey skirt
    b.rect(0, 44, 156, 45.4, C['rubber'])
    b.hline(0, 156, 44, C['skirt'])
    b.rect(0, 49.5, 156, 53, C['skirt'])
    b.hline(0, 156, 49.5, C['skirt_hi'])
    b.hline(0, 156, 52.4, C['skirt_sh'])
    windows(b, rng)
    doors(b, rng)
    front(b)
    rear(b)
    for hub in (FRONT_HUB, REAR_HUB):
        wheel_arch(b, hub)
    # keep the outline dark and the paint inside it
    outline(s, inside, rect)
    # its shadow on the road, under and between the wheels
    for x in range(int(round(b.X(3))), int(round(b.X(154)))):
        for v in (54.0, 55.0, 56.5):
            y = int(round(b.Y(v)))
            if y < y0 + h and s.get(x, y) == 0 and dither(x, y, 0.9 if v < 56 else 0.45):
                s.set(x, y, C['shadow'])


def outline(s, inside, rect):
    x0, y0, w, h = rect
    shape = [xy for xy, ok in inside.items() if ok]
    for x, y in edge_cells(shape, lambda x, y: inside.get((x, y), False)):
        s.set(x, y, C['outline'])


def glass(b, u0, v0, u1, v1, rng, passenger=None, driver=False):
    """A window: dark glass with a light top-left reflection, the sky's
    streaks, maybe a passenger's head and shoulders behind it."""
    x0, y0 = b.px(u0, v0)
    x1, y1 = b.px(u1, v1)
    for y in range(y0, y1):
        for x in range(x0, x1):
            t = (y - y0) / max(1.0, (y1 - y0))
            b.put(x, y, ramp_at([C['glass_dk'], C['glass_sh'], C['glass'], C['glass_lt']], 0.75 - t * 0.7, x, y))
    if passenger is not None or driver:
        seat = int(round(b.Y(28.5))) if driver else y1
        head(b, (x0 + x1) / 2.0 + (passenger or 0.0) * (x1 - x0) * 0.25, seat, rng, driver)
    # two diagonal streaks of sky
    for k, off in enumerate((0.25, 0.62)):
        sx = x0 + (x1 - x0) * off
        for j in range(int((y1 - y0) * 0.7)):
            for d in range(2 if k == 0 else 1):
                xx, yy = int(sx + j * 0.6 + d), y0 + 1 + j
                if x0 <= xx < x1 and y0 <= yy < y1 and dither(xx, yy, 0.75 - j / 20.0):
                    b.put(xx, yy, C['glass_hi'] if d == 0 else C['glass_lt'])
    # the rubber seal
    for x in range(x0 - 1, x1 + 1):
        b.put(x, y0 - 1, C['rubber'])
        b.put(x, y1, C['rubber'])
    for y in range(y0 - 1, y1 + 1):
        b.put(x0 - 1, y, C['rubber'])
        b.put(x1, y, C['rubber'])


def head(b, cx, bottom, rng, driver):
    """A passenger (or the driver) seen through the glass, a little dimmed."""
    k = b.kx
    skin = rng.choice(SKIN[:3]) if not driver else 45
    hair = rng.choice(HAIR) if not driver else 12
    shirt = rng.choice(SHIRTS) if not driver else 76
    r = 2.6 * k
    hy = bottom - 6.5 * k - r
    for y in range(int(hy - r - 1), int(bottom)):
        for x in range(int(cx - 4.5 * k), int(cx + 4.5 * k) + 1):
            dx, dy = x + 0.5 - cx, y + 0.5 - hy
            if dx * dx + dy * dy <= r * r:
                c = skin if (dy > -r * 0.3 and dx < r * 0.55) else hair
                if driver and dy < -r * 0.2:
                    c = 1 if dy < -r * 0.45 else 12       # his cap
                b.put(x, y, c)
            elif y > hy + r * 0.7 and abs(dx) < 4.2 * k - (0 if y > hy + r * 1.3 else 1):
                b.put(x, y, shirt)


def windows(b, rng):
    """The side windows: panes between the doors, pillars of paint."""
    panes = [(20.5, 36.5), (38.5, 58.0), (77.0, 94.0), (96.0, 113.0), (115.0, 131.0), (133.0, 149.5)]
    who = [0.4, -0.6, None, 0.7, -0.2, None]
    for (u0, u1), p in zip(panes, who):
        glass(b, u0, 13.5, u1, 29.5, rng, passenger=p)
        # a slim opening top light over each pane
        b.hline(u0, u1, 16.0, C['rubber'])


def doors(b, rng):
    """The front door with the driver seen behind it, the middle door."""
    for u0, u1, driver in ((3.5, 17.5, True), (60.0, 75.0, False)):
        x0, y0 = b.px(u0, 13.0)
        x1, y1 = b.px(u1, 49.0)
        b.rect(u0 - 0.6, 12.4, u1 + 0.6, 49.4, C['rubber'])
        mid = (u0 + u1) / 2.0
        glass(b, u0 + 0.8, 14.0, mid - 0.5, 47.5, rng, passenger=0.2 if driver else None, driver=driver)
        glass(b, mid + 0.5, 14.0, u1 - 0.8, 47.5, rng)
        # the step and the handrail
        b.hline(u0, u1, 44.5, C['chrome_sh'])
        b.vline(mid - 0.2, 20, 40, C['chrome'])
    # a small sign by the middle door: the pram pictogram's blue square
    b.rect(76.5, 36.5, 80.0, 40.0, 186)
    b.hline(77.0, 79.5, 38.0, 255)


def front(b):
    """The front end: destination sign, windscreen edge, lights and bumper."""
    # destination sign in amber over the front door: the line number and a
    # row of lit dots
    b.rect(3.0, 5.0, 30.0, 10.0, C['sign_bg'])
    digits = {'1': ['.#', '##', '.#', '.#', '.#'], '2': ['##.', '..#', '.#.', '#..', '###']}
    u = 5.0
    for d in '12':
        for r, row in enumerate(digits[d]):
            for c, ch in enumerate(row):
                if ch == '#':
                    b.rect(u + c, 5.5 + r * 0.8, u + c + 1, 5.5 + (r + 1) * 0.8, C['sign_led_hi'])
        u += len(digits[d][0]) + 1
    for u in range(13, 29, 2):
        b.rect(u, 6.4, u + 1, 7.2, C['sign_led'])
        if u % 4:
            b.rect(u, 8.0, u + 1, 8.8, C['sign_led'])
    # the windscreen's edge, a mirror on its arm
    b.rect(0.0, 4.0, 2.6, 30.0, C['glass'])
    b.vline(0.6, 5.0, 28.0, C['glass_hi'])
    b.rect(0.0, 13.0, 1.6, 14.6, C['chrome_sh'])
    b.rect(0.4, 9.0, 2.0, 16.0, C['rubber'])
    # headlight, indicator, bumper
    b.rect(0.0, 38.0, 3.5, 42.0, C['lamp_sh'])
    b.rect(0.0, 38.5, 3.0, 41.5, C['lamp'])
    b.rect(0.0, 42.5, 3.0, 43.6, C['indicator'])
    b.rect(0.0, 45.5, 5.0, 50.5, C['rubber'])
    b.hline(0.0, 5.0, 45.5, C['skirt'])


def rear(b):
    """The back: the engine's grille and the tail lights."""
    for v in range(37, 47, 2):
        b.hline(131.0, 151.0, v, C['grille'])
        b.hline(131.0, 151.0, v + 1, C['grille_hi'] if v < 45 else C['grille'])
    b.rect(153.5, 37.0, 156.0, 43.0, C['tail'])
    b.rect(153.5, 43.0, 156.0, 45.0, C['indicator'])
    b.vline(153.5, 37.0, 45.0, C['tail_sh'])
    b.rect(150.0, 45.5, 156.0, 50.5, C['rubber'])


def wheel_arch(b, hub):
    """The dark well the wheel is drawn over, with a trim round the arch."""
    cx, cy = b.X(hub), b.Y(HUB_Y)
    r_in = 6.6 * b.ky
    r_out = r_in + max(1.0, 0.9 * b.ky)
    for y in range(int(cy - r_out) - 1, int(b.Y(53.0)) + 1):
        for x in range(int(cx - r_out) - 1, int(cx + r_out) + 2):
            d = math.hypot((x + 0.5 - cx) * b.ky / b.kx, y + 0.5 - cy)
            if d <= r_in:
                b.put(x, y, C['well'])
            elif d <= r_out and y < cy + 1:
                b.put(x, y, C['rubber'])


def paint_wheel(s, rect, phase):
    """A bus wheel rolling left: tyre, steel rim and a two-tone hub cap that
    turns a quarter of a turn counter-clockwise per phase."""
    x0, y0, w, h = rect
    cx, cy = x0 + w / 2.0, y0 + h / 2.0
    r = h / 2.0
    turn = math.radians(90.0 * phase)
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            d = math.hypot(dx, dy)
            if d > r:
                continue
            a = math.atan2(-dy, dx)
            if d > r * 0.64:
                # the tyre, lit on its upper left, with tread blocks
                lit = -(dx + dy) / (2 * r)
                c = C['tyre_hi'] if lit > 0.25 else (C['tyre_sh'] if lit < -0.3 else C['tyre'])
                if d > r - 0.9 and int((a - turn) / (math.pi / 6)) % 2 == 0:
                    c = C['tyre_sh']
            elif d > r * 0.5:
                c = C['rim_sh'] if dx + dy > 0 else C['rim']
            else:
                # hub cap: half light, half dark, turning
                side = math.cos(a - turn)
                c = C['rim_hi'] if side > 0 else C['hub_dk']
                if d < r * 0.18:
                    c = C['rim_sh']
            s.set(x, y, c)
    # five wheel nuts turn with it
    for k in range(5):
        a = turn + k * 2 * math.pi / 5
        s.set(cx + math.cos(a) * r * 0.34 - 0.5, cy - math.sin(a) * r * 0.34 - 0.5, C['tyre_sh'])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else here
    layers = []
    for name, rect, ky, wheels, seed in (('bus1', BODY1, 1.0, WHEELS1, 1), ('bus2', BODY2, 1.455, WHEELS2, 2)):
        s = Canvas(fill=0)
        paint_body(s, rect, ky, seed)
        layers.append(('frame-%s-body' % name, row_paths(s, rect)))
        for k, wr in enumerate(wheels):
            ws = Canvas(fill=0)
            paint_wheel(ws, wr, k)
            layers.append(('frame-%s-wheel-%d' % (name, k), row_paths(ws, wr)))
    write_svg(os.path.join(out, 'bus.svg'),
              generated('The bus at the villa and in town.', 'bus.py'), layers)


if __name__ == '__main__':
    main()
