"""Level selection, the skin carousel and the gachapon."""

SINGLES = """clock_small_icon_1 coin_icon_1 steps_small_icon_1 lock_element trail_element trail_element_2 light_1
    levelSelectButton_pressed levelSelectButton_disabled"""

STANDINS = (
    [("hud", name, 16, 16) for name in SINGLES.split()]
    + [("hud", f"levelSelectButton_{level}", 28, 30) for level in range(1, 21)]
    + [("hud", f"gachapon_part_{part}", 30, 30) for part in range(1, 17)]
)
