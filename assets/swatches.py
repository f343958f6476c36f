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


def hotspot_rects(first, last):
    """Screen rectangles (x, y, width, height) of the hotspots first..last that
    have a piece, from the world data."""
    path = os.path.join(SOURCE, 'frame', 'world_data.cpp')
    row = re.compile(r'/\*\s*(\d+)\s*\*/\s*\{NAME\([^)]*\),\s*-?\d+,\s*(-?\d+),\s*'
                     r'\{(\d+),\s*(\d+)\},\s*\{(\d+),\s*(\d+)\},\s*\{(\d+),\s*(\d+)\}')
    rects = {}
    with open(path, encoding='utf-8') as fh:
        for m in row.finditer(fh.read()):
            h, mask = int(m.group(1)), int(m.group(2))
            w, hh, x, y = (int(m.group(i)) for i in (5, 6, 7, 8))
            if first <= h <= last and mask != 0:
                rects[h] = (x, y, w, hh)
    if not rects:
        raise SystemExit('no hotspots %d to %d found in %s' % (first, last, path))
    return rects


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
