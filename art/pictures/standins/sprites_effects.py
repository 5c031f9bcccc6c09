"""Particles and bullets, centred on their point unless a comment gives the anchor. Counts are exact unless "any"."""


def particles(size, count, *names):
    return [("main", f"{name}ParticleSpriteAnim_", size, size, count) for name in names]


PARTICLES = [
    *particles(36, 4, "impact"),  # a block being crushed
    *particles(14, 1, "hurtImpact"),  # the mark of a hit on the hero
    *particles(40, 6, "itemExplosion"),  # the puff in which an enemy vanishes or a block appears
    *particles(24, 2, "heroBulletDissolve"),  # a shot at the end of its range
    ("main", "waterWaveParticleSpriteAnim_", 16, 12, 3),
    ("main", "lavalBubbleParticleSpriteAnim_", 12, 14, 3),  # swells twice, then bursts
    *particles(24, 4, "explosion", "smallWhiteExplosion"),
    *particles(32, 4, "darkExplosion"),
    *particles(48, 4, "giantExplosion"),
    *particles(16, 1, "worried"),  # over the shop lady's head
    *particles(32, 8, "chest"),  # a tumbling piece of a chest
    ("main", "extraLifeParticleSpriteAnim_", 24, 16, 2),
    *particles(10, 2, "yellowSparkle", "blueSparkle", "redSparkle", "frogBulletSparkle"),  # two shapes, each held
    # Shards: each frame is another piece.
    *particles(12, 4, "skull", "skullWhite", "grassLeaves", "grassLightLeaves", "vasePurple", "vaseYellow", "glass",
               "flowerPetals"),
    *particles(12, 2, "snowPink", "snowBlue"),
    *particles(8, 6, "confettiRed", "confettiBlue", "confettiYellow", "confettiWhite"),  # one flutter
    # Score glyphs in two flashing colours, anchored at (1, 12) and set 8 apart, 4 after glyph 7. A new record is
    # announced as "012" over "3145367", which reads NEW RECORD! if glyphs 0 to 7 are N, E, W, R, C, O, D and "!".
    *(("main", f"pointParticle{glyph}Anim_", 10, 12, 2) for glyph in range(10)),
    # The bosses' own.
    *particles(16, 3, "dust"),
    ("main", "soulExplosionParticleSpriteAnim_", 32, 40, 4),  # anchor (16, 24)
    ("main", "boss4BulletImpactParticleSpriteAnim_", 32, 40, 3),  # anchor (16, 32), on the ground
    *(("main", f"redEnergyParticle{size}SpriteAnim_", 4, 4, 2) for size in ("Big", "Medium", "Small")),
    # Drifting over a backdrop.
    *particles(8, 4, "sakuraBackground", "emberBackground"),
    *particles(8, 1, "pollenBackground", "lightParticleBackground", "snowBackground"),  # any
    *particles(6, 1, "waterBackground"),  # any
]

BULLETS = [
    ("main", "heroFireBulletSpriteAnim_", 16, 16, 4),  # the red oni's shot, and the engine block's orbs
    ("main", "enemyWaterBulletSpriteAnim_", 16, 16, 4),
    ("main", "enemyFireTraceBulletSpriteAnim_", 16, 16, 4),  # any: the flame that the fire spirit leaves behind
    ("main", "boss4BulletSpriteAnim_", 26, 26, 2),  # any
    ("main", "boss5BulletSpriteAnim_", 32, 32, 2),  # any
    ("main", "cometCollisionSpriteAnim_", 32, 32, 2),  # any
]

STANDINS = PARTICLES + BULLETS
