/*
 * Advances a simulated clock by hand and counts the live particles after every frame, first
 * without a step rate and then with one, so the results depend on no real time.
 */
#include "engine/ui/ParticleSystem.h"

#include "engine/core/Time.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public UiTest {
  protected:
    // 60 particles a second, counted after each of `frames` frames of 1/60 s.
    static std::vector<std::size_t> CountsOverFrames(float stepsPerSecond, int frames) {
        Time::Reset();
        auto& particles = GameObject::Create("particles").AddComponent<ParticleSystem>();
        particles.rateOverTime = 60;
        particles.stepsPerSecond = stepsPerSecond;
        std::vector<std::size_t> counts;
        for (int frame = 0; frame < frames; ++frame) {
            Time::Advance(1.0 / 60);
            particles.Update();
            counts.push_back(particles.particleCount());
        }
        return counts;
    }
};

TEST_F(ParticleSystemTest, AStepRateMovesThemLessOftenButKeepsUpWithTime) {
    EXPECT_EQ(CountsOverFrames(0, 6), (std::vector<std::size_t>{1, 2, 3, 4, 5, 6}));
    // One step of 1/20 s spans three frames, so two frames add nothing and the third adds 60 / 20
    // = 3 particles at once.
    EXPECT_EQ(CountsOverFrames(20, 6), (std::vector<std::size_t>{0, 0, 3, 3, 3, 6}));
}

}  // namespace
}  // namespace engine
