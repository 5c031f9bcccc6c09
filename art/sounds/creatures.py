"""Enemies, bosses and villagers."""

from soundkit import (SQUARE, bubble, decay, echo, glide, mix, noise, ring, run, swell, thump, tone, tremolo, vibrato,
                      voice, whoosh)

from .common import BOLD, CLEAR, SOFT, bubbles, effect, knock, rubble


@effect(CLEAR)
def hero_spotted():
    """An exclamation mark."""
    start = swell(tone(glide(0.06, "A4", "D5"), SQUARE[:5]), 0.005, 0.02)
    return mix(start, (0.075, decay(tone(glide(0.28, "E5", *["A5"] * 7), SQUARE[:5])) * 1.5))


@effect(SOFT)
def dig():
    """Two scoops of earth, and the clods that fall off the second."""
    scoops = [mix(decay(whoosh(glide(0.115, 960, 390), 360, seed), 0.012), 0.47 * thump(0.07, 190, 130))
              for seed in (0, 2)]
    return mix(run(scoops, 0.2, 0.875), (0.33, 0.35 * rubble((840, 1100, 720), 0.048)))


def _cluck(seconds, *pitches):
    return swell(tremolo(voice(glide(seconds, *pitches), 900, 1700), 70, 0.5), 0.006, seconds * 0.6)


@effect(SOFT)
def chicken_1():
    return run([_cluck(0.08, 380, 520, 360), _cluck(0.08, 360, 480, 340), _cluck(0.09, 350, 500, 320)], 0.13)


@effect(SOFT)
def chicken_2():
    """A squawk that rises."""
    return mix(0.6 * _cluck(0.06, 420, 560, 400), (0.08, _squawk(0.34, 800, 1300, 1400, 1150)))


def _squawk(seconds, *pitches):
    throat = voice(vibrato(glide(seconds, *pitches), 11, 0.7), 1300, 2600)
    return swell(tremolo(throat, 45, 0.6), 0.02, seconds * 0.5)


def _crackle(seconds, seed):
    sparks = noise(seconds, 20, 90, seed).clip(0) ** 4
    return sparks / sparks.max() * noise(seconds, 1500, 5000, seed)


@effect(CLEAR)
def fire_1():
    """A blaze catches."""
    return swell(tremolo(whoosh(glide(0.63, 370, 650, 210), 1040), 4.8, 0.14) + 1.94 * _crackle(0.63, 3), 0.16, 0.3)


@effect(SOFT)
def fire_2():
    """A fireball leaves."""
    flame = swell(whoosh(glide(0.44, 340, 1340), 175, seed=4), 0.04, 0.18) + 1.27 * _crackle(0.44, 5)
    return mix(flame, (0.175, 0.7 * _crackle(0.25, 9)))


@effect(SOFT)
def water_bullet():
    squirt = decay(whoosh(glide(0.154, 1780, 2480), 580), 0.01)
    return mix(bubble(573, 0.174), 0.63 * squirt, (0.109, 0.44 * bubble(1210)))


@effect(SOFT)
def splash():
    """The carp breaks the surface: a gulp, the spray, and drops falling back."""
    spray = decay(noise(0.32, 870, 2660), 0.01)
    drops = bubbles((530, 740, 440, 880, 620), 0.058)
    return mix(0.7 * bubble(232, 0.0925), (0.047, 0.72 * spray), (0.097, 0.59 * drops))


@effect(CLEAR)
def woosh():
    return swell(whoosh(glide(0.56, 650, 2800, 490), 340), 0.086, 0.14)


@effect(CLEAR)
def wind_strong():
    gust = whoosh(glide(1.73, 415, 1000, 750, 930, 360), 275)
    howl = whoosh(vibrato(glide(1.73, 600, 1150, 900, 1250, 650), 3, 0.6), 60, seed=2)
    return swell(tremolo(gust + 0.28 * howl, 2.7, 0.47), 0.3, 0.585)  # It blows in gusts.


@effect(BOLD)
def impact_big():
    """A boss slams down: stone splits with a crash, and the floor booms under it."""
    crash = decay(noise(0.186, 950, 3450, seed=8), 0.001)
    slam = mix(0.5 * thump(0.34, 93, 39), crash, 0.97 * knock(722, 0.24))
    return mix(echo(slam, 0.194, 0.44), (0.15, 0.35 * rubble((1440, 1870, 1150, 1660, 1010), 0.041)))


@effect(BOLD)
def boss_hit():
    """A clang, and a groan."""
    clang = ring(294, [(1, 1, 0.4), (2.3, 0.7, 0.3), (3.9, 0.4, 0.2), (5.7, 0.2, 0.1)])
    groan = swell(voice(vibrato(glide(0.4, 190, 160, 100), 22, 1), 550, 950), 0.03, 0.25)
    return mix(thump(0.2, 220, 90), 0.6 * clang, 0.5 * decay(noise(0.08, 800, 4000)), (0.05, 0.9 * groan))
