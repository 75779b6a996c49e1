#!/usr/bin/env bash
# The game's performance figures, each measured afresh and printed as a table with its aim:
# the heaviest frame, its step alone and whole with its mixing and drawing, and its scaling
# (bench_frame), the frames of a whole game with its stalls (scene loads, saves) on their own
# (bench_whole_game), contacts against Box2D's world and its dynamic tree on the game's real
# shapes and on synthetic ones, drawing the busiest frame of stage 8 in software against
# SDL's software renderer and the memory floor (bench_draw), the frames of a window under
# Xvfb (their pace, at real-time priority and at the ordinary one, the frame rate at 1080 x
# 1920, the processor the title and select screens take, the peak memory), whether the X
# server's software OpenGL counts as software, the whole game headless, start-up headless
# and in a window, peak memory over a whole run and per stage, and every piece of music's
# intro/loop seam on --audio-out, with the audio device's buffer size.
#
#   tools/bench.sh [--quick] [--no-build]
#
# --quick runs the benchmarks briefly and start-up fewer times (figures are noisier);
# --no-build uses the binaries already in the build folder. BENCH_BUILD sets that folder
# (default build/bench, a Release build); JOBS how many jobs build it (default every core).
# Figures depend on the machine's load: the table opens with `uptime` at the start and at the
# end, so rerun it on a quiet machine for figures to quote.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BENCH_BUILD:-$ROOT/build/bench}
QUICK=0
BUILDING=1
for arg in "$@"; do
    case "$arg" in
        --quick) QUICK=1 ;;
        --no-build) BUILDING=0 ;;
        *) echo "usage: tools/bench.sh [--quick] [--no-build]" >&2; exit 2 ;;
    esac
done

if [ "$BUILDING" = 1 ]; then
    # -O2: GCC 12 at -O3 reports a false -Wrestrict inside libstdc++'s string code.
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DSTRATOBLAST_WERROR=ON -DSTRATOBLAST_BENCH=ON >/dev/null
    cmake --build "$BUILD" -j"${JOBS:-$(nproc)}" \
        --target stratoblast bench_frame bench_contacts bench_draw bench_pace_control \
        bench_music_seam bench_whole_game unit_runtime_platform >/dev/null
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

python3 - "$ROOT" "$BUILD" "$WORK" "$QUICK" <<'PYTHON'
import json, os, re, statistics, subprocess, sys

root, build, work, quick = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4] == "1"
game = os.path.join(build, "src", "stratoblast")
data = os.path.join(root, "data")
dt = "0.016666666666666666"
rows = []  # (figure, value, aim, ok, command)
started = subprocess.run(["uptime"], capture_output=True, text=True).stdout.strip()


def row(figure, value, aim, ok, command):
    rows.append((figure, value, aim, "yes" if ok else "NO", command))


def save_dir(name):
    return os.path.join(work, "save-" + name)


def benchmark(executable, filter_, out):
    command = [os.path.join(build, "bench", executable), "--benchmark_filter=" + filter_,
               "--benchmark_out=" + out, "--benchmark_out_format=json"]
    if quick:
        command.append("--benchmark_min_time=0.05")
    # Google Benchmark's context (the machine, its load) goes to stderr: shown on failure only.
    result = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        sys.exit(executable + " failed:\n" + result.stderr)
    with open(out) as f:
        return {b["name"]: b for b in json.load(f)["benchmarks"]}


# 1-3: the heaviest frame, its scaling, and its real shapes against Box2D.
frames = benchmark("bench_frame", ".", os.path.join(work, "frame.json"))
heaviest = frames["BM_HeaviestFrame/1/manual_time"]
row("heaviest frame (Boss8 wave cannon)",
    "%.1f us = %.2f %% of 16.7 ms (median %.1f us; tick %.1f, anim %.1f, contacts %.1f, "
    "removals %.1f us; %d objects, %d shapes)"
    % (heaviest["frame_us"], heaviest["budget_pct"], heaviest["median_frame_us"],
       heaviest["tick_us"], heaviest["animations_us"], heaviest["contacts_us"],
       heaviest["removals_us"], heaviest["objects"], heaviest["shapes"]),
    "< 1 %", heaviest["budget_pct"] < 1.0, "build/bench/bench/bench_frame")
whole_frame = frames["BM_HeaviestWholeFrame/manual_time"]
row("heaviest frame whole: step, UI, mixing, drawing",
    "%.2f ms = %.1f %% of 16.7 ms (median %.2f ms, longest %.2f ms; step %.1f us of which UI "
    "%.1f, mixing %.1f us, drawing 540x960 %.2f ms)"
    % (whole_frame["frame_us"] / 1e3, whole_frame["budget_pct"],
       whole_frame["median_frame_us"] / 1e3, whole_frame["max_frame_us"] / 1e3,
       whole_frame["step_us"], whole_frame["ui_us"], whole_frame["mixing_us"],
       whole_frame["drawing_us"] / 1e3),
    "< 8 ms", whole_frame["frame_us"] < 8000.0,
    "build/bench/bench/bench_frame --benchmark_filter=HeaviestWholeFrame")
scaled = [frames["BM_HeaviestFrame/%d/manual_time" % k] for k in (1, 4, 16)]
base = scaled[0]
# Linear: each added shape costs about what the first added ones did (a fixed part, the
# stage's ground, stays).
marginal = [(b["frame_us"] - a["frame_us"]) / max(1.0, b["shapes"] - a["shapes"])
            for a, b in zip(scaled, scaled[1:])]
row("scaling 1x / 4x / 16x",
    " / ".join("%.1f us (%d shapes)" % (s["frame_us"], s["shapes"]) for s in scaled)
    + "; per added shape %.3f then %.3f us" % tuple(marginal),
    "linear", marginal[1] <= 2.0 * max(marginal[0], 0.05), "build/bench/bench/bench_frame")
for k in (1, 16):
    real = frames["BM_RealShapesAgainstBox2D/%d/manual_time" % k]
    row("contacts / Box2D, real shapes %dx" % k,
        "%.3f (ours %.1f us, Box2D %.1f us, %d shapes)"
        % (real["ratio"], real["ours_us"], real["box2d_us"], real["shapes"]),
        "<= 0.5", real["ratio"] <= 0.5, "build/bench/bench/bench_frame")
    row("contacts / Box2D tree, real shapes %dx" % k,
        "%.3f (ours %.1f us, Box2D's tree %.1f us)"
        % (real["tree_ratio"], real["ours_us"], real["tree_us"]),
        "<= 0.5", real["tree_ratio"] <= 0.5, "build/bench/bench/bench_frame")
synthetic = benchmark("bench_contacts", ".", os.path.join(work, "contacts.json"))
sizes = sorted(int(name.split("/")[1]) for name in synthetic)
at = {n: synthetic["BM_ContactsAgainstBox2D/%d/manual_time" % n] for n in sizes}
s = at[5000]
row("contacts / Box2D, 5000 synthetic", "%.3f (ours %.1f us, Box2D %.1f us)"
    % (s["ratio"], s["ours_us"], s["box2d_us"]), "<= 0.5", s["ratio"] <= 0.5,
    "build/bench/bench/bench_contacts --benchmark_filter=/5000/")
lean = [n for n in sizes if n <= 5000]
row("contacts / Box2D tree, synthetic up to 5000",
    " ".join("%d:%.3f" % (n, at[n]["tree_ratio"]) for n in lean)
    + " (at 5000 ours %.1f us, the tree %.1f us)" % (s["ours_us"], s["tree_us"]),
    "<= 0.5 each", all(at[n]["tree_ratio"] <= 0.5 for n in lean),
    "build/bench/bench/bench_contacts")

# Drawing the busiest frame of stage 8 in software, in milliseconds a frame.
draws = benchmark("bench_draw", ".", os.path.join(work, "draw.json"))


def ms(name):
    b = draws[name + "/real_time"]
    return b["real_time"] * {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]


sdl_ms = ms("BM_SdlSoftwareRenderer/w:540/h:960")
ours_ms = ms("BM_WindowRasteriser/w:540/h:960/threads:1")
floor_ms = ms("BM_MemoryFloor/w:540/h:960")
busiest = draws["BM_WindowRasteriser/w:540/h:960/threads:1/real_time"]
row("busiest frame of stage 8, 540x960, one core",
    "%.2f ms (%.0f %% of a 60 Hz frame); SDL's software renderer %.2f ms, ours / SDL %.2f; "
    "%.1fx the memory floor (%.2f ms to clear and copy the frame); frame %d, %d quads"
    % (ours_ms, 100.0 * ours_ms / 16.667, sdl_ms, ours_ms / sdl_ms, ours_ms / floor_ms,
       floor_ms, busiest["frame"], busiest["quads"]),
    "<= 4.2 ms", ours_ms <= 4.2, "build/bench/bench/bench_draw")
large_ms = ms("BM_WindowRasteriser/w:1080/h:1920/threads:0")
large_one_ms = ms("BM_WindowRasteriser/w:1080/h:1920/threads:1")
large_floor_ms = ms("BM_MemoryFloor/w:1080/h:1920")
threads = draws["BM_WindowRasteriser/w:1080/h:1920/threads:0/real_time"]["threads"]
row("busiest frame of stage 8, 1080x1920",
    "%.2f ms on %d threads (%.0f fps; one thread %.2f ms); %.1fx the memory floor (%.2f ms)"
    % (large_ms, threads, 1000.0 / large_ms, large_one_ms, large_ms / large_floor_ms,
       large_floor_ms),
    "<= 16.7 ms", large_ms <= 16.7, "build/bench/bench/bench_draw")

# A window under Xvfb: the game writes each frame's dump line once the frame is shown, so the
# lines' arrival times the frames; the run's processor time and peak memory come from the
# game's own resource use. The stage runs fly stage 8's busiest stretch (its busiest frame,
# above, inside it) with a fixed frame time, so they play what the benchmark drew.
window_script = (
    "import json, os, subprocess, sys, time\n"
    "first = int(sys.argv[1])\n"
    "start = time.perf_counter()\n"
    "game = subprocess.Popen(sys.argv[2:], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)\n"
    "times = [time.perf_counter() for line in game.stdout]\n"
    "_, status, usage = os.wait4(game.pid, 0)\n"
    "print(json.dumps({'times': times[first:], 'wall': time.perf_counter() - start,\n"
    "                  'cpu': usage.ru_utime + usage.ru_stime, 'peak_kb': usage.ru_maxrss,\n"
    "                  'status': status}))\n")
period_ms = 1000.0 / 60.0  # Xvfb gives no refresh rate; the game then paces at 60 Hz
stage8 = ["--scene", "GameScene", "--stage", "8", "--difficulty", "normal", "--autopilot",
          "--invincible", "--dt", dt]
stretch = (4200, 4800) if quick else (3600, 5400)


# The machine's other work (the load in the table's first line) wakes a sleeping frame late
# by milliseconds, as the bare loop shows; at real-time priority the scheduler wakes it on
# time, so the pace left is the game's own. Both priorities are measured where chrt may
# raise it.
realtime = ["chrt", "-f", "10"]
may_raise = subprocess.run(realtime + ["true"], capture_output=True).returncode == 0


def window_run(name, size, options, first, env=None, prefix=()):
    command = (list(prefix)
               + ["xvfb-run", "-a", "-s", "-screen 0 1280x2048x24 -noreset", "python3", "-c",
                  window_script, str(first), game, "--data", data, "--seed", "11", "--window",
                  size, "--save-dir", save_dir(name), "--dump", "-", "--dump-tags", "NoSuchTag"]
               + options)
    result = subprocess.run(command, check=True, capture_output=True, text=True,
                            env=dict(os.environ, SDL_AUDIODRIVER="dummy", **(env or {})))
    run = json.loads(result.stdout.strip().splitlines()[-1])
    if run["status"] != 0:
        sys.exit("the game failed in a window: " + name)
    run["intervals"] = [(b - a) * 1000.0 for a, b in zip(run["times"], run["times"][1:])]
    return run


def on_time(gaps):
    return sum(1 for g in gaps if abs(g - period_ms) <= 1.0) / len(gaps)


def timed_lines(command, first, prefix=()):
    """The gaps in ms between the lines `command` writes, from line `first` on."""
    result = subprocess.run(list(prefix) + ["python3", "-c", window_script, str(first)] + command,
                            check=True, capture_output=True, text=True)
    times = json.loads(result.stdout.strip().splitlines()[-1])["times"]
    return [(b - a) * 1000.0 for a, b in zip(times, times[1:])]


# The stage runs are measured at real-time priority, where chrt may raise it, and at the
# ordinary one; the aim is judged on the first.
priorities = ([("at real-time priority", realtime)] if may_raise else []) + [
    ("at ordinary priority" + ("" if may_raise else " (chrt may not raise it here)"), [])]


def at_each_priority(measure):
    """`measure(prefix)` gives (figure, text, run); returns the judged figure, the texts
    joined, and the runs."""
    results = [(label, measure(prefix)) for label, prefix in priorities]
    return (results[0][1][0], "; ".join(label + ": " + r[1] for label, r in results),
            [r[2] for _, r in results])


def pace(prefix):
    """The share of the stretch's frames shown on time, beside a bare loop's."""
    run = window_run("pace", "540x960", stage8 + ["--frames", str(stretch[1])], stretch[0],
                     prefix=prefix)
    gaps = run["intervals"]
    # The same loop without the game, working as long as the game's frame did on average.
    work_ms = 1000.0 * run["cpu"] / stretch[1]
    control = on_time(timed_lines([os.path.join(build, "bench", "bench_pace_control"),
                                   str(stretch[1] - stretch[0] + 1), "%.2f" % work_ms], 0,
                                  prefix))
    return on_time(gaps), (
        "%.2f %% of %d frames shown within 1 ms of %.2f ms (mean %.2f ms, longest %.2f ms), "
        "a bare loop working %.1f ms a frame %.2f %%"
        % (100.0 * on_time(gaps), len(gaps), period_ms, statistics.mean(gaps), max(gaps),
           work_ms, 100.0 * control)), run


def frame_rate(prefix):
    run = window_run("large", "1080x1920", stage8 + ["--frames", str(stretch[1])], stretch[0],
                     prefix=prefix)
    gaps = run["intervals"]
    fps = len(gaps) / ((run["times"][-1] - run["times"][0]))
    late = sum(1 for g in gaps if g > period_ms + 1.0)
    return fps, "%.1f fps, %d of %d frames more than 1 ms late" % (fps, late, len(gaps)), run


try:
    share, text, _ = at_each_priority(pace)
    row("window pace, 540x960, stage 8 frames %d-%d" % stretch, text, ">= 99 %", share >= 0.99,
        "xvfb-run stratoblast --window 540x960 --dump - (line times); bench_pace_control; "
        "each under chrt -f 10 and without")
    fps, text, runs = at_each_priority(frame_rate)
    row("window at 1080x1920, stage 8 frames %d-%d" % stretch, text, ">= 59.5 fps",
        fps >= 59.5, "xvfb-run stratoblast --window 1080x1920 (the default renderer)")
    peak_kb = max(run["peak_kb"] for run in runs)
    row("peak resident size, window 1080x1920", "%.1f MB (the default renderer: %s)"
        % (peak_kb / 1024.0, "software, no graphics card here"), "< 100 MB",
        peak_kb < 100 * 1024, "the runs above, the game's own ru_maxrss")
    for scene in ("TitleScene", "SelectScene"):
        idle = window_run(scene, "540x960", ["--scene", scene, "--frames", "600"], 0)
        share = idle["cpu"] / idle["wall"]
        row("processor on %s in a window" % scene,
            "%.0f %% of one core (%.2f s over %.1f s, 600 frames)"
            % (100.0 * share, idle["cpu"], idle["wall"]), "< 25 %", share < 0.25,
            "xvfb-run stratoblast --scene %s --frames 600" % scene)
    # The X server's own OpenGL is Mesa rasterising in software: the window must count it as
    # no graphics card and draw with our rasteriser at the window's size.
    gl_test = "SurfaceWindowTest.OpenGlDrawnInSoftwareCountsAsSoftware"
    checked = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24",
                              os.path.join(build, "tests", "unit_runtime_platform"),
                              "--gtest_filter=" + gl_test], capture_output=True, text=True,
                             env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    skipped = "[  SKIPPED ]" in checked.stdout
    row("software OpenGL driver counts as software",
        "not checked: no OpenGL driver under Xvfb" if skipped
        else "Xvfb's OpenGL driver taken for software: %s" % (
            "drawn by our rasteriser" if checked.returncode == 0 else "NOT, the test failed"),
        "software", checked.returncode == 0 and not skipped,
        "xvfb-run unit_runtime_platform --gtest_filter=" + gl_test)
except (OSError, subprocess.CalledProcessError) as error:
    row("window figures", "not measured (%s)" % error, "", False, "xvfb-run")

# 4: the whole game headless, all eight stages to the ending.
whole = [game, "--headless", "--data", data, "--scene", "GameScene", "--difficulty", "normal",
         "--seed", "11", "--dt", dt, "--frames", "200000", "--exit-on-scene", "EndingScene",
         "--autopilot", "--invincible"]


def timed_whole(extra):
    command = ["/usr/bin/time", "-f", "%e %M"] + whole + ["--save-dir", save_dir("whole"),
                                                      "--dump", "-", "--dump-frames", "0"] + extra
    result = subprocess.run(command, check=True, capture_output=True, text=True)
    last = json.loads(result.stdout.strip().splitlines()[-1])
    seconds, peak = result.stderr.strip().splitlines()[-1].split()
    return last, float(seconds), int(peak)


runs = [timed_whole([]) for _ in range(1 if quick else 3)]
last, wall, peak = min(runs, key=lambda r: r[1])
game_seconds = (last["frame"] + 1) * float(dt)
row("whole game headless (%d frames, %s)" % (last["frame"] + 1, last["scene"]),
    "%.0fx real time (%.0f s of play in %.2f s)" % (game_seconds / wall, game_seconds, wall),
    ">= 500x", last["scene"] == "EndingScene" and game_seconds / wall >= 500.0,
    "stratoblast --headless --scene GameScene --autopilot --invincible --dt 1/60 "
    "--exit-on-scene EndingScene (best of %d)" % len(runs))

# The frame thread over a whole game (title, select, eight stages on Hard, the ending, the
# title again), each frame stepped, mixed and drawn as a window without a graphics card does:
# frames over 8 ms by processor time (the frame thread's own work, which a loaded machine's
# preemptions do not lengthen) and on the clock (waits included); the stall frames, scene
# loads and saves, on their own; and beside them, in the same run, a cold game scene load
# (nothing read ahead), the same decoding its music as it loads, and a save that waits for
# its commit.
stall_ms = 8.0
whole_game = json.loads(subprocess.run(
    [os.path.join(build, "bench", "bench_whole_game")] + (["--frames", "20000"] if quick else []),
    check=True, capture_output=True, text=True).stdout.strip().splitlines()[-1])
kinds = whole_game["kinds"]
row("whole game, frames over 8 ms (%d frames%s)"
    % (whole_game["frames"], ", to the title again" if whole_game["reached_ending"] else ""),
    "%d by the frame thread's processor time, %d on the clock; longest %.1f ms (%s); "
    "histogram on the clock %s"
    % (whole_game["frames_over_8ms_busy"], whole_game["frames_over_8ms"],
       max(k["max_ms"] for k in kinds.values()),
       ", ".join("%s %.1f ms" % (name, k["max_cpu_ms"]) for name, k in kinds.items()),
       " ".join("%s:%d" % b for b in whole_game["histogram_ms"].items())),
    "0", whole_game["frames_over_8ms_busy"] == 0, "build/bench/bench/bench_whole_game")
loads = kinds["scene load"]
longest_load = max(loads["busiest"], key=lambda s: s["ms"])
game_load = next(s for s in loads["busiest"] if s["parts"]["scene"] == "GameScene")
row("scene loads in play (%d)" % loads["count"],
    "longest %.2f ms (%s, processor %.2f ms); the game scene %.2f ms, cold %.1f ms (%.0fx), "
    "cold decoding its music %.1f ms (%.0fx)"
    % (longest_load["ms"], longest_load["parts"]["scene"], loads["max_cpu_ms"], game_load["ms"],
       whole_game["cold_game_scene_ms"], whole_game["cold_game_scene_ms"] / game_load["ms"],
       whole_game["cold_game_scene_decoding_ms"],
       whole_game["cold_game_scene_decoding_ms"] / game_load["ms"]),
    "<= 8 ms", loads["max_ms"] <= stall_ms, "build/bench/bench/bench_whole_game")
saves = kinds.get("save", {"count": 0, "max_ms": 0.0, "max_cpu_ms": 0.0})
row("saves of the records in play (%d)" % saves["count"],
    "longest frame %.2f ms (processor %.2f ms); a save handed over %.3f ms, one waiting for "
    "its commit %.2f ms (%.0fx)"
    % (saves["max_ms"], saves["max_cpu_ms"], whole_game["save_handed_over_ms"],
       whole_game["save_committed_ms"],
       whole_game["save_committed_ms"] / max(whole_game["save_handed_over_ms"], 1e-6)),
    "<= 8 ms", saves["count"] > 0 and saves["max_ms"] <= stall_ms,
    "build/bench/bench/bench_whole_game")
# A screen or stage asks for its music's samples as it loads, a frame or more before the
# piece starts: the first block must be there by then.
row("music's first samples once asked for",
    "%.1f ms at the longest over every piece (a frame is 16.7 ms)"
    % whole_game["music_first_samples_ms"], "< 16.7 ms",
    whole_game["music_first_samples_ms"] < 16.7, "build/bench/bench/bench_whole_game")

# 5: memory, over the same run and stage by stage: the resident size whenever a line of the
# dump comes, grouped by the stage record, which the game saves as each stage is cleared.
per_stage = {}
process = subprocess.Popen(whole + ["--save-dir", save_dir("memory"), "--dump", "-",
                                    "--dump-every", "30", "--dump-tags", "Player"],
                           stdout=subprocess.PIPE, text=True)
for line in process.stdout:
    dumped = json.loads(line)
    try:
        with open("/proc/%d/status" % process.pid) as f:
            rss = int(re.search(r"VmRSS:\s+(\d+)", f.read()).group(1))
    except (OSError, AttributeError):
        continue
    key = (dumped["scene"], dumped["records"].get("ClearStageNormal", 0))
    per_stage[key] = max(per_stage.get(key, 0), rss)
process.wait()
row("peak resident size, whole run", "%.1f MB" % (peak / 1024.0), "< 100 MB",
    peak < 100 * 1024, "/usr/bin/time -f %M (the run above)")
in_play = [per_stage[k] / 1024.0 for k in per_stage if k[0] == "GameScene"]
growth = max(in_play) - in_play[0] if in_play else 0.0
row("resident size per stage record",
    " ".join("%s:%.0f" % ("%s/%d" % k if k[0] != "GameScene" else k[1], per_stage[k] / 1024.0)
             for k in per_stage) + " MB (growth in play %.1f MB)" % growth,
    "flat", growth < 5.0, "VmRSS at each dumped line (--dump-every 30)")

# 5: start-up, launch to the first frame: the game dumps each frame's line once the frame is
# on the screen (in a window, after it is presented), so the line's arrival times it; the time
# to exit (closing the window and the audio device) is shown beside it. The same script
# times the headless launches and, inside Xvfb (started outside the timing, and kept from
# resetting when a launch closes its window, as a desktop's display never does), the window's.
launches = 3 if quick else 9
startup_script = (
    "import json, statistics, subprocess, sys, time\n"
    "first, done = [], []\n"
    "for i in range(int(sys.argv[1])):\n"
    "    start = time.perf_counter()\n"
    "    game = subprocess.Popen(sys.argv[3:] + ['--save-dir', sys.argv[2] + str(i)],\n"
    "                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)\n"
    "    game.stdout.readline()\n"
    "    first.append(time.perf_counter() - start)\n"
    "    game.stdout.read()\n"
    "    if game.wait() != 0: sys.exit('the game failed')\n"
    "    done.append(time.perf_counter() - start)\n"
    "print(json.dumps([statistics.median(first) * 1000.0, statistics.median(done) * 1000.0]))\n")
first_frame = [game, "--data", data, "--frames", "1", "--dump", "-", "--dump-tags", "NoSuchTag"]


def startup(prefix, options, name, env=None):
    """Medians of launch to the first frame and launch to exit, in ms."""
    result = subprocess.run(prefix + ["python3", "-c", startup_script, str(launches),
                                      save_dir(name)] + first_frame + options,
                            check=True, capture_output=True, text=True, env=env)
    return json.loads(result.stdout.strip().splitlines()[-1])


headless_ms, headless_exit_ms = startup([], ["--headless"], "start")
row("start-up headless (title, first frame)",
    "%.0f ms (median of %d; %.0f ms to exit)" % (headless_ms, launches, headless_exit_ms),
    "< 150 ms", headless_ms < 150.0, "stratoblast --headless --frames 1 --dump -")
env = dict(os.environ, SDL_AUDIODRIVER="dummy")
try:
    window_ms, window_exit_ms = startup(
        ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24 -noreset"], [], "window", env)
    row("start-up in a window, default renderer (title, first frame shown)",
        "%.0f ms (median of %d; %.0f ms to exit)" % (window_ms, launches, window_exit_ms),
        "< 150 ms", window_ms < 150.0, "xvfb-run stratoblast --frames 1 --dump -")
except (OSError, subprocess.CalledProcessError) as error:
    row("start-up in a window", "not measured (%s)" % error, "< 150 ms", False, "xvfb-run")

# 6: every intro/loop seam. Which scene and stage plays which piece comes from the data: a
# scene's audio manager lists its intros and loops, each stage's ground names its stage and
# boss piece. Each piece is played from its start with nothing else sounding near its seam
# (no shots: the ship is not steered) and compared with its clips.
def music_lists(node):
    if isinstance(node, dict):
        if "_introAudioClips" in node and "_loopAudioClips" in node:
            return list(zip(node["_introAudioClips"], node["_loopAudioClips"]))
        for value in node.values():
            found = music_lists(value)
            if found:
                return found
    elif isinstance(node, list):
        for value in node:
            found = music_lists(value)
            if found:
                return found
    return None


def load(*parts):
    with open(os.path.join(data, *parts)) as f:
        return json.load(f)


pieces, seen = [], set()  # (piece, intro clip, loop clip, scene options, seconds of play)


def add_piece(name, pair, options, seconds):
    if pair and pair[0] and pair[1] and pair not in seen:
        seen.add(pair)
        pieces.append((name, pair[0], pair[1], options, seconds))


for scene in ("TitleScene", "SelectScene", "EndingScene"):
    for pair in music_lists(load("scenes", scene + ".json")) or []:
        add_piece(scene, pair, ["--scene", scene], 8)
game_music = music_lists(load("scenes", "GameScene.json")) or []
for stage in range(1, 9):
    text = json.dumps(load("templates", "Stage%d.json" % stage))
    ground = re.search(r'"_speed": ([\d.]+)[^}]*"_musicNo": (\d+), "_bossMusicNo": (\d+)', text)
    marker = re.search(r'"template": "BossMarker", "pos": \[[^,]+, ([\d.]+)\]', text)
    if not ground or not marker:
        continue
    speed, music, boss = float(ground.group(1)), int(ground.group(2)), int(ground.group(3))
    options = ["--scene", "GameScene", "--stage", str(stage)]
    add_piece("stage %d" % stage, tuple(game_music[music]), options, 8)
    # The boss comes when the ground has scrolled its marker down; its piece a little later.
    add_piece("boss of stage %d" % stage, tuple(game_music[boss]), options,
              int(float(marker.group(1)) / speed) + 20)
for intro, loop in game_music:
    if (intro, loop) not in seen:
        pieces.append(("not played by any stage", intro, loop, None, 0))
seams = []
for name, intro, loop, options, seconds in pieces:
    piece = os.path.basename(intro)
    if options is None:
        seams.append(("%s (%s)" % (piece, name), None, None))
        continue
    wav = os.path.join(work, piece + ".wav")
    subprocess.run([game, "--headless", "--data", data, "--seed", "5", "--invincible",
                    "--frames", str(seconds * 60), "--save-dir", save_dir(piece),
                    "--audio-out", wav] + options,
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    result = subprocess.run([os.path.join(build, "bench", "bench_music_seam"), wav,
                             os.path.join(root, "assets", "sounds", intro + ".ogg"),
                             os.path.join(root, "assets", "sounds", loop + ".ogg")],
                            capture_output=True, text=True)
    os.remove(wav)
    found = re.search(r"gap=(-?\d+) error=([\d.]+)", result.stdout)
    seams.append(("%s (%s)" % (piece, name), int(found.group(1)) if found else None,
                  float(found.group(2)) if found else None))
played = [s for s in seams if s[1] is not None or "not played" not in s[0]]
unplayed = [s[0] for s in seams if s not in played]
row("music seams (%d pieces played)" % len(played),
    "; ".join("%s gap %s err %s" % s for s in played)
    + ("; in no run: " + ", ".join(unplayed) if unplayed else ""),
    "gap 0", all(s[1] == 0 for s in played),
    "stratoblast --audio-out + build/bench/bench/bench_music_seam")
device = open(os.path.join(root, "runtime/include/runtime/platform/sdl/SdlAudioDevice.h")).read()
frames_ = int(re.search(r"BufferFrames\s*=\s*(\d+)", device).group(1))
row("audio buffer", "%d frames (%.1f ms)" % (frames_, frames_ * 1000.0 / 48000), "<= 1024",
    frames_ <= 1024, "SdlAudioDevice.h BufferFrames")

ended = subprocess.run(["uptime"], capture_output=True, text=True).stdout.strip()
print("load at the start: " + started + "\nload at the end:   " + ended)
print("%-48s %-4s %-9s %s" % ("figure", "ok", "aim", "value"))
for figure, value, aim, ok, command in rows:
    print("%-48s %-4s %-9s %s" % (figure, ok, aim, value))
    print("%-48s %s" % ("", "  $ " + command))
PYTHON
