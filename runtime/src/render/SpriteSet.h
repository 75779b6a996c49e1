#pragma once

#include <memory>
#include <vector>

#include "runtime/reflect/FieldVisitor.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/SpriteRenderer.h"

namespace rt {

/// Many sprites that only ever move together, drawn with one object: a stage's ground with
/// its thousands of tiles and set pieces. Each piece sits at a fixed place in its object's
/// frame and takes its own place in the draw order (its object's creation time, then its
/// place in the list). The frame's walks over the scene visit the object once, where an
/// object per tile cost every one of them thousands of visits a frame.
class SpriteSet final : public Component {
public:
    struct Piece {
        SpriteRenderer sprite;
        Vec2 position;

        void VisitFields(FieldVisitor& v);
    };

    std::vector<Piece> pieces;

    const char* Kind() const override { return "SpriteSet"; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SpriteSet>(*this); }
    void VisitFields(FieldVisitor& v) override;
};

}  // namespace rt
