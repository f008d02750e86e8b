/*
 * Checks the conversion between BigInteger and its saved form, a sign number plus optional 32-bit
 * words, in both directions, and that malformed or oversized input is refused. Each record written
 * from the table is read back and must give the same number.
 */
#include "engine/serial/BigIntegerNrbf.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/serial/FormatError.h"

namespace engine::nrbf {
namespace {

struct Case {
    const char* value;
    std::int32_t sign;
    std::optional<std::vector<std::uint32_t>> bits;  // nullopt: "_bits" is null
};

TEST(BigIntegerNrbfTest, StoresSmallValuesInlineAndOthersAsWords) {
    // Small values sit in sign itself, without words. The lowest 32-bit integer goes out as words
    // all the same: sign -1 and 0x80000000. Words run from least to most significant, so
    // 4294967296, which is 2^32, becomes {0, 1}.
    const Case kCases[] = {
        {"0", 0, std::nullopt},
        {"-1", -1, std::nullopt},
        {"2147483647", 2147483647, std::nullopt},
        {"-2147483647", -2147483647, std::nullopt},
        {"-2147483648", -1, {{0x80000000u}}},
        {"2147483648", 1, {{0x80000000u}}},
        {"4294967296", 1, {{0, 1}}},
        {"-18446744073709551615", -1, {{0xFFFFFFFFu, 0xFFFFFFFFu}}},
    };
    for (const Case& c : kCases) {
        const BigIntegerRecord record = ToBigIntegerRecord(BigInteger(c.value));
        EXPECT_EQ(record.sign, c.sign) << c.value;
        EXPECT_EQ(record.bits, c.bits) << c.value;
        const auto bits = record.bits ? std::optional<std::span<const std::uint32_t>>(*record.bits)
                                      : std::nullopt;
        EXPECT_EQ(FromBigIntegerRecord(record.sign, bits), BigInteger(c.value));
    }
}

TEST(BigIntegerNrbfTest, ReadsUnnormalisedWordsAndRejectsNonsense) {
    // The most significant word is a superfluous zero, which reading must accept: 5 + 0 * 2^32 =
    // 5.
    const std::vector<std::uint32_t> words{5, 0};
    EXPECT_EQ(FromBigIntegerRecord(-1, words), -5);
    EXPECT_EQ(FromBigIntegerRecord(1, std::span<const std::uint32_t>()), 0);
    EXPECT_THROW(FromBigIntegerRecord(0, words), FormatError);
    EXPECT_THROW(BigIntegerFromNrbf(Value(7)), FormatError);
}

TEST(BigIntegerNrbfTest, NumbersWiderThanASaveHoldsAreRefusedBothWays) {
    // Every one of the permitted bits is set, so adding one needs a further bit.
    const BigInteger widest = (BigInteger(1) << kMaxBigIntegerBits) - 1;
    EXPECT_TRUE(FitsInSave(widest));
    EXPECT_TRUE(FitsInSave(-widest));
    EXPECT_EQ(ToBigIntegerRecord(widest).bits->size(), kMaxBigIntegerWords);
    EXPECT_FALSE(FitsInSave(widest + 1));
    EXPECT_THROW(ToBigIntegerRecord(-(widest + 1)), std::invalid_argument);

    const std::vector<std::uint32_t> words(kMaxBigIntegerWords + 1, 0);
    EXPECT_THROW(FromBigIntegerRecord(1, words), FormatError)
        << "even with leading zero words: the array's length is what costs";
}

}  // namespace
}  // namespace engine::nrbf
