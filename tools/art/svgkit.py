"""Small helpers for the scripts that write our SVG source art: palette
colours by index, pixel art from character grids, and text in the game's own
font, all on whole pixels so that they come out exactly at 1x."""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "assets"))
from swatches import (PC_CODES, glyph_width, layer_tag, load_font,  # noqa: E402,F401
                      load_palette_list, svg_text, write_text)


load_palette = load_palette_list
PC = PC_CODES


class Svg:
    def __init__(self, palette):
        self.pal = palette
        self.parts = []
        self.font = load_font()
        self.defs = []

    def colour(self, c):
        return self.pal[c] if isinstance(c, int) else c

    def add(self, text):
        self.parts.append(text)

    def rect(self, x, y, w, h, c, extra=""):
        if w > 0 and h > 0:
            self.add('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"%s/>' % (x, y, w, h, self.colour(c), extra))

    def pixel_art(self, x0, y0, rows, colours):
        """rows: strings; colours: char -> palette index ('.' and ' ' are empty)."""
        for dy, row in enumerate(rows):
            dx = 0
            while dx < len(row):
                ch = row[dx]
                run = 1
                while dx + run < len(row) and row[dx + run] == ch:
                    run += 1
                if ch not in ". ":
                    self.rect(x0 + dx, y0 + dy, run, 1, colours[ch])
                dx += run

    def glyph_width(self, code):
        return glyph_width(code, self.font)

    def text_width(self, text):
        return sum(self.glyph_width(PC.get(ch, ord(ch))) + 1 for ch in text)

    def text(self, x, y, text, c, shadow=None):
        """Draws text with the game's font; the cursor advances as the game's does."""
        if shadow is not None:
            self.text(x + 1, y + 1, text, shadow)
        for ch in text:
            code = PC.get(ch, ord(ch))
            rows = self.font.get(code, [])
            self.pixel_art(x, y, [r.replace("#", "i") for r in rows], {"i": c})
            x += self.glyph_width(code) + 1
        return x

    def centred_text(self, x, y, w, text, c, shadow=None):
        # The blank column after the last letter does not count for centring.
        tw = self.text_width(text) - 1
        return self.text(x + (w - tw) // 2, y, text, c, shadow)

    def bevel(self, x, y, w, h, light, dark, raised=True):
        top, bottom = (light, dark) if raised else (dark, light)
        self.rect(x, y, w, 1, top)
        self.rect(x, y, 1, h, top)
        self.rect(x, y + h - 1, w, 1, bottom)
        self.rect(x + w - 1, y, 1, h, bottom)

    def group(self, gid, body_fn, extra=""):
        self.add(layer_tag(gid, extra))
        body_fn()
        self.add("</g>")

    def write(self, path, title):
        write_text(path, svg_text(title, self.parts, self.defs or None))
