"""The single pictures that the hero asks for."""

STANDINS = [
    ("main", "directionArrow", 10, 10),  # points up; turned about its centre to follow the finger
]
