#include "engine/audio/ClipWarmup.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

// Synthesis works in large buffers that are freed once a clip is made; the allocator keeps
// freed memory for itself unless asked to give it back.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

std::deque<std::weak_ptr<const AudioClip>>& ClipWarmup::queue() {
    static std::deque<std::weak_ptr<const AudioClip>> clips;
    return clips;
}

void ClipWarmup::Queue(std::weak_ptr<const AudioClip> clip) {
    queue().push_back(std::move(clip));
}

void ClipWarmup::Hurry(std::weak_ptr<const AudioClip> clip) {
    queue().push_front(std::move(clip));
}

void ClipWarmup::Forget(const std::shared_ptr<const AudioClip>& clip) {
    auto& clips = queue();
    auto found = std::find_if(clips.begin(), clips.end(),
                              [&clip](const auto& queued) { return queued.lock() == clip; });
    if (found != clips.end()) {
        clips.erase(found);
    }
}

bool ClipWarmup::PrepareNext() {
    while (!queue().empty()) {
        std::shared_ptr<const AudioClip> clip = queue().front().lock();
        if (clip && clip->PrepareSlice()) {
            if (clip->ready()) {
                queue().pop_front();
                if (queue().empty()) {
                    ReturnFreedMemory();
                }
            }
            return true;
        }
        queue().pop_front();
    }
    return false;
}

}  // namespace engine
