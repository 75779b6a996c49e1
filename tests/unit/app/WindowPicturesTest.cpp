// The shipped game's own frames, in every scene, drawn into a window in software: our
// rasteriser must give the very pixels SDL's software renderer gave, at the default window's
// size on one thread and at 1080 x 1920 shared out among threads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayedGame.h"
#include "SdlSoftwareReference.h"
#include "runtime/render/PixelImage.h"
#include "runtime/render/WindowRasteriser.h"

namespace app {
namespace {

struct Stretch {
    const char* scene;
    int stage;
    int frames;  // played: the first half compared at one size, the rest at the other
    int every;   // compared every this many frames
};

class WindowPicturesTest : public ::testing::TestWithParam<Stretch> {};

TEST_P(WindowPicturesTest, SameAsSdlsSoftwareRenderer) {
    const Stretch& stretch = GetParam();
    played::PlayedGame game(stretch.scene, stretch.stage);
    const rt::PixelImage atlas = game.Atlas().LoadPixels();
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{540, 960}, Size{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        reference::SdlSoftwareReference sdl(atlas, size.width, size.height);
        rt::WindowRasteriser ours(atlas);
        std::vector<std::uint32_t> frame(static_cast<std::size_t>(size.width) * size.height);
        for (int i = 0; i < stretch.frames / 2; ++i) {
            const rt::SpriteBatch& batch = game.NextFrame();
            if (i % stretch.every != 0) continue;
            sdl.Draw(batch, game.Target(), {0, 0, 0, 1});
            ours.Draw(batch, game.Target(), {0, 0, 0, 1},
                      {frame.data(), size.width, size.height, size.width});
            const std::vector<std::uint32_t> expected = sdl.Pixels();
            std::size_t differing = 0;
            for (std::size_t p = 0; p < frame.size(); ++p) differing += frame[p] != expected[p];
            EXPECT_EQ(differing, 0u) << "frame " << game.Frame();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, WindowPicturesTest,
    ::testing::Values(Stretch{"TitleScene", 1, 400, 50}, Stretch{"SelectScene", 1, 200, 50},
                      Stretch{"GameScene", 1, 3000, 300}, Stretch{"GameScene", 8, 9000, 450},
                      Stretch{"EndingScene", 1, 1200, 300}),
    [](const auto& info) {
        return std::string(info.param.scene) + "Stage" + std::to_string(info.param.stage);
    });

}  // namespace
}  // namespace app
