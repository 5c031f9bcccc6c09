"""Blocks, doors, coins and falling rocks."""

from soundkit import (SAW, band, bubble, decay, echo, glide, mix, noise, run, swell, thump, tone, tremolo, vibrato,
                      whoosh)

from .common import BOLD, CLEAR, SOFT, chimes, effect, knock, mallets, rubble


@effect(SOFT)
def block_push():
    """A shoulder meets the block, which catches and slips over the ground."""
    scrape = tremolo(whoosh(glide(0.3, 420, 640, 520), 600), 34, 0.65) + 0.12 * noise(0.3, 1200, 3000)
    return mix(0.7 * thump(0.09, 220, 150), (0.02, 0.6 * swell(scrape, 0.04, 0.2)))


@effect(SOFT)
def block_impact():
    return mix(thump(0.15, 180, 100), 0.7 * knock(330))


@effect(CLEAR)
def block_destroyed():
    crunch = tremolo(decay(noise(0.25, 400, 3500)), 55, 0.6)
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
    return mix(0.45 * mallets("G4 C4", 0.07), (0.12, thump(0.18, 170, 95)), (0.12, 0.7 * knock(280)),
               (0.2, 0.4 * knock(950, 0.04)))


@effect(CLEAR)
def door_exit():
    """Footsteps going away."""
    return run([mix(knock(pitch), 0.6 * thump(0.08, 190, 130)) for pitch in (440, 360, 400, 330)], 0.12, 0.7)


@effect(SOFT)
def shake():
    return run([rubble((520, 760, 610), 0.022), rubble((580, 830, 490), 0.022)] * 2, 0.09, 0.9)


@effect(CLEAR)
def ground_stomp():
    return mix(thump(0.32, 140, 62), 0.7 * decay(noise(0.3, 120, 900)), (0.07, 0.2 * rubble((420, 560, 370), 0.06)))


@effect(BOLD)
def explosion():
    blast = decay(whoosh(glide(0.8, 900, 250, 120), 700), 0.005)
    return mix(thump(0.5, 130, 50), blast, 0.5 * decay(noise(0.25, 800, 4000)),
               (0.2, 0.15 * rubble((700, 480, 850, 400), 0.09)))
