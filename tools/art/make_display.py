#!/usr/bin/env python3
"""Writes assets/ui/display.svg: the command panel (sheet rows 0-71), the start
and save dialogs and the number pad, every button on its hotspot's rectangle.
The SVG is the source the build uses; this script is how it was first drawn,
and redrawing from here keeps the buttons on their rectangles:

    python3 tools/art/make_display.py && cmake --build build --target art

With --lang en the labels come from po/en.po (msgctxt "picture") and the
picture is written to assets/ui/en/display.svg, which the game shows when it
speaks English; the drawing is the same.
"""
import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets'))
from artkit import ASSETS, PAL, Shapes  # noqa: E402
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from po_labels import labels, language_argument  # noqa: E402

LANG, ARGS = language_argument()
L = labels(LANG, "picture")

pal = PAL
svg = Shapes()

INK = 18          # dark ink and outlines
FACE = 124        # button face (parchment)
FACE_TOP = 125
FACE_LOW = 123
HILITE = 127
SHADE = 121
WOOD_SHADOW = 137

# Where the program copies from (the same rectangles as the manifest; the
# build refuses the picture if a button leaves its rectangle empty).
PANEL_BUTTONS = [(16 + 36 * c, 16 + 18 * r) for r in range(3) for c in range(5)]
SCROLL_UP, SCROLL_DOWN = (203, 15), (203, 44)
WINDOW = (217, 15, 88, 54)
START, SAVE, PAD = (126, 76), (216, 76), (36, 76)


def outline(rows, edge="k"):
    """Adds a one-pixel outline around the shape of a material grid."""
    h, w = len(rows), max(len(r) for r in rows)
    grid = [list(r.ljust(w, ".")) for r in rows]
    out = [["."] * (w + 2) for _ in range(h + 2)]
    for y in range(h):
        for x in range(w):
            out[y + 1][x + 1] = grid[y][x]
    for y in range(h + 2):
        for x in range(w + 2):
            if out[y][x] != ".":
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                yy, xx = y + dy - 1, x + dx - 1
                if 0 <= yy < h and 0 <= xx < w and grid[yy][xx] not in ".k":
                    out[y][x] = edge
                    break
    return ["".join(r) for r in out]


def raster(w, h, fn):
    return ["".join(fn(x, y) for x in range(w)) for y in range(h)]


# ---- the icons: material grids, outlined here ----

def magnifier():
    def px(x, y):
        d = math.hypot(x - 4, y - 4)
        if d <= 2.6:
            return "H" if (x + y) <= 5 else ("g" if x + y <= 8 else "G")
        if d <= 3.9:
            return "r" if x + y <= 7 else "R"
        if x >= 6 and y >= 6 and abs(x - y) <= 1 and x <= 10:
            return "w" if x > y or x < 8 else "W"
        return "."
    return outline(raster(11, 10, px)), {"k": INK, "H": 183, "g": 180, "G": 177, "r": 206, "R": 203, "w": 146, "W": 143}


def gear():
    rows = [
        "...BBb...",
        ".B.BBb.b.",
        ".BBBbbbb.",
        "BBBb.bbbb",
        "BBb...bbd",
        "bbbb.bbdd",
        ".bbbbbdd.",
        ".b.bdd.d.",
        "...bdd...",
    ]
    return outline(rows), {"k": INK, "B": 214, "b": 212, "d": 210}


def door():
    rows = [
        "ffffffff....",
        "fDDDDDDfL...",
        "fDDDDDdfLL..",
        "fDDDDddfLLL.",
        "fDDDdddfLLl.",
        "fDDddddfLoL.",
        "fDdddddfLLl.",
        "fddddddfLL..",
        "fddddddfL...",
    ]
    return outline(rows), {"k": INK, "f": 143, "D": 22, "d": 19, "L": 149, "l": 147, "o": 214}


def boot():
    rows = [
        "..bbbb......",
        "..bLbB......",
        "..bbbB......",
        "..bLbbB.....",
        "..bbbbbbb...",
        ".bbbbbbbbbB.",
        ".bbbbbbbbbbb",
        "SSSSSSSSSSSS",
    ]
    return outline(rows), {"k": INK, "b": 69, "B": 71, "L": 62, "S": 20}


def book():
    rows = [
        ".WWWW...WWWW.",
        "WWllWWsWWllWW",
        "WWWWWWsWWWWWW",
        "WWlllWsWlllWW",
        "WWWWWWsWWWWWW",
        "WWllWWsWWllWW",
        "WWWWWWsWWWWWW",
        "cccccccccccc.",
    ]
    return outline(rows), {"k": INK, "W": 127, "l": 122, "s": 120, "c": 106}


def hand():
    rows = [
        "..s.s.s..",
        ".ss.s.s..",
        ".ss.s.s.s",
        ".ssssss.s",
        "ssssssssS",
        "sssssssS.",
        ".sssssSS.",
        "..ssssS..",
        "..ccccc..",
    ]
    rows = ["".join(ch for ch in r) for r in rows]
    return outline(rows), {"k": INK, "s": 45, "S": 43, "c": 75}


def pencil():
    def px(x, y):
        # Along the line from the tip (1, 8) to the end (11, 0), two pixels thick.
        t = ((x - 1) * 10 + (8 - y) * 8) / 164.0
        dist = abs((x - 1) * 8 - (8 - y) * 10) / math.hypot(10, 8)
        if t < 0 or t > 1 or dist > 1.1:
            return "."
        if t < 0.12:
            return "p"
        if t < 0.25:
            return "w"
        if t < 0.78:
            return "Y" if (x - 1) * 8 > (8 - y) * 10 else "y"
        if t < 0.86:
            return "m"
        return "e"
    g = outline(raster(13, 10, px))
    return g, {"k": INK, "p": 4, "w": 150, "y": 93, "Y": 91, "m": 206, "e": 230}


def coins():
    rows = [
        "........ccc.",
        ".......cCCCc",
        ".......cCdCc",
        "bbbbbb.cCdCc",
        "BBBBBB.cCCCc",
        "bbbbbb..ccc.",
        "BBBBBB......",
        "bbbbbb......",
        "BBBBBB......",
    ]
    return outline(rows), {"k": INK, "b": 211, "B": 214, "c": 211, "C": 213, "d": 209}


def chair():
    rows = [
        "bb.......",
        "bB.......",
        "bB.......",
        "bB.......",
        "bBsssssss",
        "bbSSSSSSS",
        "bb.....bb",
        "b.......b",
        "b.......b",
    ]
    return outline(rows), {"k": INK, "b": 143, "B": 146, "s": 149, "S": 144}


def floppy():
    rows = [
        "bbbbbbbbb.",
        "bbSSSSbbbb",
        "bbSSsSbbbb",
        "bbSSSSbbbb",
        "bbbbbbbbbb",
        "bLLLLLLLLb",
        "bLllllllLb",
        "bLLLLLLLLb",
        "bLllllllLb",
    ]
    return outline(rows), {"k": INK, "b": 74, "S": 206, "s": 201, "L": 127, "l": 122}


def cross():
    def px(x, y):
        return "r" if abs(x - y) <= 0 or abs(x - (7 - y)) <= 0 or abs(x - y) == 1 and (x + y) % 2 == 0 \
            or abs(x - (7 - y)) == 1 and (x + (7 - y)) % 2 == 0 else "."
    rows = [
        "rr....rr",
        "rrr..rrr",
        ".rrrrrr.",
        "..rrrr..",
        "..rrrr..",
        ".rrrrrr.",
        "rrr..rrr",
        "rr....rr",
    ]
    return outline(rows), {"k": INK, "r": 36}


def tick():
    rows = [
        ".........gg",
        "........ggg",
        ".......ggg.",
        "gg....ggg..",
        "ggg..ggg...",
        ".ggggggg...",
        "..ggggg....",
        "...ggg.....",
    ]
    return outline(rows), {"k": INK, "g": 236}


def arrow(up):
    rows = [
        "...a...",
        "..aaa..",
        ".aaaaa.",
        "aaaaaaa",
        "..aaa..",
        "..aaa..",
        "..aaa..",
        "..aaa..",
    ]
    return (rows if up else rows[::-1]), {"a": INK}


# ---- drawing ----

def board():
    svg.defs.append(
        '<linearGradient id="wood" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="%s"/><stop offset="0.5" stop-color="%s"/>'
        '<stop offset="1" stop-color="%s"/></linearGradient>' % (pal[142], pal[141], pal[139]))

    def body():
        # The board, with holes where the ticker and the inventory window are
        # (colour 0, which the program paints over).
        x, y, w, h = WINDOW
        svg.add('<path data-dither="ordered" fill="url(#wood)" fill-rule="evenodd" '
                'd="M0 0H320V72H0Z M11 3H311V11H11Z M%d %dH%dV%dH%dZ"/>' % (x, y, x + w, y + h, x))
        # Grain: long, gently waving streaks, darker and lighter.
        rng = random.Random(7)
        grain = []
        for _ in range(34):
            gy = rng.uniform(2, 70)
            amp = rng.uniform(0.3, 1.2)
            phase = rng.uniform(0, 6.3)
            x0 = rng.uniform(-40, 280)
            length = rng.uniform(40, 160)
            pts = []
            for i in range(0, int(length), 6):
                pts.append("%.1f,%.2f" % (x0 + i, gy + amp * math.sin(phase + i / 23.0)))
            colour = pal[139] if rng.random() < 0.6 else pal[143]
            grain.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="0.8" '
                         'stroke-opacity="0.75"/>' % (" ".join(pts), colour))
        svg.add('<g shape-rendering="geometricPrecision" clip-path="url(#boardclip)">' + "".join(grain) + "</g>")
        svg.defs.append('<clipPath id="boardclip"><path fill-rule="evenodd" clip-rule="evenodd" '
                        'd="M0 0H320V72H0Z M10 2H312V12H10Z M215 13H307V71H215Z"/></clipPath>')
        # The edges: a dark line against the room, a light edge, a dark bottom.
        svg.rect(0, 0, 320, 1, 16)
        svg.rect(0, 1, 320, 1, 147)
        svg.rect(0, 71, 320, 1, 136)
        # The ticker strip sits in a groove.
        svg.bevel(10, 2, 302, 10, 145, 136, raised=False)
        # The inventory window's frame, just outside the window.
        svg.bevel(215, 13, 92, 58, 138, 138)
        svg.bevel(216, 14, 90, 56, 146, 16, raised=False)
        for sx, sy in ((4, 20), (4, 56), (311, 20), (311, 56), (193, 20), (193, 56)):
            screw(sx, sy)
    svg.group("panel-board", body)


def screw(x, y):
    svg.grid(x, y, [".kkk.", "kBbbk", "kbdbk", "kbbdk", ".kkk."],
                  {"k": 137, "B": 214, "b": 212, "d": 209})


def button(x, y, w, h, icon=None, label=None, label_colour=INK, drop_shadow=True):
    if drop_shadow:
        svg.rect(x + 1, y + h, w, 1, WOOD_SHADOW)
        svg.rect(x + w, y + 1, 1, h, WOOD_SHADOW)
    svg.rect(x, y, w, h, INK)
    svg.rect(x + 1, y + 1, w - 2, h - 2, FACE)
    third = max(1, (h - 2) // 3)
    svg.rect(x + 1, y + 1, w - 2, third, FACE_TOP)
    svg.rect(x + 1, y + h - 1 - third, w - 2, third, FACE_LOW)
    svg.bevel(x + 1, y + 1, w - 2, h - 2, HILITE, SHADE)
    if icon is not None:
        rows, colours = icon
        iw, ih = max(len(r) for r in rows), len(rows)
        svg.grid(x + (w - iw + 1) // 2, y + (h - ih + 1) // 2, rows, colours)
    if label is not None:
        svg.centred_text(x, y + (h - 7) // 2, w, label, label_colour, shadow=None)


def panel():
    icons = [magnifier(), gear(), door(), boot(), book(), hand(), pencil(), coins(), chair(), floppy(),
             None, None, None, cross(), tick()]
    labels = [None] * 10 + [L("mit"), L("Ja"), L("Nein"), None, None]
    colours = [INK] * 11 + [234, 34, INK, INK]

    def body():
        for (x, y), icon, label, colour in zip(PANEL_BUTTONS, icons, labels, colours):
            button(x, y, 30, 15, icon, label, colour)
        button(*SCROLL_UP, 11, 25, arrow(True))
        button(*SCROLL_DOWN, 11, 25, arrow(False))
    svg.group("panel-buttons", body)


def dialog_box(x, y):
    w, h = 88, 54
    svg.rect(x, y, w, h, INK)
    svg.defs.append(
        '<linearGradient id="paper%d" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
        '<stop offset="1" stop-color="%s"/></linearGradient>' % (x, pal[126], pal[124]))
    svg.add('<rect data-dither="ordered" x="%d" y="%d" width="%d" height="%d" fill="url(#paper%d)"/>'
            % (x + 2, y + 2, w - 4, h - 4, x))
    svg.bevel(x + 1, y + 1, w - 2, h - 2, 148, 141)


def small_button(x, y, label, colour=INK):
    button(x, y, 35, 11, None, label, colour, drop_shadow=False)


def villa_emblem(x, y):
    rows = [
        "......rr........",
        ".....rrrr.......",
        "....rrrrrr..cc..",
        "...rrrrrrrr.cc..",
        "..rrrrrrrrrrrr..",
        ".rrrrrrrrrrrrrr.",
        "..pppppppppppp..",
        "..pwwpppwwpwwp..",
        "..pwwpppwwpwwp..",
        "..pppppppppppp..",
        "..pwwppddpppwp..",
        "..pwwppddpppwp..",
        "gggggggddgggggg.",
    ]
    svg.grid(x, y, outline(rows), {"k": INK, "r": 115, "c": 107, "p": 123, "w": 76, "d": 141, "g": 156})


def start_dialog():
    def body():
        x, y = START
        dialog_box(x, y)
        svg.centred_text(x, y + 5, 88, L("Spielbeginn"), 20)
        small_button(133, 92, L("Neu"))
        small_button(173, 93, L("Laden"))
        villa_emblem(x + 35, y + 33)
    svg.group("start-dialog", body)


def save_dialog():
    def body():
        x, y = SAVE
        dialog_box(x, y)
        svg.centred_text(x, y + 5, 88, L("Speichern?"), 20)
        small_button(223, 92, L("Nein"))
        small_button(263, 93, L("Ja"))
        svg.text(223, 106, L("Strafpunkte"), 20)
        # The track the penalty bar fills, 15 pixels a point, 4 points at most.
        svg.rect(222, 115, 62, 1, 20)
        svg.rect(222, 115, 1, 13, 20)
        svg.rect(283, 115, 1, 13, 127)
        svg.rect(223, 116, 60, 11, 22)
        for k in range(1, 4):
            svg.rect(223 + 15 * k - 1, 117, 1, 9, 19)
        svg.rect(223, 116, 60, 1, 19)
    svg.group("save-dialog", body)


def number_pad():
    labels = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "C", "0", "OK"]

    def body():
        x, y = PAD
        dialog_box(x, y)
        for i, label in enumerate(labels):
            r, c = divmod(i, 3)
            colour = 35 if label == "C" else (234 if label == "OK" else INK)
            button(43 + 26 * c, 80 + 12 * r, 23, 11, None, label, colour, drop_shadow=False)
    svg.group("number-pad", body)


board()
panel()
start_dialog()
save_dialog()
number_pad()
out = ARGS[0] if ARGS else os.path.join(ASSETS, "ui", *([LANG] if LANG else []))
os.makedirs(out, exist_ok=True)
svg.write(os.path.join(out, "display.svg"),
          "The command panel, the two dialogs and the number pad%s. Made by tools/art/make_display.py."
          % (" with the labels of po/%s.po" % LANG if LANG else ""))
