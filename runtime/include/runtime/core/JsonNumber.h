#pragma once

namespace rt {

/// `value` as the double whose shortest decimal form is the float's own (0.3f gives 0.3,
/// not 0.30000001192092896), so dumps read as the numbers the game holds. A value that is
/// not finite stays so, and the JSON writer shows it as null: never as a number it is not.
double JsonNumber(float value);

}  // namespace rt
