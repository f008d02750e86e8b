/*
 * Finds repeated strings by a linear scan of those already numbered, after a shortcut for an
 * immediate repeat.
 */
#include "engine/serial/StreamIds.h"

namespace engine::nrbf {

std::pair<std::int32_t, bool> StreamIds::Shared(std::string_view text) {
    if (previousShared_ && shared_[*previousShared_].first == text) {
        return {shared_[*previousShared_].second, false};
    }
    // Taken before the scan, so a repeat uses it up too: a, b, a gives 1, 2, 1 and the next id is
    // 4.
    const std::int32_t candidate = next_++;
    for (std::size_t i = 0; i < shared_.size(); ++i) {
        if (shared_[i].first == text) {
            previousShared_ = i;
            return {shared_[i].second, false};
        }
    }
    previousShared_ = shared_.size();
    shared_.emplace_back(text, candidate);
    return {candidate, true};
}

}  // namespace engine::nrbf
