#!/usr/bin/env python3
"""Writes the tiled scenery templates of the game scene into data/templates/.

    python3 tools/make_grounds.py            (from anywhere; writes into the repository)

Every ground and background sprite is a seamless 64 x 64 pixel tile, 2 x 2 world units at
the atlas's 32 pixels a unit, so a surface is a grid of tile objects laid edge to edge:

  GroundN.json      (N = 1..8) the scenery of stage N, sprite "game/groundN". Its stage
                    template places it by instance under the stage's "Ground" object, which
                    scrolls it down. Columns span the playfield's width (x -7..7); rows run
                    from the bottom of the screen when the stage starts (y -8) to the top of
                    the screen when the ground's origin reaches the mark where the stage is
                    removed (y 530 + 8), so the ground never shows an end.
  BackgroundM.json  (M = 0, 1) the sky behind the grounds of stages 1-4 and 5-8, sprites
                    "game/background1" and "game/background2". It stands still, so it spans
                    the playfield's width and the screen's height (y -8..8).

Sorting layers of the game scene: 0 background, 1 ground tiles, 2 ground explosions, 3 the
star field, 5 and up the ship, airborne objects and explosions, 8 the lives icons.

Change a size or a layer here and run the script again; the templates are never edited by
hand. The standard library is all it needs.
"""

import json
import pathlib

TILE = 2  # world units a tile covers on each side
HALF_WIDTH = 7  # the playfield's half width (GameManager.BorderX)
SCREEN_BOTTOM = -8  # the camera shows y -8..8
SCREEN_TOP = 8
REMOVE_MARK = 530  # the ground's scroll distance at which its stage is removed

GROUND_LAYER = 1
BACKGROUND_LAYER = 0

GROUNDS = [(f"Ground{n}", f"game/ground{n}") for n in range(1, 9)]
BACKGROUNDS = [("Background0", "game/background1"), ("Background1", "game/background2")]


def centres(low, high):
    """The centres of the tiles that cover [low, high] edge to edge from low."""
    count = -(-(high - low) // TILE)
    return [low + TILE // 2 + TILE * i for i in range(count)]


def tile_lines(image, layer, bottom, top):
    xs = centres(-HALF_WIDTH, HALF_WIDTH)
    lines = []
    for row, y in enumerate(centres(bottom, top)):
        for column, x in enumerate(xs):
            tile = {
                "name": f"Tile_{row}_{column}",
                "pos": [x, y],
                "sprite": {"image": image, "layer": layer},
            }
            lines.append("   " + json.dumps(tile))
    return lines


def write_template(folder, name, lines):
    # One tile a line keeps a grid of thousands of tiles readable and its diffs small.
    text = "\n".join(
        [
            "{",
            ' "object": {',
            f'  "name": {json.dumps(name)},',
            '  "children": [',
            ",\n".join(lines),
            "  ]",
            " }",
            "}",
            "",
        ]
    )
    (folder / f"{name}.json").write_text(text)


def main():
    folder = pathlib.Path(__file__).resolve().parent.parent / "data" / "templates"
    for name, image in GROUNDS:
        lines = tile_lines(image, GROUND_LAYER, SCREEN_BOTTOM, REMOVE_MARK + SCREEN_TOP)
        write_template(folder, name, lines)
    for name, image in BACKGROUNDS:
        write_template(folder, name, tile_lines(image, BACKGROUND_LAYER, SCREEN_BOTTOM, SCREEN_TOP))


if __name__ == "__main__":
    main()
