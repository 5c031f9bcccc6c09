"""The clips of the HUD and the menus. Counts are exact unless "any"."""

DIGITS = "abcdefghil"  # 0 to 9. No other name may begin with "hud_digits_".
COLOURS = ("Red", "Yellow", "Green", "Blue")

STANDINS = [
    *(("hud", f"hud_digits_{kind}{digit}", 13, 16) for kind in ("", "record_") for digit in DIGITS),  # set 12 apart
    ("hud", "tutorialSwipeSpriteAnim_", 48, 72, 6),  # centred: a hand that swipes, pausing on frames 3 and 6
    ("hud", "tutorialTapSpriteAnim_", 48, 72, 2),
    *(("hud", f"hudHeartSprite{fill}Anim_", 14, 13, 2) for fill in ("Full", "Half", "Empty")),  # frame 2 is the blink
    ("hud", "hudBossLifeSpriteAnim_", 9, 9, 2),  # full, empty
    # Centred: up, pressed. The side key points left.
    *(("hud", f"{key}KeyButtonSpriteAnim_", 40, 40, 2) for key in ("side", "top", "bottom", "fire")),
    # Any: a world's dish, centred, turning at 20 frames a second.
    *(("food", f"world{world}SpinSpriteAnim_", 160, 160, 24) for world in (1, 2, 3, 4)),
    # One full turn of a centred capsule, drawn at half scale in the machine. Its shadow lies exactly under it.
    *(("gacha", f"gatcha{colour}BallAnim_", 240, 240, 64) for colour in COLOURS),
    *(("gacha_shadow", f"gatcha{colour}ShadowBallAnim_", 240, 240, 64) for colour in COLOURS),
    ("intro", "introRaysSpriteAnim_", 256, 203, 2),  # the upper half of a burst of rays from (128, 203)
]
