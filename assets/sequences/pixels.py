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
from swatches import (dither, generated, layer_tag, load_palette, ramp_at, svg_text,  # noqa: E402,F401
                      value_noise, write_text)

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
        for x in range(int(x0), int(x1) + 1):
            self.set(x, y, c, clip)

    def vline(self, x, y0, y1, c, clip=None):
        for y in range(int(y0), int(y1) + 1):
            self.set(x, y, c, clip)

    def fill(self, x, y, w, h, c, clip=None):
        for yy in range(int(y), int(y + h)):
            for xx in range(int(x), int(x + w)):
                self.set(xx, yy, c, clip)

    def disc(self, cx, cy, rx, ry, c, clip=None):
        for yy in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for xx in range(int(cx - rx) - 1, int(cx + rx) + 2):
                if ((xx + 0.5 - cx) / rx) ** 2 + ((yy + 0.5 - cy) / ry) ** 2 <= 1.0:
                    self.set(xx, yy, c, clip)

    def line(self, p, q, c, clip=None):
        """A one-pixel line through pixel centres."""
        (x0, y0), (x1, y1) = p, q
        n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(n + 1):
            t = i / float(n)
            self.set(round(x0 + (x1 - x0) * t), round(y0 + (y1 - y0) * t), c, clip)

    def poly(self, points, c, clip=None):
        """Fills a polygon: the pixels whose centres lie inside."""
        ys = [p[1] for p in points]
        for yy in range(int(math.floor(min(ys))), int(math.ceil(max(ys))) + 1):
            yc = yy + 0.5
            xs = []
            n = len(points)
            for i in range(n):
                (xa, ya), (xb, yb) = points[i], points[(i + 1) % n]
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for xx in range(int(math.ceil(a - 0.5)), int(math.floor(b - 0.5)) + 1):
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
    runs = {}
    for y in range(y0, y0 + h):
        row = sheet.p[y]
        base = under.p[y] if under is not None else None
        x = x0
        while x < x0 + w:
            c = row[x]
            if c == 0 or (base is not None and base[x] == c):
                x += 1
                continue
            x1 = x
            while x1 + 1 < x0 + w and row[x1 + 1] == c and not (base is not None and base[x1 + 1] == c):
                x1 += 1
            runs.setdefault(c, []).append('M%d %dh%dv1h-%dz' % (x, y, x1 - x + 1, x1 - x + 1))
            x = x1 + 1
    return ['<path fill="%s" d="%s"/>' % (PAL[c], ''.join(r)) for c, r in sorted(runs.items())]


def write_svg(path, title, layers):
    """layers: (name, [svg elements]) in drawing order."""
    body = []
    for name, items in layers:
        body += [layer_tag(name)] + list(items) + ['</g>']
    write_text(path, svg_text(generated(title, os.path.basename(sys.argv[0])), body))
