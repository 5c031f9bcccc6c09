"""Dresses a level map for its world: joins its walls and lays the floor, the board and the scenery around the room.

Only the dressing layers are rebuilt; the layers that the rules read keep every marker as it was, except that walls of
the world's kind take the piece that their neighbours call for. Everything is chosen by a hash of the map's file name
and the tile, so that dressing a map twice gives the same file.
"""

import hashlib
import re

from . import tmx
from .sketch import layer_of
from .worlds import WORLDS, Marker, Room

GAMEPLAY = ("floor triggers", "scenery", "pieces", "creatures", "named", "areas", "camera")
BEFORE = ("horizon", "ground", "distance", "paths", "board", "water and ice", "details")
AFTER = ("props",)
DRESSING = BEFORE + AFTER

# Markers that always stand as walls; chairs, candelabras, cartons and white flowers may let creatures by.
SOLID = re.compile(r"^(?!(Chair|Candle|Box|WhiteFlower)BlockScript).*BlockScript|^TreeBlock|^FountainTileScript")
SHOOTERS = ("KappaScript", "RedOniEnemyScript")

# Walls join by the sides on which they have a neighbour of their kind: (above, below) then (left, right).
# Each row holds the pieces for no side, one side (drawn with its neighbour on the right) and both sides.
JOINS = {(False, False): (17, 1, 2), (False, True): (3, 6, 10), (True, True): (4, 7, 14), (True, False): (5, 11, 13)}
TURNS_BELOW = {3: 12, 4: 15}  # a column whose lower end bends sideways

# Water and ice join alike, numbered row by row.
POOLS = {(False, False): (1, 2, 3), (False, True): (4, 5, 6), (True, True): (7, 8, 9), (True, False): (10, 11, 12)}


class Chooser:
    """Choices that depend only on the map's name and what is asked, never on the order of asking."""

    def __init__(self, name):
        self.seed = name

    def unit(self, *keys):
        text = "|".join(str(key) for key in (self.seed, *keys))
        return int.from_bytes(hashlib.sha256(text.encode()).digest()[:8], "big") / 2**64

    def pick(self, options, *keys):
        """One of `options`, a list of values or of (value, weight) pairs."""
        pairs = [option if isinstance(option, tuple) else (option, 1) for option in options]
        goal = self.unit(*keys) * sum(weight for _, weight in pairs)
        for value, weight in pairs:
            goal -= weight
            if goal < 0:
                return value
        return pairs[-1][0]

    def chance(self, odds, *keys):
        return self.unit(*keys) < odds


class Dresser:
    """Lays everything out for one map, by its world's table in worlds.py."""

    def __init__(self, level, world_number, name):
        self.level = level
        self.world = WORLDS[world_number]
        self.choose = Chooser(name)
        self.tiles = tmx.marker_tiles()
        self.names = {tile.gid: class_name for class_name, tile in self.tiles.items()}
        self.room = Room(level.width, level.height)
        self.origins = marker_origins()

    # Reading the gameplay layers.

    def cells(self, name):
        layer = self.level.layer(name)
        return layer if isinstance(layer, tmx.Cells) else None

    def class_at(self, layer, column, row):
        return self.names.get(layer.get(column, row) & tmx.ID_MASK, "") if layer else ""

    def occupied(self, areas=True):
        """Tiles that hold any gameplay marker, named ones included, and unless asked not to, any area."""
        layers = GAMEPLAY[:4] + (("areas",) if areas else ())
        taken = {tile for name in layers for tile, _ in marked(self.cells(name))}
        named = self.level.layer("named")
        two_tile = {f"{self.world.wall}{number}" for number in self.world.two_tile}
        for thing in named.things if isinstance(named, tmx.Objects) else []:
            column, row = int(thing.x // tmx.TILE), int((thing.y - 1) // tmx.TILE)
            taken.add((column, row))
            if self.names.get(thing.gid & tmx.ID_MASK) in two_tile:
                taken.add((column, row + 1))
        for (column, row) in list(taken):
            if self.wall_number(column, row) in self.world.two_tile:
                taken.add((column, row + 1))
        return taken

    def wall_number(self, column, row):
        name = self.class_at(self.cells("scenery"), column, row)
        if name.startswith(self.world.wall) and name[len(self.world.wall):].isdigit():
            return int(name[len(self.world.wall):])
        return None

    def creature_markers(self):
        """Each creature's starting tile and class."""
        layer = self.cells("creatures")
        found = [(tile, self.names.get(value & tmx.ID_MASK, "")) for tile, value in marked(layer)]
        named = self.level.layer("named")
        for thing in named.things if isinstance(named, tmx.Objects) else []:
            name = self.names.get(thing.gid & tmx.ID_MASK, thing.kind)
            if layer_of(name) == "creatures":
                found.append(((int(thing.x // tmx.TILE), int((thing.y - 1) // tmx.TILE)), name))
        return found

    def creatures(self):
        return [tile for tile, _ in self.creature_markers()]

    def shooters(self):
        """Whether a creature shoots: its shots fly past its lanes and burst on any wall they meet."""
        return any(name.startswith(SHOOTERS) for _, name in self.creature_markers())

    def roamed(self):
        """The tiles that creatures can walk to, and the hero too where the room's walls have gaps.

        Creatures find their way by the tiles alone, so the room's walls hold only the hero; what stops a creature is
        a wall marker or a wall area. Pushed blocks never leave the board, and water counts as open floor."""
        scenery = self.cells("scenery")
        walls = {tile for tile, value in marked(scenery) if SOLID.search(self.names.get(value & tmx.ID_MASK, ""))}
        walls |= {(column, row + 1) for column, row in walls if self.wall_number(column, row) in self.world.two_tile}
        walls |= self.area_tiles("CollisionArea")
        starts = list(self.creatures())
        if not self.room.closed:
            hero = self.tiles["HeroScript"].gid
            starts += [tile for tile, value in marked(self.cells("pieces")) if value & tmx.ID_MASK == hero]
        reached, queue = set(), [tile for tile in starts if tile not in walls]
        while queue:
            column, row = queue.pop()
            if (column, row) in reached or (column, row) in walls:
                continue
            if not (0 <= column < self.level.width and 0 <= row < self.level.height):
                continue
            reached.add((column, row))
            queue += [(column + 1, row), (column - 1, row), (column, row + 1), (column, row - 1)]
        return reached

    def area_tiles(self, class_name):
        gid = self.tiles[class_name].gid
        return {tile for tile, value in marked(self.cells("areas")) if value & tmx.ID_MASK == gid}

    # Walls.

    def join_walls(self):
        scenery = self.cells("scenery")
        if not scenery:
            return
        world = self.world
        plain = {(column, row) for row in range(scenery.height) for column in range(scenery.width)
                 if self.wall_number(column, row) is not None and self.wall_number(column, row) not in world.two_tile}
        kept = self.varied_walls(plain)
        joined = plain - set(kept)

        def near(column, row):
            return ((column, row - 1) in joined, (column, row + 1) in joined,
                    (column - 1, row) in joined, (column + 1, row) in joined)

        for column, row in sorted(plain):
            if (column, row) in kept:
                number, flip = kept[(column, row)], False
            else:
                above, below, left, right = near(column, row)
                number = JOINS[(above, below)][left + right]
                flip = left and not right
                if below and not (left or right):
                    _, _, below_left, below_right = near(column, row + 1)
                    if below_left != below_right:
                        number, flip = TURNS_BELOW[number], below_left
                number = world.alternative(number, self.choose, column, row)
            gid = self.tiles[f"{world.wall}{number}"].gid | (tmx.FLIP_X if flip else 0)
            scenery.put(column, row, gid)

    def varied_walls(self, plain):
        """Lone walls, and now and then the end of a long straight run, become one of the world's single pieces."""
        chosen = {}
        for column, row in plain:
            sides = [(dx, dy) for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)) if (column + dx, row + dy) in plain]
            if not sides:
                chosen[(column, row)] = self.choose.pick(self.world.lone, "lone", column, row)
            elif len(sides) == 1:
                dx, dy = sides[0]
                run = 1
                while (column + dx * (run + 1), row + dy * (run + 1)) in plain and run < 4:
                    run += 1
                straight = all((column + dx * step + dy, row + dy * step + dx) not in plain and
                               (column + dx * step - dy, row + dy * step - dx) not in plain for step in (1, 2))
                if run >= 4 and straight and self.choose.chance(self.world.end_odds, "end", column, row):
                    chosen[(column, row)] = self.choose.pick(self.world.ends, "endpiece", column, row)
        return chosen

    # Building layers.

    def big_cells(self, name, piece_size, fill):
        """A layer of pieces `piece_size` pixels square over the map and far around it; `fill(x, y)` names each."""
        margin = 12 * tmx.TILE
        step = piece_size // tmx.TILE
        columns = self.level.width + 2 * margin // tmx.TILE + step
        rows = self.level.height + 2 * margin // tmx.TILE + step
        layer = tmx.Cells(name, columns, rows, offset=(-margin, -margin), attributes={"locked": "1"})
        for row in range(step - 1, rows, step):
            for column in range(0, columns, step):
                x, y = column * tmx.TILE - margin, (row + 1) * tmx.TILE - piece_size - margin
                marker = fill(x, y)
                if marker:
                    layer.put(column, row, self.gid(marker))
        return layer

    def gid(self, marker):
        if isinstance(marker, str):
            marker = Marker(marker)
        return self.tiles[marker.class_name].gid | (tmx.FLIP_X if marker.flip_x else 0) | \
            (tmx.FLIP_Y if marker.flip_y else 0)

    def thing(self, class_name, x, y, width=None, height=None, flip_x=False, name=""):
        """A tile object whose marker stands at (x, y), the point the game reads as its position."""
        tile = self.tiles[class_name]
        width = tile.width if width is None else width
        height = tile.height if height is None else height
        origin = self.origins.get(class_name)
        if origin is None:
            left, bottom = x, y + height
        else:
            # A mirrored marker keeps the box that the editor shows; the reader moves its point to match.
            left, bottom = x - origin[0][0], y + origin[0][1]
        gid = tile.gid | (tmx.FLIP_X if flip_x else 0)
        return tmx.Thing(left, bottom, width, height, gid, name=name)

    def pools(self):
        """Water and ice pictures under their areas."""
        layer = tmx.Cells("water and ice", self.level.width, self.level.height)
        for class_name, piece, has_top_row in (("WaterCollisionArea", "BackgroundDeepWaterTile", True),
                                               ("IceCollisionArea", "BackgroundIceTile", False)):
            tiles = self.area_tiles(class_name)
            for column, row in tiles:
                marker = joined_piece(tiles, column, row, piece, has_top_row)
                layer.put(column, row, self.gid(marker))
        return layer

    def dress(self):
        self.join_walls()
        layers = self.world.build(self)
        gameplay = [layer for layer in self.level.layers if layer.name not in DRESSING]
        before = [layers[name] for name in BEFORE]
        after = [layers[name] for name in AFTER]
        # The props follow the last of the markers that stand in the room.
        split = next((index + 1 for index, layer in reversed(list(enumerate(gameplay)))
                      if layer.name in ("floor triggers", "scenery", "pieces", "creatures", "named")), len(gameplay))
        self.level.layers = before + gameplay[:split] + after + gameplay[split:]


def marked(layer):
    """Each filled cell of a tile layer, as ((column, row), value)."""
    for row in range(layer.height if layer else 0):
        for column in range(layer.width):
            if layer.cells[row][column]:
                yield (column, row), layer.cells[row][column]


def joined_piece(tiles, column, row, piece, has_top_row):
    above, below = (column, row - 1) in tiles, (column, row + 1) in tiles
    left, right = (column - 1, row) in tiles, (column + 1, row) in tiles
    flip_y = False
    if above and not below and not has_top_row:
        above, below, flip_y = False, True, True
    number = POOLS[(above, below)][left + right]
    return Marker(f"{piece}{number}", flip_x=left and not right, flip_y=flip_y)


def marker_origins():
    """Each marker's registration point from its picture's bottom-left corner: (origin, mirrored origin)."""
    from xml.etree import ElementTree
    root = ElementTree.parse(tmx.MAPS / "markers.tsx").getroot()
    origins = {}
    for tile in root.iter("tile"):
        props = {prop.get("name"): prop.get("value") for prop in tile.iter("property")}
        if "originY" in props:
            origin = (int(props["originX"]), int(props["originY"]))
            mirrored = (int(props.get("mirroredOriginX", origin[0])), int(props.get("mirroredOriginY", origin[1])))
            origins[tile.get("type")] = (origin, mirrored)
    return origins


def world_of(path):
    match = re.match(r"Map(\d)_\d+\.tmx$", path.name)
    return int(match.group(1)) if match else None
