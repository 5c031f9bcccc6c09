"""The backdrop pieces.

A piece is drawn from its top-left corner and stretched to the size of its marker, so any size will do; pieces that
cover the floor should tile at 24 pixels. Three of the sunlight pieces and the wave sway by 2 pixels, and want clear
edges. "background_outer_tile_6" stands among the blocks, sorted by its top edge; all the others lie under them.
"""

SERIES = {
    "background_1element_": range(1, 18),
    "background_outer_tile_": [1, 2, 4, 5, 6],
    "background_outer_tile_3_": range(4),  # One for each world.
    "background_grass_tile_": range(1, 10),
    "background_tile_": range(1, 3),
    "background_petal_": range(1, 3),
    "background_tatami_tile_": range(1, 6),
    "background_pillow_tile_": [1],
    "background_wood_tile_": range(1, 4),
    "background_2element_": [1, 2],
    "background_floor_2element_": [3, 4],
    "background_komorebi_tile_": range(1, 5),  # Sunlight through leaves; 2 and 3 sway.
    "background_komorebi_shadow_": [1],  # Sways.
    "background_3element_": range(1, 15),  # 1 and 2 are swamp, the rest deep water.
    "background_wave_": [1],
    "background_4element_": range(1, 3),
    "background_5element_": range(1, 6),  # 1 and 2 are floor tiles.
    "background_snow_tile_": range(1, 10),
    "background_ice_element_": range(1, 11),
    "background_6element_": range(1, 3),
    "background_lava_element_": range(1, 6),
    "background_park_tile_": range(1, 7),
    "carpet_": range(1, 8),
    "shell_bg_": range(1, 5),
    "wood_planks_": range(1, 3),
    "red_carpet_": range(1, 9),
    "crack_bg_": range(1, 3),
}

STANDINS = [("main", f"{prefix}{number}", 24, 24) for prefix, numbers in SERIES.items() for number in numbers] + [
]
