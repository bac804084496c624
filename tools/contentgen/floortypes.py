"""The floor-type screens' sprite sheet: quick-build slot, price tag and "NEW" badge, the fast-upgrade
card and its four button states, the build menu's cards and buttons, the upgrades screen's tabs,
buttons, bars and preview frames, the reveal's rays and back, and the queue strip's silhouette.
Packed into UI/Atlases/FloorTypes so the HUD atlas stays as it is."""

import math
import os

import paint as p
from paint import circle, darker, glossy, lighter, polygon, rounded_rect, solid
import ui


def card(w, h, face, edge, radius=30, lip=10):
    """A soft card: a darker lip under a light face with a thin top highlight."""
    s = p.Sprite(w, h, box=w)
    ctx = s.ctx
    rounded_rect(ctx, 4, 6, w - 8, h - 10, radius)
    solid(ctx, edge)
    ctx.fill()
    rounded_rect(ctx, 4, 4, w - 8, h - 8 - lip, radius)
    p.vertical(ctx, 4, h - lip, lighter(p.rgb(face), 0.12), p.rgb(face))
    ctx.fill()
    rounded_rect(ctx, 14, 9, w - 28, 10, 5)
    solid(ctx, p.WHITE, 0.35)
    ctx.fill()
    return p.with_shadow(s.image(), 4, 4, 0.28)


def slot(size):
    """The quick-build slot: a round white plate with a soft rim, the type's icon sits on it."""
    s = p.Sprite(size, size, box=100)
    ctx = s.ctx
    circle(ctx, 50, 52, 46)
    solid(ctx, "#c9d3e4")
    ctx.fill()
    circle(ctx, 50, 49, 45)
    p.vertical(ctx, 4, 94, p.rgb("#ffffff"), p.rgb("#e6ecf6"))
    ctx.fill()
    return p.with_shadow(s.image(), 4, 3, 0.3)


def silhouette(size):
    """An empty place of the queue strip: a faint floor outline in a ring."""
    s = p.Sprite(size, size, box=100)
    ctx = s.ctx
    circle(ctx, 50, 50, 44)
    solid(ctx, p.NAVY_DARK, 0.45)
    ctx.fill()
    circle(ctx, 50, 50, 44)
    solid(ctx, p.WHITE, 0.55)
    ctx.set_line_width(5)
    ctx.stroke()
    rounded_rect(ctx, 30, 36, 40, 30, 5)
    solid(ctx, p.WHITE, 0.5)
    ctx.fill()
    polygon(ctx, [(26, 38), (50, 22), (74, 38)])
    ctx.fill()
    return s.image()


def tag(w, h, colour):
    s = p.Sprite(w, h, box=w)
    glossy(s.ctx, lambda c: rounded_rect(c, 4, 4, w - 8, h - 8, (h - 8) / 2), colour, 4, h - 4, outline=3)
    return s.image()


def tab(w, h):
    """A tab of the upgrades screen; white, tinted by its state."""
    s = p.Sprite(w, h, box=w)
    ctx = s.ctx
    rounded_rect(ctx, 3, 3, w - 6, h - 6, 26)
    solid(ctx, p.WHITE)
    ctx.fill()
    rounded_rect(ctx, 12, 8, w - 24, 10, 5)
    solid(ctx, "#dfe6f3")
    ctx.fill()
    return s.image()


def frame(size, colour):
    """A preview's window: a rounded frame around a see-through middle."""
    s = p.Sprite(size, size, box=100)
    ctx = s.ctx
    rounded_rect(ctx, 3, 3, 94, 94, 14)
    rounded_rect(ctx, 10, 10, 80, 80, 9)
    ctx.set_fill_rule(1)   # even-odd: the middle stays clear
    p.vertical(ctx, 3, 97, lighter(p.rgb(colour), 0.3), p.rgb(colour))
    ctx.fill()
    ctx.set_fill_rule(0)
    return s.image()


def rays(size):
    s = p.Sprite(size, size, box=100)
    ctx = s.ctx
    for i in range(12):
        a0 = math.radians(i * 30 - 6)
        a1 = math.radians(i * 30 + 6)
        polygon(ctx, [(50, 50), (50 + 50 * math.cos(a0), 50 + 50 * math.sin(a0)), (50 + 50 * math.cos(a1), 50 + 50 * math.sin(a1))])
        solid(ctx, p.WHITE, 0.55)
        ctx.fill()
    return s.image()


def reveal_back(size):
    """The reveal's glow: a white disc fading out, tinted with the type's colour."""
    s = p.Sprite(size, size, box=100)
    ctx = s.ctx
    import cairo
    g = cairo.RadialGradient(50, 50, 4, 50, 50, 50)
    g.add_color_stop_rgba(0, 1, 1, 1, 1.0)
    g.add_color_stop_rgba(0.55, 1, 1, 1, 0.55)
    g.add_color_stop_rgba(1, 1, 1, 1, 0.0)
    ctx.set_source(g)
    circle(ctx, 50, 50, 50)
    ctx.fill()
    return s.image()


def hammer(ctx):
    """The build icon of a card's button."""
    ui.build(ctx)


def lock(ctx):
    rounded_rect(ctx, 24, 44, 52, 44, 10)
    solid(ctx, p.GOLD)
    ctx.fill()
    ctx.arc(50, 44, 17, math.pi, 2 * math.pi)
    solid(ctx, p.GOLD)
    ctx.set_line_width(9)
    ctx.stroke()
    circle(ctx, 50, 64, 6)
    solid(ctx, darker(p.rgb(p.GOLD), 0.5))
    ctx.fill()


def entries():
    out = [
        ("slot", slot(180), None),
        ("silhouette", silhouette(84), None),
        ("price_tag", tag(120, 64, p.NAVY), (30, 30, 30, 30)),
        ("new_badge", tag(120, 64, p.RED), (30, 30, 30, 30)),
        ("fast_card", card(200, 160, "#ffffff", "#c4cde0"), (50, 50, 50, 50)),
        ("card", card(200, 200, "#ffffff", "#c4cde0"), (60, 60, 60, 60)),
        ("card_locked", card(200, 200, "#8e99ad", "#5f6a80"), (60, 60, 60, 60)),
        ("screen", card(200, 200, "#eef2f8", "#aeb8cc", radius=44), (70, 70, 70, 70)),
        ("tab", tab(120, 110), (40, 40, 40, 40)),
        ("bar_blue", ui.pill(80, 40, "#1b5fa8", p.BLUE), (20, 20, 20, 20)),
        ("bar_purple", ui.pill(80, 40, "#6a2c86", "#c354de"), (20, 20, 20, 20)),
        ("frame_current", frame(240, p.BLUE), (40, 40, 40, 40)),
        ("frame_next", frame(240, "#c354de"), (40, 40, 40, 40)),
        ("rays", rays(512), None),
        ("reveal_back", reveal_back(256), None),
        ("lock", ui.sprite(96, lock), None),
        ("arrow", ui.sprite(64, lambda c: (polygon(c, [(30, 20), (70, 50), (30, 80)]), solid(c, p.WHITE), c.fill())), None),
    ]
    # The button sprites: green build and upgrade, purple evolve, orange unlock, gray too expensive.
    for name, colour in (("green", p.GREEN), ("purple", "#b44ee0"), ("orange", p.ORANGE), ("gray", p.GRAY), ("blue", p.BLUE)):
        out.append(("button_" + name, ui.lipped(160, 150, colour), (48, 60, 48, 48)))
    return out


def write_all(root):
    os.makedirs(os.path.join(root, "UI/Atlases"), exist_ok=True)
    atlas, records = p.pack(entries(), 1024)
    p.save(atlas, os.path.join(root, "UI/Atlases/FloorTypes.png"))
    ui.write_sheet(root, "FloorTypes", "FloorTypes", records, [r["name"] for r in records])
