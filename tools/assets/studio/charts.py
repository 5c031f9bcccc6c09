"""Draws a sound's waveform above its spectrogram."""

import numpy as np
from PIL import Image, ImageDraw

from soundkit import RATE

from .mastering import decibels

WAVE_HEIGHT = 70
SPECTRUM_HEIGHT = 170
RANGE_DECIBELS = 80
HEAT = np.array([(8, 8, 24), (60, 20, 110), (200, 60, 80), (250, 170, 40), (255, 255, 220)])


def chart(label, sound, width, window):
    """Frequency runs in octaves from 50 Hz to the top of the band. `window` is the samples behind each column."""
    mono = np.atleast_2d(sound).mean(axis=0)
    picture = Image.new("RGB", (width, WAVE_HEIGHT + SPECTRUM_HEIGHT))
    picture.paste(_spectrogram(mono, width, window), (0, WAVE_HEIGHT))
    pen = ImageDraw.Draw(picture)
    for x, column in enumerate(np.array_split(mono, width)):
        pen.line([(x, (1 - level) * WAVE_HEIGHT / 2) for level in (column.min(), column.max())], "#6cf")
    pen.text((2, 0), label, "white")
    return picture


def _spectrogram(mono, width, window):
    padded = np.pad(mono, window // 2)
    frames = np.array([padded[start:start + window] for start in np.linspace(0, len(mono), width, dtype=int)])
    power = np.abs(np.fft.rfft(frames * np.blackman(window))) ** 2
    rows = (np.geomspace(RATE / 2, 50, SPECTRUM_HEIGHT) * window / RATE).astype(int)
    levels = decibels(power[:, rows].T / power.max())
    stops = np.linspace(-RANGE_DECIBELS, 0, len(HEAT))
    return Image.fromarray(np.dstack([np.interp(levels, stops, colour) for colour in HEAT.T]).astype(np.uint8))
