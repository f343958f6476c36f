#!/usr/bin/env python3
"""Paints the bicycle ride and the washing frames and writes fahrrada.svg
beside this file.

    python3 assets/sequences/fahrrada.py

Bicycle frames 0-3: Herr von Bruch, seen from the side, gets on his old
touring bicycle (the one standing in front of the villa) and pushes off;
frames 5-10 are one turn of the pedals as he rides away to the left, the
wheels turning with him. The ground is the top of the pavement, frame row
50; he is drawn at the size the perspective of the villa's front gives him
there.

Washing frames 0-8: seen from behind at the washing machine, unscaled, feet
on the bottom row round column 16. He takes off his jacket and his jeans,
stuffs them into the machine, puts in a coin and waits in his T-shirt and
boxer shorts while the machine foams; played backwards he gets dressed again.

The figure keeps the hero's clothes and colours (assets/hero/held.py) and
his proportions, posed joint by joint.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
sys.path.insert(0, os.path.join(HERE, '..', 'hero'))
from artkit import (PAL, Canvas, darker, dither, generated, lerp, row_paths, shift,  # noqa: E402
                    toward_light, write_svg)
import held  # noqa: E402

INDEX = {hexc: i for i, hexc in PAL.items()}
HERO = {name: INDEX[hexc] for name, hexc in held.CLEAN.items()}
OUT = HERO['outline']


# the limbs on the far side: a step down their ramps
FAR = {k: darker(v, floor=0) for k, v in HERO.items()}
FAR['outline'] = OUT

# The bicycle, as it stands in front of the villa (assets/rooms/haus.py).
BIKE = dict(frame=83, frame_hi=85, frame_sh=81, chrome_hi=252, chrome=206, chrome_sh=204,
            tyre=5, tyre_hi=7, saddle=105, saddle_hi=106, brass=213, reflector=100,
            reflector_hi=102, shadow=195)

BICYCLE_RECTS = [(n % 6 * 50, n // 6 * 54 + 3, 50, 53) for n in range(11)]
WASH_RECTS = [(n * 32, 115, 32, 70) for n in range(9)]


# ---------------------------------------------------------------------------
# Drawing a figure: parts made of capsules, polygons and blobs that share one
# dark outline, so that the joints inside a limb show no seam.

class Part:
    def __init__(self):
        self.shapes = []
        self.details = []

    def capsule(self, p, q, w, c):
        self.shapes.append(('cap', (p, q, w), c))

    def poly(self, pts, c):
        self.shapes.append(('poly', pts, c))

    def blob(self, centre, rx, ry, c):
        self.shapes.append(('ell', (centre, rx, ry), c))

    def draw(self, s, outline=OUT):
        for kind, g, _ in self.shapes:
            if kind == 'cap':
                s.capsule(g[0], g[1], g[2] + 2.0, outline)
            elif kind == 'poly':
                s.poly(g, outline, inclusive=True)
                for i in range(len(g)):
                    s.capsule(g[i], g[(i + 1) % len(g)], 2.0, outline)
            else:
                s.disc(g[0][0], g[0][1], g[1] + 1.0, g[2] + 1.0, outline)
        for kind, g, c in self.shapes:
            if kind == 'cap':
                s.capsule(g[0], g[1], g[2], c)
            elif kind == 'poly':
                s.poly(g, c, inclusive=True)
            else:
                s.disc(g[0][0], g[0][1], g[1], g[2], c)
        for d in self.details:
            d(s)


def limb(part, p, q, w, hi, mid, sh):
    """A limb in three tones: light toward the upper left, shade away."""
    part.capsule(p, q, w, mid)
    o = toward_light(p, q, w * 0.3)

    def detail(s):
        s.capsule(shift(p, o, -1), shift(q, o, -1), max(1.0, w * 0.3), sh)
        s.capsule(shift(p, o), shift(q, o), max(1.0, w * 0.28), hi)
    part.details.append(detail)


def two_bone(a, b, l1, l2, bend):
    """The middle joint of a limb from a to b with bones l1, l2; bend +1 or -1
    picks the side of the line a-b it bends toward (screen coordinates)."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    d = min(math.hypot(dx, dy), l1 + l2 - 0.01)
    base = math.atan2(dy, dx)
    cos_a = (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)
    ang = base + bend * math.acos(max(-1.0, min(1.0, cos_a)))
    return (a[0] + l1 * math.cos(ang), a[1] + l1 * math.sin(ang))


# ---------------------------------------------------------------------------
# The hero from the side, facing left, at scale S (pixels per unit of the
# 66-row sprite).

def side_foot(ankle, pitch, S):
    """The shoe's outline for an ankle in screen pixels and a pitch in degrees
    (toes up positive), facing left."""
    a = math.radians(pitch)
    pts = []
    for u, v in held.FOOT_SIDE:
        z, y = u * math.cos(a) - v * math.sin(a), u * math.sin(a) + v * math.cos(a)
        pts.append((ankle[0] - z * S, ankle[1] - y * S))
    return pts


def ankle_for_ball(ball, pitch, S):
    """Where the ankle is when the ball of the foot rests on a point."""
    a = math.radians(pitch)
    u, v = held.BALL
    z, y = u * math.cos(a) - v * math.sin(a), u * math.sin(a) + v * math.cos(a)
    return (ball[0] + z * S, ball[1] + y * S)


def side_leg(hip, ankle, pitch, S, C, knee=None):
    part = Part()
    if knee is None:
        knee = two_bone(hip, ankle, held.THIGH * S, held.SHIN * S, -1 if ankle[1] > hip[1] else 1)
        # the knee bends forward, to the left: pick the solution left of hip-ankle
        k2 = two_bone(hip, ankle, held.THIGH * S, held.SHIN * S, 1)
        if k2[0] < knee[0]:
            knee = k2
    top = (hip[0] + 0.3 * S, hip[1] - 2.0 * S)
    part.capsule(top, hip, 7.4 * S, C['jeans'])
    limb(part, hip, knee, 6.8 * S, C['jeans_hi'], C['jeans'], C['jeans_sh'])
    limb(part, knee, ankle, 5.6 * S, C['jeans_hi'], C['jeans'], C['jeans_sh'])
    foot = side_foot(ankle, pitch, S)
    part.poly(foot, C['shoe'])

    def wash(s):
        o = toward_light(hip, knee, 1.0 * S)
        s.capsule(shift(lerp(hip, knee, 0.35), o), shift(lerp(hip, knee, 0.8), o), 2.0 * S, C['jeans_wash'])

    def shoe(s):
        sole = [foot[0], foot[1], foot[2], lerp(foot[2], foot[3], 0.35), lerp(foot[0], foot[7], 0.4)]
        s.poly(sole, C['sole'], inclusive=True)
        s.poly([lerp(foot[3], foot[4], 0.2), foot[4], foot[5], lerp(foot[1], foot[5], 0.55)], C['shoe_hi'],
               inclusive=True)
    part.details += [wash, shoe]
    return part, knee


def side_arm(shoulder, hand, S, C):
    part = Part()
    # the elbow hangs below the line from shoulder to hand
    elbow = max((two_bone(shoulder, hand, held.UPPER_ARM * S, (held.FOREARM + 1.4) * S, b)
                 for b in (1, -1)), key=lambda e: e[1])
    wrist = lerp(elbow, hand, held.FOREARM / (held.FOREARM + 1.4))
    limb(part, shoulder, elbow, 4.8 * S, C['jacket_hi'], C['jacket'], C['jacket_sh'])
    limb(part, elbow, wrist, 4.3 * S, C['jacket_hi'], C['jacket'], C['jacket_sh'])
    part.blob(hand, 1.9 * S, 2.0 * S, C['skin'])

    def stripe(s):
        s.capsule(lerp(shoulder, elbow, 0.45), lerp(shoulder, elbow, 0.7), 4.8 * S, C['stripe'])
    part.details.append(stripe)
    return part


def side_torso(hip, shoulder, S, C):
    """The jacket from the side: chest on the left, back on the right."""
    part = Part()
    ax, ay = shoulder[0] - hip[0], shoulder[1] - hip[1]
    n = math.hypot(ax, ay)
    ux, uy = ax / n, ay / n          # up the spine
    fx, fy = uy, -ux                 # forward (to the left when upright)
    if fx > 0:
        fx, fy = -fx, -fy

    def P(f, u):
        """f units forward of the spine, u units up from the hips."""
        return (hip[0] + (fx * f + ux * u) * S, hip[1] + (fy * f + uy * u) * S)
    top = n / S + 0.8
    body = [P(4.3, -1.0), P(4.6, 5.0), P(4.8, top - 6.0), P(3.9, top - 2.0), P(1.8, top),
            P(-1.6, top), P(-3.4, top - 0.8), P(-4.4, top - 5.0), P(-4.6, 5.0), P(-4.3, -1.0)]
    part.poly(body, C['jacket'])
    part.capsule(P(0.4, top - 0.5), P(0.8, top + 2.6), 3.6 * S, C['skin'])

    def shade(s):
        s.poly([P(-2.2, -0.5), P(-2.6, 5.0), P(-2.4, top - 5.0), P(-1.8, top - 1.2),
                P(-3.4, top - 1.0), P(-4.4, top - 5.0), P(-4.6, 5.0), P(-4.3, -0.5)], C['jacket_sh'],
               inclusive=True)
        s.poly([P(2.4, top - 1.6), P(3.9, top - 2.4), P(4.4, top - 6.0), P(4.3, 4.0),
                P(3.2, 4.0), P(3.0, top - 6.0)], C['jacket_hi'], inclusive=True)
        band = top - 6.5
        s.poly([P(4.7, band), P(-4.4, band), P(-4.4, band - 2.2), P(4.7, band - 2.2)], C['stripe'],
               inclusive=True)
        s.capsule(P(4.6, -0.4), P(-4.2, -0.4), 1.2 * S, C['jacket_sh'])
        s.poly([P(1.6, top + 0.4), P(3.6, top - 1.6), P(2.4, top - 2.6), P(1.0, top - 0.8)], C['shirt'],
               inclusive=True)
    part.details.append(shade)
    return part


def side_head(centre, S, C):
    """The head in profile, facing left."""
    part = Part()
    hx, hy = centre
    face = [(-1.0, -5.8), (-3.6, -4.6), (-4.5, -2.0), (-4.6, -0.8), (-6.0, 1.2), (-4.8, 1.8),
            (-5.0, 2.7), (-4.6, 3.3), (-4.5, 4.4), (-3.0, 5.4), (-1.0, 5.2), (0.6, 3.8),
            (2.0, 2.4), (4.2, 0.6), (4.5, -2.0), (3.2, -4.8)]
    hair = [(-4.9, -2.2), (-5.2, -4.4), (-3.4, -6.6), (0.0, -7.2), (3.6, -6.0), (5.3, -3.2),
            (5.3, 0.2), (4.6, 3.0), (2.8, 4.0), (1.9, 1.6), (1.4, -0.6), (-0.8, -2.4),
            (-2.6, -3.2), (-3.8, -2.0)]
    part.poly([(hx + u * S, hy + v * S) for u, v in face], C['skin'])
    part.poly([(hx + u * S, hy + v * S) for u, v in hair], C['hair'])

    def details(s):
        s.poly([(hx - 4.0 * S, hy - 1.6 * S), (hx - 2.0 * S, hy - 2.2 * S), (hx - 1.4 * S, hy + 1.6 * S),
                (hx - 3.8 * S, hy + 1.4 * S)], C['skin_hi'], inclusive=True)
        s.set(hx - 2.6 * S, hy - 0.6 * S, C['eye'])
        s.set(hx - 3.8 * S, hy + 3.0 * S, C['mouth'])
        s.poly([(hx - 4.6 * S, hy - 3.6 * S), (hx - 3.0 * S, hy - 6.0 * S), (hx + 0.6 * S, hy - 6.6 * S),
                (hx + 0.6 * S, hy - 5.4 * S), (hx - 2.4 * S, hy - 4.6 * S)], C['hair_hi'], inclusive=True)
        s.poly([(hx + 3.6 * S, hy - 4.0 * S), (hx + 5.0 * S, hy - 2.6 * S), (hx + 4.8 * S, hy + 1.8 * S),
                (hx + 3.0 * S, hy + 3.4 * S), (hx + 2.8 * S, hy - 0.8 * S)], C['hair_sh'], inclusive=True)
    part.details.append(details)
    return part


# ---------------------------------------------------------------------------
# The bicycle, facing left: in frame coordinates, the ground on row 50.

S_RIDE = 0.7
GROUND = 50.0
WHEEL_R = 10.4
FRONT, REAR = (10.5, 39.6), (37.5, 39.6)
BB = (25.0, 41.2)
CRANK = 4.0
SEAT = (30.0, 26.5)
SADDLE = (30.5, 25.0)
HEAD_TOP, HEAD_BOT = (14.0, 27.0), (13.0, 31.5)
GRIP = (18.5, 22.5)


def bicycle_back(s, spin):
    """Everything of the bicycle that lies behind the rider's near leg:
    wheels, frame, far crank and chain ring."""
    for hub in (REAR, FRONT):
        wheel(s, hub, spin)
    mudguards(s)
    frame = [(BB, SEAT), (SEAT, HEAD_TOP), (HEAD_BOT, BB), (BB, REAR), (SEAT, REAR),
             (HEAD_TOP, HEAD_BOT)]
    for p, q in frame:
        s.capsule(p, q, 1.6, BIKE['frame'])
    s.capsule((SEAT[0], SEAT[1] - 0.6), (HEAD_TOP[0], HEAD_TOP[1] - 0.6), 0.9, BIKE['frame_hi'])
    s.capsule((BB[0], BB[1] + 0.6), REAR, 0.9, BIKE['frame_sh'])
    # fork, stem, the swept-back handlebar with its grip
    s.capsule(HEAD_BOT, FRONT, 1.4, BIKE['chrome'])
    s.capsule(HEAD_TOP, (14.5, 24.0), 1.2, BIKE['chrome'])
    s.capsule((14.5, 24.0), GRIP, 1.2, BIKE['chrome'])
    s.capsule((GRIP[0] - 0.5, GRIP[1] - 0.2), (GRIP[0] + 1.5, GRIP[1] + 0.3), 1.6, BIKE['tyre'])
    # lamp on the fork, rack over the rear wheel
    s.rect(9, 29, 3, 2, BIKE['chrome_hi'])
    s.set(9, 30, BIKE['chrome_sh'])
    s.capsule((31.5, 28.5), (45.0, 28.5), 1.0, BIKE['chrome_sh'])
    s.capsule((44.0, 28.5), REAR, 1.0, BIKE['chrome_sh'])
    # seat post and saddle
    s.capsule(SEAT, (SADDLE[0], SADDLE[1] + 0.6), 1.2, BIKE['chrome_sh'])
    s.rect(27, 24, 8, 1, BIKE['saddle_hi'])
    s.rect(28, 25, 6, 1, BIKE['saddle'])
    s.set(26, 24, BIKE['saddle'])
    # chain ring and chain
    ring(s, BB, 2.6, BIKE['chrome_sh'])
    s.capsule((BB[0], BB[1] + 2.4), (REAR[0], REAR[1] + 1.2), 0.8, BIKE['tyre_hi'])
    # the combination lock round the seat tube
    s.rect(28, 31, 2, 2, BIKE['brass'])


def wheel(s, hub, spin):
    """Tyre, rim, eight spokes and a spoke reflector; spin in degrees,
    counter-clockwise (the wheel rolls to the left)."""
    for k in range(8):
        a = math.radians(spin + k * 45 + 10)
        s.line(hub, (hub[0] + math.cos(a) * 7.8, hub[1] - math.sin(a) * 7.8), BIKE['chrome_sh'])
    ring(s, hub, 8.2, BIKE['chrome'], 1.0)
    ring(s, hub, 9.6, BIKE['tyre'], 1.9)
    # light on the upper left of the tyre
    for k in range(24):
        a = math.radians(100 + k * 3.5)
        s.set(hub[0] + math.cos(a) * 9.9 - 0.5, hub[1] - math.sin(a) * 9.9 - 0.5, BIKE['tyre_hi'])
    a = math.radians(spin + 30)
    rx, ry = hub[0] + math.cos(a) * 5.2, hub[1] - math.sin(a) * 5.2
    s.rect(rx - 1, ry - 1, 2, 2, BIKE['reflector'])
    s.set(rx - 1, ry - 1, BIKE['reflector_hi'])
    s.rect(hub[0] - 1, hub[1] - 1, 2, 2, BIKE['chrome_hi'])


def ring(s, c, r, col, width=1.0):
    for yy in range(int(c[1] - r) - 2, int(c[1] + r) + 3):
        for xx in range(int(c[0] - r) - 2, int(c[0] + r) + 3):
            if abs(math.hypot(xx + 0.5 - c[0], yy + 0.5 - c[1]) - r) <= width / 2.0:
                s.set(xx, yy, col)


def mudguards(s):
    for hub, a0, a1 in ((FRONT, 20, 175), (REAR, 5, 160)):
        for k in range(40):
            a = math.radians(a0 + (a1 - a0) * k / 39.0)
            s.set(hub[0] + math.cos(a) * 11.0 - 0.5, hub[1] - math.sin(a) * 11.0 - 0.5, BIKE['chrome'])


def crank(s, angle, near):
    """A crank arm and its pedal; returns the pedal's centre."""
    a = math.radians(angle)
    p = (BB[0] + math.cos(a) * CRANK, BB[1] - math.sin(a) * CRANK)
    s.capsule(BB, p, 1.4, BIKE['chrome_sh'] if not near else BIKE['chrome'])
    s.rect(p[0] - 1.5, p[1] - 0.5, 3, 1, BIKE['tyre'])
    return p


def shadow(s):
    for x in range(2, 48):
        if dither(x, 51, 0.75 if 4 < x < 45 else 0.35):
            s.set(x, 51, BIKE['shadow'])


def upper_body(hip, lean_deg, S=S_RIDE, head_dx=-1.0):
    """Shoulders and head over the hips, the back leaning forward."""
    lean = math.radians(lean_deg)
    shoulder = (hip[0] - math.sin(lean) * held.TORSO * S, hip[1] - math.cos(lean) * held.TORSO * S)
    return shoulder, (shoulder[0] + head_dx, shoulder[1] - held.HEAD_UP * S)


def near_side(s, hip, shoulder, head, S=S_RIDE):
    """Body, head and the near arm on the handlebar, then the shadow."""
    side_torso(hip, shoulder, S, HERO).draw(s)
    side_head(head, S, HERO).draw(s)
    side_arm(shoulder, GRIP, S, HERO).draw(s)
    shadow(s)


def rider(s, spin, crank_angle, pose='ride'):
    """The bicycle and the hero on it, for the ride and the last mounting
    steps. Returns nothing; paints into s in frame coordinates."""
    S = S_RIDE
    far_pedal_a = crank_angle + 180
    far_pedal = (BB[0] + math.cos(math.radians(far_pedal_a)) * CRANK,
                 BB[1] - math.sin(math.radians(far_pedal_a)) * CRANK)
    near_pedal = (BB[0] + math.cos(math.radians(crank_angle)) * CRANK,
                  BB[1] - math.sin(math.radians(crank_angle)) * CRANK)
    hip = (31.0, 23.6)
    shoulder, head = upper_body(hip, 16)

    def pitch(a):
        # toes down at the back of the stroke, level in front
        return -12.0 + 10.0 * math.cos(math.radians(a))
    far_arm = side_arm((shoulder[0] + 0.6, shoulder[1] + 0.6), (GRIP[0] + 0.8, GRIP[1] - 0.4), S, FAR)
    far_arm.draw(s)
    far_leg, _ = side_leg(hip, ankle_for_ball(far_pedal, pitch(far_pedal_a), S), pitch(far_pedal_a), S, FAR)
    far_leg.draw(s)
    crank(s, far_pedal_a, False)
    bicycle_back(s, spin)
    near_leg, _ = side_leg(hip, ankle_for_ball(near_pedal, pitch(crank_angle), S), pitch(crank_angle), S,
                           HERO)
    near_leg.draw(s)
    crank(s, crank_angle, True)
    near_side(s, hip, shoulder, head)


def standing_by(s):
    """Mounting 0: standing beside the bicycle, both hands on the handlebar."""
    S = S_RIDE
    bicycle_back(s, 0)
    crank(s, 200, False)
    crank(s, 20, True)
    feet_y = GROUND - held.ANKLE_H * S
    hip = (28.0, GROUND - 31.9 * S)
    shoulder, head = upper_body(hip, 6.3, head_dx=-0.8)
    side_leg(hip, (29.5, feet_y), 0, S, FAR)[0].draw(s)
    side_leg(hip, (26.0, feet_y), 0, S, HERO)[0].draw(s)
    near_side(s, hip, shoulder, head)


def leg_over(s):
    """Mounting 1: the far leg swung high over the rear of the bicycle."""
    S = S_RIDE
    bicycle_back(s, 0)
    crank(s, 200, False)
    feet_y = GROUND - held.ANKLE_H * S
    hip = (28.5, GROUND - 30.8 * S)
    shoulder, head = upper_body(hip, 24, head_dx=-1.2)
    # far leg high over the saddle, seen over the bicycle
    far_leg, _ = side_leg(hip, (42.0, 26.0), -35, S, FAR, knee=(37.5, 19.5))
    side_leg(hip, (27.0, feet_y), 0, S, HERO)[0].draw(s)
    crank(s, 20, True)
    side_torso(hip, shoulder, S, HERO).draw(s)
    far_leg.draw(s)
    side_head(head, S, HERO).draw(s)
    side_arm(shoulder, GRIP, S, HERO).draw(s)
    shadow(s)


def astride(s):
    """Mounting 2: astride the top tube, the near foot on the ground, the far
    foot on the raised pedal."""
    S = S_RIDE
    far_a = 60.0
    far_pedal = (BB[0] + math.cos(math.radians(far_a)) * CRANK, BB[1] - math.sin(math.radians(far_a)) * CRANK)
    hip = (29.0, GROUND - 29.4 * S)
    shoulder, head = upper_body(hip, 18)
    side_arm((shoulder[0] + 0.6, shoulder[1] + 0.6), (GRIP[0] + 0.8, GRIP[1] - 0.4), S, FAR).draw(s)
    side_leg(hip, ankle_for_ball(far_pedal, -5, S), -5, S, FAR)[0].draw(s)
    crank(s, far_a, False)
    bicycle_back(s, 0)
    side_leg(hip, (27.5, GROUND - held.ANKLE_H * S - 0.8), -14, S, HERO)[0].draw(s)
    crank(s, far_a + 180, True)
    near_side(s, hip, shoulder, head)


# The turn of the pedals: each ride frame is a sixth of a turn; the wheels
# turn with the pedals.
RIDE_CRANK0 = 120.0


def bicycle_frames():
    frames = {}
    steps = {0: standing_by, 1: leg_over, 2: astride}
    for n in range(11):
        if n == 4:
            continue
        s = Canvas(fill=0)
        if n in steps:
            steps[n](s)
        elif n == 3:
            rider(s, 0, RIDE_CRANK0 - 60)
        else:
            k = n - 5
            rider(s, k * 60.0, RIDE_CRANK0 + k * 60.0)
        frames[n] = s
    return frames


def place(sheet, frame, rect):
    """Copies a frame painted at (0, 0) to its rectangle of the sheet."""
    x0, y0, w, h = rect
    for y in range(h):
        for x in range(w):
            c = frame.get(x, y)
            if c:
                sheet.set(x0 + x, y0 + y, c)


# ---------------------------------------------------------------------------
# The hero from behind at the washing machine, unscaled: his size in the
# laundromat, the soles' outline on the bottom row.

S_WASH = 132 / 128.0
WASH_W, WASH_H = 32, 70
WASH_CX = 16.0
WASH_GROUND = WASH_H - 1.0
BOXERS, BOXER_DOT, BOXER_BAND = 126, 36, 124
BUBBLE, BUBBLE_HI, BUBBLE_SH = 179, 254, 177


def back_pose(**over):
    """Joint positions of the figure seen from behind, in frame pixels; the
    figure's left side is on the screen's left. Keyword arguments move
    joints or change the clothes."""
    S = S_WASH
    cx, g = WASH_CX, WASH_GROUND
    hip_y = g - 31.9 * S
    sh_y = hip_y - held.TORSO * S
    p = dict(
        hip_y=hip_y, sh_y=sh_y, head=(cx, sh_y - held.HEAD_UP * S),
        l_knee=(cx - 3.3 * S, g - 17.0 * S), r_knee=(cx + 3.3 * S, g - 17.0 * S),
        l_ankle=(cx - 3.0 * S, g - 2.9 * S), r_ankle=(cx + 3.0 * S, g - 2.9 * S),
        l_elbow=None, r_elbow=None, l_hand=None, r_hand=None,
        jacket=True, jacket_down=0.0, jeans='on', held=None, bend=0.0, bubbles=0)
    p.update(over)
    return p


def back_arm_default(shoulder, side):
    S = S_WASH
    elbow = (shoulder[0] + side * 1.0 * S, shoulder[1] + held.UPPER_ARM * S)
    hand = (shoulder[0] + side * 1.5 * S, elbow[1] + (held.FOREARM + 1.4) * S)
    return elbow, hand


def back_figure(s, p):
    S = S_WASH
    C = HERO
    cx = WASH_CX
    bend = p['bend']
    hip_y = p['hip_y']
    sh_y = p['sh_y'] + bend * 9.0 * S
    parts = []
    # legs: jeans, or bare legs in boxer shorts with socks
    for side, knee, ankle in ((-1, p['l_knee'], p['l_ankle']), (1, p['r_knee'], p['r_ankle'])):
        part = Part()
        hip = (cx + side * 3.4 * S, hip_y)
        top = (cx + side * 2.8 * S, hip_y - 2.0 * S)
        if p['jeans'] == 'on':
            part.capsule(top, hip, 7.0 * S, C['jeans'])
            limb(part, hip, knee, 6.6 * S, C['jeans_hi'], C['jeans'], C['jeans_sh'])
            limb(part, knee, ankle, 5.5 * S, C['jeans_hi'], C['jeans'], C['jeans_sh'])

            def wash(s, hip=hip, knee=knee):
                s.capsule(lerp(hip, knee, 0.4), lerp(hip, knee, 0.9), 2.4 * S, C['jeans_wash'])
            part.details.append(wash)
        else:
            limb(part, hip, knee, 5.6 * S, C['skin_hi'], C['skin'], C['skin_sh'])
            limb(part, knee, ankle, 4.6 * S, C['skin_hi'], C['skin'], C['skin_sh'])
            if p['jeans'] == 'knees':
                # the jeans pushed down round the knees
                limb(part, lerp(knee, ankle, 0.05), lerp(knee, ankle, 0.95), 6.2 * S,
                     C['jeans_hi'], C['jeans'], C['jeans_sh'])

                def bunch(s, knee=knee, ankle=ankle):
                    top_ = lerp(knee, ankle, 0.05)
                    s.capsule((top_[0] - 3.2 * S, top_[1]), (top_[0] + 3.2 * S, top_[1]), 2.2 * S,
                              C['jeans_sh'])
                    s.capsule((top_[0] - 2.6 * S, top_[1] - 0.6), (top_[0] + 2.6 * S, top_[1] - 0.6),
                              1.0, C['jeans_hi'])
                part.details.append(bunch)
            else:
                def sock(s, ankle=ankle):
                    s.capsule((ankle[0], ankle[1] - 3.0 * S), (ankle[0], ankle[1] - 0.5), 4.6 * S,
                              C['shirt'])
                    s.capsule((ankle[0] + 1.2 * S, ankle[1] - 3.0 * S), (ankle[0] + 1.2 * S, ankle[1]),
                              1.0, C['shirt_sh'])
                part.details.append(sock)
        # the shoe from behind: its heel and sole
        # (its outline lies on the frame's bottom row, as the sprite's does)
        shoe_c = (ankle[0], min(ankle[1] + 1.3 * S, WASH_GROUND - 0.5 - 2.2 * S))
        part.blob(shoe_c, 3.3 * S, 2.2 * S, C['shoe'])

        def heel(s, c=shoe_c):
            s.hline(c[0] - 2.6 * S, c[0] + 2.4 * S, WASH_GROUND - 1, C['sole'])
            s.disc(c[0] - 1.0, c[1] - 0.8, 1.5, 0.9, C['shoe_hi'])
        part.details.append(heel)
        parts.append(part)
    for part in parts:
        part.draw(s)
    if p['jeans'] != 'on':
        boxer_shorts(s, hip_y)
    # arms first where they go forward into the machine, then the body
    shoulders = {-1: (cx - held.SHOULDER_X * S, sh_y + 1.4 * S), 1: (cx + held.SHOULDER_X * S, sh_y + 1.4 * S)}
    arms = []
    for side in (-1, 1):
        key = 'l_' if side < 0 else 'r_'
        sh = shoulders[side]
        elbow, hand = back_arm_default(sh, side)
        if p[key + 'elbow'] is not None:
            elbow = p[key + 'elbow']
        if p[key + 'hand'] is not None:
            hand = p[key + 'hand']
        sleeve = 'jacket' if p['jacket'] and not p['jacket_down'] else \
            ('lower' if p['jacket'] else 'shirt')
        arms.append(back_arm(sh, elbow, hand, sleeve, C))
    if bend > 0.5:
        for a in arms:
            a.draw(s)
    back_torso(s, hip_y, sh_y, p, C)
    head = (p['head'][0], p['head'][1] + bend * 13.0 * S)
    if bend <= 0.5:
        back_head(s, head, C)
        for a in arms:
            a.draw(s)
    else:
        back_head(s, head, C, hidden_below=sh_y - 0.5)
    if p['held']:
        bundle(s, p['held'])
    for k in range(p['bubbles']):
        bubble(s, *BUBBLES[k])


def boxer_shorts(s, hip_y):
    S = S_WASH
    cx = WASH_CX
    part = Part()
    body = [(cx - 6.4 * S, hip_y - 4.0 * S), (cx + 6.4 * S, hip_y - 4.0 * S), (cx + 7.0 * S, hip_y + 5.5 * S),
            (cx + 0.6 * S, hip_y + 5.0 * S), (cx, hip_y + 2.0 * S), (cx - 0.6 * S, hip_y + 5.0 * S),
            (cx - 7.0 * S, hip_y + 5.5 * S)]
    part.poly(body, BOXERS)

    def dots(s):
        s.poly([(cx + 3.6 * S, hip_y - 3.8 * S), (cx + 6.4 * S, hip_y - 3.8 * S), (cx + 7.0 * S, hip_y + 5.3 * S),
                (cx + 4.0 * S, hip_y + 5.1 * S)], HERO['shirt_sh'], inclusive=True)
        for dx, dy in ((-4.6, -1.0), (-1.5, 1.0), (2.0, -1.5), (4.5, 1.8), (-5.2, 3.2), (0.6, -2.6),
                       (-2.6, 3.6), (2.6, 3.0)):
            s.set(cx + dx * S, hip_y + dy * S, BOXER_DOT)
        s.hline(cx - 6.2 * S, cx + 6.2 * S, hip_y - 3.8 * S, BOXER_BAND)
    part.details.append(dots)
    part.draw(s)


def back_arm(shoulder, elbow, hand, sleeve, C):
    """An arm from behind: the jacket's sleeve, or the T-shirt's short
    sleeve and a bare arm."""
    S = S_WASH
    part = Part()
    wrist = lerp(elbow, hand, held.FOREARM / (held.FOREARM + 1.4))
    if sleeve == 'jacket':
        limb(part, shoulder, elbow, 4.6 * S, C['jacket_hi'], C['jacket'], C['jacket_sh'])
        limb(part, elbow, wrist, 4.1 * S, C['jacket_hi'], C['jacket'], C['jacket_sh'])

        def stripe(s):
            s.capsule(lerp(shoulder, elbow, 0.5), lerp(shoulder, elbow, 0.66), 4.6 * S, C['stripe'])
        part.details.append(stripe)
    else:
        limb(part, shoulder, elbow, 3.8 * S, C['skin_hi'], C['skin'], C['skin_sh'])
        limb(part, elbow, wrist, 3.4 * S, C['skin_hi'], C['skin'], C['skin_sh'])
        part.capsule(shoulder, lerp(shoulder, elbow, 0.45), 4.8 * S, C['shirt'])

        def sleeve_shade(s):
            s.capsule(lerp(shoulder, elbow, 0.1), lerp(shoulder, elbow, 0.42), 1.2, C['shirt_sh'])
        part.details.append(sleeve_shade)
        if sleeve == 'lower':
            # the jacket slid down the arms: its sleeves bunched round the forearms
            part.capsule(lerp(shoulder, elbow, 0.8), wrist, 4.6 * S, C['jacket'])

            def bunched(s):
                s.capsule(lerp(shoulder, elbow, 0.85), lerp(elbow, wrist, 0.3), 1.4, C['jacket_hi'])
                s.capsule(lerp(elbow, wrist, 0.35), lerp(elbow, wrist, 0.5), 4.4 * S, C['stripe'])
            part.details.append(bunched)
    part.blob(hand, 1.8 * S, 2.0 * S, C['skin'])
    return part


def back_torso(s, hip_y, sh_y, p, C):
    """The back: the jacket with its band, or the white T-shirt."""
    S = S_WASH
    cx = WASH_CX
    hem = hip_y - 1.0 * S
    top = sh_y - 0.6 * S

    def Y(u):
        """u units up from the hem, foreshortened when he bends forward."""
        return hem - (hem - top) * u
    part = Part()
    shirt = [(cx - 4.8 * S, hem + 0.5), (cx - 6.4 * S, Y(0.1)), (cx - 6.8 * S, Y(0.7)), (cx - 7.2 * S, Y(0.9)),
             (cx - 6.2 * S, top), (cx - 2.0 * S, top - 0.9 * S), (cx + 2.0 * S, top - 0.9 * S),
             (cx + 6.2 * S, top), (cx + 7.2 * S, Y(0.9)), (cx + 6.8 * S, Y(0.7)), (cx + 6.4 * S, Y(0.1)),
             (cx + 4.8 * S, hem + 0.5)]
    jacket = [(cx - 4.8 * S, hem), (cx - 6.6 * S, hem - 0.4 * S), (cx - 6.9 * S, Y(0.5)),
              (cx - 7.6 * S, Y(0.8)), (cx - 6.6 * S, top), (cx - 2.0 * S, top - 0.9 * S),
              (cx + 2.0 * S, top - 0.9 * S), (cx + 6.6 * S, top), (cx + 7.6 * S, Y(0.8)),
              (cx + 6.9 * S, Y(0.5)), (cx + 6.6 * S, hem - 0.4 * S), (cx + 4.8 * S, hem)]
    down = p['jacket_down']
    wearing = p['jacket']
    part.poly(shirt if not wearing or down > 0 else jacket, C['shirt'] if not wearing or down > 0 else C['jacket'])
    neck_top = top - 3.0 * S
    part.capsule((cx, top + 0.4 * S), (cx, neck_top), 3.8 * S, C['skin'])

    def shading(s):
        if not wearing or down > 0:
            # folds of the T-shirt, shade on the right
            s.poly([(cx + 4.2 * S, hem + 0.5), (cx + 6.4 * S, Y(0.1)), (cx + 6.8 * S, Y(0.7)),
                    (cx + 5.0 * S, Y(0.75)), (cx + 4.6 * S, Y(0.2))], C['shirt_sh'], inclusive=True)
            s.line((cx - 2.0 * S, Y(0.25)), (cx - 1.0 * S, Y(0.6)), C['shirt_sh'])
            s.line((cx + 1.6 * S, Y(0.2)), (cx + 2.4 * S, Y(0.5)), C['shirt_sh'])
        if wearing and down > 0:
            # the jacket slid off the shoulders: its collar across the small
            # of the back, the sleeves still on the forearms
            collar = Y(0.55 - 0.3 * down)
            low = [(x, max(y, collar)) for x, y in jacket]
            s.poly(low, C['jacket'], inclusive=True)
            s.poly([(cx + 4.4 * S, hem), (cx + 6.6 * S, hem - 0.4 * S), (cx + 7.0 * S, collar + 1),
                    (cx + 4.8 * S, collar + 1)], C['jacket_sh'], inclusive=True)
            s.capsule((cx - 6.8 * S, collar), (cx + 6.8 * S, collar), 1.4, C['jacket_hi'])
            s.capsule((cx - 6.4 * S, collar + 1.5), (cx + 6.4 * S, collar + 1.5), 1.0, C['jacket_sh'])
            s.capsule((cx - 6.2 * S, hem - 0.5), (cx + 6.2 * S, hem - 0.5), 1.2 * S, C['jacket_sh'])
        elif wearing:
            s.poly([(cx + 4.6 * S, hem), (cx + 6.6 * S, hem - 0.4 * S), (cx + 6.9 * S, Y(0.5)),
                    (cx + 7.6 * S, Y(0.8)), (cx + 6.6 * S, top), (cx + 5.2 * S, top + 0.2 * S),
                    (cx + 5.0 * S, Y(0.5))], C['jacket_sh'], inclusive=True)
            s.poly([(cx - 5.0 * S, top + 0.2 * S), (cx - 6.4 * S, top + 0.6 * S), (cx - 7.0 * S, Y(0.8)),
                    (cx - 6.2 * S, Y(0.5)), (cx - 4.8 * S, Y(0.5)), (cx - 4.8 * S, Y(0.8))], C['jacket_hi'],
                   inclusive=True)
            band = top + 6.5 * S * (hem - top) / (held.TORSO * S + 0.4 * S)
            s.rect(cx - 7.4 * S, band - 2.2 * S, 14.8 * S, 2.2 * S, C['stripe'])
            s.hline(cx - 7.0 * S, cx + 7.0 * S, band, C['stripe_sh'])
            s.capsule((cx - 6.2 * S, hem - 0.5), (cx + 6.2 * S, hem - 0.5), 1.2 * S, C['jacket_sh'])
            s.vline(cx, top + 1, hem - 2, C['jacket_sh'])
    part.details.append(shading)
    part.draw(s)


def back_head(s, head, C, hidden_below=None):
    S = S_WASH
    hx, hy = head
    part = Part()
    part.blob((hx - 4.4 * S, hy + 0.6 * S), 1.0 * S, 1.5 * S, C['skin'])
    part.blob((hx + 4.4 * S, hy + 0.6 * S), 1.0 * S, 1.5 * S, C['skin'])
    part.blob((hx, hy + 0.3 * S), 4.3 * S, 5.2 * S, C['skin'])
    hair = [(hx - 4.7 * S, hy + 1.8 * S), (hx - 4.9 * S, hy - 3.4 * S), (hx - 3.0 * S, hy - 6.0 * S),
            (hx, hy - 6.7 * S), (hx + 3.0 * S, hy - 6.0 * S), (hx + 4.9 * S, hy - 3.4 * S),
            (hx + 4.7 * S, hy + 1.8 * S), (hx + 3.4 * S, hy + 4.2 * S), (hx, hy + 4.9 * S),
            (hx - 3.4 * S, hy + 4.2 * S)]
    part.poly(hair, C['hair'])

    def shade(s):
        s.poly([(hx - 4.0 * S, hy - 2.6 * S), (hx - 2.6 * S, hy - 5.4 * S), (hx + 0.2 * S, hy - 6.0 * S),
                (hx - 0.4 * S, hy - 3.6 * S), (hx - 2.8 * S, hy - 1.6 * S)], C['hair_hi'], inclusive=True)
        s.poly([(hx + 4.4 * S, hy - 1.6 * S), (hx + 4.4 * S, hy + 1.8 * S), (hx + 3.2 * S, hy + 4.0 * S),
                (hx + 1.0 * S, hy + 4.6 * S), (hx + 2.8 * S, hy + 1.4 * S)], C['hair_sh'], inclusive=True)
    part.details.append(shade)
    if hidden_below is None:
        part.draw(s)
        return
    # bent over the machine: only the top of the head shows over the shoulders
    t = Canvas(fill=0)
    part.draw(t)
    for y in range(0, int(hidden_below)):
        for x in range(WASH_W):
            c = t.get(x, y)
            if c:
                s.set(x, y, c)


def bundle(s, where):
    """Clothes rolled up in a hand: the jacket (red) or the jeans (blue)."""
    kind, (x, y) = where
    cols = (HERO['jacket_sh'], HERO['jacket'], HERO['jacket_hi']) if kind == 'jacket' else \
        (HERO['jeans_sh'], HERO['jeans'], HERO['jeans_hi'])
    part = Part()
    part.blob((x, y + 3.5), 3.0, 5.0, cols[1])
    part.blob((x + 0.8, y + 7.5), 2.4, 2.6, cols[1])

    def folds(s):
        s.disc(x + 1.2, y + 4.5, 1.5, 3.4, cols[0])
        s.disc(x - 1.2, y + 2.5, 1.0, 2.0, cols[2])
        if kind == 'jacket':
            s.hline(x - 2, x + 2, y + 5, HERO['stripe'])
    part.details.append(folds)
    part.draw(s)
    s.disc(x, y, 1.9, 2.0, OUT)
    s.disc(x, y, 1.3, 1.4, HERO['skin'])


BUBBLES = [(8.0, 24.0, 1.6), (25.0, 18.0, 2.2), (5.0, 12.0, 1.2), (27.0, 6.0, 1.5), (12.0, 3.0, 2.0),
           (29.0, 30.0, 1.2), (3.0, 31.0, 1.4)]


def bubble(s, x, y, r):
    """A soap bubble from the machine: a light ring with a glint."""
    for yy in range(int(y - r) - 1, int(y + r) + 2):
        for xx in range(int(x - r) - 1, int(x + r) + 2):
            d = math.hypot(xx + 0.5 - x, yy + 0.5 - y)
            if abs(d - r) < 0.6:
                s.set(xx, yy, BUBBLE if xx + 0.5 < x + 0.3 else BUBBLE_SH)
    s.set(x - r * 0.4, y - r * 0.4, BUBBLE_HI)


def wash_frames():
    S = S_WASH
    cx = WASH_CX
    g = WASH_GROUND
    base = back_pose()
    sh_y = base['sh_y']
    hip_y = base['hip_y']
    knee_l, knee_r = (cx - 3.3 * S, g - 17.0 * S), (cx + 3.3 * S, g - 17.0 * S)
    poses = [
        # 0: standing at the machine
        back_pose(),
        # 1: the jacket slipping off the shoulders
        back_pose(jacket_down=1.0, l_elbow=(cx - 8.0 * S, sh_y + 9.0 * S), l_hand=(cx - 9.5 * S, hip_y + 1.0),
                  r_elbow=(cx + 8.0 * S, sh_y + 9.0 * S), r_hand=(cx + 9.5 * S, hip_y + 1.0)),
        # 2: jacket off, rolled up in his right hand
        back_pose(jacket=False, r_elbow=(cx + 9.0 * S, sh_y + 8.5 * S), r_hand=(cx + 12.0 * S, sh_y + 14.0 * S),
                  held=('jacket', (cx + 12.0 * S, sh_y + 14.0 * S))),
        # 3: bent over the machine, stuffing it in
        back_pose(jacket=False, bend=1.0, l_elbow=(cx - 6.0 * S, sh_y + 12.0 * S),
                  l_hand=(cx - 3.5 * S, sh_y + 13.0 * S), r_elbow=(cx + 6.0 * S, sh_y + 12.0 * S),
                  r_hand=(cx + 3.5 * S, sh_y + 13.0 * S)),
        # 4: the jeans pushed down to the knees
        back_pose(jacket=False, jeans='knees', l_hand=(cx - 4.5 * S, knee_l[1] + 1.0),
                  l_elbow=(cx - 8.0 * S, hip_y - 1.0), r_hand=(cx + 4.5 * S, knee_r[1] + 1.0),
                  r_elbow=(cx + 8.0 * S, hip_y - 1.0), sh_y=sh_y + 3.0, head=(cx, base['head'][1] + 3.0)),
        # 5: stepped out of them, the jeans in his right hand
        back_pose(jacket=False, jeans='off', r_elbow=(cx + 9.0 * S, sh_y + 8.5 * S),
                  r_hand=(cx + 12.0 * S, sh_y + 14.0 * S), held=('jeans', (cx + 12.0 * S, sh_y + 14.0 * S))),
        # 6: bent over the machine again
        back_pose(jacket=False, jeans='off', bend=1.0, l_elbow=(cx - 6.0 * S, sh_y + 12.0 * S),
                  l_hand=(cx - 3.5 * S, sh_y + 13.0 * S), r_elbow=(cx + 6.0 * S, sh_y + 12.0 * S),
                  r_hand=(cx + 3.5 * S, sh_y + 13.0 * S)),
        # 7: a coin into the slot, up on the right
        back_pose(jacket=False, jeans='off', r_elbow=(cx + 10.5 * S, sh_y + 6.5 * S),
                  r_hand=(cx + 13.0 * S, sh_y + 10.5 * S), bubbles=2),
        # 8: hands on his hips, waiting while the machine foams
        back_pose(jacket=False, jeans='off', l_elbow=(cx - 11.5 * S, sh_y + 9.0 * S),
                  l_hand=(cx - 6.5 * S, hip_y - 2.0), r_elbow=(cx + 11.5 * S, sh_y + 9.0 * S),
                  r_hand=(cx + 6.5 * S, hip_y - 2.0), bubbles=7),
    ]
    frames = []
    for p in poses:
        s = Canvas(fill=0)
        back_figure(s, p)
        frames.append(s)
    return frames


# ---------------------------------------------------------------------------

def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    layers = []
    for n, f in sorted(bicycle_frames().items()):
        s = Canvas(fill=0)
        place(s, f, BICYCLE_RECTS[n])
        layers.append(('frame-bicycle-%d' % n, row_paths(s, BICYCLE_RECTS[n])))
    for n, f in enumerate(wash_frames()):
        s = Canvas(fill=0)
        place(s, f, WASH_RECTS[n])
        layers.append(('frame-wash-%d' % n, row_paths(s, WASH_RECTS[n])))
    write_svg(os.path.join(out, 'fahrrada.svg'),
              generated('The bicycle ride and the washing.', 'fahrrada.py'), layers)


if __name__ == '__main__':
    main()
