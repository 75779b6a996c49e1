#!/usr/bin/env python3
"""Plays the same runs in a real window on two builds and compares what the window shows.

    python3 tools/compare_windows.py BEFORE_BINARY [AFTER_BINARY] [--size 540x960]

AFTER_BINARY defaults to build/release/src/stratoblast. Each binary plays with the data of its
own source tree in a window on an X server of its own (Xvfb), drawn in software
(SDL_RENDER_DRIVER=software), with a fixed frame time and seed: the title, the select screen,
and stages 1 and 8 flown by the autopilot. The game writes a frame's dump line as soon as the
frame is shown, and shows the next one a whole frame later: the moment the line of a chosen
frame appears the game is stopped, the window then shows exactly that frame, and the X
server's picture of it is taken with ImageMagick's import. The pictures must be the same pixel for pixel;
exits 1 at the first that is not (keeping both pictures in the folder it names), 0 when all
are the same.
"""

import argparse
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TOP = pathlib.Path(__file__).resolve().parent.parent
SEED = "11"
DT = "0.016666666666666666"
# Each run and the frames it is looked at.
RUNS = [
    ("title", ["--scene", "TitleScene"], [30, 75, 240]),
    ("select", ["--scene", "SelectScene"], [40, 150]),
    ("stage1", ["--scene", "GameScene", "--stage", "1", "--difficulty", "normal", "--autopilot",
                "--invincible"], [100, 1200, 2500]),
    ("stage8", ["--scene", "GameScene", "--stage", "8", "--difficulty", "normal", "--autopilot",
                "--invincible"], [100, 2000, 4515]),
]


def start_display(size):
    """An X server of its own, big enough for the window, and its DISPLAY."""
    for number in range(90, 140):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(
                f"/tmp/.X{number}-lock"):
            width, height = size
            server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0",
                                       f"{width + 100}x{height + 100}x24", "-noreset"],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(100):
                if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                    return server, f":{number}"
                time.sleep(0.05)
            server.kill()
    sys.exit("cannot start Xvfb")


def last_frame(dump):
    try:
        lines = dump.read_bytes().splitlines()
    except OSError:
        return -1
    for line in reversed(lines):
        if line.endswith(b"}"):
            return int(line.split(b'"frame":', 1)[1].split(b",", 1)[0])
    return -1


def capture(binary, args, frames, size, display, folder):
    """Plays one run and takes the window's picture at each of `frames`; returns the files."""
    folder.mkdir(parents=True, exist_ok=True)
    dump = folder / "dump.jsonl"
    env = dict(os.environ, DISPLAY=display, SDL_RENDER_DRIVER="software",
               SDL_AUDIODRIVER="dummy")
    command = [binary, "--seed", SEED, "--dt", DT, "--window", "%dx%d" % size,
               "--save-dir", str(folder / "save"), "--dump", str(dump), "--dump-tags",
               "NoSuchTag", "--frames", str(max(frames) + 2)] + args
    pictures = {}
    for attempt in range(5):
        dump.unlink(missing_ok=True)
        game = subprocess.Popen(command, env=env, stderr=subprocess.DEVNULL)
        try:
            for frame in frames:
                if frame in pictures:
                    continue
                while last_frame(dump) < frame and game.poll() is None:
                    time.sleep(0.0002)
                game.send_signal(signal.SIGSTOP)
                if last_frame(dump) != frame:
                    break  # stopped too late: the next attempt takes it
                picture = folder / f"{frame}.png"
                subprocess.run(["/usr/bin/import", "-silent", "-window", "root", str(picture)],
                               env=env, check=True)
                pictures[frame] = picture
                game.send_signal(signal.SIGCONT)
        finally:
            game.kill()
            game.wait()
        if len(pictures) == len(frames):
            return [pictures[frame] for frame in frames]
    sys.exit(f"could not stop {binary} at every one of frames {frames}")


def same_pixels(before, after):
    result = subprocess.run(["/usr/bin/compare", "-metric", "AE", str(before), str(after),
                             "null:"], capture_output=True, text=True)
    return result.stderr.strip() == "0", result.stderr.strip()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("before")
    parser.add_argument("after", nargs="?",
                        default=str(TOP / "build" / "release" / "src" / "stratoblast"))
    parser.add_argument("--size", default="540x960",
                        type=lambda text: tuple(int(n) for n in text.split("x")),
                        help="the window's size (default 540x960)")
    options = parser.parse_args()
    server, display = start_display(options.size)
    work = pathlib.Path(tempfile.mkdtemp(prefix="compare-windows-"))
    try:
        for name, args, frames in RUNS:
            before = capture(options.before, args, frames, options.size, display,
                             work / "before" / name)
            after = capture(options.after, args, frames, options.size, display,
                            work / "after" / name)
            for frame, x, y in zip(frames, before, after):
                same, differing = same_pixels(x, y)
                if not same:
                    print(f"{name}: the window at frame {frame} differs in {differing} pixels "
                          f"({x}, {y})")
                    return 1
            print(f"{name}: the window the same at frames {', '.join(map(str, frames))}")
        shutil.rmtree(work)
        return 0
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    sys.exit(main())
