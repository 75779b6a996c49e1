/*
 * Turns a recipe into an image by painting its layers in order, then running optional passes over
 * the finished silhouette. Draw asks each layer's shape about pixel centres and blends the paint
 * into the shared pixel buffer. The rim, outline and shadow passes instead look only at that
 * buffer, using Open to tell silhouette from empty space. Each of them reads the old pixels and
 * writes to a copy, so its own output can't affect its later decisions.
 */
#include "SpriteCanvas.h"

#include <algorithm>
#include <cmath>

namespace tools {

namespace {

// Clamps before scaling so the result fits a byte, and rounds to nearest: 0.5 becomes 128.
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

SpriteCanvas::SpriteCanvas(int width, int height, bool tiled)
    : _width(width),
      _height(height),
      _tiled(tiled),
      _pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

Image SpriteCanvas::Render(const SpriteRecipe& recipe) {
    SpriteCanvas canvas(recipe.width, recipe.height, recipe.tiled);
    for (const SpriteRecipe::Layer& layer : recipe.layers) canvas.Draw(layer);
    // The order matters: the rim must find the silhouette's edge before an outline surrounds it,
    // and the shadow comes last so that it is cast by the outline as well.
    if (recipe.rim > 0) canvas.Rim(recipe.rim);
    if (recipe.outline) canvas.Outline(*recipe.outline);
    if (recipe.shadow) canvas.CastShadow(recipe.shadow->offset, recipe.shadow->colour);
    return canvas.ToImage();
}

// Pixels are stored row by row. There is no range check, so callers must keep x and y on the
// canvas.
Colour SpriteCanvas::At(int x, int y) const {
    return _pixels[static_cast<std::size_t>(y * _width + x)];
}

bool SpriteCanvas::Covers(const SpriteRecipe::Layer& layer, Point p) const {
    if (!_tiled) return layer.shape.Covers(p);
    const auto w = static_cast<float>(_width);
    const auto h = static_cast<float>(_height);
    // Tests the nine places where a repeated tile could put the point. On a 64-wide canvas, a disc
    // at x = 63 with radius 3 also covers x = 0.5, through 64.5.
    for (const float dx : {-w, 0.0f, w}) {
        for (const float dy : {-h, 0.0f, h}) {
            if (layer.shape.Covers(p + Point{dx, dy})) return true;
        }
    }
    return false;
}

// Accepts pixels off the canvas, so a shape that runs past the border gets no edge colour where it
// is cut off.
bool SpriteCanvas::Inside(const SpriteRecipe::Layer& layer, int x, int y) const {
    const Point p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
    return Covers(layer, p) ||
           (layer.mirror && Covers(layer, {static_cast<float>(_width) - p.x, p.y}));
}

void SpriteCanvas::Draw(const SpriteRecipe::Layer& layer) {
    // Only the pixels within the shape's bounds (and their reflection) can be covered; a
    // tiled canvas wraps shapes round its edges, so it is searched whole.
    int left = 0, top = 0, right = _width, bottom = _height;
    if (!_tiled) {
        auto [low, high] = layer.shape.Bounds();
        if (layer.mirror) {
            const auto w = static_cast<float>(_width);
            // Reflection swaps the two ends: 3 to 22 on a 48-wide canvas becomes 26 to 45, so the
            // search then spans 3 to 45.
            const float mirroredLow = w - high.x;
            const float mirroredHigh = w - low.x;
            low.x = std::min(low.x, mirroredLow);
            high.x = std::max(high.x, mirroredHigh);
        }
        left = std::max(0, static_cast<int>(std::floor(low.x)) - 1);
        top = std::max(0, static_cast<int>(std::floor(low.y)) - 1);
        right = std::min(_width, static_cast<int>(std::ceil(high.x)) + 1);
        bottom = std::min(_height, static_cast<int>(std::ceil(high.y)) + 1);
    }
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Point p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // The reflected copy takes its paint from the reflected pixel too.
            int paintX = x;
            if (!Covers(layer, p)) {
                if (!layer.mirror || !Covers(layer, {static_cast<float>(_width) - p.x, p.y})) {
                    continue;
                }
                // The pixel-index form of the reflection: at width 48, pixel 40 takes the paint of
                // pixel 7.
                paintX = _width - 1 - x;
            }
            // A part and its reflection that meet on the centre line share one seamless edge.
            const bool border =
                layer.edge && (!Inside(layer, x - 1, y) || !Inside(layer, x + 1, y) ||
                               !Inside(layer, x, y - 1) || !Inside(layer, x, y + 1));
            Colour colour = border ? *layer.edge : layer.paint.At(paintX, y, _width, _height);
            colour.a *= layer.opacity;
            Colour& pixel = _pixels[static_cast<std::size_t>(y * _width + x)];
            // Each pixel is blended once per layer, so a translucent part doesn't double up where
            // it overlaps its reflection.
            pixel = colour.Over(pixel);
        }
    }
}

bool SpriteCanvas::Open(int x, int y) const {
    if (_tiled) {
        // Adding the size first keeps the remainder from going negative, which holds for
        // coordinates down to one whole canvas before the origin.
        x = (x + _width) % _width;
        y = (y + _height) % _height;
    } else if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return true;
    }
    return At(x, y).a < 0.5f;
}

void SpriteCanvas::Rim(float amount) {
    std::vector<Colour> lit = _pixels;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (Open(x, y)) continue;
            const bool light = Open(x - 1, y) || Open(x, y - 1);
            const bool dark = Open(x + 1, y) || Open(x, y + 1);
            // Equal flags mean an interior pixel or one open on both a lit and a dark side, such
            // as a thin line; neither is changed.
            if (light == dark) continue;
            lit[static_cast<std::size_t>(y * _width + x)] = At(x, y).Lit(light ? amount : -amount);
        }
    }
    _pixels = std::move(lit);
}

void SpriteCanvas::Outline(Colour colour) {
    // Writing in place would make fresh outline pixels count as silhouette, and the outline would
    // spread right and down.
    std::vector<Colour> outlined = _pixels;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (!Open(x, y)) continue;
            if (!Open(x - 1, y) || !Open(x + 1, y) || !Open(x, y - 1) || !Open(x, y + 1)) {
                outlined[static_cast<std::size_t>(y * _width + x)] = colour.Over(At(x, y));
            }
        }
    }
    _pixels = std::move(outlined);
}

void SpriteCanvas::CastShadow(Point offset, Colour colour) {
    const int dx = static_cast<int>(std::lround(offset.x));
    const int dy = static_cast<int>(std::lround(offset.y));
    std::vector<Colour> shaded = _pixels;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            // Looks back by the offset: with (2, 2), pixel (10, 10) is shaded when (8, 8) is
            // solid.
            if (!Open(x - dx, y - dy)) {
                Colour& pixel = shaded[static_cast<std::size_t>(y * _width + x)];
                // Existing paint goes over the shadow, so the shadow shows only through pixels
                // that aren't opaque.
                pixel = pixel.Over(colour);
            }
        }
    }
    _pixels = std::move(shaded);
}

Colour SpriteCanvas::Bleed(int x, int y) const {
    Colour sum;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (x + dx < 0 || y + dy < 0 || x + dx >= _width || y + dy >= _height) continue;
            const Colour n = At(x + dx, y + dy);
            // Weighting by alpha stops faint pixels from counting as much as solid ones: red 0.8
            // at alpha 1 and 0.2 at alpha 0.5 average to 0.9 / 1.5 = 0.6.
            sum = {sum.r + n.r * n.a, sum.g + n.g * n.a, sum.b + n.b * n.a, sum.a + n.a};
        }
    }
    if (sum.a <= 0) return {};
    return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, 0};
}

Image SpriteCanvas::ToImage() const {
    Image image(_width, _height);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            // Only pixels with no alpha at all are filled, and from direct neighbours, so the bled
            // colour reaches one pixel out.
            const Colour c = At(x, y).a > 0 ? At(x, y) : Bleed(x, y);
            image.Set(x, y, {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
        }
    }
    return image;
}

}  // namespace tools
