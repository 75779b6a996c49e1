// The machine's own jitter, for the window's pace figure: a frame loop without the game,
// which works `work` milliseconds (busy) each frame, then sleeps until the frame is due
// (60 Hz, the game's pace under Xvfb) and writes the frame's line, as the game's window writes
// its dump line once the frame is shown. tools/bench.sh times its lines beside the game's.
//
//   bench_pace_control FRAMES WORK_MS

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: bench_pace_control FRAMES WORK_MS\n", stderr);
        return 2;
    }
    const long frames = std::atol(argv[1]);
    const std::chrono::duration<double, std::milli> work(std::atof(argv[2]));
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / 60.0));
    auto due = std::chrono::steady_clock::now();
    volatile unsigned long spun = 0;
    for (long frame = 0; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < work) spun = spun + 1;
        due += period;
        std::this_thread::sleep_until(due);
        std::printf("{\"frame\":%ld}\n", frame);
        std::fflush(stdout);
    }
    return 0;
}
