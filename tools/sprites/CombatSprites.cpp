// The ship's fight as recipes. Everything the ship sends out is cyan round a white-hot
// centre and ringed deep blue, so a shot reads on pale snow and cloud as well as on dark
// lava and space, and is never taken for an enemy round (magenta or orange, and round).
// Items are square capsules in a silver frame with a bold letter, so they read as
// something to catch, never something to dodge. The pod is a small drone in the ship's own
// silver, red, teal and gold. The panel and its button are plates of the same steel and
// cyan, dark enough in the middle for white text.
#include "CombatSprites.h"

#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>

#include "SpriteParts.h"

namespace tools {

namespace {

const Colour White = Hex(0xffffff);
/// The dark ring round everything the ship fires.
const Colour ShotRing = Hex(0x06263e);
/// The ship's silver hull, light to dark.
const Bands Silver{Hex(0xf6f7fa), Hex(0xd9dce5), Hex(0xaeb3c3), Hex(0x7d8296)};

/// The ship's bolt from `tail` to `tip`: a white-hot core in a cyan sheath that narrows
/// into a cooler trail toward the tail.
void Bolt(SpriteRecipe& s, Point tail, Point tip) {
    const Point along = tip - tail;
    const Point waist = tail + along * 0.4f;
    s.layers.push_back({Shape::Line(tail, waist, 2),
                        Paint::Linear(waist, tail, {Hex(0x5af0ff), Hex(0x1aa8d8), Hex(0x0e6ab0)})});
    s.layers.push_back(
        {Shape::Line(waist, tip, 4),
         Paint::Linear(tip, waist, {Hex(0xd0ffff), Hex(0x5af0ff), Hex(0x5af0ff), Hex(0x2cc4f0)})});
    s.layers.push_back(
        {Shape::Line(tail + along * 0.3f, tip - along * 0.05f, 2),
         Paint::Linear(tip, tail + along * 0.3f, {White, White, White, Hex(0xb8fbff)})});
}

SpriteRecipe Shot() {
    SpriteRecipe s{.name = "game/shot", .width = 6, .height = 22, .outline = ShotRing};
    Bolt(s, {3, 20}, {3, 3});
    return s;
}

/// The same bolt laid along the diagonal to the top left, for the front-left corner; the
/// game flips it for the other three.
SpriteRecipe SlantShot() {
    SpriteRecipe s{.name = "game/slant_shot", .width = 18, .height = 18, .outline = ShotRing};
    const Point reach = Point{1, 1} * (8.5f / std::numbers::sqrt2_v<float>);
    Bolt(s, Point{9, 9} + reach, Point{9, 9} - reach);
    return s;
}

/// One frame of the spark a shot leaves on what it survives: a flash with a cross of
/// rays, then a ring that spreads, flings sparks and fades.
struct SparkFrame {
    float core;      // radius of the flash
    float hole;      // its hollow, as a fraction of the radius
    float rays;      // length of the straight rays, 0 for none
    float diagonal;  // length of the diagonal rays, 0 for none
    float sparks;    // distance of the flung sparks, 0 for none
    float turn;      // where the first spark flies, in degrees clockwise from straight up
    float opacity;   // of the whole frame
    int palette;     // 0 white hot .. 2 the spreading ring
};

SpriteRecipe ShotSpark(int frame) {
    static constexpr SparkFrame Frames[] = {
        {3, 0, 5.5f, 0, 0, 0, 1, 0},
        {4, 0, 7.5f, 5, 0, 0, 1, 0},
        {5, 0.45f, 0, 0, 6.5f, 45, 1, 1},
        {6, 0.8f, 0, 0, 6.5f, 0, 0.7f, 2},
    };
    static const Bands Palettes[] = {
        {White, White, Hex(0xd0ffff), Hex(0x5af0ff)},
        {White, Hex(0xb0f8ff), Hex(0x4fe3ff), Hex(0x1aa8d8)},
        {White, Hex(0xb0f8ff), Hex(0x5af0ff), Hex(0x4fe3ff)},
    };
    const SparkFrame& f = Frames[frame];
    const Bands& glow = Palettes[f.palette];
    const Point centre{8, 8};
    Colour ring = ShotRing;
    ring.a = f.opacity;
    SpriteRecipe s{.name = "game/shot_explosion" + std::to_string(frame),
                   .width = 16,
                   .height = 16,
                   .outline = ring};
    const auto add = [&](Shape shape, Paint paint) {
        s.layers.push_back({std::move(shape), std::move(paint), false, f.opacity});
    };
    for (int i = 0; i < 8; ++i) {
        const bool straight = i % 2 == 0;
        const float length = straight ? f.rays : f.diagonal;
        if (length <= 0) continue;
        add(Shape::Line(centre, Point::Polar(centre, length, 45.0f * static_cast<float>(i)),
                        straight ? 2 : 1.5f),
            Paint::Radial(centre, length, glow));
    }
    add(Shape::Ellipse(centre, {f.core, f.core}, f.hole), Paint::Radial(centre, f.core, glow));
    for (int i = 0; f.sparks > 0 && i < 4; ++i) {
        const Point at = Point::Polar(centre, f.sparks, f.turn + 90.0f * static_cast<float>(i));
        add(Shape::Box(at - Point{1, 1}, at + Point{1, 1}), Paint::Solid(glow[1]));
    }
    return s;
}

/// A bold pixel letter drawn in `paint`: `rows` of '#' and '.', its top-left pixel at
/// `at`, one box for each run of '#' in a row.
void Letter(SpriteRecipe& s, std::initializer_list<std::string_view> rows, Point at,
            const Paint& paint) {
    float y = at.y;
    for (const std::string_view row : rows) {
        for (std::size_t x = 0; x < row.size();) {
            std::size_t end = row.find('.', x);
            if (end == std::string_view::npos) end = row.size();
            if (end > x) {
                s.layers.push_back({Shape::Box({at.x + static_cast<float>(x), y},
                                               {at.x + static_cast<float>(end), y + 1}),
                                    paint});
            }
            x = end + 1;
        }
        ++y;
    }
}

/// A power-up capsule: a silver frame with a lit slot in each side round a glossy face in
/// `face` (light to dark), and on it a white letter with its shadow in the face's
/// deepest colour.
SpriteRecipe Item(const char* name, const Bands& face,
                  std::initializer_list<std::string_view> letter) {
    SpriteRecipe s{.name = name, .width = 26, .height = 26, .rim = 0.2f, .outline = Hex(0x0c1020)};
    const Colour deep = face.back().Lit(-0.45f);
    s.layers = {
        Plate(Shape::Box({1, 1}, {25, 25}, 6), {1, 1}, {25, 25}, Silver, false),
        Fill(Shape::Box({1, 10}, {3, 16}), deep, true),
        Fill(Shape::Box({1.5f, 11}, {2.5f, 15}), face.front(), true),
        Fill(Shape::Box({3, 3}, {23, 23}, 4), deep),
        {Shape::Box({4, 4}, {22, 22}, 3), Paint::Linear({0, 4}, {0, 22}, face)},
        {Shape::Box({5, 5}, {21, 12}, 2), Paint::Solid(White), false, 0.22f},
    };
    Letter(s, letter, {9, 8}, Paint::Solid(deep));
    Letter(s, letter, {8, 7}, Paint::Linear({0, 7}, {0, 19}, {White, White, Hex(0xdce4f4)}));
    return s;
}

SpriteRecipe Booster() {
    return Item("game/item_booster", {Hex(0x7ac8ff), Hex(0x3a94f4), Hex(0x2266d8), Hex(0x1a44a8)},
                {
                    "########..",
                    "#########.",
                    "###...####",
                    "###....###",
                    "###...####",
                    "########..",
                    "#########.",
                    "###...####",
                    "###....###",
                    "###...####",
                    "#########.",
                    "########..",
                });
}

SpriteRecipe RapidFire() {
    return Item("game/item_rapid", {Hex(0xffb454), Hex(0xff7a2a), Hex(0xe2401e), Hex(0xa82218)},
                {
                    "########..",
                    "#########.",
                    "###...####",
                    "###....###",
                    "###...####",
                    "#########.",
                    "########..",
                    "###.####..",
                    "###..####.",
                    "###...####",
                    "###....###",
                    "###....###",
                });
}

/// The slant-shot pod for the ship's front-left corner: a round silver drone in a red
/// cowling like the ship's wings, its gun pointing up and left the way its shots fly, a
/// teal eye ringed in gold and a blue engine glow behind. Round parts keep it crisp on the
/// diagonal, and the game's flips turn it toward the other corners.
SpriteRecipe Pod() {
    const Point hub{11, 11};
    const Bands red{Hex(0xe85a44), Hex(0xc63c33), Hex(0x992b2e), Hex(0x6b1f2a)};
    const Bands glass{Hex(0xeafff4), Hex(0x8ff0c8), Hex(0x34b497), Hex(0x1d6b66)};
    const Bands flame{Hex(0xffffff), Hex(0xbff4ff), Hex(0x52c8ff), Hex(0x2a6ee0)};
    const Bands metal{Hex(0xa1a8b8), Hex(0x717a8e), Hex(0x4c5367)};
    SpriteRecipe s{
        .name = "game/item_pod", .width = 20, .height = 20, .rim = 0.22f, .outline = Hex(0x12142a)};
    s.layers = {
        {Shape::Disc({16, 16}, 2.5f), Paint::Radial({17, 17}, 3, flame)},
        Barrel({9, 9}, {3, 3}, 2.6f, Silver, false),
        Fill(Shape::Disc({3, 3}, 1.6f), metal[1]),
        Lens(hub + Point{0.5f, 0.5f}, {6.2f, 6.2f}, red),
        Lens(hub - Point{0.4f, 0.4f}, {4.6f, 4.6f}, Silver),
        Fill(Shape::Ellipse(hub, {3.3f, 3.3f}, 0.62f), Hex(0xffc94a)),
        Lens(hub, {2.1f, 2.1f}, glass),
    };
    return s;
}

/// `shape`'s points reflected across the horizontal centre line of a canvas `height` tall.
Shape FlippedY(Shape shape, float height) {
    for (Point& p : shape.points) p.y = height - p.y;
    return shape;
}

/// An octagon filling the box from `topLeft` to `bottomRight` with its corners cut `cut`
/// in along both sides.
Shape Chamfered(Point topLeft, Point bottomRight, float cut) {
    const float l = topLeft.x;
    const float t = topLeft.y;
    const float r = bottomRight.x;
    const float b = bottomRight.y;
    return Shape::Polygon({{l + cut, t},
                           {r - cut, t},
                           {r, t + cut},
                           {r, b - cut},
                           {r - cut, b},
                           {l + cut, b},
                           {l, b - cut},
                           {l, t + cut}});
}

/// A raised plate with cut corners, lit from the top left: the first of `steel`'s colours
/// along its top and left edges, the last along its bottom and right, and those between
/// shading its face from top to bottom.
void Bevel(SpriteRecipe& s, Point topLeft, Point bottomRight, float cut, float edge,
           const Bands& steel) {
    const Point in{edge, edge};
    s.layers.push_back(Fill(Chamfered(topLeft, bottomRight, cut), steel.back()));
    s.layers.push_back(Fill(Chamfered(topLeft, bottomRight - in, cut), steel.front()));
    s.layers.push_back({Chamfered(topLeft + in, bottomRight - in, cut - edge / 2),
                        Paint::Linear(topLeft, {topLeft.x, bottomRight.y},
                                      Bands(steel.begin() + 1, steel.end() - 1))});
}

/// The game-over backdrop: a steel frame with cut corners round a dark glass face with
/// faint scan lines and a thin inner glow, cyan brackets hugging the four corners and
/// ticks inside them, a row of lights in the top and bottom rails and vents in the sides.
SpriteRecipe Panel() {
    constexpr float W = 224;
    constexpr float H = 160;
    const Bands steel{Hex(0xb4d2ea), Hex(0x6a8cb2), Hex(0x5a7ca2), Hex(0x24385a)};
    const Bands cyan{White, Hex(0xb8fbff), Hex(0x4fe3ff), Hex(0x1aa8d8)};
    const Colour groove = Hex(0x081226);
    // The face lets a little of the frozen game show through.
    const float opacity = 0.86f;
    Bands face;
    for (const std::uint32_t rgb : {0x1e3062, 0x192a56, 0x15224a, 0x111c3e, 0x0e1734})
        face.push_back(Hex(rgb, opacity));
    Paint tint = Paint::Linear({0, 7}, {0, H - 7}, face);
    tint.dither = 0.6f;
    SpriteRecipe s{
        .name = "game/panel", .width = 224, .height = 160, .rim = 0.15f, .outline = Hex(0x040a18)};
    Bevel(s, {1, 1}, {W - 1, H - 1}, 12, 2, steel);
    s.layers.push_back(Fill(Chamfered({6, 6}, {W - 6, H - 6}, 9), groove));
    s.layers.push_back({Chamfered({7, 7}, {W - 7, H - 7}, 8), tint});
    s.layers.push_back({Chamfered({7, 7}, {W - 7, H - 7}, 8),
                        Paint::Stripes({0, 0}, {0, H}, H / 3, {Clear, Clear, Hex(0x3a5aa0)}), false,
                        0.18f});
    s.layers.push_back(
        {Chamfered({10, 10}, {W - 10, H - 10}, 7), Paint::Solid(Clear), false, 0.5f, cyan[2]});
    const Shape bracket =
        Shape::Polygon({{1, 12}, {12, 1}, {36, 1}, {36, 5}, {14, 5}, {5, 14}, {5, 36}, {1, 36}});
    const Shape tick = Shape::Polygon(
        {{13, 18}, {18, 13}, {26, 13}, {26, 15}, {19, 15}, {15, 19}, {15, 26}, {13, 26}});
    for (const bool bottom : {false, true}) {
        const auto place = [&](const Shape& shape) { return bottom ? FlippedY(shape, H) : shape; };
        const Point corner{1, bottom ? H - 1 : 1};
        const Point inward{20, bottom ? H - 21 : 21};
        s.layers.push_back({place(bracket), Paint::Linear(corner, inward, cyan), true});
        s.layers.push_back(Fill(place(tick), cyan[2], true));
        const float y = bottom ? H - 5 : 2;
        s.layers.push_back(Fill(Shape::Box({W / 2 - 18, y}, {W / 2 + 18, y + 3}, 1), groove));
        for (const float x : {W / 2 - 15, W / 2 - 7, W / 2 + 1, W / 2 + 9}) {
            s.layers.push_back(Fill(Shape::Box({x + 1, y + 1}, {x + 5, y + 2}), cyan[2]));
        }
    }
    for (int i = 0; i < 3; ++i) {
        const float y = H / 2 - 7 + 5 * static_cast<float>(i);
        s.layers.push_back(Fill(Shape::Box({1, y}, {5, y + 2}), groove, true));
    }
    return s;
}

/// A button plate like a key: a bevelled top with a soft gloss over a deep blue face,
/// standing on a darker lip along its bottom, with a cyan light at each end.
SpriteRecipe Button() {
    constexpr float W = 96;
    constexpr float H = 32;
    const Bands bevel{Hex(0xc0f0ff), Hex(0x7ac4f4), Hex(0x4a94dc), Hex(0x0e2c64)};
    const Bands face{Hex(0x2a7ed6), Hex(0x2470c8), Hex(0x1e62b4), Hex(0x1a56a4)};
    SpriteRecipe s{
        .name = "game/button", .width = 96, .height = 32, .rim = 0.15f, .outline = Hex(0x081630)};
    s.layers.push_back(Fill(Chamfered({1, 1}, {W - 1, H - 1}, 6), Hex(0x0a2050)));
    Bevel(s, {1, 1}, {W - 1, H - 4}, 6, 1.5f, bevel);
    s.layers.push_back(
        {Chamfered({4, 4}, {W - 4, H - 7}, 4), Paint::Linear({0, 4}, {0, H - 7}, face)});
    s.layers.push_back(
        {Chamfered({5, 5}, {W - 5, H / 2 - 2}, 3), Paint::Solid(White), false, 0.14f});
    s.layers.push_back(Fill(Shape::Box({6, 11}, {9, 18}, 1), Hex(0x0c2450), true));
    s.layers.push_back(Fill(Shape::Box({7, 12}, {8, 17}), Hex(0x6ff3ff), true));
    return s;
}

}  // namespace

std::vector<SpriteRecipe> CombatSprites::Game() {
    std::vector<SpriteRecipe> sprites{Shot(), SlantShot(), Booster(), RapidFire(),
                                      Pod(),  Panel(),     Button()};
    for (int frame = 0; frame < 4; ++frame) sprites.push_back(ShotSpark(frame));
    return sprites;
}

}  // namespace tools
