// Decimal text that is the same on every build: the shortest digits of a float and the
// reading of a double, checked against the desktop's std::to_chars and std::from_chars.

#include <gmock/gmock.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "runtime/core/DecimalText.h"
#include "runtime/core/JsonNumber.h"

namespace {

// Reads as a double on purpose. The texts 0.3 and 0.300000012 give the same float but different
// doubles, so comparing doubles tells a shortest text from a longer one.
double ReadBack(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

std::string ToChars(float value) {
    char text[64];
    // std::to_chars writes no terminating zero, so the string has to be cut at the returned end
    // pointer.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

/// Every float the game meets, and the awkward ones: the powers of two (where the reading
/// interval is lopsided), the powers of ten's neighbours, subnormals, the extremes, and a
/// spread of random bit patterns.
std::vector<float> Samples() {
    std::vector<float> values = {0.1f,
                                 0.3f,
                                 1.0f / 3.0f,
                                 2.5f,
                                 -4.5f,
                                 16.0f / 9.0f,
                                 1e-3f,
                                 0.0166666675f,
                                 1200000.0f,
                                 67108872.0f,
                                 123456792.0f,
                                 1e10f,
                                 std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::epsilon()};
    // The exponents run from the smallest subnormal, 2^-149, to the largest power of two a float
    // holds, 2^127. The lower neighbour of 2^-149 is 0, so zero is among the samples as well.
    for (int e = -149; e <= 127; ++e) {
        const float power = std::ldexp(1.0f, e);
        values.insert(values.end(), {power, std::nextafter(power, 0.0f),
                                     std::nextafter(power, INFINITY), -power});
    }
    // Each step rounds again, so these values drift slightly off the true powers of ten; the
    // neighbours on both sides are added too. The loop ends once the product reaches 1e38 or
    // overflows to infinity.
    for (float ten = 1e-38f; ten < 1e38f; ten *= 10.0f) {
        values.insert(values.end(),
                      {ten, std::nextafter(ten, 0.0f), std::nextafter(ten, INFINITY)});
    }
    // The fixed seed gives the same bit patterns in each run, so a failing value can be
    // reproduced.
    std::mt19937 bits(2024);
    while (values.size() < 200000) {
        // The generator's result type may be wider than 32 bits, and std::bit_cast needs both
        // sizes equal, hence the cast first.
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
        // Random patterns include NaNs and infinities, which have no decimal digits to compare.
        // They are dropped, and the loop goes on until 200000 finite values are held.
        if (std::isfinite(value)) values.push_back(value);
    }
    return values;
}

TEST(DecimalTextTest, ShortestDigitsAreThoseOfToChars) {
    for (const float value : Samples()) {
        const std::string ours = rt::ShortestDecimal(value);
        const std::string theirs = ToChars(value);
        // Values are compared and not the texts, because the layout may differ: zero is written
        // 0e0 here, while std::to_chars writes 0.
        ASSERT_EQ(ReadBack(ours), ReadBack(theirs)) << ours << " against " << theirs;
        // The same digits: with no more significant digits, the same value means the same.
        ASSERT_EQ(std::strtof(ours.c_str(), nullptr), value) << ours;
    }
}

TEST(DecimalTextTest, SignedZeroKeepsItsSign) {
    EXPECT_EQ(rt::ShortestDecimal(0.0f), "0e0");
    EXPECT_EQ(rt::ShortestDecimal(-0.0f), "-0e0");
    // Minus zero compares equal to zero, so only the sign bit can show that the sign was kept.
    EXPECT_TRUE(std::signbit(rt::JsonNumber(-0.0f)));
}

TEST(DecimalTextTest, JsonNumberIsTheFloatsShortestDecimal) {
    // Plain widening of 0.3f would give about 0.300000012; going through the shortest decimal
    // gives the double nearest to 0.3.
    EXPECT_EQ(rt::JsonNumber(0.3f), 0.3);
    EXPECT_EQ(rt::JsonNumber(-4.5f), -4.5);
    EXPECT_EQ(rt::JsonNumber(0.0166666675f), 0.016666668);
}

TEST(DecimalTextTest, JsonNumberKeepsWhatIsNotFinite) {
    EXPECT_EQ(rt::JsonNumber(INFINITY), INFINITY);
    EXPECT_EQ(rt::JsonNumber(-INFINITY), -INFINITY);
    // NaN is unequal even to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(rt::JsonNumber(NAN)));
}

TEST(DecimalTextTest, ParsesExactlyWhatFromCharsParses) {
    for (const std::string text : {"0.0166667",
                                   "1",
                                   "1e-3",
                                   "-2.5",
                                   ".5",
                                   "5.",
                                   "1E2",
                                   "0.1",
                                   "123456789.123456789",
                                   "inf",
                                   "-infinity",
                                   "2.2250738585072014e-308",
                                   "4.9406564584124654e-324",
                                   "",
                                   " 1",
                                   "+1",
                                   "1 ",
                                   "1x",
                                   "0x10",
                                   "abc",
                                   "1e",
                                   "--1",
                                   "1e999",
                                   "1e-400",
                                   "-"}) {
        double parsed = 0.0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // The text counts as a number only if the reading used up all of it. For "1x"
        // std::from_chars succeeds but stops after the 1, and for "1e" it stops before the e, so
        // both must give nullopt. "1e999" and "1e-400" fail by their error code instead.
        const bool whole = result.ec == std::errc() && result.ptr == text.data() + text.size();
        EXPECT_EQ(rt::ParseDouble(text), whole ? std::optional(parsed) : std::nullopt) << text;
    }
    // NaN is tested apart from the list, since two optionals holding NaN never compare equal.
    EXPECT_TRUE(std::isnan(*rt::ParseDouble("nan")));
}

}  // namespace
