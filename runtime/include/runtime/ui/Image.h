#pragma once

#include "runtime/reflect/FieldVisitor.h"
#include "runtime/scene/Component.h"

namespace rt {

/// A picture filling its object's frame: an atlas sprite stretched to the frame, or with no
/// sprite a plain colour (drawn from the atlas's white "blank" region). It catches the
/// pointer unless told not to, so a transparent full-screen fade panel can let presses
/// through to the buttons behind it.
class Image final : public Component {
public:
    SpriteRef sprite;
    Color color;
    bool catchesPointer = true;

    const char* Kind() const override { return "Image"; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }
    void VisitFields(FieldVisitor& v) override {
        v.Field("sprite", sprite);
        v.Field("color", color);
        v.Field("catchesPointer", catchesPointer);
    }
};

}  // namespace rt
