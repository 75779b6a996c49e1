#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "SpriteCanvas.h"
#include "SpriteCatalogue.h"

namespace tools {
namespace {

constexpr Colour Red{1, 0, 0, 1};
constexpr Colour Black{0, 0, 0, 1};

std::string Mask(const Image& image) {
    std::string rows;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Image::Pixel p = image.At(x, y);
            rows += p.a == 0 ? '.' : p.r == 255 ? 'R' : 'k';
        }
        rows += '\n';
    }
    return rows;
}

TEST(SpriteCanvas, OutlineTouchesSidesNotCornersAndTransparencyTakesTheNeighbourColour) {
    SpriteRecipe dot{.name = "dot", .width = 5, .height = 5};
    dot.layers.push_back({Shape::Box({2, 2}, {3, 3}), Paint::Solid(Red)});
    dot.outline = Black;
    const Image image = SpriteCanvas::Render(dot);
    EXPECT_EQ(Mask(image), ".....\n..k..\n.kRk.\n..k..\n.....\n");
    // The corner beside the red pixel and two outline pixels keeps no alpha but mixes
    // their colours, so filtering never fades toward another colour.
    const Image::Pixel corner = image.At(1, 1);
    EXPECT_EQ(corner.a, 0);
    EXPECT_GT(corner.r, 0);
}

TEST(SpriteCanvas, MirroredLayersAreSymmetricAndTiledShapesWrap) {
    SpriteRecipe wing{.name = "wing", .width = 7, .height = 3};
    wing.layers.push_back({Shape::Polygon({{0, 0}, {2, 0}, {2, 3}}),
                           Paint::Linear({0, 0}, {3, 0}, {Red, Black}), true});
    EXPECT_EQ(Mask(SpriteCanvas::Render(wing)), "Rk...kR\n.k...k.\n.......\n");

    SpriteRecipe tile{.name = "tile", .width = 6, .height = 6, .tiled = true};
    tile.layers.push_back({Shape::Disc({0, 0}, 1.2f), Paint::Solid(Red)});
    EXPECT_EQ(Mask(SpriteCanvas::Render(tile)), "R....R\n......\n......\n......\n......\nR....R\n");
}

TEST(SpriteCanvas, StripesStartTheirBandsOverAcrossTheTile) {
    SpriteRecipe stripes{.name = "stripes", .width = 6, .height = 1, .tiled = true};
    stripes.layers.push_back(
        {Shape::Box({0, 0}, {6, 1}), Paint::Stripes({0, 0}, {6, 0}, 3, {Red, Black})});
    EXPECT_EQ(Mask(SpriteCanvas::Render(stripes)), "RkRkRk\n");
}

TEST(SpriteCatalogue, EverySpriteHasItsSizeAndShowsSomething) {
    const std::map<std::string, std::pair<int, int>> sizes{{"demo/ship", {48, 48}},
                                                           {"demo/rock", {32, 32}},
                                                           {"demo/star", {8, 8}},
                                                           {"demo/spark0", {32, 32}},
                                                           {"demo/spark5", {32, 32}},
                                                           {"demo/button", {96, 32}},
                                                           {"demo/ground", {64, 64}},
                                                           {"catcher", {64, 16}},
                                                           {"drop", {16, 16}},
                                                           {"game/ship", {40, 40}},
                                                           {"game/ship_rapid", {40, 40}},
                                                           {"game/life", {16, 16}},
                                                           {"game/star_small", {3, 3}},
                                                           {"game/star_large", {7, 7}},
                                                           {"game/explosion0", {48, 48}},
                                                           {"game/explosion7", {48, 48}},
                                                           {"game/ground_explosion0", {48, 48}},
                                                           {"game/ground_explosion7", {48, 48}},
                                                           {"game/ground1", {64, 64}},
                                                           {"game/ground8", {64, 64}},
                                                           {"game/background1", {64, 64}},
                                                           {"game/background2", {64, 64}}};
    auto recipes = SpriteCatalogue::Demo();
    for (const auto& set : {SpriteCatalogue::Game(), SpriteCatalogue::Fixture()}) {
        recipes.insert(recipes.end(), set.begin(), set.end());
    }
    std::set<std::string> names;
    std::set<std::vector<std::uint8_t>> images;
    for (const SpriteRecipe& recipe : recipes) {
        SCOPED_TRACE(recipe.name);
        names.insert(recipe.name);
        const Image image = SpriteCanvas::Render(recipe);
        int visible = 0;
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) visible += image.At(x, y).a > 0;
        }
        EXPECT_GT(visible, image.Width() * image.Height() / 10);
        EXPECT_EQ(SpriteCanvas::Render(recipe), image);
        images.insert(image.EncodePng());
        if (const auto size = sizes.find(recipe.name); size != sizes.end()) {
            EXPECT_EQ(image.Width(), size->second.first);
            EXPECT_EQ(image.Height(), size->second.second);
        }
    }
    EXPECT_EQ(images.size(), recipes.size()) << "two sprites look the same";
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(names.contains("demo/spark" + std::to_string(i)));
    for (const auto& [name, size] : sizes) EXPECT_TRUE(names.contains(name)) << name;
}

}  // namespace
}  // namespace tools
