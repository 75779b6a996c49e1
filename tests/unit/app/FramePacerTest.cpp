#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "app/FramePacer.h"

namespace app {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

/// A clock that only moves when the frame's work or the pacer's sleep moves it.
class FakeTime {
public:
    FramePacer Pacer(Clock::duration period) {
        return FramePacer(
            period, [this] { return now; },
            [this](Clock::time_point when) {
                sleeps.push_back(when - now);
                now = when;
            });
    }

    Clock::time_point now{};
    std::vector<Clock::duration> sleeps;
};

// Frames that take from nothing to most of a period are each shown a whole period after the
// one before; the time the game moves on by is that period.
TEST(FramePacerTest, FramesAreShownOnePeriodApartWhateverTheirWork) {
    FakeTime time;
    FramePacer pacer = time.Pacer(16ms);
    EXPECT_DOUBLE_EQ(pacer.WaitToShow(), 0.016);  // the first, at once
    const Clock::time_point first = time.now;
    for (const auto work : {0ms, 3ms, 15ms, 9ms}) {
        time.now += work;
        EXPECT_DOUBLE_EQ(pacer.WaitToShow(), 0.016);
    }
    EXPECT_EQ(time.now - first, 64ms);
    EXPECT_EQ(time.sleeps, (std::vector<Clock::duration>{16ms, 13ms, 1ms, 7ms}));
}

// A frame a little late is shown at once and the next keeps the old pace; one later than a
// whole period starts the pace afresh instead of rushing frames out to catch up.
TEST(FramePacerTest, ALateFrameIsShownAtOnceAndALongStallRestartsThePace) {
    FakeTime time;
    FramePacer pacer = time.Pacer(10ms);
    pacer.WaitToShow();  // shown at 0
    time.now += 14ms;
    EXPECT_DOUBLE_EQ(pacer.WaitToShow(), 0.014);  // due at 10: shown late, at 14
    time.now += 1ms;
    EXPECT_DOUBLE_EQ(pacer.WaitToShow(), 0.006);  // due at 20, as before
    time.now += 50ms;                             // a stall
    EXPECT_DOUBLE_EQ(pacer.WaitToShow(), 0.050);  // shown at once, at 70
    time.now += 2ms;
    pacer.WaitToShow();
    EXPECT_EQ(time.now, Clock::time_point{} + 80ms);  // the pace restarted from 70
}

TEST(FramePacerTest, DisplaysThatGiveNoRateCountAsSixtyHertz) {
    EXPECT_EQ(FramePacer::PeriodOf(0), FramePacer::PeriodOf(60));
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::microseconds>(FramePacer::PeriodOf(144)),
              6944us);
}

}  // namespace
}  // namespace app
