#!/usr/bin/env python3
"""Plays the same runs on two builds of the game and reports where they differ.

    python3 tools/compare_runs.py BEFORE_BINARY [AFTER_BINARY] [--quick] [--stages 2,4] [--every]

AFTER_BINARY defaults to build/release/src/stratoblast. Each binary plays with the data of
its own source tree. The runs: stages 1, 5 and 8 (or those --stages names) flown by the
autopilot (invincible, Normal, fixed seed) with screenshots along the way, and the whole flow from launch (title, select
screen, every stage, the ending, back to the title) through scripted taps. The dumps must be
the same line for line apart from object ids (which only number objects), and the
screenshots the same pixel for pixel. Exits 1 on the first difference, naming the run, the
frame and the first differing object (with --every, after playing every run and naming
the first difference of each); 0 when every run is the same.
"""

import argparse
import json
import pathlib
import re
import subprocess
import sys
import tempfile

TOP = pathlib.Path(__file__).resolve().parent.parent
SEED = "11"
STAGE_FRAMES = 12000
STAGE_SHOTS = (600, 3000, 7000, 11999)
FLOW_FRAMES = 40000
FLOW_SHOTS = (40, 95, 400, 20000, 39999)
ID = re.compile(r'"id":\d+,')


def flow_script():
    """The title's start, Hard, the select screen's start, then a tap every two seconds."""
    lines = []

    def tap(frame, x, y):
        for at, pointer in ((frame, "down"), (frame + 1, "up")):
            lines.append(json.dumps({"frame": at, "pointer": pointer, "x": x, "y": y}))

    tap(30, 270, 600)
    tap(90, 440, 360)
    tap(100, 270, 860)
    for frame in range(200, FLOW_FRAMES, 40):
        tap(frame, 270, 480)
    return "\n".join(lines) + "\n"


def runs(work, quick, stages):
    stage_frames = 3000 if quick else STAGE_FRAMES
    flow_frames = 4000 if quick else FLOW_FRAMES
    for stage in stages:
        shots = [f for f in STAGE_SHOTS if f < stage_frames] + [stage_frames - 1]
        yield f"stage{stage}", ["--scene", "GameScene", "--difficulty", "normal", "--stage",
                                str(stage), "--autopilot", "--invincible", "--frames",
                                str(stage_frames), "--dump-every", "10"], sorted(set(shots))
    script = work / "flow.jsonl"
    script.write_text(flow_script())
    shots = [f for f in FLOW_SHOTS if f < flow_frames] + [flow_frames - 1]
    yield "flow", ["--dt", "0.05", "--input", str(script), "--autopilot", "--invincible",
                   "--frames", str(flow_frames), "--dump-every", "25"], sorted(set(shots))


def play(binary, name, args, shots, folder):
    folder.mkdir(parents=True, exist_ok=True)
    # Each run has records of its own, so a run that differs leaves the next one alone.
    command = [binary, "--headless", "--seed", SEED, "--save-dir", str(folder / f"{name}-save"),
               "--dump", str(folder / f"{name}.jsonl")] + args
    for frame in shots:
        command += ["--screenshot", f"{frame}:{folder / f'{name}-{frame}.png'}"]
    subprocess.run(command, check=True, stderr=subprocess.DEVNULL)


def first_difference(before, after):
    a, b = json.loads(before), json.loads(after)
    for key in a:
        if key != "objects" and a.get(key) != b.get(key):
            return f"{key}: {a.get(key)} / {b.get(key)}"
    objects_a, objects_b = a.get("objects", []), b.get("objects", [])
    for x, y in zip(objects_a, objects_b):
        x.pop("id", None)
        y.pop("id", None)
        if x != y:
            return f"object {x.get('path')}: {differing_field(x, y)}"
    return f"{len(objects_a)} objects / {len(objects_b)}"


def differing_field(x, y, where=""):
    """The first place where two dumped values differ, and the value on each side."""
    if isinstance(x, dict) and isinstance(y, dict):
        for key in list(x) + [key for key in y if key not in x]:
            if x.get(key) != y.get(key):
                return differing_field(x.get(key), y.get(key), f"{where}.{key}")
    if isinstance(x, list) and isinstance(y, list) and len(x) == len(y):
        for index, (u, v) in enumerate(zip(x, y)):
            if u != v:
                return differing_field(u, v, f"{where}[{index}]")
    return f"{where.lstrip('.')}: {json.dumps(x)[:200]} / {json.dumps(y)[:200]}"


def same_pixels(before, after):
    if before.read_bytes() == after.read_bytes():
        return True
    # ImageMagick counts the differing pixels when the files differ only in their encoding.
    result = subprocess.run(["/usr/bin/compare", "-metric", "AE", str(before), str(after),
                             "null:"], capture_output=True, text=True)
    return result.stderr.strip() == "0"


def compare(work, name, shots):
    """Whether the two plays of run `name` are the same, and what shows it: the first
    difference, or what was compared."""
    before = (work / "before" / f"{name}.jsonl").read_text().splitlines()
    after = (work / "after" / f"{name}.jsonl").read_text().splitlines()
    for number, (x, y) in enumerate(zip(before, after)):
        if ID.sub("", x) != ID.sub("", y):
            return False, f"dump line {number + 1} differs: {first_difference(x, y)}"
    if len(before) != len(after):
        return False, f"{len(before)} dump lines before, {len(after)} after"
    for frame in shots:
        if not same_pixels(work / "before" / f"{name}-{frame}.png",
                           work / "after" / f"{name}-{frame}.png"):
            return False, f"the screenshot of frame {frame} differs"
    return True, f"{len(before)} dump lines and {len(shots)} screenshots the same"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("before")
    parser.add_argument("after", nargs="?",
                        default=str(TOP / "build" / "release" / "src" / "stratoblast"))
    parser.add_argument("--quick", action="store_true", help="shorter runs")
    parser.add_argument("--stages", default="1,5,8",
                        type=lambda text: [int(stage) for stage in text.split(",")],
                        help="the stages to fly, comma-separated (default 1,5,8)")
    parser.add_argument("--every", action="store_true",
                        help="play every run and report each one's first difference, "
                             "rather than stopping at the first run that differs")
    options = parser.parse_args()
    differing = 0
    with tempfile.TemporaryDirectory() as folder:
        work = pathlib.Path(folder)
        for name, args, shots in runs(work, options.quick, options.stages):
            play(options.before, name, args, shots, work / "before")
            play(options.after, name, args, shots, work / "after")
            same, shown = compare(work, name, shots)
            print(f"{name}: {shown}", flush=True)
            if not same:
                differing += 1
                if not options.every:
                    return 1
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
