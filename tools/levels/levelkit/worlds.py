"""What each world's levels are dressed with: its walls, floors, board and the scenery around the room."""

from . import tmx

T = tmx.TILE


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


class World:
    wall = ""
    lone = [17]  # pieces for a wall with no neighbour of its kind
    ends = [17]  # pieces that may stand at the end of a long straight run
    end_odds = 0.0
    two_tile = {8}
    horizon = ""
    ground_size = 72
    boards = []
    outside = []  # solid things for beyond the room, as (class, weight)
    flats = []  # small flat things for the floor around the room, as (class, weight)
    ring_flats = []  # for the ring around the board, sparser
    light = []

    def alternative(self, number, choose, column, row):
        return number

    def ground(self, dresser, x, y):
        return self.ground_pieces[0]

    def build(self, dresser):
        layers = {
            "horizon": tmx.Objects("horizon", attributes={"locked": "1"}),
            "board": tmx.Objects("board", attributes={"locked": "1"}),
            "props": tmx.Objects("props"),
        }
        x, y, width, height = (-1920, -1920, 4200, 4200)
        layers["horizon"].things.append(dresser.thing(self.horizon, x, y, width, height))
        layers["ground"] = dresser.big_cells("ground", self.ground_size, lambda x, y: self.ground(dresser, x, y))
        layers["distance"] = dresser.big_cells("distance", T, lambda x, y: None)
        board = dresser.choose.pick(self.boards, "board")
        layers["board"].things.append(dresser.thing(board, 92, 116, 176, 224))
        layers["paths"] = tmx.Cells("paths", dresser.level.width, dresser.level.height)
        layers["water and ice"] = dresser.pools()
        layers["details"] = tmx.Cells("details", dresser.level.width, dresser.level.height)
        self.scenery(dresser, layers)
        return layers

    def scenery(self, dresser, layers):
        pass


def put_far(layer, column, row, dresser, marker):
    """Puts a piece into a layer that starts above and left of the map."""
    dx, dy = -layer.offset[0] // T, -layer.offset[1] // T
    layer.put(column + dx, row + dy, dresser.gid(marker))


class Park(World):
    wall = "BushBlockScript"
    lone = [(17, 5), (16, 3), (9, 2)]
    ends = [(16, 2), (17, 1)]
    end_odds = 0.3
    horizon = "BackgroundGrassTile9"
    boards = [("BackgroundParkTile1", 3), ("BackgroundParkTile2", 1)]


class Office(World):
    wall = "DeskBlockScript"
    lone = [(17, 5), (16, 2), (9, 2), (19, 1)]
    ends = [(16, 2), (9, 1)]
    end_odds = 0.3
    horizon = "CarpetScript1"
    ground_size = 48
    boards = ["CarpetScript2", "CarpetScript3"]

    def alternative(self, number, choose, column, row):
        if number in (2, 4) and choose.chance(0.3, "alternative", column, row):
            return {2: 18, 4: 20}[number]
        return number


class Beach(World):
    wall = "CastleBlockScript"
    lone = [(17, 4), (18, 2), (19, 2), (16, 2), (9, 1)]
    ends = [(18, 2), (19, 1), (16, 1)]
    end_odds = 0.35
    horizon = "Background4Tile1"
    boards = ["Background5Tile1", "Background5Tile2"]


class Hall(World):
    wall = "TableBlockScript"
    lone = [(17, 4), (18, 3), (16, 2), (9, 2)]
    ends = [(16, 2), (9, 2)]
    end_odds = 0.3
    two_tile = {8, 19}
    horizon = "Background6Tile1"
    ground_size = 48
    boards = ["BackgroundTile1", "BackgroundTile2"]


Park.ground_pieces = ["BackgroundGrassTile1"]
Office.ground_pieces = ["CarpetScript4"]
Beach.ground_pieces = ["Background4Tile1"]
Hall.ground_pieces = ["Background6Tile1"]

WORLDS = {1: Park(), 2: Office(), 3: Beach(), 4: Hall()}
