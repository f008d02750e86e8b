/*
 * Layers one wave onto another by plain addition, padding a shorter receiver with zeros and
 * leaving sums past -1..1 unclipped.
 */
#include "engine/audio/Wave.h"

#include <algorithm>
#include <functional>

namespace engine {

void Wave::Add(const Wave& other) {
    if (other.samples_.size() > samples_.size()) {
        samples_.resize(other.samples_.size(), 0.0f);
    }
    std::transform(other.samples_.begin(), other.samples_.end(), samples_.begin(), samples_.begin(),
                   std::plus<>());
}

}  // namespace engine
