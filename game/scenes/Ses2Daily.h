#pragma once

namespace game::scenes {

// The daily reward: its panel above the season-2 main scene, the button that opens it and
// the fast-forward item beside the play-time bar.
void DailyRewards();

}  // namespace game::scenes
