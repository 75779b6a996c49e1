#include <cmath>
#include <cstdlib>

#include "AtlasFolder.h"
#include "runtime/platform/sdl/SdlRenderDevice.h"
#include "runtime/render/SoftwareRenderDevice.h"
#include "runtime/render/SpriteBatch.h"

namespace rendertest {
namespace {

/// A hidden window on SDL's dummy video driver, where the device falls back to SDL's
/// software renderer: the window's drawing path runs without a display.
class SdlRenderDeviceTest : public AtlasFolder {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
        window = SDL_CreateWindow("render test", 0, 0, 90, 80, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window = nullptr;
};

TEST_F(SdlRenderDeviceTest, WindowFrameSavesAsPngWithTheQuadsColours) {
    rt::SdlRenderDevice device(window, atlas, 60, 40);
    EXPECT_STREQ(device.RendererName(), "software");
    rt::SpriteBatch batch;
    batch.AddRect({0, 0}, {30, 40}, Region("white"), {1.0f, 0.5f, 0.0f, 1.0f});
    const rt::Vec2 right[4] = {{30, 0}, {60, 0}, {60, 40}, {30, 40}};
    batch.AddQuad(right, Region("redGreen"), {}, true);
    device.Draw(batch, {0.1f, 0.1f, 0.1f, 1.0f});
    device.Present();  // showing the frame leaves the target as it was drawn
    const Picture shot = Screenshot(device);
    EXPECT_EQ(shot.At(15, 20), (Rgba{255, 128, 0, 255}));
    EXPECT_EQ(shot.At(35, 20), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(shot.At(55, 20), (Rgba{255, 0, 0, 255}));
}

TEST_F(SdlRenderDeviceTest, SoftwareDeviceDrawsWhatTheWindowDraws) {
    // Turned, tinted and half-clear quads of the plain regions (SDL's software renderer
    // strays by a texel inside turned quads). Away from the quads' rims (where SDL's
    // software edges sit half a pixel from the pixel-centre rule of graphics cards) the two
    // pictures agree to within rounding.
    rt::SdlRenderDevice windowDevice(window, atlas, 96, 96);
    rt::SoftwareRenderDevice softwareDevice(atlas, 96, 96);
    rt::SpriteBatch batch;
    const char* regions[] = {"red", "blue", "white"};
    for (int i = 0; i < 12; ++i) {
        const float turn = static_cast<float>(i) * 0.5f;
        const float cx = 16.0f + static_cast<float>(i % 4) * 21.0f;
        const float cy = 16.0f + static_cast<float>(i / 4) * 30.0f;
        const float hw = 8.0f + static_cast<float>(i % 3) * 3.0f;
        const float hh = 6.0f + static_cast<float>(i % 2) * 5.0f;
        const float offsets[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
        rt::Vec2 corners[4];
        for (int k = 0; k < 4; ++k) {
            const float x = offsets[k][0];
            const float y = offsets[k][1];
            corners[k] = {cx + x * std::cos(turn) - y * std::sin(turn),
                          cy + x * std::sin(turn) + y * std::cos(turn)};
        }
        const rt::Color tint{1.0f, i % 2 ? 0.5f : 1.0f, 1.0f, i % 3 ? 0.6f : 1.0f};
        batch.AddQuad(corners, Region(regions[i % 3]), tint, i % 5 == 0, i % 7 == 0);
    }
    windowDevice.Draw(batch, {0.2f, 0.3f, 0.4f, 1.0f});
    softwareDevice.Draw(batch, {0.2f, 0.3f, 0.4f, 1.0f});
    const Picture expected = Screenshot(windowDevice);
    const Picture actual = Screenshot(softwareDevice);
    const auto same = [](const Rgba& a, const Rgba& b) {
        for (int c = 0; c < 4; ++c) {
            if (std::abs(a[c] - b[c]) > 2) return false;
        }
        return true;
    };
    int inside = 0;
    int differing = 0;
    for (int y = 1; y < 95; ++y) {
        for (int x = 1; x < 95; ++x) {
            const Rgba a = expected.At(x, y);
            if (!same(a, expected.At(x - 1, y)) || !same(a, expected.At(x + 1, y)) ||
                !same(a, expected.At(x, y - 1)) || !same(a, expected.At(x, y + 1))) {
                continue;
            }
            ++inside;
            differing += !same(a, actual.At(x, y));
        }
    }
    EXPECT_GT(inside, 96 * 96 * 3 / 4);
    EXPECT_LT(differing, inside / 100) << "pixels that differ, of " << inside;
}

TEST_F(SdlRenderDeviceTest, UnreadableAtlasImageIsAnErrorNamingIt) {
    const std::filesystem::path missing = folder / "missing.png";
    try {
        rt::SdlRenderDevice device(window, rt::SpriteAtlas(missing, {}), 8, 8);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos);
    }
}

}  // namespace
}  // namespace rendertest
