"""Turns recipes and scores into the game's sound files."""
