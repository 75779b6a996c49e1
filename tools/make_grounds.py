#!/usr/bin/env python3
"""Writes the tiled scenery templates of the game scene into data/templates/.

    python3 tools/make_grounds.py            (from anywhere; writes into the repository)
    python3 tools/make_grounds.py OUT        (writes OUT/data/templates/ instead)

Every ground and background tile is a seamless 64 x 64 pixel sprite, 2 x 2 world units at
the atlas's 32 pixels a unit, so a surface is a grid of tiles laid edge to edge. A surface
is one object whose sprite set holds all its sprites, tiles first, so the frame handles one
object where it would otherwise handle thousands:

  GroundN.json      (N = 1..8) the scenery of stage N. Its stage template places it by
                    instance under the stage's "Ground" object, which scrolls it down.
                    Columns span the playfield's width (x -7..7); rows run from the bottom
                    of the screen when the stage starts (y -8) to the top of the screen when
                    the ground's origin reaches the mark where the stage is removed
                    (y 530 + 8), so the ground never shows an end. Each cell takes one of
                    the ground's tile variants "game/groundN", "game/groundN_1" .. by a hash
                    of the stage and the cell, so the grid never shows a repeat; over the
                    tiles lie the ground's set pieces ("game/groundN_<piece>"): pieces
                    named "<kind>_run<k>" are stacked end to end into runs down the stage
                    (rivers, canyons, pipes, the city's canal on its grid), "road", "wall"
                    and "hazard" cross the whole width, and the rest are strewn between
                    them without overlapping.
  BackgroundM.json  (M = 0, 1) the sky behind the grounds of stages 1-4 and 5-8, sprites
                    "game/background1" and "game/background2". It stands still, so it spans
                    the playfield's width and the screen's height (y -8..8).

Sorting layers of the game scene: 0 background, 1 ground (tiles at order -1, set pieces at
order 0, turrets at order 1), 2 ground explosions, 3 the star field, 5 and up the ship,
airborne objects and explosions, 8 the lives icons.

The set pieces' sizes come from assets/atlas.json, so run tools/build_assets.sh first when
the ground art changes. Change a size, a layer or a layout here and run the script again;
the templates are never edited by hand. Everything is placed by hashes of fixed numbers, so
the same art always gives the same templates. The standard library is all it needs.
"""

import json
import pathlib
import sys

TILE = 2  # world units a tile covers on each side
HALF_WIDTH = 7  # the playfield's half width (GameManager.BorderX)
SCREEN_BOTTOM = -8  # the camera shows y -8..8
SCREEN_TOP = 8
REMOVE_MARK = 530  # the ground's scroll distance at which its stage is removed
GROUND_TOP = REMOVE_MARK + SCREEN_TOP

GROUND_LAYER = 1
TILE_ORDER = -1
PIECE_ORDER = 0
BACKGROUND_LAYER = 0
VARIANTS = 6  # tiles per ground (GroundSprites::Variants)

BACKGROUNDS = [("Background0", "game/background1"), ("Background1", "game/background2")]

# Per ground: how often each tile variant shows (the plain tile first), the runs down the
# stage (kind, how many runs, pieces per run from .. to, the piece that caps a run's ends or
# None), the strips across it (piece, how many) and the strewn pieces with their weights.
GROUNDS = {
    1: {
        "tiles": [3, 2, 2, 2, 2, 2],
        "runs": [("river", 5, (4, 7), "lake")],
        "strips": [("road", 5)],
        "bridge": ("road", "river"),
        "strewn": {"wood0": 3, "wood1": 4, "farm0": 2, "farm1": 2, "village": 2, "lake": 1},
        "gap": (1, 4),
    },
    2: {
        "tiles": [3, 2, 2, 2, 2, 2],
        "runs": [("canyon", 3, (3, 6), "mesa1")],
        "strips": [("road", 3)],
        "strewn": {"mesa0": 3, "mesa1": 3, "dunes": 3, "oasis": 1, "ruins": 2, "crater": 2},
        "gap": (2, 6),
    },
    3: {
        "tiles": [3, 2, 2, 2, 2, 2],
        "runs": [("coast", 1, (69, 69), None)],
        "strips": [],
        "strewn": {"island": 2, "islet": 3, "reef": 3, "boat": 3},
        "gap": (2, 6),
    },
    4: {
        "tiles": [3, 2, 2, 2, 2, 2],
        "runs": [("crevasse", 4, (2, 4), "ridge")],
        "strips": [],
        "strewn": {"lake": 2, "wood0": 3, "wood1": 3, "ridge": 1.5, "cabins": 1},
        "gap": (2, 6),
    },
    5: {
        "tiles": [3, 3, 1, 1, 1, 1],
        "runs": [("canal", 1, (69, 69), None)],
        "grid": True,
        "strips": [],
        "blocks": {"towers": 3, "park": 2, "stadium": 1, "plaza": 2},
        "strewn": {},
        "gap": (6, 14),
    },
    6: {
        "tiles": [3, 2, 2, 2, 2, 2],
        "runs": [("lava", 5, (3, 6), "crater0")],
        "strips": [],
        "strewn": {"crater0": 2, "crater1": 3, "spires": 3, "ashfield": 3},
        "gap": (1, 4),
    },
    7: {
        "tiles": [3, 2, 2, 2, 2, 2],
        "runs": [("pipes", 3, (3, 7), "pad")],
        "strips": [("wall", 4), ("hazard", 4)],
        "strewn": {"hangar": 3, "pad": 1.5},
        "gap": (3, 8),
    },
    8: {
        "tiles": [4, 2, 2, 1, 2, 1],
        "runs": [("trunk", 4, (3, 6), "chip")],
        "strips": [],
        "strewn": {"chip": 2, "hive": 3, "pit": 3},
        "gap": (2, 7),
    },
}


def mix(*numbers):
    """A 32-bit hash of whole numbers: the same numbers always give the same value."""
    h = 0x811C9DC5
    for n in numbers:
        h = ((h ^ (n & 0xFFFFFFFF)) * 0x01000193) & 0xFFFFFFFF
        h ^= h >> 15
        h = (h * 0x2C1B3C6D) & 0xFFFFFFFF
        h ^= h >> 12
    return h


def unit(*numbers):
    """A number from 0 to 1 hashed from whole numbers."""
    return mix(*numbers) / 2**32


def pick(weights, *numbers):
    """A key of `weights` (a dict or a list of weights by index) chosen by hash."""
    items = list(weights.items()) if isinstance(weights, dict) else list(enumerate(weights))
    roll = unit(*numbers) * sum(w for _, w in items)
    for key, weight in items:
        roll -= weight
        if roll < 0:
            return key
    return items[-1][0]


def centres(low, high):
    """The centres of the tiles that cover [low, high] edge to edge from low."""
    count = -(-(high - low) // TILE)
    return [low + TILE // 2 + TILE * i for i in range(count)]


def sprite_entry(image, x, y, layer, order=None):
    """One sprite of a surface's sprite set, at (x, y) in the surface's frame."""
    description = {"image": image, "pos": [x, y], "layer": layer}
    if order is not None:
        description["order"] = order
    return description


def tile_pieces(image_of, layer, bottom, top, order=None):
    xs = centres(-HALF_WIDTH, HALF_WIDTH)
    return [
        sprite_entry(image_of(row, column), x, y, layer, order)
        for row, y in enumerate(centres(bottom, top))
        for column, x in enumerate(xs)
    ]


class Layout:
    """The set pieces of one ground, placed so that they do not overlap."""

    def __init__(self, ground, sizes, grid=False):
        self.ground = ground
        self.grid = grid  # whether runs keep to the tile grid
        self.sizes = sizes
        prefix = f"game/ground{ground}_"
        self.pieces = [name[len(prefix) :] for name in sizes if name.startswith(prefix)]
        self.taken = []  # (left, bottom, right, top) of everything placed
        self.entries = []

    def image(self, piece):
        return f"game/ground{self.ground}_{piece}"

    def size(self, piece):
        name = self.image(piece)
        if name not in self.sizes:
            raise SystemExit(f"make_grounds: {name} is not in the atlas; run tools/build_assets.sh")
        w, h = self.sizes[name]
        return w / 32, h / 32

    def free(self, box, margin=0.5):
        left, bottom, right, top = box
        return all(
            left >= r + margin or right <= l - margin or bottom >= t + margin or top <= b - margin
            for l, b, r, t in self.taken
        )

    def place(self, piece, x, y, flip=False, take=True):
        w, h = self.size(piece)
        if take:
            self.taken.append((x - w / 2, y - h / 2, x + w / 2, y + h / 2))
        description = sprite_entry(self.image(piece), round(x, 3), round(y, 3), GROUND_LAYER, PIECE_ORDER)
        if flip:
            description["flipX"] = True
        self.entries.append(description)

    def fits(self, piece, x, y):
        w, h = self.size(piece)
        return self.free((x - w / 2, y - h / 2, x + w / 2, y + h / 2))


def lay_strips(layout, strips, seed):
    rows = []
    for index, (piece, count) in enumerate(strips):
        for k in range(count):
            # Spread evenly along the stage, jittered, on a tile edge; each kind of strip
            # starts a little further up so two kinds never fall on one row.
            span = GROUND_TOP / count
            y = 2 * round((span * (k + 0.25 + 0.5 * unit(seed, index, k))) / 2) + 8 * index
            if y > GROUND_TOP - 4:
                continue
            layout.place(piece, 0, y)
            rows.append((piece, y))
    return rows


def lay_runs(layout, runs, seed):
    """Stacks run pieces into runs down the stage; returns (kind, x, bottom, top) of each."""
    laid = []
    for index, (kind, count, (shortest, longest), cap) in enumerate(runs):
        pieces = sorted(p for p in layout.pieces if p.startswith(kind + "_run"))
        w, h = layout.size(pieces[0])
        for k in range(count):
            length = shortest + int(unit(seed, index, k, 1) * (longest - shortest + 1))
            bottom = GROUND_TOP * k / count + (GROUND_TOP / count - length * h) * unit(seed, index, k, 2)
            bottom = max(SCREEN_BOTTOM, round(bottom * 2) / 2)
            if length * h >= GROUND_TOP - SCREEN_BOTTOM:
                bottom = SCREEN_BOTTOM  # a run the whole stage long
            span = HALF_WIDTH - w / 2 + w * 0.2
            x = round((2 * unit(seed, index, k, 3) - 1) * span * 2) / 2
            flip = kind != "coast" and unit(seed, index, k, 4) < 0.5
            if layout.grid:
                # On the street grid: down a column of blocks from a street.
                x = TILE * round(x / TILE * 0.6)
                bottom = SCREEN_BOTTOM + TILE * round((bottom - SCREEN_BOTTOM) / TILE)
            if kind == "coast":
                # A shore along the left of the playfield, the land toward the edge.
                x = -(HALF_WIDTH - w / 2 + 0.5)
            for i in range(length):
                piece = pieces[mix(seed, index, k, i) % len(pieces)]
                layout.place(piece, x, bottom + h * (i + 0.5), flip)
            top = bottom + length * h
            laid.append((kind, x, bottom, top))
            if cap:
                for end in (bottom, top):
                    layout.place(cap, x, end)
    return laid


def lay_bridges(layout, bridge, rows, laid):
    road, kind = bridge
    for piece, y in rows:
        if piece != road:
            continue
        for run, x, bottom, top in laid:
            if run == kind and bottom < y < top:
                # As wide as a run's piece, so it spans the river wherever it winds.
                layout.place("bridge", x, y, take=False)


def lay_blocks(layout, blocks, seed):
    """City squares that each cover two blocks by two, on the street grid."""
    y = 4
    k = 0
    while y < GROUND_TOP - 4:
        for column in range(3):
            if unit(seed, k, column, 7) < 0.45:
                continue
            x = -5 + 4 * column + 2 * (mix(seed, k, column, 8) % 2)
            piece = pick(blocks, seed, k, column, 9)
            if layout.fits(piece, x, y):
                layout.place(piece, x, y)
        k += 1
        y += 2 * (3 + mix(seed, k, 10) % 4)


def lay_strewn(layout, strewn, gap, seed):
    y = 2.0
    k = 0
    while y < GROUND_TOP and strewn:
        piece = pick(strewn, seed, k, 11)
        w, h = layout.size(piece)
        for attempt in range(6):
            span = HALF_WIDTH - w / 2 + 1
            x = (2 * unit(seed, k, attempt, 12) - 1) * span
            if layout.fits(piece, x, y + h / 2):
                layout.place(piece, round(x * 4) / 4, round((y + h / 2) * 4) / 4)
                break
        k += 1
        y += gap[0] + (gap[1] - gap[0]) * unit(seed, k, 13)


def ground_entries(ground, sizes):
    rules = GROUNDS[ground]
    seed = 1000 + ground
    layout = Layout(ground, sizes, rules.get("grid", False))
    rows = lay_strips(layout, rules["strips"], seed)
    laid = lay_runs(layout, rules["runs"], seed)
    if "bridge" in rules:
        lay_bridges(layout, rules["bridge"], rows, laid)
    if "blocks" in rules:
        lay_blocks(layout, rules["blocks"], seed)
    lay_strewn(layout, rules["strewn"], rules["gap"], seed)

    def image(row, column):
        variant = pick(rules["tiles"], seed, row, column)
        return f"game/ground{ground}" + (f"_{variant}" if variant else "")

    tiles = tile_pieces(image, GROUND_LAYER, SCREEN_BOTTOM, GROUND_TOP, TILE_ORDER)
    return tiles + layout.entries


def write_template(folder, name, entries):
    # One sprite a line keeps a grid of thousands of tiles readable and its diffs small.
    text = "\n".join(
        [
            "{",
            ' "object": {',
            f'  "name": {json.dumps(name)},',
            '  "components": [{"kind": "SpriteSet", "fields": {"pieces": [',
            ",\n".join("   " + json.dumps(e) for e in entries),
            "  ]}}]",
            " }",
            "}",
            "",
        ]
    )
    (folder / f"{name}.json").write_text(text)


def main():
    top = pathlib.Path(__file__).resolve().parent.parent
    folder = (pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else top) / "data" / "templates"
    folder.mkdir(parents=True, exist_ok=True)
    regions = json.loads((top / "assets" / "atlas.json").read_text())["regions"]
    sizes = {name: (r["w"], r["h"]) for name, r in regions.items()}
    for ground in GROUNDS:
        for variant in range(1, VARIANTS):
            if f"game/ground{ground}_{variant}" not in sizes:
                raise SystemExit(f"make_grounds: game/ground{ground}_{variant} is not in the atlas")
        write_template(folder, f"Ground{ground}", ground_entries(ground, sizes))
    for name, image in BACKGROUNDS:
        entries = tile_pieces(lambda row, column: image, BACKGROUND_LAYER, SCREEN_BOTTOM, SCREEN_TOP)
        write_template(folder, name, entries)


if __name__ == "__main__":
    main()
