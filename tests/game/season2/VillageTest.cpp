#include <string>

#include "engine/audio/Mixer.h"
#include "tests/game/season2/Season2Session.h"

namespace game {
namespace {

const std::string kPrices = "print prices:0\nprint prices:1\nprint prices:2\nprint prices:3\n";

std::string Prices(int farm, int house, int flat, int island) {
    return "prices:0: " + std::to_string(farm) + "\nprices:1: " + std::to_string(house) +
           "\nprices:2: " + std::to_string(flat) + "\nprices:3: " + std::to_string(island) + "\n";
}

class VillageTest : public testing::Season2Session {};

// Two prestige steps are two frames of the village, each raising every price by 2,000.
TEST_F(VillageTest, APrestigeRiseFromOneToThreeRaisesEachPriceBy4000OverTwoFrames) {
    SeedSeason2([](Season2Save& save) { save.prestige = 3; });
    Launch(1, Game());
    Run("scene villageSE2\n");
    EXPECT_EQ(Run("frames 1\n" + kPrices), Prices(7000, 5000, 4000, 12000));
    EXPECT_EQ(Run("frames 1\n" + kPrices), Prices(9000, 7000, 6000, 14000));
    EXPECT_EQ(Run("frames 3\n" + kPrices + "var s2:prevLevel\n"),
              Prices(9000, 7000, 6000, 14000) + "s2:prevLevel: 3\n");
}

// Buildings bought stay bought in the file; a building too dear is refused; the prestige
// then clears the village, raises the prestige and lands back in the season-2 main scene.
TEST_F(VillageTest, PurchasesAndThePrestigeSurviveARestart) {
    SeedSeason2([](Season2Save& save) { save.glimbos = 9000; });
    EXPECT_EQ(PlayRun("scene villageSE2\ntap Bfarm\ntap Bisland\ntap Bhouse\nframes 1\n"
                      "print glimbos\nactive Bfarm\nactive farm\nactive island\n"),
              "glimbos: GLIMBOS: 1000\nBfarm: false\nfarm: true\nisland: false\n");

    SeedSeason2([this](Season2Save& save) {
        save = ReadSeason2(engine::AtomicFile::Read(dataDir_ / "tappolo_standard_season2.dat"));
        save.glimbos += 12000;
    });
    EXPECT_EQ(PlayRun("frames 2\nvar s2:bFarm\nvar s2:bHouse\nvar s2:bFlat\nscene villageSE2\n"
                      "frames 1\nactive Bfarm\nactive Bhouse\ntap Bflat\ntap Bisland\nframes 1\n"
                      "tap prestigeIt\nkey escape\nframes 1\nactive prpanel\n"
                      "tap prestigeIt\ntap yes\nwait 4.5\n"),
              "s2:bFarm: true\ns2:bHouse: true\ns2:bFlat: false\nBfarm: false\nBhouse: false\n"
              "prpanel: false\n");

    EXPECT_EQ(PlayRun("frames 2\nvar s2:prestige\nvar s2:bFarm\nvar s2:bIsland\nvar s2:glimbos\n"
                      "scene villageSE2\nframes 2\nactive Bfarm\nprint prices:0\n"),
              "s2:prestige: 2\ns2:bFarm: false\ns2:bIsland: false\ns2:glimbos: 1000\n"
              "Bfarm: true\nprices:0: 7000\n");
}

// The ending sweeps the mixer's filters, resets the shop and goes back to the main scene,
// which sounds as before.
TEST_F(VillageTest, TheFourSecondEndingSweepsTheFiltersAndResetsTheShop) {
    SeedSeason2([](Season2Save& save) {
        save.bFarm = save.bHouse = save.bFlat = save.bIsland = true;
        save.doubleBought = true;
        save.doubleLevel = 4;
        save.costDouble = 9000;
    });
    Launch(1, Game());
    Run("scene villageSE2\ntap prestigeIt\ntap yes\nwait 2\n");
    float highpass = 0, lowpass = 0;
    engine::Mixer().GetFloat("highpass", highpass);
    engine::Mixer().GetFloat("lowpass", lowpass);
    EXPECT_GT(highpass, 10.5f);
    EXPECT_LT(lowpass, 21900.0f);
    EXPECT_EQ(Run("active endingScreen\nvar s2:doubleBought\nvar s2:doubleLevel\n"
                  "var s2:costDouble\nvar s2:prestige\n"),
              "endingScreen: true\ns2:doubleBought: false\ns2:doubleLevel: 0\n"
              "s2:costDouble: 1000\ns2:prestige: 1\n");
    Run("wait 2.2\n");
    EXPECT_EQ(engine::SceneManager::ActiveScene(), kSeason2Main);
    EXPECT_EQ(Run("var s2:prestige\n"), "s2:prestige: 2\n");
    engine::Mixer().GetFloat("highpass", highpass);
    engine::Mixer().GetFloat("lowpass", lowpass);
    EXPECT_EQ(highpass, 10) << "the main scene is heard unfiltered again";
    EXPECT_EQ(lowpass, 22000);
}

}  // namespace
}  // namespace game
