"""The single pictures that blocks lay beside their sprites. BlockLook.cpp says how far down each shadow is drawn."""

CROWNS = [
    ("main", "tree_test_top", 78, 52),  # the cherry tree; the cell at (27, 48), as for its trunk
    ("main", "umbrella_top", 78, 48),  # two parasols; likewise
    ("main", "umbrella_top_2", 78, 48),
    ("main", "tree_bamboo_top", 44, 44),  # the cell at (10, 44)
    ("main", "snow_tree_top", 56, 60),  # the cell at (16, 57) for the short pine, (16, 68) for the tall one
]

# Bands under the pieces of a wall. _1 is an end, which a mirrored marker reflects; _2 a straight run, drawn 24 pixels
# down; _3 a piece that stands alone. The ends and lone pieces are drawn 18 to 20 pixels down.
WALL_SHADOWS = [
    *(("main", f"{family}_shadow_{piece}", 24, 4 if piece == 2 else 8)
      for family in ("mud", "mountain", "castle", "sand") for piece in (1, 2, 3)),
    ("main", "desk_shadow_1", 24, 8),
    ("main", "desk_shadow_2", 24, 4),
    ("main", "table_shadow_2", 24, 4),
]

OTHER_SHADOWS = [
    ("main", "block_shadow_3", 24, 24),  # a tree trunk, 3 down
    ("main", "block_shadow_9", 24, 6),  # a grave, 22 down
    ("main", "block_shadow_10", 24, 12),  # a low grave, 15 down
    *(("main", f"block_shadow_{number}", 24, 16) for number in (12, 13, 18, 19)),  # dead and grey trees, 10 down
    ("main", "bench_block_shadow", 24, 20),  # half a bench, 6 down
    ("main", "fountain_block_shadow", 24, 8),  # a lower quarter of the fountain, 20 down
    ("main", "table_shadow_4", 24, 6),  # a chair, 20 down
]

STANDINS = [
    *CROWNS,
    *WALL_SHADOWS,
    *OTHER_SHADOWS,
    ("main", "spikeBlockSpikes", 6, 24),  # the left side of a spike block, 3 left of and 3 above its cell
]
