#pragma once

#include <deque>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// Deferred clips synthesised one at a time after frames, in the order they were queued, so
// no later tap waits for its sound and start-up waits only for what it plays at once.
class ClipWarmup {
  public:
    static void Queue(std::weak_ptr<const AudioClip> clip);
    // Synthesises the next clip that is still deferred and still wanted; false when none is.
    static bool PrepareNext();
    static std::size_t pending() { return queue().size(); }

  private:
    static std::deque<std::weak_ptr<const AudioClip>>& queue();
};

}  // namespace engine
