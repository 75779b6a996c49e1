// The title art as recipes. The logo's letters come from a small block font, each glyph
// 6 cells wide and 7 tall with strokes two cells thick across and one down, so the word
// reads as chunky pixel type at any size the screen stretches it to. Every filled cell is
// a box grown by a pixel into its neighbours (strokes join without seams); behind the
// faces lie a deep extrusion and a dark border grown a few pixels further, so the letters
// share one outline like a sign cut from a sheet. Each cell bevels on its own open sides:
// a light edge where no cell lies above or to the left, a dark one below and to the right.
// The faces run from pale gold to the ship's red, the palette of its trim and wings, and a
// cyan streak, the colour of the ship's shots and exhaust, crosses under the word.
// The hero ship is the game ship's own recipe scaled up, so it never drifts from the
// sprite the player flies.
#include "TitleSprites.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "SpriteParts.h"

namespace tools {

namespace {

constexpr int GlyphColumns = 6;
constexpr int GlyphRows = 7;
using Glyph = std::array<std::string_view, GlyphRows>;

const Glyph& GlyphOf(char letter) {
    static const Glyph S{".#####", "##....", "##....", ".####.", "....##", "....##", "#####."};
    static const Glyph T{"######", "..##..", "..##..", "..##..", "..##..", "..##..", "..##.."};
    static const Glyph R{"#####.", "##..##", "##..##", "#####.", "##.##.", "##..##", "##..##"};
    static const Glyph A{".####.", "##..##", "##..##", "######", "##..##", "##..##", "##..##"};
    static const Glyph O{".####.", "##..##", "##..##", "##..##", "##..##", "##..##", ".####."};
    static const Glyph B{"#####.", "##..##", "##..##", "#####.", "##..##", "##..##", "#####."};
    static const Glyph L{"##....", "##....", "##....", "##....", "##....", "##....", "######"};
    switch (letter) {
        case 'S':
            return S;
        case 'T':
            return T;
        case 'R':
            return R;
        case 'A':
            return A;
        case 'O':
            return O;
        case 'B':
            return B;
        default:
            return L;
    }
}

/// Where the logo's cells lie on its canvas.
struct LogoGrid {
    Point origin;
    Point cell;

    Point Corner(int column, int row) const {
        return origin +
               Point{cell.x * static_cast<float>(column), cell.y * static_cast<float>(row)};
    }
};

bool Filled(const Glyph& glyph, int column, int row) {
    return column >= 0 && row >= 0 && column < GlyphColumns && row < GlyphRows &&
           glyph[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == '#';
}

/// A four-pointed glint: a faint halo crossed by two thin white diamonds.
void Glint(SpriteRecipe& s, Point at, float reach) {
    const float waist = reach * 0.2f;
    const Colour white = Hex(0xffffff);
    s.layers.push_back(
        {Shape::Disc(at, reach * 0.6f),
         Paint::Radial(at, reach * 0.6f,
                       {Hex(0xd0ffff, 0.45f), Hex(0x5af0ff, 0.3f), Hex(0x5af0ff, 0.15f), Clear})});
    s.layers.push_back(Fill(Shape::Polygon({at + Point{0, -reach}, at + Point{waist, 0},
                                            at + Point{0, reach}, at + Point{-waist, 0}}),
                            white));
    s.layers.push_back(Fill(Shape::Polygon({at + Point{-reach, 0}, at + Point{0, waist},
                                            at + Point{reach, 0}, at + Point{0, -waist}}),
                            white));
}

SpriteRecipe Logo() {
    constexpr std::string_view Word = "STRATOBLAST";
    constexpr int Width = 480;
    constexpr int Height = 120;
    constexpr float Depth = 5;   // the extrusion below each face
    constexpr float Border = 3;  // the dark border round faces and extrusion
    const Colour ink = Hex(0x12142a);
    const Bands face{Hex(0xfff6c8), Hex(0xffe27a), Hex(0xffc94a), Hex(0xffa53a),
                     Hex(0xf27a30), Hex(0xe85a44), Hex(0xc63c33)};
    const Colour light = Hex(0xfffbe6);
    const Colour shade = Hex(0x992b2e);
    const Bands extrusion{Hex(0x6b1f2a), Hex(0x4a1526)};
    const int columns = static_cast<int>(Word.size()) * (GlyphColumns + 1) - 1;
    const LogoGrid grid{{0, 8}, {5.7f, 11}};
    const float wordWidth = grid.cell.x * static_cast<float>(columns);
    const LogoGrid placed{{(Width - wordWidth) / 2, grid.origin.y}, grid.cell};
    const float top = placed.origin.y;
    const float bottom = top + grid.cell.y * GlyphRows;

    SpriteRecipe s{.name = "game/logo", .width = Width, .height = Height, .outline = ink};
    // The streak of a ship that has just flown under the word, thin and cool at its tail
    // on the left, hot and wide at its head on the right.
    const float streakY = bottom + Depth + Border + 9;
    s.layers.push_back({Shape::Polygon({{18, streakY},
                                        {Width - 40.0f, streakY - 5},
                                        {Width - 30.0f, streakY},
                                        {Width - 40.0f, streakY + 5}}),
                        Paint::Linear({18, 0}, {Width - 30.0f, 0},
                                      {Hex(0x0e6ab0), Hex(0x1aa8d8), Hex(0x2cc4f0), Hex(0x5af0ff),
                                       Hex(0xb8fbff)})});
    s.layers.push_back({Shape::Polygon({{120, streakY},
                                        {Width - 40.0f, streakY - 2},
                                        {Width - 32.0f, streakY},
                                        {Width - 40.0f, streakY + 2}}),
                        Paint::Linear({120, 0}, {Width - 32.0f, 0},
                                      {Hex(0x5af0ff), Hex(0xd0ffff), Hex(0xffffff)})});

    // Three passes over the cells: the border and extrusion, then the faces, then bevels,
    // so no letter's back is drawn over its neighbour's face.
    const auto forEachCell = [&](auto&& draw) {
        for (std::size_t i = 0; i < Word.size(); ++i) {
            const Glyph& glyph = GlyphOf(Word[i]);
            const int first = static_cast<int>(i) * (GlyphColumns + 1);
            for (int row = 0; row < GlyphRows; ++row) {
                for (int column = 0; column < GlyphColumns; ++column) {
                    if (!Filled(glyph, column, row)) continue;
                    const Point a = placed.Corner(first + column, row) - Point{1, 1};
                    const Point b = placed.Corner(first + column + 1, row + 1) + Point{1, 1};
                    draw(glyph, column, row, a, b);
                }
            }
        }
    };
    forEachCell([&](const Glyph&, int, int, Point a, Point b) {
        s.layers.push_back(
            Fill(Shape::Box(a - Point{Border, Border}, b + Point{Border, Border + Depth}, 2), ink));
    });
    forEachCell([&](const Glyph&, int, int, Point a, Point b) {
        s.layers.push_back({Shape::Box({a.x, b.y - 2}, b + Point{0, Depth}),
                            Paint::Linear({0, b.y}, {0, b.y + Depth}, extrusion)});
    });
    forEachCell([&](const Glyph&, int, int, Point a, Point b) {
        Paint paint = Paint::Linear({0, top}, {0, bottom}, face);
        paint.dither = 0.6f;
        s.layers.push_back({Shape::Box(a, b), paint});
    });
    forEachCell([&](const Glyph& glyph, int column, int row, Point a, Point b) {
        constexpr float Bevel = 2;
        if (!Filled(glyph, column, row - 1)) {
            s.layers.push_back(Fill(Shape::Box(a, {b.x, a.y + Bevel}), light));
        }
        if (!Filled(glyph, column - 1, row)) {
            s.layers.push_back(Fill(Shape::Box(a, {a.x + Bevel, b.y}), light));
        }
        if (!Filled(glyph, column, row + 1)) {
            s.layers.push_back(Fill(Shape::Box({a.x, b.y - Bevel}, b), shade));
        }
        if (!Filled(glyph, column + 1, row)) {
            s.layers.push_back(Fill(Shape::Box({b.x - Bevel, a.y}, b), shade));
        }
    });

    Glint(s, {Width - 30.0f, streakY}, 14);
    Glint(s, placed.Corner(1, 0) + Point{0, 5}, 12);
    Glint(s, placed.Corner(columns - 1, 0) + Point{-1, 5}, 10);
    return s;
}

SpriteRecipe TitleShip(const SpriteRecipe& ship) {
    constexpr int Width = 128;
    constexpr int Height = 168;
    constexpr float Scale = 2.25f;
    const float drawn = static_cast<float>(ship.width) * Scale;
    // Centred across, so the ship's mirrored parts still meet on the canvas's centre line.
    const Point offset{(Width - drawn) / 2, 6};
    const float centre = Width / 2.0f;

    SpriteRecipe s{.name = "game/title_ship",
                   .width = Width,
                   .height = Height,
                   .rim = ship.rim,
                   .outline = ship.outline};
    // A soft glow behind the ship, faint enough to stay outside its outline.
    const Point glowCentre{centre, 60};
    constexpr float GlowRadius = 56;
    Paint glow = Paint::Radial(
        glowCentre, GlowRadius,
        {Hex(0xd0ffff, 0.45f), Hex(0xb8fbff, 0.45f), Hex(0x8ff6ff, 0.42f), Hex(0x5af0ff, 0.36f),
         Hex(0x2cc4f0, 0.28f), Hex(0x1aa8d8, 0.18f), Hex(0x1a8ad0, 0.08f)});
    glow.dither = 0.5f;
    s.layers.push_back({Shape::Disc(glowCentre, GlowRadius), glow});
    // The long engine trail down the screen from both nozzles, hottest at the ship.
    const Point nozzle = Point{16.5f, 37} * Scale + offset;
    const float trailEnd = Height - 4.0f;
    const Bands trail{Hex(0xffffff), Hex(0xbff4ff), Hex(0x52c8ff),
                      Hex(0x3a8cf0), Hex(0x2a6ee0), Hex(0x2a6ee0, 0.4f)};
    s.layers.push_back(
        {Shape::Polygon({nozzle + Point{-7, 4}, nozzle + Point{7, 4}, {nozzle.x, trailEnd + 2}}),
         Paint::Linear(nozzle, {nozzle.x, trailEnd},
                       {Hex(0x52c8ff, 0.4f), Hex(0x2a6ee0, 0.3f), Hex(0x2a6ee0, 0.15f)}),
         true});
    s.layers.push_back({Shape::Polygon({nozzle + Point{-4.5f, -2},
                                        nozzle + Point{4.5f, -2},
                                        {nozzle.x + 1, trailEnd - 20},
                                        {nozzle.x, trailEnd},
                                        {nozzle.x - 1, trailEnd - 20}}),
                        Paint::Linear(nozzle, {nozzle.x, trailEnd}, trail), true});
    s.layers.push_back(
        {Shape::Polygon({nozzle + Point{-2, 0}, nozzle + Point{2, 0}, {nozzle.x, nozzle.y + 44}}),
         Paint::Solid(Hex(0xffffff)), true});
    for (const SpriteRecipe::Layer& layer : ship.layers) {
        s.layers.push_back(layer.Scaled(Scale, offset));
    }
    // Faint streaks of air rushing past, for the speed of the climb.
    const Colour air = Hex(0xd0ffff);
    s.layers.push_back({Shape::Line({9, 78}, {9, 104}, 1), Paint::Solid(air), true, 0.4f});
    s.layers.push_back({Shape::Line({19, 112}, {19, 150}, 1), Paint::Solid(air), true, 0.3f});
    s.layers.push_back({Shape::Line({5, 130}, {5, 146}, 1), Paint::Solid(air), true, 0.25f});
    return s;
}

}  // namespace

std::vector<SpriteRecipe> TitleSprites::Game(const SpriteRecipe& ship) {
    return {Logo(), TitleShip(ship)};
}

}  // namespace tools
