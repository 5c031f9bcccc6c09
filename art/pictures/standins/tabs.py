"""The menus' tabs: six frame pieces for each colour, and the icons."""

ICONS = ["level_select", "gacha", "keychain", "select", "gacha_coin", "quit_button"]
LOOKS = ["", "_pressed"]

STANDINS = [
    ("hud", f"tab_button_{colour}_part_{part}{look}", 8, 8)
    for colour in ("yellow", "green", "blue")
    for part in range(1, 7)
    for look in LOOKS
] + [("hud", f"{icon}_icon{look}", 32, 32) for icon in ICONS for look in LOOKS]
