/*
 * Compares the printf_text conversions with std::to_chars and std::from_chars, which serve as the
 * reference. Writing is checked by running the same value, format and precision through both and
 * comparing the text. Reading is checked against a table as well as the standard call, including
 * the error code, the characters consumed and the untouched output on failure.
 */
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/FloatText.h"

namespace engine {
namespace {

std::string Standard(double value, std::chars_format format, int precision) {
    std::array<char, 64> text{};
    auto written = std::to_chars(text.data(), text.data() + text.size(), value, format, precision);
    return {text.data(), written.ptr};
}

std::string Printf(double value, std::chars_format format, int precision) {
    std::array<char, 64> text{};
    auto written =
        printf_text::ToChars(text.data(), text.data() + text.size(), value, format, precision);
    EXPECT_EQ(written.ec, std::errc{});
    return {text.data(), written.ptr};
}

// The browser build writes numbers the C library's way; a save or a label must read the same.
TEST(FloatTextTest, PrintfWritesWhatTheStandardCallWrites) {
    // The values cover the sign of zero, the largest float, floats widened to double, and a carry:
    // 9.999999999999999e22 in scientific format at precision 14 rounds up to 1.00000000000000e+23.
    const double values[] = {0.0,
                             -0.0,
                             1.0,
                             0.1,
                             123456.789,
                             1e21,
                             9.999999999999999e22,
                             1.5e-7,
                             3.4028234663852886e38,
                             float(0.1f),
                             float(2.5e-3f)};
    for (double value : values) {
        for (auto format : {std::chars_format::scientific, std::chars_format::general}) {
            // Precision counts digits after the point in scientific format but significant digits
            // in general format. At 6, 123456.789 gives 1.234568e+05 and 123457.
            for (int precision : {1, 6, 9, 14, 17}) {
                EXPECT_EQ(Printf(value, format, precision), Standard(value, format, precision))
                    << value << " at precision " << precision;
            }
        }
    }
}

TEST(FloatTextTest, PrintfRefusesATooSmallBuffer) {
    // 123456 needs six characters, so four cannot hold it.
    std::array<char, 4> text{};
    auto written = printf_text::ToChars(text.data(), text.data() + text.size(), 123456.0,
                                        std::chars_format::general, 9);
    EXPECT_EQ(written.ec, std::errc::value_too_large);
}

TEST(FloatTextTest, StrtofReadsWhatTheStandardCallReads) {
    struct Case {
        std::string text;
        std::errc error;
        std::size_t used;
    };
    // The parser must be as strict as from_chars: strtof itself would skip the leading space and
    // accept the plus sign. A number out of range still counts as consumed, so 1e39 uses 4
    // characters, while "-2.5e3," stops before the comma after 6.
    const Case cases[] = {{"0.1", std::errc{}, 3},
                          {"-2.5e3,", std::errc{}, 6},
                          {"1e39", std::errc::result_out_of_range, 4},
                          {"+1", std::errc::invalid_argument, 0},
                          {" 1", std::errc::invalid_argument, 0},
                          {"x", std::errc::invalid_argument, 0},
                          {"", std::errc::invalid_argument, 0}};
    for (const Case& c : cases) {
        // No case parses to 7, so a 7 afterwards shows that nothing was stored.
        float standard = 7, printf = 7;
        auto expected = std::from_chars(c.text.data(), c.text.data() + c.text.size(), standard);
        auto got = printf_text::FromChars(c.text.data(), c.text.data() + c.text.size(), printf);
        EXPECT_EQ(got.ec, c.error) << c.text;
        EXPECT_EQ(got.ec, expected.ec) << c.text;
        EXPECT_EQ(std::size_t(got.ptr - c.text.data()), c.used) << c.text;
        if (got.ec == std::errc{}) {
            EXPECT_EQ(printf, standard) << c.text;
        } else {
            EXPECT_EQ(printf, 7) << "a failed read leaves the value alone: " << c.text;
        }
    }
}

}  // namespace
}  // namespace engine
