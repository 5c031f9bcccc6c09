"""Single pictures of enemies and bosses."""

STANDINS = [
    ("main", "longNeckLadyNeck", 6, 4),  # stretched to as much as 24 high, so every row is alike
    # The skull boss. From its centre, the head (72x72) covers (-36, -81) to (36, -9).
    ("main", "boss4_body", 120, 64),  # covers (-60, -24) to (60, 40)
    ("main", "boss4_jaw", 24, 16),  # at (-12, -25), behind the head, which lifts 10 pixels off it to shoot
    ("main", "boss4_eye", 8, 8),  # a glow, centred on (-14, -32) and (13, -32): (22, 49) and (49, 49) of the head
    ("main", "fish_eye", 12, 12),  # the fish boss's eye in pain, laid over its body at (25, 42) and (83, 42)
]
