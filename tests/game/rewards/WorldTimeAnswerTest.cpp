/*
 * Checks that a time text with an offset is turned into seconds since 1970, and that malformed
 * texts and answer bodies give no value instead of a wrong one.
 */
#include "game/rewards/WorldTimeAnswer.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// 2027-01-31T22:30:00Z, seconds since 1970.
constexpr std::int64_t kInstant = 1801434600;

TEST(WorldTimeAnswerTest, AnyOffsetNamesTheSameInstant) {
    // 00:30 on 1 February at +02:00 and 17:00 on 31 January at -05:30 are both 22:30 UTC;
    // fractions of a second are dropped.
    for (const char* text : {"2027-01-31T23:30:00.123456+01:00", "2027-02-01T00:30:00+02:00",
                             "2027-01-31T22:30:00Z", "2027-01-31T17:00:00.5-05:30"}) {
        EXPECT_EQ(ParseIsoInstant(text), kInstant) << text;
    }
}

TEST(WorldTimeAnswerTest, AnythingElseIsNoTime) {
    // Among these, 2027 is no leap year, and an offset needs two-digit hours and a colon.
    for (const char* text :
         {"2027-01-31T23:30:00", "2027-01-31 23:30:00+01:00", "2027-01-31T23:30:00+1:00",
          "2027-01-31T23:30:00+0100", "2027-02-29T10:00:00Z", "2027-01-31T24:00:00Z",
          "2027-01-31T23:30:00Z trailing", "2027-01-31T23:30:00+15:00", ""}) {
        EXPECT_EQ(ParseIsoInstant(text), std::nullopt) << text;
    }
    for (const char* body : {R"({"datetime": 1801434600})", R"(["2027-01-31T22:30:00Z"])",
                             R"({"datetime": "2027-01-31T22:30:00Z")"}) {
        EXPECT_EQ(WorldTimeInstant(body), std::nullopt) << body;
    }
    EXPECT_EQ(WorldTimeInstant(R"({"abbreviation": "CET", "datetime": "2027-01-31T22:30:00Z"})"),
              kInstant);
}

}  // namespace
}  // namespace game
