/*
 * Each late update shows the sign only while the item is unlocked and its cool-down runs, and
 * rewrites the text from the item's timer.
 */
#include "game/arcade/CoolingSign.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/shop/ShoppingItem.h"

namespace game {

std::string CoolingSign::TimeLeft(float seconds) {
    // A save can hold any float; a day is longer than any cool-down.
    constexpr float kLongest = 24 * 60 * 60;
    // NaN is replaced first, since clamp would pass it on and casting it to long is undefined.
    const float shown = std::isnan(seconds) ? 0 : std::clamp(seconds, 0.0f, kLongest);
    const long whole = static_cast<long>(std::ceil(shown));
    // 61.2 seconds rounds up to 62, shown as "1:02".
    const long rest = whole % 60;
    return std::to_string(whole / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

void CoolingSign::LateUpdate() {
    const bool cooling = item && item->unlocked && item->acTime > 0 && item->acTimer > 0;
    if (sign && sign->activeSelf() != cooling) {
        sign->SetActive(cooling);
    }
    if (cooling && timeText) {
        timeText->text = TimeLeft(item->acTimer);
    }
}

}  // namespace game
