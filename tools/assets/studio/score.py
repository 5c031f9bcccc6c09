"""Reads the notation that art/music/README.md describes."""

import re
from dataclasses import dataclass, field
from fractions import Fraction
from itertools import cycle, islice

from soundkit import note_number

from .harmony import Chord

DYNAMICS = {"pp": 0.3, "p": 0.5, "mp": 0.72, "mf": 1, "f": 1.25}
OCTAVE_SIGNS = {"8va": 12, "8vb": -12, "loco": 0}
STROKES = {"X": 1, "x": 0.6, "o": 0.3}
ACCENT = 1.3
STACCATO = Fraction(1, 2)
NOTE = re.compile(r"(?P<word>[\w#]+)(?:/(?P<value>[1-9]\d*)(?P<dot>\.?))?(?P<marks>['>~]*)")
PITCH = re.compile(r"[A-G][#b]?\d")


class ScoreError(Exception):
    pass


@dataclass
class Note:
    start: Fraction  # In crotchets, as is the length.
    length: Fraction
    pitches: list
    strength: float


@dataclass
class Player:
    instrument: str
    level: float  # Decibels against the other players.
    pan: float
    around: int  # The pitch that figures keep close to.
    notes: list = field(default_factory=list)


@dataclass
class Score:
    tempo: float = 120
    bar: Fraction = Fraction(4)
    swing: float = 0.5
    room: float = 1.2
    loops: bool = True
    players: dict = field(default_factory=dict)
    chords: list = field(default_factory=list)  # (start, chord)
    length: Fraction = Fraction(0)

    def chord_at(self, beat):
        return next(chord for start, chord in reversed(self.chords) if start <= beat)

    def seconds(self, beat):
        """Swing gives the first quaver of each beat more than its half."""
        whole, part = divmod(float(beat), 1)
        swung = 2 * (min(part, 0.5) * self.swing + max(part - 0.5, 0) * (1 - self.swing))
        return (whole + swung) * 60 / self.tempo


def read_score(text):
    score, phrases, sections = Score(), {}, {}
    section = None
    for keyword, rest in _statements(text):
        try:
            if keyword == "phrase":
                name, notes = rest.split(maxsplit=1)
                phrases[name] = _spelled_out(notes, phrases)
            elif keyword == "section":
                name, _, model = rest.partition(" like ")
                section = sections[name] = dict(sections[model]) if model else {}
            elif section is None:
                _read_heading(score, keyword, rest)
            else:
                section[keyword] = _spelled_out(rest, phrases)
        except (KeyError, ValueError) as error:
            raise ScoreError(f"cannot read '{keyword} {rest[:40]}': {error}") from error
    for name, lines in sections.items():
        _append_section(score, name, lines)
    return score


def _statements(text):
    """Each line's first word and its rest, without comments, and with indented lines joined on."""
    joined = re.sub(r"\n[ \t]+", " ", re.sub(r"%.*", "", text))
    return [(words[0], " ".join(words[1:])) for words in map(str.split, joined.splitlines()) if words]


def _spelled_out(notes, phrases):
    return re.sub(r"\$(\w+)", lambda match: phrases[match[1]], notes)


def _read_heading(score, keyword, rest):
    if keyword in ("tempo", "swing", "room"):
        setattr(score, keyword, float(rest))
    elif keyword == "metre":
        score.bar = 4 * Fraction(rest)
    elif keyword == "once":
        score.loops = False
    elif keyword == "player":
        name, instrument, level, pan, *around = rest.split()
        score.players[name] = Player(instrument, float(level), float(pan), note_number(around[0] if around else "C4"))
    else:
        raise ValueError("no such heading")


def _append_section(score, name, lines):
    chord_bars = lines.get("chords", "").split("|")
    for part in dict.fromkeys(["chords", *lines]):
        bars = lines.get(part, "").split("|")
        try:
            if part == "chords":
                _append_chords(score, bars)
            elif part not in score.players:
                raise ValueError("no such player")
            elif len(chord_bars) % len(bars):
                raise ValueError(f"{len(bars)} bars do not fill {len(chord_bars)}")
            elif bars != ["tacet"]:
                _PartReader(score, score.players[part]).read(islice(cycle(bars), len(chord_bars)))
        except ValueError as error:
            raise ScoreError(f"section {name}, {part}: {error}") from error
    score.length += len(chord_bars) * score.bar


def _append_chords(score, bars):
    for number, symbols in enumerate(map(str.split, bars)):
        if not symbols:
            raise ValueError(f"bar {number + 1} is empty")
        for index, symbol in enumerate(symbols):
            if symbol != ".":
                start = score.length + (number + Fraction(index, len(symbols))) * score.bar
                score.chords.append((start, Chord.parse(symbol)))


class _PartReader:
    """Reads one player's line of a section. Note value, dynamic and octave sign hold until they are changed."""

    def __init__(self, score, player):
        self.score, self.player = score, player
        self.beat = score.length
        self.value, self.dynamic, self.shift, self.tied = Fraction(1), 1, 0, False

    def read(self, bars):
        for number, bar in enumerate(bars, 1):
            start = self.beat
            for token in bar.split():
                self._read_token(token)
            if self.beat - start != self.score.bar:
                raise ValueError(f"bar {number} has {float(self.beat - start):g} beats")

    def _read_token(self, token):
        if token in DYNAMICS:
            self.dynamic = DYNAMICS[token]
        elif token in OCTAVE_SIGNS:
            self.shift = OCTAVE_SIGNS[token]
        elif token == "R":
            self.beat += self.score.bar
        elif match := NOTE.fullmatch(token):
            if match["value"]:
                self.value = Fraction(6 if match["dot"] else 4, int(match["value"]))
            if match["word"] != "r":
                self._play(match["word"], match["marks"])
            self.tied = "~" in match["marks"]
            self.beat += self.value
        else:
            raise ValueError(f"cannot read {token}")

    def _play(self, word, marks):
        length = self.value * (STACCATO if "'" in marks else 1)
        if self.tied:
            self.player.notes[-1].length += length
            return
        strength = self.dynamic * STROKES.get(word, 1) * (ACCENT if ">" in marks else 1)
        self.player.notes.append(Note(self.beat, length, [p + self.shift for p in self._pitches(word)], strength))

    def _pitches(self, word):
        if word in STROKES:
            return [self.player.around]
        if PITCH.fullmatch(word):
            return [note_number(word)]
        return self.score.chord_at(self.beat).notes(word, self.player.around)
