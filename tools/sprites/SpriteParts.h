#pragma once

#include <initializer_list>
#include <vector>

#include "SpriteRecipe.h"

namespace tools {

// The parts that craft are built from, shared by the enemy and boss art: plates shaded
// like a rounded hull, lenses for canopies, eyes and cores, engine flames, gun barrels and
// one-pixel lights. Parts that are the same on both sides are drawn as their left half
// with `mirror` set.

/// A part shaded from `light` to `dark` along a straight line; `mirror` draws it on both
/// sides of the centre line.
SpriteRecipe::Layer Plate(Shape shape, Point light, Point dark, const Bands& bands,
                          bool mirror = true);

/// A rounded hull half: light along the centre line at `centre`, dark at its edge `edge`.
SpriteRecipe::Layer Hull(std::vector<Point> half, float centre, float edge, const Bands& bands);

/// A glassy dome (canopy, eye, sensor) with its highlight toward the light.
SpriteRecipe::Layer Lens(Point centre, Point radii, const Bands& bands, bool mirror = false);

/// An engine's exhaust: hottest at the nozzle, fading to its tip up the screen.
SpriteRecipe::Layer Flame(Point nozzle, Point radii, const Bands& bands, bool mirror = true);

/// A gun barrel from `breech` to `muzzle`, shaded across like a tube lit from the left.
SpriteRecipe::Layer Barrel(Point breech, Point muzzle, float width, const Bands& bands,
                           bool mirror = true);

SpriteRecipe::Layer Fill(Shape shape, Colour colour, bool mirror = false);

/// One-pixel lights or rivets with their top-left corners at `at`, and their mirror
/// images unless `mirror` is false.
void Dots(SpriteRecipe& recipe, std::initializer_list<Point> at, Colour colour, bool mirror = true);

/// `layer` and its copies turned by equal steps about `centre`, `count` in all.
void Around(SpriteRecipe& recipe, const SpriteRecipe::Layer& layer, Point centre, int count);

}  // namespace tools
