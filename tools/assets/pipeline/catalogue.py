"""Finds the picture sources and gathers what they draw."""

import importlib
import string
from dataclasses import dataclass
from types import SimpleNamespace

from pixelkit import Picture

ATLAS_FILES = {
    "main": "SpriteSheet",
    "food": "FoodSpriteSheet",
    "gacha": "GachaSpriteSheet",
    "gacha_shadow": "GachaShadowSpriteSheet",
    "hud": "HudSpriteSheet",
    "intro": "IntroSpriteSheet",
    "intro2": "Intro2SpriteSheet",
    "group1": "Group1Sheet",
}

ICONS = "icons"  # Not an atlas: each of its pictures is a file of its own.
ICON_NAME = "tumblewick"


class SourceError(Exception):
    """A mistake in the picture sources."""


@dataclass(frozen=True)
class Frame:
    """A named picture; `group` is its animation's prefix, or its own name."""

    atlas: str
    name: str
    group: str
    source: str
    picture: Picture


def frame_names(prefix, count):
    """Names that sort in frame order: letters while they last, else padded numbers."""
    if count <= len(string.ascii_lowercase):
        return [prefix + letter for letter in string.ascii_lowercase[:count]]
    return [f"{prefix}{index:03}" for index in range(count)]


class AtlasWriter:
    """What one source draws into one atlas with."""

    def __init__(self, frames, atlas, source):
        self._frames, self._atlas, self._source = frames, atlas, source

    def add(self, name, picture):
        self._add(name, name, picture)

    def animation(self, prefix, pictures):
        pictures = list(pictures)
        for name, picture in zip(frame_names(prefix, len(pictures)), pictures):
            self._add(name, prefix, picture)

    def _add(self, name, group, picture):
        if earlier := self._frames.get((self._atlas, name)):
            raise SourceError(f'"{name}" is drawn by both {earlier.source} and {self._source}')
        self._frames[self._atlas, name] = Frame(self._atlas, name, group, self._source, picture.copy())


class IconWriter(AtlasWriter):
    """The desktop's icon, drawn small and enlarged by whole steps to each size at which it is installed."""

    def __init__(self, frames, source):
        super().__init__(frames, ICONS, source)

    def add(self, picture, *sizes):
        for size in sizes:
            if picture.width != picture.height or size % picture.width:
                raise SourceError(f"a {picture.width}x{picture.height} icon cannot be enlarged to {size}x{size}")
            super().add(f"{ICON_NAME}-{size}", picture.scaled(size // picture.width))


def source_names(folder):
    """The module name of every source under the folder, which must be on the import path."""
    return sorted(".".join(path.relative_to(folder).with_suffix("").parts) for path in folder.rglob("*.py"))


def gather(sources):
    """Runs the `draw` of each source; gives the frames by (atlas, name)."""
    frames = {}
    for source in sources:
        if draw := getattr(importlib.import_module(source), "draw", None):
            writers = {atlas: AtlasWriter(frames, atlas, source) for atlas in ATLAS_FILES}
            draw(SimpleNamespace(**writers, icons=IconWriter(frames, source)))
    return frames
