"""The block atlas: 32 x 32 cells of 16 pixels. Cell (U, V) covers texture coordinates
[U/32, (U+1)/32] x [V/32, (V+1)/32], with V counted from the bottom row of the image."""

from png import Canvas, Rng, hex_rgb, mix, shade

CELL = 16
CELLS = 32


def _noise(c, rng, base, amount):
    for y in range(CELL):
        for x in range(CELL):
            c(x, y, shade(base, 1.0 + rng.uniform(-amount, amount)))


def planks(c, rng, base):
    for y in range(CELL):
        row = y // 4
        offset = (row * 7) % CELL
        tone = 1.0 + ((row * 37) % 5 - 2) * 0.04
        for x in range(CELL):
            edge = y % 4 == 3 or (x + offset) % CELL == 0
            grain = 0.96 + 0.06 * ((x * 3 + row * 5) % 7 == 0)
            f = 0.72 if edge else tone * grain * (1.0 + rng.uniform(-0.03, 0.03))
            c(x, y, shade(base, f))


def bricks(c, rng, base, mortar="#d8d0c0"):
    m = hex_rgb(mortar)
    for y in range(CELL):
        row = y // 4
        for x in range(CELL):
            joint = y % 4 == 0 or (x + (4 if row % 2 else 0)) % 8 == 0
            if joint:
                c(x, y, shade(m, 1.0 + rng.uniform(-0.04, 0.04)))
            else:
                brick = ((x + (4 if row % 2 else 0)) // 8 + row * 3) % 4
                c(x, y, shade(base, 0.9 + brick * 0.05 + rng.uniform(-0.05, 0.05)))


def stone(c, rng, base):
    for y in range(CELL):
        for x in range(CELL):
            joint = (y % 8 == 0) or ((x + (5 if (y // 8) % 2 else 0)) % 11 == 0)
            f = 0.75 if joint else 1.0 + rng.uniform(-0.1, 0.1)
            c(x, y, shade(base, f))


def tiles(c, rng, base, line="#ffffff", size=8):
    l = hex_rgb(line)
    for y in range(CELL):
        for x in range(CELL):
            if x % size == 0 or y % size == 0:
                c(x, y, shade(l, 0.9))
            else:
                c(x, y, shade(base, 1.0 + rng.uniform(-0.03, 0.03)))


def checker(c, rng, base, other="#202020"):
    o = hex_rgb(other)
    for y in range(CELL):
        for x in range(CELL):
            col = base if ((x // 4) + (y // 4)) % 2 == 0 else o
            c(x, y, shade(col, 1.0 + rng.uniform(-0.03, 0.03)))


def plaster(c, rng, base):
    _noise(c, rng, base, 0.04)


def carpet(c, rng, base):
    for y in range(CELL):
        for x in range(CELL):
            border = x in (1, 14) or y in (1, 14)
            f = 0.8 if border else 1.0 + rng.uniform(-0.08, 0.08)
            c(x, y, shade(base, f))


def grass(c, rng, base):
    for y in range(CELL):
        for x in range(CELL):
            f = 1.0 + rng.uniform(-0.18, 0.12)
            c(x, y, shade(base, f))


def grass_side(c, rng, base, dirt="#7a5230"):
    d = hex_rgb(dirt)
    for y in range(CELL):
        for x in range(CELL):
            top = y >= 11 + (x * 5) % 3
            col = base if top else d
            c(x, y, shade(col, 1.0 + rng.uniform(-0.12, 0.1)))


def glass(c, rng, base):
    # Mostly opaque, darker towards the sill, with a bright reflection streak: a finished floor
    # leaves its interior out, and the windows must not show that.
    for y in range(CELL):
        for x in range(CELL):
            frame = x == 0 or y == 0 or x == CELL - 1 or y == CELL - 1
            streak = (x + y) % 11 in (0, 1) and 3 < x < 12
            if frame:
                c(x, y, (200, 210, 220), 255)
            elif streak:
                c(x, y, shade(base, 1.35), 250)
            else:
                c(x, y, shade(base, 0.8 + 0.25 * y / CELL), 230)


def metal(c, rng, base):
    for y in range(CELL):
        for x in range(CELL):
            rivet = (x in (2, 13)) and (y in (2, 13))
            f = 1.25 if rivet else 0.95 + 0.1 * (y / CELL) + rng.uniform(-0.02, 0.02)
            c(x, y, shade(base, f))


def shiny(c, rng, base):
    for y in range(CELL):
        for x in range(CELL):
            f = 0.85 + 0.35 * (1.0 - abs((x - y) / CELL)) + rng.uniform(-0.03, 0.03)
            c(x, y, shade(base, f))


def bookshelf(c, rng, base):
    colours = [hex_rgb(h) for h in ("#8c2f2f", "#2f5d8c", "#3f7a3a", "#c9a227", "#6b3f8c", "#d06a2a")]
    for y in range(CELL):
        for x in range(CELL):
            if y % 8 in (0, 7) or x in (0, 15):
                c(x, y, shade(base, 0.85))
            else:
                book = colours[(x // 2 + (y // 8) * 3) % len(colours)]
                c(x, y, shade(book, 0.9 + 0.1 * (x % 2)))


def stripes(c, rng, base, other="#ffffff"):
    o = hex_rgb(other)
    for y in range(CELL):
        for x in range(CELL):
            c(x, y, base if (x // 2) % 2 == 0 else o)


def rainbow(c, rng, base):
    bands = [hex_rgb(h) for h in ("#ff3b3b", "#ff9a2e", "#ffe53b", "#4cd964", "#3b9dff", "#7b4bff")]
    for y in range(CELL):
        for x in range(CELL):
            c(x, y, bands[min(5, (CELL - 1 - y) * 6 // CELL)])


def lava(c, rng, base):
    hot = hex_rgb("#ffd23a")
    for y in range(CELL):
        for x in range(CELL):
            t = (((x * 7 + y * 13) % 17) / 17.0) * 0.6 + rng.uniform(0, 0.4)
            c(x, y, mix(base, hot, t))


def dots(c, rng, base, dot="#ffffff"):
    d = hex_rgb(dot)
    for y in range(CELL):
        for x in range(CELL):
            spot = ((x - 4) ** 2 + (y - 4) ** 2 < 7) or ((x - 11) ** 2 + (y - 10) ** 2 < 9) or ((x - 3) ** 2 + (y - 13) ** 2 < 4)
            c(x, y, d if spot else shade(base, 1.0 + rng.uniform(-0.04, 0.04)))


def frame_picture(c, rng, base):
    for y in range(CELL):
        for x in range(CELL):
            if x in (0, 1, 14, 15) or y in (0, 1, 14, 15):
                c(x, y, hex_rgb("#b8860b"))
            elif y < 7:
                c(x, y, mix(hex_rgb("#3a7d44"), base, y / 7.0))
            else:
                c(x, y, mix(base, hex_rgb("#ffe6a0"), (y - 7) / 8.0))


def screen(c, rng, base):
    for y in range(CELL):
        for x in range(CELL):
            bezel = x in (0, 15) or y in (0, 1, 15)
            c(x, y, (30, 30, 34) if bezel else shade(base, 0.8 + 0.4 * ((x + y) % 5 == 0)))


def error(c, rng, base):
    for y in range(CELL):
        for x in range(CELL):
            c(x, y, (255, 0, 255) if ((x // 4) + (y // 4)) % 2 == 0 else (20, 20, 20))


def model_base(c, rng, base):
    _noise(c, rng, base, 0.02)


def paint_atlas(cells, path):
    """cells: {(u, v): (painter, base colour, extra args)}."""
    canvas = Canvas(CELL * CELLS, CELL * CELLS, (128, 128, 128, 255))
    for (u, v), (painter, base, args) in sorted(cells.items()):
        rng = Rng(u * 131 + v * 7919 + 17)
        x0 = u * CELL
        # V counts from the bottom of the image.
        y0 = (CELLS - 1 - v) * CELL

        def put(x, y, rgb, a=255, x0=x0, y0=y0):
            canvas.set(x0 + x, y0 + (CELL - 1 - y), rgb, a)

        painter(put, rng, hex_rgb(base), *args)
    canvas.write(path)
