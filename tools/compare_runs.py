#!/usr/bin/env python3
"""Plays the same runs on two builds of the game and reports where they differ.

    python3 tools/compare_runs.py BEFORE_BINARY [AFTER_BINARY] [--quick] [--stages 2,4]
        [--keep-going]

AFTER_BINARY defaults to build/release/src/stratoblast. Each binary plays with the data of
its own source tree. The runs: stages 1, 5 and 8 (or those --stages names) flown by the
autopilot (invincible, Normal, fixed seed) with screenshots along the way, and the whole flow from launch (title, select
screen, every stage, the ending, back to the title) through scripted taps. The dumps must be
the same line for line apart from object ids (which only number objects) and from what the
after build adds (the dump only grows: objects at paths the before build has none at, and
fields and keys it lacks, are left out of the comparison and named once), and the
screenshots the same pixel for pixel. Exits 1 on the first difference, naming the run, the
frame and the first differing object (with --keep-going, every differing screenshot, each
with the rectangle that holds its changes); 0 when every run is the same.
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
    command = [binary, "--headless", "--seed", SEED, "--save-dir", str(folder / "save"),
               "--dump", str(folder / f"{name}.jsonl")] + args
    for frame in shots:
        command += ["--screenshot", f"{frame}:{folder / f'{name}-{frame}.png'}"]
    subprocess.run(command, check=True, stderr=subprocess.DEVNULL)


def prune(before, after, added, at):
    """`after` without the keys `before` lacks, each named in `added` (from `at`)."""
    if not isinstance(before, dict) or not isinstance(after, dict):
        return after
    kept = {}
    for key, value in after.items():
        if key in before:
            kept[key] = prune(before[key], value, added, f"{at}{key}.")
        else:
            added.add(f"{at}{key}")
    return kept


def comparable(before, after, added):
    """The two dump lines as dicts, ids left out, and `after` without what it adds."""
    a, b = json.loads(before), json.loads(after)
    for line in (a, b):
        for entry in line.get("objects", []):
            entry.pop("id", None)
    objects_a = a.pop("objects", [])
    objects_b = b.pop("objects", [])
    paths = {entry["path"] for entry in objects_a}
    kept = []
    for entry in objects_b:
        if entry["path"] in paths:
            kept.append(entry)
        else:
            added.add(entry["path"])
    objects_b = kept
    b = prune(a, b, added, "")
    for index, (x, y) in enumerate(zip(objects_a, objects_b)):
        if x["path"] == y["path"]:
            objects_b[index] = prune(x, y, added, x["name"] + ": ")
    a["objects"], b["objects"] = objects_a, objects_b
    return a, b


def first_difference(a, b):
    for key in a:
        if key != "objects" and a.get(key) != b.get(key):
            return f"{key}: {a.get(key)} / {b.get(key)}"
    objects_a, objects_b = a.get("objects", []), b.get("objects", [])
    for x, y in zip(objects_a, objects_b):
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


def named(added):
    """A short list of what the after build adds."""
    names = sorted(added)
    return ", ".join(names[:12]) + (f" and {len(names) - 12} more" if len(names) > 12 else "")


def same_pixels(before, after):
    if before.read_bytes() == after.read_bytes():
        return True
    # ImageMagick counts the differing pixels when the files differ only in their encoding.
    result = subprocess.run(["/usr/bin/compare", "-metric", "AE", str(before), str(after),
                             "null:"], capture_output=True, text=True)
    return result.stderr.strip() == "0"


def changed_area(before, after):
    """Where two pictures of one size differ: WxH+X+Y of the smallest rectangle holding it."""
    result = subprocess.run(["/usr/bin/convert", str(before), str(after), "-compose", "difference",
                             "-composite", "-threshold", "0", "-trim", "-format", "%wx%h%X%Y",
                             "info:"], capture_output=True, text=True)
    return result.stdout.strip()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("before")
    parser.add_argument("after", nargs="?",
                        default=str(TOP / "build" / "release" / "src" / "stratoblast"))
    parser.add_argument("--quick", action="store_true", help="shorter runs")
    parser.add_argument("--keep-going", action="store_true",
                        help="report every differing screenshot, not only the first")
    parser.add_argument("--stages", default="1,5,8",
                        type=lambda text: [int(stage) for stage in text.split(",")],
                        help="the stages to fly, comma-separated (default 1,5,8)")
    options = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        work = pathlib.Path(folder)
        pictures_differ = False
        for name, args, shots in runs(work, options.quick, options.stages):
            play(options.before, name, args, shots, work / "before")
            play(options.after, name, args, shots, work / "after")
            before = (work / "before" / f"{name}.jsonl").read_text().splitlines()
            after = (work / "after" / f"{name}.jsonl").read_text().splitlines()
            added = set()
            for number, (x, y) in enumerate(zip(before, after)):
                if ID.sub("", x) == ID.sub("", y):
                    continue
                a, b = comparable(x, y, added)
                if a != b:
                    print(f"{name}: dump line {number + 1} differs: {first_difference(a, b)}")
                    return 1
            if len(before) != len(after):
                print(f"{name}: {len(before)} dump lines before, {len(after)} after")
                return 1
            same_shots = 0
            for frame in shots:
                shot = f"{name}-{frame}.png"
                if same_pixels(work / "before" / shot, work / "after" / shot):
                    same_shots += 1
                    continue
                area = changed_area(work / "before" / shot, work / "after" / shot)
                print(f"{name}: the screenshot of frame {frame} differs, within {area}")
                if not options.keep_going:
                    return 1
                pictures_differ = True
            print(f"{name}: {len(before)} dump lines and {same_shots} of {len(shots)} screenshots "
                  "the same")
            if added:
                print(f"{name}: the after build adds {named(added)}")
    return 1 if pictures_differ else 0


if __name__ == "__main__":
    sys.exit(main())
