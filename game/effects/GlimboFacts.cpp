/*
 * Shows facts in random order by drawing from a shrinking copy of the list. Each shown fact is
 * erased, and the copy is refilled once it runs out.
 */
#include "game/effects/GlimboFacts.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "game/lang/AppLanguage.h"

namespace game {

void GlimboFacts::Start() {
    remainingFacts = facts;
    StartRoutine(Rotate());
}

engine::Routine GlimboFacts::Rotate() {
    co_await engine::WaitEndOfFrame();
    for (;;) {
        if (remainingFacts.empty()) {
            remainingFacts = facts;
        }
        // Still empty after the refill means there are no facts at all; the loop then just waits.
        if (!remainingFacts.empty()) {
            auto pick = remainingFacts.begin() +
                        engine::Random::Effects().Range(0, int(remainingFacts.size()));
            std::string text = AppLanguage::GetLanguageKeyString(*pick);
            if (factText) {
                factText->text = text;
            }
            engine::Log::Info(text);
            engine::Log::Info(text + *pick);
            // Erasing invalidates `pick`, so it comes after the last use.
            remainingFacts.erase(pick);
        }
        co_await engine::WaitSeconds(5);
    }
}

}  // namespace game
