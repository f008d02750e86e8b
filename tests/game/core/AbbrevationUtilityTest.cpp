/*
 * Checks the exact text that AbbreviateNumber gives for whole numbers, from plain digits below a
 * thousand to counts past the range of a double. Most tests hand rows of a number and its text to
 * one shared checker, so a new case is one more row. The last test looks at the table of
 * thresholds and suffixes itself.
 */
#include "game/core/AbbrevationUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using engine::BigInteger;

struct AbbreviationCase {
    BigInteger number;
    std::string expected;
};

// Integer arithmetic throughout, so even 10^400, which a double cannot hold, is exact.
BigInteger PowerOfTen(unsigned exponent) {
    return boost::multiprecision::pow(BigInteger(10), exponent);
}

// A wrong row is reported with its number and the remaining rows still run.
void ExpectAll(const std::vector<AbbreviationCase>& cases) {
    for (const auto& [number, expected] : cases) {
        EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(number), expected) << "for " << number;
    }
}

TEST(AbbrevationUtility, BelowAThousandIsThePlainNumber) {
    ExpectAll({{0, "0"}, {7, "7"}, {999, "999"}, {-1, "-1"}, {-999, "-999"}});
}

TEST(AbbrevationUtility, EachThresholdShowsOneOfItsSuffix) {
    ExpectAll({{PowerOfTen(3), "1K"},
               {PowerOfTen(6), "1M"},
               {PowerOfTen(9), "1B"},
               {PowerOfTen(12), "1T"},
               {PowerOfTen(15), "1Q"},
               {PowerOfTen(18), "1Qu"},
               {PowerOfTen(21), "1S"}});
}

TEST(AbbrevationUtility, KeepsAtMostTwoDecimalsWithoutTrailingZeros) {
    ExpectAll({{1234, "1.23K"},
               {1050, "1.05K"},
               {1500, "1.5K"},
               {1234567, "1.23M"},
               {15500000, "15.5M"},
               {BigInteger("18446744073709551616"), "18.45Qu"}});
}

// The quotient is rounded half away from zero on its shown digits, so binary noise in
// 1.005 or 1.235 does not pull them down.
TEST(AbbrevationUtility, RoundsTheLastDecimalHalfAwayFromZero) {
    ExpectAll({{1125, "1.13K"},
               {1005, "1.01K"},
               {1235, "1.24K"},
               {4445, "4.45K"},
               {1994, "1.99K"},
               {-1125, "-1.13K"},
               {-1005, "-1.01K"}});
}

TEST(AbbrevationUtility, JustBelowAThresholdRoundsUpButKeepsTheLowerSuffix) {
    // The suffix follows the number before rounding: 999995 / 1000 = 999.995 rounds to 1000, yet
    // the number is below a million, so it stays 1000K and does not become 1M.
    ExpectAll({{1995, "2K"},
               {1999, "2K"},
               {999994, "999.99K"},
               {999995, "1000K"},
               {999999, "1000K"},
               {999999999, "1000M"},
               {PowerOfTen(21) - 1, "1000Qu"}});
}

TEST(AbbrevationUtility, NegativesAreTheMagnitudeWithALeadingMinus) {
    ExpectAll({{-1000, "-1K"}, {-1500, "-1.5K"}, {-15500000, "-15.5M"}, {-PowerOfTen(21), "-1S"}});
}

TEST(AbbrevationUtility, BeyondTheLastSuffixTheMantissaGrows) {
    ExpectAll({{25 * PowerOfTen(23), "2500S"},
               {PowerOfTen(30), "1000000000S"},
               {BigInteger("123456789012345678901234567"), "123456.79S"},
               {-25 * PowerOfTen(23), "-2500S"}});
}

// A double holds fifteen significant digits, so the mantissa shows them and then zeros.
TEST(AbbrevationUtility, HugeMantissasShowFifteenSignificantDigits) {
    // The quotient has eighteen digits; the first fifteen round from 123456789012345|678 up to
    // 123456789012346, and three zeros fill the rest.
    ExpectAll({{BigInteger("123456789012345678") * PowerOfTen(21), "123456789012346000S"}});
}

// Counts past the range of a double still get the text a double would have shown.
TEST(AbbrevationUtility, CountsBeyondDoubleRangeStillHaveAText) {
    const std::string zeros365(365, '0');
    // 10^400 / 10^21 leaves a one and 379 zeros. In the third row 10^383 / 10^21 gives 362 zeros,
    // and the three digits rounded away make 365. Eighteen nines round up to 10^18, so the last
    // row has 18 + 362 = 380 zeros.
    ExpectAll(
        {{PowerOfTen(400), "1" + std::string(379, '0') + "S"},
         {-PowerOfTen(400), "-1" + std::string(379, '0') + "S"},
         {BigInteger("123456789012345678") * PowerOfTen(383), "123456789012346" + zeros365 + "S"},
         {BigInteger("999999999999999999") * PowerOfTen(383), "1" + std::string(380, '0') + "S"}});
}

TEST(AbbrevationUtility, TableIsSortedFromThousandToSextillion) {
    const auto& table = AbbrevationUtility::abbrevations();
    ASSERT_EQ(table.size(), 7u);
    EXPECT_EQ(table.begin()->first, PowerOfTen(3));
    EXPECT_EQ(table.begin()->second, "K");
    EXPECT_EQ(table.rbegin()->first, PowerOfTen(21));
    EXPECT_EQ(table.rbegin()->second, "S");
}

}  // namespace
}  // namespace game
