// The house adverts as recipes. The craft in them are the game's own recipes stamped onto
// a larger canvas: scaled and moved, their mirrored parts split into both halves
// first (a mirror reflects across the canvas's centre line, which is no longer the
// craft's), and ringed in ink by copies of their opaque parts shifted a little each way,
// because an outline is drawn only beside transparent pixels and an advert has none.
// Both adverts leave room for what the overlay writes over them: the poster keeps a dark
// band for the video's title at rows 200 to 260 and a dial for its countdown round row
// 350, where the overlay's labels fall when the poster stands in the middle of the screen.
// The banner's call is set in a small block font of its own, five cells by seven, each cell
// a box ringed in ink with a drop shadow, so it reads like the logo's chunky type.
#include "HouseAdSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "Scatter.h"
#include "SpriteParts.h"

namespace tools {

namespace {

using Layer = SpriteRecipe::Layer;

const Colour Ink = Hex(0x05040e);
const Colour White = Hex(0xffffff);
const Bands Gold{Hex(0xfff6c8), Hex(0xffe27a), Hex(0xffc94a), Hex(0xe89a30), Hex(0xb86a20)};
const Bands ShotLight{Hex(0xffffff), Hex(0xd0ffff), Hex(0x5af0ff), Hex(0x1aa8d8)};

const SpriteRecipe& Named(const std::vector<SpriteRecipe>& sprites, std::string_view name) {
    const auto found = std::find_if(sprites.begin(), sprites.end(),
                                    [&](const SpriteRecipe& s) { return s.name == name; });
    if (found == sprites.end()) {
        throw std::runtime_error("house adverts: no sprite " + std::string(name) + " to draw from");
    }
    return *found;
}

/// The layer reflected across the upright line at `axis`, no longer mirrored.
Layer Reflected(Layer layer, float axis) {
    for (Point& p : layer.shape.points) p.x = 2 * axis - p.x;
    if (layer.shape.kind == Shape::Kind::Box) {
        std::swap(layer.shape.points[0].x, layer.shape.points[1].x);
    }
    layer.paint.from.x = 2 * axis - layer.paint.from.x;
    layer.paint.to.x = 2 * axis - layer.paint.to.x;
    layer.mirror = false;
    return layer;
}

/// The layer scaled by `scale` about the canvas's corner, then moved by `offset`.
Layer Moved(Layer layer, float scale, Point offset) {
    for (Point& p : layer.shape.points) p = p * scale + offset;
    layer.shape.size = layer.shape.size * scale;
    layer.paint.from = layer.paint.from * scale + offset;
    layer.paint.to = layer.paint.to * scale + offset;
    layer.paint.cell *= scale;
    return layer;
}

/// Whether the layer's pixels count as the silhouette, as the canvas's outline tells them.
bool Opaque(const Layer& layer) {
    return layer.opacity >= 0.5f && std::any_of(layer.paint.bands.begin(), layer.paint.bands.end(),
                                                [](const Colour& c) { return c.a >= 0.5f; });
}

/// Where a sprite is stamped: its top-left corner at `at` once scaled by `scale`, with an
/// ink ring `outline` pixels wide (none for a sprite that draws its own).
struct Placement {
    Point at;
    float scale = 1;
    float outline = 1;
};

/// Draws `sprite` over what `onto` holds so far.
void Stamp(SpriteRecipe& onto, const SpriteRecipe& sprite, const Placement& place) {
    std::vector<Layer> parts;
    const auto add = [&](Layer layer) {
        layer.mirror = false;
        parts.push_back(Moved(std::move(layer), place.scale, place.at));
    };
    for (const Layer& layer : sprite.layers) {
        add(layer);
        if (layer.mirror) add(Reflected(layer, static_cast<float>(sprite.width) / 2));
    }
    if (place.outline > 0) {
        const float o = place.outline;
        for (const Point shift : {Point{-o, 0}, Point{o, 0}, Point{0, -o}, Point{0, o}}) {
            for (const Layer& part : parts) {
                if (Opaque(part)) onto.layers.push_back(Moved(Fill(part.shape, Ink), 1, shift));
            }
        }
    }
    onto.layers.insert(onto.layers.end(), parts.begin(), parts.end());
}

/// Where an engine of the game ship stamped at `at`, `scale` times its size, leaves its
/// trail: `side` -1 for the left engine, 1 for the right.
Point Nozzle(const SpriteRecipe& ship, Point at, float scale, float side) {
    return at + Point{static_cast<float>(ship.width) / 2 + side * 3.5f, 37} * scale;
}

/// Scattered stars over the box from `from` to `to`: mostly faint dots, some brighter
/// with a cross of rays.
void Stars(SpriteRecipe& s, Point from, Point to, int count, std::uint32_t seed) {
    const Bands tints[] = {{White, Hex(0xdfe8ff), Hex(0x9fb4f0, 0.5f)},
                           {Hex(0xeef4ff), Hex(0xa8c4ff), Hex(0x6a8ee8, 0.5f)},
                           {Hex(0xfffbe8), Hex(0xfff0c0), Hex(0xf0c070, 0.5f)}};
    for (int i = 0; i < count; ++i) {
        const Point at{std::floor(from.x + (to.x - from.x) * Scatter(i, seed)) + 0.5f,
                       std::floor(from.y + (to.y - from.y) * Scatter(i, seed + 1)) + 0.5f};
        const Bands& tint = tints[i % 3];
        const float roll = Scatter(i, seed + 2);
        const float rays = roll < 0.8f ? 0 : roll < 0.95f ? 2 : 4;
        const Paint paint = Paint::Radial(at, rays + 1.5f, tint);
        const float opacity = roll < 0.5f ? 0.55f : 0.9f;
        if (rays > 0) {
            s.layers.push_back(
                {Shape::Line(at - Point{0, rays}, at + Point{0, rays}, 1), paint, false, opacity});
            s.layers.push_back(
                {Shape::Line(at - Point{rays, 0}, at + Point{rays, 0}, 1), paint, false, opacity});
        }
        s.layers.push_back({Shape::Disc(at, roll < 0.5f ? 0.8f : 1.3f), paint, false, opacity});
    }
}

/// A soft glow of `tint` round `centre`, fading out to nothing at `radius`.
void Haze(SpriteRecipe& s, Point centre, float radius, Colour tint, float strength,
          std::uint32_t seed) {
    Bands bands;
    for (const float alpha : {1.0f, 0.75f, 0.5f, 0.3f, 0.15f}) {
        bands.push_back({tint.r, tint.g, tint.b, alpha * strength});
    }
    bands.push_back(Clear);
    Paint glow = Paint::Radial(centre, radius, bands);
    glow.cell = 24;
    glow.grain = 0.35f;
    glow.dither = 0.7f;
    glow.seed = seed;
    s.layers.push_back({Shape::Disc(centre, radius), glow});
}

/// A blast caught at its height: smoke round a ring of billowing fire lobes, a white-hot
/// heart, a pale shock ring and flying sparks.
void Blast(SpriteRecipe& s, Point centre, float radius, std::uint32_t seed) {
    const Bands fire{White,         Hex(0xfffbd6), Hex(0xffe066),
                     Hex(0xffa23a), Hex(0xf0642a), Hex(0xb83222)};
    const Bands smoke{Hex(0x9a8e96), Hex(0x6e6270), Hex(0x463e4e)};
    for (int i = 0; i < 7; ++i) {
        const Point puff = Point::Polar(centre, radius * (0.85f + 0.3f * Scatter(i, seed)),
                                        51.4f * static_cast<float>(i) + 25 * Scatter(i, seed + 1));
        const float r = radius * (0.38f + 0.15f * Scatter(i, seed + 2));
        Paint paint = Paint::Radial(puff - Point{r, r} * 0.4f, r * 1.6f, smoke);
        paint.dither = 0.6f;
        s.layers.push_back({Shape::Disc(puff, r), paint, false, 0.85f});
    }
    s.layers.push_back({Shape::Ellipse(centre, {radius * 1.25f, radius * 1.25f}, 0.9f),
                        Paint::Solid(Hex(0xffe8b0)), false, 0.45f});
    for (int i = 0; i < 8; ++i) {
        const Point lobe = Point::Polar(centre, radius * (0.45f + 0.2f * Scatter(i, seed + 3)),
                                        45.0f * static_cast<float>(i) + 20 * Scatter(i, seed + 4));
        const float r = radius * (0.42f + 0.12f * Scatter(i, seed + 5));
        Paint paint = Paint::Radial(centre, radius * 1.1f, fire);
        paint.dither = 0.6f;
        s.layers.push_back({Shape::Disc(lobe, r), paint});
    }
    Paint heart = Paint::Radial(centre, radius * 0.6f, {White, White, Hex(0xfffbd6), fire[2]});
    heart.dither = 0.6f;
    s.layers.push_back({Shape::Disc(centre, radius * 0.5f), heart});
    for (int i = 0; i < 12; ++i) {
        const Point bit = Point::Polar(centre, radius * (1.3f + 0.5f * Scatter(i, seed + 6)),
                                       30.0f * static_cast<float>(i) + 15 * Scatter(i, seed + 7));
        const float r = i % 3 == 0 ? 2 : 1.2f;
        s.layers.push_back(Fill(Shape::Box(bit - Point{r, r}, bit + Point{r, r}),
                                i % 2 == 0 ? Hex(0xfff2a8) : Hex(0xffb340)));
    }
}

/// One of the ship's shots, a cyan bolt with a white core, flying from `tail` to `head`.
void Shot(SpriteRecipe& s, Point tail, Point head, float width) {
    s.layers.push_back(
        {Shape::Line(tail, head, width + 2), Paint::Solid(Hex(0x1aa8d8)), false, 0.55f});
    s.layers.push_back({Shape::Line(tail, head, width),
                        Paint::Linear(tail, head, {Hex(0x1aa8d8), Hex(0x5af0ff), Hex(0xd0ffff)})});
    s.layers.push_back(Fill(Shape::Line(tail + (head - tail) * 0.4f, head, 1), White));
}

/// An enemy round: a magenta or orange ball round a white centre, ringed dark.
void Round(SpriteRecipe& s, Point at, float radius, bool magenta) {
    const Bands ball = magenta ? Bands{White, Hex(0xffd0ff), Hex(0xff5ad8), Hex(0xb0208a)}
                               : Bands{White, Hex(0xfff0c0), Hex(0xffa040), Hex(0xc85a18)};
    s.layers.push_back(Fill(Shape::Disc(at, radius + 1.2f), Hex(0x1a0618)));
    s.layers.push_back(
        {Shape::Disc(at, radius), Paint::Radial(at - Point{1, 1}, radius + 1, ball)});
}

/// A five-pointed star, as for a rating.
Shape StarShape(Point centre, float radius) {
    std::vector<Point> corners;
    for (int i = 0; i < 10; ++i) {
        corners.push_back(Point::Polar(centre, i % 2 == 0 ? radius : radius * 0.45f,
                                       36.0f * static_cast<float>(i)));
    }
    return Shape::Polygon(std::move(corners));
}

constexpr int GlyphColumns = 5;
constexpr int GlyphRows = 7;
using Glyph = std::array<std::string_view, GlyphRows>;

const Glyph& GlyphOf(char c) {
    static const Glyph A{".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
    static const Glyph B{"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."};
    static const Glyph E{"#####", "#....", "#....", "####.", "#....", "#....", "#####"};
    static const Glyph G{".####", "#....", "#....", "#.###", "#...#", "#...#", ".###."};
    static const Glyph L{"#....", "#....", "#....", "#....", "#....", "#....", "#####"};
    static const Glyph O{".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
    static const Glyph P{"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."};
    static const Glyph R{"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"};
    static const Glyph S{".####", "#....", "#....", ".###.", "....#", "....#", "####."};
    static const Glyph T{"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."};
    static const Glyph Y{"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."};
    static const Glyph Eight{".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."};
    static const Glyph Space{".....", ".....", ".....", ".....", ".....", ".....", "....."};
    switch (c) {
        case 'A':
            return A;
        case 'B':
            return B;
        case 'E':
            return E;
        case 'G':
            return G;
        case 'L':
            return L;
        case 'O':
            return O;
        case 'P':
            return P;
        case 'R':
            return R;
        case 'S':
            return S;
        case 'T':
            return T;
        case 'Y':
            return Y;
        case '8':
            return Eight;
        default:
            return Space;
    }
}

float TextWidth(std::string_view text, float cell) {
    return (static_cast<float>(text.size()) * (GlyphColumns + 1) - 1) * cell;
}

/// `text` in the block font with its top-left corner at `at`, `cell` pixels a cell: a drop
/// shadow, an ink ring, then faces shaded top to bottom through `face`.
void Text(SpriteRecipe& s, std::string_view text, Point at, float cell, const Bands& face) {
    const auto forEachCell = [&](auto&& draw) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const Glyph& glyph = GlyphOf(text[i]);
            for (int row = 0; row < GlyphRows; ++row) {
                for (int column = 0; column < GlyphColumns; ++column) {
                    if (glyph[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] !=
                        '#') {
                        continue;
                    }
                    const Point a =
                        at + Point{(static_cast<float>(i) * (GlyphColumns + 1) + column) * cell,
                                   static_cast<float>(row) * cell};
                    draw(a, a + Point{cell, cell});
                }
            }
        }
    };
    forEachCell([&](Point a, Point b) {
        s.layers.push_back(Fill(Shape::Box(a + Point{0, 1}, b + Point{2, 3}), Ink));
    });
    forEachCell([&](Point a, Point b) {
        s.layers.push_back(Fill(Shape::Box(a - Point{1, 1}, b + Point{1, 1}), Ink));
    });
    forEachCell([&](Point a, Point b) {
        s.layers.push_back(
            {Shape::Box(a, b), Paint::Linear(at, at + Point{0, cell * GlyphRows}, face)});
    });
}

/// A plate for a sign, the box from `a` to `b`: a gold rim `width` pixels wide round a dark
/// face, both edged in ink, for what is drawn on it next.
void Sign(SpriteRecipe& s, Point a, Point b, float width, float corner) {
    const float inner = std::max(corner - width, 0.0f);
    s.layers.push_back(
        {Shape::Box(a, b, corner), Paint::Linear(a, {a.x, b.y}, Gold), false, 1, Ink});
    s.layers.push_back(
        Fill(Shape::Box(a + Point{width, width}, b - Point{width, width}, inner), Ink));
}

/// A gold border `width` pixels wide along the inside of the canvas's edges, lined in ink
/// on its inner side, drawn last over everything.
void Border(SpriteRecipe& s, float width) {
    const auto w = static_cast<float>(s.width);
    const auto h = static_cast<float>(s.height);
    const Paint gold = Paint::Linear({0, 0}, {0, std::min(h, 120.0f)}, Gold);
    const auto ring = [&](float inset, float thickness, const Paint& paint) {
        const float a = inset;
        const float b = inset + thickness;
        for (const auto& [from, to] : {std::pair{Point{a, a}, Point{w - a, b}},
                                       std::pair{Point{a, h - b}, Point{w - a, h - a}},
                                       std::pair{Point{a, a}, Point{b, h - a}},
                                       std::pair{Point{w - b, a}, Point{w - a, h - a}}}) {
            s.layers.push_back({Shape::Box(from, to), paint});
        }
    };
    ring(0, 1, Paint::Solid(Ink));
    ring(1, width, gold);
    ring(1 + width, 1, Paint::Solid(Ink));
}

SpriteRecipe Banner(const SpriteRecipe& ship, const SpriteRecipe& boss) {
    constexpr int Width = 540;
    constexpr int Height = 84;
    SpriteRecipe s{.name = "game/house_banner", .width = Width, .height = Height};
    Paint sky =
        Paint::Linear({0, 0}, {0, Height},
                      {Hex(0x2a2a7a), Hex(0x1e2266), Hex(0x161a50), Hex(0x10123c), Hex(0x0a0c2a)});
    sky.dither = 0.7f;
    s.layers.push_back({Shape::Box({0, 0}, {Width, Height}), sky});
    Haze(s, {250, 40}, 160, Hex(0x6a3ac8), 0.3f, 301);
    Haze(s, {480, 40}, 90, Hex(0xff5a3a), 0.45f, 303);
    Stars(s, {4, 4}, {Width - 4.0f, Height - 4.0f}, 70, 311);

    // The boss looms at the right in its own fire, cut by the edge of the strip.
    Blast(s, {Width - 100.0f, 62}, 11, 331);
    Stamp(s, boss, {.at = {Width - 118.0f, 4}, .scale = 0.8f});
    Blast(s, {Width - 20.0f, 66}, 8, 337);

    // The ship on the left as on the game's icon: climbing on its trail in a framed square.
    const Point icon{8, 6};
    const Point iconEnd{80, 78};
    Sign(s, icon, iconEnd, 3, 12);
    Paint glow = Paint::Radial(
        {44, 36}, 44,
        {Hex(0x5af0ff), Hex(0x2cc4f0), Hex(0x1a8ad0), Hex(0x145aa8), Hex(0x10307a), Hex(0x0c1a4a)});
    glow.dither = 0.7f;
    s.layers.push_back({Shape::Box(icon + Point{4, 4}, iconEnd - Point{4, 4}, 8), glow});
    Stars(s, icon + Point{6, 6}, iconEnd - Point{6, 6}, 10, 341);
    const float shipScale = 1.4f;
    const Point shipAt{44 - static_cast<float>(ship.width) * shipScale / 2, 9};
    const Point left = Nozzle(ship, shipAt, shipScale, -1);
    const Point right = Nozzle(ship, shipAt, shipScale, 1);
    s.layers.push_back(
        {Shape::Polygon(
             {left - Point{3, 2}, right + Point{3, -2}, {(left.x + right.x) / 2, iconEnd.y - 4}}),
         Paint::Linear(left, {left.x, iconEnd.y - 4},
                       {White, Hex(0xbff4ff), Hex(0x52c8ff), Hex(0x2a6ee0)})});
    Stamp(s, ship, {.at = shipAt, .scale = shipScale});
    s.layers.push_back({Shape::Box(icon + Point{4, 4}, {iconEnd.x - 4, icon.y + 22}, 8),
                        Paint::Solid(White), false, 0.12f});

    // The call on its plate, and the rating and the promise beneath.
    constexpr float CallCentre = 252;
    const std::string_view call = "PLAY STRATOBLAST";
    constexpr float Cell = 3;
    const float callWidth = TextWidth(call, Cell);
    const Point plate{CallCentre - callWidth / 2 - 12, 7};
    const Point plateEnd{CallCentre + callWidth / 2 + 12, 43};
    Sign(s, plate, plateEnd, 2, 7);
    Paint face = Paint::Linear(plate, {plate.x, plateEnd.y},
                               {Hex(0xf27a30), Hex(0xe85a44), Hex(0xc63c33), Hex(0x992b2e)});
    face.dither = 0.6f;
    s.layers.push_back({Shape::Box(plate + Point{3, 3}, plateEnd - Point{3, 3}, 5), face});
    s.layers.push_back({Shape::Box(plate + Point{4, 4}, {plateEnd.x - 4, plate.y + 14}, 4),
                        Paint::Solid(White), false, 0.18f});
    Text(s, call, {CallCentre - callWidth / 2, 15}, Cell,
         {White, Hex(0xfffbe6), Hex(0xfff0b0), Hex(0xffe27a)});

    const std::string_view promise = "8 STAGES 8 BOSSES";
    constexpr float Small = 2;
    constexpr float StarStep = 15;
    const float starsWidth = 5 * StarStep;
    const float lineWidth = starsWidth + 8 + TextWidth(promise, Small);
    const float lineLeft = CallCentre - lineWidth / 2;
    for (int i = 0; i < 5; ++i) {
        const Point c{lineLeft + 7 + StarStep * static_cast<float>(i), 62};
        s.layers.push_back(Fill(StarShape(c + Point{0, 1}, 8.5f), Ink));
        s.layers.push_back({StarShape(c, 7), Paint::Linear(c - Point{0, 7}, c + Point{0, 6}, Gold),
                            false, 1, Hex(0x8a4a10)});
    }
    Text(s, promise, {lineLeft + starsWidth + 8, 56}, Small, {White, Hex(0xd0ffff), Hex(0x8ff0ff)});
    Border(s, 2);
    return s;
}

SpriteRecipe Poster(const SpriteRecipe& ship, const SpriteRecipe& boss, const SpriteRecipe& logo) {
    constexpr int Width = 540;
    constexpr int Height = 700;
    constexpr float Middle = Width / 2.0f;
    constexpr float ShipTop = 428;
    SpriteRecipe s{.name = "game/house_video", .width = Width, .height = Height};
    Paint sky = Paint::Linear({0, 0}, {0, Height},
                              {Hex(0x0a0618), Hex(0x1a0a30), Hex(0x2a0e44), Hex(0x1e1248),
                               Hex(0x141646), Hex(0x0c1236), Hex(0x080a22)});
    sky.dither = 0.7f;
    s.layers.push_back({Shape::Box({0, 0}, {Width, Height}), sky});
    Haze(s, {120, 420}, 220, Hex(0x3a4ad8), 0.3f, 401);
    Haze(s, {440, 520}, 200, Hex(0x6a3ac8), 0.3f, 403);
    Haze(s, {Middle, 120}, 300, Hex(0xff3a3a), 0.45f, 405);
    Haze(s, {Middle, 90}, 170, Hex(0xffa040), 0.35f, 407);
    Stars(s, {4, 4}, {Width - 4.0f, Height - 4.0f}, 260, 411);
    // Streaks of the climb, faint, down the whole poster.
    for (int i = 0; i < 14; ++i) {
        const float x = std::floor(20 + (Width - 40) * Scatter(i, 421)) + 0.5f;
        const float top = 40 + 500 * Scatter(i, 423);
        s.layers.push_back({Shape::Line({x, top}, {x, top + 60 + 90 * Scatter(i, 425)}, 1),
                            Paint::Solid(Hex(0xd0ffff)), false, 0.18f});
    }

    // The flagship at the top in its own fire, its rounds fanning out at the ship.
    Blast(s, {70, 170}, 34, 431);
    Blast(s, {478, 58}, 24, 433);
    Blast(s, {500, 250}, 16, 435);
    const float bossScale = 1.6f;
    Stamp(s, boss,
          {.at = {Middle - static_cast<float>(boss.width) * bossScale / 2, 2},
           .scale = bossScale,
           .outline = 2});
    Blast(s, {150, 40}, 14, 437);
    for (int arm = 0; arm < 9; ++arm) {
        const float degrees = 180 + (static_cast<float>(arm) - 4) * 17;
        for (int step = 0; step < 4; ++step) {
            const Point at =
                Point::Polar({Middle, 190},
                             60 + 52 * static_cast<float>(step) + 10 * Scatter(arm, 441), degrees);
            Round(s, at, step == 0 ? 4.5f : 5.5f, (arm + step) % 2 == 0);
        }
    }

    // The ship's shots climbing past the dial in two fans, one from each gun.
    for (const float side : {-1.0f, 1.0f}) {
        const Point gun{Middle + side * 45, ShipTop + 15};
        for (int stream = 0; stream < 3; ++stream) {
            const float degrees = side * (4 + 9 * static_cast<float>(stream));
            for (int bolt = 0; bolt < 4; ++bolt) {
                const float from = 30 + 62 * static_cast<float>(bolt) + 20 * Scatter(bolt, 451);
                Shot(s, Point::Polar(gun, from, degrees), Point::Polar(gun, from + 30, degrees), 3);
            }
        }
    }

    // The band for the title and the dial for the countdown.
    s.layers.push_back(
        {Shape::Box({0, 204}, {Width, 256}), Paint::Solid(Hex(0x060414)), false, 0.78f});
    for (const float y : {202.0f, 256.0f}) {
        s.layers.push_back(
            {Shape::Box({0, y}, {Width, y + 2}), Paint::Linear({0, 0}, {Width, 0}, Gold)});
    }
    // Chevrons at both ends of the band point in at the title.
    for (const float x : {14.0f, 30.0f}) {
        s.layers.push_back({Shape::Polygon({{x, 219}, {x + 13, 230}, {x, 241}}),
                            Paint::Linear({0, 219}, {0, 241}, Gold), true, 1, Ink});
    }
    const Point dial{Middle, 350};
    s.layers.push_back(Fill(Shape::Disc(dial, 70), Ink));
    s.layers.push_back({Shape::Ellipse(dial, {68, 68}, 0.9f),
                        Paint::Linear(dial - Point{68, 68}, dial + Point{68, 68}, ShotLight)});
    s.layers.push_back({Shape::Disc(dial, 61),
                        Paint::Radial(dial, 61, {Hex(0x141a44), Hex(0x0a0e2a)}), false, 0.92f});
    Around(s, Fill(Shape::Box(dial - Point{1.5f, 66}, dial + Point{1.5f, -58}), Hex(0xd0ffff)),
           dial, 12);

    // The ship climbing on its trail, and the logo beneath it.
    const float shipScale = 3;
    const Point shipAt{Middle - static_cast<float>(ship.width) * shipScale / 2, ShipTop};
    Haze(s, shipAt + Point{60, 56}, 90, Hex(0x2cc4f0), 0.5f, 461);
    const Bands trail{White, Hex(0xbff4ff), Hex(0x52c8ff), Hex(0x2a6ee0), Hex(0x2a6ee0, 0.3f)};
    for (const float side : {-1.0f, 1.0f}) {
        const Point nozzle = Nozzle(ship, shipAt, shipScale, side);
        s.layers.push_back(
            {Shape::Polygon({nozzle + Point{-7, -4}, nozzle + Point{7, -4}, nozzle + Point{0, 90}}),
             Paint::Linear(nozzle, nozzle + Point{0, 90}, trail)});
    }
    Stamp(s, ship, {.at = shipAt, .scale = shipScale, .outline = 2});
    Stamp(s, logo, {.at = {Middle - static_cast<float>(logo.width) / 2, 572}, .outline = 0});
    Border(s, 2);
    return s;
}

SpriteRecipe SkipPlate() {
    constexpr int Width = 160;
    constexpr int Height = 64;
    SpriteRecipe s{.name = "game/house_skip", .width = Width, .height = Height};
    s.layers.push_back({Shape::Box({0, 0}, {Width, Height}, 12),
                        Paint::Linear({0, 0}, {0, Height}, ShotLight), false, 1, Ink});
    Paint face = Paint::Linear({0, 4}, {0, Height - 4},
                               {Hex(0x24306a), Hex(0x1a2256), Hex(0x121840), Hex(0x0c102e)});
    face.dither = 0.6f;
    s.layers.push_back({Shape::Box({4, 4}, {Width - 4.0f, Height - 4.0f}, 9), face, false, 1, Ink});
    s.layers.push_back(
        {Shape::Box({6, 6}, {Width - 6.0f, 26}, 7), Paint::Solid(White), false, 0.12f});
    return s;
}

}  // namespace

std::vector<SpriteRecipe> HouseAdSprites::Game(const std::vector<SpriteRecipe>& drawn) {
    const SpriteRecipe& ship = Named(drawn, "game/ship");
    return {Banner(ship, Named(drawn, "game/boss1")),
            Poster(ship, Named(drawn, "game/boss8"), Named(drawn, "game/logo")), SkipPlate()};
}

}  // namespace tools
