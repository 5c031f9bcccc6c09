"""The game's colours. A pixel grid spells each colour with its one-character key."""

COLOURS = [
    # Neutrals, cool in the dark and warm in the light.
    ("0", "black", 0x000000),
    ("#", "ink", 0x2B1B3D),
    ("1", "charcoal", 0x292C33),
    ("2", "slate", 0x4A4E6B),
    ("3", "grey", 0x7A809E),
    ("4", "silver", 0xAEB5CC),
    ("5", "mist", 0xDADFEC),
    ("w", "cream", 0xFFF1E8),
    ("W", "white", 0xFFFFFF),
    # Reds and pinks.
    ("M", "wine", 0x7E2553),
    ("R", "crimson", 0xC02A4C),
    ("r", "tomato", 0xF04A45),
    ("x", "alarm", 0xFF004D),
    ("c", "coral", 0xFF8A70),
    ("K", "rose", 0xD9548C),
    ("k", "pink", 0xFF8FB5),
    ("j", "blush", 0xFFC9D9),
    # Oranges and yellows.
    ("O", "rust", 0xC4522E),
    ("o", "orange", 0xF18242),
    ("a", "amber", 0xFFB347),
    ("Y", "gold", 0xDB9A2A),
    ("y", "yellow", 0xF2DD60),
    ("z", "lemon", 0xFFF6A8),
    # Wood, bread, sand and skin.
    ("D", "umber", 0x4D2B32),
    ("N", "brown", 0x7D4638),
    ("n", "wood", 0xAD6E48),
    ("t", "tan", 0xD9A066),
    ("U", "dune", 0xE9C287),
    ("s", "sand", 0xF2CF94),
    ("u", "ivory", 0xFBE7BD),
    ("S", "peach", 0xFFC9A3),
    # Greens.
    ("F", "forest", 0x1F4A48),
    ("G", "pine", 0x2C7A4B),
    ("g", "leaf", 0x4CA84F),
    ("H", "lawn", 0x7BC35E),
    ("h", "grass", 0x89CD64),
    ("l", "lime", 0xC5EC7A),
    ("T", "teal", 0x1D7F8C),
    ("e", "jade", 0x35BDB2),
    ("m", "mint", 0x9BF0D8),
    # Blues.
    ("I", "navy", 0x20337B),
    ("B", "cobalt", 0x2A62C9),
    ("b", "azure", 0x00AAFF),
    ("A", "sky", 0x0DB7FF),
    ("C", "aqua", 0x67DDFF),
    ("f", "frost", 0xC4F3FF),
    ("J", "denim", 0x7389B8),
    ("L", "steel", 0x7D94C2),
    # The snorvel's lilacs.
    ("V", "violet", 0x4B2C7F),
    ("P", "purple", 0x8A5FCB),
    ("p", "lilac", 0xB890EE),
    ("q", "lavender", 0xDFC7FB),
]

# The only see-through keys: (key, name, colour, opacity out of 255).
VEILS = [
    ("%", "shadow", 0x2B1B3D, 72),
    (":", "faint shadow", 0x2B1B3D, 36),
    ("*", "gleam", 0xFFF1E8, 96),
]

# A material is four keys: outline, shade, body, light. Recolouring swaps one ramp for another.
LILAC = "VPpq"
RED = "MRrc"
PINK = "MKkj"
ORANGE = "NOoa"
YELLOW = "NYyz"
WOOD = "DNnt"
BREAD = "Nnts"
SAND = "ntsu"
BUSH = "FGgh"
GREEN = "Gghl"
TEAL = "FTem"
BLUE = "IBbC"
ICE = "BCfW"
IRON = "#234"
STONE = "2345"
WHITE = "24wW"

# The outline that `inked` draws beside each colour; beside any other it is ink.
OUTLINES = {"V": "Ppq", "M": "RrxcKkj", "N": "oaYyztUsuS", "D": "NnO", "F": "GgHhlTem", "I": "BbACfJL", "2": "45wW"}
