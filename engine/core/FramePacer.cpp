#include "engine/core/FramePacer.h"

namespace engine {

double FramePacer::NextStart(double now) {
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

}  // namespace engine
