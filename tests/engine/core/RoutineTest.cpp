/*
 * Checks coroutine routines that a component runs across frames. A test starts one on the shared
 * host, advances time with Frames or Seconds, and looks at what the routine has changed. The cases
 * cover waiting on scaled time, on the next frame, on the end of a frame, on a condition and on a
 * nested routine, as well as stopping, destruction and exceptions.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

class Host : public Component {
  public:
    std::vector<std::string> log;
    void LateUpdate() override { log.push_back("late"); }
};

class RoutineTest : public testing::EngineTest {
  protected:
    // Initialised while the fixture is constructed, so it runs after the EngineTest constructor
    // but before any SetUp.
    Host& host = GameObject::Create("host").AddComponent<Host>();
};

TEST_F(RoutineTest, StartsAtOnceAndResumesAfterScaledSeconds) {
    int stage = 0;
    // State goes in as parameters, not captures. The lambda object dies at the end of this
    // statement, while parameters live in the coroutine until it finishes.
    host.StartRoutine([](int& stage) -> Routine {
        stage = 1;
        co_await WaitSeconds(1.0);
        stage = 2;
    }(stage));
    EXPECT_EQ(stage, 1) << "runs to its first wait when started";
    Time::SetTimeScale(0.5f);
    // At half speed 1.9 real seconds are 0.95 game seconds, and 0.2 more make 1.05, just past the
    // wait.
    Seconds(1.9);
    EXPECT_EQ(stage, 1) << "one game second takes two real seconds at half speed";
    Seconds(0.2);
    EXPECT_EQ(stage, 2);
}

TEST_F(RoutineTest, ZeroTimeScaleHoldsAWait) {
    bool done = false;
    Time::SetTimeScale(0);
    host.StartRoutine([](bool& done) -> Routine {
        co_await WaitSeconds(0.1);
        done = true;
    }(done));
    Seconds(1);
    EXPECT_FALSE(done);
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdateOfTheSameFrame) {
    host.StartRoutine([](Host& host) -> Routine {
        co_await NextFrame();
        host.log.push_back("next");
        co_await WaitEndOfFrame();
        host.log.push_back("end");
    }(host));
    // The second frame adds only "late", because the routine finished at the end of the first.
    Frames(2);
    // Frame 1: the routine resumes after Update, then LateUpdate, then the end of frame.
    std::vector<std::string> expected = {"next", "late", "end", "late"};
    EXPECT_EQ(host.log, expected);
}

TEST_F(RoutineTest, WaitUntilAndNestedRoutines) {
    bool open = false;
    std::vector<int> order;
    auto child = [](std::vector<int>& order) -> Routine {
        order.push_back(2);
        co_await WaitSeconds(0.5);
        order.push_back(3);
    };
    host.StartRoutine([](bool& open, std::vector<int>& order, auto child) -> Routine {
        co_await WaitUntil([&open] { return open; });
        order.push_back(1);
        co_await child(order);
        order.push_back(4);
    }(open, order, child));
    Frames(5);
    EXPECT_TRUE(order.empty());
    open = true;
    // Awaiting the child runs it straight away up to its own first wait, so 1 and 2 arrive in the
    // same frame.
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    Seconds(0.6);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(RoutineTest, RoutinesDieWithTheirComponentAndCanBeStopped) {
    auto alive = std::make_shared<int>(0);
    std::weak_ptr<int> watch = alive;
    int ticks = 0;
    auto ticking = [](std::shared_ptr<int> held, int& ticks) -> Routine {
        (void)held;
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    };
    // The pointer is moved in, so the routine holds the only owner and watch expires exactly when
    // its state is released.
    std::uint64_t id = host.StartRoutine(ticking(std::move(alive), ticks));
    Frames(3);
    // One tick at the start and one for each of three frames.
    EXPECT_EQ(ticks, 4);
    host.StopRoutine(id);
    Frames(3);
    EXPECT_EQ(ticks, 4);
    EXPECT_TRUE(watch.expired()) << "a stopped routine's locals are released";

    host.StartRoutine(ticking(nullptr, ticks));
    Destroy(&host.gameObject());
    Frames(3);
    // The count goes from 4 to 5 at the start and to 6 in the frame that ends with the
    // destruction.
    EXPECT_EQ(ticks, 6) << "ticks once more in that frame, then ends with its component";
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedNotFatal) {
    host.StartRoutine([]() -> Routine {
        // The wait puts the throw inside Frames, where an uncaught exception would break the frame
        // loop, and not inside StartRoutine.
        co_await NextFrame();
        throw std::runtime_error("boom");
    }());
    EXPECT_NO_FATAL_FAILURE(Frames(2));
}

}  // namespace
}  // namespace engine
