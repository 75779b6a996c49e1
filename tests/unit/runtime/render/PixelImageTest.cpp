// The image reader at its boundary: only a PNG, of a bounded size declared in its header,
// whose pixels are all there; and the picture writer, whose every failure is reported.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "runtime/render/PixelImage.h"
#include "runtime/render/SpriteAtlas.h"

namespace rt {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

class PixelImageTest : public ::testing::Test {
protected:
    PixelImageTest() { fs::create_directories(folder); }
    ~PixelImageTest() override { fs::remove_all(folder); }

    /// A real PNG of `width` x `height` pixels, as the writer makes it.
    Bytes Png(int width, int height) const {
        const fs::path file = folder / "made.png";
        PixelImage(width, height, {1.0f, 0.5f, 0.0f, 1.0f}).SavePng(file);
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    const fs::path folder = fs::temp_directory_path() /
                            ("pixel-image-test-" + std::to_string(getpid()) + "-" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

/// `png` with the width and height in its header replaced.
Bytes Declaring(Bytes png, std::uint32_t width, std::uint32_t height) {
    // GCC 12 takes the image for one that may be empty and fails -Werror on the writes below.
    if (png.size() < 24) return png;
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<unsigned char>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<unsigned char>(height >> (24 - 8 * i));
    }
    return png;
}

TEST_F(PixelImageTest, WhatIsNoWholePngOfABoundedSizeIsRefusedSayingWhy) {
    const Bytes good = Png(16, 8);
    const struct {
        const char* what;
        Bytes bytes;
        const char* fault;
    } cases[] = {
        {"zero bytes", {}, "not a PNG image"},
        {"another format", {'G', 'I', 'F', '8', '9', 'a', 4, 0, 4, 0, 0x80, 0, 0}, "not a PNG"},
        {"cut inside its header", Bytes(good.begin(), good.begin() + 20), "no IHDR chunk"},
        {"cut inside its pixels", Bytes(good.begin(), good.end() - 20), "damaged PNG image"},
        {"a header declaring 100000 a side", Declaring(good, 100000, 100000),
         "a PNG image of 100000 x 100000 pixels (each side must be 1 to 8192)"},
        {"a header one past the bound", Declaring(good, 8193, 1), "8193 x 1 pixels"},
        {"a header declaring no width", Declaring(good, 0, 8), "0 x 8 pixels"},
        {"a header taller than its pixels", Declaring(good, 16, 64), "damaged PNG image"},
    };
    for (const auto& c : cases) {
        try {
            const PixelImage image = PixelImage::DecodePng(c.bytes);
            ADD_FAILURE() << c.what << ": decoded at " << image.Width() << " x " << image.Height();
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.fault)) << c.what;
        }
    }
    const PixelImage widest = PixelImage::DecodePng(Png(PixelImage::MaxSide, 1));
    EXPECT_EQ(widest.Width(), PixelImage::MaxSide);
    EXPECT_EQ(widest.Pixel(PixelImage::MaxSide - 1, 0)[1], 128);
}

TEST_F(PixelImageTest, AFileThatIsNoRegularFileIsRefusedWithoutWaitingOnIt) {
    const fs::path fifo = folder / "atlas.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const fs::path& file : {fifo, folder, folder / "gone.png"}) {
        try {
            PixelImage::Load(file);
            ADD_FAILURE() << file << " was read";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("cannot read the image " + file.string()));
        }
    }
}

TEST_F(PixelImageTest, AnAtlasImageSmallerThanARegionIsAnErrorNamingBoth) {
    const fs::path file = folder / "atlas.png";
    PixelImage(8, 8).SavePng(file);
    EXPECT_NO_THROW(SpriteAtlas(file, {{"whole", 0, 0, 8, 8}}).LoadPixels());
    try {
        SpriteAtlas(file, {{"whole", 0, 0, 8, 8}, {"wide", 4, 4, 8, 1}}).LoadPixels();
        FAIL() << "a region outside the image was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(file.string()));
        EXPECT_THAT(error.what(), testing::HasSubstr("\"wide\""));
    }
    EXPECT_FALSE(SpriteAtlas::Inside({"far", 2147483647, 0, 1, 1}, {8, 8}));
    EXPECT_FALSE(SpriteAtlas::Inside({"low", 0, 2147483647, 1, 2147483647}, {8, 8}));
}

TEST_F(PixelImageTest, APictureThatCannotBeWrittenWhollyIsAnError) {
    // /dev/full takes the file's opening but no byte of it, as a full disk would.
    for (const fs::path& file : {fs::path("/dev/full"), folder / "no-folder" / "shot.png"}) {
        try {
            PixelImage(64, 64).SavePng(file);
            ADD_FAILURE() << file << " was written";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(file.string()));
        }
    }
}

}  // namespace
}  // namespace rt
