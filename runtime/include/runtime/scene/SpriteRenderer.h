#pragma once

#include "runtime/core/Vec3.h"
#include "runtime/reflect/SpriteRef.h"

namespace rt {

/// What draws a scene object: an atlas region with a colour, flips and a place in the draw
/// order (sorting layer first, then order, then creation).
struct SpriteRenderer {
    SpriteRef sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    int sortingLayer = 0;
    int order = 0;
    bool enabled = true;
};

}  // namespace rt
