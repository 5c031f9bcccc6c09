"""The spirits of mud, rock and fire, which all come up out of the ground."""

from creatures.rig import (BACK, FACINGS, FLUTTER, FRONT, GROUND, HEIGHT, SIDE, WIDTH, Creature, Limb, Pose, biped,
                           publish, rising)
from pixelkit import grid

GRASPING = grid("t.t.n t.n.n tnnnN .nnN. .nnNN ..nNN")
GROPE = ((0, -2), (0, -1), (0, 1), (0, 0))
MUD = Creature("""
    ........lh..hg..........  ..........lh..hg........  ..........lh..hg........
    .........hgGg...........  ...........hgGg.........  ...........hgGg.........
    .........ttGnn..........  ........tttnGn..........  ..........ttGnn.........
    .......ttsstnnnn........  ......ttsstnnnnN........  ........ttsstnnnN.......
    ......ttsstnnnnnnN......  .....ttsstnnnnnnN.......  ......tttsstnnnnnN......
    .....tttttnnnnnnnnN.....  ....tttttnnnnnnnnN......  .....ttttttnnnnnnnN.....
    .....tNNNNnnnnnnnnN.....  ....tNNNNnnnnnnnnN......  .....tttnttnnnnnnnN.....
    ....tn$$$$NnnNNNnnNN....  ...tn$$$$NnnnnnnnNN.....  ....ttnnntnnnnNnnnNN....
    ....tn$$@@$nn@@$$nNN....  ...t$@@$$$nnnnNnnNN.....  ....ttnnntnnnnNnnnNN....
    ....tn$$@@$nn@@$$nNN....  ...t$@@$$$nnnnNnnNN.....  ....tnnnnnnnnnNnnnNN....
    ....tnn$$$nnnn$$nnNN....  ...tn$$$$nnnnnNnnNNN....  ....tnnNnnnnnNNNnnNN....
    ....tnnnnnnnnnnnnnNN....  ...nnnnnnnnnnNNNnnNN....  ....tnnNnnnnnnNnnnNN....
    ....tnnDDnDDDDnDnnNN....  ....DDnDDnnnnnNnnnNN....  ....tnnNnnnnnnnnnnNN....
    ...ttnDDDnDDDDnDDnNNN...  ....DDnDDDnnnnnnnnNNN...  ...ttnNNNnnntnnnnnNNN...
    ...tnnDDDDDMMDDDDnNNN...  ....DMMDDDnnnnnnnnNNN...  ...tnnnNnnnntnnnnnNNN...
    ...tnnnDDDMMMMDDnnNNN...  ...tnnnnnnnnnnntnnnNNN..  ...tnnnnnnnttnnnnnNNN...
    ..ttnnnnnnnnnnnnnnnNNN..  ..ttnnnnnnnnnnntnnnnNNN.  ..ttnnnnnnnnnnnnNnnNNN..
    .tstnnNnnnnttnnnNnnnNNN.  .tstnnNnnnnnnnttnnNnnnNN  .tstnnNnnnnnnnnnNnnnNNN.
    ttnnnNNNnnnnnnnNNNnnnNNN  ttnnnNNNnnnnnnnnnNNNnNNN  ttnnnNNNnnnnnnnNNNnnnNNN
    .NNNNN.NNNNNNNNN.NNNNNN.  .NNNNN.NNNNNNNNNNN.NNNN.  .NNNNN.NNNNNNNNN.NNNNNN.
""", skin="n", iris="z", clearance=0, limbs={
    FRONT: Limb(GRASPING, 3, 20, GROPE, behind=True).pair(),
    SIDE: [Limb(GRASPING, 2, 21, GROPE, behind=True)],
    BACK: Limb(GRASPING, 3, 19, GROPE, behind=True).pair()},
    gait=tuple(Pose(beat=beat, squash=squash, spread=2 * (squash > 1), lean=2 * sway)
               for beat, (squash, sway) in enumerate(zip((-1, 2, -1, 2), FLUTTER))))
PUDDLE = grid("""
    ..ttt..............nnN..
    .tsttnn..........nnnnNN.
    ttnnnnnnnttnnnnnnnnnNNNN
    .NNNNnnnnnnnnnnnNNNNNNN.
""").inked()

ROCK = Creature("""
    ......lhhg............  .......lhhg...........  ...........lhhg.......
    .....lhhhgg554........  .....5lhhhggg4........  ........55lhhhhgg.....
    ....5hggGg555543......  ....55hggGgGg443......  ......5555hhggggG3....
    ...555G55555544433....  ...5555G5555G44433....  ....555555gGggGG433...
    ..555555555544424333..  ..555555555544424333..  ..55555555G44G444433..
    ..554444444444244333..  ..554444444444244333..  ..554444444444444333..
    .55444444444444244333.  .55444444444444244333.  .55444244444444444333.
    .55222244444444222233.  .44422222444444444333.  .55444424444444344333.
    .54422222444422222333.  2222222224444444433333  .54444422444443444333.
    5544$$$@@4444@@$$$3333  .44@@$$$44444434443333  5544442442444444443333
    5444$$$@@4444@@$$$3333  .44@@$$$44444344443333  5444424444244444443333
    5444433334444333343333  5444333344444444433332  5444444444244444433332
    5444444444444444443332  5444444444444444433332  5444444444444444433332
    4444422222222222243332  .222222224444444433332  4443444444444344333332
    44442W52W52W52W5223332  .W52W52W52444444333332  4444344444443443333332
    .44422222222222223332.  .22222222244433333332.  .44444444443333333332.
    .33444444443333333322.  .34444443333333333322.  .33344333333333333322.
    ..333333333333333222..  ..333333333333333222..  ..333333333333333222..
    ....33332222222222....  ....33332222222222....  ....33332222222222....
""", skin="4", iris="a", clearance=2, limbs=biped(
    grid(".544. 54443 43332"), grid(".54. 5443 4433 .32."), foot_x=8, hand_x=2, hand_y=23),
    # It lurches on the first and third frames, and comes down with a thud on the others.
    gait=(Pose(beat=0, hop=2, lean=2), Pose(squash=2), Pose(beat=2, hop=2, lean=-2), Pose(squash=2)))

FIRE = Creature("""
    ..........r.........  ..............r.....  .........r..........
    .........rr.........  ............rrr.....  .........rr.........
    ........rrr.........  ..........rrrr......  .........rrr........
    .......rrorr....r...  .........rrorr....r.  ...r....rrorr.......
    .......roorr...rr...  .......rrooorr...rr.  ...rr...rroor.......
    ...r..rrooorr..rr...  ......rroooorr.rrrr.  ...rr..rrooorr..r...
    ..rr..rooaoorrrrrR..  .....rrooaooorrrorR.  ..rrrrrrooaoor..rr..
    ..rrrrroaaaoorrorR..  ....rrooaaaoorroorR.  ..rrorrooaaaorrrrR..
    .rrorrooaaaaooooorR.  ...rrooaaaaooooorR..  .rrooooooaaaoorrorR.
    .roooooaayyaaoooorR.  ..rrooaayyaaoooorR.r  .roooooaaaaaaoooorR.
    .rooaoaayyyyaaoaorR.  ..rooaayyyyaaaoorrrr  .rooaoaaaayaaaoaorR.
    rroaaaayyzzyyaaaoorR  .rroaayyzyyyaaaoorrR  rroaaaaaayyaaaaaoorR
    rooa@@yyzzzzyy@@aorR  .roayy@@zzyyyaaooorR  rooaaaaayyyyaaaaaorR
    rooa@&@@zzzz@&@@aorR  .ro@&@@@zzzyyaaaoorR  rooaaayayyzyyayaaorR
    roaa@@@@zzzz@@@@aorR  .ro@@@@@zzzyyaaaoorR  roaaaayyyzzyyyyaaorR
    roaay@@@zzzz@@@yaorR  .roy@@@zzzzyyaaaoorR  roaaayyyzzzzyyyaaorR
    rooayyzzzzzzzzyyaorR  .royzzzzzMzyyaaoorR.  rooaayyyzzzzyyyaaorR
    .roayyMMMMMMMMyaorR.  .rMMMMMMMzyyaaoorRR.  .roaaayyyzzyyyaaorR.
    .rooayyMWrrWMyaoorR.  ..rWrrWMyyyaaoorRR..  .rooaaayyyyyyaaoorR.
    ..rooaayMMMMaaoorR..  ..roMMMyyaaaoorRR...  ..roooaaaaaaaooorR..
    ...rrooaaaaaoorRR...  ...rrooaaaooorRR....  ...rroooooooorrRR...
    .....rrrrrrRRRR.....  .....rrrrrRRRR......  .....rrrrrrRRRR.....
""", skin="z", clearance=2, loose=(11, 0), gait=tuple(
    Pose(flutter=flutter, squash=squash, hop=hop)
    for flutter, squash, hop in ((3, 0, 0), (1, -2, 1), (-3, 0, 1), (-1, 1, 0))))
SPARK = grid("...r.. ..rr.. .rror. rroorR roayoR royzaR .rooR.").inked()
KINDLING = grid("""
    ......r.....
    .....rr.....
    ....rror..r.
    .r..roorrrr.
    .rrrooaoorR.
    rrooaaaaoorR
    roaayyyyaorR
    roa#yzzy#orR
    roa#zzzz#orR
    .roayzzyaorR
    .rrooaaoorR.
    ...rrrRRR...
""").inked()


def burrower(creature, depths, **rim):
    """A burrower has no squished front view: it shows its hurt one."""
    clips = creature.clips("Hurt")
    del clips["SquishedFront"]
    hidden, *coming_up = rising(creature, depths, **rim)
    return clips | {"EmergeFront": [*coming_up, creature.frame()], "SubmergeFront": [*reversed(coming_up), hidden]}


def draw(atlases):
    publish(atlases, "mudEnemy", burrower(MUD, (14, 11, 7, 3), rim=PUDDLE))
    publish(atlases, "rockEnemy", burrower(ROCK, (16, 13, 8, 3)))

    fire = FIRE.clips("Hurt") | {"Stand" + facing: FIRE.frames(facing, FIRE.gait[1::2]) for facing in FACINGS}
    growing = [flame.placed(WIDTH, HEIGHT, y=GROUND - 1 - flame.height) for flame in (SPARK, KINDLING)]
    publish(atlases, "fireEnemy", fire | {"EmergeFront": [*growing, FIRE.frame(FRONT, Pose(squash=-3, spread=-2))]})
