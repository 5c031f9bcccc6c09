"""Pictures that the menus ask for."""

STANDINS = [("hud", "background_panel_2", 64, 64)]  # the menus' repeating backdrop
