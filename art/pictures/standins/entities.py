"""The single pictures that the hero and its effects ask for."""

STANDINS = [
    ("main", "directionArrow", 10, 10),  # points up; turned about its centre to follow the finger
    # The letters of NEW RECORD!, in two flashing colours: 0 to 7 are N, E, W, R, C, O, D and "!". Anchored at (1, 12)
    # and set 8 apart; the "!" is given 4.
    *(("main", f"recordParticle{glyph}Anim_", 10, 12, 2) for glyph in range(8)),
]
