// The icon is drawn on a grid of 64 x 64 and scaled to each size; the numbers below are
// places on that grid.
#include "IconSprites.h"

#include <string>

namespace tools {

namespace {

constexpr float Grid = 64;
constexpr float ShipScale = 1.2f;
constexpr Colour Ink = Hex(0x12142a);

SpriteRecipe Icon(const SpriteRecipe& ship) {
    SpriteRecipe s{.name = "icon", .rim = 0.2f, .outline = Ink};
    // The tile: night sky, deep at the bottom, lighter toward the top.
    Paint sky =
        Paint::Linear({0, 2}, {0, 62},
                      {Hex(0x3a64c8), Hex(0x2a4a9e), Hex(0x1d3476), Hex(0x13214f), Hex(0x0c1434)});
    sky.dither = 0.5f;
    s.layers.push_back({Shape::Box({1, 1}, {63, 63}, 12), sky});
    const struct {
        Point at;
        float radius;
        float opacity;
    } stars[] = {{{10, 12}, 1.2f, 0.9f}, {{53, 9}, 0.9f, 0.7f},  {{56, 40}, 1.1f, 0.8f},
                 {{7, 44}, 0.8f, 0.6f},  {{46, 55}, 0.7f, 0.5f}, {{15, 57}, 1.0f, 0.7f}};
    for (const auto& star : stars) {
        s.layers.push_back(
            {Shape::Disc(star.at, star.radius), Paint::Solid(Hex(0xeef4ff)), false, star.opacity});
    }
    // The glow behind the ship and its trail from both nozzles, as on the title screen.
    const Point glowCentre{32, 28};
    Paint glow = Paint::Radial(
        glowCentre, 24,
        {Hex(0xb8fbff, 0.5f), Hex(0x8ff6ff, 0.42f), Hex(0x2cc4f0, 0.3f), Hex(0x1a8ad0, 0.15f)});
    glow.dither = 0.5f;
    s.layers.push_back({Shape::Disc(glowCentre, 24), glow});
    const Point offset{(Grid - static_cast<float>(ship.width) * ShipScale) / 2, 4};
    const Point nozzle = Point{16.5f, 37} * ShipScale + offset;
    s.layers.push_back(
        {Shape::Polygon({nozzle + Point{-3, -1}, nozzle + Point{3, -1}, {nozzle.x, 61}}),
         Paint::Linear(nozzle, {nozzle.x, 61},
                       {Hex(0xffffff), Hex(0xbff4ff), Hex(0x52c8ff), Hex(0x2a6ee0, 0.6f)}),
         true});
    for (SpriteRecipe::Layer layer : ship.layers) {
        layer = layer.Scaled(ShipScale, offset);
        // A seam round each part keeps the ship apart from the sky it lies on.
        layer.edge = ship.outline;
        s.layers.push_back(layer);
    }
    return s;
}

}  // namespace

std::vector<SpriteRecipe> IconSprites::Icons(const SpriteRecipe& ship) {
    const SpriteRecipe icon = Icon(ship);
    std::vector<SpriteRecipe> icons;
    for (const int size : Sizes) {
        SpriteRecipe sized = icon;
        sized.name = std::to_string(size) + "x" + std::to_string(size);
        sized.width = size;
        sized.height = size;
        for (SpriteRecipe::Layer& layer : sized.layers) {
            layer = layer.Scaled(static_cast<float>(size) / Grid, {0, 0});
        }
        icons.push_back(std::move(sized));
    }
    return icons;
}

}  // namespace tools
