"""Writing a picture: every one is a 320 x 200 SVG document of layers. A
canvas is written as one path per colour, either a run of one row per
subpath or, for the big rooms, runs merged down into rectangles; shapes
drawn as vectors (the villa front, the hero, the panel and the title) are
written as SVG elements with crisp edges."""

from .project import PAL, H, W, glyph_width, load_font, pc_code, text_width, write_text


def svg_num(v):
    """A coordinate as short as it goes, to two places."""
    s = '%.2f' % v
    s = s.rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def svg_points(points):
    return ' '.join('%s,%s' % (svg_num(x), svg_num(y)) for x, y in points)


def layer_tag(name, attrs=''):
    """The opening tag of the layer `name` (its id and its Inkscape label)."""
    return '<g id="%s" inkscape:groupmode="layer" inkscape:label="%s"%s>' % (name, name, attrs)


def layer(name, items, attrs=''):
    """The lines of one layer."""
    return [layer_tag(name, attrs)] + list(items) + ['</g>']


def svg_text(comment, body, defs=None):
    """The whole document: the comment, the <defs> (if given, even empty) and
    the lines of the body."""
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- %s -->' % comment,
           '<svg xmlns="http://www.w3.org/2000/svg" '
           'xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape" '
           'width="%d" height="%d" viewBox="0 0 %d %d" shape-rendering="crispEdges">' % (W, H, W, H)]
    if defs is not None:
        out += ['<defs>'] + list(defs) + ['</defs>']
    return '\n'.join(out + list(body) + ['</svg>']) + '\n'


def write_svg(path, comment, layers, defs=None):
    """layers: (name, items) or (name, items, attrs), bottom first."""
    body = []
    for entry in layers:
        body += layer(*entry)
    write_text(path, svg_text(comment, body, defs))


# ---------------------------------------------------------------------------
# Canvases as paths


def row_runs(row, x0, x1, base=None):
    """The runs of one colour in row[x0:x1] as (first x, last x, colour):
    holes (None, 0) are left out and so, with base (the row beneath), are
    the pixels that do not differ from it."""
    x = x0
    while x < x1:
        c = row[x]
        if c is None or c == 0 or (base is not None and base[x] == c):
            x += 1
            continue
        e = x
        while e + 1 < x1 and row[e + 1] == c and not (base is not None and base[e + 1] == c):
            e += 1
        yield x, e, c
        x = e + 1


def run_paths(runs):
    """<path> elements, one per colour in palette order, of (y, first x, last
    x, colour) runs: a subpath of one row per run."""
    by_colour = {}
    for y, x, e, c in runs:
        by_colour.setdefault(c, []).append('M%d %dh%dv1h-%dz' % (x, y, e - x + 1, e - x + 1))
    return ['<path fill="%s" d="%s"/>' % (PAL[c], ''.join(d)) for c, d in sorted(by_colour.items())]


def row_paths(cv, rect=None, under=None):
    """The painted pixels of a canvas inside rect (all of it by default),
    a run of one row per subpath; with under (a canvas), only the pixels
    that differ from it. Index 0 is never written."""
    x0, y0, w, h = rect if rect else (0, 0, cv.w, cv.h)
    return run_paths((y, x, e, c) for y in range(y0, y0 + h)
                     for x, e, c in row_runs(cv.p[y], x0, x0 + w, under.p[y] if under is not None else None))


def block_rects(cv, clip=None):
    """(x, y, width, height, colour) of a canvas as rectangles: the runs of
    each row, merged down where the next rows repeat them, row by row."""
    x0, y0, w, h = clip if clip else (0, 0, cv.w, cv.h)
    x1, y1 = min(cv.w, x0 + w), min(cv.h, y0 + h)
    x0, y0 = max(0, x0), max(0, y0)
    open_runs = {}
    out = []
    for y in range(y0, y1 + 1):
        runs = set()
        if y < y1:
            row = cv.p[y]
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


def block_paths(cv, clip=None, back_to_x=False):
    """The canvas (inside clip) as one path per colour, a rectangle per
    subpath; each closes back by its width, or with back_to_x to its left
    edge (as the town's pictures were written)."""
    by_colour = {}
    for x, y, w, h, c in block_rects(cv, clip):
        back = 'H%d' % x if back_to_x else 'h-%d' % w
        by_colour.setdefault(c, []).append('M%d %dh%dv%d%sz' % (x, y, w, h, back))
    return ['<path fill="%s" d="%s"/>' % (PAL[c], ''.join(d)) for c, d in sorted(by_colour.items())]


# ---------------------------------------------------------------------------
# Shapes as vectors


class Shapes:
    """SVG elements of one layer or group, in drawing order; it remembers
    the box (left, top, right, bottom) they cover. Colours are '#rrggbb' or
    palette indices."""

    def __init__(self):
        self.items = []
        self.defs = []
        self.box = [1e9, 1e9, -1e9, -1e9]

    def cover(self, points, pad=0.0):
        for x, y in points:
            self.box = [min(self.box[0], x - pad), min(self.box[1], y - pad),
                        max(self.box[2], x + pad), max(self.box[3], y + pad)]

    def add(self, s):
        self.items.append(s)

    @staticmethod
    def colour(c):
        return PAL[c] if isinstance(c, int) else c

    def rect(self, x, y, w, h, fill, extra=''):
        if w <= 0 or h <= 0:
            return
        self.cover(((x, y), (x + w, y + h)))
        self.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"%s/>'
                 % (svg_num(x), svg_num(y), svg_num(w), svg_num(h), self.colour(fill), extra))

    def px(self, x, y, fill):
        self.rect(x, y, 1, 1, fill)

    def pixels(self, cv):
        """The painted pixels of a canvas (inside its clip) as a rectangle
        per run of a row, row by row: the villa front's small pieces."""
        x0, y0, w, h = cv.clip or (0, 0, cv.w, cv.h)
        for y in range(y0, y0 + h):
            for x, e, c in row_runs(cv.p[y], x0, x0 + w):
                self.rect(x, y, e - x + 1, 1, c)

    def poly(self, points, fill, stroke=None, sw=0, extra=''):
        self.cover(points, sw / 2.0)
        if stroke:
            extra = ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, svg_num(sw)) + extra
        self.add('<polygon points="%s" fill="%s"%s/>' % (svg_points(points), fill, extra))

    def line(self, p, q, colour, w=1.0, cap='butt'):
        self.cover((p, q), w / 2.0)
        self.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" '
                 'stroke-linecap="%s"/>' % (svg_num(p[0]), svg_num(p[1]), svg_num(q[0]), svg_num(q[1]),
                                            colour, svg_num(w), cap))

    def polyline(self, points, colour, w=1.0, cap_first=False):
        """A round-jointed stroke (cap_first: the attributes in the order the
        hero was written with)."""
        self.cover(points, w / 2.0)
        ends = ('stroke-linecap="round" stroke-linejoin="round"' if cap_first
                else 'stroke-linejoin="round" stroke-linecap="round"')
        self.add('<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" %s/>'
                 % (svg_points(points), colour, svg_num(w), ends))

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=0, extra=''):
        self.cover(((cx - rx, cy - ry), (cx + rx, cy + ry)), sw / 2.0)
        if stroke:
            extra = ' stroke="%s" stroke-width="%s"' % (stroke, svg_num(sw)) + extra
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s/>'
                 % (svg_num(cx), svg_num(cy), svg_num(rx), svg_num(ry), fill, extra))

    def circle(self, cx, cy, r, fill, extra=''):
        self.add('<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (svg_num(cx), svg_num(cy), svg_num(r), fill, extra))

    def ring(self, cx, cy, r, fill, w):
        self.add('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s"/>'
                 % (svg_num(cx), svg_num(cy), svg_num(r), fill, svg_num(w)))

    def path(self, d, fill, extra=''):
        self.add('<path d="%s" fill="%s"%s/>' % (d, fill, extra))

    def grid(self, x0, y0, rows, key):
        """Pixel art from a letter grid: rows of letters, key letter ->
        colour ('.' and ' ' are empty); a run of one letter is one rect."""
        for dy, row in enumerate(rows):
            dx = 0
            while dx < len(row):
                ch = row[dx]
                run = 1
                while dx + run < len(row) and row[dx + run] == ch:
                    run += 1
                if ch not in '. ':
                    self.rect(x0 + dx, y0 + dy, run, 1, key[ch])
                dx += run

    def text(self, x, y, text, c, shadow=None):
        """Text in the game's font; the cursor advances as the game's does."""
        if shadow is not None:
            self.text(x + 1, y + 1, text, shadow)
        font = load_font()
        for ch in text:
            code = pc_code(ch)
            self.grid(x, y, [r.replace('#', 'i') for r in font.get(code, [])], {'i': c})
            x += glyph_width(code, font) + 1
        return x

    def centred_text(self, x, y, w, text, c, shadow=None):
        # The blank column after the last letter does not count for centring.
        return self.text(x + (w - text_width(text)) // 2, y, text, c, shadow)

    def bevel(self, x, y, w, h, light, dark, raised=True):
        top, bottom = (light, dark) if raised else (dark, light)
        self.rect(x, y, w, 1, top)
        self.rect(x, y, 1, h, top)
        self.rect(x, y + h - 1, w, 1, bottom)
        self.rect(x + w - 1, y, 1, h, bottom)

    def group(self, gid, body_fn, extra=''):
        """A layer drawn by body_fn into these same items."""
        self.add(layer_tag(gid, extra))
        body_fn()
        self.add('</g>')

    def write(self, path, comment):
        """These shapes as the whole document (groups made with group())."""
        write_text(path, svg_text(comment, self.items, self.defs or None))

    def open(self, attrs=''):
        self.add('<g%s>' % attrs)

    def close(self):
        self.add('</g>')


class Document:
    """A picture of layers in order, each a Shapes (or ready lines), with
    the <defs> they refer to: clip paths and gradients."""

    def __init__(self, comment):
        self.comment = comment
        self.layers = []
        self.defs = []
        self.clip_n = 0

    def layer(self, name, items=None, attrs=''):
        """Adds a layer: with items (lines) as given, else a Shapes to draw
        on, which is returned."""
        shapes = Shapes() if items is None else None
        self.layers.append((name, shapes if shapes is not None else list(items), attrs))
        return shapes

    def clip(self, shape):
        self.clip_n += 1
        cid = 'c%d' % self.clip_n
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, shape))
        return cid

    def clip_poly(self, points):
        return self.clip('<polygon points="%s"/>' % svg_points(points))

    def clip_rect(self, x, y, w, h):
        return self.clip('<rect x="%s" y="%s" width="%s" height="%s"/>'
                         % (svg_num(x), svg_num(y), svg_num(w), svg_num(h)))

    def gradient(self, gid, stops, x1=0, y1=0, x2=0, y2=1):
        s = ''.join('<stop offset="%s" stop-color="%s"/>' % (svg_num(o), c) for o, c in stops)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s'
                         '</linearGradient>' % (gid, svg_num(x1), svg_num(y1), svg_num(x2), svg_num(y2), s))

    def svg(self, defs_always=False):
        body = []
        for name, items, attrs in self.layers:
            body += layer(name, items.items if isinstance(items, Shapes) else items, attrs)
        return svg_text(self.comment, body, self.defs if (self.defs or defs_always) else None)

    def write(self, path, defs_always=False):
        write_text(path, self.svg(defs_always))


HIDDEN = ' style="display:none"'


def canvas_layer(name, cv, hidden=False):
    """A layer of a canvas written a run of one row per subpath; a hidden
    one is drawn all the same by the pipeline but not shown in an editor."""
    return (name, row_paths(cv), HIDDEN if hidden else '')
