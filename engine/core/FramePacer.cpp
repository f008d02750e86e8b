#include "engine/core/FramePacer.h"

#include "engine/core/Log.h"

namespace engine {

FramePacer::FramePacer(double period, bool displayMaySync)
    : period_(period), displayMaySync_(displayMaySync) {}

double FramePacer::NextStart(double now) {
    bool waited = synced_ && !skipped_;
    skipped_ = false;
    if (waited) {
        next_ = now;
        return now;
    }
    next_ += period_;
    // Starts keep to multiples of the period, so one late wake-up does not shift the rest; a
    // frame that ran well over (a stall, the first frame) starts a new cadence instead of
    // hurrying the next one.
    if (!started_ || now > next_ + period_ / 4) {
        next_ = now;
        started_ = true;
    }
    return next_;
}

void FramePacer::PresentTook(double seconds) {
    if (!displayMaySync_) {
        return;
    }
    // A synced present waits for the refresh, most of a frame; a copy to the screen is quick.
    if (seconds >= 0.6 * period_) {
        ++longPresents_;
    }
    if (++presents_ == kWindow) {
        bool synced = longPresents_ * 3 >= kWindow * 2;
        if (synced != synced_) {
            Log::Info(synced ? "Frames follow the display's refresh"
                             : "Frames keep their own pace: the display does not sync");
        }
        synced_ = synced;
        presents_ = 0;
        longPresents_ = 0;
    }
}

}  // namespace engine
