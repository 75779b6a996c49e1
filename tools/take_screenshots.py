#!/usr/bin/env python3
"""Renders the screenshots in docs/screenshots/ from the release build, headless.

    python3 tools/take_screenshots.py [--binary build/release/src/stratoblast]

For every stage the autopilot flies it (invincible, Normal, a fixed seed) while the state
dump records the bullets, enemies and bosses; the busiest moment before the boss (most
bullets and enemies on screen) and the busiest moment of the boss's attack are then
rendered in a second, identical run. The title, select and ending screens are rendered
once their fades are over. Images are scaled to the game's reference size of 540 x 960
with ImageMagick's convert when it is installed, and kept as rendered otherwise.
"""

import argparse
import json
import pathlib
import shutil
import subprocess
import tempfile

TOP = pathlib.Path(__file__).resolve().parent.parent
OUT = TOP / "docs" / "screenshots"
SEED = "7"
# A stage with its boss takes at most this long at 60 frames a second.
STAGE_FRAMES = 30000
DUMP_EVERY = 15
SCREENS = [("TitleScene", 90, "title"), ("SelectScene", 80, "select"), ("EndingScene", 900, "ending")]


def on_screen(obj):
    x, y = obj["pos"][0], obj["pos"][1]
    return abs(x) <= 7.5 and abs(y) <= 8


def boss_status(obj):
    for fields in obj.get("fields", {}).values():
        if "_moveStatus" in fields:
            return fields["_moveStatus"]
    return None


def stage_args(binary, stage, save_dir):
    return [binary, "--headless", "--scene", "GameScene", "--difficulty", "normal", "--stage",
            str(stage), "--autopilot", "--invincible", "--seed", SEED, "--save-dir", save_dir,
            "--exit-on-scene", "EndingScene"]


def busiest_moments(binary, stage, work):
    """The frames of the busiest moment before the boss and during its attack."""
    dump = work / f"stage{stage}.jsonl"
    frames = STAGE_FRAMES
    args = stage_args(binary, stage, str(work / "save")) + [
        "--frames", str(frames), "--dump", str(dump), "--dump-every", str(DUMP_EVERY),
        "--dump-tags", "Bullet,Enemy,GroundEnemy,BossCore"]
    subprocess.run(args, check=True, stderr=subprocess.DEVNULL)
    # A boss shot down before it fires anything still has its picture: its first moment of
    # attack, when nothing busier comes.
    best_stage, best_boss = (0, 0), (-1, 0)
    boss_seen = False
    for line in dump.read_text().splitlines():
        frame = json.loads(line)
        objects = [o for o in frame["objects"] if on_screen(o)]
        bosses = [o for o in objects if o["tag"] == "BossCore"]
        busy = sum(o["tag"] in ("Bullet", "Enemy", "GroundEnemy") for o in objects)
        if bosses:
            boss_seen = True
            if boss_status(bosses[0]) == "Attack" and busy > best_boss[0]:
                best_boss = (busy, frame["frame"])
        elif not boss_seen and busy > best_stage[0]:
            best_stage = (busy, frame["frame"])
        if boss_seen and not bosses:
            break
    return best_stage, best_boss


def scale(rendered, target):
    if shutil.which("convert"):
        subprocess.run(["convert", str(rendered), "-resize", "540x960", "-colors", "256", "-strip",
                        f"PNG8:{target}"], check=True)
    else:
        shutil.copyfile(rendered, target)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", default=str(TOP / "build" / "release" / "src" / "stratoblast"))
    binary = parser.parse_args().binary
    OUT.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        work = pathlib.Path(folder)
        for scene, frame, name in SCREENS:
            shot = work / f"{name}.png"
            subprocess.run([binary, "--headless", "--scene", scene, "--frames", str(frame + 1),
                            "--save-dir", str(work / "save"), "--screenshot", f"{frame}:{shot}"],
                           check=True, stderr=subprocess.DEVNULL)
            scale(shot, OUT / f"{name}.png")
        print("stage  busiest frame  objects   boss frame  objects")
        for stage in range(1, 9):
            (stage_busy, stage_frame), (boss_busy, boss_frame) = busiest_moments(binary, stage, work)
            shots = [(stage_frame, f"stage{stage}"), (boss_frame, f"boss{stage}")]
            args = stage_args(binary, stage, str(work / "save2")) + [
                "--frames", str(max(stage_frame, boss_frame) + 1)]
            for frame, name in shots:
                args += ["--screenshot", f"{frame}:{work / name}.png"]
            subprocess.run(args, check=True, stderr=subprocess.DEVNULL)
            for _, name in shots:
                scale(work / f"{name}.png", OUT / f"{name}.png")
            print(f"{stage:5}  {stage_frame:13}  {stage_busy:7}   {boss_frame:10}  {boss_busy:7}")


if __name__ == "__main__":
    main()
