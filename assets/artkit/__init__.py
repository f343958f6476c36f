"""The art kit: one canvas and one set of shapes for every script that
draws our pictures (the rooms, the hero, the sequences, the phone book, the
panel and the title).

    import artkit                     (with assets/ on sys.path)

- project: the palette, the font and the manifest (assets/manifest.json:
  the pictures, their rectangles and the rooms' hotspots).
- paint: palette ramps, dithering, noise, the pixels of shapes, the Canvas
  of palette indices, masks, outlines, letter grids.
- svg: the document and its layers, canvases written as paths, shapes
  written as vectors.
- street, interior: the furniture that several rooms share (the town's
  walls, panes and pavements; the villa's rooms in perspective).
"""

import sys

sys.dont_write_bytecode = True

from .project import *  # noqa: E402,F401,F403
from .paint import *  # noqa: E402,F401,F403
from .svg import *  # noqa: E402,F401,F403
