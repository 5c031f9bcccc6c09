"""Builds the game's atlases from the picture sources."""
