#pragma once

#include <string>

#include "engine/core/BigInteger.h"
#include "engine/core/Singleton.h"

namespace engine {
class Label;
}

namespace game {

// The season-3 counters and settings, kept for the whole run so every scene sees them.
class VariableReader : public engine::Singleton<VariableReader> {
  public:
    bool loadedGame = false;
    engine::BigInteger glimboReader = 0;
    engine::BigInteger x423ewedw = 0;
    engine::BigInteger xpReader = 0;
    engine::BigInteger levelReader = 0;
    engine::BigInteger xpNeedReader = 0;
    engine::BigInteger multiplier = 1;
    engine::BigInteger xp_multiplier = 1;
    bool music = true;
    bool fxs = true;
    bool graphics = true;
    bool equippedSEShat = false;
    std::string currentCostume;
    bool costumeEquipped = false;
    bool displayedWelcome = false;
    std::string loadingGame;

    void Awake() override;

    // The one way a mini-game changes the balance: deducts when `duct`, adds otherwise.
    // Callers check that the player can afford it.
    void VARS_Settmp_Glimbos(const engine::BigInteger& tmp, bool duct);
    std::string VARS_GetGlimbosABB() const;
    void SetLabelToGlimbos(engine::Label& label) const;
    const engine::BigInteger& GET_tmpAm() const { return tmp_newAmount; }
    void GAME_VarsCheck() const;

  private:
    engine::BigInteger tmp_newAmount = 0;
};

}  // namespace game
