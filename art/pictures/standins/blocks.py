"""The crowns that trees and parasols hold above the characters."""

STANDINS = [
    ("main", "tree_test_top", 78, 52),  # the cherry tree; the cell at (27, 48), as for its trunk
    ("main", "umbrella_top", 78, 48),  # two parasols; likewise
    ("main", "umbrella_top_2", 78, 48),
    ("main", "tree_bamboo_top", 44, 44),  # the cell at (10, 44)
    ("main", "snow_tree_top", 56, 60),  # the cell at (16, 57) for the short pine, (16, 68) for the tall one
]
