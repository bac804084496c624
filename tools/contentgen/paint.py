"""The interface painter: anti-aliased shapes with pycairo (rounded rectangles, circles, rings,
stars, polygons, strokes, gradients, a top highlight, a darker outline) and Pillow for the soft
shadows and for packing. Every function draws the same pixels on every run.

Shapes are drawn in a 100 x 100 design box scaled to the sprite's size."""

import math

import cairo
from PIL import Image, ImageChops, ImageFilter, ImageMath

# The palette of the interface.
WHITE = "#ffffff"
NAVY = "#1d2b53"
NAVY_DARK = "#111a36"
GOLD = "#ffc526"
GEM = "#e83cf0"
GREEN = "#5ccf2e"
BLUE = "#2f9bff"
ORANGE = "#ff9a1f"
RED = "#ff4a4a"
GRAY = "#a9b2bf"
PURPLE = "#8d5cff"
INK = "#2a3250"


def rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def lighter(c, t):
    return mix(rgb(c) if isinstance(c, str) else c, (1.0, 1.0, 1.0), t)


def darker(c, t):
    return mix(rgb(c) if isinstance(c, str) else c, (0.0, 0.0, 0.0), t)


def grey(c):
    r, g, b = rgb(c) if isinstance(c, str) else c
    v = 0.3 * r + 0.59 * g + 0.11 * b
    return (v, v, v)


class Sprite:
    """One painted picture: a cairo surface of w x h pixels whose design box is 100 units wide."""

    def __init__(self, w, h, box=100.0):
        self.w, self.h = w, h
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
        self.ctx = cairo.Context(self.surface)
        self.ctx.scale(w / box, w / box)
        self.ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        self.ctx.set_line_cap(cairo.LINE_CAP_ROUND)

    def image(self):
        self.surface.flush()
        data = bytes(self.surface.get_data())
        return Image.frombuffer("RGBA", (self.w, self.h), data, "raw", "BGRa", self.surface.get_stride(), 1).copy()


# ------------------------------------------------------------------------------------------
# Paths


def rounded_rect(ctx, x, y, w, h, r):
    r = min(r, w / 2.0, h / 2.0)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def circle(ctx, cx, cy, r):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.close_path()


def ring(ctx, cx, cy, r_out, r_in):
    circle(ctx, cx, cy, r_out)
    ctx.new_sub_path()
    ctx.arc_negative(cx, cy, r_in, 2 * math.pi, 0)
    ctx.close_path()


def polygon(ctx, points):
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    ctx.close_path()


def star(ctx, cx, cy, r_out, r_in, points=5, turn=-90.0):
    pts = []
    for i in range(points * 2):
        a = math.radians(turn + i * 180.0 / points)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    polygon(ctx, pts)


# ------------------------------------------------------------------------------------------
# Fills


def vertical(ctx, y0, y1, top, bottom, alpha=1.0):
    g = cairo.LinearGradient(0, y0, 0, y1)
    g.add_color_stop_rgba(0, *top, alpha)
    g.add_color_stop_rgba(1, *bottom, alpha)
    ctx.set_source(g)


def solid(ctx, colour, alpha=1.0):
    c = rgb(colour) if isinstance(colour, str) else colour
    ctx.set_source_rgba(c[0], c[1], c[2], alpha)


def glossy(ctx, path, colour, y0, y1, outline=5.0, highlight=True, outline_colour=None):
    """Fills a path top-light to the colour, strokes it darker and lays a soft highlight on its top."""
    base = rgb(colour) if isinstance(colour, str) else colour
    if outline:
        path(ctx)
        solid(ctx, outline_colour if outline_colour is not None else darker(base, 0.45))
        ctx.set_line_width(outline * 2)
        ctx.stroke()
    path(ctx)
    vertical(ctx, y0, y1, lighter(base, 0.28), base)
    ctx.fill()
    if highlight:
        ctx.save()
        path(ctx)
        ctx.clip()
        h = (y1 - y0) * 0.5
        g = cairo.LinearGradient(0, y0, 0, y0 + h)
        g.add_color_stop_rgba(0, 1, 1, 1, 0.55)
        g.add_color_stop_rgba(1, 1, 1, 1, 0.0)
        ctx.set_source(g)
        ctx.rectangle(-1000, y0, 2000, h)
        ctx.fill()
        ctx.restore()


def white_glyph(ctx, path, outline_colour, width=4.0):
    """A white pictogram with a dark rim, as drawn on coloured discs and buttons."""
    path(ctx)
    solid(ctx, outline_colour)
    ctx.set_line_width(width * 2)
    ctx.stroke()
    path(ctx)
    solid(ctx, WHITE)
    ctx.fill()


# ------------------------------------------------------------------------------------------
# Pictures


def with_shadow(img, radius, offset, opacity=0.35):
    """Puts a blurred dark copy of the picture's shape under it, offset downwards."""
    alpha = img.getchannel("A")
    shifted = Image.new("L", img.size, 0)
    shifted.paste(alpha, (0, int(offset)))
    blurred = shifted.filter(ImageFilter.GaussianBlur(radius))
    blurred = blurred.point(lambda v: int(v * opacity))
    shadow = Image.new("RGBA", img.size, (8, 12, 40, 0))
    shadow.putalpha(blurred)
    return Image.alpha_composite(shadow, img)


def greyed(img):
    """The grey variant of a picture: luminance kept, alpha kept."""
    r, g, b, a = img.split()
    lum = Image.merge("RGB", (r, g, b)).convert("L")
    return Image.merge("RGBA", (lum, lum, lum, a))


def extrude(img, pad):
    """Copies the outermost pixel rows and columns outwards so filtering at the edges never
    reaches a neighbour in the atlas."""
    w, h = img.size
    out = Image.new("RGBA", (w + 2 * pad, h + 2 * pad), (0, 0, 0, 0))
    out.paste(img, (pad, pad))
    top, bottom = img.crop((0, 0, w, 1)), img.crop((0, h - 1, w, h))
    left, right = img.crop((0, 0, 1, h)), img.crop((w - 1, 0, w, h))
    for i in range(pad):
        out.paste(top, (pad, i))
        out.paste(bottom, (pad, pad + h + i))
        out.paste(left, (i, pad))
        out.paste(right, (pad + w + i, pad))
    for (cx, cy), (ox, oy) in (((0, 0), (0, 0)), ((w - 1, 0), (pad + w, 0)), ((0, h - 1), (0, pad + h)),
                               ((w - 1, h - 1), (pad + w, pad + h))):
        corner = Image.new("RGBA", (pad, pad), img.getpixel((cx, cy)))
        out.paste(corner, (ox, oy))
    return out


def pack(entries, width, pad=2):
    """Packs (name, image, border) entries on shelves, tallest first, each with `pad` pixels of
    extrusion. Returns the atlas image and the sprites' records (rects from the top-left)."""
    order = sorted(range(len(entries)), key=lambda i: (-entries[i][1].size[1], -entries[i][1].size[0], entries[i][0]))
    x = y = shelf = 0
    places = {}
    for i in order:
        w, h = entries[i][1].size
        if x + w + 2 * pad > width:
            x, y, shelf = 0, y + shelf, 0
        places[i] = (x + pad, y + pad)
        x += w + 2 * pad
        shelf = max(shelf, h + 2 * pad)
    height = (y + shelf + 7) // 8 * 8
    atlas = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    records = []
    for i, (name, img, border) in enumerate(entries):
        px, py = places[i]
        atlas.paste(extrude(bleed(img), pad), (px - pad, py - pad))
        record = {"name": name, "rect": [px, py, img.size[0], img.size[1]]}
        if border:
            record["border"] = list(border)
        records.append(record)
    return atlas, records


def bleed(img, radius=3):
    """Gives fully transparent pixels the colour of their neighbours, so that mipmaps and
    filtering fade edges to transparent without a dark fringe."""
    r, g, b, a = img.split()
    spread = a.filter(ImageFilter.BoxBlur(radius))
    inside = a.point(lambda v: 255 if v > 0 else 0)
    channels = []
    for c in (r, g, b):
        weighted = ImageChops.multiply(c, a).filter(ImageFilter.BoxBlur(radius))
        filled = ImageMath.eval("convert(min(n * 255 / max(d, 1), 255), 'L')", n=weighted, d=spread)
        channels.append(Image.composite(c, filled, inside))
    return Image.merge("RGBA", channels + [a])


def save(img, path):
    img.save(path, format="PNG", optimize=False, compress_level=9)
