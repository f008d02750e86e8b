#pragma once

#include <array>
#include <cstdint>

namespace game {

// Season-2 fields that last for the run but are never saved, under their components' names.
struct Season2Statics {
    // gamemangerscript: the intro animation was shown.
    bool playAnimation = false;

    // shopmanager: event parameters drawn by level, and the events' progress.
    std::int32_t prevboomlevel = 0;
    float boomEvent = 0;
    std::int32_t boomClicksNeeded = 0;
    std::int32_t maxboomPrize = 0;
    float boomTimer = 0;
    std::int32_t boomClicksAsec = 0;
    std::int32_t powerAmount = 0;
    std::int32_t powerCapacity = 0;
    std::int32_t powertimer = 5;
    float wheelTimer = 0;
    std::int32_t wheelappearAt = 0;
    float wheelwinAmount = 0;
    float planeEvent = 0;
    std::int32_t planeCash = 0;
    float planeTimer = 0;
    // How fast the disco decorations turn, degrees a second.
    float rSpeed = 90;

    // pwManager: power waiting to be claimed, lost when the game ends.
    std::int32_t claimPowerAmount = 0;
    float cloudspeed = 0;

    // claimGift: the gift panel was shown or answered.
    bool readstatic = false;
    // playSlider: the play-time bar has started.
    bool applied = false;
    // ManagerScript: the balance and prestige as last copied for the leaderboards.
    std::int32_t Counter = 0;
    std::int32_t prest = 0;
    // The season-2 wheel's copies of the balance.
    std::int32_t CurrentCoinsAmount = 0;
    std::int32_t PreviousCoinsAmount = 0;
    // checkScore: which of its four thresholds the balance has reached.
    std::array<bool, 4> scored{};
};

}  // namespace game
