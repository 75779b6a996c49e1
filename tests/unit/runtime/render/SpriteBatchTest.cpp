#include <gtest/gtest.h>

#include "runtime/render/SpriteBatch.h"

namespace rt {
namespace {

// The fade panel stays over the screen, fully clear, once a scene has faded in: a quad that
// shows nothing costs no device a pixel. A tint that still rounds to some opacity is drawn.
TEST(SpriteBatchTest, WhollyClearQuadsAreLeftOut) {
    const SpriteAtlas::Region blank{"blank", 0, 0, 4, 4};
    const Vec2 corners[4] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}};
    struct Case {
        float alpha;
        std::size_t quads;
    };
    for (const Case c : {Case{0.0f, 0}, Case{0.0019f, 0}, Case{0.002f, 2}, Case{1.0f, 2}}) {
        SpriteBatch batch;
        batch.AddRect({0, 0}, {540, 960}, blank, {0, 0, 0, c.alpha});
        batch.AddQuad(corners, blank, {1, 1, 1, c.alpha});
        EXPECT_EQ(batch.QuadCount(), c.quads) << "alpha " << c.alpha;
        EXPECT_EQ(batch.Indices().size(), c.quads * 6) << "alpha " << c.alpha;
    }
}

}  // namespace
}  // namespace rt
