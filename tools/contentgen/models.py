"""Block models as Wavefront OBJ, built from boxes. A cell spans x and z from -0.5 to 0.5 and y
from 0 to 1. Files are ordinary OBJ: right-handed, counter-clockwise front faces; the engine mirrors
X when it loads them into its left-handed world, so the boxes below are given in the game's frame
and mirrored on writing (`game`).

A mirrored floor turns its models instead of mirroring them (the kind's Symmetry), so a model is
either the same under both mirrors or faces along +X with the two sides of Z alike (Symmetry 1).
The door is two cells tall and hinged at its origin: its leaf runs 13/16 of a cell along +X, which
the shift and the closing turn of a placed door lay across its opening.

Models of the "Prefabs" table are authored on atlas cell (0, 0) and moved to each material's cell
when the catalogue is built; models of "Items" are drawn on their own cell."""

INSET = 0.06  # of a cell, so that filtering never reaches the neighbouring cells


def box(x0, y0, z0, x1, y1, z1):
    return (x0, y0, z0, x1, y1, z1)


def game(boxes):
    """Boxes given in the game's left-handed frame, as OBJ boxes."""
    return [(-b[3], b[1], b[2], -b[0], b[4], b[5]) for b in boxes]


DOOR_LEAF = 0.8125  # Twice the door shift: the closed leaf spans its cell's opening evenly


def legs(x, z, top, t=0.05):
    return [box(sx * x - t, 0.0, sz * z - t, sx * x + t, top, sz * z + t) for sx in (-1, 1) for sz in (-1, 1)]


MODELS = {
    # Prefabs: a full step rising towards +X.
    "stairs": game([box(-0.5, 0.0, -0.5, 0.5, 0.5, 0.5), box(0.0, 0.5, -0.5, 0.5, 1.0, 0.5)]),
    # The back at +X: a chair faces -X.
    "chair": game([box(-0.28, 0.42, -0.28, 0.28, 0.5, 0.28), box(0.2, 0.5, -0.28, 0.28, 1.0, 0.28)] + legs(0.23, 0.23, 0.42)),
    "table": [box(-0.46, 0.7, -0.46, 0.46, 0.78, 0.46)] + legs(0.38, 0.38, 0.7, 0.06),
    # A plank leaf with three rails on both faces, alike at both ends.
    "door": game([box(0.0, 0.0, -0.09, DOOR_LEAF, 2.0, 0.0)]
                 + [box(0.0, y, -0.12, DOOR_LEAF, y + 0.1, 0.03) for y in (0.15, 0.95, 1.75)]),
    # Items.
    "glass": [box(-0.5, 0.0, -0.03, 0.5, 1.0, 0.03), box(-0.5, 0.0, -0.06, -0.44, 1.0, 0.06),
              box(0.44, 0.0, -0.06, 0.5, 1.0, 0.06), box(-0.5, 0.94, -0.06, 0.5, 1.0, 0.06),
              box(-0.5, 0.0, -0.06, 0.5, 0.06, 0.06)],
    "lamp": [box(-0.02, 0.62, -0.02, 0.02, 1.0, 0.02), box(-0.22, 0.45, -0.22, 0.22, 0.62, 0.22),
             box(-0.08, 0.36, -0.08, 0.08, 0.45, 0.08)],
    # Chests show their lock at +X.
    "chest": game([box(-0.3, 0.0, -0.4, 0.3, 0.42, 0.4), box(-0.32, 0.42, -0.42, 0.32, 0.6, 0.42),
                   box(0.32, 0.3, -0.06, 0.35, 0.5, 0.06)]),
    "golden_chest": game([box(-0.34, 0.0, -0.45, 0.34, 0.46, 0.45), box(-0.36, 0.46, -0.47, 0.36, 0.68, 0.47),
                          box(-0.37, 0.0, -0.3, 0.37, 0.7, -0.22), box(-0.37, 0.0, 0.22, 0.37, 0.7, 0.3),
                          box(0.36, 0.32, -0.07, 0.4, 0.54, 0.07)]),
    "cat_cage": [box(-0.45, 0.0, -0.45, 0.45, 0.08, 0.45), box(-0.45, 0.92, -0.45, 0.45, 1.0, 0.45),
                 box(-0.06, 1.0, -0.06, 0.06, 1.12, 0.06)]
                + [box(-0.45 + i * 0.15 - 0.02, 0.08, sz * 0.43 - 0.02, -0.45 + i * 0.15 + 0.02, 0.92, sz * 0.43 + 0.02)
                   for i in range(7) for sz in (-1, 1)]
                + [box(sx * 0.43 - 0.02, 0.08, -0.45 + i * 0.15 - 0.02, sx * 0.43 + 0.02, 0.92, -0.45 + i * 0.15 + 0.02)
                   for i in range(1, 6) for sx in (-1, 1)],
    "portal_frame": game([box(-0.5, 0.0, -0.5, 0.5, 0.75, 0.5), box(-0.2, 0.75, -0.2, 0.2, 0.85, 0.2),
                          box(0.44, 0.6, -0.5, 0.5, 0.7, 0.5)]),
}

# Each face: normal, and the two axes its texture follows (u axis, v axis).
FACES = [
    ((1, 0, 0), 2, 1), ((-1, 0, 0), 2, 1),
    ((0, 1, 0), 0, 2), ((0, -1, 0), 0, 2),
    ((0, 0, 1), 0, 1), ((0, 0, -1), 0, 1),
]


def _face_corners(b, normal):
    lo, hi = b[:3], b[3:]
    axis = [i for i in range(3) if normal[i] != 0][0]
    side = hi[axis] if normal[axis] > 0 else lo[axis]
    a1, a2 = [i for i in range(3) if i != axis]
    corners = []
    for s1, s2 in ((0, 0), (1, 0), (1, 1), (0, 1)):
        p = [0.0, 0.0, 0.0]
        p[axis] = side
        p[a1] = hi[a1] if s1 else lo[a1]
        p[a2] = hi[a2] if s2 else lo[a2]
        corners.append(tuple(p))
    # Counter-clockwise seen from outside.
    e1 = [corners[1][i] - corners[0][i] for i in range(3)]
    e2 = [corners[2][i] - corners[0][i] for i in range(3)]
    cross = (e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0])
    if sum(c * n for c, n in zip(cross, normal)) < 0:
        corners.reverse()
    return corners


def _uv(p, uaxis, vaxis, cell):
    def unit(value, axis):
        # x and z run from -0.5 to 0.5 across a cell, y from 0 to 1.
        return min(1.0, max(0.0, value + 0.5 if axis != 1 else value))

    u = unit(p[uaxis], uaxis)
    v = unit(p[vaxis], vaxis)
    return ((cell[0] + INSET + u * (1 - 2 * INSET)) / 32.0, (cell[1] + INSET + v * (1 - 2 * INSET)) / 32.0)


def obj_text(name, boxes, cell):
    lines = ["# " + name + " block model (tools/contentgen)", "o " + name]
    vs, vts, vns, fs = [], [], [], []
    tall = any(b[4] > 1.0 + 1e-9 for b in boxes)
    for b in boxes:
        for normal, uaxis, vaxis in FACES:
            corners = _face_corners(b, normal)
            vns.append(normal)
            n = len(vns)
            idx = []
            for p in corners:
                vs.append(p)
                # A two-cell model spreads one cell of texture over its height.
                q = (p[0], p[1] / 2.0 if tall else p[1], p[2])
                vts.append(_uv(q, uaxis, vaxis, cell))
                idx.append((len(vs), len(vts), n))
            fs.append((idx[0], idx[1], idx[2]))
            fs.append((idx[0], idx[2], idx[3]))
    fmt = lambda x: ("%.4f" % x).rstrip("0").rstrip(".") if abs(x) > 1e-9 else "0"
    lines += ["v %s %s %s" % tuple(fmt(c) for c in v) for v in vs]
    lines += ["vt %s %s" % tuple(("%.6f" % c) for c in vt) for vt in vts]
    lines += ["vn %d %d %d" % vn for vn in vns]
    lines += ["f " + " ".join("%d/%d/%d" % c for c in f) for f in fs]
    return "\n".join(lines) + "\n"


# Imposter hats (meshes of the imposter bundles), drawn on the hat texture's quarters.
HATS = {
    "crown": [box(-0.3, 0.0, -0.3, 0.3, 0.15, 0.3)] + [box(sx * 0.25 - 0.05, 0.15, sz * 0.25 - 0.05, sx * 0.25 + 0.05, 0.3, sz * 0.25 + 0.05)
                                                      for sx in (-1, 1) for sz in (-1, 1)],
    "tophat": [box(-0.35, 0.0, -0.35, 0.35, 0.04, 0.35), box(-0.22, 0.04, -0.22, 0.22, 0.45, 0.22)],
    "party_hat": [box(-0.2, 0.0, -0.2, 0.2, 0.15, 0.2), box(-0.13, 0.15, -0.13, 0.13, 0.3, 0.13), box(-0.06, 0.3, -0.06, 0.06, 0.45, 0.06)],
}


def hat_text(name, boxes, quarter):
    # A 64 x 64 texture of four quarters; as a 2 x 2 "atlas" the quarter is one of its cells.
    text = obj_text(name, boxes, (0, 0))
    out = []
    for line in text.splitlines():
        if line.startswith("vt "):
            u, v = (float(c) * 32.0 / 2.0 for c in line.split()[1:])
            u += (quarter % 2) * 0.5
            v += (quarter // 2) * 0.5
            line = "vt %.6f %.6f" % (u, v)
        out.append(line)
    return "\n".join(out) + "\n"
