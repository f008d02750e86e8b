/*
 * Fails when a language file has no text for a key in use. One test gathers keys without a running
 * game, from a fixed list, the shop, the service ids and the costume file; the other launches the
 * game and reads the labels registered in the live scene. Both pass their list to one helper that
 * looks up each key in each language, so a failure names the language and the key.
 */
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/Paths.h"
#include "game/core/LowerCase.h"
#include "game/costumes/CostumeItems.h"
#include "game/lang/AppLanguage.h"
#include "game/lang/LANGTextUIs.h"
#include "game/scenes/art/CostumePictures.h"
#include "game/services/GameServiceIds.h"
#include "game/shop/ShopCatalog.h"
#include "tests/game/LiveSession.h"

namespace game {
namespace {

// Every key the code looks up by name, and the keys of the main scene's labels.
const char* const kKeys[] = {
    // tap loop, shop and notifications
    "level", "level max", "not enough", "loading", "glimbotv", "notload", "newunlock", "loginerr",
    "saveunreadable", "saverestored", "saveleftalone", "savefailed", "savefailednone",
    // settings switches: their notifications and their captions
    "music on", "music off", "sounds on", "sounds off", "graphics on", "graphics off", "music: on",
    "music: off", "sounds: on", "sounds: off", "graphics: on", "graphics: off",
    // loading screens, cooling cabinets, exclamations and counted glimbos
    "loading game", "going home", "back in", "exclamation", "glimbos#one", "glimbos#two",
    "glimbos#few",
    // mini-games
    "glimbos", "you win", "too bad", "you lost", "draw", "swipe", "stop", "prize", "time left",
    // facts
    "fact1", "fact2", "fact3", "fact4", "fact5", "fact6", "fact7", "fact8", "fact9", "fact10",
    // main-scene labels
    "shop", "settings", "inventory", "power-ups", "gameplay", "music", "sounds", "graphics",
    "language", "sign in", "rate", "more games", "news", "newsoffline", "notunlocked",
    "family title", "family notice",
    // blackjack labels
    "dealer", "you", "place bet", "stake", "rules", "rules line", "rules sheet", "close",
    // game services, the video and the promotion card
    "already logged in", "achievements", "leaderboard", "unlocked", "locked", "best",
    "no score yet", "glimbo tv", "reward in", "reward ready", "promo other game", "promo social",
    "promo classic", "play", "follow"};

// Reads the real costume file, so a costume added there is checked without a change here.
std::vector<CostumeItem> CostumesOnOffer() {
    return LoadCostumeItems(engine::Paths::AssetsDir() / "costumes" / "costumes.json",
                            kit::CostumePicture)
        .items;
}

std::vector<std::string> KeysTheCodeAsksFor() {
    std::vector<std::string> keys(std::begin(kKeys), std::end(kKeys));
    // Item names are lower-cased to match the spelling of the keys in the fixed list.
    for (const ShoppingItem* item : ShopCatalog::Items()) {
        keys.push_back(LowerCase(item->itemName));  // shop titles and cabinet marquees
    }
    for (const std::string& name : GameServiceIds::Names()) {
        keys.push_back(name);  // the platform screens' titles
        // An achievement needs two texts, its title and a description under the same name followed
        // by " desc".
        if (name.starts_with("achievement_")) {
            keys.push_back(name + " desc");
        }
    }
    for (const CostumeItem& costume : CostumesOnOffer()) {
        std::string name = costume.costumeName;
        // Costume names are written with underscores but looked up with spaces: "a_b" becomes the
        // key "a b".
        std::replace(name.begin(), name.end(), '_', ' ');
        keys.push_back(name);
    }
    return keys;
}

void ExpectInEveryLanguage(const std::vector<std::string>& keys) {
    for (const char* code : AppLanguage::kCodes) {
        auto asset = LanguageAsset::Load(engine::Paths::AssetsDir() / "lang" /
                                         (std::string(code) + ".json"));
        // A missing file ends this helper at once, as there is nothing to look up in. A missing
        // key only marks the test failed, so one run lists the gaps of the languages it reaches.
        ASSERT_TRUE(asset) << code;
        for (const std::string& key : keys) {
            EXPECT_TRUE(asset->Find(key)) << code << " has no text for \"" << key << "\"";
        }
    }
}

TEST(TextKeysTest, EveryKeyTheCodeAsksForHasATextInEveryLanguage) {
    // This test launches no game, so the catalogue is loaded here, before its items are read for
    // keys.
    ShopCatalog::Reload();
    ExpectInEveryLanguage(KeysTheCodeAsksFor());
}

class SceneTextKeysTest : public testing::LiveSession {};

TEST_F(SceneTextKeysTest, EveryLabelTheMainSceneRegistersHasATextInEveryLanguage) {
    Launch();
    // Gives the main scene a moment to start before its registered labels are read.
    Run("wait 0.2\n");
    ASSERT_TRUE(LANGTextUIs::Instance());
    std::vector<std::string> keys;
    for (const TextUIs& entry : LANGTextUIs::Instance()->textUIs) {
        keys.push_back(LowerCase(entry.key));
    }
    // With no labels registered the lookups below would pass without checking anything.
    ASSERT_FALSE(keys.empty());
    ExpectInEveryLanguage(keys);
}

}  // namespace
}  // namespace game
