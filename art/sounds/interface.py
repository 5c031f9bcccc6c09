"""Menus, buttons, speech and warnings."""

from soundkit import TRIANGLE, decay, echo, glide, hz, mix, noise, run, swell, tone, whoosh

from .common import BOLD, CLEAR, FAINT, SOFT, beeps, chimes, effect, knock, mallets


@effect(BOLD)
def logo():
    """The game's motif, over a chord that rises with the logo."""
    glow = mix(*[tone(glide(1.7, note), TRIANGLE) for note in ("C3", "G3", "E4")])
    return mix(0.13 * swell(glow, 0.6, 1), (0.1, chimes("G5 E5 D5 E5 A5", 0.12, 0.6)), (0.82, chimes("G5", 0, 1.2)))


@effect(BOLD)
def confirm_long():
    return mix(mallets("C5 E5 G5 A5", 0.06), (0.24, echo(chimes("C6 E6", 0.01, 0.5), 0.13, 0.3) * 0.6))


@effect(CLEAR)
def confirm_short():
    return mix(mallets("G5", 0), (0.07, chimes("C6", 0, 0.6)))


@effect(SOFT)
def select():
    return mix(decay(tone(glide(0.075, "E6", "G6", "G6", "G6", "G6"), (1, 0.24, 0.27))), 0.11 * knock(1520, 0.028))


@effect(SOFT)
def char_select():
    """A page is flicked over."""
    return mix(0.3 * swell(whoosh(glide(0.08, 900, 2400), 900), 0.04, 0.03), (0.05, mallets("D5", 0, 0.12)))


@effect(CLEAR)
def error():
    return beeps("A4 G4", 0.13, 0.12)


@effect(BOLD)
def title_appear():
    """A shower of stars."""
    shimmer = swell(noise(0.95, 4500, 7300), 0.175, 0.46)
    return mix(echo(chimes("C5 E5 G5 A5 C6 D6 E6 G6 C7", 0.044, 0.785, 0.866), 0.206, 0.2), 0.143 * shimmer)


@effect(CLEAR)
def unlock():
    return mix(run([knock(1670, 0.025), knock(1120, 0.031)], 0.053), (0.216, 0.76 * chimes("G5 C6 G6", 0.116)))


def _syllable(note):
    return decay(tone(glide(0.06, hz(note) * 0.95, note, note), (1, 0.25, 0.12)), 0.004)


@effect(FAINT)
def font_1():
    return _syllable("C5")


@effect(FAINT)
def font_2():
    return _syllable("D5")


@effect(FAINT)
def font_3():
    return _syllable("E5")


@effect(CLEAR)
def hurry():
    return run([beeps("E5 A5 E5 A5", 0.075, 0.07)] * 2, 0.4)


@effect(CLEAR)
def hourglass():
    sand = swell(noise(0.6, 3000, 7000), 0.1, 0.4)
    return mix(run([knock(hz(note), 0.05) for note in ("D6", "A5") * 2], 0.12, 0.85), 0.08 * sand,
               (0.48, 0.5 * chimes("E6", 0)))
