#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

namespace game {

// The season-2 balance sampled at a steady pace over the last minutes of play, for the
// Stocks chart. Not saved: a new run starts a new chart.
struct BalanceHistory {
    static constexpr double kSampleSeconds = 5;
    static constexpr std::size_t kSamples = 120;  // ten minutes

    std::deque<std::int32_t> samples;
    double nextSampleAt = 0;

    // Takes a sample when one is due at `now` (seconds of real time); drops the oldest
    // beyond the window.
    void Record(double now, std::int32_t balance) {
        if (now < nextSampleAt) {
            return;
        }
        nextSampleAt = now + kSampleSeconds;
        samples.push_back(balance);
        if (samples.size() > kSamples) {
            samples.pop_front();
        }
    }
};

}  // namespace game
