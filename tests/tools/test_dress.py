#!/usr/bin/python3
"""Tests of the dress tool: `python3 tests/tools/test_dress.py`."""

import copy
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parents[2] / "tools/levels"
sys.path.insert(0, str(HERE))

from levelkit import dressing, sketch, tmx  # noqa: E402

NAMES = tmx.class_names()
ROOM = ["...............", "...............", "###############"] + ["#.............#"] * 13 + \
       ["###############", "...............", "..............."]


def drawn(world, rows, legend=""):
    """A sketch of the normal room with `rows` drawn over it from row 3, as a level map."""
    picture = ROOM[:3] + [row.ljust(15, ".")[:15] if row else ROOM[3 + index] for index, row in enumerate(rows)]
    picture += ROOM[len(picture):]
    return sketch.build(f"world {world}\n{legend}map\n" + "\n".join(picture) + "\n")


def dressed(level, world, name="Map9_1"):
    level = copy.deepcopy(level)
    dressing.Dresser(level, world, name).dress()
    return level


def wall(level, column, row):
    """The wall's number, with an m when it is mirrored."""
    cell = level.layer("scenery").get(column, row)
    number = NAMES[cell & tmx.ID_MASK].rstrip("0123456789")
    return ("m" if cell & tmx.FLIP_X else "") + NAMES[cell & tmx.ID_MASK][len(number):]


class WallsJoin(unittest.TestCase):
    def test_pieces_follow_their_neighbours(self):
        level = dressed(drawn(1, [
            "#.............#",
            "#.##.###......#",
            "#..#...#......#",
            "#.###..##.....#",
            "#.....@.#.....#",
        ]), 1)
        cases = [
            ((2, 4), "1", "a run's left end: its neighbour is on the right"),
            ((3, 4), "m6", "a bend to the left and down is the mirrored bend to the right"),
            ((6, 4), "2", "the middle of a run"),
            ((3, 5), "4", "a column over a T keeps the plain column"),
            ((7, 5), "15", "a column whose foot turns right"),
            ((3, 6), "13", "an upturned T"),
            ((4, 6), "m1", "a run's right end"),
            ((7, 6), "11", "a column's foot that turns right"),
            ((8, 6), "m6", "the bend down from it"),
            ((8, 7), "5", "the end of a column"),
        ]
        for (column, row), number, why in cases:
            with self.subTest(why, column=column, row=row):
                self.assertEqual(wall(level, column, row), number)

    def test_a_column_above_a_turn_takes_the_bracketed_piece(self):
        level = dressed(drawn(2, ["#.............#", "#.#...........#", "#.#...........#", "#.##..@.......#"]), 2)
        self.assertEqual([wall(level, 2, row) for row in (4, 5, 6)], ["3", "15", "11"])

    def test_lone_walls_take_the_worlds_single_pieces(self):
        level = dressed(drawn(4, ["#.............#", "#.#.#.#.#.#...#", "#......@......#"]), 4)
        pieces = {wall(level, column, 4) for column in (2, 4, 6, 8, 10)}
        self.assertLessEqual(pieces, {"17", "18", "16", "9"})

    def test_two_tile_pieces_stay_as_drawn(self):
        level = drawn(2, ["#.............#", "#.S...........#", "#.............#", "#.#....@......#"],
                      "legend S DeskBlockScript8\n")
        self.assertEqual(wall(dressed(level, 2), 2, 4), "8")


class DressingKeepsTheGame(unittest.TestCase):
    def setUp(self):
        self.level = drawn(3, ["#.............#", "#....K........#", "#..~~...._....#", "#..~~..@.o....#"],
                           "legend K KappaScript1 left\n")
        self.level.properties = {"steps": ("int", "3"), "solution": ("string", "rrl")}

    def test_only_walls_change_and_a_second_run_changes_nothing(self):
        once = dressed(self.level, 3)
        gameplay = [layer.name for layer in self.level.layers]
        self.assertEqual([layer.name for layer in once.layers],
                         list(dressing.BEFORE) + gameplay[:4] + ["props"] + gameplay[4:])
        for name in gameplay:
            if name != "scenery":
                self.assertEqual(once.layer(name), self.level.layer(name), name)
        self.assertEqual(once.properties, self.level.properties)
        self.assertEqual(dressed(once, 3), once)

    def test_water_pictures_join_over_the_water(self):
        water = dressed(self.level, 3).layer("water and ice")
        corners = [NAMES[water.get(column, row) & tmx.ID_MASK] for column, row in ((3, 5), (4, 5), (3, 6), (4, 6))]
        self.assertEqual(corners, ["BackgroundDeepWaterTile5", "BackgroundDeepWaterTile5",
                                   "BackgroundDeepWaterTile11", "BackgroundDeepWaterTile11"])
        self.assertTrue(water.get(4, 5) & tmx.FLIP_X and not water.get(3, 5) & tmx.FLIP_X)

    def test_solid_scenery_keeps_out_of_a_creatures_way(self):
        solid = ("TreeBlock", "Umbrella", "Cane", "Rock", "City", "OfficeBlock", "Chair", "Candle", "Bush", "Castle",
                 "Fountain")

        def solid_rows(level):
            """The rows of the map that solid scenery was put on."""
            return {int(thing.y // tmx.TILE) - 1 for thing in level.layer("props").things
                    if NAMES[thing.gid & tmx.ID_MASK].startswith(solid) and
                    0 <= thing.x < level.width * tmx.TILE and 0 < thing.y <= level.height * tmx.TILE}

        skeleton, kappa = (tmx.marker_tiles()[name].gid for name in ("SkeletonScript1", "KappaScript1"))
        for world in range(1, 5):
            with self.subTest(world=world):
                alone = drawn(world, ["#.............#", "#......@......#"])
                self.assertTrue(solid_rows(dressed(alone, world)) & {17, 18}, "nobody can reach the band")
                below = copy.deepcopy(alone)
                below.layer("creatures").put(7, 17, skeleton)
                self.assertTrue(solid_rows(dressed(below, world)).isdisjoint({16, 17, 18}))
                shooting = copy.deepcopy(alone)
                shooting.layer("creatures").put(7, 4, kappa)
                self.assertEqual(solid_rows(dressed(shooting, world)), set(), "shots fly beyond the lanes")


class TheCommand(unittest.TestCase):
    def test_it_dresses_in_place_and_leaves_the_finished_park_alone(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "Map2_7.tmx"
            tmx.write(drawn(2, ["#.............#", "#......@......#"]), path)
            result = subprocess.run([HERE / "dress", path], capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertIsNotNone(tmx.read(path).layer("board"))
        park = tmx.MAPS / "Map1_5.tmx"
        before = park.read_bytes()
        result = subprocess.run([HERE / "dress", park], capture_output=True, text=True)
        self.assertNotEqual(result.returncode, 0)
        self.assertEqual(park.read_bytes(), before)


if __name__ == "__main__":
    unittest.main()
