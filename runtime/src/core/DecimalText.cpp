#include "runtime/core/DecimalText.h"

// The shortest digits are searched for by their count. printf gives the nearest decimal of
// a given count; when it does not read back, only its neighbour on the other side of the
// value can (one on its own side lies further out), and that side's reading interval is the
// wider one at a power of two. Reading back exactly at some count implies reading back at
// every larger one, so the count is found by bisection in a few tries.

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace rt {
namespace {

constexpr int MaxFloatDigits = 9;

struct Decimal {
    bool negative = false;
    std::int64_t digits = 0;  // the significand as a whole number
    int exponent = 0;         // of its last digit

    std::string Text() const {
        return (negative ? "-" : "") + std::to_string(digits) + "e" + std::to_string(exponent);
    }
};

/// `value` rounded to `count` significant digits.
Decimal Nearest(float value, int count) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", count - 1, static_cast<double>(value));
    Decimal decimal;
    const char* c = text;
    if (*c == '-') {
        decimal.negative = true;
        ++c;
    }
    for (; *c != 'e'; ++c) {
        if (*c != '.') decimal.digits = decimal.digits * 10 + (*c - '0');
    }
    decimal.exponent = std::atoi(c + 1) - (count - 1);
    return decimal;
}

bool ReadsBack(const Decimal& decimal, float value) {
    return std::strtof(decimal.Text().c_str(), nullptr) == value;
}

/// The `count`-digit decimal that reads back as `value`, if there is one.
std::optional<Decimal> WithDigits(float value, int count) {
    const Decimal nearest = Nearest(value, count);
    if (ReadsBack(nearest, value)) return nearest;
    std::int64_t smallest = 1;
    for (int i = 1; i < count; ++i) smallest *= 10;
    Decimal up = nearest;
    ++up.digits;
    Decimal down = nearest;
    if (down.digits == smallest) {
        // Below a power of ten the neighbour has a digit more to the right.
        down.digits = smallest * 10 - 1;
        --down.exponent;
    } else {
        --down.digits;
    }
    for (const Decimal& neighbour : {up, down}) {
        if (neighbour.digits != 0 && ReadsBack(neighbour, value)) return neighbour;
    }
    return std::nullopt;
}

}  // namespace

std::string ShortestDecimal(float value) {
    if (value == 0.0f) return std::signbit(value) ? "-0e0" : "0e0";
    int low = 1;
    int high = MaxFloatDigits;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (WithDigits(value, middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    const Decimal shortest = *WithDigits(value, low);
    // std::to_chars picks the fewer characters of the plain and the exponent form, the plain
    // one on a tie. A whole number written plainly spells out all its digits, which makes
    // trailing zeros no shorter than the float's own digits, and then it writes those.
    const int count = static_cast<int>(std::to_string(shortest.digits).size());
    if (shortest.exponent > 0 && shortest.exponent <= (count > 1 ? 1 : 0) + 4) {
        char whole[48];
        std::snprintf(whole, sizeof whole, "%.0fe0", static_cast<double>(value));
        return whole;
    }
    return shortest.Text();
}

std::optional<double> ParseDouble(std::string_view text) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())) ||
        text.front() == '+')
        return std::nullopt;
    // strtod also reads hexadecimal, which from_chars does not without being asked.
    for (const char c : text) {
        if (c == 'x' || c == 'X') return std::nullopt;
    }
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    // Beyond the doubles, or below the smallest; a subnormal result is still a number.
    if (errno == ERANGE && (std::isinf(value) || value == 0.0)) return std::nullopt;
    return value;
}

}  // namespace rt
