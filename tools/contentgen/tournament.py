"""The tournament's own pictures: the HUD button with its rays and timer plate, the window's rows,
highlight, page icons and offline cover, and the win window's medals, backs, stripes, reward chests
and star, packed into UI/Atlases/Tournament. Drawn with the interface painter."""

import math
import os

import paint as p
import ui
from paint import circle, darker, glossy, lighter, polygon, rounded_rect, solid, star

# Gold, silver and bronze: the three winning places.
PLACES = ["#ffc526", "#c9d3e0", "#e08a4a"]
BACKS = ["#ff9a1f", "#4a7fd8", "#b05ad8"]


def rays(ctx, colour="#fff3b0", count=12):
    """Soft rays around the centre, fading outwards."""
    import cairo
    for i in range(count):
        a0 = i * 2 * math.pi / count
        a1 = a0 + math.pi / count * 0.9
        ctx.move_to(50, 50)
        ctx.arc(50, 50, 50, a0, a1)
        ctx.close_path()
        g = cairo.RadialGradient(50, 50, 6, 50, 50, 50)
        c = p.rgb(colour)
        g.add_color_stop_rgba(0, c[0], c[1], c[2], 0.85)
        g.add_color_stop_rgba(1, c[0], c[1], c[2], 0.0)
        ctx.set_source(g)
        ctx.fill()


def button(ctx):
    glossy(ctx, lambda c: circle(c, 50, 50, 44), "#7b4bff", 6, 94, outline=4)
    circle(ctx, 50, 50, 34)
    solid(ctx, darker("#7b4bff", 0.35), 0.6)
    ctx.fill()
    ctx.save()
    ctx.translate(18, 16)
    ctx.scale(0.64, 0.64)
    ui.trophy(ctx)
    ctx.restore()


def medal(colour):
    def draw(ctx):
        for dx, tail in ((-1, "#e53935"), (1, "#2f7df6")):
            polygon(ctx, [(50 + dx * 6, 40), (50 + dx * 26, 40), (50 + dx * 22, 96), (50 + dx * 12, 88), (50 + dx * 2, 96)])
            solid(ctx, darker(tail, 0.1))
            ctx.fill()
        glossy(ctx, lambda c: circle(c, 50, 42, 36), colour, 6, 78, outline=4)
        ctx.set_line_width(3)
        circle(ctx, 50, 42, 27)
        solid(ctx, darker(colour, 0.3), 0.8)
        ctx.stroke()
        star(ctx, 50, 42, 9, 4)
        solid(ctx, lighter(colour, 0.5), 0.5)
        ctx.fill()
    return draw


def back(colour):
    def draw(ctx):
        import cairo
        rounded_rect(ctx, 4, 4, 92, 92, 16)
        g = cairo.RadialGradient(50, 40, 4, 50, 50, 70)
        c0, c1 = lighter(colour, 0.45), darker(colour, 0.35)
        g.add_color_stop_rgb(0, *c0)
        g.add_color_stop_rgb(1, *c1)
        ctx.set_source(g)
        ctx.fill_preserve()
        ctx.set_line_width(4)
        solid(ctx, p.WHITE, 0.85)
        ctx.stroke()
    return draw


def stripe(w, h, colour):
    s = p.Sprite(w, h, box=w)
    ctx = s.ctx
    for side in (0, 1):
        x0 = 4 if side == 0 else w - 64
        tail = [(x0, 22), (x0 + 60, 22), (x0 + 60, h - 6), (x0, h - 6), (x0 + 18, (22 + h - 6) / 2)] if side == 0 else \
            [(x0, 22), (x0 + 60, 22), (x0 + 42, (22 + h - 6) / 2), (x0 + 60, h - 6), (x0, h - 6)]
        polygon(ctx, tail)
        solid(ctx, darker(colour, 0.35))
        ctx.fill()
    glossy(ctx, lambda c: rounded_rect(c, 34, 6, w - 68, h - 26, 12), colour, 6, h - 20, outline=3)
    return s.image()


def chest(coins):
    """A chest spilling gold coins and gems; more of them for a better place."""
    def draw(ctx):
        glossy(ctx, lambda c: rounded_rect(c, 14, 46, 72, 40, 6), "#9b6331", 46, 86, outline=3.5)
        glossy(ctx, lambda c: rounded_rect(c, 14, 46, 72, 8, 2), p.GOLD, 46, 54, outline=2)
        glossy(ctx, lambda c: rounded_rect(c, 44, 56, 12, 14, 3), p.GOLD, 56, 70, outline=2)
        pile = [(30, 44), (50, 40), (70, 44), (40, 34), (60, 34), (50, 26), (24, 36), (76, 36), (34, 24), (66, 24)]
        for i, (x, y) in enumerate(pile[:coins]):
            glossy(ctx, lambda c, x=x, y=y: circle(c, x, y, 9), p.GOLD, y - 9, y + 9, outline=2)
        if coins >= 6:
            polygon(ctx, [(50, 8), (58, 16), (50, 26), (42, 16)])
            solid(ctx, p.GEM)
            ctx.fill()
    return draw


def podium(ctx):
    """The rating page's icon: three steps."""
    for x, y, colour in ((8, 52, PLACES[1]), (36, 30, PLACES[0]), (64, 62, PLACES[2])):
        glossy(ctx, lambda c, x=x, y=y: rounded_rect(c, x, y, 28, 90 - y, 4), colour, y, 90, outline=3)


def sparkle(ctx):
    star(ctx, 50, 50, 46, 12, points=4)
    solid(ctx, p.WHITE)
    ctx.fill()
    star(ctx, 50, 50, 30, 8, points=4, turn=-45)
    solid(ctx, "#fff3b0", 0.8)
    ctx.fill()


def row(w, h, colour):
    return ui.pill(w, h, darker(colour, 0.12), colour) if isinstance(colour, str) else None


def entries():
    out = [
        ("button", ui.sprite(180, button), None),
        ("rays", ui.sprite(360, rays, shadow=False), None),
        ("rays_white", ui.sprite(360, lambda c: rays(c, "#ffffff", 16), shadow=False), None),
        ("timer", ui.pill(120, 60, p.NAVY_DARK, p.NAVY), (30, 30, 30, 30)),
        ("row", ui.pill(120, 72, "#dfe5ef", "#f3f6fb"), (36, 36, 36, 36)),
        ("row_checked", ui.pill(120, 72, "#e0a81c", "#fff0b8"), (36, 36, 36, 36)),
        ("outsider", ui.pill(120, 72, "#3d7be0", "#bcd6ff"), (36, 36, 36, 36)),
        ("rating", ui.sprite(96, podium), None),
        ("prizes", ui.sprite(96, chest(6)), None),
        ("cover", ui.panel(160, 160), (60, 64, 60, 56)),
        ("star", ui.sprite(64, sparkle, shadow=False), None),
    ]
    for i in range(3):
        out.append(("medal_%d" % i, ui.sprite(220, medal(PLACES[i])), None))
        out.append(("back_%d" % i, ui.sprite(240, back(BACKS[i]), shadow=False), (60, 60, 60, 60)))
        out.append(("stripe_%d" % i, stripe(260, 110, PLACES[i] if i else "#ff5a3a"), (90, 30, 90, 30)))
        out.append(("reward_%d" % i, ui.sprite(260, chest((10, 6, 3)[i])), None))
    return out


def write_all(root):
    os.makedirs(os.path.join(root, "UI/Atlases"), exist_ok=True)
    atlas, records = p.pack(entries(), 1024)
    p.save(atlas, os.path.join(root, "UI/Atlases/Tournament.png"))
    ui.write_sheet(root, "Tournament", "Tournament", records, [r["name"] for r in records])
