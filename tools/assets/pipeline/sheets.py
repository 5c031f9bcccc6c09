"""Labelled contact sheets, for looking the pictures over."""

from PIL import Image, ImageDraw

PAGE_WIDTH, PAGE_HEIGHT = 1500, 1300
GAP = 8
LABEL_HEIGHT = 12
LETTER_WIDTH = 6
PAPER, CANVAS, LETTERS = "#56627a", "#8fb08c", "white"


def write_sheets(folder, frames, scale):
    """Writes one or more pages for each source and gives their paths."""
    by_source = {}
    for frame in frames:
        by_source.setdefault(frame.source, {}).setdefault((frame.atlas, frame.group), []).append(frame.picture)
    folder.mkdir(parents=True, exist_ok=True)
    paths = []
    for source, groups in by_source.items():
        cards = [card for (_, label), pictures in groups.items() for card in _cards(label, pictures, scale)]
        for number, page in enumerate(_pages(cards), 1):
            paths.append(folder / f"{source}-{number}.png")
            page.save(paths[-1], compress_level=1)
    return paths


def _cards(label, pictures, scale):
    """An animation as strips of frames under its name, each frame on a patch that shows its full size."""
    step = max(picture.width for picture in pictures) * scale + 2
    height = max(picture.height for picture in pictures) * scale + LABEL_HEIGHT
    per_strip = max(PAGE_WIDTH // step, 1)
    label = label.replace("SpriteAnim_", "~")
    for start in range(0, len(pictures), per_strip):
        strip = pictures[start:start + per_strip]
        card = Image.new("RGB", (max(step * len(strip), LETTER_WIDTH * len(label)), height), PAPER)
        ImageDraw.Draw(card).text((0, 0), label, fill=LETTERS)
        for index, picture in enumerate(strip):
            image = picture.scaled(scale).image()
            patch = Image.alpha_composite(Image.new("RGBA", image.size, CANVAS), image)
            card.paste(patch, (index * step, LABEL_HEIGHT))
        yield card


def _pages(cards):
    placed, x, top, bottom = [], 0, 0, 0
    for card in cards:
        if x + card.width > PAGE_WIDTH:
            x, top = 0, bottom
        if placed and top + card.height > PAGE_HEIGHT:
            yield _page(placed)
            placed, x, top, bottom = [], 0, 0, 0
        placed.append((card, x, top))
        x, bottom = x + card.width + GAP, max(bottom, top + card.height + GAP)
    yield _page(placed)


def _page(placed):
    size = max(x + card.width for card, x, _ in placed), max(y + card.height for card, _, y in placed)
    page = Image.new("RGB", size, PAPER)
    for card, x, y in placed:
        page.paste(card, (x, y))
    return page
