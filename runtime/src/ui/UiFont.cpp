/*
 * Measures label text and places its glyphs, using regions of a sprite atlas. The constructor
 * looks up one region for each code in a fixed range; Layout then splits a label into lines,
 * measures each with LineWidth and adds a rectangle per visible glyph. Measuring and placing both
 * go through RegionOf and Advance, so a line takes exactly the width it was aligned by.
 */
#include "runtime/ui/UiFont.h"

#include <string>

namespace rt {

namespace {

/// A glyph with no region takes the room of a typical cell (6 x 8).
constexpr float MissingAspect = 0.75f;

/// The trailing bytes of a UTF-8 sequence: the character already counted at its lead byte.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

UiFont::UiFont(const SpriteAtlas& atlas) : _atlas(atlas) {
    for (int code = FirstCode; code <= LastCode; ++code) {
        _regions[static_cast<std::size_t>(code - FirstCode)] =
            atlas.Find("font/" + std::to_string(code));
    }
    // Must follow the loop that fills the table. It can itself be negative, which Advance and
    // Layout both allow for.
    _unknown = _regions['?' - FirstCode];
}

int UiFont::RegionOf(unsigned char c) const {
    if (c < FirstCode || c > LastCode) return _unknown;
    const int region = _regions[c - FirstCode];
    return region >= 0 ? region : _unknown;
}

float UiFont::Advance(int region, float fontSize) const {
    if (region < 0) return fontSize * MissingAspect;
    const SpriteAtlas::Region& r = _atlas.GetRegion(region);
    // Keeps the region's proportions: 6 x 8 at size 16 advances 12. A region without height
    // advances 0 instead of dividing by zero.
    return r.h > 0 ? fontSize * static_cast<float>(r.w) / static_cast<float>(r.h) : 0.0f;
}

float UiFont::LineWidth(std::string_view line, float fontSize) const {
    float width = 0.0f;
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (!IsContinuation(byte)) width += Advance(RegionOf(byte), fontSize);
    }
    return width;
}

void UiFont::Layout(const Label& label, const UiRect& rect, std::vector<Glyph>& glyphs) const {
    const std::string_view text = label.text;
    const float size = label.fontSize;
    const float lineHeight = size * LineSpacing;
    const auto alignment = static_cast<int>(label.alignment);
    const int column = alignment % 3;  // left, centre, right
    const int row = alignment / 3;     // upper, middle, lower

    // Empty text still counts as one line, so lines - 1 below cannot wrap around.
    std::size_t lines = 1;
    for (const char c : text) lines += c == '\n' ? 1 : 0;
    const float blockHeight = size + lineHeight * static_cast<float>(lines - 1);
    // Canvas y points up, so the block hangs down from its top. In the middle row, a block 40 high
    // in a rectangle from 0 to 100 starts at 70 and ends at 30.
    const float blockTop = row == 0   ? rect.y + rect.height
                           : row == 1 ? rect.y + (rect.height + blockHeight) * 0.5f
                                      : rect.y + blockHeight;

    std::size_t start = 0;
    for (std::size_t line = 0; line < lines; ++line) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view content = text.substr(start, end - start);
        const float width = LineWidth(content, size);
        float x = column == 0   ? rect.x
                  : column == 1 ? rect.x + (rect.width - width) * 0.5f
                                : rect.x + rect.width - width;
        const float bottom = blockTop - lineHeight * static_cast<float>(line) - size;
        for (const char c : content) {
            const auto byte = static_cast<unsigned char>(c);
            if (IsContinuation(byte)) continue;
            const int region = RegionOf(byte);
            const float advance = Advance(region, size);
            // A space or a character without a region adds no glyph but still moves x on.
            if (region >= 0 && byte != ' ') glyphs.push_back({region, {x, bottom, advance, size}});
            x += advance;
        }
        // After the last line this lies past the end of the text, but the line count ends the loop
        // before substr could use it.
        start = end + 1;
    }
}

}  // namespace rt
