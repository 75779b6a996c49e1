/*
 * Supplies the names of a label's alignments and passes its fields to a visitor.
 */
#include "runtime/ui/Label.h"

namespace rt {

std::span<const char* const> EnumNames(Label::Alignment) {
    // UiFont::Layout reads the value as row * 3 + column in this same order: 5 is row 1, column 2,
    // MiddleRight.
    static constexpr const char* names[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                            "MiddleLeft", "MiddleCenter", "MiddleRight",
                                            "LowerLeft",  "LowerCenter",  "LowerRight"};
    return names;
}

void Label::VisitFields(FieldVisitor& v) {
    v.Field("text", text);
    v.Field("color", color);
    v.Field("fontSize", fontSize);
    v.Field("alignment", alignment);
}

}  // namespace rt
