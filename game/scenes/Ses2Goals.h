#pragma once

namespace game::scenes {

// The season-2 sky's clouds and disco lamps, and the balance's goals along the bottom.
void Ses2Goals();

}  // namespace game::scenes
