"""Soft-edged drawing for the effect and painting textures: a float RGBA canvas that blends
shapes by their coverage of each pixel, so edges are smooth without any image library."""

import math

from png import Canvas, clamp8, hex_rgb


def rgb(text):
    return tuple(c / 255.0 for c in hex_rgb(text))


def lerp(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def smoothstep(e0, e1, x):
    t = max(0.0, min(1.0, (x - e0) / (e1 - e0)))
    return t * t * (3 - 2 * t)


class Paint:
    """Colours are floats 0 to 1; (0, 0) is the top-left pixel, as in the PNG."""

    def __init__(self, width, height, fill=(0.0, 0.0, 0.0), alpha=0.0):
        self.width = width
        self.height = height
        self.px = [[fill[0], fill[1], fill[2], alpha] for _ in range(width * height)]

    def blend(self, x, y, colour, cover):
        if cover <= 0.0 or not (0 <= x < self.width and 0 <= y < self.height):
            return
        cover = min(1.0, cover)
        p = self.px[y * self.width + x]
        a = p[3] + cover * (1.0 - p[3])
        if a <= 0.0:
            return
        for i in range(3):
            p[i] = (colour[i] * cover + p[i] * p[3] * (1.0 - cover)) / a
        p[3] = a

    def fill_rows(self, x0, y0, x1, y1, colour_at):
        """colour_at(x, y) -> (colour, cover) for every pixel of the box."""
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                c, cover = colour_at(x, y)
                self.blend(x, y, c, cover)

    def rect(self, x0, y0, x1, y1, colour, alpha=1.0):
        """A box with fractional edges."""
        for y in range(int(math.floor(y0)), int(math.ceil(y1))):
            cy = min(y + 1, y1) - max(y, y0)
            for x in range(int(math.floor(x0)), int(math.ceil(x1))):
                cx = min(x + 1, x1) - max(x, x0)
                self.blend(x, y, colour, cx * cy * alpha)

    def disc(self, cx, cy, r, colour, alpha=1.0, soft=1.0):
        for y in range(int(cy - r - soft) - 1, int(cy + r + soft) + 2):
            for x in range(int(cx - r - soft) - 1, int(cx + r + soft) + 2):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                self.blend(x, y, colour, max(0.0, min(1.0, (r - d) / soft + 0.5)) * alpha)

    def ring(self, cx, cy, r0, r1, colour, alpha=1.0):
        for y in range(int(cy - r1) - 1, int(cy + r1) + 2):
            for x in range(int(cx - r1) - 1, int(cx + r1) + 2):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                cover = max(0.0, min(1.0, r1 - d + 0.5)) * max(0.0, min(1.0, d - r0 + 0.5))
                self.blend(x, y, colour, cover * alpha)

    def ridge(self, x0, x1, height_at, bottom, colour_at):
        """A filled landscape: from height_at(x) (a float row) down to bottom, soft at the top."""
        for x in range(max(0, x0), min(self.width, x1)):
            top = height_at(x + 0.5)
            for y in range(max(0, int(top)), min(self.height, bottom)):
                cover = max(0.0, min(1.0, y + 1 - top))
                self.blend(x, y, colour_at(x, y, top), cover)

    def polygon(self, points, colour, alpha=1.0, samples=4):
        """A filled polygon, coverage from samples x samples points a pixel."""
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        n = len(points)
        step = 1.0 / samples
        for y in range(max(0, int(min(ys))), min(self.height, int(max(ys)) + 1)):
            for x in range(max(0, int(min(xs))), min(self.width, int(max(xs)) + 1)):
                inside = 0
                for sy in range(samples):
                    py = y + (sy + 0.5) * step
                    for sx in range(samples):
                        px = x + (sx + 0.5) * step
                        hit = False
                        j = n - 1
                        for i in range(n):
                            xi, yi = points[i]
                            xj, yj = points[j]
                            if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                                hit = not hit
                            j = i
                        inside += hit
                self.blend(x, y, colour, inside / float(samples * samples) * alpha)

    def paste(self, other, ox, oy):
        for y in range(other.height):
            for x in range(other.width):
                p = other.px[y * other.width + x]
                self.blend(ox + x, oy + y, p[:3], p[3])

    def canvas(self):
        c = Canvas(self.width, self.height)
        for y in range(self.height):
            for x in range(self.width):
                p = self.px[y * self.width + x]
                c.set(x, y, tuple(clamp8(v * 255.0) for v in p[:3]), clamp8(p[3] * 255.0))
        return c

    def write(self, path):
        self.canvas().write(path)
