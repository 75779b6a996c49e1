#include <gtest/gtest.h>

#include "render/Letterbox.h"

namespace {

TEST(LetterboxTest, TargetFitsTheWindowKeepingItsAspect) {
    struct Case {
        int targetWidth, targetHeight, windowWidth, windowHeight;
        rt::Letterbox expected;
    };
    const Case cases[] = {
        // Exact: the same shape fills the window at any size.
        {1280, 2280, 1280, 2280, {0, 0, 1280, 2280}},
        {1080, 1920, 540, 960, {0, 0, 540, 960}},
        // Wider window: bars left and right.
        {540, 960, 1920, 1080, {656, 0, 608, 1080}},
        {1280, 2280, 1000, 1000, {219, 0, 561, 1000}},
        // Taller window: bars above and below.
        {540, 960, 540, 1200, {0, 120, 540, 960}},
        {1280, 2280, 500, 2000, {0, 554, 500, 891}},
        // An odd bar splits with the extra pixel after the picture.
        {100, 100, 101, 100, {0, 0, 100, 100}},
        // A minimised window shows nothing.
        {540, 960, 0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.targetWidth << "x" << c.targetHeight << " in "
                                          << c.windowWidth << "x" << c.windowHeight);
        const rt::Letterbox box =
            rt::Letterbox::Fit(c.targetWidth, c.targetHeight, c.windowWidth, c.windowHeight);
        EXPECT_EQ(box.x, c.expected.x);
        EXPECT_EQ(box.y, c.expected.y);
        EXPECT_EQ(box.width, c.expected.width);
        EXPECT_EQ(box.height, c.expected.height);
    }
}

}  // namespace
