"""The interface sprite set: panels, pills, lipped buttons, icons, the floor-type pictograms and the
rich-text sheets, packed into UI/Atlases/ with the sheet descriptions SpriteSheet::Load reads."""

import json
import math
import os

import cairo

import paint as p
from paint import circle, darker, glossy, lighter, polygon, rounded_rect, solid, star, white_glyph

# The floor types' strong colours, by floor-type index (the HUD's back colours).
BACK_COLOURS = ["#92ff2a", "#ffeb20", "#00aaff", "#ff9600", "#d54eff", "#21ffcc", "#627bff", "#afff00"]


def sprite(size, draw, shadow=True, h=None):
    s = p.Sprite(size, h or size)
    draw(s.ctx)
    img = s.image()
    if shadow:
        img = p.with_shadow(img, size * 0.025, size * 0.03)
    return img


# ------------------------------------------------------------------------------------------
# Icons (100-unit box, a margin left for the outline and the shadow)


def coin(ctx, colour=p.GOLD):
    glossy(ctx, lambda c: circle(c, 50, 48, 40), colour, 8, 88, outline=4)
    ctx.set_line_width(4)
    circle(ctx, 50, 48, 30)
    solid(ctx, darker(colour, 0.18))
    ctx.stroke()
    star(ctx, 50, 49, 19, 8.5)
    solid(ctx, darker(colour, 0.22))
    ctx.fill()
    star(ctx, 50, 47, 17, 7.5)
    solid(ctx, lighter(colour, 0.45))
    ctx.fill()


def white_coin(ctx):
    coin(ctx, "#f4f6fa")


def gem(ctx):
    top = [(22, 38), (34, 20), (66, 20), (78, 38)]
    outline = top + [(50, 84)]
    glossy(ctx, lambda c: polygon(c, outline), p.GEM, 20, 84, outline=4, highlight=False)
    polygon(ctx, [(22, 38), (34, 20), (66, 20), (78, 38)])
    solid(ctx, lighter(p.GEM, 0.45))
    ctx.fill()
    polygon(ctx, [(36, 38), (50, 20), (64, 38)])
    solid(ctx, lighter(p.GEM, 0.7))
    ctx.fill()
    polygon(ctx, [(36, 38), (64, 38), (50, 84)])
    solid(ctx, lighter(p.GEM, 0.2))
    ctx.fill()
    polygon(ctx, [(64, 38), (78, 38), (50, 84)])
    solid(ctx, darker(p.GEM, 0.15))
    ctx.fill()
    polygon(ctx, outline)
    solid(ctx, darker(p.GEM, 0.45))
    ctx.set_line_width(4)
    ctx.stroke()


def video(ctx):
    glossy(ctx, lambda c: rounded_rect(c, 10, 22, 80, 56, 16), p.PURPLE, 22, 78, outline=4)
    white_glyph(ctx, lambda c: polygon(c, [(42, 35), (66, 50), (42, 65)]), darker(p.PURPLE, 0.4), 2.5)


def gear(ctx, colour="#7d8aa6"):
    def path(c):
        pts = []
        for i in range(8):
            a0 = math.radians(i * 45)
            for da, r in ((-13, 30), (-8, 41), (8, 41), (13, 30)):
                a = a0 + math.radians(da)
                pts.append((50 + r * math.cos(a), 50 + r * math.sin(a)))
        polygon(c, pts)
        c.new_sub_path()
        c.arc_negative(50, 50, 12, 2 * math.pi, 0)
        c.close_path()
    glossy(ctx, path, colour, 9, 91, outline=4)


def person(ctx, x, y, s, colour):
    glossy(ctx, lambda c: (c.new_sub_path(), c.arc(x, y + 36 * s, 24 * s, math.pi, 2 * math.pi),
                           c.line_to(x + 24 * s, y + 50 * s), c.line_to(x - 24 * s, y + 50 * s), c.close_path()),
           colour, y + 12 * s, y + 50 * s, outline=3.5)
    glossy(ctx, lambda c: circle(c, x, y + 2 * s, 15 * s), lighter(colour, 0.1), y - 13 * s, y + 17 * s, outline=3.5)


def characters(ctx):
    person(ctx, 64, 26, 0.85, "#ff8a3d")
    person(ctx, 38, 30, 1.0, p.BLUE)


def tasks(ctx):
    glossy(ctx, lambda c: rounded_rect(c, 18, 14, 64, 76, 10), "#f2f5fb", 14, 90, outline=4, outline_colour=p.INK)
    glossy(ctx, lambda c: rounded_rect(c, 36, 8, 28, 14, 5), p.ORANGE, 8, 22, outline=3)
    ctx.set_line_width(6)
    for i, y in enumerate((38, 56, 74)):
        solid(ctx, p.GREEN if i < 2 else "#c3cad8")
        ctx.move_to(28, y)
        ctx.line_to(32, y + 4)
        ctx.line_to(39, y - 5)
        ctx.stroke()
        solid(ctx, "#c3cad8")
        ctx.move_to(48, y)
        ctx.line_to(72, y)
        ctx.stroke()


def map_icon(ctx):
    panels = [[(10, 24), (37, 14), (37, 80), (10, 90)], [(37, 14), (63, 24), (63, 90), (37, 80)],
              [(63, 24), (90, 14), (90, 80), (63, 90)]]
    for i, pts in enumerate(panels):
        glossy(ctx, lambda c, q=pts: polygon(c, q), ["#8fd14f", "#6cbf35", "#8fd14f"][i], 14, 90, outline=3.5,
               highlight=False)
    ctx.set_line_width(3)
    solid(ctx, "#ffffff", 0.8)
    ctx.set_dash([5, 5])
    ctx.move_to(20, 70)
    ctx.curve_to(35, 50, 55, 75, 68, 45)
    ctx.stroke()
    ctx.set_dash([])

    def pin(c):
        c.new_sub_path()
        c.arc(68, 34, 13, math.pi * 0.85, math.pi * 2.15)
        c.line_to(68, 58)
        c.close_path()
    glossy(ctx, pin, p.RED, 21, 58, outline=3.5)
    circle(ctx, 68, 34, 5)
    solid(ctx, p.WHITE)
    ctx.fill()


def trophy(ctx):
    ctx.set_line_width(7)
    solid(ctx, darker(p.GOLD, 0.45))
    for side in (-1, 1):
        ctx.new_sub_path()
        ctx.arc(50 + side * 27, 34, 12, -math.pi / 2 if side > 0 else math.pi / 2,
                math.pi / 2 if side > 0 else 3 * math.pi / 2)
        ctx.stroke()
    ctx.set_line_width(3.5)
    solid(ctx, p.GOLD)
    for side in (-1, 1):
        ctx.new_sub_path()
        ctx.arc(50 + side * 27, 34, 12, -math.pi / 2 if side > 0 else math.pi / 2,
                math.pi / 2 if side > 0 else 3 * math.pi / 2)
        ctx.stroke()

    def cup(c):
        c.move_to(24, 16)
        c.line_to(76, 16)
        c.curve_to(76, 50, 64, 60, 50, 62)
        c.curve_to(36, 60, 24, 50, 24, 16)
        c.close_path()
    glossy(ctx, cup, p.GOLD, 16, 62, outline=4)
    glossy(ctx, lambda c: rounded_rect(c, 44, 60, 12, 14, 3), darker(p.GOLD, 0.1), 60, 74, outline=3)
    glossy(ctx, lambda c: rounded_rect(c, 28, 72, 44, 14, 5), "#8a5a2b", 72, 86, outline=3.5)
    star(ctx, 50, 36, 11, 5)
    solid(ctx, lighter(p.GOLD, 0.55))
    ctx.fill()


def shop(ctx):
    glossy(ctx, lambda c: rounded_rect(c, 16, 40, 68, 48, 6), "#f2f5fb", 40, 88, outline=4, outline_colour=p.INK)
    glossy(ctx, lambda c: rounded_rect(c, 40, 58, 20, 30, 4), p.BLUE, 58, 88, outline=3)

    def awning(c):
        c.move_to(14, 22)
        c.line_to(86, 22)
        c.line_to(92, 42)
        for cx in (84, 68, 52, 36, 20):
            c.arc(cx, 42, 8, 0, math.pi)
        c.close_path()
    glossy(ctx, awning, p.RED, 22, 50, outline=4)
    ctx.save()
    awning(ctx)
    ctx.clip()
    solid(ctx, p.WHITE)
    for i in range(5):
        if i % 2:
            ctx.rectangle(12 + i * 16, 20, 16, 32)
    ctx.fill()
    ctx.restore()


def plus(ctx, outline_colour=darker(p.GREEN, 0.35)):
    def path(c):
        rounded_rect(c, 40, 16, 20, 68, 7)
        rounded_rect(c, 16, 40, 68, 20, 7)
    path(ctx)
    solid(ctx, outline_colour)
    ctx.set_line_width(8)
    ctx.stroke()
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    path(ctx)
    solid(ctx, p.WHITE)
    ctx.fill()


def close(ctx):
    ctx.save()
    ctx.translate(50, 50)
    ctx.rotate(math.pi / 4)
    ctx.translate(-50, -50)
    plus(ctx, darker(p.RED, 0.4))
    ctx.restore()


def build(ctx):
    ctx.save()
    ctx.translate(50, 50)
    ctx.rotate(math.radians(-40))
    ctx.translate(-50, -50)
    glossy(ctx, lambda c: rounded_rect(c, 44, 34, 12, 58, 5), "#c98a4b", 34, 92, outline=3.5)
    glossy(ctx, lambda c: rounded_rect(c, 22, 12, 56, 24, 7), "#8b97ad", 12, 36, outline=4)
    ctx.restore()


def upgrades(ctx):
    glossy(ctx, lambda c: polygon(c, [(50, 10), (86, 48), (64, 48), (64, 88), (36, 88), (36, 48), (14, 48)]),
           p.GREEN, 10, 88, outline=4)


def flame(ctx):
    def outer(c):
        c.move_to(50, 8)
        c.curve_to(62, 28, 84, 40, 80, 64)
        c.curve_to(77, 82, 64, 92, 50, 92)
        c.curve_to(34, 92, 20, 82, 20, 62)
        c.curve_to(20, 46, 32, 38, 36, 26)
        c.curve_to(42, 36, 44, 42, 46, 46)
        c.curve_to(50, 34, 50, 20, 50, 8)
        c.close_path()
    glossy(ctx, outer, "#ff6a1a", 8, 92, outline=4)

    def inner(c):
        c.move_to(52, 46)
        c.curve_to(60, 58, 68, 64, 66, 74)
        c.curve_to(64, 84, 58, 88, 50, 88)
        c.curve_to(40, 88, 34, 82, 34, 72)
        c.curve_to(34, 62, 46, 58, 52, 46)
        c.close_path()
    inner(ctx)
    p.vertical(ctx, 46, 88, p.rgb("#fff3a0"), p.rgb("#ffc526"))
    ctx.fill()


def hand_path(c):
    c.move_to(40, 14)
    c.curve_to(40, 6, 52, 6, 52, 14)
    c.line_to(52, 44)
    c.curve_to(56, 38, 66, 40, 65, 48)
    c.curve_to(69, 43, 78, 46, 77, 54)
    c.curve_to(81, 50, 90, 53, 88, 62)
    c.line_to(86, 76)
    c.curve_to(84, 88, 74, 94, 62, 94)
    c.line_to(50, 94)
    c.curve_to(40, 94, 34, 88, 28, 80)
    c.line_to(14, 60)
    c.curve_to(10, 54, 18, 46, 26, 52)
    c.line_to(40, 64)
    c.close_path()


def hand(ctx):
    glossy(ctx, hand_path, "#ffd9b8", 6, 94, outline=4, outline_colour=p.INK)


def touch_hand(ctx):
    ctx.set_line_width(4)
    solid(ctx, p.WHITE, 0.9)
    for r in (14, 22):
        ctx.new_sub_path()
        ctx.arc(46, 18, r, math.pi * 1.05, math.pi * 1.95)
        ctx.stroke()
    ctx.save()
    ctx.translate(8, 12)
    ctx.scale(0.86, 0.86)
    hand(ctx)
    ctx.restore()


def double_money(ctx):
    coin(ctx)
    glossy(ctx, lambda c: rounded_rect(c, 44, 58, 52, 36, 14), p.RED, 58, 94, outline=3.5)

    def x2(c):
        c.move_to(52, 68)
        c.line_to(64, 84)
        c.move_to(64, 68)
        c.line_to(52, 84)
        c.move_to(70, 70)
        c.curve_to(72, 62, 88, 64, 84, 73)
        c.line_to(72, 85)
        c.line_to(87, 85)
    x2(ctx)
    solid(ctx, darker(p.RED, 0.45))
    ctx.set_line_width(9)
    ctx.stroke()
    x2(ctx)
    solid(ctx, p.WHITE)
    ctx.set_line_width(5)
    ctx.stroke()


def gift(ctx):
    glossy(ctx, lambda c: rounded_rect(c, 16, 44, 68, 46, 6), p.PURPLE, 44, 90, outline=4)
    glossy(ctx, lambda c: rounded_rect(c, 10, 30, 80, 18, 6), lighter(p.PURPLE, 0.15), 30, 48, outline=4)
    for x, w in ((42, 16),):
        glossy(ctx, lambda c: (c.rectangle(x, 30, w, 60)), p.GOLD, 30, 90, outline=0, highlight=False)
    ctx.set_line_width(6)
    for side in (-1, 1):
        def bow(c, s=side):
            c.move_to(50, 30)
            c.curve_to(50 + s * 10, 8, 50 + s * 34, 10, 50 + s * 24, 28)
            c.close_path()
        glossy(ctx, bow, p.GOLD, 8, 30, outline=3.5)


def white_ring(ctx):
    p.ring(ctx, 50, 50, 47, 33)
    solid(ctx, p.WHITE)
    ctx.fill()


def white_circle(ctx):
    circle(ctx, 50, 50, 47)
    solid(ctx, p.WHITE)
    ctx.fill()


def spinner(ctx):
    for i in range(10):
        a = math.radians(-90 + i * 36)
        circle(ctx, 50 + 36 * math.cos(a), 50 + 36 * math.sin(a), 4 + i * 0.55)
        solid(ctx, p.WHITE, 0.2 + 0.8 * i / 9)
        ctx.fill()


def no_wifi(ctx):
    ctx.set_line_width(9)
    for r, alpha in ((14, 1.0), (30, 1.0), (46, 1.0)):
        ctx.new_sub_path()
        ctx.arc(50, 82, r, math.radians(-135), math.radians(-45))
        solid(ctx, p.INK)
        ctx.set_line_width(15)
        ctx.stroke_preserve()
        solid(ctx, p.WHITE, alpha)
        ctx.set_line_width(8)
        ctx.stroke()
    circle(ctx, 50, 82, 6)
    solid(ctx, p.WHITE)
    ctx.fill()
    ctx.move_to(18, 16)
    ctx.line_to(82, 88)
    solid(ctx, darker(p.RED, 0.4))
    ctx.set_line_width(15)
    ctx.stroke_preserve()
    solid(ctx, p.RED)
    ctx.set_line_width(9)
    ctx.stroke()


def bolt(ctx, colour=p.GOLD):
    glossy(ctx, lambda c: polygon(c, [(58, 6), (22, 56), (46, 56), (38, 94), (78, 40), (54, 40)]), colour, 6, 94,
           outline=4)


def money(ctx):
    for i, y in enumerate((56, 42, 28)):
        glossy(ctx, lambda c, yy=y: rounded_rect(c, 10, yy, 80, 30, 6), "#57c25e", y, y + 30, outline=3.5)
        circle(ctx, 50, y + 15, 8)
        solid(ctx, darker("#57c25e", 0.3))
        ctx.fill()


def bonus(ctx):
    glossy(ctx, lambda c: star(c, 50, 54, 44, 20), p.GOLD, 10, 94, outline=4)


ICONS = {
    "coin": coin, "white_coin": white_coin, "gem": gem, "video": video, "gear": gear, "characters": characters,
    "tasks": tasks, "map": map_icon, "trophy": trophy, "shop": shop, "plus": plus, "close": close, "build": build,
    "upgrades": upgrades, "flame": flame, "hand": hand, "touch_hand": touch_hand, "double_money": double_money,
    "gift": gift, "speed": bolt, "money": money, "bonus": bonus, "no_wifi": no_wifi,
}
PLAIN = {"white_ring": white_ring, "white_circle": white_circle, "spinner": spinner}

# ------------------------------------------------------------------------------------------
# Floor-type pictograms (white, on the type's colour) and their resources


def building(c):
    rounded_rect(c, 30, 18, 40, 66, 5)
    for row in range(4):
        for col in range(2):
            c.new_sub_path()
            c.rectangle(38 + col * 14, 26 + row * 13, 10, 8)
    c.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)


def briefcase(c):
    rounded_rect(c, 18, 34, 64, 44, 8)
    rounded_rect(c, 38, 22, 24, 16, 5)
    c.new_sub_path()
    c.rectangle(43, 28, 14, 8)
    c.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)


def flower(c):
    for i in range(5):
        a = math.radians(-90 + i * 72)
        circle(c, 50 + 16 * math.cos(a), 46 + 16 * math.sin(a), 12)
    circle(c, 50, 46, 12)
    c.set_fill_rule(cairo.FILL_RULE_WINDING)
    rounded_rect(c, 47, 58, 6, 28, 3)


def dumbbell(c):
    rounded_rect(c, 14, 34, 12, 32, 4)
    rounded_rect(c, 26, 28, 12, 44, 4)
    rounded_rect(c, 62, 28, 12, 44, 4)
    rounded_rect(c, 74, 34, 12, 32, 4)
    rounded_rect(c, 36, 45, 28, 10, 3)
    c.set_fill_rule(cairo.FILL_RULE_WINDING)


def book(c):
    c.move_to(50, 30)
    c.curve_to(40, 22, 24, 22, 14, 26)
    c.line_to(14, 76)
    c.curve_to(24, 72, 40, 72, 50, 80)
    c.curve_to(60, 72, 76, 72, 86, 76)
    c.line_to(86, 26)
    c.curve_to(76, 22, 60, 22, 50, 30)
    c.close_path()


def barn(c):
    polygon(c, [(16, 44), (50, 18), (84, 44), (78, 44), (78, 84), (22, 84), (22, 44)])
    c.new_sub_path()
    c.rectangle(38, 56, 24, 28)
    c.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)


def flask(c):
    polygon(c, [(40, 16), (60, 16), (60, 22), (56, 22), (56, 42), (78, 80), (74, 86), (26, 86), (22, 80), (44, 42),
                (44, 22), (40, 22)])


def bed(c):
    rounded_rect(c, 14, 30, 10, 56, 3)
    rounded_rect(c, 14, 56, 72, 16, 4)
    rounded_rect(c, 76, 50, 10, 36, 3)
    rounded_rect(c, 28, 44, 18, 12, 5)
    c.set_fill_rule(cairo.FILL_RULE_WINDING)


def bricks(c):
    for row in range(3):
        for col in range(2 if row % 2 else 3):
            x = 14 + col * 26 + (13 if row % 2 else 0) - (0 if row % 2 else 0)
            rounded_rect(c, x, 26 + row * 17, 22, 13, 2)
    c.set_fill_rule(cairo.FILL_RULE_WINDING)


def paper(c):
    polygon(c, [(28, 14), (60, 14), (74, 28), (74, 86), (28, 86)])


def leaf(c):
    c.move_to(22, 80)
    c.curve_to(16, 40, 46, 16, 82, 18)
    c.curve_to(84, 54, 62, 84, 22, 80)
    c.close_path()


def drop(c):
    c.move_to(50, 12)
    c.curve_to(60, 30, 76, 46, 76, 62)
    c.curve_to(76, 78, 64, 88, 50, 88)
    c.curve_to(36, 88, 24, 78, 24, 62)
    c.curve_to(24, 46, 40, 30, 50, 12)
    c.close_path()


def bookmark(c):
    polygon(c, [(30, 12), (70, 12), (70, 88), (50, 70), (30, 88)])


def egg(c):
    c.save()
    c.translate(50, 52)
    c.scale(0.78, 1.0)
    c.new_sub_path()
    c.arc(0, 0, 36, 0, 2 * math.pi)
    c.close_path()
    c.restore()


def atom(c):
    circle(c, 50, 50, 10)
    for a in (0, 60, 120):
        c.save()
        c.translate(50, 50)
        c.rotate(math.radians(a))
        c.scale(1.0, 0.38)
        c.new_sub_path()
        c.arc(0, 0, 38, 0, 2 * math.pi)
        c.new_sub_path()
        c.arc_negative(0, 0, 29, 2 * math.pi, 0)
        c.restore()
    c.set_fill_rule(cairo.FILL_RULE_WINDING)


def key(c):
    circle(c, 32, 50, 18)
    c.new_sub_path()
    c.arc_negative(32, 50, 8, 2 * math.pi, 0)
    c.rectangle(48, 45, 38, 10)
    c.rectangle(72, 55, 8, 12)
    c.rectangle(60, 55, 7, 9)
    c.set_fill_rule(cairo.FILL_RULE_WINDING)


PICTOGRAMS = [building, briefcase, flower, dumbbell, book, barn, flask, bed]
RESOURCES = [bricks, paper, leaf, drop, bookmark, egg, atom, key]


def on_disc(ctx, colour, glyph):
    glossy(ctx, lambda c: circle(c, 50, 50, 44), colour, 6, 94, outline=4)
    ctx.save()
    ctx.translate(50, 50)
    ctx.scale(0.72, 0.72)
    ctx.translate(-50, -50)
    white_glyph(ctx, glyph, darker(colour, 0.5), 3.0)
    ctx.restore()


def resource_token(ctx, colour, glyph):
    ctx.save()
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    glyph(ctx)
    solid(ctx, darker(colour, 0.55))
    ctx.set_line_width(12)
    ctx.stroke()
    glyph(ctx)
    p.vertical(ctx, 10, 90, lighter(colour, 0.35), p.rgb(colour))
    ctx.fill()
    ctx.restore()


def type_ring(ctx, colour):
    p.ring(ctx, 50, 50, 47, 33)
    solid(ctx, darker(colour, 0.35))
    ctx.fill()
    p.ring(ctx, 50, 50, 44, 36)
    p.vertical(ctx, 6, 94, lighter(colour, 0.3), p.rgb(colour))
    ctx.fill()


# ------------------------------------------------------------------------------------------
# Panels, pills and buttons (sliced: the border keeps the corners)


def panel(w, h):
    def draw(ctx):
        rounded_rect(ctx, 6, 6, w - 12, h - 14, 34)
        solid(ctx, "#dfe5ef")
        ctx.fill()
        rounded_rect(ctx, 6, 6, w - 12, h - 20, 34)
        solid(ctx, p.WHITE)
        ctx.fill()
    s = p.Sprite(w, h, box=w)
    draw(s.ctx)
    return p.with_shadow(s.image(), 4, 4, 0.3)


def pill(w, h, colour, inner=None):
    s = p.Sprite(w, h, box=w)
    ctx = s.ctx
    rounded_rect(ctx, 2, 2, w - 4, h - 4, (h - 4) / 2)
    solid(ctx, colour)
    ctx.fill()
    if inner:
        rounded_rect(ctx, 6, 6, w - 12, h - 12, (h - 12) / 2)
        p.vertical(ctx, 6, h - 6, p.rgb(inner), p.rgb(colour))
        ctx.fill()
    return s.image()


def lipped(w, h, colour, pressed=False, round_=False):
    """A chunky button: its face over a darker lip; pressed, the face sinks onto the lip."""
    lip = 14
    sink = lip - 4 if pressed else 0
    s = p.Sprite(w, h, box=w)
    ctx = s.ctx
    base = p.rgb(colour)
    if pressed:
        base = darker(base, 0.08)
    r = (w - 8) / 2 if round_ else 30

    def shape(c, y, hh):
        if round_:
            circle(c, w / 2, y + hh / 2, hh / 2)
        else:
            rounded_rect(c, 4, y, w - 8, hh, r)
    face_h = h - 8 - lip
    shape(ctx, 4 + lip - 4, face_h + 4)
    solid(ctx, darker(base, 0.55))
    ctx.fill()
    shape(ctx, 4 + lip - 6 + 2, face_h)
    solid(ctx, darker(base, 0.3))
    ctx.fill()
    y = 4 + sink
    shape(ctx, y, face_h)
    solid(ctx, darker(base, 0.55))
    ctx.fill()
    shape(ctx, y + 3, face_h - 6) if round_ else rounded_rect(ctx, 7, y + 3, w - 14, face_h - 6, r - 3)
    p.vertical(ctx, y, y + face_h, lighter(base, 0.25), base)
    ctx.fill()
    ctx.save()
    shape(ctx, y + 3, face_h - 6) if round_ else rounded_rect(ctx, 7, y + 3, w - 14, face_h - 6, r - 3)
    ctx.clip()
    if round_:
        ctx.save()
        ctx.translate(w / 2, y + face_h * 0.3)
        ctx.scale(1.0, 0.55)
        circle(ctx, 0, 0, face_h * 0.36)
        ctx.restore()
    else:
        rounded_rect(ctx, 16, y + 7, w - 32, face_h * 0.36, 14)
    solid(ctx, p.WHITE, 0.28)
    ctx.fill()
    ctx.restore()
    return s.image()


def ribbon(w, h):
    s = p.Sprite(w, h, box=w)
    ctx = s.ctx
    for side in (0, 1):
        x0 = 4 if side == 0 else w - 64
        tail = [(x0, 22), (x0 + 60, 22), (x0 + 60, h - 6), (x0, h - 6), (x0 + 18, (22 + h - 6) / 2)] if side == 0 else \
            [(x0, 22), (x0 + 60, 22), (x0 + 42, (22 + h - 6) / 2), (x0 + 60, h - 6), (x0, h - 6)]
        polygon(ctx, tail)
        solid(ctx, darker(p.RED, 0.3))
        ctx.fill()
    glossy(ctx, lambda c: rounded_rect(c, 34, 6, w - 68, h - 26, 12), p.RED, 6, h - 20, outline=3)
    return s.image()


def bar_back(w, h):
    return pill(w, h, p.NAVY_DARK, p.NAVY)


def bar_fill(w, h):
    s = p.Sprite(w, h, box=w)
    ctx = s.ctx
    rounded_rect(ctx, 2, 2, w - 4, h - 4, (h - 4) / 2)
    p.vertical(ctx, 2, h - 2, lighter(p.GREEN, 0.35), p.rgb(p.GREEN))
    ctx.fill()
    rounded_rect(ctx, 10, 5, w - 20, (h - 10) * 0.35, (h - 10) * 0.17)
    solid(ctx, p.WHITE, 0.35)
    ctx.fill()
    return s.image()


BUTTON_COLOURS = {"green": p.GREEN, "blue": p.BLUE, "orange": p.ORANGE, "red": p.RED, "gray": p.GRAY}


def ad_picture(ctx):
    """The desktop placeholder ad's picture: a tower under an evening sky with a play sign."""
    p.rounded_rect(ctx, 0, 0, 100, 100, 8)
    ctx.save()
    ctx.clip()
    p.vertical(ctx, 0, 100, p.rgb("#3a4fb8"), p.rgb("#ff9a6a"))
    ctx.paint()
    p.circle(ctx, 78, 24, 10)
    p.solid(ctx, "#fff1b8")
    ctx.fill()
    for x, y, r in ((12, 12, 1.6), (30, 8, 1.2), (52, 16, 1.4), (20, 30, 1.0), (92, 44, 1.2)):
        p.star(ctx, x, y, r * 2.2, r)
        p.solid(ctx, p.WHITE, 0.85)
        ctx.fill()
    ctx.move_to(0, 82)
    ctx.curve_to(25, 72, 60, 90, 100, 76)
    ctx.line_to(100, 100)
    ctx.line_to(0, 100)
    ctx.close_path()
    p.solid(ctx, darker(p.GREEN, 0.2))
    ctx.fill()
    colours = (p.ORANGE, p.BLUE, p.GEM, p.GOLD, p.GREEN)
    for i, colour in enumerate(colours):
        y = 76 - i * 11
        glossy(ctx, lambda c, y=y: p.rounded_rect(c, 30, y, 24, 11, 2), colour, y, y + 11, outline=1.2)
    p.polygon(ctx, [(26, 33), (42, 19), (58, 33)])
    p.solid(ctx, p.RED)
    ctx.fill()
    ctx.restore()
    p.circle(ctx, 74, 64, 13)
    p.solid(ctx, p.NAVY_DARK, 0.55)
    ctx.fill()
    white_glyph(ctx, lambda c: p.polygon(c, [(70, 57), (81, 64), (70, 71)]), p.NAVY_DARK, 1.5)


def hud_entries():
    entries = []
    for name, draw in ICONS.items():
        entries.append((name, sprite(128, draw), None))
    for name, draw in PLAIN.items():
        entries.append((name, sprite(128, draw, shadow=False), None))
    entries.append(("panel", panel(160, 160), (60, 64, 60, 56)))
    entries.append(("pill", pill(120, 72, p.NAVY_DARK, p.NAVY), (36, 36, 36, 36)))
    entries.append(("pill_light", pill(120, 72, "#d7deea", "#eef2f8"), (36, 36, 36, 36)))
    for name, colour in BUTTON_COLOURS.items():
        entries.append(("button_" + name, lipped(160, 150, colour), (48, 60, 48, 48)))
        entries.append(("button_" + name + "_pressed", lipped(160, 150, colour, True), (48, 60, 48, 48)))
        entries.append(("round_" + name, lipped(150, 160, colour, round_=True), None))
        entries.append(("round_" + name + "_pressed", lipped(150, 160, colour, True, round_=True), None))
    entries.append(("ribbon", ribbon(260, 110), (90, 30, 90, 30)))
    entries.append(("bar_back", bar_back(80, 40), (20, 20, 20, 20)))
    entries.append(("bar_fill", bar_fill(80, 40), (20, 20, 20, 20)))
    white = p.Sprite(8, 8, box=8)
    white.ctx.rectangle(0, 0, 8, 8)
    solid(white.ctx, p.WHITE)
    white.ctx.fill()
    entries.append(("white", white.image(), (3, 3, 3, 3)))
    return entries


def text_icons():
    """Rich-text icons: (name, image) at 64 px."""
    out = []
    for name in ("coin", "white_coin", "gem", "video"):
        out.append((name, sprite(64, ICONS[name])))
    out.append(("floors", sprite(64, lambda c: on_disc(c, "#4a6fa5", building))))
    for i, g in enumerate(PICTOGRAMS):
        out.append(("floor_%d" % i, sprite(64, lambda c, g=g, i=i: on_disc(c, BACK_COLOURS[i], g))))
    for i, g in enumerate(RESOURCES):
        out.append(("resource_%d" % i, sprite(64, lambda c, g=g, i=i: resource_token(c, BACK_COLOURS[i], g))))
    return out


def save(img, path):
    p.save(p.bleed(img), path)


def write_sheet(root, name, texture, records, names):
    by_name = {r["name"]: r for r in records}
    sheet = {"texture": "UI/Atlases/" + texture, "sprites": [dict(by_name[n], name=n) for n in names]}
    with open(os.path.join(root, "UI/Atlases", name + ".json"), "w", newline="\n") as f:
        f.write(json.dumps(sheet, indent=2) + "\n")


def write_all(root, groups):
    for folder in ("UI/Atlases", "Sprites/Icons", "Sprites/Floors"):
        os.makedirs(os.path.join(root, folder), exist_ok=True)
    atlas, records = p.pack(hud_entries(), 1024)
    p.save(atlas, os.path.join(root, "UI/Atlases/Hud.png"))
    write_sheet(root, "Hud", "Hud", records, [r["name"] for r in records])

    icons = text_icons()
    atlas, records = p.pack([(n, img, None) for n, img in icons], 512)
    p.save(atlas, os.path.join(root, "UI/Atlases/TextIcons.png"))
    write_sheet(root, "TextIcons", "TextIcons", records, ["coin", "white_coin", "gem", "video", "floors"])
    write_sheet(root, "coin_icon", "TextIcons", records, ["coin", "white_coin", "gem"])
    write_sheet(root, "floors_icons", "TextIcons", records, ["floor_%d" % i for i in range(8)])
    write_sheet(root, "resources_icons", "TextIcons", records, ["resource_%d" % i for i in range(8)])

    # The desktop placeholder ad's picture, a sheet of its own so the HUD atlas stays as it is.
    atlas, records = p.pack([("picture", sprite(512, ad_picture, shadow=False), None)], 520)
    p.save(atlas, os.path.join(root, "UI/Atlases/Ads.png"))
    write_sheet(root, "Ads", "Ads", records, ["picture"])

    # The separate pictures the scene's tables name, redrawn in place.
    for name in ("coin", "gem", "speed", "money", "bonus"):
        save(sprite(64, ICONS[name]), os.path.join(root, "Sprites/Icons", name + ".png"))
    for i, g in enumerate(groups):
        base = os.path.join(root, "Sprites/Floors", g)
        colour = BACK_COLOURS[i]
        medium = sprite(64, lambda c: on_disc(c, colour, PICTOGRAMS[i]))
        save(sprite(128, lambda c: on_disc(c, colour, PICTOGRAMS[i])), base + "_big.png")
        save(medium, base + "_medium.png")
        save(p.greyed(medium), base + "_medium_bw.png")
        save(sprite(32, lambda c: resource_token(c, colour, RESOURCES[i]), shadow=False), base + "_resource.png")
        save(sprite(64, lambda c: type_ring(c, colour), shadow=False), base + "_ring.png")
