/*
 * Sells the season-2 goods and keeps their labels, shades and caps in line with the run's record.
 * Start loads the save before it copies anything out of it; Update then runs the steps, here and
 * in the live events, in a fixed order each frame. The buy methods pass references to a good's
 * price and level to Buy, which charges the balance, raises both and asks for a save. Purchases
 * refresh no labels themselves: the steps of the next Update read the new levels and follow.
 */
#include "game/season2/shopmanager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/audio/AudioInstancer.h"
#include "game/lang/AppLanguage.h"
#include "game/season2/Season2Counters.h"
#include "game/season2/gamemangerscript.h"
#include "game/season2/pwManager.h"
#include "game/season2/savemoney.h"
#include "game/services/UIScript.h"

namespace game {
namespace {

using season2levels::Good;
using season2levels::kMaxLevel;

// A reference, so Buy and BuyDisco subtract from the live counter itself.
std::int32_t& Balance() {
    return gamemangerscript::glimboClicks;
}

std::string Say(const std::string& key) {
    return AppLanguage::GetLanguageKeyString(key);
}

// The number follows the translated text directly, so any space between them has to be part of the
// language string.
std::string Cost(std::int32_t price) {
    return Say("s2 cost") + std::to_string(price);
}

std::string Level(std::int32_t level) {
    return Say("s2 lvl") + std::to_string(level);
}

void Unlock(void (UIScript::*unlock)()) {
    if (UIScript* ui = UIScript::Instance()) {
        (ui->*unlock)();
    }
}

}  // namespace

void shopmanager::Start() {
    // Comes first because the lines below copy katanacost, katanaLevel and boughtAuto out of the
    // loaded record.
    if (savemoney* saver = savemoney::Instance()) {
        saver->LoadSave();
    }
    discocost = kDiscoPrice;
    SetLabel(cost, "katana", Cost(katanacost));
    // One below the loaded level, so the first frame counts as a level change. The cut this takes
    // from katanaEvent is then overwritten by the first draw in StepKatanaOffer.
    oldkatanaLevel = katanaLevel - 1;
    autoclicker = boughtAuto;
    boomEvent = float(engine::Random::Range(80, 150));
    if (engine::Slider* slider = Required(boomSlider, "boomSlider")) {
        // The bar chases the tap count and lags behind it, so its end lies a little below the
        // goal: 100 clicks needed give a maximum of 98.5.
        slider->maxValue = float(boomClicksNeeded) - 1.5f;
    }
    StartEvents();
}

// The order carries data. StepKatanaParameters sets the bounds that StepKatanaOffer draws from,
// StepMute runs before StepDisco so that a running party has the last word on the volumes, and a
// boom won in StepBoomEvent is paid by StepBoomWin in the next frame.
void shopmanager::Update() {
    StepChristmas();
    if (boomBought) {
        // StepBoomEvent adds the frame time as well, so for an owned boom the timer gains two
        // seconds per second: a boomEvent of 100 is reached after about 50.
        boomTimer += engine::Time::deltaTime();
    }
    CountKatanaLevelChange();
    StepBoomWin();
    StepKatanaButton();
    StepKatanaParameters();
    StepKatanaOffer();
    StepLabels();
    StepAutoClicker();
    StepMute();
    StepDoubleCap();
    StepDisco();
    StepBoomParameters();
    StepBoomEvent();
    StepPower();
    StepBank();
    StepWheel();
    StepPlanes();
}

// Gives false for an unknown good. The two maps point at the live record, so building them once is
// enough, but they need the same keys: kLevels.at throws for a good that has only a price.
bool shopmanager::Affords(const std::string& good) const {
    static const std::map<std::string, std::int32_t*> kPrices = {
        {"auto", &costAuto},   {"double", &costDouble}, {"katana", &katanacost},
        {"boom", &boomCost},   {"power", &powerCost},   {"bank", &bankCost},
        {"plane", &planeCost},
    };
    // Disco has no level. Once owned it stays affordable, since its button is then a free switch
    // and must not be greyed.
    if (good == "disco") {
        return discoBought || Balance() >= discocost;
    }
    static const std::map<std::string, std::int32_t*> kLevels = {
        {"auto", &autoLevel},   {"double", &levelDouble}, {"katana", &katanaLevel},
        {"boom", &boomLevel},   {"power", &powerLevel},   {"bank", &bankLevel},
        {"plane", &planeLevel},
    };
    const auto price = kPrices.find(good);
    return price != kPrices.end() && *kLevels.at(good) < kMaxLevel && Balance() >= *price->second;
}

// The live balance, not last frame's copy: two presses in one frame must not overdraw it.
bool shopmanager::Buy(const Upgrade& upgrade) {
    // The max flag is set by the frame's steps, not here. A null one means that the caller has to
    // enforce the cap, as buyKatana does.
    if (Balance() < upgrade.price || (upgrade.maxed && *upgrade.maxed)) {
        PlaySound("error");
        return false;
    }
    ++upgrade.level;
    if (upgrade.bought) {
        *upgrade.bought = true;
    }
    PlaySold();
    // Charge before raising: price refers to the record, so the other order would take the next
    // level's price. With 12'000 and a price of 10'000 the balance drops to 2'000, and then the
    // price goes up.
    Balance() -= upgrade.price;
    upgrade.price = season2levels::RaisedPrice(upgrade.good, upgrade.price, upgrade.level);
    state::AskSeason2Save();
    return true;
}

// Draws from Random::Effects(), as the disco sounds and plane positions do, apart from the draws
// for waits and prizes.
void shopmanager::PlaySold() const {
    PlaySound(engine::Random::Effects().Range(0, 2) == 0 ? "monkey" : "monkey2");
    PlaySound("buy");
}

// The OR keeps a running clicker on when a purchase fails. Buy has to stand on the left: on the
// right it would be skipped while the clicker runs, and no further level could be bought.
void shopmanager::buyAuto() {
    // Bought now, it taps from now, not only from the next visit.
    autoclicker =
        Buy({Good::Auto, costAuto, autoLevel, &boughtAuto, &autoClickboughtmax}) || autoclicker;
}

void shopmanager::buyDouble() {
    Buy({Good::Double, costDouble, levelDouble, &boughtdouble, &autoboughtmax});
}

void shopmanager::buyKatana() {
    // No max flag here: past level 9 an affordable press does nothing at all.
    if (Balance() >= katanacost && katanaLevel > 9) {
        // At the cap StepKatanaLabels sets the price to 0, so without this return Buy, which gets
        // no max flag here, would go on raising the level.
        return;
    }
    Buy({Good::Katana, katanacost, katanaLevel, nullptr, nullptr});
}

void shopmanager::buyBoom() {
    if (Buy({Good::Boom, boomCost, boomLevel, &boomBought, &boomBoughtMax})) {
        if (engine::Slider* slider = boomSlider.get()) {
            slider->maxValue = float(boomClicksNeeded) - 1.5f;
        }
    }
}

void shopmanager::buyPower() {
    // Read before Buy raises the level. The first purchase starts the claim amount at 0; later
    // ones leave it alone.
    const bool first = powerLevel == 0;
    if (Buy({Good::Power, powerCost, powerLevel, &powerBought, &powerBoughtMax}) && first) {
        pwManager::claimPowerAmount = 0;
    }
}

void shopmanager::buyBank() {
    Buy({Good::Bank, bankCost, bankLevel, &bankBought, &bankBoughtMax});
}

void shopmanager::buyPlane() {
    Buy({Good::Plane, planeCost, planeLevel, &planeBought, &planeBoughtMax});
}

// Once owned, the button turns the party on and off.
void shopmanager::BuyDisco() {
    // A press takes ee from 0 to 1, party on, or from 1 to 2, which StepDisco turns into off and
    // back to 0.
    if (discoBought) {
        ++ee;
        state::AskSeason2Save();
        return;
    }
    if (Balance() < discocost) {
        PlaySound("error");
        return;
    }
    PlaySold();
    Balance() -= discocost;
    Unlock(&UIScript::discounlock);
    discoBought = true;
    state::AskSeason2Save();
}

void shopmanager::SetLabel(const std::map<std::string, engine::Ref<engine::Label>>& labels,
                           const std::string& good, const std::string& text) const {
    // A good without an entry or a live label is skipped, so a scene may leave rows out.
    const auto found = labels.find(good);
    if (found == labels.end()) {
        return;
    }
    if (engine::Label* label = found->second.get()) {
        label->text = text;
    }
}

void shopmanager::StepLabels() {
    // Never bought, these three cost their opening price whatever the file says.
    if (bankLevel == 0) {
        bankCost = 25'000;
    }
    if (planeLevel == 0) {
        planeCost = 10'000;
    }
    if (powerLevel == 0) {
        powerCost = 10'000;
    }
    StepCappedLabels("auto", costAuto, autoLevel, autoClickboughtmax, en, &UIScript::mechunlock);
    StepCappedLabels("double", costDouble, levelDouble, autoboughtmax, ne, &UIScript::doubunlock);
    StepKatanaLabels();
    struct Plain {
        const char* good;
        std::int32_t price;
        std::int32_t lvl;
    };
    // These rows only show the cap. Their max flags are set by StepBoomParameters, StepPower,
    // StepBank and StepPlanes.
    for (const Plain& row :
         {Plain{"boom", boomCost, boomLevel}, Plain{"power", powerCost, powerLevel},
          Plain{"bank", bankCost, bankLevel}, Plain{"plane", planeCost, planeLevel}}) {
        SetLabel(cost, row.good, row.lvl < kMaxLevel ? Cost(row.price) : Say("s2 bought max"));
        SetLabel(level, row.good, Level(row.lvl));
    }
    SetLabel(cost, "disco", discoBought ? Say("s2 enjoy the party") : Cost(discocost));
    glimbos = Balance();
    // Last, because Affords reads the prices and levels corrected above.
    StepShades();
}

void shopmanager::StepShades() {
    static constexpr float kGreyed = 0.5f;
    for (const auto& [good, graphic] : shade) {
        if (engine::Graphic* live = graphic.get()) {
            live->color = live->color.WithAlpha(Affords(good) ? 0 : kGreyed);
        }
    }
}

void shopmanager::StepCappedLabels(const std::string& good, std::int32_t price, std::int32_t& lvl,
                                   bool& maxed, bool& unlocked, void (UIScript::*unlock)()) {
    // Level 9 still has a price; the purchase after it lands in the capped branch, which pins lvl
    // to kMaxLevel and sets the flag that makes Buy refuse.
    if (lvl <= 9) {
        SetLabel(cost, good, Cost(price));
        SetLabel(level, good, Level(lvl));
        return;
    }
    SetLabel(cost, good, Say("s2 bought max"));
    SetLabel(level, good, Say("s2 lvl max"));
    lvl = kMaxLevel;
    maxed = true;
    // The flag belongs to the shop object and is not saved, so a new shop that loads a capped
    // level makes the unlock call again, once.
    if (!unlocked) {
        unlocked = true;
        Unlock(unlock);
    }
}

void shopmanager::StepKatanaLabels() {
    engine::Button* button = nullptr;
    if (const auto found = buyButtons.find("katana"); found != buyButtons.end()) {
        button = found->second.get();
    }
    // Rewrites the labels only when the price differs from the one last shown. ktnCostInt starts
    // at 0, so a loaded level with a price is written in the first frame.
    if (katanaLevel >= 1 && katanaLevel <= 9 && katanacost != ktnCostInt) {
        SetLabel(level, "katana", Level(katanaLevel));
        SetLabel(cost, "katana", Cost(katanacost));
        if (button) {
            button->interactable = true;
        }
        engine::Log::Info("this part was updated");
        ktnCostInt = katanacost;
    } else if (katanaLevel > 9) {
        SetLabel(level, "katana", Say("s2 max"));
        SetLabel(cost, "katana", Say("s2 bought max"));
        katanacost = 0;
        katanaLevel = kMaxLevel;
        if (button) {
            button->interactable = false;
        }
    } else if (katanaLevel == 0) {
        // The price label keeps what Start wrote.
        SetLabel(level, "katana", Level(0));
    }
}

void shopmanager::StepDoubleCap() {
    if (!boughtdouble) {
        return;
    }
    if (gamemangerscript* manager = gamemangerscript::Instance()) {
        manager->multypl = DoubleMultiplier(levelDouble, manager->multypl);
    }
}

}  // namespace game
