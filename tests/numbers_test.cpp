// Rounding halves to even, saturation at the fields' limits, parsing typed ages.
#include "core/numbers.h"

#include <gtest/gtest.h>

#include "core/random.h"

using namespace torvel;

// Each case sits on or near a half: 2.5 goes down to the even 2 and 1.5 goes up to 2. 2.4999 lies
// below the half and goes to 2. -1234.567 is no tie, so it goes to the nearer -1235.
TEST(Numbers, RoundsHalvesToEven) {
    struct Case {
        double in;
        double out;
    };
    for (Case c : {Case{0.5, 0},
                   {1.5, 2},
                   {2.5, 2},
                   {-0.5, 0},
                   {-1.5, -2},
                   {1249.5, 1250},
                   {1102.5, 1102},
                   {5000.5, 5000},
                   {601.5, 602},
                   {-1234.567, -1235},
                   {2.4999, 2}}) {
        // The input is attached to any failure inside the loop, so the failing case can be named.
        SCOPED_TRACE(c.in);
        EXPECT_EQ(roundEven(c.in), c.out);
    }
}

// toLong clamps to the 32-bit range and toInt to the 16-bit range. For example, 3e9 gives
// INT32_MAX rather than a wrapped negative number. NaN has no side to clamp to and gives 0.
TEST(Numbers, SaturatesInsteadOfWrapping) {
    EXPECT_EQ(toLong(3e9), INT32_MAX);
    EXPECT_EQ(toLong(-3e9), INT32_MIN);
    // The sum is formed in int64_t, so INT32_MAX + 1 exists before the call and must come back
    // clamped.
    EXPECT_EQ(toLong(int64_t{INT32_MAX} + 1), INT32_MAX);
    EXPECT_EQ(addLong(INT32_MAX, 1), INT32_MAX);
    EXPECT_EQ(addLong(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(toInt(40000.0), INT16_MAX);
    EXPECT_EQ(toInt(int64_t{-40000}), INT16_MIN);
    EXPECT_EQ(toLong(std::nan("")), 0);
}

TEST(Numbers, RollTakesTheEndValuesHalfAsOften) {
    EXPECT_EQ(roll(0.0f, 20), 0);
    EXPECT_EQ(roll(0.0625f, 8), 0);  // 0.5 goes to the even 0
    EXPECT_EQ(roll(0.1875f, 8), 2);  // 1.5 goes to the even 2
    EXPECT_EQ(roll(0.1f, 20), 2);
    EXPECT_EQ(roll(0.99999f, 20), 20);
    EXPECT_EQ(roll(0.46f, 150), 69);
}

// Separators go in every three digits from the right, and the sign stays outside the groups, as in
// -1234 with ' ' giving "-1 234".
TEST(Numbers, GroupsDigitsInThrees) {
    struct Case {
        int64_t v;
        char sep;
        const char* text;
    };
    for (Case c : {Case{10000000, '.', "10.000.000"},
                   {100000, '.', "100.000"},
                   {10000000, ' ', "10 000 000"},
                   {999, '.', "999"},
                   {1000, '.', "1.000"},
                   {0, '.', "0"},
                   {-123, '.', "-123"},
                   {-1234, ' ', "-1 234"}})
        EXPECT_EQ(grouped(c.v, c.sep), c.text) << c.v;
    // In running text the groups hold together.
    EXPECT_EQ(unbrokenSum(-1234567), "-1\u00A0234\u00A0567");
    // Below four digits there is nothing to group, so no separator appears.
    EXPECT_EQ(unbrokenSum(999), "999");
}

// Surrounding spaces, one sign and leading zeros are accepted. The twenty-digit input does not
// fail: it comes back as 1'000'000'000'000'000. A second sign, a decimal point, any non-digit, or
// no digits at all gives nullopt.
TEST(Numbers, ParsesWholeNumbersOfAnyLength) {
    struct Case {
        const char* text;
        std::optional<int64_t> value;
    };
    for (Case c : {Case{"18", 18},
                   {" 42 ", 42},
                   {"-3", -3},
                   {"+7", 7},
                   {"32768", 32768},
                   {"0000014", 14},
                   {"-70000", -70000},
                   {"99999999999999999999", 1'000'000'000'000'000},
                   {"12a", std::nullopt},
                   {"1.5", std::nullopt},
                   {"", std::nullopt},
                   {"-", std::nullopt},
                   {"+-1", std::nullopt},
                   {"восемнадцать", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseWhole(c.text), c.value);
    }
}

// Equal seeds must give equal streams, and each draw must lie in [0, 1).
TEST(Numbers, GeneratorStaysInRangeAndReseedsApart) {
    StdRandom a, b;
    a.seed(42);
    b.seed(42);
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
        const float u = a.next();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        // ASSERT stops at the first mismatch instead of reporting up to 100000 of them.
        ASSERT_EQ(u, b.next());
        sum += u;
    }
    // For 100000 uniform draws the mean's spread is about 0.0009, so 0.01 leaves a wide margin.
    EXPECT_NEAR(sum / 100000, 0.5, 0.01);
    // Two reseeds in a row, even within one tick of the clock, give different draws.
    a.reseed();
    const float first = a.next();
    a.reseed();
    EXPECT_NE(first, a.next());
}
