#pragma once

#include <cstdint>
#include <string>

namespace game {

// Season-3 flags that outlast a scene, under their components' names.
struct Season3Statics {
    // AppLanguage: the language code in use.
    std::string set_language = "EN";
    // NewsFetcher: the last post shown; -1 until the save file is read.
    std::int32_t lastNewsID = -1;
    // FreeGift: the holiday gift was opened.
    bool claimedHolidayGift = false;
    // TappoloParticles: particles are on.
    bool enable = true;
    // PlayGamesScript: the sign-in failure notice was shown.
    bool retry = false;
    // ads: the promotion panel was closed.
    bool close0 = false;
    // DynamicMusicChanger: December music.
    bool xmas = false;
    // AnalyticsInitializer: start-up was asked for.
    bool inialized = false;
};

}  // namespace game
