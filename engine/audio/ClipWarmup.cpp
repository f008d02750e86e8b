#include "engine/audio/ClipWarmup.h"

namespace engine {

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

bool ClipWarmup::PrepareNext() {
    while (!queue().empty()) {
        std::shared_ptr<const AudioClip> clip = queue().front().lock();
        if (clip && clip->PrepareSlice()) {
            if (clip->ready()) {
                queue().pop_front();
            }
            return true;
        }
        queue().pop_front();
    }
    return false;
}

}  // namespace engine
