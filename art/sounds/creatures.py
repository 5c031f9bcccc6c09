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
    scoops = [mix(decay(whoosh(glide(0.14, 1400, 600), 900, seed), 0.012), 0.3 * thump(0.07, 190, 130))
              for seed in (0, 2)]
    return mix(run(scoops, 0.12, 0.8), (0.2, 0.15 * rubble((750, 980, 640), 0.035)))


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
    return swell(tremolo(whoosh(glide(0.6, 220, 620, 380), 600), 17, 0.4) + _crackle(0.6, 3), 0.1, 0.4)


@effect(SOFT)
def fire_2():
    """A fireball leaves."""
    flame = swell(whoosh(glide(0.3, 300, 900), 300, seed=4), 0.05, 0.2) + 1.5 * _crackle(0.3, 5)
    return mix(flame, (0.16, 0.6 * _crackle(0.25, 9)))


@effect(SOFT)
def water_bullet():
    squirt = decay(whoosh(glide(0.18, 1400, 3200), 1000), 0.01)
    return mix(bubble(480, 0.13), 0.4 * squirt, (0.07, 0.4 * bubble(900)))


@effect(SOFT)
def splash():
    spray = decay(noise(0.5, 600, 5000), 0.015)
    return mix(0.8 * bubble(190, 0.11), (0.02, 0.7 * spray), (0.13, 0.35 * bubbles((760, 1050, 620, 1250, 880), 0.06)))


@effect(CLEAR)
def woosh():
    return swell(whoosh(glide(0.35, 350, 1500, 450), 700), 0.16, 0.18)


@effect(CLEAR)
def wind_strong():
    gust = whoosh(glide(1.4, 300, 700, 520, 820, 340), 500)
    howl = whoosh(vibrato(glide(1.4, 600, 1150, 900, 1250, 650), 3, 0.6), 60, seed=2)
    return swell(tremolo(gust + 0.5 * howl, 1.8, 0.5), 0.45, 0.7)  # It blows in gusts.


@effect(BOLD)
def impact_big():
    """A boss slams down: stone splits with a crash, and the floor booms under it."""
    crash = decay(noise(0.25, 600, 3000, seed=8), 0.001)
    slam = mix(0.6 * thump(0.45, 120, 48), crash, 0.8 * knock(700, 0.25))
    return mix(echo(slam, 0.13, 0.4), (0.1, 0.2 * rubble((1000, 1300, 800, 1150, 700), 0.06)))


@effect(BOLD)
def boss_hit():
    """A clang, and a groan."""
    clang = ring(294, [(1, 1, 0.4), (2.3, 0.7, 0.3), (3.9, 0.4, 0.2), (5.7, 0.2, 0.1)])
    groan = swell(voice(vibrato(glide(0.4, 190, 160, 100), 22, 1), 550, 950), 0.03, 0.25)
    return mix(thump(0.2, 220, 90), 0.6 * clang, 0.5 * decay(noise(0.08, 800, 4000)), (0.05, 0.9 * groan))
