/*
 * One table drives the whole test: each row gives a language, a count and the form that count must
 * select.
 */
#include <gtest/gtest.h>

#include "game/lang/PluralForm.h"

namespace game {
namespace {

TEST(PluralFormTest, EachLanguageCountsWithItsOwnForms) {
    struct Case {
        const char* language;
        long count;
        const char* form;
    };
    // SL goes by the end of the number, so 101 is "one" again while 111 is not, and the sign is
    // ignored: -2 counts as "two".
    const Case cases[] = {
        {"SL", 1, "one"}, {"SL", 2, "two"},  {"SL", 3, "few"},   {"SL", 4, "few"},
        {"SL", 5, ""},    {"SL", 0, ""},     {"SL", 101, "one"}, {"SL", 102, "two"},
        {"SL", 111, ""},  {"SL", -2, "two"}, {"RU", 1, "one"},   {"RU", 21, "one"},
        {"RU", 11, ""},   {"RU", 3, "few"},  {"RU", 12, ""},     {"RU", 5, ""},
        {"EN", 1, "one"}, {"EN", 0, ""},     {"EN", 2, ""},      {"PT", 1, "one"},
        {"SL", 1001, ""},  // shown as "1K": the plain plural
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PluralForm(c.language, c.count), c.form) << c.language << " " << c.count;
    }
}

}  // namespace
}  // namespace game
