"""Plays a score on its instruments, in a room."""

import random
from functools import cache

import numpy as np

from soundkit.shaping import RATE, fft_size, samples, swell, times
from soundkit.sources import hz, noise

from .mastering import gain, playing_loudness
from .score import ScoreError

TAIL_SECONDS = 8  # Time for the last notes and the room to die away.
ENDING_SECONDS = 1.2  # What a piece that is played once keeps of that.
STRUM_SECONDS = 0.009
LOOSENESS_SECONDS = 0.006
UNEVENNESS = 0.08
REVERB_LEVEL = 0.36
REVERB_DELAY = 0.02
REVERB_BANDS = ((250, 1500, 1), (1500, 4000, 0.7), (4000, 8000, 0.35))  # From, to, and share of the room's time.
LEAD_IN_SECONDS = 0.03  # How early a loop may begin, to open on a quiet sample rather than mid-swing of a tail.


def perform(score, instruments):
    """Stereo sound. What rings on past the end of a loop is heard over its start."""
    length = samples(score.seconds(score.length))
    stage = np.zeros((2, length + samples(TAIL_SECONDS)))
    for name, player in score.players.items():
        if player.instrument not in instruments:
            raise ScoreError(f"{name} plays an unknown instrument, {player.instrument}")
        if player.notes:
            part = _play_part(score, player, instruments[player.instrument], stage.shape[1], random.Random(name))
            angle = (player.pan + 1) * np.pi / 4
            stage += np.outer([np.cos(angle), np.sin(angle)], part * gain(player.level - playing_loudness(part)))
    stage += REVERB_LEVEL * _reverberation(stage.mean(axis=0), score.room)

    if not score.loops:
        return np.array([swell(side[:length + samples(ENDING_SECONDS)], 0.001, ENDING_SECONDS) for side in stage])
    stage[:, :samples(TAIL_SECONDS)] += stage[:, length:]
    return _opened_quietly(stage[:, :length])


def _opened_quietly(loop):
    """The first play starts from silence, so the loop begins, a moment before its downbeat, on its quietest sample.

    Turning it round so keeps every sample and its seam.
    """
    earliest = samples(LEAD_IN_SECONDS)
    openings = np.abs(np.roll(loop, earliest, axis=1)[:, :earliest + 1]).max(axis=0)
    return np.roll(loop, earliest - openings.argmin(), axis=1)


def _play_part(score, player, instrument, length, hand):
    """`hand` is the chance that keeps a player from sounding like a machine."""
    play = cache(instrument)
    part = np.zeros(length)
    for note in player.notes:
        start = score.seconds(note.start)
        held = round(score.seconds(note.start + note.length) - start, 3)
        start += hand.random() * LOOSENESS_SECONDS
        strength = note.strength * (1 - hand.random() * UNEVENNESS)
        for index, pitch in enumerate(note.pitches):
            sound = play(hz(pitch), held)
            part[samples(start + index * STRUM_SECONDS):][:len(sound)] += strength * sound
    return part


def _reverberation(sound, seconds):
    size = fft_size(len(sound))
    spectrum = np.fft.rfft(sound, size)
    return np.array([np.fft.irfft(spectrum * np.fft.rfft(_room(seconds, side), size))[:len(sound)] for side in (0, 1)])


def _room(seconds, side):
    """What one ear hears after a clap: noise that dies by 60 dB in `seconds`, and sooner in the treble."""
    response = 0
    for index, (low, high, share) in enumerate(REVERB_BANDS):
        hiss = noise(seconds, low, high, seed=side * len(REVERB_BANDS) + index)
        response = response + hiss * gain(-60 * times(hiss) / (seconds * share))
    response = np.pad(swell(response, 0.01, 0.1), (samples(REVERB_DELAY), 0))
    middle = np.abs(np.fft.rfft(response, 4 * RATE))[4 * 400:4 * 1200]
    return response / np.sqrt(np.mean(middle ** 2))
