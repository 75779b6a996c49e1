#include <gtest/gtest.h>

#include <map>
#include <string>

#include "GroundSprites.h"
#include "SpriteCanvas.h"

namespace tools {
namespace {

// The ground layout picks a tile variant per cell at random, so every variant of a ground
// must meet every other one without a seam: they all draw the same border and differ only
// inside it. A variant that were no different inside would only waste the atlas.
TEST(GroundSprites, EveryVariantOfAGroundSharesTheBorderAndDiffersInside) {
    std::map<std::string, Image> tiles;
    for (const SpriteRecipe& recipe : GroundSprites::Game()) {
        if (recipe.tiled) tiles.emplace(recipe.name, SpriteCanvas::Render(recipe));
    }
    constexpr int Border = GroundSprites::Border;
    for (int ground = 1; ground <= 8; ++ground) {
        const std::string first = "game/ground" + std::to_string(ground);
        ASSERT_TRUE(tiles.contains(first)) << first;
        const Image& plain = tiles.at(first);
        for (int variant = 1; variant < GroundSprites::Variants; ++variant) {
            const std::string name = first + "_" + std::to_string(variant);
            SCOPED_TRACE(name);
            ASSERT_TRUE(tiles.contains(name));
            const Image& tile = tiles.at(name);
            ASSERT_EQ(tile.Width(), plain.Width());
            ASSERT_EQ(tile.Height(), plain.Height());
            int seams = 0;
            int inside = 0;
            for (int y = 0; y < tile.Height(); ++y) {
                for (int x = 0; x < tile.Width(); ++x) {
                    const bool border = x < Border || y < Border || x >= tile.Width() - Border ||
                                        y >= tile.Height() - Border;
                    const bool same = tile.At(x, y) == plain.At(x, y);
                    seams += border && !same;
                    inside += !border && !same;
                }
            }
            EXPECT_EQ(seams, 0);
            EXPECT_GT(inside, 0);
        }
    }
}

}  // namespace
}  // namespace tools
