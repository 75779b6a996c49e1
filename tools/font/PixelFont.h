#pragma once

namespace tools {

/// The game's own pixel font, designed here: a 5 x 8 bitmap for every printable ASCII
/// character (32 to 126) in a cell of 6 x 8 that leaves one column for spacing. Capitals
/// and digits stand on rows 0 to 6; row 7 holds the descenders. The shapes are square-cut
/// with a slashed zero, in the manner of an arcade scoreboard.
class PixelFont final {
public:
    static constexpr int FirstCode = 32;
    static constexpr int LastCode = 126;
    static constexpr int CellWidth = 6;
    static constexpr int CellHeight = 8;

    /// Whether the pixel at column `x`, row `y` (from the top) of `code`'s cell is lit;
    /// false outside the cell and for codes the font does not cover.
    static bool Lit(int code, int x, int y);
};

}  // namespace tools
