"""The story's layers, from the sky down to a snorvel with an empty plate. IntroMap gives them their heights."""

import numpy as np
from opening import portrait
from opening.brush import arc, curve, discs, fill, modelled, put_centred, put_standing, rim
from opening.scenery import (BLADES, BUD, DAISY, GLINT, MIDDLE, SPARKLE, TUFT, TULIP, WIDTH, blanket, cherry_tree,
                             cloud, clump, hedge_row, meadow, set_down, skyline, strew)
from palette import BUSH
from pieces.foods import FOODS
from pixelkit import Picture, grid, ground_shadow

APPLE, SANDWICH, RICE_BALL, BURGER, STRAWBERRY, _, CHEESE, DOUGHNUT = FOODS[:8]

BIRD = grid("""
    WW.....WW
    ..WW.WW..
    ....W....
""")


def rainbow():
    result = Picture(176, 104)
    for band, key in enumerate("kSzmq."):
        result.ellipse(14 + 5 * band, 5 * band, 148 - 10 * band, 170 - 10 * band, key)
    result.rect(0, 88, 176, 20, ".")
    return put_standing(put_standing(result, cloud(52), 26, 100), cloud(52).flipped(), 150, 100)


def clouds():
    """The game shows two, 239 apart; the repeat 478 further on carries them across a wide window."""
    bank = Picture(239, 250)
    for width, x, y in (64, 150, 0), (40, 20, 50), (80, 156, 130), (36, 96, 100), (60, 40, 176), (44, 176, 214):
        bank.put(cloud(width), x, y)
    for x, y in (120, 150), (134, 157), (124, 164):
        bank.put(BIRD, x, y)
    return bank.placed(717, 250, 0, 0).put(bank, 478, 0)


def balloon():
    """A hot-air balloon."""
    canvas = 48, 68
    side = curve((0, 1), (14, 5), (21, 20), (16, 36), (6, 48))
    silk = Picture(*canvas)
    for share, key in zip((1, 0.72, 0.28), "rwr"):
        fill(silk, key, np.vstack([side * (share, 1), (side * (-share, 1))[::-1]]) + (23, 0))
    shade = rim(silk, -4, -4)
    silk.paint(shade & silk.mask("r"), "R").paint(shade & silk.mask("w"), "S")
    silk.paint(rim(silk, 2, 3) & silk.mask("r"), "c").rect(17, 47, 13, 3, "y").rect(17, 49, 13, 1, "Y")
    result = silk.outlined("M").line("N", (18, 51), (19, 57)).line("N", (28, 51), (27, 57))
    return result.put(grid("sssssssssss .tntntntnn. .ntntntntn. .tntntntnn. ..nnnnnnn..").inked(), 17, 57)


def sun_glare():
    """Hangs in the top right corner, 20 pixels beyond both edges."""
    result = Picture(170, 170)
    for angle, spread, reach in (102, 6, 120), (122, 5, 150), (142, 7, 135), (164, 5, 110):
        left, right = arc(138, 32, 60, 60, angle - spread, angle + spread)[[0, -1]]
        result.put(fill(Picture(170, 170), "*", [(138, 32), left, arc(138, 32, reach, reach, angle)[0], right]))
    for key, x, y, radius in ("*", 138, 32, 48), ("*", 138, 32, 38), ("W", 138, 32, 28):
        result.put(discs(170, 170, key, (x, y, radius)))
    for x, y, radius in (84, 92, 6), (64, 114, 10), (44, 136, 4):
        result.put(discs(170, 170, "*", (x, y, radius)))
    return result


def bushes():
    result = hedge_row(190, "FTem", 15, 0)
    for radius, top in (17, 16), (19, 38), (18, 62), (20, 86), (19, 112):
        result.put(hedge_row(190, "FGgh", radius, top))
    return result


def hill():
    crest = (-320, 62), (-200, 52), (-90, 66), (0, 62), (90, 54), (200, 68), (320, 56)
    result = strew(meadow(260, crest, "H", "h"), 60, [BLADES, BLADES, BUD], 22).placed(WIDTH, 284, 0, 24)
    for x, y in (-84, 106), (112, 96), (-230, 96), (250, 108):
        put_centred(result, ground_shadow(56, 8), MIDDLE + x + 3, y - 1)
        put_standing(result, cherry_tree(), MIDDLE + x, y)
    return result


def plate():
    dish = modelled(Picture(40, 16).ellipse(1, 1, 38, 14, "W"), "25WW", shade=2)
    return dish.ellipse(8, 4, 24, 8, "4").ellipse(9, 5, 23, 7, "5").dots("t", (16, 8), (17, 8), (23, 7), (21, 9))


def shrub():
    result = Picture(100, 62)
    for x, y, radius in (50, 22, 19), (26, 34, 16), (74, 34, 16), (14, 48, 11), (38, 46, 14), (64, 46, 14):
        put_centred(result, clump(radius, BUSH), x, y)
    for x, y in (42, 12), (60, 24), (20, 30), (78, 30), (34, 44), (64, 46):
        result.put(BUD, x, y)
    return result.outlined("F")


def picnic_spot():
    """The knoll in front, deep enough to reach the foot of the tallest screen."""
    crest = (-320, 190), (-190, 164), (-95, 132), (0, 112), (95, 132), (190, 164), (320, 190)
    result = strew(meadow(530, crest, "h", "l"), 130, [BLADES, TUFT, BLADES, BUD], 26)
    put_centred(result, blanket(140, 56), MIDDLE, 156)
    for flower, x, y in ((DAISY, -72, 204), (TULIP, -58, 214), (DAISY, 66, 200), (TULIP, 48, 222), (DAISY, -14, 232),
                         (DAISY, -80, 152), (TULIP, 80, 158), (TULIP, -36, 300), (DAISY, 24, 280), (DAISY, 76, 320)):
        put_standing(result, flower, MIDDLE + x, y)
    set_down(result, shrub(), MIDDLE - 96, 268)
    set_down(result, shrub(), MIDDLE + 102, 280)
    put_centred(result, ground_shadow(64, 12), MIDDLE + 2, 146)
    return result


def hungry_scene():
    result = put_standing(picnic_spot(), portrait.hungry(), MIDDLE, 152)
    set_down(result, plate(), MIDDLE - 8, 174)
    thought = discs(60, 66, "W", (30, 22, 17), (15, 20, 11), (45, 20, 11), (20, 31, 10), (41, 31, 10), (22, 12, 9),
                    (38, 12, 9), (19, 50, 4), (12, 60, 2.5))
    put_centred(result, put_centred(modelled(thought, "BfWW"), BURGER.trimmed(), 30, 22), MIDDLE + 40, 48)
    return result


def inspired_scene():
    result = put_standing(picnic_spot(), portrait.inspired(), MIDDLE, 144)
    set_down(result, plate(), MIDDLE - 8, 174)
    feast = APPLE, SANDWICH, STRAWBERRY, BURGER, DOUGHNUT, RICE_BALL, CHEESE
    for food, degrees in zip(feast, np.linspace(180, 360, len(feast))):
        x, y = arc(MIDDLE, 100, 66, 74, degrees, degrees)[0]
        put_centred(result, food.trimmed(), x, y)
    for number, (x, y) in enumerate(arc(MIDDLE, 100, 76, 90, 195, 387)[:-2:5]):
        put_centred(result, GLINT if number % 2 else SPARKLE, x, y)
    return result


def rays(turn):
    """The upper half of the burst: pointed beams, every other one long."""
    result = Picture(256, 203)
    for number in range(-1, 13):
        angle = 180 + 15 * (number + turn)
        reach = 1 if number % 2 else 0.8
        tip = arc(128, 203, 127 * reach, 200 * reach, angle, angle)[0]
        for key, spread in ("z", 5.4), ("W", 1.8):
            left, right = arc(128, 203, 92 * reach, 145 * reach, angle - spread, angle + spread)[[0, -1]]
            fill(result, key, [(128, 203), left, tip, right])
    glow = discs(256, 203, "*", (128, 203, 84)).put(discs(256, 203, "*", (128, 203, 68)))
    return glow.put(discs(256, 203, "z", (128, 203, 52)).put(result).faded(0.85))


def draw(atlases):
    for name, picture in {
        "intro_ice_color_1": Picture(8, 8, "C"),
        "rainbow_sprite": rainbow(),
        "intro_clouds": clouds(),
        "intro_air": balloon(),
        "light_reflex_intro": sun_glare(),
        "intro_skyscrapers": skyline(270),
        "intro_bushes_1": bushes(),
        "intro_hill_1": hill(),
        "intro_snorvel_0": hungry_scene(),
        "intro_snorvel_1": inspired_scene(),
    }.items():
        atlases.intro.add(name, picture)
    atlases.intro.animation("introRaysSpriteAnim_", [rays(0), rays(0.5)])
