#pragma once

namespace game::kit {

// The season-2 main scene's gift panel (the Christmas gift, or the news page once the offer
// is over) and the free-glimbos screen that opens with its information panel.
void Season2Gifts();

}  // namespace game::kit
