#pragma once

// Numbers to and from decimal text, the same on every build of the game. Both go through
// the C library's printf and strtod, which round correctly on the desktop and on the web
// alike, where the floating-point std::to_chars and std::from_chars are not everywhere to
// be had: a dump written in a browser carries the same digits as the desktop's.

#include <optional>
#include <string>
#include <string_view>

namespace rt {

/// The decimal that std::to_chars writes for `value` (finite): the shortest that reads back
/// as it, the nearest of those, a whole number's every digit where the plain form is as
/// short as the exponent form. As "<digits>e<exponent>", with a '-' for a negative value.
std::string ShortestDecimal(float value);

/// `text` read as a double when the whole of it is a number in the form std::from_chars
/// takes (an optional '-', digits with an optional point and exponent, or inf and nan);
/// none for anything else, a leading space or '+' included, and for a value out of range.
std::optional<double> ParseDouble(std::string_view text);

}  // namespace rt
