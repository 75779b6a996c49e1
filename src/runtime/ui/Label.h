#pragma once

#include <string>

#include "runtime/reflect/FieldVisitor.h"
#include "runtime/scene/Component.h"

namespace rt {

/// A line of UI text. How it is drawn (font, size, alignment) belongs to the renderer.
class Label final : public Component {
public:
    std::string text;
    Color color;

    const char* Kind() const override { return "Label"; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Label>(*this); }
    void VisitFields(FieldVisitor& v) override {
        v.Field("text", text);
        v.Field("color", color);
    }
};

}  // namespace rt
