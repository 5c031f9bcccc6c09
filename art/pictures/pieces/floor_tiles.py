"""Tiles that lie flat on the board and carry a rule: blanket, teleport, spikes and the shop's sign."""

import math

from palette import IRON, ORANGE
from pieces.slab import TILE, standing
from pixelkit import Picture, grid, grids

GINGHAM = grid("""
    WWWWkkkk
    WWWWkkkk
    WWWWkkkk
    WWWWkkkk
    kkkkrrrr
    kkkkrrrr
    kkkkrrrr
    kkkkrrrr
""")

TURNED_CORNER = grid("""
    ...RRRR
    ..RwwjR
    .RwwjR.
    .RwjR..
    .RjR...
    RRR....
""")

SPIKE_HOLE, SPIKE_TIP, SPIKE_HALF, SPIKE_FULL = grids("""
    .......  .......  .......  ...#...
    .......  .......  .......  ..#W#..
    .......  .......  .......  ..#W#..
    .......  .......  ...#...  .#WW4#.
    .......  .......  ..#W#..  .#W54#.
    .......  ...#...  ..#W#..  .#W53#.
    ..###..  .##W##.  .#W54#.  #W5543#
    .#####.  .#W54#.  .#W53#.  #55433#
    ..###..  ..###..  .#####.  .#####.
""")

INFO = grid("""
    .WW.
    .WW.
    ....
    WWW.
    .WW.
    .WW.
    .WW.
    WWWW
""")

TELEPORT_FRAMES = 12
ARMED = "##MR"  # Darker than the blanket, so that nobody takes one red tile for the other.


def blanket():
    """A gingham picnic cloth with a fringe and one corner turned up."""
    cloth = Picture(TILE, TILE).rect(1, 1, 22, 22, "R").put(GINGHAM.tiled(20, 20).recoloured("Wk", "wc"), 2, 2)
    for along in range(2, 22, 2):
        cloth.dots("w", (0, along), (23, along))
    cloth.rect(2, 23, 17, 1, "%").polygon(".", (18, 23), (23, 18), (23, 23))
    return cloth.put(TURNED_CORNER, 16, 17)


def whirl(turn):
    """A round pad with a two-armed whirlpool, `turn` of the way through its half revolution."""
    pad = Picture(TILE, TILE).ellipse(1, 2, 22, 21, "3").ellipse(1, 1, 22, 20, "5").outlined("I")
    for y in range(TILE):
        for x in range(TILE):
            across, down = x - 11.5, (y - 10.5) * 1.1
            radius = math.hypot(across, down)
            phase = (math.atan2(down, across) / math.pi + radius / 6.5 + turn) % 1
            if radius < 9:
                pad.dots("W" if radius < 1.8 else "I" if radius > 8 else "fCbBII"[int(phase * 6)], (x, y))
    return pad


def spike_bed(spike, ramp):
    """Four spikes in a steel plate, drawn 4 pixels above the tile."""
    bed = standing(Picture(TILE, TILE).rect(1, 1, 22, 22, ramp[2]).shaded(ramp, shade=1), rise=4)
    for x in 3, 14:
        for y in 5, 15:
            bed.put(spike, x, y)
    return bed.outlined("#")


def info_tile(ramp):
    line, _, body, _ = ramp
    disc = Picture(TILE, TILE).ellipse(4, 5, 16, 15, body).shaded(ramp, shade=1).outlined(line)
    return disc.put(INFO, 10, 8)


def draw(atlases):
    main = atlases.main
    main.add("levelCompleteCollision_1", blanket())
    main.animation("teleport_block_", [whirl(frame / TELEPORT_FRAMES) for frame in range(TELEPORT_FRAMES)])
    main.animation("spikesSpotCollisionSpriteAnim_", [spike_bed(SPIKE_FULL, ARMED).cropped(0, 4, TILE, TILE)])
    main.animation("spikesCastleCollisionOffAnim_", [spike_bed(SPIKE_HOLE, IRON)])
    main.animation("spikesCastleCollisionTurningOnAnim_", [spike_bed(SPIKE_TIP, ORANGE)])
    main.animation("spikesCastleCollisionOnAnim_", [spike_bed(spike, ARMED) for spike in (SPIKE_HALF, SPIKE_FULL)])
    main.animation("infoTileCollisionSpriteAnim_", map(info_tile, ("IBbC", "IbCf")))
