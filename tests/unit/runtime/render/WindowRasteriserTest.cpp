#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "AtlasFolder.h"
#include "SdlSoftwareReference.h"
#include "runtime/render/PixelImage.h"
#include "runtime/render/SoftwareRenderDevice.h"
#include "runtime/render/SpriteAtlas.h"
#include "runtime/render/SpriteBatch.h"
#include "runtime/render/WindowRasteriser.h"

namespace rendertest {
namespace {

constexpr float Pi = 3.14159265f;

/// A 64 x 48 atlas of regions that exercise every blend: opaque noise, an alpha ramp,
/// sparse dots on clear texels (runs to skip), a single texel and plain white.
struct Art {
    Art() : pixels(64, 48, {0, 0, 0, 0}) {
        std::mt19937 random(7);
        const auto put = [this](int x, int y, int r, int g, int b, int a) {
            std::uint8_t* p = pixels.Pixel(x, y);
            p[0] = static_cast<std::uint8_t>(r);
            p[1] = static_cast<std::uint8_t>(g);
            p[2] = static_cast<std::uint8_t>(b);
            p[3] = static_cast<std::uint8_t>(a);
        };
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                put(x, y, static_cast<int>(random() % 256), static_cast<int>(random() % 256),
                    static_cast<int>(random() % 256), 255);
                put(16 + x, y, 255 - x * 8, y * 16, 128, (x * 16 + y * 3) % 256);
                if ((x * 7 + y * 3) % 5 == 0)
                    put(32 + x, y, 200, 220, 255, (x + y) % 2 ? 255 : 140);
            }
        }
        for (int x = 0; x < 64; ++x) {
            for (int y = 40; y < 48; ++y) put(x, y, 255, 255, 255, 255);
        }
        put(50, 5, 30, 200, 90, 200);
        atlas = rt::SpriteAtlas("art.png", {{"opaque", 0, 0, 16, 16},
                                            {"ramp", 16, 0, 16, 16},
                                            {"dots", 32, 0, 16, 16},
                                            {"texel", 50, 5, 1, 1},
                                            {"white", 0, 40, 64, 8}});
    }

    const rt::SpriteAtlas::Region& Region(const char* name) const {
        return atlas.GetRegion(atlas.Find(name));
    }

    rt::PixelImage pixels;
    rt::SpriteAtlas atlas;
};

/// A quad of `size` centred on `centre`, turned by `degrees`.
void Turned(rt::Vec2 (&corners)[4], rt::Vec2 centre, rt::Vec2 size, float degrees) {
    const float turn = degrees * Pi / 180.0f;
    const float offsets[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        const float x = offsets[i][0] * size.x;
        const float y = offsets[i][1] * size.y;
        corners[i] = {centre.x + x * std::cos(turn) - y * std::sin(turn),
                      centre.y + x * std::sin(turn) + y * std::cos(turn)};
    }
}

/// Draws each batch with SDL's renderer and ours into `width` x `height` and expects every
/// pixel the same, frame after frame (SDL remembers which textures it has scaled).
void ExpectSamePictures(const Art& art, const std::vector<rt::SpriteBatch>& batches,
                        rt::Vec2 target, int width, int height) {
    reference::SdlSoftwareReference sdl(art.pixels, width, height);
    rt::WindowRasteriser ours(art.pixels, 3);
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(width) * height);
    const rt::Color clear{0.2f, 0.1f, 0.3f, 1.0f};
    for (std::size_t n = 0; n < batches.size(); ++n) {
        sdl.Draw(batches[n], target, clear);
        ours.Draw(batches[n], target, clear, {frame.data(), width, height, width});
        const std::vector<std::uint32_t> expected = sdl.Pixels();
        int differing = 0;
        std::string first;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * width + x;
                if (frame[i] == expected[i]) continue;
                if (differing++ == 0) {
                    char text[96];
                    std::snprintf(text, sizeof text, "first at (%d, %d): %08x, SDL %08x", x, y,
                                  frame[i], expected[i]);
                    first = text;
                }
            }
        }
        EXPECT_EQ(differing, 0) << "frame " << n << " at " << width << "x" << height << ", "
                                << first;
    }
}

class WindowRasteriserTest : public ::testing::Test {
protected:
    Art art;
};

// Upright copies of every kind SDL tells apart: scaled up and down, one to one, cut by the
// frame's edges (which SDL scales through a temporary surface), tinted in colour or alpha,
// mirrored, and filled rectangles of every opacity, with the fade's fully clear fill.
TEST_F(WindowRasteriserTest, UprightCopiesAndFillsMatchSdl) {
    std::vector<rt::SpriteBatch> batches(2);
    const char* regions[] = {"opaque", "ramp", "dots", "texel"};
    for (rt::SpriteBatch& batch : batches) {
        std::mt19937 random(static_cast<unsigned>(&batch - batches.data()) + 3);
        const auto range = [&random](float a, float b) {
            return std::uniform_real_distribution<float>(a, b)(random);
        };
        for (int i = 0; i < 60; ++i) {
            const float size = i % 5 == 0 ? 32.0f : range(4.0f, 90.0f);
            const rt::Vec2 at{range(-30.0f, 210.0f), range(-30.0f, 300.0f)};
            const rt::Vec2 corners[4] = {at,
                                         {at.x + size, at.y},
                                         {at.x + size, at.y + size * 0.8f},
                                         {at.x, at.y + size * 0.8f}};
            const rt::Color tint = i % 3 == 0   ? rt::Color{1, 1, 1, 1}
                                   : i % 3 == 1 ? rt::Color{1, 0.6f, 0.3f, 1}
                                                : rt::Color{1, 1, 1, range(0.0f, 1.0f)};
            batch.AddQuad(corners, art.Region(regions[i % 4]), tint, i % 4 == 1, i % 7 == 2);
            if (i % 9 == 0) {
                batch.AddRect(at, {size, size / 2}, art.Region("white"),
                              {0.2f, 0.9f, 0.4f, i % 2 ? 1.0f : 0.45f});
            }
        }
        // One to one: a quad exactly its region's size in the frame's pixels.
        batch.AddQuad({{100, 40}, {116, 40}, {116, 56}, {100, 56}}, art.Region("ramp"), {});
        batch.AddQuad({{-6, 40}, {10, 40}, {10, 56}, {-6, 56}}, art.Region("dots"), {});
        batch.AddRect({0, 0}, {200, 300}, art.Region("white"), {0, 0, 0, 0});
    }
    ExpectSamePictures(art, batches, {200, 300}, 200, 300);
    ExpectSamePictures(art, batches, {200, 300}, 90, 135);
    // Large enough to be shared out among threads, by bands of rows.
    ExpectSamePictures(art, batches, {200, 300}, 1000, 1500);
}

// Sprites that stay put while their tint changes every frame (a fade, a star field's
// brightness easing), through no alpha and back to full, or that leave for a few frames and
// come back: every tint of a region draws from the same runs, and must still blend its
// opaque texels while its alpha shows through them.
TEST_F(WindowRasteriserTest, TintsChangingEveryFrameMatchSdl) {
    std::vector<rt::SpriteBatch> batches(12);
    const char* regions[] = {"opaque", "ramp", "dots", "texel", "white"};
    for (std::size_t n = 0; n < batches.size(); ++n) {
        const float alpha = n % 6 == 2 ? 0.0f : n % 6 == 4 ? 1.0f : static_cast<float>(n) / 12.0f;
        for (int i = 0; i < 10; ++i) {
            if (i % 4 == 3 && n >= 5 && n < 8) continue;  // away for a while
            const rt::Vec2 at{static_cast<float>(10 + (i % 3) * 60),
                              static_cast<float>(10 + (i / 3) * 70)};
            const float size = i % 2 ? 50.0f : 16.0f;
            const rt::Vec2 corners[4] = {
                at, {at.x + size, at.y}, {at.x + size, at.y + size}, {at.x, at.y + size}};
            const rt::Color tint = i % 3 == 0 ? rt::Color{1, 1, 1, alpha}
                                              : rt::Color{alpha, 0.8f, 1.0f - alpha / 2, 1};
            batches[n].AddQuad(corners, art.Region(regions[i % 5]), tint, i % 4 == 1, i % 5 == 2);
        }
    }
    ExpectSamePictures(art, batches, {200, 300}, 200, 300);
    ExpectSamePictures(art, batches, {200, 300}, 90, 135);
}

// Quads turned by a whole number of right angles become upright rectangles whose texels run
// backwards (SDL's flip path); others become two triangles.
TEST_F(WindowRasteriserTest, TurnedQuadsMatchSdl) {
    std::vector<rt::SpriteBatch> batches(1);
    rt::SpriteBatch& batch = batches[0];
    const char* regions[] = {"opaque", "ramp", "dots"};
    for (int i = 0; i < 40; ++i) {
        rt::Vec2 corners[4];
        const float degrees =
            i % 4 == 0 ? 90.0f * static_cast<float>(i / 4 % 4) : static_cast<float>(i) * 23.0f;
        Turned(corners,
               {static_cast<float>(20 + (i % 8) * 24), static_cast<float>(20 + (i / 8) * 50)},
               {static_cast<float>(14 + i % 5 * 6), static_cast<float>(12 + i % 3 * 9)}, degrees);
        const rt::Color tint = i % 8 < 4 ? rt::Color{1, 1, 1, 1} : rt::Color{0.5f, 1, 1, 0.7f};
        batch.AddQuad(corners, art.Region(regions[i % 3]), tint, i % 5 == 1, i % 6 == 3);
    }
    ExpectSamePictures(art, batches, {200, 260}, 200, 260);
    ExpectSamePictures(art, batches, {200, 260}, 110, 143);
}

// The headless screenshots come from our own rasteriser, not SDL's: away from the quads'
// rims (where SDL's edges sit half a pixel from the pixel-centre rule) and their turned
// insides (where SDL strays by a texel) they show what the window shows, to within rounding.
using ScreenshotLikeWindowTest = AtlasFolder;

TEST_F(ScreenshotLikeWindowTest, SoftwareDeviceDrawsWhatTheWindowDraws) {
    const rt::PixelImage pixels = atlas.LoadPixels();
    rt::WindowRasteriser window(pixels, 1);
    rt::SoftwareRenderDevice software(atlas, 96, 96);
    rt::SpriteBatch batch;
    const char* regions[] = {"red", "blue", "white"};
    for (int i = 0; i < 12; ++i) {
        rt::Vec2 corners[4];
        Turned(
            corners,
            {16.0f + static_cast<float>(i % 4) * 21.0f, 16.0f + static_cast<float>(i / 4) * 30.0f},
            {16.0f + static_cast<float>(i % 3) * 6.0f, 12.0f + static_cast<float>(i % 2) * 10.0f},
            static_cast<float>(i) * 0.5f * 180.0f / Pi);
        const rt::Color tint{1.0f, i % 2 ? 0.5f : 1.0f, 1.0f, i % 3 ? 0.6f : 1.0f};
        batch.AddQuad(corners, Region(regions[i % 3]), tint, i % 5 == 0, i % 7 == 0);
    }
    const rt::Color clear{0.2f, 0.3f, 0.4f, 1.0f};
    std::vector<std::uint32_t> shown(96 * 96);
    window.Draw(batch, {96, 96}, clear, {shown.data(), 96, 96, 96});
    software.Draw(batch, clear);
    const Picture actual = Screenshot(software);
    const auto expected = [&shown](int x, int y) {
        const std::uint32_t p = shown[static_cast<std::size_t>(y) * 96 + x];
        return Rgba{static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 8 & 0xff),
                    static_cast<int>(p & 0xff), static_cast<int>(p >> 24)};
    };
    const auto same = [](const Rgba& a, const Rgba& b) {
        for (int c = 0; c < 3; ++c) {
            if (std::abs(a[c] - b[c]) > 2) return false;
        }
        return true;
    };
    int inside = 0;
    int differing = 0;
    for (int y = 1; y < 95; ++y) {
        for (int x = 1; x < 95; ++x) {
            const Rgba a = expected(x, y);
            if (!same(a, expected(x - 1, y)) || !same(a, expected(x + 1, y)) ||
                !same(a, expected(x, y - 1)) || !same(a, expected(x, y + 1))) {
                continue;
            }
            ++inside;
            differing += !same(a, actual.At(x, y));
        }
    }
    EXPECT_GT(inside, 96 * 96 * 3 / 4);
    EXPECT_LT(differing, inside / 100) << "pixels that differ, of " << inside;
}

}  // namespace
}  // namespace rendertest
