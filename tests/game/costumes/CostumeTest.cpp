/*
 * Drives the running game with play scripts to check how costumes are worn, taken off, listed and
 * unlocked. A test seeds the save, launches, taps entries named "Costume:" plus the costume's id,
 * and judges the outcome by the script's printed lines, the save read back or the scene objects.
 * TearDown followed by another launch stands for a restart, so whatever must survive has to come
 * through the save. Tests of the list's layout replace listedCostumes and call SetupDisplay to
 * build it again. The holiday gift tests set the date before loading the scene, because the offer
 * depends on it.
 */
#include <algorithm>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/driver/PlayScript.h"
#include "engine/ui/Label.h"
#include "game/costumes/Costume.h"
#include "game/costumes/CustomeInventory.h"
#include "game/lang/AppLanguage.h"
#include "tests/game/LiveSession.h"

namespace game {
namespace {

class CostumeTest : public testing::LiveSession {
  protected:
    // A save without displayedWelcome is greeted with a welcome notification; marking it as shown
    // keeps that out of these tests.
    void SetUp() override {
        LiveSession::SetUp();
        SeedSave([](Season3Save& save) { save.displayedWelcome = true; });
    }

    // Launches from the save as it stands, so any seeding has to come first. The fixed date lies
    // before 5 December, when the holiday gift goes on offer.
    void OpenInventory() {
        Launch();
        Run("date 2026-11-20\nwait 0.5\ntap OpenMenu:inventory\nwait 1\n");
    }

    // Gives one "name: true" or "name: false" line for each object, hat before glasses, and the
    // expected strings must match both the order and the newlines.
    std::string Dressed() { return Run("active costumeHat\nactive costumeGlasses\n"); }

    static engine::GameObject* Entry(const std::string& costume) {
        return engine::PlayScript::Find("Costume:" + costume, true);
    }

    // Looks at direct children of the list only, not at what the rows hold. Children being
    // destroyed are left out, as rows from before a SetupDisplay may still hang there beside the
    // new ones.
    static int Tagged(const std::string& tag) {
        int count = 0;
        for (engine::GameObject* child :
             engine::PlayScript::Find("itemRowsTransform", true)->children()) {
            count += child->tag == tag && !child->destroying();
        }
        return count;
    }
};

// Wearing shows both in the scene and in the save. The second tap on the same entry has to undo
// both, leaving currentCostume empty and costumeEquipped false.
TEST_F(CostumeTest, ACostumeIsWornKeptAcrossARestartAndTakenOffByASecondTap) {
    OpenInventory();
    Run("tap Costume:mr_glimbo\nframes 2\n");
    EXPECT_EQ(Dressed(), "costumeHat: true\ncostumeGlasses: true\n");
    EXPECT_EQ(ReadSave().currentCostume, "mr_glimbo");

    TearDown();  // the player quits and comes back
    OpenInventory();
    EXPECT_EQ(Dressed(), "costumeHat: true\ncostumeGlasses: true\n");
    EXPECT_EQ(Run("active equippedUI\n"), "equippedUI: true\n");

    Run("tap Costume:mr_glimbo\nframes 2\n");
    EXPECT_EQ(Dressed(), "costumeHat: false\ncostumeGlasses: false\n");
    Season3Save save = ReadSave();
    EXPECT_EQ(save.currentCostume, "");
    EXPECT_FALSE(save.costumeEquipped);
}

TEST_F(CostumeTest, EachCostumeShowsOnlyThePicturesItHas) {
    OpenInventory();
    const struct {
        const char* costume;
        const char* dressed;
    } cases[] = {
        {"cool_glimbo", "costumeHat: false\ncostumeGlasses: true\n"},
        {"coconut_hat", "costumeHat: true\ncostumeGlasses: false\n"},
        {"pirate_glimbo", "costumeHat: true\ncostumeGlasses: true\n"},
    };
    // Nothing is taken off between the cases, so each tap also has to replace the costume before
    // it: after cool_glimbo, coconut_hat must hide the glasses as well as show its hat.
    for (const auto& wearing : cases) {
        Run("tap Costume:" + std::string(wearing.costume) + "\nframes 2\n");
        EXPECT_EQ(Dressed(), wearing.dressed) << wearing.costume;
    }
    engine::GameObject* coconut = Entry("coconut_hat");
    ASSERT_NE(coconut, nullptr);
    EXPECT_EQ(coconut->Find("customeName")->GetComponent<engine::Label>()->text, "coconut hat");
}

// The highest point of what is drawn under `object`.
float TopOf(const engine::GameObject& object) {
    // Starts far below the scene so that the first part visited replaces it; with nothing to visit
    // the result stays at -1e9.
    float top = -1e9f;
    object.VisitSubtree(true, [&](const engine::GameObject& part) {
        // The bounds are a lowest corner and a size, so a part with min.y 120 and height 30 has
        // its top at 150.
        const engine::RectTransform::Bounds bounds = part.rect().WorldBounds();
        top = std::max(top, bounds.min.y + bounds.size.y);
    });
    return top;
}

// Two hats compete for one head: hatObject, which equippedSEShat turns on, and costumeHat. The
// costume's hat wins while it is worn, and the other returns once it is taken off.
TEST_F(CostumeTest, TheGlimboWearsOneHatAtATimeTheCostumesFirstAndNeverOverTheLevel) {
    SeedSave([](Season3Save& save) {
        save.displayedWelcome = true;
        save.equippedSEShat = true;
    });
    OpenInventory();
    const std::string hats = "active hatObject\nactive costumeHat\n";
    EXPECT_EQ(Run(hats), "hatObject: true\ncostumeHat: false\n");
    // The lower edge of the level text is the ceiling that the top of either hat has to stay
    // under.
    const float level = engine::PlayScript::Find("levelText", true)->rect().WorldBounds().min.y;
    EXPECT_LT(TopOf(*engine::PlayScript::Find("hatObject", true)), level);
    // Only costumes with a hat belong in this list, since each must turn costumeHat on;
    // cool_glimbo, which has just glasses, would fail here.
    for (const char* costume :
         {"mr_glimbo", "coconut_hat", "party_glimbo", "wizard_glimbo", "pirate_glimbo"}) {
        SCOPED_TRACE(costume);
        Run(std::string("tap Costume:") + costume + "\nframes 2\n");
        EXPECT_EQ(Run(hats), "hatObject: false\ncostumeHat: true\n");
        EXPECT_LT(TopOf(*engine::PlayScript::Find("costumeHat", true)), level);
        Run(std::string("tap Costume:") + costume + "\nframes 2\n");
        EXPECT_EQ(Run(hats), "hatObject: true\ncostumeHat: false\n") << "taken off";
    }
    Run("tap Costume:party_glimbo\nframes 2\n");
    TearDown();  // back with the costume on: its hat from the start, never both
    Launch();
    // The check comes before Frame(), so frame 0 is the scene as Launch left it. A hat that does
    // not exist yet counts as not shown, but one visible in a single frame of the thirty fails.
    for (int frame = 0; frame < 30; ++frame) {
        const engine::GameObject* seasonHat = engine::PlayScript::Find("hatObject", true);
        EXPECT_FALSE(seasonHat && seasonHat->activeInHierarchy()) << "frame " << frame;
        Frame();
    }
    EXPECT_EQ(Run(hats), "hatObject: false\ncostumeHat: true\n");
}

TEST_F(CostumeTest, TheLockedFestiveCostumeDoesNothing) {
    OpenInventory();
    Run("tap Costume:festive_glimbo\nframes 2\n");
    EXPECT_EQ(Dressed(), "costumeHat: false\ncostumeGlasses: false\n");
    // No costume worn prints as the name, a colon and a space with nothing after it.
    EXPECT_EQ(Run("var currentCostume\n"), "currentCostume: \n");
}

// The row count is the owned costumes divided by three, rounded up, plus one row for the locked
// costume: 7 owned give 3 rows, and the festive one makes 4.
TEST_F(CostumeTest, OwnedCostumesComeInRowsOfThreeFilledOutWithEmptySlots) {
    OpenInventory();
    // Seven owned costumes: rows of 3, 3 and 1 with two fillers; the festive one after the caption.
    EXPECT_EQ(Tagged("ItemRow"), 4);
    EXPECT_EQ(Tagged("NotUnlockedText"), 1);

    CustomeInventory& inventory = *CustomeInventory::Instance();
    // Four owned and none locked give rows of 3 and 1, so nerd_glimbo opens the second row and two
    // empty slots fill it up to three children.
    inventory.listedCostumes = {"mr_glimbo", "coconut_hat", "cool_glimbo", "nerd_glimbo"};
    inventory.SetupDisplay();
    Run("frames 2\n");
    EXPECT_EQ(Tagged("ItemRow"), 2);
    EXPECT_EQ(Tagged("NotUnlockedText"), 0) << "no caption with nothing locked";
    engine::GameObject* lastRow = Entry("nerd_glimbo")->parent();
    ASSERT_EQ(lastRow->children().size(), 3u);
    EXPECT_EQ(lastRow->children()[1]->tag, "EmptySlot");
    EXPECT_EQ(lastRow->children()[2]->rect().sizeDelta.x, 100);
}

// An owned costume not worn invites a tap; the worn one and a locked one do not. The names
// share one size, the one the longest needs, in every language.
TEST_F(CostumeTest, OwnedCostumesInviteATapAndAllNamesShareOneSize) {
    auto invited = [](const std::string& costume) {
        return Entry(costume)->Find("tapToWear")->activeSelf();
    };
    for (const char* code : AppLanguage::kCodes) {
        SCOPED_TRACE(code);
        SeedSave([code](Season3Save& save) {
            save.displayedWelcome = true;
            save.set_language = code;
        });
        OpenInventory();
        EXPECT_TRUE(invited("mr_glimbo"));
        EXPECT_FALSE(invited("festive_glimbo"));
        Run("tap Costume:mr_glimbo\nframes 2\n");
        EXPECT_FALSE(invited("mr_glimbo"));
        EXPECT_TRUE(invited("nerd_glimbo"));
        // The set keeps distinct sizes, so a single element means that all names agree. An empty
        // list would give 0 and fail too.
        std::set<int> sizes;
        for (const auto& entry : CustomeInventory::Instance()->costumes) {
            sizes.insert(entry->customeName->shownFontSize());
        }
        EXPECT_EQ(sizes.size(), 1u);
        // Ends this language's session so that the next pass seeds and launches afresh.
        TearDown();
    }
}

// An id without a costume behind it must not stop SetupDisplay: of the two listed, one entry is
// built.
TEST_F(CostumeTest, AMissingCostumeIsSkipped) {
    OpenInventory();
    CustomeInventory& inventory = *CustomeInventory::Instance();
    inventory.listedCostumes = {"mr_glimbo", "no_such_hat"};
    inventory.SetupDisplay();
    Run("frames 2\n");
    EXPECT_EQ(inventory.costumes.size(), 1u);
}

class HolidayGiftTest : public testing::LiveSession {};

TEST_F(HolidayGiftTest, TheGiftIsOnOfferFromTheFifthToTheEndOfDecember) {
    SeedSave([](Season3Save& save) { save.displayedWelcome = true; });
    Launch();
    // The dates sit on both sides of each end of the offer. Only the first entry spells out
    // std::pair, because the element type is deduced from it and the braced ones convert to it.
    for (const auto& [date, shown] : {std::pair{"2026-12-04", false},
                                      {"2026-12-05", true},
                                      {"2026-12-31", true},
                                      {"2027-01-01", false}}) {
        // The scene is loaded again after every change of date, within one launch, so the offer is
        // decided anew for that day.
        EXPECT_EQ(Run("date " + std::string(date) +
                      "\nscene SES3\nwait 0.5\n"
                      "active OpenGift:festive_hat\n"),
                  std::string("OpenGift:festive_hat: ") + (shown ? "true\n" : "false\n"))
            << date;
    }
}

// The claim is kept in the save as claimedHolidayGift. After the restart the date is 25 December,
// still within the offer, so it is the claim and not the calendar that hides the gift.
TEST_F(HolidayGiftTest, OpeningItUnlocksTheFestiveCostumeOncePerSave) {
    SeedSave([](Season3Save& save) { save.displayedWelcome = true; });
    Launch();
    Run("date 2026-12-24\nscene SES3\nwait 0.5\ntap OpenGift:festive_hat\nwait 0.5\n");
    EXPECT_EQ(Run("active OpenGift:festive_hat\nprint notificationMSG\n"),
              "OpenGift:festive_hat: false\nnotificationMSG: New costume unlocked!\n");
    EXPECT_TRUE(ReadSave().claimedHolidayGift);

    // The same tap does nothing while the costume is locked, so wearing it here proves the unlock.
    Run("tap OpenMenu:inventory\nwait 1\ntap Costume:festive_glimbo\nframes 2\n");
    EXPECT_EQ(Run("var currentCostume\n"), "currentCostume: festive_glimbo\n");

    TearDown();
    Launch();
    EXPECT_EQ(Run("date 2026-12-25\nscene SES3\nwait 0.5\nactive OpenGift:festive_hat\n"),
              "OpenGift:festive_hat: false\n");
}

}  // namespace
}  // namespace game
