#include "engine/audio/ClipWarmup.h"

namespace engine {

std::deque<std::weak_ptr<const AudioClip>>& ClipWarmup::queue() {
    static std::deque<std::weak_ptr<const AudioClip>> clips;
    return clips;
}

void ClipWarmup::Queue(std::weak_ptr<const AudioClip> clip) {
    queue().push_back(std::move(clip));
}

bool ClipWarmup::PrepareNext() {
    while (!queue().empty()) {
        std::shared_ptr<const AudioClip> clip = queue().front().lock();
        queue().pop_front();
        if (clip && !clip->ready()) {
            clip->Prepare();
            return true;
        }
    }
    return false;
}

}  // namespace engine
