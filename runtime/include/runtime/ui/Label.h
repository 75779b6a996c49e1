#pragma once

#include <span>
#include <string>

#include "runtime/reflect/FieldVisitor.h"
#include "runtime/scene/Component.h"

namespace rt {

/// UI text drawn with the game's own pixel font inside its object's frame. `fontSize` is
/// the height of a glyph cell in reference units; lines break at '\n' and the block of
/// lines sits in the frame as `alignment` says.
class Label final : public Component {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    std::string text;
    Color color;
    float fontSize = 32.0f;
    Alignment alignment = Alignment::UpperLeft;

    const char* Kind() const override { return "Label"; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Label>(*this); }
    void VisitFields(FieldVisitor& v) override;
};

std::span<const char* const> EnumNames(Label::Alignment);

}  // namespace rt
