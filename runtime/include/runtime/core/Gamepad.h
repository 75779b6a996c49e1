#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace rt {

/// The axes of a game pad, in the order and with the names of SDL's game controller layer:
/// "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger". Sticks read -1 to 1
/// (y down), triggers 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

/// The buttons of a game pad, in the order and with the names of SDL's game controller
/// layer: "a", "b", "x", "y", "back", "guide", "start", "leftstick", "rightstick",
/// "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft", "dpright", "misc1",
/// "paddle1" to "paddle4", "touchpad".
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Misc1,
    Paddle1,
    Paddle2,
    Paddle3,
    Paddle4,
    Touchpad,
};

inline constexpr int PadAxisCount = 6;
inline constexpr int PadButtonCount = 21;

std::span<const char* const> EnumNames(PadAxis);
std::span<const char* const> EnumNames(PadButton);

/// The axis or button SDL calls `name`; none for a name it does not use.
std::optional<PadAxis> PadAxisNamed(std::string_view name);
std::optional<PadButton> PadButtonNamed(std::string_view name);

}  // namespace rt
