"""The doll template: body geometry shared by every item, and the body parts.

The doll frame is 800 x 2000 units, x right, y down. The doll faces the
viewer, so her right side (arm, leg, sleeve "right") is on the left of the
picture (x < 400). Geometry is written once for the picture's right-hand side
(the doll's left) and mirrored about x = 400.

Body parts are white with a grey outline: the game multiplies them by the
skin tone, which turns the outline into a darker shade of the same skin.
"""

import contextlib
import math

from svgkit import (Shape, fill, line, mirror_x, smooth, sym, transform,
                    ellipse)

CX = 400.0
FRAME = (800, 2000)

SKIN_FILL = "#ffffff"
SKIN_LINE = "#a39aa6"
SKIN_DETAIL = "#d8d0da"

# ---------------------------------------------------------------- landmarks

HEAD_TOP = 58.0
HEAD_CHIN = 612.0
EYE_Y = 405.0
EYE_DX = 100.0             # eye centres at CX +- EYE_DX
BROW_Y = 322.0
NOSE_Y = 468.0
MOUTH_Y = 516.0
CHEEK_Y = 482.0
CHEEK_DX = 158.0
EAR = (656.0, 415.0)       # right-hand ear centre

NECK_HALF = 34.0
ANKLE_Y = 1832.0

# right-hand arm (the doll's left): shoulder, elbow, wrist
ARM_S = (512.0, 748.0)
ARM_E = (568.0, 948.0)
ARM_W = (606.0, 1128.0)
ARM_WIDTH = [(0.0, 80.0), (0.5, 68.0), (1.0, 56.0)]
ELBOW_T = 0.5
ARMPIT_T = 0.24            # below this the inner edge of the arm lies over the torso

# right-hand leg: hip to ankle
LEG_TOP = (456.0, 1030.0)
LEG_BOTTOM = (450.0, ANKLE_Y)
LEG_WIDTH = [(0.0, 112.0), (0.3, 96.0), (0.52, 84.0), (0.66, 88.0), (0.86, 72.0), (1.0, 66.0)]

TORSO_HALF = [  # right-hand half of the torso, top (under the neck) to bottom
    (400.0, 668.0), (450.0, 672.0), (494.0, 690.0), (518.0, 716.0), (528.0, 756.0),
    (516.0, 812.0), (504.0, 862.0), (496.0, 935.0), (504.0, 995.0), (512.0, 1040.0),
    (511.0, 1070.0), (498.0, 1102.0), (462.0, 1122.0), (400.0, 1130.0),
]


def lerp_knots(knots, t):
    if t <= knots[0][0]:
        return knots[0][1]
    for (t0, v0), (t1, v1) in zip(knots, knots[1:]):
        if t <= t1:
            u = (t - t0) / (t1 - t0)
            u = u * u * (3 - 2 * u)  # smooth step between knots
            return v0 + (v1 - v0) * u
    return knots[-1][1]


# ---------------------------------------------------------------- limbs

class Limb:
    """A limb along a quadratic centre curve through three points, with a width
    that follows knots. Positions outside 0..1 continue the end tangents."""

    def __init__(self, a, mid, b, widths):
        self.a, self.b = a, b
        self.c = (2 * mid[0] - (a[0] + b[0]) / 2, 2 * mid[1] - (a[1] + b[1]) / 2)
        self.widths = widths

    def centre(self, t):
        tt = min(max(t, 0.0), 1.0)
        u = 1 - tt
        p = (u * u * self.a[0] + 2 * tt * u * self.c[0] + tt * tt * self.b[0],
             u * u * self.a[1] + 2 * tt * u * self.c[1] + tt * tt * self.b[1])
        if t != tt:  # straight continuation past the ends
            d = self.direction(tt)
            L = self.length() * (t - tt)
            p = (p[0] + d[0] * L, p[1] + d[1] * L)
        return p

    def direction(self, t):
        t = min(max(t, 0.0), 1.0)
        dx = 2 * (1 - t) * (self.c[0] - self.a[0]) + 2 * t * (self.b[0] - self.c[0])
        dy = 2 * (1 - t) * (self.c[1] - self.a[1]) + 2 * t * (self.b[1] - self.c[1])
        n = math.hypot(dx, dy)
        return (dx / n, dy / n)

    def normal(self, t):
        d = self.direction(t)
        return (d[1], -d[0])  # points to the right-hand side of the picture for a limb going down

    def length(self):
        return math.hypot(self.b[0] - self.a[0], self.b[1] - self.a[1])

    def width(self, t):
        return lerp_knots(self.widths, t)

    def side(self, t, offset):
        """Point at position t, offset across the limb (positive: outer side)."""
        c, n = self.centre(t), self.normal(t)
        return (c[0] + n[0] * offset, c[1] + n[1] * offset)

    def edges(self, t0, t1, extra=0.0, n=9, widen=None, inner_extra=None):
        """Outer and inner edge points from t0 to t1; extra widens each side
        (inner_extra, if given, the inner side instead), widen(u) (u from 0 to 1
        along the piece) adds more on both."""
        inner_extra = extra if inner_extra is None else inner_extra
        outer, inner = [], []
        for i in range(n):
            t = t0 + (t1 - t0) * i / (n - 1)
            w = self.width(t) / 2 + (widen(i / (n - 1)) if widen else 0.0)
            outer.append(self.side(t, w + extra))
            inner.append(self.side(t, -w - inner_extra))
        return outer, inner

    def cap(self, t, half, towards):
        """Round end at position t: points from the inner edge round to the
        outer edge, bulging in direction `towards` (-1 back along the limb, +1 on)."""
        c, d, nrm = self.centre(t), self.direction(t), self.normal(t)
        pts = []
        for k in range(1, 6):
            a = math.pi * k / 6
            # from inner normal (-n) through +-d to outer normal (+n)
            v = (-nrm[0] * math.cos(a) + towards * d[0] * math.sin(a),
                 -nrm[1] * math.cos(a) + towards * d[1] * math.sin(a))
            pts.append((c[0] + v[0] * half, c[1] + v[1] * half))
        return pts

    def piece(self, t0, t1, extra=0.0, cap0=False, cap1=False, widen=None, n=9, inner_extra=None):
        """Closed outline of the part from t0 to t1 (optionally with round ends)."""
        outer, inner = self.edges(t0, t1, extra, n, widen, inner_extra)
        pts = list(outer)
        if cap1:
            h = self.width(t1) / 2 + extra + (widen(1.0) if widen else 0.0)
            pts += [p for p in reversed(self.cap(t1, h, +1))]
        pts += list(reversed(inner))
        if cap0:
            h = self.width(t0) / 2 + extra + (widen(0.0) if widen else 0.0)
            pts += self.cap(t0, h, -1)
        corners = not (cap0 or cap1)
        if corners:
            pts = [p + ("c",) if i in (0, n - 1, n, 2 * n - 1) else p for i, p in enumerate(pts)]
        return smooth(pts)

    def outline_open(self, t0, t1, extra=0.0, cap0=False, n=9, widen=None):
        """Outline strokes of a part whose far end (t1) is hidden under the next part."""
        outer, inner = self.edges(t0, t1, extra, n, widen)
        if cap0:
            h = self.width(t0) / 2 + extra + (widen(0.0) if widen else 0.0)
            pts = list(reversed(inner)) + self.cap(t0, h, -1) + outer
            return [smooth(pts, closed=False)]
        return [smooth(outer, closed=False), smooth(inner, closed=False)]


# ---------------------------------------------------------------- arm poses

class Pose:
    """An arm pose: the elbow and wrist of each arm, both written in the
    right-hand side's frame (the doll's right arm is drawn there and mirrored),
    and where each arm is drawn: with the body as today (None), in front of the
    clothes ("clothes", hands on the hips) or in front of the hair too ("hair",
    a raised arm)."""

    def __init__(self, name, right, left, front=(None, None)):
        self.name = name
        self.points = {"right": right, "left": left}
        self.front = dict(zip(SIDES, front))

    def arm(self, side):
        elbow, wrist = self.points[side]
        return Limb(ARM_S, elbow, wrist, ARM_WIDTH)


SIDES = ("right", "left")
REST = Pose("rest", (ARM_E, ARM_W), (ARM_E, ARM_W))
RAISED = ((626.0, 560.0), (664.0, 318.0))        # up beside the head
WAVING = ((640.0, 690.0), (676.0, 468.0))        # elbow out, forearm upright
ON_HIP = ((664.0, 900.0), (548.0, 1022.0))       # elbow out, fist on the hip
POSES = [
    REST,
    Pose("wave", WAVING, (ARM_E, ARM_W), front=("hair", None)),
    Pose("hips", ON_HIP, ON_HIP, front=("clothes", "clothes")),
    Pose("up", RAISED, RAISED, front=("hair", "hair")),
]
_pose = [REST]


@contextlib.contextmanager
def posed(pose):
    """Everything drawn inside the block follows the arms of `pose`."""
    _pose.append(pose)
    try:
        yield pose
    finally:
        _pose.pop()


def pose():
    return _pose[-1]


def arm(side):
    """The arm curve of one side in the current pose, in the right-hand frame."""
    return pose().arm(side)


def on_side(side, shapes):
    """Shapes drawn in the right-hand frame, put on the picture where that side's arm is."""
    return transform(shapes, mirror_x()) if side == "right" else shapes


def both_arms(draw):
    """(doll's right, doll's left) pictures of draw(limb), each from its own arm."""
    return tuple(on_side(side, draw(arm(side))) for side in SIDES)

LEG = Limb(LEG_TOP, ((LEG_TOP[0] + LEG_BOTTOM[0]) / 2 + 1, (LEG_TOP[1] + LEG_BOTTOM[1]) / 2),
           LEG_BOTTOM, LEG_WIDTH)


def leg_t(y):
    """Position along the leg at height y."""
    return (y - LEG_TOP[1]) / (LEG_BOTTOM[1] - LEG_TOP[1])


# ---------------------------------------------------------------- hands and feet

def hand_outline(limb):
    """Mitten hand with a thumb on the body side, at the wrist of a right-hand-frame arm."""
    d = limb.direction(1.0)
    nrm = limb.normal(1.0)
    w = limb.b
    local = [(-26, -4), (-32, 14), (-47, 29), (-48, 43), (-36, 50), (-32, 70), (-18, 94),
             (5, 101), (26, 86), (35, 55), (30, 19), (25, -4)]

    def place(v, u):
        return (w[0] + nrm[0] * v + d[0] * u, w[1] + nrm[1] * v + d[1] * u)
    return smooth([place(v, u) for v, u in local])


def hand_centre(side="left"):
    """The middle of one hand in the picture, in the current pose."""
    limb = arm(side)
    d = limb.direction(1.0)
    c = (limb.b[0] + d[0] * 50, limb.b[1] + d[1] * 50)
    return mirror_x()(c) if side == "right" else c


FOOT_HALF = [  # right-hand foot outline (the doll's left foot), seen from the front
    (420.0, 1822.0), (476.0, 1820.0), (500.0, 1848.0), (506.0, 1886.0), (490.0, 1920.0),
    (450.0, 1930.0), (408.0, 1922.0), (396.0, 1890.0), (404.0, 1848.0),
]


def foot_outline():
    return smooth(FOOT_HALF)


# ---------------------------------------------------------------- head

HEAD_HALF_PTS = [
    (400.0, HEAD_TOP), (508.0, 70.0), (596.0, 128.0), (643.0, 232.0), (652.0, 342.0),
    (643.0, 446.0), (607.0, 528.0), (540.0, 586.0), (468.0, 608.0), (400.0, HEAD_CHIN),
]


def head_outline():
    return smooth(sym(HEAD_HALF_PTS))


def ear_shapes(side):
    ex, ey = EAR
    shapes = [Shape(ellipse(ex, ey, 32, 44, -8), fill=SKIN_FILL, stroke=SKIN_LINE, width=6),
              line(smooth([(ex + 4, ey - 24), (ex + 14, ey - 2), (ex + 4, ey + 22)], closed=False),
                   SKIN_DETAIL, 6)]
    return shapes if side == 1 else transform(shapes, mirror_x())


# ---------------------------------------------------------------- body parts

def _skin(path):
    return fill(path, SKIN_FILL)


def _skin_line(path, width=6.0):
    return line(path, SKIN_LINE, width)


def _both(shapes_right):
    """(doll's right, doll's left) pictures from the right-hand-side drawing."""
    return transform(shapes_right, mirror_x()), shapes_right


def _upper_arm(limb):
    """The upper arm of a right-hand-frame arm. An arm that hangs flows into the
    torso: outline on the outer side and round the top of the shoulder, and on the
    inner side only below the armpit. A raised arm is a rounded piece of its own."""
    if limb.direction(0.0)[1] < 0.5:
        return [_skin(limb.piece(0.0, ELBOW_T + 0.06, cap0=True)),
                _skin_line(limb.outline_open(0.0, ELBOW_T + 0.04, cap0=True)[0])]
    outer, inner = limb.edges(0.0, ELBOW_T + 0.04)
    _, inner_low = limb.edges(ARMPIT_T, ELBOW_T + 0.04, n=6)
    shoulder = [(447.0, 672.0), (494.0, 688.0), (527.0, 707.0)]
    patch = shoulder + [outer[0] + ("c",), inner[0] + ("c",), (450.0, 720.0), (440.0, 690.0)]
    return [_skin(limb.piece(0.0, ELBOW_T + 0.06)), _skin(smooth(patch)),
            _skin_line(smooth(shoulder + outer, closed=False)),
            _skin_line(smooth(inner_low, closed=False))]


def _lower_arm(limb):
    return [_skin(limb.piece(ELBOW_T - 0.04, 1.02))] + \
        [_skin_line(p) for p in limb.outline_open(ELBOW_T - 0.04, 1.0)]


def _hand(limb):
    return [Shape(hand_outline(limb), fill=SKIN_FILL, stroke=SKIN_LINE, width=6)]


def body_parts():
    """List of (name, shapes) in drawing order, back to front."""
    parts = []

    # legs: open at the top (under the torso) and the ankle (under the foot)
    leg = [_skin(LEG.piece(-0.02, 1.01))] + [_skin_line(p) for p in LEG.outline_open(0.0, 1.0)]
    r, l = _both(leg)
    parts += [("rightLeg", r), ("leftLeg", l)]

    foot = [Shape(foot_outline(), fill=SKIN_FILL, stroke=SKIN_LINE, width=6)]
    r, l = _both(foot)
    parts += [("rightFoot", r), ("leftFoot", l)]

    # torso: outlined round the shoulders and sides, open along the bottom
    torso_fill = smooth(sym(TORSO_HALF))
    side = smooth(TORSO_HALF[1:11], closed=False)
    torso = [_skin(torso_fill), _skin_line(side), _skin_line(side.map(mirror_x()))]
    parts.append(("torso", torso))

    neck_half = [(400, 540), (NECK_HALF + 400, 540, "c"), (NECK_HALF + 399, 632),
                 (NECK_HALF + 413, 672, "c"), (400, 690)]
    neck_side = smooth([(434, 580), (433.5, 632), (447, 672)], closed=False)
    neck = [_skin(smooth(sym(neck_half))), _skin_line(neck_side),
            _skin_line(neck_side.map(mirror_x()))]
    parts.append(("neck", neck))

    # arms: upper arm over the lower arm, open at the elbow; hands over the wrists
    for name, pictures in (("UpperArm", both_arms(_upper_arm)), ("LowerArm", both_arms(_lower_arm)),
                           ("Hand", both_arms(_hand))):
        parts += [("right" + name, pictures[0]), ("left" + name, pictures[1])]

    nose = line(smooth([(391, NOSE_Y - 2), (400, NOSE_Y + 5), (409, NOSE_Y - 2)], closed=False),
                SKIN_LINE, 5)
    head = ear_shapes(0) + ear_shapes(1) + [
        Shape(head_outline(), fill=SKIN_FILL, stroke=SKIN_LINE, width=6), nose]
    parts.append(("head", head))
    return parts
