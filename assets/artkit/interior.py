"""The rooms inside the villa (living room, kitchen, cellar and the room
upstairs): walls and floor in one-point perspective, doors in the side
walls, pieces that replace a thing of the background or cast a shadow on
it, and the writer of such a room: a layer per canvas, each piece clipped
to its rectangle and written as rectangles of one colour.

The rooms are painted pixel by pixel rather than in shapes, so a piece can
darken or lighten the very pixels of the background that it lies on (its
shadow, a patch of sunlight)."""

import math
import os
import random
import sys

from .paint import Canvas, darker, lighter
from .project import VIEW_H, generated, out_dir
from .svg import block_paths, write_svg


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


def stray_pixels(canvas, clip):
    x0, y0, w, h = clip
    return sum(1 for x, y, _ in canvas.cells() if not (x0 <= x < x0 + w and y0 <= y < y0 + h))


def write_clipped(path, title, layers):
    """layers: (name, canvas, clip rectangle or None). A piece's pixels
    outside its rectangle are reported and left out."""
    out = []
    for name, canvas, clip in layers:
        if clip:
            n = stray_pixels(canvas, clip)
            if n:
                print('%s: %d pixels outside the rectangle %s' % (name, n, clip), file=sys.stderr)
        out.append((name, block_paths(canvas, clip)))
    write_svg(path, generated(title, os.path.basename(path).replace('.svg', '.py')), out)


def room_layers(bg, pieces, rects):
    """The layers of a room: its background, then a piece per hotspot in the
    order of the world data, each clipped to its rectangle."""
    return [('background', bg, None)] + [('piece-%d' % h, pieces[h], rects[h]) for h in sorted(rects)]


def main(script, title, build):
    """Writes the SVG of a room script beside it, or into the directory
    given on the command line."""
    name = os.path.basename(script).replace('.py', '.svg')
    write_clipped(os.path.join(out_dir(script), name), title, build())


def rng(seed):
    return random.Random(seed)
