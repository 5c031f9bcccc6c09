"""Installs the build into a folder of its own, and holds what lands there to the desktop's rules.

Usage: test_install.py BUILD_FOLDER SOURCE_FOLDER
"""

import configparser
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

ICON_SIZES = 16, 32, 48, 64, 128, 256


class Install(unittest.TestCase):
    build, source = Path(sys.argv[1]), Path(sys.argv[2])

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.prefix = Path(cls.folder.name) / "a prefix that is not the configured one"
        subprocess.run(["cmake", "--install", cls.build, "--prefix", cls.prefix], check=True, capture_output=True)
        cls.share = cls.prefix / "share"
        cls.metainfo = ElementTree.parse(next((cls.share / "metainfo").glob("*.metainfo.xml"))).getroot()
        cls.app_id = cls.metainfo.findtext("id")
        cls.entry = configparser.ConfigParser(interpolation=None)
        cls.entry.optionxform = str
        cls.entry.read(cls.share / "applications" / f"{cls.app_id}.desktop")

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def validate(self, *command):
        run = subprocess.run(command, capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        return run.stdout + run.stderr

    def test_the_entry_and_the_page_pass_the_desktops_own_checks(self):
        # Not even a hint: each would leave the game in the wrong corner of some menu.
        entry = self.share / "applications" / f"{self.app_id}.desktop"
        self.assertEqual(self.validate("desktop-file-validate", entry), "")
        # The page alone, then with the entry it launches and the icon; --no-net keeps both off the network.
        self.validate("appstreamcli", "validate", "--no-net", next((self.share / "metainfo").glob("*.metainfo.xml")))
        self.validate("appstreamcli", "validate-tree", "--no-net", "--pedantic", self.prefix)

    def test_the_entry_starts_the_installed_program_and_shows_its_icon_at_every_size(self):
        desktop = self.entry["Desktop Entry"]
        self.assertEqual(desktop["Exec"], f'"{self.prefix / "bin" / "tumblewick"}"')  # Quoted: the path has spaces.
        self.assertTrue(os.access(desktop["Exec"].strip('"'), os.X_OK))
        self.assertEqual(self.metainfo.findtext("launchable"), f"{self.app_id}.desktop")
        for size in ICON_SIZES:
            with Image.open(self.share / f"icons/hicolor/{size}x{size}/apps/{desktop['Icon']}.png") as icon:
                self.assertEqual(icon.size, (size, size))
                self.assertGreater(len(icon.getcolors(size * size)), 8, f"the {size}x{size} icon is blank")

    def test_the_page_shows_the_readmes_pictures_and_the_games_version(self):
        shots = [image.text for image in self.metainfo.iter("image")]
        self.assertTrue(shots)
        for shot in shots:
            self.assertTrue(shot.startswith("https://"), shot)
            self.assertTrue((self.source / "docs/shots" / shot.rsplit("/", 1)[1]).exists(), shot)
        cache = (self.build / "CMakeCache.txt").read_text()
        version = next(line.split("=")[1] for line in cache.splitlines() if line.startswith("CMAKE_PROJECT_VERSION:"))
        self.assertEqual(self.metainfo.find("releases/release").get("version"), version)

    def test_the_game_finds_its_icon_where_it_is_installed(self):
        self.assertTrue((self.share / "tumblewick/assets/icons/tumblewick-64.png").exists())
        self.assertFalse((self.share / "tumblewick/assets/desktop").exists())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
