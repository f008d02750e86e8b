#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "game/arcade/GameAC.h"

namespace engine {
class AudioSource;
}

namespace game {

class ShoppingItem;

// The main scene's arcade cabinets: their cool-downs, which run only while this scene is
// loaded, and placing them when they are ready.
class GameACs : public engine::Singleton<GameACs> {
  public:
    // The enter button's object is the item's name followed by this many characters.
    static constexpr std::size_t kNameSuffix = 10;

    std::vector<GameAC> gameACs;
    engine::Ref<engine::GameObject> ACspanTab;
    std::map<std::string, engine::Ref<engine::GameObject>> spawnedGames;
    std::vector<ShoppingItem*> ACitems;

    void Update() override;

    void Enable_AC(const std::string& acName);
    void Enter_gameAC(const std::string& acName);
    void Reset_ACTimer(const std::string& acName);
    void SpawnAC(const std::string& acName, bool alreadySpawned);

  private:
    std::shared_ptr<engine::AudioSource> Jingle(engine::GameObject& cabinet, const GameAC& kind);
};

}  // namespace game
