"""The prize machine and its capsule."""

from soundkit import TRIANGLE, bubble, decay, glide, mix, noise, run, swell, thump, tone, vibrato

from .common import CLEAR, SOFT, chimes, effect, knock, rubble


@effect(CLEAR)
def gacha():
    """One turn of the crank, 0.4 seconds long: its ratchet, with capsules tumbling behind it."""
    ratchet = run([knock(900 + 45 * tooth, 0.035) for tooth in range(7)], 0.05)
    capsules = rubble((420, 560, 350, 610, 470, 390), 0.08, fading=0.9)
    return mix(ratchet, (0.06, 0.5 * capsules), (0.38, knock(300, 0.12)))


@effect(SOFT)
def fall():
    """A slide whistle."""
    return swell(tone(vibrato(glide(0.5, "E6", "A5", "G4"), 9, 0.25), TRIANGLE), 0.03, 0.2)


@effect(CLEAR)
def impact():
    """The hollow capsule bounces, and bounces again, lower."""
    bounce = mix(knock(1050, 0.08), 0.4 * thump(0.08, 300, 220))
    return run([bounce, bounce], 0.1, 0.45)


@effect(CLEAR)
def gacha_tap():
    return mix(knock(930, 0.135), (0.075, 0.5 * rubble((1400, 1160), 0.045)))


@effect(CLEAR)
def pop():
    return mix(bubble(380, 0.07), 0.5 * decay(noise(0.03, 900, 4500), 0.001), (0.06, 0.2 * chimes("G6 C7", 0.05, 0.25)))
