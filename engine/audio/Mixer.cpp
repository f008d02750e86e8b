/*
 * Builds the shared mixer on the first call to Mixer().
 */
#include "engine/audio/Mixer.h"

namespace engine {

AudioMixer& Mixer() {
    static AudioMixer mixer;
    return mixer;
}

}  // namespace engine
