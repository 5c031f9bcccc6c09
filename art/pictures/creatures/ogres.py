"""The stalkers that roar or spit: the blue oni with its club, the fire-breathing red oni, and the kappa."""

from dataclasses import replace

from creatures.rig import BACK, FACINGS, FRONT, PUMP, SIDE, Creature, Limb, Pose, biped, publish
from pixelkit import grid

FOOT = grid(".bbb. Cbbbb wbwbB")
FIST = grid("Cbb bbB bBB")
CLUB = grid("""
    .ttn.
    WtnnN
    ttnWN
    tnnnN
    WtnnW
    .tWN.
    .tnN.
    ..nN.
    ..nN.
    ..nN.
    ..nN.
""")
ONI_LIMBS = biped(FOOT, FIST, foot_x=10, hand_x=4, hand_y=22)
ONI_LIMBS[FRONT].insert(2, Limb(CLUB, 2, 11, PUMP))
ONI_LIMBS[SIDE].insert(0, Limb(CLUB.padded(3).leaned(7), 17, 10, PUMP, behind=True))
ONI_LIMBS[BACK].append(Limb(CLUB, 25, 11, PUMP).offbeat())

ONI = Creature("""
    .........w..........  .....w..............  ..........w.........
    .........wu.........  .....wu.............  .........wu.........
    ........wwut........  .....wwut...........  ........wwut........
    ....aa..wtut..aa....  ......wtut.aa.......  ....aa..wtut..aa....
    ...aaooawuutaaooO...  ....aawuutaaooaa....  ...aaooaaaooaaooO...
    .aaaooooOOOOoooooOO.  ..aaooOOOOoooooooOO.  .aaaoooaooooooooOOO.
    ..aooOoooOooooOooO..  ...ooOoooOoooooooO..  ..aooooooOooooOooO..
    .aooOCCOObbOObbOoOO.  ..oOCCOObbOoooOooOOO  .aooOooooooOoooooOO.
    ..oOCCbbbbbbbbbBOO..  ...CCbbbbbbOoooooO..  ..oooOoooooooooOoO..
    ..CCIIbbbbbbbbIIBB..  ..CCbbbbIIbbOoooOOO.  .ooooooooOooooooOOO.
    CbCb&&IIbbbbII&&bBbB  ..CbbIII&&bbCbOoOO..  CboOoooOooooOoooOObB
    bBbb&&@@bbbb@@&&bBBB  ..bbb@@&&&bbbBbOOO..  bBbOOooOOoooOOooOBBB
    .bbb&&@@bbbb@@&&bBB.  .Cbbb@@&&&bbBBbOO...  .bbbbOObbOOObbOOBBB.
    ..bbbbbbbBBbbbbbBB..  .bBbbbbbbbbbbbBBB...  ..bbbbbbbbbbbbbBBB..
    ..bbbWbbbbbbbbWbBB..  ..bbbWbbbbbbbbBBB...  ..bbbbbbbbbbbbBBBB..
    ..BbbWIIIIIIIIWBBB..  ..IIIWIIbbbbbBBB....  ..BBbbbbbbbbBBBBBB..
    ...BBbbbbbbbbBBBB...  ...bbbbbbbBBBBB.....  ...BBBBBBBBBBBBBB...
    .....IBBBBBBBBI.....  ......BBBBBBBI......  .....IbbbbbbbBI.....
    ....bbCCCbbCCbBB....  .....CCbbbbbbBB.....  ....bCbbbBbbbbBB....
    ....bbCCCCCCCbBB....  ....CCCbbbbbbBB.....  ....bbbbbBbbbBBB....
    ....zy#yyy#yyy#Y....  ....zy#yyy#yy#Y.....  ....zy#yyy#yyy#Y....
    ....yy#yyy#yYY#Y....  ....yy#yyy#YY#Y.....  ....yy#yyy#yYY#Y....
    ....yYYY.YY.YYYY....  .....YYY.YYYYYY.....  ....yYYY.YY.YYYY....
""", skin="b", clearance=3, limbs=ONI_LIMBS)

RED_ONI = Creature("""
    .z..................z.  ....z.....z...........  .z..................z.
    .zy................zY.  ....zY....zy..........  .zy................zY.
    .zyy....22..22....zyY.  ....yYY2.zyyY22.......  .zyy....22..22....zyY.
    ..yYy.223222322#.zYY..  .....Y232yYYY322#.....  ..yYy.223222322#.zYY..
    ..yyYY32222222222yyY..  ....23222yyYY222232...  ..yyY2322222222222yY..
    ...Y222#222#222#22Y...  ...2222#222#22#2222#..  ...2322#222#222#222#..
    ..232#cc###rr###r#2#..  ...2#cc###rr#222#22#..  ..2322222322222322##..
    ..2#cccrrrrrrrrrrr##..  ...cccrrrrrrr#22222##.  ..222#222222#22222##..
    ...cMMMrrrrrrrrMMMR...  ..ccrrrrMMMrrr#232##..  ...22222#222222#2##...
    crcr$$MMMrrrrMMM$$RRrR  ..crrMMMM$$rrcr#22##..  crc#2222222#2222###RrR
    rRrr$$$@@rrrr@@$$$RRRR  ..rrr@@$$$$rrrRr###...  rRrr##222##222####RRRR
    .rrrr$$@@rrrr@@$$rRRR.  .crrr@@$$$rrrRRrRR....  .rrrrr###rr####rrRRRR.
    ..rrrrrrrrccrrrrrrRR..  ccrrrrrrrrrrrrrrRR....  ..rrrrrrrrrrrrrrrRRR..
    ..rrrMrrrRRRRrrrMrRR..  .RRrrrrrMrrrrrrRRR....  ..rrrrrrrrrrrrrrRRRR..
    ..rrrrMMMMMMMMMMrRRR..  ..MMMMMMrrrrrrRRR.....  ..RRrrrrrrrrrRRRRRRR..
    ...RrrWWrrrrrrWWRRR...  ...rrWWrrrrRRRRR......  ...RRRRRRRRRRRRRRRR...
    ....RRRWRRRRRRWRRR....  ....RRWRRRRRRRRRR.....  ....MrrrrrrrrrrrRM....
    ....rrccSSSSSccrRR....  ....cSSccrrrrrrRR.....  ....rccrrrRrrrrrRR....
    ...rrccSSSSSSSccrRR...  ...cSSSccrrrrrrRRR....  ...rccrrrrRrrrrrrRR...
    ...rrccSSScSSSccRRR...  ...ccSSccrrrrrRRRR....  ...rrrrrrrRrrrrrRRR...
    ...zy#yyy#yyy#yyy#Y...  ...zy#yyy#yyy#yy#Y....  ...zy#yyy#yyy#yyy#Y...
    ...yy#yyy#yyy#yYY#Y...  ....y#yyy#yyy#YY#Y....  ...yy#yyy#yyy#yYY#Y...
    ....yYYY.YYYY.YYYY....  .....YYY.YYYY.YYY.....  ....yYYY.YYYY.YYYY....
""", skin="r", iris="z", clearance=3, limbs=biped(
    FOOT.recoloured("CbB", "crR"), grid(".cr. crrR rrRR .RR."), foot_x=9, hand_x=3, hand_y=21))

KAPPA = Creature("""
    .......WWWWW5.......  .........WWWWW5.......  .......WWWWW5.......
    .....WWfCCCCb55.....  .......WWfCCCCb55.....  .....WWfCCCCb55.....
    ....TWWCCCCbb55T....  ......TWWCCCCbb55T....  ....TWWCCCCbb55T....
    ..TTTT55555544TTFF..  ....TTTT55555544TTFF..  ..TTTT55555544TTFF..
    TTTTTTTTTTTTTTTTFFFF  ..TTTTTTTTTTTTTTTFFFF.  TTTTTTTTTTTTTTTTFFFF
    ..TTFTTTFTTFTTTFFF..  ....TFTTTFTTTTTTFFF...  ..TTFTTTFTTFTTTFFF..
    .TTmmeTFeeeeTFeeTFF.  ...TmmeTFeeTTFTTTFFF..  .TTTFTTTFTTFTTTFFFF.
    ..mmeeeeeeeeeeeeeT..  ....meeeeeeeTeeTFeF...  ..mTTeTTFeTTFeTFeF..
    ..me&&@@eeee@@&&eT..  ....ee@@&&eeeeeeeT....  ..meeeeTeeeFeeeFeT..
    ..me&&@@eeee@@&&eT..  ....ee@@&&eeeeeeTT....  ..meeeeeeeeeeeeeTT..
    ..ee&&&&ezye&&&&eT..  ..zyee&&&&eeeeeeTT....  ..eeeettttttnneeTT..
    ..eeeezzyYYyyyeeTT..  zzyYyyyeeeeeeeeTTtn...  ..eettnnNnnNnnnNTT..
    ...eeyyyyyyyyyYTT...  yyyyyyyYeeeeeTTTtnnN..  ...ttnnnNnnNnnnnN...
    ....TTOOOOOOOOTT....  .OOOOOOeeeTTTTsttnnnN.  ...tnnnNttttNnnnN...
    ....nNTaaaaYYTNN....  ..aaaYYTTTTTTesNNNNNN.  ..tNNNNttnnnnNNNNN..
    ...neeuuuuuuseeTN...  .......uueeeeesttnNnnN  ..tnnnNtnnnnnNnnNN..
    ...neeusssssseTTN...  .......usseeeestnnNnNN  ..tnnnnNnnnnNnnnNN..
    ...NeeuuuuuuseTTN...  .......uueeeeTsNNNNNN.  ..snnnNnNNNNnNnNNt..
    ....eessssssteTT....  .......sseeeTTsnnnNN..  ...ssNnnnnnnnnNtt...
    .....TTsssttTTT.....  ........TTTTTT.sNNN...  .....sssssttttt.....
""", skin="e", clearance=3, limbs=biped(
    grid("..ee. .meeT mememT"), grid(".me mee eTe"), foot_x=9, hand_x=5, hand_y=23))
KAPPA.limbs[SIDE][-1] = replace(KAPPA.limbs[SIDE][-1], x=13)

ALERT = grid("zy zy yY yY .. yY").inked()
ROAR, ROAR_SIDE = grid(".IIIIIIII. IWMMMMMMWI IMMRrrRMMI .IWrrrrWI."), grid("IIIIII. MWMMMWI rrRMMMI IWIIII.")
BLAZE, BLAZE_SIDE = grid("..MMMMMM.. .MWoaaoWM. MoayzzyaoM MoyzWWzyoM .MoayyaoM. ..MMMMMM.."), grid(
    "MMMMM. aoWoMM zzyaoM WzyaoM aooMM. MMMM..")
SPOUT, SPOUT_SIDE = grid(".OOOOOO. OBCffCBO OBCWfCBO .aOOOOY. ..aaYY.."), grid("OOOOOOO fCCbBBO CbBOOO. aaaYY..")


def with_mouth(creature, facing, pose, front, side):
    """A frame with an open mouth; `front` and `side` are (picture, x, y) on that view's body."""
    return creature.frame(facing, pose, {FRONT: [front], SIDE: [side], BACK: []}[facing])


def draw(atlases):
    oni, red_oni, kappa = ONI.clips(), RED_ONI.clips(), KAPPA.clips()
    for facing in FACINGS:
        forwards = -2 if facing == SIDE else 0
        startled = with_mouth(ONI, facing, Pose(squash=-2, beat=2), (ROAR, 5, 14), (ROAR_SIDE, 2, 14))
        oni["SeesHero" + facing] = [startled.put(ALERT, 27, 0)]
        red_oni["Shoot" + facing] = [
            with_mouth(RED_ONI, facing, pose, (BLAZE, 6, 12), (BLAZE_SIDE, 1, 12))
            for pose in (Pose(squash=1, spread=2, lean=forwards), Pose(lean=forwards // 2, eyes="wincing"))]
        spitting = Pose(squash=1, spread=2, lean=forwards, eyes="wincing")
        kappa["Shoot" + facing] = [with_mouth(KAPPA, facing, spitting, (SPOUT, 6, 12), (SPOUT_SIDE, 0, 13))]
    publish(atlases, "oniEnemy", oni)
    publish(atlases, "redOniEnemy", red_oni)
    publish(atlases, "kappaEnemy", kappa)
