#include "game/arcade/CoolingSign.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/shop/ShoppingItem.h"

namespace game {

std::string CoolingSign::TimeLeft(float seconds) {
    const long whole = std::max(0L, static_cast<long>(std::ceil(seconds)));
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
