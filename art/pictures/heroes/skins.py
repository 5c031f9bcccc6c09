"""The eleven skins: each has a fur colour and something of its own to wear."""

from dataclasses import dataclass

from heroes.parts import FORELOCK
from palette import LILAC
from pixelkit import Picture, grid, grids


@dataclass(frozen=True)
class Skin:
    """A hat is drawn centred on the head, `hat_depth` rows down into it; a mask lies over the eyes.

    The game draws some skins' walk and cheer a little higher, which `walk_lift` and `cheer_lift` cancel.
    """

    token: str
    fur: str
    hat: Picture
    hat_depth: int = 4
    mask: Picture = None
    side_mask: Picture = None
    walk_lift: int = 1
    cheer_lift: int = 2


BOW = grid("""
    rc......cr
    rccr..rcrr
    rrrRccRrrR
    rrRRrRRRrR
    RRR....RRR
""").inked()

PROPELLER_CAP = grid("""
    .cccr..bbbC.
    ....r44b....
    .....33.....
    ...cCCbbr...
    .ccrCbbbrrR.
    crrrbbbbrrRR
    wwwwwwwww444
""").inked()

SPROUT = grid("""
    ...jWj...
    .jjWWWjj.
    .WWyyaWW.
    .jWyaaWk.
    ..jWWWk..
    ..jk.kk..
    ....G....
    ....G....
""").inked()

TOP_HAT = grid("""
    ...33333332...
    ...32222221...
    ...32222221...
    ...32222221...
    ...32222221...
    ...crrrrrRR...
    3..rrrrrRRR..2
    33222222222221
    .222222211111.
""").inked()

TRICORN = grid("""
    .......yyyyyy.......
    .....yy2wwww2yY.....
    ....y22wwwwww21Y....
    yy.y222w#ww#w211Y.YY
    y2y2222wwwww52211Y1Y
    y2222222w55w2222111Y
    .y2222222222221111Y.
    ..yyyyyyyyyyYYYYYY..
""").inked()

CHEFS_HAT = grid("""
    ....WWWWW5....
    .WW5WWWWWW5W5.
    WWWWWWWWWWWWW5
    WWWWWWWWWWWW55
    5WWW5WWWW5W554
    .55W5WWWW5554.
    ...WWWWWW55...
    ...44444444...
    ...WWWWWW55...
""").inked()

HORNED_HELMET = grid("""
    .w................w.
    wu.......55.......us
    wu.....554443.....us
    wuu..5554444433..uus
    .wuu5544444444332us.
    ..us4444444443332s..
    ...zyyNyyyyyNYYYY...
""").inked()

PARTY_HAT = grid("""
    ....zy....
    ....yY....
    ....Cb....
    ...CbbB...
    ...Wbkk...
    ..kkkbbB..
    ..CbbbkK..
    .CbkkkbbB.
    .kkbbbbbB.
    zyzyzyyYyY
""").inked()

STRAW_HAT = grid("""
    .......uuuuss.......
    ......uusussst......
    .....uusssssstt.....
    .....hgggggggGG.....
    .uuusgggggggGGGsstt.
    uususssssssssssststt
    .sssstststststttttt.
""").inked()

MOHAWK = grid("""
    ...c....
    c..cr..r
    cr.cr.rR
    crrcrrrR
    .crrrrR.
    .rrrrRR.
    ..rRRR..
""").inked()

LASHES, PATCH, SCOWL = grids("""
    ..................  ##................  ...##........##...
    ..................  ..#####...........  ...####....####...
    #.#............#.#  ...#12########....  .....###..###.....
    .#..............#.  ...#211#......####  ..................
    ..................  ...#111#..........  ..................
    ..................  ...#111#..........  ..................
    ..................  ....###...........  ..................
""")

SIDE_LASHES, SIDE_PATCH, SIDE_SCOWL = grids("""
    ..................  ................##  ......##..........
    ........#.........  ...#####....####..  ....####..........
    .......##.........  .###12######......  ...###............
    ..................  ...#211#..........  ..................
    ..................  ...#111#..........  ..................
    ..................  ...#111#..........  ..................
    ..................  ....###...........  ..................
""")

SKINS = [
    Skin("MaleSnorvel", LILAC, FORELOCK, hat_depth=2, walk_lift=0, cheer_lift=0),
    Skin("FemaleSnorvel", "MKkj", BOW, 3, LASHES, SIDE_LASHES, walk_lift=0),
    Skin("YellowSnorvel", "NYyz", PROPELLER_CAP, walk_lift=0, cheer_lift=0),
    Skin("GreenSnorvel", "Fglz", SPROUT, hat_depth=2),
    Skin("HatSnorvel", "IBbC", TOP_HAT),
    Skin("PirateSnorvel", "FTem", TRICORN, 4, PATCH, SIDE_PATCH),
    Skin("GreySnorvel", "#345", CHEFS_HAT, hat_depth=3),
    Skin("RedSnorvel", "MRrc", HORNED_HELMET),
    Skin("PartySnorvel", "DOoa", PARTY_HAT, hat_depth=3),
    Skin("BrownSnorvel", "DNnt", STRAW_HAT),
    Skin("Brutus", "#23L", MOHAWK, 4, SCOWL, SIDE_SCOWL, walk_lift=0, cheer_lift=0),
]
