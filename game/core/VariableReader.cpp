/*
 * Keeps its object alive across scene changes, and changes the balance through tmp_newAmount,
 * which GET_tmpAm hands out afterwards.
 */
#include "game/core/VariableReader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/GameManager.h"

namespace game {

void VariableReader::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
    tmp_newAmount = glimboReader;
}

void VariableReader::VARS_Settmp_Glimbos(const engine::BigInteger& tmp, bool duct) {
    // From a balance of 100, an amount of 30 gives 70 with duct and 130 without; nothing here
    // stops the result going below zero.
    tmp_newAmount = duct ? glimboReader - tmp : glimboReader + tmp;
    engine::Log::Info("new tmp: " + tmp_newAmount.str());
    glimboReader = tmp_newAmount;
}

std::string VariableReader::VARS_GetGlimbosABB() const {
    return AbbrevationUtility::AbbreviateNumber(glimboReader);
}

void VariableReader::SetLabelToGlimbos(engine::Label& label) const {
    label.text = VARS_GetGlimbosABB();
}

void VariableReader::GAME_VarsCheck() const {
    if (GameManager* manager = GameManager::Instance()) {
        manager->CheckVars();
    }
}

}  // namespace game
