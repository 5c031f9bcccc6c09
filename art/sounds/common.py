"""How loud effects are, and the materials that several are made of.

Tuneful effects keep to C, D, E, G and A, which are at home in the keys of all the music.
"""

from soundkit import SQUARE, bubble, decay, glide, hz, mix, noise, ring, run, swell, tone

# Decibels below full scale. In the game the music is as loud as an effect of -27.
FAINT = -31  # Heard many times a second.
SOFT = -26  # Heard all the time.
CLEAR = -22
BOLD = -19  # The rare big moments.


def effect(loudness):
    """Marks a recipe: `block_push` becomes SoundBlockPush.wav, brought to this loudness."""
    def mark(recipe):
        recipe.loudness = loudness
        return recipe

    return mark


def chimes(notes, step, seconds=0.5, fading=1):
    modes = [(1, 1, seconds), (2, 0.2, seconds / 2), (2.76, 0.1, seconds / 4), (5.4, 0.04, seconds / 8)]
    return run([ring(hz(note), modes) for note in notes.split()], step, fading)


def mallets(notes, step, seconds=0.2):
    modes = [(1, 1, seconds), (2, 0.15, seconds / 2), (4, 0.2, seconds / 4)]
    return run([ring(hz(note), modes) for note in notes.split()], step)


def beeps(notes, step, seconds):
    return run([swell(tone(glide(seconds, note), SQUARE[:7]), 0.006, seconds / 2) for note in notes.split()], step)


def knock(pitch, seconds=0.08):
    """Hollow wood."""
    body = ring(pitch, [(1, 1, seconds), (1.6, 0.5, seconds * 0.7), (2.7, 0.3, seconds * 0.4)], 0.001)
    return mix(body, 0.3 * decay(noise(0.015, pitch * 2, min(pitch * 8, 8000)), 0.001))


def rubble(pitches, step, fading=0.8):
    """Bits that fall one after another, never quite in time."""
    return mix(*[(step * (index + 0.4 * (index * 0.618 % 1)), knock(pitch, 0.05) * fading ** index)
                 for index, pitch in enumerate(pitches)])


def bubbles(pitches, step, fading=0.75):
    return run([bubble(pitch) for pitch in pitches], step, fading)
