"""The clips of the HUD and the menus. Counts are exact unless "any"."""

COLOURS = ("Red", "Yellow", "Green", "Blue")

STANDINS = [
    # Centred: up, pressed. The side key points left.
    *(("hud", f"{key}KeyButtonSpriteAnim_", 40, 40, 2) for key in ("side", "top", "bottom", "fire")),
    # Any: a world's dish, centred, turning at 20 frames a second.
    *(("food", f"world{world}SpinSpriteAnim_", 160, 160, 24) for world in (1, 2, 3, 4)),
    # One full turn of a centred capsule, drawn at half scale in the machine. Its shadow lies exactly under it.
    *(("gacha", f"gatcha{colour}BallAnim_", 240, 240, 64) for colour in COLOURS),
    *(("gacha_shadow", f"gatcha{colour}ShadowBallAnim_", 240, 240, 64) for colour in COLOURS),
]
