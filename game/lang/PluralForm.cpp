/*
 * Picks a plural form from the last digits of the count, by rules that differ per language; the
 * sign is ignored.
 */
#include "game/lang/PluralForm.h"

namespace game {
namespace {

std::string Slovenian(int n) {
    // 101 gives "one", but 11 gives the plain plural.
    switch (n % 100) {
        case 1:
            return "one";
        case 2:
            return "two";
        case 3:
        case 4:
            return "few";
        default:
            return "";
    }
}

std::string Russian(int n) {
    // The teens are exceptions: 21 is "one" and 22 "few", while 11 and 12 are plain.
    const int tens = n % 100;
    if (n % 10 == 1 && tens != 11) {
        return "one";
    }
    if (n % 10 >= 2 && n % 10 <= 4 && (tens < 12 || tens > 14)) {
        return "few";
    }
    return "";
}

}  // namespace

std::string PluralForm(const std::string& language, const engine::BigInteger& count) {
    const engine::BigInteger size = count < 0 ? engine::BigInteger(-count) : count;
    // This bound also ensures that the count fits an int.
    if (size >= 1000) {
        return "";
    }
    const int n = size.convert_to<int>();
    if (language == "SL") {
        return Slovenian(n);
    }
    if (language == "RU") {
        return Russian(n);
    }
    return n == 1 ? "one" : "";
}

}  // namespace game
