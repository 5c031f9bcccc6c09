"""What the snorvel picks up: coins, pages, the chest and the market's power-ups."""

from itertools import cycle

from palette import BLUE, GREEN, LILAC, ORANGE, PINK, RED, TEAL, YELLOW
from pieces.resting import GLINT, resting
from pixelkit import Picture, grid, grids

COIN = grid("""
    ....zzzzz....
    ..zzzyyyyyy..
    .zWzyyYyyyya.
    .zzyyyYyyyya.
    zzyyyYYYyyyaY
    zyYYYYaYYYYaY
    zyyYYaaaYYzaY
    zyyyYaaaYzyaY
    yyyYYYzYYYyaY
    .yyYYzyyYYaY.
    .ayyzyyyaaYY.
    ..aaaaaaYYY..
    ....YYYYY....
""")

PAGE = grid("""
    wwwwwwwwt...
    wuuuuuuuts..
    wuRRuuuutws.
    wuRRunnuttts
    wuuuuuuuuuus
    wunnnunnnnus
    wuuuuuuuuuus
    wunnnnnunnus
    wuuuuuuuuuus
    wunnunnnuuus
    wuuuuuuuuuss
    .uussuusuus.
    ..ss..ss.ss.
""")

CHEST = grid("""
    ..tzyttttttttttzyn..
    .ttzyttttttttttzynn.
    tttzyttttttttttyynnN
    nnnyynnnnnnnnnnyYnNN
    tnnyYttttttttttyYnNN
    nnnyYnnnnnnnnnnyYNNN
    nnnyYnnnzzzynnnyYNNN
    zzzyyzzzz##YzzzyyyYY
    DDDYYDDDy##YDDDYYDDD
    nnnyYnnnyy#YnnnyYNNN
    nnnyYnnnYYYYnnnyYNNN
    NNNyYNNNNNNNNNNyYNDD
    nnnyYnnnnnnnnnnyYNNN
    nnnyYnnnnnnnnnnyYNNN
    yyyyYyyyyyyyyyyyYYYY
""").inked()

HEART, POTION, SWORD, HOURGLASS = grids("""
    ............  ....tnnN....  ..........WW  tttttttnnnnN
    .ccr....crr.  ....tnnN....  .........WW4  .nnnnnnNNNN.
    cwwcr..crrrR  ...WWffCC...  ........WW54  ..WffffffC..
    cwcrrrrrrrrR  ....WffC....  .......WW54.  ..WcrrrrRC..
    ccrrrrrrrrrR  ...WffffC...  ......WW54..  ...WcrrRC...
    crrrrrrrrrRR  ..WffffffC..  .zy..WW54...  ....WrRC....
    .rrrrrrrrrR.  .WccrrrrrRC.  ..zyWW54....  ....WrfC....
    .rrrrrrrrRR.  .WcwrrrrrRC.  ...zy54.....  ...WfrffC...
    ..rrrrrrRR..  .WcrrrrrRRC.  ..cryyY.....  ..WffcrffC..
    ...rrrrRR...  .frrrrrRRRC.  .crR.yYY....  ..WcrrrrRC..
    ....rrRR....  ..fRRRRRRC..  zyR...YY....  .ttttttnnnn.
    .....RR.....  ...CCCCCC...  yY..........  nnnnnnnNNNNN
""")

BOOT, SHIELD, BLOOM, PURSE = grids("""
    ..WWWww5....  zzzzzzyyyyyY  ..ccr..crr..  ...cc.rr.R..
    ..w55554....  zcccccrrrrrY  .cwcrrcrrrR.  ...crrrrRR..
    W.ccrrrR....  zcccccrrrrrY  .ccrrRcrrRR.  ....crrRR...
    WWcrrwwR....  zccccWwrrrrY  ..rrRRrrRR..  ....zyyYY...
    .WWrrrrR....  zcccWWwwrrrY  .ccrRzyRrrr.  ..cccrrrrR..
    ..crrwwR....  zrrrww55RRRY  cwcrryYcrrrR  .cwcrrrrrrR.
    ..crrrrrrr..  yrrrrw5RRRRY  ccrrRRcrrrRR  cccrrzyrrrRR
    ..crrrrcwrR.  .yrrrrRRRRY.  .rRRR.grRRR.  ccrrzyyYrrRR
    ..rrrrrrrrRR  .yrrrrRRRRY.  ......gG....  crrrzyYYrrRR
    ..RrrrrrRRRR  ..yrrrRRRY..  .....gG.....  rrrrrYYrrRRR
    ..nnnnnnnnNN  ...yyrRYY...  ...ggG......  .RrrrrrRRRR.
    ..NNN..NNNN.  .....YY.....  ............  ..RRRRRRRR..
""")

POWER_UP_COUNT = 55
COLOURS = [RED, BLUE, YELLOW, GREEN, PINK, TEAL, ORANGE, LILAC]

# What each icon stands for, by power-up number; the numbers of one icon differ in colour.
POWER_UPS = [
    (HEART, range(1, 9)),
    (POTION, [*range(9, 18), 21, 29]),
    (SWORD, [18, 19, 22, 24, 26, 27, 35, 36, 37, 38, 39, 40]),
    (HOURGLASS, [20, 25, 23, 28, 33, 34]),  # These hamper enemies.
    (BOOT, [30, 31, 32, 44, 45]),
    (SHIELD, [47, 46, 41, 42, 43]),
    (PURSE, [48, 49, 50, 51, 52]),
    (BLOOM, [53, 54, 55]),
]


def shining(item):
    """Still, a band of light across it, and still again, where the clip comes to rest."""
    band = Picture(item.width, item.height).line("W", (item.width - 2, 1), (1, item.height - 2), width=3)
    still, lit = (fill.inked().placed(24, 24, y=7) for fill in (item, item.copy().put(band, inside=True)))
    lit.put(GLINT, 15, 5)
    return [still, lit, still]


def power_ups():
    icons = {number: icon.recoloured(RED, ramp).inked().placed(24, 24)
             for icon, numbers in POWER_UPS for number, ramp in zip(numbers, cycle(COLOURS))}
    return [icons[number] for number in range(1, POWER_UP_COUNT + 1)]


def draw(atlases):
    atlases.main.animation("coinItemSpriteStandAnim_", shining(COIN))
    atlases.main.animation("pageItemSpriteStandAnim_", shining(PAGE))
    atlases.main.animation("chestItemStandAnim_", [resting(CHEST)])
    atlases.main.animation("marketItemSpriteAnim_", power_ups())
