#include "engine/serial/BigIntegerNrbf.h"

#include <gtest/gtest.h>

#include "engine/serial/FormatError.h"

namespace engine::nrbf {
namespace {

struct Case {
    const char* value;
    std::int32_t sign;
    std::vector<std::uint32_t> bits;  // empty: "_bits" is null
};

TEST(BigIntegerNrbfTest, StoresSmallValuesInlineAndOthersAsWords) {
    const Case kCases[] = {
        {"0", 0, {}},
        {"-1", -1, {}},
        {"2147483647", 2147483647, {}},
        {"-2147483647", -2147483647, {}},
        {"-2147483648", -1, {0x80000000u}},
        {"2147483648", 1, {0x80000000u}},
        {"4294967296", 1, {0, 1}},
        {"-18446744073709551615", -1, {0xFFFFFFFFu, 0xFFFFFFFFu}},
    };
    for (const Case& c : kCases) {
        const ObjectPtr object = BigIntegerToNrbf(BigInteger(c.value));
        EXPECT_EQ(std::get<std::int32_t>(*object->Find("_sign")), c.sign) << c.value;
        const Value& bits = *object->Find("_bits");
        if (c.bits.empty()) {
            EXPECT_TRUE(std::holds_alternative<Null>(bits)) << c.value;
        } else {
            EXPECT_EQ(std::get<UInt32ArrayPtr>(bits)->items, c.bits) << c.value;
        }
        EXPECT_EQ(BigIntegerFromNrbf(object), BigInteger(c.value));
    }
}

ObjectPtr Record(std::int32_t sign, Value bits) {
    auto object = std::make_shared<Object>(*BigIntegerToNrbf(0));
    object->members = {sign, std::move(bits)};
    return object;
}

TEST(BigIntegerNrbfTest, ReadsUnnormalisedWordsAndRejectsNonsense) {
    auto words = std::make_shared<UInt32Array>(UInt32Array{{5, 0}});
    EXPECT_EQ(BigIntegerFromNrbf(Record(-1, words)), -5);
    EXPECT_THROW(BigIntegerFromNrbf(Record(0, words)), FormatError);
    EXPECT_THROW(BigIntegerFromNrbf(Record(1, std::make_shared<const std::string>("x"))),
                 FormatError);
    EXPECT_THROW(BigIntegerFromNrbf(Value(7)), FormatError);
}

}  // namespace
}  // namespace engine::nrbf
