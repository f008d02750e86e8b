/*
 * Checks the order in which the engine calls components and when objects appear and disappear.
 * Recorder components append their id and the callback name to one shared list, which tests
 * compare with the expected sequence after running frames. Objects are followed through Ref, which
 * turns false once its object is gone, where a plain reference would dangle. Further tests cover
 * singletons, scene unloading, templates and references that were never wired.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

// One list for every Recorder, so the order between objects shows as well as the order within one.
// It outlives a single test and has to be cleared in SetUp.
std::vector<std::string> calls;

class Recorder : public Component {
  public:
    std::string id;
    void Awake() override { calls.push_back(id + ".Awake"); }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void Update() override { calls.push_back(id + ".Update"); }
    void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

class LifecycleTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
    // The id is set only after AddComponent returns. Tests that check the Awake entry therefore
    // build inside a BuildScope or through Instantiate, which hold waking back until the fields
    // are set.
    GameObject& Make(const std::string& id, GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create(id, parent);
        object.AddComponent<Recorder>().id = id;
        return object;
    }
};

TEST_F(LifecycleTest, BuiltObjectsWakeTogetherThenRunPhasesInCreationOrder) {
    {
        // Waking happens when this scope closes, so the braces around it matter.
        World::BuildScope build;
        Make("a");
        Make("b");
        EXPECT_TRUE(calls.empty()) << "nothing wakes before the build ends (fields are set first)";
    }
    Frames(1);
    // Awake and OnEnable run as a pair for one object before the next object wakes. Start, Update
    // and LateUpdate each go through both objects before the next phase begins, so a Start may
    // count on the other object being awake.
    std::vector<std::string> expected = {"a.Awake",      "a.OnEnable",  "b.Awake",  "b.OnEnable",
                                         "a.Start",      "b.Start",     "a.Update", "b.Update",
                                         "a.LateUpdate", "b.LateUpdate"};
    EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    GameObject* object = nullptr;
    {
        World::BuildScope build;
        object = &Make("a");
        object->SetActive(false);
    }
    Frames(2);
    EXPECT_TRUE(calls.empty());
    // No frame runs between the two calls, so OnEnable and OnDisable are shown to fire at once,
    // and Start, which waits for a frame, is absent.
    object->SetActive(true);
    object->SetActive(false);
    std::vector<std::string> expected = {"a.Awake", "a.OnEnable", "a.OnDisable"};
    EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesItsChildrenAndStopsTheirUpdates) {
    GameObject& parent = Make("p");
    Make("c", &parent);
    Frames(1);
    // Drops the entries from building and the first frame, leaving only what the deactivation
    // causes.
    calls.clear();
    parent.SetActive(false);
    Frames(1);
    std::vector<std::string> expected = {"p.OnDisable", "c.OnDisable"};
    EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject& object = Make("a");
    Ref<GameObject> ref = RefTo(&object);
    Frames(1);
    calls.clear();
    Destroy(&object);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    Frames(1);
    EXPECT_FALSE(ref);
    std::vector<std::string> expected = {"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"};
    EXPECT_EQ(calls, expected) << "the frame runs to its end before the object goes";
}

TEST_F(LifecycleTest, DelayedDestroyCountsGameTime) {
    Ref<GameObject> ref = RefTo(&Make("a"));
    Destroy(ref.get(), 0.5f);
    // The two checks fall at 0.45 and 0.55 seconds, on either side of the 0.5 delay.
    Seconds(0.45);
    EXPECT_TRUE(ref);
    Seconds(0.1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAnObjectTakesItsChildren) {
    GameObject& parent = Make("p");
    Ref<GameObject> child = RefTo(&Make("c", &parent));
    Destroy(&parent);
    Frames(1);
    EXPECT_FALSE(child);
    // Zero also shows that the parent is gone, which the child's Ref alone would not.
    EXPECT_EQ(World::Get().ObjectCount(), 0u);
}

// Counts its own Awake calls, so a test can tell whether the singleton base let a component wake
// or turned it away as a duplicate.
class Keeper : public Singleton<Keeper> {
  public:
    int awakened = 0;
    void Awake() override { ++awakened; }
};

TEST_F(LifecycleTest, SingletonKeepsTheFirstAndRemovesALaterDuplicate) {
    GameObject& first = GameObject::Create("first");
    Keeper& kept = first.AddComponent<Keeper>();
    GameObject& second = GameObject::Create("second");
    Keeper& duplicate = second.AddComponent<Keeper>();
    // Taken before the frame runs, because the duplicate's object is destroyed during it and the
    // reference second must not be used afterwards.
    Ref<GameObject> secondRef = RefTo(&second);
    EXPECT_EQ(Keeper::Instance(), &kept);
    EXPECT_EQ(duplicate.awakened, 0) << "a duplicate does nothing else";
    Frames(1);
    EXPECT_FALSE(secondRef) << "the duplicate removed its own object";

    Destroy(&first);
    Frames(1);
    EXPECT_EQ(Keeper::Instance(), nullptr) << "a destroyed instance counts as none";
    // After the first instance is destroyed the place is free, so a new component is accepted and
    // not treated as a duplicate.
    Keeper& next = GameObject::Create("third").AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), &next);
}

TEST_F(LifecycleTest, KeptObjectsSurviveASceneUnload) {
    GameObject& kept = Make("kept");
    DontDestroyOnLoad(&kept);
    Ref<GameObject> keptRef = RefTo(&kept);
    Ref<GameObject> goneRef = RefTo(&Make("gone"));
    // The Refs are checked with no frame in between: unloading removes objects at once, unlike
    // Destroy, which waits for the end of the frame.
    World::Get().UnloadScene();
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(goneRef);
}

TEST_F(LifecycleTest, InstantiateBuildsFromATemplateUnderAParent) {
    GameObject& parent = GameObject::Create("parent");
    Template card = [](GameObject* under) -> GameObject& {
        GameObject& root = GameObject::Create("card", under);
        root.AddComponent<Recorder>().id = "card";
        // The Recorder has already been added here, so this shows that Instantiate holds waking
        // back while the template runs.
        EXPECT_TRUE(calls.empty()) << "the template sets fields before anything wakes";
        return root;
    };
    GameObject& made = Instantiate(card, &parent);
    EXPECT_EQ(made.parent(), &parent);
    EXPECT_EQ(calls, (std::vector<std::string>{"card.Awake", "card.OnEnable"}));
}

// Required reports an unset reference and returns false, so followed counts only the frames in
// which the leader was there.
class Follower : public Component {
  public:
    Ref<GameObject> leader;
    int followed = 0;
    void Update() override {
        if (Required(leader, "leader")) {
            ++followed;
        }
    }
};

TEST_F(LifecycleTest, MissingWiringIsAnErrorOnceNotASilentNoOp) {
    LogCapture log;
    Follower& follower = GameObject::Create("follower").AddComponent<Follower>();
    Frames(3);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("\"follower\" misses its wiring: leader"));
    // Wiring the leader late must work: the reference is tested again every frame, and only the
    // error message is limited to once. Two more frames give followed == 2, with the error count
    // still 1.
    follower.leader = RefTo(&GameObject::Create("leader"));
    Frames(2);
    EXPECT_EQ(follower.followed, 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
