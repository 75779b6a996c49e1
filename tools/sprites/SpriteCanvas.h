#pragma once

#include <vector>

#include "Colour.h"
#include "Image.h"
#include "SpriteRecipe.h"

namespace tools {

/// A sprite being drawn: colours per pixel and the few passes that recipes are made of.
class SpriteCanvas final {
public:
    /// A transparent canvas; a `tiled` one wraps shapes around its edges.
    SpriteCanvas(int width, int height, bool tiled);

    /// Draws the whole recipe into a new image.
    static Image Render(const SpriteRecipe& recipe);

    /// Paints the layer's shape over what is there.
    void Draw(const SpriteRecipe::Layer& layer);
    /// Lightens pixels of the silhouette with open space above or to their left and darkens
    /// those with open space below or to their right.
    void Rim(float amount);
    /// Sets every transparent pixel beside (not only diagonally) the silhouette to `colour`.
    void Outline(Colour colour);
    /// Lays `colour` beneath every pixel that a visible pixel `offset` away (rounded to
    /// whole pixels) would cover if moved by it.
    void CastShadow(Point offset, Colour colour);

    Colour At(int x, int y) const;
    /// The canvas in 8-bit RGBA. Transparent pixels take the colour of their visible
    /// neighbours (alpha stays 0), so linear filtering fades a silhouette out in its own
    /// colour instead of darkening it toward black.
    Image ToImage() const;

private:
    bool Covers(const SpriteRecipe::Layer& layer, Point p) const;
    /// Whether the layer covers the centre of pixel (x, y), itself or by its reflection.
    bool Inside(const SpriteRecipe::Layer& layer, int x, int y) const;
    /// The alpha-weighted colour of the pixels around (x, y), fully transparent.
    Colour Bleed(int x, int y) const;
    /// Whether (x, y) is off the canvas or mostly transparent.
    bool Open(int x, int y) const;

    int _width;
    int _height;
    bool _tiled;
    std::vector<Colour> _pixels;
};

}  // namespace tools
