"""The block catalogue: materials of the models, cube items and model items, each with its atlas
cell and how that cell is painted."""

import atlas as A

# Model materials: name -> (cell, sound, painter, colour, args). Every model exists once per material.
MATERIALS = {
    "wood": ((1, 0), "wood", A.planks, "#b07a45", ()),
    "darkwood": ((2, 0), "wood", A.planks, "#6b4426", ()),
    "white": ((3, 0), "soft", A.plaster, "#f0ede6", ()),
    "metal": ((4, 0), "metal", A.metal, "#9aa3ad", ()),
    "gold": ((5, 0), "metal", A.shiny, "#e8b830", ()),
    "red": ((6, 0), "soft", A.plaster, "#c8403a", ()),
    "blue": ((7, 0), "soft", A.plaster, "#3f6fc0", ()),
    "mint": ((8, 0), "soft", A.plaster, "#7fd1b9", ()),
}

# Models drawn once per material: name -> Block fields. Symmetry 1 for a model facing +X with
# both sides of Z alike, none for one alike under both mirrors (see models.py).
PREFABS = {
    "stairs": {"Group": "solid", "Symmetry": 1},
    "chair": {"Group": "furniture", "Symmetry": 1},
    "table": {"Group": "furniture"},
    "door": {"Group": "door", "Symmetry": 1},
}

# Plain cubes: name -> (top cell, side cell, sound, group, painters...). Cells are painted once.
CUBES = {
    # Floors
    "planks_light": ((0, 1), (0, 1), "wood", "solid", (A.planks, "#d2a86e", ())),
    "planks_dark": ((1, 1), (1, 1), "wood", "solid", (A.planks, "#7d5231", ())),
    "tiles_white": ((2, 1), (2, 1), "stone", "solid", (A.tiles, "#e9eef2", ("#b8c2cc",))),
    "tiles_checker": ((3, 1), (3, 1), "stone", "solid", (A.checker, "#f2f2f2", ("#2b2b2b",))),
    "carpet_red": ((4, 1), (4, 1), "soft", "solid", (A.carpet, "#a8323a", ())),
    "carpet_blue": ((5, 1), (5, 1), "soft", "solid", (A.carpet, "#33548f", ())),
    "grass": ((6, 1), (7, 1), "soft", "solid", (A.grass, "#5fae4a", ()), (A.grass_side, "#5fae4a", ())),
    "concrete": ((8, 1), (8, 1), "stone", "solid", (A.plaster, "#9c9c98", ())),
    "marble": ((9, 1), (9, 1), "stone", "solid", (A.shiny, "#e6e2da", ())),
    "sand": ((10, 1), (10, 1), "soft", "solid", (A.plaster, "#e2cf95", ())),
    "hay": ((11, 1), (11, 1), "soft", "solid", (A.grass, "#d9b85a", ())),
    "rubber": ((12, 1), (12, 1), "soft", "solid", (A.tiles, "#3c4a5a", ("#566678", 16))),
    # Walls
    "brick_red": ((0, 2), (0, 2), "stone", "solid", (A.bricks, "#a44a32", ())),
    "brick_yellow": ((1, 2), (1, 2), "stone", "solid", (A.bricks, "#d6b25e", ())),
    "stone": ((2, 2), (2, 2), "stone", "solid", (A.stone, "#8f8f8a", ())),
    "plaster_white": ((3, 2), (3, 2), "stone", "solid", (A.plaster, "#f3f0ea", ())),
    "plaster_cream": ((4, 2), (4, 2), "stone", "solid", (A.plaster, "#ead9b5", ())),
    "plaster_blue": ((5, 2), (5, 2), "stone", "solid", (A.plaster, "#a9c4e0", ())),
    "wallpaper_green": ((6, 2), (6, 2), "soft", "solid", (A.stripes, "#7ea86a", ("#93bd7f",))),
    "wood_wall": ((7, 2), (7, 2), "wood", "solid", (A.planks, "#9a6a3d", ())),
    "metal_panel": ((8, 2), (8, 2), "metal", "solid", (A.metal, "#7d8791", ())),
    "lab_white": ((9, 2), (9, 2), "stone", "solid", (A.tiles, "#f5f8fa", ("#cfe0ea", 16))),
    "hedge": ((10, 2), (10, 2), "soft", "solid", (A.grass, "#3d7a34", ())),
    "rock_dark": ((11, 2), (11, 2), "stone", "solid", (A.stone, "#4a3b3b", ())),
    "lava": ((12, 2), (12, 2), "stone", "solid", (A.lava, "#c0301a", ())),
    "obsidian": ((13, 2), (13, 2), "stone", "solid", (A.shiny, "#2a1d3d", ())),
    "cake_sponge": ((14, 2), (14, 2), "soft", "solid", (A.plaster, "#e9c27a", ())),
    "cake_cream": ((15, 2), (15, 2), "soft", "solid", (A.dots, "#fbe7f0", ("#e24a8d",))),
    "pizza_crust": ((16, 2), (16, 2), "soft", "solid", (A.plaster, "#d9a05b", ())),
    "pizza_cheese": ((17, 2), (17, 2), "soft", "solid", (A.dots, "#f6d34a", ("#c43a2a",))),
    "mushroom_red": ((18, 2), (18, 2), "soft", "solid", (A.dots, "#d2302a", ("#ffffff",))),
    "mushroom_stem": ((19, 2), (19, 2), "soft", "solid", (A.plaster, "#efe6d2", ())),
    "rainbow": ((20, 2), (20, 2), "soft", "solid", (A.rainbow, "#ffffff", ())),
    "cloud": ((21, 2), (21, 2), "soft", "solid", (A.plaster, "#fbfdff", ())),
    "feather_grey": ((22, 2), (22, 2), "soft", "solid", (A.plaster, "#8d96a3", ())),
    "space_panel": ((23, 2), (23, 2), "metal", "solid", (A.metal, "#3b4254", ())),
    # Furniture drawn as cubes
    "bookshelf": ((2, 3), (1, 3), "wood", "furniture", (A.planks, "#6b4426", ()), (A.bookshelf, "#6b4426", ())),
    "red_bed": ((3, 3), (4, 3), "soft", "furniture", (A.carpet, "#c8403a", ()), (A.stripes, "#f4f1ea", ("#c8403a",))),
    "plant": ((5, 3), (6, 3), "soft", "furniture", (A.grass, "#4c9a3c", ()), (A.plaster, "#b5652d", ())),
    "tv": ((8, 3), (7, 3), "metal", "furniture", (A.metal, "#2b2b30", ()), (A.screen, "#4fa3e0", ())),
    "crate": ((9, 3), (9, 3), "wood", "furniture", (A.planks, "#b48a52", ())),
    "painting": ((10, 3), (10, 3), "wood", "furniture", (A.frame_picture, "#8fc7ff", ())),
    "error": ((31, 31), (31, 31), "stone", "solid", (A.error, "#ff00ff", ())),
}

# Items with their own model: name -> Block fields and the atlas cell their model is drawn on.
MODEL_ITEMS = {
    "glass": ({"Group": "translucent", "Sound": "glass"}, (0, 3), (A.glass, "#a8d8f0", ())),
    "lamp": ({"Group": "furniture", "Sound": "metal", "Walkthrough": True}, (11, 3), (A.shiny, "#ffe9a8", ())),
    "chest": ({"Group": "furniture", "Sound": "wood", "Chest": True, "Symmetry": 1}, (12, 3), (A.planks, "#9b6331", ())),
    "golden_chest": ({"Group": "furniture", "Sound": "metal", "Chest": True, "Symmetry": 1}, (13, 3), (A.shiny, "#f0c030", ())),
    "cat_cage": ({"Group": "furniture", "Sound": "metal"}, (14, 3), (A.metal, "#5a5f66", ())),
    "portal_frame": ({"Group": "solid", "Sound": "stone", "Symmetry": 1}, (15, 3), (A.shiny, "#2f6b5a", ())),
}

# Character places: drawn by the characters, not as blocks.
FIGURES = {
    "npc": {"Group": "npc", "Walkthrough": True},
    "cow": {"Group": "npc", "Walkthrough": True},
}

MODEL_BASE = ((0, 0), (A.model_base, "#f4f4f4", ()))


def atlas_cells():
    cells = {MODEL_BASE[0]: MODEL_BASE[1]}
    for cell, _, painter, colour, args in MATERIALS.values():
        cells[cell] = (painter, colour, args)
    for top, side, _, _, *painters in CUBES.values():
        cells[top] = painters[0]
        cells[side] = painters[-1]
    for _, cell, painter in MODEL_ITEMS.values():
        cells[cell] = painter
    return cells


def table():
    prefabs = {name: dict(fields) for name, fields in PREFABS.items()}
    materials = {name: {"Sound": sound, "Texture": {"U": cell[0], "V": cell[1]}}
                 for name, (cell, sound, _, _, _) in MATERIALS.items()}
    items = {}
    for name, (top, side, sound, group, *_) in CUBES.items():
        items[name] = {"Sound": sound, "Group": group,
                       "Texture": {"Top": {"U": top[0], "V": top[1]}, "Side": {"U": side[0], "V": side[1]}}}
    for name, (fields, cell, _) in MODEL_ITEMS.items():
        item = dict(fields)
        item["Texture"] = {"Top": {"U": cell[0], "V": cell[1]}, "Side": {"U": cell[0], "V": cell[1]}}
        items[name] = item
    for name, fields in FIGURES.items():
        items[name] = dict(fields)
    return {"Prefabs": prefabs, "Materials": materials, "Items": items}


def model_cell(name):
    """The atlas cell a model item's mesh is moved to (prefab models take their material's)."""
    return MODEL_ITEMS[name][1]
