/*
 * Checks where the font puts the glyphs of a label and which atlas region it picks for them. Each
 * test goes through Lay, which fills a label and returns the glyph list that Layout writes.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "runtime/ui/UiFont.h"

namespace uitest {
namespace {

using Alignment = rt::Label::Alignment;

class UiFontTest : public ::testing::Test {
protected:
    // The font size of 32 equals the height of the test glyphs, so one atlas pixel is one unit and
    // widths can be read straight from TestAtlas.
    std::vector<rt::UiFont::Glyph> Lay(const std::string& text, Alignment alignment,
                                       rt::UiRect rect = {0, 0, 100, 64}) {
        rt::Label label;
        label.text = text;
        label.fontSize = 32;
        label.alignment = alignment;
        std::vector<rt::UiFont::Glyph> glyphs;
        font.Layout(label, rect, glyphs);
        return glyphs;
    }

    // Must stay declared before the font, which is constructed from it.
    rt::SpriteAtlas atlas = TestAtlas();
    rt::UiFont font{atlas};
};

struct AlignmentCase {
    Alignment alignment;
    rt::Vec2 firstGlyph;  // lower-left corner of 'A'
};

TEST_F(UiFontTest, PlacesTheLineInTheFrameAsTheAlignmentSays) {
    // "AB" is 24 + 12 = 36 wide and 32 high in a frame of 100 x 64 at (0, 0).
    const AlignmentCase cases[] = {
        {Alignment::UpperLeft, {0, 32}},     {Alignment::UpperCenter, {32, 32}},
        {Alignment::UpperRight, {64, 32}},   {Alignment::MiddleLeft, {0, 16}},
        {Alignment::MiddleCenter, {32, 16}}, {Alignment::MiddleRight, {64, 16}},
        {Alignment::LowerLeft, {0, 0}},      {Alignment::LowerCenter, {32, 0}},
        {Alignment::LowerRight, {64, 0}},
    };
    for (const AlignmentCase& c : cases) {
        const auto glyphs = Lay("AB", c.alignment);
        ASSERT_EQ(glyphs.size(), 2u);
        EXPECT_EQ(glyphs[0].rect, (rt::UiRect{c.firstGlyph.x, c.firstGlyph.y, 24, 32}))
            << static_cast<int>(c.alignment);
        EXPECT_EQ(glyphs[1].rect, (rt::UiRect{c.firstGlyph.x + 24, c.firstGlyph.y, 12, 32}));
    }
}

TEST_F(UiFontTest, BreaksLinesAlignsEachAndDrawsUnknownCharactersAsQuestionMarks) {
    const int a = atlas.Find("font/65");
    // Region of '?', expected for 'Z' and for the two-byte UTF-8 character, which counts as one.
    const int question = atlas.Find("font/63");
    // Two lines: 32 + 40 = 72 high, centred on the frame's middle (y = 32).
    const auto glyphs = Lay("A A\nZ\xC3\xA9", Alignment::MiddleCenter);
    // The space moves the pen on but yields no glyph, leaving two on each line.
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[0].region, a);
    // The first line is 3 * 24 = 72 wide, so it starts at (100 - 72) / 2 = 14; the block's top is
    // 32 + 36 = 68, which puts the line's bottom at 36.
    EXPECT_EQ(glyphs[0].rect, (rt::UiRect{14, 36, 24, 32}));
    EXPECT_EQ(glyphs[1].rect, (rt::UiRect{62, 36, 24, 32}));
    EXPECT_EQ(glyphs[2].region, question);
    EXPECT_EQ(glyphs[2].rect, (rt::UiRect{26, -4, 24, 32}));
    EXPECT_EQ(glyphs[3].region, question);
    EXPECT_FLOAT_EQ(font.LineWidth("A A", 16), 36);
    EXPECT_TRUE(Lay("", Alignment::UpperLeft).empty());
}

}  // namespace
}  // namespace uitest
