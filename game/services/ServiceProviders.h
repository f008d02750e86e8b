#pragma once

namespace game {

// Picks this run's platform services from the settings ("gameServicesProvider",
// "adsProvider"): the local ones a desktop player can use, or none.
void UseConfiguredServices();

}  // namespace game
