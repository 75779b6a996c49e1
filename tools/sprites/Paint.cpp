/*
 * Turns a paint's description into the colour of one pixel at a time. The factories only record
 * geometry, bands and settings; `At` then works out t from the pattern, adjusts it by repeat,
 * grain and dither in that order, and floors it to a band. Noise is hashed from position, canvas
 * size and seed with no stored state, so pixels can be coloured in any order with the same result.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace tools {

namespace {

// Relies on unsigned wrap-around. The largest hashes round up to exactly 1 as a float, so 1 is a
// possible result.
float Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h) / 4294967296.0f;
}

/// Fractal value noise from 0 to 1 with period `width` x `height`: three octaves, each
/// with half the cell of the one before; cells are stretched so a whole number fits.
float TiledNoise(Point p, int width, int height, float cell, std::uint32_t seed) {
    float sum = 0;
    float weight = 0;
    float amplitude = 1;
    for (int octave = 0; octave < 3; ++octave, cell /= 2, amplitude /= 2) {
        // Rounding to whole cells lets the lattice close on itself: width 48 with cell 20 gives 2,
        // 5, then 10 cells. The floor of 1 keeps the remainders below from dividing by zero.
        const int across = std::max(1, static_cast<int>(std::lround(width / cell)));
        const int down = std::max(1, static_cast<int>(std::lround(height / cell)));
        const float gx = p.x / static_cast<float>(width) * across;
        const float gy = p.y / static_cast<float>(height) * down;
        const int x0 = static_cast<int>(std::floor(gx));
        const int y0 = static_cast<int>(std::floor(gy));
        const float fx = gx - x0;
        const float fy = gy - y0;
        const auto corner = [&](int dx, int dy) {
            // Wraps the corner past the last cell back to cell 0, which joins opposite edges; the
            // second remainder also brings negative indices into range.
            const int cx = ((x0 + dx) % across + across) % across;
            const int cy = ((y0 + dy) % down + down) % down;
            return Hash(cx, cy, seed + static_cast<std::uint32_t>(octave) * 7919u);
        };
        const auto smooth = [](float t) { return t * t * (3 - 2 * t); };
        const float top = std::lerp(corner(0, 0), corner(1, 0), smooth(fx));
        const float bottom = std::lerp(corner(0, 1), corner(1, 1), smooth(fx));
        sum += std::lerp(top, bottom, smooth(fy)) * amplitude;
        weight += amplitude;
    }
    return sum / weight;
}

/// A 4 x 4 ordered-dither threshold from 0 to 1.
float Bayer(int x, int y) {
    static constexpr int Matrix[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The half step centres the thresholds on 0.5 (1/32 to 31/32), so dithering shifts t evenly
    // both ways.
    return (static_cast<float>(Matrix[y & 3][x & 3]) + 0.5f) / 16.0f;
}

}  // namespace

Paint Paint::Linear(Point from, Point to, Bands bands) {
    return {Pattern::Linear, from, to, std::move(bands)};
}

Paint Paint::Radial(Point centre, float radius, Bands bands) {
    return {Pattern::Radial, centre, centre + Point{radius, 0}, std::move(bands)};
}

Paint Paint::Noise(float cell, Bands bands, std::uint32_t seed) {
    Paint paint{Pattern::Noise, {}, {}, std::move(bands), cell};
    paint.seed = seed;
    return paint;
}

Paint Paint::Stripes(Point from, Point to, float repeat, Bands bands) {
    Paint paint{Pattern::Linear, from, to, std::move(bands)};
    paint.repeat = repeat;
    return paint;
}

// Noise, grain and dither ignore `from` and `to`, so they stay fixed to the canvas.
Paint Paint::Turned(Point centre, float degrees) const {
    Paint turned = *this;
    turned.from = from.Turned(centre, degrees);
    turned.to = to.Turned(centre, degrees);
    return turned;
}

Colour Paint::At(int x, int y, int width, int height) const {
    const Point p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
    const Point along = to - from;
    float t = 0;
    switch (pattern) {
        case Pattern::Linear: {
            const float length2 = along.Dot(along);
            // Projects the pixel centre onto the line; coinciding ends give 0, the first band.
            t = length2 > 0 ? (p - from).Dot(along) / length2 : 0;
            break;
        }
        case Pattern::Radial: {
            const float radius = along.Length();
            t = radius > 0 ? (p - from).Length() / radius : 0;
            break;
        }
        case Pattern::Noise:
            // Value noise gathers near one half: stretch it so every band shows.
            t = 0.5f + (TiledNoise(p, width, height, cell, seed) - 0.5f) * 1.8f;
            break;
    }
    const float n = static_cast<float>(bands.size());
    if (repeat > 0) t *= repeat;
    if (grain > 0) t += (TiledNoise(p, width, height, cell, seed ^ 0x9e3779b9u) - 0.5f) * grain;
    // Floor, unlike truncation, also wraps negatives: 1.25 becomes 0.25 and -0.25 becomes 0.75.
    if (repeat > 0) t -= std::floor(t);
    if (dither > 0) t += (Bayer(x, y) - 0.5f) * dither / n;
    // Clamping gives t beyond either end the nearest end band, so `bands` must hold at least one
    // colour.
    const int band = std::clamp(static_cast<int>(std::floor(t * n)), 0, static_cast<int>(n) - 1);
    return bands[static_cast<std::size_t>(band)];
}

}  // namespace tools
