"""Things that have come alive: the daruma dolls, the paper lantern and the bamboo stalk."""

from creatures.rig import BACK, FRONT, HOP, PUMP, SIDE, Creature, Limb, Pose, publish, rising
from pixelkit import grid

DARUMA = Creature("""
    ........ccrrrr........  ........ccrrrr........  ........ccrrrr........
    ......ccwcrrrrrR......  ......ccwcrrrrrR......  ......ccwcrrrrrR......
    .....ccwcrrrrrrrR.....  .....ccwcrrrrrrrR.....  .....ccwcrrrrrrrR.....
    ....ccyyyyyyyyyyRR....  ....yyyyyrrrrrrrRR....  ....ccwcrrrrrrrrRR....
    ...ccyDDwwwwwwDDYRR...  ...wwwwDDyrrrrrrrRR...  ...ccccrrrrrrrrrrRR...
    ...cywDDDwwwwDDDwYR...  ...wwDDDwwyrrrrrrRR...  ...cccrrrrrrrrrrrRR...
    ..cywwwwwwwwwwwwwuYR..  ..wwwwwwwwwyrrrrrrRR..  ..cccrrrrrzyrrrrrrRR..
    ..cyww@@@wwww@@@wuYR..  ..www@@@wwwyrrzyyrRR..  ..ccrrrrrzyyYrrrrrRR..
    ..cyw@&@@wwww@&@@uYR..  ..ww@&@@wwwyrzrrrYRR..  ..crrrzyrryYrryyrrRR..
    .ccyw@@@@wSSw@@@@uYRR.  .SSw@@@@wwuYryrYrYRRR.  .ccrrzyyYrrrryyyYrRRR.
    .crywwwwwSSctwwwwuYRR.  SSctwwwwwwuYrrYYrYRRR.  .crrrryYrryYrrYYrrRRR.
    .crywjjwwwwwwwwjjuYRR.  .wwwwwwjjwuYrrrrYrRRR.  .crrrrrrryyYYrrrrrRRR.
    ccrrywww#wwww#wwuYrRRR  c##www#wwwYrrrrrrrrRRR  ccrrrrrrrrYYrrrrrrrRRR
    crrrryuww####wuuYrrRRR  cww###uuuYrrrrrrrrrRRR  crrrrrrzyrrrryyrrrrRRR
    crrrrryyYYYYYYYYrrrRRR  cyyyYYYYYrrrrrrrrrRRRR  crrrrrzyyYrryyYYrrRRRR
    rrrzyrrrrrrrrrrrryYRRR  rrrrrrrrrrzyrrrrrrRRRR  rrrrrrryYrrrrYYrrrRRRR
    rrrzyrrzyrzyryYrryYRRR  rryrryyrrrzyrrrrrRRRRR  rrrrrrrrrrrrrrrrrRRRRR
    .rrryyrzyrzyryYryYRRR.  .ryyrryyrrryYrrrRRRRR.  .rrrrrrrrrrrrrrrRRRRR.
    .RrrryrryryyrYrRYRRRR.  .RryYrryYrrrYYRRRRRRR.  .RrrrrrrrrrrrrRRRRRRR.
    ..RRrrrrrryYrRRRRRRR..  ..RRrrrrrrRRRRRRRRRR..  ..RRRrrrrrRRRRRRRRRR..
    ....RRRRRRRRRRRRRR....  ....RRRRRRRRRRRRRR....  ....RRRRRRRRRRRRRR....
    .......RRRRRRRR.......  .......RRRRRRRR.......  .......RRRRRRRR.......
""", skin="w", clearance=0)

SMALL_DARUMA = Creature("""
    .....ccrrrr.....  .....ccrrrr.....  .....ccrrrr.....
    ...ccwcrrrrrR...  ...ccwcrrrrrR...  ...ccwcrrrrrR...
    ..ccyyyyyyyyRR..  ..yyyyyrrrrrRR..  ..ccwcrrrrrrRR..
    ..cy##wwww##YR..  ..www##yrrrrRR..  ..cccrrrrrrrRR..
    .cywww#ww#wwuYR.  .ww##wwwyrrrrRR.  .cccrrrzyrrrrRR.
    .cyw&@wwww&@uYR.  .www&@wwyryyrRR.  .ccrrrzyyYrrrRR.
    .cyw@@wwww@@uYR.  .Sww@@wuYyrrYRR.  .crrzyryYryYrRR.
    ccyjwwwRRwwwjYRR  cRwwwjjuYrYrYRRR  ccrryYrrrrYYrRRR
    crryuwwwwwuuYRRR  cwwwuuuYrrrYrRRR  crrrrryYyYrrrRRR
    crrryyyYYYYYrRRR  cyyYYYYrrrrrRRRR  crrrrrYYYYrrRRRR
    rrzrrrrrrrrrrYRR  rrrrrrrzrrrrRRRR  rrrrrrrrrrrrRRRR
    .rryrzyrryYrYRR.  .ryrryrryrrRRRR.  .rrrrrrrrrrRRRR.
    ..RRrryrrYRRRR..  ..RyRrYRRRRRRR..  ..RRRrrrRRRRRR..
    ....RRRRRRRR....  ....RRRRRRRR....  ....RRRRRRRR....
""", skin="w", clearance=0)

# A doll has no legs: it gets about by rocking from side to side.
ROCKING = [Pose(lean=lean, hop=hop, squash=squash) for side in (1, -1)
           for lean, hop, squash in ((0, 0, 1), (2 * side, 1, 0), (4 * side, 2, 0), (2 * side, 1, 0))]

LANTERN = Creature("""
    ........4332........  ........4332........  ........4332........
    .......4....2.......  .......4....2.......  .......4....2.......
    ......33222222......  ......33222222......  ......33222222......
    ......2222222#......  ......2222222#......  ......2222222#......
    ....zzzyaaaaaaoo....  ....zzzyaaaaaaoo....  ....zzzyaaaaaaoo....
    ...yaaaooooooooOO...  ...yaaaooooooooOO...  ...yaaaooooooooOO...
    ..zzzzNNNNNNNNaaoo..  ..NNNNNyyyyaaaaaoo..  ..zzzzyyyyyyyaaaoo..
    ..yaaN&&&&&&&&NoOO..  ..&&&&&NaaaaooooOO..  ..yaaaaarrrRaoooOO..
    .zzzN&&&&@@$&&&Naoo.  .@@$&&&&Nyyyyaaaaoo.  .zzzzyrrryyRRyaaaoo.
    .zzzy&&$&@@@$&&aaoo.  .&@@$&&&yyyyyaaaaoo.  .zzzyrryyyyyRRaaaoo.
    .yaaa&&$@@@@$&&ooOO.  .@@@$&&&aaaaaooooOO.  .yaaarRarrRaaRoooOO.
    .zzzyy&&$@@$&&aaaoo.  .@@$&&&yyyyyyaaaaoo.  .zzzyrRyryRyRRaaaoo.
    .zzyyyy&&&&&&yaaaoo.  .z&&&&yyyyyyyaaaaoo.  .zzyyyrRyyRRRyaaaoo.
    .yMMaaaaaaaaaaooMMO.  .yaaaaaaaMMaoooooOO.  .yaaaaaRRaaaaooooOO.
    .zyMMMzMMMMMMyMMMoo.  ..MMzMMMMMyyaaaaaoo.  .zyyyyyyyyyyaaaaaoo.
    .yyyMMMMRRRRMMMMooo.  ...RRRRMMyyaaaaaooo.  .yyyyyyyyyaaaaaoooo.
    ..aaaMMcrRRrrMMoOO..  .crrrrRMaaaoooooOO..  ..aaaaaaooooooooOO..
    ..yyyyacrrRrraaooo..  crrRRyyyaaaaaaoooo..  ..yyyyaaaaaaaaoooo..
    ...ooooorrrrrOOOO...  crRoooooooooOOOOO...  ...oooooooooOOOOO...
    ....aaaacrrrRooo....  crR.aaaaaaoooooo....  ....aaaaaaoooooo....
    ......32crrrR2......  .rR...33222222......  ......33222222......
    ......222rrR2#......  ......2222222#......  ......2222222#......
    .........RR.........  .........rR.........  .........rR.........
    ........rrRR........  ........rrRR........  ........rrRR........
""", skin="y", iris="r", clearance=1, loose=(19, 23), gait=HOP)

LEAF = grid("gg.... lggg.. .glggG ..GGGG")
BAMBOO = Creature("""
    ............uuu.  .uuu............  .zll............
    .........uuusss.  .ussuuu.........  .zzllll.........
    ......uuuNNNNsu.  .usNNNNuuu......  .zzzlllllH......
    ...uuuNNnnnnNsu.  .usNnnnnNNuuu...  .zzzlllllllHH...
    .uusNNnnnnssuuG.  .zuussnnnnNNsuu.  .zzzlllllllHHHG.
    .usssssuuuuuHHG.  .zzluuuuusssssu.  .zzzlllllllHHHG.
    .zuuuuullllHHHG.  .zzzllllluuuuuG.  .zzzlllllllHHHG.
    .zzllllllllHHHG.  .zzllllllllHHHG.  .zzllllllllHHHG.
    zzzzlllllllhhhgg  zzzzlllllllhhhgg  zzzzlllllllhhhgg
    GGGGGGGGGGGGFFFF  GGGGGGGGGGGGFFFF  GGGGGGGGGGGGFFFF
    .zFFllllllllFFG.  .zzllFFllllHHHG.  .zzllllllllHHHG.
    .z&&FFllllFF&&G.  .zFFF&&llllHHHG.  .zzzlllllllHHHG.
    .z&&@@llll@@&&G.  .z@@&&&llllHHHG.  .zzzlllllllHHHG.
    .z&&@@llll@@&&G.  .z@@&&&llllHHHG.  .zzzlllGlllHHHG.
    .zzllllllllHHHG.  .zzllllllllHHHG.  .zzzlllGlllHHHG.
    .zzlFllllllFHHG.  .zzllFlllllHHHG.  .zzzllllGllHHHG.
    .zzllFWFFWFHHHG.  .FWFFllllllHHHG.  .zzllllllllHHHG.
    .zzllllllllHHHG.  .zzllllllllHHHG.  .zzllllllllHHHG.
    zzzzlllllllhhhgg  zzzzlllllllhhhgg  zzzzlllllllhhhgg
    GGGGGGGGGGGGFFFF  GGGGGGGGGGGGFFFF  GGGGGGGGGGGGFFFF
    .tzzlllltnlHHHN.  .tzzlllltnlHHHN.  .tzzlllltnlHHHN.
    sttllllttnnHHnnN  sttllllttnnHHnnN  sttllllttnnHHnnN
    sttnnlsttnnNnnNN  sttnnlsttnnNnnNN  sttnnlsttnnNnnNN
    .tnnnNttnnnNNNN.  .tnnnNttnnnNNNN.  .tnnnNttnnnNNNN.
""", skin="l", clearance=0, gait=HOP, limbs={
    FRONT: Limb(LEAF, 2, 18, PUMP, behind=True).pair(),
    SIDE: [Limb(LEAF.flipped(), 23, 10, PUMP, behind=True), Limb(LEAF.flipped(), 19, 19, PUMP).offbeat()],
    BACK: Limb(LEAF, 2, 18, PUMP).pair()})


def draw(atlases):
    for stem, doll in (("darumaDollEnemy", DARUMA), ("smallDarumaDollEnemy", SMALL_DARUMA)):
        clips = doll.clips("Hurt") | {"WalkFront": doll.frames(FRONT, ROCKING)}
        del clips["WalkSide"], clips["WalkBack"]
        publish(atlases, stem, clips)
    publish(atlases, "lampEnemy", LANTERN.clips("Hurt"))
    publish(atlases, "bambooEnemy", BAMBOO.clips("Hurt") | {"EmergeFront": rising(BAMBOO, (17, 9, 2))})
