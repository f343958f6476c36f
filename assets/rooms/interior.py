"""What the scripts of the rooms inside the villa share (living room, kitchen,
cellar and the room upstairs): an indexed pixel canvas that they paint on,
shading in palette ramps with ordered dithering, smooth noise for texture,
outlines and shadows, and the writer of the room's SVG.

The rooms are painted pixel by pixel rather than in shapes: every colour is
a palette index, so what the script paints is exactly what the game shows,
and a piece can darken or lighten the very pixels of the background that it
lies on (its shadow, a patch of sunlight).
"""

import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from swatches import (blit_rect, darker, disc_cells, frame_screen, generated,  # noqa: E402,F401
                      hline_cells, hotspot_rects, hotspots, layer_tag, lighter, line_cells,
                      load_palette, out_dir, poly_cells, rect_cells, rim, svg_text, threshold, tone,
                      vline_cells, write_text)

W, H = 320, 200
VIEW_H = 128
PAL = load_palette()

def ramp(first, last):
    """Palette indices first..last, dark to light."""
    return list(range(first, last + 1))


# The palette's ramps of 8 colours, dark to light, named for what they are
# (assets/palette.gpl): greys 8-15, warm darks 16-23, ... rust 240-247.
(GREY, WARM_DARK, COOL_DARK, RED, SKIN, TAN, BLOND, HAIR, DENIM, TEAL, YELLOW, ORANGE, BRICK, TILE,
 PLASTER, SAND, WALNUT, WOOD, LEAF, DEEP, MOSS, SKY, BLUE, STONE, COOL, BRASS, VIOLET, ROSE, EMERALD,
 RUST) = (ramp(8 * i, 8 * i + 7) for i in range(1, 31))
OUT = 18          # the warm near-black of outlines (0 is the hole of a piece)


class Noise:
    """Smooth value noise in 0..1 from a seeded lattice, a few octaves."""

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


class Canvas:
    """Palette indices by pixel; None is transparent."""

    def __init__(self, w=W, h=H):
        self.w, self.h = w, h
        self.p = [[None] * w for _ in range(h)]

    def copy(self):
        c = Canvas(self.w, self.h)
        c.p = [row[:] for row in self.p]
        return c

    def ok(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def set(self, x, y, c):
        x, y = int(math.floor(x)), int(math.floor(y))
        if self.ok(x, y):
            self.p[y][x] = c(x, y) if callable(c) else c

    def get(self, x, y):
        x, y = int(math.floor(x)), int(math.floor(y))
        return self.p[y][x] if self.ok(x, y) else None

    def cells(self):
        for y in range(self.h):
            row = self.p[y]
            for x in range(self.w):
                if row[x] is not None:
                    yield x, y, row[x]

    def rect(self, x, y, w, h, c):
        for xx, yy in rect_cells(x, y, w, h):
            self.set(xx, yy, c)

    def hline(self, x0, x1, y, c):
        for xx, yy in hline_cells(x0, x1, y):
            self.set(xx, yy, c)

    def vline(self, x, y0, y1, c):
        for xx, yy in vline_cells(x, y0, y1):
            self.set(xx, yy, c)

    def poly(self, points, c):
        for x, y in poly_cells(points):
            self.set(x, y, c)

    def ellipse(self, cx, cy, rx, ry, c):
        for x, y in disc_cells(cx, cy, rx, ry):
            self.set(x, y, c)

    def line(self, p, q, c):
        """A one-pixel line from p to q (pixel coordinates, both ends drawn)."""
        for x, y in line_cells(p, q):
            self.set(x, y, c)

    def polyline(self, points, c):
        for p, q in zip(points, points[1:]):
            self.line(p, q, c)

    def paste(self, other, dx=0, dy=0):
        for x, y, c in other.cells():
            self.set(x + dx, y + dy, c)


def outlined(obj, colour=None, shade=2, inner=False):
    """Give the shape drawn on obj a dark rim: every pixel next to a hole
    becomes colour (or its own colour shade steps darker). With inner, the
    rim lies inside the shape; otherwise it is added around it."""
    shape = [(x, y) for x, y, _ in obj.cells()]
    painted = []
    for x, y, nx, ny in rim(shape, lambda u, v: obj.get(u, v) is not None):
        c = colour if colour is not None else darker(obj.get(x, y), shade)
        painted.append((x, y, c) if inner else (nx, ny, c))
    for x, y, c in painted:
        if inner or obj.get(x, y) is None:
            obj.set(x, y, c)
    return obj


def replacing(old, clean, new, rect):
    """A piece that shows a new thing where an old one stands in the
    background: the new thing's pixels, and where the old one showed and
    the new one does not, the wall or floor of the clean picture (the room
    without the old thing)."""
    piece = Canvas()
    x0, y0, w, h = rect
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            if new.get(x, y) is not None:
                piece.set(x, y, new.get(x, y))
            elif old.get(x, y) != clean.get(x, y):
                piece.set(x, y, clean.get(x, y))
    return piece


def shadow(piece, background, cells, steps=2):
    """Darken the background under the given pixels into the piece: a cast
    shadow that is exactly the floor or wall it falls on, only darker."""
    for x, y in cells:
        if piece.get(x, y) is None:
            c = background.get(x, y)
            if c is not None:
                piece.set(x, y, darker(c, steps))


def sunlit(piece, background, cells, steps=1):
    for x, y in cells:
        if piece.get(x, y) is None:
            c = background.get(x, y)
            if c is not None:
                piece.set(x, y, lighter(c, steps))


def side_door_cells(far, near, height, wall):
    """The pixels of a doorway in a side wall, from its far edge to its near
    one: (x, y, t, h) with t 0 at the far edge and 1 at the near one, and h
    the height above the floor in back-wall pixels. wall(u, h) is the screen
    point of the wall above screen column u at height h."""
    for x in range(min(far, near), max(far, near) + 1):
        _, top = wall(x + 0.5, height)
        _, bot = wall(x + 0.5, 0)
        unit = bot - wall(x + 0.5, 1)[1]
        t = (x - far) / float(near - far)
        for y in range(int(top), int(math.ceil(bot))):
            yield x, y, t, (bot - (y + 0.5)) / unit


def doorway(far, near, height, wall, jamb_t, jamb, view):
    """A piece with a side-wall door standing open: the jamb that faces us
    (the first jamb_t of the way across, coloured by jamb(x, y, h)) and what
    is seen through it (view(x, y, t, h))."""
    piece = Canvas()
    for x, y, t, h in side_door_cells(far, near, height, wall):
        piece.set(x, y, jamb(x, y, h) if t < jamb_t else view(x, y, t, h))
    return piece


class Perspective:
    """A room in one-point perspective: the eye at row yh looks toward the
    vanishing point (vpx, yh); the back wall stands on row base between its
    corners at x left and right; the side walls run toward the viewer.
    Lengths are in back-wall pixels; depth is how far the eye stands from
    the back wall in them."""

    def __init__(self, yh, base, vpx, left, right, depth=250.0):
        self.yh, self.base, self.vpx = yh, base, vpx
        self.left, self.right, self.depth = left, right, depth

    def point(self, u, h, d=0.0):
        """The screen point above back-wall column u, h high, standing d in
        front of the wall (d in steps of the scale: 0.1 is a tenth larger)."""
        k = 1.0 + d
        return self.vpx + (u - self.vpx) * k, self.yh + (self.base - self.yh - h) * k

    def side_k(self, x):
        """The scale of a side wall at screen column x (1 on the back wall)."""
        cx = x + 0.5
        if cx < self.left:
            return (self.vpx - cx) / (self.vpx - self.left)
        if cx > self.right:
            return (cx - self.vpx) / (self.right - self.vpx)
        return 1.0

    def wall_base(self, x):
        return self.yh + (self.base - self.yh) * self.side_k(x)

    def left_wall(self, u, h):
        k = (self.vpx - u) / (self.vpx - self.left)
        return u, self.yh + (self.base - self.yh - h) * k

    def right_wall(self, u, h):
        k = (u - self.vpx) / (self.right - self.vpx)
        return u, self.yh + (self.base - self.yh - h) * k

    def floor_k(self, y):
        return (y + 0.5 - self.yh) / (self.base - self.yh)

    def surface(self, x, y):
        """'left', 'back', 'right' or 'floor', with (u, h): the place along
        the wall (or across the floor) and the height (or the depth in front
        of the back wall)."""
        k = self.side_k(x)
        cy = y + 0.5
        b = self.yh + (self.base - self.yh) * k
        if cy >= b:
            kf = self.floor_k(y)
            return 'floor', self.vpx + (x + 0.5 - self.vpx) / kf, self.depth * (1 - 1 / kf)
        h = (b - cy) / k
        if x + 0.5 < self.left:
            return 'left', self.depth * (1 - 1 / k), h
        if x + 0.5 > self.right:
            return 'right', self.depth * (1 - 1 / k), h
        return 'back', x + 0.5, h

    def paint(self, bg, wall, floor, view_h=VIEW_H):
        """Every pixel of walls and floor: wall(x, y, side, u, h) and
        floor(x, y, u, d) give the colours; then the corners and the floor
        along the walls are put in a soft shadow."""
        for y in range(view_h):
            for x in range(bg.w):
                side, u, h = self.surface(x, y)
                bg.set(x, y, floor(x, y, u, h) if side == 'floor' else wall(x, y, side, u, h))
        for y in range(int(self.base)):
            for corner, n in ((self.left, 2), (self.right, 1)):
                if 0 <= corner < bg.w:
                    bg.set(corner, y, darker(bg.get(corner, y), n))
        for x in range(bg.w):
            y = int(math.ceil(self.wall_base(x) - 0.5))
            for dy, n in ((0, 2), (1, 1)):
                if y + dy < view_h:
                    bg.set(x, y + dy, darker(bg.get(x, y + dy), n))


def panelled(v, t, h, panels, margin, shade_t, tol_t, tol_h, shade, lit):
    """The level of a panelled door leaf at t across it (0 to 1) and h up
    it: raised panels between margin and 1 - margin across and at the (a, b)
    heights of panels, shaded along their top and the side at shade_t, lit
    along the other two."""
    if margin <= t <= 1 - margin:
        for a, b in panels:
            if a <= h <= b:
                if abs(h - b) < tol_h or abs(t - shade_t) < tol_t:
                    return shade
                if abs(h - a) < tol_h or abs(t - (1 - shade_t)) < tol_t:
                    return lit
                return v + 0.4
    return v


# ---------------------------------------------------------------------------
# The SVG of a room: one layer per canvas, each written as rectangles of one
# colour (runs of a row, merged down where the next rows repeat them).


def layer_rects(canvas, clip=None):
    """(x, y, width, height, colour) of the canvas as rectangles."""
    x0, y0, w, h = clip if clip else (0, 0, canvas.w, canvas.h)
    x1, y1 = min(canvas.w, x0 + w), min(canvas.h, y0 + h)
    x0, y0 = max(0, x0), max(0, y0)
    open_runs = {}
    out = []
    for y in range(y0, y1 + 1):
        runs = set()
        if y < y1:
            row = canvas.p[y]
            x = x0
            while x < x1:
                c = row[x]
                if c is None:
                    x += 1
                    continue
                e = x
                while e + 1 < x1 and row[e + 1] == c:
                    e += 1
                runs.add((x, e, c))
                x = e + 1
        for key in [k for k in open_runs if k not in runs]:
            start = open_runs.pop(key)
            out.append((key[0], start, key[1] - key[0] + 1, y - start, key[2]))
        for key in runs:
            open_runs.setdefault(key, y)
    out.sort(key=lambda r: (r[1], r[0]))
    return out


def stray_pixels(canvas, clip):
    x0, y0, w, h = clip
    return sum(1 for x, y, _ in canvas.cells() if not (x0 <= x < x0 + w and y0 <= y < y0 + h))


def write_svg(path, title, layers):
    """layers: (name, canvas, clip rectangle or None). A piece's pixels
    outside its rectangle are reported and left out."""
    out = []
    for name, canvas, clip in layers:
        if clip:
            n = stray_pixels(canvas, clip)
            if n:
                print('%s: %d pixels outside the rectangle %s' % (name, n, clip), file=sys.stderr)
        out.append(layer_tag(name))
        # one path per colour, a closed square run per rectangle
        by_colour = {}
        for x, y, w, h, c in layer_rects(canvas, clip):
            by_colour.setdefault(c, []).append('M%d %dh%dv%dh-%dz' % (x, y, w, h, w))
        for c in sorted(by_colour):
            out.append('<path fill="%s" d="%s"/>' % (PAL[c], ''.join(by_colour[c])))
        out.append('</g>')
    write_text(path, svg_text(generated(title, os.path.basename(path).replace('.svg', '.py')), out))


def room_layers(bg, pieces, rects):
    """The layers of a room: its background, then a piece per hotspot in the
    order of the world data, each clipped to its rectangle."""
    return [('background', bg, None)] + [('piece-%d' % h, pieces[h], rects[h]) for h in sorted(rects)]


def main(script, title, build):
    """Writes the SVG of a room script beside it, or into the directory
    given on the command line."""
    name = os.path.basename(script).replace('.py', '.svg')
    write_svg(os.path.join(out_dir(script), name), title, build())


def rng(seed):
    return random.Random(seed)
