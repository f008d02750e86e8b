#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::nrbf {

// Object ids as the platform's serialiser hands them out, for writers that lay out a known
// record directly. Every request takes the next number from one counter, even for a string
// that already has an id, unless it asks for the same string as the request before.
class StreamIds {
  public:
    // An object or library written once: the next id.
    std::int32_t New() {
        previousShared_.reset();
        return next_++;
    }
    // A value type written in place: the next id, negated; the last request stays as it was.
    std::int32_t ValueType() { return -next_++; }
    // A string that equal strings share. Returns its id and whether it is new (written in
    // place now) rather than referred to. `text` must outlive the writing.
    std::pair<std::int32_t, bool> Shared(std::string_view text);

  private:
    std::int32_t next_ = 1;
    std::vector<std::pair<std::string_view, std::int32_t>> shared_;
    std::optional<std::size_t> previousShared_;  // the last request, when it was a shared string
};

}  // namespace engine::nrbf
