"""The offline earnings popup's own pictures: the night tower with its clock, the gems button and the
amount plates, packed into UI/Atlases/Offline; and the small icon of the notifications that call the
player back, Sprites/Notifications/notification_icon_small. Drawn with the interface painter."""

import math
import os

import paint as p
import ui
from paint import circle, darker, glossy, lighter, rounded_rect, solid, star

GEMS_PURPLE = "#9b4dff"


def night_tower(ctx):
    """A tower building on under the night sky, a big clock beside it: the time away."""
    w, h = 100.0, 66.0
    rounded_rect(ctx, 2, 2, w - 4, h - 4, 8)
    ctx.save()
    ctx.clip()
    p.vertical(ctx, 0, h, p.rgb("#1c2a6b"), p.rgb("#5a4fb8"))
    ctx.paint()
    for x, y, r in ((10, 10, 1.4), (24, 6, 1.0), (40, 14, 1.2), (62, 7, 1.0), (90, 12, 1.3), (16, 26, 0.9),
                    (52, 24, 0.8), (84, 30, 1.0), (70, 18, 0.7)):
        star(ctx, x, y, r * 2.4, r)
        solid(ctx, p.WHITE, 0.9)
        ctx.fill()
    circle(ctx, 84, 16, 7)
    solid(ctx, "#fff4c4")
    ctx.fill()
    circle(ctx, 87, 14, 6)
    p.vertical(ctx, 0, h, p.rgb("#1c2a6b"), p.rgb("#5a4fb8"))
    ctx.fill()
    ctx.move_to(0, 56)
    ctx.curve_to(30, 50, 60, 60, 100, 52)
    ctx.line_to(100, h)
    ctx.line_to(0, h)
    ctx.close_path()
    solid(ctx, darker(p.GREEN, 0.45))
    ctx.fill()
    colours = (p.ORANGE, p.BLUE, ui.BACK_COLOURS[0], p.GEM, p.GOLD, ui.BACK_COLOURS[2])
    for i, colour in enumerate(colours):
        y = 50 - i * 7
        glossy(ctx, lambda c, y=y: rounded_rect(c, 22, y, 22, 7, 1.5), colour, y, y + 7, outline=0.9)
        for k in range(3):
            rounded_rect(ctx, 25 + k * 6.5, y + 2, 3.5, 3, 0.6)
            solid(ctx, "#ffe9a0", 0.9)
            ctx.fill()
    # A block on its way down, with a trail.
    for k in range(3):
        rounded_rect(ctx, 30, 2 + k * 3, 6, 2, 1)
        solid(ctx, p.WHITE, 0.15 + k * 0.12)
        ctx.fill()
    glossy(ctx, lambda c: rounded_rect(c, 29, 11, 8, 5, 1.2), p.RED, 11, 16, outline=0.8)
    ctx.restore()
    # The clock.
    glossy(ctx, lambda c: circle(c, 70, 38, 19), "#f5f7fc", 19, 57, outline=2.2, outline_colour=p.INK)
    ctx.set_line_width(2.6)
    circle(ctx, 70, 38, 15.5)
    solid(ctx, p.BLUE)
    ctx.stroke()
    for k in range(12):
        a = k * math.pi / 6
        r0 = 11.5 if k % 3 == 0 else 12.8
        ctx.move_to(70 + r0 * math.cos(a), 38 + r0 * math.sin(a))
        ctx.line_to(70 + 14 * math.cos(a), 38 + 14 * math.sin(a))
        ctx.set_line_width(1.6 if k % 3 == 0 else 0.9)
        solid(ctx, p.INK)
        ctx.stroke()
    ctx.set_line_width(2.4)
    ctx.move_to(70, 38)
    ctx.line_to(70, 28)
    solid(ctx, p.INK)
    ctx.stroke()
    ctx.set_line_width(1.8)
    ctx.move_to(70, 38)
    ctx.line_to(78, 43)
    solid(ctx, p.RED)
    ctx.stroke()
    circle(ctx, 70, 38, 2)
    solid(ctx, p.INK)
    ctx.fill()
    # "Zz" of the sleeping player.
    for i, (x, y, s) in enumerate(((88, 40, 5.0), (93, 33, 3.6))):
        ctx.set_line_width(1.3)
        ctx.move_to(x, y)
        ctx.line_to(x + s, y)
        ctx.line_to(x, y + s)
        ctx.line_to(x + s, y + s)
        solid(ctx, p.WHITE, 0.95 - i * 0.2)
        ctx.stroke()


def plate(w, h, colour, inner):
    return ui.pill(w, h, colour, inner)


def entries():
    picture = p.Sprite(600, 396)
    night_tower(picture.ctx)
    return [
        ("picture", p.with_shadow(picture.image(), 8, 8, 0.35), None),
        ("button_purple", ui.lipped(160, 150, GEMS_PURPLE), (48, 60, 48, 48)),
        ("button_purple_pressed", ui.lipped(160, 150, GEMS_PURPLE, True), (48, 60, 48, 48)),
        ("plate", plate(120, 72, "#cdd6e6", "#eef2f8"), (36, 36, 36, 36)),
        ("plate_gold", plate(120, 72, "#e0a81c", "#fff0b8"), (36, 36, 36, 36)),
    ]


def notification_icon(ctx):
    """The notifications' small icon: a white stacked tower (the system tints it), alpha only."""
    for i in range(4):
        y = 76 - i * 17
        rounded_rect(ctx, 26 + (i % 2) * 4, y, 48 - (i % 2) * 8, 14, 3)
        solid(ctx, p.WHITE)
        ctx.fill()
    p.polygon(ctx, [(22, 25), (50, 6), (78, 25)])
    solid(ctx, p.WHITE)
    ctx.fill()


def write_all(root):
    os.makedirs(os.path.join(root, "UI/Atlases"), exist_ok=True)
    os.makedirs(os.path.join(root, "Sprites/Notifications"), exist_ok=True)
    ui.save(ui.sprite(96, notification_icon, shadow=False), os.path.join(root, "Sprites/Notifications/notification_icon_small.png"))
    atlas, records = p.pack(entries(), 1024)
    p.save(atlas, os.path.join(root, "UI/Atlases/Offline.png"))
    ui.write_sheet(root, "Offline", "Offline", records, [r["name"] for r in records])
