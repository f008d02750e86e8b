/*
 * Runs one round from the stake to the end screen. Every card goes through DrawCard, which adds
 * its value to a total at once, and SetCardUI, which shows it and then passes on to the player's
 * or the dealer's turn. playerStands says whose turn it is and so selects the total, the row and
 * the follow-up. On the dealer's side the end of the score animation leads to DealerCheckCards,
 * which draws again or settles, and this repeats until there is a result. Settling books the
 * outcome and starts the timed ending that returns home.
 */
#include "game/minigames/blackjack/GlimboJackManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Row.h"
#include "game/arcade/GameACs.h"
#include "game/arcade/SceneLoader.h"
#include "game/audio/AudioInstancer.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/VariableReader.h"
#include "game/effects/Bounce2d.h"
#include "game/lang/AppLanguage.h"
#include "game/minigames/blackjack/BlackjackRules.h"
#include "game/minigames/blackjack/CardUI.h"
#include "game/minigames/shared/LeaveBTN.h"
#include "game/save/SavingSES.h"

namespace game {
namespace {

using engine::RectTransform;

constexpr const char* kCabinet = "glimbojack";

// How each outcome is shown on the end screen.
struct Ending {
    const char* titleKey;
    bool paysStake;    // the amount shown is the stake, else 0
    const char* sign;  // before the amount: a loss reads "-5K"
    const char* clip;
    bool clipRandomPitch;
    const char* robotClip;
    float shakeDuration, shakeMagnitude;
    int shakeCount;
};

// The keys must match the winState strings from BlackjackRules::Decide, "loose" included, or the
// end screen finds no entry.
const std::map<std::string, Ending>& Endings() {
    static const std::map<std::string, Ending> endings = {
        {"win", {"you win", true, "", "win", false, "robot_loose", 1.2f, 2.0f, 1}},
        {"loose", {"you lost", true, "-", "loose", false, "robot_win", 0.19f, 2.2f, 5}},
        {"draw", {"draw", false, "", "draw", true, "robot_loose", 0.5f, 1.0f, 1}},
    };
    return endings;
}

engine::Vec2 OffScreenBelow() {
    return {0, -RectTransform::kCanvasSize.y};
}

}  // namespace

void GlimboJackManager::Start() {
    if (engine::GameObject* panel = Required(betButtons, "betButtons")) {
        engine::Tween::AnchorPos(panel->rect(), {0, 0}, 1.5f, engine::Ease::InOutExpo);
    }
}

void GlimboJackManager::Update() {
    // The keys work only between deals: the waiting flag rises when the player's score animation
    // has finished and drops as soon as a key is used.
    if (!waitingForPlayerInput || playerStands) {
        return;
    }
    if (engine::Input::GetKeyDown("h")) {
        engine::Log::Info("Player hit");
        DrawCard();
        waitingForPlayerInput = false;
    } else if (engine::Input::GetKeyDown("s")) {
        engine::Log::Info("Player stand");
        waitingForPlayerInput = false;
        PlayerStands();
    }
}

void GlimboJackManager::BTN_PlaceBet(bool allIn) {
    // One stake per visit, whichever choice is tapped and however often.
    if (stakePlaced) {
        return;
    }
    stakePlaced = true;
    GreyBetChoices();
    if (LeaveBTN* leave = LeaveBTN::Instance()) {
        leave->HideButton();
    }
    if (GameACs* cabinets = GameACs::Instance()) {
        cabinets->Reset_ACTimer(kCabinet);
    }
    const engine::BigInteger glimbos =
        VariableReader::Instance() ? VariableReader::Instance()->glimboReader : 0;
    // Half is rounded down, so 7 glimbos stake 3 and a single one stakes 0. The bet is only noted
    // here; the store is told in Settle.
    bet = allIn ? glimbos : engine::BigInteger(glimbos / 2);
    SetupPlayButtons(true);
    DrawCard();
}

void GlimboJackManager::BTN_Hit() {
    // winState has to be checked too, because ClearTable lowers playerStands again while the
    // ending is still running. A tap during a deal gets through here but is dropped by DrawCard.
    if (!playerStands && winState.empty()) {
        DrawCard();
    }
}

void GlimboJackManager::BTN_Stand() {
    if (!playerStands && winState.empty()) {
        PlayerStands();
    }
}

void GlimboJackManager::Shuffle(std::vector<std::string>& list) {
    // A fresh generator each time, seeded from the game's own so a seeded session deals
    // the same hands.
    std::mt19937 generator(
        static_cast<std::uint32_t>(engine::Random::Range(0, std::numeric_limits<int>::max())));
    // Walks down from the last entry, swapping each with one at or below it. Lists of zero or one
    // entry fail the first test, so nothing is indexed.
    for (std::size_t i = list.size(); i-- > 1;) {
        std::uniform_int_distribution<std::size_t> below(0, i);
        std::swap(list[i], list[below(generator)]);
    }
}

// Returns a single entry with its value, or an empty map when there is nothing to draw. The entry
// stays in the list, so it can come up again in the next deal.
std::map<std::string, int> GlimboJackManager::PickRandomCard(std::vector<std::string>& list) {
    Shuffle(list);
    if (list.empty()) {
        engine::Log::Error("The list is empty!");
        return {};
    }
    const std::string& entry = list[engine::Random::Range(0, static_cast<int>(list.size()))];
    const int numberCard = entry == "card" ? engine::Random::Range(4, 10) : 0;
    // The count is passed as 0, so an ace comes back as 11 here; DrawCard lowers it when the hand
    // already has cards.
    return {{entry, BlackjackRules::CardValue(entry, numberCard, 0)}};
}

void GlimboJackManager::DrawCard() {
    if (dealing) {
        return;
    }
    const std::map<std::string, int> picked = PickRandomCard(Cards);
    if (picked.empty()) {
        return;
    }
    // These names refer into the map, so it has to stay a local for as long as they are used.
    const auto& [entry, firstValue] = *picked.begin();
    // An ace is valued once, when drawn: two aces in a row make 11 + 1 = 12, and a later card
    // doesn't change that.
    const int value = entry == "A" && cardsOnTable > 0 ? 1 : firstValue;
    (playerStands ? dealerAmount : playerAmount) += value;
    cardsOnTable += 1;
    StartRoutine(SetCardUI(BlackjackRules::Symbol(entry, value)));
}

// The symbol is taken by value because the routine goes on after the caller has returned.
engine::Routine GlimboJackManager::SetCardUI(std::string symbol) {
    // While this is set DrawCard refuses another card, so each exit from the routine has to lower
    // it.
    dealing = true;
    engine::GameObject* row =
        playerStands ? Required(cardRowDealer, "cardRowDealer") : Required(cardRow, "cardRow");
    if (!cardTemplate || !row) {
        dealing = false;
        co_return;
    }
    engine::GameObject& card = engine::Instantiate(cardTemplate, gameCanvas.get());
    const float height = card.rect().size().y;
    // Starts centred and 1.25 card heights beyond the top of the canvas; a card 200 high begins
    // 250 above it.
    card.rect().SetPosition({std::floor(RectTransform::kCanvasSize.x / 2),
                             RectTransform::kCanvasSize.y + 1.25f * height});
    CardUI* ui = card.GetComponent<CardUI>();
    if (ui && ui->cardScore) {
        ui->cardScore->text = symbol;
    }

    // The slot is an empty placeholder of the card's size that makes the row reserve room. The
    // card itself hangs on the canvas and glides to the slot's place.
    engine::GameObject& slot = engine::GameObject::Create("cardSlot", row);
    slot.rect().sizeDelta = card.rect().sizeDelta;
    if (ui) {
        ui->cardSlot = engine::RefTo(&slot);
    }
    // A new slot shifts the others, so the cards already lying there must follow. The new card
    // isn't in this list until its own glide ends, which keeps the two movements apart.
    for (const auto& dealt : cardsInGame) {
        if (dealt) {
            dealt->updateCardPosition = true;
        }
    }
    // A card dealt after this frame's layout pass would otherwise find its slot unplaced.
    if (auto* layout = row->GetComponent<engine::Row>()) {
        layout->Layout();
    }
    engine::Ref<engine::GameObject> cardRef = engine::RefTo(&card);
    engine::Ref<engine::GameObject> slotRef = engine::RefTo(&slot);
    co_await engine::WaitEndOfFrame();

    PlaySound("card", true);
    if (Bounce2d* robot = Required(bounce2D, "bounce2D")) {
        robot->Bounce();
    }
    if (cardRef && slotRef) {
        engine::Ref<GlimboJackManager> self = engine::RefTo(this);
        engine::Ref<CardUI> uiRef = engine::RefTo(ui);
        engine::Tween::AnchorPos(cardRef->rect(), CardUI::RestingPlace(*slotRef), 1.5f,
                                 engine::Ease::InOutExpo)
            .OnComplete([self, uiRef] {
                if (self && uiRef) {
                    self->cardsInGame.push_back(uiRef);
                }
            });
    }
    if (playerStands) {
        co_await engine::WaitSeconds(1);
    }
    // Must be lowered before the totals are updated, since UpdateDealerAmount returns early while
    // a deal is running.
    dealing = false;
    if (playerStands) {
        UpdateDealerAmount();
        // Each new dealer card re-arms the check, so DealerCheckCards can act on it once.
        dealerPickedCard = false;
    } else {
        UpdatePlayerAmount();
    }
}

// Shrinks the label, swaps the number at its smallest and bounces it back, then calls `after`
// about 1.17 seconds in. Without a label `after` runs at once, so the round still moves on.
void GlimboJackManager::PopTotal(engine::Label* label, int amount, std::function<void()> after) {
    if (!label) {
        after();
        return;
    }
    engine::Ref<engine::Label> labelRef = engine::RefTo(label);
    engine::Tween::Scale(label->rect(), {0.5f, 0.5f}, 0.07f, engine::Ease::InExpo)
        .OnComplete([labelRef, amount, after = std::move(after)] {
            if (!labelRef) {
                return;
            }
            labelRef->text = std::to_string(amount);
            engine::Tween::Scale(labelRef->rect(), {1, 1}, 1.1f, engine::Ease::OutBounce)
                .OnComplete(after);
        });
}

void GlimboJackManager::UpdatePlayerAmount() {
    engine::Ref<GlimboJackManager> self = engine::RefTo(this);
    PopTotal(playerScoreUItext.get(), playerAmount, [self] {
        if (self) {
            // Read when the animation ends, so a player who has gone bust or stood meanwhile isn't
            // given the keys back.
            self->waitingForPlayerInput = !self->playerStands;
        }
    });
    // A bust doesn't settle the round by itself: at 22 the turn passes to the dealer, who plays on
    // until Decide names a result.
    if (playerAmount > BlackjackRules::kLimit) {
        engine::Log::Info("Player is bust!");
        waitingForPlayerInput = false;
        PlayerStands();
    }
}

void GlimboJackManager::PlayerStands() {
    // Has to be set before DrawCard, which uses it to credit the dealer instead of the player.
    playerStands = true;
    SetupPlayButtons(false);
    engine::Log::Info("Player is standing");
    // Counting starts over so that the dealer's first card, if an ace, is worth 11.
    cardsOnTable = 0;
    DrawCard();
}

void GlimboJackManager::UpdateDealerAmount() {
    if (dealing) {
        return;
    }
    engine::Ref<GlimboJackManager> self = engine::RefTo(this);
    PopTotal(dealerScoreUItext.get(), dealerAmount, [self] {
        if (self) {
            self->DealerCheckCards();
        }
    });
}

void GlimboJackManager::DealerCheckCards() {
    if (dealerPickedCard) {
        return;
    }
    const DealerCall call = BlackjackRules::Decide(dealerAmount, playerAmount);
    if (call.draws) {
        DrawCard();
    }
    for (const std::string& line : call.logLines) {
        engine::Log::Info(line);
    }
    if (!call.winState.empty()) {
        Settle(call.winState);
    }
    // Stays raised until the next dealer card has been shown, as SetCardUI lowers it only after
    // its waits.
    dealerPickedCard = true;
}

void GlimboJackManager::Settle(const std::string& outcome) {
    // Set first, because a filled winState is what shuts the hit and stand buttons for the rest of
    // the visit.
    winState = outcome;
    VariableReader* store = VariableReader::Instance();
    if (store) {
        // A draw passes an amount of 0, so the stake plays no part in it.
        store->VARS_Settmp_Glimbos(outcome == "draw" ? engine::BigInteger(0) : bet,
                                   outcome != "win");
    }
    if (outcome != "draw") {
        // Saved here, before the ten seconds of ending begin, and skipped for a draw.
        SavingSES::SaveNow();
    }
    StartRoutine(ResetGame());
}

void GlimboJackManager::GreyBetChoices() {
    if (engine::GameObject* panel = Required(betButtons, "betButtons")) {
        panel->VisitSubtree(true, [](const engine::GameObject& object) {
            if (auto* button = object.GetComponent<engine::Button>()) {
                button->interactable = false;
            }
        });
    }
}

// Hiding is one slide. Showing is chained: the bet panel leaves first, and only the end of its
// slide activates the play buttons and brings them up, so without that panel they don't appear.
void GlimboJackManager::SetupPlayButtons(bool show) {
    if (!show) {
        if (engine::GameObject* play = Required(playButtons, "playButtons")) {
            engine::Tween::AnchorPos(play->rect(), OffScreenBelow(), 0.5f, engine::Ease::InOutExpo);
        }
        return;
    }
    engine::GameObject* bets = Required(betButtons, "betButtons");
    if (!bets) {
        return;
    }
    engine::Ref<engine::GameObject> play = playButtons;
    engine::Tween::AnchorPos(bets->rect(), OffScreenBelow(), 0.5f, engine::Ease::InOutExpo)
        .OnComplete([play] {
            if (play) {
                play->SetActive(true);
                engine::Tween::AnchorPos(play->rect(), {0, kPlayButtonsY}, 0.5f,
                                         engine::Ease::InOutExpo);
            }
        });
}

// Counted from the result, the table clears at 3 seconds, the end screen shows at 5 and the home
// scene loads at 10.
engine::Routine GlimboJackManager::ResetGame() {
    co_await engine::WaitSeconds(3);
    ClearTable();
    co_await engine::WaitSeconds(2);
    ShowEndScreen();
    co_await engine::WaitSeconds(5);
    if (SceneLoader* loader = SceneLoader::Instance()) {
        loader->LoadHome();
    }
}

// Removes cards and slots and zeroes the totals, but keeps winState and bet, which ShowEndScreen
// reads two seconds later.
void GlimboJackManager::ClearTable() {
    while (!cardsInGame.empty()) {
        if (CardUI* card = cardsInGame.back().get()) {
            engine::Destroy(&card->gameObject());
        }
        cardsInGame.pop_back();
    }
    for (const auto& row : {cardRow, cardRowDealer}) {
        if (row) {
            for (engine::GameObject* slot : row->children()) {
                engine::Destroy(slot);
            }
        }
    }
    dealerAmount = 0;
    playerAmount = 0;
    playerStands = false;
    if (AudioInstancer* audio = AudioInstancer::Instance()) {
        audio->FadeBgMusic(5, false, 0);
    }
}

void GlimboJackManager::ShowEndScreen() {
    const auto found = Endings().find(winState);
    if (found == Endings().end()) {
        return;
    }
    const Ending& ending = found->second;
    if (engine::GameObject* screen = Required(endScreen, "endScreen")) {
        screen->SetActive(true);
    }
    if (engine::Label* shown = Required(winAmountText, "winAmountText")) {
        const engine::BigInteger amount = ending.paysStake ? bet : 0;
        // The sign goes only before amounts above zero, so losing a stake of 0 shows no minus.
        shown->text =
            (amount > 0 ? ending.sign : "") + AbbrevationUtility::AbbreviateNumber(amount);
    }
    if (engine::Label* title = Required(winLooseText, "winLooseText")) {
        title->text = AppLanguage::Exclaimed(AppLanguage::GetLanguageKeyString(ending.titleKey));
    }
    PlaySound(ending.clip, ending.clipRandomPitch);
    PlaySound(ending.robotClip, true);
    if (Bounce2d* robot = Required(bounce2D, "bounce2D")) {
        robot->ShakeImage(ending.shakeDuration, ending.shakeMagnitude, ending.shakeCount);
    }
}

}  // namespace game
