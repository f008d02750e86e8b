#pragma once

namespace engine {

// When the next frame starts. Where the display syncs presents to its refresh, frames
// follow it; elsewhere frames keep a steady cadence at the target rate and the caller
// sleeps until each start. Times are in seconds of a steady clock the caller reads.
class FramePacer {
  public:
    // displayMaySync: the renderer asked for and was granted vsync. Whether the display
    // really syncs shows in how long presents block.
    FramePacer(double period, bool displayMaySync);

    // The time to start the next frame; at or before `now` means start at once.
    double NextStart(double now);
    // How long the last present blocked.
    void PresentTook(double seconds);
    // The last frame was not presented, so nothing waited for the display: the next start
    // keeps to the cadence.
    void PresentSkipped() { skipped_ = true; }
    bool synced() const { return synced_; }
    void SetPeriod(double period) { period_ = period; }

  private:
    static constexpr int kWindow = 30;

    double period_;
    bool displayMaySync_;
    bool synced_ = false;
    bool skipped_ = false;
    bool started_ = false;
    double next_ = 0;
    int longPresents_ = 0;
    int presents_ = 0;
};

}  // namespace engine
