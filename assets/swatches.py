"""What the scripts that draw our pictures read rather than type again: the
master palette (index -> '#rrggbb' from palette.gpl beside this file, so that a
script picks swatches by number and the renderer maps them exactly), the
hotspot rectangles of the world data and the hero's frame rectangles."""

import os
import re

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


def hotspots(first, last):
    """Every hotspot first..last of the world data, named or not (the damp
    stains of the living room have no name but a piece): h -> dict(x, y, w,
    h, rect=(x, y, w, h) on screen, mask (0: no piece), piece=(x, y) in the
    overlay)."""
    path = os.path.join(SOURCE, 'frame', 'world_data.cpp')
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


def hero_frame_rects():
    """The hero's frames (x, y, width) in the sheet, from the frame tables."""
    path = os.path.join(SOURCE, 'scene', 'frame_tables.h')
    with open(path, encoding='utf-8') as fh:
        text = fh.read()
    m = re.search(r'HeroFrameRects\{\{(.*?)\}\};', text, re.S)
    if not m:
        raise SystemExit('HeroFrameRects not found in %s' % path)
    rects = [tuple(int(v) for v in r.split(',')[:3])
             for r in re.findall(r'\{([^{}]*)\}', m.group(1))]
    if len(rects) != 24:
        raise SystemExit('expected 24 hero frames in %s, found %d' % (path, len(rects)))
    return rects
