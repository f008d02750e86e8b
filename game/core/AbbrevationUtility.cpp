#include "game/core/AbbrevationUtility.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "engine/core/FloatText.h"

namespace game {

namespace {

// A decimal number as its significant digits and the count of digits before the point.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int integerDigits = 0;
};

// A double shows at most fifteen significant digits, whatever the pattern asks for.
constexpr int kSignificantDigits = 15;
constexpr int kMaxDecimals = 2;

// Keeps the first `keep` digits, rounding the dropped part half away from zero.
void RoundToDigits(DecimalDigits& number, int keep) {
    if (keep < 0 || static_cast<std::size_t>(keep) >= number.digits.size()) {
        return;
    }
    const bool roundUp = number.digits[keep] >= '5';
    number.digits.resize(keep);
    if (!roundUp) {
        return;
    }
    for (auto digit = number.digits.rbegin(); digit != number.digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    number.digits.insert(number.digits.begin(), '1');
    ++number.integerDigits;
}

DecimalDigits DigitsOfDouble(double value) {
    // "d.dddddddddddddde+XX": exactly the significant digits a double shows.
    std::array<char, 32> text{};
    const auto written =
        engine::FloatToChars(text.data(), text.data() + text.size(), std::fabs(value),
                             std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view scientific(text.data(), written.ptr - text.data());
    const auto exponentAt = scientific.find('e');
    int exponent = 0;
    std::from_chars(scientific.data() + exponentAt + 1 + (scientific[exponentAt + 1] == '+'),
                    scientific.data() + scientific.size(), exponent);

    DecimalDigits number;
    number.negative = value < 0;
    number.digits.push_back(scientific[0]);
    number.digits.append(scientific.substr(2, exponentAt - 2));
    number.integerDigits = exponent + 1;
    return number;
}

// For counts too large for a double: the exact quotient by a power of ten, rounded the way
// a double would show it.
DecimalDigits DigitsOfQuotient(const engine::BigInteger& magnitude, bool negative, int powerOfTen) {
    DecimalDigits quotient;
    quotient.negative = negative;
    quotient.digits = magnitude.str();
    quotient.integerDigits = static_cast<int>(quotient.digits.size()) - powerOfTen;
    RoundToDigits(quotient, kSignificantDigits);
    return quotient;
}

// The "0.##" pattern: at least one integer digit, at most two decimals, no trailing zeros.
std::string FormatWithTwoDecimals(DecimalDigits number) {
    RoundToDigits(number, number.integerDigits + kMaxDecimals);
    const int digitCount = static_cast<int>(number.digits.size());
    std::string integerPart;
    std::string fraction;
    if (number.integerDigits > 0) {
        integerPart = number.digits.substr(0, std::min(number.integerDigits, digitCount));
        integerPart.append(std::max(0, number.integerDigits - digitCount), '0');
        if (number.integerDigits < digitCount) {
            fraction = number.digits.substr(number.integerDigits);
        }
    } else {
        integerPart = "0";
        fraction = std::string(-number.integerDigits, '0') + number.digits;
    }
    fraction.erase(fraction.find_last_not_of('0') + 1);
    std::string text = number.negative ? "-" : "";
    text += integerPart;
    if (!fraction.empty()) {
        text += "." + fraction;
    }
    return text;
}

int PowerOfTen(const engine::BigInteger& threshold) {
    return static_cast<int>(threshold.str().size()) - 1;
}

}  // namespace

const std::map<engine::BigInteger, std::string>& AbbrevationUtility::abbrevations() {
    static const std::map<engine::BigInteger, std::string> table = [] {
        const std::array<const char*, 7> suffixes{"K", "M", "B", "T", "Q", "Qu", "S"};
        std::map<engine::BigInteger, std::string> filled;
        engine::BigInteger threshold = 1;
        for (const char* suffix : suffixes) {
            threshold *= 1000;
            filled.emplace(threshold, suffix);
        }
        return filled;
    }();
    return table;
}

std::string AbbrevationUtility::AbbreviateNumber(const engine::BigInteger& number) {
    const engine::BigInteger magnitude = boost::multiprecision::abs(number);
    const auto& table = abbrevations();
    for (auto entry = table.rbegin(); entry != table.rend(); ++entry) {
        const auto& [threshold, suffix] = *entry;
        if (magnitude < threshold) {
            continue;
        }
        const double quotient = number.convert_to<double>() / threshold.convert_to<double>();
        const DecimalDigits digits =
            std::isfinite(quotient)
                ? DigitsOfDouble(quotient)
                : DigitsOfQuotient(magnitude, number < 0, PowerOfTen(threshold));
        return FormatWithTwoDecimals(digits) + suffix;
    }
    return number.str();
}

}  // namespace game
