"""Envelopes, filters and ways to put sounds together."""

import numpy as np

RATE = 44100
FILTER_RING = RATE // 10  # Room for a filter to ring out in, so that its tail does not wrap round to the start.


def samples(seconds):
    return round(seconds * RATE)


def times(sound):
    return np.arange(len(sound)) / RATE


def swell(sound, attack, release):
    """Fades the start in and the end out."""
    now = times(sound)
    level = np.minimum(now / attack, 1) * np.minimum(now[::-1] / release, 1)
    return sound * np.sin(level * np.pi / 2) ** 2


def decay(sound, attack=0.002):
    """Struck: dies away over the sound's own length."""
    return swell(sound * np.exp(np.linspace(0, -5, len(sound))), attack, len(sound) / RATE / 5)


def tremolo(sound, rate, depth):
    return sound * (1 - depth * np.sin(np.pi * rate * times(sound)) ** 2)


def fft_size(length):
    return 1 << (length - 1).bit_length()


def band(sound, low, high):
    """Keeps what lies between two frequencies, with slopes of 24 dB an octave."""
    size = fft_size(len(sound) + FILTER_RING)
    s = 1j * np.fft.rfftfreq(size, 1 / RATE)
    high_pass = s ** 2 / (s ** 2 + np.sqrt(2) * low * s + low ** 2)
    low_pass = high ** 2 / (s ** 2 + np.sqrt(2) * high * s + high ** 2)
    return np.fft.irfft(np.fft.rfft(sound, size) * (high_pass * low_pass) ** 2)[:len(sound)]


def mix(*layers):
    """Adds sounds of any lengths. A layer given as (seconds, sound) starts that late."""
    timed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    total = np.zeros(max(samples(start) + len(sound) for start, sound in timed))
    for start, sound in timed:
        total[samples(start):][:len(sound)] += sound
    return total


def run(sounds, step, fading=1):
    """Starts sounds one after another, each `fading` times as loud as the one before."""
    return mix(*[(index * step, sound * fading ** index) for index, sound in enumerate(sounds)])


def echo(sound, delay, level, repeats=2):
    return run([sound] * (repeats + 1), delay, level)
