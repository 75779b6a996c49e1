// The seeded random source: closed float ranges, half-open int ranges, repeatable runs.

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "runtime/core/Random.h"

namespace {

constexpr int kDraws = 20000;

// The ends may be given in either order, as in the pair 2 and -2, so the bounds are checked with
// the smaller and the larger of the two.
TEST(RandomTest, FloatRangeStaysClosedAndReachesBothEnds) {
    rt::Random random(7);
    for (const auto& [a, b] : {std::pair{-3.0f, 2.5f}, std::pair{0.0f, 1.0f},
                               std::pair{100.0f, 100.5f}, std::pair{2.0f, -2.0f}}) {
        for (int i = 0; i < kDraws; ++i) {
            const float x = random.Range(a, b);
            ASSERT_GE(x, std::fmin(a, b));
            ASSERT_LE(x, std::fmax(a, b));
        }
    }

    // Between two neighbouring floats every draw rounds to one end: both must turn up.
    const float low = 1.0f;
    const float high = std::nextafter(low, 2.0f);
    int lows = 0;
    int highs = 0;
    for (int i = 0; i < 1000; ++i) {
        const float x = random.Range(low, high);
        ASSERT_TRUE(x == low || x == high) << x;
        (x == low ? lows : highs) += 1;
    }
    EXPECT_GT(lows, 0);
    EXPECT_GT(highs, 0);
    EXPECT_EQ(random.Range(4.25f, 4.25f), 4.25f);
}

// The range from -2 to 4 holds the six values -2 to 3. With 120000 draws each should turn up about
// 20000 times, and the test allows 1000 either way.
TEST(RandomTest, IntRangeIsHalfOpenAndEvenlySpread) {
    rt::Random random(11);
    std::map<int, int> counts;
    for (int i = 0; i < 6 * kDraws; ++i) ++counts[random.Range(-2, 4)];
    // This has to stop the test on failure, because an empty map would make the reads through
    // begin and rbegin invalid.
    ASSERT_EQ(counts.size(), 6u);
    EXPECT_EQ(counts.begin()->first, -2);
    EXPECT_EQ(counts.rbegin()->first, 3);
    for (const auto& [value, count] : counts) {
        EXPECT_NEAR(count, kDraws, kDraws / 20) << value;
    }
}

TEST(RandomTest, EmptyIntRangeGivesItsStart) {
    rt::Random random(3);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, -1), 5);
    EXPECT_EQ(random.Range(-7, -6), -7);
}

// The span from INT_MIN to INT_MAX is 2^32 - 1, which does not fit an int, so a width computed in
// int would overflow. Seeing both signs shows that the draws are not stuck in one half.
TEST(RandomTest, WidestIntRangeStaysInside) {
    rt::Random random(5);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 1000; ++i) {
        const int x = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(x, INT_MAX);
        negative |= x < 0;
        positive |= x > 0;
    }
    EXPECT_TRUE(negative && positive);
}

// Float and int draws alternate on one generator, so the comparison also covers how the two kinds
// share the sequence. An int up to 999 is exact as a double.
std::vector<double> Draws(rt::Random& random) {
    std::vector<double> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(random.Range(0.0f, 10.0f));
        draws.push_back(random.Range(0, 1000));
    }
    return draws;
}

TEST(RandomTest, SameSeedSameSequence) {
    rt::Random first(42);
    rt::Random second(42);
    const std::vector<double> expected = Draws(first);
    EXPECT_EQ(Draws(second), expected);
    second.Seed(42);
    // Seeding again starts the sequence over, although this generator has already made 100 draws.
    EXPECT_EQ(Draws(second), expected);
    rt::Random other(43);
    EXPECT_NE(Draws(other), expected);
}

}  // namespace
