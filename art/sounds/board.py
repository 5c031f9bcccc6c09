"""Blocks, doors, coins and falling rocks."""

from soundkit import (SAW, band, bubble, decay, echo, glide, mix, noise, run, swell, thump, tone, tremolo, vibrato,
                      whoosh)

from .common import BOLD, CLEAR, SOFT, chimes, effect, knock, mallets, rubble


@effect(SOFT)
def block_push():
    """A shoulder knocks the block, which grates over the grit as it starts to slide.

    It is heard more than anything else, so it sits up where the music leaves room."""
    grit = tremolo(noise(0.26, 2600, 6000, seed=7), 38, 0.7)
    return mix(0.12 * thump(0.08, 210, 150), 0.35 * knock(1400, 0.04), (0.015, 0.8 * swell(grit, 0.02, 0.18)))


@effect(SOFT)
def block_impact():
    """The block meets the wall: a hard clack over a dull bump."""
    return mix(0.45 * thump(0.12, 170, 100), knock(620, 0.07), 0.5 * decay(noise(0.02, 1500, 4500, seed=3), 0.001))


@effect(CLEAR)
def block_destroyed():
    crunch = tremolo(decay(noise(0.25, 300, 2000)), 55, 0.6)
    return mix(0.7 * thump(0.12, 240, 120), crunch, (0.04, 0.5 * rubble((900, 620, 1150, 520, 800, 680), 0.045)))


@effect(CLEAR)
def block_enemy_hit():
    """A squash and a rubbery spring."""
    spring = decay(tone(vibrato(glide(0.34, 620, 210, 260, 330), 24, 1.6), (1, 0.4, 0.2)))
    return mix(0.7 * thump(0.1, 260, 130), 0.5 * decay(noise(0.07, 500, 2500)), (0.015, spring))


@effect(SOFT)
def block_appear():
    puff = swell(whoosh(glide(0.14, 400, 1600), 700), 0.08, 0.05)
    return mix(0.4 * puff, (0.06, bubble(260, 0.1)), (0.11, 0.7 * mallets("G4 D5", 0.05)))


@effect(CLEAR)
def coin():
    return mix(0.4 * knock(2400, 0.02), chimes("A5 E6", 0.045, 0.14), (0.09, chimes("A6", 0, 0.5)))


@effect(CLEAR)
def item_appear():
    return echo(chimes("D6 A5 E6 C6 G6", 0.06, 0.28), 0.15, 0.3)


@effect(CLEAR)
def door_open():
    """The latch, the hinge, and a rising pair of notes that says it is good news."""
    hinge = swell(band(tone(glide(0.24, 70, 95, 150), SAW), 400, 1500), 0.05, 0.1)
    return mix(knock(700, 0.05), (0.04, hinge), (0.2, 0.6 * mallets("C5 G5", 0.08, 0.3)))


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
    return run([rubble((520, 760, 610), 0.022), rubble((580, 830, 490), 0.022)] * 2, 0.09, 0.9)


@effect(CLEAR)
def ground_stomp():
    """A rock lands: the ground booms, and gravel jumps and patters down."""
    return mix(0.6 * thump(0.32, 140, 62), 0.6 * decay(noise(0.2, 400, 2200, seed=5), 0.002),
               (0.03, 0.6 * rubble((1250, 900, 1500, 760, 1100, 980), 0.035)))


@effect(BOLD)
def explosion():
    """A crack, a roar that rolls away, and bits that rain down for a while."""
    roar = swell(whoosh(glide(1.0, 1600, 700, 300), 1400, seed=6), 0.01, 0.7)
    return mix(0.5 * thump(0.5, 130, 50), 0.8 * decay(noise(0.08, 1000, 6000, seed=7), 0.001), 0.8 * roar,
               (0.25, 0.25 * rubble((1400, 1800, 1100, 2100, 1300, 1600), 0.11)))
