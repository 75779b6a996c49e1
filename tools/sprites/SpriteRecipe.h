#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Paint.h"
#include "Shape.h"

namespace tools {

/// How to draw one sprite: layers painted in order, then a rim of light and shadow along
/// the silhouette, a one-pixel outline around it and a shadow cast beneath it. Sprites are
/// data: a recipe names only shapes, paints and a few numbers, and the canvas does all the
/// drawing.
struct SpriteRecipe {
    struct Layer {
        Shape shape;
        Paint paint;
        /// Also fills the shape reflected across the canvas's vertical centre line (with
        /// the paint reflected too), for sprites that are symmetric left to right.
        bool mirror = false;
        float opacity = 1;
        /// When set, the shape's border pixels (those with a side on a pixel outside it) take
        /// this colour instead of the paint: a seam that keeps a part apart from the parts it
        /// lies on, the way the outline keeps the whole sprite apart from what is behind it.
        std::optional<Colour> edge{};

        /// The layer turned `degrees` clockwise about `centre`, shape and paint together.
        Layer Turned(Point centre, float degrees) const {
            return {shape.Turned(centre, degrees), paint.Turned(centre, degrees), mirror, opacity,
                    edge};
        }
        /// The layer drawn `scale` times larger and moved by `offset`, shape and paint
        /// together.
        Layer Scaled(float scale, Point offset) const {
            Layer layer = *this;
            for (Point& p : layer.shape.points) p = p * scale + offset;
            layer.shape.size = shape.size * scale;
            layer.paint.from = paint.from * scale + offset;
            layer.paint.to = paint.to * scale + offset;
            layer.paint.cell = paint.cell * scale;
            return layer;
        }
    };

    /// A copy of the silhouette, outline included, laid beneath it and offset, as cast on
    /// the ground by something standing on it.
    struct Shadow {
        Point offset;
        Colour colour;
    };

    /// The region name: the PNG's path under the sprites folder without ".png".
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<Layer> layers{};
    /// Lightens the silhouette's top-left edge and darkens its bottom-right edge by this
    /// much, as if lit from the top left.
    float rim = 0;
    /// The colour of the outline drawn on transparent pixels beside the silhouette.
    std::optional<Colour> outline{};
    /// The shadow cast on the ground by a sprite that stands on it; none for the rest.
    std::optional<Shadow> shadow{};
    /// Shapes wrap around the edges, so the sprite tiles without a seam.
    bool tiled = false;
};

}  // namespace tools
