/*
 * Checks the number helpers against exact expected results: the short form with its suffixes, the
 * decimal text of reals, and rounding to a whole number.
 */
#include "engine/number_format.h"

#include <gtest/gtest.h>

// Suffixes begin at 100000, and digits past the first decimal are dropped: 9999999 stays 9999.9k,
// where rounding would show 10000.0k.
TEST(NumberFormat, ShortFormatCutsNeverRounds) {
    const std::pair<qint64, const char*> table[] = {
        {0, "0"},
        {99999, "99999"},
        {100000, "100.0k"},
        {123456, "123.4k"},
        {9999999, "9999.9k"},
        {10000000, "10.0m"},
        {999999999, "999.9m"},
        {1000000000, "1.0b"},
        {1234567890123, "1234.5b"},
        {9999999999999, "9999.9b"},
        {10000000000000, "10.0t"},
        {-5, "-5"},
    };
    for (const auto& [amount, text] : table)
        EXPECT_EQ(engine::shortNumber(amount).toStdString(), text) << amount;
}

TEST(NumberFormat, RealsShowShortestDecimalAndWholeWithPointZero) {
    EXPECT_EQ(engine::realText(30), "30.0");
    EXPECT_EQ(engine::realText(16.5), "16.5");
    EXPECT_EQ(engine::realText(1.3), "1.3");
}

TEST(NumberFormat, RoundingGoesToTheNearestWholeNumberHalvesUp) {
    // 115.49 and 115.5 sit either side of the half, giving 115 and 116.
    const std::pair<double, qint64> table[] = {
        {114.6, 115}, {115.5, 116}, {115.49, 115}, {86.64, 87}, {0.5, 1}, {96, 96}, {0.2, 0},
    };
    for (const auto& [value, whole] : table)
        EXPECT_EQ(engine::roundHalfUp(value), whole) << value;
}
