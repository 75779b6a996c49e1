#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>

#include "ScopedEnvironment.h"
#include "runtime/audio/Mixer.h"
#include "runtime/platform/sdl/SdlAudioDevice.h"

namespace rt {
namespace {

using ::testing::HasSubstr;

/// Waits until the audio clock passes `frames`, for at most two seconds.
bool ClockPasses(const Mixer& mixer, std::int64_t frames) {
    for (int attempt = 0; attempt < 400; ++attempt) {
        if (mixer.ClockFrames() > frames) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

/// How far the clock moves in a while during which it should stand still.
std::int64_t Drift(const Mixer& mixer) {
    const std::int64_t before = mixer.ClockFrames();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return mixer.ClockFrames() - before;
}

TEST(SdlAudioDeviceTest, DeviceCallbackDrivesTheAudioClockUntilPausedOrClosed) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    Mixer mixer;
    std::optional<SdlAudioDevice> device(std::in_place, mixer);
    ASSERT_TRUE(device->HasDevice());
    ASSERT_TRUE(ClockPasses(mixer, 0));
    EXPECT_EQ(mixer.ClockFrames() % SdlAudioDevice::BufferFrames, 0);

    // Pausing and closing both wait for a callback under way, so the clock stops at once.
    device->Pause(true);
    EXPECT_EQ(Drift(mixer), 0);
    device->Advance(1.0);
    EXPECT_EQ(Drift(mixer), 0);

    device->Pause(false);
    const std::int64_t resumed = mixer.ClockFrames();
    ASSERT_TRUE(ClockPasses(mixer, resumed));

    device.reset();
    EXPECT_EQ(Drift(mixer), 0);
}

TEST(SdlAudioDeviceTest, WithoutADeviceWarnsAndMixesByFrameTime) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "nonesuch");
    Mixer mixer;
    ::testing::internal::CaptureStderr();
    SdlAudioDevice device(mixer);
    const std::string warning = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(device.HasDevice());
    EXPECT_THAT(warning, HasSubstr("without sound"));
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1);

    device.Advance(0.5);
    EXPECT_EQ(mixer.ClockFrames(), Mixer::SampleRate / 2);
    device.Pause(true);
    device.Advance(0.5);
    EXPECT_EQ(mixer.ClockFrames(), Mixer::SampleRate / 2);
    device.Pause(false);
    device.Advance(0.25);
    EXPECT_EQ(mixer.ClockFrames(), Mixer::SampleRate * 3 / 4);
}

}  // namespace
}  // namespace rt
