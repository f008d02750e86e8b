/*
 * Wraps the variable store and the sound player, so that a mini-game need not check for them:
 * without a store the level reads 0 and a payout is dropped, and without a sound player a clip
 * stays silent.
 */
#include "game/minigames/shared/MiniGameCalls.h"

#include "game/audio/AudioInstancer.h"
#include "game/core/VariableReader.h"

namespace game {

engine::BigInteger PlayerLevel() {
    VariableReader* store = VariableReader::Instance();
    return store ? store->levelReader : 0;
}

void PayOut(const engine::BigInteger& amount) {
    if (VariableReader* store = VariableReader::Instance()) {
        store->VARS_Settmp_Glimbos(amount, false);
    }
}

void PlayClip(std::string_view clip, bool randomPitch) {
    if (AudioInstancer* audio = AudioInstancer::Instance()) {
        audio->PlayAudioString(clip, randomPitch, 1);
    }
}

}  // namespace game
