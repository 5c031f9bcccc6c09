"""The notation of the scores, and how they are performed."""

import sys
import unittest
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(1, str(ROOT / "tools/assets"))

from soundkit import RATE, glide, noise, ring, swell, tone  # noqa: E402 (found through the import path)
from studio import mastering, measures  # noqa: E402
from studio.performance import perform  # noqa: E402
from studio.score import ScoreError, read_score  # noqa: E402


def score_of(chords, line, heading=""):
    return read_score(f"{heading}\nplayer one bell 0 0 E4\nsection A\nchords {chords}\none {line}")


class BuildSounds(unittest.TestCase):
    def test_lines_are_read_as_a_musician_would(self):
        for chords, line, expected in [
            ("C", "C4/4. F#4/8 r Bb4' 8va C4/4", [(0, 1.5, [60]), (1.5, 0.5, [66]), (2.5, 0.25, [70]), (3, 1, [72])]),
            ("C | C", "r/2 A4~\n  | A4/4 r/2.  % Tied over the bar line.", [(2, 3, [69])]),
            ("C | Am7", "chord/1", [(0, 4, [60, 64, 67]), (4, 4, [60, 64, 67])]),
            ("F . G/B .", "bass/2 bass", [(0, 2, [65]), (2, 2, [59])]),
        ]:
            with self.subTest(line):
                notes = score_of(chords, line).players["one"].notes
                self.assertEqual([(note.start, note.length, note.pitches) for note in notes], expected)

    def test_mistakes_are_named(self):
        for chords, line, message in [
            ("C | G", "C4/1 | C4/2.", "section A, one: bar 2 has 3 beats"),
            ("C | G | C", "R | R", "2 bars do not fill 3"),
            ("Cwhat", "R", "unknown chord Cwhat"),
            ("C", "H4/1", "cannot read H4"),
            ("C", "$missing", "missing"),
        ]:
            with self.subTest(line), self.assertRaisesRegex(ScoreError, message):
                score_of(chords, line)

    def test_a_loops_last_note_rings_on_over_its_start(self):
        band = {"bell": lambda pitch, _held: ring(pitch, [(1, 1, 2)])}
        loop = mastering.master_music(perform(score_of("C", "r/2. A3/4"), band))
        self.assertEqual(loop.shape, (2, 2 * RATE))
        self.assertLessEqual(np.abs(loop).max(), mastering.CEILING + 0.01)
        before, after = loop[0, -400:], loop[0, :400]
        self.assertAlmostEqual(after.std() / before.std(), 1, delta=0.1)
        self.assertLess(abs(after[0] - before[-1]), 1.1 * np.abs(np.diff(before)).max())
        self.assertLess(np.abs(loop[:, 0]).max(), 0.1 * np.abs(before).max(), "its first play opens on a step")

    def test_the_games_loops_are_long_and_its_intro_peaks_as_the_hero_changes(self):
        scores = {path.stem: read_score(path.read_text()) for path in (ROOT / "art/music").glob("*.score")}
        intro = scores.pop("intro")
        self.assertAlmostEqual(intro.seconds(intro.players["cymbal"].notes[0].start), 482 / 60, delta=1 / 60)
        self.assertGreaterEqual(min(score.seconds(score.length) for score in scores.values()), 45)

    def test_measures_hear_as_a_phone_and_a_player_do(self):
        def sine(pitch, seconds=0.5):
            return np.atleast_2d(0.3 * tone(glide(seconds, pitch)))

        for pitch, least, most in [(100, 45, 60), (500, 2.5, 3.5), (2000, 0, 0.1)]:
            with self.subTest(pitch):
                loss = measures.phone_loss(sine(pitch))
                self.assertTrue(least <= loss <= most, loss)
        # The broadcast curve puts a full-scale 1 kHz sine on one channel at -3 LUFS.
        self.assertAlmostEqual(measures.loudest_moment(sine(1000, 1) / 0.3), -3, delta=0.1)

        hiss = np.atleast_2d(noise(0.5, 1000, 4000))
        self.assertEqual(measures.likeness(hiss, hiss), 0)
        self.assertGreater(measures.likeness(hiss, sine(200)), 15)
        self.assertGreater(measures.likeness(hiss, 0.1 * hiss), 15)

        bar = np.concatenate([sine(400, 0.25), sine(600, 0.25)], axis=1)
        self.assertEqual(measures.twins(np.tile(bar, 4), 0.5, 4), 1)
        self.assertEqual(measures.twins(np.concatenate([bar, sine(900), hiss[:, :RATE // 2], sine(150)], 1), 0.5, 4), 0)

    def test_grain_is_heard_as_the_ear_hears_it(self):
        def at(sound, spl=60):
            """At a level in decibels at the ear, as the measures take a full-scale sine to come there."""
            return np.atleast_2d(sound / sound.std() * np.sqrt(0.5) * 10 ** ((spl - measures.LISTENING_SPL) / 20))

        now = np.arange(RATE) / RATE
        carrier = swell(np.sin(2 * np.pi * 1000 * now), 0.05, 0.05)
        for name, sound, least, most in [
            ("a critical band of noise at 1 kHz", noise(1, 920, 1080), 0.97, 1.03),
            ("one at 250 Hz is duller", noise(1, 225, 275), 0.3, 0.6),
            ("one at 4 kHz is sharper", noise(1, 3600, 4400), 2.4, 3.3),
            ("the treble weighs more than its place alone", noise(1, 7200, 8800), 4, 6),
        ]:
            with self.subTest(name):
                self.assertTrue(least <= measures.sharpness(at(sound)) <= most, measures.sharpness(at(sound)))
        for name, sound, least, most in [
            ("a 1 kHz tone fully modulated at 70 Hz", carrier * (1 + np.sin(2 * np.pi * 70 * now)), 0.97, 1.03),
            ("half modulated", carrier * (1 + 0.5 * np.sin(2 * np.pi * 70 * now)), 0.5, 0.9),
            ("modulated at 300 Hz, too fast to be rough", carrier * (1 + np.sin(2 * np.pi * 300 * now)), 0, 0.1),
            ("a beat at 4 Hz", carrier * (1 + np.sin(2 * np.pi * 4 * now)), 0, 0.05),
            ("a steady tone", carrier, 0, 0.05),
            ("a struck tone dying away", ring(1000, [(1, 1, 0.3), (2.7, 0.3, 0.1)]), 0, 0.15),
        ]:
            with self.subTest(name):
                self.assertTrue(least <= measures.roughness(at(sound)) <= most, measures.roughness(at(sound)))

        knock = ring(800, [(1, 1, 0.1)])
        self.assertLess(measures.loudest_instant(at(knock)), 0.005)
        self.assertAlmostEqual(measures.loudest_instant(at(np.concatenate([0.1 * knock, knock]))), 0.1, delta=0.005)


if __name__ == "__main__":
    unittest.main()
