#!/usr/bin/env python3
"""Plays stages headless with the autopilot and reports what happened in each.

    python3 tools/stage_stats.py [--binary PATH] [--data DIR] [--stages 1-8]
                                 [--difficulty normal] [--seeds 1,2,3] [--invincible]
                                 [--dump-every 6] [--jobs 8]

Each run starts the game scene at one stage and lets the built-in autopilot fly it through
the automation interface (--headless --autopilot), dumping only the ship, the boss core,
the enemies and the turrets every few frames; events reach the dump whatever the interval.
From the dump it reads:

  boss at     seconds from the stage's start until its boss enters the sky
  quiet       seconds before the boss enters with nothing to fight on screen: no airborne
              enemy and no shown turret in the 9:16 view
  cleared     seconds until the boss's core is destroyed (blank if it never was)
  turrets     turrets destroyed before that: GroundExplosion sounds
  enemies     airborne enemies destroyed before that: Explosion sounds less those of the
              turrets and of the ship's own hits
  hits        times the ship was hit: its PlayerController entering Wait
  lives       lives lost: hits that took a life (all of them unless invincible)
  over        the second at which the game froze under the game-over panel, if it did

A run stops once its boss is gone (the stage is cleared), at the game over, or at its
frame limit. Rows are printed per stage, seed by seed, and a mean per stage. The standard
library is all it needs; build the release binary first (build/stages by default).
"""

import argparse
import concurrent.futures
import json
import pathlib
import statistics
import subprocess
import tempfile

REPO = pathlib.Path(__file__).resolve().parent.parent
FPS = 60
EXTRA_SECONDS = 150  # a boss fight that lasts longer than this counts as not cleared
VIEW_X, VIEW_Y = 4.5, 8.0  # the camera's half width and half height on a 9:16 screen


def ground(data, stage):
    template = json.loads((data / "templates" / f"Stage{stage}.json").read_text())
    return template["object"]["children"][0]


def seconds_to_boss(data, stage):
    speed = ground(data, stage)["behaviours"][0]["fields"]["_speed"]
    for child in ground(data, stage)["children"]:
        if child.get("template") == "BossMarker":
            return (child["pos"][1] - 7.5) / speed
    raise SystemExit(f"Stage{stage} has no boss marker")


def play(binary, data, stage, difficulty, seed, invincible, every):
    """One headless run of one stage; returns the dump's lines."""
    frames = int((seconds_to_boss(data, stage) + EXTRA_SECONDS) * FPS)
    with tempfile.TemporaryDirectory() as folder:
        dump = pathlib.Path(folder) / "dump.jsonl"
        command = [
            str(binary),
            "--headless",
            "--data",
            str(data),
            "--save-dir",
            str(pathlib.Path(folder) / "save"),
            "--scene",
            "GameScene",
            "--difficulty",
            difficulty,
            "--stage",
            str(stage),
            "--autopilot",
            "--seed",
            str(seed),
            "--frames",
            str(frames),
            "--exit-on-scene",
            "EndingScene",
            "--dump",
            str(dump),
            "--dump-every",
            str(every),
            "--dump-tags",
            "Player,BossCore,Enemy,GroundEnemy",
        ]
        if invincible:
            command.append("--invincible")
        run = subprocess.run(command, capture_output=True, text=True)
        if run.returncode != 0:
            raise SystemExit(f"stage {stage} seed {seed}: exit {run.returncode}\n{run.stderr}")
        with dump.open() as lines:
            return [json.loads(line) for line in lines]


def sounds(line, effect):
    return sum(1 for e in line["events"] if e == {"type": "sound", "effect": effect})


def in_view(obj):
    """An enemy, or a turret once shown, inside the 9:16 view (x within 4.5, y within 8)."""
    if obj["tag"] == "GroundEnemy" and not obj["sprite"]["enabled"]:
        return False
    x, y = obj["pos"][0], obj["pos"][1]
    return abs(x) <= VIEW_X and abs(y) <= VIEW_Y


def read(stage, lines, invincible):
    """The figures of one run, from its dump."""
    boss_name = f"Boss{stage}(Clone)"
    figures = {"boss": None, "quiet": None, "cleared": None, "turrets": 0, "enemies": 0, "hits": 0,
               "over": None}
    explosions = 0
    waiting = False
    last_busy = 0.0
    for line in lines:
        seconds = line["frame"] / FPS
        if line["timeScale"] == 0:
            figures["over"] = seconds
            break
        boss_here = False
        for obj in line["objects"]:
            if obj["name"] == "Player":
                status = obj["fields"]["PlayerController"]["_status"]
                if status == "Wait" and not waiting:
                    figures["hits"] += 1
                waiting = status == "Wait"
            elif obj["name"] == boss_name:
                boss_here = True
                if figures["boss"] is None:
                    figures["boss"] = seconds
                    figures["quiet"] = seconds - last_busy
                controller = obj["fields"][f"Boss{stage}Controller"]
                if controller["_moveStatus"] == "Destroy" and figures["cleared"] is None:
                    figures["cleared"] = seconds
            elif figures["boss"] is None and in_view(obj):
                last_busy = seconds
        if figures["cleared"] is None:
            explosions += sounds(line, "Explosion")
            figures["turrets"] += sounds(line, "GroundExplosion")
        if figures["boss"] is not None and not boss_here:
            break
    figures["enemies"] = explosions - figures["turrets"] - figures["hits"]
    figures["lives"] = 0 if invincible else figures["hits"]
    return figures


def stages_of(text):
    low, _, high = text.partition("-")
    return list(range(int(low), int(high or low) + 1))


def cell(value):
    if value is None:
        return "-"
    if isinstance(value, float):
        return f"{value:.1f}"
    return str(value)


COLUMNS = ["boss", "quiet", "cleared", "turrets", "enemies", "hits", "lives", "over"]


def row(label, figures):
    return f"{label:<14}" + "".join(f"{cell(figures[c]):>9}" for c in COLUMNS)


def mean(runs):
    def average(key):
        values = [r[key] for r in runs if r[key] is not None]
        return statistics.fmean(values) if values else None

    figures = {key: average(key) for key in COLUMNS if key != "over"}
    figures["over"] = f"{sum(r['over'] is not None for r in runs)}/{len(runs)}"
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--binary", default=REPO / "build" / "stages" / "src" / "stratoblast")
    parser.add_argument("--data", type=pathlib.Path, default=REPO / "data")
    parser.add_argument("--stages", default="1-8", help="one stage or a range, e.g. 3 or 2-5")
    parser.add_argument("--difficulty", default="normal", choices=["easy", "normal", "hard"])
    parser.add_argument("--seeds", default="1,2,3")
    parser.add_argument("--invincible", action="store_true")
    parser.add_argument("--dump-every", type=int, default=6, help="frames between dumps (<60)")
    parser.add_argument("--jobs", type=int, default=8)
    options = parser.parse_args()

    seeds = [int(s) for s in options.seeds.split(",")]
    runs = [(stage, seed) for stage in stages_of(options.stages) for seed in seeds]
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        dumps = pool.map(
            lambda run: play(
                options.binary,
                options.data,
                run[0],
                options.difficulty,
                run[1],
                options.invincible,
                options.dump_every,
            ),
            runs,
        )
        results = [read(stage, lines, options.invincible) for (stage, _), lines in zip(runs, dumps)]

    print(f"difficulty {options.difficulty}" + (", invincible" if options.invincible else ""))
    print(f"{'stage/seed':<14}" + "".join(f"{c:>9}" for c in COLUMNS))
    for stage in stages_of(options.stages):
        mine = [r for (s, _), r in zip(runs, results) if s == stage]
        for seed, figures in zip(seeds, mine):
            print(row(f"{stage} / {seed}", figures))
        print(row(f"{stage} mean", mean(mine)))


if __name__ == "__main__":
    main()
