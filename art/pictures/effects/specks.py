"""The smallest particles: sparkles, shards, confetti and what drifts in the air."""

from pieces.items import HEART
from pixelkit import grid, grids

SPARKLES = grids("""
    ....y....  .........
    ....y....  .........
    ...yzy...  ....y....
    ..yzWzy..  ...yzy...
    yyzWWWzyy  ..yzWzy..
    ..yzWzy..  ...yzy...
    ...yzy...  ....y....
    ....y....  .........
    ....y....  .........
""")

SHARDS = grids("""
    zz....  ...z..  ......  .zzy..
    zyzz..  ..zzy.  zzzzyY  zyyyY.
    zyyyyY  .zyyY.  .yyyY.  zyY...
    yyyYY.  zyyyYY  ..yY..  .Y....
    .YY...  ..YYY.  ......  ......
""")

LEAVES = grids("""
    ...zzy  zy....  ......  ..z...
    .zzyyY  zyyy..  .zzzy.  .zyy..
    zyyyY.  .yyyY.  zyyyyY  .zyY..
    yyYY..  ..yYY.  .YYYY.  .yyY..
    Y.....  ....Y.  ......  ..Y...
""")

LUMPS = grids("""
    .zzy.  .....
    zzyyY  .zy..
    zyyYY  zyyY.
    .YYY.  .YY..
""")

FLUTTER = grids("""
    zzyy  ..z.  ....  ....  .Y..  .zy.
    zyyy  .zyy  zzyy  YYYY  YYY.  zyyy
    yyyY  zyyY  yyYY  ....  .YYY  yyyY
    yyYY  .yY.  ....  ....  ..Y.  .YY.
""")

MOTES = grids("""
    .zz.  ....  ....
    zWzy  .zy.  .y..
    zzyy  .yY.  ....
    .yy.  ....  ....
""")

PLANK_STRAIGHT, PLANK_SLANTED = grids("""
    ............  .........tn.
    ............  ........ttnN
    ............  .......ttnN.
    ............  ......zynN..
    ttttzyttttt.  .....tyyY...
    tnnnyYnnnnnN  ....ttnY....
    .NNNYYNNNNN.  ...ttnN.....
    ............  ..ttnN......
    ............  .ttnN.......
    ............  ..nN........
""")

PLUS = grid("""
    ..WW..
    ..WW..
    WWWWWW
    WWWWWW
    ..WW..
    ..WW..
""").inked()

DRAWN_IN = "zyY"  # Every shape above that comes in several colours is spelled in these.


def tinted(shapes, tones, size, inked=False):
    coloured = (shape.recoloured(DRAWN_IN, tones) for shape in shapes)
    return [(shape.inked() if inked else shape).placed(size, size) for shape in coloured]


def debris(shapes, tones):
    return tinted(shapes, tones, 12, inked=True)


def extra_life(heart):
    return heart.inked().placed(24, 16, x=9).put(PLUS, 1, 4)


BIG_MOTE, MEDIUM_MOTE, SMALL_MOTE = MOTES

PARTICLES = {
    "yellowSparkle": tinted(SPARKLES, "zaY", 10),
    "blueSparkle": tinted(SPARKLES, "fbB", 10),
    "redSparkle": tinted(SPARKLES, "jxR", 10),
    "frogBulletSparkle": tinted(SPARKLES, "lgG", 10),
    "skull": debris(SHARDS, "ust"),
    "skullWhite": debris(SHARDS, "Ww4"),
    "vaseYellow": debris(SHARDS, "zyY"),
    "vasePurple": debris(SHARDS, "qpP"),
    "glass": debris(SHARDS, "WfC"),
    "grassLeaves": debris(LEAVES, "hgG"),
    "grassLightLeaves": debris(LEAVES, "zlh"),
    "flowerPetals": debris(LEAVES, "jkK"),
    "snowPink": debris(LUMPS, "wjk"),
    "snowBlue": debris(LUMPS, "WfC"),
    "confettiRed": tinted(FLUTTER, "cxR", 8),
    "confettiBlue": tinted(FLUTTER, "CbB", 8),
    "confettiYellow": tinted(FLUTTER, "zya", 8),
    "confettiWhite": tinted(FLUTTER, "WW5", 8),
    "chest": [plank.inked().placed(32, 32).turned(quarter)
              for quarter in range(4) for plank in (PLANK_SLANTED, PLANK_STRAIGHT)],
    "extraLife": [extra_life(HEART), extra_life(HEART.recoloured("Rrc", "Kkj"))],
    "sakuraBackground": tinted(LEAVES, "wjk", 8),
    "emberBackground": tinted([MEDIUM_MOTE, BIG_MOTE, MEDIUM_MOTE, SMALL_MOTE], "aoO", 8),
    "pollenBackground": tinted([MEDIUM_MOTE], "zzy", 8),
    "lightParticleBackground": tinted([BIG_MOTE], "z**", 8),
    "snowBackground": tinted([BIG_MOTE], "Wff", 8),
    "waterBackground": tinted([BIG_MOTE], "fCb", 6),
}


def draw(atlases):
    for name, frames in PARTICLES.items():
        atlases.main.animation(f"{name}ParticleSpriteAnim_", frames)
    for size, mote in zip(("Big", "Medium", "Small"), MOTES):
        flashing = tinted([mote], "cxR", 4) + tinted([mote], "WWj", 4)
        atlases.main.animation(f"redEnergyParticle{size}SpriteAnim_", flashing)
