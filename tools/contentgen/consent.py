"""The terms popup's own pictures: the card, the link and accept buttons and the company logo, packed
into UI/Atlases/Consent (the consent package's sheet) and Sprites/Consent/. Drawn with the interface
painter, so the popup matches the rest of the game's look."""

import math
import os

import paint as p
import ui
from paint import circle, darker, glossy, lighter, rounded_rect, solid, star

CARD_RADIUS = 56
ACCEPT_GREEN = "#4cc82e"
LINK_BLUE = "#2f7df6"


def card(w, h):
    """A white rounded card on a soft shadow, with a faint cool rim and a lighter top."""
    margin = 24
    s = p.Sprite(w, h, box=w)
    ctx = s.ctx
    rounded_rect(ctx, margin, margin - 8, w - 2 * margin, h - 2 * margin, CARD_RADIUS)
    solid(ctx, "#d9e1f0")
    ctx.fill()
    rounded_rect(ctx, margin, margin - 8, w - 2 * margin, h - 2 * margin - 6, CARD_RADIUS)
    p.vertical(ctx, margin, h - margin, (1.0, 1.0, 1.0), p.rgb("#f4f7fc"))
    ctx.fill()
    return p.with_shadow(s.image(), 14, 10, 0.42)


def logo(size):
    """The company emblem: a glossy orange badge with a white ring and a gold star."""
    s = p.Sprite(size, size)
    ctx = s.ctx
    glossy(ctx, lambda c: rounded_rect(c, 8, 8, 84, 84, 24), "#ff7a2f", 8, 92, outline=3.5)
    ctx.set_line_width(10)
    circle(ctx, 50, 52, 24)
    solid(ctx, darker("#ff7a2f", 0.35))
    ctx.stroke()
    ctx.set_line_width(8)
    circle(ctx, 50, 50, 24)
    solid(ctx, p.WHITE)
    ctx.stroke()
    star(ctx, 50, 50, 13, 5.5)
    solid(ctx, lighter(p.GOLD, 0.2))
    ctx.fill()
    img = s.image()
    return p.with_shadow(img, size * 0.025, size * 0.03)


def entries():
    return [
        ("card", card(240, 240), (96, 96, 96, 96)),
        ("accept", ui.lipped(160, 150, ACCEPT_GREEN), (48, 60, 48, 48)),
        ("accept_pressed", ui.lipped(160, 150, ACCEPT_GREEN, True), (48, 60, 48, 48)),
        ("link", ui.lipped(160, 150, LINK_BLUE), (48, 60, 48, 48)),
        ("link_pressed", ui.lipped(160, 150, LINK_BLUE, True), (48, 60, 48, 48)),
    ]


def write_all(root):
    os.makedirs(os.path.join(root, "UI/Atlases"), exist_ok=True)
    os.makedirs(os.path.join(root, "Sprites/Consent"), exist_ok=True)
    atlas, records = p.pack(entries(), 512)
    p.save(atlas, os.path.join(root, "UI/Atlases/Consent.png"))
    ui.write_sheet(root, "Consent", "Consent", records, [r["name"] for r in records])
    ui.save(logo(256), os.path.join(root, "Sprites/Consent/company_logo.png"))
