"""The level map as the editor stores it: layers of cells and objects that name tiles of markers.tsx."""

from dataclasses import dataclass, field
from pathlib import Path
from xml.etree import ElementTree

ROOT = Path(__file__).resolve().parents[3]
MAPS = ROOT / "assets/maps"
TILE = 24

FLIP_X, FLIP_Y, FLIP_DIAGONAL = 0x80000000, 0x40000000, 0x20000000
ID_MASK = 0x0FFFFFFF

# Quarter turns clockwise as the editor stores them on a cell; a creature drawn facing down then faces
# left, up and right.
TURNS = {"down": 0, "left": FLIP_DIAGONAL | FLIP_X, "up": FLIP_X | FLIP_Y, "right": FLIP_DIAGONAL | FLIP_Y}


@dataclass
class Tile:
    gid: int
    width: int
    height: int


def marker_tiles():
    """The class name of every marker and its tile, from the shared tileset."""
    root = ElementTree.parse(MAPS / "markers.tsx").getroot()
    tiles = {}
    for tile in root.iter("tile"):
        image = tile.find("image")
        tiles[tile.get("type")] = Tile(int(tile.get("id")) + 1, int(image.get("width")), int(image.get("height")))
    return tiles


def class_names():
    return {tile.gid: name for name, tile in marker_tiles().items()}


@dataclass
class Cells:
    """A tile layer: a gid with its flips for each cell, 0 where it is empty."""

    name: str
    width: int
    height: int
    offset: tuple = (0, 0)
    cells: list = field(default_factory=list)
    attributes: dict = field(default_factory=dict)

    def __post_init__(self):
        if not self.cells:
            self.cells = [[0] * self.width for _ in range(self.height)]

    def put(self, column, row, gid):
        if 0 <= column < self.width and 0 <= row < self.height:
            self.cells[row][column] = gid

    def get(self, column, row):
        if 0 <= column < self.width and 0 <= row < self.height:
            return self.cells[row][column]
        return 0


@dataclass
class Thing:
    """An object: a tile object when it has a gid, else a plain marker of `kind`."""

    x: float
    y: float
    width: float
    height: float
    gid: int = 0
    kind: str = ""
    name: str = ""
    properties: dict = field(default_factory=dict)


@dataclass
class Objects:
    name: str
    things: list = field(default_factory=list)
    attributes: dict = field(default_factory=dict)


@dataclass
class LevelMap:
    width: int
    height: int
    properties: dict = field(default_factory=dict)
    layers: list = field(default_factory=list)

    def layer(self, name):
        return next((layer for layer in self.layers if layer.name == name), None)


def read(path):
    root = ElementTree.parse(path).getroot()
    level = LevelMap(int(root.get("width")), int(root.get("height")))
    properties = root.find("properties")
    for prop in properties if properties is not None else []:
        level.properties[prop.get("name")] = (prop.get("type", "string"), prop.get("value"))
    for node in root:
        attributes = {key: value for key, value in node.attrib.items() if key in ("locked", "opacity", "visible")}
        if node.tag == "layer":
            width, height = int(node.get("width")), int(node.get("height"))
            numbers = [int(cell) for cell in node.find("data").text.replace("\n", "").split(",")]
            cells = [numbers[row * width:(row + 1) * width] for row in range(height)]
            offset = (int(float(node.get("offsetx", 0))), int(float(node.get("offsety", 0))))
            level.layers.append(Cells(node.get("name"), width, height, offset, cells, attributes))
        elif node.tag == "objectgroup":
            group = Objects(node.get("name"), attributes=attributes)
            for thing in node.iter("object"):
                props = {p.get("name"): (p.get("type", "string"), p.get("value")) for p in thing.iter("property")}
                group.things.append(Thing(float(thing.get("x")), float(thing.get("y")), float(thing.get("width", 0)),
                                          float(thing.get("height", 0)), int(thing.get("gid", 0)),
                                          thing.get("type", thing.get("class", "")), thing.get("name", ""), props))
            level.layers.append(group)
    return level


def _number(value):
    return str(int(value)) if float(value).is_integer() else f"{value:g}"


def write(level, path):
    """Writes the map as the editor would, so that a later save in the editor changes little."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>']
    object_count = sum(len(layer.things) for layer in level.layers if isinstance(layer, Objects))
    lines.append(f'<map version="1.8" tiledversion="1.8.2" orientation="orthogonal" renderorder="right-down" '
                 f'width="{level.width}" height="{level.height}" tilewidth="{TILE}" tileheight="{TILE}" infinite="0" '
                 f'nextlayerid="{len(level.layers) + 1}" nextobjectid="{object_count + 1}">')
    if level.properties:
        lines.append(" <properties>")
        for name, (kind, value) in sorted(level.properties.items()):
            typed = "" if kind == "string" else f' type="{kind}"'
            lines.append(f'  <property name="{name}"{typed} value="{_escape(value)}"/>')
        lines.append(" </properties>")
    lines.append(' <tileset firstgid="1" source="markers.tsx"/>')
    object_id = 1
    for layer_id, layer in enumerate(level.layers, start=1):
        extra = "".join(f' {key}="{value}"' for key, value in layer.attributes.items())
        if isinstance(layer, Cells):
            offset = "" if layer.offset == (0, 0) else f' offsetx="{layer.offset[0]}" offsety="{layer.offset[1]}"'
            lines.append(f' <layer id="{layer_id}" name="{_escape(layer.name)}" width="{layer.width}" '
                         f'height="{layer.height}"{extra}{offset}>')
            rows = [",".join(str(cell) for cell in row) for row in layer.cells]
            lines.append('  <data encoding="csv">')
            lines.append(",\n".join(rows))
            lines.append("</data>")
            lines.append(" </layer>")
        else:
            lines.append(f' <objectgroup id="{layer_id}" name="{_escape(layer.name)}"{extra} draworder="index">')
            for thing in layer.things:
                attributes = [f'id="{object_id}"']
                if thing.name:
                    attributes.append(f'name="{_escape(thing.name)}"')
                if thing.kind and not thing.gid:
                    attributes.append(f'type="{_escape(thing.kind)}"')
                if thing.gid:
                    attributes.append(f'gid="{thing.gid}"')
                attributes += [f'x="{_number(thing.x)}"', f'y="{_number(thing.y)}"']
                if thing.width or thing.height:
                    attributes += [f'width="{_number(thing.width)}"', f'height="{_number(thing.height)}"']
                object_id += 1
                if not thing.properties:
                    lines.append(f'  <object {" ".join(attributes)}/>')
                    continue
                lines.append(f'  <object {" ".join(attributes)}>')
                lines.append("   <properties>")
                for name, (kind, value) in thing.properties.items():
                    typed = "" if kind == "string" else f' type="{kind}"'
                    lines.append(f'    <property name="{name}"{typed} value="{_escape(value)}"/>')
                lines.append("   </properties>")
                lines.append("  </object>")
            lines.append(" </objectgroup>")
    lines.append("</map>")
    Path(path).write_text("\n".join(lines) + "\n")


def _escape(text):
    return str(text).replace("&", "&amp;").replace('"', "&quot;").replace("<", "&lt;").replace(">", "&gt;")
