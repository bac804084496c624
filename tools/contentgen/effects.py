"""Models and textures of the tower's effects and stand-ins: the gold coin, the landing smoke puff,
the glow box around a tappable chest and the walking figure. Models are ordinary OBJ
(right-handed, counter-clockwise front faces), like the block models."""

import math

from softpaint import Paint, lerp, rgb, smoothstep
from png import Rng

# ---------------------------------------------------------------------------------------------
# OBJ writing


class Obj:
    def __init__(self, name):
        self.name = name
        self.vs, self.vts, self.vns, self.fs = [], [], [], []
        self.seen = {}

    def vertex(self, p, uv, n):
        """The index of a vertex: corners shared by fans and neighbouring quads are written once."""
        key = tuple(round(c, 6) for c in tuple(p) + tuple(uv) + tuple(n))
        if key not in self.seen:
            self.vs.append(p)
            self.vts.append(uv)
            self.vns.append(n)
            self.seen[key] = len(self.vs)
        return self.seen[key]

    def tri(self, a, b, c):
        """Three vertices, wound counter-clockwise seen from the side their normal points to."""
        p = [self.vs[k - 1] for k in (a, b, c)]
        e1 = [p[1][i] - p[0][i] for i in range(3)]
        e2 = [p[2][i] - p[0][i] for i in range(3)]
        cross = (e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0])
        if sum(x * n for x, n in zip(cross, self.vns[a - 1])) < 0:
            b, c = c, b
        self.fs.append((a, b, c))

    def quad(self, corners, uvs, normal):
        """Four corners in order around the quad, facing the normal."""
        i = [self.vertex(p, uv, normal) for p, uv in zip(corners, uvs)]
        self.tri(i[0], i[1], i[2])
        self.tri(i[0], i[2], i[3])

    def text(self):
        fmt = lambda x: ("%.4f" % x).rstrip("0").rstrip(".") if abs(x) > 5e-5 else "0"
        lines = ["# " + self.name + " model (tools/contentgen)", "o " + self.name]
        lines += ["v %s %s %s" % tuple(fmt(c) for c in v) for v in self.vs]
        lines += ["vt %.6f %.6f" % vt for vt in self.vts]
        lines += ["vn %s %s %s" % tuple(fmt(c) for c in vn) for vn in self.vns]
        lines += ["f " + " ".join("%d/%d/%d" % (k, k, k) for k in f) for f in self.fs]
        return "\n".join(lines) + "\n"


def _normalise(v):
    d = math.sqrt(sum(c * c for c in v)) or 1.0
    return tuple(c / d for c in v)


# ---------------------------------------------------------------------------------------------
# Gold coin: an upright disc about the z axis, centred on the origin. Its faces have a raised rim
# and a raised star; the texture's left half is the face as seen head-on (so the painted light
# follows the relief), the top right the milled edge, the bottom right the star's flanks.

COIN_R = 0.32         # Outer radius
COIN_T = 0.05         # Half the thickness at the rim
COIN_FIELD = 0.032    # Half the thickness of the field inside the rim
COIN_INNER = 0.255    # Inner radius of the rim
COIN_STAR = (0.17, 0.075)
COIN_SIDES = 40

GOLD = rgb("#f4c430")
GOLD_LIGHT = rgb("#fff4b8")
GOLD_DARK = rgb("#a8740a")
GOLD_DEEP = rgb("#6e4a05")


def _face_uv(x, y):
    # The face image fills the left half: a square of side 2 R.
    return (0.25 + x / (4 * COIN_R), 0.5 + y / (2 * COIN_R))


def _star(r_out, r_in):
    pts = []
    for k in range(10):
        a = math.pi / 2 + k * math.pi / 5
        r = r_out if k % 2 == 0 else r_in
        pts.append((r * math.cos(a), r * math.sin(a)))
    return pts


def coin_obj():
    o = Obj("coin")
    n = COIN_SIDES
    ring = [(math.cos(2 * math.pi * k / n), math.sin(2 * math.pi * k / n)) for k in range(n + 1)]
    for side in (1, -1):
        nz = (0.0, 0.0, float(side))
        for k in range(n):
            (c0, s0), (c1, s1) = ring[k], ring[k + 1]
            # Rim top: the flat ring from the inner radius to the edge.
            quad = [(COIN_INNER * c0, COIN_INNER * s0), (COIN_R * c0, COIN_R * s0), (COIN_R * c1, COIN_R * s1),
                    (COIN_INNER * c1, COIN_INNER * s1)]
            corners = [(x, y, side * COIN_T) for x, y in quad]
            uvs = [_face_uv(x, y) for x, y in quad]
            if side < 0:
                corners.reverse()
                uvs.reverse()
            o.quad(corners, uvs, nz)
            # Inner wall of the rim, down to the field, facing the centre.
            wall = [(COIN_INNER * c0, COIN_INNER * s0, side * COIN_FIELD), (COIN_INNER * c1, COIN_INNER * s1, side * COIN_FIELD),
                    (COIN_INNER * c1, COIN_INNER * s1, side * COIN_T), (COIN_INNER * c0, COIN_INNER * s0, side * COIN_T)]
            wuv = [_face_uv(COIN_INNER * 0.97 * c0, COIN_INNER * 0.97 * s0), _face_uv(COIN_INNER * 0.97 * c1, COIN_INNER * 0.97 * s1),
                   _face_uv(COIN_INNER * c1, COIN_INNER * s1), _face_uv(COIN_INNER * c0, COIN_INNER * s0)]
            inward = _normalise((-(c0 + c1), -(s0 + s1), 0.0))
            if side < 0:
                wall.reverse()
                wuv.reverse()
            o.quad(wall, wuv, inward)
            # The field, a fan from the centre.
            centre = o.vertex((0.0, 0.0, side * COIN_FIELD), _face_uv(0.0, 0.0), nz)
            a = o.vertex((COIN_INNER * c0, COIN_INNER * s0, side * COIN_FIELD), _face_uv(COIN_INNER * 0.97 * c0, COIN_INNER * 0.97 * s0), nz)
            b = o.vertex((COIN_INNER * c1, COIN_INNER * s1, side * COIN_FIELD), _face_uv(COIN_INNER * 0.97 * c1, COIN_INNER * 0.97 * s1), nz)
            if side > 0:
                o.tri(centre, a, b)
            else:
                o.tri(centre, b, a)
        # The star, raised from the field.
        star = _star(*COIN_STAR)
        top = side * (COIN_FIELD + 0.014)
        centre = o.vertex((0.0, 0.0, top), _face_uv(0.0, 0.0), nz)
        for k in range(10):
            (x0, y0), (x1, y1) = star[k], star[(k + 1) % 10]
            a = o.vertex((x0, y0, top), _face_uv(x0, y0), nz)
            b = o.vertex((x1, y1, top), _face_uv(x1, y1), nz)
            if side > 0:
                o.tri(centre, a, b)
            else:
                o.tri(centre, b, a)
            flank = [(x0, y0, side * COIN_FIELD), (x1, y1, side * COIN_FIELD), (x1, y1, top), (x0, y0, top)]
            out = _normalise((y1 - y0, -(x1 - x0), 0.0))
            fuv = [(0.55, 0.05), (0.95, 0.05), (0.95, 0.45), (0.55, 0.45)]
            if side < 0:
                flank.reverse()
                fuv.reverse()
            # The star's points run counter-clockwise, so (dy, -dx) points out of it.
            o.quad(flank, fuv, out)
    # The milled edge.
    for k in range(n):
        (c0, s0), (c1, s1) = ring[k], ring[k + 1]
        corners = [(COIN_R * c0, COIN_R * s0, -COIN_T), (COIN_R * c1, COIN_R * s1, -COIN_T),
                   (COIN_R * c1, COIN_R * s1, COIN_T), (COIN_R * c0, COIN_R * s0, COIN_T)]
        u0, u1 = 0.5 + 0.5 * k / n, 0.5 + 0.5 * (k + 1) / n
        uvs = [(u0, 0.55), (u1, 0.55), (u1, 0.95), (u0, 0.95)]
        o.quad(corners, uvs, _normalise((c0 + c1, s0 + s1, 0.0)))
    return o.text()


def coin_texture(path):
    width, height = 256, 128
    half = width // 2
    p = Paint(width, height, GOLD, 1.0)
    rng = Rng(4242)
    inner = COIN_INNER / COIN_R
    # The face, a square on the left (image rows run down, so y flips against the model's).
    for y in range(height):
        for x in range(half):
            fx = (x + 0.5) / half * 2 - 1
            fy = 1 - (y + 0.5) / height * 2
            r = math.hypot(fx, fy)
            # Light from the top left across the face, a soft sheen, a little hammered texture.
            light = 0.5 + 0.5 * (-fx * 0.55 + fy * 0.8)
            col = lerp(GOLD_DARK, GOLD, smoothstep(0.0, 0.75, light))
            col = lerp(col, GOLD_LIGHT, 0.55 * smoothstep(0.55, 1.0, light))
            if r > inner:
                t = (r - inner) / (1 - inner)
                # The rim: a rounded ridge, brightest on its crest, beaded along its middle.
                crest = math.sin(min(1.0, t) * math.pi)
                col = lerp(col, GOLD_LIGHT if light > 0.5 else GOLD, 0.45 * crest)
                bead = 0.5 + 0.5 * math.cos(math.atan2(fy, fx) * 48)
                if 0.45 < t < 0.8:
                    col = lerp(col, GOLD_DARK, 0.25 * bead)
            elif r > inner - 0.05:
                col = lerp(col, GOLD_DEEP, 0.5)
            col = tuple(min(1.0, c * (1.0 + rng.uniform(-0.025, 0.025))) for c in col)
            p.blend(x, y, col, 1.0)
    # The star: a drop shadow, then each point lit on one flank and shaded on the other.
    star = [((sx / COIN_R * 0.5 + 0.5) * half, (0.5 - sy / COIN_R * 0.5) * height) for sx, sy in _star(*COIN_STAR)]
    p.polygon([(x + 1.5, y + 1.5) for x, y in star], GOLD_DEEP, 0.5)
    p.polygon(star, lerp(GOLD, GOLD_LIGHT, 0.45))
    cx, cy = half / 2.0, height / 2.0
    for k in range(0, 10, 2):
        tip, left, right = star[k], star[(k - 1) % 10], star[(k + 1) % 10]
        p.polygon([(cx, cy), tip, right], GOLD_LIGHT, 0.3)
        p.polygon([(cx, cy), left, tip], GOLD_DARK, 0.25)
    # The milled edge (top right): fine ridges, brightest along the middle of the edge.
    for y in range(half // 2):
        for x in range(half, width):
            ridge = 0.5 + 0.5 * math.sin((x - half) * math.pi * 2 * 40 / half)
            across = 1 - abs(y - half / 4.0) / (half / 4.0)
            p.blend(x, y, lerp(GOLD_DARK, GOLD_LIGHT, 0.25 + 0.6 * ridge * max(0.0, across) ** 0.3), 1.0)
    # The star's flanks (bottom right).
    p.rect(half, half // 2, width, height, lerp(GOLD, GOLD_DARK, 0.35))
    p.write(path)


# ---------------------------------------------------------------------------------------------
# Smoke puff: a soft cloud, lit from above, fading out at its edges. Drawn on a billboard.

def smoke_texture(path):
    size = 128
    p = Paint(size, size, (1.0, 1.0, 1.0), 0.0)
    rng = Rng(909)
    blobs = [(64.0, 70.0, 28.0)]
    for k in range(8):
        a = k * 2 * math.pi / 8 + rng.uniform(-0.25, 0.25)
        blobs.append((64 + 33 * math.cos(a) * rng.uniform(0.75, 1.0), 68 + 24 * math.sin(a) * rng.uniform(0.75, 1.0),
                      rng.uniform(14, 21)))
    light = (-0.45, -0.65, 0.62)
    for y in range(size):
        for x in range(size):
            # The nearest surface of the ball the pixel lies on: its height gives the shading.
            best, normal = 0.0, (0.0, 0.0, 1.0)
            for bx, by, br in blobs:
                dx, dy = (x + 0.5 - bx) / br, (y + 0.5 - by) / br
                d2 = dx * dx + dy * dy
                if d2 < 1.0:
                    h = math.sqrt(1.0 - d2)
                    if h * br > best:
                        best, normal = h * br, (dx, dy, h)
            if best <= 0.0:
                continue
            lit = max(0.0, sum(n * l for n, l in zip(normal, light)))
            col = lerp(rgb("#a9aeb8"), rgb("#ffffff"), smoothstep(0.05, 0.9, lit + rng.uniform(-0.03, 0.03)))
            alpha = smoothstep(0.0, 0.45, normal[2]) * 0.95
            p.blend(x, y, col, alpha)
    p.write(path)


# ---------------------------------------------------------------------------------------------
# Glow box: four walls around a chest, each facing both ways, with a light that rises from the
# floor and fades out (the texture's v runs up the wall).

GLOW_HALF = 0.56
GLOW_HEIGHT = 1.1


def glow_box_obj():
    o = Obj("glow_box")
    h, g = GLOW_HALF, GLOW_HEIGHT
    walls = [  # bottom-left, bottom-right corners seen from outside, outward normal
        ((-h, 0, h), (h, 0, h), (0, 0, 1)),
        ((h, 0, h), (h, 0, -h), (1, 0, 0)),
        ((h, 0, -h), (-h, 0, -h), (0, 0, -1)),
        ((-h, 0, -h), (-h, 0, h), (-1, 0, 0)),
    ]
    for a, b, n in walls:
        corners = [a, b, (b[0], g, b[2]), (a[0], g, a[2])]
        uvs = [(0.0, 0.0), (1.0, 0.0), (1.0, 1.0), (0.0, 1.0)]
        o.quad(corners, uvs, tuple(float(c) for c in n))
        o.quad(list(reversed(corners)), list(reversed(uvs)), tuple(-float(c) for c in n))
    return o.text()


def glow_texture(path):
    size = 64
    p = Paint(size, size, rgb("#ffd75a"), 0.0)
    for y in range(size):
        v = 1.0 - (y + 0.5) / size   # 0 at the floor
        for x in range(size):
            u = (x + 0.5) / size
            rays = 0.75 + 0.25 * math.sin(u * math.pi * 6) ** 2
            alpha = (1.0 - smoothstep(0.0, 1.0, v)) ** 1.6 * rays
            # Soft towards the corners of the box, so the walls do not show their edges.
            alpha *= smoothstep(0.0, 0.12, u) * smoothstep(0.0, 0.12, 1.0 - u)
            col = lerp(rgb("#fff6c8"), rgb("#ffb627"), smoothstep(0.0, 0.8, v))
            p.blend(x, y, col, alpha * 0.9)
    p.write(path)


# ---------------------------------------------------------------------------------------------
# Walking figure: a blocky person 1.5 units tall facing +z, on the skin sheets' layout (64 x 64:
# face in rows 0-19 with the eyes at x 20-23 and 40-43, shirt in rows 20-43, trousers below).

def _rect_uv(x0, y0, x1, y1):
    """Pixel box of the 64 x 64 skin sheet (rows down) to texture coordinates (v up)."""
    return ((x0 / 64.0, 1 - y1 / 64.0), (x1 / 64.0, 1 - y1 / 64.0), (x1 / 64.0, 1 - y0 / 64.0), (x0 / 64.0, 1 - y0 / 64.0))


def _box(o, lo, hi, front, other, top=None):
    """A box; front is the sheet box drawn on its +z face, other on the rest (top on +y if given)."""
    x0, y0, z0 = lo
    x1, y1, z1 = hi
    faces = [
        ((0, 0, 1), [(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)], front),
        ((0, 0, -1), [(x1, y0, z0), (x0, y0, z0), (x0, y1, z0), (x1, y1, z0)], other),
        ((1, 0, 0), [(x1, y0, z1), (x1, y0, z0), (x1, y1, z0), (x1, y1, z1)], other),
        ((-1, 0, 0), [(x0, y0, z0), (x0, y0, z1), (x0, y1, z1), (x0, y1, z0)], other),
        ((0, 1, 0), [(x0, y1, z1), (x1, y1, z1), (x1, y1, z0), (x0, y1, z0)], top or other),
        ((0, -1, 0), [(x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1)], other),
    ]
    for n, corners, uv in faces:
        o.quad(corners, _rect_uv(*uv), tuple(float(c) for c in n))


def figure_obj():
    o = Obj("figure")
    face, head = (16, 2, 48, 20), (2, 4, 12, 16)
    shirt_front, shirt = (16, 21, 48, 43), (2, 24, 12, 40)
    sleeve, hand = (50, 22, 62, 40), (4, 6, 10, 12)
    legs = (8, 46, 28, 62)
    dark = (21, 9, 23, 11)  # Inside an eye: the sheet's darkest colour, for shoes and belt
    for sx in (-1, 1):
        _box(o, (sx * 0.11 - 0.085, 0.08, -0.09), (sx * 0.11 + 0.085, 0.66, 0.09), legs, legs)
        _box(o, (sx * 0.11 - 0.09, 0.0, -0.1), (sx * 0.11 + 0.09, 0.08, 0.13), dark, dark)
    _box(o, (-0.23, 0.64, -0.13), (0.23, 1.14, 0.13), shirt_front, shirt)
    _box(o, (-0.235, 0.64, -0.135), (0.235, 0.69, 0.135), dark, dark)
    for sx in (-1, 1):
        x0, x1 = (0.23, 0.34) if sx > 0 else (-0.34, -0.23)
        _box(o, (x0, 0.72, -0.065), (x1, 1.12, 0.065), sleeve, sleeve)
        _box(o, (x0 + 0.005, 0.62, -0.055), (x1 - 0.005, 0.72, 0.055), hand, hand)
    _box(o, (-0.06, 1.14, -0.06), (0.06, 1.18, 0.06), head, head)
    _box(o, (-0.17, 1.18, -0.16), (0.17, 1.5, 0.16), face, head)
    return o.text()
