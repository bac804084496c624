"""Chest, skin, hat and interface textures, drawn from seeded noise."""

from png import Canvas, Rng, hex_rgb, mix, shade


def chest(path, wood, band, seed):
    c = Canvas(64, 64)
    rng = Rng(seed)
    w, b = hex_rgb(wood), hex_rgb(band)
    for y in range(64):
        for x in range(64):
            plank = (y // 8) % 2
            f = 0.9 + 0.08 * plank + rng.uniform(-0.04, 0.04)
            col = shade(w, f)
            if x % 32 < 4 or y % 32 < 3:
                col = shade(b, 1.0 + rng.uniform(-0.05, 0.05))
            c.set(x, y, col)
    c.rect(28, 24, 8, 12, shade(b, 1.2))
    c.rect(31, 28, 2, 4, (30, 20, 10))
    c.write(path)


def human(path, shirt, trousers, face, seed):
    """A character sheet: head on top, shirt in the middle, trousers below."""
    c = Canvas(64, 64)
    rng = Rng(seed)
    s, t, f = hex_rgb(shirt), hex_rgb(trousers), hex_rgb(face)
    for y in range(64):
        for x in range(64):
            col = f if y < 20 else s if y < 44 else t
            c.set(x, y, shade(col, 1.0 + rng.uniform(-0.03, 0.03)))
    c.rect(20, 8, 4, 4, (30, 30, 40))
    c.rect(40, 8, 4, 4, (30, 30, 40))
    c.rect(26, 15, 12, 2, shade(f, 0.7))
    c.rect(30, 20, 4, 24, shade(s, 0.8))
    c.write(path)


def spotted(path, base, spots, seed):
    c = Canvas(64, 64)
    rng = Rng(seed)
    b, s = hex_rgb(base), hex_rgb(spots)
    c.rect(0, 0, 64, 64, b)
    for _ in range(9):
        c.disc(rng.uniform(4, 60), rng.uniform(4, 60), rng.uniform(3, 8), s)
    c.write(path)


def hats(path):
    c = Canvas(64, 64)
    for i, col in enumerate(("#f0c030", "#1f1f1f", "#e24a8d", "#29c5d6")):
        c.rect((i % 2) * 32, (i // 2) * 32, 32, 32, hex_rgb(col))
    c.write(path)


def icon(path, size, colour, glyph, grey=False, ring=False):
    c = Canvas(size, size)
    col = hex_rgb(colour)
    if grey:
        v = int(sum(col) / 3)
        col = (v, v, v)
    r = size / 2.0 - 1
    c.disc(size / 2.0, size / 2.0, r, shade(col, 0.7))
    if ring:
        c.disc(size / 2.0, size / 2.0, r * 0.7, (0, 0, 0), 0)
    else:
        c.disc(size / 2.0, size / 2.0, r * 0.85, col)
        light = mix(col, (255, 255, 255), 0.6)
        # The glyph: a small pattern of squares, one per set bit of a 3 x 3 mask.
        cell = size // 6
        for i in range(9):
            if glyph >> i & 1:
                c.rect(size // 2 - cell * 3 // 2 + (i % 3) * cell, size // 2 - cell * 3 // 2 + (i // 3) * cell, cell, cell, light)
    c.write(path)
