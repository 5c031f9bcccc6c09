"""Blocks by weight: one, two or three courses high, with as many pips and a colour for each weight."""

from palette import ORANGE
from pieces.slab import TIER, TILE, slab, stamped, standing
from pixelkit import grid, layers

RISE = 20
RAMPS = {1: "DOoa", 2: "IBbC", 3: "#MRc"}
PIP_PLACES = {1: [(5, 4)], 2: [(1, 6), (8, 1)], 3: [(5, 1), (1, 7), (8, 7)]}

PIP = grid("""
    .www.
    wWWww
    wWwww
    wwwwu
    OwwuO
    .OOO.
""")

CRATE = grid("""
    ..DDDDDDDDDDDDDDDDDDDD..
    .DuussssssssssssssssstD.
    DusttttttttttttttttttttD
    DutNttttttttttttttttNtnD
    DsttNNNNNNNNNNNNNNNNttnD
    DsttNnnnnNnnnnNnnsttstnD
    DsttNnttnNnttnNnsttnstnD
    DsttNnttnNnttnNsttnNstnD
    DsttNnttnNnttnsttnNnstnD
    DsttNnttnNnttsttnNtnstnD
    DsttNnttnNntsttnNttnstnD
    DsttNnttnNnsttnNnttnstnD
    DsttNnttnNsttnNnnttnstnD
    DsttNnttnsttnNNnnttnstnD
    DsttNnttsttnNnNnnttnstnD
    DsttNntsttnNtnNnnttnstnD
    DsttssssttssssssssssstnD
    DstNttttttttttttttttNtnD
    DsttttttttttttttttttttnD
    DuussssssssssssssssssstD
    DnnnnnnnnnnnnnnnnnnnnnND
    DtnDnDDDDDDDDDDDDDDnDnND
    DtnnnNNNNNNNNNNNNNNnnnND
    DtnnnNNNNNNNNNNNNNNnnnND
    DtnDnNNNNNNNNNNNNNNnDnND
    DnnnnnnnnnnnnnnnnnnnnnND
    .DNNNNNNNNNNNNNNNNNNNND.
    ..DDDDDDDDDDDDDDDDDDDD..
""")


def weighted(weight, across=1, deep=1):
    """A riveted block with a sunken panel that holds the pips."""
    _, dark, _, bright = RAMPS[weight]
    block = slab(RAMPS[weight], weight, across, deep)
    width, depth = TILE * across - 8, TILE * deep - 11
    block.rect(5, 3, width - 2, 1, dark).rect(4, 4, 1, depth, dark)
    block.rect(5, depth + 4, width - 2, 1, bright).rect(width + 3, 4, 1, depth, bright)
    for course in range(weight):
        y = TILE * deep - 2 + TIER * course
        block.dots(bright, (5, y + 1), (width + 2, y + 1))
    pip = PIP.recoloured(ORANGE, RAMPS[weight])
    return stamped(block, layers(14, 13, *[(pip, x, y) for x, y in PIP_PLACES[weight]]), deep)


def wide_halves(weight):
    """Left half, right half."""
    whole = weighted(weight, across=2)
    return [standing(whole.cropped(x, 0, TILE, whole.height), RISE) for x in (0, TILE)]


def deep_halves(weight):
    """Lower half, upper half. The upper one is all top face, as high above its tile as the block is."""
    whole = weighted(weight, deep=2)
    height = whole.height - TILE
    upper = whole.cropped(0, 0, TILE, TILE).placed(TILE, height, y=0)
    return [standing(half, RISE) for half in (whole.cropped(0, TILE, TILE, height), upper)]


def draw(atlases):
    singles = [weighted(1), CRATE, weighted(2), weighted(3)]
    atlases.main.animation("arcade_block_", [standing(block, RISE) for block in singles])
    atlases.main.animation("arcade_hor_block_", wide_halves(1) + wide_halves(2))
    atlases.main.animation("arcade_ver_block_", deep_halves(1) + deep_halves(2))
    atlases.main.add("test_block_5", standing(CRATE))
