/*
 * Holds a button's settings and turns a click into a call, by method name, on the target object's
 * behaviours.
 */
#include "runtime/ui/Button.h"

#include "runtime/reflect/Registry.h"
#include "runtime/scene/SceneObject.h"

namespace rt {

void Button::VisitFields(FieldVisitor& v) {
    v.Field("target", target);
    v.Field("method", method);
    v.Field("intArgument", intArgument);
    v.Field("textArgument", textArgument);
    v.Field("interactable", interactable);
    v.Field("pressedColor", pressedColor);
    v.Field("disabledColor", disabledColor);
    v.Field("focusable", focusable);
    v.Field("shortcuts", shortcuts);
}

bool Button::Click() const {
    SceneObject* object = target.Get();
    if (object == nullptr || !interactable) return false;
    // Only the first behaviour whose class has the method is called; true means a call was made,
    // so an unknown method gives false just as a missing target does.
    for (const auto& behaviour : object->Behaviours()) {
        if (const NamedMethod* m = behaviour->Class().FindMethod(method)) {
            m->call(*behaviour, intArgument, textArgument);
            return true;
        }
    }
    return false;
}

}  // namespace rt
