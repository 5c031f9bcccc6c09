"""Chord symbols, and the notes that an accompanist takes from them."""

import re
from dataclasses import dataclass

from soundkit.sources import pitch_class

QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "dim": (0, 3, 6), "sus4": (0, 5, 7),
    "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11), "m7": (0, 3, 7, 10), "m6": (0, 3, 7, 9), "m7b5": (0, 3, 6, 10),
}
SYMBOL = re.compile(r"([A-G][#b]?)(\w*)(?:/([A-G][#b]?))?")


@dataclass(frozen=True)
class Chord:
    tones: tuple  # Pitch classes, the root first.
    bass: int

    @classmethod
    def parse(cls, symbol):
        match = SYMBOL.fullmatch(symbol)
        if not match or match[2] not in QUALITIES:
            raise ValueError(f"unknown chord {symbol}")
        root = pitch_class(match[1])
        return cls(tuple((root + step) % 12 for step in QUALITIES[match[2]]), pitch_class(match[3] or match[1]))

    def voicing(self, around):
        """The close position nearest to a pitch, so that voices move by small steps from chord to chord.

        A chord of four notes leaves its root to the bass.
        """
        upper = self.tones[-3:]
        ladder = [pitch for pitch in range(around - 12, around + 13) if pitch % 12 in upper]
        positions = [ladder[index:index + 3] for index in range(len(ladder) - 2)]
        return min(positions, key=lambda voices: abs(sum(voices) / 3 - around))

    def notes(self, word, around):
        """The pitches that a word of a figure stands for."""
        def nearest(tone):
            return around + (tone - around + 6) % 12 - 6

        low, middle, top = self.voicing(around)
        meanings = {
            "bass": [nearest(self.bass)], "octave": [nearest(self.bass) + 12],
            "third": [nearest(self.tones[1])], "fifth": [nearest(self.tones[2])],
            "chord": [low, middle, top], "v1": [low], "v2": [middle], "v3": [top], "v4": [low + 12],
        }
        if word not in meanings:
            raise ValueError(f"cannot read {word}")
        return meanings[word]
