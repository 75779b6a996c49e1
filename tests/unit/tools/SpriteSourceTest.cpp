/*
 * Checks reading a folder of PNG files into named sprites, and writing a packed atlas, against
 * real files on disk. The reading tests fill an empty folder through Add or a text stream and then
 * read it whole, while the last test writes an atlas into it. Failures are compared as text, since
 * ErrorOf turns a thrown AssetError into its message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "AssetError.h"
#include "PackedAtlas.h"
#include "SpriteSource.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

/// A sprites folder of its own for each test, removed afterwards.
class SpriteFolder : public testing::Test {
protected:
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps two simultaneous runs of the same test out of each other's folder.
        _root = fs::temp_directory_path() /
                (std::string("sprite-source-") + test->name() + "-" + std::to_string(getpid()));
        fs::remove_all(_root);
        fs::create_directories(_root);
    }
    void TearDown() override { fs::remove_all(_root); }

    fs::path Add(const std::string& relative, int w = 2, int h = 2) {
        const fs::path file = _root / relative;
        fs::create_directories(file.parent_path());
        Image image(w, h);
        image.Set(0, 0, {255, 0, 0, 255});
        image.Write(file);
        return file;
    }

    // Only AssetError is caught, so any other exception fails the test. The fallback text holds
    // none of the fragments the tests look for, so a read that doesn't throw fails them too.
    std::string ErrorOf() {
        try {
            SpriteSource::ReadFolder(_root);
        } catch (const AssetError& error) {
            return error.what();
        }
        return "no error";
    }

    fs::path _root;
};

TEST_F(SpriteFolder, NamesRegionsByPathWithoutExtensionInNameOrder) {
    Add("ship.png");
    Add("font/65.png");
    Add("demo/fx/spark0.PNG");
    Add("Demo.png", 3, 5);
    std::ofstream(_root / "notes.txt") << "not a sprite";
    const auto sprites = SpriteSource::ReadFolder(_root);
    std::vector<std::string> names;
    for (const SpriteSource& s : sprites) names.push_back(s.name);
    // Upper case sorts before lower case here, so "Demo" leads and sprites[0] is the 3 x 5 image.
    EXPECT_THAT(names, testing::ElementsAre("Demo", "demo/fx/spark0", "font/65", "ship"));
    EXPECT_EQ(sprites[0].image.Width(), 3);
    EXPECT_EQ(sprites[0].image.Height(), 5);
    EXPECT_EQ(sprites[0].image.At(0, 0), (Image::Pixel{255, 0, 0, 255}));
}

TEST_F(SpriteFolder, TwoFilesOfOneNameAreNamedBoth) {
    const fs::path lower = Add("demo/ship.png");
    // The paths differ only in the case of the extension, so the file system must tell case apart
    // for both files to exist.
    const fs::path upper = Add("demo/ship.PNG");
    const std::string error = ErrorOf();
    EXPECT_THAT(error, testing::HasSubstr(lower.string()));
    EXPECT_THAT(error, testing::HasSubstr(upper.string()));
    EXPECT_THAT(error, testing::HasSubstr("\"demo/ship\""));
}

TEST_F(SpriteFolder, AnUnreadableImageIsNamed) {
    Add("good.png");
    const fs::path bad = _root / "broken" / "rock.png";
    fs::create_directories(bad.parent_path());
    std::ofstream(bad) << "this is no PNG";
    EXPECT_THAT(ErrorOf(), testing::StartsWith(bad.string() + ": not a readable image"));
}

TEST_F(SpriteFolder, AFolderWithoutImagesOrNoFolderAtAllIsAnError) {
    std::ofstream(_root / "readme.txt") << "nothing here";
    EXPECT_THAT(ErrorOf(), testing::HasSubstr("no PNG images"));
    fs::remove_all(_root);
    EXPECT_THAT(ErrorOf(), testing::HasSubstr("no such folder"));
}

TEST_F(SpriteFolder, WrittenAtlasReadsBackPixelForPixel) {
    PackedAtlas atlas;
    atlas.image = Image(3, 2);
    atlas.image.Set(2, 1, {1, 2, 3, 4});
    // Nothing here creates "out", so Write has to.
    atlas.Write(_root / "out", 32);
    EXPECT_EQ(Image::Read(_root / "out" / "atlas.png"), atlas.image);
    EXPECT_TRUE(fs::exists(_root / "out" / "atlas.json"));
}

}  // namespace
}  // namespace tools
