/*
 * Draws small batches with a windowless device, saves the frame as a PNG and checks single decoded
 * pixels, so each colour check covers the whole way from atlas image to written file. The fixture
 * writes the atlas picture to a temporary folder and names regions in it; a test fills a batch
 * from those regions, calls Draw and then reads pixels back. Draw has to come first, because
 * saving writes the frame drawn last. The final two tests check that a bad atlas image or an
 * unwritable target throws an error containing the path.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "runtime/platform/sdl/SdlRenderDevice.h"
#include "runtime/render/SpriteAtlas.h"
#include "runtime/render/SpriteBatch.h"

namespace {

namespace fs = std::filesystem;
using Rgba = std::array<int, 4>;

/// A temporary folder with a 4 x 2 atlas image: red, green, blue and half-clear white
/// pixels in the top row, a plain white bottom row.
class SdlRenderDeviceTest : public ::testing::Test {
protected:
    // The paths are members with initialisers and are ready before this body runs. EXPECT is used
    // because ASSERT returns from its function, which a constructor does not allow.
    SdlRenderDeviceTest() {
        fs::create_directories(folder);
        const std::uint8_t pixels[] = {255, 0,   0,   255, 0,   255, 0,   255, 0,   0,   255,
                                       255, 255, 255, 255, 128, 255, 255, 255, 255, 255, 255,
                                       255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
        // The stride is 16 bytes: four pixels of four channels each.
        EXPECT_NE(stbi_write_png(image.string().c_str(), 4, 2, 4, pixels, 16), 0);
        // Each region is x, y, width and height in pixels from the top left, so "blue" is the
        // third pixel of the top row.
        atlas = rt::SpriteAtlas(image, {{"red", 0, 0, 1, 1},
                                        {"redGreen", 0, 0, 2, 1},
                                        {"blue", 2, 0, 1, 1},
                                        {"white", 0, 1, 4, 1}});
    }
    ~SdlRenderDeviceTest() override { fs::remove_all(folder); }

    const rt::SpriteAtlas::Region& Region(const char* name) const {
        return atlas.GetRegion(atlas.Find(name));
    }

    /// Saves the device's frame and reads the pixel at (x, y) of the PNG.
    Rgba PixelOfScreenshot(rt::RenderDevice& device, int x, int y) {
        const fs::path file = folder / "shot.png";
        device.SavePng(file);
        int w = 0, h = 0, channels = 0;
        // The final 4 asks for RGBA whatever the file holds, which the four-byte step below relies
        // on.
        stbi_uc* pixels = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
        if (pixels == nullptr) throw std::runtime_error("screenshot unreadable");
        // Rows run from the top: in a picture 60 wide, (45, 20) starts at byte (20 * 60 + 45) * 4
        // = 4980. The point must lie inside the picture.
        const stbi_uc* p = pixels + (static_cast<std::size_t>(y) * w + x) * 4;
        const Rgba rgba{p[0], p[1], p[2], p[3]};
        stbi_image_free(pixels);
        EXPECT_EQ(w, static_cast<int>(device.TargetSize().x));
        EXPECT_EQ(h, static_cast<int>(device.TargetSize().y));
        return rgba;
    }

    // Process id and test name keep tests running side by side out of each other's files. This
    // must stay declared before the image path, which is built from it.
    const fs::path folder = fs::temp_directory_path() /
                            ("render-device-" + std::to_string(getpid()) + "-" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const fs::path image = folder / "atlas.png";
    rt::SpriteAtlas atlas;
};

TEST_F(SdlRenderDeviceTest, HeadlessFrameSavesAsPngWithTheQuadsColours) {
    auto device = rt::SdlRenderDevice::Headless(atlas, 60, 40);
    rt::SpriteBatch batch;
    // A white region tinted orange over the left half; a blue texel over the right half.
    batch.AddRect({0, 0}, {30, 40}, Region("white"), {1.0f, 0.5f, 0.0f, 1.0f});
    const rt::Vec2 right[4] = {{30, 0}, {60, 0}, {60, 40}, {30, 40}};
    batch.AddQuad(right, Region("blue"), {});
    // The dark grey clear colour would show wherever a quad failed to cover.
    device->Draw(batch, {0.1f, 0.1f, 0.1f, 1.0f});
    // Both points lie mid-half, well away from the seam at x = 30. The tint's 0.5 green gives
    // 127.5, stored as 128.
    EXPECT_EQ(PixelOfScreenshot(*device, 15, 20), (Rgba{255, 128, 0, 255}));
    EXPECT_EQ(PixelOfScreenshot(*device, 45, 20), (Rgba{0, 0, 255, 255}));
}

TEST_F(SdlRenderDeviceTest, TexelsFlipsAndAlphaReachThePicture) {
    auto device = rt::SdlRenderDevice::Headless(atlas, 40, 20);
    rt::SpriteBatch batch;
    // Red then green across the quad, flipped: green on the left.
    const rt::Vec2 whole[4] = {{0, 0}, {40, 0}, {40, 20}, {0, 20}};
    batch.AddQuad(whole, Region("redGreen"), {}, true);
    // Half-clear red blends over the green.
    const rt::Vec2 corner[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // Quads are painted in the order they are added, so this one lands on top.
    batch.AddQuad(corner, Region("red"), {1, 1, 1, 0.5f});
    device->Draw(batch, {0, 0, 0, 1});
    // This point is in the green half but outside the 10 x 10 corner, so it shows the flip without
    // the blend.
    EXPECT_EQ(PixelOfScreenshot(*device, 15, 15), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(PixelOfScreenshot(*device, 30, 10), (Rgba{255, 0, 0, 255}));
    const Rgba blended = PixelOfScreenshot(*device, 5, 5);
    // Half of 255 from each colour is 127.5; the tolerance allows for rounding either way.
    EXPECT_NEAR(blended[0], 128, 2);
    EXPECT_NEAR(blended[1], 127, 2);
    EXPECT_EQ(blended[2], 0);
}

TEST_F(SdlRenderDeviceTest, ClearColourFillsAnEmptyFrameAndTheTargetResizes) {
    auto device = rt::SdlRenderDevice::Headless(atlas, 8, 8);
    device->SetTargetSize(24, 12);
    EXPECT_EQ(device->TargetSize(), (rt::Vec2{24, 12}));
    device->Draw(rt::SpriteBatch(), {0.0f, 0.2f, 1.0f, 1.0f});
    // The last pixel of the new size, which an 8 x 8 target would not have. The blend-free clear
    // gives 0.2 * 255 = 51 for green.
    EXPECT_EQ(PixelOfScreenshot(*device, 23, 11), (Rgba{0, 51, 255, 255}));
}

TEST_F(SdlRenderDeviceTest, UnreadableAtlasImageIsAnErrorNamingIt) {
    // Never created, so opening fails; the second file opens but cannot be decoded.
    const fs::path missing = folder / "missing.png";
    const fs::path garbage = folder / "garbage.png";
    std::FILE* f = std::fopen(garbage.string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a picture", f);
    std::fclose(f);
    for (const fs::path& file : {missing, garbage}) {
        try {
            // Atlas and device are both built inside the try, so the error may come from either.
            rt::SdlRenderDevice::Headless(rt::SpriteAtlas(file, {}), 8, 8);
            ADD_FAILURE() << "no error for " << file;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos)
                << error.what();
        }
    }
}

TEST_F(SdlRenderDeviceTest, UnwritableScreenshotIsAnErrorNamingIt) {
    auto device = rt::SdlRenderDevice::Headless(atlas, 8, 8);
    // A frame is drawn first so that the missing folder is what makes saving fail.
    device->Draw(rt::SpriteBatch(), {});
    const fs::path file = folder / "no-such-folder" / "shot.png";
    try {
        device->SavePng(file);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos);
    }
}

}  // namespace
