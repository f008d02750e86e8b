#pragma once

#include "engine/net/WebClient.h"

namespace engine {

// The run's one web client; the frame loop polls it once per frame.
WebClient& Web();

}  // namespace engine
