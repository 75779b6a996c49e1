// Screens at the bounds of --window: the game keeps the screen's shape when it sets its
// render resolution, so a sliver of a window once asked for a target millions of pixels
// long and the run aborted. The target is now shrunk to fit, keeping its shape.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "GameProcess.h"

namespace scenario {
namespace {

/// The width and height a PNG's header declares.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& png) {
    const auto at = [&png](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(png.at(i)));
    };
    const auto big = [&at](std::size_t i) {
        return at(i) << 24 | at(i + 1) << 16 | at(i + 2) << 8 | at(i + 3);
    };
    return {big(16), big(20)};
}

TEST(WindowBoundsRun, EveryWindowSizeInRangeRendersATargetOfBoundedSize) {
    const struct {
        const char* window;
        std::uint32_t width;
        std::uint32_t height;
    } cases[] = {{"1x16384", 1, 16384}, {"16384x1", 16384, 1}, {"16384x16384", 2280, 2280}};
    TempFolder folder;
    for (const auto& c : cases) {
        const std::string shot = (folder.Path() / "shot.png").string();
        const ProcessResult run = RunProcess(
            STRATOBLAST_BINARY, {"--headless", "--scene", "TitleScene", "--seed", "1", "--window",
                                 c.window, "--frames", "2", "--screenshot", "1:" + shot});
        ASSERT_EQ(run.exitCode, 0) << c.window << ": " << run.err;
        EXPECT_EQ(PngSize(ReadFile(shot)), std::pair(c.width, c.height)) << c.window;
    }
}

}  // namespace
}  // namespace scenario
