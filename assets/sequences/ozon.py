#!/usr/bin/env python3
"""Paints the penalty animations and writes ozon.svg beside this file.

    python3 assets/sequences/ozon.py

The backdrop (ozon.lbm) is the Earth seen from space: the sun in the upper
left, the globe's northern cap rising from the bottom of the view with its
ice, seas and continents, the thin blue glow of the air and, above it, the
ozone layer as a shell of teal light. Sunlight reaches the ground; the sun's
ultraviolet rays stop at the ozone shell.

The ozone animation (frames ozone-0..4, ozon_a1.lbm) plays over the shell:
a spray can appears on the Earth, its gas rises, the shell over the pole
thins, tears open, and the UV rays pour through the hole onto the ground.

The climate animation (frames climate-0..7, ozon_a2.lbm) plays over the
pole: a thermometer stuck into the Earth, smoke rising and gathering under
the shell into a brown blanket, the heat of the ground bouncing back from it,
the air glowing, the ice melting, the land drying out, and the thermometer
bursting at the end.

Each frame is painted as the whole picture and only its differences from
the backdrop inside its rectangle are written, so its edges meet the
backdrop exactly.
"""

import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from artkit import PAL, Canvas, dither, generated, ramp_at, row_paths, value_noise, write_svg  # noqa: E402

VIEW_H = 128
OZONE_WIN = (96, 63, 160, 44)
CLIMATE_WIN = (120, 82, 80, 43)

# The globe, the air and the ozone shell.
GX, GY, R = 162.0, 216.0, 124.0
AIR = 9.0                      # glow of the air outside the limb
SHELL_IN, SHELL_OUT = 139.0, 142.5
TILT = math.radians(22)        # the north pole tipped toward us
SUN = (44.0, 11.0, 15.5)
MOON = (286.0, 30.0, 9.5)
# Light from the sun, upper left, a little toward the viewer.
_l = (-0.62, -0.62, 0.48)
_n = math.sqrt(sum(v * v for v in _l))
LIGHT = tuple(v / _n for v in _l)

# Palette ramps (indices of assets/palette.gpl), dark to light.
SPACE = [24, 25, 26, 27]
OCEAN = [184, 185, 186, 187, 188, 189, 190]
LAND = [161, 162, 163, 164, 154, 155, 156, 157]
DRY = [136, 145, 146, 147, 131, 132, 133]
PARCHED = [17, 138, 139, 140, 141, 142, 143]
ICE = [201, 203, 205, 206, 207, 252, 253]
CLOUD = [203, 205, 206, 207, 252]
AIRGLOW = [26, 184, 187, 189, 191, 180, 181, 182, 183]
SHELL = [81, 82, 83, 84, 85, 86, 87]
WORN = [200, 201, 202, 203, 204]
UV = [218, 220, 222, 223]
SUNRAY = [91, 92, 93, 94, 95]
HEAT = [34, 35, 36, 37, 101]
SMOG = [19, 21, 22, 23, 121, 122]
OUTLINE = 18


def globe_point(x, y):
    """Unit normal of the globe at the pixel's centre, or None off the disc."""
    nx = (x + 0.5 - GX) / R
    ny = (y + 0.5 - GY) / R
    d = nx * nx + ny * ny
    if d >= 1.0:
        return None
    return (nx, ny, math.sqrt(1.0 - d))


def lat_lon(n):
    """Latitude (radians, pi/2 at the pole) and longitude of a globe normal."""
    ax = (0.0, -math.cos(TILT), math.sin(TILT))
    bx = (0.0, math.sin(TILT), math.cos(TILT))
    s = n[0] * ax[0] + n[1] * ax[1] + n[2] * ax[2]
    lat = math.asin(max(-1.0, min(1.0, s)))
    lon = math.atan2(n[0], n[1] * bx[1] + n[2] * bx[2])
    return lat, lon


def glint(n):
    """The sun's reflection on the sea."""
    h = (LIGHT[0], LIGHT[1], LIGHT[2] + 1.0)
    hn = math.sqrt(sum(v * v for v in h))
    d = max(0.0, (n[0] * h[0] + n[1] * h[1] + n[2] * h[2]) / hn)
    return d ** 60


def pole_screen():
    return GX, GY - R * math.cos(TILT)


def lit(n):
    return max(0.0, n[0] * LIGHT[0] + n[1] * LIGHT[1] + n[2] * LIGHT[2])


def radius(x, y):
    return math.hypot(x + 0.5 - GX, y + 0.5 - GY)


def angle(x, y):
    """Angle round the globe's centre, 0 straight up, positive to the right."""
    return math.atan2(x + 0.5 - GX, -(y + 0.5 - GY))


def shell_point(a, r):
    return GX + math.sin(a) * r, GY - math.cos(a) * r


# ---------------------------------------------------------------------------
# The backdrop


def space(s, rng):
    """Deep blue-black, a faint band of the milky way across the upper right,
    and stars."""
    band = value_noise(random.Random(5), 18, 320, 128)
    for y in range(VIEW_H):
        for x in range(320):
            t = 0.15 + 0.45 * y / VIEW_H
            # the milky way: a soft diagonal band
            d = abs((x - 150) * 0.42 + (y - 10) * 0.9 - 70) / 60.0
            if d < 1.0:
                t += (1.0 - d) ** 2 * 0.55 * band(x, y)
            s.set(x, y, ramp_at(SPACE, t, x, y))
    for _ in range(420):
        x, y = rng.randrange(320), rng.randrange(VIEW_H)
        d = abs((x - 150) * 0.42 + (y - 10) * 0.9 - 70) / 60.0
        if d > 1.0 and rng.random() < 0.55:
            continue
        s.set(x, y, rng.choice([27, 29, 30, 8, 9, 31, 10]))
    for _ in range(70):
        x, y = rng.randrange(320), rng.randrange(VIEW_H)
        s.set(x, y, rng.choice([12, 13, 14, 207, 183, 215]))
    for x, y in ((112, 14), (252, 66), (208, 22), (70, 96), (300, 104), (146, 42), (24, 70)):
        twinkle(s, x, y)


def twinkle(s, x, y, c=253, arm=206):
    s.set(x, y, c)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        s.set(x + dx, y + dy, arm)


def sun(s):
    cx, cy, r = SUN
    for y in range(0, 80):
        for x in range(0, 110):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if d <= r:
                # a hot white centre, yellow toward the rim
                t = d / r
                c = ramp_at([93, 94, 95, 254], 1.0 - t * 0.9, x, y)
                if t > 0.86:
                    c = 94 if dither(x, y, (t - 0.86) * 5) else 95
                s.set(x, y, c)
            elif d <= r + 30:
                # the corona, orange into the dark
                t = (d - r) / 30.0
                g = (1.0 - t) ** 2.2
                if g < 0.04:
                    continue
                base = s.get(x, y)
                c = ramp_at([base, 97, 98, 99, 100, 101, 102, 103], g, x, y)
                s.set(x, y, c)
    # a few soft beams of light
    for a_deg, ln in ((20, 30), (80, 26), (140, 22), (200, 18), (260, 22), (320, 26), (350, 20)):
        ang = math.radians(a_deg)
        for k in range(int(r) + 3, int(r) + ln):
            t = (k - r) / ln
            for w in (-1, 0, 1):
                x = cx + math.cos(ang) * k - math.sin(ang) * w * 0.7
                y = cy + math.sin(ang) * k + math.cos(ang) * w * 0.7
                if dither(x, y, (1.0 - t) * (0.8 if w == 0 else 0.35)):
                    s.set(x, y, ramp_at([99, 100, 101, 102, 103], 1.0 - t, x, y))


def rnd_keep(x, y, t):
    return not dither(x, y, t * 0.9)


def moon(s):
    cx, cy, r = MOON
    craters = [(-3, -2, 2.2), (3, 3, 1.8), (2, -5, 1.3), (-4, 4, 1.4), (5, -1, 1.1)]
    for y in range(int(cy - r) - 1, int(cy + r) + 2):
        for x in range(int(cx - r) - 1, int(cx + r) + 2):
            nx, ny = (x + 0.5 - cx) / r, (y + 0.5 - cy) / r
            d = nx * nx + ny * ny
            if d > 1.0:
                continue
            nz = math.sqrt(1 - d)
            l = max(0.0, -0.8 * nx - 0.35 * ny + 0.45 * nz)
            c = ramp_at([26, 200, 202, 203, 204, 205, 206, 207], l * 1.1, x, y)
            for ox, oy, cr in craters:
                if math.hypot(x + 0.5 - cx - ox, y + 0.5 - cy - oy) < cr:
                    c = ramp_at([26, 200, 201, 202, 203, 204], l * 0.8, x, y)
            s.set(x, y, c)


class Globe:
    """The colour of every pixel of the globe, in the picture's states."""

    def __init__(self):
        self.cont = value_noise(random.Random(22), 24, 400, 400)
        self.fine = value_noise(random.Random(12), 7, 500, 500)
        self.cloud = value_noise(random.Random(13), 11, 500, 500)
        self.ice_edge = value_noise(random.Random(14), 5, 400, 400)

    def surface(self, x, y, n, ice=1.0, dry=0.0):
        """Ocean, land or ice at the pixel; ice is how much of the cap is
        left (1 in the backdrop), dry how far the land has dried out."""
        u, v, polar = polar_map(n)
        cap = math.radians(9.0) * (0.15 + 0.85 * ice)
        wobble = (self.ice_edge(u * 0.7, v * 0.7) - 0.5) * math.radians(3.5) * (0.6 + 0.4 * ice)
        l = lit(n)
        if polar < cap + wobble:
            rim = max(0.0, 1.0 - (cap + wobble - polar) / math.radians(3.0))
            shade = 0.2 + 0.85 * l + (self.fine(u, v) - 0.5) * 0.3 - rim * 0.35
            return 'ice', ramp_at(ICE, shade, x, y)
        if polar < cap + wobble + math.radians(2.5) * (1.0 - ice) and ice < 1.0:
            # meltwater round a shrinking cap
            return 'melt', ramp_at([186, 187, 188, 189, 190, 191], 0.5 + 0.6 * l, x, y)
        land = self.cont(u, v) * 0.75 + self.fine(u, v) * 0.25
        # a sea round the cap, then a ring of continents
        deg = math.degrees(polar)
        land -= max(0.0, 17.0 - deg) * 0.03
        land += 0.1 * math.exp(-((deg - 32.0) / 12.0) ** 2)
        if land > 0.5:
            shade = 0.1 + 0.8 * l + (self.fine(u * 1.3, v * 1.3) - 0.5) * 0.6
            desert = self.fine(u * 0.5 + 90, v * 0.5) > 0.7 and deg > 40
            green = ramp_at(DRY if desert else LAND, shade, x, y)
            if dry <= 0.0:
                return 'land', green
            c_dry = ramp_at(DRY, shade, x, y)
            if dry < 0.5:
                return 'land', c_dry if dither(x, y, dry * 2.0) else green
            c_burnt = ramp_at(PARCHED, shade, x, y)
            return 'land', c_burnt if dither(x, y, (dry - 0.5) * 2.0) else c_dry
        depth = min(1.0, (0.5 - land) * 5.0)
        shade = 0.2 + 0.9 * l - depth * 0.3 + glint(n) * 0.8
        return 'sea', ramp_at(OCEAN, shade, x, y)

    def clouds(self, x, y, n):
        u, v, polar = polar_map(n)
        c = self.cloud(u + v * 0.5, v * 0.8 + 40)
        if c > 0.7 and polar > math.radians(14):
            k = (c - 0.7) / 0.3
            if k > 0.25 or dither(x, y, k * 4.0):
                return ramp_at(CLOUD, k * 1.5 + lit(n) * 0.5, x, y)
        return None


def polar_map(n):
    """A flat map round the north pole, continuous everywhere we look: map
    coordinates u, v (0..400) and the angle from the pole."""
    lat, lon = lat_lon(n)
    polar = math.pi / 2 - lat
    return 200.0 + math.sin(lon) * polar * 120.0, 200.0 + math.cos(lon) * polar * 120.0, polar


def globe(s, g, ice=1.0, dry=0.0, dry_weight=None):
    for y in range(int(GY - R) - 1, VIEW_H):
        for x in range(int(GX - R) - 1, int(GX + R) + 2):
            n = globe_point(x, y)
            if n is None:
                continue
            w = dry_weight(x, y) if dry_weight else 1.0
            kind, c = g.surface(x, y, n, ice=1.0 - (1.0 - ice) * w, dry=dry * w)
            cl = g.clouds(x, y, n)
            if cl is not None and kind != 'ice':
                c = cl
            # the limb: dark rim on the shaded side, a light rim of air on the lit side
            r = radius(x, y)
            if r > R - 1.2:
                c = ramp_at(AIRGLOW[2:], 0.35 + lit(n) * 0.9, x, y)
            elif r > R - 3.5 and dither(x, y, 0.5):
                c = ramp_at(AIRGLOW[3:8], 0.25 + lit(n) * 0.8, x, y)
            s.set(x, y, c)


def in_rect(x, y, r):
    return r[0] <= x < r[0] + r[2] and r[1] <= y < r[1] + r[3]


def air(s):
    """The glow of the air outside the limb, brighter toward the sun."""
    for y in range(int(GY - SHELL_OUT) - 2, VIEW_H):
        for x in range(int(GX - SHELL_OUT) - 2, int(GX + SHELL_OUT) + 3):
            r = radius(x, y)
            if R <= r < R + AIR:
                a = angle(x, y)
                t = 1.0 - (r - R) / AIR
                sunward = 0.55 + 0.45 * math.cos(a + 0.75)
                g = t ** 1.25 * (0.3 + 0.7 * sunward)
                base = s.get(x, y)
                if g > 0.05:
                    s.set(x, y, ramp_at([base] + AIRGLOW[1:], g, x, y))


def shell(s, density=None):
    """The ozone shell: a thin band of teal light, brightest on its outer
    edge and toward the sun, with a faint halo outside. density(a, r) thins
    it (1 whole, 0 gone)."""
    for y in range(int(GY - SHELL_OUT) - 3, VIEW_H):
        for x in range(int(GX - SHELL_OUT) - 3, int(GX + SHELL_OUT) + 4):
            r = radius(x, y)
            if not (SHELL_IN - 1.0 <= r < SHELL_OUT + 2.0):
                continue
            a = angle(x, y)
            d = density(a, r) if density else 1.0
            if d <= 0.0:
                continue
            sunward = 0.5 + 0.5 * math.cos(a + 0.8)
            if r >= SHELL_OUT:
                # the halo
                if dither(x, y, 0.3 * d * (0.4 + 0.6 * sunward)):
                    s.set(x, y, SHELL[1] if r < SHELL_OUT + 1 else SHELL[0])
                continue
            if r < SHELL_IN:
                if dither(x, y, 0.35 * d):
                    s.set(x, y, SHELL[1])
                continue
            if d < 1.0 and not dither(x, y, d * 1.3):
                continue
            u = (r - SHELL_IN) / (SHELL_OUT - SHELL_IN)
            t = 0.15 + 0.5 * u + 0.4 * sunward - (1.0 - d) * 0.5
            c = ramp_at(SHELL, t, x, y)
            if d < 0.85 and dither(x, y, (0.85 - d) * 2.5):
                # where the gas eats it the shell goes grey
                c = ramp_at(WORN, t + 0.2, x, y)
            s.set(x, y, c)


# The rays: UV rays from the sun to the shell where the hole will open, sunlight
# from the sun to the ground.
HOLE_AT = math.radians(-13)
UV_AT = (-19.0, -13.0, -7.0)


def toward_sun(p, gap):
    d = (p[0] - SUN[0], p[1] - SUN[1])
    n = math.hypot(*d)
    return (SUN[0] + d[0] / n * (SUN[2] + gap), SUN[1] + d[1] / n * (SUN[2] + gap)), (d[0] / n, d[1] / n)


def uv_rays():
    rays = []
    for a_deg in UV_AT:
        a = math.radians(a_deg)
        to = shell_point(a, SHELL_OUT + 3.5)
        frm, d = toward_sun(to, 14)
        # where the ray would strike the ground if nothing stopped it
        k = 0.0
        while radius(to[0] + d[0] * k, to[1] + d[1] * k) > R - 3.0 and k < 200:
            k += 0.5
        rays.append((frm, to, a, (to[0] + d[0] * k, to[1] + d[1] * k)))
    return rays


def sun_rays():
    rays = []
    for tx, below in ((134.0, 9.0), (148.0, 15.0)):
        to = (tx, GY - math.sqrt(R * R - (tx - GX) ** 2) + below)
        frm, _ = toward_sun(to, 12)
        rays.append((frm, to))
    return rays


def arrow_head(s, tip, direction, c, size=3):
    dx, dy = direction
    n = math.hypot(dx, dy)
    dx, dy = dx / n, dy / n
    for k in range(size):
        bx, by = tip[0] - dx * k, tip[1] - dy * k
        for w in range(-k, k + 1):
            s.set(round(bx - dy * w * 0.8), round(by + dx * w * 0.8), c)


def zigzag(s, p, q, cols, amp=2.0, period=6.0):
    """A ray of radiation: a zigzag from p to q with a darker edge and an
    arrowhead at q."""
    dx, dy = q[0] - p[0], q[1] - p[1]
    ln = math.hypot(dx, dy)
    ux, uy = dx / ln, dy / ln
    pts = []
    k = 0.0
    while k <= ln - 2:
        ph = (k / period) % 1.0
        off = amp * (4 * ph - 1 if ph < 0.5 else 3 - 4 * ph)
        pts.append((p[0] + ux * k - uy * off, p[1] + uy * k + ux * off))
        k += 0.5
    for x, y in pts:
        s.set(round(x + 0.6), round(y + 0.6), cols[0])
    for x, y in pts:
        s.set(round(x), round(y), cols[-1])
    arrow_head(s, q, (dx, dy), cols[-1], 4)


def straight_ray(s, p, q, cols):
    s.line((p[0] + 1, p[1]), (q[0] + 1, q[1]), cols[0])
    s.line(p, q, cols[-1])
    arrow_head(s, q, (q[0] - p[0], q[1] - p[1]), cols[-1], 4)


def spark(s, p, cols, size=2):
    x, y = round(p[0]), round(p[1])
    for k in range(size, 0, -1):
        for dx, dy in ((k, 0), (-k, 0), (0, k), (0, -k)):
            s.set(x + dx, y + dy, cols[max(0, len(cols) - 1 - k)])
    if size >= 2:
        for dx, dy in ((1, 1), (-1, -1), (1, -1), (-1, 1)):
            s.set(x + dx, y + dy, cols[-2])
    s.set(x, y, cols[-1])


# ---------------------------------------------------------------------------
# The whole picture in a given state. The backdrop is the state with nothing
# changed; every frame is the same painting with its own state, cut to its
# rectangle.

CALM = dict(thin=0.0, hole=0.0, shreds=0, can=False, gas=0.0, burn=0.0,
            ice=1.0, dry=0.0, heat=0.0, smog=0.0, smoke=0, bounces=0, mercury=None)


def paint(g, **changes):
    st = dict(CALM)
    st.update(changes)
    s = Canvas(fill=1)
    space(s, random.Random(1990))
    moon(s)
    sun(s)
    weight = climate_weight if st['dry'] or st['ice'] < 1.0 else None
    globe(s, g, ice=st['ice'], dry=st['dry'], dry_weight=weight)
    air(s)
    if st['heat'] or st['smog']:
        hot_air(s, st['heat'], st['smog'])
    tear = value_noise(random.Random(40), 3, 400, 400)
    hole = math.radians(8.0) * st['hole']

    def density(a, r):
        off = abs(a - HOLE_AT)
        rag = (tear(a * 300 + 200, (r - SHELL_IN + 2) * 3) - 0.5) * math.radians(4.5) * min(1.0, st['hole'] * 3)
        if hole > 0 and off < hole + rag:
            return 0.0
        beyond = max(0.0, off - hole) / math.radians(3.5)
        return 1.0 - st['thin'] * math.exp(-beyond * beyond)

    shell(s, density if st['thin'] or hole else None)
    if hole > 0:
        torn_edges(s, hole, st['shreds'])
    if st['smoke']:
        smoke(s, st['smoke'], st['smog'])
    for k in range(st['bounces']):
        heat_bounce(s, BOUNCES[k], st['smog'])
    if st['can']:
        nozzle = spray_can(s)
        gas_puffs(s, nozzle, st['gas'])
    for frm, to, a, ground in uv_rays():
        if hole > 0 and abs(a - HOLE_AT) < hole + math.radians(0.5):
            zigzag(s, frm, ground, UV)
            burn(s, ground, st['burn'])
        else:
            zigzag(s, frm, to, UV)
            spark(s, shell_point(a, SHELL_OUT + 1.5), [220, 222, 223, 255], 1)
    if st['mercury'] is not None:
        thermometer(s, st['mercury'])
    return s


# ---------------------------------------------------------------------------
# The ozone animation: a spray can on the Earth; its gas eats the shell.

OZONE_STATES = [
    dict(can=True, gas=0.3),
    dict(can=True, gas=0.65, thin=0.55),
    dict(can=True, gas=0.75, thin=0.8, hole=0.3, shreds=2),
    dict(can=True, gas=1.0, thin=0.9, hole=0.7, shreds=6, burn=0.5),
    dict(can=True, gas=1.0, thin=1.0, hole=1.0, shreds=12, burn=1.0),
]

CAN_AT = 108.0     # x of the spray can standing on the limb


def spray_can(s):
    """A cartoon spray can standing on the limb, its nozzle pointing up and
    to the left."""
    x0 = int(CAN_AT)
    base = int(GY - math.sqrt(R * R - (CAN_AT + 2 - GX) ** 2)) + 2
    top = base - 10
    for y in range(top + 2, base + 1):
        for dx in range(5):
            s.set(x0 + dx, y, [37, 36, 35, 35, 34][dx])
        s.set(x0 - 1, y, OUTLINE)
        s.set(x0 + 5, y, OUTLINE)
    # a white label band
    s.hline(x0, x0 + 4, top + 5, 253)
    s.hline(x0, x0 + 4, top + 6, 206)
    s.set(x0, top + 5, 255)
    # shoulder, valve, nozzle
    s.hline(x0 - 1, x0 + 5, top + 1, OUTLINE)
    s.hline(x0, x0 + 4, top + 1, 12)
    s.set(x0, top + 1, 14)
    s.hline(x0 + 1, x0 + 3, top, OUTLINE)
    s.set(x0 + 2, top, 13)
    s.set(x0 + 1, top - 1, 14)
    s.set(x0 + 2, top - 1, 12)
    s.hline(x0 - 1, x0 + 5, base + 1, OUTLINE)
    return (x0, top - 2)


def gas_puffs(s, nozzle, t):
    """Grey-green clouds of propellant drifting from the nozzle up to the
    shell and spreading under it where it thins. t 0..1: how far the plume
    has got."""
    rng = random.Random(51)
    target = shell_point(HOLE_AT - math.radians(3), SHELL_IN - 3.5)
    for i in range(9):
        k = (i + 0.5) / 9.0
        jx, jy, jr = rng.uniform(-2, 2), rng.uniform(-1.5, 1.5), rng.uniform(0, 0.6)
        if k > t * 1.4:
            continue
        # the plume rises, bending over toward the shell
        cx = nozzle[0] + (target[0] - nozzle[0]) * k + jx * k
        cy = nozzle[1] + (target[1] - nozzle[1]) * (k ** 0.8) + jy * k
        puff(s, cx, cy, 1.0 + 1.8 * k + jr)
    # under the shell the gas spreads to both sides
    for i in range(8):
        side = -1 if i % 2 else 1
        k = (i // 2 + 1) / 4.0
        if k > (t - 0.5) * 2.0:
            continue
        a = HOLE_AT - math.radians(2) + side * math.radians(3.2) * k * 1.8
        x, y = shell_point(a, SHELL_IN - 3.0 - rng.uniform(0, 1.5))
        puff(s, x, y, 2.0 + rng.uniform(0, 0.8))


def puff(s, cx, cy, rr):
    for y in range(int(cy - rr) - 1, int(cy + rr) + 2):
        for x in range(int(cx - rr) - 1, int(cx + rr) + 2):
            d = math.hypot(x + 0.5 - cx, (y + 0.5 - cy) * 1.25)
            if d <= rr:
                l = ((cx - x) + (cy - y)) / (rr * 2.0) + 0.5
                c = ramp_at([172, 173, 174, 206, 207], l, x, y)
                if d > rr - 0.9 and l < 0.5:
                    c = 171
                s.set(x, y, c)


def torn_edges(s, hole, shreds):
    """The torn edges of the shell curling outward, and shreds drifting off."""
    for side in (-1, 1):
        edge = HOLE_AT + side * hole
        for k in range(4):
            # each step a little further out and back over the hole
            a = edge - side * math.radians(1.1 * k)
            for w in range(2):
                x, y = shell_point(a, SHELL_OUT - 0.5 + k * 1.3 + w)
                s.set(x, y, SHELL[6 - k - w] if w else SHELL[5 - k])
    rng = random.Random(70)
    for k in range(shreds):
        a = HOLE_AT + rng.uniform(-hole, hole) * 0.8
        r = SHELL_OUT + 3 + rng.uniform(1, 8) * (0.5 + shreds / 24.0)
        x, y = shell_point(a, r)
        s.set(x, y, rng.choice(SHELL[3:6]))
        if rng.random() < 0.6:
            s.set(x + 1, y, SHELL[2])


def burn(s, p, t):
    """Where the rays strike the ground: a glowing spot."""
    if t <= 0:
        spark(s, p, [226, 228, 230, 231], 1)
        return
    rr = 1.5 + 3.5 * t
    for y in range(int(p[1] - rr) - 1, int(p[1] + rr) + 2):
        for x in range(int(p[0] - rr * 1.6) - 1, int(p[0] + rr * 1.6) + 2):
            d = math.hypot((x + 0.5 - p[0]) / 1.6, y + 0.5 - p[1])
            if d < rr and radius(x, y) < R - 0.5:
                k = 1.0 - d / rr
                if dither(x, y, 0.3 + k):
                    s.set(x, y, ramp_at([225, 226, 227, 228, 229, 37, 38], k, x, y))
    spark(s, p, [227, 229, 38, 39, 254], 2)


# ---------------------------------------------------------------------------
# The climate animation: the heat trapped under a blanket of smoke.

CLIMATE_STATES = [
    dict(mercury=0.08, smoke=1),
    dict(mercury=0.2, smoke=2, smog=0.2, ice=0.95),
    dict(mercury=0.32, smoke=3, smog=0.4, ice=0.86, dry=0.12, bounces=1),
    dict(mercury=0.45, smoke=3, smog=0.55, ice=0.74, dry=0.25, heat=0.2, bounces=1),
    dict(mercury=0.58, smoke=3, smog=0.7, ice=0.6, dry=0.4, heat=0.38, bounces=2),
    dict(mercury=0.72, smoke=2, smog=0.82, ice=0.45, dry=0.58, heat=0.56, bounces=2),
    dict(mercury=0.86, smoke=3, smog=0.92, ice=0.3, dry=0.78, heat=0.75, bounces=2),
    dict(mercury=1.0, smoke=3, smog=1.0, ice=0.16, dry=0.96, heat=0.92, bounces=2),
]


def climate_weight(x, y):
    """How strongly the climate frames change a pixel: fully over the pole,
    fading to nothing toward the frame's edges, where it meets the backdrop."""
    x0, y0, w, h = CLIMATE_WIN
    ex = (x + 0.5 - (x0 + w / 2.0)) / (w / 2.0)
    ey = (y + 0.5 - (y0 + h * 0.42)) / (h * 0.58)
    d = math.hypot(ex, ey)
    return max(0.0, min(1.0, (1.0 - d) / 0.3))


def limb_y(x):
    return GY - math.sqrt(R * R - (x - GX) ** 2)


def blanket_r(smog):
    """Inner and outer radius of the blanket of smoke in the air."""
    return R + 2.0, R + 3.0 + 7.0 * smog


def hot_air(s, heat, smog):
    """The air and the ground under it heating up, blue to orange to red,
    and the blanket of smoke that gathers in the air and thickens."""
    x0, y0, w, h = CLIMATE_WIN
    lo, hi = blanket_r(smog)
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            wt = climate_weight(x, y)
            if wt <= 0:
                continue
            r = radius(x, y)
            if heat > 0 and R - 5.0 <= r < lo:
                # the air glowing over the ground, strongest at the limb:
                # every colour turns to a red or orange of its own lightness
                k = heat * wt * (1.0 - (R - r) / 5.0 if r < R else 1.0)
                if dither(x, y, k * 1.2):
                    s.set(x, y, warm(s.get(x, y)))
            if smog > 0 and lo <= r < hi:
                u = (r - lo) / max(1.0, hi - lo)
                k = smog * wt
                if dither(x, y, min(1.0, k * 1.5 - u * 0.3)):
                    # lit from above: lighter on its upper side
                    s.set(x, y, ramp_at(SMOG, 0.2 + 0.55 * u + 0.2 * heat, x, y))


HOT = [16, 32, 34, 96, 35, 97, 36, 98, 99, 37, 100, 101, 38, 102, 103, 39, 95]


def lightness(c):
    h = PAL[c]
    r, g, b = int(h[1:3], 16), int(h[3:5], 16), int(h[5:7], 16)
    return 0.3 * r + 0.55 * g + 0.15 * b


def warm(c):
    """The red or orange nearest in lightness to colour c."""
    l = lightness(c)
    return min(HOT, key=lambda h: abs(lightness(h) - l * 1.05))


SMOKE_FROM = [(138.0, 16.0), (176.0, 19.0), (157.0, 24.0)]


def smoke(s, n, smog):
    """Grey smoke rising from the land up into the blanket."""
    lo, _ = blanket_r(smog)
    for j, (sx, below) in enumerate(SMOKE_FROM[:n]):
        sy = limb_y(sx) + below
        k = 0
        while k < 9:
            py = sy - 1 - k * 2.4
            px = sx + math.sin(k * 1.2 + j) * 1.0 - k * 0.35
            if radius(px, py) > lo + 1.0:
                break
            smoke_puff(s, px, py, 0.9 + k * 0.3)
            k += 1


def smoke_puff(s, cx, cy, rr):
    for y in range(int(cy - rr) - 1, int(cy + rr) + 2):
        for x in range(int(cx - rr) - 1, int(cx + rr) + 2):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if d <= rr:
                l = ((cx - x) + (cy - y)) / (rr * 2.0) + 0.5
                s.set(x, y, ramp_at([5, 6, 7, 8, 9, 10], l, x, y))


BOUNCES = [(146.0, 13.0, 0.25), (164.0, 10.0, 0.22)]


def heat_bounce(s, b, smog):
    """A wavy red arrow rising from the ground and turned back down by the
    blanket: the heat that cannot get out."""
    gx, below, lean = b
    gy = limb_y(gx) + below
    lo, hi = blanket_r(smog)
    up, k = [], 0.0
    while radius(gx + lean * k, gy - k) < lo + 1.0 and k < 60:
        up.append((gx + lean * k + math.sin(k * 1.3) * 0.8, gy - k))
        k += 0.5
    turn = up[-1]
    down = []
    for j in range(int(len(up) * 0.75)):
        k = j * 0.5
        down.append((turn[0] + 5.0 * math.sin(min(1.0, k / 6.0) * math.pi / 2) + lean * k * 0.6
                     + math.sin(k * 1.3) * 0.8, turn[1] + k))
    pts = up + down
    for x, y in pts:
        s.set(round(x + 0.7), round(y + 0.3), HEAT[0])
    for x, y in pts:
        s.set(round(x), round(y), HEAT[3])
    tip = down[-1]
    before = down[-4]
    arrow_head(s, (round(tip[0]), round(tip[1])), (tip[0] - before[0], tip[1] - before[1]), HEAT[4], 3)


THERMO_X = 183


def thermometer(s, t):
    """A thermometer stuck into the Earth like into a roast; its column
    climbs, and at the end it bursts out of the top."""
    x0 = THERMO_X
    bulb_y = int(limb_y(x0 + 1.5)) + 3
    top = 85
    for y in range(top, bulb_y - 1):
        s.set(x0 - 1, y, OUTLINE)
        s.set(x0 + 3, y, OUTLINE)
        s.set(x0, y, 252)
        s.set(x0 + 1, y, 206)
        s.set(x0 + 2, y, 204)
    for y in range(top + 2, bulb_y - 2, 2):
        s.set(x0 + 2, y, 202)
    s.hline(x0, x0 + 2, top - 1, OUTLINE)
    s.disc(x0 + 1.5, bulb_y + 0.5, 3.4, 3.2, OUTLINE)
    s.disc(x0 + 1.5, bulb_y + 0.5, 2.5, 2.3, 35)
    s.set(x0 + 1, bulb_y - 1, 37)
    s.set(x0, bulb_y, 38)
    level = bulb_y - 1 - (bulb_y - 1 - top) * t
    for y in range(int(round(level)), bulb_y):
        s.set(x0 + 1, y, 33)
    if t >= 1.0:
        # the top blown off, red spraying out
        s.hline(x0, x0 + 2, top - 1, 33)
        s.set(x0 - 1, top - 1, 36)
        s.set(x0 + 3, top - 1, 36)
        for dx, dy, c in ((1, -2, 37), (1, -3, 33), (-1, -3, 33), (3, -3, 33), (-2, -2, 36),
                          (4, -2, 36), (-3, -1, 35), (5, -1, 35), (-2, 1, 35), (4, 1, 35),
                          (0, -3, 36), (2, -3, 36)):
            s.set(x0 + dx, top + dy, c)


# ---------------------------------------------------------------------------

def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else here
    g = Globe()
    base = paint(g)
    layers = [('background', row_paths(base, (0, 0, 320, VIEW_H)))]
    for i, st in enumerate(OZONE_STATES):
        layers.append(('frame-ozone-%d' % i, row_paths(paint(g, **st), OZONE_WIN, under=base)))
    for i, st in enumerate(CLIMATE_STATES):
        layers.append(('frame-climate-%d' % i, row_paths(paint(g, **st), CLIMATE_WIN, under=base)))
    write_svg(os.path.join(out, 'ozon.svg'),
              generated('The penalty animations: backdrop, ozone and climate frames.', 'ozon.py'),
              layers)


if __name__ == '__main__':
    main()
