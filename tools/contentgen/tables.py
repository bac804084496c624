"""The JSON data tables: palettes and tiers, layout groups, bonus floors, characters, skins,
tier previews, the scene assets and the cost and profit table."""

import layouts as L

SLOT_NAMES = ["floor", "ceiling", "outer wall", "window", "inner wall", "door", "stairs", "table", "chair",
              "character place", "chest", "lamp", "bed", "decoration", "painting", "accent", "cow",
              "golden chest", "cat cage", "portal frame"]
assert len(SLOT_NAMES) == L.SLOTS


def palette(floor, ceiling, wall, inner, door, stairs, table, chair, decor, accent, bed="red_bed", window="glass"):
    colours = [None] * L.SLOTS
    colours[L.FLOOR] = floor
    colours[L.CEILING] = ceiling
    colours[L.WALL] = wall
    colours[L.WINDOW] = window
    colours[L.INNER] = inner
    colours[L.DOOR] = door + "_door"
    colours[L.STAIRS] = stairs + "_stairs"
    colours[L.TABLE] = table + "_table"
    colours[L.CHAIR] = chair + "_chair"
    colours[L.NPC] = "npc"
    colours[L.CHEST] = "chest"
    colours[L.LAMP] = "lamp"
    colours[L.BED] = bed
    colours[L.DECOR] = decor
    colours[L.PAINTING] = "painting"
    colours[L.ACCENT] = accent
    colours[L.COW] = "cow"
    colours[L.GOLDEN_CHEST] = "golden_chest"
    colours[L.CAT_CAGE] = "cat_cage"
    colours[L.PORTAL] = "portal_frame"
    return {"Colors": colours}


PALETTES = {
    # Ordinary floors, by tier.
    "cozy": palette("planks_light", "plaster_cream", "brick_red", "plaster_cream", "wood", "wood", "wood", "red", "plant", "wood_wall"),
    "cottage": palette("planks_dark", "wood_wall", "stone", "plaster_white", "darkwood", "darkwood", "darkwood", "wood", "bookshelf", "brick_red"),
    "loft": palette("concrete", "concrete", "brick_yellow", "plaster_white", "metal", "metal", "wood", "blue", "tv", "metal_panel"),
    "meadow": palette("grass", "plaster_white", "hedge", "wallpaper_green", "wood", "wood", "white", "mint", "plant", "hedge"),
    "marble": palette("marble", "plaster_white", "marble", "plaster_blue", "white", "white", "white", "gold", "plant", "stone"),
    "retro": palette("tiles_checker", "plaster_cream", "plaster_blue", "wallpaper_green", "red", "red", "mint", "red", "tv", "brick_yellow"),
    "mint": palette("tiles_white", "plaster_white", "lab_white", "plaster_blue", "mint", "mint", "white", "mint", "plant", "metal_panel"),
    "steel": palette("rubber", "metal_panel", "metal_panel", "concrete", "metal", "metal", "metal", "blue", "tv", "stone"),
    "lab": palette("tiles_white", "lab_white", "lab_white", "plaster_white", "white", "metal", "white", "blue", "tv", "metal_panel"),
    "royal": palette("carpet_red", "marble", "marble", "plaster_cream", "gold", "gold", "darkwood", "gold", "bookshelf", "obsidian"),
    "night": palette("obsidian", "space_panel", "space_panel", "metal_panel", "metal", "metal", "metal", "blue", "tv", "rock_dark"),
    # Bonus and odd floors.
    "bonus_gold": palette("carpet_red", "plaster_cream", "brick_yellow", "plaster_cream", "gold", "gold", "gold", "gold", "plant", "marble"),
    "party": palette("tiles_checker", "plaster_white", "plaster_blue", "plaster_cream", "red", "red", "white", "red", "plant", "brick_yellow"),
    "inferno": palette("rock_dark", "rock_dark", "rock_dark", "obsidian", "metal", "metal", "darkwood", "darkwood", "crate", "lava"),
    "void": palette("obsidian", "obsidian", "space_panel", "obsidian", "metal", "metal", "metal", "metal", "tv", "rock_dark"),
    "cake": palette("cloud", "cloud", "cake_sponge", "cake_cream", "white", "white", "white", "red", "plant", "mushroom_red"),
    "pizza": palette("tiles_checker", "plaster_white", "pizza_crust", "pizza_cheese", "red", "red", "white", "red", "plant", "mushroom_red"),
    "mushroom": palette("grass", "cloud", "mushroom_red", "mushroom_stem", "wood", "wood", "wood", "wood", "plant", "hedge"),
    "pigeon": palette("stone", "cloud", "feather_grey", "cloud", "metal", "metal", "metal", "metal", "plant", "brick_yellow"),
    "helicopter": palette("concrete", "cloud", "metal_panel", "metal_panel", "metal", "metal", "metal", "metal", "crate", "space_panel"),
    "nyancat": palette("cloud", "cloud", "cake_cream", "feather_grey", "blue", "blue", "blue", "blue", "plant", "rainbow"),
}

TIERS = {
    "tier1": ["cozy", "cottage"],
    "tier2": ["loft", "meadow"],
    "tier3": ["marble", "retro", "mint"],
    "tier4": ["steel", "lab"],
    "tier5": ["royal", "night"],
}

BONUS_TIER = ["bonus_gold", "party", "inferno", "void", "cake", "pizza", "mushroom", "pigeon", "helicopter", "nyancat"]

BONUS_FLOORS = [
    ("bonus_chest", "bonus_gold"), ("viewpoint", "bonus_gold"), ("hell_jailed_cat", "inferno"), ("duck", "party"),
    ("end_portal", "void"), ("cafeteria", "party"), ("imposter", "void"),
    ("cake", "cake"), ("mushroom", "mushroom"), ("pigeon", "pigeon"), ("helicopter", "helicopter"),
    ("nyancat", "nyancat"), ("pizza", "pizza"),
]

# NextFloorType kinds of the odd floors and their layouts.
ODD_FLOORS = [("Cake", "cake"), ("Mushroom", "mushroom"), ("Pigeon", "pigeon"), ("Helicopter", "helicopter"),
              ("Nyancat", "nyancat"), ("Pizza", "pizza"), ("Imposter", "imposter")]


def palettes_table():
    tiers = {name: {"Main": list(main)} for name, main in TIERS.items()}
    tiers["bonus"] = {"Main": list(BONUS_TIER)}
    return {"Order": list(TIERS), "Tiers": tiers}


def layouts_table():
    return {"Order": list(L.GROUPS), "Types": {g: list(names) for g, names in L.GROUPS.items()}}


def bonus_floors_table():
    return {"Floors": [{"Layout": l, "Palette": p} for l, p in BONUS_FLOORS]}


def tiers_preview_table():
    previews = {}
    for tier, names in TIERS.items():
        blocks = []
        for n in names:
            c = PALETTES[n]["Colors"]
            for slot in (L.FLOOR, L.WALL, L.CHAIR):
                if c[slot] not in blocks:
                    blocks.append(c[slot])
        previews[tier] = {"Main": blocks}
    return {"Previews": previews, "Loading": ["brick_red", "planks_light", "wood_chair", "glass", "marble", "gold_table", "lamp"]}


# Characters: every boost kind, floor-bound and any-floor, with bonus floors and in the tap challenge.
CHARACTERS = {
    "builder": {"Mesh": "human", "Floor": 0, "Bonus": "SpeedBoost", "Rank": 0},
    "clerk": {"Mesh": "human", "Floor": 1, "Bonus": "MoneyBoost", "Rank": 0, "Tap": True},
    "gardener": {"Mesh": "human", "Floor": 2, "Bonus": "SpeedBoost", "Rank": 1},
    "coach": {"Mesh": "human", "Floor": 3, "Bonus": "GlobalSpeedBoost", "Rank": 1, "Tap": True},
    "librarian": {"Mesh": "human", "Floor": 4, "Bonus": "MoneyBoost", "Rank": 1},
    "farmer": {"Mesh": "human", "Floor": 5, "Bonus": "SoftCurrency", "Rank": 2},
    "scientist": {"Mesh": "human", "Floor": 6, "Bonus": "HardCurrency", "Rank": 2},
    "concierge": {"Mesh": "human", "Floor": 7, "Bonus": "MoneyBoost", "Rank": 3, "Tap": True},
    "chef": {"Mesh": "human", "Floor": -1, "Bonus": "MoneyBoost", "Rank": 2,
             "Layout": {"Layout": "cafeteria", "Palette": "party"}},
    "duckgirl": {"Mesh": "human", "Floor": -1, "Bonus": "HardCurrency", "Rank": 3,
                 "Layout": {"Layout": "duck", "Palette": "party"}},
    "whiskers": {"Mesh": "cat", "Floor": -1, "Bonus": "SoftCurrency", "Rank": 2,
                 "Layout": {"Layout": "hell_jailed_cat", "Palette": "inferno"}},
    "wanderer": {"Mesh": "human", "Floor": -1, "Bonus": "GlobalSpeedBoost", "Rank": 3,
                 "Layout": {"Layout": "end_portal", "Palette": "void"}},
    "red": {"Mesh": "imposter", "Floor": -1, "Bonus": "SpeedBoost", "Rank": 1, "Tap": True},
    "cyan": {"Mesh": "imposter", "Floor": -1, "Bonus": "HardCurrency", "Rank": 2, "Tap": True},
    "lime": {"Mesh": "imposter", "Floor": 2, "Bonus": "SoftCurrency", "Rank": 1},
}

IMPOSTERS = {"red": ("#d7263d", "#ff6b7a", "crown"), "cyan": ("#29c5d6", "#9ff4ff", "tophat"),
             "lime": ("#7ed321", "#d2ff8a", "party_hat")}

SKINS = {
    "Types": [["builder_vest", "orange_hoodie"], ["suit_grey", "red_hoodie"], ["overalls_green", "girl1"],
              ["tracksuit", "orange_hoodie"], ["sweater_brown", "girl1"], ["overalls_blue", "red_hoodie"],
              ["lab_coat", "girl1"], ["bellhop", "suit_grey"]],
    "Layouts": {"cafeteria": ["apron", "chef"], "hall": ["bellhop", "suit_grey"], "duck": ["duckgirl"]},
    "Bonus": ["duckgirl", "apron"],
}

DEFAULT_SKINS = ["orange_hoodie", "red_hoodie", "girl1", "tv", "fingerman"]

# Skin colours: shirt, trousers, accent.
SKIN_COLOURS = {
    "orange_hoodie": ("#f28c28", "#3b4a6b", "#ffd9b0"), "red_hoodie": ("#d0312d", "#2f2f3a", "#ffd9b0"),
    "girl1": ("#e870a8", "#5a3c8c", "#f1c7a0"), "tv": ("#2b2b30", "#2b2b30", "#4fa3e0"),
    "fingerman": ("#ffffff", "#1f1f1f", "#f1c7a0"), "builder_vest": ("#ffb000", "#37474f", "#e0b48a"),
    "suit_grey": ("#5f6770", "#2e3338", "#f1c7a0"), "overalls_green": ("#4b8b3b", "#4b8b3b", "#d9a57a"),
    "tracksuit": ("#2e5bd1", "#2e5bd1", "#ffd9b0"), "sweater_brown": ("#8b5a2b", "#403020", "#f1c7a0"),
    "overalls_blue": ("#2f5fa8", "#2f5fa8", "#c98e63"), "lab_coat": ("#f4f6f8", "#30364a", "#f1c7a0"),
    "bellhop": ("#9b1c2e", "#1c1c28", "#e0b48a"), "apron": ("#ffffff", "#404048", "#ffd9b0"),
    "chef": ("#fafafa", "#222222", "#f1c7a0"), "duckgirl": ("#ffd23a", "#ff8c1a", "#ffe7b0"),
    "builder": ("#ffb000", "#37474f", "#d9a57a"), "clerk": ("#4a6fa5", "#2e3338", "#f1c7a0"),
    "gardener": ("#5fae4a", "#6b4426", "#e0b48a"), "coach": ("#e53935", "#1e1e1e", "#c98e63"),
    "librarian": ("#7b4bff", "#3b3b4a", "#f1c7a0"), "farmer": ("#c0392b", "#2f5fa8", "#d9a57a"),
    "scientist": ("#f4f6f8", "#30364a", "#e0b48a"), "concierge": ("#1c1c28", "#1c1c28", "#f1c7a0"),
    "wanderer": ("#2f6b5a", "#1d2b28", "#c98e63"),
}

CAT_SKINS = {"whiskers": ("#f0a040", "#ffffff")}
COW_SKINS = {"cow": ("#ffffff", "#2b2b2b")}


def characters_table():
    return {"Items": CHARACTERS}


def scene_assets(groups):
    def mat(name, shader, texture="", **extra):
        m = {"Name": name, "Shader": shader}
        if texture:
            m["MainTexture"] = texture
        m.update(extra)
        return m

    floors_icons = []
    for i, g in enumerate(groups):
        s = "Sprites/Floors/" + g
        floors_icons.append({"Medium": s + "_medium", "Big": s + "_big", "MediumBw": s + "_medium_bw",
                             "Resource": s + "_resource", "Ring": s + "_ring",
                             "ResourceMesh": "Models/Blocks/" + ["chair", "table", "lamp", "stairs", "chest", "door", "glass", "golden_chest"][i],
                             "Speed": 30 + 5 * i})
    return {
        # The camera does not turn round a floor while its outer walls are built.
        "AutoRotate": False,
        "DefaultMaterial": mat("chest", "Keldrin/Block"),
        "UnlitMaterial": mat("chest_unlit", "Keldrin/Unlit"),
        "MilestonesIcons": ["Sprites/Milestones/" + n for n in ("ground", "clouds", "space", "moon", "moon_atmosphere", "moon_orbit", "mars",
                                                                 "beyond")],
        "LandmarksIcons": ["Sprites/Landmarks/" + n for n in ("pisa", "big_ben", "pyramid", "space_needle", "eiffel", "empire",
                                                             "world_trade_center", "shanghai", "burj_khalifa")],
        "Icons": ["Sprites/Icons/" + n for n in ("coin", "gem", "speed", "money", "bonus")],
        "FloorsIcons": floors_icons,
        "Locations": [
            {"Main": mat("earth_blocks", "Keldrin/Block", "Textures/Blocks/atlas"), "Npc": mat("earth_npc", "Keldrin/LitTextured"),
             "CharacterAvatar": mat("earth_avatar", "Keldrin/Unlit")},
            {"Main": mat("moon_blocks", "Keldrin/Block", "Textures/Blocks/atlas", Color="#dfe6ff"), "Npc": mat("moon_npc", "Keldrin/LitTextured", Color="#dfe6ff"),
             "CharacterAvatar": mat("moon_avatar", "Keldrin/Unlit")},
        ],
        "MoonPlanetMaterial": mat("moon_planet", "Keldrin/LitTextured", "", Keywords=["HAS_SHADOWS"]),
        "BwIconsMaterial": mat("bw_icons", "Keldrin/Unlit"),
        "OddFloors": [{"Floor": kind, "Layout": layout, "TranslationKey": "odd_" + layout,
                       "IconSprite": "Sprites/OddFloors/" + layout + "_icon", "ImageSprite": "Sprites/OddFloors/" + layout + "_image"}
                      for kind, layout in ODD_FLOORS],
        "CharacterRank": ["Sprites/Ranks/rank_" + str(i) for i in range(4)],
        "ShaderVariants": [
            {"Earth": "Keldrin/Unlit", "Moon": "Keldrin/Unlit", "Water": "Keldrin/Unlit", "Island": "Keldrin/Block", "Ground": "Keldrin/Block"},
            {"Earth": "Keldrin/LitTextured", "Moon": "Keldrin/LitTextured", "Water": "Keldrin/LitTextured",
             "Island": "Keldrin/BlockShadows", "Ground": "Keldrin/BlockShadows"},
        ],
        "ImposterBundles": [{"Name": n, "Sprite": "Sprites/Imposters/" + n, "Hat": "Models/Hats/" + hat, "Color": c, "GlowColor": g}
                            for n, (c, g, hat) in IMPOSTERS.items()],
        "ImposterHatTexture": "Textures/Skins/imposter/hats",
        "ImposterMaterial": mat("imposter", "Keldrin/LitTextured"),
        "ImposterHatMaterial": mat("imposter_hat", "Keldrin/LitTextured", "Textures/Skins/imposter/hats"),
        "ImposterGlassMaterial": mat("imposter_glass", "Keldrin/Translucent", Color="#bfe8ffc0"),
        # What the scene sets on the tower controller: the grid's footprint, the materials and the
        # templates of its coins, smoke, pickups, chests and figures, and the painting set.
        "MeshController": {
            "Width": 30,
            "Depth": 30,
            "Translucent": mat("translucent_blocks", "Keldrin/Translucent", "Textures/Blocks/atlas"),
            "TranslucentShaders": ["Keldrin/Translucent", "Keldrin/Translucent"],
            "CoinMesh": "Models/Effects/coin",
            "CoinMaterial": mat("coin", "Keldrin/LitTextured", "Textures/Effects/coin"),
            "SmokeMaterial": mat("smoke", "Keldrin/Translucent", "Textures/Effects/smoke_puff"),
            "PickupMaterial": mat("pickup", "Keldrin/Block", "Textures/Blocks/atlas"),
            "GlowBoxMesh": "Models/Effects/glow_box",
            "GlowBoxMaterial": mat("glow_box", "Keldrin/Translucent", "Textures/Effects/glow"),
            "FigureMesh": "Models/Characters/figure",
            "FigureMaterial": mat("figure", "Keldrin/LitTextured"),
            "PaintingMaterial": mat("paintings", "Keldrin/LitTextured", "Textures/Blocks/paintings"),
            "PaintingsCount": 63,
        },
    }


def cost_and_profit_text():
    """Type i yields 10 x C[i][i] of its resource per floor and uses 10 x |C[j][i]| of the resources
    j < i: mostly the type just below, some of the one before, so every type keeps the lower ones busy."""
    k = 10
    grid = [[0] * k for _ in range(k)]
    base = [6, 5, 5, 4, 4, 3, 3, 2]
    for i in range(8):
        grid[i][i] = base[i]
        if i >= 1:
            grid[i - 1][i] = -3
        if i >= 3:
            grid[i - 2][i] = -1
    return "".join("\t".join(str(v) for v in row) + "\n" for row in grid)
