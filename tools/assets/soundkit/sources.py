"""Tones and noises. Tones are sums of sines that stop short of the top of the band, so nothing aliases."""

import numpy as np

from .shaping import RATE, band, decay, mix, samples, times

HIGHEST_PARTIAL = 11000
SAW = [1 / n for n in range(1, 25)]
SQUARE = [n % 2 / n for n in range(1, 12)]
TRIANGLE = [n % 2 / n ** 2 for n in range(1, 8)]


def pitch_class(name):
    """Semitones above C of a name such as F# or Bb."""
    return "C D EF G A B".index(name[0]) + name.count("#") - name.count("b")


def note_number(name):
    """The MIDI number of a name such as F#4. Middle C is C4, 60."""
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def hz(note):
    """The frequency of a note's name or number."""
    return 440 * 2 ** (((note_number(note) if isinstance(note, str) else note) - 69) / 12)


def glide(seconds, *pitches):
    """A pitch for every sample, sliding through frequencies or note names at even intervals. One pitch is held."""
    stops = np.log([hz(pitch) if isinstance(pitch, str) else pitch for pitch in pitches])
    return np.exp(np.interp(np.linspace(0, len(stops) - 1, samples(seconds)), range(len(stops)), stops))


def vibrato(pitch, rate, semitones, onset=0.01):
    now = times(pitch)
    return pitch * 2 ** (semitones / 12 * np.minimum(now / onset, 1) * np.sin(2 * np.pi * rate * now))


def _phase(pitch):
    return 2 * np.pi * np.cumsum(pitch) / RATE


def tone(pitch, harmonics=(1,)):
    """Follows a `glide`. Each harmonic's level is a number, or one for every sample."""
    phase = _phase(pitch)
    audible = harmonics[:int(HIGHEST_PARTIAL / pitch.max())]
    return sum(level * np.sin(number * phase) for number, level in enumerate(audible, 1) if np.any(level))


def voice(pitch, *formants):
    """A throat: a buzz with resonances at the formants, which may glide as the pitch does."""
    def resonance(frequency):
        return sum(1 / (1 + ((frequency - formant) / (0.2 * formant)) ** 2) for formant in formants)

    return tone(pitch, [level * resonance(pitch * number) for number, level in enumerate(SAW, 1)])


def ring(pitch, modes, attack=0.002):
    """Something struck or plucked. Each mode is (multiple of the pitch, level, seconds until silent)."""
    return mix(*[level * decay(tone(glide(seconds, pitch * ratio)), attack)
                 for ratio, level, seconds in modes if pitch * ratio < HIGHEST_PARTIAL])


def thump(seconds, start, end):
    """A drum-like knock that drops in pitch. Its overtones carry it on a small speaker."""
    return decay(tone(glide(seconds, start, end, end * 0.9), (1, 0.35, 0.12)))


def bubble(pitch, seconds=0.06):
    """A bubble rings higher as it nears the surface."""
    return decay(tone(glide(seconds, pitch, pitch * 2.2)), 0.004)


def noise(seconds, low, high, seed=0):
    """A band of noise with peaks near 1, the same on every build."""
    hiss = band(np.random.RandomState(seed).standard_normal(samples(seconds)), low, high)
    return hiss / (3 * hiss.std())


def whoosh(centre, width, seed=0):
    """A band of noise `width` hertz wide whose centre follows a `glide`."""
    seconds, phase = len(centre) / RATE, _phase(centre)
    return (noise(seconds, 5, width / 2, seed) * np.sin(phase)
            + noise(seconds, 5, width / 2, seed + 1) * np.cos(phase))
