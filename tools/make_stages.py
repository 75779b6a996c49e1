#!/usr/bin/env python3
"""Writes the eight stage templates of the game scene into data/templates/.

    python3 tools/make_stages.py            (from anywhere; writes into the repository)
    python3 tools/make_stages.py OUT        (writes OUT/data/templates/ instead)

Each stage has its own course, a timetable of phrases: a phrase is a small reusable figure
of waves, turrets or pylons (a column of fliers, a pincer from both sides, a battery of
turrets, a staggered line of them, a gate of pylons) laid at the second of the stage at which it begins. Times are
seconds at the stage's own scroll speed, so a timetable reads as the player meets it, and
the script works out where each piece sits on the stage's ground. Everything rides under
the stage's "Ground" object, which scrolls down from y 0:

  a wave from the front, left or right attaches to the sky at world y 7.5, so its spawner
  sits at 7.5 + speed x time; a wave from the back is carried through the screen and
  attaches at -7.5, so its spawner sits at -7.5 + speed x time; a turret or a pylon comes
  on screen at 7.5 and sits a little above it, at 8 + speed x time.

Pylons (template Pylon, tagged "Obstacle") are the armoured towers of the later grounds:
they stop the ship's shots and cost the ship a life when it touches one, so the script
keeps them out of the line of fire beneath every turret.

The boss marker is placed by scroll, not by time: it reaches the top border when the
ground has scrolled BOSS_MARK, after the stage music has faded (from 490, five seconds) and
the boss music has started (at 510 or at the end of the fade, whichever is later), and
before the stage content is removed at 530. The whole course must have come on screen by
the end of the fade, and its last piece no more than BOSS_LEAD seconds before the boss:
the last waves are fought while the stage music fades away, and the screen is never empty
for long before the boss arrives (tools/stage_stats.py measures that quiet stretch).

Music numbers: stages 1-2 play music 0, 3-4 music 2, 5-6 music 3, 7-8 music 4; the boss
music is 1, and 5 for the last boss.

The star field scrolls over every ground. Over the lit grounds (grass, desert, sea, snow,
city, the metal base) it shows at LIT_GROUND_STARS of its strength, so that its sparkles
are not taken for bullets at a glance; over the grounds of open space (stages 6 and 8) at
full strength. The script checks that the game scene's AudioManager
holds a clip for every number a stage asks for.

StageN.json holds: the Ground object with its GroundManager (speed, sideways rate, stage
and boss music), the tiled scenery (template GroundN, written by tools/make_grounds.py),
the pylons, the turrets, the wave spawners (template EnemySpawner with its EnemyManager
fields as overrides) and the boss marker (template BossMarker bringing BossN). Change a
timetable here and run the script again; the stage templates are never edited by hand.
The standard library is all it needs.
"""

import json
import pathlib
import sys
from typing import NamedTuple

FRONT_LINE = 7.5  # GameManager.BorderY: fronts and sides attach here
BACK_LINE = -7.5  # waves from behind attach here
TURRET_START = 8.0  # a turret waits just above the top of the playfield

FADE_MARK = 490  # GroundManager: the scroll at which the stage music fades
BOSS_MARK = 516  # the scroll at which the marker brings the boss in
BOSS_MUSIC_MARK = 510  # GroundManager: the boss music starts here, once the fade is over
REMOVE_MARK = 530  # GroundManager: the stage content goes here
FADE_SECONDS = 5  # AudioManager: a fade from full volume at 0.2 a second
BOSS_LEAD = 7  # seconds: the last piece of a course comes at most this long before the boss,
# so that the screen never stands empty for eight seconds however fast its waves are shot down

WIDTH_RATE = 0.7  # keeps the ground's edge off screen over the ship's whole move range
TURRET_REACH = 5.5  # turrets stay where the ship, at most 3.5 from the middle, gets under
PYLON_SHADOW = 2.0  # a pylon this near a turret's x would stop the shots aimed up at it
SCREEN_HEIGHT = 15  # world units from the bottom border to the top one
LIT_GROUND_STARS = 0.35  # GroundManager._starBrightness over a lit ground
SPACE_STAGES = {6, 8}  # grounds of open space, under the star field at full strength

REPO = pathlib.Path(__file__).resolve().parent.parent


class Wave(NamedTuple):
    time: float
    template: str
    direction: str  # Front, Back, Left, Right
    position: str  # Point, Random
    count: int
    interval: float
    x: float = 0


class Turret(NamedTuple):
    time: float
    template: str
    x: float


class Pylon(NamedTuple):
    time: float
    x: float
    template: str = "Pylon"


class Stage(NamedTuple):
    number: int
    speed: float
    music: int
    boss_music: int
    course: list  # (second, phrase) pairs


# Phrases: each gives its pieces with times counted from the phrase's own start.


def column(kind, x, count=5, interval=0.5):
    """A file of fliers from the top at x, one after another."""
    return [Wave(0, kind, "Front", "Point", count, interval, x)]


def twin(kind, x, count=4, interval=0.5, gap=1.5):
    """Two files from the top at -x and then +x, `gap` seconds apart."""
    return [
        Wave(0, kind, "Front", "Point", count, interval, -x),
        Wave(gap, kind, "Front", "Point", count, interval, x),
    ]


def scatter(kind, count=4, interval=0.8):
    """Fliers from the top, each at a random x."""
    return [Wave(0, kind, "Front", "Random", count, interval)]


def flank(kind, side, count=2, interval=1.0):
    """Fliers from one side border, each at a random height."""
    return [Wave(0, kind, side, "Point", count, interval)]


def pincer(kind, count=2, interval=1.0, gap=2.0):
    """Fliers from the left border, then from the right `gap` seconds later."""
    return flank(kind, "Left", count, interval) + [
        w._replace(time=gap) for w in flank(kind, "Right", count, interval)
    ]


def rear(kind, count=3, interval=0.6, x=None):
    """Fliers from behind the ship: from one point, or each at a random x."""
    if x is None:
        return [Wave(0, kind, "Back", "Random", count, interval)]
    return [Wave(0, kind, "Back", "Point", count, interval, x)]


def battery(kind, *xs):
    """Turrets side by side on one line of the ground."""
    return [Turret(0, kind, x) for x in xs]


def stagger(kind, xs, step=1.0):
    """Turrets one after another along the ground, `step` seconds apart."""
    return [Turret(i * step, kind, x) for i, x in enumerate(xs)]


def gate(*xs):
    """Pylons side by side on one line of the ground, to fly between."""
    return [Pylon(0, x) for x in xs]


def slalom(xs, step=1.0):
    """Pylons one after another along the ground, `step` seconds apart, to weave between."""
    return [Pylon(i * step, x) for i, x in enumerate(xs)]


# The eight courses. Stage 1 teaches: fliers that come straight, a crawler, many bunkers
# that do not fire, so the tenth, twentieth and thirtieth turret bring the booster, the
# rapid fire and the first pods. From there each stage adds kinds and sides, scrolls faster
# and packs its phrases closer; from stage 5 on, pylons stand in the way to fly around.

STAGES = [
    Stage(
        1,
        3.0,
        0,
        1,
        [
            (6, battery("Turret3", -4, 4)),
            (8, column("Enemy1", 5, 4, 0.7)),
            (13, battery("Turret3", 0)),
            (15, column("Enemy1", -5, 4, 0.7)),
            (19, battery("Turret1", -3)),
            (22, scatter("Enemy2", 3, 1.0)),
            (25, battery("Turret1", 4)),
            (28, twin("Enemy1", 3, 4, 0.6, 2.0)),
            (31, battery("Turret3", -2)),
            (37, battery("Turret1", 1)),
            (39, scatter("Enemy2", 4, 0.9)),
            (43, battery("Turret3", 4)),
            (46, column("Enemy1", 0, 6, 0.5)),
            (49, battery("Turret1", -4)),
            (52, flank("Enemy5", "Left", 1)),
            (55, battery("Turret3", 2)),
            (58, stagger("Turret3", [4, 1, -2], 1.5)),
            (64, twin("Enemy2", 3, 3, 0.8, 2.0)),
            (67, battery("Turret1", 3)),
            (71, scatter("Enemy1", 6, 0.6)),
            (74, battery("Turret3", -3, 3)),
            (79, flank("Enemy5", "Right", 1)),
            (82, battery("Turret1", -1)),
            (86, twin("Enemy1", 4, 5, 0.5, 1.5)),
            (90, stagger("Turret3", [-5, -2, 1, 4], 1.5)),
            (97, scatter("Enemy2", 5, 0.8)),
            (100, battery("Turret1", 4)),
            (104, column("Enemy5", 0, 1)),
            (107, battery("Turret3", -4, 0)),
            (112, twin("Enemy2", 4, 3, 0.7, 1.5)),
            (115, battery("Turret1", -3, 3)),
            (120, scatter("Enemy1", 8, 0.5)),
            (124, stagger("Turret3", [3, 0, -3], 1.5)),
            (130, pincer("Enemy5", 1, 1.0, 3.0)),
            (134, battery("Turret1", 0)),
            (138, twin("Enemy1", 2, 5, 0.5, 1.0)),
            (142, battery("Turret3", -4, 4)),
            (146, scatter("Enemy2", 5, 0.7)),
            (150, battery("Turret1", -2, 2)),
            (154, twin("Enemy1", 3, 4, 0.6, 1.5)),
            (157, battery("Turret3", 0)),
            (160, scatter("Enemy2", 4, 0.8)),
            (165, column("Enemy1", -2, 4, 0.6)),
        ],
    ),
    Stage(
        2,
        3.2,
        0,
        1,
        [
            (3, battery("Turret1", -3, 3)),
            (5, column("Enemy1", -3, 5, 0.5)),
            (9, column("Enemy3", 4, 3, 0.6)),
            (12, battery("Turret3", 0)),
            (14, column("Enemy3", -4, 3, 0.6)),
            (18, stagger("Turret1", [-4, -1, 2], 1.2)),
            (20, scatter("Enemy2", 4, 0.7)),
            (25, scatter("Enemy4", 3, 1.0)),
            (28, battery("Turret2", 0)),
            (31, twin("Enemy1", 3, 5, 0.5, 1.5)),
            (35, battery("Turret3", -4, 4)),
            (38, rear("Enemy1", 4, 0.5, -2)),
            (42, battery("Turret1", 2)),
            (44, pincer("Enemy3", 2, 0.8, 2.5)),
            (50, stagger("Turret1", [4, 1, -2, -5], 1.0)),
            (52, flank("Enemy5", "Left", 1)),
            (57, scatter("Enemy4", 3, 1.0)),
            (60, battery("Turret2", -3)),
            (63, twin("Enemy2", 3, 3, 0.7, 1.5)),
            (67, battery("Turret3", 3, 0)),
            (70, column("Enemy3", 0, 4, 0.6)),
            (74, battery("Turret1", -4, 4)),
            (77, rear("Enemy2", 3, 0.8)),
            (81, pincer("Enemy4", 2, 0.8, 2.0)),
            (85, battery("Turret2", 3)),
            (88, scatter("Enemy1", 8, 0.4)),
            (92, stagger("Turret3", [-3, 0, 3], 1.0)),
            (95, column("Enemy5", 3, 1)),
            (99, battery("Turret1", -2, 2)),
            (102, twin("Enemy3", 4, 3, 0.6, 2.0)),
            (107, battery("Turret2", -4)),
            (110, scatter("Enemy4", 4, 0.8)),
            (114, stagger("Turret1", [-5, -2, 1, 4], 0.8)),
            (117, column("Enemy3", 3, 2, 0.8)),
            (121, twin("Enemy1", 2, 6, 0.4, 1.0)),
            (125, battery("Turret3", -4, 4)),
            (128, pincer("Enemy2", 3, 0.6, 1.5)),
            (132, battery("Turret2", 0)),
            (135, scatter("Enemy3", 4, 0.8)),
            (139, battery("Turret1", -3, 3)),
            (143, twin("Enemy1", 3, 4, 0.5, 1.0)),
            (146, battery("Turret3", 0)),
            (150, scatter("Enemy2", 4, 0.7)),
            (153, column("Enemy3", 3, 3, 0.6)),
            (155, column("Enemy1", -3, 4, 0.4)),
        ],
    ),
    Stage(
        3,
        3.4,
        2,
        1,
        [
            (3, battery("Turret1", -4, 0, 4)),
            (5, twin("Enemy1", 3, 5, 0.45, 1.0)),
            (10, scatter("Enemy6", 3, 1.0)),
            (13, battery("Turret2", -2)),
            (15, column("Enemy7", 3, 3, 0.8)),
            (19, stagger("Turret3", [4, 1, -2], 1.0)),
            (21, pincer("Enemy6", 2, 0.8, 1.5)),
            (26, battery("Turret2", 3)),
            (28, column("Enemy3", -4, 4, 0.5)),
            (31, rear("Enemy1", 5, 0.4, 2)),
            (34, stagger("Turret1", [-5, -2, 1, 4], 0.8)),
            (36, scatter("Enemy4", 4, 0.7)),
            (41, twin("Enemy7", 3, 3, 0.8, 2.0)),
            (45, battery("Turret2", -3, 3)),
            (48, flank("Enemy5", "Right", 1)),
            (50, scatter("Enemy6", 4, 0.7)),
            (54, battery("Turret3", 0)),
            (56, rear("Enemy7", 2, 1.0)),
            (60, stagger("Turret1", [4, 2, 0, -2, -4], 0.7)),
            (62, pincer("Enemy4", 2, 0.7, 1.5)),
            (67, twin("Enemy3", 4, 3, 0.6, 1.5)),
            (71, battery("Turret2", 0)),
            (73, scatter("Enemy1", 10, 0.35)),
            (77, battery("Turret3", -4, 4)),
            (80, column("Enemy7", 0, 4, 0.7)),
            (84, stagger("Turret1", [-4, -1, 2, 5], 0.8)),
            (86, pincer("Enemy6", 3, 0.6, 1.5)),
            (91, battery("Turret2", -3, 3)),
            (93, column("Enemy5", -3, 1)),
            (96, scatter("Enemy4", 5, 0.6)),
            (100, battery("Turret3", 2, -2)),
            (102, rear("Enemy1", 4, 0.5, -3)),
            (106, twin("Enemy7", 4, 3, 0.7, 1.0)),
            (110, battery("Turret1", -4, 0, 4)),
            (112, scatter("Enemy6", 5, 0.6)),
            (117, battery("Turret2", 0)),
            (119, twin("Enemy1", 2, 6, 0.35, 1.0)),
            (123, stagger("Turret3", [-3, 0, 3], 1.0)),
            (126, pincer("Enemy3", 2, 0.7, 1.5)),
            (130, column("Enemy7", -3, 3, 0.8)),
            (134, battery("Turret1", 0)),
            (137, twin("Enemy1", 3, 4, 0.4, 1.0)),
            (141, scatter("Enemy6", 3, 0.8)),
            (144, twin("Enemy1", 2, 4, 0.4, 1.0)),
        ],
    ),
    Stage(
        4,
        3.5,
        2,
        1,
        [
            (3, battery("Turret2", -3, 3)),
            (5, scatter("Enemy2", 5, 0.6)),
            (9, column("Enemy8", 0, 2, 1.2)),
            (12, stagger("Turret1", [-4, -1, 2, 5], 0.8)),
            (14, pincer("Enemy6", 3, 0.6, 1.5)),
            (19, twin("Enemy7", 3, 3, 0.7, 1.5)),
            (22, battery("Turret3", 0)),
            (24, scatter("Enemy4", 5, 0.6)),
            (28, battery("Turret2", -4, 4)),
            (30, rear("Enemy2", 3, 0.7)),
            (34, column("Enemy5", 3, 1)),
            (36, stagger("Turret1", [4, 1, -2, -5], 0.7)),
            (38, scatter("Enemy8", 2, 1.5)),
            (43, twin("Enemy2", 4, 4, 0.5, 1.0)),
            (46, battery("Turret3", -3, 3)),
            (48, pincer("Enemy4", 2, 0.6, 1.5)),
            (53, battery("Turret2", 0)),
            (55, rear("Enemy7", 3, 0.8)),
            (59, scatter("Enemy6", 6, 0.5)),
            (62, stagger("Turret1", [-5, -3, -1, 1, 3, 5], 0.5)),
            (65, column("Enemy8", -3, 2, 1.0)),
            (67, column("Enemy8", 3, 2, 1.0)),
            (71, battery("Turret2", -3, 3)),
            (73, pincer("Enemy5", 1, 1.0, 2.5)),
            (78, scatter("Enemy7", 4, 0.8)),
            (81, battery("Turret3", 0, -4, 4)),
            (83, twin("Enemy4", 3, 3, 0.6, 1.5)),
            (88, rear("Enemy2", 4, 0.6)),
            (91, battery("Turret2", 2)),
            (93, scatter("Enemy8", 3, 1.0)),
            (97, stagger("Turret1", [-4, -2, 0, 2, 4], 0.6)),
            (99, pincer("Enemy6", 3, 0.5, 1.2)),
            (104, twin("Enemy7", 4, 3, 0.7, 1.0)),
            (107, battery("Turret2", -4, 4)),
            (110, scatter("Enemy2", 6, 0.5)),
            (114, battery("Turret3", -2, 2)),
            (116, column("Enemy5", -2, 1)),
            (119, scatter("Enemy4", 5, 0.5)),
            (123, battery("Turret1", -3, 0, 3)),
            (127, twin("Enemy7", 3, 3, 0.7, 1.0)),
            (130, battery("Turret2", 0)),
            (133, scatter("Enemy6", 4, 0.6)),
            (137, column("Enemy2", 0, 5, 0.5)),
            (140, scatter("Enemy6", 3, 0.7)),
            (141, column("Enemy7", -3, 3, 0.7)),
        ],
    ),
    Stage(
        5,
        3.7,
        3,
        1,
        [
            (3, stagger("Turret1", [-4, -1, 2, 5], 0.6)),
            (4, scatter("Enemy9", 3, 0.9)),
            (8, twin("Enemy7", 3, 3, 0.6, 1.0)),
            (12, battery("Turret2", -3, 3)),
            (14, column("Enemy3", 4, 4, 0.5)),
            (17, column("Enemy3", -4, 4, 0.5)),
            (21, battery("Turret3", 0)),
            (22, rear("Enemy9", 3, 0.8)),
            (24, gate(0)),
            (26, scatter("Enemy8", 3, 1.0)),
            (29, stagger("Turret1", [5, 3, 1, -1, -3, -5], 0.5)),
            (31, twin("Enemy1", 3, 6, 0.35, 0.8)),
            (35, pincer("Enemy3", 3, 0.6, 1.2)),
            (39, battery("Turret2", 0, -4)),
            (41, scatter("Enemy9", 4, 0.7)),
            (45, rear("Enemy7", 3, 0.7)),
            (48, battery("Turret3", 3, -3)),
            (50, column("Enemy8", 0, 3, 0.8)),
            (53, gate(-4, 0)),
            (54, flank("Enemy5", "Left", 2, 1.5)),
            (57, battery("Turret2", 4)),
            (59, scatter("Enemy7", 5, 0.6)),
            (63, stagger("Turret1", [-4, -2, 0, 2, 4], 0.5)),
            (65, rear("Enemy3", 3, 0.6, -3)),
            (69, scatter("Enemy9", 5, 0.6)),
            (72, battery("Turret2", -3, 3)),
            (74, twin("Enemy8", 3, 2, 0.8, 1.5)),
            (78, rear("Enemy1", 6, 0.35, 2)),
            (81, battery("Turret3", 0, 4, -4)),
            (83, scatter("Enemy3", 5, 0.6)),
            (84, slalom([-4, 4], 1.2)),
            (87, battery("Turret2", 0)),
            (89, twin("Enemy7", 4, 4, 0.6, 1.0)),
            (93, stagger("Turret1", [5, 2, -1, -4], 0.5)),
            (95, pincer("Enemy8", 1, 1.0, 1.5)),
            (99, rear("Enemy9", 4, 0.6)),
            (102, battery("Turret2", -4, 4)),
            (104, column("Enemy5", 0, 1)),
            (107, scatter("Enemy9", 6, 0.5)),
            (110, gate(0)),
            (111, battery("Turret3", -2, 2)),
            (113, twin("Enemy3", 3, 4, 0.5, 1.0)),
            (117, battery("Turret1", -4, 0, 4)),
            (120, scatter("Enemy9", 4, 0.7)),
            (123, battery("Turret3", -3, 3)),
            (126, twin("Enemy7", 3, 3, 0.6, 1.0)),
            (130, scatter("Enemy3", 4, 0.6)),
            (132, column("Enemy9", 0, 3, 0.6)),
            (133, battery("Turret3", -2, 2)),
        ],
    ),
    Stage(
        6,
        3.8,
        3,
        1,
        [
            (3, battery("Turret2", -3, 3)),
            (4, scatter("Enemy10", 3, 1.0)),
            (8, pincer("Enemy6", 3, 0.5, 1.2)),
            (12, stagger("Turret1", [-5, -2, 1, 4], 0.5)),
            (14, scatter("Enemy9", 4, 0.7)),
            (16, gate(-4, 4)),
            (18, twin("Enemy2", 4, 5, 0.4, 1.0)),
            (21, battery("Turret3", 0, -4, 4)),
            (23, pincer("Enemy10", 2, 0.8, 1.5)),
            (28, rear("Enemy9", 3, 0.7)),
            (30, battery("Turret2", 0)),
            (32, scatter("Enemy4", 6, 0.5)),
            (36, stagger("Turret1", [4, 2, 0, -2, -4], 0.5)),
            (38, flank("Enemy5", "Right", 2, 1.5)),
            (40, slalom([0, 0], 0.8)),
            (42, scatter("Enemy6", 6, 0.5)),
            (45, battery("Turret2", -4, 4)),
            (47, rear("Enemy10", 3, 0.8)),
            (51, twin("Enemy9", 3, 3, 0.6, 1.0)),
            (54, battery("Turret3", -2, 2)),
            (56, pincer("Enemy4", 3, 0.5, 1.0)),
            (60, stagger("Turret1", [-5, -3, -1, 1, 3, 5], 0.4)),
            (61, scatter("Enemy10", 4, 0.7)),
            (64, slalom([4, -4, 0], 1.0)),
            (66, rear("Enemy2", 5, 0.5)),
            (69, battery("Turret2", -3, 3)),
            (71, column("Enemy5", 0, 1)),
            (73, pincer("Enemy6", 3, 0.5, 1.0)),
            (77, scatter("Enemy9", 6, 0.5)),
            (80, battery("Turret3", 0, 4, -4)),
            (82, twin("Enemy10", 3, 3, 0.7, 1.0)),
            (86, scatter("Enemy4", 6, 0.5)),
            (89, battery("Turret2", 0, -4)),
            (91, rear("Enemy9", 4, 0.6)),
            (91, gate(0)),
            (95, stagger("Turret1", [4, 1, -2, -5], 0.5)),
            (96, pincer("Enemy10", 2, 0.7, 1.0)),
            (100, scatter("Enemy2", 6, 0.5)),
            (104, battery("Turret2", -3, 3)),
            (106, scatter("Enemy6", 6, 0.45)),
            (108, gate(0)),
            (110, battery("Turret3", -2, 2)),
            (112, twin("Enemy9", 3, 3, 0.5, 1.0)),
            (115, battery("Turret1", -4, 0, 4)),
            (118, scatter("Enemy10", 3, 0.8)),
            (121, battery("Turret2", 0)),
            (123, pincer("Enemy6", 2, 0.6, 1.2)),
            (126, scatter("Enemy2", 5, 0.5)),
            (128, twin("Enemy9", 3, 3, 0.5, 0.8)),
        ],
    ),
    Stage(
        7,
        4.0,
        4,
        1,
        [
            (3, stagger("Turret2", [-4, 0, 4], 0.8)),
            (4, twin("Enemy7", 3, 4, 0.6, 1.0)),
            (8, pincer("Enemy8", 1, 1.0, 1.2)),
            (11, stagger("Turret1", [5, 3, 1, -1, -3, -5], 0.4)),
            (13, scatter("Enemy10", 4, 0.7)),
            (17, rear("Enemy9", 4, 0.6)),
            (17, gate(0)),
            (20, battery("Turret3", -3, 3)),
            (21, column("Enemy3", 4, 4, 0.45)),
            (24, column("Enemy3", -4, 4, 0.45)),
            (27, battery("Turret2", 0, -4, 4)),
            (29, flank("Enemy5", "Left", 2, 1.2)),
            (32, scatter("Enemy8", 3, 0.8)),
            (36, stagger("Turret1", [-4, -2, 0, 2, 4], 0.4)),
            (37, pincer("Enemy6", 3, 0.45, 1.0)),
            (41, rear("Enemy7", 3, 0.6)),
            (41, slalom([0, 0], 0.8)),
            (44, battery("Turret2", -3, 3)),
            (46, scatter("Enemy9", 6, 0.5)),
            (50, pincer("Enemy10", 2, 0.6, 1.0)),
            (53, battery("Turret3", 0, -4, 4)),
            (55, twin("Enemy8", 3, 2, 0.8, 1.0)),
            (59, rear("Enemy3", 3, 0.5, 3)),
            (62, stagger("Turret2", [4, 0, -4], 0.6)),
            (64, scatter("Enemy7", 6, 0.5)),
            (66, slalom([0, 0], 0.8)),
            (68, column("Enemy5", -3, 1)),
            (69, column("Enemy5", 3, 1)),
            (72, stagger("Turret1", [-5, -3, -1, 1, 3, 5], 0.4)),
            (73, pincer("Enemy3", 3, 0.5, 1.0)),
            (77, rear("Enemy10", 3, 0.6)),
            (80, battery("Turret2", -2, 2)),
            (82, scatter("Enemy6", 7, 0.4)),
            (84, gate(-4, 4)),
            (86, twin("Enemy9", 4, 3, 0.5, 0.8)),
            (89, battery("Turret3", -4, 0, 4)),
            (91, scatter("Enemy8", 4, 0.7)),
            (95, rear("Enemy7", 4, 0.5)),
            (98, battery("Turret2", -4, 0, 4)),
            (100, pincer("Enemy10", 3, 0.5, 1.0)),
            (102, gate(0)),
            (104, scatter("Enemy3", 6, 0.45)),
            (107, battery("Turret1", -3, 3)),
            (110, twin("Enemy9", 3, 3, 0.5, 0.8)),
            (113, battery("Turret3", -4, 4)),
            (116, scatter("Enemy8", 3, 0.8)),
            (120, scatter("Enemy10", 4, 0.6)),
            (122, battery("Turret1", -2, 2)),
        ],
    ),
    Stage(
        8,
        4.2,
        4,
        5,
        [
            (3, stagger("Turret2", [-4, 4, 0], 0.6)),
            (4, scatter("Enemy10", 4, 0.6)),
            (8, twin("Enemy1", 3, 6, 0.3, 0.6)),
            (11, stagger("Turret1", [-5, -3, -1, 1, 3, 5], 0.35)),
            (12, pincer("Enemy8", 2, 0.8, 1.0)),
            (14, slalom([0, 0], 0.7)),
            (16, scatter("Enemy2", 6, 0.4)),
            (19, battery("Turret3", -3, 3)),
            (20, rear("Enemy9", 4, 0.5)),
            (23, twin("Enemy3", 4, 4, 0.45, 0.8)),
            (26, battery("Turret2", -4, 0, 4)),
            (28, scatter("Enemy4", 6, 0.45)),
            (30, gate(0)),
            (31, pincer("Enemy6", 4, 0.4, 0.8)),
            (34, stagger("Turret1", [4, 2, 0, -2, -4], 0.35)),
            (35, flank("Enemy5", "Right", 2, 1.0)),
            (38, scatter("Enemy7", 6, 0.45)),
            (41, battery("Turret2", -3, 3)),
            (42, rear("Enemy10", 4, 0.5)),
            (46, twin("Enemy8", 3, 2, 0.7, 0.8)),
            (49, battery("Turret3", 0, -4, 4)),
            (50, scatter("Enemy9", 7, 0.4)),
            (52, slalom([4, 0], 0.9)),
            (54, pincer("Enemy3", 3, 0.45, 0.8)),
            (57, stagger("Turret2", [-4, 0, 4], 0.5)),
            (58, rear("Enemy1", 8, 0.3, -2)),
            (62, scatter("Enemy6", 7, 0.4)),
            (65, column("Enemy5", 0, 2, 1.5)),
            (67, stagger("Turret1", [-5, -3, -1, 1, 3, 5], 0.35)),
            (68, pincer("Enemy10", 3, 0.5, 0.8)),
            (71, slalom([-4, 4, 0], 0.9)),
            (72, twin("Enemy7", 4, 3, 0.5, 0.8)),
            (75, battery("Turret2", -2, 2)),
            (76, rear("Enemy2", 5, 0.4)),
            (80, scatter("Enemy8", 4, 0.6)),
            (83, battery("Turret3", -4, 0, 4)),
            (84, pincer("Enemy4", 3, 0.45, 0.8)),
            (88, scatter("Enemy9", 7, 0.4)),
            (91, stagger("Turret2", [4, 0, -4], 0.5)),
            (92, rear("Enemy7", 4, 0.5)),
            (94, slalom([0, -4, 4], 0.8)),
            (96, scatter("Enemy10", 6, 0.45)),
            (100, battery("Turret1", -4, 0, 4)),
            (101, twin("Enemy3", 3, 4, 0.4, 0.6)),
            (105, battery("Turret3", -2, 2)),
            (108, scatter("Enemy9", 5, 0.5)),
            (111, battery("Turret2", -4, 0, 4)),
            (113, pincer("Enemy10", 2, 0.6, 0.8)),
            (114, scatter("Enemy6", 4, 0.4)),
            (116, battery("Turret1", -3, 3)),
        ],
    ),
]


def number(value):
    """A position as the data shows it: whole numbers without a fraction."""
    rounded = round(value, 3)
    return int(rounded) if rounded == int(rounded) else rounded


def laid(stage):
    """The stage's waves, turrets and pylons with their phrase times made absolute, each
    kind by time."""
    pieces = [p._replace(time=at + p.time) for at, phrase in stage.course for p in phrase]
    pieces.sort(key=lambda p: p.time)
    return tuple([p for p in pieces if isinstance(p, kind)] for kind in (Wave, Turret, Pylon))


def spawner(index, wave, speed):
    line = BACK_LINE if wave.direction == "Back" else FRONT_LINE
    return {
        "template": "EnemySpawner",
        "name": f"Wave{index:02d}",
        "pos": [number(wave.x), number(line + speed * wave.time)],
        "overrides": {
            "EnemyManager": {
                "_enemyTemplate": wave.template,
                "_emergeDirection": wave.direction,
                "_emergePosition": wave.position,
                "_count": wave.count,
                "_interval": wave.interval,
            }
        },
    }


def standing(name, index, entry, speed):
    """A turret or a pylon: it stands on the ground and comes on screen at its time."""
    return {
        "template": entry.template,
        "name": f"{name}{index:02d}",
        "pos": [number(entry.x), number(TURRET_START + speed * entry.time)],
    }


def boss_marker(number_):
    return {
        "template": "BossMarker",
        "pos": [0, FRONT_LINE + BOSS_MARK],
        "overrides": {"BossManager": {"_bossTemplate": f"Boss{number_}"}},
    }


def music_clip_count():
    """How many music clips the game scene's AudioManager holds."""
    scene = json.loads((REPO / "data" / "scenes" / "GameScene.json").read_text())
    pending = list(scene["objects"])
    while pending:
        obj = pending.pop()
        for behaviour in obj.get("behaviours", []):
            if behaviour["type"] == "AudioManager":
                return len(behaviour["fields"]["_loopAudioClips"])
        pending += obj.get("children", [])
    raise SystemExit("GameScene has no AudioManager")


def stage_template(stage):
    waves, turrets, pylons = laid(stage)
    children = [{"template": f"Ground{stage.number}", "name": "Tiles"}]
    children += [standing("Pylon", i, p, stage.speed) for i, p in enumerate(pylons, 1)]
    children += [standing("Turret", i, t, stage.speed) for i, t in enumerate(turrets, 1)]
    children += [spawner(i, w, stage.speed) for i, w in enumerate(waves, 1)]
    children.append(boss_marker(stage.number))
    manager = {
        "type": "GroundManager",
        "fields": {
            "_speed": stage.speed,
            "_widthRate": WIDTH_RATE,
            "_musicNo": stage.music,
            "_bossMusicNo": stage.boss_music,
            "_starBrightness": 1.0 if stage.number in SPACE_STAGES else LIT_GROUND_STARS,
        },
    }
    ground_object = {"name": "Ground", "behaviours": [manager], "children": children}
    return {"object": {"name": f"Stage{stage.number}", "children": [ground_object]}}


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


def check_course(stage, clips):
    """Every piece must come on screen by the end of the music's fade, the last of them close
    before the boss; the boss after its music has started and before its stage is removed;
    turrets within the ship's reach, and never behind a pylon that would stop the shots
    of a ship lined up under them; the stage's music among the game scene's clips."""
    waves, turrets, pylons = laid(stage)
    pieces = waves + turrets + pylons
    last = (FADE_MARK + FADE_SECONDS * stage.speed - TURRET_START) / stage.speed
    for piece in pieces:
        if piece.time > last:
            raise SystemExit(f"Stage{stage.number}: {piece.template} at {piece.time} s is too late")
    boss = BOSS_MARK / stage.speed
    final = max(piece.time for piece in pieces)
    if boss - final > BOSS_LEAD:
        raise SystemExit(
            f"Stage{stage.number}: the course ends at {final} s, {boss - final:.1f} s before the boss"
        )
    for piece in turrets:
        if abs(piece.x) > TURRET_REACH:
            raise SystemExit(f"Stage{stage.number}: {piece.template} at x {piece.x} is out of reach")
    for pylon in pylons:
        for piece in turrets:
            ahead = (piece.time - pylon.time) * stage.speed
            if abs(piece.x - pylon.x) < PYLON_SHADOW and 0 <= ahead < SCREEN_HEIGHT:
                raise SystemExit(
                    f"Stage{stage.number}: the pylon at {pylon.time} s covers the "
                    f"{piece.template} at {piece.time} s"
                )
    if max(stage.music, stage.boss_music) >= clips:
        raise SystemExit(f"Stage{stage.number}: the game scene has only {clips} music clips")
    music = max(BOSS_MUSIC_MARK, FADE_MARK + FADE_SECONDS * stage.speed)
    if not music < BOSS_MARK < REMOVE_MARK:
        raise SystemExit(f"Stage{stage.number}: the boss comes before its music at {music}")


def main():
    speeds = [stage.speed for stage in STAGES]
    if speeds != sorted(speeds):
        raise SystemExit("a later stage scrolls slower than an earlier one")
    clips = music_clip_count()
    for stage in STAGES:
        check_course(stage, clips)
    folder = (pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else REPO) / "data" / "templates"
    folder.mkdir(parents=True, exist_ok=True)
    for stage in STAGES:
        write_template(folder, f"Stage{stage.number}", stage_template(stage))


if __name__ == "__main__":
    main()
