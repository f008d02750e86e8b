/*
 * Runs the cool-downs of the arcade items and places a cabinet when its item is due. Enable_AC
 * unlocks an item and sets its cool-down; Update then counts down the timers of unlocked items
 * with a positive cool-down and calls SpawnAC once a timer reaches zero. Enter_gameAC starts the
 * cool-down again through Reset_ACTimer. Timers and flags live in the items, while spawnedGames
 * keeps the placed cabinets under lower-case names.
 */
#include "game/arcade/GameACs.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/arcade/CabinetSound.h"
#include "game/audio/AudioInstancer.h"
#include "game/core/FloatText.h"
#include "game/core/GameManager.h"
#include "game/core/LowerCase.h"
#include "game/core/VariableReader.h"
#include "game/effects/Bounce2d.h"
#include "game/save/SavingSES.h"
#include "game/shop/ArcadeCabinet.h"
#include "game/shop/ShoppingItem.h"

namespace game {
void GameACs::Enable_AC(const std::string& acName) {
    engine::Log::Info("acName: " + acName);
    for (ShoppingItem* item : ACitems) {
        engine::Log::Info("av: " + item->itemName);
        if (item->itemName != acName) {
            continue;
        }
        item->acTime = ArcadeCabinet::CoolDownAt(item->itemLevel);
        engine::Log::Info("actimer: " + FloatText(item->acTime));
        // A timer longer than the cool-down for the current level is dropped, not shortened: 50
        // left with a new cool-down of 40 becomes 0, so the cabinet is due at the next update.
        if (item->acTimer > item->acTime) {
            item->acTimer = 0;
        }
        item->unlocked = true;
        break;
    }
    SavingSES::SaveNow();
}

void GameACs::Update() {
    for (ShoppingItem* item : ACitems) {
        if (!item->unlocked || item->acTime <= 0) {
            continue;
        }
        // Counting stops at or below -1, so the timer of a waiting cabinet does not fall without
        // end.
        if (item->acTimer > -1) {
            item->acTimer -= engine::Time::deltaTime();
        }
        if (item->acTimer <= 0) {
            // This runs on every frame while the timer is at or below zero, and SpawnAC ignores
            // the repeats. The flag is passed before it is set, so the first placement plays its
            // jingle and later ones stay muted until Reset_ACTimer clears it.
            SpawnAC(LowerCase(item->itemName), item->alreadySpawned);
            item->alreadySpawned = true;
        }
    }
}

void GameACs::SpawnAC(const std::string& acName, bool alreadySpawned) {
    // Only a live reference blocks a new cabinet; an entry whose reference tests false is replaced
    // below.
    if (auto placed = spawnedGames.find(acName); placed != spawnedGames.end() && placed->second) {
        return;
    }
    auto kind = std::find_if(gameACs.begin(), gameACs.end(),
                             [&](const GameAC& ac) { return ac.gameACname == acName; });
    if (kind == gameACs.end() || !kind->gameACtemplate) {
        return;
    }
    engine::GameObject& cabinet = engine::Instantiate(kind->gameACtemplate, ACspanTab.get());
    cabinet.rect().anchoredPosition = {0, 0};
    if (auto* bounce = cabinet.GetComponent<Bounce2d>()) {
        bounce->ExpoBounce();
    }
    spawnedGames[acName] = engine::RefTo(&cabinet);
    std::shared_ptr<engine::AudioSource> jingle = Jingle(cabinet, *kind);
    if (alreadySpawned) {
        jingle->SetVolume(0);
        return;
    }
    if (!jingle->IsPlaying()) {
        jingle->Play();
    }
    // The music fades out in 0.2 seconds, stays down for the clip's length, then fades back in.
    if (AudioInstancer* audio = AudioInstancer::Instance(); audio && kind->clip) {
        audio->FadeBgMusic(0.2f, true, kind->clip->Length());
    }
}

// The cabinet's own sound source gets the kind's jingle.
std::shared_ptr<engine::AudioSource> GameACs::Jingle(engine::GameObject& cabinet,
                                                     const GameAC& kind) {
    auto* sound = cabinet.GetComponentInChildren<CabinetSound>(true);
    if (!sound) {
        sound = &cabinet.AddComponent<CabinetSound>();
    }
    sound->source->SetClip(kind.clip);
    return sound->source;
}

void GameACs::Reset_ACTimer(const std::string& acName) {
    for (ShoppingItem* item : ACitems) {
        // A cool-down still running is left as it is; only an item that was due starts again from
        // its full time.
        if (item->itemName == acName && item->acTimer <= 0) {
            item->alreadySpawned = false;
            item->acTimer = item->acTime;
            return;
        }
    }
}

void GameACs::Enter_gameAC(const std::string& acName) {
    // A name of 15 characters keeps its first 5; one of 10 or fewer becomes empty instead of
    // wrapping the unsigned subtraction.
    std::string name =
        acName.size() > kNameSuffix ? acName.substr(0, acName.size() - kNameSuffix) : "";
    engine::Log::Info("entering ac: " + name);
    if (GameManager* manager = GameManager::Instance()) {
        manager->SYSTEM_GetGlimbos();
        manager->UpdateGlimboLabel();
    }
    // The main scene takes the balance back from the last mini-game change; start that from
    // the balance now, so a visit that changes nothing (or goes home another way) loses nothing.
    VariableReader::Instance()->VARS_Settmp_Glimbos(0, false);
    for (ShoppingItem* item : ACitems) {
        if (item->acTimer <= 0 && item->itemName == name) {
            Reset_ACTimer(item->itemName);
        }
    }
}

}  // namespace game
