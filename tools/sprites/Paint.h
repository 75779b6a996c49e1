#pragma once

#include <cstdint>
#include <vector>

#include "Colour.h"
#include "Point.h"

namespace tools {

/// The colours a paint picks from, in the order its pattern runs.
using Bands = std::vector<Colour>;

/// What a layer fills its shape with: a pattern gives each pixel a value t from 0 to 1,
/// and t picks one of a few colour bands. Banding instead of smooth blending, plus
/// optional ordered dithering where bands meet, gives the sprites their pixel-art look.
struct Paint {
    enum class Pattern { Linear, Radial, Noise };

    Pattern pattern = Pattern::Linear;
    /// Linear: t runs from 0 at `from` to 1 at `to`. Radial: t is the distance from `from`
    /// over the distance from `from` to `to`.
    Point from;
    Point to;
    /// The colours t picks from, spread evenly over 0 to 1.
    Bands bands;
    /// The noise pattern's largest cell in pixels; grain shares it.
    float cell = 8;
    /// How far value noise pushes t around (0 none, 1 across every band).
    float grain = 0;
    /// Ordered dithering where bands meet (0 none, 1 a full band).
    float dither = 0;
    /// When above 0, t runs through the bands this many times and starts over each time,
    /// which turns a linear paint into stripes; a whole number (an even one across a
    /// square tile's diagonal) keeps a tile seamless.
    float repeat = 0;
    std::uint32_t seed = 1;

    static Paint Solid(Colour colour) { return {Pattern::Linear, {}, {}, {colour}}; }
    static Paint Linear(Point from, Point to, Bands bands);
    static Paint Radial(Point centre, float radius, Bands bands);
    static Paint Noise(float cell, Bands bands, std::uint32_t seed);
    static Paint Stripes(Point from, Point to, float repeat, Bands bands);

    /// The same paint turned `degrees` clockwise about `centre`, to go with a turned shape.
    Paint Turned(Point centre, float degrees) const;

    /// The colour at pixel (`x`, `y`) of a `width` x `height` canvas. Noise repeats with
    /// the canvas, so a tile's opposite edges meet without a seam.
    Colour At(int x, int y, int width, int height) const;
};

}  // namespace tools
