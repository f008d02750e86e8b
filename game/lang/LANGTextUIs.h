#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "game/lang/TextUIs.h"

namespace game {

// The scene's registry of localised labels.
class LANGTextUIs : public engine::Singleton<LANGTextUIs> {
  public:
    std::vector<TextUIs> textUIs;

    void Start() override;
    // Sets every registered label that is present to its key's text (key in lower case).
    void SetUI();

  private:
    engine::Routine RefreshSoon();
};

}  // namespace game
