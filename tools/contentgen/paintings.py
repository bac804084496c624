"""The painting texture: 8 x 8 cells of 64 pixels. Cells 0 to 62 are framed pictures, picture p in
cell (p mod 8, p div 8) with rows counted from the bottom of the image; cell (7, 7), the top
right, is the wood that covers a painting's edges. Nine subjects in seven variations each."""

import math

from softpaint import Paint, lerp, rgb, smoothstep
from png import Rng

CELL = 64
CELLS = 8
FRAME = 5
PICTURES = 63

FRAMES = [  # face, light edge, dark edge
    (rgb("#c9a13b"), rgb("#f6df8a"), rgb("#7a5a14")),   # gilt
    (rgb("#4b2e1c"), rgb("#7b5136"), rgb("#24150c")),   # walnut
    (rgb("#b48652"), rgb("#dcb483"), rgb("#74522c")),   # oak
    (rgb("#262626"), rgb("#555555"), rgb("#0d0d0d")),   # black
    (rgb("#ece6da"), rgb("#ffffff"), rgb("#a9a092")),   # white
]


def _sky(p, top, bottom, horizon):
    for y in range(p.height):
        c = lerp(top, bottom, min(1.0, y / float(max(1, horizon))))
        for x in range(p.width):
            p.blend(x, y, c, 1.0)


def _hills(p, rng, base, level, amp, waves, darken=0.0):
    phase = [rng.uniform(0, 6.28) for _ in range(3)]
    freq = [rng.uniform(0.05, 0.09), rng.uniform(0.12, 0.2), rng.uniform(0.3, 0.45)]
    weights = [1.0, 0.45, 0.15][:waves]

    def h(x):
        return level - amp * sum(w * math.sin(f * x + ph) for w, f, ph in zip(weights, freq, phase))

    def colour(x, y, top):
        f = min(1.0, (y - top) / 14.0)
        return lerp(base, tuple(c * (0.72 - darken) for c in base), f)

    p.ridge(0, p.width, h, p.height, colour)


def landscape(p, rng):
    palettes = [("#6db3f2", "#d8efff"), ("#f7b267", "#fde8c8"), ("#8fd3f4", "#fefefe"), ("#a18cd1", "#fbc2eb")]
    top, bottom = palettes[rng.int(0, len(palettes))]
    _sky(p, rgb(top), rgb(bottom), 34)
    p.disc(rng.uniform(12, 42), rng.uniform(8, 14), 5.0, rgb("#fff4c2"))
    peaks = [rgb("#6f7fa0"), rgb("#7d6f9a"), rgb("#5f8a8b")][rng.int(0, 3)]
    _hills(p, rng, peaks, 30, 9, 3)
    _hills(p, rng, rgb("#5c8f4e"), 38, 4, 2)
    p.rect(0, 45, p.width, p.height, rgb("#5d97c9"), 0.9)
    for i in range(4):
        p.rect(rng.uniform(4, 44), 47 + i * 1.7, rng.uniform(52, 58) if i == 0 else rng.uniform(8, 50), 47.6 + i * 1.7, rgb("#bfe1ff"), 0.5)


def seascape(p, rng):
    evening = rng.int(0, 2)
    top, bottom = (rgb("#ff9a5a"), rgb("#ffe3a3")) if evening else (rgb("#4aa3df"), rgb("#cdeeff"))
    _sky(p, top, bottom, 30)
    sun = (rng.uniform(14, 40), rng.uniform(14, 22))
    p.disc(sun[0], sun[1], 6.0, rgb("#fff1b0") if evening else rgb("#ffffff"))
    for i in range(3):
        cx, cy = rng.uniform(4, 50), rng.uniform(5, 16)
        for k in range(3):
            p.disc(cx + k * 4, cy - (k == 1) * 2, 3.4, rgb("#ffffff"), 0.85)
    sea = rgb("#2e6fb0") if not evening else rgb("#5a4a8a")
    for y in range(30, p.height):
        c = lerp(lerp(sea, rgb("#9ad0f0"), 0.35), sea, (y - 30) / 24.0)
        for x in range(p.width):
            p.blend(x, y, c, 1.0)
    for y in range(31, p.height, 3):
        w = 2 + (y - 30) * 0.3
        p.rect(sun[0] - w, y, sun[0] + w, y + 1, rgb("#fff1b0"), 0.55)
    bx = rng.uniform(8, 34)
    p.polygon([(bx, 40), (bx + 14, 40), (bx + 11, 44), (bx + 3, 44)], rgb("#6b3b1f"))
    p.polygon([(bx + 7, 39), (bx + 7, 24), (bx + 15, 39)], rgb("#fafafa"))
    p.polygon([(bx + 6, 39), (bx + 6, 28), (bx + 1, 39)], rgb("#e8e0d0"))


def sunset(p, rng):
    tops = [("#2b1055", "#d53369", "#f7b267"), ("#0f2027", "#c94b4b", "#f9d976"), ("#355c7d", "#c06c84", "#f8b195")]
    a, b, c = (rgb(t) for t in tops[rng.int(0, len(tops))])
    for y in range(p.height):
        t = y / 40.0
        col = lerp(a, b, min(1.0, t * 2)) if t < 0.5 else lerp(b, c, min(1.0, (t - 0.5) * 2))
        for x in range(p.width):
            p.blend(x, y, col, 1.0)
    p.disc(rng.uniform(16, 38), 33, 9.0, rgb("#ffe8a0"))
    _hills(p, rng, rgb("#3a1f4a"), 36, 5, 2, 0.3)
    _hills(p, rng, rgb("#1d0f26"), 44, 4, 3, 0.3)
    for i in range(rng.int(2, 5)):
        x, y = rng.uniform(6, 48), rng.uniform(6, 20)
        p.rect(x - 2, y, x, y + 0.8, rgb("#1d0f26"))
        p.rect(x, y - 0.6, x + 2, y + 0.2, rgb("#1d0f26"))


def night_city(p, rng):
    for y in range(p.height):
        c = lerp(rgb("#0b1026"), rgb("#2c3e70"), y / 54.0)
        for x in range(p.width):
            p.blend(x, y, c, 1.0)
    for _ in range(26):
        p.disc(rng.uniform(0, 54), rng.uniform(0, 30), rng.uniform(0.35, 0.8), rgb("#ffffff"), rng.uniform(0.5, 1.0))
    mx, my = rng.uniform(10, 44), rng.uniform(8, 14)
    p.disc(mx, my, 6.0, rgb("#f4f1c9"))
    p.disc(mx + 2.5, my - 1.5, 5.0, rgb("#0f1530"))
    x = 0.0
    while x < 54:
        w = rng.uniform(6, 11)
        h = rng.uniform(14, 30)
        body = lerp(rgb("#141a33"), rgb("#262d4f"), rng.uniform(0, 1))
        p.rect(x, 54 - h, x + w - 0.6, 54, body)
        for wy in range(int(54 - h + 2), 52, 3):
            for wx in range(int(x + 1.5), int(x + w - 2), 3):
                if rng.uniform(0, 1) < 0.45:
                    p.rect(wx, wy, wx + 1.4, wy + 1.4, rgb("#ffd66b"))
        x += w


def grid_abstract(p, rng):
    p.rect(0, 0, p.width, p.height, rgb("#f4f0e6"))
    colours = [rgb("#d62828"), rgb("#1d4e89"), rgb("#f6c90e"), rgb("#f4f0e6"), rgb("#f4f0e6"), rgb("#222222")]
    xs = sorted([0, 54] + [rng.int(8, 46) for _ in range(2)])
    ys = sorted([0, 54] + [rng.int(8, 46) for _ in range(2)])
    for i in range(len(xs) - 1):
        for j in range(len(ys) - 1):
            col = colours[rng.int(0, len(colours))]
            p.rect(xs[i], ys[j], xs[i + 1], ys[j + 1], col)
    for x in xs[1:-1]:
        p.rect(x - 1.2, 0, x + 1.2, 54, rgb("#111111"))
    for y in ys[1:-1]:
        p.rect(0, y - 1.2, 54, y + 1.2, rgb("#111111"))


def flowers(p, rng):
    wall = [rgb("#e9dcc9"), rgb("#c9dbe9"), rgb("#dfe9c9"), rgb("#3d3a4b")][rng.int(0, 4)]
    for y in range(p.height):
        c = lerp(wall, tuple(v * 0.8 for v in wall), y / 54.0)
        for x in range(p.width):
            p.blend(x, y, c, 1.0)
    p.rect(0, 44, 54, 54, rgb("#8a5a3b"))
    p.rect(0, 44, 54, 45, rgb("#b07a52"))
    vase = [rgb("#2a6f97"), rgb("#c1440e"), rgb("#f2f2f2"), rgb("#3c8d5a")][rng.int(0, 4)]
    for i in range(9):
        a = -1.2 + i * 0.3 + rng.uniform(-0.1, 0.1)
        x2, y2 = 27 + math.sin(a) * rng.uniform(12, 17), 30 - math.cos(a) * rng.uniform(12, 18)
        for k in range(12):
            t = k / 11.0
            p.disc(27 + (x2 - 27) * t, 32 + (y2 - 32) * t, 0.6, rgb("#3f7d3a"))
    petals = [rgb("#ff595e"), rgb("#ffca3a"), rgb("#ff8fab"), rgb("#ffffff"), rgb("#c77dff"), rgb("#ff924c")]
    for i in range(9):
        a = -1.2 + i * 0.3
        x2, y2 = 27 + math.sin(a) * 15, 30 - math.cos(a) * 15
        col = petals[rng.int(0, len(petals))]
        for k in range(5):
            ang = k * 1.2566
            p.disc(x2 + math.cos(ang) * 2.2, y2 + math.sin(ang) * 2.2, 1.9, col)
        p.disc(x2, y2, 1.3, rgb("#ffd23f"))
    p.polygon([(20, 32), (34, 32), (36, 38), (33, 45), (21, 45), (18, 38)], vase)
    p.rect(21, 33, 23, 43, (1.0, 1.0, 1.0), 0.25)


def portrait(p, rng):
    back = [rgb("#2f4858"), rgb("#6b2737"), rgb("#33658a"), rgb("#55433b"), rgb("#1b4332")][rng.int(0, 5)]
    for y in range(p.height):
        for x in range(p.width):
            d = math.hypot(x - 27, y - 22) / 40.0
            p.blend(x, y, lerp(tuple(min(1.0, v * 1.5) for v in back), back, d), 1.0)
    skin = [rgb("#f1c27d"), rgb("#e0ac69"), rgb("#c68642"), rgb("#8d5524"), rgb("#ffdbac")][rng.int(0, 5)]
    cloth = [rgb("#1f1f1f"), rgb("#7a1f1f"), rgb("#1f3d7a"), rgb("#3d5a1f")][rng.int(0, 4)]
    hair = [rgb("#2b1b0f"), rgb("#6b4423"), rgb("#d8b26e"), rgb("#111111"), rgb("#a33c1a")][rng.int(0, 5)]
    p.polygon([(6, 54), (12, 40), (22, 36), (32, 36), (42, 40), (48, 54)], cloth)
    p.rect(23, 30, 31, 38, tuple(v * 0.85 for v in skin))
    p.disc(27, 23, 9.5, hair)
    p.disc(27, 25, 8.0, skin)
    p.disc(24, 24, 0.9, rgb("#2a1a10"))
    p.disc(30, 24, 0.9, rgb("#2a1a10"))
    p.rect(25.5, 29, 28.5, 29.8, rgb("#a0524a"))
    p.disc(27, 16.5, 7.2, hair)
    p.rect(19, 16, 35, 20, hair)


def tree(p, rng):
    seasons = [(rgb("#7ec8e3"), rgb("#3f8f3a"), rgb("#7bc043")), (rgb("#f5c38b"), rgb("#c0561d"), rgb("#d9a441")),
               (rgb("#dfe8f0"), rgb("#e8eef2"), rgb("#f7fbff")), (rgb("#b9e4c9"), rgb("#ff9ecd"), rgb("#9ad06c"))]
    sky, leaves, field = seasons[rng.int(0, len(seasons))]
    _sky(p, sky, rgb("#ffffff"), 60)
    _hills(p, rng, field, 40, 2.5, 2)
    tx = rng.uniform(20, 34)
    p.polygon([(tx - 2, 42), (tx + 2, 42), (tx + 1.2, 24), (tx - 1.2, 24)], rgb("#5a3a22"))
    p.polygon([(tx, 30), (tx + 1, 28.5), (tx + 8, 22), (tx + 7, 21)], rgb("#5a3a22"))
    p.polygon([(tx, 31), (tx - 1, 29.5), (tx - 8, 23), (tx - 7, 22)], rgb("#5a3a22"))
    for k in range(11):
        cx = tx + rng.uniform(-11, 11)
        cy = 18 + rng.uniform(-6, 6)
        p.disc(cx, cy, rng.uniform(5, 7.5), tuple(v * rng.uniform(0.8, 1.05) for v in leaves))
    p.disc(tx - 4, 13, 3.5, tuple(min(1.0, v * 1.2) for v in leaves), 0.6)


def circles(p, rng):
    back = [rgb("#f2e8cf"), rgb("#1d1f2b"), rgb("#e0f2f1"), rgb("#fcefe3")][rng.int(0, 4)]
    p.rect(0, 0, 54, 54, back)
    colours = [rgb("#ef476f"), rgb("#ffd166"), rgb("#06d6a0"), rgb("#118ab2"), rgb("#073b4c"), rgb("#f78c6b")]
    for _ in range(7):
        cx, cy, r = rng.uniform(6, 48), rng.uniform(6, 48), rng.uniform(4, 13)
        col = colours[rng.int(0, len(colours))]
        if rng.uniform(0, 1) < 0.35:
            p.ring(cx, cy, r - 2.2, r, col)
        else:
            p.disc(cx, cy, r, col, 0.9)
    for _ in range(3):
        x0, y0 = rng.uniform(0, 54), rng.uniform(0, 54)
        x1, y1 = rng.uniform(0, 54), rng.uniform(0, 54)
        for k in range(40):
            t = k / 39.0
            p.disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 0.55, rgb("#222222"))


SUBJECTS = [landscape, seascape, sunset, night_city, grid_abstract, flowers, portrait, tree, circles]


def _frame(cell, style):
    face, light, dark = FRAMES[style]
    for y in range(CELL):
        for x in range(CELL):
            edge = min(x, y, CELL - 1 - x, CELL - 1 - y)
            if edge >= FRAME:
                continue
            # Bevel: lit from the top left, the outer and inner lips picked out.
            if edge in (0, FRAME - 1):
                col = light if (x < CELL - 1 - y) == (edge == 0) else dark
            else:
                col = lerp(face, light if x + y < CELL else dark, 0.25 * (edge - 1))
            cell.blend(x, y, col, 1.0)
    # A thin shadow of the frame on the picture.
    for i in range(2):
        a = 0.35 - i * 0.15
        cell.rect(FRAME, FRAME + i, CELL - FRAME, FRAME + i + 1, (0.0, 0.0, 0.0), a)
        cell.rect(FRAME + i, FRAME, FRAME + i + 1, CELL - FRAME, (0.0, 0.0, 0.0), a)


def _edge_wood(cell):
    rng = Rng(7777)
    base = rgb("#5b3a22")
    for y in range(CELL):
        for x in range(CELL):
            grain = 0.5 + 0.5 * math.sin(x * 0.9 + math.sin(y * 0.21) * 2.0 + math.sin(y * 0.05) * 4.0)
            f = 0.82 + 0.16 * grain + rng.uniform(-0.03, 0.03)
            cell.blend(x, y, tuple(min(1.0, c * f) for c in base), 1.0)


def picture(index):
    cell = Paint(CELL, CELL, (0.0, 0.0, 0.0), 1.0)
    inner = Paint(CELL - 2 * FRAME, CELL - 2 * FRAME, (0.0, 0.0, 0.0), 1.0)
    subject = SUBJECTS[index % len(SUBJECTS)]
    subject(inner, Rng(500 + index))
    cell.paste(inner, FRAME, FRAME)
    _frame(cell, (index // len(SUBJECTS) + index) % len(FRAMES))
    return cell


def write(path):
    sheet = Paint(CELL * CELLS, CELL * CELLS, (0.0, 0.0, 0.0), 1.0)
    for p in range(PICTURES):
        column, row = p % CELLS, p // CELLS
        sheet.paste(picture(p), column * CELL, (CELLS - 1 - row) * CELL)
    edge = Paint(CELL, CELL, (0.0, 0.0, 0.0), 1.0)
    _edge_wood(edge)
    sheet.paste(edge, 7 * CELL, 0)
    sheet.write(path)
