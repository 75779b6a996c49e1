/*
 * Checks the CPU renderer by drawing small batches of quads and reading single pixels back.
 * Drawing tests share one path: build a device over the fixture's atlas, add quads to a batch,
 * draw it over a clear colour, then compare the screenshot's bytes with values worked out by hand.
 * Quads blend in the order they were added, so later ones land on top. The last test draws nothing
 * and instead checks that file errors carry the path that failed.
 */
#include <cmath>
#include <cstdio>
#include <set>

#include "AtlasFolder.h"
#include "runtime/render/SoftwareRenderDevice.h"
#include "runtime/render/SpriteBatch.h"

namespace rendertest {
namespace {

using SoftwareRenderDeviceTest = AtlasFolder;

TEST_F(SoftwareRenderDeviceTest, FrameSavesAsPngWithTheQuadsColours) {
    rt::SoftwareRenderDevice device(atlas, 60, 40);
    rt::SpriteBatch batch;
    // A white region tinted orange over the left half; a blue texel over the right half.
    batch.AddRect({0, 0}, {30, 40}, Region("white"), {1.0f, 0.5f, 0.0f, 1.0f});
    const rt::Vec2 right[4] = {{30, 0}, {60, 0}, {60, 40}, {30, 40}};
    batch.AddQuad(right, Region("blue"), {});
    device.Draw(batch, {0.1f, 0.1f, 0.1f, 1.0f});
    const Picture shot = Screenshot(device);
    // The tint's 0.5 green becomes 0.5 * 255 = 127.5, which rounds up to 128.
    EXPECT_EQ(shot.At(15, 20), (Rgba{255, 128, 0, 255}));
    EXPECT_EQ(shot.At(45, 20), (Rgba{0, 0, 255, 255}));
    // Both quads end exactly on the pixel edges between them and the frame's border.
    EXPECT_EQ(shot.At(29, 39), (Rgba{255, 128, 0, 255}));
    // Pixel 30 has its centre at x = 30.5, past the shared edge at 30, so it is blue, while pixel
    // 29 with its centre at 29.5 stays orange.
    EXPECT_EQ(shot.At(30, 0), (Rgba{0, 0, 255, 255}));
}

TEST_F(SoftwareRenderDeviceTest, TexelsFlipsAndAlphaReachThePicture) {
    rt::SoftwareRenderDevice device(atlas, 40, 20);
    rt::SpriteBatch batch;
    // Red then green across the quad, flipped: green on the left.
    const rt::Vec2 whole[4] = {{0, 0}, {40, 0}, {40, 20}, {0, 20}};
    batch.AddQuad(whole, Region("redGreen"), {}, true);
    // Half-clear red blends over the green.
    const rt::Vec2 corner[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // Added after the green and red quad, because the blend needs that quad's colour already in
    // the target.
    batch.AddQuad(corner, Region("red"), {1, 1, 1, 0.5f});
    device.Draw(batch, {0, 0, 0, 1});
    const Picture shot = Screenshot(device);
    // This sample and the next lie outside the 10 by 10 corner, one on each side of the colour
    // change at x = 20, so they show the flip without any blending.
    EXPECT_EQ(shot.At(15, 15), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(shot.At(30, 10), (Rgba{255, 0, 0, 255}));
    // An alpha of 0.5 counts as 128 of 255: red gives 128, green keeps 255 - 128 = 127, and the
    // target stays opaque.
    EXPECT_EQ(shot.At(5, 5), (Rgba{128, 127, 0, 255}));
}

TEST_F(SoftwareRenderDeviceTest, TurnedQuadCoversItsPixelsExactlyOnce) {
    // A half-clear white square turned by 30 degrees over black: a pixel drawn twice (on the
    // diagonal the two triangles share) would be brighter than the rest; a missed one black.
    rt::SoftwareRenderDevice device(atlas, 64, 64);
    rt::SpriteBatch batch;
    rt::Vec2 corners[4];
    const float turn = 30.0f * 3.14159265f / 180.0f;
    const float offsets[4][2] = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
    for (int i = 0; i < 4; ++i) {
        const float x = offsets[i][0];
        const float y = offsets[i][1];
        // Rotates each offset about the centre (32, 32). The first corner lands near (24.7, 4.7),
        // and no corner reaches further than about 27.3 from the centre along either axis, so the
        // whole square fits in the 64 pixel target and clipping can't disturb the count below.
        corners[i] = {32.0f + x * std::cos(turn) - y * std::sin(turn),
                      32.0f + x * std::sin(turn) + y * std::cos(turn)};
    }
    batch.AddRect({0, 0}, {0, 0}, Region("white"), {});  // no area: draws nothing
    batch.AddQuad(corners, Region("white"), {1, 1, 1, 0.5f});
    device.Draw(batch, {0, 0, 0, 1});
    const Picture shot = Screenshot(device);
    std::set<int> reds;
    int covered = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const int red = shot.At(x, y)[0];
            reds.insert(red);
            covered += red != 0;
        }
    }
    // A second blend on the diagonal would add a third value near 192, since 128 + 128 * 127 / 255
    // is about 192.
    EXPECT_EQ(reds, (std::set<int>{0, 128}));
    // A gap inside the square would read 0, which the set above allows, so the number of covered
    // pixels has to be checked as well: 1560 to 1640 pass.
    EXPECT_NEAR(covered, 40 * 40, 40);  // the square's area, give or take its rim
    EXPECT_EQ(shot.At(32, 32)[0], 128);
}

TEST_F(SoftwareRenderDeviceTest, QuadsPartlyOffTheTargetAreClipped) {
    rt::SoftwareRenderDevice device(atlas, 16, 16);
    rt::SpriteBatch batch;
    // The second argument is a size, so the right edge is at -100 + 108 = 8: column 7 is green and
    // column 8 keeps the red clear colour.
    batch.AddRect({-100, -100}, {108, 300}, Region("white"), {0, 1, 0, 1});
    batch.AddRect({12, 12}, {1e6f, 1e6f}, Region("white"), {0, 0, 1, 1});
    device.Draw(batch, {1, 0, 0, 1});
    const Picture shot = Screenshot(device);
    EXPECT_EQ(shot.At(7, 15), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(shot.At(8, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(shot.At(15, 15), (Rgba{0, 0, 255, 255}));
}

TEST_F(SoftwareRenderDeviceTest, ClearColourFillsAnEmptyFrameAndTheTargetResizes) {
    rt::SoftwareRenderDevice device(atlas, 8, 8);
    device.SetTargetSize(24, 12);
    EXPECT_EQ(device.TargetSize(), (rt::Vec2{24, 12}));
    device.Draw(rt::SpriteBatch(), {0.0f, 0.2f, 1.0f, 1.0f});
    // The last pixel of the 24 by 12 target lies outside the first 8 by 8 one, so it proves the
    // new size is really drawn. Green is 0.2 * 255 = 51.
    EXPECT_EQ(Screenshot(device).At(23, 11), (Rgba{0, 51, 255, 255}));
    EXPECT_THROW(device.SetTargetSize(0, 12), std::invalid_argument);
}

TEST_F(SoftwareRenderDeviceTest, FilesThatCannotBeReadOrWrittenAreErrorsNamingThem) {
    const std::filesystem::path missing = folder / "missing.png";
    const std::filesystem::path garbage = folder / "garbage.png";
    std::FILE* f = std::fopen(garbage.string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a picture", f);
    std::fclose(f);
    // Passes only if the action throws a runtime_error whose text contains the path; an exception
    // of another type escapes and fails the test.
    const auto expectError = [](const std::filesystem::path& file, const auto& action) {
        try {
            action();
            ADD_FAILURE() << "no error for " << file;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos)
                << error.what();
        }
    };
    for (const std::filesystem::path& file : {missing, garbage}) {
        expectError(file, [&] { rt::SoftwareRenderDevice(rt::SpriteAtlas(file, {}), 8, 8); });
    }
    rt::SoftwareRenderDevice device(atlas, 8, 8);
    // The parent folder is never created, so the file can't be opened for writing.
    const std::filesystem::path unwritable = folder / "no-such-folder" / "shot.png";
    expectError(unwritable, [&] { device.SavePng(unwritable); });
}

}  // namespace
}  // namespace rendertest
