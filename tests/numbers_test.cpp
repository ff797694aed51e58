// Rounding halves to even, saturation at the fields' limits, parsing typed ages.
#include "core/numbers.h"

#include <gtest/gtest.h>

#include "core/random.h"

using namespace torvel;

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
                   {2.4999, 2}})
        EXPECT_EQ(roundEven(c.in), c.out) << c.in;
}

TEST(Numbers, SaturatesInsteadOfWrapping) {
    EXPECT_EQ(toLong(3e9), INT32_MAX);
    EXPECT_EQ(toLong(-3e9), INT32_MIN);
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

TEST(Numbers, ParsesOnlyWhole16BitNumbers) {
    struct Case {
        const char* text;
        bool ok;
        int16_t value;
    };
    for (Case c : {Case{"18", true, 18},
                   {" 42 ", true, 42},
                   {"-3", true, -3},
                   {"+7", true, 7},
                   {"32767", true, 32767},
                   {"32768", false, 0},
                   {"-32769", false, 0},
                   {"12a", false, 0},
                   {"1.5", false, 0},
                   {"", false, 0},
                   {"-", false, 0},
                   {"99999999999999999999", false, 0},
                   {"восемнадцать", false, 0}}) {
        int16_t v = 0;
        EXPECT_EQ(parseInt16(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(Numbers, GeneratorStaysInRangeAndReseedsApart) {
    StdRandom a, b;
    a.seed(42);
    b.seed(42);
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
        const float u = a.next();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        ASSERT_EQ(u, b.next());
        sum += u;
    }
    EXPECT_NEAR(sum / 100000, 0.5, 0.01);
    // Two reseeds in a row, even within one tick of the clock, give different draws.
    a.reseed();
    const float first = a.next();
    a.reseed();
    EXPECT_NE(first, a.next());
}
