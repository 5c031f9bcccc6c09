"""Runs tools/assets/build_pictures on a copy of itself, over a few tiny sources."""

import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
TOMATO, AZURE = (0xF0, 0x4A, 0x45, 255), (0x00, 0xAA, 0xFF, 255)


class BuildPictures(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(ROOT / "tools/assets", self.root / "tools/assets", ignore=shutil.ignore_patterns("__pycache__"))
        self.sources = self.root / "art/pictures"
        self.sources.mkdir(parents=True)
        shutil.copy(ROOT / "art/pictures/palette.py", self.sources)

    def source(self, name, *lines):
        text = "\n    ".join(["from pixelkit import grid\ndef draw(atlases):", *lines])
        (self.sources / f"{name}.py").write_text(text)

    def build(self, *options):
        command = ["/usr/bin/python3", "-B", self.root / "tools/assets/build_pictures", *options]
        return subprocess.run(command, capture_output=True, text=True)

    def frames(self):
        atlas = ElementTree.parse(self.root / "assets/atlases/SpriteSheet.xml").getroot()
        return {frame.attrib.pop("name"): {key: int(value) for key, value in frame.items()} for frame in atlas}

    def test_frames_are_trimmed_shared_and_bordered_with_their_own_edge(self):
        self.source("a", 'atlases.main.animation("dot_", [grid("... .rb"), grid("rb. ..."), grid("..")])')
        self.build()
        low, high, blank = self.frames().values()
        x, y = high["x"], high["y"]
        self.assertEqual(low, dict(x=x, y=y, width=2, height=1, offsetX=1, offsetY=1, fullWidth=3, fullHeight=2))
        self.assertEqual((blank["width"], blank["fullWidth"]), (0, 2))
        with Image.open(self.root / "assets/atlases/SpriteSheet.png") as image:
            pixels = image.convert("RGBA").crop((x - 1, y - 1, x + 3, y + 2)).getdata()
            self.assertEqual(list(pixels),
                             [TOMATO, TOMATO, AZURE, AZURE] * 3)

    def test_check_notices_a_changed_pixel_and_a_changed_name(self):
        self.source("a", 'atlases.main.add("dot", grid("r"))')
        self.build()
        self.assertEqual(self.build("--check").returncode, 0)
        for change in 'atlases.main.add("dot", grid("b"))', 'atlases.main.add("spot", grid("r"))':
            self.source("a", change)
            self.assertIn("Out of date: SpriteSheet.", self.build("--check").stderr)

    def test_a_name_drawn_twice_is_refused(self):
        for name in "first", "second":
            self.source(name, 'atlases.main.add("dot", grid("r"))')
        self.assertIn('"dot" is drawn by both first and second', self.build().stderr)

    def test_a_drawing_replaces_every_frame_of_its_stand_in(self):
        (self.sources / "wanted.py").write_text('STANDINS = [("main", "dot_", 4, 4, 3), ("main", "box", 4, 4)]')
        self.source("a", 'atlases.main.animation("dot_", [grid("r")])')
        self.build()
        self.assertEqual(list(self.frames()), ["box", "dot_a"])
        self.assertIn("1 stand-ins left", self.build("--standins").stdout)

    def test_the_icon_is_enlarged_by_whole_steps_to_each_size_and_checked(self):
        self.source("a", 'atlases.icons.add(grid("rb br"), 2, 4)')
        self.build()
        with Image.open(self.root / "assets/icons/tumblewick-4.png") as image:
            top_row = list(image.convert("RGBA").getdata())[:4]
        self.assertEqual(top_row, [TOMATO, TOMATO, AZURE, AZURE])
        self.assertEqual(self.build("--check").returncode, 0)
        self.source("a", 'atlases.icons.add(grid("rr br"), 2, 4)')
        self.assertIn("Out of date: tumblewick-2, tumblewick-4.", self.build("--check").stderr)
        self.source("a", 'atlases.icons.add(grid("rb br"), 3)')
        self.assertIn("cannot be enlarged to 3x3", self.build().stderr)


if __name__ == "__main__":
    unittest.main()
