"""The gem shop's and the settings popup's pictures: the switch discs (speaker, phone, note; green on,
gray and crossed off), the settings buttons' icons, the shop's cards and goods (coin piles, tower
stacks, double-speed clocks, a heap of gems) and the notice toast, packed into UI/Atlases/Shop."""

import math
import os

import cairo

import paint as p
import ui
from paint import circle, darker, glossy, lighter, polygon, rounded_rect, solid, star, white_glyph

SWITCH_OFF = "#8e98a8"
CARD_TOP = "#5b7fe0"


# ------------------------------------------------------------------------------------------
# Switch glyphs (white, on a disc)


def speaker(c):
    polygon(c, [(24, 40), (36, 40), (52, 26), (52, 74), (36, 60), (24, 60)])


def speaker_waves(ctx, outline):
    for r in (12, 22):
        for colour, width in ((outline, 10), (p.WHITE, 5)):
            ctx.new_sub_path()
            ctx.arc(56, 50, r, -math.pi / 4, math.pi / 4)
            solid(ctx, colour)
            ctx.set_line_width(width)
            ctx.stroke()


def phone(c):
    rounded_rect(c, 34, 20, 32, 60, 7)
    c.new_sub_path()
    c.rectangle(39, 28, 22, 38)
    c.new_sub_path()
    circle(c, 50, 72, 3)
    c.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)


def phone_buzz(ctx, outline):
    for side in (-1, 1):
        for colour, width in ((outline, 9), (p.WHITE, 4.5)):
            ctx.move_to(50 + side * 24, 38)
            ctx.line_to(50 + side * 30, 44)
            ctx.line_to(50 + side * 24, 50)
            ctx.line_to(50 + side * 30, 56)
            ctx.line_to(50 + side * 24, 62)
            solid(ctx, colour)
            ctx.set_line_width(width)
            ctx.stroke()


def note(c):
    circle(c, 36, 68, 10)
    circle(c, 64, 62, 10)
    c.new_sub_path()
    c.move_to(40, 68)
    c.line_to(40, 28)
    c.line_to(74, 22)
    c.line_to(74, 62)
    c.line_to(68, 62)
    c.line_to(68, 32)
    c.line_to(46, 36)
    c.line_to(46, 68)
    c.close_path()


def switch(glyph, extra, on):
    colour = p.GREEN if on else SWITCH_OFF
    rim = darker(colour, 0.45)

    def draw(ctx):
        glossy(ctx, lambda c: circle(c, 50, 50, 42), colour, 8, 92, outline=4)
        white_glyph(ctx, glyph, rim, 3)
        if on and extra:
            extra(ctx, rim)
        if not on:
            # Crossed out: a white bar with a dark rim, corner to corner.
            for colour_, width in ((rim, 15), (p.WHITE, 8)):
                ctx.move_to(26, 26)
                ctx.line_to(74, 74)
                solid(ctx, colour_)
                ctx.set_line_width(width)
                ctx.stroke()
    return ui.sprite(160, draw)


# ------------------------------------------------------------------------------------------
# Settings buttons' icons


def quality(ctx):
    glossy(ctx, lambda c: rounded_rect(c, 14, 22, 72, 48, 8), p.BLUE, 22, 70, outline=4)
    glossy(ctx, lambda c: rounded_rect(c, 40, 70, 20, 10, 2), SWITCH_OFF, 70, 80, outline=3)
    glossy(ctx, lambda c: rounded_rect(c, 28, 78, 44, 8, 4), SWITCH_OFF, 78, 86, outline=3)
    star(ctx, 50, 46, 15, 6.5)
    solid(ctx, lighter(p.GOLD, 0.2))
    ctx.fill()


def chat(ctx):
    def bubble(c):
        rounded_rect(c, 12, 18, 76, 52, 22)
        c.new_sub_path()
        polygon(c, [(30, 64), (26, 86), (50, 66)])
    glossy(ctx, bubble, p.PURPLE, 18, 86, outline=4)
    for x in (34, 50, 66):
        circle(ctx, x, 44, 6)
        solid(ctx, p.WHITE)
        ctx.fill()


def shield(ctx):
    def path(c):
        c.move_to(50, 12)
        c.curve_to(64, 20, 76, 22, 84, 22)
        c.curve_to(84, 58, 72, 78, 50, 90)
        c.curve_to(28, 78, 16, 58, 16, 22)
        c.curve_to(24, 22, 36, 20, 50, 12)
        c.close_path()
    glossy(ctx, path, p.BLUE, 12, 90, outline=4)
    for colour, width in ((darker(p.BLUE, 0.45), 13), (p.WHITE, 7)):
        ctx.move_to(34, 50)
        ctx.line_to(46, 62)
        ctx.line_to(68, 38)
        solid(ctx, colour)
        ctx.set_line_width(width)
        ctx.stroke()


def scroll(ctx):
    glossy(ctx, lambda c: rounded_rect(c, 22, 16, 56, 70, 8), "#fff3d6", 16, 86, outline=4, outline_colour="#a8793a")
    for y in (32, 44, 56):
        rounded_rect(ctx, 32, y, 36, 5, 2.5)
        solid(ctx, "#c9a26a")
        ctx.fill()
    star(ctx, 50, 72, 9, 4)
    solid(ctx, p.GOLD)
    ctx.fill()


def checklist(ctx):
    glossy(ctx, lambda c: rounded_rect(c, 20, 14, 60, 74, 8), "#f2f5fb", 14, 88, outline=4, outline_colour=p.INK)
    for i, y in enumerate((30, 50, 70)):
        rounded_rect(ctx, 30, y - 6, 12, 12, 3)
        solid(ctx, p.GREEN if i < 2 else SWITCH_OFF)
        ctx.fill()
        rounded_rect(ctx, 48, y - 3, 24, 6, 3)
        solid(ctx, "#9aa5bb")
        ctx.fill()


# ------------------------------------------------------------------------------------------
# The shop's goods


def coin_at(ctx, x, y, r):
    ctx.save()
    ctx.translate(x - r, y - r)
    ctx.scale(r / 40.0, r / 40.0)
    ctx.translate(-10, -8)
    ui.coin(ctx)
    ctx.restore()


def coin_stack(ctx, x, base, count, r=16):
    for i in range(count):
        y = base - i * 6
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(1.0, 0.42)
        glossy(ctx, lambda c: circle(c, 0, 0, r), p.GOLD, -r, r, outline=2.5, highlight=False)
        ctx.restore()
    ctx.save()
    ctx.translate(x, base - (count - 1) * 6)
    ctx.scale(1.0, 0.42)
    circle(ctx, 0, 0, r * 0.62)
    solid(ctx, lighter(p.GOLD, 0.4))
    ctx.fill()
    ctx.restore()


def coins(size):
    def draw(ctx):
        if size == 0:
            coin_stack(ctx, 34, 78, 3)
            coin_at(ctx, 60, 56, 26)
        elif size == 1:
            coin_stack(ctx, 24, 82, 4)
            coin_stack(ctx, 76, 82, 5)
            coin_stack(ctx, 50, 86, 3)
            coin_at(ctx, 50, 44, 24)
        else:
            coin_stack(ctx, 20, 84, 5)
            coin_stack(ctx, 80, 84, 6)
            coin_stack(ctx, 38, 88, 7)
            coin_stack(ctx, 62, 88, 8)
            coin_at(ctx, 34, 36, 20)
            coin_at(ctx, 64, 30, 24)
    return ui.sprite(200, draw)


def tower(size):
    colours = [p.ORANGE, p.BLUE, p.GEM, p.GOLD, p.GREEN, "#21ccb0", p.RED, p.PURPLE]
    floors = (3, 5, 7)[size]
    towers = (1, 2, 3)[size]

    def draw(ctx):
        h = 70.0 / max(floors, 1)
        spots = {1: [(50, 1.0)], 2: [(36, 0.82), (64, 1.0)], 3: [(26, 0.7), (74, 0.8), (50, 1.0)]}[towers]
        for t, (x, scale) in enumerate(spots):
            w = 30 * scale + 6
            n = max(2, round(floors * scale))
            for i in range(n):
                y = 88 - (i + 1) * h * scale
                glossy(ctx, lambda c, x=x, y=y, w=w: rounded_rect(c, x - w / 2, y, w, h * scale - 1, 2.5),
                       colours[(i + t * 3) % len(colours)], y, y + h * scale, outline=1.6)
                for wx in (-w / 4, w / 4):
                    rounded_rect(ctx, x + wx - 2.6, y + h * scale * 0.3, 5.2, h * scale * 0.38, 1)
                    solid(ctx, "#fff6c8")
                    ctx.fill()
            top = 88 - n * h * scale
            polygon(ctx, [(x - w / 2 - 2, top), (x, top - 12 * scale), (x + w / 2 + 2, top)])
            solid(ctx, darker(p.RED, 0.1))
            ctx.fill()
        # Sparkles: instant.
        for sx, sy, r in ((16, 20, 6), (84, 16, 7), (80, 48, 4)):
            star(ctx, sx, sy, r, r * 0.38, points=4)
            solid(ctx, p.WHITE)
            ctx.fill()
    return ui.sprite(200, draw)


def clock(size):
    turn = (5, 15, 30)[size] / 60.0

    def draw(ctx):
        glossy(ctx, lambda c: rounded_rect(c, 42, 6, 16, 10, 3), SWITCH_OFF, 6, 16, outline=3)
        glossy(ctx, lambda c: circle(c, 50, 54, 38), p.BLUE, 16, 92, outline=4)
        circle(ctx, 50, 54, 30)
        solid(ctx, p.WHITE)
        ctx.fill()
        ctx.move_to(50, 54)
        ctx.arc(50, 54, 30, -math.pi / 2, -math.pi / 2 + 2 * math.pi * turn)
        ctx.close_path()
        solid(ctx, lighter(p.ORANGE, 0.15), 0.9)
        ctx.fill()
        for i in range(12):
            a = i * math.pi / 6
            rounded_rect(ctx, 50 + 25 * math.sin(a) - 1.5, 54 - 25 * math.cos(a) - 1.5, 3, 3, 1.5)
            solid(ctx, p.INK)
            ctx.fill()
        for colour, width in ((p.INK, 5),):
            ctx.move_to(50, 54)
            ctx.line_to(50 + 20 * math.sin(2 * math.pi * turn), 54 - 20 * math.cos(2 * math.pi * turn))
            ctx.move_to(50, 54)
            ctx.line_to(50, 38)
            solid(ctx, colour)
            ctx.set_line_width(width)
            ctx.stroke()
        # The double-speed badge: a bolt on a green disc.
        glossy(ctx, lambda c: circle(c, 78, 78, 17), p.GREEN, 61, 95, outline=3)
        ctx.save()
        ctx.translate(78 - 14, 78 - 14)
        ctx.scale(0.28, 0.28)
        ui.bolt(ctx, p.WHITE)
        ctx.restore()
    return ui.sprite(200, draw)


def gem_at(ctx, x, y, s):
    ctx.save()
    ctx.translate(x - 50 * s, y - 52 * s)
    ctx.scale(s, s)
    ui.gem(ctx)
    ctx.restore()


def gems_heap(ctx):
    for x, y, s in ((28, 66, 0.42), (72, 66, 0.42), (50, 72, 0.46), (38, 48, 0.5), (64, 46, 0.52), (50, 34, 0.6)):
        gem_at(ctx, x, y, s)
    for sx, sy, r in ((14, 24, 6), (86, 28, 7)):
        star(ctx, sx, sy, r, r * 0.38, points=4)
        solid(ctx, p.WHITE)
        ctx.fill()


# ------------------------------------------------------------------------------------------
# Cards and the toast


def card(w, h, top):
    """A goods card: white, a coloured head band, a soft rim."""
    s = p.Sprite(w, h, box=w)
    ctx = s.ctx
    rounded_rect(ctx, 4, 4, w - 8, h - 10, 26)
    solid(ctx, "#c9d3e6")
    ctx.fill()
    rounded_rect(ctx, 4, 4, w - 8, h - 16, 26)
    p.vertical(ctx, 4, h - 12, (1.0, 1.0, 1.0), p.rgb("#eef2fa"))
    ctx.fill()
    ctx.save()
    rounded_rect(ctx, 4, 4, w - 8, h - 16, 26)
    ctx.clip()
    ctx.rectangle(0, 0, w, 34)
    p.vertical(ctx, 0, 34, lighter(top, 0.25), p.rgb(top))
    ctx.fill()
    ctx.restore()
    return p.with_shadow(s.image(), 4, 4, 0.3)


def toast(w, h):
    s = p.Sprite(w, h, box=w)
    ctx = s.ctx
    rounded_rect(ctx, 4, 4, w - 8, h - 8, 34)
    solid(ctx, p.GOLD)
    ctx.fill()
    rounded_rect(ctx, 10, 10, w - 20, h - 20, 28)
    p.vertical(ctx, 10, h - 10, p.rgb(p.NAVY), p.rgb(p.NAVY_DARK))
    ctx.fill()
    return p.with_shadow(s.image(), 6, 6, 0.4)


def header(w, h):
    s = p.Sprite(w, h, box=w)
    ctx = s.ctx
    rounded_rect(ctx, 2, 2, w - 4, h - 4, (h - 4) / 2)
    p.vertical(ctx, 2, h - 2, lighter(p.NAVY, 0.2), p.rgb(p.NAVY))
    ctx.fill()
    return s.image()


def entries():
    out = [
        ("sound_on", switch(speaker, speaker_waves, True), None),
        ("sound_off", switch(speaker, None, False), None),
        ("vibration_on", switch(phone, phone_buzz, True), None),
        ("vibration_off", switch(phone, None, False), None),
        ("music_on", switch(note, None, True), None),
        ("music_off", switch(note, None, False), None),
        ("quality", ui.sprite(128, quality), None),
        ("chat", ui.sprite(128, chat), None),
        ("shield", ui.sprite(128, shield), None),
        ("scroll", ui.sprite(128, scroll), None),
        ("checklist", ui.sprite(128, checklist), None),
        ("gems_heap", ui.sprite(200, gems_heap), None),
        ("card", card(160, 200, CARD_TOP), (50, 60, 50, 50)),
        ("card_gold", card(160, 200, p.ORANGE), (50, 60, 50, 50)),
        ("card_purple", card(160, 200, p.PURPLE), (50, 60, 50, 50)),
        ("toast", toast(160, 120), (56, 48, 56, 48)),
        ("header", header(120, 64), (32, 32, 32, 32)),
    ]
    for i in range(3):
        out.append(("coins_%d" % i, coins(i), None))
        out.append(("floors_%d" % i, tower(i), None))
        out.append(("clock_%d" % i, clock(i), None))
    return out


def write_all(root):
    os.makedirs(os.path.join(root, "UI/Atlases"), exist_ok=True)
    atlas, records = p.pack(entries(), 1024)
    p.save(atlas, os.path.join(root, "UI/Atlases/Shop.png"))
    ui.write_sheet(root, "Shop", "Shop", records, [r["name"] for r in records])
