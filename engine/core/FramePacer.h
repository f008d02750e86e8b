#pragma once

namespace engine {

// When the next frame starts: frames keep a steady cadence at the target rate and the caller
// sleeps until each start. Where the display syncs, presents also wait for its refresh; the
// cadence still decides, as a display that only pretends to sync (a virtual one) would
// otherwise set an uneven pace. Times are in seconds of a steady clock the caller reads.
class FramePacer {
  public:
    explicit FramePacer(double period) : period_(period) {}

    // The time to start the next frame; at or before `now` means start at once.
    double NextStart(double now);
    void SetPeriod(double period) { period_ = period; }

  private:
    double period_;
    bool started_ = false;
    double next_ = 0;
};

}  // namespace engine
