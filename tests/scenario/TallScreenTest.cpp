// The game on a tall phone held upright (20:9, here a 432 x 960 window), where the 9:16 play
// area leaves bars of world above and below it: the fade panel and the game-over panel must
// darken the whole screen, bars included, and the banners must sit at the screen's own top
// and bottom edges. Read from the screenshots the automation interface renders.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "DumpReading.h"
#include "GameProcess.h"
#include "runtime/render/PixelImage.h"

namespace scenario {
namespace {

const std::string Game = STRATOBLAST_BINARY;
const std::string GameData = std::string(STRATOBLAST_SOURCE_DIR) + "/data";

// The house banner is as wide as the screen and 50/320 of that high, in screen pixels.
constexpr int WindowWidth = 432;
constexpr int WindowHeight = 960;
constexpr int BannerHeight = (WindowWidth * 50 + 160) / 320;

class TallScreenRun : public testing::Test {
protected:
    /// A run of `scene` on the tall window up to `frames` frames, with `extra` options.
    ProcessResult Run(const std::string& scene, long long frames, std::vector<std::string> extra) {
        const std::string window = std::to_string(WindowWidth) + "x" + std::to_string(WindowHeight);
        const std::string save = (_folder.Path() / "save").string();
        std::vector<std::string> args = std::move(extra);
        args.insert(args.begin(),
                    {"--headless", "--data", GameData, "--scene", scene, "--seed", "1",
                     "--save-dir", save, "--window", window, "--frames", std::to_string(frames)});
        ProcessResult run = RunProcess(Game, args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run;
    }

    /// The pictures of `frames` of `scene` on the tall window, from one run.
    std::vector<rt::PixelImage> Screenshots(const std::string& scene,
                                            const std::vector<long long>& frames) {
        std::vector<std::string> options;
        std::vector<std::string> files;
        for (const long long frame : frames) {
            files.push_back((_folder.Path() / (std::to_string(frame) + ".png")).string());
            options.insert(options.end(),
                           {"--screenshot", std::to_string(frame) + ":" + files.back()});
        }
        Run(scene, *std::max_element(frames.begin(), frames.end()) + 1, options);
        std::vector<rt::PixelImage> images;
        for (const std::string& file : files) images.push_back(rt::PixelImage::Load(file));
        return images;
    }

    /// The picture of frame `frame` of `scene` on the tall window.
    rt::PixelImage Screenshot(const std::string& scene, long long frame) {
        return std::move(Screenshots(scene, {frame}).front());
    }

    TempFolder _folder;
};

/// The brightest channel of any pixel in the rows from `top` to `bottom`.
int Brightest(const rt::PixelImage& image, int top, int bottom) {
    int brightest = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const std::uint8_t* p = image.Pixel(x, y);
            brightest = std::max({brightest, int{p[0]}, int{p[1]}, int{p[2]}});
        }
    }
    return brightest;
}

/// The mean of every colour channel of the rows from `top` to `bottom`, 0 to 255.
double MeanBrightness(const rt::PixelImage& image, int top, int bottom) {
    double sum = 0.0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const std::uint8_t* p = image.Pixel(x, y);
            sum += p[0] + p[1] + p[2];
        }
    }
    return sum / (3.0 * image.Width() * (bottom - top));
}

TEST_F(TallScreenRun, EachSceneStartsBehindAPanelThatDarkensTheWholeScreen) {
    for (const char* scene : {"TitleScene", "SelectScene", "GameScene"}) {
        const rt::PixelImage first = Screenshot(scene, 0);
        ASSERT_GT(first.Height(), first.Width() * 2) << "a 20:9 picture";
        // Stars, sky and ground lie in the bars too; behind the opaque panel none shows.
        EXPECT_LE(Brightest(first, 0, first.Height()), 8) << scene;
    }
}

TEST_F(TallScreenRun, TheTitleBannerRunsAlongTheTopEdgeOfTheScreen) {
    const rt::PixelImage title = Screenshot("TitleScene", 150);
    const double scale = static_cast<double>(title.Height()) / WindowHeight;
    const int bannerBottom = static_cast<int>(BannerHeight * scale);
    // The bar above the play area is as high as the banner is at 9:16, and more.
    const int barBottom = (title.Height() - title.Width() * 16 / 9) / 2;
    ASSERT_GT(barBottom, bannerBottom + 40);
    EXPECT_GT(MeanBrightness(title, 0, bannerBottom), 40.0) << "the banner's art at the very top";
    EXPECT_LT(MeanBrightness(title, bannerBottom + 20, barBottom), 20.0)
        << "the night sky beneath it, where the play area's top edge would have put it";
}

TEST_F(TallScreenRun, TheGameOverPanelDimsTheBarsTooAndItsBannerRunsAlongTheBottomEdge) {
    // Left alone, the ship is worn down by the first waves: find the frame that froze.
    long long frozen = -1;
    for (const nlohmann::json& line :
         ParseDump(Run("GameScene", 3000, {"--dump", "-", "--dump-tags", "None"}).out)) {
        if (line["timeScale"] == 0) {
            frozen = line["frame"];
            break;
        }
    }
    ASSERT_GT(frozen, 0) << "the ship was never worn down";
    // The world stands still under the panel, so the frame before it shows the same ground.
    const std::vector<rt::PixelImage> shots =
        Screenshots("GameScene", {frozen - 1, frozen, frozen + 60});
    const rt::PixelImage& before = shots[0];
    const rt::PixelImage& panel = shots[1];
    const rt::PixelImage& banner = shots[2];
    const int height = before.Height();
    const int barHeight = (height - before.Width() * 16 / 9) / 2;
    const int bannerTop =
        height - static_cast<int>(BannerHeight * static_cast<double>(height) / WindowHeight);
    ASSERT_GT(bannerTop, height - barHeight + 20) << "a strip of the bottom bar above the banner";
    // The panel's black at 0.6 leaves two fifths of the light, above and below the play area.
    for (const auto& [top, bottom] :
         {std::pair{0, barHeight}, std::pair{height - barHeight, bannerTop}}) {
        SCOPED_TRACE("rows " + std::to_string(top) + " to " + std::to_string(bottom));
        EXPECT_LT(MeanBrightness(banner, top, bottom), 0.5 * MeanBrightness(before, top, bottom));
    }
    EXPECT_GT(MeanBrightness(banner, bannerTop, height),
              1.5 * MeanBrightness(panel, bannerTop, height))
        << "the banner's art over the dimmed ground at the very bottom";
}

}  // namespace
}  // namespace scenario
