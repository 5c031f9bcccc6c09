"""Blocks, doors, coins and falling rocks."""

from soundkit import (SAW, band, bubble, decay, echo, glide, mix, noise, run, swell, thump, tone, tremolo, vibrato,
                      whoosh)

from .common import BOLD, CLEAR, SOFT, chimes, effect, knock, mallets, rubble


@effect(SOFT)
def block_push():
    """A shoulder knocks the block, which scuffs over the floor as it starts to slide.

    It is heard more than anything else, so the knock is short and woody, up where the music leaves room, and the
    scuff under it soft."""
    scuff = swell(noise(0.1, 940, 1900, seed=7), 0.02, 0.075)
    return mix(0.64 * thump(0.065, 210, 145), knock(1830, 0.09), (0.009, 0.076 * scuff))


@effect(SOFT)
def block_impact():
    """The block meets the wall: a hard clack over a dull bump."""
    return mix(0.45 * thump(0.135, 145, 75), knock(470, 0.095), 0.35 * decay(noise(0.02, 1300, 4500, seed=3), 0.001))


@effect(CLEAR)
def block_destroyed():
    crunch = tremolo(decay(noise(0.12, 240, 1400)), 32, 0.43)
    return mix(0.55 * thump(0.13, 170, 140), crunch, (0.06, 0.76 * rubble((1350, 930, 1720, 780, 1200, 1020), 0.068)))


@effect(CLEAR)
def block_enemy_hit():
    """A squash and a rubbery spring."""
    spring = decay(tone(vibrato(glide(0.34, 620, 210, 260, 330), 24, 1.6), (1, 0.4, 0.2)))
    return mix(0.7 * thump(0.1, 260, 130), 0.5 * decay(noise(0.07, 500, 2500)), (0.015, spring))


@effect(SOFT)
def block_appear():
    puff = swell(whoosh(glide(0.21, 800, 1930), 370), 0.097, 0.075)
    return mix(0.28 * puff, (0.045, bubble(290, 0.075)), (0.153, mallets("G4 D5", 0.068)))


@effect(CLEAR)
def coin():
    return mix(0.4 * knock(2400, 0.02), chimes("A5 E6", 0.045, 0.14), (0.09, chimes("A6", 0, 0.5)))


@effect(CLEAR)
def item_appear():
    return echo(chimes("D6 A5 E6 C6 G6", 0.06, 0.28), 0.15, 0.3)


@effect(CLEAR)
def door_open():
    """The latch, the hinge, and a rising pair of notes that says it is good news."""
    hinge = swell(band(tone(glide(0.17, 78, 72, 215), SAW), 275, 1420), 0.05, 0.1)
    return mix(knock(1040, 0.058), (0.031, hinge), (0.32, 0.85 * mallets("C5 G5", 0.118, 0.456)))


@effect(CLEAR)
def door_closed():
    """Two falling notes, the door swinging to, and the latch's click."""
    return mix(0.45 * mallets("G5 C5", 0.07), (0.12, 0.5 * thump(0.18, 170, 95)), (0.12, 0.8 * knock(560)),
               (0.2, 0.5 * knock(1900, 0.03)))


@effect(CLEAR)
def door_exit():
    """Footsteps going away."""
    return run([mix(knock(pitch), 0.3 * thump(0.08, 190, 130)) for pitch in (660, 540, 600, 500)], 0.12, 0.7)


@effect(SOFT)
def shake():
    """The chest is shaken twice, and what is in it rattles."""
    return run([rubble((530, 775, 620), 0.014), rubble((470, 670, 390), 0.014)] * 2, 0.16, 0.75)


@effect(CLEAR)
def ground_stomp():
    """A rock lands: the ground booms, and gravel jumps and patters down."""
    return mix(0.86 * thump(0.24, 107, 76), 0.68 * decay(noise(0.2, 210, 470, seed=5), 0.002),
               (0.046, 0.64 * rubble((1390, 1000, 1670, 840, 1220, 1090), 0.064)))


@effect(BOLD)
def explosion():
    """A crack, a roar that rolls away, and bits that rain down for a while."""
    roar = swell(whoosh(glide(1.0, 1600, 700, 300), 1400, seed=6), 0.01, 0.7)
    return mix(0.5 * thump(0.5, 130, 50), 0.8 * decay(noise(0.08, 1000, 6000, seed=7), 0.001), 0.8 * roar,
               (0.25, 0.25 * rubble((1400, 1800, 1100, 2100, 1300, 1600), 0.11)))
