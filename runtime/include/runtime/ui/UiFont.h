#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "runtime/render/SpriteAtlas.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/UiRect.h"

namespace rt {

/// The game's pixel font as the atlas holds it: one region per printable ASCII character,
/// named "font/<code>" ("font/65" is 'A'). A glyph is as wide as its region's proportions
/// make it at the label's size, spacing included; a character the font lacks is drawn as
/// '?', and with no '?' either it leaves a gap.
class UiFont final {
public:
    /// A glyph placed in a canvas: the atlas region and the rectangle it fills.
    struct Glyph {
        int region = -1;
        UiRect rect;
    };

    /// The height of a line, in glyph heights.
    static constexpr float LineSpacing = 1.25f;

    explicit UiFont(const SpriteAtlas& atlas);

    const SpriteAtlas& Atlas() const { return _atlas; }
    /// Places the glyphs of `label` inside `rect` as its alignment says, appending them to
    /// `glyphs` (spaces take room but add no glyph).
    void Layout(const Label& label, const UiRect& rect, std::vector<Glyph>& glyphs) const;
    /// The width of one line of text (no line breaks) at `fontSize`.
    float LineWidth(std::string_view line, float fontSize) const;

private:
    static constexpr int FirstCode = 32;
    static constexpr int LastCode = 126;

    /// The region drawn for the byte `c`, or -1.
    int RegionOf(unsigned char c) const;
    float Advance(int region, float fontSize) const;

    const SpriteAtlas& _atlas;
    std::array<int, LastCode - FirstCode + 1> _regions{};
    int _unknown = -1;
};

}  // namespace rt
