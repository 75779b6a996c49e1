// The game on a tall phone held upright (20:9, here a 432 x 960 window), where the 9:16 play
// area leaves bars of world above and below it: the fade panel must darken the whole
// screen, bars included, and the title's banner must sit at the screen's own top edge.
// Read from the screenshots the automation interface renders.

#include <gtest/gtest.h>

#include <algorithm>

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
    /// The picture of frame `frame` of `scene` on the tall window.
    rt::PixelImage Screenshot(const std::string& scene, int frame) {
        const std::string file = (_folder.Path() / (scene + ".png")).string();
        const ProcessResult run = RunProcess(
            Game, {"--headless", "--data", GameData, "--scene", scene, "--seed", "1", "--save-dir",
                   (_folder.Path() / "save").string(), "--window",
                   std::to_string(WindowWidth) + "x" + std::to_string(WindowHeight), "--frames",
                   std::to_string(frame + 1), "--screenshot", std::to_string(frame) + ":" + file});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return rt::PixelImage::Load(file);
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

}  // namespace
}  // namespace scenario
