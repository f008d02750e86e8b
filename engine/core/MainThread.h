#pragma once

#include <functional>

namespace engine {

// Work handed back to the main thread: what is posted runs at the start of the next frame,
// never in the frame that posted it, the way a platform's answers arrive.
class MainThread {
  public:
    static void Post(std::function<void()> work);
    // Runs what was posted before this frame began; posts made meanwhile wait a frame.
    static void RunPosted();
    static void Clear();
};

}  // namespace engine
