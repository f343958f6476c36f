"""What the scripts that draw our pictures share rather than type again.

Read from the project: the master palette (index -> '#rrggbb' from
palette.gpl beside this file, so that a script picks swatches by number and
the renderer maps them exactly), the hotspots of the world data, the frame
tables and the game's own font.

Painted with: ordered dithering, tones along a ramp, smooth value noise,
steps darker and lighter in a ramp, the pixels of rectangles, discs,
polygons and lines, the rim of a shape, and a little geometry for figures.

Written out by: one SVG document head, the layer tag, runs of a row as one
path per colour, and where the picture goes.

The painting kits beside the scripts (rooms/paintbox.py, rooms/paintkit.py,
rooms/interior.py, sequences/pixels.py, tools/art/svgkit.py) keep only their
own canvases and what their pictures alone need. Where two kits painted a
shape differently, the difference is a parameter here, so that no picture
changes."""

import math
import os
import random
import re
import sys

W, H = 320, 200
VIEW_H = 128

# 4 x 4 ordered-dither thresholds, 0..15.
BAYER = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')


def load_palette():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'palette.gpl')
    pal = {}
    with open(path, encoding='utf-8') as fh:
        for line in fh:
            parts = line.split()
            if len(parts) >= 4 and all(p.isdigit() for p in parts[:4]):
                pal[int(parts[3])] = '#%02x%02x%02x' % tuple(int(p) for p in parts[:3])
    return pal


def load_palette_list():
    """The palette as a list of 256 '#rrggbb', index by index."""
    pal = load_palette()
    if sorted(pal) != list(range(256)):
        raise SystemExit('palette.gpl: expected entries 0 to 255')
    return [pal[i] for i in range(256)]


# The PC character codes of the letters our texts use beyond ASCII.
PC_CODES = {'ü': 129, 'ä': 132, 'Ä': 142, 'ö': 148, 'Ö': 153, 'Ü': 154, 'ß': 225}

_FONT = []


def load_font():
    """The game's font from font/font.txt: code -> list of 8 strings of 8
    characters ('#' ink). Read once; every script shares the one copy."""
    if not _FONT:
        glyphs, code = {}, None
        with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'font', 'font.txt'),
                  encoding='utf-8') as fh:
            for line in fh:
                line = line.rstrip('\n')
                if not line:
                    code = None
                elif line.startswith(';'):
                    continue
                elif line.startswith('glyph '):
                    code = int(line.split()[1])
                    glyphs[code] = []
                elif code is not None:
                    glyphs[code].append(line)
        _FONT.append(glyphs)
    return _FONT[0]


def pc_code(ch):
    return PC_CODES.get(ch, ord(ch))


def glyph_width(code, font=None, space=7):
    """How far a glyph advances the cursor before the blank column: up to its
    last column of ink; the space is `space` wide."""
    if code == 32:
        return space
    last = -1
    for row in (font or load_font()).get(code, []):
        for i, ch in enumerate(row):
            if ch == '#':
                last = max(last, i)
    return last + 1


def glyph_ink(code, font=None):
    """The inked pixels (dx, dy) of a glyph, row by row from the top."""
    for dy, row in enumerate((font or load_font()).get(code, [])):
        for dx, mark in enumerate(row):
            if mark == '#':
                yield dx, dy


def hotspots(first, last):
    """Every hotspot first..last of the world data, named or not (the damp
    stains of the living room have no name but a piece): h -> dict(x, y, w,
    h, rect=(x, y, w, h) on screen, mask (0: no piece), piece=(x, y) in the
    overlay)."""
    path = os.path.join(SOURCE, 'state', 'world_data.cpp')
    row = re.compile(r'/\*\s*(\d+)\s*\*/\s*\{(?:NAME\([^)]*\)|[A-Z_0-9]+),\s*-?\d+,\s*(-?\d+),\s*'
                     r'\{(\d+),\s*(\d+)\},\s*\{(\d+),\s*(\d+)\},\s*\{(\d+),\s*(\d+)\}')
    found = {}
    with open(path, encoding='utf-8') as fh:
        for m in row.finditer(fh.read()):
            h = int(m.group(1))
            if first <= h <= last:
                px, py, w, hh, x, y = (int(m.group(i)) for i in range(3, 9))
                found[h] = dict(x=x, y=y, w=w, h=hh, rect=(x, y, w, hh), mask=int(m.group(2)), piece=(px, py))
    if len(found) != last - first + 1:
        raise SystemExit('hotspots %d to %d: found only %s in %s' % (first, last, sorted(found), path))
    return found


def hotspot_rects(first, last):
    """Screen rectangles (x, y, width, height) of the hotspots first..last
    that have a piece."""
    return {h: s['rect'] for h, s in hotspots(first, last).items() if s['mask'] != 0}


def frame_tables_text():
    with open(os.path.join(SOURCE, 'scene', 'frame_tables.h'), encoding='utf-8') as fh:
        return fh.read()


def _find(pattern, name, flags=0):
    m = re.search(pattern, frame_tables_text(), flags)
    if not m:
        raise SystemExit('%s not found in the frame tables' % name)
    return m


def sheet_rects(table, fields=4):
    """A table of sheet rectangles spelled out in the frame tables, e.g.
    CarRects: the first `fields` numbers of each (x, y, width, height)."""
    m = _find(r'\b%s\{\{(.*?)\}\};' % table, table, re.S)
    return [tuple(int(v) for v in r.split(',')[:fields]) for r in re.findall(r'\{([^{}]*)\}', m.group(1))]


def hero_frame_rects():
    """The hero's frames (x, y, width) in the sheet, from the frame tables."""
    rects = sheet_rects('HeroFrameRects', 3)
    if len(rects) != 24:
        raise SystemExit('expected 24 hero frames in the frame tables, found %d' % len(rects))
    return rects


def frame_grid(table):
    """The count of frames and the arguments of a frameGrid table."""
    m = _find(r'\b%s\s*=\s*frameGrid<(\d+)>\(([^)]*)\)' % table, table)
    return int(m.group(1)), [int(v) for v in m.group(2).split(',')]


def grid_frame_size(table):
    """Width and height of the frames of a frameGrid table, e.g. HeadFrameRects."""
    args = frame_grid(table)[1]
    return args[3], args[4]


def screen_point(name):
    m = _find(r'ScreenPoint %s\{(-?\d+),\s*(-?\d+)\}' % name, name)
    return int(m.group(1)), int(m.group(2))


def blit_rect(name):
    """A BlitRect of the frame tables: (sheet x, y, width, height, screen x, y)."""
    m = _find(r'constexpr BlitRect %s\{([^}]*)\};' % name, name)
    return tuple(int(v) for v in m.group(1).split(','))


def frame_screen(grid, point):
    """The frames of a frameGrid of the frame tables, each as the screen
    rectangle (x, y, width, height) where it plays at the ScreenPoint."""
    n, args = frame_grid(grid)
    x, y = screen_point(point)
    return [(x, y, args[3], args[4]) for _ in range(n)]


# ---------------------------------------------------------------------------
# Painting in palette indices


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


def tone(ramp, v, x, y):
    """The colour of a ramp (a list of palette indices, or the first index of
    one of the palette's ramps of 8) at the level v (0 = its first entry),
    dithered between the two nearest steps so that gradients stay soft."""
    if isinstance(ramp, int):
        ramp = range(ramp, ramp + 8)
    if v <= 0:
        return ramp[0]
    top = len(ramp) - 1
    if v >= top:
        return ramp[top]
    i = int(v)
    return ramp[i + 1] if dither(x, y, v - i) else ramp[i]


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


def ramp_at(ramp, t, x, y):
    """The colour at t (0..1) along a ramp of palette indices, dithered."""
    return tone(ramp, clamp(t) * (len(ramp) - 1), x, y)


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


def line_cells(p, q):
    """A one-pixel line through pixel centres from p to q, both ends drawn."""
    (x0, y0), (x1, y1) = p, q
    n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
    for i in range(n + 1):
        t = i / float(n)
        yield round(x0 + (x1 - x0) * t), round(y0 + (y1 - y0) * t)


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


def svg_num(v):
    """A coordinate as short as it goes, to two places."""
    s = '%.2f' % v
    s = s.rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def svg_points(points):
    return ' '.join('%s,%s' % (svg_num(x), svg_num(y)) for x, y in points)


# ---------------------------------------------------------------------------
# Writing the SVG: every picture is a 320 x 200 document of layers.

GENERATED = ('Generated by %s beside this file: change the script and run it again rather '
             'than editing this file.')


def generated(title, script):
    """The comment at the top of a generated picture."""
    return '%s %s' % (title, GENERATED % script)


def layer_tag(name, attrs=''):
    """The opening tag of the layer `name` (its id and its Inkscape label)."""
    return '<g id="%s" inkscape:groupmode="layer" inkscape:label="%s"%s>' % (name, name, attrs)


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


def run_paths(runs, pal):
    """<path> elements, one per colour in palette order, of (y, first x, last
    x, colour) runs: a subpath of one row per run."""
    by_colour = {}
    for y, x, e, c in runs:
        by_colour.setdefault(c, []).append('M%d %dh%dv1h-%dz' % (x, y, e - x + 1, e - x + 1))
    return ['<path fill="%s" d="%s"/>' % (pal[c], ''.join(d)) for c, d in sorted(by_colour.items())]


def write_text(path, text):
    with open(path, 'w', encoding='utf-8') as fh:
        fh.write(text)


def out_dir(script):
    """Where a script writes its picture: the directory given on the command
    line, or beside the script."""
    return sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(script))
