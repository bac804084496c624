"""Floor layouts from a few parametric room templates. Blocks name palette slots (see
Resources/Floors/Palettes/README.md); a floor is Size.y layers high: the plate at 0, walls and
furniture from 1, the ceiling at Size.y - 1 (the next floor's plate)."""

# Palette slots.
FLOOR, CEILING, WALL, WINDOW, INNER, DOOR, STAIRS, TABLE, CHAIR, NPC, CHEST, LAMP, BED, DECOR, \
    PAINTING, ACCENT, COW, GOLDEN_CHEST, CAT_CAGE, PORTAL = range(20)
SLOTS = 20

WALL_INDICES = [WALL, WINDOW, ACCENT]

# Turns added to an entry's D by the slot's model (models.py): the layouts below say where a model
# faces as if chairs and chests faced -Z and steps rose towards +Z; the models face along X.
MODEL_TURN = {STAIRS: 270, CHAIR: 90, CHEST: 90, GOLDEN_CHEST: 90, PORTAL: 90}


class Room:
    def __init__(self, w, l, h=6):
        self.w, self.l, self.h = w, l, h
        self.lists = {k: {} for k in ("Stairs", "Furniture", "InnerWalls", "Floor", "Doors", "OuterWalls", "Ceiling", "Bonus")}
        self.bonus = []
        self.occupied = set()
        self.roof = None

    def put(self, list_name, slot, x, y, z, d=0, xs=0, zs=0, ys=0, item=None):
        assert 0 <= x < self.w and 0 <= z < self.l, (list_name, x, z)
        if list_name in ("Stairs", "Furniture", "Bonus"):
            d = (d + MODEL_TURN.get(slot, 0)) % 360
        entry = {"Id": slot, "X": x, "Y": y, "Z": z}
        if d:
            entry["D"] = d
        if xs:
            entry["Xs"] = xs
        if zs:
            entry["Zs"] = zs
        if ys:
            entry["Ys"] = ys
        if item:
            entry["I"] = item
        if list_name == "Bonus":
            self.bonus.append(entry)
        else:
            key = (x, z) if list_name in ("Floor", "Ceiling") else (x, y, z)
            self.lists[list_name][key] = entry
        if list_name in ("Furniture", "InnerWalls", "Doors") and 1 <= y <= 2:
            self.occupied.add((x, z))

    def plate(self, slot=FLOOR, holes=()):
        for x in range(self.w):
            for z in range(self.l):
                if (x, z) not in holes:
                    self.put("Floor", slot, x, 0, z)

    def ceiling(self, slot=CEILING, holes=()):
        """The ceiling over the interior, laid once the walls stand (`floor_json`)."""
        self.roof = (slot, set(holes))

    def interior(self):
        """Cells closed in by outer walls that reach the ceiling: what a finished floor hides. An
        open or low-walled floor has none, so its bake keeps everything the eye can reach."""
        top = self.h - 2
        walls = {(x, z) for x in range(self.w) for z in range(self.l)
                 if all((x, y, z) in self.lists["OuterWalls"] for y in range(1, top + 1))}
        if top < 1:
            walls = set()
        outside = set()
        stack = [(x, z) for x in range(-1, self.w + 1) for z in (-1, self.l)] + \
                [(x, z) for x in (-1, self.w) for z in range(self.l)]
        while stack:
            x, z = stack.pop()
            if (x, z) in outside or (x, z) in walls:
                continue
            outside.add((x, z))
            for nx, nz in ((x + 1, z), (x - 1, z), (x, z + 1), (x, z - 1)):
                if -1 <= nx <= self.w and -1 <= nz <= self.l:
                    stack.append((nx, nz))
        return {(x, z) for x in range(self.w) for z in range(self.l) if (x, z) not in outside and (x, z) not in walls}

    def lay_ceiling(self):
        if self.roof is None:
            return
        slot, holes = self.roof
        for (x, z) in sorted(self.interior()):
            if (x, z) not in holes:
                self.put("Ceiling", slot, x, self.h - 1, z)

    def border(self):
        cells = []
        for x in range(self.w):
            cells.append((x, 0))
        for z in range(1, self.l):
            cells.append((self.w - 1, z))
        for x in range(self.w - 2, -1, -1):
            cells.append((x, self.l - 1))
        for z in range(self.l - 2, 0, -1):
            cells.append((0, z))
        return cells

    def outer_walls(self, window_every=3, top=None, open_front=False):
        top = self.h - 2 if top is None else top
        corners = {(0, 0), (self.w - 1, 0), (0, self.l - 1), (self.w - 1, self.l - 1)}
        for (x, z) in self.border():
            if open_front and z == 0 and (x, z) not in corners:
                continue
            along = x if z in (0, self.l - 1) else z
            for y in range(1, top + 1):
                if (x, z) in corners:
                    slot = ACCENT
                elif window_every and along % window_every == 1 and 2 <= y <= min(3, top - 1):
                    slot = WINDOW
                else:
                    slot = WALL
                self.put("OuterWalls", slot, x, y, z, d=self.facing(x, z) if slot == WINDOW else 0)

    def facing(self, x, z):
        if z == 0 or z == self.l - 1:
            return 0
        return 90

    def stairs(self, x, z, along_x=True):
        """Steps rising from layer 1 to the ceiling layer; the ceiling opens above the top step."""
        steps = self.h - 1
        cells = []
        for i in range(steps):
            sx, sz = (x + i, z) if along_x else (x, z + i)
            self.put("Stairs", STAIRS, sx, -(steps - 1) + i, sz, d=90 if along_x else 0)
            self.occupied.add((sx, sz))
            cells.append((sx, sz))
        return cells[-1:]

    def partition_x(self, x, z0, z1, doors=(), slot=INNER):
        """An inner wall along z at column x, with doors at the given rows."""
        for z in range(z0, z1 + 1):
            if z in doors:
                self.put("Doors", DOOR, x, 1, z)
                for y in range(3, self.h - 1):
                    self.put("InnerWalls", slot, x, y, z)
            else:
                for y in range(1, self.h - 1):
                    self.put("InnerWalls", slot, x, y, z)

    def partition_z(self, z, x0, x1, doors=(), slot=INNER):
        for x in range(x0, x1 + 1):
            if x in doors:
                self.put("Doors", DOOR, x, 1, z, d=90)
                for y in range(3, self.h - 1):
                    self.put("InnerWalls", slot, x, y, z)
            else:
                for y in range(1, self.h - 1):
                    self.put("InnerWalls", slot, x, y, z)

    def f(self, slot, x, z, d=0, y=1, **kw):
        self.put("Furniture", slot, x, y, z, d=d, **kw)

    def dining(self, x, z, npc=True, lamp=True):
        """A table with chairs on its four sides, facing it, and a lamp above."""
        self.f(TABLE, x, z)
        for dx, dz, d in ((0, -1, 0), (1, 0, 270), (0, 1, 180), (-1, 0, 90)):
            self.f(CHAIR, x + dx, z + dz, d=d)
        if npc:
            self.f(NPC, x + 1, z + 1)
        if lamp:
            self.f(LAMP, x, z, y=self.h - 2)

    def b(self, slot, x, z, d=0, y=1):
        self.put("Bonus", slot, x, y, z, d=d)

    def floor_json(self):
        self.lay_ceiling()
        order = ("Stairs", "Furniture", "InnerWalls", "Floor", "Doors", "OuterWalls", "Ceiling", "Bonus")
        layout = {}
        for name in order:
            layout[name] = self.bonus if name == "Bonus" else list(self.lists[name].values())
        return {"Walls": WALL_INDICES, "Layout": layout, "Size": {"x": self.w, "y": self.h, "z": self.l}}


def standard(w, l, stairs=(1, 1), along_x=True, h=6, window_every=3):
    r = Room(w, l, h)
    r.plate()
    top = r.stairs(stairs[0], stairs[1], along_x)
    r.ceiling(holes=top)
    r.outer_walls(window_every)
    return r


# Group layouts --------------------------------------------------------------------------------

def apartment_a():
    r = standard(12, 12, stairs=(6, 9))
    r.partition_x(5, 1, 10, doors=(3,))
    r.partition_z(6, 6, 10, doors=(8,))
    r.f(BED, 2, 2, d=90)
    r.f(BED, 2, 3, d=90)
    r.f(DECOR, 1, 9)
    r.f(PAINTING, 1, 5, d=90, y=2)
    r.f(NPC, 3, 7)
    r.f(CHEST, 4, 10)
    r.f(LAMP, 2, 5, y=r.h - 2)
    r.dining(8, 3)
    r.f(DECOR, 10, 1)
    r.f(PAINTING, 10, 4, d=270, y=2)
    return r


def apartment_b():
    r = standard(14, 10, stairs=(1, 1))
    r.partition_z(5, 1, 12, doors=(4, 10))
    r.partition_x(8, 6, 8, doors=(7,))
    r.dining(10, 2)
    r.f(DECOR, 7, 1)
    r.f(CHEST, 12, 8)
    r.f(BED, 10, 7, d=90)
    r.f(BED, 11, 7, d=90)
    r.f(NPC, 3, 7)
    r.f(NPC, 5, 3)
    r.f(DECOR, 1, 8)
    r.f(PAINTING, 4, 8, d=180, y=2)
    r.f(LAMP, 4, 7, y=r.h - 2)
    return r


def office_a():
    r = standard(12, 12, stairs=(1, 10), window_every=2)
    for x in (3, 6, 9):
        for z in (3, 7):
            r.f(TABLE, x, z)
            r.f(CHAIR, x, z + 1, d=180)
            r.f(LAMP, x, z, y=r.h - 2)
    r.f(NPC, 4, 4)
    r.f(NPC, 7, 8)
    r.f(NPC, 10, 4)
    r.f(DECOR, 1, 1)
    r.f(DECOR, 10, 1)
    r.f(CHEST, 10, 10)
    return r


def office_b():
    r = standard(10, 14, stairs=(1, 1), window_every=2)
    r.partition_z(7, 1, 8, doors=(5,))
    r.dining(4, 10)
    r.dining(7, 4, npc=False)
    r.f(NPC, 3, 4)
    r.f(NPC, 6, 11)
    r.f(DECOR, 8, 12)
    r.f(PAINTING, 1, 10, d=90, y=2)
    r.f(CHEST, 8, 1)
    return r


def garden():
    r = Room(12, 12)
    r.plate()
    top = r.stairs(1, 5, along_x=False)
    r.ceiling(holes=top)
    r.outer_walls(window_every=2, top=2)
    # Hedge rows and trees of decor, an open middle.
    for x in range(3, 9):
        r.f(ACCENT, x, 3)
        r.f(ACCENT, x, 8)
    for (x, z) in ((4, 5), (7, 6), (9, 10), (10, 2)):
        r.f(DECOR, x, z)
        r.f(DECOR, x, z, y=2)
    r.f(TABLE, 6, 5)
    r.f(CHAIR, 5, 5, d=90)
    r.f(CHAIR, 7, 5, d=270)
    r.f(NPC, 5, 6)
    r.f(NPC, 9, 5)
    r.f(NPC, 3, 10)
    r.f(CHEST, 10, 9)
    return r


def gym():
    r = standard(14, 12, stairs=(8, 1))
    for x in (2, 4, 6):
        r.f(DECOR, x, 8)
        r.f(CHAIR, x, 9, d=180)
    for z in (4, 6, 8):
        r.f(TABLE, 11, z)
    r.f(NPC, 3, 5)
    r.f(NPC, 7, 6)
    r.f(NPC, 10, 9)
    r.f(PAINTING, 1, 4, d=90, y=2)
    r.f(CHEST, 12, 10)
    for x in (4, 9):
        r.f(LAMP, x, 6, y=r.h - 2)
    return r


def library():
    r = standard(12, 12, stairs=(6, 10))
    for z in (2, 4, 6):
        for x in range(2, 6):
            r.f(DECOR, x, z)
            r.f(DECOR, x, z, y=2)
    r.dining(8, 4)
    r.f(NPC, 6, 7)
    r.f(NPC, 3, 8)
    r.f(CHEST, 1, 10)
    r.f(LAMP, 4, 8, y=r.h - 2)
    return r


def farm():
    r = standard(14, 12, stairs=(1, 10), window_every=4)
    # A fenced cow room on the right; its gate is a door.
    r.partition_x(8, 1, 10, doors=(5,), slot=ACCENT)
    r.f(COW, 10, 3)
    r.f(COW, 11, 7)
    r.f(DECOR, 12, 10)
    r.f(TABLE, 3, 3)
    r.f(CHAIR, 3, 4, d=180)
    r.f(NPC, 5, 4)
    r.f(NPC, 4, 7)
    r.f(CHEST, 6, 1)
    r.f(DECOR, 1, 1)
    return r


def lab():
    r = standard(12, 14, stairs=(1, 1), window_every=2)
    r.partition_z(6, 1, 10, doors=(3, 8))
    for x in (2, 5, 8):
        r.f(TABLE, x, 9)
        r.f(TABLE, x, 10)
        r.f(CHAIR, x, 11, d=180)
        r.f(LAMP, x, 9, y=r.h - 2)
    r.f(DECOR, 10, 12)
    r.f(DECOR, 8, 2)
    r.f(NPC, 4, 8)
    r.f(NPC, 7, 12)
    r.f(NPC, 9, 4)
    r.f(CHEST, 10, 1)
    return r


def hotel_a():
    r = standard(14, 12, stairs=(1, 9))
    r.partition_x(7, 1, 10, doors=(3, 8))
    for x0 in (2, 10):
        r.f(BED, x0, 2, d=90)
        r.f(BED, x0 + 1, 2, d=90)
    r.f(NPC, 4, 5)
    r.f(NPC, 11, 7)
    r.f(DECOR, 12, 10)
    r.f(PAINTING, 12, 5, d=270, y=2)
    r.f(CHEST, 5, 10)
    r.f(LAMP, 3, 5, y=r.h - 2)
    r.f(LAMP, 10, 5, y=r.h - 2)
    return r


def hotel_b():
    r = standard(12, 12, stairs=(6, 1))
    r.partition_z(5, 1, 10, doors=(2, 9))
    r.dining(3, 8)
    r.dining(8, 8, npc=False)
    r.f(BED, 2, 2, d=90)
    r.f(BED, 3, 2, d=90)
    r.f(NPC, 10, 3)
    r.f(CHEST, 10, 10)
    return r


def hall():
    r = standard(14, 14, stairs=(8, 11), window_every=2)
    # Reception desk and waiting area.
    for x in range(4, 9):
        r.f(TABLE, x, 3)
    r.f(CHAIR, 6, 2)
    r.f(NPC, 6, 1)
    for (x, z) in ((2, 8), (2, 10), (4, 8), (4, 10)):
        r.f(CHAIR, x, z, d=90)
    r.f(DECOR, 1, 1)
    r.f(DECOR, 12, 1)
    r.f(DECOR, 1, 12)
    r.f(PAINTING, 12, 6, d=270, y=2)
    r.f(LAMP, 6, 6, y=r.h - 2)
    r.f(LAMP, 3, 9, y=r.h - 2)
    r.f(NPC, 9, 6)
    return r


# Bonus layouts --------------------------------------------------------------------------------

def bonus_chest():
    r = standard(10, 10, stairs=(1, 8))
    r.f(DECOR, 1, 1)
    r.f(DECOR, 8, 1)
    r.f(LAMP, 5, 5, y=r.h - 2)
    r.b(GOLDEN_CHEST, 5, 4)
    return r


def viewpoint():
    r = Room(12, 12)
    r.plate()
    top = r.stairs(1, 1)
    r.ceiling(holes=top)
    # A deck with a glass rail.
    for (x, z) in r.border():
        r.put("OuterWalls", WINDOW, x, 1, z, d=r.facing(x, z))
    for x in (3, 5, 7, 9):
        r.f(CHAIR, x, 9, d=180)
    r.f(NPC, 4, 8)
    r.f(NPC, 8, 8)
    r.f(DECOR, 10, 3)
    return r


def hell_jailed_cat():
    r = standard(10, 10, stairs=(1, 8), window_every=0)
    for (x, z) in ((2, 2), (7, 2), (2, 6), (7, 6)):
        r.f(ACCENT, x, z)
    r.f(LAMP, 5, 5, y=r.h - 2)
    r.b(CAT_CAGE, 5, 4)
    return r


def duck():
    r = standard(10, 10, stairs=(1, 8))
    r.f(TABLE, 5, 5)
    r.f(DECOR, 8, 8)
    for (x, z) in ((3, 3), (7, 3), (4, 7)):
        r.b(NPC, x, z)
    return r


def end_portal():
    r = standard(12, 12, stairs=(1, 10), window_every=0)
    # Twelve frame blocks around a 3 x 3 opening, each facing the middle.
    for i in range(3):
        r.b(PORTAL, 5 + i, 3, d=0)
        r.b(PORTAL, 8, 4 + i, d=270)
        r.b(PORTAL, 7 - i, 7, d=180)
        r.b(PORTAL, 4, 6 - i, d=90)
    r.f(LAMP, 6, 5, y=r.h - 2)
    return r


def cafeteria():
    r = standard(14, 12, stairs=(1, 10))
    r.partition_z(8, 5, 12, doors=(7, 11))
    r.dining(4, 3)
    r.dining(9, 3)
    r.dining(4, 6, npc=False)
    r.f(TABLE, 8, 10)
    r.f(TABLE, 9, 10)
    r.f(NPC, 10, 10)
    r.f(NPC, 11, 6)
    r.f(DECOR, 12, 1)
    return r


def imposter():
    r = standard(12, 12, stairs=(1, 1), window_every=2)
    r.partition_x(6, 4, 10, doors=(7,))
    r.f(TABLE, 3, 7)
    r.f(TABLE, 9, 7)
    for (x, z) in ((2, 5), (4, 9), (8, 5), (10, 9), (9, 3)):
        r.f(NPC, x, z)
    r.f(LAMP, 3, 7, y=r.h - 2)
    r.f(LAMP, 9, 7, y=r.h - 2)
    return r


# Odd floors: open plates with a large figure made of blocks ---------------------------------

def odd_base(w=12, l=12):
    r = Room(w, l)
    r.plate()
    top = r.stairs(1, l - 2)
    r.ceiling(holes=top)
    return r


def cake():
    r = odd_base()
    for layer, radius, slot in ((1, 4.5, WALL), (2, 4.5, INNER), (3, 3.2, WALL), (4, 2.0, INNER)):
        for x in range(12):
            for z in range(12):
                if (x - 5.5) ** 2 + (z - 5.5) ** 2 <= radius * radius and (x, z) not in r.occupied:
                    r.put("InnerWalls", slot, x, layer, z)
    r.f(NPC, 10, 1)
    return r


def pizza():
    r = odd_base()
    for x in range(12):
        for z in range(12):
            d2 = (x - 5.5) ** 2 + (z - 5.5) ** 2
            if d2 <= 5.2 ** 2 and (x, z) not in r.occupied:
                r.put("InnerWalls", WALL if d2 > 4.2 ** 2 else INNER, x, 1, z)
    for (x, z) in ((4, 4), (7, 5), (5, 7), (3, 6), (8, 8)):
        r.put("InnerWalls", ACCENT, x, 2, z)
    r.f(NPC, 10, 0)
    return r


def mushroom():
    r = odd_base()
    for y in (1, 2):
        for x in (5, 6):
            for z in (5, 6):
                r.put("InnerWalls", INNER, x, y, z)
    for x in range(12):
        for z in range(12):
            d2 = (x - 5.5) ** 2 + (z - 5.5) ** 2
            if d2 <= 4.6 ** 2 and (x, z) not in r.occupied:
                r.put("InnerWalls", WALL, x, 3, z)
            if d2 <= 3.0 ** 2:
                r.put("InnerWalls", WALL, x, 4, z)
    r.f(NPC, 9, 2)
    return r


def pigeon():
    r = odd_base()
    body = [(x, z) for x in range(3, 9) for z in range(4, 8)]
    for (x, z) in body:
        r.put("InnerWalls", WALL, x, 1, z)
        r.put("InnerWalls", WALL, x, 2, z)
    for x in range(4, 8):
        for z in (3, 8):
            r.put("InnerWalls", INNER, x, 2, z)
    for z in (5, 6):
        r.put("InnerWalls", WALL, 9, 2, z)
        r.put("InnerWalls", WALL, 9, 3, z)
        r.put("InnerWalls", ACCENT, 10, 3, z)
    r.f(NPC, 2, 9)
    return r


def helicopter():
    r = odd_base()
    for x in range(3, 8):
        for z in range(5, 8):
            r.put("InnerWalls", WALL, x, 1, z)
            r.put("InnerWalls", WINDOW if x == 7 else WALL, x, 2, z)
    for x in range(8, 11):
        r.put("InnerWalls", WALL, x, 2, 6)
    r.put("InnerWalls", ACCENT, 5, 3, 6)
    for i in range(1, 5):
        for (x, z) in ((5 + i, 6), (5 - i, 6), (5, 6 + i), (5, 6 - i)):
            if 0 <= x < 12 and 0 <= z < 12:
                r.put("InnerWalls", ACCENT, x, 4, z)
    r.f(NPC, 10, 2)
    return r


def nyancat():
    r = odd_base()
    for x in range(0, 6):
        for y in (1, 2, 3):
            r.put("InnerWalls", ACCENT, x, y, 6)
    for x in range(6, 10):
        for z in range(4, 9):
            for y in (1, 2, 3):
                r.put("InnerWalls", WALL if y == 2 else INNER, x, y, z)
    r.put("InnerWalls", INNER, 10, 3, 5)
    r.put("InnerWalls", INNER, 10, 3, 7)
    r.f(NPC, 3, 2)
    return r


GROUPS = {
    "apartment": {"apartment_a": apartment_a, "apartment_b": apartment_b},
    "office": {"office_a": office_a, "office_b": office_b},
    "garden": {"garden": garden},
    "gym": {"gym": gym},
    "library": {"library": library},
    "farm": {"farm": farm},
    "lab": {"lab": lab},
    "hotel": {"hotel_a": hotel_a, "hotel_b": hotel_b},
}

SINGLES = {"hall": hall}

BONUS = {
    "bonus_chest": bonus_chest, "viewpoint": viewpoint, "hell_jailed_cat": hell_jailed_cat, "duck": duck,
    "end_portal": end_portal, "cafeteria": cafeteria, "imposter": imposter,
}

ODD = {"cake": cake, "mushroom": mushroom, "pigeon": pigeon, "helicopter": helicopter, "nyancat": nyancat, "pizza": pizza}


def all_layouts():
    result = {}
    for group in GROUPS.values():
        result.update(group)
    for table in (SINGLES, BONUS, ODD):
        result.update(table)
    return {name: make().floor_json() for name, make in result.items()}


def format_floor(floor):
    """The same text as `layouttool dump` writes: one block per line."""
    import json
    compact = lambda v: json.dumps(v, separators=(",", ":"))
    out = "{\n  \"Walls\": " + compact(floor["Walls"]) + ",\n  \"Layout\": {\n"
    parts = []
    for name, entries in floor["Layout"].items():
        if entries:
            body = ",\n      ".join(compact(e) for e in entries)
            parts.append("    \"" + name + "\": [\n      " + body + "\n    ]")
        else:
            parts.append("    \"" + name + "\": []")
    out += ",\n".join(parts) + "\n  },\n  \"Size\": " + compact(floor["Size"]) + "\n}\n"
    return out
