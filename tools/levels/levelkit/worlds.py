"""What each world's levels are dressed with: its walls, floors, board and the scenery around the room."""

from dataclasses import dataclass

from . import tmx

T = tmx.TILE


@dataclass
class Marker:
    class_name: str
    flip_x: bool = False
    flip_y: bool = False


class Room:
    """The tiles of a level: the room the hero walks in (columns 2 to width - 3, rows 3 to height - 4) and the board."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.left, self.right, self.top, self.bottom = 2, width - 3, 3, height - 4
        self.closed = (width, height) == (15, 19)  # the wide and tall rooms have gaps in their walls

    def inside(self, column, row):
        return self.left <= column <= self.right and self.top <= row <= self.bottom

    @staticmethod
    def on_board(column, row):
        return 4 <= column <= 10 and 5 <= row <= 13

    def ring(self, column, row):
        return self.inside(column, row) and not self.on_board(column, row)

    def band(self, column, row):
        """Inside the map, two tiles or more away from the room: where the outer scenery stands."""
        return 0 <= column < self.width and 0 <= row < self.height and not (
            self.left - 1 <= column <= self.right + 1 and self.top - 1 <= row <= self.bottom + 1)

    def tiles(self):
        return [(column, row) for row in range(self.height) for column in range(self.width)]


HORIZON = (-1920, -1920, 4200, 4200)  # far beyond every view, so that no void ever shows
BOARD = (92, 116, 176, 224)  # the board's picture, a little larger than the board
BACK_WALL_FLOOR = 3 * T  # a back wall stands behind the room's top wall and meets the floor where the room begins


class World:
    """The dressing that the worlds share; each world's class holds its own pieces and its own scenery."""

    wall = ""
    lone = [17]  # pieces for a wall with no neighbour of its kind
    ends = [17]  # pieces that may stand at the end of a long straight run
    end_odds = 0.0
    two_tile = {8}
    tops = ()  # small things that stand on a long table or desk
    top_rise = 7  # how far above the wall's marker they stand
    top_pieces = (2, 10, 13, 14)  # the long flat tops of a run of walls
    tops_mirror = True
    top_odds = 0.0
    horizon = ""
    ground_size = 72
    ground_pieces = [""]
    boards = []
    outside = []  # solid things for the land beyond the room, as (class, weight)
    mirrored = ()  # those of them that may be mirrored
    tall = ()  # those whose picture reaches over the two rows above them and a tile to each side
    flats = []  # small flat things for the floor outside the board, as (class, weight)
    flat_odds = (0.07, 0.14)  # in the ring, and beyond the room
    light = []  # light on the board
    afloat = []  # things that float on water
    open_above = False  # whether the land goes on above the room, with no back wall or sea there

    def alternative(self, number, choose, column, row):
        return number

    def ground(self, dresser, x, y):
        return dresser.choose.pick(self.ground_pieces, "ground")  # one floor for the whole map, as a real place has

    def build(self, dresser):
        level = dresser.level
        self.layers = layers = {
            "horizon": tmx.Objects("horizon", attributes={"locked": "1"}),
            "board": tmx.Objects("board", attributes={"locked": "1"}),
            "props": tmx.Objects("props"),
            "paths": tmx.Cells("paths", level.width, level.height),
            "details": tmx.Cells("details", level.width, level.height),
        }
        layers["horizon"].things.append(dresser.thing(self.horizon, *HORIZON))
        layers["ground"] = dresser.big_cells("ground", self.ground_size, lambda x, y: self.ground(dresser, x, y))
        layers["distance"] = dresser.big_cells("distance", T, lambda x, y: None)
        board = dresser.choose.pick(self.boards, "board")
        layers["board"].things.append(dresser.thing(board, *BOARD))
        layers["water and ice"] = dresser.pools()
        self.taken = dresser.occupied()
        self.roamed = dresser.roamed()
        self.wet = dresser.area_tiles("WaterCollisionArea") | dresser.area_tiles("IceCollisionArea")
        self.on_pools(dresser)
        self.scenery(dresser)
        self.scatter(dresser)
        self.light_up(dresser)
        self.wall_tops(dresser)
        self.beyond(dresser)
        return layers

    def scenery(self, dresser):
        pass

    def on_pools(self, dresser):
        """Sparkles on the ice, and the world's floating things on the water."""
        taken = dresser.occupied(areas=False)
        for tiles, things, odds in ((dresser.area_tiles("IceCollisionArea"), ["BackgroundIceTile10"], 0.3),
                                    (dresser.area_tiles("WaterCollisionArea"), self.afloat, 0.2)):
            for column, row in sorted(tiles):
                if things and (column, row) not in taken and dresser.choose.chance(odds, "afloat", column, row):
                    name = dresser.choose.pick(things, "afloat kind", column, row)
                    self.layers["details"].put(column, row, dresser.gid(name))

    # Helpers for the worlds.

    def far(self, name, column, row, dresser, marker):
        """Puts a piece into a layer that reaches beyond the map, by the map's column and row."""
        layer = self.layers[name]
        layer.put(column - layer.offset[0] // T, row - layer.offset[1] // T, dresser.gid(marker))

    def far_columns(self):
        layer = self.layers["distance"]
        start = layer.offset[0] // T
        return range(start, start + layer.width)

    def far_rows_above(self, row):
        return range(self.layers["distance"].offset[1] // T, row)

    def open_floor(self, dresser, column, row):
        """A tile of the floor on which a flat thing may lie: nothing of the game's on it, no water, no path."""
        return ((column, row) not in self.taken and (column, row) not in self.wet and
                not self.layers["paths"].get(column, row) and not self.layers["details"].get(column, row))

    def scatter(self, dresser):
        room = dresser.room
        for column, row in room.tiles():
            if room.on_board(column, row) or not self.open_floor(dresser, column, row) or row < room.top:
                continue
            odds = self.flat_odds[0] if room.inside(column, row) else self.flat_odds[1]
            neighbours = [self.layers["details"].get(column + dx, row + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)]
            if self.flats and not any(neighbours) and dresser.choose.chance(odds, "flat", column, row):
                self.layers["details"].put(column, row, dresser.gid(self.flat(dresser, column, row)))

    def flat(self, dresser, column, row):
        name = dresser.choose.pick(self.flats, "which flat", column, row)
        mirrors = dresser.choose.chance(0.5, "flat mirrored", column, row)
        return Marker(name, flip_x=mirrors)

    def light_up(self, dresser):
        """A few soft spots of light on the board, never two side by side."""
        spots = []
        for column, row in dresser.room.tiles():
            if dresser.room.on_board(column, row) and self.light and dresser.choose.chance(0.06, "light", column, row):
                if not any(abs(column - c) <= 1 and abs(row - r) <= 1 for c, r in spots):
                    spots.append((column, row))
                    name = dresser.choose.pick(self.light, "light kind", column, row)
                    self.layers["details"].put(column, row, dresser.gid(name))

    def wall_tops(self, dresser):
        """Small things on the walls, spaced so that no two stand side by side."""
        placed = set()
        for column, row in dresser.room.tiles():
            if self.tops and dresser.wall_number(column, row) in self.top_pieces and \
                    not placed & {(column - 1, row), (column - 2, row)} and \
                    dresser.choose.chance(self.top_odds, "top", column, row):
                placed.add((column, row))
                name = dresser.choose.pick(self.tops, "top kind", column, row)
                flip = self.tops_mirror and dresser.choose.chance(0.5, "top mirrored", column, row)
                self.layers["props"].things.append(
                    dresser.thing(name, column * T, row * T - self.top_rise, flip_x=flip))

    def solid_spots(self, dresser):
        """Tiles for solid scenery, where neither the hero nor any creature can ever come, nor be turned by it.

        Two tiles or more beyond the map nothing walks: a creature is gone once it has left the camera's outer
        area, which lies inside the map. Inside it, only the band two tiles or more outside the room is dressed,
        away from every tile that a creature can reach, and not at all where a creature shoots."""
        room = dresser.room
        spots = []
        for row in range(-5, room.height + 5):
            for column in range(-5, room.width + 5):
                if not (-1 <= column <= room.width and -1 <= row <= room.height):
                    spots.append((column, row))
        if dresser.shooters():
            return spots
        near = {(column + dx, row + dy) for column, row in self.roamed for dx in (-1, 0, 1) for dy in (-1, 0, 1)}
        corners = {(0, 0), (room.width - 1, room.height - 1)}
        spots += [tile for tile in room.tiles()
                  if room.band(*tile) and tile not in self.taken | near | corners]
        return spots

    def unreached(self, column, row):
        """Whether nobody ever comes to this tile or next to it."""
        return not any((column + dx, row + dy) in self.roamed for dx in (-1, 0, 1) for dy in (-1, 0, 1))

    def beyond(self, dresser):
        """Solid things around the room, sparse enough to read as a place and not as a wall."""
        used = set()
        for column, row in sorted(self.solid_spots(dresser), key=lambda tile: (tile[1], tile[0])):
            if not self.outside or row < self.lowest_sky_row():
                continue
            if any((column + dx, row + dy) in used for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                continue
            if dresser.choose.chance(0.3, "outside", column, row):
                name = dresser.choose.pick(self.outside, "outside kind", column, row)
                if name in self.tall and not self.clear_of_room(dresser.room, column, row):
                    continue
                used.add((column, row))
                flip = dresser.choose.chance(0.5, "outside mirrored", column, row) and name in self.mirrored
                self.layers["props"].things.append(dresser.thing(name, column * T, row * T, flip_x=flip))

    @staticmethod
    def clear_of_room(room, column, row):
        """Whether a tall thing here leaves every tile of the room in sight."""
        return not (room.left - 2 <= column <= room.right + 2 and room.top <= row <= room.bottom + 2)

    def lowest_sky_row(self):
        """The first row on which solid scenery may stand: none where the back wall or the sea is."""
        return -99 if self.open_above else BACK_WALL_FLOOR // T

    def loop(self, dresser, name, inset, across, along, bend):
        """A path once round the board, `inset` tiles in from the room's walls; `bend` turns right and down."""
        room = dresser.room
        left, right, top, bottom = room.left + inset, room.right - inset, room.top + inset, room.bottom - inset
        layer = self.layers[name]
        for column in range(left + 1, right):
            for row in (top, bottom):
                layer.put(column, row, dresser.gid(across))
        for row in range(top + 1, bottom):
            for column in (left, right):
                layer.put(column, row, dresser.gid(along))
        for column, row, flip_x, flip_y in ((left, top, False, False), (right, top, True, False),
                                            (left, bottom, False, True), (right, bottom, True, True)):
            layer.put(column, row, dresser.gid(Marker(bend, flip_x, flip_y)))

    def back_wall(self, dresser, piece, height, ornaments):
        """A wall behind the room's top wall, meeting the floor where the room begins, with things hung on it."""
        layer = self.layers["distance"]
        layer.offset = (layer.offset[0], layer.offset[1] + height - 72)
        row = BACK_WALL_FLOOR // T - 1
        for column in self.far_columns():
            self.far("distance", column, row, dresser, piece)
        details = self.layers["details"]
        room = dresser.room
        column = 0
        while column < room.width:
            name, width, bottom = dresser.choose.pick(ornaments, "on the wall", column)
            cells = -(-width // T)
            if column + cells <= room.width and dresser.choose.chance(0.8, "hang", column):
                details.put(column, bottom // T - 1, dresser.gid(name))
                column += cells + dresser.choose.pick([1, 2], "gap", column)
            else:
                column += 1

    def doors(self, dresser, door):
        """Doors where the room's top wall leaves a gap for creatures to come through."""
        room = dresser.room
        gaps = {(15, 27): [7], (21, 19): [7, 13]}.get((room.width, room.height), [])
        for column in gaps:
            if not dresser.wall_number(column, room.top - 1):
                self.layers["details"].put(column, BACK_WALL_FLOOR // T - 1, dresser.gid(door))


class Park(World):
    open_above = True
    wall = "BushBlockScript"
    lone = [(17, 5), (16, 3), (9, 2)]
    ends = [(16, 2), (17, 1)]
    end_odds = 0.3
    horizon = "BackgroundGrassTile9"
    ground_pieces = [("BackgroundGrassTile1", 3), ("BackgroundGrassTile2", 1)]
    boards = [("BackgroundParkTile1", 3), ("BackgroundParkTile2", 1)]
    outside = [("TreeBlock1", 4), ("RockBlockScript1", 2), ("CaneBlockScript1", 2), ("BushBlockScript9", 1),
               ("CityBlockScript2", 1), ("CityBlockScript1", 1), ("BushBlockScript16", 2)]
    mirrored = ("TreeBlock1", "CaneBlockScript1")
    tall = ("TreeBlock1", "CityBlockScript2")
    flats = [("BackgroundGrassTile3", 4), ("BackgroundGrassTile4", 3), ("BackgroundGrassTile5", 3),
             ("BackgroundGrassTile6", 1), ("BackgroundPetal1", 1), ("BackgroundPetal2", 1), ("Background1Element2", 1),
             ("Background1Element3", 0.3)]
    light = ["BackgroundKomorebiTile1"]
    afloat = ["Background1Element1"]

    def scenery(self, dresser):
        room = dresser.room
        if dresser.choose.chance(0.5, "sand ring"):
            for column, row in room.tiles():
                if room.ring(column, row):
                    self.layers["paths"].put(column, row, dresser.gid("BackgroundParkTile6"))
        else:
            self.loop(dresser, "paths", 1, "BackgroundParkTile3", "BackgroundParkTile4", "BackgroundParkTile5")
        # Tulip beds along the top of the ring, where the eye first lands.
        for column in range(room.left, room.right + 1):
            if (column, room.top) not in self.taken | self.wet and dresser.choose.chance(0.35, "tulips", column):
                self.layers["paths"].put(column, room.top, dresser.gid("BackgroundGrassTile7"))
        # Leaves hang into the top corners of the view, over the band where nobody walks.
        for column in (0, room.width - 2):
            if self.unreached(column, 0) and self.unreached(column + 1, 0):
                if dresser.choose.chance(0.7, "leaves", column):
                    self.layers["props"].things.append(dresser.thing("LeavesDecorationScript", column * T, 0))
        self.fountain(dresser)
        # A fence along the bottom of the map.
        for column in self.far_columns():
            if not (0 <= column < room.width) or (column, room.height - 2) not in self.taken:
                self.far("distance", column, room.height - 2, dresser, "BackgroundOuterTile1")

    def fountain(self, dresser):
        """A fountain in the middle of the band below the room, when nobody can walk there."""
        room = dresser.room
        spots = set(self.solid_spots(dresser))
        column, row = room.width // 2 - 1, room.bottom + 2
        tiles = [(column + dx, row + dy) for dx in (0, 1) for dy in (0, 1)]
        if not all(tile in spots for tile in tiles) or not dresser.choose.chance(0.6, "fountain"):
            return
        props = self.layers["props"].things
        for (x, y), name in zip(tiles, ("FountainTileScript1", "FountainTileScript2") * 2):
            props.append(dresser.thing(name, x * T, y * T, flip_x=x > column))
        props.append(dresser.thing("FountainDecorationScript1", (column + 1) * T, (row + 1) * T))
        self.taken.update(tiles + [(column + dx, row) for dx in (-1, 2)])


class Office(World):
    wall = "DeskBlockScript"
    lone = [(17, 5), (16, 2), (9, 2), (19, 1)]
    ends = [(16, 2), (9, 1)]
    end_odds = 0.3
    tops = ["OfficeDecorationScript1", "OfficeDecorationScript2"]
    top_odds = 0.25
    horizon = "CarpetScript1"
    ground_size = 48
    ground_pieces = ["CarpetScript4"]
    boards = ["CarpetScript2", "CarpetScript3"]
    outside = [("OfficeBlockScript1", 3), ("OfficeBlockScript2", 1)]
    mirrored = ("OfficeBlockScript1",)
    tall = ("OfficeBlockScript1",)
    flats = [("CarpetScript6", 3), ("CarpetScript7", 1), ("Background2Element3", 2)]
    flat_odds = (0.05, 0.08)

    def alternative(self, number, choose, column, row):
        # Never two side by side: a computer or laptop gives way to one drawn just before it in its run.
        before = (column - 1, row) if number == 2 else (column, row - 1)
        if number in (2, 4) and choose.chance(0.3, "alternative", column, row) and \
                not choose.chance(0.3, "alternative", *before):
            return {2: 18, 4: 20}[number]
        return number

    def scenery(self, dresser):
        room = dresser.room
        self.back_wall(dresser, "Background2Element1", 75, [
            (("Background2Element2", 48, 48), 4), (("Background1Element4", 40, 48), 1),
            (("Background1Element5", 15, 24), 1), (("Background1Element7", 32, 48), 1)])
        self.doors(dresser, "Background1Element6")
        # Sun falls in through the windows onto the floor below them.
        for column in range(room.left, room.right):
            window = self.layers["details"].get(column, 1) & tmx.ID_MASK == dresser.tiles["Background2Element2"].gid
            if window and self.open_floor(dresser, column, room.top):
                self.layers["paths"].put(column, room.top + 1, dresser.gid("Background2Element4"))
        # A rug in a bottom corner of the ring, where the floor is open.
        for column, row in ((room.left, room.bottom), (room.right - 1, room.bottom)):
            if dresser.choose.chance(0.5, "rug", column) and all(
                    self.open_floor(dresser, c, r) for c in (column, column + 1) for r in (row - 1, row)):
                self.layers["paths"].put(column, row, dresser.gid("CarpetScript5"))


class Beach(World):
    wall = "CastleBlockScript"
    lone = [(17, 4), (18, 2), (19, 2), (16, 2), (9, 1)]
    ends = [(18, 2), (19, 1), (16, 1)]
    end_odds = 0.35
    tops = ["FlagDecorationScript1"]  # flags fly from the castles' towers and battlements
    top_pieces = (2, 13, 17)
    top_rise = 23
    tops_mirror = False
    top_odds = 0.2
    horizon = "Background4Tile1"
    ground_pieces = ["Background4Tile1"]
    boards = ["Background5Tile1", "Background5Tile2"]
    outside = [("UmbrellaBlockScript1", 2), ("UmbrellaBlockScript2", 2), ("TreeBlock2", 3), ("CaneBlockScript2", 3)]
    mirrored = ("TreeBlock2", "CaneBlockScript2")
    tall = ("TreeBlock2", "UmbrellaBlockScript1", "UmbrellaBlockScript2")
    afloat = ["Background5Element3", "Background1Element8"]
    flats = [("BackgroundShell1", 2), ("BackgroundShell2", 2), ("BackgroundShell3", 2), ("BackgroundShell4", 2),
             ("Background5Element4", 2), ("Background1Element10", 2), ("Background1Element9", 1),
             ("Background1Element12", 1)]
    flat_odds = (0.1, 0.16)

    SHORE_ROW = 2  # the room's top wall stands on the waterline

    def ground(self, dresser, x, y):
        return "Background4Tile2" if 0 <= y < (self.SHORE_ROW + 2) * T else "Background4Tile1"

    def scenery(self, dresser):
        room = dresser.room
        for column in self.far_columns():
            for row in self.far_rows_above(self.SHORE_ROW):
                self.far("distance", column, row, dresser, "BackgroundDeepWaterTile9")
            self.far("distance", column, self.SHORE_ROW, dresser, "BackgroundOuterTile2")
        first = self.far_columns()[0] * T
        for x in range(first - 12, room.width * T - first, 72):
            self.layers["props"].things.append(dresser.thing("BackgroundWave1", x, self.SHORE_ROW * T + 4))
        for column in range(room.width):
            if dresser.choose.chance(0.12, "afloat", column):
                name = dresser.choose.pick(["Background1Element8", "Background1Element13", "Background5Element3"],
                                           "afloat kind", column)
                self.layers["details"].put(column, dresser.choose.pick([0, 1], "afloat row", column),
                                           dresser.gid(name))
        # A boardwalk from the shore down to the board, and towels laid out on the sand.
        for row in range(room.top, 5):
            if (room.width // 2, row) not in self.wet:
                self.layers["paths"].put(room.width // 2, row, dresser.gid("BackgroundPlank2"))
        for column in range(room.left, room.right + 1):
            if room.ring(column, room.top) and self.open_floor(dresser, column, room.top) and \
                    self.open_floor(dresser, column, room.top + 1) and dresser.choose.chance(0.15, "towel", column):
                name = dresser.choose.pick(["ClothDecorationScript1", "ClothDecorationScript2"], "towel kind", column)
                self.layers["props"].things.append(dresser.thing(name, column * T, room.top * T))


class Hall(World):
    wall = "TableBlockScript"
    lone = [(17, 4), (18, 3), (16, 2), (9, 2)]
    ends = [(16, 2), (9, 2)]
    end_odds = 0.3
    two_tile = {8, 19}
    tops = ["ForkDecorationScript1"]
    top_odds = 0.5
    horizon = "Background6Tile1"
    ground_size = 48
    ground_pieces = ["Background6Tile1"]
    boards = ["BackgroundTile1", "BackgroundTile2"]
    outside = [("ChairBlockScript1", 2), ("CandleBlockScript1", 1)]
    mirrored = ("ChairBlockScript1",)
    tall = ("CandleBlockScript1",)
    flats = [("Background1Element17", 3), ("BackgroundCrack1", 2), ("BackgroundCrack2", 2),
             ("BackgroundPillowTile1", 1)]
    flat_odds = (0.05, 0.1)

    def scenery(self, dresser):
        room = dresser.room
        self.back_wall(dresser, "BackgroundOuterTile4", 75, [
            (("BackgroundOuterTile5", 48, 48), 3), (("Background1Element14", 19, 48), 2),
            (("Background1Element15", 22, 48), 2), (("Background1Element16", 24, 48), 2)])
        self.loop(dresser, "paths", 1, "RedCarpetScript2", "RedCarpetScript3", "RedCarpetScript4")
        # The carpet runs in from the middle of the top wall.
        self.layers["paths"].put(room.width // 2, room.top, dresser.gid("RedCarpetScript3"))
        # The sconces throw their light on the floor below them.
        sconce = dresser.tiles["Background1Element16"].gid
        for column in range(room.width):
            if self.layers["details"].get(column, 1) & tmx.ID_MASK == sconce and \
                    self.open_floor(dresser, column, room.top):
                self.layers["details"].put(column, room.top, dresser.gid("Background5Element5"))
        # Velvet ropes keep guests off the floor beyond the room, where nobody goes.
        for column in range(room.width):
            if (column, room.bottom + 2) not in self.taken and self.unreached(column, room.bottom + 2):
                self.layers["details"].put(column, room.bottom + 2, dresser.gid("BackgroundOuterTile6"))
                self.taken.add((column, room.bottom + 2))


WORLDS = {1: Park(), 2: Office(), 3: Beach(), 4: Hall()}
