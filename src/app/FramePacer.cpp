/*
 * Paces frames by a due time that moves one period per call; WaitToShow sleeps until it and
 * returns the measured time between showings.
 */
#include "app/FramePacer.h"

#include <thread>

namespace app {

FramePacer::FramePacer(Clock::duration period, std::function<Clock::time_point()> now,
                       std::function<void(Clock::time_point)> sleepUntil)
    : _period(period), _now(std::move(now)), _sleepUntil(std::move(sleepUntil)) {}

double FramePacer::WaitToShow() {
    Clock::time_point now = _now();
    if (!_started) {
        _started = true;
        _due = _shown = now;
        return std::chrono::duration<double>(_period).count();
    }
    // With a 16 ms period, a frame 5 ms late keeps its due time, so the next comes due 11 ms on;
    // one 20 ms late moves it to now.
    _due += _period;
    if (now < _due) {
        _sleepUntil(_due);
        // The sleep may end later than asked, so the clock is read again.
        now = _now();
    } else if (now - _due > _period) {
        // Too late to keep the pace: this frame is due now, and the pace starts from it.
        _due = now;
    }
    const double elapsed = std::chrono::duration<double>(now - _shown).count();
    _shown = now;
    return elapsed;
}

FramePacer::Clock::duration FramePacer::PeriodOf(int hertz) {
    const int rate = hertz > 0 ? hertz : 60;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
}

void FramePacer::SleepUntil(Clock::time_point when) {
    std::this_thread::sleep_until(when);
}

}  // namespace app
