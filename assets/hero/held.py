#!/usr/bin/env python3
"""Poses Herr von Bruch on a skeleton and writes his two sprite sheets.

    python3 assets/hero/held.py          # writes held.svg and held_s.svg beside this file

One figure, one walk cycle: each leg follows the same table of foot
placements (contact, down, passing, up), the pelvis rides up and down with
it, the arms swing against the legs. The skeleton is posed in three
dimensions and projected three ways: from the side (frames 0-11, walking
left), from the front (12-17, walking toward the viewer) and from behind
(18-23, walking away). The game mirrors these frames for the other
directions and for the second half of the front and back cycles, so the
figure is kept symmetric apart from the side he turns to the viewer.

From the front and from behind a stride has no length to show, so there
the step is told by height: the stepping foot is lifted higher than the
profile's, its knee bends, the body bobs more and the arms swing toward and
away from the viewer, one hand hanging lower than the other; those views are
shaded symmetrically because their mirror images alternate with them.

The planted foot moves back 4 px per frame, which is what the game moves
him per frame sideways (two steps of 2 px), so at full size his feet stay
where they touch the ground. The point between his feet sits at the
horizontal centre of every frame and his soles on its bottom row.

held_s.svg is the same man after a day with the compost heap: the same
shapes in duller colours, with mud and compost stains on top.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from artkit import (Shapes, darker, generated, hero_frame_rects, layer_tag, lerp,  # noqa: E402
                    load_palette, out_dir, shift, svg_text, toward_light, write_text)

# Where each frame lies in the sheet: x, y, width; every frame is 66 rows.
FRAME_RECTS = hero_frame_rects()
FRAME_H = 66
# The soles' outline lies on the frame's bottom row, so the soles stand one row
# above it.
GROUND = FRAME_H - 1

# ---------------------------------------------------------------------------
# Colours: indices of the master palette, assets/palette.gpl. Index 0 is the
# hole of a sprite, so the outline is a warm near-black, never 0.


PAL = load_palette()
INDEX = {hexc: i for i, hexc in PAL.items()}


def colours(**idx):
    return {name: PAL[i] for name, i in idx.items()}


CLEAN = colours(
    outline=18, eye=18,
    skin_hi=46, skin=45, skin_sh=43, mouth=41,
    hair_hi=70, hair=68, hair_sh=66,
    jacket_hi=37, jacket=36, jacket_sh=35,
    stripe=86, stripe_sh=84,
    shirt=126, shirt_sh=124,
    jeans_wash=78, jeans_hi=77, jeans=76, jeans_sh=75,
    shoe_hi=253, shoe=15, shoe_sh=12, sole=6,
)

DIRTY = dict(CLEAN)
DIRTY.update(colours(
    jacket_hi=109, jacket=108, jacket_sh=107,
    stripe=84, stripe_sh=82,
    shirt=133, shirt_sh=131,
    jeans_wash=205, jeans_hi=204, jeans=203, jeans_sh=202,
    shoe_hi=149, shoe=147, shoe_sh=145, sole=22,
))
MUD = PAL[141]
MUD_DARK = PAL[138]
LEAF = PAL[100]

# ---------------------------------------------------------------------------
# The figure, in pixels of a 66-row frame.

ANKLE_H = 2.5          # ankle above the sole
THIGH, SHIN = 15.5, 14.5
LEG = THIGH + SHIN
HIP_X = 3.4            # hip joints left and right of the middle
ANKLE_X = 3.0
TORSO = 16.4           # hip joints to shoulder line
SHOULDER_X = 6.8
UPPER_ARM, FOREARM = 9.8, 8.6
HEAD_UP = 7.0          # shoulder line to the middle of the head
LEAN = 1.2             # shoulders ahead of the hips when walking

# Foot outline in foot coordinates: u forward from the ankle, v up from it.
FOOT_SIDE = [(-2.6, -2.5), (6.2, -2.5), (6.9, -1.4), (6.3, -0.2), (4.2, 0.6),
             (1.6, 1.6), (-1.2, 2.2), (-2.9, 0.6)]
HEEL = (-2.4, -2.5)
BALL = (4.4, -2.5)

# One leg through the whole cycle, k = 0..11 (twelfths of a cycle), contact at
# k = 0. The planted foot slides back 4 px a frame: its ankle would stand at
# z = 12 - 4k if it were flat.
#   ('heel', pitch)  heel on the ground, toes up
#   ('flat', 0)      whole sole on the ground
#   ('ball', pitch)  rolling over the ball of the foot, heel up
#   ('swing', z, height, pitch)  in the air
# The contact position is also where he may come to a stop, so there both feet
# lie nearly flat: standing, it reads as a relaxed stance rather than a stride.
LEG_CYCLE = [
    ('heel', 6), ('flat', 0), ('flat', 0), ('flat', 0), ('flat', 0), ('ball', -9),
    ('ball', -15), ('ball', -40), ('swing', -6.0, 5.2, -34), ('swing', 0.8, 3.2, -12),
    ('swing', 5.4, 2.4, -1), ('swing', 10.2, 1.6, 9),
]
# Height of the hip joints over the frame's six positions (the second half of
# the cycle repeats it with the legs exchanged): contact, down, passing, up.
PELVIS = [31.7, 31.0, 31.9, 32.7, 32.6, 32.1]
# Arm swing (degrees, forward positive) of the arm on the side of the leg that
# has contact at k = 0.
ARM_SWING = 21.0


def rot(u, v, deg):
    a = math.radians(deg)
    return (u * math.cos(a) - v * math.sin(a), u * math.sin(a) + v * math.cos(a))


def foot_points(k):
    """The foot of a leg at cycle position k: ankle (z, y) and outline points."""
    entry = LEG_CYCLE[k % 12]
    flat_z = 12.0 - 4.0 * (k % 12)
    mode = entry[0]
    if mode == 'swing':
        _, z, h, pitch = entry
        ankle = (z, ANKLE_H + h)
        pts = [(ankle[0] + p[0], ankle[1] + p[1]) for p in (rot(u, v, pitch) for u, v in FOOT_SIDE)]
        return ankle, pts, pitch
    pitch = entry[1]
    if mode == 'flat':
        pivot_local, pivot_world = (0.0, -ANKLE_H), (flat_z, 0.0)
    elif mode == 'heel':
        pivot_local, pivot_world = HEEL, (flat_z + HEEL[0], 0.0)
    else:
        pivot_local, pivot_world = BALL, (flat_z + BALL[0], 0.0)
    pu, pv = rot(pivot_local[0], pivot_local[1], pitch)
    ankle = (pivot_world[0] - pu, pivot_world[1] - pv)
    pts = [(ankle[0] + p[0], ankle[1] + p[1]) for p in (rot(u, v, pitch) for u, v in FOOT_SIDE)]
    # the toes of a foot rolling over its ball bend on the ground, not into it
    pts = [(z, max(0.0, y)) for z, y in pts]
    return ankle, pts, pitch


def knee_of(hip, ankle):
    """Two-bone leg: the knee bends forward (+z). Points are (z, y)."""
    dz, dy = ankle[0] - hip[0], ankle[1] - hip[1]
    d = math.hypot(dz, dy)
    d = min(d, LEG - 0.02)
    base = math.atan2(dy, dz)
    cos_a = (THIGH * THIGH + d * d - SHIN * SHIN) / (2 * THIGH * d)
    a = math.acos(max(-1.0, min(1.0, cos_a)))
    # dy < 0 (ankle below hip): base near -90 deg; the knee forward means
    # turning toward +z, i.e. adding the angle.
    ang = base + a
    return (hip[0] + THIGH * math.cos(ang), hip[1] + THIGH * math.sin(ang))


def pose(k):
    """The skeleton at cycle position k (0..11): leg A (the figure's left leg)
    has contact at k = 0, leg B is half a cycle behind. Returns 3-D points
    (x lateral, y up, z forward) and a few angles."""
    legs = {}
    hip_h = PELVIS[k % 6]
    for name, kk, side in (('A', k, 1), ('B', k + 6, -1)):
        ankle, foot, pitch = foot_points(kk)
        legs[name] = dict(ankle=ankle, foot=foot, pitch=pitch, side=side, k=kk % 12)
        if LEG_CYCLE[kk % 12][0] != 'swing':
            # a planted leg cannot be longer than it is: the pelvis comes down
            dz = ankle[0]
            reach = math.sqrt(max(0.0, (LEG - 0.15) ** 2 - dz * dz))
            hip_h = min(hip_h, ankle[1] + reach)
    for leg in legs.values():
        hip = (0.0, hip_h)
        leg['hip'] = hip
        leg['knee'] = knee_of(hip, leg['ankle'])
    phase = 2 * math.pi * k / 12.0
    arms = {}
    for name, side, sign in (('A', 1, -1), ('B', -1, 1)):
        # the swing eases off around contact, where he may stand still
        c = math.cos(phase)
        alpha = sign * ARM_SWING * c * (1.0 - 0.3 * c * c)
        flex = 12.0 + 16.0 * (1.0 + alpha / ARM_SWING) / 2.0
        arms[name] = dict(side=side, alpha=alpha, flex=flex)
    # a slight sway over the planted foot, seen from the front
    sway = 0.5 * math.sin(phase)
    return dict(k=k, hip_h=hip_h, legs=legs, arms=arms, sway=sway)


# ---------------------------------------------------------------------------
# Drawing helpers. Every shape is written with crisp edges: the game's
# sprites have no half-transparent pixels.

class Part:
    """A body part made of capsules and polygons that share one outline, so
    that the joints inside a limb show no seam."""

    def __init__(self):
        self.shapes = []     # (kind, geometry, width, colour)
        self.details = []    # drawn after the fills: shading, seams, stains

    def capsule(self, p, q, w, colour):
        self.shapes.append(('cap', (p, q), w, colour))

    def poly(self, points, colour):
        self.shapes.append(('poly', points, 0, colour))

    def blob(self, c, rx, ry, colour):
        self.shapes.append(('ell', (c, rx, ry), 0, colour))

    def draw(self, cv, outline):
        for kind, g, w, _ in self.shapes:
            if kind == 'cap':
                cv.line(g[0], g[1], outline, w + 2.0, 'round')
            elif kind == 'poly':
                cv.poly(g, outline, outline, 2.0)
            else:
                cv.ellipse(*g[0], g[1] + 1.0, g[2] + 1.0, outline)
        for kind, g, w, colour in self.shapes:
            if kind == 'cap':
                cv.line(g[0], g[1], colour, w, 'round')
            elif kind == 'poly':
                cv.poly(g, colour)
            else:
                cv.ellipse(*g[0], g[1], g[2], colour)
        for d in self.details:
            d(cv)


def stain(cv, c, size, colour, seed):
    """A blot of mud: an irregular polygon, never smaller than 2 px across."""
    rnd = (seed * 7919) % 1000 / 1000.0
    n = 6
    size = max(size, 1.7)
    points = []
    for k in range(n):
        a = 2 * math.pi * k / n + rnd
        r = size * (0.75 + 0.5 * (((seed + k) * 2654435761) % 97) / 97.0)
        points.append((c[0] + math.cos(a) * r, c[1] + math.sin(a) * r * 0.8))
    cv.poly(points, colour)


def shaded_capsule(part, p, q, w, hi, mid, sh):
    """A limb in three tones: shade on the side away from the light."""
    part.capsule(p, q, w, mid)
    o = toward_light(p, q, w * 0.28)

    def detail(cv, p=p, q=q, w=w, o=o):
        cv.line(shift(p, o, -1), shift(q, o, -1), sh, w * 0.38, 'round')
        cv.line(shift(p, o), shift(q, o), hi, w * 0.34, 'round')
    part.details.append(detail)


# ---------------------------------------------------------------------------
# Views. Each returns the frame's drawing as SVG elements in frame coordinates
# (x from the frame's left edge, y from its top edge).

def far_side(col, f=None):
    """One step down the colour's ramp of the palette: the limbs on the far
    side of the body."""
    return PAL[darker(INDEX[col], floor=0)]


def side_view(k, W, C, dirty):
    """Walking left. The figure's left side faces the viewer."""
    P = pose(k)
    cx = W / 2.0

    def S(z, y):
        return (cx - z, GROUND - y)

    hip_h = P['hip_h']
    sh_y = hip_h + TORSO
    sh_z = LEAN
    head_c = S(sh_z + 0.9, sh_y + HEAD_UP)
    cv = Shapes()
    parts = []

    def leg_part(leg, far):
        f = 0.8 if far else 1.0
        c = {n: (far_side(C[n], f) if far else C[n]) for n in
             ('jeans_wash', 'jeans_hi', 'jeans', 'jeans_sh', 'shoe_hi', 'shoe', 'shoe_sh', 'sole')}
        part = Part()
        hip = S(leg['hip'][0], leg['hip'][1])
        knee = S(leg['knee'][0], leg['knee'][1])
        ankle = S(leg['ankle'][0], leg['ankle'][1] + 0.6)
        hip_top = S(leg['hip'][0] - 0.4, leg['hip'][1] + 2.0)
        part.capsule(hip_top, hip, 7.4, c['jeans'])
        shaded_capsule(part, hip, knee, 6.8, c['jeans_hi'], c['jeans'], c['jeans_sh'])
        shaded_capsule(part, knee, ankle, 5.6, c['jeans_hi'], c['jeans'], c['jeans_sh'])
        foot = [S(z, y) for z, y in leg['foot']]
        part.poly(foot, c['shoe'])

        def stonewash(cv, hip=hip, knee=knee, c=c):
            # early-nineties jeans: washed pale down the front of the thigh
            o = toward_light(hip, knee, 1.2)
            cv.line(shift(lerp(hip, knee, 0.35), o), shift(lerp(hip, knee, 0.8), o), c['jeans_wash'],
                    2.2, 'round')
        part.details.append(stonewash)

        def shoe_detail(cv, leg=leg, c=c):
            # sole along the bottom, a light toe cap
            a = leg['foot']
            sole = [a[0], a[1], a[2], lerp(a[2], a[3], 0.3), lerp(a[0], a[7], 0.35)]
            cv.poly([S(z, y) for z, y in sole], c['sole'])
            top = [lerp(a[3], a[4], 0.2), a[4], a[5], lerp(a[5], a[6], 0.5),
                   lerp(a[1], a[5], 0.55)]
            cv.poly([S(z, y) for z, y in top], c['shoe_hi'])
            cv.line(S(*lerp(a[6], a[7], 0.4)), S(*lerp(a[0], a[7], 0.55)), c['shoe_sh'], 1.0, 'round')
        part.details.append(shoe_detail)
        if dirty:
            def mud(cv, knee=knee, ankle=ankle, hip=hip, far=far):
                col = far_side(MUD, 0.8) if far else MUD
                stain(cv, lerp(knee, ankle, 0.15), 2.2, col, 1)
                stain(cv, lerp(knee, ankle, 0.75), 1.9, col, 2)
                stain(cv, lerp(hip, knee, 0.55), 1.7, MUD_DARK if not far else col, 3)
            part.details.append(mud)
        return part

    def arm_part(arm, far):
        f = 0.8 if far else 1.0
        c = {n: (far_side(C[n], f) if far else C[n]) for n in
             ('jacket_hi', 'jacket', 'jacket_sh', 'stripe', 'skin', 'skin_sh', 'skin_hi')}
        part = Part()
        shoulder = (sh_z - 0.4, sh_y - 1.2)
        a = math.radians(arm['alpha'])
        elbow = (shoulder[0] + UPPER_ARM * math.sin(a), shoulder[1] - UPPER_ARM * math.cos(a))
        b = math.radians(arm['alpha'] + arm['flex'])
        wrist = (elbow[0] + FOREARM * math.sin(b), elbow[1] - FOREARM * math.cos(b))
        hand = (wrist[0] + 1.4 * math.sin(b), wrist[1] - 1.4 * math.cos(b))
        s, e, w_, h = S(*shoulder), S(*elbow), S(*wrist), S(*hand)
        shaded_capsule(part, s, e, 4.8, c['jacket_hi'], c['jacket'], c['jacket_sh'])
        shaded_capsule(part, e, w_, 4.3, c['jacket_hi'], c['jacket'], c['jacket_sh'])
        part.blob(h, 1.9, 2.0, c['skin'])

        def stripe(cv, s=s, e=e, c=c):
            cv.line(lerp(s, e, 0.50), lerp(s, e, 0.66), c['stripe'], 4.8, 'round')
        part.details.append(stripe)

        def knuckle(cv, h=h, c=c):
            cv.ellipse(h[0] - 0.5, h[1] - 0.6, 0.9, 0.8, c['skin_hi'])
        part.details.append(knuckle)
        if dirty and not far:
            def mud(cv, e=e, w_=w_):
                stain(cv, lerp(e, w_, 0.45), 1.7, MUD, 4)
            part.details.append(mud)
        return part

    def torso_part():
        part = Part()
        # jacket seen from the side: back on the right, chest on the left
        hem = hip_h + 1.0
        top = sh_y + 0.8
        z0 = 0.0
        back = [(z0 - 4.2, hem - 0.5), (z0 - 4.4, hem + 6), (sh_z - 4.2, top - 5),
                (sh_z - 3.4, top - 0.8), (sh_z - 1.6, top + 0.6)]
        front = [(sh_z + 1.8, top + 0.6), (sh_z + 4.0, top - 2.0), (sh_z + 4.6, top - 6.0),
                 (z0 + 4.4, hem + 5.0), (z0 + 4.0, hem - 0.2)]
        outline = back + front
        part.poly([S(z, y) for z, y in outline], C['jacket'])
        neck_a, neck_b = S(sh_z + 0.6, top - 0.5), S(sh_z + 0.9, top + 2.6)
        part.capsule(neck_a, neck_b, 3.6, C['skin'])

        def shading(cv):
            # shade along the back, light on the chest, the coloured band
            sh = [(z0 - 4.3, hem - 0.2), (z0 - 4.4, hem + 6), (sh_z - 4.1, top - 5),
                  (sh_z - 3.3, top - 1.0), (sh_z - 1.8, top - 1.0), (sh_z - 2.4, top - 5),
                  (z0 - 2.4, hem + 5), (z0 - 2.0, hem - 0.2)]
            cv.poly([S(z, y) for z, y in sh], C['jacket_sh'])
            hi = [(sh_z + 2.2, top - 1.5), (sh_z + 3.8, top - 2.4), (sh_z + 4.2, top - 6.0),
                  (z0 + 3.9, hem + 8.0), (z0 + 2.6, hem + 8.0), (sh_z + 2.4, top - 5.5)]
            cv.poly([S(z, y) for z, y in hi], C['jacket_hi'])
            band_y = top - 6.5
            band = [(sh_z - 4.3, band_y), (sh_z + 4.6, band_y), (sh_z + 4.6, band_y - 2.2),
                    (sh_z - 4.3, band_y - 2.2)]
            cv.poly([S(z, y) for z, y in band], C['stripe'])
            cv.line(S(sh_z - 4.0, band_y - 2.6), S(sh_z + 4.2, band_y - 2.6), C['stripe_sh'], 0.8,
                    'round')
            # hem band and the T-shirt at the collar
            cv.line(S(z0 - 4.0, hem + 0.4), S(z0 + 3.8, hem + 0.6), C['jacket_sh'], 1.2, 'round')
            cv.poly([S(sh_z + 1.6, top + 0.4), S(sh_z + 3.6, top - 1.6),
                     S(sh_z + 2.4, top - 2.6), S(sh_z + 1.0, top - 0.8)], C['shirt'])
            cv.line(S(sh_z + 1.5, top - 0.3), S(sh_z + 0.1, top + 1.8), C['skin_sh'], 1.0, 'round')
            if dirty:
                stain(cv, S(z0 + 2.2, hem + 4.5), 2.0, MUD, 5)
                stain(cv, S(z0 - 1.4, hem + 9.5), 1.7, MUD_DARK, 6)
                stain(cv, S(sh_z + 2.6, top - 9.0), 1.7, MUD, 7)
                stain(cv, S(z0 - 2.6, hem + 2.0), 1.7, LEAF, 8)
        part.details.append(shading)
        return part

    def head_part():
        part = Part()
        hx, hy = head_c
        # skull and face in profile (facing left: the face is on the left)
        face_line = [(-1.0, -5.8), (-3.6, -4.6), (-4.5, -2.0), (-4.6, -0.8), (-6.0, 1.2),
                     (-4.8, 1.8), (-5.0, 2.7), (-4.6, 3.3), (-4.5, 4.4), (-3.0, 5.4),
                     (-1.0, 5.2), (0.6, 3.8), (2.0, 2.4), (4.2, 0.6), (4.5, -2.0),
                     (3.2, -4.8)]
        part.poly([(hx + u, hy + v) for u, v in face_line], C['skin'])
        hair = [(-4.9, -2.2), (-5.2, -4.4), (-3.4, -6.6), (0.0, -7.2), (3.6, -6.0),
                (5.3, -3.2), (5.3, 0.2), (4.6, 3.0), (2.8, 4.0), (1.9, 1.6), (1.4, -0.6),
                (-0.8, -2.4), (-2.6, -3.2), (-3.8, -2.0)]
        part.poly([(hx + u, hy + v) for u, v in hair], C['hair'])

        def face(cv):
            # light on the cheek and brow, shade under the jaw
            cv.poly([(hx - 4.0, hy - 1.6), (hx - 2.0, hy - 2.2), (hx - 1.4, hy + 1.6),
                     (hx - 3.8, hy + 1.4)], C['skin_hi'])
            cv.poly([(hx + 1.6, hy + 1.8), (hx + 0.4, hy + 4.2), (hx - 1.6, hy + 5.0),
                     (hx - 0.8, hy + 3.4)], C['skin_sh'])
            # ear
            cv.rect(hx + 0.1, hy - 0.4, 2.0, 2.6, C['skin'])
            cv.rect(hx + 1.1, hy + 0.2, 1.0, 1.4, C['skin_sh'])
            # eye under the brow, mouth
            cv.rect(hx - 3.0, hy - 0.9, 1.0, 1.6, C['eye'])
            cv.rect(hx - 3.6, hy - 2.1, 2.4, 1.0, C['hair_sh'])
            cv.rect(hx - 4.6, hy + 2.8, 1.6, 0.9, C['mouth'])
            # hair light and shade
            cv.poly([(hx - 4.6, hy - 3.6), (hx - 3.0, hy - 6.0), (hx + 0.6, hy - 6.6),
                     (hx + 0.6, hy - 5.4), (hx - 2.4, hy - 4.6)], C['hair_hi'])
            cv.poly([(hx + 3.6, hy - 4.0), (hx + 5.0, hy - 2.6), (hx + 4.8, hy + 1.8),
                     (hx + 3.0, hy + 3.4), (hx + 2.8, hy - 0.8)], C['hair_sh'])
            if dirty:
                cv.rect(hx - 2.4, hy + 1.8, 1.2, 1.0, MUD)
        part.details.append(face)
        return part

    legs, arms = P['legs'], P['arms']
    order = [arm_part(arms['B'], True), leg_part(legs['B'], True), leg_part(legs['A'], False),
             torso_part(), head_part(), arm_part(arms['A'], False)]
    for part in order:
        part.draw(cv, C['outline'])
    return cv


# Seen from the front or from behind a step has no length, only height: the
# stepping foot is lifted higher than in profile and its knee bends, the body
# rises and falls more, and the arms swing toward and away from the viewer,
# so that one hand hangs lower than the other. The planted foot stands on the
# bottom row; a lifted foot that is farther from the viewer than the planted
# one sits a little higher still. Shading is kept symmetric here, because the
# game mirrors these frames for the other half of the step: a light side would
# jump from one flank to the other with every step.
FRONT_LIFT = 3.0      # the lifted foot rises this many times as high as in profile
FRONT_BOB = 1.7       # the rise and fall of the pelvis, exaggerated alike
FRONT_SWING = 2.0     # the arm swing
FRONT_SWAY = 1.4      # the sway over the planted foot
DEPTH_FOOT = 0.40     # screen rows a foot rises per pixel of depth behind the front one
DEPTH_ARM = 0.55      # screen rows a hand drops per pixel toward the viewer
MEAN_HIP = sum(PELVIS) / len(PELVIS)


def front_capsule(part, p, q, w, hi, mid, sh, outer):
    """A limb seen from the front or behind: light down its middle, shade on
    its outer side (outer = +1 when that is the screen's right)."""
    part.capsule(p, q, w, mid)

    def detail(cv, p=p, q=q, w=w):
        o = (outer * w * 0.3, 0.0)
        cv.line(shift(p, o), shift(q, o), sh, w * 0.36, 'round')
        o = (-outer * w * 0.06, 0.0)
        cv.line(shift(p, o), shift(q, o), hi, w * 0.3, 'round')
    part.details.append(detail)


def front_legs(P, toward):
    """The two legs for the front and back views in body coordinates (z
    forward, y up), the stepping foot lifted, and the height of the hips."""
    out = {}
    far_sign = -1.0 if toward else 1.0      # which way along z is away from the viewer
    legs = P['legs']
    planted = [leg for leg in legs.values() if LEG_CYCLE[leg['k']][0] in ('heel', 'flat')]
    if not planted:
        planted = [min(legs.values(), key=lambda l: min(y for z, y in l['foot']))]
    ref_far = min(far_sign * leg['ankle'][0] for leg in planted)
    hip_h = MEAN_HIP + (PELVIS[P['k'] % 6] - MEAN_HIP) * FRONT_BOB
    for name, leg in legs.items():
        mode = LEG_CYCLE[leg['k']][0]
        low = min(y for z, y in leg['foot'])
        lift = (FRONT_LIFT - 1.0) * low if mode == 'swing' else 0.0
        # the foot further from the viewer stands higher on the screen, the
        # planted ones too, so that the stride shows as it does in profile
        far = DEPTH_FOOT * max(0.0, far_sign * leg['ankle'][0] - ref_far)
        ankle = (leg['ankle'][0], leg['ankle'][1] + lift)
        knee = knee_of((0.0, hip_h), ankle)
        out[name] = dict(side=leg['side'], pitch=leg['pitch'], ankle=ankle, knee=knee,
                         low=low + lift, far=far, bend=max(0.0, knee[0] - 0.5 * ankle[0]))
    return out, hip_h


def front_view(k, W, C, dirty, toward):
    """Walking toward the viewer (toward=True) or away from him."""
    P = pose(k)
    cx = W / 2.0
    sgn = 1.0 if toward else -1.0
    sway = P['sway'] * FRONT_SWAY

    # toward: the figure's left (x > 0) is on the screen's right, and +z comes
    # toward the viewer, which puts it lower on the screen
    def T(x, y, z=0.0, kd=0.0):
        return (cx + sgn * x, GROUND - y + kd * sgn * z)

    def depth(z):
        return z * sgn

    legs, hip_h = front_legs(P, toward)
    sh_y = hip_h + TORSO
    items = []   # (depth, part)

    for name, leg in legs.items():
        side = leg['side']
        outer = side * sgn
        part = Part()
        up = leg['far']
        # the lifted leg comes in under the body, its knee a little outward
        tuck = min(1.0, leg['low'] / 6.0)
        hx = side * HIP_X + sway
        ax = side * (ANKLE_X - 0.3 * tuck)
        kx = (hx + ax) / 2.0 + side * (0.3 + 0.5 * tuck)
        hip = T(hx, hip_h)
        knee = T(kx, leg['knee'][1] + up * 0.5)
        ankle = T(ax, leg['ankle'][1] + 0.4 + up)
        top = T(hx - side * 0.6, hip_h + 2.0)
        part.capsule(top, hip, 7.0, C['jeans'])
        front_capsule(part, hip, knee, 6.6, C['jeans_hi'], C['jeans'], C['jeans_sh'], outer)
        front_capsule(part, knee, ankle, 5.5, C['jeans_hi'], C['jeans'], C['jeans_sh'], outer)
        bend = leg['bend']

        def knee_detail(cv, hip=hip, knee=knee, ankle=ankle, bend=bend):
            cv.line(lerp(hip, knee, 0.4), lerp(hip, knee, 0.9), C['jeans_wash'], 2.6, 'round')
            if bend > 1.5:
                if toward:
                    # the knee comes forward into the light, the shin falls back into shade
                    cv.ellipse(knee[0], knee[1] - 0.3, 2.0, 1.3, C['jeans_wash'])
                    cv.line(lerp(knee, ankle, 0.35), lerp(knee, ankle, 0.85), C['jeans_sh'], 3.2,
                            'round')
                else:
                    # from behind: the crease in the hollow of the knee
                    cv.line((knee[0] - 2.2, knee[1] + 0.3), (knee[0] + 2.2, knee[1] + 0.3),
                            C['jeans_sh'], 1.1, 'round')
                    cv.line((knee[0] - 1.2, knee[1] + 1.5), (knee[0] + 1.2, knee[1] + 1.5),
                            C['jeans_sh'], 0.9, 'round')
        part.details.append(knee_detail)

        # the shoe: from the front a rounded toe, from behind a heel, and the
        # sole when the heel is up
        bottom = GROUND - leg['low'] - up
        heel_up = max(0.0, -leg['pitch'])
        height = 4.4 + min(1.6, heel_up / 20.0) + (0.8 if toward and leg['pitch'] > 4 else 0.0)
        rx = 3.3 if leg['low'] < 1.0 or not toward else 3.0
        centre = (ankle[0], bottom - height / 2.0)
        part.blob(centre, rx, height / 2.0, C['shoe'])

        def shoe_detail(cv, c=centre, hh=height / 2.0, rx=rx, heel_up=heel_up, lifted=leg['low']):
            y = c[1]
            if toward or heel_up < 6:
                cv.rect(c[0] - rx + 0.1, y + hh - 1.0, 2 * rx - 0.2, 1.0, C['sole'])
                cv.ellipse(c[0] - 0.2, y - 0.8, 1.5, 0.9, C['shoe_hi'])
            else:
                # the sole turned up toward the viewer, tread and heel block
                sole = min(hh * 2 - 1.2, 1.4 + heel_up / 14.0)
                cv.rect(c[0] - rx + 0.4, y + hh - sole, 2 * rx - 0.8, sole, C['sole'])
                cv.rect(c[0] - rx + 1.0, y + hh - sole + 0.6, 2 * rx - 2.0, 0.8, C['shoe_sh'])
                cv.ellipse(c[0], y - hh + 1.2, 1.6, 0.8, C['shoe_hi'])
        part.details.append(shoe_detail)
        if dirty:
            def mud(cv, knee=knee, ankle=ankle, hip=hip):
                stain(cv, lerp(knee, ankle, 0.2), 2.0, MUD, 9)
                stain(cv, lerp(hip, knee, 0.45), 1.7, MUD_DARK, 10)
                stain(cv, lerp(knee, ankle, 0.8), 1.7, MUD, 11)
            part.details.append(mud)
        items.append((depth(leg['ankle'][0]) * 0.1 - 5, part))

    # torso
    tp = Part()
    hem = hip_h + 1.0
    top = sh_y + 0.6
    sx = sway * 0.7

    def TS(points):
        return [T(x + sx, y) for x, y in points]

    body = [(-4.8, hem), (-6.6, hem + 0.4), (-6.9, hem + 8), (-7.6, top - 3.5), (-6.6, top),
            (-2.0, top + 0.9), (2.0, top + 0.9), (6.6, top), (7.6, top - 3.5), (6.9, hem + 8),
            (6.6, hem + 0.4), (4.8, hem)]
    tp.poly(TS(body), C['jacket'])
    tp.capsule(T(sx, top - 0.4), T(sx, top + 2.6), 3.8, C['skin'])

    def torso_detail(cv):
        for s in (-1, 1):
            # shade down both flanks, light on the shoulders
            flank = [(s * 4.7, hem), (s * 6.6, hem + 0.4), (s * 6.9, hem + 8),
                     (s * 7.6, top - 3.5), (s * 6.8, top - 1.0), (s * 5.4, top - 3.0),
                     (s * 5.1, hem + 8)]
            cv.poly(TS(flank), C['jacket_sh'])
            shoulder = [(s * 2.4, top + 0.3), (s * 6.2, top - 0.2), (s * 6.8, top - 2.2),
                        (s * 3.0, top - 1.6)]
            cv.poly(TS(shoulder), C['jacket_hi'])
        if toward:
            # open jacket over the T-shirt
            shirt = [(-1.5, hem + 0.6), (-2.0, top - 1.2), (-1.2, top + 0.4), (1.2, top + 0.4),
                     (2.0, top - 1.2), (1.5, hem + 0.6)]
            cv.poly(TS(shirt), C['shirt'])
            for s in (-1, 1):
                cv.line(T(sx + s * 1.7, top - 1.6), T(sx + s * 1.4, hem + 1.0), C['shirt_sh'], 0.8,
                        'round')
            cv.poly(TS([(-1.2, top + 0.4), (0, top - 1.2), (1.2, top + 0.4)]), C['skin_sh'])
        else:
            # the back seam and the shade of the shoulder blades
            cv.line(T(sx, top - 0.2), T(sx, hem + 1.2), C['jacket_sh'], 0.8, 'round')
            for s in (-1, 1):
                cv.line(T(sx + s * 3.6, top - 4.0), T(sx + s * 1.6, top - 5.2), C['jacket_sh'], 0.8,
                        'round')
        band_y = top - 6.5
        inner = 1.9 if toward else 0.0
        for s in (-1, 1):
            band = [(s * inner, band_y), (s * 7.4, band_y), (s * 7.4, band_y - 2.2),
                    (s * inner, band_y - 2.2)]
            cv.poly(TS(band), C['stripe'])
            cv.line(T(s * max(inner, 0.2) + sx, band_y - 2.6), T(s * 7.0 + sx, band_y - 2.6),
                    C['stripe_sh'], 0.8, 'round')
        cv.line(T(-6.2 + sx, hem + 0.5), T(6.2 + sx, hem + 0.5), C['jacket_sh'], 1.2, 'round')
        if dirty:
            stain(cv, T(-3.6 + sx, hem + 4.0), 2.0, MUD, 12)
            stain(cv, T(3.8 + sx, hem + 9.5), 1.7, MUD_DARK, 13)
            stain(cv, T(-1.0 + sx, hem + 11.5), 1.7, MUD if toward else MUD_DARK, 14)
            stain(cv, T(4.6 + sx, hem + 2.2), 1.7, LEAF, 15)
    tp.details.append(torso_detail)
    items.append((0, tp))

    # arms: swung toward the viewer a hand hangs lower, swung away it rises
    for name, arm in P['arms'].items():
        side = P['legs'][name]['side']
        outer = side * sgn
        part = Part()
        alpha = arm['alpha'] * FRONT_SWING
        a = math.radians(alpha)
        b = math.radians(alpha + arm['flex'])
        shoulder = (side * SHOULDER_X + sx, sh_y - 1.6, 0.0)
        ez = UPPER_ARM * math.sin(a)
        elbow = (side * (SHOULDER_X + 1.0 - 0.12 * max(0.0, ez)) + sx,
                 shoulder[1] - UPPER_ARM * math.cos(a), ez)
        wz = elbow[2] + FOREARM * math.sin(b)
        wrist = (side * (SHOULDER_X + 1.5 - 0.3 * max(0.0, wz)) + sx,
                 elbow[1] - FOREARM * math.cos(b), wz)
        hand = (wrist[0], wrist[1] - 1.4 * math.cos(b), wrist[2] + 1.4 * math.sin(b))
        s, e, w_, h = (T(*p_, kd=DEPTH_ARM) for p_ in (shoulder, elbow, wrist, hand))
        front_capsule(part, s, e, 4.6, C['jacket_hi'], C['jacket'], C['jacket_sh'], outer)
        front_capsule(part, e, w_, 4.1, C['jacket_hi'], C['jacket'], C['jacket_sh'], outer)
        near = depth(hand[2]) > 2.0
        part.blob(h, 2.0 if near else 1.7, 2.1 if near else 1.8, C['skin'])

        # the sleeve's stripe lies on the chest band's rows whatever the
        # swing, so that the band runs on round the figure from frame to frame
        band_top = T(0.0, sh_y + 0.6 - 6.5 - 2.2)[1]
        band_bot = T(0.0, sh_y + 0.6 - 6.5)[1]

        def arm_detail(cv, s=s, e=e, h=h, near=near, band_top=band_top, band_bot=band_bot):
            if e[1] > s[1] + 0.5:
                t0 = max(0.0, min(1.0, (band_top - s[1]) / (e[1] - s[1])))
                t1 = max(0.0, min(1.0, (band_bot - s[1]) / (e[1] - s[1])))
                cv.line(lerp(s, e, t0), lerp(s, e, t1), C['stripe'], 4.6, 'butt')
            cv.ellipse(h[0], h[1] - 0.5, 0.9, 0.8, C['skin_hi' if near else 'skin_sh'])
        part.details.append(arm_detail)
        if dirty and side > 0:
            def mud(cv, e=e, w_=w_):
                stain(cv, lerp(e, w_, 0.5), 1.7, MUD, 16)
            part.details.append(mud)
        d = depth(hand[2])
        items.append((d * 0.5 if d > 0 else d * 0.5 - 1.0, part))

    # head
    hp = Part()
    hx, hy = T(sx, sh_y + HEAD_UP)
    # the head on whole pixels, so that it keeps one shape and one face
    hx, hy = math.floor(hx) + 0.5, round(hy)
    hp.blob((hx, hy + 0.3), 4.3, 5.2, C['skin'])
    for s in (-1, 1):
        # from behind the ears stand out of the hair
        hp.blob((hx + s * (4.4 if toward else 4.7), hy + 0.7), 1.0, 1.5, C['skin'])
    if toward:
        hair = [(-4.7, 0.6), (-4.9, -3.4), (-3.0, -6.0), (0, -6.7), (3.0, -6.0), (4.9, -3.4),
                (4.7, 0.6), (3.8, -1.4), (2.6, -3.0), (-0.6, -3.4), (-3.0, -2.4), (-3.9, -1.2)]
    else:
        hair = BACK_HAIR
    hp.poly([(hx + u, hy + v) for u, v in hair], C['hair'])

    def head_detail(cv):
        if toward:
            cv.ellipse(hx, hy - 1.0, 1.7, 1.2, C['skin_hi'])
            for s in (-1, 1):
                cv.poly([(hx + s * 2.8, hy + 1.0), (hx + s * 3.9, hy + 1.4),
                         (hx + s * 2.8, hy + 4.3), (hx + s * 1.0, hy + 5.2),
                         (hx + s * 1.9, hy + 3.0)], C['skin_sh'])
                cv.rect(hx + s * 2.1 - 0.5, hy - 0.4, 1.0, 1.3, C['eye'])
                cv.line((hx + s * 3.0, hy - 1.6), (hx + s * 1.2, hy - 1.8), C['hair_sh'], 0.9, 'round')
                cv.ellipse(hx + s * 4.5, hy + 0.8, 0.45, 0.8, C['skin_sh'])
            cv.rect(hx - 0.5, hy + 1.1, 1.0, 1.1, C['skin_sh'])
            cv.rect(hx - 1.0, hy + 3.0, 2.0, 0.9, C['mouth'])
            cv.poly([(hx - 3.6, hy - 3.6), (hx - 2.0, hy - 5.7), (hx + 2.0, hy - 5.7),
                     (hx + 3.6, hy - 3.6), (hx + 1.6, hy - 4.5), (hx - 1.6, hy - 4.5)],
                    C['hair_hi'])
            if dirty:
                cv.rect(hx + 1.6, hy + 2.0, 1.2, 1.0, MUD)
        else:
            back_hair_detail(cv, hx, hy, C)
    hp.details.append(head_detail)
    items.append((10, hp))

    cv = Shapes()
    for _, part in sorted(items, key=lambda t: t[0]):
        part.draw(cv, C['outline'])
    return cv


# The back of his head: fuller over the crown, over the ears at the sides,
# and cut to a tapered nape that leaves the neck free.
BACK_HAIR = [(0.0, -7.0), (1.5, -6.9), (3.4, -6.1), (4.8, -4.3), (5.2, -2.0), (4.5, -0.4),
             (4.3, 2.2), (3.7, 3.6), (2.7, 4.6), (1.7, 5.3), (0.7, 4.8), (0.0, 5.4),
             (-0.7, 4.8), (-1.7, 5.3), (-2.7, 4.6), (-3.7, 3.6), (-4.3, 2.2), (-4.5, -0.4),
             (-5.2, -2.0), (-4.8, -4.3), (-3.4, -6.1), (-1.5, -6.9)]


def back_hair_detail(cv, hx, hy, C):
    def P(points):
        return [(hx + u, hy + v) for u, v in points]
    for s in (-1, 1):
        cv.rect(hx + s * 4.7 - 0.5, hy + 0.3, 1.0, 1.4, C['skin_sh'])
    # the underside of the hair at the nape lies in its own shade
    cv.poly(P([(-4.3, 1.4), (-3.7, 3.6), (-2.7, 4.6), (-1.7, 5.3), (-0.7, 4.8), (0.0, 5.4),
               (0.7, 4.8), (1.7, 5.3), (2.7, 4.6), (3.7, 3.6), (4.3, 1.4), (2.4, 2.8),
               (0.0, 3.3), (-2.4, 2.8)]), C['hair_sh'])
    # sheen across the crown
    cv.poly(P([(-3.9, -3.2), (-2.8, -5.4), (-1.0, -6.2), (1.0, -6.2), (2.8, -5.4), (3.9, -3.2),
               (2.4, -4.1), (0.0, -4.6), (-2.4, -4.1)]), C['hair_hi'])
    # the hair combed down toward the nape, and the whorl on the crown
    for s in (-1, 1):
        cv.polyline(P([(s * 3.4, -1.6), (s * 2.6, 1.0), (s * 1.4, 3.4)]), C['hair_sh'], 0.9,
                    cap_first=True)
    cv.polyline(P([(-0.4, -3.9), (0.8, -3.4), (0.6, -2.4)]), C['hair_sh'], 0.9, cap_first=True)


# ---------------------------------------------------------------------------

def frame_canvas(n, C, dirty):
    W = FRAME_RECTS[n][2]
    if n < 12:
        return side_view(n, W, C, dirty)
    if n < 18:
        return front_view(n - 12, W, C, dirty, toward=True)
    return front_view(n - 18, W, C, dirty, toward=False)


def sheet(C, dirty, title):
    defs = ['<clipPath id="clip-%d"><rect x="0" y="0" width="%d" height="%d"/></clipPath>'
            % (n, w, FRAME_H) for n, (x, y, w) in enumerate(FRAME_RECTS)]
    out = []
    for n, (x, y, w) in enumerate(FRAME_RECTS):
        cv = frame_canvas(n, C, dirty)
        # the game copies exactly the frame's rectangle: the figure must fit in
        # it (a pixel is drawn where a shape covers its centre)
        left, top, right, bottom = cv.box
        if left < -0.5 or top < -0.5 or right > w + 0.5 or bottom > FRAME_H + 0.5:
            sys.exit('frame %d reaches out of its %d x %d rectangle: %.1f %.1f %.1f %.1f'
                     % (n, w, FRAME_H, left, top, right, bottom))
        out.append(layer_tag('frame-%d' % n, ' transform="translate(%d,%d)"' % (x, y)))
        out.append('<g clip-path="url(#clip-%d)">' % n)
        out.extend(cv.items)
        out.append('</g></g>')
    return svg_text(generated(title + '.', 'held.py'), out, defs)


def main():
    outdir = out_dir(__file__)
    write_text(os.path.join(outdir, 'held.svg'), sheet(CLEAN, False, 'Herr von Bruch, clean clothes'))
    write_text(os.path.join(outdir, 'held_s.svg'), sheet(DIRTY, True, 'Herr von Bruch after the compost heap'))


if __name__ == '__main__':
    main()
