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
    ......lhhhg...........  ........lhhhg.........  ...........lhhhg......
    .....lhhhhgg5.........  .......lhhhhgg3.......  .........5lhhhggG.....
    ....5hhgggGg543.......  ......5hhggGgG33......  .......W55hgggGgG3....
    ....W5gG5G554433......  .....W55gG5G44333.....  ......W5555gG4G4G3....
    ..WW55G555554435543...  ...WW5555G54443355433.  ...W54355555G4444333..
    ..555555555555244433..  ..W5555555555524443332  ..555555555555444333..
    .W5444444444442443333.  ..55444444444424433332  .W5444244444444433333.
    .52224444444444222233.  W554444222444442433332  .54444424444444433333.
    .54222224444422222333.  222222222244444343332.  .54444422444444343333.
    .54$$$@@24442@@$$$333.  ..4@@$$$$444443443332.  .54444244244443443333.
    W54$$$@@44444@@$$$3332  ..4@@$$$44444344333332  W544424444244344433332
    5444333344444333343332  .W54333344444344333332  5444444444443444433332
    5444444444444444443332  W544444444444434333332  5433444444443444333332
    4442W52222222222W52332  .2W5222222444443333332  4444334444434444333332
    4442W52222222222W52332  .2W522224444444333332.  4444443333334443333332
    .444444W52222W5443332.  W54444444444333333332.  .44444444444333333332.
    .44444444444444333322.  544444444333333333322.  .44444443333333333322.
    .33333333333333332222.  .33333333333333322222.  .33333333333333332222.
    ..333332222..2222222..  ..333332222..2222222..  ..333332222..2222222..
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
