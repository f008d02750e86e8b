/*
 * Fills the label once at start, and does nothing without a label or a store.
 */
#include "game/effects/GlimboLabelSetter.h"

#include "engine/ui/Label.h"
#include "game/core/VariableReader.h"

namespace game {

void GlimboLabelSetter::Start() {
    if (glimboLabel && VariableReader::Instance()) {
        VariableReader::Instance()->SetLabelToGlimbos(*glimboLabel);
    }
}

}  // namespace game
