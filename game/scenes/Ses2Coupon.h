#pragma once

namespace game {
class gamemangerscript;
}

namespace game::scenes {

// The season-2 coupon panel, opened from the side menu: a code field and its send button.
void CouponPanel(gamemangerscript& manager);

}  // namespace game::scenes
