#pragma once

#include <deque>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// Deferred clips synthesised after frames, one clip or one slice of a long clip at a time, in
// the order they were queued, so no later tap waits for its sound and start-up waits only for
// what it plays at once.
class ClipWarmup {
  public:
    static void Queue(std::weak_ptr<const AudioClip> clip);
    // Next in line: a clip that a source waits for.
    static void Hurry(std::weak_ptr<const AudioClip> clip);
    // Takes back one request for the clip, queued or hurried.
    static void Forget(const std::shared_ptr<const AudioClip>& clip);
    // One piece of work on the first clip still deferred and still wanted; false when
    // there is none.
    static bool PrepareNext();
    static std::size_t pending() { return queue().size(); }

  private:
    static std::deque<std::weak_ptr<const AudioClip>>& queue();
};

}  // namespace engine
