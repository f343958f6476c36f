"""Pixel painting for the room scripts that paint in palette indices: the
notary's office, Möbel Göbel, Inge's shop and the car ride.

Everything is painted into canvases of palette indices (None is a hole), so
the dithering is ours and exact: a tone between two entries of a ramp is laid
down with a 4 x 4 ordered pattern, which is how the soft walls and floors of
these rooms are made. A canvas is written out as one SVG layer: a path per
colour, one subpath per run of a row.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
from swatches import (PC_CODES, disc_cells, edge_cells, generated, glyph_ink,  # noqa: E402,F401
                      glyph_width, grid_frame_size, hotspots, layer_tag, load_font, load_palette,
                      mix, out_dir, poly_cells, rect_cells, row_runs, run_paths, screen_point,
                      sheet_rects, svg_text, threshold, tiled_noise, tone, write_text)

W, H = 320, 200
VIEW_H = 128
PAL = load_palette()

# Ramps of the master palette: eight entries each, dark to light.
GREY_DK, GREY, WARM_DK, COOL_DK, RED, SKIN, TAN, BLOND, HAIR, DENIM, TEAL, YELLOW, ORANGE, BRICK, \
    TILE, PLASTER, SAND, WOOD_DK, WOOD, LEAF, DEEP_LEAF, MOSS, SKY, DEEP_BLUE, STONE, STEEL, BRASS, \
    VIOLET, ROSE, EMERALD, RUST, HIGHLIGHT = (8 * i for i in range(32))

NEAR_BLACK = 1
WHITE = 253          # 255 is the text and pointer colour: kept off the pictures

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
        (x0, y0), (x1, y1) = p, q
        r = width / 2.0
        pts = []
        dx, dy = x1 - x0, y1 - y0
        ll = dx * dx + dy * dy
        for yy in range(int(min(y0, y1) - r) - 1, int(max(y0, y1) + r) + 2):
            for xx in range(int(min(x0, x1) - r) - 1, int(max(x0, x1) + r) + 2):
                cx, cy = xx + 0.5, yy + 0.5
                t = 0.0 if ll == 0 else max(0.0, min(1.0, ((cx - x0) * dx + (cy - y0) * dy) / ll))
                ex, ey = x0 + t * dx - cx, y0 + t * dy - cy
                if ex * ex + ey * ey <= r * r + 0.01:
                    pts.append((xx, yy))
        if not pts:
            pts.append((int(x0), int(y0)))
        return Mask(pts)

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
# Canvases


class Canvas:
    def __init__(self, w=W, h=H, fill=None, clip=None):
        self.w, self.h = w, h
        self.px = [fill] * (w * h)
        # (x0, y0, x1, y1) exclusive: where this canvas may be painted (a piece's rectangle)
        self.clip = clip

    def inside(self, x, y):
        if not (0 <= x < self.w and 0 <= y < self.h):
            return False
        if self.clip:
            x0, y0, x1, y1 = self.clip
            return x0 <= x < x1 and y0 <= y < y1
        return True

    def set(self, x, y, c):
        x, y = int(x), int(y)
        if self.inside(x, y):
            self.px[y * self.w + x] = c(x, y) if callable(c) else c

    def get(self, x, y):
        x, y = int(x), int(y)
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y * self.w + x]
        return None

    def paint(self, mask, c):
        for x, y in mask:
            self.set(x, y, c)

    def rect(self, x, y, w, h, c):
        for xx, yy in rect_cells(x, y, w, h):
            self.set(xx, yy, c)

    def hline(self, x0, x1, y, c):
        self.rect(x0, y, int(x1) - int(x0) + 1, 1, c)

    def vline(self, x, y0, y1, c):
        self.rect(x, y0, 1, int(y1) - int(y0) + 1, c)

    def copy(self):
        cv = Canvas(self.w, self.h, clip=self.clip)
        cv.px = list(self.px)
        return cv

    def over(self, other):
        """Paints the pixels of another canvas (None is a hole) onto this one."""
        for i, c in enumerate(other.px):
            if c is not None:
                self.px[i] = c

    def diff(self, base, rect):
        """A canvas with the pixels of this one inside rect that differ from base:
        what an opaque frame laid over the background has to carry."""
        x0, y0, w, h = rect
        out = Canvas(self.w, self.h)
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                c = self.get(x, y)
                if c != base.get(x, y):
                    out.set(x, y, c)
        return out

    def crop_to(self, rect):
        x0, y0, w, h = rect
        out = Canvas(self.w, self.h)
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                out.set(x, y, self.get(x, y))
        return out

    def text(self, x, y, s, c, font=None):
        """The game's own 8-pixel font, as the program draws it."""
        font = font or FONT
        for ch in s:
            code = PC_CODES.get(ch, ord(ch))
            for dx, dy in glyph_ink(code, font):
                self.set(x + dx, y + dy, c)
            x += glyph_width(code, font) + 1
        return x


def shaded(mask, ramp, lo, hi, light=(-0.7, -0.7), curve=1.0, noise=None, grain=0.0):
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
        return tone(ramp, val, x, y)
    return c


# ---------------------------------------------------------------------------
# The game's font, read from the text art beside the other assets.

FONT = load_font()


def text_width(s, font=None):
    return sum(glyph_width(PC_CODES.get(ch, ord(ch)), font) + 1 for ch in s) - 1


# ---------------------------------------------------------------------------
# Writing the SVG


def layer_svg(name, canvas, hidden=False):
    rows = ((y, canvas.px[y * canvas.w:(y + 1) * canvas.w]) for y in range(canvas.h))
    out = [layer_tag(name, ' style="display:none"' if hidden else '')]
    out += run_paths(((y, x, e, c) for y, row in rows for x, e, c in row_runs(row, 0, canvas.w)), PAL)
    out.append('</g>')
    return '\n'.join(out)


def write_svg(path, comment, layers):
    """layers: (name, canvas) or (name, canvas, hidden), bottom first."""
    write_text(path, svg_text(comment, [layer_svg(*entry) for entry in layers]))


def grained(ramp, base, seed, stretch=(0.25, 1.6), amp=1.1, slope=(0.0, 0.0)):
    """A colour function for wood, cloth and plaster: entry `base` of the
    ramp with streaks of noise stretched along x (wood grain) and a linear
    slope (dv per pixel in x and y)."""
    streaks = tiled_noise(seed, 4)
    knots = tiled_noise(seed + 1, 9)
    sx, sy = stretch

    def c(x, y):
        v = base + (streaks(x * sx, y * sy) - 0.5) * amp + (knots(x * 0.5, y * 0.3) - 0.5) * amp * 0.7
        return tone(ramp, v + slope[0] * x + slope[1] * y, x, y)
    return c


def bevel(cv, mask, light, dark):
    """Light on the upper and left edges of a mask, dark on the lower and right."""
    cv.paint(mask.side(0, -1) | mask.side(-1, 0), light)
    cv.paint(mask.side(0, 1) | mask.side(1, 0), dark)


def darken(cv, mask, ramp, depth=2):
    """A shadow cast on one material: the pixels of the mask painted in the
    given ramp go `depth` entries darker; everything else is left alone."""
    for x, y in mask:
        c = cv.get(x, y)
        if c is not None and ramp <= c <= ramp + 7:
            cv.set(x, y, max(ramp, c - depth))


def piece_canvas(rect):
    """A transparent canvas that only takes paint inside a piece's rectangle
    (x, y, w, h), in screen coordinates."""
    x, y, w, h = rect
    return Canvas(clip=(x, y, x + w, y + h))
