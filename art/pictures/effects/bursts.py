"""Impacts, puffs of smoke and splashes."""

import math

from pixelkit import Picture, ball, grid, grids

SMOKE, FIRE, SOOT, DUST, SOUL = "24wW", "Moyz", "#V23", "nnsu", "VpqW"

HIT = grid("""
    .....z......
    .z...zz...z.
    .zz.zzz.zzz.
    ..zzzWzzzz..
    ..zzWWWWzz..
    zzzWWWWWWzz.
    .zzWWWWWWzzz
    ..zzWWWWzz..
    ..zzzzWzzz..
    .zzz.zzz.zz.
    .z...zz...z.
    ......z.....
""").padded().outlined("x")

SWEAT = grid("""
    ..W.......
    ..fC......
    .fWC....W.
    .WfCC...fC
    fWCCCb.fWC
    fCCCCb.fCb
    .CCbb...b.
""").inked()

LAVA_BUBBLES = grids("""
    ..........  ..........  ..a....a..
    ..........  ...aaao...  ..........
    ..........  ..azzaoo..  a...zz...a
    ..........  .azaaaaoO.  ..........
    ....aao...  .aaaaaooO.  ..a....o..
    ...azaoO..  .aaaaoooO.  .aoO..OoO.
    ..RoooOOR.  RoooooOOOR  RooOMMOoOR
    ...RRRRR..  .RRRRRRRR.  .RRRRRRRR.
""")


def around(count, radius, turn=0.0):
    """Points evenly spread on a circle about the origin."""
    angles = (2 * math.pi * (index + turn) / count for index in range(count))
    return [(radius * math.sin(angle), -radius * math.cos(angle)) for angle in angles]


def cloud(size, spread, lobe, ramp, solid):
    """A ring of round lobes, `spread` and `lobe` being shares of the size; `solid` fills its middle."""
    picture = Picture(size, size)
    places = sorted(around(7, spread * size), key=lambda place: -place[1])
    if solid:
        picture.put(ball(round(2 * spread * size), round(2 * spread * size), ramp).placed(size, size))
    for index, (x, y) in enumerate(places + [(0, 0)] * solid):
        width = max(round(lobe * size * (1 - 0.18 * (index % 2))), 2)
        billow = ball(width, width, ramp).padded().outlined(ramp[1])
        picture.put(billow, round((size - billow.width) / 2 + x), round((size - billow.width) / 2 + y))
    return picture


def puff(size, ramp, count=4):
    """A cloud that swells, opens into a ring and thins away."""
    stages = [(0.13, 0.17, True), (0.22, 0.27, True), (0.28, 0.31, True), (0.33, 0.2, False), (0.38, 0.11, False),
              (0.42, 0.05, False)]
    chosen = {3: (1, 3, 4), 4: (0, 2, 3, 4), 6: range(6)}[count]
    return [cloud(size, spread, lobe, ramp, solid) for spread, lobe, solid in (stages[index] for index in chosen)]


def starburst(size, reach, hollow=0):
    """An eight-pointed flash, with a hole once it is spent."""
    middle = (size - 1) / 2
    picture = Picture(size, size)
    for key, scale in ("a", 1), ("z", 0.8), ("W", 0.55):
        tips, notches = around(8, reach * scale), around(8, reach * scale * 0.5, turn=0.5)
        picture.polygon(key, *[(round(middle + x), round(middle + y)) for pair in zip(tips, notches) for x, y in pair])
    if hollow:
        picture.ellipse(size / 2 - hollow, size / 2 - hollow, 2 * hollow, 2 * hollow, ".")
    return picture


def ripple(width, height, key):
    ring = Picture(width, height).ellipse(0, 0, width, height, key).ellipse(1.5, 1, width - 3, height - 2, ".")
    return ring.placed(16, 12)


PARTICLES = {
    "impact": [starburst(36, 10), starburst(36, 16), starburst(36, 17, hollow=7), starburst(36, 17, hollow=12)],
    "hurtImpact": [HIT],
    "itemExplosion": puff(40, SMOKE, count=6),
    "heroBulletDissolve": [frame.padded(4) for frame in puff(16, SMOKE)[1:3]],
    "waterWave": [ripple(8, 5, "W"), ripple(12, 8, "f"), ripple(16, 10, "C")],
    "lavalBubble": [bubble.placed(12, 14, y=2) for bubble in LAVA_BUBBLES],
    "explosion": puff(24, FIRE),
    "giantExplosion": puff(48, FIRE),
    "smallWhiteExplosion": puff(24, SMOKE),
    "darkExplosion": puff(32, SOOT),
    "worried": [SWEAT.placed(16, 16)],
    "dust": puff(16, DUST, count=3),
    "soulExplosion": [frame.placed(32, 40, y=8 - 2 * index) for index, frame in enumerate(puff(32, SOUL))],
    "boss4BulletImpact": [frame.placed(32, 40, y=8) for frame in puff(32, FIRE, count=3)],
}


def draw(atlases):
    for name, frames in PARTICLES.items():
        atlases.main.animation(f"{name}ParticleSpriteAnim_", frames)
