#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "ScopedEnvironment.h"
#include "runtime/platform/sdl/WindowRenderDevice.h"
#include "runtime/render/PixelImage.h"
#include "runtime/render/SpriteAtlas.h"
#include "runtime/render/SpriteBatch.h"

namespace rt {
namespace {

using Rgb = std::array<int, 3>;

/// A hidden window on SDL's dummy video driver, which has no accelerated renderer: the
/// window draws in software. The atlas's top row is red, green and blue, its bottom row white.
class SoftwareWindowTest : public ::testing::Test {
protected:
    static constexpr int WindowWidth = 50;
    static constexpr int WindowHeight = 100;

    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
        _window =
            SDL_CreateWindow("render test", 0, 0, WindowWidth, WindowHeight, SDL_WINDOW_HIDDEN);
        ASSERT_NE(_window, nullptr) << SDL_GetError();
        const Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
        for (int x = 0; x < 3; ++x) {
            for (int c = 0; c < 3; ++c) {
                _pixels.Pixel(x, 0)[c] = PixelImage::ToByte(c == 0   ? colours[x].r
                                                            : c == 1 ? colours[x].g
                                                                     : colours[x].b);
            }
        }
    }
    void TearDown() override {
        if (_window != nullptr) SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    const SpriteAtlas::Region& Region(const char* name) const {
        return _atlas.GetRegion(_atlas.Find(name));
    }

    /// What the window shows at (x, y), from its surface.
    Rgb Shown(int x, int y) const {
        SDL_Surface* surface = SDL_GetWindowSurface(_window);
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        Uint32 pixel = 0;
        SDL_memcpy(&pixel, row + x * surface->format->BytesPerPixel,
                   surface->format->BytesPerPixel);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(pixel, surface->format, &r, &g, &b);
        return {r, g, b};
    }

    std::unique_ptr<WindowRenderDevice> Open(int width, int height) const {
        return WindowRenderDevice::Open(_window, _atlas, _pixels, width, height);
    }

    /// The device's screenshot, read back.
    PixelImage Screenshot(WindowRenderDevice& device) const {
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() /
            ("platform-render-test-" + std::to_string(getpid()) + ".png");
        device.SavePng(file);
        PixelImage shot = PixelImage::Load(file);
        std::filesystem::remove(file);
        return shot;
    }

    static Rgb At(const PixelImage& image, int x, int y) {
        const std::uint8_t* p = image.Pixel(x, y);
        return {p[0], p[1], p[2]};
    }

    ScopedEnvironment _driver{"SDL_VIDEODRIVER", "dummy"};
    SDL_Window* _window = nullptr;
    PixelImage _pixels{4, 2, {1, 1, 1, 1}};
    SpriteAtlas _atlas{"atlas.png",
                       {{"red", 0, 0, 1, 1},
                        {"redGreen", 0, 0, 2, 1},
                        {"blue", 2, 0, 1, 1},
                        {"white", 0, 1, 4, 1}}};
};

// A target twice the window's size, in three layers: blue over all, a mirrored red-green
// quad over the left half (green then red), and a white square over the middle of that,
// drawn after the mirrored quad. The game keeps drawing in the target's pixels; the window
// and the screenshot show the same picture, each at its own size, layers in their order.
TEST_F(SoftwareWindowTest, LargeTargetLooksTheSameInTheWindowAndTheScreenshot) {
    constexpr int Width = WindowWidth * 2;
    constexpr int Height = WindowHeight * 2;
    const std::unique_ptr<WindowRenderDevice> opened = Open(Width, Height);
    WindowRenderDevice& device = *opened;
    ASSERT_STREQ(device.Name(), "software");
    EXPECT_FALSE(device.WaitsForDisplay());
    EXPECT_EQ(device.TargetSize(), (Vec2{Width, Height}));
    SpriteBatch batch;
    batch.AddQuad({{0, 0}, {Width, 0}, {Width, Height}, {0, Height}}, Region("blue"), {1, 1, 1, 1});
    batch.AddQuad({{0, 0}, {Width / 2, 0}, {Width / 2, Height}, {0, Height}}, Region("redGreen"),
                  {1, 1, 1, 1}, true);
    batch.AddRect({20, 80}, {10, 40}, Region("white"), {1, 1, 1, 1});
    device.Draw(batch, {0, 0, 0, 1});
    device.Present();

    const Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255};
    struct Probe {
        int x, y;  // target pixels
        Rgb colour;
    };
    const Probe probes[] = {{10, 20, green},  {40, 20, red},   {10, 180, green},
                            {24, 100, white}, {75, 100, blue}, {95, 190, blue}};
    const PixelImage shot = Screenshot(device);
    ASSERT_EQ(shot.Width(), Width);
    ASSERT_EQ(shot.Height(), Height);
    for (const Probe& p : probes) {
        EXPECT_EQ(At(shot, p.x, p.y), p.colour) << "screenshot at " << p.x << ", " << p.y;
        EXPECT_EQ(Shown(p.x / 2, p.y / 2), p.colour) << "window at " << p.x / 2 << ", " << p.y / 2;
    }
}

// The frame after the window grows is drawn for the new size: a raster left at the old one
// would show the frame blurred into the larger box, or not at all.
TEST_F(SoftwareWindowTest, FrameFollowsTheWindowsSize) {
    constexpr int Width = WindowWidth * 2;
    constexpr int Height = WindowHeight * 2;
    const std::unique_ptr<WindowRenderDevice> opened = Open(Width, Height);
    WindowRenderDevice& device = *opened;
    SpriteBatch batch;
    batch.AddQuad({{0, 0}, {Width / 2, 0}, {Width / 2, Height}, {0, Height}}, Region("red"),
                  {1, 1, 1, 1});
    batch.AddQuad({{Width / 2, 0}, {Width, 0}, {Width, Height}, {Width / 2, Height}},
                  Region("blue"), {1, 1, 1, 1});
    device.Draw(batch, {0, 0, 0, 1});
    device.Present();
    SDL_SetWindowSize(_window, Width, Height);
    device.Draw(batch, {0, 0, 0, 1});
    device.Present();
    for (int x = 0; x < Width; ++x) {
        EXPECT_EQ(Shown(x, Height / 2), x < Width / 2 ? (Rgb{255, 0, 0}) : (Rgb{0, 0, 255}))
            << "window at " << x;
    }
}

// Tiles a third of the target wide side by side, as the ground lays them: at the window's
// size their edges fall between pixels, and no row of the window may show the clear colour
// between two of them.
TEST_F(SoftwareWindowTest, QuadsThatMeetLeaveNoGapInTheWindow) {
    const std::unique_ptr<WindowRenderDevice> opened = Open(WindowWidth * 2, WindowHeight * 2);
    WindowRenderDevice& device = *opened;
    SpriteBatch batch;
    const float third = WindowWidth * 2 / 3.0f;
    for (int i = 0; i < 3; ++i) {
        batch.AddRect({third * static_cast<float>(i), 0}, {third, WindowHeight * 2.0f},
                      Region("white"), {1, 1, 1, 1});
    }
    device.Draw(batch, {0, 0, 0, 1});
    device.Present();
    for (int x = 0; x < WindowWidth; ++x) {
        EXPECT_EQ(Shown(x, WindowHeight / 2), (Rgb{255, 255, 255})) << "window at " << x;
    }
}

/// A real window on the X display (CTest runs these under xvfb-run, at the display's usual
/// depth and at 16 bits, whose surface lays pixels out otherwise), read back from the X
/// server with ImageMagick's import.
class SurfaceWindowTest : public SoftwareWindowTest {
protected:
    void SetUp() override {
        if (getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY";
        if (std::system("test -x /usr/bin/import") != 0) GTEST_SKIP() << "no ImageMagick";
        SoftwareWindowTest::SetUp();
        SDL_ShowWindow(_window);
    }

    /// What the X server shows of the window.
    PixelImage Captured() const {
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() /
            ("surface-window-test-" + std::to_string(getpid()) + ".png");
        int x = 0, y = 0;
        SDL_GetWindowPosition(_window, &x, &y);
        const std::string command = "/usr/bin/import -silent -window root -crop " +
                                    std::to_string(WindowWidth) + "x" +
                                    std::to_string(WindowHeight) + "+" + std::to_string(x) + "+" +
                                    std::to_string(y) + " " + file.string();
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        PixelImage image = PixelImage::Load(file);
        std::filesystem::remove(file);
        return image;
    }

    ScopedEnvironment _display{"SDL_VIDEODRIVER", std::nullopt};
};

// A frame drawn in software reaches the display: a red and a blue half, letterboxed with
// black bars above and below (the target is wider than the window).
TEST_F(SurfaceWindowTest, SoftwareFramesReachTheDisplay) {
    constexpr int Width = WindowWidth * 2;
    constexpr int Height = WindowHeight;
    const std::unique_ptr<WindowRenderDevice> opened = Open(Width, Height);
    WindowRenderDevice& device = *opened;
    ASSERT_STREQ(device.Name(), "software");
    SpriteBatch batch;
    batch.AddQuad({{0, 0}, {Width / 2, 0}, {Width / 2, Height}, {0, Height}}, Region("red"),
                  {1, 1, 1, 1});
    batch.AddQuad({{Width / 2, 0}, {Width, 0}, {Width, Height}, {Width / 2, Height}},
                  Region("blue"), {1, 1, 1, 1});
    for (int frame = 0; frame < 10; ++frame) {
        SDL_PumpEvents();
        device.Draw(batch, {0, 1, 0, 1});
        device.Present();
        SDL_Delay(20);
    }
    const PixelImage shown = Captured();
    // The frame is 50 x 50 in the middle of the 50 x 100 window.
    EXPECT_EQ(At(shown, 10, 50), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(shown, 40, 50), (Rgb{0, 0, 255}));
    EXPECT_EQ(At(shown, 25, 10), (Rgb{0, 0, 0}));
    EXPECT_EQ(At(shown, 25, 90), (Rgb{0, 0, 0}));
}

// The X server's OpenGL is Mesa rasterising in software (an X server of its own has no
// graphics card): the window draws with our rasteriser instead.
TEST_F(SurfaceWindowTest, OpenGlDrawnInSoftwareCountsAsSoftware) {
    SDL_Renderer* renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) GTEST_SKIP() << "no accelerated renderer: " << SDL_GetError();
    EXPECT_TRUE(WindowRenderDevice::RasterisesInSoftware(renderer));
    SDL_DestroyRenderer(renderer);
}

}  // namespace
}  // namespace rt
