#!/usr/bin/env python3
"""Paints the page of the phone book and writes telebuch.svg beside this file.

    python3 assets/ui/telebuch.py
    python3 assets/ui/telebuch.py --lang en     (writes en/telebuch.svg)

The yellow pages, open on the desk: headings on black bars, the firms in
bold with their numbers, boxed advertisements for the heating firm and the
painter, the small print of other entries as grey lines, and in the margin
Lolita's number written in by hand in blue ballpoint. Every name and number
that matters is in the game's own font, dark on yellow, so that it reads
wherever the pointer is; no text uses the pointer's white.
"""

import os
import random
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
from artkit import (Canvas, generated, glyph_ink, load_font, pc_code, ramp_at, row_paths,  # noqa: E402
                    write_svg)
from artkit import glyph_width as font_glyph_width  # noqa: E402
sys.path.insert(0, os.path.join(HERE, '..', '..', 'tools', 'art'))
from po_labels import labels, language_argument  # noqa: E402

LANG, ARGS = language_argument()
word = labels(LANG, 'phone book')

FONT = load_font()
VIEW_H = 128

INK, INK_SOFT = 18, 20
PAPER = [92, 93, 94, 95]
PAPER_BASE = 94
GUTTER = [89, 90, 91, 92, 93]
BAR, BAR_TEXT = 18, 95
FIRM_RED = 34
GREY_PRINT = 59
BALLPOINT, BALLPOINT_DK = 188, 186
DESK = [136, 137, 138, 139]
EDGE = [123, 125, 126]

LEFT, RIGHT = (8, 153), (167, 312)   # the text columns of the two pages

# The firms and Lolita, as they must be dialled.
ENTRIES = dict(heating='93240', painter='62686', waste='96086', plumber='29458', lolita='877763')


def glyph_width(code, bold=False):
    return font_glyph_width(code, FONT, space=4 if bold else 7)


def text_width(text, bold=False):
    return sum(glyph_width(pc_code(ch), bold) + 1 + (1 if bold else 0) for ch in text) - 1


def text(s, x, y, t, c, bold=False, wobble=None):
    """Draws text in the game's font; bold doubles every ink column, wobble
    moves each letter up or down by a pixel like handwriting."""
    for i, ch in enumerate(t):
        code = pc_code(ch)
        dy = wobble[i % len(wobble)] if wobble else 0
        for k, r in glyph_ink(code, FONT):
            s.set(x + k, y + r + dy, c)
            if bold:
                s.set(x + k + 1, y + r + dy, c)
        x += glyph_width(code, bold) + 1 + (1 if bold else 0)
    return x


def paper(s):
    """Two yellow pages on the desk, darker into the gutter, the edges of
    the pages stacked at the sides, newsprint grain."""
    rng = random.Random(7)
    for y in range(VIEW_H):
        for x in range(320):
            s.set(x, y, ramp_at(DESK, 0.3 + 0.4 * (y / VIEW_H), x, y))
    for y in range(2, VIEW_H - 2):
        for x in range(3, 317):
            d = abs(x + 0.5 - 160.0)
            t = 0.78
            if d < 14:
                t = 0.78 - (1.0 - d / 14.0) ** 1.6 * 0.75
            # light from the upper left: the left page a touch brighter
            t += 0.06 if x < 160 else -0.02
            t -= (y / VIEW_H) * 0.08
            c = ramp_at(GUTTER + PAPER[2:], t, x, y) if d < 14 else ramp_at(PAPER, t, x, y)
            s.set(x, y, c)
    for _ in range(900):
        x, y = rng.randrange(4, 316), rng.randrange(3, VIEW_H - 3)
        if abs(x - 160) > 10 and s.get(x, y) in (93, 94, 95):
            s.set(x, y, 93 if s.get(x, y) != 93 else 92)
    # the edges of the stacked pages, outside left and right, and at the bottom
    for y in range(2, VIEW_H - 2):
        s.set(2, y, EDGE[0])
        s.set(1, y, EDGE[1] if y % 3 else EDGE[0])
        s.set(317, y, EDGE[0])
        s.set(318, y, EDGE[1] if y % 3 else EDGE[0])
    for x in range(2, 318):
        s.set(x, VIEW_H - 2, EDGE[0])
        s.set(x, VIEW_H - 1, EDGE[1] if x % 4 else EDGE[0])
    # the spine's crease
    s.vline(159, 2, VIEW_H - 3, GUTTER[0])
    s.vline(160, 2, VIEW_H - 3, GUTTER[1])


def heading(s, col, y, title):
    """A category heading: yellow capitals on a black bar."""
    x0, x1 = col
    s.rect(x0, y, x1 - x0 + 1, 10, BAR)
    text(s, x0 + 3, y + 1, title, BAR_TEXT)


def small_print(s, col, y, lines, rng):
    """Other entries too small to read: a darker name, a dotted leader and a
    short number, in grey."""
    x0, x1 = col
    for k in range(lines):
        yy = y + k * 3
        name = rng.randint(22, 60)
        s.hline(x0, x0 + name, yy, GREY_PRINT)
        for x in range(x0 + name + 3, x1 - 16, 2):
            s.set(x, yy, 92)
        s.hline(x1 - 13 + rng.randint(0, 3), x1, yy, GREY_PRINT)


def entry(s, col, y, name, line2, number):
    """A firm: its name in bold, a line about it and the number right-aligned
    in bold."""
    x0, x1 = col
    text(s, x0, y, name, FIRM_RED)
    if line2:
        text(s, x0, y + 9, line2, INK_SOFT)
    text(s, x1 - text_width(number, bold=True), y + 9, number, INK, bold=True)


def advert(s, col, y, h, lines, number, icon):
    """A boxed advertisement with a double frame and a small picture."""
    x0, x1 = col
    s.rect(x0, y, x1 - x0 + 1, h, 95)
    for k, c in ((0, INK), (2, INK)):
        s.hline(x0 + k, x1 - k, y + k, c)
        s.hline(x0 + k, x1 - k, y + h - 1 - k, c)
        s.vline(x0 + k, y + k, y + h - 1 - k, c)
        s.vline(x1 - k, y + k, y + h - 1 - k, c)
    ty = y + 5
    for k, t in enumerate(lines):
        # the firm's name in the advert's red, the rest in black
        text(s, x0 + 6, ty, t, FIRM_RED if k == 0 else INK)
        ty += 10
    label = 'Tel. '
    nx = x1 - 6 - text_width(number, bold=True)
    text(s, nx - text_width(label) - 1, y + h - 14, label, INK_SOFT)
    text(s, nx, y + h - 14, number, INK, bold=True)
    icon(s, x1 - 22, y + 5)


def flame(s, x, y):
    """A gas flame over a burner."""
    pts = [(x + 8, y), (x + 12, y + 6), (x + 13, y + 11), (x + 10, y + 15), (x + 6, y + 15),
           (x + 3, y + 11), (x + 4, y + 6)]
    s.poly(pts, 36, inclusive=True)
    s.poly([(x + 8, y + 4), (x + 11, y + 10), (x + 9, y + 14), (x + 7, y + 14), (x + 5, y + 10)], 100,
           inclusive=True)
    s.poly([(x + 8, y + 9), (x + 9.5, y + 13), (x + 6.5, y + 13)], 95, inclusive=True)
    s.rect(x + 2, y + 16, 13, 2, INK)


def brush(s, x, y):
    """A flat paint brush, its bristles dipped in green, a drop falling."""
    for k in range(8):
        s.set(x + 2 + k, y + 15 - k, 141)
        s.set(x + 3 + k, y + 15 - k, 143)
        s.set(x + 2 + k, y + 16 - k, 139)
    # the tin ferrule, then the bristles
    s.poly([(x + 9, y + 7), (x + 12, y + 4), (x + 15, y + 7), (x + 12, y + 10)], 13, inclusive=True)
    s.poly([(x + 12, y + 4), (x + 15, y + 1), (x + 18, y + 4), (x + 15, y + 7)], 150, inclusive=True)
    s.poly([(x + 15, y + 1), (x + 17, y - 1), (x + 20, y + 2), (x + 18, y + 4)], 155, inclusive=True)
    s.set(x + 20, y + 5, 155)
    s.set(x + 20, y + 6, 155)
    s.set(x + 19, y + 7, 154)
def heart(s, x, y, c):
    for dx, dy in ((1, 0), (2, 0), (4, 0), (5, 0), (0, 1), (1, 1), (2, 1), (3, 1), (4, 1), (5, 1), (6, 1),
                   (0, 2), (1, 2), (2, 2), (3, 2), (4, 2), (5, 2), (6, 2), (1, 3), (2, 3), (3, 3), (4, 3),
                   (5, 3), (2, 4), (3, 4), (4, 4), (3, 5)):
        s.set(x + dx, y + dy, c)


def handwritten(s, x, y):
    """Lolita's number written into the margin in blue ballpoint, a heart
    beside it and a line under it."""
    wob = [0, -1, 0, 1, 0, 0, -1, 1]
    end = text(s, x, y, 'Lolita', BALLPOINT, wobble=wob)
    heart(s, end + 2, y + 1, 36)
    end = text(s, x + 4, y + 11, ENTRIES['lolita'], BALLPOINT, bold=True, wobble=wob[3:] + wob[:3])
    for k in range(x, end + 2):
        s.set(k, y + 20 + (1 if (k - x) % 11 > 6 else 0), BALLPOINT_DK)


def page():
    s = Canvas(fill=0)
    paper(s)
    rng = random.Random(1990)
    L, Rt = LEFT, RIGHT
    # left page: waste service, then heating and insulation
    heading(s, L, 5, word('Entsorgung'))
    small_print(s, L, 19, 2, rng)
    entry(s, L, 26, word('Rens Abfalldienst'), word('Sperrmüll, Sondermüll'), ENTRIES['waste'])
    small_print(s, L, 47, 3, rng)
    heading(s, L, 58, word('Heizung / Isolierung'))
    advert(s, L, 71, 46, [word('Wärmetechnik Kaiser'), word('Heizanlagen'), word('Isolierplatten')], ENTRIES['heating'], flame)
    small_print(s, L, 121, 1, rng)
    # right page: the painter, the plumber, the handwritten note
    heading(s, Rt, 5, word('Maler'))
    advert(s, Rt, 18, 42, [word('Malermeister Braun'), word('Anstrich + Lack')],
           ENTRIES['painter'], brush)
    heading(s, Rt, 65, word('Sanitär'))
    entry(s, Rt, 79, word('Sanitär Meier'), word('Rohre, Wasserhähne'), ENTRIES['plumber'])
    small_print(s, (Rt[0], Rt[0] + 70), 100, 6, rng)
    handwritten(s, Rt[0] + 80, 101)
    return s


def main():
    out = ARGS[0] if ARGS else os.path.join(HERE, *([LANG] if LANG else []))
    os.makedirs(out, exist_ok=True)
    write_svg(os.path.join(out, 'telebuch.svg'),
              generated('The phone-book page.', 'telebuch.py'),
              [('page', row_paths(page(), (0, 0, 320, 200)))])


if __name__ == '__main__':
    main()
