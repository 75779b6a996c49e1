/*
 * Renders sprite recipes with SpriteCanvas and checks the pixels, from tiny hand-made drawings up
 * to the whole catalogue. Mask turns an image into rows of letters, so that expected drawings can
 * be written out as strings or compared after a turn or a flip. CheckShadow renders a recipe with
 * and without its shadow and returns the drawing it got beside the one it worked out, for a
 * made-up recipe and for the turrets. The later tests cover turned layers, the geometry of regular
 * polygons, and the size, visibility and distinctness of the catalogue's sprites.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "EnemySprites.h"
#include "SpriteCanvas.h"
#include "SpriteCatalogue.h"

namespace tools {
namespace {

// Opaque colours with a channel at full strength, which Mask recognises by its value of 255. Black
// has no full channel and comes out as 'k'.
constexpr Colour Red{1, 0, 0, 1};
constexpr Colour Green{0, 1, 0, 1};
constexpr Colour Blue{0, 0, 1, 1};
constexpr Colour Black{0, 0, 0, 1};

std::string Mask(const Image& image) {
    std::string rows;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Image::Pixel p = image.At(x, y);
            // The order of the tests matters. Alpha comes first, because a fully transparent pixel
            // can still hold a colour, and 'k' is left for any visible pixel without a full
            // channel, so a blended red of 200 would also read as 'k'. Partial alpha does not show
            // in the letter.
            rows += p.a == 0 ? '.' : p.r == 255 ? 'R' : p.g == 255 ? 'G' : p.b == 255 ? 'B' : 'k';
        }
        // The line break makes each row one character longer than the image is wide, which code
        // that cuts rows out of a mask has to count in.
        rows += '\n';
    }
    return rows;
}

/// The image turned a quarter turn clockwise.
Image Quarter(const Image& image) {
    // Width and height swap places. The pixel at (x, y) goes to (height - 1 - y, x), so in a 12 x
    // 12 image the top left corner moves to (11, 0), the top right.
    Image turned(image.Height(), image.Width());
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x)
            turned.Set(image.Height() - 1 - y, x, image.At(x, y));
    }
    return turned;
}

/// Whether `pixel` is `top` drawn over `below` (in 8 bits, so within a step per channel).
bool IsOver(Image::Pixel pixel, Image::Pixel top, Colour below) {
    const auto unit = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    // Blends in floats with the same Over that Colour offers, then compares in bytes. With a fully
    // transparent top the result is simply the colour below, which is the usual case for a shadow
    // on empty canvas.
    const Colour c = Colour{unit(top.r), unit(top.g), unit(top.b), unit(top.a)}.Over(below);
    const auto near = [](std::uint8_t byte, float channel) {
        // One step of slack covers the rounding of the inputs to 8 bits and of the result back to
        // them.
        return std::abs(static_cast<float>(byte) - channel * 255) <= 1;
    };
    return near(pixel.r, c.r) && near(pixel.g, c.g) && near(pixel.b, c.b) && near(pixel.a, c.a);
}

/// What a recipe's shadow does to its drawing, pixel by pixel.
struct ShadowCheck {
    /// The drawing with its shadow: 'S' the sprite's own pixel untouched, 's' a see-through
    /// pixel with the shadow laid beneath it, '.' one left as it was, '!' anything else.
    std::string actual;
    /// The silhouette drawn without the shadow (outline included) moved by the rounded
    /// offset, kept only where the sprite is not and where it lands on the canvas.
    std::string expected;
    /// Silhouette pixels whose shadow falls off the canvas.
    int cut = 0;
};

// Renders the recipe twice, with and without its shadow, and derives the expected map from the
// plain image alone. The recipe is taken by value because the shadow is removed from the copy
// between the two renders. It must have a shadow, since value() throws on an empty optional.
ShadowCheck CheckShadow(SpriteRecipe recipe) {
    const SpriteRecipe::Shadow shadow = recipe.shadow.value();
    const Image shadowed = SpriteCanvas::Render(recipe);
    recipe.shadow.reset();
    const Image plain = SpriteCanvas::Render(recipe);
    EXPECT_EQ(shadowed.Width(), plain.Width());
    EXPECT_EQ(shadowed.Height(), plain.Height());
    // The shadow moves by whole pixels, and lround rounds halves away from zero: an offset of
    // (1.6, -0.4) becomes (2, 0).
    const int dx = static_cast<int>(std::lround(shadow.offset.x));
    const int dy = static_cast<int>(std::lround(shadow.offset.y));
    const auto onCanvas = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < plain.Width() && y < plain.Height();
    };
    // Half alpha or more counts as silhouette, so a faint glow casts no shadow. The canvas test
    // comes first and keeps At from being called outside the image, where the pixel simply counts
    // as not solid.
    const auto solid = [&](int x, int y) { return onCanvas(x, y) && plain.At(x, y).a >= 128; };
    ShadowCheck check;
    for (int y = 0; y < plain.Height(); ++y) {
        for (int x = 0; x < plain.Width(); ++x) {
            const Image::Pixel was = plain.At(x, y);
            const Image::Pixel is = shadowed.At(x, y);
            // The sprite hides its own shadow, so a solid pixel must be identical in both renders.
            // It adds to the cut count when its shifted position leaves the canvas, whether or not
            // that shadow would have been seen.
            if (solid(x, y)) {
                check.actual += is == was ? 'S' : '!';
                check.expected += 'S';
                check.cut += !onCanvas(x + dx, y + dy);
                continue;
            }
            // Alpha alone decides '.', because the colour kept in a transparent pixel comes from
            // its neighbours and may change once a shadow is among them. A pixel whose alpha did
            // change must be the old pixel laid over the shadow colour, or it is marked '!'.
            check.actual += is.a == was.a ? '.' : IsOver(is, was, shadow.colour) ? 's' : '!';
            // Looks back along the offset: with (2, 2), the pixel at (6, 4) is in shadow if (4, 2)
            // is solid. A source position off the canvas gives no shadow, so nothing wraps round
            // from the far side.
            check.expected += solid(x - dx, y - dy) ? 's' : '.';
        }
        check.actual += '\n';
        check.expected += '\n';
    }
    return check;
}

TEST(SpriteCanvas, OutlineTouchesSidesNotCornersAndTransparencyTakesTheNeighbourColour) {
    SpriteRecipe dot{.name = "dot", .width = 5, .height = 5};
    // The box covers one pixel, whose centre is at (2.5, 2.5), leaving room for the outline and an
    // empty rim.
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
    // Only pixels whose centre lies in the triangle are drawn. At y 0.5 its slanted edge is at x
    // 0.33, so columns 0 and 1 are in; at y 1.5 it is at x 1, which leaves column 1; at y 2.5 it
    // is at x 1.67, which leaves none. The two colours form hard bands that meet at x 1.5, hence a
    // pure red and then black. Mirroring sends column x to 6 - x.
    wing.layers.push_back({Shape::Polygon({{0, 0}, {2, 0}, {2, 3}}),
                           Paint::Linear({0, 0}, {3, 0}, {Red, Black}), true});
    EXPECT_EQ(Mask(SpriteCanvas::Render(wing)), "Rk...kR\n.k...k.\n.......\n");

    SpriteRecipe tile{.name = "tile", .width = 6, .height = 6, .tiled = true};
    // Centred on the tile's corner, the disc reaches the pixel centre 0.71 away but not the next
    // one, 1.58 away. Wrapping brings that single pixel back at the other three corners.
    tile.layers.push_back({Shape::Disc({0, 0}, 1.2f), Paint::Solid(Red)});
    EXPECT_EQ(Mask(SpriteCanvas::Render(tile)), "R....R\n......\n......\n......\n......\nR....R\n");
}

TEST(SpriteCanvas, StripesStartTheirBandsOverAcrossTheTile) {
    SpriteRecipe stripes{.name = "stripes", .width = 6, .height = 1, .tiled = true};
    // Three repeats over 6 pixels give 2 pixels each, shared by two colours, so the bands are one
    // pixel wide.
    stripes.layers.push_back(
        {Shape::Box({0, 0}, {6, 1}), Paint::Stripes({0, 0}, {6, 0}, 3, {Red, Black})});
    EXPECT_EQ(Mask(SpriteCanvas::Render(stripes)), "RkRkRk\n");
}

TEST(SpriteCanvas, ShadowLiesBeneathTheSilhouetteMovedByItsOffsetAndStaysOnTheCanvas) {
    // Two blocks, one against the top and right edges and one against the bottom, so that
    // offsets push the shadow off every side, where it must be cut rather than wrap round;
    // and a faint pixel of glow, which must stay on top of a shadow that falls on it.
    SpriteRecipe blocks{.name = "blocks", .width = 9, .height = 7, .outline = Black};
    blocks.layers.push_back({Shape::Box({4, 0}, {9, 2}), Paint::Solid(Red)});
    blocks.layers.push_back({Shape::Box({2, 4}, {3, 7}), Paint::Solid(Red)});
    // At 0.3 opacity its alpha is about 77, under the 128 that CheckShadow calls solid. It
    // therefore casts no shadow itself but can receive one.
    blocks.layers.push_back({Shape::Box({7, 4}, {8, 5}), Paint::Solid(Green), false, 0.3f});
    const Colour shade = Hex(0x102040, 0.45f);
    // The offsets include a fractional one, a zero one that leaves the shadow wholly hidden, and
    // one of 9, the canvas width, that pushes it out of sight altogether.
    for (const Point offset :
         {Point{2, 2}, Point{-1, 3}, Point{1.6f, -0.4f}, Point{-3, -2}, Point{0, 0}, Point{9, 0}}) {
        SCOPED_TRACE(testing::Message() << "offset " << offset.x << ", " << offset.y);
        blocks.shadow = SpriteRecipe::Shadow{offset, shade};
        const ShadowCheck check = CheckShadow(blocks);
        EXPECT_EQ(check.actual, check.expected);
    }
    // Spelled out once, so the check above cannot agree with a canvas that is wrong both ways.
    blocks.shadow = SpriteRecipe::Shadow{{2, 2}, shade};
    // The top row is solid from column 3 to 8: the box from 4 to 8 and the outline at 3. Two rows
    // down and two columns right, its shadow falls behind the block's own lower outline. The row
    // below the top one casts the "ssss" in the fourth line, where columns 5 to 8 are what remains
    // on the canvas.
    EXPECT_EQ(CheckShadow(blocks).actual,
              "...SSSSSS\n"
              "...SSSSSS\n"
              "....SSSSS\n"
              "..S..ssss\n"
              ".SSS..sss\n"
              ".SSSs....\n"
              ".SSSss...\n");
}

TEST(SpriteCanvas, TheTurretsCastTheirWholeShadowDarkAndTranslucent) {
    std::set<std::string> shaded;
    for (const SpriteRecipe& recipe : EnemySprites::Game()) {
        // Sprites without a shadow are skipped, so the loop alone would pass if none had one. The
        // comparison of the collected names at the end rules that out.
        if (!recipe.shadow) continue;
        SCOPED_TRACE(recipe.name);
        shaded.insert(recipe.name);
        const ShadowCheck check = CheckShadow(recipe);
        EXPECT_EQ(check.actual, check.expected);
        // A shadow cut by the canvas edge would show a straight seam on the ground.
        EXPECT_EQ(check.cut, 0);
        const Colour c = recipe.shadow->colour;
        // Within these bounds the ground still shows through the shadow, yet is clearly darkened.
        // The limit on the channel sum keeps the colour near black whatever its tint.
        EXPECT_GT(c.a, 0.2f);
        EXPECT_LT(c.a, 0.8f);
        EXPECT_LT(c.r + c.g + c.b, 0.5f);
    }
    EXPECT_EQ(shaded, (std::set<std::string>{"game/turret1", "game/turret2", "game/turret3"}));
}

TEST(SpriteCanvas, ALayerTurnedAQuarterDrawsTheUnturnedLayerTurnedAQuarter) {
    // Edges and band boundaries sit off pixel centres, so rounding cannot flip a pixel.
    const std::vector<std::pair<const char*, SpriteRecipe::Layer>> cases{
        {"polygon, linear paint",
         {Shape::Polygon({{2.2f, 1.3f}, {9.7f, 3.1f}, {4.4f, 5.2f}, {3.6f, 10.4f}}),
          Paint::Linear({2, 1}, {9, 9}, {Red, Green, Blue})}},
        {"box, radial paint",
         {Shape::Box({1.3f, 2.2f}, {7.6f, 5.7f}), Paint::Radial({2, 3}, 5, {Red, Green, Blue})}},
        {"line, stripes",
         {Shape::Line({1.7f, 2.4f}, {10.2f, 8.3f}, 2.6f),
          Paint::Stripes({1, 1}, {5.2f, 2.3f}, 2, {Red, Blue})}},
        {"disc, linear paint",
         {Shape::Disc({3.7f, 4.2f}, 2.6f), Paint::Linear({1.1f, 0}, {6.9f, 0}, {Green, Red})}},
    };
    // The turn has to be about the middle of the 12 x 12 canvas. Only then does the turned layer
    // land where Quarter puts the pixels: a point (x, y) goes to (12 - y, x), and the pixel centre
    // (0.5, 0.5) to (11.5, 0.5).
    const Point centre{6, 6};
    for (const auto& [name, layer] : cases) {
        SCOPED_TRACE(name);
        const SpriteRecipe plain{.name = "plain", .width = 12, .height = 12, .layers = {layer}};
        SpriteRecipe turned = plain;
        turned.layers = {layer.Turned(centre, 90)};
        const Image drawn = SpriteCanvas::Render(plain);
        EXPECT_EQ(Mask(SpriteCanvas::Render(turned)), Mask(Quarter(drawn)));
        // A drawing that looks the same after a quarter turn would pass the check above even if
        // Turned did nothing.
        EXPECT_NE(Mask(Quarter(drawn)), Mask(drawn)) << "the case cannot show a turn";
    }
}

TEST(Shape, RegularPolygonsHaveEvenlySpacedCornersOnTheirCircleAndFillItSymmetrically) {
    // The three flags say which symmetries the filled mask must have, and false means the mask
    // must lack that symmetry. A triangle standing on its base is symmetric left to right but not
    // top to bottom.
    struct Case {
        int sides;
        float degrees;
        Point first;  // the first corner, `degrees` clockwise from straight up
        bool leftRight;
        bool upDown;
        bool quarterTurn;
    };
    const Point centre{8, 8};
    // Chosen with the centre at 8, this puts a corner pointing straight up at y 8 - 6.3 = 1.7, and
    // one pointing down at 14.3.
    const float radius = 6.3f;
    for (const Case& c :
         {Case{3, 0, {8, 1.7f}, true, false, false}, Case{4, 0, {8, 1.7f}, true, true, true},
          Case{5, 180, {8, 14.3f}, true, false, false}, Case{6, 90, {14.3f, 8}, true, true, false},
          Case{7, 270, {1.7f, 8}, false, true, false}, Case{8, 90, {14.3f, 8}, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.sides << " sides from " << c.degrees);
        const Shape shape = Shape::Regular(centre, radius, c.sides, c.degrees);
        ASSERT_EQ(shape.points.size(), static_cast<std::size_t>(c.sides));
        EXPECT_NEAR(shape.points[0].x, c.first.x, 1e-4f);
        EXPECT_NEAR(shape.points[0].y, c.first.y, 1e-4f);
        const float pi = std::numbers::pi_v<float>;
        // The chord between neighbouring corners. For six sides it is 2 * 6.3 * sin(30°) = 6.3,
        // the radius itself. Equal radii and equal chords together show that the corners are
        // evenly spaced.
        const float side = 2 * radius * std::sin(pi / static_cast<float>(c.sides));
        for (std::size_t i = 0; i < shape.points.size(); ++i) {
            // The remainder joins the last corner to the first, so the closing side is measured as
            // well.
            const Point next = shape.points[(i + 1) % shape.points.size()];
            EXPECT_NEAR((shape.points[i] - centre).Length(), radius, 1e-4f) << i;
            EXPECT_NEAR((next - shape.points[i]).Length(), side, 1e-4f) << i;
        }
        // Filled between the circle through the corners and the one touching the sides.
        const float inner = radius * std::cos(pi / static_cast<float>(c.sides));
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const Point p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                const float r = (p - centre).Length();
                // Between the two circles a point may be inside or outside depending on its
                // direction, so those pixels are left out. For four sides the inner radius is 6.3
                // * cos(45°) = 4.45, and the 0.01 margin avoids judging points that sit on a
                // circle.
                if (r < inner - 0.01f || r > radius + 0.01f) {
                    EXPECT_EQ(shape.Covers(p), r < inner) << x << ", " << y;
                }
            }
        }
        const Image drawn = SpriteCanvas::Render(
            {.name = "polygon", .width = 16, .height = 16, .layers = {{shape, Paint::Solid(Red)}}});
        const std::string mask = Mask(drawn);
        std::string leftRight;
        std::string upDown;
        for (int y = 0; y < 16; ++y) {
            // A mask row is 16 letters and a line break, so row y starts at 17 * y.
            const std::string row = mask.substr(static_cast<std::size_t>(y) * 17, 16);
            leftRight += std::string(row.rbegin(), row.rend()) + '\n';
            // Putting each new row in front of the earlier ones turns the picture upside down.
            upDown = row + '\n' + upDown;
        }
        // Comparing the result with the flag tests both ways: a mask that is symmetric where the
        // case says it is not fails as well.
        EXPECT_EQ(mask == leftRight, c.leftRight) << mask;
        EXPECT_EQ(mask == upDown, c.upDown) << mask;
        // Four and eight sides come back to themselves after 90 degrees, because each corner moves
        // on by one or two places. A hexagon's corners are 60 degrees apart, so a quarter turn
        // does not map it onto itself.
        EXPECT_EQ(Mask(Quarter(drawn)) == mask, c.quarterTurn) << mask;
    }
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
                                                           {"game/background2", {64, 64}},
                                                           {"game/enemy1", {32, 32}},
                                                           {"game/enemy2", {40, 40}},
                                                           {"game/enemy3", {44, 44}},
                                                           {"game/enemy4", {44, 44}},
                                                           {"game/enemy5", {50, 50}},
                                                           {"game/enemy6", {36, 44}},
                                                           {"game/enemy7", {50, 36}},
                                                           {"game/enemy8", {46, 48}},
                                                           {"game/enemy9", {26, 46}},
                                                           {"game/enemy10", {38, 38}},
                                                           {"game/turret1", {48, 48}},
                                                           {"game/turret2", {48, 48}},
                                                           {"game/turret3", {48, 48}},
                                                           {"game/bullet", {10, 10}},
                                                           {"game/bullet_large", {16, 16}},
                                                           {"game/spawner_marker", {16, 16}},
                                                           {"game/boss1", {144, 96}},
                                                           {"game/boss2", {160, 112}},
                                                           {"game/boss3", {176, 112}},
                                                           {"game/boss4", {160, 128}},
                                                           {"game/boss5", {160, 112}},
                                                           {"game/boss6", {176, 120}},
                                                           {"game/boss7", {192, 96}},
                                                           {"game/boss8", {192, 128}},
                                                           {"game/boss_shield", {38, 20}},
                                                           {"game/laser", {8, 64}},
                                                           {"game/wave_cannon", {40, 16}},
                                                           {"game/plasma", {24, 32}},
                                                           {"game/ring_laser", {16, 16}},
                                                           {"game/shot", {6, 22}},
                                                           {"game/slant_shot", {18, 18}},
                                                           {"game/shot_explosion0", {16, 16}},
                                                           {"game/item_booster", {26, 26}},
                                                           {"game/item_rapid", {26, 26}},
                                                           {"game/item_pod", {20, 20}},
                                                           {"game/panel", {224, 160}},
                                                           {"game/button", {96, 32}}};
    // The three sets are joined into one list, so the check for look-alikes further down also
    // compares sprites across sets.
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
        // More than a tenth of the pixels must show. The integer division makes the limit 6 for an
        // 8 x 8 sprite, and 0 for a 3 x 3 one, which then needs at least one visible pixel.
        EXPECT_GT(visible, image.Width() * image.Height() / 10);
        // A second render must match to the byte, so a recipe cannot depend on state left by an
        // earlier one.
        EXPECT_EQ(SpriteCanvas::Render(recipe), image);
        images.insert(image.EncodePng());
        // The table covers a selection of the sprites. One that is not listed skips the size check
        // but still goes through the others.
        if (const auto size = sizes.find(recipe.name); size != sizes.end()) {
            EXPECT_EQ(image.Width(), size->second.first);
            EXPECT_EQ(image.Height(), size->second.second);
        }
    }
    // The set keeps one copy of equal PNG bytes, so two identical drawings, even under different
    // names, make it smaller than the list.
    EXPECT_EQ(images.size(), recipes.size()) << "two sprites look the same";
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(names.contains("demo/spark" + std::to_string(i)));
    // The loop above goes from recipes to sizes. This goes the other way, so a listed sprite that
    // was dropped or renamed is reported instead of silently losing its size check.
    for (const auto& [name, size] : sizes) EXPECT_TRUE(names.contains(name)) << name;
}

}  // namespace
}  // namespace tools
