"""The scenery round the tower: the Earth's island ground, sea and islands, the Moon's dusty ground
and craters, the planet under the tower (body, clouds, glow shell), the next planet, the stars and
the asteroid rocks; models (OBJ, right-handed, counter-clockwise fronts) and textures, and the
scene data that places them ("Scenery" of the game scene).

The engine's frame is the OBJ's mirrored in x (the loader flips x), so an engine position (x, y, z)
is written here as (-x, y, z)."""

import math

from effects import Obj
from png import Canvas, Rng, clamp8, hex_rgb

# The camera rests looking along +x +z (engine frame): far things are placed that way.
FORWARD = (math.sqrt(0.5), math.sqrt(0.5))

PLANET_R = 200.0        # Planet radius in the planet system's units
PLANET_DROP = 0.1       # Its top sits this far below the system's origin
PLANET_AHEAD = 100.0    # Its centre lies this far ahead of the tower, so the rest view sees it
CLOUDS_R = 202.0
GLOW_R = 213.0
STARS_R = 6000.0


# ---------------------------------------------------------------------------------------------
# Noise


def _hash(ix, iy, iz, seed):
    h = (ix * 374761393 + iy * 668265263 + iz * 2147483647 + seed * 144665) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


def _fade(t):
    return t * t * (3 - 2 * t)


def noise3(x, y, z, seed):
    ix, iy, iz = math.floor(x), math.floor(y), math.floor(z)
    fx, fy, fz = _fade(x - ix), _fade(y - iy), _fade(z - iz)
    ix, iy, iz = int(ix), int(iy), int(iz)

    def lerp(a, b, t):
        return a + (b - a) * t

    c = [[[_hash(ix + i, iy + j, iz + k, seed) for k in (0, 1)] for j in (0, 1)] for i in (0, 1)]
    x00 = lerp(c[0][0][0], c[1][0][0], fx)
    x10 = lerp(c[0][1][0], c[1][1][0], fx)
    x01 = lerp(c[0][0][1], c[1][0][1], fx)
    x11 = lerp(c[0][1][1], c[1][1][1], fx)
    return lerp(lerp(x00, x10, fy), lerp(x01, x11, fy), fz)


def fbm3(x, y, z, seed, octaves=4):
    total, amp, norm = 0.0, 1.0, 0.0
    for o in range(octaves):
        total += amp * noise3(x, y, z, seed + o * 17)
        norm += amp
        x, y, z, amp = x * 2.03, y * 2.03, z * 2.03, amp * 0.5
    return total / norm


def _mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def _smooth(e0, e1, x):
    t = max(0.0, min(1.0, (x - e0) / (e1 - e0)))
    return t * t * (3 - 2 * t)


def _rgb(text):
    return tuple(float(c) for c in hex_rgb(text))


def _put(canvas, x, y, colour, a=255):
    canvas.set(x, y, tuple(clamp8(c) for c in colour), a)


# ---------------------------------------------------------------------------------------------
# Models


def _engine(p):
    """An engine-frame point to the OBJ frame."""
    return (-p[0], p[1], p[2])


def radial_ground(name, radii, segments, height, u_of, seed):
    """A disc of rings round the origin; height(r, angle) lifts each vertex, u_of(r) picks the
    texture column (the textures are bands by distance), v runs round the disc."""
    o = Obj(name)
    rng_h = {}

    def point(ri, si):
        r = radii[ri]
        a = 2 * math.pi * (si % segments) / segments
        key = (ri, si % segments)
        if key not in rng_h:
            rng_h[key] = height(r, a)
        return (r * math.cos(a), rng_h[key], r * math.sin(a))

    def normal(ri, si):
        # From the neighbouring ring points: the slope of the disc there.
        p = point(ri, si)
        r0 = point(max(ri - 1, 0), si) if ri > 0 else (0.0, height(0.0, 0.0), 0.0)
        r1 = point(min(ri + 1, len(radii) - 1), si)
        t0, t1 = point(ri, si - 1), point(ri, si + 1)
        d_r = [r1[i] - r0[i] for i in range(3)]
        d_t = [t1[i] - t0[i] for i in range(3)]
        if ri == 0:
            return (0.0, 1.0, 0.0)
        n = (d_t[1] * d_r[2] - d_t[2] * d_r[1], d_t[2] * d_r[0] - d_t[0] * d_r[2], d_t[0] * d_r[1] - d_t[1] * d_r[0])
        if n[1] < 0:
            n = tuple(-c for c in n)
        length = math.sqrt(sum(c * c for c in n)) or 1.0
        del p
        return tuple(c / length for c in n)

    def vert(ri, si):
        p = point(ri, si)
        uv = (u_of(radii[ri]), (si / segments) * 8.0)
        return o.vertex(_engine(p), uv, _engine(normal(ri, si)))

    centre = o.vertex(_engine((0.0, height(0.0, 0.0), 0.0)), (u_of(0.0), 0.0), (0.0, 1.0, 0.0))
    for si in range(segments):
        o.tri(centre, vert(1, si), vert(1, si + 1))
    for ri in range(1, len(radii) - 1):
        for si in range(segments):
            a, b, c, d = vert(ri, si), vert(ri + 1, si), vert(ri + 1, si + 1), vert(ri, si + 1)
            o.tri(a, b, c)
            o.tri(a, c, d)
    del seed
    return o.text()


# The Earth's ground: a grassy rise under the tower, a sandy shore, then the sea floor far out.
EARTH_RADII = [0, 6, 12, 18, 22, 25, 27, 29, 31, 33, 36, 40, 46, 55, 70, 90, 130, 200, 320, 520, 850, 1300, 1900]
GROUND_U_END = 90.0   # The texture's last column (the sea floor) from this distance on


def earth_height(r, a):
    bump = 0.12 * math.sin(a * 5 + 0.7) * math.sin(r * 0.4) * _smooth(4, 10, r) * (1 - _smooth(20, 26, r))
    # The grass stays below the top of the tower's ground plate (1) and above the water (0.875).
    if r <= 24:
        return 0.96 + bump * 0.2
    if r <= 34:
        return 0.96 - 0.46 * _smooth(24, 34, r)
    return 0.5 - 5.5 * _smooth(34, 90, r)


def earth_u(r):
    # The Earth's half of the ground's texture.
    return min(0.498, max(0.002, 0.5 * r / GROUND_U_END))


def earth_ground_obj():
    return radial_ground("earth_ground", EARTH_RADII, 72, earth_height, earth_u, 1)


MOON_RADII = [0, 8, 16, 24, 32, 45, 60, 80, 110, 150, 210, 300, 420, 600, 850, 1200, 1700, 2400, 3200]


def moon_height(r, a):
    # Never below the Earth's water line: the ground's shader would sink it into the sea.
    roll = 0.7 * (0.5 + 0.5 * math.sin(a * 3 + r * 0.02) * math.sin(r * 0.05)) * _smooth(20, 60, r)
    return 1.0 + roll + 3.0 * (0.5 + 0.5 * math.sin(a * 2 + 1.3)) * _smooth(200, 1200, r)


def moon_u(r):
    # The Moon's half of the ground's texture.
    return min(0.998, 0.502 + 0.5 * r / 500.0)


def moon_ground_obj():
    return radial_ground("moon_ground", MOON_RADII, 64, moon_height, moon_u, 2)


def water_obj():
    o = Obj("earth_water")
    segments, radius = 48, 1900.0
    centre = o.vertex((0.0, 0.0, 0.0), (0.0, 0.0), (0.0, 1.0, 0.0))
    rings = [0.0, 60.0, 200.0, 600.0, radius]
    for ri in range(1, len(rings)):
        for si in range(segments):
            def v(r, s):
                a = 2 * math.pi * (s % segments) / segments
                p = (r * math.cos(a), 0.0, r * math.sin(a))
                return o.vertex(_engine(p), (p[0] / 14.0, p[2] / 14.0), (0.0, 1.0, 0.0))
            if ri == 1:
                o.tri(centre, v(rings[1], si), v(rings[1], si + 1))
            else:
                a, b, c, d = v(rings[ri - 1], si), v(rings[ri], si), v(rings[ri], si + 1), v(rings[ri - 1], si + 1)
                o.tri(a, b, c)
                o.tri(a, c, d)
    return o.text()


def island_obj():
    """A hill of radius 1 and height 1 on its base; the texture band runs from its top (grass) to
    its foot (sand, then the sea floor)."""
    radii = [0, 0.15, 0.3, 0.45, 0.58, 0.7, 0.8, 0.88, 0.95, 1.0, 1.15]

    def h(r, a):
        wobble = 1.0 + 0.06 * math.sin(a * 4 + 0.5) + 0.04 * math.sin(a * 7 + 2.0)
        rr = min(1.0, r / wobble)
        return (1 - rr * rr) ** 1.4 if r < 1.0 else -0.2

    return radial_ground("island", radii, 40, h, lambda r: min(0.998, 0.02 + r * 0.6), 3)


def crater_obj():
    """A bowl in a raised rim on a wide apron, radius 1; it takes an island's place and scale, so its
    heights follow the island's (top 1)."""
    radii = [0, 0.2, 0.4, 0.55, 0.68, 0.78, 0.86, 0.94, 1.05, 1.2, 1.4, 1.6]

    def h(r, a):
        bowl = 0.75 + 0.1 * _smooth(0.0, 0.75, r)
        rim = 0.15 * math.exp(-((r - 0.88) / 0.14) ** 2) * (1 + 0.15 * math.sin(a * 5))
        return bowl + rim if r < 1.4 else 0.85 - 0.3 * _smooth(1.4, 1.6, r)

    return radial_ground("crater", radii, 36, h, lambda r: min(0.998, 0.01 + r / 1.7), 4)


def sphere_obj(name, radius, centre, rings=32, segments=64):
    """A globe whose poles lie along the engine's x = -z axis, so the seam and the pinched poles
    stay at the sides while the rest view looks along +x +z."""
    o = Obj(name)
    pole = (math.sqrt(0.5), 0.0, -math.sqrt(0.5))
    side = (0.0, 1.0, 0.0)
    third = (pole[1] * side[2] - pole[2] * side[1], pole[2] * side[0] - pole[0] * side[2], pole[0] * side[1] - pole[1] * side[0])

    def vert(i, j):
        lat = math.pi * i / rings - math.pi / 2
        lon = 2 * math.pi * j / segments
        d = tuple(pole[k] * math.sin(lat) + math.cos(lat) * (side[k] * math.cos(lon) + third[k] * math.sin(lon)) for k in range(3))
        p = tuple(centre[k] + radius * d[k] for k in range(3))
        return o.vertex(_engine(p), (j / segments, i / rings), _engine(d))

    for i in range(rings):
        for j in range(segments):
            a, b, c, d = vert(i, j), vert(i + 1, j), vert(i + 1, j + 1), vert(i, j + 1)
            if i > 0:
                o.tri(a, b, c)
            if i < rings - 1:
                o.tri(a, c, d)
    return o.text()


def planet_centre():
    return (FORWARD[0] * PLANET_AHEAD, -PLANET_R - PLANET_DROP, FORWARD[1] * PLANET_AHEAD)


def stars_obj():
    """Little quads on a far sphere round the origin, facing it; each picks one of the four star
    pictures of the sheet."""
    o = Obj("stars")
    rng = Rng(4242)
    for _ in range(900):
        z = rng.uniform(-1.0, 1.0)
        a = rng.uniform(0.0, 2 * math.pi)
        s = math.sqrt(1 - z * z)
        d = (s * math.cos(a), z, s * math.sin(a))
        size = rng.uniform(10.0, 30.0) * (1.8 if rng.uniform(0, 1) < 0.08 else 1.0)
        kind = rng.int(0, 4)
        up = (0.0, 1.0, 0.0) if abs(d[1]) < 0.9 else (1.0, 0.0, 0.0)
        t1 = (d[1] * up[2] - d[2] * up[1], d[2] * up[0] - d[0] * up[2], d[0] * up[1] - d[1] * up[0])
        length = math.sqrt(sum(c * c for c in t1))
        t1 = tuple(c / length for c in t1)
        t2 = (d[1] * t1[2] - d[2] * t1[1], d[2] * t1[0] - d[0] * t1[2], d[0] * t1[1] - d[1] * t1[0])
        c = tuple(STARS_R * k for k in d)
        corners = [tuple(c[k] + size * (sx * t1[k] + sy * t2[k]) for k in range(3)) for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
        u0, v0 = (kind % 2) * 0.5, (kind // 2) * 0.5
        uvs = [(u0, v0), (u0 + 0.5, v0), (u0 + 0.5, v0 + 0.5), (u0, v0 + 0.5)]
        inward = tuple(-k for k in d)
        o.quad([_engine(p) for p in corners], uvs, _engine(inward))
    return o.text()


def rock_obj():
    """A lumpy, faceted rock of radius about 3."""
    t = (1 + math.sqrt(5)) / 2
    verts = [(-1, t, 0), (1, t, 0), (-1, -t, 0), (1, -t, 0), (0, -1, t), (0, 1, t), (0, -1, -t), (0, 1, -t),
             (t, 0, -1), (t, 0, 1), (-t, 0, -1), (-t, 0, 1)]
    faces = [(0, 11, 5), (0, 5, 1), (0, 1, 7), (0, 7, 10), (0, 10, 11), (1, 5, 9), (5, 11, 4), (11, 10, 2), (10, 7, 6),
             (7, 1, 8), (3, 9, 4), (3, 4, 2), (3, 2, 6), (3, 6, 8), (3, 8, 9), (4, 9, 5), (2, 4, 11), (6, 2, 10),
             (8, 6, 7), (9, 8, 1)]
    verts = [tuple(c / math.sqrt(1 + t * t) for c in v) for v in verts]
    mids = {}

    def mid(a, b):
        key = (min(a, b), max(a, b))
        if key not in mids:
            m = tuple((verts[a][k] + verts[b][k]) / 2 for k in range(3))
            length = math.sqrt(sum(c * c for c in m))
            verts.append(tuple(c / length for c in m))
            mids[key] = len(verts) - 1
        return mids[key]

    sub = []
    for a, b, c in faces:
        ab, bc, ca = mid(a, b), mid(b, c), mid(c, a)
        sub += [(a, ab, ca), (b, bc, ab), (c, ca, bc), (ab, bc, ca)]
    rng = Rng(77)
    lumps = [3.0 * (0.78 + 0.3 * rng.uniform(0, 1)) for _ in verts]
    pts = [tuple(v[k] * lumps[i] * (1.0, 0.8, 0.9)[k] for k in range(3)) for i, v in enumerate(verts)]
    o = Obj("asteroid")
    for a, b, c in sub:
        p = [pts[a], pts[b], pts[c]]
        e1 = [p[1][k] - p[0][k] for k in range(3)]
        e2 = [p[2][k] - p[0][k] for k in range(3)]
        n = (e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0])
        centre = [sum(q[k] for q in p) for k in range(3)]
        if sum(n[k] * centre[k] for k in range(3)) < 0:
            n = tuple(-x for x in n)
        length = math.sqrt(sum(x * x for x in n)) or 1.0
        n = tuple(x / length for x in n)
        ids = [o.vertex(q, (0.5 + math.atan2(q[2], q[0]) / (2 * math.pi), 0.5 + q[1] / 7.0), n) for q in p]
        o.tri(*ids)
    return o.text()


# ---------------------------------------------------------------------------------------------
# Textures (row 0 is the top: v = 1)


def _bands(path, width, height, stops, seed, speckle):
    """A texture whose columns run through the colour stops [(u, colour)], with seeded speckles."""
    c = Canvas(width, height)
    rng = Rng(seed)
    for x in range(width):
        u = (x + 0.5) / width
        for i in range(len(stops) - 1):
            if stops[i][0] <= u <= stops[i + 1][0]:
                t = _smooth(stops[i][0], stops[i + 1][0], u)
                base = _mix(stops[i][1], stops[i + 1][1], t)
                break
        else:
            base = stops[-1][1]
        for y in range(height):
            n = fbm3(x * 0.09, y * 0.09, 0.5, seed, 3)
            f = 1.0 + (n - 0.5) * speckle + (rng.uniform(-1, 1) * speckle * 0.35)
            _put(c, x, y, tuple(v * f for v in base))
    c.write(path)


def ground_texture(path):
    """Both grounds wear one material: the Earth's bands on the left half, the Moon's on the right."""
    grass, grass_light = _rgb("#4c9a35"), _rgb("#67ad45")
    sand, wet = _rgb("#f2dc9b"), _rgb("#d8bf7c")
    bed, deep = _rgb("#c9b27a"), _rgb("#8f8a6a")
    # The Earth by distance (0 to 90 units): grass to 24, shore 24 to 34, then the sea floor.
    earth = [(0.0, grass_light), (0.18, grass), (0.262, grass), (0.29, sand), (0.36, sand), (0.4, wet), (0.55, bed), (1.0, deep)]
    moon = [(0.0, _rgb("#8d8c92")), (0.3, _rgb("#838289")), (0.7, _rgb("#7a7980")), (1.0, _rgb("#706f77"))]
    stops = [(u * 0.5, c) for u, c in earth] + [(0.5 + u * 0.5, c) for u, c in moon]
    stops[len(earth)] = (0.5005, stops[len(earth)][1])
    _bands(path, 512, 32, stops, 11, 0.03)


def island_texture(path):
    stops = [(0.0, _rgb("#4fa83a")), (0.3, _rgb("#6cc24a")), (0.42, _rgb("#74c24e")), (0.47, _rgb("#f0d894")),
             (0.58, _rgb("#e6cd88")), (0.66, _rgb("#c4ad76")), (1.0, _rgb("#9a9070"))]
    _bands(path, 128, 32, stops, 12, 0.25)


def crater_texture(path):
    stops = [(0.0, _rgb("#6f6e76")), (0.35, _rgb("#85848c")), (0.5, _rgb("#c9c8cc")), (0.62, _rgb("#b1b0b6")),
             (1.0, _rgb("#a9a8ae"))]
    _bands(path, 64, 32, stops, 14, 0.3)


def water_texture(path):
    """Ripples: red and green tilt the surface, blue lightens it."""
    size = 64
    c = Canvas(size, size)
    for y in range(size):
        for x in range(size):
            # A periodic noise: sampled on a torus so the tiles meet without seams.
            a, b = 2 * math.pi * x / size, 2 * math.pi * y / size
            px, py, pz = math.cos(a) * 1.6, math.sin(a) * 1.6, math.cos(b) * 1.6 + math.sin(b) * 0.9
            nx = fbm3(px, py, pz, 21, 3)
            ny = fbm3(px + 7.1, py, pz - 3.3, 22, 3)
            nb = fbm3(px * 2, py * 2, pz * 2 + 5, 23, 2)
            _put(c, x, y, (nx * 255, ny * 255, nb * 255))
    c.write(path)


def _globe(path, width, height, colour_at, seed):
    """An equirectangular picture; colour_at(direction, n) with n a seamless noise value."""
    c = Canvas(width, height)
    for y in range(height):
        lat = math.pi * (1.0 - (y + 0.5) / height) - math.pi / 2
        for x in range(width):
            lon = 2 * math.pi * (x + 0.5) / width
            d = (math.cos(lat) * math.cos(lon), math.cos(lat) * math.sin(lon), math.sin(lat))
            n = fbm3(d[0] * 2.2 + 10, d[1] * 2.2 + 10, d[2] * 2.2 + 10, seed, 4)
            colour, alpha = colour_at(d, n, lat)
            _put(c, x, y, colour, clamp8(alpha * 255))
    c.write(path)


def earth_planet_texture(path):
    ocean, shallow = _rgb("#1f6fc4"), _rgb("#3fa6e0")
    land, hills, desert, snow = _rgb("#4f9e3a"), _rgb("#3d7d31"), _rgb("#d9c27a"), _rgb("#f4f8ff")

    def at(d, n, lat):
        polar = abs(math.sin(lat))
        if polar > 0.88:
            return snow, 1.0
        if n < 0.5:
            return _mix(ocean, shallow, _smooth(0.38, 0.5, n)), 1.0
        c = _mix(land, hills, _smooth(0.56, 0.68, n))
        if 0.15 < abs(d[2]) < 0.45 and n < 0.6:
            c = _mix(c, desert, 0.6)
        return _mix(c, snow, _smooth(0.8, 0.88, polar)), 1.0

    _globe(path, 384, 192, at, 31)


def clouds_texture(path):
    white = _rgb("#ffffff")

    def at(d, n, lat):
        return white, _smooth(0.5, 0.66, n) * 0.92

    _globe(path, 384, 192, at, 32)


def moon_planet_texture(path):
    light, dark, mare = _rgb("#c8c7cc"), _rgb("#9d9ca3"), _rgb("#77767f")
    rng = Rng(33)
    craters = [((rng.uniform(-1, 1), rng.uniform(-1, 1), rng.uniform(-1, 1)), rng.uniform(0.04, 0.16)) for _ in range(40)]
    craters = [(tuple(v / (math.sqrt(sum(x * x for x in c)) or 1) for v in c), r) for c, r in craters]

    def at(d, n, lat):
        c = _mix(light, dark, _smooth(0.4, 0.62, n))
        if n > 0.6:
            c = _mix(c, mare, 0.5)
        for centre, r in craters:
            dist = math.acos(max(-1.0, min(1.0, sum(a * b for a, b in zip(d, centre)))))
            if dist < r * 1.25:
                rim = _smooth(r * 0.8, r, dist) * (1 - _smooth(r, r * 1.25, dist))
                c = _mix(c, dark, (1 - _smooth(0, r * 0.9, dist)) * 0.5)
                c = _mix(c, _rgb("#e2e1e6"), rim * 0.6)
        return c, 1.0

    _globe(path, 256, 128, at, 34)


def mars_texture(path):
    rust, dark, light, cap = _rgb("#c1440e"), _rgb("#7f2a0c"), _rgb("#e2763a"), _rgb("#f5e6dc")

    def at(d, n, lat):
        if abs(math.sin(lat)) > 0.9:
            return cap, 1.0
        c = _mix(light, rust, _smooth(0.35, 0.5, n))
        return _mix(c, dark, _smooth(0.58, 0.7, n)), 1.0

    _globe(path, 256, 128, at, 35)


def stars_texture(path):
    """Four stars, 32 pixels each: white, blue, warm and a bright one with rays."""
    c = Canvas(64, 64, (0, 0, 0, 255))
    tints = [(255, 255, 255), (190, 215, 255), (255, 228, 180), (255, 255, 255)]
    for kind in range(4):
        ox, oy = (kind % 2) * 32, 32 if kind < 2 else 0   # v up: kinds 0 and 1 in the bottom row
        for y in range(32):
            for x in range(32):
                dx, dy = (x + 0.5 - 16) / 16.0, (y + 0.5 - 16) / 16.0
                r = math.hypot(dx, dy)
                core = math.exp(-(r / 0.22) ** 2)
                halo = math.exp(-(r / 0.55) ** 2) * 0.35
                rays = 0.0
                if kind == 3:
                    rays = (math.exp(-(dx / 0.06) ** 2) + math.exp(-(dy / 0.06) ** 2)) * (1 - min(1.0, r)) * 0.6
                f = min(1.0, core + halo + rays)
                _put(c, ox + x, oy + y, tuple(t * f for t in tints[kind]))
    c.write(path)


def rock_texture(path):
    c = Canvas(64, 64)
    base, dark = _rgb("#8a7f74"), _rgb("#564d45")
    for y in range(64):
        for x in range(64):
            n = fbm3(x * 0.12, y * 0.12, 3.0, 41, 3)
            _put(c, x, y, _mix(base, dark, _smooth(0.35, 0.7, n)))
    c.write(path)


def screen_effects(path, sheet_path, write_text):
    """The speed booster's two screen overlays, white so the image's colour tints them: a vignette
    that glows in from the edges and rays round the middle."""
    size = 128
    c = Canvas(size * 2, size)
    for y in range(size):
        for x in range(size):
            dx, dy = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
            r = math.hypot(dx, dy)
            # Edges reach the corners of a stretched image; rounder than the screen, so dx and dy weigh alike.
            edge = _smooth(0.55, 1.25, r)
            _put(c, x, y, (255, 255, 255), clamp8(edge ** 1.5 * 235))
            a = math.atan2(dy, dx)
            rays = (0.5 + 0.5 * math.sin(a * 14)) ** 4 + 0.5 * (0.5 + 0.5 * math.sin(a * 9 + 1.3)) ** 6
            fade = (1 - _smooth(0.15, 1.0, r)) * _smooth(0.02, 0.2, r)
            _put(c, size + x, y, (255, 255, 255), clamp8(min(1.0, rays) * fade * 230))
    c.write(path)
    sheet = {"texture": "UI/Atlases/ScreenEffects", "sprites": [
        {"name": "vignette", "rect": [0, 0, size, size]},
        {"name": "god_rays", "rect": [size, 0, size, size]}]}
    write_text(*sheet_path, __import__("json").dumps(sheet, indent=2) + "\n")


# ---------------------------------------------------------------------------------------------
# Scene data


ISLANDS = [  # Engine position under the ground, scale (radius, height, radius), turn in degrees
    ((40.0, -1.0, 44.0), (11.0, 3.4, 9.0), 20),
    ((30.0, -3.0, 85.0), (16.0, 2.4, 13.0), 70),
    ((118.0, -1.5, 70.0), (30.0, 5.5, 24.0), 110),
    ((95.0, -1.2, 180.0), (26.0, 4.5, 22.0), 160),
    ((210.0, -4.0, 150.0), (34.0, 3.0, 28.0), 200),
    ((300.0, -2.0, 330.0), (70.0, 11.0, 55.0), 250),
    ((-60.0, -1.0, 140.0), (20.0, 3.2, 18.0), 300),
    ((460.0, -3.0, 120.0), (90.0, 14.0, 70.0), 35),
    ((150.0, -5.0, 420.0), (60.0, 4.0, 48.0), 140),
]

# The scenery's shaders by quality level (the tower's blocks keep theirs).
QUALITY_SHADERS = [
    {"Water": "Keldrin/Water", "Island": "Keldrin/Ground", "Ground": "Keldrin/Ground"},
    {"Water": "Keldrin/Water", "Island": "Keldrin/GroundShadows", "Ground": "Keldrin/GroundShadows"},
]


def scene():
    def mat(name, shader, texture="", **extra):
        m = {"Name": name, "Shader": shader}
        if texture:
            m["MainTexture"] = texture
        m.update(extra)
        return m

    next_at = (15.0 + FORWARD[0] * 1260.0, 0.0, 15.0 + FORWARD[1] * 1260.0)
    return {
        "EarthGroundMesh": "Models/Scenery/earth_ground",
        "MoonGroundMesh": "Models/Scenery/moon_ground",
        "EarthWaterMesh": "Models/Scenery/earth_water",
        "IslandMesh": "Models/Scenery/island",
        "CraterMesh": "Models/Scenery/crater",
        "GroundMaterial": mat("ground", "Keldrin/Ground", "Textures/Scenery/ground", Floats={"_WaterDepth": 0.22}),
        "WaterMaterial": mat("water", "Keldrin/Water", "Textures/Scenery/water", Color="#2b9fd8b0"),
        "IslandMaterial": mat("island", "Keldrin/Ground", "Textures/Scenery/island"),
        "CraterMaterial": mat("crater", "Keldrin/LitTextured", "Textures/Scenery/crater"),
        "Islands": [{"Position": list(p), "Scale": list(s), "Turn": t} for p, s, t in ISLANDS],
        "Planet": {
            "Body": "Models/Scenery/planet",
            "Clouds": "Models/Scenery/planet_clouds",
            "Glow": "Models/Scenery/planet_glow",
            "Materials": [mat("earth_planet", "Keldrin/Planet", "Textures/Scenery/earth_planet"),
                          mat("moon_planet", "Keldrin/Planet", "Textures/Scenery/moon_planet")],
            "CloudsMaterial": mat("clouds", "Keldrin/Translucent", "Textures/Scenery/clouds"),
            "GlowMaterial": mat("planet_glow", "Keldrin/Glow", Color="#66a6ff"),
        },
        "NextPlanet": {
            "Mesh": "Models/Scenery/next_planet",
            "Position": list(next_at),
            "Scale": 110.0,
            "Materials": [mat("next_moon", "Keldrin/LitTextured", "Textures/Scenery/moon_planet"),
                          mat("next_mars", "Keldrin/LitTextured", "Textures/Scenery/mars")],
        },
        "Stars": {"Mesh": "Models/Scenery/stars", "Material": mat("stars", "Keldrin/Stars", "Textures/Scenery/stars")},
        "Asteroids": {"Mesh": "Models/Scenery/asteroid", "Material": mat("asteroid", "Keldrin/LitTextured", "Textures/Scenery/asteroid"),
                      "Count": 10},
        # The sky behind everything: the Earth's fog near the ground, space above the clouds, the Moon's black.
        "SpaceColor": "#050a1c",
    }


def write_all(root, write_text, out):
    write_text(root, "Models/Scenery/earth_ground.obj", earth_ground_obj())
    write_text(root, "Models/Scenery/moon_ground.obj", moon_ground_obj())
    write_text(root, "Models/Scenery/earth_water.obj", water_obj())
    write_text(root, "Models/Scenery/island.obj", island_obj())
    write_text(root, "Models/Scenery/crater.obj", crater_obj())
    write_text(root, "Models/Scenery/planet.obj", sphere_obj("planet", PLANET_R, planet_centre()))
    write_text(root, "Models/Scenery/planet_clouds.obj", sphere_obj("planet_clouds", CLOUDS_R, planet_centre()))
    write_text(root, "Models/Scenery/planet_glow.obj", sphere_obj("planet_glow", GLOW_R, planet_centre(), 24, 48))
    write_text(root, "Models/Scenery/next_planet.obj", sphere_obj("next_planet", 1.0, (0.0, 0.0, 0.0), 24, 48))
    write_text(root, "Models/Scenery/stars.obj", stars_obj())
    write_text(root, "Models/Scenery/asteroid.obj", rock_obj())
    ground_texture(out(root, "Textures/Scenery/ground.png"))
    island_texture(out(root, "Textures/Scenery/island.png"))
    crater_texture(out(root, "Textures/Scenery/crater.png"))
    water_texture(out(root, "Textures/Scenery/water.png"))
    earth_planet_texture(out(root, "Textures/Scenery/earth_planet.png"))
    clouds_texture(out(root, "Textures/Scenery/clouds.png"))
    moon_planet_texture(out(root, "Textures/Scenery/moon_planet.png"))
    mars_texture(out(root, "Textures/Scenery/mars.png"))
    stars_texture(out(root, "Textures/Scenery/stars.png"))
    rock_texture(out(root, "Textures/Scenery/asteroid.png"))
    screen_effects(out(root, "UI/Atlases/ScreenEffects.png"), (root, "UI/Atlases/ScreenEffects.json"), write_text)
