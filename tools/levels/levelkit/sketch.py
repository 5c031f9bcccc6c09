"""Turns a level drawn in characters into a map whose markers stand in the layers that `dress` expects.

A sketch is a text file:

    world 2                      the world whose walls and foods it takes (1 to 4)
    legend K KappaScript1 left   a character, a marker class, then a facing and an instance name, both optional
    legend * LevelCompleteCollisionScript1 + FoodBlockScript9    several markers on one tile
    inner 96 72 168 312          the camera's inner area, x y width height (optional: the room's default)
    outer 48 48 264 408          the camera's outer area (optional)
    map
    ...............              one character a tile, 15 wide and 19 high for the normal room,
    ###############              21 wide for the wide one, 27 high for the tall one

Lines starting with `;` are comments.
"""

import re

from . import tmx

WALLS = {1: "BushBlockScript", 2: "DeskBlockScript", 3: "CastleBlockScript", 4: "TableBlockScript"}
FOODS = {
    1: [6, 7, 2, 3, 4, 1, 5, 8],
    2: [9, 10, 11, 12, 13, 14, 15],
    3: [16, 17, 18, 19, 20, 21, 22],
    4: [23, 24, 25, 26, 27, 1, 2],
}

# Which layer holds a class; the order of the layers is the order of the markers in the game.
LAYERS = ["floor triggers", "scenery", "pieces", "creatures", "areas"]
FLOOR = ("LevelCompleteCollisionScript", "SpikesCollisionScripts", "TeleportBlockScript", "KeyCollisionScript",
         "CastleSpikesCollisionScript", "InfoScript", "MarketItemScript")
AREAS = ("CollisionArea", "WaterCollisionArea", "IceCollisionArea", "LavaCollisionArea")
CREATURES = re.compile(r"(NPC|Enemy)Script|^(Ghost|Lamp|OneEyedGuy|DarumaDoll|KoiCarp|Kappa|Skeleton|Oni|PurpleGhost)Script")
PIECES = re.compile(r"^(HeroScript|FoodBlockScript|StarBlockScript|ArcadeBlockScript|ArcadeHorBlockScript|"
                    r"ArcadeVerBlockScript|SpikeBlockScript|LockedBlockScript|TestBlockScript|GardenBlockScript|"
                    r"CemeteryBlockScript1$|ColumnBlockScript|IceBlockScript|VasePurpleBlockScript|GrassBlockScript|"
                    r"FlowerBlockScript|SkullBlockScript|SnowballBlockScript|GlassBlockScript|EngineBlockScript|"
                    r"BoxBlockScript|LockBlockScript)")

DEFAULT_LEGEND = {
    "@": ["HeroScript"],
    "_": ["LevelCompleteCollisionScript1"],
    "^": ["SpikesCollisionScripts"],
    "~": ["WaterCollisionArea"],
    "=": ["IceCollisionArea"],
    "x": ["CollisionArea"],
    "b": ["ArcadeBlockScript1"],
    "s": ["StarBlockScript1"],
    "t": ["TeleportBlockScript1"],
}

ROOMS = {  # columns, rows: the camera's inner and outer areas
    (15, 19): ((96, 72, 168, 312), (48, 48, 264, 408)),
    (21, 19): ((48, 72, 408, 312), (24, 48, 456, 408)),
    (15, 27): ((48, 72, 264, 504), (24, 48, 312, 600)),
}


def layer_of(class_name):
    if class_name.startswith(FLOOR):
        return "floor triggers"
    if class_name in AREAS:
        return "areas"
    if CREATURES.search(class_name):
        return "creatures"
    if PIECES.match(class_name):
        return "pieces"
    return "scenery"


class SketchError(ValueError):
    pass


def parse(text):
    world, legend, areas, rows = None, {}, {}, []
    lines = iter(text.splitlines())
    for line in lines:
        words = line.split()
        if not words or line.startswith(";"):
            continue
        if words[0] == "world":
            world = int(words[1])
        elif words[0] == "legend":
            legend[words[1]] = " ".join(words[2:])
        elif words[0] in ("inner", "outer"):
            areas[words[0]] = tuple(int(word) for word in words[1:5])
        elif words[0] == "map":
            rows = [row.rstrip("\n") for row in lines if row.strip() and not row.startswith(";")]
        else:
            raise SketchError(f"unknown line: {line}")
    if world not in WALLS:
        raise SketchError("the sketch needs a line `world N`, N from 1 to 4")
    if len({len(row) for row in rows}) != 1:
        raise SketchError("every row of the map needs the same number of characters")
    return world, legend, areas, rows


def markers_of(entry, food):
    """The class, facing and name of each marker of a legend entry; `food` gives the next food's class."""
    for part in entry.split("+"):
        words = part.split()
        class_name = words[0]
        if class_name == "food":
            class_name = food()
        facing = next((word for word in words[1:] if word in tmx.TURNS), "down")
        name = next((word for word in words[1:] if word not in tmx.TURNS), "")
        yield class_name, facing, name


def build(text):
    world, legend, areas, rows = parse(text)
    columns, height = len(rows[0]), len(rows)
    if (columns, height) not in ROOMS:
        raise SketchError(f"a map of {columns}x{height} tiles fits no room: use 15x19, 21x19 or 15x27")
    entries = {**DEFAULT_LEGEND, "#": [WALLS[world] + "17"]}
    entries = {char: " + ".join(value) if isinstance(value, list) else value for char, value in entries.items()}
    entries.update(legend)
    foods = iter(FOODS[world] * 9)
    food = lambda: f"FoodBlockScript{next(foods)}"  # noqa: E731
    entries.setdefault("o", "food")
    entries.setdefault("*", "LevelCompleteCollisionScript1 + food")

    tiles = tmx.marker_tiles()
    level = tmx.LevelMap(columns, height, {"steps": ("int", "0"), "solution": ("string", "")})
    layers = {name: tmx.Cells(name, columns, height) for name in LAYERS}
    named = tmx.Objects("named")
    for row, line in enumerate(rows):
        for column, char in enumerate(line):
            if char == "." or char == " ":
                continue
            if char not in entries:
                raise SketchError(f"'{char}' at column {column}, row {row} is in no legend")
            for class_name, facing, name in markers_of(entries[char], food):
                if class_name not in tiles:
                    raise SketchError(f"no marker is called {class_name}")
                tile = tiles[class_name]
                gid = tile.gid | tmx.TURNS[facing]
                if name:
                    named.things.append(tmx.Thing(column * tmx.TILE, (row + 1) * tmx.TILE, tile.width, tile.height,
                                                  gid, name=name))
                    continue
                cells = layers[layer_of(class_name)]
                if cells.get(column, row):
                    raise SketchError(f"two markers of one layer on column {column}, row {row}: give one a name")
                cells.put(column, row, gid)
    if not any(cell for row in layers["pieces"].cells for cell in row if cell & tmx.ID_MASK == tiles["HeroScript"].gid):
        raise SketchError("the map has no hero: put an @ on it")

    inner, outer = ROOMS[(columns, height)]
    camera = tmx.Objects("camera", attributes={"opacity": "0.4", "locked": "1"})
    for class_name, (x, y, w, h) in (("LevelStartScript", (0, 0, 24, 24)),
                                     ("LevelEndScript", ((columns - 1) * 24, (height - 1) * 24, 24, 24)),
                                     ("CameraInnerArea", areas.get("inner", inner)),
                                     ("CameraOuterArea", areas.get("outer", outer))):
        camera.things.append(tmx.Thing(x, y + h, w, h, tiles[class_name].gid))
    layers["areas"].attributes["opacity"] = "0.4"
    level.layers = [layers[name] for name in LAYERS[:4]] + ([named] if named.things else []) + [layers["areas"],
                                                                                                  camera]
    return level
