// The recipes are the art: every number below is a place on the sprite's pixel grid or
// a colour of its palette. Palettes list their bands in the order the paint's gradient
// runs; the light comes from the top left, so most run light to dark that way.
#include "SpriteCatalogue.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "BossSprites.h"
#include "CombatSprites.h"
#include "EnemySprites.h"
#include "GroundSprites.h"
#include "HouseAdSprites.h"
#include "IconSprites.h"
#include "ObstacleSprites.h"
#include "Scatter.h"
#include "TitleSprites.h"

namespace tools {

namespace {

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
        outline.push_back(Point::Polar({16, 16}, radius, static_cast<float>(i) * 360.0f / 13.0f));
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
        const Point puff = Point::Polar(centre, f.core - 1.5f, angle);
        add(Shape::Disc(puff, f.smoke * (0.8f + 0.4f * Scatter(i, 5))),
            Paint::Radial(puff - Point{1, 1}, f.smoke * 1.4f, {Hex(0xb0a59c), Hex(0x857a74)}),
            0.8f);
    }
    for (int i = 0; f.rays > 0 && i < 8; ++i) {
        const float length = i % 2 == 0 ? f.rays : f.rays * 0.6f;
        const Point tip = Point::Polar(centre, length, static_cast<float>(i) * 45.0f);
        add(Shape::Line(centre, tip, i % 2 == 0 ? 2.5f : 1.5f),
            Paint::Radial(centre, length, fire));
    }
    if (f.haze > 0) add(Shape::Disc(centre, f.core), Paint::Solid(fire[2]), f.haze);
    add(Shape::Ellipse(centre, {f.core, f.core}, f.hole), Paint::Radial(centre, f.core, fire));
    for (int i = 0; f.sparks > 0 && i < 8; ++i) {
        const float angle = 22.5f + 45.0f * static_cast<float>(i);
        const float distance = f.sparks * (0.85f + 0.15f * Scatter(i, 11));
        add(Shape::Disc(Point::Polar(centre, distance, angle), i % 2 == 0 ? 1.5f : 1.0f),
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

/// How the game ship is painted: the rapid-fire ship is the same airframe with hot trim
/// and glowing guns.
struct ShipLook {
    const char* name;
    Colour trim;
    Bands barrel;
    float muzzle;  // opacity of the glow around each gun's mouth, 0 for none
};

SpriteRecipe GameShip(const ShipLook& look) {
    const Bands hull{Hex(0x7d8296), Hex(0xaeb3c3), Hex(0xd9dce5), Hex(0xf6f7fa)};
    const Bands wing{Hex(0xe85a44), Hex(0xc63c33), Hex(0x992b2e), Hex(0x6b1f2a)};
    const Bands glass{Hex(0xeafff4), Hex(0x8ff0c8), Hex(0x34b497), Hex(0x1d6b66)};
    const Bands flame{Hex(0xffffff), Hex(0xbff4ff), Hex(0x52c8ff), Hex(0x2a6ee0)};
    const Bands metal{Hex(0xa1a8b8), Hex(0x717a8e), Hex(0x4c5367)};
    SpriteRecipe ship{
        .name = look.name, .width = 40, .height = 40, .rim = 0.22f, .outline = Hex(0x12142a)};
    ship.layers = {
        {Shape::Ellipse({16.5f, 37}, {1.6f, 2.6f}), Paint::Radial({16.5f, 35}, 4, flame), true},
        {Shape::Polygon({{19, 14}, {5, 25}, {2.5f, 31}, {8, 32}, {19, 29}}),
         Paint::Linear({4, 22}, {19, 32}, wing), true},
        {Shape::Polygon({{19, 27}, {12, 33.5f}, {12, 36.5f}, {19, 34}}),
         Paint::Linear({12, 28}, {19, 36}, wing), true},
        {Shape::Line({5, 10.5f}, {5, 18}, 1.8f), Paint::Linear({0, 10}, {0, 18}, look.barrel),
         true},
        {Shape::Box({3, 16}, {7, 30}, 1.5f), Paint::Linear({3, 16}, {7, 30}, metal), true},
        {Shape::Box({14.5f, 25}, {18.5f, 36.5f}, 1.5f), Paint::Linear({14, 25}, {19, 37}, metal),
         true},
        {Shape::Line({7.5f, 27.5f}, {15, 22.5f}, 1.5f), Paint::Solid(look.trim), true},
        {Shape::Polygon({{20, 1}, {17.5f, 7}, {16, 18}, {16, 33}, {17.5f, 36}, {20, 36}}),
         Paint::Linear({16, 0}, {20, 0}, hull), true},
        {Shape::Line({20, 22}, {20, 32}, 1.6f), Paint::Solid(look.trim)},
        {Shape::Line({16.5f, 24}, {16.5f, 31}, 1), Paint::Solid(Hex(0x5d6680)), true},
        {Shape::Ellipse({20, 12}, {2.4f, 4.6f}), Paint::Radial({19, 9.5f}, 6, glass)},
    };
    if (look.muzzle > 0) {
        ship.layers.push_back({Shape::Disc({5, 9.5f}, 2.5f),
                               Paint::Radial({5, 9.5f}, 2.5f, {look.barrel[0], look.barrel.back()}),
                               true, look.muzzle});
    }
    return ship;
}

/// The ship as it flies without rapid fire.
SpriteRecipe PlayerShip() {
    return GameShip({"game/ship", Hex(0xffc94a), {Hex(0x8a93a6), Hex(0x4c5367)}, 0});
}

/// A point of light for the star field: a bright core fading out in `glow`, with a cross
/// of rays on the biggest.
SpriteRecipe GameStar(const char* name, int size, float core, Bands glow, float rays) {
    const float middle = static_cast<float>(size) / 2;
    const Point centre{middle, middle};
    SpriteRecipe star{.name = name, .width = size, .height = size};
    const Paint paint = Paint::Radial(centre, middle, std::move(glow));
    if (rays > 0) {
        star.layers.push_back(
            {Shape::Line({middle, middle - rays}, {middle, middle + rays}, 1), paint});
        star.layers.push_back(
            {Shape::Line({middle - rays, middle}, {middle + rays, middle}, 1), paint});
    }
    star.layers.push_back({Shape::Disc(centre, core), paint});
    return star;
}

/// The star field that scrolls behind the game: one 9 x 16 unit tile of faint haze and
/// scattered stars, clear between them. It is placed without symmetry, so a layer shown
/// flipped looks like a different patch of sky. Stars keep their distance from the edges
/// and from each other, so none is cut off where two tiles meet and none hides another.
SpriteRecipe StarField() {
    constexpr int Width = 288;
    constexpr int Height = 512;
    SpriteRecipe field{.name = "game/starfield", .width = Width, .height = Height};
    // Haze: soft clouds of banded, grainy glow that fade to clear well inside the tile.
    const struct {
        Point centre;
        float radius;
        Colour tint;
    } clouds[] = {{{92, 118}, 78, Hex(0x6a5cc8)},
                  {{168, 196}, 70, Hex(0x5a78d0)},
                  {{196, 292}, 62, Hex(0x7a5ab8)},
                  {{70, 404}, 58, Hex(0x4f82c8)},
                  {{150, 440}, 44, Hex(0x6a5cc8)}};
    for (std::size_t i = 0; i < std::size(clouds); ++i) {
        const auto& cloud = clouds[i];
        Bands haze;
        for (const float alpha : {0.11f, 0.08f, 0.055f, 0.03f}) {
            haze.push_back({cloud.tint.r, cloud.tint.g, cloud.tint.b, alpha});
        }
        haze.insert(haze.end(), 3, Clear);
        Paint glow = Paint::Radial(cloud.centre, cloud.radius * 1.6f, haze);
        glow.cell = 28;
        glow.grain = 0.5f;
        glow.dither = 0.6f;
        glow.seed = 181 + static_cast<std::uint32_t>(i);
        const Point reach{cloud.radius * 1.2f, cloud.radius * 1.2f};
        field.layers.push_back({Shape::Box(cloud.centre - reach, cloud.centre + reach), glow});
    }
    // Stars: mostly small and dim, a few bright ones with rays, in white, blue and gold.
    const Bands tints[] = {
        {Hex(0xffffff), Hex(0xdfe8ff), Hex(0x9fb4f0, 0.5f)},
        {Hex(0xeef4ff), Hex(0xa8c4ff), Hex(0x6a8ee8, 0.5f)},
        {Hex(0xfffbe8), Hex(0xfff0c0), Hex(0xf0c070, 0.5f)},
        {Hex(0xfff0e8), Hex(0xffc8b0), Hex(0xe88a6a, 0.5f)},
    };
    const struct {
        float core;
        float rays;
        float glow;  // radius of the paint's fade
        float opacity;
    } sizes[] = {{1.2f, 0, 1.5f, 0.65f}, {1.2f, 2, 2.5f, 0.82f}, {1.6f, 3, 3.5f, 1}};
    std::vector<Point> placed;
    for (int i = 0; placed.size() < 52; ++i) {
        const Point at{std::floor(8 + (Width - 16) * Scatter(i, 191)) + 0.5f,
                       std::floor(8 + (Height - 16) * Scatter(i, 193)) + 0.5f};
        const bool crowded = std::any_of(placed.begin(), placed.end(),
                                         [at](Point other) { return (other - at).Length() < 18; });
        if (crowded) continue;
        placed.push_back(at);
        const float roll = Scatter(i, 197);
        const auto& size = sizes[roll < 0.62f ? 0 : roll < 0.88f ? 1 : 2];
        const Bands& tint = tints[static_cast<std::size_t>(
            std::floor(Scatter(i, 199) * static_cast<float>(std::size(tints))))];
        const Paint paint = Paint::Radial(at, size.glow, tint);
        const auto add = [&](Shape shape) {
            field.layers.push_back({std::move(shape), paint, false, size.opacity});
        };
        if (size.rays > 0) {
            add(Shape::Line(at - Point{0, size.rays}, at + Point{0, size.rays}, 1));
            add(Shape::Line(at - Point{size.rays, 0}, at + Point{size.rays, 0}, 1));
        }
        add(Shape::Disc(at, size.core));
    }
    return field;
}

/// One frame of a blast: a fireball of billowing lobes around a core that hollows into a
/// ring, flying sparks or debris, smoke that outlasts the fire, and on the ground a scorch
/// mark that stays.
struct BlastFrame {
    float core;     // radius of the fireball's core, 0 for none
    float hole;     // its hollow, as a fraction of the radius
    float lobes;    // distance of the lobes from the centre
    float lobe;     // their radius, 0 for none
    float sparks;   // distance of the flying bits, 0 for none
    float smoke;    // radius of the smoke puffs, 0 for none
    float drift;    // distance of the smoke puffs from the centre
    float scorch;   // radius of the scorch mark, 0 for none
    float opacity;  // of the fire and smoke
    int palette;    // 0 white hot .. 3 burnt out
};

/// What sets one kind of blast apart: its frames, its fire and smoke, and how much it is
/// squashed top to bottom (a blast on the ground spreads out flat).
struct BlastStyle {
    const char* name;
    float squash;
    std::array<BlastFrame, 8> frames;
    std::array<Bands, 4> fire;
    Bands smoke;
    Bands bits;
    Bands scorch;
    Colour outline;
};

SpriteRecipe Blast(const BlastStyle& style, int frame) {
    const BlastFrame& f = style.frames[static_cast<std::size_t>(frame)];
    const Bands& fire = style.fire[static_cast<std::size_t>(f.palette)];
    const Point centre{24, 24};
    const auto at = [&](float radius, float degrees) {
        const Point p = Point::Polar({0, 0}, radius, degrees);
        return centre + Point{p.x, p.y * style.squash};
    };
    const auto squashed = [&](float radius) { return Point{radius, radius * style.squash}; };
    SpriteRecipe blast{.name = style.name + std::to_string(frame),
                       .width = 48,
                       .height = 48,
                       .rim = 0.18f,
                       .outline = style.outline};
    const auto add = [&](Shape shape, Paint paint, float opacity = 1) {
        blast.layers.push_back({std::move(shape), std::move(paint), false, opacity});
    };
    if (f.scorch > 0) {
        Paint burn = Paint::Radial(centre, f.scorch, style.scorch);
        burn.cell = 4;
        burn.grain = 0.5f;
        add(Shape::Ellipse(centre, squashed(f.scorch)), burn);
    }
    for (int i = 0; f.smoke > 0 && i < 7; ++i) {
        const Point puff = at(f.drift * (0.8f + 0.3f * Scatter(i, 17)),
                              15.0f + 51.4f * static_cast<float>(i) + 20.0f * Scatter(i, 19));
        const float radius = f.smoke * (0.75f + 0.4f * Scatter(i, 23));
        add(Shape::Ellipse(puff, squashed(radius)),
            Paint::Radial(puff - Point{radius, radius} * 0.4f, radius * 1.6f, style.smoke),
            f.opacity);
    }
    for (int i = 0; f.lobe > 0 && i < 7; ++i) {
        const Point lobe =
            at(f.lobes * (0.75f + 0.35f * Scatter(i, 29)), 51.4f * static_cast<float>(i));
        const float radius = f.lobe * (0.8f + 0.35f * Scatter(i, 31));
        add(Shape::Ellipse(lobe, squashed(radius)),
            Paint::Radial(lobe - Point{radius, radius} * 0.35f, radius * 1.5f, fire), f.opacity);
    }
    if (f.core > 0) {
        add(Shape::Ellipse(centre, squashed(f.core), f.hole),
            Paint::Radial(centre, f.core * 1.15f, fire), f.opacity);
    }
    for (int i = 0; f.sparks > 0 && i < 10; ++i) {
        const float angle = 36.0f * static_cast<float>(i) + 25.0f * Scatter(i, 37);
        const Point bit = at(f.sparks * (0.7f + 0.3f * Scatter(i, 41)), angle);
        const float size = i % 3 == 0 ? 1.5f : 1.0f;
        add(Shape::Box(bit - Point{size, size}, bit + Point{size, size}),
            Paint::Linear(bit - Point{size, size}, bit + Point{size, size}, style.bits));
    }
    return blast;
}

std::vector<SpriteRecipe> Blasts(const BlastStyle& style) {
    std::vector<SpriteRecipe> frames;
    for (int frame = 0; frame < 8; ++frame) frames.push_back(Blast(style, frame));
    return frames;
}

const std::array<Bands, 4> AirFire{
    Bands{Hex(0xffffff), Hex(0xfffbd6), Hex(0xffe27a), Hex(0xffb340)},
    Bands{Hex(0xfffbd6), Hex(0xffe066), Hex(0xffa23a), Hex(0xf0642a)},
    Bands{Hex(0xffd35c), Hex(0xff9030), Hex(0xe8562a), Hex(0xa8302a)},
    Bands{Hex(0xc8602e), Hex(0x8e3a28), Hex(0x5e2a26), Hex(0x3e2226)},
};

BlastStyle AirBlast() {
    return {
        .name = "game/explosion",
        .squash = 1,
        .frames = {{
            {8, 0, 0, 0, 11, 0, 0, 0, 1, 0},
            {8, 0, 6, 5, 14, 0, 0, 0, 1, 0},
            {8, 0, 8, 6, 17, 0, 0, 0, 1, 1},
            {9, 0.3f, 11, 7, 18, 3, 12, 0, 1, 1},
            {10, 0.55f, 13, 7.5f, 21, 4.5f, 15, 0, 1, 2},
            {11, 0.75f, 14, 7, 22, 6, 16, 0, 0.95f, 2},
            {0, 0, 15, 6, 0, 7, 17, 0, 0.85f, 3},
            {0, 0, 0, 0, 0, 5, 19, 0, 0.45f, 3},
        }},
        .fire = AirFire,
        .smoke = {Hex(0xb8aca4), Hex(0x8a7e78), Hex(0x5e5454)},
        .bits = {Hex(0xfff2a8), Hex(0xffb340)},
        .scorch = {},
        .outline = Hex(0x3a1212),
    };
}

BlastStyle GroundBlast() {
    return {
        .name = "game/ground_explosion",
        .squash = 0.6f,
        .frames = {{
            {10, 0, 0, 0, 12, 0, 0, 6, 1, 0},
            {9, 0, 7, 5.5f, 15, 0, 0, 9, 1, 1},
            {9, 0.2f, 10, 6.5f, 15, 4, 12, 12, 1, 1},
            {10, 0.5f, 13, 7, 19, 5.5f, 15, 14, 1, 2},
            {0, 0, 15, 6.5f, 21, 6.5f, 17, 15, 1, 2},
            {0, 0, 16, 5, 0, 7.5f, 18, 15.5f, 0.9f, 3},
            {0, 0, 0, 0, 0, 8, 19, 16, 0.75f, 3},
            {0, 0, 0, 0, 0, 8, 20, 16, 0.5f, 3},
        }},
        .fire = {{
            Bands{Hex(0xffffff), Hex(0xfff0c0), Hex(0xffc860), Hex(0xf08a30)},
            Bands{Hex(0xfff0c0), Hex(0xffc24a), Hex(0xe8782c), Hex(0xb04a22)},
            Bands{Hex(0xf0a848), Hex(0xc8682c), Hex(0x8e4624), Hex(0x5e3222)},
            Bands{Hex(0xb08a64), Hex(0x8a6a4e), Hex(0x64503e), Hex(0x463a30)},
        }},
        .smoke = {Hex(0xcdb896), Hex(0xa48e70), Hex(0x7a6a56)},
        .bits = {Hex(0x7a6450), Hex(0x3e3228)},
        .scorch = {Hex(0x17110e), Hex(0x2a1f18), Hex(0x3d2e22), Hex(0x55412e)},
        .outline = Hex(0x22160e),
    };
}

SpriteRecipe Life() {
    const Bands hull{Hex(0xf6f7fa), Hex(0xc9ccd8)};
    const Bands wing{Hex(0xe85a44), Hex(0x992b2e)};
    return {.name = "game/life",
            .width = 16,
            .height = 16,
            .layers = {{Shape::Polygon({{7.5f, 5}, {1.5f, 11}, {1.5f, 13}, {7.5f, 12}}),
                        Paint::Linear({2, 8}, {8, 13}, wing), true},
                       {Shape::Polygon({{8, 1}, {6, 6}, {6, 14}, {8, 14}}),
                        Paint::Linear({6, 0}, {8, 0}, hull), true},
                       {Shape::Box({7, 5}, {9, 8}), Paint::Solid(Hex(0x5fd8b4))}},
            .rim = 0.15f,
            .outline = Hex(0x12142a)};
}

}  // namespace

std::vector<SpriteRecipe> SpriteCatalogue::Demo() {
    std::vector<SpriteRecipe> sprites{Ship(), Rock(), Star(), Button(), Ground()};
    for (int frame = 0; frame < 6; ++frame) sprites.push_back(Spark(frame));
    return sprites;
}

std::vector<SpriteRecipe> SpriteCatalogue::Game() {
    const Bands hot{Hex(0xffffff), Hex(0xb8fbff), Hex(0x4fe3ff)};
    std::vector<SpriteRecipe> sprites{
        PlayerShip(),
        GameShip({"game/ship_rapid", Hex(0x6ff3ff), hot, 0.45f}),
        GameStar("game/star_small", 3, 1.2f, {Hex(0xdfe8ff), Hex(0x8fa6e0, 0.55f)}, 0),
        GameStar("game/star_medium", 5, 1.2f, {Hex(0xffffff), Hex(0xd8e4ff), Hex(0x9fb4f0, 0.5f)},
                 2),
        GameStar("game/star_large", 7, 1.6f,
                 {Hex(0xffffff), Hex(0xfff6d0), Hex(0xffe08a, 0.8f), Hex(0xf0b060, 0.45f)}, 3),
        StarField(),
        Life(),
    };
    const auto grounds = GroundSprites::Game();
    sprites.insert(sprites.end(), grounds.begin(), grounds.end());
    for (const BlastStyle& style : {AirBlast(), GroundBlast()}) {
        const auto frames = Blasts(style);
        sprites.insert(sprites.end(), frames.begin(), frames.end());
    }
    const auto enemies = EnemySprites::Game();
    sprites.insert(sprites.end(), enemies.begin(), enemies.end());
    const auto obstacles = ObstacleSprites::Game();
    sprites.insert(sprites.end(), obstacles.begin(), obstacles.end());
    const auto bosses = BossSprites::Game();
    sprites.insert(sprites.end(), bosses.begin(), bosses.end());
    const auto combat = CombatSprites::Game();
    sprites.insert(sprites.end(), combat.begin(), combat.end());
    const auto title = TitleSprites::Game(sprites.front());
    sprites.insert(sprites.end(), title.begin(), title.end());
    const auto house = HouseAdSprites::Game(sprites);
    sprites.insert(sprites.end(), house.begin(), house.end());
    return sprites;
}

std::vector<SpriteRecipe> SpriteCatalogue::Icons() {
    return IconSprites::Icons(PlayerShip());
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
