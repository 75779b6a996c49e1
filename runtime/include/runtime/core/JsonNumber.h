#pragma once

namespace rt {

/// `value` as the double whose shortest decimal form is the float's own (0.3f gives 0.3,
/// not 0.30000001192092896), so dumps read as the numbers the game holds.
double JsonNumber(float value);

}  // namespace rt
