// The recipes are the art: every number below is a place on the sprite's pixel grid or
// a colour of its palette. Palettes list their bands in the order the paint's gradient
// runs; the light comes from the top left, so most run light to dark that way.
#include "SpriteCatalogue.h"

#include <cmath>
#include <numbers>

namespace tools {

namespace {

using Bands = std::vector<Colour>;

constexpr Colour Hex(std::uint32_t rgb, float alpha = 1) {
    return Colour::Hex(rgb, alpha);
}

/// A point `radius` from `centre` at `degrees` clockwise from straight up.
Point Polar(Point centre, float radius, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    return {centre.x + radius * std::sin(a), centre.y - radius * std::cos(a)};
}

/// A number from 0 to 1 that depends only on `i` and `seed`: scatter that never changes.
float Scatter(int i, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(i) * 2654435761u ^ seed * 2246822519u;
    h = (h ^ (h >> 15)) * 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h % 10000u) / 10000.0f;
}

SpriteRecipe Ship() {
    const Bands hull{Hex(0x8a94aa), Hex(0xb4bdcf), Hex(0xd8dde8), Hex(0xf4f6fb)};
    const Bands wing{Hex(0x6f9bf0), Hex(0x4677d6), Hex(0x2f56a8), Hex(0x223d7c)};
    const Bands glass{Hex(0xe6fdff), Hex(0x7fe0f7), Hex(0x2c9fd0), Hex(0x1b5f93)};
    const Bands flame{Hex(0xfffbe0), Hex(0xffe066), Hex(0xff9a2e), Hex(0xe0501e)};
    const Bands metal{Hex(0x9aa3b5), Hex(0x6b7388), Hex(0x4a5064)};
    return {
        .name = "demo/ship",
        .width = 48,
        .height = 48,
        .layers =
            {
                {Shape::Ellipse({16, 43}, {2, 3.5f}), Paint::Radial({16, 41}, 4, flame), true},
                {Shape::Ellipse({24, 45}, {2.5f, 2.5f}), Paint::Radial({24, 43}, 4, flame)},
                {Shape::Polygon({{22, 18}, {3, 31}, {3, 36}, {8, 37}, {22, 34}}),
                 Paint::Linear({4, 26}, {22, 36}, wing), true},
                {Shape::Polygon({{22, 30}, {12, 38}, {12, 41}, {22, 39}}),
                 Paint::Linear({12, 32}, {22, 41}, wing), true},
                {Shape::Box({14, 27}, {18, 41}, 1.5f), Paint::Linear({14, 27}, {18, 41}, metal),
                 true},
                {Shape::Line({4, 30}, {4, 36}, 2), Paint::Solid(Hex(0xe8423c)), true},
                {Shape::Polygon({{24, 2}, {20, 11}, {18, 24}, {18, 38}, {20, 43}, {24, 44}}),
                 Paint::Linear({18, 0}, {23.5f, 0}, hull), true},
                {Shape::Line({24, 27}, {24, 37}, 2), Paint::Solid(Hex(0xe8423c))},
                {Shape::Ellipse({24, 15}, {2.6f, 5}), Paint::Radial({23, 12}, 6, glass)},
                {Shape::Line({18.5f, 18}, {18.5f, 22}, 1), Paint::Solid(Hex(0x5d6680)), true},
            },
        .rim = 0.25f,
        .outline = Hex(0x141a2e),
    };
}

SpriteRecipe Rock() {
    const Bands stone{Hex(0xb3a08a), Hex(0x94826d), Hex(0x776753), Hex(0x5a4c3d)};
    const Bands pit{Hex(0x5a4c3d), Hex(0x463a2e)};
    std::vector<Point> outline;
    for (int i = 0; i < 13; ++i) {
        const float radius = 11.5f + 3.0f * Scatter(i, 7);
        outline.push_back(Polar({16, 16}, radius, static_cast<float>(i) * 360.0f / 13.0f));
    }
    SpriteRecipe rock{
        .name = "demo/rock", .width = 32, .height = 32, .rim = 0.3f, .outline = Hex(0x251d16)};
    Paint body = Paint::Linear({7, 6}, {26, 27}, stone);
    body.cell = 6;
    body.grain = 0.45f;
    body.dither = 0.5f;
    rock.layers.push_back({Shape::Polygon(outline), body});
    // Craters: a pale lip on the side facing the light, a dark pit over it.
    const struct {
        Point centre;
        float radius;
    } craters[] = {{{11, 12}, 3}, {{20, 19}, 4}, {{11, 22}, 2}, {{21, 9}, 1.5f}};
    for (const auto& crater : craters) {
        rock.layers.push_back(
            {Shape::Disc(crater.centre + Point{1, 1}, crater.radius), Paint::Solid(Hex(0xc4b29b))});
        rock.layers.push_back(
            {Shape::Disc(crater.centre, crater.radius),
             Paint::Linear(crater.centre - Point{crater.radius, crater.radius},
                           crater.centre + Point{crater.radius, crater.radius}, pit)});
    }
    return rock;
}

SpriteRecipe Star() {
    // Centred on a pixel, not between two, so the twinkle is one pixel wide and symmetric.
    const Bands glow{Hex(0xffffff), Hex(0xfff3b8), Hex(0xffd35c), Hex(0xf29a2e)};
    const Point centre{3.5f, 3.5f};
    const Paint paint = Paint::Radial(centre, 4, glow);
    return {.name = "demo/star",
            .width = 8,
            .height = 8,
            .layers = {{Shape::Polygon({{3.5f, 0},
                                        {4.4f, 2.6f},
                                        {7, 3.5f},
                                        {4.4f, 4.4f},
                                        {3.5f, 7},
                                        {2.6f, 4.4f},
                                        {0, 3.5f},
                                        {2.6f, 2.6f}}),
                        paint},
                       {Shape::Disc(centre, 1.5f), paint}}};
}

/// One frame of the burst: a hot core that swells then hollows into a ring, rays that
/// shoot out and break into sparks, and smoke that is all that is left at the end.
struct BurstFrame {
    float core;     // radius of the fireball
    float hole;     // its hollow, as a fraction of the radius
    float haze;     // opacity of the glow left in the hollow
    float rays;     // length of the rays, 0 for none
    float sparks;   // distance of the flying sparks, 0 for none
    float smoke;    // radius of the smoke puffs, 0 for none
    float opacity;  // of the whole frame
    int palette;    // 0 white hot .. 3 burnt out
};

SpriteRecipe Spark(int frame) {
    static constexpr BurstFrame Frames[] = {
        {4, 0, 0, 8, 0, 0, 1, 0},
        {7, 0, 0, 12, 0, 0, 1, 0},
        {10, 0, 0, 15, 13, 0, 1, 1},
        {12, 0.55f, 0.6f, 0, 15, 3, 1, 2},
        {13.5f, 0.78f, 0.25f, 0, 15.5f, 4, 0.8f, 2},
        {14.5f, 0.88f, 0, 0, 0, 4.5f, 0.5f, 3},
    };
    static const Bands Palettes[] = {
        {Hex(0xffffff), Hex(0xfffbd6), Hex(0xffe27a), Hex(0xffb340)},
        {Hex(0xfffbd6), Hex(0xffe066), Hex(0xffa23a), Hex(0xf0642a)},
        {Hex(0xffd35c), Hex(0xff9030), Hex(0xe8562a), Hex(0xb83222)},
        {Hex(0xe8562a), Hex(0xb83222), Hex(0x7e2520), Hex(0x4a1c1c)},
    };
    const BurstFrame& f = Frames[frame];
    const Bands& fire = Palettes[f.palette];
    const Point centre{16, 16};
    SpriteRecipe spark{.name = "demo/spark" + std::to_string(frame), .width = 32, .height = 32};
    const auto add = [&](Shape shape, Paint paint, float opacity = 1) {
        spark.layers.push_back({std::move(shape), std::move(paint), false, opacity * f.opacity});
    };
    for (int i = 0; f.smoke > 0 && i < 6; ++i) {
        const float angle = 30.0f + 60.0f * static_cast<float>(i) + 20.0f * Scatter(i, 3);
        const Point puff = Polar(centre, f.core - 1.5f, angle);
        add(Shape::Disc(puff, f.smoke * (0.8f + 0.4f * Scatter(i, 5))),
            Paint::Radial(puff - Point{1, 1}, f.smoke * 1.4f, {Hex(0xb0a59c), Hex(0x857a74)}),
            0.8f);
    }
    for (int i = 0; f.rays > 0 && i < 8; ++i) {
        const float length = i % 2 == 0 ? f.rays : f.rays * 0.6f;
        const Point tip = Polar(centre, length, static_cast<float>(i) * 45.0f);
        add(Shape::Line(centre, tip, i % 2 == 0 ? 2.5f : 1.5f),
            Paint::Radial(centre, length, fire));
    }
    if (f.haze > 0) add(Shape::Disc(centre, f.core), Paint::Solid(fire[2]), f.haze);
    add(Shape::Ellipse(centre, {f.core, f.core}, f.hole), Paint::Radial(centre, f.core, fire));
    for (int i = 0; f.sparks > 0 && i < 8; ++i) {
        const float angle = 22.5f + 45.0f * static_cast<float>(i);
        const float distance = f.sparks * (0.85f + 0.15f * Scatter(i, 11));
        add(Shape::Disc(Polar(centre, distance, angle), i % 2 == 0 ? 1.5f : 1.0f),
            Paint::Solid(fire[1]));
    }
    return spark;
}

SpriteRecipe Button() {
    const Bands face{Hex(0xf8f8f8), Hex(0xf0f0f0), Hex(0xe6e6e6), Hex(0xd6d6d6)};
    return {.name = "demo/button",
            .width = 96,
            .height = 32,
            .layers = {{Shape::Box({1, 1}, {95, 31}, 9), Paint::Linear({0, 6}, {0, 30}, face)},
                       {Shape::Line({7, 3.5f}, {89, 3.5f}, 1), Paint::Solid(Hex(0xffffff))},
                       {Shape::Line({7, 28.5f}, {89, 28.5f}, 1), Paint::Solid(Hex(0xbdbdbd))}},
            .outline = Hex(0x8c8c8c)};
}

SpriteRecipe Ground() {
    const Bands land{Hex(0x2e5a2c), Hex(0x3b6e33), Hex(0x4d843c),
                     Hex(0x679844), Hex(0x8ea456), Hex(0xb3a267)};
    Paint fields = Paint::Noise(22, land, 21);
    fields.grain = 0.25f;
    fields.dither = 0.6f;
    SpriteRecipe ground{.name = "demo/ground",
                        .width = 64,
                        .height = 64,
                        .layers = {{Shape::Box({0, 0}, {64, 64}), fields}},
                        .tiled = true};
    // Clumps of trees, each with its shadow to the bottom right.
    const Bands leaves{Hex(0x5f9a46), Hex(0x3e7434), Hex(0x285226)};
    for (int i = 0; i < 14; ++i) {
        const Point at{64 * Scatter(i, 31), 64 * Scatter(i, 37)};
        const float radius = 2.2f + 1.6f * Scatter(i, 41);
        ground.layers.push_back({Shape::Disc(at + Point{1.5f, 1.5f}, radius),
                                 Paint::Solid(Hex(0x16301a)), false, 0.6f});
        ground.layers.push_back(
            {Shape::Disc(at, radius), Paint::Radial(at - Point{1, 1}, radius * 1.6f, leaves)});
    }
    for (int i = 0; i < 5; ++i) {
        const Point at{64 * Scatter(i, 53), 64 * Scatter(i, 59)};
        ground.layers.push_back({Shape::Box(at, at + Point{1, 1}), Paint::Solid(Hex(0xd8cfa8))});
    }
    return ground;
}

}  // namespace

std::vector<SpriteRecipe> SpriteCatalogue::Demo() {
    std::vector<SpriteRecipe> sprites{Ship(), Rock(), Star(), Button(), Ground()};
    for (int frame = 0; frame < 6; ++frame) sprites.push_back(Spark(frame));
    return sprites;
}

std::vector<SpriteRecipe> SpriteCatalogue::Fixture() {
    const Bands bar{Hex(0xffffff), Hex(0xe6e9ef), Hex(0xc8cdd8), Hex(0xa4abbb)};
    const Bands drop{Hex(0xffffff), Hex(0xe9eef5), Hex(0xc5cedd)};
    return {
        {.name = "catcher",
         .width = 64,
         .height = 16,
         .layers = {{Shape::Box({1, 1}, {63, 15}, 4), Paint::Linear({0, 2}, {0, 14}, bar)}},
         .rim = 0.2f,
         .outline = Hex(0x3c4254)},
        {.name = "drop",
         .width = 16,
         .height = 16,
         .layers = {{Shape::Disc({8, 8}, 6.6f), Paint::Radial({6, 6}, 8, drop)}},
         .rim = 0.2f,
         .outline = Hex(0x3c4254)},
    };
}

}  // namespace tools
