"""The milestones' pictures: one round icon per milestone id (0 the ground below the first milestone,
1-6 the milestones, 7 what lies past Mars), the nine landmarks as building silhouettes, the milestone
bar and map pieces packed into UI/Atlases/Milestones, and the tall map picture."""

import math
import os
import random

import cairo

import paint as p
from paint import circle, darker, glossy, lighter, polygon, rounded_rect, solid, star

MILESTONE_ICONS = ["ground", "clouds", "space", "moon", "moon_atmosphere", "moon_orbit", "mars", "beyond"]
LANDMARK_ICONS = ["pisa", "big_ben", "pyramid", "space_needle", "eiffel", "empire", "world_trade_center",
                  "shanghai", "burj_khalifa"]


def picture(size, draw, shadow=True):
    s = p.Sprite(size, size)
    draw(s.ctx)
    img = s.image()
    if shadow:
        img = p.with_shadow(img, size * 0.025, size * 0.03)
    return img


def badge(ctx, top, bottom, inner):
    """A round framed badge whose inside is drawn by `inner` clipped to the disc."""
    circle(ctx, 50, 50, 45)
    solid(ctx, "#ffffff")
    ctx.fill()
    ctx.save()
    circle(ctx, 50, 50, 40)
    ctx.clip()
    p.vertical(ctx, 10, 90, p.rgb(top), p.rgb(bottom))
    ctx.paint()
    inner(ctx)
    ctx.restore()
    circle(ctx, 50, 50, 45)
    solid(ctx, darker(p.rgb(bottom), 0.45))
    ctx.set_line_width(3.5)
    ctx.stroke()
    # The glass highlight over the top half.
    ctx.save()
    circle(ctx, 50, 50, 40)
    ctx.clip()
    g = cairo.LinearGradient(0, 10, 0, 50)
    g.add_color_stop_rgba(0, 1, 1, 1, 0.35)
    g.add_color_stop_rgba(1, 1, 1, 1, 0.0)
    ctx.set_source(g)
    ctx.rectangle(0, 10, 100, 40)
    ctx.fill()
    ctx.restore()


def cloud(ctx, x, y, s, alpha=1.0):
    for dx, dy, r in ((-12, 3, 9), (-3, -4, 12), (9, -1, 10), (17, 4, 7), (2, 5, 10)):
        circle(ctx, x + dx * s, y + dy * s, r * s)
        solid(ctx, "#ffffff", alpha)
        ctx.fill()


def stars(ctx, seed, count, r=1.2):
    rnd = random.Random(seed)
    for _ in range(count):
        circle(ctx, rnd.uniform(8, 92), rnd.uniform(8, 92), rnd.uniform(0.5, r))
        solid(ctx, "#ffffff", rnd.uniform(0.5, 1.0))
        ctx.fill()


def planet(ctx, x, y, r, colour, craters=(), ring=False):
    base = p.rgb(colour)
    circle(ctx, x, y, r)
    g = cairo.RadialGradient(x - r * 0.4, y - r * 0.4, r * 0.1, x, y, r)
    g.add_color_stop_rgb(0, *lighter(base, 0.35))
    g.add_color_stop_rgb(1, *darker(base, 0.2))
    ctx.set_source(g)
    ctx.fill()
    for cx, cy, cr in craters:
        circle(ctx, x + cx * r, y + cy * r, cr * r)
        solid(ctx, darker(base, 0.25), 0.8)
        ctx.fill()
    if ring:
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(1.0, 0.32)
        ctx.arc(0, 0, r * 1.55, 0, 2 * math.pi)
        ctx.restore()
        solid(ctx, "#ffe9a8", 0.9)
        ctx.set_line_width(3)
        ctx.stroke()


CRATERS = ((-0.3, -0.2, 0.18), (0.35, 0.1, 0.13), (-0.05, 0.45, 0.12), (0.2, -0.45, 0.09))


def ground(ctx):
    badge(ctx, "#7fd3ff", "#c9efff", lambda c: (
        hills(c), cloud(c, 38, 30, 0.7)))


def hills(ctx):
    ctx.move_to(0, 70)
    ctx.curve_to(25, 52, 45, 58, 60, 66)
    ctx.curve_to(75, 56, 90, 56, 100, 62)
    ctx.line_to(100, 100)
    ctx.line_to(0, 100)
    ctx.close_path()
    solid(ctx, "#5ccf2e")
    ctx.fill()
    ctx.move_to(0, 80)
    ctx.curve_to(30, 70, 60, 78, 100, 74)
    ctx.line_to(100, 100)
    ctx.line_to(0, 100)
    ctx.close_path()
    solid(ctx, "#3fa61f")
    ctx.fill()


def clouds(ctx):
    badge(ctx, "#3d9cff", "#9fdcff", lambda c: (
        cloud(c, 36, 40, 1.1), cloud(c, 64, 66, 1.0), cloud(c, 26, 76, 0.6, 0.85)))


def space(ctx):
    badge(ctx, "#0b1030", "#27306b", lambda c: (
        stars(c, 11, 40), planet(c, 50, 118, 62, "#3d9cff"),
        star(c, 70, 30, 7, 3), solid(c, "#fff3b0"), c.fill()))


def moon(ctx):
    badge(ctx, "#0b1030", "#27306b", lambda c: (
        stars(c, 12, 30), planet(c, 50, 50, 26, "#c8ccd6", CRATERS)))


def moon_atmosphere(ctx):
    def inner(c):
        stars(c, 13, 25)
        planet(c, 50, 120, 70, "#b9bec9", ((-0.2, -0.75, 0.06), (0.25, -0.8, 0.05)))
        g = cairo.LinearGradient(0, 40, 0, 60)
        g.add_color_stop_rgba(0, 0.6, 0.8, 1, 0.0)
        g.add_color_stop_rgba(1, 0.6, 0.8, 1, 0.45)
        c.set_source(g)
        c.rectangle(0, 40, 100, 20)
        c.fill()
    badge(ctx, "#0b1030", "#27306b", inner)


def moon_orbit(ctx):
    def inner(c):
        stars(c, 14, 30)
        planet(c, 50, 52, 20, "#c8ccd6", CRATERS)
        c.save()
        c.translate(50, 52)
        c.rotate(-0.35)
        c.scale(1.0, 0.35)
        c.arc(0, 0, 34, 0, 2 * math.pi)
        c.restore()
        solid(c, "#8fe3ff")
        c.set_line_width(2.5)
        c.stroke()
        circle(c, 80, 40, 4)
        solid(c, "#ffffff")
        c.fill()
    badge(ctx, "#0b1030", "#27306b", inner)


def mars(ctx):
    badge(ctx, "#1a0b20", "#46203a", lambda c: (
        stars(c, 15, 30), planet(c, 50, 50, 27, "#e2572b", ((-0.3, -0.1, 0.14), (0.3, 0.3, 0.1), (0.1, -0.45, 0.08)))))


def beyond(ctx):
    def inner(c):
        stars(c, 16, 60, 1.4)
        for k in range(3):
            c.save()
            c.translate(50, 50)
            c.rotate(k * 2.1)
            c.scale(1.0, 0.45)
            c.arc(0, 0, 30 - k * 7, 0.3, 4.5)
            c.restore()
            solid(c, ("#c79bff", "#ff9be0", "#9bd8ff")[k], 0.8)
            c.set_line_width(4)
            c.stroke()
        star(c, 50, 50, 10, 4)
        solid(c, "#fff3b0")
        c.fill()
    badge(ctx, "#12052a", "#3b1a6b", inner)


MILESTONE_DRAW = [ground, clouds, space, moon, moon_atmosphere, moon_orbit, mars, beyond]


# Landmarks: a navy silhouette on a sky disc.
INK = "#1d2b53"


def shape(ctx, points):
    polygon(ctx, points)
    solid(ctx, INK)
    ctx.fill()


def rect(ctx, x, y, w, h):
    ctx.rectangle(x, y, w, h)
    solid(ctx, INK)
    ctx.fill()


def pisa(c):
    c.save()
    c.translate(50, 88)
    c.rotate(0.16)
    for i in range(6):
        rect(c, -9 + i * 0.0, -12 - i * 10, 18, 9)
        for k in range(3):
            rect(c, -8 + k * 7, -13 - i * 10, 2, 1)
    rect(c, -6, -72, 12, 6)
    c.restore()


def big_ben(c):
    rect(c, 42, 30, 16, 58)
    shape(c, [(42, 30), (50, 12), (58, 30)])
    circle(c, 50, 38, 5)
    solid(c, "#ffe9a8")
    c.fill()
    rect(c, 30, 60, 12, 28)
    rect(c, 58, 64, 12, 24)


def pyramid(c):
    shape(c, [(14, 86), (50, 26), (86, 86)])
    polygon(c, [(50, 26), (86, 86), (60, 86)])
    solid(c, "#33457a")
    c.fill()


def space_needle(c):
    rect(c, 48, 36, 4, 52)
    shape(c, [(40, 88), (48, 50), (52, 50), (60, 88)])
    shape(c, [(30, 34), (70, 34), (60, 42), (40, 42)])
    shape(c, [(36, 34), (50, 26), (64, 34)])
    rect(c, 49, 12, 2, 16)


def eiffel(c):
    shape(c, [(24, 88), (46, 22), (54, 22), (76, 88), (64, 88), (50, 52), (36, 88)])
    rect(c, 32, 66, 36, 4)
    rect(c, 40, 46, 20, 3)
    rect(c, 49, 10, 2, 14)


def empire(c):
    rect(c, 34, 56, 32, 32)
    rect(c, 40, 36, 20, 22)
    rect(c, 44, 24, 12, 14)
    rect(c, 47, 16, 6, 10)
    rect(c, 49, 6, 2, 12)


def world_trade_center(c):
    shape(c, [(38, 88), (40, 22), (50, 14), (60, 22), (62, 88)])
    rect(c, 49, 4, 2, 12)


def shanghai(c):
    c.move_to(36, 88)
    c.curve_to(38, 60, 46, 40, 46, 12)
    c.line_to(56, 16)
    c.curve_to(56, 44, 62, 64, 64, 88)
    c.close_path()
    solid(c, INK)
    c.fill()


def burj_khalifa(c):
    for i, (w, h) in enumerate(((30, 16), (24, 16), (18, 14), (12, 14), (8, 12), (4, 10))):
        rect(c, 50 - w / 2, 88 - sum(x[1] for x in ((30, 16), (24, 16), (18, 14), (12, 14), (8, 12), (4, 10))[:i + 1]), w, h)
    rect(c, 49.2, 4, 1.6, 12)


LANDMARK_DRAW = [pisa, big_ben, pyramid, space_needle, eiffel, empire, world_trade_center, shanghai, burj_khalifa]


def landmark(draw):
    def paint(ctx):
        def inner(c):
            cloud(c, 28, 34, 0.55, 0.9)
            cloud(c, 74, 52, 0.45, 0.8)
            draw(c)
        badge(ctx, "#5ab8ff", "#d8f2ff", inner)
    return paint


# ------------------------------------------------------------------------------------------
# The bar, the map's pieces and the reward popup's rays


def bar_back(ctx):
    rounded_rect(ctx, 4, 4, 32, 152, 16)
    solid(ctx, p.NAVY_DARK, 0.85)
    ctx.fill()
    rounded_rect(ctx, 4, 4, 32, 152, 16)
    solid(ctx, "#ffffff")
    ctx.set_line_width(3)
    ctx.stroke()


def bar_fill(ctx):
    rounded_rect(ctx, 9, 9, 22, 142, 11)
    p.vertical(ctx, 9, 151, p.rgb("#ffe14a"), p.rgb("#ff9a1f"))
    ctx.fill()


def marker(ctx):
    # A round pin pointing left, at the bar.
    polygon(ctx, [(10, 50), (34, 36), (34, 64)])
    solid(ctx, "#ffffff")
    ctx.fill()
    circle(ctx, 60, 50, 34)
    solid(ctx, "#ffffff")
    ctx.fill()
    circle(ctx, 60, 50, 34)
    solid(ctx, p.NAVY)
    ctx.set_line_width(3)
    ctx.stroke()


def dash(ctx):
    rounded_rect(ctx, 10, 40, 80, 20, 10)
    solid(ctx, "#ffffff")
    ctx.fill()


def pill(ctx):
    rounded_rect(ctx, 4, 4, 112, 64, 32)
    p.vertical(ctx, 4, 68, p.rgb("#3a4b86"), p.rgb(p.NAVY_DARK))
    ctx.fill()
    rounded_rect(ctx, 4, 4, 112, 64, 32)
    solid(ctx, "#ffffff")
    ctx.set_line_width(3)
    ctx.stroke()


def path_dot(ctx, full):
    circle(ctx, 50, 50, 40)
    solid(ctx, "#ffc526" if full else "#ffffff", 1.0 if full else 0.55)
    ctx.fill()


def path_strip(ctx):
    """The map's path: the lower half (v 0 to 0.5) the road still ahead as faint dots, the upper
    half the road travelled, solid gold."""
    for k in range(16):
        circle(ctx, 16, 256 + 8 + k * 16, 5)
        solid(ctx, "#ffffff", 0.75)
        ctx.fill()
    rounded_rect(ctx, 6, 0, 20, 256, 0)
    p.vertical(ctx, 0, 256, p.rgb("#ffe14a"), p.rgb("#ffb21f"))
    ctx.fill()
    ctx.rectangle(6, 0, 3, 256)
    solid(ctx, "#ffffff", 0.6)
    ctx.fill()


def rays(ctx):
    for k in range(16):
        a0 = k * math.pi / 8
        polygon(ctx, [(50, 50), (50 + 48 * math.cos(a0), 50 + 48 * math.sin(a0)),
                      (50 + 48 * math.cos(a0 + 0.16), 50 + 48 * math.sin(a0 + 0.16))])
        solid(ctx, "#fff3b0", 0.55)
        ctx.fill()


def item_back(ctx):
    rounded_rect(ctx, 6, 6, 148, 68, 30)
    solid(ctx, p.NAVY_DARK, 0.8)
    ctx.fill()


def map_picture(w, h):
    """The tall map: green ground and sky at the bottom, clouds, then space with the Moon and Mars."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    c = cairo.Context(surface)
    g = cairo.LinearGradient(0, h, 0, 0)
    for t, colour in ((0.0, "#8ee06a"), (0.04, "#7fd3ff"), (0.16, "#3d9cff"), (0.3, "#1c3c8c"),
                      (0.42, "#0b1030"), (0.7, "#120a2e"), (1.0, "#2a0e22")):
        g.add_color_stop_rgb(t, *p.rgb(colour))
    c.set_source(g)
    c.paint()
    rnd = random.Random(2024)
    for _ in range(420):
        y = rnd.uniform(0, h * 0.72)
        circle(c, rnd.uniform(0, w), y, rnd.uniform(0.6, 2.2))
        solid(c, "#ffffff", rnd.uniform(0.3, 0.95) * min(1.0, (h * 0.72 - y) / (h * 0.1) + 0.2))
        c.fill()
    # Ground hills at the bottom.
    c.move_to(0, h - 40)
    c.curve_to(w * 0.3, h - 90, w * 0.6, h - 40, w, h - 80)
    c.line_to(w, h)
    c.line_to(0, h)
    c.close_path()
    solid(c, "#4fbf2a")
    c.fill()
    # Clouds along the first stretch.
    c.save()
    c.scale(w / 100.0, w / 100.0)
    for x, y, s in ((20, 0.86, 1.6), (78, 0.83, 1.3), (45, 0.78, 1.8), (12, 0.72, 1.1), (86, 0.7, 1.4)):
        cloud(c, x, y * h * 100.0 / w, s, 0.9)
    c.restore()
    # The Moon about halfway, Mars at the top.
    planet(c, w * 0.26, h * 0.53, w * 0.16, "#c8ccd6", CRATERS)
    planet(c, w * 0.56, h * 0.085, w * 0.18, "#e2572b", ((-0.3, -0.1, 0.14), (0.3, 0.3, 0.1)))
    surface.flush()
    from PIL import Image
    data = bytes(surface.get_data())
    return Image.frombuffer("RGBA", (w, h), data, "raw", "BGRa", surface.get_stride(), 1).copy()


def path_picture():
    s = p.Sprite(32, 512)
    s.ctx.scale(100.0 / 32, 100.0 / 32)
    path_strip(s.ctx)
    return s.image()


def write_sheet(root, name, records):
    import json
    sheet = {"texture": "UI/Atlases/" + name, "sprites": records}
    with open(os.path.join(root, "UI/Atlases", name + ".json"), "w", newline="\n") as f:
        f.write(json.dumps(sheet, indent=2) + "\n")


def write_all(root):
    for folder in ("Sprites/Milestones", "Sprites/Landmarks", "UI/Atlases", "Sprites/Map"):
        os.makedirs(os.path.join(root, folder), exist_ok=True)
    for name, draw in zip(MILESTONE_ICONS, MILESTONE_DRAW):
        p.save(picture(128, draw), os.path.join(root, "Sprites/Milestones", name + ".png"))
    for name, draw in zip(LANDMARK_ICONS, LANDMARK_DRAW):
        p.save(picture(128, landmark(draw)), os.path.join(root, "Sprites/Landmarks", name + ".png"))

    def plain(w, h, draw):
        s = p.Sprite(w, h)
        draw(s.ctx)
        return s.image()

    entries = [
        ("bar_back", plain(40, 160, bar_back_scaled), (18, 18, 18, 18)),
        ("bar_fill", plain(40, 160, bar_fill_scaled), (14, 14, 14, 14)),
        ("marker", picture(128, marker), None),
        ("dash", plain(32, 32, dash), None),
        ("badge", plain(120, 72, pill_scaled), (34, 34, 34, 34)),
        ("path_empty", plain(32, 32, lambda c: path_dot(c, False)), None),
        ("path_full", plain(32, 32, lambda c: path_dot(c, True)), None),
        ("rays", plain(256, 256, rays), None),
        ("item_back", plain(160, 80, item_back_scaled), (34, 34, 34, 34)),
        ("path", path_picture(), None),
    ]
    atlas, records = p.pack(entries, 512)
    p.save(atlas, os.path.join(root, "UI/Atlases/Milestones.png"))
    write_sheet(root, "Milestones", records)
    p.save(map_picture(563, 2200), os.path.join(root, "Sprites/Map/map.png"))


# The bar's pieces are drawn in pixel units on boxes wider than 100, so they undo the 100-unit scale.
def unscaled(draw, w):
    def paint(ctx):
        ctx.scale(100.0 / w, 100.0 / w)
        draw(ctx)
    return paint


bar_back_scaled = unscaled(bar_back, 40)
bar_fill_scaled = unscaled(bar_fill, 40)
pill_scaled = unscaled(pill, 120)
item_back_scaled = unscaled(item_back, 160)
