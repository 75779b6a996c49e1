#pragma once

#include <chrono>
#include <functional>

namespace app {

/// Shows a window's frames at the display's pace: each frame one period after the one
/// before, however long it took to draw (the frame is drawn first, then waits its turn), so
/// the player sees an even stream and the processor sleeps between frames. A frame later
/// than a whole period is shown at once and the pace starts again from it, without a burst
/// of frames to catch up. Where Present itself waits for the display (vsync), a pacer of half
/// the display's period only keeps a driver that ignores vsync from spinning.
class FramePacer final {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::duration period, std::function<Clock::time_point()> now = Clock::now,
                        std::function<void(Clock::time_point)> sleepUntil = SleepUntil);

    /// Waits until the frame just drawn is due; returns the seconds since the last frame was
    /// shown (one period for the first, which is due at once).
    double WaitToShow();

    /// The period of a display refreshing `hertz` times a second; 60 Hz when it does not say.
    static Clock::duration PeriodOf(int hertz);

private:
    static void SleepUntil(Clock::time_point when);

    Clock::duration _period;
    std::function<Clock::time_point()> _now;
    std::function<void(Clock::time_point)> _sleepUntil;
    Clock::time_point _due{};
    Clock::time_point _shown{};
    bool _started = false;
};

}  // namespace app
