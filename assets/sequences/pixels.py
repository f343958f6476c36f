"""Pixel painting for the sequence pictures and the phone book: a 320 x 200
sheet of palette indices that the scripts beside this file paint on, and the
writer that turns sheets into SVG layers (one path per colour, a run of one
row per subpath), so that every pixel comes out exactly as painted.

Index 0 is a hole (a transparent pixel of a sprite, or "the backdrop shows
through" in an opaque frame), so paint opaque black with index 1."""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from swatches import (disc_cells, dither, generated, hline_cells, layer_tag,  # noqa: E402,F401
                      line_cells, load_palette, poly_cells, ramp_at, rect_cells, row_runs,
                      run_paths, svg_text, value_noise, vline_cells, write_text)

W, H = 320, 200
PAL = load_palette()

class Sheet:
    def __init__(self, fill=0):
        self.p = [[fill] * W for _ in range(H)]

    def copy(self):
        s = Sheet()
        s.p = [row[:] for row in self.p]
        return s

    def get(self, x, y):
        x, y = int(x), int(y)
        if 0 <= x < W and 0 <= y < H:
            return self.p[y][x]
        return 0

    def set(self, x, y, c, clip=None):
        x, y = int(math.floor(x)), int(math.floor(y))
        if clip is not None and not (clip[0] <= x < clip[0] + clip[2] and
                                     clip[1] <= y < clip[1] + clip[3]):
            return
        if 0 <= x < W and 0 <= y < H and c is not None:
            self.p[y][x] = c

    def hline(self, x0, x1, y, c, clip=None):
        for xx, yy in hline_cells(x0, x1, y):
            self.set(xx, yy, c, clip)

    def vline(self, x, y0, y1, c, clip=None):
        for xx, yy in vline_cells(x, y0, y1):
            self.set(xx, yy, c, clip)

    def fill(self, x, y, w, h, c, clip=None):
        for xx, yy in rect_cells(x, y, w, h):
            self.set(xx, yy, c, clip)

    def disc(self, cx, cy, rx, ry, c, clip=None):
        for xx, yy in disc_cells(cx, cy, rx, ry):
            self.set(xx, yy, c, clip)

    def line(self, p, q, c, clip=None):
        """A one-pixel line through pixel centres."""
        for xx, yy in line_cells(p, q):
            self.set(xx, yy, c, clip)

    def poly(self, points, c, clip=None):
        """Fills a polygon: the pixels whose centres lie inside (or on the
        right-hand edge)."""
        for xx, yy in poly_cells(points, inclusive=True):
            self.set(xx, yy, c, clip)

    def capsule(self, p, q, w, c, clip=None):
        """A thick line with round ends: the pixels whose centres lie within
        w / 2 of the segment p-q."""
        (x0, y0), (x1, y1) = p, q
        r = w / 2.0
        dx, dy = x1 - x0, y1 - y0
        ll = dx * dx + dy * dy
        for yy in range(int(math.floor(min(y0, y1) - r)) - 1, int(math.ceil(max(y0, y1) + r)) + 1):
            for xx in range(int(math.floor(min(x0, x1) - r)) - 1, int(math.ceil(max(x0, x1) + r)) + 1):
                px, py = xx + 0.5, yy + 0.5
                t = 0.0 if ll == 0 else max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / ll))
                if math.hypot(px - x0 - dx * t, py - y0 - dy * t) <= r:
                    self.set(xx, yy, c, clip)

    def blit(self, other, rect, to=None, transparent=True):
        x0, y0, w, h = rect
        tx, ty = to if to else (x0, y0)
        for y in range(h):
            for x in range(w):
                c = other.get(x0 + x, y0 + y)
                if c or not transparent:
                    self.set(tx + x, ty + y, c)


def paths(sheet, rect=(0, 0, W, H), under=None):
    """SVG paths of the pixels of sheet inside rect, one per colour. With
    under, only the pixels that differ from it; index 0 is never written."""
    x0, y0, w, h = rect
    return run_paths(((y, x, e, c) for y in range(y0, y0 + h)
                      for x, e, c in row_runs(sheet.p[y], x0, x0 + w,
                                              under.p[y] if under is not None else None)), PAL)


def write_svg(path, title, layers):
    """layers: (name, [svg elements]) in drawing order."""
    body = []
    for name, items in layers:
        body += [layer_tag(name)] + list(items) + ['</g>']
    write_text(path, svg_text(generated(title, os.path.basename(sys.argv[0])), body))
