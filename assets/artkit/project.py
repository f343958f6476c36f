"""What the picture scripts read from the project: the master palette
(palette.gpl), the game's font (font/font.txt) and the manifest
(manifest.json: every picture, every rectangle the game copies out of one
and the screen rectangle of every hotspot in the rooms, as
`zalt-art manifest --json` prints it from the world data and the frame
tables)."""

import json
import os
import sys

ASSETS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

W, H = 320, 200
VIEW_H = 128


def load_palette():
    """The master palette: index -> '#rrggbb', so that a script picks
    swatches by number and the renderer maps them exactly."""
    pal = {}
    with open(os.path.join(ASSETS, 'palette.gpl'), encoding='utf-8') as fh:
        for line in fh:
            parts = line.split()
            if len(parts) >= 4 and all(p.isdigit() for p in parts[:4]):
                pal[int(parts[3])] = '#%02x%02x%02x' % tuple(int(p) for p in parts[:3])
    return pal


PAL = load_palette()

# The PC character codes of the letters our texts use beyond ASCII.
PC_CODES = {'ü': 129, 'ä': 132, 'Ä': 142, 'ö': 148, 'Ö': 153, 'Ü': 154, 'ß': 225}

_FONT = []


def load_font():
    """The game's font: code -> list of 8 strings of 8 characters ('#'
    ink). Read once; every script shares the one copy."""
    if not _FONT:
        glyphs, code = {}, None
        with open(os.path.join(ASSETS, 'font', 'font.txt'), encoding='utf-8') as fh:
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


def text_width(s, scale=1, gap=1, font=None):
    """The width of a line of text in the game's font (letters `gap` apart,
    each pixel scale x scale), without the gap after its last letter."""
    return sum((glyph_width(pc_code(ch), font) + gap) * scale for ch in s) - gap * scale


# ---------------------------------------------------------------------------
# The manifest

_MANIFEST = []


def manifest():
    """assets/manifest.json, read once."""
    if not _MANIFEST:
        path = os.path.join(ASSETS, 'manifest.json')
        try:
            with open(path, encoding='utf-8') as fh:
                _MANIFEST.append(json.load(fh))
        except (OSError, ValueError) as err:
            raise SystemExit('%s: %s' % (path, err))
    return _MANIFEST[0]


def hotspots(first, last):
    """Every hotspot first..last of the rooms, with a piece or not (the damp
    stains of the living room have no name but a piece): h -> dict(x, y, w,
    h, rect=(x, y, w, h) on screen, mask (0: no piece), piece=(x, y) in the
    overlay)."""
    found = {}
    for s in manifest()['hotspots']:
        if first <= s['number'] <= last:
            x, y, w, h = s['x'], s['y'], s['width'], s['height']
            found[s['number']] = dict(x=x, y=y, w=w, h=h, rect=(x, y, w, h), mask=s['mask'],
                                      piece=tuple(s['piece']))
    if len(found) != last - first + 1:
        raise SystemExit('hotspots %d to %d: the manifest has only %s' % (first, last, sorted(found)))
    return found


def hotspot_rects(first, last):
    """Screen rectangles (x, y, width, height) of the hotspots first..last
    that have a piece."""
    return {h: s['rect'] for h, s in hotspots(first, last).items() if s['mask'] != 0}


def layer_rects(sheet=None):
    """Layer name -> the screen rectangle (x, y, width, height) the pipeline
    cuts out of it, for every rectangle drawn from a layer (in one sheet)."""
    return {r['layer']: (r['at'][0], r['at'][1], r['width'], r['height'])
            for r in manifest()['rects'] if r['layer'] and (sheet is None or r['sheet'] == sheet)}


def layer_rect(layer):
    rects = layer_rects()
    if layer not in rects:
        raise SystemExit('the manifest has no rectangle drawn from layer %s' % layer)
    return rects[layer]


def frames(name, sheet=None):
    """The frames `frame-NAME-K` of an animation: K -> the screen rectangle
    where frame K plays."""
    prefix = 'frame-%s-' % name
    found = {int(layer[len(prefix):]): rect for layer, rect in layer_rects(sheet).items()
             if layer.startswith(prefix) and layer[len(prefix):].isdigit()}
    if not found:
        raise SystemExit('the manifest has no frames %s*' % prefix)
    return found


def hero_frame_rects():
    """The hero's frames (x, y, width) in his sheet."""
    rects = layer_rects('held')
    n = sum(1 for layer in rects if layer.startswith('frame-'))
    if n != 24:
        raise SystemExit('expected 24 hero frames in the manifest, found %d' % n)
    return [rects['frame-%d' % k][:3] for k in range(n)]


GENERATED = ('Generated by %s beside this file: change the script and run it again rather '
             'than editing this file.')


def generated(title, script):
    """The comment at the top of a generated picture."""
    return '%s %s' % (title, GENERATED % script)


def out_dir(script):
    """Where a script writes its picture: the directory given on the command
    line, or beside the script."""
    return sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(script))


def write_text(path, text):
    with open(path, 'w', encoding='utf-8') as fh:
        fh.write(text)
