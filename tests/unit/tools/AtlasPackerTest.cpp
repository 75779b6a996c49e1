/*
 * Packs made-up sprites with AtlasPacker and checks the resulting image, regions and JSON from the
 * outside. Patterned paints sprites whose pixels encode their own position, and MixedSizes builds
 * the shared input from them. The layout test runs once per Packing option set and compares each
 * region, border included, with the source sprite it looks up by name. The remaining tests cover
 * atlas area and side lengths, independence from input order, errors for input that cannot be
 * packed, and the JSON fields.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "AssetError.h"
#include "AtlasPacker.h"

namespace tools {
namespace {

/// A sprite whose every pixel is different from every other sprite's, so a region that
/// received the wrong pixels, or a neighbour's, cannot pass for right.
SpriteSource Patterned(std::string name, int w, int h) {
    Image image(w, h);
    // Red carries a tag from the name, wrapped to 8 bits: "ship" gives 4 * 37 + 112 = 260, stored
    // as 4. Green and blue carry x and y, so a copy shifted by one pixel no longer matches.
    const auto tag = static_cast<std::uint8_t>(name.size() * 37 + name.back());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            image.Set(x, y, {tag, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 255});
        }
    }
    return {name, name + ".png", std::move(image)};
}

std::vector<SpriteSource> MixedSizes() {
    std::vector<SpriteSource> sprites{Patterned("ship", 48, 48),      Patterned("rock", 32, 32),
                                      Patterned("star", 8, 8),        Patterned("bar", 96, 20),
                                      Patterned("tall", 6, 70),       Patterned("dot", 1, 1),
                                      Patterned("demo/spark", 32, 32)};
    for (int i = 0; i < 40; ++i) sprites.push_back(Patterned("font/" + std::to_string(i), 20, 28));
    return sprites;
}

// A sprite of that name must be in the list, because the iterator is dereferenced directly. The
// result refers into the caller's vector and lives only as long as it does.
const SpriteSource& Named(const std::vector<SpriteSource>& sprites, const std::string& name) {
    return *std::find_if(sprites.begin(), sprites.end(),
                         [&](const SpriteSource& s) { return s.name == name; });
}

struct Packing {
    const char* label;
    AtlasPacker::Options options;
};

class AtlasPackerLayout : public testing::TestWithParam<Packing> {};

// Every region is inside the image, its padded cell overlaps no other, it holds exactly
// its sprite's pixels, and its border repeats the nearest edge pixel.
TEST_P(AtlasPackerLayout, PlacesEverySpriteWithItsExtrudedBorder) {
    const AtlasPacker::Options options = GetParam().options;
    const int pad = options.padding;
    const auto sprites = MixedSizes();
    const PackedAtlas atlas = AtlasPacker(options).Pack(sprites);
    ASSERT_EQ(atlas.regions.size(), sprites.size());
    for (std::size_t i = 0; i < atlas.regions.size(); ++i) {
        const PackedAtlas::Region& r = atlas.regions[i];
        SCOPED_TRACE(r.name);
        EXPECT_GE(r.x - pad, 0);
        EXPECT_GE(r.y - pad, 0);
        EXPECT_LE(r.x + r.w + pad, atlas.image.Width());
        EXPECT_LE(r.y + r.h + pad, atlas.image.Height());
        for (std::size_t j = i + 1; j < atlas.regions.size(); ++j) {
            const PackedAtlas::Region& o = atlas.regions[j];
            // Two cells are apart when one ends at or before the other's start on either axis, so
            // touching cells pass. With a pad of 2, a region at x 2 and width 48 ends its cell at
            // 52, and a neighbour to its right may start at x 54.
            const bool apart = r.x + r.w + pad <= o.x - pad || o.x + o.w + pad <= r.x - pad ||
                               r.y + r.h + pad <= o.y - pad || o.y + o.h + pad <= r.y - pad;
            EXPECT_TRUE(apart) << "overlaps " << o.name;
        }
        const Image& source = Named(sprites, r.name).image;
        ASSERT_EQ(r.w, source.Width());
        ASSERT_EQ(r.h, source.Height());
        for (int y = -pad; y < r.h + pad; ++y) {
            for (int x = -pad; x < r.w + pad; ++x) {
                // A border position falls back to the nearest source pixel: for width 48 and a pad
                // of 2, x of -2 reads column 0 and x of 49 reads column 47.
                const Image::Pixel expected =
                    source.At(std::clamp(x, 0, r.w - 1), std::clamp(y, 0, r.h - 1));
                ASSERT_EQ(atlas.image.At(r.x + x, r.y + y), expected) << x << ", " << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Options, AtlasPackerLayout,
                         testing::Values(Packing{"Default", {}},
                                         Packing{"NoPadding", {.padding = 0}},
                                         Packing{"WidePadding", {.padding = 5}},
                                         Packing{"PowerOfTwo", {.powerOfTwo = true}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(AtlasPacker, PowerOfTwoSidesAndATightLayoutOtherwise) {
    const auto sprites = MixedSizes();
    long long used = 0;
    for (const SpriteSource& s : sprites) {
        // The 4 is a border of 2 pixels on both sides. These cells add up to 39325 pixels, so the
        // atlas below must stay under about 51122, which a 256 x 256 image would exceed.
        used += static_cast<long long>(s.image.Width() + 4) * (s.image.Height() + 4);
    }
    const PackedAtlas tight = AtlasPacker({}).Pack(sprites);
    EXPECT_LT(static_cast<double>(tight.image.Width()) * tight.image.Height(), used * 1.3);
    const PackedAtlas pot = AtlasPacker({.powerOfTwo = true}).Pack(sprites);
    for (const int side : {pot.image.Width(), pot.image.Height()}) {
        // A power of two shares no bit with the number below it: 256 & 255 is 0, while 200 & 199
        // is 192.
        EXPECT_EQ(side & (side - 1), 0) << side;
    }
}

TEST(AtlasPacker, SameSpritesInAnyOrderGiveTheSameBytes) {
    auto sprites = MixedSizes();
    const PackedAtlas first = AtlasPacker({}).Pack(sprites);
    std::reverse(sprites.begin(), sprites.end());
    const PackedAtlas second = AtlasPacker({}).Pack(sprites);
    EXPECT_EQ(first.image.EncodePng(), second.image.EncodePng());
    EXPECT_EQ(first.ToJson("atlas.png", 32), second.ToJson("atlas.png", 32));
}

TEST(AtlasPacker, SpritesThatDoNotFitNameAFile) {
    const AtlasPacker small({.maxSize = 64});
    try {
        small.Pack({Patterned("huge", 70, 10)});
        FAIL() << "a sprite wider than the atlas was packed";
    } catch (const AssetError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("huge.png"));
        EXPECT_THAT(error.what(), testing::HasSubstr("64 x 64"));
    }
    std::vector<SpriteSource> many;
    // With its border a tile takes 32 x 32, so 64 x 64 holds four and one is left over. The test
    // does not fix which tile that is, so the pattern below accepts any of the five.
    for (int i = 0; i < 5; ++i) many.push_back(Patterned("tile" + std::to_string(i), 28, 28));
    try {
        small.Pack(many);
        FAIL() << "five 32 x 32 cells fitted in 64 x 64";
    } catch (const AssetError& error) {
        EXPECT_THAT(error.what(), testing::ContainsRegex("tile[0-4]\\.png"));
    }
    EXPECT_THROW(small.Pack({}), AssetError);
}

TEST(PackedAtlas, JsonIsWhatTheGameReads) {
    // The quotes in the second name make the parse below fail unless ToJson escapes them.
    const PackedAtlas atlas =
        AtlasPacker({}).Pack({Patterned("demo/star", 8, 8), Patterned("ship \"one\"", 4, 4)});
    const auto json = nlohmann::json::parse(atlas.ToJson("atlas.png", 48));
    EXPECT_EQ(json["image"], "atlas.png");
    EXPECT_EQ(json["pixelsPerUnit"], 48);
    ASSERT_EQ(json["regions"].size(), 2u);
    for (const PackedAtlas::Region& r : atlas.regions) {
        EXPECT_EQ(json["regions"][r.name],
                  (nlohmann::json{{"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}}));
    }
}

}  // namespace
}  // namespace tools
