"""The game's icon: the uncle's villa, run-down as the player finds it, as
pixel art in the master palette. Two drawings: 16 x 16 for the small sizes
and 32 x 32 for the large ones; the build renders each at its own size and
scales it up in whole steps, so every pixel stays a crisp square.

    python3 assets/icon/icon.py [DIR]    writes zalt-16.svg and zalt-32.svg here (or into DIR)"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import artkit  # noqa: E402

PAL = artkit.PAL

OUTLINE = 1
ROOF_LIGHT, ROOF, ROOF_DARK = 118, 116, 114
BRICK, BRICK_DARK = 107, 105
WALL_LIGHT, WALL, WALL_SHADE, DAMP = 126, 124, 122, 133
CRACK = 7
GLASS_LIGHT, GLASS, GLASS_DARK = 182, 180, 178
FRAME = 148
DOOR, DOOR_DARK = 142, 139
GRASS_LIGHT, GRASS = 166, 164
STEP = 198


class Canvas(artkit.Canvas):
    """The kit's canvas, square, with the icon's few shapes given by their
    first and last pixel."""

    def __init__(self, size):
        super().__init__(size, size)
        self.size = size

    def put(self, x, y, colour):
        self.set(x, y, colour)

    def rect(self, x0, y0, x1, y1, colour):
        super().rect(x0, y0, x1 - x0 + 1, y1 - y0 + 1, colour)

    def boxed(self, x0, y0, x1, y1, colour):
        """A filled rectangle with a dark outline."""
        self.rect(x0, y0, x1, y1, OUTLINE)
        self.rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, colour)

    def roof(self, apex_y, eave_y, left, right, course):
        """A gable roof: outlined, lit from the upper left, tile courses every
        `course` rows."""
        mid = (left + right) / 2
        rows = eave_y - apex_y
        spans = []
        for i in range(rows + 1):
            half = 0.5 + (mid - left) * i / rows
            spans.append((round(mid - half), round(mid + half) - 1))
        inside = {(x, apex_y + i) for i, (x0, x1) in enumerate(spans) for x in range(x0, x1 + 1)}
        for i, (x0, x1) in enumerate(spans):
            y = apex_y + i
            for x in range(x0, x1 + 1):
                # The outline follows the slope: the row's ends and every step out.
                if i == rows or x in (x0, x1) or (x, y - 1) not in inside:
                    colour = OUTLINE
                elif i % course == course - 1:
                    colour = ROOF_DARK
                else:
                    colour = ROOF_LIGHT if x < mid else ROOF
                self.put(x, y, colour)

    def window(self, x0, y0, x1, y1, bars=True):
        self.boxed(x0, y0, x1, y1, GLASS)
        self.put(x0 + 1, y0 + 1, GLASS_LIGHT)
        if bars:
            cx, cy = (x0 + x1) // 2, (y0 + y1) // 2
            for x in range(x0 + 1, x1):
                self.put(x, cy, FRAME)
            for y in range(y0 + 1, y1):
                self.put(cx, y, FRAME)
            self.put(x1 - 1, y1 - 1, GLASS_DARK)

    def svg(self):
        """One path per colour, each row's runs as rectangles."""
        runs = [(y, x, e, c) for y in range(self.size)
                for x, e, c in artkit.row_runs(self.p[y], 0, self.size)]
        paths = ''.join('  %s\n' % p for p in artkit.run_paths(runs))
        n = self.size
        return ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<!-- Made by icon.py: the villa of Zalt, pixel art in the master palette. -->\n'
                '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"'
                ' shape-rendering="crispEdges">\n%s</svg>\n' % (n, n, n, n, paths))


def villa32():
    c = Canvas(32)
    c.boxed(21, 2, 24, 9, BRICK)                    # chimney, behind the roof's edge
    c.rect(22, 3, 22, 8, BRICK_DARK)
    c.rect(20, 1, 25, 2, OUTLINE)
    c.roof(2, 12, 0, 32, 3)
    c.put(15, 8, OUTLINE); c.put(16, 8, OUTLINE)    # the round attic window
    c.put(15, 9, GLASS_LIGHT); c.put(16, 9, GLASS)
    c.put(15, 10, OUTLINE); c.put(16, 10, OUTLINE)
    c.boxed(3, 12, 28, 28, WALL)                    # the walls under the eaves
    c.rect(4, 13, 27, 13, WALL_SHADE)               # the eaves' shadow
    c.rect(4, 14, 5, 27, WALL_LIGHT)
    c.rect(26, 14, 27, 27, WALL_SHADE)
    for x, y in ((9, 14), (10, 15), (10, 16), (11, 17), (11, 18), (12, 19)):
        c.put(x, y, CRACK)                          # the crack the player will mend
    for x, y in ((19, 26), (20, 26), (21, 26), (22, 26), (20, 25), (21, 25), (23, 27), (18, 27), (19, 27)):
        c.put(x, y, DAMP)
    c.window(6, 15, 11, 20)
    c.window(20, 15, 25, 20)
    c.window(6, 21, 11, 26)
    c.window(20, 21, 25, 24, bars=False)
    c.boxed(13, 19, 18, 28, DOOR)                   # the front door
    c.rect(14, 20, 14, 27, DOOR_DARK)
    c.put(17, 24, FRAME)
    c.rect(12, 29, 19, 29, STEP)
    c.rect(0, 29, 11, 30, GRASS)
    c.rect(20, 29, 31, 30, GRASS)
    for x in range(0, 32, 3):
        c.put(x, 29, GRASS_LIGHT)
    c.rect(12, 30, 19, 30, OUTLINE)
    c.rect(0, 31, 31, 31, OUTLINE)
    return c


def villa16():
    c = Canvas(16)
    c.roof(0, 6, 0, 16, 2)
    c.boxed(10, 0, 12, 3, BRICK)                    # chimney, standing out of the roof
    c.boxed(1, 6, 14, 14, WALL)
    c.rect(2, 7, 2, 13, WALL_LIGHT)
    c.rect(13, 7, 13, 13, WALL_SHADE)
    c.put(5, 7, CRACK)
    c.put(6, 8, CRACK)
    c.boxed(2, 8, 5, 11, GLASS)
    c.put(3, 9, GLASS_LIGHT)
    c.boxed(10, 8, 13, 11, GLASS)
    c.put(11, 9, GLASS_LIGHT)
    c.boxed(6, 9, 9, 14, DOOR)
    c.put(7, 10, DOOR_DARK)
    c.put(7, 11, DOOR_DARK)
    c.put(8, 12, FRAME)
    c.rect(0, 15, 15, 15, GRASS)
    c.rect(6, 15, 9, 15, STEP)
    return c


def main():
    here = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for name, canvas in (('zalt-16.svg', villa16()), ('zalt-32.svg', villa32())):
        with open(os.path.join(here, name), 'w', encoding='utf-8') as fh:
            fh.write(canvas.svg())


if __name__ == '__main__':
    main()
