/*
 * Compares the saved look with two flags that remember which music was last started, and swaps
 * clips only when they disagree. Both flags start false, so the first frame with a known look also
 * starts its music; any other look value changes nothing.
 */
#include "game/season2/noChristmas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/audio/DynamicMusicChanger.h"
#include "game/state/RunState.h"

namespace game {

void noChristmas::Update() {
    const int look = state::run.season2.xmasindex;
    if (singleObj) {
        if (look == kNormal || look == kChristmas) {
            ShowPicture(look == kChristmas);
        }
        return;
    }
    if (look == kNormal) {
        if (snow) {
            snow->SetActive(false);
        }
        if (!xplay) {
            DynamicMusicChanger::xmas = false;
            PlayTracks(0);
            xplay = true;
            xxplay = false;
        }
    } else if (look == kChristmas) {
        if (snow) {
            snow->SetActive(true);
        }
        if (!xxplay) {
            DynamicMusicChanger::xmas = true;
            PlayTracks(2);
            xplay = false;
            xxplay = true;
        }
    }
}

void noChristmas::ShowPicture(bool shown) {
    if (engine::Image* picture = gameObject().GetComponent<engine::Image>()) {
        picture->SetEnabled(shown);
    }
}

void noChristmas::PlayTracks(int first) {
    // The limit of 2 keeps the index inside the four tracks: from a first of 2 the last one read
    // is 3.
    for (std::size_t i = 0; i < bgmusic.size() && i < 2; ++i) {
        // A source or track that is not set is skipped, and that source keeps the clip it had.
        if (bgmusic[i] && xmastracks[first + i]) {
            bgmusic[i]->SetClip(xmastracks[first + i]);
            bgmusic[i]->Play();
        }
    }
    state::AskSeason2Save();
}

}  // namespace game
