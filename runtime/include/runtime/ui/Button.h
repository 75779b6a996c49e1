#pragma once

#include <string>
#include <vector>

#include "runtime/core/Input.h"
#include "runtime/reflect/FieldVisitor.h"
#include "runtime/scene/Component.h"

namespace rt {

/// A button: a click (press and release on it) calls the named public operation on the
/// first behaviour of `target` that offers it, with the int or text argument the operation
/// takes. A button under an inactive object does not exist for the pointer. While the
/// pointer holds it, the image on its object is tinted by `pressedColor`; while it is not
/// interactable, by `disabledColor`.
///
/// Keys and pads reach it too (see UiSystem): its `shortcuts` press it whenever the pointer
/// could, and while `focusable` the arrows can bring the focus to it and Submit press it.
class Button final : public Component {
public:
    ObjectRef target;
    std::string method;
    int intArgument = 0;
    std::string textArgument;
    bool interactable = true;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    bool focusable = true;
    std::vector<Input::Command> shortcuts;

    const char* Kind() const override { return "Button"; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }
    void VisitFields(FieldVisitor& v) override;

    /// Calls the bound operation; false when the target or the operation is missing or the
    /// button is not interactable.
    bool Click() const;
};

}  // namespace rt
