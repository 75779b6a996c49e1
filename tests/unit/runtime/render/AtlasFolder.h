#pragma once

// A temporary folder holding a small atlas image for the render device tests: a 4 x 2
// picture whose top row is red, green, blue and half-clear white, and whose bottom row is
// plain white.

#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "runtime/render/RenderDevice.h"
#include "runtime/render/SpriteAtlas.h"

namespace rendertest {

using Rgba = std::array<int, 4>;

class AtlasFolder : public ::testing::Test {
protected:
    AtlasFolder() {
        std::filesystem::create_directories(folder);
        const std::uint8_t pixels[] = {255, 0,   0,   255, 0,   255, 0,   255, 0,   0,   255,
                                       255, 255, 255, 255, 128, 255, 255, 255, 255, 255, 255,
                                       255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
        EXPECT_NE(stbi_write_png(image.string().c_str(), 4, 2, 4, pixels, 16), 0);
        atlas = rt::SpriteAtlas(image, {{"red", 0, 0, 1, 1},
                                        {"redGreen", 0, 0, 2, 1},
                                        {"blue", 2, 0, 1, 1},
                                        {"white", 0, 1, 4, 1}});
    }
    ~AtlasFolder() override { std::filesystem::remove_all(folder); }

    const rt::SpriteAtlas::Region& Region(const char* name) const {
        return atlas.GetRegion(atlas.Find(name));
    }

    /// Saves the device's frame as a PNG, checks its size, and reads it back.
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> bytes;
        Rgba At(int x, int y) const {
            const std::uint8_t* p = &bytes[(static_cast<std::size_t>(y) * width + x) * 4];
            return {p[0], p[1], p[2], p[3]};
        }
    };
    Picture Screenshot(rt::RenderDevice& device) {
        const std::filesystem::path file = folder / "shot.png";
        device.SavePng(file);
        Picture picture;
        int channels = 0;
        stbi_uc* pixels =
            stbi_load(file.string().c_str(), &picture.width, &picture.height, &channels, 4);
        if (pixels == nullptr) throw std::runtime_error("screenshot unreadable");
        picture.bytes.assign(pixels, pixels + picture.width * picture.height * 4);
        stbi_image_free(pixels);
        EXPECT_EQ(picture.width, static_cast<int>(device.TargetSize().x));
        EXPECT_EQ(picture.height, static_cast<int>(device.TargetSize().y));
        return picture;
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("render-test-" + std::to_string(getpid()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const std::filesystem::path image = folder / "atlas.png";
    rt::SpriteAtlas atlas;
};

}  // namespace rendertest
