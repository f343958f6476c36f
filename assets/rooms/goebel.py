#!/usr/bin/env python3
"""Paints the furniture store "Möbel Göbel" (room 13) and writes goebel.svg
beside this file.

    python3 assets/rooms/goebel.py

Layer `background` is the showroom with everything that has no piece: the
solid oak bed with its spring mattress, the bed 'Tropicana' with the foam
mattress, the two fridges, the salesman between the beds, and the shop door
closed. The `piece-H` layers are drawn where they appear on screen, inside
the hotspot's rectangle: the door open (143), the solid table (144), the
chipboard table (145), the foam armchair 'Schaumi' (146), the little sales
desk (147) and the pen lying on it (148), the armchair 'Christoph Columbus'
(149). The tables, the desk and the armchairs stand in front of the walk
line and are always drawn over the hero.

Sizes follow the hero's scale: at the back wall (y 84) a metre is about 33
pixels, in front (y 125) about 45.
"""

import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from artkit import furniture  # noqa: E402
from artkit import (BLOND, BRASS, BRICK, COOL_DK, DEEP_BLUE, DEEP_LEAF, EMERALD, HAIR,  # noqa: E402
                    HIGHLIGHT, LEAF, NEAR_BLACK, ORANGE, PLASTER, RED, ROSE, RUST, SAND, SKIN, SKY,
                    STEEL, STONE, TEAL, TILE, VIEW_H, W, WARM_DK, WOOD, WOOD_DK, YELLOW, bevel,
                    Canvas, canvas_layer, darken, generated, grained, hotspots, load_grids, Mask, mix,
                    out_dir, fading, piece_canvas, shaded, text_width, threshold, tiled_noise, tone, write_svg)

ROOM = hotspots(136, 149)
# Hand-placed details, drawn as letters in goebel.grid beside this file.
GRIDS = load_grids(__file__)
OUTLINE = WARM_DK + 2

WALL_BASE = 84        # where the back wall meets the floor
CORNER_X = 270        # the back wall ends here; the entrance wall comes forward
DOOR_BASE = 108
LAMPS = (30, 88, 206, 250)   # spotlights on the track under the ceiling



# ---------------------------------------------------------------------------
# Walls, floor, lamps


def back_wall(cv):
    """Warm cream wallpaper, lighter toward the upper left, with a terracotta
    frieze and a skirting board."""
    grain = tiled_noise(41, 5)
    for y in range(0, WALL_BASE):
        for x in range(0, CORNER_X):
            d = math.hypot((x - 60) / 260.0, (y - 10) / 120.0)
            v = 5.6 - 1.8 * d + (grain(x, y) - 0.5) * 0.35
            cv.set(x, y, tone(PLASTER, v, x, y))
    # a faint pattern of small diamonds
    for y in range(24, 78, 8):
        for x in range(4 + (y // 8 % 2) * 6, CORNER_X, 12):
            c = cv.get(x, y)
            if c is not None:
                cv.set(x, y, c - 1)
    # frieze under the ceiling
    for y in range(18, 22):
        for x in range(0, CORNER_X):
            cv.set(x, y, tone(TILE, 4.0 - (y - 18) * 0.6 - x / 400.0, x, y))
    for x in range(0, CORNER_X, 6):
        cv.set(x, 19, PLASTER + 6)
        cv.set(x + 3, 20, TILE + 2)
    cv.hline(0, CORNER_X - 1, 22, PLASTER + 3)
    # skirting board
    for y in range(WALL_BASE - 4, WALL_BASE):
        for x in range(0, CORNER_X):
            cv.set(x, y, tone(WOOD, 4.6 - (y - WALL_BASE + 4) * 0.7, x, y))
    cv.hline(0, CORNER_X - 1, WALL_BASE - 5, PLASTER + 2)
    # the ceiling strip with a lamp track
    for y in range(0, 3):
        for x in range(0, CORNER_X):
            cv.set(x, y, tone(PLASTER, 3.2 + y * 0.5, x, y))
    cv.hline(0, CORNER_X - 1, 3, STEEL + 2)
    cv.hline(0, CORNER_X - 1, 4, STEEL + 4)
    for lx in LAMPS:
        spot(cv, lx)


def spot(cv, lx):
    """A spotlight hanging from the track, its light fanning down the wall."""
    cv.rect(lx - 1, 5, 3, 3, STEEL + 3)
    can = Mask.poly([(lx - 3, 8), (lx + 3, 8), (lx + 4, 13), (lx - 4, 13)])
    cv.paint(can, lambda x, y: tone(STEEL, 5.5 - (x - lx + 4) * 0.5, x, y))
    cv.paint(can.edge(), STEEL + 1)
    cv.hline(lx - 3, lx + 3, 13, YELLOW + 7)
    # the fan of light on the wall
    for y in range(14, 40):
        half = (y - 13) * 0.55
        for x in range(int(lx - half), int(lx + half) + 1):
            c = cv.get(x, y)
            if c is None or not (PLASTER <= c < PLASTER + 7):
                continue
            t = 1.0 - abs(x - lx) / max(1.0, half) * 0.6 - (y - 14) / 30.0
            if t > threshold(x, y) + 0.25:
                cv.set(x, y, c + 1)


def sign(cv):
    """The shop's name on a board across the back wall."""
    label = 'Möbel Göbel'
    tw = text_width(label)
    x0, y0 = 150 - (tw + 16) // 2, 6
    w, h = tw + 16, 14
    board = Mask.rect(x0, y0, w, h)
    cv.paint(board, lambda x, y: tone(YELLOW, 5.4 - (y - y0) * 0.18 - (x - x0) / 120.0, x, y))
    bevel(cv, board, YELLOW + 7, YELLOW + 1)
    cv.hline(x0 + 1, x0 + w, y0 + h, PLASTER + 3)
    cv.vline(x0 + w, y0 + 1, y0 + h, PLASTER + 3)
    # red letters with a soft shadow under them
    cv.text(x0 + 8, y0 + 4, label, YELLOW + 2)
    cv.text(x0 + 8, y0 + 3, label, RED + 2)
    # hung from the track on two wires
    for wx in (x0 + 6, x0 + w - 7):
        cv.vline(wx, 5, y0 - 1, STEEL + 2)
    # two little stars for glamour
    for sx in (x0 + 3, x0 + w - 4):
        cv.set(sx, y0 + 6, RED + 4)
        cv.set(sx - 1, y0 + 7, RED + 4)
        cv.set(sx + 1, y0 + 7, RED + 4)
        cv.set(sx, y0 + 8, RED + 4)
        cv.set(sx, y0 + 7, YELLOW + 7)


def poster_tropicana(cv):
    """A poster for the bed 'Tropicana': a palm beach at sunset."""
    x0, y0, w, h = 158, 44, 34, 19
    inner = Mask.rect(x0, y0, w, h)
    for x, y in inner:
        t = (y - y0) / float(h)
        cv.set(x, y, tone(ORANGE, 6.5 - t * 3.5, x, y) if y < y0 + 12 else tone(TEAL, 4.5 - (y - y0 - 12) * 0.4, x, y))
    cv.paint(Mask.ellipse(x0 + 22, y0 + 11, 5, 4) & Mask.rect(x0, y0, w, 12), YELLOW + 6)
    # a palm
    trunk = [(x0 + 8, y0 + h - 1), (x0 + 9, y0 + 12), (x0 + 11, y0 + 6)]
    cv.paint(Mask.path(trunk, 1.4), WOOD_DK + 2)
    for dx, dy in ((-6, 2), (-5, -1), (5, -2), (6, 1), (1, -4), (-2, -4)):
        cv.paint(Mask.path([(x0 + 11, y0 + 6), (x0 + 11 + dx * 0.6, y0 + 6 + dy * 0.5 - 1), (x0 + 11 + dx, y0 + 6 + dy)],
                           1), DEEP_LEAF + 2)
    cv.hline(x0, x0 + w - 1, y0 + 12, YELLOW + 7)
    # white border, pinned
    frame = Mask.rect(x0 - 2, y0 - 2, w + 4, h + 4) - inner
    cv.paint(frame, HIGHLIGHT + 1)
    cv.paint(frame.side(0, 1) | frame.side(1, 0), PLASTER + 3)
    cv.set(x0 - 1, y0 - 1, RED + 3)
    cv.set(x0 + w, y0 - 1, RED + 3)


def floor_lamp(cv):
    """The shop's own standing lamp in the back corner, a pleated shade, no
    price tag: it is not for sale."""
    cx = 24
    darken(cv, Mask.ellipse(cx + 3, 85, 8, 1.6), STONE, 2)
    base = Mask.ellipse(cx, 83, 6, 1.6)
    cv.paint(base, lambda x, y: tone(BRASS, 5 - (x - cx + 6) * 0.4, x, y))
    cv.vline(cx, 48, 82, BRASS + 5)
    cv.vline(cx + 1, 48, 82, BRASS + 2)
    shade = Mask.poly([(cx - 6, 36), (cx + 6, 36), (cx + 10, 49), (cx - 10, 49)])
    cv.paint(shade, lambda x, y: tone(ORANGE, 6.4 - (x - cx + 10) * 0.16 + (0.6 if (x - cx) % 3 == 0 else 0), x, y))
    cv.paint(shade.side(0, -1), ORANGE + 7)
    cv.paint(shade.side(0, 1), ORANGE + 3)
    cv.paint(shade.side(1, 0), ORANGE + 3)
    cv.hline(cx - 9, cx + 9, 50, YELLOW + 7)
    # the glow under the shade, on the wall
    for y in range(51, 66):
        half = 8 + (y - 51) * 0.7
        for x in range(int(cx - half), int(cx + half) + 1):
            c = cv.get(x, y)
            if c is not None and PLASTER <= c < PLASTER + 7 and threshold(x, y) < 0.6 - (y - 51) / 30.0:
                cv.set(x, y, c + 1)


def top_star(cv):
    """A red star with 'TOP' over the poster of the bed 'Tropicana': the
    salesman's favourite."""
    cx, cy, r0, r1 = 178, 32, 6.5, 11.5
    pts = []
    for k in range(24):
        a = math.pi * 2 * k / 24 - math.pi / 2
        r = r1 if k % 2 == 0 else r0
        pts.append((cx + math.cos(a) * r * 1.25, cy + math.sin(a) * r))
    star = Mask.poly(pts)
    cv.paint(star, lambda x, y: tone(RED, 4.4 - (y - cy) * 0.08 - (x - cx) * 0.04, x, y))
    cv.paint(star.edge(), RED + 1)
    label = 'TOP'
    cv.text(cx - text_width(label) // 2, cy - 4, label, YELLOW + 6)


def painting(cv):
    """A framed forest landscape over the oak bed."""
    x0, y0, w, h = 70, 36, 40, 22
    inner = Mask.rect(x0, y0, w, h)
    for x, y in inner:
        t = (y - y0) / float(h)
        cv.set(x, y, tone(SKY, 6.0 - t * 3, x, y))
    rng = random.Random(8)
    for k in range(9):
        tx = x0 + 3 + k * 4 + rng.randint(-1, 1)
        th = rng.randint(8, 13)
        tree = Mask.poly([(tx - 3, y0 + h), (tx, y0 + h - th), (tx + 3, y0 + h)])
        cv.paint(tree & inner, lambda x, y, kk=k: tone(DEEP_LEAF, 2.5 + (kk % 3) * 0.7 - (x - tx) * 0.2, x, y))
    cv.paint(Mask.rect(x0, y0 + h - 3, w, 3), LEAF + 3)
    frame = Mask.rect(x0 - 3, y0 - 3, w + 6, h + 6) - inner
    cv.paint(frame, lambda x, y: tone(BRASS, 4.6 - (y - y0) * 0.08, x, y))
    bevel(cv, frame, BRASS + 6, BRASS + 2)
    cv.paint(inner.side(0, -1) | inner.side(-1, 0), BRASS + 1)
    cv.hline(x0 - 2, x0 + w + 3, y0 + h + 3, PLASTER + 3)


def entrance_wall(cv):
    """The wall that comes forward on the right: a narrow return in shadow
    and the front section with the door frame."""
    # the return, from the back wall's corner to the door section
    for y in range(0, DOOR_BASE + 1):
        for x in range(CORNER_X, 276):
            base = WALL_BASE + (x - CORNER_X) * (DOOR_BASE - WALL_BASE) / (276 - CORNER_X)
            if y <= base:
                cv.set(x, y, tone(PLASTER, 2.6 + (x - CORNER_X) * 0.1, x, y))
    cv.vline(CORNER_X, 0, WALL_BASE, PLASTER + 1)
    # its skirting
    for x in range(CORNER_X, 276):
        base = int(WALL_BASE + (x - CORNER_X) * (DOOR_BASE - WALL_BASE) / (276 - CORNER_X))
        for y in range(base - 4, base + 1):
            cv.set(x, y, WOOD + 2)
    # the door section: wall above the frame
    for y in range(0, 18):
        for x in range(276, W):
            cv.set(x, y, tone(PLASTER, 4.4 - (x - 276) / 60.0, x, y))


def door_frame(cv):
    """The frame of the shop door, as both states share it."""
    frame = Mask.rect(276, 18, 44, DOOR_BASE - 18 + 1) - Mask.rect(280, 22, 40, DOOR_BASE - 22 + 1)
    cv.paint(frame, lambda x, y: tone(WOOD_DK, 4.4 - (x - 276) * 0.4, x, y))
    cv.hline(276, W - 1, 18, WOOD_DK + 6)
    cv.vline(276, 18, DOOR_BASE, WOOD_DK + 2)
    cv.hline(280, W - 1, 22, WOOD_DK + 1)


def door_closed(cv):
    """The shop door shut: a wooden door with a big glass pane, the shop's
    name backwards on it, a brass push bar."""
    x0, y0, x1, y1 = 280, 23, W - 1, DOOR_BASE
    leaf = Mask.rect(x0, y0, x1 - x0 + 1, y1 - y0 + 1)
    cv.paint(leaf, grained(WOOD_DK, 4.0, 51, stretch=(1.4, 0.15), amp=1.0))
    bevel(cv, leaf, WOOD_DK + 6, WOOD_DK + 1)
    # the glass, showing the bright street
    glass = Mask.rect(x0 + 5, y0 + 6, x1 - x0 - 9, 44)
    for x, y in glass:
        t = (y - y0 - 6) / 44.0
        cv.set(x, y, tone(SKY, 6.2 - t * 2.4, x, y) if y < y0 + 34 else tone(STONE, 5.5 - (y - y0 - 34) * 0.2, x, y))
    # the houses over the street, faint
    for hx, hy, hw in ((x0 + 6, y0 + 16, 10), (x0 + 17, y0 + 12, 12), (x0 + 30, y0 + 19, 6)):
        for x in range(hx, min(hx + hw, x1 - 4)):
            for y in range(hy, y0 + 34):
                cv.set(x, y, mix(BRICK + 5, PLASTER + 5, 0.5, x, y))
        for wy in range(hy + 3, y0 + 32, 5):
            for wx in range(hx + 2, min(hx + hw - 1, x1 - 5), 4):
                cv.set(wx, wy, SKY + 3)
                cv.set(wx, wy + 1, SKY + 2)
    # reflections on the glass
    for k in range(3):
        gx = x0 + 8 + k * 9
        cv.paint(Mask.line((gx, y0 + 30), (gx + 10, y0 + 8), 1.2) & glass, HIGHLIGHT + 3)
    bevel(cv, glass, WOOD_DK + 1, WOOD_DK + 6)
    # the name, mirrored on the inside of the glass: painted as bars
    cv.hline(x0 + 9, x0 + 30, y0 + 40, RED + 3)
    cv.hline(x0 + 11, x0 + 28, y0 + 42, RED + 3)
    # lower panel
    panel = Mask.rect(x0 + 5, y0 + 56, x1 - x0 - 9, 24)
    bevel(cv, panel, WOOD_DK + 2, WOOD_DK + 6)
    cv.paint(panel.shrink(), grained(WOOD_DK, 4.6, 52, stretch=(1.4, 0.15), amp=0.9))
    # the push bar and the hinge side
    cv.rect(x0 + 3, y0 + 50, 2, 4, BRASS + 2)
    cv.rect(x0 + 3, y0 + 50, x1 - x0 - 6, 2, BRASS + 5)
    cv.hline(x0 + 3, x1 - 4, y0 + 50, BRASS + 7)
    cv.hline(x0 + 3, x1 - 4, y0 + 52, BRASS + 2)
    cv.rect(x1 - 4, y0 + 49, 2, 4, BRASS + 2)
    for hy in (y0 + 8, y0 + 70):
        cv.rect(x1 - 1, hy, 1, 5, BRASS + 3)


def floor(cv):
    """Light stone tiles in perspective, with soft reflections of the lamps."""
    vpx, vpy = 160, -70
    grain = tiled_noise(43, 6)
    rows = [WALL_BASE]
    step = 5.0
    while rows[-1] < VIEW_H:
        rows.append(rows[-1] + step)
        step *= 1.22
    for y in range(WALL_BASE, VIEW_H):
        for x in range(0, W):
            if CORNER_X <= x < 276 and y <= WALL_BASE + (x - CORNER_X) * (DOOR_BASE - WALL_BASE) / (276 - CORNER_X):
                continue
            if x >= 276 and y <= DOOR_BASE:
                continue
            t = (y - WALL_BASE) / float(VIEW_H - WALL_BASE)
            v = 4.2 + t * 1.6 - abs(x - 150) / 260.0 + (grain(x, y * 2) - 0.5) * 0.5
            # reflections of the spots
            for lx in LAMPS:
                d = abs(x - lx)
                if d < 6 and y < 100:
                    v += (6 - d) / 12.0
            cv.set(x, y, tone(STONE, v, x, y))
    # joints: across, at widening steps, and toward the vanishing point
    for ry in rows[1:]:
        y = int(ry)
        for x in range(0, W):
            c = cv.get(x, y)
            if c is not None and STONE <= c <= STONE + 7 and y < VIEW_H:
                cv.set(x, y, c - 2)
    for k in range(-16, 17):
        bx = 160 + k * 24          # where the joint meets the wall base
        for y in range(WALL_BASE, VIEW_H):
            x = int(round(vpx + (bx - vpx) * (y - vpy) / float(WALL_BASE - vpy)))
            c = cv.get(x, y)
            if c is not None and STONE <= c <= STONE + 7:
                cv.set(x, y, c - 2)
    # the shadow line along the skirting
    cv.hline(0, CORNER_X - 1, WALL_BASE, STONE + 2)
    cv.hline(0, CORNER_X - 1, WALL_BASE + 1, STONE + 3)



# ---------------------------------------------------------------------------
# The things on show along the back wall


def oak_bed(cv):
    """The solid oak bed (hotspot 137, 54..124 x 66..84): a tall headboard
    on the left, a low footboard, turned legs; the spring mattress (136, 62..124
    x 69..77) with its blue-and-white ticking and a pillow."""
    darken(cv, Mask.poly([(56, 84), (128, 84), (134, 89), (60, 89)]), STONE, 2)
    oak = lambda base, seed=61: grained(WOOD, base, seed, stretch=(0.3, 1.8), amp=1.2)
    # the side rail under the mattress
    rail = Mask.rect(58, 77, 67, 6)
    cv.paint(rail, oak(4.6))
    bevel(cv, rail, WOOD + 6, WOOD + 2)
    cv.hline(59, 123, 79, WOOD + 3)
    # legs
    for lx in (60, 119):
        leg = Mask.rect(lx, 83, 4, 2)
        cv.paint(leg, WOOD + 2)
    # the mattress: ticking stripes, rounded corners, buttons
    mat = Mask.rect(62, 69, 63, 8) - Mask.rect(62, 69, 1, 1) - Mask.rect(124, 69, 1, 1)
    cv.paint(mat, lambda x, y: tone(DEEP_BLUE if (x // 2) % 3 == 0 else STONE, (5.0 if (x // 2) % 3 == 0 else 6.4)
                                    - (y - 69) * 0.2, x, y))
    cv.hline(63, 123, 69, HIGHLIGHT + 1)
    cv.hline(62, 124, 76, STONE + 3)
    for bx in range(68, 124, 9):
        cv.set(bx, 72, STEEL + 2)
    # piping of the spring mattress
    cv.hline(62, 124, 73, STONE + 4)
    # the pillow at the head
    pillow = Mask.ellipse(70, 67.5, 7, 2.6)
    cv.paint(pillow, shaded(pillow, HIGHLIGHT, 0, 4))
    cv.paint(pillow.side(0, 1), STONE + 4)
    # the headboard, seen edge-on: a solid slab with a rounded top and a
    # moulding, its turned post in front
    slab = Mask.rect(55, 54, 6, 31) | Mask.ellipse(58, 54, 3, 3)
    cv.paint(slab, oak(3.8))
    cv.paint(slab.side(-1, 0), WOOD + 6)
    cv.paint(slab.side(1, 0), WOOD + 1)
    cv.paint(slab.side(0, -1), WOOD + 6)
    cv.hline(56, 59, 60, WOOD + 2)
    cv.hline(56, 59, 61, WOOD + 6)
    post = Mask.rect(54, 60, 3, 25)
    cv.paint(post, oak(4.8))
    cv.paint(post.side(-1, 0), WOOD + 7)
    cv.paint(post.side(1, 0), WOOD + 2)
    knob = Mask.ellipse(55.5, 59, 2.0, 2.0)
    cv.paint(knob, shaded(knob, WOOD, 2.5, 6.5))
    # the footboard
    foot = Mask.rect(121, 64, 4, 21)
    cv.paint(foot, oak(4.0))
    cv.paint(foot.side(-1, 0), WOOD + 6)
    cv.paint(foot.side(1, 0), WOOD + 1)
    knob = Mask.ellipse(123, 63, 2.0, 1.8)
    cv.paint(knob, shaded(knob, WOOD, 2, 6))
    # a price tag hanging from the footboard
    price_tag(cv, 114, 78, GREEN_TAG)


GREEN_TAG = EMERALD + 5
RED_TAG = RED + 4


def price_tag(cv, x, y, colour):
    tag = Mask.rect(x, y, 6, 4)
    cv.paint(tag, colour)
    cv.paint(tag.side(0, 1), colour - 2)
    cv.hline(x + 1, x + 4, y + 1, HIGHLIGHT + 2)
    cv.hline(x + 1, x + 3, y + 2, HIGHLIGHT + 1)
    cv.set(x + 3, y - 1, STEEL + 4)


def tropicana_bed(cv):
    """The bed 'Tropicana' (hotspot 139, 143..205 x 65..84): dark glossy
    tropical wood, a carved headboard with a sunburst on the right; the
    foam mattress (138, 140..200 x 69..78), pink and puffy, overhanging."""
    darken(cv, Mask.poly([(143, 84), (206, 84), (212, 89), (147, 89)]), STONE, 2)
    mahog = lambda base, seed=71: grained(RUST, base, seed, stretch=(0.3, 1.8), amp=1.0)
    rail = Mask.rect(143, 78, 58, 5)
    cv.paint(rail, mahog(2.6))
    bevel(cv, rail, RUST + 5, RUST + 0)
    # gilded trim and lion's feet
    cv.hline(144, 199, 80, BRASS + 5)
    for lx in (145, 196):
        cv.paint(Mask.ellipse(lx + 1.5, 83.5, 2.5, 1.6), BRASS + 4)
        cv.set(lx, 83, BRASS + 6)
    # the foam mattress: thick, quilted, pink
    mat = Mask.rect(140, 69, 61, 10) - Mask.rect(140, 69, 1, 1) - Mask.rect(200, 69, 1, 1) - \
        Mask.rect(140, 78, 1, 1) - Mask.rect(200, 78, 1, 1)
    cv.paint(mat, lambda x, y: tone(ROSE, 6.0 - (y - 69) * 0.28 + (0.5 if (x - 140) % 10 < 1 else 0), x, y))
    for qx in range(145, 200, 10):
        cv.vline(qx, 71, 76, ROSE + 4)
        cv.set(qx, 73, ROSE + 3)
    cv.hline(141, 199, 69, ROSE + 7)
    cv.hline(141, 199, 78, ROSE + 3)
    cv.paint(mat.side(-1, 0), ROSE + 3)
    # a heart-shaped cushion, of course
    heart = Mask.ellipse(186, 66.5, 2.6, 2.4) | Mask.ellipse(190, 66.5, 2.6, 2.4) | \
        Mask.poly([(183.6, 67), (192.4, 67), (188, 70.5)])
    cv.paint(heart, shaded(heart, RED, 3, 6))
    # the headboard: a carved sunburst in dark wood, gilded rays, between
    # two posts with brass finials
    sun = Mask.ellipse(204, 63, 9, 14) & Mask.rect(196, 49, 10, 30)
    cv.paint(sun, lambda x, y: (BRASS + 5 - (1 if x > 202 else 0))
             if int((math.degrees(math.atan2(y - 63, x - 204)) + 180) / 18) % 2 else tone(RUST, 2.4 - (x - 196) * 0.1, x, y))
    cv.paint(sun.edge(), RUST + 0)
    cv.paint(Mask.ellipse(204, 63, 3, 3.4) & Mask.rect(196, 49, 10, 30), RUST + 1)
    cv.set(202, 62, BRASS + 6)
    for px_, top in ((195, 56), (204, 50)):
        post = Mask.rect(px_, top, 2, 84 - top)
        cv.paint(post, mahog(2.4 if px_ == 204 else 3.4))
        cv.paint(post.side(-1, 0), RUST + 5)
        cv.paint(Mask.ellipse(px_ + 1, top - 1, 1.6, 1.6), BRASS + 6)
    price_tag(cv, 150, 79, RED_TAG)


def fridge_remote(cv):
    """The remote-controlled fridge (hotspot 141, 206..236 x 27..87): big,
    black and chrome, an antenna, a panel of coloured buttons and a digital
    display; the remote control on top."""
    x0, y0, w, h = 207, 33, 29, 54
    darken(cv, Mask.poly([(x0, 87), (x0 + w + 1, 87), (x0 + w + 6, 91), (x0 + 4, 91)]), STONE, 2)
    body = Mask.rect(x0, y0, w, h)
    cv.paint(body, lambda x, y: tone(STEEL, 2.2 - (x - x0) / 22.0 + (0.8 if x - x0 < 3 else 0), x, y))
    cv.paint(body.edge(), COOL_DK + 1)
    # chrome trim and the door split
    cv.vline(x0 + 1, y0 + 1, y0 + h - 2, STEEL + 6)
    cv.hline(x0 + 1, x0 + w - 2, y0 + 1, STEEL + 5)
    cv.hline(x0 + 1, x0 + w - 2, y0 + 19, STEEL + 6)
    cv.hline(x0 + 1, x0 + w - 2, y0 + 20, COOL_DK + 1)
    for hy0, hy1 in ((y0 + 5, y0 + 16), (y0 + 24, y0 + 44)):
        cv.vline(x0 + w - 4, hy0, hy1, STEEL + 7)
        cv.vline(x0 + w - 3, hy0, hy1, STEEL + 3)
    # the display and the buttons
    disp = Mask.rect(x0 + 4, y0 + 5, 14, 6)
    cv.paint(disp, COOL_DK + 0)
    cv.hline(x0 + 5, x0 + 9, y0 + 7, EMERALD + 6)
    cv.hline(x0 + 5, x0 + 7, y0 + 8, EMERALD + 6)
    cv.set(x0 + 11, y0 + 7, EMERALD + 6)
    cv.hline(x0 + 13, x0 + 16, y0 + 8, EMERALD + 5)
    for i, c in enumerate((RED + 4, YELLOW + 5, EMERALD + 5, DEEP_BLUE + 6, RED + 4, YELLOW + 5)):
        bx = x0 + 4 + (i % 3) * 5
        by = y0 + 13 + (i // 3) * 3
        cv.rect(bx, by, 3, 2, c)
    # an ice dispenser in the lower door
    disp2 = Mask.rect(x0 + 5, y0 + 24, 10, 12)
    cv.paint(disp2, STEEL + 1)
    bevel(cv, disp2, COOL_DK + 1, STEEL + 5)
    cv.rect(x0 + 9, y0 + 26, 2, 3, STEEL + 6)
    # feet
    cv.rect(x0 + 2, y0 + h, 3, 1, NEAR_BLACK)
    cv.rect(x0 + w - 5, y0 + h, 3, 1, NEAR_BLACK)
    # the antenna, and the remote control lying on top
    cv.vline(x0 + w - 6, 27, y0 - 1, STEEL + 6)
    cv.set(x0 + w - 6, 27, RED + 5)
    remote = Mask.rect(x0 + 5, y0 - 2, 9, 2)
    cv.paint(remote, COOL_DK + 2)
    cv.set(x0 + 6, y0 - 2, RED + 4)
    cv.set(x0 + 8, y0 - 2, EMERALD + 5)
    # a lightning flash sticker: "strong"
    cv.paint(Mask.poly([(x0 + 22, y0 + 27), (x0 + 19, y0 + 33), (x0 + 21, y0 + 33), (x0 + 19, y0 + 38),
                        (x0 + 24, y0 + 31), (x0 + 22, y0 + 31), (x0 + 24, y0 + 27)]), YELLOW + 6)


def fridge_efficient(cv):
    """The efficient fridge (hotspot 140, 238..268 x 31..86): plain, white,
    well built, the green energy label on the door. It is as tall as its
    place and the label sits high on the freezer door, right of where the
    hero's head is when he comes in, so that it still reads with him in
    front of it."""
    x0, y0, w, h = 239, 31, 29, 55
    darken(cv, Mask.poly([(x0, 86), (x0 + w + 1, 86), (x0 + w + 5, 90), (x0 + 3, 90)]), STONE, 2)
    body = Mask.rect(x0, y0, w, h)
    cv.paint(body, lambda x, y: tone(HIGHLIGHT if x - x0 < 16 else STONE, 1.5 if x - x0 < 16 else 6.6 - (x - x0 - 16) * 0.08,
                                     x, y))
    cv.paint(body.edge(), STONE + 3)
    cv.paint(body.side(1, 0), STONE + 4)
    # the grille along its top
    cv.hline(x0 + 1, x0 + w - 2, y0 + 1, STONE + 4)
    cv.hline(x0 + 2, x0 + w - 3, y0 + 2, STONE + 3)
    cv.hline(x0 + 1, x0 + w - 2, y0 + 19, STONE + 4)
    cv.hline(x0 + 1, x0 + w - 2, y0 + 20, HIGHLIGHT + 3)
    # handles
    for hy0, hy1 in ((y0 + 8, y0 + 16), (y0 + 23, y0 + 35)):
        cv.vline(x0 + w - 4, hy0, hy1, STONE + 3)
        cv.vline(x0 + w - 5, hy0, hy1, HIGHLIGHT + 4)
    # the energy label: coloured bars, the top one marked
    lx, ly = x0 + 14, y0 + 4
    lab = Mask.rect(lx, ly, 9, 13)
    cv.paint(lab, HIGHLIGHT + 3)
    cv.paint(lab.edge(), STONE + 4)
    for i, c in enumerate((EMERALD + 4, LEAF + 5, YELLOW + 5, ORANGE + 4, RED + 4)):
        cv.hline(lx + 1, lx + 3 + i, ly + 2 + i * 2, c)
    cv.paint(Mask.poly([(lx + 5, ly + 1), (lx + 8, ly + 2.5), (lx + 5, ly + 4)]), EMERALD + 3)
    # a leaf sticker
    leaf = Mask.ellipse(x0 + 8, y0 + 28, 3, 2)
    cv.paint(leaf, EMERALD + 5)
    cv.set(x0 + 7, y0 + 28, EMERALD + 7)
    cv.rect(x0 + 2, y0 + h, 3, 1, STEEL + 1)
    cv.rect(x0 + w - 5, y0 + h, 3, 1, STEEL + 1)


# The salesman in pixels: 18 columns from x 125, 63 rows from y 33.
SALESMAN = [
    "......oooooo......",  # 33  slick black hair, parted
    ".....oKKKKkKo.....",
    "....oKKkkKKKKo....",
    "....oKKKKKKKKo....",
    "....oKSSSSSsKo....",
    "...ozSSSSSSsszo...",
    "....oSeSSSesso....",  # 39  eyes
    "....oSSSSzSsso....",
    "....oSSSzzSszo....",
    "....osmmmmmmzo....",  # 42  pencil moustache
    "....oswwgwwwzo....",  # 43  the grin, a gold tooth
    ".....osrrrrso.....",
    "......ozzzzo......",
    "....ooJWTTWdoo....",  # 46  collar and tie
    "...oJJLWTTWLjdo...",
    "..oJJJJLTTLjjdoo..",
    "..oJJJJLTTLjJjoSo.",  # 49  the right hand comes up, palm up
    "..oJJJJJLTLjjjoSSo",
    "..oJJFJJLtLjjdozSo",
    "..oJJJJJJtLjjdodzo",
    "..oJJJJJJtjjJdjdo.",
    "..oJJJJJJtjjjdjdo.",
    "..oJJJJJJjjjjdjo..",  # 55
    "..oJJJJJJjjJjdjo..",
    "..oJJJJJJjjjjddo..",
    "..oJJoJJJjjjjdo...",
    "..oJJoJJJjjjjdo...",
    "..oJJoJJJjjJjdo...",  # 60
    "..oJJoJJJjjjjdo...",
    "..oJJoJJJjjjjdo...",
    "..oSSoJJJjjjjdo...",  # 63  the left hand by his side
    "..oSzoJJJjjjjdo...",
    "...oooJJJjjJjdo...",
    ".....oJJJjjjjdo...",
    ".....oooooooooo...",
    ".....oPPPPpPppo...",  # 68  trousers with a crease
    ".....oPPPPpPppo...",
    ".....oPPPoopPpo...",
    ".....oPPPo.oPpo...",
    ".....oPPPo.oPpo...",
    ".....oPPPo.oPpo...",
    ".....oPPPo.oPpo...",
    ".....oPPPo.oPpo...",  # 75
    ".....oPPPo.oPpo...",
    ".....oPPPo.oPpo...",
    ".....oPPPo.oPpo...",
    ".....oPPPo.oPpo...",
    ".....oPPPo.oPpo...",  # 80
    ".....oPPPo.oPpo...",
    ".....oPPPo.oPpo...",
    ".....oPPPo.oPpo...",
    ".....oPPPo.oPpo...",
    ".....oPPPo.oPpo...",  # 85
    ".....oPPPo.oPpo...",
    ".....oPPPo.oPpo...",
    ".....oPPPo.oPpo...",
    ".....oPPPo.oPpo...",
    ".....oPpPo.oPpo...",
    ".....oPpPo.oPpo...",  # 91
    "....ooPpPo.oPpoo..",
    "...oXXBBBo.oBBXXo.",  # 93  two-tone shoes
    "..oXXXBBBo.oBBXXXo",
    "..ooooooo...oooooo",
]
SALESMAN_COLOURS = {
    'o': OUTLINE, 'K': HAIR + 0, 'k': HAIR + 4, 'S': SKIN + 5, 's': SKIN + 4, 'z': SKIN + 2,
    'e': NEAR_BLACK, 'm': HAIR + 1, 'w': HIGHLIGHT + 3, 'g': BRASS + 6, 'r': RED + 1,
    'J': YELLOW + 5, 'j': YELLOW + 4, 'd': YELLOW + 2, 'L': YELLOW + 3,
    'W': HIGHLIGHT + 2, 'T': RED + 4, 't': RED + 2, 'F': RED + 5,
    'P': WOOD_DK + 4, 'p': WOOD_DK + 2, 'B': WOOD_DK + 3, 'X': HIGHLIGHT + 2,
}


def salesman(cv):
    """The salesman (hotspot 142, 125..142 x 33..95): a thin fellow with
    slick black hair, a pencil moustache and a wide grin with a gold tooth,
    in a loud checked jacket and a red tie, two-tone shoes, his right hand
    turned up to sell you the 'Tropicana'."""
    darken(cv, Mask.ellipse(135, 95, 10, 1.8), STONE, 2)
    jacket = set('JjdL')
    for dy, row in enumerate(SALESMAN):
        for dx, ch in enumerate(row):
            if ch == '.':
                continue
            c = SALESMAN_COLOURS[ch]
            x, y = 125 + dx, 33 + dy
            # the loud check: thin brick lines every third pixel
            if ch in jacket and (x % 3 == 0 or y % 3 == 0):
                c = BRICK + (4 if ch in 'JL' else 3)
            cv.set(x, y, c)


# ---------------------------------------------------------------------------
# Pieces


def door_open(cv):
    """The door standing open to the street: the bright shopping street in
    the opening, the leaf swung outward, seen edge-on at the hinge side."""
    x0, y0, x1, y1 = 280, 23, W - 1, DOOR_BASE
    # daylight: the street, a house across it, the pavement
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if y < y0 + 50:
                c = tone(PLASTER, 5.8 - (y - y0) / 40.0, x, y)
            elif y < y0 + 62:
                c = tone(STONE, 4.2 + (y - y0 - 50) * 0.15, x, y)
            else:
                c = tone(STONE, 5.6 + (y - y0 - 62) * 0.03, x, y)
            cv.set(x, y, c)
    # the house across the street: windows and a shop sign
    for wx in (x0 + 4, x0 + 18, x0 + 32):
        for wy in (y0 + 4, y0 + 22):
            win = Mask.rect(wx, wy, 6, 11) & Mask.rect(x0, y0, x1 - x0 + 1, 50)
            cv.paint(win, lambda x, y: tone(SKY, 3.6 - (y - wy) * 0.15, x, y))
            cv.paint(win.side(0, -1) | win.side(-1, 0), PLASTER + 2)
    cv.rect(x0, y0 + 38, x1 - x0 + 1, 7, TEAL + 3)
    cv.hline(x0, x1, y0 + 38, TEAL + 5)
    for k in range(5):
        cv.rect(x0 + 4 + k * 7, y0 + 40, 4, 3, HIGHLIGHT + 2)
    # the kerb and a lamppost
    cv.hline(x0, x1, y0 + 61, STONE + 2)
    cv.hline(x0, x1, y0 + 62, STONE + 6)
    cv.vline(x0 + 26, y0 + 10, y0 + 61, STEEL + 2)
    cv.vline(x0 + 27, y0 + 10, y0 + 61, STEEL + 4)
    # paving joints
    for py_ in range(y0 + 68, y1, 6):
        cv.hline(x0, x1, py_, STONE + 4)
    # the daylight spilling onto the floor inside, under the threshold
    cv.hline(x0, x1, y1, PLASTER + 6)
    # the leaf, swung out: a dark sliver along the hinge side
    for y in range(y0, y1 + 1):
        cv.set(x1, y, WOOD_DK + 2)
        cv.set(x1 - 1, y, WOOD_DK + 4)
        cv.set(x1 - 2, y, WOOD_DK + 5 if y % 7 else WOOD_DK + 3)
    cv.rect(x1 - 3, y0 + 50, 2, 3, BRASS + 5)
    # shadow of the jamb on the left
    cv.vline(x0, y0, y1, WOOD_DK + 1)
    cv.vline(x0 + 1, y0, y1, PLASTER + 3)


def solid_table(cv):
    """The solid table (hotspot 144, 211..285 x 98..124): a farmhouse table
    of thick planks on four square legs."""
    x0, y0, x1, y1 = 211, 98, 285, 124
    oak = lambda base, seed=81: grained(WOOD, base, seed, stretch=(0.22, 1.7), amp=1.3)
    # floor shadow between the legs first: pieces are transparent there, so
    # the background's tiles show; only the legs and the top are drawn.
    top = Mask.poly([(x0 + 4, y0), (x1 - 4, y0), (x1, y0 + 7), (x0, y0 + 7)])
    cv.paint(top, oak(4.8))
    cv.paint(top.side(0, -1), WOOD + 7)
    for k in range(1, 4):
        px_ = x0 + k * 19
        cv.paint(Mask.line((px_ + 1, y0), (px_, y0 + 7), 0.6), WOOD + 3)
    apron = Mask.rect(x0, y0 + 7, x1 - x0 + 1, 5)
    cv.paint(apron, oak(3.2, 82))
    cv.hline(x0, x1, y0 + 7, WOOD + 6)
    cv.hline(x0, x1, y0 + 11, WOOD + 1)
    cv.paint(apron.side(-1, 0), WOOD + 4)
    cv.paint(apron.side(1, 0), WOOD + 1)
    for lx, lit in ((x0 + 2, True), (x1 - 7, False), (x0 + 12, False), (x1 - 16, False)):
        back = lx in (x0 + 12, x1 - 16)
        ly0 = y0 + 12
        ly1 = y1 - (5 if back else 0)
        if back:
            leg = Mask.rect(lx, ly0, 4, ly1 - ly0 + 1)
            cv.paint(leg, WOOD + 1)
            continue
        leg = Mask.rect(lx, ly0, 6, ly1 - ly0 + 1)
        cv.paint(leg, oak(4.2 if lit else 3.0, 83))
        cv.paint(leg.side(-1, 0), WOOD + 6)
        cv.paint(leg.side(1, 0), WOOD + 1)
        cv.hline(lx, lx + 5, ly1, WOOD + 1)
    # a price tag with a green dot, and a fruit bowl for show
    bowl = Mask.ellipse(250, 102.5, 8, 2.4) | Mask.rect(244, 102, 13, 2)
    for ax, ay, ac in ((245, 100, RED + 4), (249, 99.5, YELLOW + 5), (254, 100, RED + 3), (247, 101, LEAF + 5),
                       (252, 101, ORANGE + 4)):
        fruit = Mask.ellipse(ax, ay, 2.1, 1.9)
        cv.paint(fruit, shaded(fruit, ac - 3, 1.5, 4))
        cv.set(ax - 1, int(ay) - 1, HIGHLIGHT + 3)
    cv.paint(bowl, lambda x, y: tone(PLASTER, 6.4 - (x - 242) * 0.15, x, y))
    cv.paint(bowl.side(0, 1), PLASTER + 2)
    cv.hline(244, 257, 105, WOOD + 2)
    price_tag(cv, 226, 104, GREEN_TAG)


def chipboard_table(cv):
    """The chipboard table (hotspot 145, 168..211 x 101..125): a thin top in
    shiny printed wood foil, chipped at the corner so the crumbly board
    shows, on spindly black tubes, one of them bent."""
    x0, y0, x1, y1 = 168, 101, 211, 125
    top = Mask.poly([(x0 + 4, y0), (x1 - 4, y0), (x1, y0 + 8), (x0, y0 + 8)])
    # the foil: a printed grain, too regular to be wood
    cv.paint(top, lambda x, y: tone(ORANGE, (4.6 if (x + (y - y0) // 2) % 6 < 3 else 4.0) - (x - x0) / 80.0
                                    + (y - y0) * 0.05, x, y))
    cv.paint(top.side(0, -1), ORANGE + 6)
    # a shine on the plastic
    cv.paint(Mask.line((x0 + 10, y0 + 6), (x0 + 16, y0 + 1), 1.0), ORANGE + 7)
    edge = Mask.rect(x0, y0 + 8, x1 - x0 + 1, 3)
    cv.paint(edge, lambda x, y: SAND + (6 if (x * 7 + y * 3) % 5 == 0 else (3 if (x * 3 + y) % 4 == 0 else 5)))
    cv.hline(x0, x1, y0 + 8, ORANGE + 2)
    cv.hline(x0, x1, y0 + 11, WARM_DK + 3)
    # the chip at the front left corner
    chip = Mask.poly([(x0, y0 + 5), (x0 + 6, y0 + 7), (x0 + 4, y0 + 10), (x0, y0 + 10)])
    cv.paint(chip, lambda x, y: SAND + (6 if (x + y) % 2 else 2))
    # legs: thin black tubes, the front right one bent out
    legs = (((x0 + 2, y0 + 11), (x0 + 2, y1), True), ((x1 - 3, y0 + 11), (x1 - 1, y1), False),
            ((x0 + 9, y0 + 11), (x0 + 9, y1 - 6), False), ((x1 - 10, y0 + 11), (x1 - 10, y1 - 6), False))
    for (lx0, ly0), (lx1, ly1), front in legs:
        cv.paint(Mask.line((lx0 + 0.5, ly0), (lx1 + 0.5, ly1), 1.6 if front else 1.2), COOL_DK + (3 if front else 1))
        if front:
            cv.paint(Mask.line((lx0 + 0.2, ly0), (lx1 + 0.2, ly1), 0.5), STEEL + 4)
        cv.set(lx1, ly1, STEEL + 5)
    price_tag(cv, 199, 112, RED_TAG)


def foam_chair(cv):
    """The foam armchair 'Schaumi' (hotspot 146, 9..55 x 82..126): one big
    blob of orange foam in vinyl, shiny, with a tag."""
    x0, y0 = 9, 82
    seat = Mask.ellipse(32, 112, 23, 10)
    back = Mask.ellipse(32, 96, 20, 14)
    arm_l = Mask.ellipse(14, 108, 6, 12)
    arm_r = Mask.ellipse(50, 108, 6, 12)
    base = Mask.rect(14, 116, 37, 9)
    blob = back | seat | base
    sh = shaded(blob, ORANGE, 1.6, 6.2, light=(-0.7, -0.7))
    cv.paint(blob, sh)
    cv.paint(blob.edge(), ORANGE + 0)
    for arm in (arm_l, arm_r):
        cv.paint(arm, shaded(arm, ORANGE, 2.2, 6.6))
        cv.paint(arm.edge(), ORANGE + 0)
    # the seat cushion, a crease and vinyl shine
    cush = Mask.ellipse(32, 108, 15, 5)
    cv.paint(cush, shaded(cush, ORANGE, 3.4, 6.8))
    cv.paint(cush.side(0, 1), ORANGE + 1)
    for x, y in ((22, 88), (23, 88), (21, 89), (24, 87), (25, 87), (13, 100), (13, 101), (49, 101), (26, 105),
                 (27, 105)):
        cv.set(x, y, YELLOW + 7)
    cv.hline(17, 48, 124, ORANGE + 0)
    cv.hline(16, 49, 125, WARM_DK + 3)
    # tag on a string
    price_tag(cv, 44, 117, RED_TAG)


def columbus_chair(cv):
    """The armchair 'Christoph Columbus' (hotspot 149, 57..103 x 80..127):
    the rattan peacock chair that then stands in the living room, with its
    price tag."""
    cv.paste(furniture.columbus_chair(ROOM[149]['rect']))
    price_tag(cv, 94, 104, GREEN_TAG)


def sales_desk(cv):
    """The little sales desk (hotspot 147, 107..151 x 102..126): a white
    counter with a catalogue and a jar of sweets; the pen lies on top."""
    x0, y0, x1, y1 = 107, 102, 151, 126
    top = Mask.poly([(x0 + 3, y0), (x1 - 3, y0), (x1, y0 + 9), (x0, y0 + 9)])
    cv.paint(top, lambda x, y: tone(HIGHLIGHT, 4.6 - (x - x0) / 12.0 - (y - y0) * 0.1, x, y))
    cv.paint(top.side(0, -1), HIGHLIGHT + 6)
    cv.paint(top.side(-1, 0) | top.side(1, 0), STONE + 4)
    body = Mask.rect(x0 + 2, y0 + 10, x1 - x0 - 3, y1 - y0 - 10)
    cv.paint(body, lambda x, y: tone(RED, 4.2 - (x - x0) / 25.0, x, y))
    cv.hline(x0, x1, y0 + 9, STONE + 4)
    cv.hline(x0 + 1, x1 - 1, y0 + 10, STONE + 2)
    bevel(cv, body, RED + 5, RED + 1)
    # the shop's initials on the front
    cv.text(x0 + 14, y0 + 13, 'MG', YELLOW + 6)
    cv.hline(x0 + 2, x1 - 2, y1, WARM_DK + 3)
    # a catalogue and a jar of sweets
    # (kept pale and clear of the pen, which is the thing to take here)
    cat = Mask.poly([(x0 + 4, y0 + 4), (x0 + 13, y0 + 4), (x0 + 14, y0 + 8), (x0 + 3, y0 + 8)])
    cv.paint(cat, SAND + 6)
    cv.hline(x0 + 5, x0 + 11, y0 + 5, SAND + 4)
    cv.hline(x0 + 4, x0 + 13, y0 + 8, SAND + 4)
    jar = Mask.ellipse(x1 - 9, y0 + 3, 4, 5) & Mask.rect(x1 - 13, y0 - 2, 9, 10)
    cv.paint(jar, lambda x, y: tone(SKY, 6.4 - (x - x1 + 13) * 0.3, x, y))
    for k, c in enumerate((RED + 4, YELLOW + 5, EMERALD + 5, ROSE + 5, RED + 4)):
        cv.set(x1 - 11 + k, y0 + 5 + (k % 2), c)
    cv.hline(x1 - 12, x1 - 6, y0 + 8, SKY + 3)
    cv.rect(x1 - 11, y0 - 2, 5, 1, RED + 3)


def pen(cv):
    """The ball-point pen (hotspot 148, 124..132 x 104..111), an advertising
    gift in the shop's red and white, lying across the desk top."""
    cv.hline(125, 131, 111, STONE + 2)                      # its shadow
    body = Mask.line((124.8, 110), (131.8, 105), 1.9)
    # a dark rim and a gleam, so that the pen stands out on the white top
    cv.paint(body.grow() - body, WARM_DK + 2)
    cv.paint(body, RED + 3)
    cv.paint(Mask.line((124.6, 109.4), (131.4, 104.6), 0.8), RED + 6)
    cv.grid(*GRIDS['pen'])                                 # its name, tip, button and clip


PIECES = {
    143: door_open,
    144: solid_table,
    145: chipboard_table,
    146: foam_chair,
    147: sales_desk,
    148: pen,
    149: columbus_chair,
}


def build():
    bg = Canvas(fill=0)
    # the sign, the painting, the poster, the 'TOP' star and the shop's
    # lamp are only there to be looked at: they fade into the wall
    back_wall(bg)
    fading(sign, hue=None, depth=0.35)(bg)
    fading(painting, hue=0.0, depth=0.55)(bg)
    fading(poster_tropicana, hue=0.0, depth=0.55)(bg)
    fading(top_star, hue=0.0, depth=0.6)(bg)
    entrance_wall(bg)
    floor(bg)
    fading(floor_lamp, hue=0.0, depth=0.7)(bg)
    door_frame(bg)
    door_closed(bg)
    oak_bed(bg)
    tropicana_bed(bg)
    salesman(bg)
    fridge_remote(bg)
    fridge_efficient(bg)
    # the floor under the foreground furniture gets its shadows in the
    # background, because the pieces are transparent between their legs
    for h, sh in ((144, [(213, 121), (284, 121), (290, 126), (216, 126)]),
                  (145, [(170, 122), (210, 122), (214, 126), (172, 126)]),
                  (146, [(14, 122), (54, 122), (58, 127), (16, 127)]),
                  (149, [(60, 124), (100, 124), (104, 127), (62, 127)])):
        darken(bg, Mask.poly(sh), STONE, 2)
    bg.rect(0, VIEW_H, W, 200 - VIEW_H, 0)
    layers = [('background', bg)]
    for h in sorted(PIECES):
        cv = piece_canvas(ROOM[h]['rect'])
        PIECES[h](cv)
        layers.append(('piece-%d' % h, cv))
    return layers


def main():
    write_svg(os.path.join(out_dir(__file__), 'goebel.svg'),
              generated('The furniture store, room 13.', 'goebel.py'),
              [canvas_layer(*entry) for entry in build()])


if __name__ == '__main__':
    main()
