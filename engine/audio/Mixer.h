#pragma once

#include "engine/audio/AudioMixer.h"

namespace engine {

// The run's one mixer; the backend hands its output to the device once per frame.
AudioMixer& Mixer();

}  // namespace engine
