/*
 * Maps pad axes and buttons to their text names and back. Each enum has one table of names, whose
 * index is the enumerator's value, and the lookups by name search that same table. A new
 * enumerator therefore needs its name at the matching place.
 */
#include "runtime/core/Gamepad.h"

#include <algorithm>

namespace rt {
namespace {

// `E{}` only picks the EnumNames overload; its value is not used. The index found becomes the
// enumerator, so "lefty" at index 1 gives PadAxis value 1. An unknown name gives nullopt, and
// letter case counts.
template <class E>
std::optional<E> Named(std::string_view name) {
    const std::span<const char* const> names = EnumNames(E{});
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) return std::nullopt;
    return static_cast<E>(found - names.begin());
}

}  // namespace

std::span<const char* const> EnumNames(PadAxis) {
    static constexpr const char* names[] = {"leftx",  "lefty",       "rightx",
                                            "righty", "lefttrigger", "righttrigger"};
    // Catches a missing or extra name, though not two names in the wrong order.
    static_assert(std::size(names) == PadAxisCount);
    return names;
}

std::span<const char* const> EnumNames(PadButton) {
    static constexpr const char* names[] = {"a",
                                            "b",
                                            "x",
                                            "y",
                                            "back",
                                            "guide",
                                            "start",
                                            "leftstick",
                                            "rightstick",
                                            "leftshoulder",
                                            "rightshoulder",
                                            "dpup",
                                            "dpdown",
                                            "dpleft",
                                            "dpright",
                                            "misc1",
                                            "paddle1",
                                            "paddle2",
                                            "paddle3",
                                            "paddle4",
                                            "touchpad"};
    static_assert(std::size(names) == PadButtonCount);
    return names;
}

std::optional<PadAxis> PadAxisNamed(std::string_view name) {
    return Named<PadAxis>(name);
}

std::optional<PadButton> PadButtonNamed(std::string_view name) {
    return Named<PadButton>(name);
}

}  // namespace rt
