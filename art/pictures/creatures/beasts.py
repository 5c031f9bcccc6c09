"""The animals: the boar, the crow goblin and the koi carp."""

from dataclasses import replace

from creatures.rig import (BACK, FACINGS, FLUTTER, FRONT, PUMP, SIDE, SWEAT, Creature, Limb, Pose, bent, feet,
                           publish, striding)
from pixelkit import grid, grids

HOOF = grid("nnN nnN nNN 2#2")
BOAR = Creature("""
    .........D..D.........  ............D..D..........  .........D..D.........
    ........DNDDND........  .........D.DNDDND.D.......  ..tn....DNDDND....nN..
    .ttn...tDNNNDDn...nnN.  ......nn.DNNNNNNNDND......  ..tnn..tDNNNDDn..nnN..
    .tkkn.ttnDNDDnnn.nkKN.  .....tkknDNNDDNNDDDDD.....  ..tnnnttnDNNDnnnnnNN..
    .tkkntttnnDDnnnnnnkKN.  .....tkKnnDDtnDDnnDnnN....  ...ntttnnDNDDnnnnnN...
    ..tntttnnnnDnnnnnnNN..  ....ttnnnnnttnnnnnnnnnN...  ..ttttnnnnDDnnnnnnnN..
    ..tttDDnnnnnnnnDDnnN..  ...ttnnnDDnnnnnnnnnnnnnN.D  ..tttnnnnnDDnnnnnnnN..
    .tttn&&DDnnnnDD&&nnNN.  ...tnDDD&&nnnnssstnssnnNND  .tttnssnnnnDnnnssnnNN.
    .ttnn&&@@nnnn@@&&nnNN.  ..ttn&@@&&nnnnnnnnnnnnnNN.  .ttnssnnnnnnnnnnssnNN.
    .tnnnn&@@nnnn@@&nnnNN.  ..tnn&@@&nnnnnnsstnsstnNN.  .tnnsnnnnnnnnnnnntnNN.
    tnWnnnnnjjjjjknnnnnWNN  jjknnnnnnnnnnnnnnnnnnnnNN.  tnnnsnnnnnNNnnnnntnNNN
    tnWwnnnjjkkkkkKnnnWwNN  jkkKnWnnnnnnnnnnnnnnnnNNN.  tnnnnnnnnNtnNnnnnnnNNN
    nnWwnnjkMMkkMMkKnnWuNN  MkkKnWwnnnnNnnnnnnnnnnNNN.  nnnnnnnnnNtnNnnnnnNNNN
    .nnWwnjkMMkkMMkKnWuNN.  MkkKnWwnnnnNnnnnnnnnnNNNN.  .nnnnnnnnnDDNnnnnnNNN.
    .NnWwuDkkkkkkKKDWuuNN.  kkKKDDWwuDnNnnnnnnnnNNNN..  .NnnnnnnnDDDDnnnnNNNN.
    ..NNuuDDKKKKKKDDuuNN..  .KKDNNNuuNNNNnnnnNNNNNNN..  ..NNnnnnnNDDNnnnNNNN..
    ...NNNNNDDDDDDNNNNN...  ....NNNNNNNNNNNNNNNNNNN...  ...NNNNNNNNNNNNNNNN...
    .....NNNNNNNNNNNN.....  ........NNNNNNNNNNNNNN....  .....NNNNNNNNNNNN.....
""", skin="n", clearance=3, limbs={
    FRONT: feet(HOOF, 9), SIDE: striding(HOOF, 9, 12, 19, 22), BACK: feet(HOOF, 9)},
    # The second and third frames double as the rise and the fall of its leap.
    gait=(Pose(squash=2, beat=3), Pose(hop=3, squash=-1, lean=2, beat=0), Pose(hop=2, lean=-2, beat=2)))

CLAW = grid(".a.. .a.. aaoo")
FOLDED, RAISED, LOWERED = (wing.trimmed() for wing in grids("""
    ..32  3.3......  .....3322
    .322  32323....  ..3332222
    3222  3222223..  .3222222#
    3222  .3222222.  322222##.
    32#2  3222222#2  2#22#2#..
    2#2#  .#2222222  2.2#.2...
    2.#.  ...##2###  ..2......
"""))
SIDE_WING = grid("33322... 32222222 222#2#2# .22#2#2. ..###...")
SPREAD = grid("""
    .......44.4.
    .....443.43.
    ....4332432.
    ...43333322.
    ..4333322.43
    ..4333333332
    .43333222...
    .4333333332.
    43333222....
    332222......
""")
BIRD = Creature("""
    ........crrR........  ......crrR..............  ........crrR........
    .......crrrRR.......  .....crrrRR.............  .......crrrRR.......
    ......3zyyyYY2......  .....zyyyYY22...........  ......3zyyyYY2......
    ....333322222222....  ....3333222222#.........  ....333322222222....
    ...3332222222222#...  ...333222222222#........  ...3332222222222#...
    ..33##22222222##2#..  ..33222##222222#........  ..33222222222222##..
    ..32&&##2222##&&2#..  ..32###&&222222##.......  ..32222222222222##..
    ..32&&@@2222@@&&2#..  ..22@@&&&222222##.......  ..32222222222222##..
    ..22&&@@2zy2@@&&2#..  .zyy@@&&&222222##.......  ..222#22#22#22#2##..
    ..222&&zzyyya&&2##..  zzyyya&&22222222##....32  ..2222##2##2##22##..
    ..2222zyyyyyaa22##..  yyyyyaa2222222222##..322  ..32222222222222##..
    .322222OyyyaO2222##.  .OOOOOa2222222222222322#  .3322222222222222##.
    .3222222OyaO22222##.  ..aaaa2222222222222222#.  .3222222222222222##.
    .32222Ww2OO2Ww222##.  ....Ww222222222222222#2#  .3222222222222222##.
    .2222Wwww22Wwww22##.  ...Wwww22222222222####..  .2222222332222222##.
    ..2223w53333w53###..  ....w5322222222222##....  ..2222#33222#222##..
    ..#2233333333332##..  ....3333222222222##.....  ..#22#3322222#2###..
    ...##2333333332##...  .....333332222####......  ...##32#32#22#2##...
    .....##########.....  .......#########........  .....32#32#22#2.....
""", skin="2", lash="W", clearance=4, limbs={
    FRONT: feet(CLAW, 11) + Limb(FOLDED, 4, 19, ((-1, -2), (0, 0)) * 2, behind=True).pair(),
    SIDE: striding(CLAW, 11, 15) + [Limb(SIDE_WING, 14, 20, ((1, -1), (0, 0)) * 2)],
    BACK: feet(CLAW, 11) + Limb(FOLDED, 5, 19, ((-1, -2), (0, 0)) * 2).pair()})


def flying(facing):
    frames = []
    for wing, y, side_wing, side_y, hop in ((RAISED, 14, SPREAD, 9, 0), (LOWERED, 20, SPREAD.upended(), 21, 2)):
        if facing == SIDE:
            wings = [Limb(side_wing, 15, side_y)]
        else:
            wings = Limb(wing, 2, y, behind=facing == FRONT).pair()
        tucked = Limb(CLAW, 12, 26, behind=True).pair()
        pose = Pose(hop=hop, spread=0 if facing == SIDE else -2, lean=-2 * (facing == SIDE))
        frames.append(replace(BIRD, limbs={facing: tucked + wings}).frame(facing, pose))
    return frames


FIN = grid("..aao aaaoo aoao. .o...")
KOI = Creature("""
    ...aaa......aao...  ............................  ........jk........
    ...aaaaa..aaaoo...  ............................  ......cooorr......
    ....aaoaaaaooO....  ............................  ....tcoorrrrRt....
    ......aaoooO......  ..........aaaao.............  ...t&@orrrrR@&t...
    .......Www5.......  .........aaoaoaoo...........  ....&@orrrRR@&....
    .....WWwaow55.....  .......cooorWWWWw5.......aao  ....WWWrrRRww5....
    ....cooraorrrR....  .....coorrrrrWWWwrrr....aaao  ....WWWwaoww55....
    ...coorrrrrrrrR...  ....corrrrrrrWWworrrR..aaoo.  ....WcowaOw445....
    ..c&&&rrrrrr&&&R..  ...co&&&&rrrRWwworrrRR.aaoO.  ....WorraOw455....
    .c&&&&&rrrr&&&&&R.  ..co&&&&&&rR4WwwwrrRww5aoO..  .....orraOww5.....
    .o&@@@&rrrr&@@@&R.  ..or&@@@&&rRw4wwwwwwww55oO..  .....wrRwwrrR.....
    .o&@&@&rrrr&@&@&R.  jjkr&@&@&&RWw4w22wwww555aoO.  ......wwwrrR......
    .or&@@&jjjk&@@&RR.  kMMK&@@@&&Www4w222w5555.aooO  .......wwr5.......
    .WWrrrjkMMkKrRR55.  kMMKW&&&&wwww4wwww5554...aoO  ........w5........
    .tWwwwjMMMMKwww5t.  KKKKtWwwwwww4www55554.....oO  .......aooO.......
    t.5wwwkMMMMKww55.t  ...t5wwwww555555544.........  .....aaoaaooO.....
    t..555wKKKK5554..t  ..t..555555555544...........  ....aaoo..aoOO....
    .....55555544.....  ..t.........................  ....ao......oO....
""", skin="w", clearance=2, limbs={
    FRONT: Limb(FIN, 3, 24, PUMP, behind=True).pair(),
    SIDE: [Limb(FIN.flipped(), 14, 26, PUMP)],
    BACK: Limb(FIN, 6, 17, PUMP, behind=True).pair()})


def curled(head, tail, **pose):
    """The koi from the side, its head and its tail lifted by so many pixels."""
    upright = KOI.frame(SIDE, Pose(**pose)).turned()
    return bent(bent(upright, 13, 0, head), 16, 31, tail).turned(-1)


def swimming(facing):
    if facing == SIDE:
        return [curled(0, 2 * sway, beat=beat) for beat, sway in enumerate(FLUTTER)]
    root, tip = (19, 9) if facing == FRONT else (22, 31)
    return [bent(KOI.frame(facing, Pose(beat=beat)), root, tip, 3 * sway) for beat, sway in enumerate(FLUTTER)]


def draw(atlases):
    publish(atlases, "boarEnemy", BOAR.clips())

    bird = BIRD.clips() | {"FlyFront": flying(FRONT), "FlightSide": flying(SIDE), "FlyBack": flying(BACK)}
    publish(atlases, "birdEnemy", bird | {"Shoot" + facing: bird["Stand" + facing][:1] for facing in FACINGS})

    koi = {words: frames for words, frames in KOI.clips().items() if not words.startswith("Stand")}
    koi |= {"Walk" + facing: swimming(facing) for facing in FACINGS}
    koi["StandFront"] = [curled(0, 0), curled(1, 4, beat=0), curled(3, 7, beat=2, eyes="wincing"), curled(0, 2)]
    koi["JumpFront"] = [curled(5, 7, beat=0).put(SWEAT, 14, 6), curled(0, 0, hop=2).put(SWEAT, 15, 3),
                        curled(-3, -6, hop=3, beat=2), curled(0, 0, hop=2)]
    publish(atlases, "koiCarpEnemy", koi)
