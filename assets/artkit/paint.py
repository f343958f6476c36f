"""Painting in palette indices: ordered dithering, tones along a ramp, smooth
noise, steps darker and lighter in a ramp, the pixels of rectangles, discs,
polygons, lines and capsules, the rim of a shape, a little geometry for
figures, and the one Canvas every picture script paints on.

Every colour is a palette index, so what a script paints is exactly what
the game shows; a canvas pixel that is None is a hole (transparent). Where
two pictures were painted with a shape drawn in two ways (a polygon's
right-hand edge in or out, a stepped line or one through pixel centres),
both are here, under their own names or as a parameter, so that no picture
changes."""

import math
import os
import random

from .project import VIEW_H, H, W, glyph_ink, glyph_width, load_font, pc_code

# 4 x 4 ordered-dither thresholds, 0..15.
BAYER = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))


class Ramp(int):
    """A ramp of 8 palette entries, dark to light: its first index, which
    also takes ramp[k] (k steps up it, -1 the lightest), len() and
    iteration over its eight indices."""

    def __getitem__(self, k):
        return list(self)[k]

    def __len__(self):
        return 8

    def __iter__(self):
        return iter(range(self, self + 8))

    def __contains__(self, c):
        return self <= c < self + 8


# The palette's 32 ramps (assets/palette.gpl), named for what they are.
(GREY_DK, GREY, WARM_DK, COOL_DK, RED, SKIN, TAN, BLOND, HAIR, DENIM, TEAL, YELLOW, ORANGE, BRICK,
 TILE, PLASTER, SAND, WOOD_DK, WOOD, LEAF, DEEP_LEAF, MOSS, SKY, DEEP_BLUE, STONE, STEEL, BRASS,
 VIOLET, ROSE, EMERALD, RUST, HIGHLIGHT) = (Ramp(8 * i) for i in range(32))

NEAR_BLACK = 1       # opaque black inside a piece or a sprite (0 is the hole)
WHITE = 253          # 255 is the text and pointer colour: kept off the pictures
OUTLINE = 18         # the warm near-black of the rooms' outlines


def threshold(x, y):
    """The ordered-dither threshold (0..1) of pixel x, y."""
    return (BAYER[int(y) & 3][int(x) & 3] + 0.5) / 16.0


def dither(x, y, t):
    """True where a mix of t (0..1) of the second colour shows it."""
    return t > threshold(x, y)


def mix(a, b, t, x, y):
    """a, or b where the ordered pattern falls under t (0..1)."""
    return b if dither(x, y, t) else a


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def tone(ramp_, v, x, y):
    """The colour of a ramp (a list of palette indices or a Ramp) at the
    level v (0 = its first entry), dithered between the two nearest steps so
    that gradients stay soft."""
    if isinstance(ramp_, int):
        ramp_ = range(ramp_, ramp_ + 8)
    if v <= 0:
        return ramp_[0]
    top = len(ramp_) - 1
    if v >= top:
        return ramp_[top]
    i = int(v)
    return ramp_[i + 1] if dither(x, y, v - i) else ramp_[i]


def ramp_at(ramp_, t, x, y):
    """The colour at t (0..1) along a ramp of palette indices, dithered."""
    return tone(ramp_, clamp(t) * (len(ramp_) - 1), x, y)


def darker(c, n=1, floor=2):
    """The colour n steps darker in its own ramp of 8. The first ramp (0-7)
    goes no lower than floor: 2 keeps clear of the hole 0 and of the opaque
    black 1."""
    base = c - c % 8
    return max(base if base else floor, c - n)


def lighter(c, n=1):
    """The colour n steps lighter in its own ramp of 8 (the hole and the
    white of texts stay as they are)."""
    base = c - c % 8
    return min(base + 7, c + n) if c not in (0, 255) else c


# ---------------------------------------------------------------------------
# Noise


def value_noise(rng, cell, w=W, h=H, margin=3, clamp_edge=True):
    """Smooth noise in 0..1 over a w x h area from a random grid of the given
    cell size (rng a random.Random or a seed), interpolated. The grid has
    `margin` cells more than the area needs; with clamp_edge, coordinates
    outside the area are held at its edge."""
    if not isinstance(rng, random.Random):
        rng = random.Random(rng)
    gw, gh = int(w / cell) + margin, int(h / cell) + margin
    grid = [[rng.random() for _ in range(gw)] for _ in range(gh)]

    def at(x, y):
        if clamp_edge:
            gx, gy = max(0.0, x) / cell, max(0.0, y) / cell
            ix, iy = min(int(gx), gw - 2), min(int(gy), gh - 2)
        else:
            gx, gy = x / cell, y / cell
            ix, iy = int(gx), int(gy)
        fx, fy = gx - ix, gy - iy
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        a = grid[iy][ix] * (1 - fx) + grid[iy][ix + 1] * fx
        b = grid[iy + 1][ix] * (1 - fx) + grid[iy + 1][ix + 1] * fx
        return a * (1 - fy) + b * fy
    return at


def tiled_noise(seed, cell, period=64):
    """Smooth noise in 0..1 from a random grid of the given cell size that
    repeats every `period` cells, so any coordinate may be asked for."""
    rng = random.Random(seed)
    grid = [[rng.random() for _ in range(period)] for _ in range(period)]

    def at(x, y):
        gx, gy = x / float(cell), y / float(cell)
        ix, iy = int(math.floor(gx)), int(math.floor(gy))
        fx, fy = gx - ix, gy - iy
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        x0, x1, y0, y1 = ix % period, (ix + 1) % period, iy % period, (iy + 1) % period
        a = grid[y0][x0] * (1 - fx) + grid[y0][x1] * fx
        b = grid[y1][x0] * (1 - fx) + grid[y1][x1] * fx
        return a * (1 - fy) + b * fy
    return at


class Noise:
    """Smooth value noise in 0..1 from a seeded hash lattice, a few octaves,
    defined everywhere (the rooms inside the villa)."""

    def __init__(self, seed, cell=8.0, octaves=2):
        self.seed, self.cell, self.octaves = seed, cell, octaves

    def _lattice(self, ix, iy, o):
        h = (ix * 374761393 + iy * 668265263 + (self.seed + o * 1013) * 2147483647) & 0xffffffff
        h = ((h ^ (h >> 13)) * 1274126177) & 0xffffffff
        return ((h ^ (h >> 16)) & 0xffff) / 65535.0

    def __call__(self, x, y):
        total, amp, norm, cell = 0.0, 1.0, 0.0, self.cell
        for o in range(self.octaves):
            gx, gy = x / cell, y / cell
            ix, iy = math.floor(gx), math.floor(gy)
            fx, fy = gx - ix, gy - iy
            fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
            a = self._lattice(ix, iy, o) * (1 - fx) + self._lattice(ix + 1, iy, o) * fx
            b = self._lattice(ix, iy + 1, o) * (1 - fx) + self._lattice(ix + 1, iy + 1, o) * fx
            total += (a * (1 - fy) + b * fy) * amp
            norm += amp
            amp *= 0.5
            cell /= 2.0
        return total / norm


# ---------------------------------------------------------------------------
# The pixels of shapes, in rows from the top, left to right: a canvas paints
# them in this order (which matters where a colour function draws lots).


def rect_cells(x, y, w, h):
    """The pixels of a rectangle, its corner and size cut to whole pixels."""
    for yy in range(int(y), int(y + h)):
        for xx in range(int(x), int(x + w)):
            yield xx, yy


def hline_cells(x0, x1, y):
    """A row from x0 to x1, both ends drawn (y as given)."""
    for x in range(int(x0), int(x1) + 1):
        yield x, y


def vline_cells(x, y0, y1):
    """A column from y0 to y1, both ends drawn (x as given)."""
    for y in range(int(y0), int(y1) + 1):
        yield x, y


def disc_cells(cx, cy, rx, ry):
    """The pixels whose centres lie inside the ellipse."""
    for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
        for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0:
                yield x, y


def poly_cells(points, inclusive=False):
    """The pixels whose centres lie inside the polygon (even-odd), as a list.
    With inclusive, a pixel whose centre lies exactly on a right-hand edge
    counts as inside too."""
    ys = [p[1] for p in points]
    n = len(points)
    cells = []
    for y in range(int(math.floor(min(ys))), int(math.ceil(max(ys))) + 1):
        cy = y + 0.5
        cuts = []
        for i in range(n):
            (x1, y1), (x2, y2) = points[i], points[(i + 1) % n]
            if (y1 <= cy < y2) or (y2 <= cy < y1):
                cuts.append(x1 + (cy - y1) * (x2 - x1) / (y2 - y1))
        cuts.sort()
        for a, b in zip(cuts[0::2], cuts[1::2]):
            end = int(math.floor(b - 0.5)) + 1 if inclusive else int(math.ceil(b - 0.5))
            for x in range(int(math.ceil(a - 0.5)), end):
                cells.append((x, y))
    return cells


def line_cells(p, q):
    """A one-pixel line through pixel centres from p to q, both ends drawn."""
    (x0, y0), (x1, y1) = p, q
    n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
    for i in range(n + 1):
        t = i / float(n)
        yield round(x0 + (x1 - x0) * t), round(y0 + (y1 - y0) * t)


def stepped_cells(x0, y0, x1, y1):
    """A one-pixel line stepped from pixel to pixel (Bresenham) between the
    rounded ends, both drawn."""
    x0, y0, x1, y1 = int(round(x0)), int(round(y0)), int(round(x1)), int(round(y1))
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    while True:
        yield x0, y0
        if x0 == x1 and y0 == y1:
            return
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


def capsule_cells(p, q, w, slack=0.0, at_least_one=False):
    """A thick line with round ends: the pixels whose centres lie within
    w / 2 (squared, plus slack) of the segment p-q. With at_least_one, a
    capsule too thin to cover a centre keeps the pixel of p."""
    (x0, y0), (x1, y1) = p, q
    r = w / 2.0
    dx, dy = x1 - x0, y1 - y0
    ll = dx * dx + dy * dy
    found = False
    for yy in range(int(math.floor(min(y0, y1) - r)) - 1, int(math.ceil(max(y0, y1) + r)) + 2):
        for xx in range(int(math.floor(min(x0, x1) - r)) - 1, int(math.ceil(max(x0, x1) + r)) + 2):
            cx, cy = xx + 0.5, yy + 0.5
            t = 0.0 if ll == 0 else max(0.0, min(1.0, ((cx - x0) * dx + (cy - y0) * dy) / ll))
            ex, ey = x0 + t * dx - cx, y0 + t * dy - cy
            if (math.hypot(ex, ey) <= r) if slack == 0.0 else (ex * ex + ey * ey <= r * r + slack):
                found = True
                yield xx, yy
    if at_least_one and not found:
        yield int(x0), int(y0)


# The four neighbours of a pixel: left, right, above, below.
NEIGHBOURS = ((-1, 0), (1, 0), (0, -1), (0, 1))


def rim(cells, filled):
    """Where a shape meets the outside: (x, y, nx, ny) for every pixel x, y
    of cells and each neighbour nx, ny of it that filled(nx, ny) says is
    not part of the shape, in the order of cells and of NEIGHBOURS."""
    for x, y in cells:
        for dx, dy in NEIGHBOURS:
            if not filled(x + dx, y + dy):
                yield x, y, x + dx, y + dy


def edge_cells(cells, filled):
    """The pixels of a shape next to a pixel outside it, each once."""
    for x, y in cells:
        if any(not filled(x + dx, y + dy) for dx, dy in NEIGHBOURS):
            yield x, y


# ---------------------------------------------------------------------------
# Figures drawn in shapes


def lerp(p, q, t):
    return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)


def shift(p, o, s=1.0):
    return (p[0] + o[0] * s, p[1] + o[1] * s)


def toward_light(p, q, amount):
    """Offset perpendicular to p-q, toward the upper left of the screen."""
    dx, dy = q[0] - p[0], q[1] - p[1]
    n = math.hypot(dx, dy) or 1.0
    nx, ny = -dy / n, dx / n
    if nx + ny > 0:
        nx, ny = -nx, -ny
    return (nx * amount, ny * amount)


# ---------------------------------------------------------------------------
# Masks: sets of pixels to paint, shade and outline.


class Mask:
    def __init__(self, pixels=()):
        self.p = set(pixels)

    @staticmethod
    def rect(x, y, w, h):
        return Mask(rect_cells(x, y, w, h))

    @staticmethod
    def ellipse(cx, cy, rx, ry):
        return Mask(disc_cells(cx, cy, rx, ry))

    @staticmethod
    def poly(points):
        """Pixels whose centres lie inside the polygon (even-odd), or on its
        right-hand edge."""
        return Mask(poly_cells(points, inclusive=True))

    @staticmethod
    def line(p, q, width=1.0):
        """A straight stroke: pixels whose centres lie within width/2 of it."""
        return Mask(capsule_cells(p, q, width, slack=0.01, at_least_one=True))

    @staticmethod
    def path(points, width=1.0):
        m = Mask()
        for a, b in zip(points, points[1:]):
            m = m | Mask.line(a, b, width)
        return m

    def __or__(self, other):
        return Mask(self.p | other.p)

    def __sub__(self, other):
        return Mask(self.p - other.p)

    def __and__(self, other):
        return Mask(self.p & other.p)

    def __iter__(self):
        return iter(self.p)

    def __len__(self):
        return len(self.p)

    def __contains__(self, xy):
        return xy in self.p

    def shift(self, dx, dy):
        return Mask((x + dx, y + dy) for x, y in self.p)

    def edge(self):
        """The pixels of the mask next to a pixel outside it (4-neighbours)."""
        return Mask(edge_cells(self.p, lambda x, y: (x, y) in self.p))

    def side(self, dx, dy):
        """The pixels of the mask whose neighbour (dx, dy) lies outside it:
        side(-1, 0) is the left edge, side(0, 1) the bottom edge."""
        p = self.p
        return Mask((x, y) for x, y in p if (x + dx, y + dy) not in p)

    def grow(self):
        p = set(self.p)
        for x, y in self.p:
            p.update(((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)))
        return Mask(p)

    def shrink(self):
        return self - self.edge()

    def bbox(self):
        xs = [x for x, _ in self.p]
        ys = [y for _, y in self.p]
        return min(xs), min(ys), max(xs), max(ys)


# ---------------------------------------------------------------------------
# The canvas


class Canvas:
    """Palette indices by pixel, w x h (the whole screen by default); None
    is a hole. A colour c is an index (None makes a hole) or a function
    (x, y) -> index (None leaves the pixel as it is: a pattern laid over
    what is there). A canvas with a clip (x, y, w, h) takes paint only
    inside it: a piece's rectangle. Coordinates are cut to whole pixels by
    snap (math.floor; the villa front's pieces round)."""

    def __init__(self, w=W, h=H, fill=None, clip=None, snap=math.floor):
        self.w, self.h = w, h
        self.p = [[fill] * w for _ in range(h)]
        self.clip = clip
        self.snap = snap

    # -- single pixels ----------------------------------------------------
    def inside(self, x, y):
        if not (0 <= x < self.w and 0 <= y < self.h):
            return False
        if self.clip:
            x0, y0, w, h = self.clip
            return x0 <= x < x0 + w and y0 <= y < y0 + h
        return True

    def set(self, x, y, c):
        x, y = int(self.snap(x)), int(self.snap(y))
        if self.inside(x, y):
            if callable(c):
                c = c(x, y)
                if c is None:
                    return
            self.p[y][x] = c

    def get(self, x, y):
        x, y = int(math.floor(x)), int(math.floor(y))
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.p[y][x]
        return None

    def clear(self, x, y):
        self.set(x, y, None)

    def cells(self):
        """(x, y, colour) of every painted pixel, row by row."""
        for y in range(self.h):
            row = self.p[y]
            for x in range(self.w):
                if row[x] is not None:
                    yield x, y, row[x]

    # -- shapes -----------------------------------------------------------
    def paint(self, cells, c):
        for x, y in cells:
            self.set(x, y, c)

    def rect(self, x, y, w, h, c):
        self.paint(rect_cells(x, y, w, h), c)

    def hline(self, x0, x1, y, c):
        self.paint(hline_cells(x0, x1, y), c)

    def vline(self, x, y0, y1, c):
        self.paint(vline_cells(x, y0, y1), c)

    def disc(self, cx, cy, rx, ry, c):
        self.paint(disc_cells(cx, cy, rx, ry), c)

    def poly(self, points, c, inclusive=False):
        """The pixels whose centres lie inside the polygon; with inclusive
        also those on its right-hand edge."""
        self.paint(poly_cells(points, inclusive), c)

    def line(self, p, q, c):
        """A one-pixel line through pixel centres, both ends drawn."""
        self.paint(line_cells(p, q), c)

    def polyline(self, points, c):
        for p, q in zip(points, points[1:]):
            self.line(p, q, c)

    def stepped_line(self, x0, y0, x1, y1, c):
        self.paint(stepped_cells(x0, y0, x1, y1), c)

    def capsule(self, p, q, w, c):
        """A thick line with round ends, w wide."""
        self.paint(capsule_cells(p, q, w), c)

    def beads(self, x0, y0, x1, y1, r, c):
        """A thick line laid down as a row of discs of radius r."""
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(steps + 1):
            t = i / float(steps)
            self.disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, r, c)

    def grid(self, x0, y0, rows, key):
        """Pixel art from a letter grid (see load_grids), row by row."""
        for dy, row in enumerate(rows):
            for dx, letter in enumerate(row):
                if letter not in '. ':
                    self.set(x0 + dx, y0 + dy, key[letter])

    def text(self, x, y, s, c, scale=1, gap=1, shadow=None, light=None, font=None):
        """The game's own font with its top left at (x, y); shadow is drawn
        one pixel to the lower right, light (if given) colours the upper
        half of each stroke. Returns where the next letter would go."""
        font = font or load_font()
        for pass_ in ('shadow', 'ink'):
            if pass_ == 'shadow' and shadow is None:
                continue
            cx = x
            for ch in s:
                code = pc_code(ch)
                for gx, gy in glyph_ink(code, font):
                    for sy in range(scale):
                        for sx in range(scale):
                            px, py = cx + gx * scale + sx, y + gy * scale + sy
                            if pass_ == 'shadow':
                                self.set(px + 1, py + 1, shadow)
                            else:
                                top = light is not None and gy < 3 and (scale == 1 or sy < scale // 2 or gy < 2)
                                self.set(px, py, light if top else c)
                cx += (glyph_width(code, font) + gap) * scale
        return cx

    # -- canvases together ------------------------------------------------
    def copy(self):
        out = Canvas(self.w, self.h, clip=self.clip, snap=self.snap)
        out.p = [row[:] for row in self.p]
        return out

    def paste(self, other, dx=0, dy=0):
        """Lays other over this canvas (its holes let this one show)."""
        for x, y, c in other.cells():
            self.set(x + dx, y + dy, c)

    def crop_to(self, x, y, w, h):
        """Everything outside the rectangle becomes a hole."""
        for yy in range(self.h):
            for xx in range(self.w):
                if not (x <= xx < x + w and y <= yy < y + h):
                    self.p[yy][xx] = None

    def diff(self, base, rect=None):
        """A canvas of the painted pixels (inside rect) that differ from
        base: what an opaque frame laid over the background has to carry."""
        x0, y0, w, h = rect if rect else (0, 0, self.w, self.h)
        out = Canvas(self.w, self.h)
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                c = self.get(x, y)
                if c is not None and c != base.get(x, y):
                    out.set(x, y, c)
        return out

    def outline(self, colour=None, shade=2, inner=False):
        """A one-pixel rim where the painting meets a hole: in colour, or its
        own colour shade steps darker. With inner the rim lies inside the
        painted shape; otherwise it is added around it."""
        shape = [(x, y) for x, y, _ in self.cells()]
        painted = []
        for x, y, nx, ny in rim(shape, lambda u, v: self.get(u, v) is not None):
            c = colour if colour is not None else darker(self.get(x, y), shade)
            painted.append((x, y, c) if inner else (nx, ny, c))
        for x, y, c in painted:
            if inner or self.get(x, y) is None:
                self.set(x, y, c)
        return self


def piece_canvas(rect):
    """A transparent canvas that only takes paint inside a piece's rectangle
    (x, y, w, h), in screen coordinates."""
    return Canvas(clip=rect)


# ---------------------------------------------------------------------------
# Colour functions and strokes on a canvas


def shaded(mask, ramp_, lo, hi, light=(-0.7, -0.7), curve=1.0, noise=None, grain=0.0):
    """A colour function for a rounded mask: lighter toward the light (upper
    left), from entry lo to entry hi of the ramp."""
    x0, y0, x1, y1 = mask.bbox()
    cx, cy = (x0 + x1 + 1) / 2.0, (y0 + y1 + 1) / 2.0
    rx, ry = max(1.0, (x1 - x0 + 1) / 2.0), max(1.0, (y1 - y0 + 1) / 2.0)
    lx, ly = light

    def c(x, y):
        u, v = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
        t = 0.5 - 0.5 * (u * lx + v * ly) / math.hypot(lx, ly)
        t = max(0.0, min(1.0, 1.0 - t)) ** curve
        val = lo + (hi - lo) * t
        if noise:
            val += (noise(x, y) - 0.5) * grain
        return tone(ramp_, val, x, y)
    return c


def grained(ramp_, base, seed, stretch=(0.25, 1.6), amp=1.1, slope=(0.0, 0.0)):
    """A colour function for wood, cloth and plaster: entry `base` of the
    ramp with streaks of noise stretched along x (wood grain) and a linear
    slope (dv per pixel in x and y)."""
    streaks = tiled_noise(seed, 4)
    knots = tiled_noise(seed + 1, 9)
    sx, sy = stretch

    def c(x, y):
        v = base + (streaks(x * sx, y * sy) - 0.5) * amp + (knots(x * 0.5, y * 0.3) - 0.5) * amp * 0.7
        return tone(ramp_, v + slope[0] * x + slope[1] * y, x, y)
    return c


def bevel(cv, mask, light, dark):
    """Light on the upper and left edges of a mask, dark on the lower and right."""
    cv.paint(mask.side(0, -1) | mask.side(-1, 0), light)
    cv.paint(mask.side(0, 1) | mask.side(1, 0), dark)


def darken(cv, mask, ramp_, depth=2):
    """A shadow cast on one material: the pixels of the mask painted in the
    given ramp go `depth` entries darker; everything else is left alone."""
    for x, y in mask:
        c = cv.get(x, y)
        if c is not None and ramp_ <= c <= ramp_ + 7:
            cv.set(x, y, max(ramp_, c - depth))


def receded(c, under):
    """The colour of a pixel of decoration that should not catch the eye:
    its level in its ramp pulled toward the middle (less contrast), and
    where it is an outline or nearly black, the wall or floor under it a
    step or two darker instead of a dark line."""
    if c is None or c in (0, 255):
        return c
    level = c % 8
    if (c == 18 or level <= 1) and under is not None:
        return darker(under, 2)
    return c - level + int(round(4.0 + (level - 4.0) * 0.45))


def receding(paint):
    """A painter of decoration (paint(cv)) whose every pixel is receded:
    the room stays rich, but the eye goes to what can be used."""
    def run(cv):
        before = [row[:] for row in cv.p]
        paint(cv)
        for y in range(cv.h):
            row, old = cv.p[y], before[y]
            for x in range(cv.w):
                if row[x] != old[x]:
                    row[x] = receded(row[x], old[x])
    return run


def faded(c, under, x, y, hue=0.25, depth=0.4):
    """The colour of a pixel of set dressing that should read as part of the
    wall behind it: the wall's own colour, a little lighter or darker where
    the thing is light or dark (depth of its contrast), and only a sprinkle
    (hue, 0..1) of the thing's own colour, itself receded; with hue None
    its own colour as light as the wall, with only depth of its contrast.
    No outline stays."""
    if c is None or c in (0, 255):
        return c
    if under is None or under in (0, 255):
        return receded(c, under)
    base, level = under - under % 8, under % 8
    if hue is None:
        # its own colour, but as light as the wall, with little contrast of its own
        own = c - c % 8
        v = max(0, min(7, int(round(level + (c % 8 - level) * depth))))
        return max(own + v, 2)
    step = int(round((c % 8 - 4.0) * depth))
    wall = base + max(0, min(7, level + step))
    if base == 0 and wall < 2:
        wall = 2
    if c == 18 or c % 8 <= 1:
        return wall
    return receded(c, under) if dither(x, y, hue) else wall


def fading(paint, hue=0.25, depth=0.4):
    """A painter of set dressing (paint(cv)) whose every pixel is faded into
    what it was painted over: posters, signs and goods read as a faint, flat
    part of the wall, not as things to pick up."""
    def run(cv):
        before = [row[:] for row in cv.p]
        paint(cv)
        for y in range(cv.h):
            row, old = cv.p[y], before[y]
            for x in range(cv.w):
                if row[x] != old[x]:
                    row[x] = faded(row[x], old[x], x, y, hue, depth)
    return run


def fade_rect(cv, x, y, w, h, hue=0.25, depth=0.4, under=None):
    """Fades what is already painted in a rectangle toward one colour under
    (by default the pixel's own ramp's middle): for pieces of architecture
    painted by a shared helper, such as a shop window's display."""
    for yy in range(y, y + h):
        for xx in range(x, x + w):
            c = cv.get(xx, yy)
            if c is None:
                continue
            u = under if under is not None else c - c % 8 + 4
            cv.set(xx, yy, faded(c, u, xx, yy, hue, depth))


def below_view_black(cv):
    """Rows 128 and below of a room picture are never shown: plain black."""
    for y in range(VIEW_H, cv.h):
        cv.p[y] = [0] * cv.w


# ---------------------------------------------------------------------------
# Letter grids: hand-placed pixels drawn as text beside the script.


def load_grids(script, colours=None):
    """The letter grids of a script, from the file beside it with .grid for
    .py: blocks `grid NAME X Y` followed by rows of letters, one letter a
    pixel with the block's top left at screen pixel X, Y ('.' and ' '
    leave the pixel as it is), and lines `key L COLOUR` that say which
    palette index, or which name in colours, letter L paints. Lines
    starting with ';' are comments. Returns name -> (x, y, rows, key)."""
    path = os.path.splitext(os.path.abspath(script))[0] + '.grid'
    grids, key, current = {}, {}, None
    with open(path, encoding='utf-8') as fh:
        for number, line in enumerate(fh, 1):
            line = line.rstrip('\n')
            words = line.split()
            if line.startswith(';'):
                continue
            if not words:
                current = None
            elif words[0] == 'key' and len(words) == 3 and len(words[1]) == 1:
                colour = words[2]
                if colour.isdigit():
                    key[words[1]] = int(colour)
                elif colours is not None and colour in colours:
                    key[words[1]] = colours[colour]
                else:
                    raise SystemExit('%s:%d: no colour %s' % (path, number, colour))
            elif words[0] == 'grid' and len(words) == 4:
                current = grids[words[1]] = (int(words[2]), int(words[3]), [], key)
            elif current is not None:
                for letter in line:
                    if letter not in key and letter not in '. ':
                        raise SystemExit('%s:%d: letter %s has no key' % (path, number, letter))
                current[2].append(line)
            else:
                raise SystemExit('%s:%d: a row outside a grid' % (path, number))
    return grids
