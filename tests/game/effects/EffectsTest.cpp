/*
 * Checks small visual components on bare objects, without loading a game scene. A test creates an
 * object, adds the component, moves time on with Frames or Seconds, and reads the result from the
 * component's fields, the object's position or the captured log. The expected numbers rest on
 * sixty frames a second. TearDown calls state::NewRun, since a test may change static state such
 * as TappoloParticles::enable.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/effects/Bounce2d.h"
#include "game/effects/GlimboFacts.h"
#include "game/effects/TappoloParticles.h"
#include "game/effects/destroyAfter.h"
#include "game/state/RunState.h"
#include "tests/engine/EngineTest.h"

namespace game {
namespace {

class EffectsTest : public engine::testing::EngineTest {
  protected:
    void TearDown() override {
        state::NewRun();
        EngineTest::TearDown();
    }

    // The component writes its emission rate to the particle system behind bgGlimbos, so the
    // reference is set here, before a test runs the first frame.
    TappoloParticles& Particles() {
        engine::GameObject& emitter = engine::GameObject::Create("bgGlimbos");
        auto& tappolo = emitter.AddComponent<TappoloParticles>();
        tappolo.bgGlimbos = engine::RefTo(&emitter.AddComponent<engine::ParticleSystem>());
        return tappolo;
    }
};

// 0.1 s is six frames: six jittered frames, six at rest, six jittered, six at rest.
TEST_F(EffectsTest, AShakeOfTwoJittersRestsJittersRestsAndEndsAtRest) {
    engine::GameObject& picture = engine::GameObject::Create("picture");
    picture.rect().anchoredPosition = {100, 50};
    auto& bounce = picture.AddComponent<Bounce2d>();
    bounce.ShakeImage(0.1f, 2, 2);
    std::string pattern;
    for (int frame = 0; frame < 30; ++frame) {  // from the moment of the call
        // The offset is read before the frame runs, so the first character shows the position
        // straight after the call: the jitter starts within ShakeImage itself.
        engine::Vec2 offset = picture.rect().anchoredPosition - engine::Vec2{100, 50};
        EXPECT_LE(std::abs(offset.x), 2.0f);
        EXPECT_LE(std::abs(offset.y), 2.0f);
        pattern += offset.x == 0 && offset.y == 0 ? '.' : '~';
        Frames(1);
    }
    // The twelve dots at the end are the second rest of six frames and six more after the shake is
    // over, which show that the picture stays at its starting place.
    EXPECT_EQ(pattern, "~~~~~~......~~~~~~............");
}

TEST_F(EffectsTest, AShakeWithoutARectangleOnlyReportsIt) {
    auto& bounce = engine::GameObject::Create("picture").AddComponent<Bounce2d>();
    // Cleared after AddComponent, so that the shake finds no rectangle whatever the component had
    // set up; it must then log exactly one error.
    bounce.imageTransform = {};
    engine::LogCapture log;
    bounce.ShakeImage(0.1f, 2, 1);
    EXPECT_TRUE(log.Contains("RectTransform not assigned."));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(EffectsTest, TapsRaiseTheParticleTargetToFortyAndItDecaysAtFivePerSecond) {
    TappoloParticles& particles = Particles();
    Frames(1);
    // Ten clicks from zero give 20, or 2 a click. The fifteen that follow would make 50, which is
    // held at 40.
    for (int i = 0; i < 10; ++i) {
        particles.Click();
    }
    EXPECT_FLOAT_EQ(particles.targetEmissionRate, 20);
    for (int i = 0; i < 15; ++i) {
        particles.Click();
    }
    EXPECT_FLOAT_EQ(particles.targetEmissionRate, 40) << "never above the maximum";
    Seconds(1);
    EXPECT_NEAR(particles.targetEmissionRate, 35, 0.01);
    EXPECT_GT(particles.currentEmissionRate, 0);
    EXPECT_FLOAT_EQ(particles.bgGlimbos->rateOverTime, particles.currentEmissionRate);
    // Nine seconds in all at 5 per second would bring 40 down to -5, so the target must stop at
    // zero.
    Seconds(8);
    EXPECT_EQ(particles.targetEmissionRate, 0) << "not below zero";
}

TEST_F(EffectsTest, GraphicsOffStopsTheEmissionOnTheNextFrame) {
    TappoloParticles& particles = Particles();
    for (int i = 0; i < 20; ++i) {
        particles.Click();
    }
    Seconds(0.5);
    // The current rate follows the target over time, so it has to be well above zero first, or the
    // drop to zero would prove nothing.
    ASSERT_GT(particles.bgGlimbos->rateOverTime, 1);
    TappoloParticles::enable = false;
    Frames(1);
    EXPECT_EQ(particles.currentEmissionRate, 0);
    EXPECT_EQ(particles.bgGlimbos->rateOverTime, 0);
}

TEST_F(EffectsTest, EveryFactIsShownOncePerCycleOfTenAndTheEleventhStartsANewCycle) {
    auto& facts = engine::GameObject::Create("facts").AddComponent<GlimboFacts>();
    engine::LogCapture log;
    // Facts come at about 0, 5, 10 and so on up to 50 s, which makes eleven; the extra 0.1 s lets
    // the last one in.
    Seconds(50.1);  // the first fact at the end of the first frame, then one every 5 s
    std::vector<std::string> shown;
    for (const auto& line : log.Lines()) {
        if (line.text.starts_with("fact")) {  // no language here: the text is empty, then the key
            shown.push_back(line.text);
        }
    }
    // Has to stop the test on a mismatch, because the first ten elements are taken by iterator
    // below.
    ASSERT_EQ(shown.size(), 11u);
    std::set<std::string> firstCycle(shown.begin(), shown.begin() + 10);
    EXPECT_EQ(firstCycle.size(), 10u) << "ten different facts";
    EXPECT_EQ(facts.remainingFacts.size(), 9u) << "the eleventh came from a fresh cycle";
}

TEST_F(EffectsTest, DestroyAfterRemovesItsObjectAfterItsSeconds) {
    engine::GameObject& puff = engine::GameObject::Create("puff");
    puff.AddComponent<destroyAfter>().seconds = 1;
    // The reference turns false once the object is gone, so the test can ask about it without
    // touching the destroyed object. The checks at 0.9 s and 1.1 s enclose the one second set.
    engine::Ref<engine::GameObject> alive = engine::RefTo(&puff);
    Seconds(0.9);
    EXPECT_TRUE(alive);
    Seconds(0.2);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace game
