"""Villagers, enemies and bosses.

A character's picture is 32 wide, and its 24-pixel cell lies at (4, 10) in it: the feet belong on row 31. Side
pictures face left. Every count here is exact, since the clips' lengths are rules of the game.
"""

ALL = ("Front", "Side", "Back")
FRONT = ("Front",)
SIDE = ("Side",)


def poses(stem, **slots):
    """Rows for a character; each slot gives its facings and its frame count."""
    return [("main", f"{stem}{slot}{facing}SpriteAnim_", 32, 34, count)
            for slot, (facings, count) in slots.items() for facing in facings]


VILLAGERS = [
    *(row for name in ("graveyardKeeper", "woodCutter", "fisherman", "master", "oldWoman")
      for row in poses(f"{name}NPC", Stand=(FRONT, 2))),
    # The shop lady and the chicken rest on stand frame 1; the other three are a quick blink or peck.
    *poses("shopNPC", Stand=(FRONT, 4), Bow=(FRONT, 2), Worried=(FRONT, 1)),
    *poses("chickenNPC", Stand=(ALL, 4), Walk=(ALL, 2)),
    *poses("oldManNPC", Stand=(FRONT, 2), Walk=(SIDE, 4), Jump=(SIDE, 2)),  # jump: rising, falling
]

# Squished is the pose of an enemy that a block carries; Defeat or Hurt is held while it blinks out.
MOVES = {"Stand": (ALL, 2), "Walk": (ALL, 4), "Squished": (("Front", "Side"), 1)}
DEFEATED = MOVES | {"Defeat": (FRONT, 1)}
HURT = MOVES | {"Hurt": (FRONT, 1)}
BURROWER = HURT | {"Squished": (SIDE, 1), "Emerge": (FRONT, 4), "Submerge": (FRONT, 4)}  # rests on the last frame
DOLL = HURT | {"Walk": (FRONT, 8)}  # one roll, shown whichever way it goes

ENEMIES = [
    *poses("enemy", Push=(ALL, 1)),  # never shown
    *poses("oniEnemy", **DEFEATED, SeesHero=(ALL, 1)),
    *poses("kappaEnemy", **DEFEATED, Shoot=(ALL, 1)),
    *poses("redOniEnemy", **DEFEATED, Shoot=(ALL, 2)),
    *poses("hurryUpEnemy", Stand=(ALL, 4)),
    *poses("ghostEnemy", **DEFEATED),
    *poses("purpleGhostEnemy", **DEFEATED),
    *poses("skeletonEnemy", **DEFEATED),  # shows Defeat while it climbs out of a skull, too
    *poses("oneEyedBoyEnemy", **DEFEATED | {"Stand": (("Front", "Side"), 2), "Squished": (SIDE, 1)}),
    *poses("oneEyedEnemy", Stand=(("Back",), 2)),  # these two spellings are the one-eyed guy's as well
    *poses("onEyedBoyEnemy", Squished=(FRONT, 1)),
    *poses("koiCarpEnemy", **DEFEATED | {"Stand": (FRONT, 4)}, Jump=(FRONT, 4)),  # Stand flops on land, Walk swims
    *poses("birdEnemy", **DEFEATED, Shoot=(ALL, 1), Fly=(("Front", "Back"), 2), Flight=(SIDE, 2)),  # Shoot never shows
    *poses("boarEnemy", **DEFEATED | {"Walk": (ALL, 3)}),  # in a jump it holds walk 2 (rising), then 3 (falling)
    *poses("longNeckLadyEnemy", **DEFEATED, Peek=(FRONT, 1)),  # Peek is her body without its head
    ("main", "longNeckLadyHeadSpriteAnim_", 32, 32, 4),  # looks about from frame 1; the neck meets it at (13, 27)
    *poses("mudEnemy", **BURROWER),
    *poses("rockEnemy", **BURROWER),  # moves during walk 1 and 3, rests during 2 and 4
    *poses("bambooEnemy", **HURT, Emerge=(FRONT, 3)),  # moves during walk 1 and 2, rests during 3 and 4
    *poses("lampEnemy", **HURT),  # likewise
    *poses("fireEnemy", **HURT, Emerge=(FRONT, 3)),
    *poses("darumaDollEnemy", **DOLL),
    *poses("smallDarumaDollEnemy", **DOLL),
]

BOSSES = [
    ("main", "cursedEnemySpriteAnim_", 16, 16, 4),  # an energy orb that circles a boss
    # The fifth boss, whose cell lies at (12, 24).
    ("main", "boss5EnemySpriteStandAnim_", 48, 48, 4),
    ("main", "boss5EnemySpriteLaughAnim_", 48, 48, 4),
    ("main", "boss5EnemySpriteShootAnim_", 48, 48, 2),
    ("main", "boss5EnemySpriteDefeatAnim_", 48, 48, 1),
    ("main", "boss4HeadSpriteAnim_", 72, 72, 3),  # centred: normal, hit, defeated
    # The third boss is a great fish: a left half and its mirror image, with eyes at (25, 42) and (83, 42) of the whole.
    ("main", "boss3EnemyEmergeSpriteAnim_", 60, 96, 5),
    ("main", "boss3EnemyStandSpriteAnim_", 60, 96, 1),
    ("main", "boss3MouthSpriteAnim_", 82, 32, 7),  # at (19, 54) of the whole: frame 1 at rest, then a smile
    ("main", "boss3MouthSpriteHurtAnim_", 82, 32, 1),
    # Never shown.
    ("main", "boss1EyeSpriteHurtAnim_", 16, 16, 1),
    ("main", "boss1EyeSpriteLookAnim_", 16, 16, 6),
    ("main", "boss1EyeSpriteDefeatAnim_", 16, 16, 1),
]

STANDINS = VILLAGERS + ENEMIES + BOSSES
