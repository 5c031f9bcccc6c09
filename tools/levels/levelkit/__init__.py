"""Reading and writing the game's TMX level maps: the markers tileset, tile layers and objects."""
