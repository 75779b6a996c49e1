#!/usr/bin/env python3
"""Writes the eight stage templates of the game scene into data/templates/.

    python3 tools/make_stages.py            (from anywhere; writes into the repository)

A stage is authored here as a timetable: each wave and turret says when, in seconds after
the stage starts at the first stage's scroll speed, it reaches its line, and the script
works out where it sits on the stage's ground. A faster stage plays the same course in
less time. Everything rides under the stage's "Ground" object, which scrolls down from y 0:

  a wave from the front, left or right attaches to the sky at world y 7.5, so its spawner
  sits at 7.5 + BASE_SPEED x time; a wave from the back is carried through the screen and
  attaches at -7.5, so its spawner sits at -7.5 + BASE_SPEED x time; a turret comes on
  screen at 7.5 and sits a little above it, at 8 + BASE_SPEED x time.

The boss marker is placed by scroll, not by time: it reaches the top border when the
ground has scrolled BOSS_MARK, after the stage music has faded (from 490, five seconds) and
the boss music has started (at 510 or at the end of the fade, whichever is later), and
before the stage content is removed at 530.

StageN.json holds: the Ground object with its GroundManager (speed,
sideways rate, stage and boss music), the tiled scenery (template GroundN, written by
tools/make_grounds.py), the turrets, the wave spawners (template EnemySpawner with its
EnemyManager fields as overrides) and the boss marker (template BossMarker bringing BossN). Change a timetable here and run the script again; the
stage templates are never edited by hand. The standard library is all it needs.
"""

import json
import pathlib

FRONT_LINE = 7.5  # GameManager.BorderY: fronts and sides attach here
BACK_LINE = -7.5  # waves from behind attach here
TURRET_START = 8.0  # a turret waits just above the top of the playfield

BASE_SPEED = 3.0  # the scroll speed the timetables are written for
FADE_MARK = 490  # GroundManager: the scroll at which the stage music fades
BOSS_MARK = 516  # the scroll at which the marker brings the boss in
BOSS_MUSIC_MARK = 510  # GroundManager: the boss music starts here, once the fade is over
REMOVE_MARK = 530  # GroundManager: the stage content goes here
FADE_SECONDS = 5  # AudioManager: a fade from full volume at 0.2 a second

WIDTH_RATE = 0.7  # keeps the ground's edge off screen over the ship's whole move range
STAGE_MUSIC = 0
BOSS_MUSIC = 1

# (time, enemy template, direction, emerge position, count, interval, spawner x)
WAVES = [
    (6, "Enemy1", "Front", "Point", 5, 0.4, -3),
    (10, "Enemy1", "Front", "Point", 5, 0.4, 3),
    (14, "Enemy2", "Front", "Random", 4, 0.6, 0),
    (19, "Enemy3", "Front", "Point", 3, 0.5, 5),
    (23, "Enemy3", "Front", "Point", 3, 0.5, -5),
    (28, "Enemy5", "Left", "Point", 2, 1.0, 0),
    (31, "Enemy5", "Right", "Point", 2, 1.0, 0),
    (35, "Enemy4", "Front", "Random", 4, 0.5, 0),
    (40, "Enemy1", "Back", "Point", 4, 0.4, -2),
    (44, "Enemy2", "Back", "Random", 4, 0.6, 0),
    (49, "Enemy6", "Left", "Point", 3, 0.6, 0),
    (53, "Enemy6", "Right", "Point", 3, 0.6, 0),
    (58, "Enemy7", "Front", "Random", 3, 0.8, 0),
    (63, "Enemy8", "Front", "Random", 3, 1.0, 0),
    (69, "Enemy9", "Front", "Random", 3, 0.7, 0),
    (75, "Enemy9", "Back", "Random", 2, 0.8, 0),
    (80, "Enemy10", "Front", "Random", 4, 0.7, 0),
    (86, "Enemy10", "Left", "Point", 2, 0.8, 0),
    (88, "Enemy10", "Right", "Point", 2, 0.8, 0),
    (93, "Enemy4", "Left", "Point", 3, 0.5, 0),
    (96, "Enemy4", "Right", "Point", 3, 0.5, 0),
    (100, "Enemy3", "Back", "Point", 3, 0.5, 4),
    (105, "Enemy5", "Front", "Point", 1, 1.0, 0),
    (107, "Enemy5", "Back", "Point", 1, 1.0, 2),
    (111, "Enemy7", "Back", "Random", 3, 0.8, 0),
    (116, "Enemy6", "Front", "Random", 3, 0.6, 0),
    (121, "Enemy2", "Left", "Point", 3, 0.5, 0),
    (124, "Enemy2", "Right", "Point", 3, 0.5, 0),
    (128, "Enemy3", "Left", "Point", 2, 0.6, 0),
    (131, "Enemy3", "Right", "Point", 2, 0.6, 0),
    (135, "Enemy8", "Front", "Random", 2, 1.2, 0),
    (140, "Enemy1", "Front", "Random", 8, 0.3, 0),
    (146, "Enemy10", "Back", "Random", 2, 0.8, 0),
    (150, "Enemy9", "Front", "Point", 2, 0.7, -3),
]

# (time, turret template, x)
TURRETS = [
    (8, "Turret1", -4), (8, "Turret1", 4), (16, "Turret3", 0), (24, "Turret2", -3),
    (30, "Turret1", 5), (36, "Turret1", -5), (42, "Turret2", 3), (48, "Turret3", -2),
    (55, "Turret1", 2), (60, "Turret1", -4), (66, "Turret2", 0), (72, "Turret1", 5),
    (78, "Turret3", -5), (84, "Turret1", 1), (90, "Turret2", -3), (98, "Turret1", 4),
    (104, "Turret1", -1), (110, "Turret3", 3), (118, "Turret2", -4), (126, "Turret1", 0),
    (134, "Turret1", 5), (142, "Turret2", -2), (148, "Turret3", 2), (154, "Turret1", -5),
]

# Stage N: its scenery and scroll speed; later stages scroll faster.
STAGES = [(n, f"Ground{n}", round(3.0 + 0.2 * (n - 1), 2)) for n in range(1, 9)]


def number(value):
    """A position as the data shows it: whole numbers without a fraction."""
    rounded = round(value, 3)
    return int(rounded) if rounded == int(rounded) else rounded


def spawner(index, wave):
    time, template, direction, position, count, interval, x = wave
    line = BACK_LINE if direction == "Back" else FRONT_LINE
    return {
        "template": "EnemySpawner",
        "name": f"Wave{index:02d}",
        "pos": [number(x), number(line + BASE_SPEED * time)],
        "overrides": {
            "EnemyManager": {
                "_enemyTemplate": template,
                "_emergeDirection": direction,
                "_emergePosition": position,
                "_count": count,
                "_interval": interval,
            }
        },
    }


def turret(index, entry):
    time, template, x = entry
    return {
        "template": template,
        "name": f"Turret{index:02d}",
        "pos": [number(x), number(TURRET_START + BASE_SPEED * time)],
    }


def boss_marker(number_):
    return {
        "template": "BossMarker",
        "pos": [0, FRONT_LINE + BOSS_MARK],
        "overrides": {"BossManager": {"_bossTemplate": f"Boss{number_}"}},
    }


def stage_template(number_, ground, speed):
    name = f"Stage{number_}"
    children = [{"template": ground, "name": "Tiles"}]
    children += [turret(i, t) for i, t in enumerate(TURRETS, 1)]
    children += [spawner(i, w) for i, w in enumerate(WAVES, 1)]
    children.append(boss_marker(number_))
    manager = {
        "type": "GroundManager",
        "fields": {
            "_speed": speed,
            "_widthRate": WIDTH_RATE,
            "_musicNo": STAGE_MUSIC,
            "_bossMusicNo": BOSS_MUSIC,
        },
    }
    ground_object = {"name": "Ground", "behaviours": [manager], "children": children}
    return {"object": {"name": name, "children": [ground_object]}}


def write_template(folder, name, template):
    # One placed object a line keeps a long stage readable and its diffs small.
    root = template["object"]
    ground = root["children"][0]
    children = ",\n".join("     " + json.dumps(child) for child in ground["children"])
    text = "\n".join(
        [
            "{",
            ' "object": {',
            f'  "name": {json.dumps(root["name"])},',
            '  "children": [',
            "   {",
            '    "name": "Ground",',
            f'    "behaviours": [{json.dumps(ground["behaviours"][0])}],',
            '    "children": [',
            children,
            "    ]",
            "   }",
            "  ]",
            " }",
            "}",
            "",
        ]
    )
    (folder / f"{name}.json").write_text(text)


def check_course():
    """Every wave and turret must come before the music fades, or it is never seen, and
    every boss after its music has started and before its stage is removed."""
    for time, template, *_ in WAVES + TURRETS:
        if TURRET_START + BASE_SPEED * time >= FADE_MARK:
            raise SystemExit(f"{template} at {time} s comes after the fade mark")
    for number_, _, speed in STAGES:
        music = max(BOSS_MUSIC_MARK, FADE_MARK + FADE_SECONDS * speed)
        if not music < BOSS_MARK < REMOVE_MARK:
            raise SystemExit(f"Stage{number_}: the boss comes before its music at {music}")


def main():
    check_course()
    folder = pathlib.Path(__file__).resolve().parent.parent / "data" / "templates"
    for number_, ground, speed in STAGES:
        write_template(folder, f"Stage{number_}", stage_template(number_, ground, speed))


if __name__ == "__main__":
    main()
