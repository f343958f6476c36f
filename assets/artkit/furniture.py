"""Furniture that stands in two rooms: what the player buys in the furniture
store is what then stands at home, drawn by one function for both places.

The armchair 'Christoph Columbus' is a rattan peacock chair: a round fan
back with cane ribs fanning out from the seat and a row of open diamonds
under its rim, rolled arms, a green linen cushion and an hourglass foot.
The living room's old armchair is the same chair worn out: a hole broken
through the back, the cushion split, the cane grey with age."""

from .paint import BLOND, LEAF, Canvas, Mask, Noise, OUTLINE, STONE, WARM_DK, WOOD, darker, tone

_WEAR = Noise(149, 3.0, 2)


class _Box:
    """Points of a chair drawn in a box (x, y, w, h): u across, v down, both
    0..1, so that the chair fills every rectangle it is given."""

    def __init__(self, rect):
        self.x0, self.y0, self.w, self.h = rect

    def p(self, u, v):
        return self.x0 + u * self.w, self.y0 + v * self.h

    def uv(self, x, y):
        return (x + 0.5 - self.x0) / self.w, (y + 0.5 - self.y0) / self.h

    def poly(self, pts):
        return Mask.poly([self.p(u, v) for u, v in pts])

    def ellipse(self, cu, cv, ru, rv):
        x, y = self.p(cu, cv)
        return Mask.ellipse(x, y, ru * self.w, rv * self.h)


def _inset(rect):
    """The box a chair is drawn in: its rectangle less one pixel all round,
    where the outline goes."""
    x, y, w, h = rect
    return x + 1, y + 1, w - 2, h - 2


def _weave(x, y, base):
    """Rattan in a basket weave: light and shadowed strands in turn."""
    v = base + (0.9 if (x + y) % 4 < 2 else -0.3) + (0.5 if (x - y) % 4 == 0 else 0.0)
    return tone(BLOND, v, x, y)


def columbus_chair(rect):
    """The armchair filling rect, on a transparent canvas with its outline."""
    b = _Box(_inset(rect))
    cv = Canvas(clip=rect)

    def lit(x, y, base):
        u, v = b.uv(x, y)
        return base + (0.5 - u) * 1.4 - v * 0.6

    # the fan back with its cane ribs fanning out from the seat
    back = b.ellipse(0.5, 0.34, 0.47, 0.34) & b.poly([(0, 0), (1, 0), (1, 0.52), (0, 0.52)])
    hub = b.p(0.5, 0.56)
    for x, y in back:
        cv.set(x, y, _weave(x, y, lit(x, y, 4.0)))
    for k in range(-4, 5):
        tip = b.p(0.5 + 0.5 * k / 4.6, 0.0 + abs(k) * 0.045)
        for x, y in Mask.line(hub, tip, 1.0):
            if (x, y) in back:
                cv.set(x, y, tone(WOOD, lit(x, y, 3.4), x, y))
    # the cane rim, bound every few pixels
    rim = b.ellipse(0.5, 0.34, 0.49, 0.36) - b.ellipse(0.5, 0.34, 0.44, 0.31)
    for x, y in rim:
        if b.uv(x, y)[1] <= 0.53:
            cv.set(x, y, tone(WOOD, lit(x, y, 3.6) + (1.8 if (x + y) % 5 == 0 else 0), x, y))
    # the open diamonds under the rim, along an arc
    for k in range(-3, 4):
        u = 0.5 + k * 0.11
        v = 0.13 + (k * 0.11) ** 2 * 0.9
        cx, cy = b.p(u, v)
        for dx, dy in ((0, -1), (-1, 0), (0, 0), (1, 0), (0, 1)):
            cv.set(cx + dx, cy + dy, WARM_DK + 1 if (dx, dy) != (0, -1) else WARM_DK + 3)
        cv.set(cx, cy + 2, tone(BLOND, 6.5, cx, cy))
    # the rolled arms with a curl at the front
    for side in (0, 1):
        u0, u1 = (0.0, 0.2) if side == 0 else (0.8, 1.0)
        arm = b.poly([(u0 + 0.02, 0.42), (u1, 0.46), (u1, 0.68), (u0 + 0.03, 0.66)])
        for x, y in arm:
            cv.set(x, y, _weave(x, y, lit(x, y, 3.6) - (0.8 if side else 0)))
        for x, y in arm.side(1 - 2 * side, 0) | arm.side(0, 1):
            cv.set(x, y, tone(WOOD, 2.4, x, y))
        curl = b.ellipse((u0 + u1) / 2 + 0.01, 0.47, 0.1, 0.055)
        for x, y in curl:
            cv.set(x, y, tone(WOOD, lit(x, y, 4.4), x, y))
        for x, y in curl.edge():
            cv.set(x, y, tone(WOOD, 2.2, x, y))
        eye = b.p((u0 + u1) / 2 + 0.01, 0.47)
        cv.set(eye[0], eye[1], WOOD + 2)
        cv.set(eye[0] - 1, eye[1] - 1, WOOD + 7)
    # the seat's woven apron, then the cushion on it
    apron = b.poly([(0.14, 0.56), (0.86, 0.56), (0.84, 0.68), (0.16, 0.68)])
    for x, y in apron:
        cv.set(x, y, _weave(x, y, lit(x, y, 3.4)))
    for x, y in apron.side(0, 1):
        cv.set(x, y, tone(WOOD, 2.6, x, y))
    cush = b.ellipse(0.5, 0.54, 0.34, 0.055) | b.poly([(0.17, 0.54), (0.83, 0.54), (0.82, 0.62), (0.18, 0.62)])
    for x, y in cush:
        u, v = b.uv(x, y)
        cv.set(x, y, tone(LEAF, 4.4 + (0.5 - u) * 1.6 - (v - 0.5) * 12, x, y))
    for x, y in cush.side(0, -1):
        cv.set(x, y, LEAF + 6)
    for x, y in cush.side(0, 1):
        cv.set(x, y, LEAF + 1)
    # the hourglass foot on its cane ring
    foot = b.poly([(0.24, 0.68), (0.76, 0.68), (0.62, 0.8), (0.78, 0.95), (0.22, 0.95), (0.38, 0.8)])
    for x, y in foot:
        cv.set(x, y, _weave(x, y, lit(x, y, 3.2)))
    ring = b.poly([(0.2, 0.94), (0.8, 0.94), (0.82, 1.0), (0.18, 1.0)])
    for x, y in ring:
        cv.set(x, y, tone(WOOD, lit(x, y, 4.4), x, y))
    waist = b.p(0.5, 0.8)
    for x in range(int(waist[0] - 0.12 * b.w), int(waist[0] + 0.12 * b.w) + 1):
        if cv.get(x, waist[1]) is not None:
            cv.set(x, waist[1], tone(WOOD, 3.8, x, waist[1]))
    cv.outline(OUTLINE)
    return cv


def columbus_worn(chair, rect, damage):
    """The wear of the old chair inside the damage rectangle, laid over the
    chair as it was drawn in rect: the cane grey and dull, a hole broken
    through the back with snapped strands round it, the cushion split with
    its stuffing coming out and a dark stain."""
    b = _Box(_inset(rect))
    piece = Canvas(clip=damage)
    dx0, dy0, dw, dh = damage
    for y in range(dy0, dy0 + dh):
        for x in range(dx0, dx0 + dw):
            c = chair.get(x, y)
            if c is None or c == OUTLINE:
                continue
            # the wear thins out toward the rectangle's edges, so that no
            # edge of the piece shows on the chair
            edge = min(x - dx0, dx0 + dw - 1 - x, y - dy0, dy0 + dh - 1 - y)
            if _WEAR(x, y) < 0.75 - min(edge, 4) * 0.08:
                continue
            if c in BLOND or c in WOOD:
                level = c % 8 - 1.0 + (_WEAR(x * 2, y) - 0.5) * 1.5
                piece.set(x, y, tone(STONE, level, x, y) if _WEAR(x, y) > 0.5 else darker(c, 2))
            elif c in LEAF:
                piece.set(x, y, tone(LEAF, c % 8 - 2.2, x, y) if _WEAR(x * 2, y) > 0.35 else darker(c, 3))
    # the hole through the back: dark, ragged, strands sticking into it
    hx, hy = b.p(0.47, 0.38)
    hole = Mask.ellipse(hx, hy, 0.13 * b.w, 0.075 * b.h) | Mask.ellipse(hx + 3, hy + 2, 0.07 * b.w, 0.05 * b.h)
    for x, y in hole:
        piece.set(x, y, WARM_DK + 1 if (x + 2 * y) % 5 else WARM_DK + 2)
    for x, y in hole.side(0, 1):
        piece.set(x, y, WARM_DK + 4)
    for (ax, ay), (qx, qy) in (((-6, -3), (-2, -1)), ((-5, 2), (-1, 0)), ((6, -3), (2, 0)), ((5, 3), (2, 1)),
                               ((0, -5), (0, -1)), ((-2, 4), (-1, 1)), ((2, -5), (3, -1)), ((8, 1), (4, 1))):
        for x, y in Mask.line((hx + ax, hy + ay), (hx + qx, hy + qy), 0.8):
            piece.set(x, y, tone(BLOND, 5.8, x, y))
    # a snapped rib hanging loose on the left
    for x, y in Mask.line(b.p(0.27, 0.3), b.p(0.22, 0.44), 0.8):
        piece.set(x, y, tone(WOOD, 3.0, x, y))
    # the split cushion: stuffing bulging out, a stain beside it
    sx, sy = b.p(0.44, 0.545)
    for lx, ly, rx, ry in ((sx - 3, sy, 3.0, 1.4), (sx + 2, sy - 0.5, 3.2, 1.6), (sx + 6, sy, 2.2, 1.2)):
        piece.disc(lx, ly, rx, ry, 124)
        piece.disc(lx - 0.4, ly - 0.5, rx - 1.0, ry - 0.6, 126)
    for x in range(int(sx - 6), int(sx + 9)):
        if piece.get(x, sy + 2) is not None or chair.get(x, sy + 2) is not None:
            piece.set(x, sy + 2, OUTLINE)
    tx, ty = b.p(0.7, 0.55)
    for x, y in Mask.ellipse(tx, ty, 2.6, 1.2):
        if chair.get(x, y) is not None:
            piece.set(x, y, WOOD + 1 if (x + y) % 2 else WARM_DK + 4)
    return piece
