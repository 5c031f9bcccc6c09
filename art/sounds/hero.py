"""The snorvel, and what befalls it."""

import random

from soundkit import (SQUARE, TRIANGLE, decay, echo, glide, mix, noise, swell, thump, tone, tremolo, vibrato, voice,
                      whoosh)

from .common import BOLD, CLEAR, SOFT, bubbles, chimes, effect


@effect(BOLD)
def quellan():
    """The snorvel's cry of joy, "kwe-laan!": a short scoop up to G, and a long one up to C."""
    first = voice(glide(0.14, "D5", "G5", "G5", "G5"), glide(0.14, 450, 750), glide(0.14, 900, 2200))
    second = voice(vibrato(glide(0.46, "A5", *["C6"] * 8), 8, 0.45, onset=0.3), glide(0.46, 900, 1150, 800), 2000)
    return mix(swell(first, 0.02, 0.04), (0.15, 0.8 * swell(second, 0.03, 0.25)))


def _hurray(chance):
    seconds = chance.uniform(0.7, 1.2)
    pitch = chance.uniform(220, 460)
    call = vibrato(glide(seconds, pitch * 0.8, pitch * 1.12, pitch * 1.15, pitch * 1.05, pitch * 0.85),
                   chance.uniform(5, 8), 0.35)
    mouth = glide(seconds, 500, 900, 800, 550), glide(seconds, 2200, 1500, 1900, 2400)
    return chance.uniform(0, 0.25), swell(voice(call, *mouth), 0.1, seconds * 0.6)


def _clap(chance):
    start, low = chance.uniform(0.1, 1.5), chance.uniform(700, 1500)
    return start, (1.7 - start) * decay(noise(0.05, low, low * 2.5, chance.randrange(1000)), 0.001)


@effect(BOLD)
def crowd_cheer():
    """A small crowd shouts and claps, and bells ring out after the snorvel's cry."""
    chance = random.Random(1)
    shouts = mix(*[_hurray(chance) for _ in range(16)])
    claps = mix(*[_clap(chance) for _ in range(56)])
    crowd = mix(0.35 * shouts, 0.55 * claps, 0.3 * swell(noise(1.4, 500, 2200), 0.2, 1))
    return mix(echo(crowd, 0.047, 0.3), (0.55, 0.5 * chimes("C5 E5 G5 C6 E6", 0.08, 0.8)))


@effect(BOLD)
def hero_hurt():
    """A sting, and a yelp that sinks."""
    yelp = tone(vibrato(glide(0.45, 760, 900, 560, 380, 260, 190), 19, 1.1), SQUARE[:7])
    return mix(decay(noise(0.06, 1200, 5000)), thump(0.12, 280, 130), 0.55 * swell(yelp, 0.005, 0.4))


@effect(CLEAR)
def teleport():
    """Whirls up and away, and twinkles."""
    whirl = tone(vibrato(glide(0.55, "G3", "G4", "C6", "G6"), 15, 2.5), TRIANGLE)
    air = whoosh(glide(0.55, 500, 4000), 900)
    return echo(mix(swell(whirl + 0.35 * air, 0.06, 0.25), (0.45, 0.5 * chimes("G6", 0, 0.3))), 0.09, 0.35)


@effect(SOFT)
def water():
    """The snorvel wades: the water sloshes round it, and drips."""
    slosh = swell(whoosh(glide(0.27, 850, 570, 210), 200, seed=3), 0.05, 0.19)
    return mix(0.5 * slosh, (0.11, 0.78 * bubbles((590, 850, 720, 1040), 0.083, 0.7)))


@effect(SOFT)
def ice_slide():
    skate = tremolo(whoosh(glide(0.36, 2200, 3400, 2900), 1100), 26, 0.25)
    return mix(0.6 * swell(skate, 0.04, 0.26), 0.4 * chimes("E6 A6 G6", 0.07, 0.2, 0.7))
