"""Measures loudness and brings effects and music to theirs. Stereo sound has one row for each channel."""

import numpy as np
from numpy.lib.stride_tricks import sliding_window_view

from soundkit.shaping import RATE, band, swell

# The game plays music 12 dB below effects, so music is mastered as loud as it cleanly goes and effects well below that.
MUSIC_LOUDNESS = -15
CEILING = 0.84  # Vorbis overshoots a little.
BLOCK = RATE // 20
LIMITER_STEP = 32
LIMITER_REACH = 24  # Steps. Slower than a cycle of the bass, which would otherwise distort.
INAUDIBLE = 0.002


def decibels(power):
    return 10 * np.log10(np.maximum(power, 1e-12))


def gain(level):
    return 10 ** (level / 20)


def heard_power(sound, seconds):
    """A channel's mean power over a sliding window, weighted as the ear does: less for bass, more for treble."""
    channels = np.atleast_2d(sound)
    blocks = np.pad(channels, ((0, 0), (0, -channels.shape[1] % BLOCK))).reshape(len(channels), -1, BLOCK)
    frequency = np.fft.rfftfreq(BLOCK, 1 / RATE)
    weights = frequency ** 2 / (frequency ** 2 + 70 ** 2) * (1 + 1.5 * frequency ** 2 / (frequency ** 2 + 1700 ** 2))
    power = 2 * (np.abs(np.fft.rfft(blocks) / BLOCK) ** 2 * weights).sum(axis=2).mean(axis=0)
    window = round(seconds * RATE / BLOCK)
    return np.convolve(power, np.ones(window) / window)


def effect_loudness(sound):
    """A short sound is as loud as its loudest fifth of a second."""
    return decibels(heard_power(sound, 0.2).max())


def playing_loudness(sound):
    """How loud a player is when playing out, however many bars it rests."""
    power = heard_power(sound, 0.4)
    return decibels(np.percentile(power[power > power.max() / 100], 80))


def music_loudness(sound):
    return decibels(heard_power(sound, 0.4).mean())


def master_effect(sound, loudness):
    """Without offset, clicks at its ends or a silent tail."""
    clean = band(np.pad(sound, (0, BLOCK)), 40, 12000)
    end = np.flatnonzero(np.abs(clean) > INAUDIBLE * np.abs(clean).max())[-1]
    trimmed = swell(clean[:end], 0.0005, 0.005)
    return trimmed * min(gain(loudness - effect_loudness(trimmed)), CEILING / np.abs(trimmed).max())


def master_music(sound):
    centred = sound - sound.mean(axis=1, keepdims=True)
    return _limited(centred * gain(MUSIC_LOUDNESS - music_loudness(centred)))


def _limited(sound):
    """Ducks smoothly under each peak. It looks round the ends, so a loop's seam is like any other moment."""
    def neighbourhoods(values):
        return sliding_window_view(np.pad(values, LIMITER_REACH, mode="wrap"), 2 * LIMITER_REACH + 1)

    positions = np.arange(sound.shape[1])
    starts = positions[::LIMITER_STEP]
    peaks = np.maximum.reduceat(np.abs(sound).max(axis=0), starts)
    allowed = neighbourhoods(CEILING / np.maximum(peaks, CEILING)).min(axis=1)
    window = np.hanning(2 * LIMITER_REACH + 1)
    return sound * np.interp(positions, starts, neighbourhoods(allowed) @ window / window.sum())
