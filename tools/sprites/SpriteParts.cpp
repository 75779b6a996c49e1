/*
 * Pairs shapes with paints to make recipe layers: the single-part builders return a layer for the
 * caller to add, while Dots and Around append straight to the recipe, so call order decides what
 * lies on top.
 */
#include "SpriteParts.h"

#include <algorithm>
#include <utility>

namespace tools {

using Layer = SpriteRecipe::Layer;

Layer Plate(Shape shape, Point light, Point dark, const Bands& bands, bool mirror) {
    return {std::move(shape), Paint::Linear(light, dark, bands), mirror};
}

Layer Hull(std::vector<Point> half, float centre, float edge, const Bands& bands) {
    return Plate(Shape::Polygon(std::move(half)), {centre, 0}, {edge, 0}, bands);
}

Layer Lens(Point centre, Point radii, const Bands& bands, bool mirror) {
    // The highlight sits 45% of the radii up and left, so the gradient must reach further than the
    // radius: for a disc of radius 10 the far rim is about 16.4 away and the bands span 17.
    const float reach = std::max(radii.x, radii.y);
    return {Shape::Ellipse(centre, radii),
            Paint::Radial(centre - Point{radii.x, radii.y} * 0.45f, reach * 1.7f, bands), mirror};
}

Layer Flame(Point nozzle, Point radii, const Bands& bands, bool mirror) {
    return {Shape::Ellipse(nozzle - Point{0, radii.y * 0.5f}, radii),
            Paint::Radial(nozzle, radii.y * 1.4f, bands), mirror};
}

Layer Barrel(Point breech, Point muzzle, float width, const Bands& bands, bool mirror) {
    const Point along = muzzle - breech;
    Point across = Point{-along.y, along.x} * (width / 2 / along.Length());
    // Keeps the light end on the left whichever way the barrel points: straight down at width 4
    // gives (-2, 0), flipped to (2, 0).
    if (across.x < 0) across = across * -1;
    const Point mid = (breech + muzzle) * 0.5f;
    return {Shape::Line(breech, muzzle, width), Paint::Linear(mid - across, mid + across, bands),
            mirror};
}

Layer Fill(Shape shape, Colour colour, bool mirror) {
    return {std::move(shape), Paint::Solid(colour), mirror};
}

void Dots(SpriteRecipe& recipe, std::initializer_list<Point> at, Colour colour, bool mirror) {
    for (const Point p : at)
        recipe.layers.push_back(Fill(Shape::Box(p, p + Point{1, 1}), colour, mirror));
}

void Around(SpriteRecipe& recipe, const Layer& layer, Point centre, int count) {
    // Step 0 is the unturned layer, so a count of 4 gives 0, 90, 180 and 270 degrees.
    for (int i = 0; i < count; ++i) {
        recipe.layers.push_back(
            layer.Turned(centre, 360.0f * static_cast<float>(i) / static_cast<float>(count)));
    }
}

}  // namespace tools
