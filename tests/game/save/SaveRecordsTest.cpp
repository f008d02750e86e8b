/*
 * Pins down the rules for both seasons' save records: their first-run values, what survives a trip
 * through bytes or JSON, and what is refused. Most tests build a save, write it and read it back,
 * comparing whole records. A direct reader handles the usual layout and returns nothing for
 * another one, which the general reader then takes, so several tests check that the two agree.
 * Limits are tested on both sides of the edge, because a writer that allowed more than the reader
 * would make saves that cannot be loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/serial/BigIntegerNrbf.h"
#include "engine/serial/FormatError.h"
#include "engine/serial/NrbfReader.h"
#include "game/save/AnySave.h"
#include "game/save/SaveJsonError.h"
#include "game/save/SaveJsonText.h"
#include "game/save/Season2SaveJson.h"
#include "game/save/Season2SaveNrbf.h"
#include "game/save/Season3Reader.h"
#include "game/save/Season3SaveJson.h"
#include "game/save/Season3SaveNrbf.h"
#include "tests/game/save/SaveFixture.h"

namespace game {
namespace {

TEST(SaveRecordsTest, NewSeason3SaveHasFirstRunValues) {
    const Season3Save save = NewSeason3Save("Mine, Version=0.0.0.0");
    EXPECT_EQ(save.library, "Mine, Version=0.0.0.0");
    EXPECT_EQ(save.glimbos, 0);
    EXPECT_EQ(save.xp, 0);
    EXPECT_EQ(save.xpNeed, 100);
    EXPECT_EQ(save.level, 1);
    EXPECT_EQ(save.multiplier, 1);
    EXPECT_EQ(save.xp_multiplier, 1);
    EXPECT_EQ(save.set_language, "EN");
    EXPECT_TRUE(save.music && save.fxs && save.graphics);
    EXPECT_EQ(save.currentCostume, "");
    EXPECT_EQ(save.shopItemDatas, ShopItemList{});
    EXPECT_EQ(NewSeason3Save().library, kDefaultSaveLibrary);
}

TEST(SaveRecordsTest, NewSeason2SaveHasFirstRunValues) {
    const Season2Save save = NewSeason2Save();
    // The field count and the byte size below guard the layout: a member added or dropped changes
    // them.
    EXPECT_EQ(Season2Fields().size(), 52u);
    EXPECT_EQ(save.prestige, 1);
    EXPECT_EQ(save.rewardStreak, 1);
    EXPECT_EQ(save.xmasindex, 1);
    EXPECT_EQ(save.playtimerLvl, 1);
    EXPECT_EQ(save.timeNeed, 60);
    EXPECT_EQ(save.autoCosting, 500);
    EXPECT_EQ(save.IslandPrice, 10000);
    EXPECT_EQ(WriteSeason2(save).size(), 893u);
}

TEST(SaveRecordsTest, ALoadedFileKeepsItsLibraryName) {
    Season3Save save =
        NewSeason3Save("Tappolo, Version=1.2.0.0, Culture=neutral, PublicKeyToken=null");
    // The item puts a nested record and a filled list into the file, which a new save lacks.
    save.shopItemDatas->push_back(
        ShoppingItemSaveData{"AutoTapper", 1, 1000, -1, 650, false, false});
    const Season3Save loaded = ReadSeason3(WriteSeason3(save));
    EXPECT_EQ(loaded, save);
    EXPECT_EQ(WriteSeason3(loaded), WriteSeason3(save));

    Season2Save season2 = NewSeason2Save("Other, Version=9.9.9.9");
    // The greatest signed 32-bit value.
    season2.glimbos = 2147483647;
    EXPECT_EQ(ReadSeason2(WriteSeason2(season2)), season2);
}

TEST(SaveRecordsTest, ASeasonTwoFileIsNotASeasonThreeSave) {
    const auto bytes = WriteSeason2(NewSeason2Save());
    // Each season's reader must refuse the other's file rather than fill a record with wrong
    // members.
    EXPECT_THROW(ReadSeason3(bytes), engine::nrbf::FormatError);
    EXPECT_THROW(ReadSeason2(WriteSeason3(NewSeason3Save())), engine::nrbf::FormatError);
}

TEST(SaveRecordsTest, FloatsSurviveJsonWithSignAndNonFiniteValues) {
    Season3Save save;
    // The last two are negative NaNs with different bits; 1.401298e-45f is the smallest positive
    // float. A plain decimal text would lose the NaN bits.
    const float kValues[] = {-0.0f,
                             0.1f,
                             216.666672f,
                             1.401298e-45f,
                             INFINITY,
                             -INFINITY,
                             NAN,
                             std::bit_cast<float>(0xFFC00000u),
                             std::bit_cast<float>(0xFFFFFF00u)};
    for (float value : kValues) {
        save.shopItemDatas->push_back(ShoppingItemSaveData{"x", 0, 0, value, value, false, false});
    }
    const std::string text = FormatSaveJson(Season3ToJson(save));
    const Season3Save back = Season3FromJson(ParseSaveJson(text));
    ASSERT_EQ(back.shopItemDatas->size(), std::size(kValues));
    for (std::size_t i = 0; i < std::size(kValues); ++i) {
        const float got = (*back.shopItemDatas)[i]->ACTime;
        EXPECT_EQ(std::signbit(got), std::signbit(kValues[i])) << text;
        // Bits are compared because NaN differs from itself and -0.0f equals 0.0f, so a comparison
        // by value would fail on the one and miss a lost sign on the other.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(kValues[i]))
            << text;
    }
}

TEST(SaveRecordsTest, ListCapacityIsCheckedBeforeWriting) {
    Season3Save save;
    // Three entries do not fit a capacity of 2. A capacity above the count is fine, as the 300
    // below shows, and must come back as it was.
    save.shopItemDatas->resize(3);
    save.capacity = 2;
    EXPECT_THROW(WriteSeason3(save), std::invalid_argument);
    save.capacity = static_cast<std::int32_t>(engine::nrbf::kMaxArraySlots) + 1;
    EXPECT_THROW(WriteSeason3(save), std::invalid_argument);
    save.capacity = 300;
    EXPECT_EQ(ReadSeason3(WriteSeason3(save)).capacity, 300);

    // The reader counts every array against one budget: the list's slots and the words of
    // the numbers (2^40 takes two).
    save.glimbos = engine::BigInteger(1) << 40;
    // Two words plus kMaxArraySlots - 2 slots make exactly the budget, so this still loads. One
    // slot more, below, is over it, and the writer must refuse what the reader would.
    save.capacity = static_cast<std::int32_t>(engine::nrbf::kMaxArraySlots) - 2;
    const auto full = WriteSeason3(save);
    EXPECT_EQ(ReadSeason3(full), save);
    EXPECT_EQ(std::get<Season3Save>(ReadAnySave(full)), save) << "the general reader agrees";
    save.capacity = static_cast<std::int32_t>(engine::nrbf::kMaxArraySlots) - 1;
    EXPECT_THROW(WriteSeason3(save), std::invalid_argument);
}

TEST(SaveRecordsTest, GrownCapacityDoublesFromFour) {
    // The capacity is the first of 4, 8, 16, 32 that holds the count, so 5 items give 8 and 17
    // give 32; an empty list has none.
    const std::pair<std::size_t, std::int32_t> kCases[] = {{0, 0}, {1, 4},  {4, 4},
                                                           {5, 8}, {9, 16}, {17, 32}};
    for (const auto& [count, capacity] : kCases) {
        EXPECT_EQ(GrownListCapacity(count), capacity) << count;
    }
}

TEST(SaveRecordsTest, ARecordWithoutALibraryIsRefusedOnEveryPath) {
    // The root record is of a system class, so it names no library.
    const auto bytes = testing::ReadBytes(testing::HostileFixturePath("system-class-root.s2.dat"));
    // The plus turns each lambda into a plain function pointer; two lambdas have different types
    // and could not share one list.
    for (const auto& read : {+[](std::span<const std::byte> b) { ReadAnySave(b); },
                             +[](std::span<const std::byte> b) { ReadSeason2(b); }}) {
        // Caught by hand because the message matters too: a FormatError for some other reason must
        // not pass.
        try {
            read(bytes);
            ADD_FAILURE() << "read without error";
        } catch (const engine::nrbf::FormatError& error) {
            EXPECT_NE(std::string(error.what()).find("names no library"), std::string::npos)
                << error.what();
        }
    }
    // The writers and the JSON reader refuse an empty library name as well, so no such record can
    // be made from this side.
    EXPECT_THROW(WriteSeason3(NewSeason3Save("")), std::invalid_argument);
    EXPECT_THROW(WriteSeason2(NewSeason2Save("")), std::invalid_argument);
    auto json = Season2ToJson(NewSeason2Save());
    json["library"] = "";
    EXPECT_THROW(Season2FromJson(json), SaveJsonError);
}

TEST(SaveRecordsTest, AFileLaidOutOtherwiseIsLeftToTheGeneralReader) {
    Season3Save season3 = NewSeason3Save();
    season3.glimbos = 1234;
    Season2Save season2 = NewSeason2Save();
    season2.glimbos = 1234;
    auto bytes3 = WriteSeason3(season3);
    auto bytes2 = WriteSeason2(season2);
    // The direct readers expect the exact bytes of the usual header and give up on this one. The
    // file is still valid, so the full readers must return the same save.
    bytes3[5] = bytes2[5] = std::byte{7};  // the header's own id, which readers ignore
    EXPECT_EQ(Season3Reader::Read(bytes3), std::nullopt);
    EXPECT_EQ(ReadSeason2Directly(bytes2), std::nullopt);
    EXPECT_EQ(ReadSeason3(bytes3), season3);
    EXPECT_EQ(ReadSeason2(bytes2), season2);

    auto boolean = WriteSeason2(season2);
    // The last byte is the end record, so the member sits just before it; 2 is neither false nor
    // true.
    boolean[boolean.size() - 2] = std::byte{2};  // the last member, a Boolean
    EXPECT_EQ(ReadSeason2Directly(boolean), std::nullopt);
    auto unended = WriteSeason2(season2);
    // Without its end record the stream is incomplete, even though all the members are there.
    unended.pop_back();
    EXPECT_EQ(ReadSeason2Directly(unended), std::nullopt);
}

TEST(SaveRecordsTest, AGameLibraryNamedLikeTheNumericsOneIsWrittenOnce) {
    // The game's own class and the big numbers now share one library name, so the readers cannot
    // count on finding two separate library records.
    const Season3Save save = NewSeason3Save(std::string(engine::nrbf::kNumericsLibrary));
    const auto bytes = WriteSeason3(save);
    EXPECT_EQ(ReadSeason3(bytes), save);
    EXPECT_EQ(std::get<Season3Save>(ReadAnySave(bytes)), save) << "the general reader agrees";
    EXPECT_EQ(Season3Reader::Read(bytes), save) << "and so does the direct one";
}

TEST(SaveRecordsTest, NumbersAreBoundedAlikeInFilesAndJson) {
    // A one shifted by the limit, less one, sets all the allowed bits, so adding one needs a bit
    // more. The sign does not count towards the width, which is why -widest fits too.
    const engine::BigInteger widest =
        (engine::BigInteger(1) << engine::nrbf::kMaxBigIntegerBits) - 1;
    Season3Save save;
    save.glimbos = widest;
    save.xp = -widest;
    EXPECT_EQ(ReadSeason3(WriteSeason3(save)), save);
    EXPECT_EQ(Season3FromJson(Season3ToJson(save)), save);

    save.glimbos = widest + 1;
    EXPECT_THROW(WriteSeason3(save), std::invalid_argument);
    // Just over the limit on either side of zero, and then a text of a million digits, far past
    // it. The failure note prints the length, as the text itself would flood the log.
    for (const std::string& text :
         {(widest + 1).str(), "-" + (widest + 1).str(), std::string(1000000, '7')}) {
        auto json = Season3ToJson(NewSeason3Save());
        json["glimbos"] = text;
        EXPECT_THROW(Season3FromJson(json), SaveJsonError) << text.size() << " digits";
    }
}

}  // namespace
}  // namespace game
