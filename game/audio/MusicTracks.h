#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Wave.h"
#include "engine/core/DeviceClock.h"

namespace game {

// The two background tracks, each one seamless loop of eight bars, rendered once a run.
class MusicTracks {
  public:
    static std::shared_ptr<const engine::AudioClip> Normal();
    // Festive, with sleigh bells.
    static std::shared_ptr<const engine::AudioClip> December();
    // The same tracks rendered afresh, uncached.
    static engine::Wave RenderNormal();
    static engine::Wave RenderDecember();

    // December 5 to December 31.
    static bool IsDecemberPeriod(const engine::LocalDateTime& date);
    // The track for the device's local date.
    static std::shared_ptr<const engine::AudioClip> ForToday();
};

}  // namespace game
