"""Stand-ins: plain boxes that hold a picture's name, size and frame count until it is drawn."""

import importlib
import zlib
from dataclasses import dataclass

import palette
from pixelkit import Picture

from .catalogue import ATLAS_FILES, Frame, SourceError, frame_names

RAMPS = [palette.RED, palette.ORANGE, palette.GREEN, palette.TEAL, palette.BLUE, palette.PINK, palette.STONE]


@dataclass(frozen=True)
class StandIn:
    """One row of a `STANDINS` table. With a count, `name` is an animation's prefix."""

    source: str
    atlas: str
    name: str
    width: int
    height: int
    count: int = 0

    def __str__(self):
        frames = f" x{self.count}" if self.count else ""
        return f"{self.source}: {self.atlas} {self.name} {self.width}x{self.height}{frames}"

    def is_drawn(self, frames):
        firsts = [self.name + suffix for suffix in ("a", "000", "00", "01", "0", "1")] if self.count else []
        return any((self.atlas, name) in frames for name in firsts or [self.name])

    def frames(self):
        line, _, body, bright = RAMPS[zlib.crc32(self.name.encode()) % len(RAMPS)]
        picture = Picture(self.width, self.height, line).rect(1, 1, self.width - 2, self.height - 2, body)
        picture.line(bright, (1, 1), (self.width - 2, self.height - 2))
        names = frame_names(self.name, self.count) if self.count else [self.name]
        return [Frame(self.atlas, name, self.name, self.source, picture) for name in names]


def declared(sources):
    rows = [StandIn(source, *row) for source in sources
            for row in getattr(importlib.import_module(source), "STANDINS", [])]
    for row in rows:
        if row.atlas not in ATLAS_FILES:
            raise SourceError(f"{row}: the atlas must be one of {', '.join(ATLAS_FILES)}")
    return rows


def filled_in(frames, standins):
    """The frames, and a box for everything that is declared but not drawn."""
    boxes = {(frame.atlas, frame.name): frame for row in standins if not row.is_drawn(frames) for frame in row.frames()}
    return boxes | frames
