#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/DeviceLocale.h"
#include "engine/core/Time.h"
#include "tests/engine/PinnedDate.h"

namespace engine::testing {

// A headless engine per test, with frames of 1/60 s, on the pinned date.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        DeviceClock::SetDate(kPinnedDate);
        DeviceLocale::SetPreferred({});  // a device that names no language: English
        app_ = std::make_unique<Application>(std::make_unique<HeadlessBackend>());
    }
    void TearDown() override { app_.reset(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            app_->RunFrame();
        }
    }
    void Seconds(double seconds) { Frames(int(seconds / HeadlessBackend::kFrameSeconds + 0.5)); }

    std::unique_ptr<Application> app_;
};

}  // namespace engine::testing
