"""The walking figures: a person, a cat, a cow and an imposter, each a set of parts (body, legs,
arms) hung at their joints so the game swings them, and the glow sphere around a character
figure. Figures face +z and stand on y = 0. The human parts are drawn on the skin sheets' bands
(64 x 64: face in rows 0-19, shirt in rows 20-43, trousers below); cats and cows wear an all-over
coat, so any part of their sheet will do."""

import math

from effects import Obj, _box

# Sheet boxes of the human skins.
FACE, HEAD = (16, 2, 48, 20), (2, 4, 12, 16)
SHIRT_FRONT, SHIRT = (16, 21, 48, 43), (2, 24, 12, 40)
SLEEVE, HAND = (50, 22, 62, 40), (4, 6, 10, 12)
LEGS = (8, 46, 28, 62)
DARK = (21, 9, 23, 11)  # Inside an eye: the sheet's darkest colour, for shoes and belt
HAIR = (22, 2, 42, 6)

# Coat boxes of the cat and cow sheets.
COAT, COAT2, COAT3 = (0, 0, 32, 32), (32, 0, 64, 32), (8, 36, 56, 60)


def _at(pivot, lo, hi):
    return tuple(a - p for a, p in zip(lo, pivot)), tuple(b - p for b, p in zip(hi, pivot))


def _part(name, pivot, boxes):
    o = Obj(name)
    for lo, hi, front, other, *top in boxes:
        lo, hi = _at(pivot, lo, hi)
        _box(o, lo, hi, front, other, top[0] if top else None)
    return o.text()


# Each figure: model kind, then its parts (name, pivot, boxes, children).
def _human():
    body = [((-0.23, 0.64, -0.13), (0.23, 1.14, 0.13), SHIRT_FRONT, SHIRT),
            ((-0.235, 0.64, -0.135), (0.235, 0.69, 0.135), DARK, DARK),
            ((-0.06, 1.14, -0.06), (0.06, 1.18, 0.06), HEAD, HEAD),
            ((-0.17, 1.18, -0.16), (0.17, 1.5, 0.16), FACE, HEAD),
            ((-0.18, 1.44, -0.17), (0.18, 1.54, 0.15), HAIR, HAIR)]
    parts = [("Body", (0.0, 0.0, 0.0), body, [])]
    for side, sx in (("L", -1), ("R", 1)):
        hip = (sx * 0.11, 0.66, 0.0)
        parts.append(("Leg" + side, hip, [((sx * 0.11 - 0.085, 0.08, -0.09), (sx * 0.11 + 0.085, 0.66, 0.09), LEGS, LEGS),
                                           ((sx * 0.11 - 0.09, 0.0, -0.1), (sx * 0.11 + 0.09, 0.08, 0.13), DARK, DARK)], []))
        x0, x1 = (0.23, 0.34) if sx > 0 else (-0.34, -0.23)
        shoulder = (sx * 0.285, 1.12, 0.0)
        parts.append(("Arm" + side, shoulder, [((x0, 0.72, -0.065), (x1, 1.12, 0.065), SLEEVE, SLEEVE),
                                                ((x0 + 0.005, 0.62, -0.055), (x1 - 0.005, 0.72, 0.055), HAND, HAND)], []))
    return "Human", parts


def _quadruped(length, width, leg, body_h, head, tail, extras):
    """A four-legged animal: body over legs of the given length, head at the front (+z)."""
    half_l, half_w = length / 2.0, width / 2.0
    body = [((-half_w, leg, -half_l), (half_w, leg + body_h, half_l), COAT, COAT2)] + head + tail + extras
    parts = [("Body", (0.0, 0.0, 0.0), body, [])]
    t = min(0.07, width * 0.28)
    for name, sx, sz in (("LegFL", -1, 1), ("LegFR", 1, 1), ("LegBL", -1, -1), ("LegBR", 1, -1)):
        x, z = sx * (half_w - t - 0.01), sz * (half_l - t - 0.03)
        parts.append((name, (x, leg, z), [((x - t, 0.0, z - t), (x + t, leg, z + t), COAT3, COAT3)], []))
    return parts


def _cat():
    head = [((-0.11, 0.3, 0.18), (0.11, 0.5, 0.36), COAT2, COAT),
            ((-0.1, 0.5, 0.25), (-0.04, 0.58, 0.31), COAT3, COAT3),
            ((0.04, 0.5, 0.25), (0.1, 0.58, 0.31), COAT3, COAT3),
            ((-0.035, 0.34, 0.36), (0.035, 0.39, 0.39), COAT3, COAT3)]
    tail = [((-0.025, 0.36, -0.42), (0.025, 0.41, -0.2), COAT3, COAT3),
            ((-0.025, 0.36, -0.45), (0.025, 0.6, -0.4), COAT3, COAT3)]
    return "Cat", _quadruped(0.44, 0.2, 0.22, 0.17, head, tail, [])


def _cow():
    head = [((-0.16, 0.66, 0.4), (0.16, 0.98, 0.66), COAT2, COAT),
            ((-0.13, 0.64, 0.64), (0.13, 0.8, 0.74), COAT3, COAT3),
            ((-0.26, 0.93, 0.5), (-0.16, 0.98, 0.55), COAT3, COAT3),
            ((0.16, 0.93, 0.5), (0.26, 0.98, 0.55), COAT3, COAT3),
            ((-0.24, 0.86, 0.48), (-0.16, 0.92, 0.56), COAT, COAT),
            ((0.16, 0.86, 0.48), (0.24, 0.92, 0.56), COAT, COAT)]
    tail = [((-0.025, 0.5, -0.48), (0.025, 0.86, -0.44), COAT3, COAT3)]
    udder = [((-0.09, 0.38, -0.1), (0.09, 0.44, 0.08), COAT3, COAT3)]
    return "Cow", _quadruped(0.86, 0.5, 0.45, 0.44, head, tail, udder)


def _imposter():
    plain = (0, 0, 64, 64)
    body = [((-0.25, 0.3, -0.2), (0.25, 0.95, 0.2), plain, plain),
            ((-0.22, 0.95, -0.17), (0.22, 1.02, 0.17), plain, plain)]
    legs = []
    for side, sx in (("L", -1), ("R", 1)):
        legs.append(("Leg" + side, (sx * 0.12, 0.3, 0.0), [((sx * 0.12 - 0.1, 0.0, -0.12), (sx * 0.12 + 0.1, 0.3, 0.12), plain, plain)], []))
    parts = [
        ("Hat", (0.0, 1.02, 0.0), [], []),
        ("Body", (0.0, 0.0, 0.0), body, legs),
        ("Backpack", (0.0, 0.0, 0.0), [((-0.18, 0.42, -0.31), (0.18, 0.82, -0.2), plain, plain)], []),
        ("Face", (0.0, 0.0, 0.0), [((-0.17, 0.62, 0.19), (0.17, 0.84, 0.26), plain, plain)], []),
    ]
    return "Imposter", parts


FIGURES = {"human": _human, "cat": _cat, "cow": _cow, "imposter": _imposter}
PREFABS = {"human": "_npcPrefab", "cat": "_catPrefab", "cow": "_cowPrefab", "imposter": "_imposterPrefab"}
MATERIALS = {
    ("imposter", "Hat"): {"Name": "imposter_hat", "Shader": "Keldrin/LitTextured", "MainTexture": "Textures/Skins/imposter/hats"},
    ("imposter", "Face"): {"Name": "imposter_visor", "Shader": "Keldrin/LitTextured", "Color": "#a8e2f5"},
    ("imposter", "Backpack"): {"Name": "imposter_backpack", "Shader": "Keldrin/LitTextured", "Color": "#9aa3ad"},
}


def glow_sphere_obj(rings=10, segments=20):
    """A sphere of radius 0.5 resting on y = 0; v follows the height, so the glow texture fades up."""
    o = Obj("glow_sphere")

    def point(i, j):
        a = math.pi * i / rings
        b = 2 * math.pi * j / segments
        n = (math.sin(a) * math.cos(b), -math.cos(a), math.sin(a) * math.sin(b))
        return (0.5 * n[0], 0.5 + 0.5 * n[1], 0.5 * n[2]), n

    for i in range(rings):
        for j in range(segments):
            corners = [point(i, j), point(i, j + 1), point(i + 1, j + 1), point(i + 1, j)]
            idx = [o.vertex(p, (u, min(1.0, max(0.0, 1.0 - p[1]))), n) for (p, n), u in
                   zip(corners, [j / segments, (j + 1) / segments, (j + 1) / segments, j / segments])]
            if i > 0:
                o.tri(idx[0], idx[1], idx[2])
            if i < rings - 1:
                o.tri(idx[0], idx[2], idx[3])
    return o.text()


def write_all(write_text):
    """Writes the part models; returns the scene's "Figures" section."""
    section = {}
    for model, make in FIGURES.items():
        kind, parts = make()

        def entries(items):
            out = []
            for name, pivot, boxes, children in items:
                path = "Models/Characters/%s_%s" % (model, name.lower())
                if model == "imposter" and name == "Hat":
                    path = "Models/Hats/crown"
                else:
                    write_text(path + ".obj", _part(model + "_" + name.lower(), pivot, boxes))
                entry = {"Name": name, "Mesh": path, "Pivot": [round(c, 4) for c in pivot]}
                if (model, name) in MATERIALS:
                    entry["Material"] = MATERIALS[(model, name)]
                if children:
                    # Children hang off their parent: their pivots are made relative to it.
                    entry["Parts"] = [dict(e, Pivot=[round(a - b, 4) for a, b in zip(e["Pivot"], pivot)]) for e in entries(children)]
                out.append(entry)
            return out

        section[PREFABS[model]] = {"Kind": kind, "Parts": entries(parts)}
    write_text("Models/Effects/glow_sphere.obj", glow_sphere_obj())
    section["_glowSpherePrefab"] = {"Mesh": "Models/Effects/glow_sphere",
                                    "Material": {"Name": "glow_sphere", "Shader": "Keldrin/Translucent",
                                                 "MainTexture": "Textures/Effects/glow", "Color": "#fff2b0b0"}}
    return section
