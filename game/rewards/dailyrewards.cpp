/*
 * Decides once per fetched date whether the player's streak goes on, restarts or has already been
 * served, and shows the result on a sliding panel. Start launches AskTheTime, TakeAnswer stores
 * the date it got, and Decide compares it with the saved day. The routines leave flags behind that
 * Update acts on each frame: diff triggers Announce, while close and clicked steer Slide. The
 * streak, the last day and the first-run mark are references into the shared run state, so
 * changing them changes what is to be saved.
 */
#include "game/rewards/dailyrewards.h"

#include <algorithm>
#include <chrono>

#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/WaitForAnswer.h"
#include "engine/net/Web.h"
#include "engine/ui/Label.h"
#include "game/lang/AppLanguage.h"
#include "game/rewards/WorldTimeAnswer.h"
#include "game/season2/Season2Counters.h"
#include "game/season2/gamemangerscript.h"

namespace game {
namespace {

constexpr double kAskDelaySeconds = 1.5;
constexpr double kDecideDelaySeconds = 1;
constexpr std::int32_t kFastForwardDay = 7;
constexpr std::size_t kLoggedBodyChars = 200;

std::int32_t DaysIn(std::int32_t month, std::int32_t year) {
    switch (month) {
        case 2:
            return std::chrono::year(year).is_leap() ? 29 : 28;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        default:
            return 31;
    }
}

}  // namespace

// Within a month the next day is last + 1. Otherwise today must be the 1st and last the final day
// of the month before: on 1 March, last must be 28, or 29 in a leap year. January looks back to
// December of the previous year.
bool FollowsDay(std::int32_t last, std::int32_t today, std::int32_t month, std::int32_t year) {
    // Wide, so no day out of a damaged save can overflow.
    if (std::int64_t(today) == std::int64_t(last) + 1) {
        return true;
    }
    const std::int32_t before = month == 1 ? 12 : month - 1;
    return today == 1 && last == DaysIn(before, month == 1 ? year - 1 : year);
}

void dailyrewards::Awake() {
    close = false;
    Say("daily wait");
    // Both arrays have six entries, so one index serves both; labels that are not set are skipped.
    for (std::size_t i = 0; i < rewardPrizesText.size(); ++i) {
        if (engine::Label* label = rewardPrizesText[i].get()) {
            label->text = std::to_string(GlimboPrizes[i]);
        }
    }
}

void dailyrewards::Start() {
    StartRoutine(AskTheTime());
}

engine::Routine dailyrewards::AskTheTime() {
    co_await engine::WaitSeconds(kAskDelaySeconds);
    if (worldTimeUrl.empty()) {
        // No time service is set: the same as one that cannot be reached.
        connectedToWeb = false;
        engine::Log::Info("ERROR: no world-time service is set");
        Say("daily no internet");
        co_return;
    }
    // The routine keeps its own share of the request, so it is still there to be read after the
    // wait.
    std::shared_ptr<engine::WebRequest> request = engine::Web().Get(worldTimeUrl);
    co_await engine::WaitForAnswer(request);
    if (TakeAnswer(*request)) {
        StartRoutine(Decide());
    }
}

// A failed request or an answer without a time decides nothing and stores nothing.
bool dailyrewards::TakeAnswer(const engine::WebRequest& request) {
    if (!request.IsSuccess()) {
        connectedToWeb = false;
        engine::Log::Info("ERROR: " + request.Error());
        Say("daily no internet");
        return false;
    }
    const std::optional<std::int64_t> instant = WorldTimeInstant(request.Body());
    if (!instant) {
        engine::Log::Info("ERROR: no datetime in the world-time answer: " +
                          request.Body().substr(0, kLoggedBodyChars));
        Say("daily no internet");
        return false;
    }
    // The instant comes from the service, not from the device's own time; DeviceClock only turns
    // it into a date.
    const engine::LocalDateTime today = engine::DeviceClock::At(*instant);
    currentday = today.day;
    month = today.month;
    year = today.year;
    connectedToWeb = true;
    return true;
}

void dailyrewards::checkReward() {
    // connectedToWeb starts out true, so the day is tested as well: it stays 0 until an answer has
    // been taken.
    if (connectedToWeb && currentday != 0) {
        StartRoutine(Decide());
    }
}

engine::Routine dailyrewards::Decide() {
    co_await engine::WaitSeconds(kDecideDelaySeconds);
    // The saved day is compared before it is overwritten, and the save is asked for only after the
    // new day is in place. A second run on the same date therefore finds day equal to currentday
    // and pays nothing.
    if (FirstRunCheck && day != currentday) {
        FollowsDay(day, currentday, month, year) ? Continue() : Restart();
        day = currentday;
        state::AskSeason2Save();
    } else {
        Say("daily already");
        diff = false;
    }
    // On a first run the else branch above has just set the "already" text and cleared diff; this
    // block must come after it to replace both. FirstRunCheck is set last, so the branch above
    // cannot also pay in the same run.
    if (!FirstRunCheck) {
        day = currentday;
        diff = true;
        Pay(GlimboPrizes[0]);
        FirstRunCheck = true;
        state::AskSeason2Save();
    }
}

// Day 7 wins the fast-forward; from day 8 on every day pays the top prize.
void dailyrewards::Continue() {
    AddCapped(rewardStreak, 1);
    diff = true;
    // Day 7 grants the fast-forward in place of a prize from the table.
    if (rewardStreak == kFastForwardDay) {
        fastForwardWon = true;
    } else if (rewardStreak >= 1) {
        // Streak 2 takes index 1, 5000; streak 6 takes index 5, 70000; streak 8 would take index 7
        // and is held at 5. The test for at least 1 keeps a negative number out of the cast, where
        // it would turn huge and end up as the top prize.
        const std::size_t top = GlimboPrizes.size() - 1;
        Pay(GlimboPrizes[std::min(std::size_t(rewardStreak - 1), top)]);
    }
}

// Pays the first prize through Credit instead of Pay, so that the "too late" text is not preceded
// by the "collected" one. The failed flag makes Announce choose the other sound.
void dailyrewards::Restart() {
    rewardStreak = 1;
    diff = true;
    failed = true;
    Credit(GlimboPrizes[0]);
    Say("daily too late");
}

void dailyrewards::Pay(std::int32_t prize) {
    Credit(prize);
    Say("daily collected", std::to_string(prize));
}

void dailyrewards::Credit(std::int32_t prize) {
    AddCapped(gamemangerscript::glimboClicks, prize);
}

void dailyrewards::Say(const std::string& key, const std::string& after) {
    if (engine::Label* label = Required(text[0], "text")) {
        label->text = AppLanguage::GetLanguageKeyString(key) + after;
    }
}

void dailyrewards::OpenMenu() {
    close = false;
    clicked = true;
}

void dailyrewards::CloseMenu() {
    close = true;
    clicked = false;
}

void dailyrewards::Update() {
    // The object follows the saved flag, and SetActive is called only when the two differ.
    if (engine::GameObject* item = fastForwardObj.get();
        item && item->activeSelf() != fastForwardWon) {
        item->SetActive(fastForwardWon);
    }
    Slide();
    // The second label repeats the first each frame, so Say needs to write only one.
    if (engine::Label* shadow = text[1].get(); shadow && text[0]) {
        shadow->text = text[0]->text;
    }
    if (diff) {
        Announce();
    }
    // Asks for one save in this component's lifetime once a first reward exists; Decide asks for
    // its own separately.
    if (FirstRunCheck && !saved) {
        state::AskSeason2Save();
        saved = true;
    }
    ShowMarkers();
}

void dailyrewards::Slide() {
    engine::GameObject* moved = Required(panel, "panel");
    // With neither flag set the panel stays put, which lets a panel placed by Announce remain
    // until it is closed.
    if (!moved || (!close && !clicked)) {
        return;
    }
    engine::Vec2& at = moved->rect().anchoredPosition;
    // Closing wins if both flags are set.
    if (close) {
        pos = kClosed;
        speed = kSlowSpeed;
    } else {
        if (gameObject().rect().anchoredPosition.y <= 0) {
            firstClick = true;
        }
        pos = {0, 0};
        speed = firstClick ? kSlowSpeed : kFirstSpeed;
    }
    // Speeds are per second. From 1960 to 0 takes about 0.93 s at 2100 and 0.18 s at 11200.
    at = engine::MoveTowards(at, pos, speed * engine::Time::deltaTime());
}

// A reward or restart shows itself, with its sound, without the player opening the panel.
void dailyrewards::Announce() {
    // The sound is picked before failed is cleared, as the choice depends on it.
    const std::shared_ptr<engine::AudioSource>& sound = failed ? fail : claim;
    failed = false;
    if (sound) {
        sound->Play();
    }
    if (engine::GameObject* moved = panel.get()) {
        moved->rect().anchoredPosition = {0, 0};
    }
    diff = false;
}

// The markers of the days reached; a streak past the week keeps all seven lit. Before a
// first reward nothing is reached yet, though a new streak counts 1.
void dailyrewards::ShowMarkers() {
    if (rewardStreak < 1 || !FirstRunCheck) {
        return;
    }
    // Streak 3 lights the first three markers and turns off the rest, so a restart at 1 also
    // clears the old ones.
    for (std::int32_t i = 0; i < std::int32_t(x.size()); ++i) {
        if (engine::GameObject* marker = x[i].get();
            marker && marker->activeSelf() != (i < rewardStreak)) {
            marker->SetActive(i < rewardStreak);
        }
    }
}

}  // namespace game
