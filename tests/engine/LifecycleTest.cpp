/*
 * Checks the order in which component callbacks arrive through creation, activation, frames,
 * destruction and scene loads. A recording component writes its name and the callback into a
 * journal owned by the fixture, and the tests step the world and compare that journal with an
 * expected list. The journal pointer and the next name travel through two file-level variables, so
 * both must be set before a recorder is constructed. The remaining tests use the same world to
 * check loading progress, prefabs, finders and the clocks.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::Journal;

namespace {

// Points into the running fixture. SetUp sets it again for each test, because the journal of the
// previous fixture is gone by then.
Journal* g_journal = nullptr;
std::string g_next_name;

// Journal and name are taken at construction: runtime AddComponent runs Awake before it returns.
class Recorder : public Component {
public:
    Journal* journal = g_journal;
    std::string tagName = g_next_name;
    // Gates only the three per-frame callbacks, so that tests about other events can step frames
    // without filling the journal.
    bool logFrames = false;
    void Say(const std::string& what) { journal->Add(tagName + ":" + what); }
    void Awake() override { Say("Awake"); }
    void OnEnable() override { Say("OnEnable"); }
    void Start() override { Say("Start"); }
    void FixedUpdate() override { if (logFrames) Say("FixedUpdate"); }
    void Update() override { if (logFrames) Say("Update"); }
    void LateUpdate() override { if (logFrames) Say("LateUpdate"); }
    void OnDisable() override { Say("OnDisable"); }
    void OnDestroy() override { Say("OnDestroy"); }
};

class LifecycleTest : public testing_support::TestWorld {
protected:
    Journal j;
    void SetUp() override {
        TestWorld::SetUp();
        g_journal = &j;
    }
    // The name must be set before AddComponent, which constructs the recorder and may run Awake at
    // once. The frames flag can follow, since no frame runs in between.
    Recorder* Make(GameObject* go, const std::string& n, bool frames = false) {
        g_next_name = n;
        auto* r = go->AddComponent<Recorder>();
        r->logFrames = frames;
        return r;
    }
};

TEST_F(LifecycleTest, SceneBuiltObjectsWakeInPendingPhaseThenRunTheFrameInOrder) {
    // The builder's own "built" entry comes before "a:Awake", which shows that callbacks wait
    // until the builder has returned.
    w().RegisterScene(0, "Splash", [&](World& wd) {
        auto* a = wd.CreateGameObject("A");
        // Fields set after AddComponent are in place before Awake: the build holds callbacks.
        Make(a, "a", true);
        j.Add("built");
    });
    w().LoadSceneImmediate(0);
    w().Step(0.02);  // exactly one fixed step
    std::vector<std::string> expected = {"built",         "a:Awake",  "a:OnEnable",  "a:Start",
                                         "a:FixedUpdate", "a:Update", "a:LateUpdate"};
    EXPECT_EQ(j.lines, expected);
}

TEST_F(LifecycleTest, RuntimeCreationWakesAtOnceAndStartsNextFrame) {
    auto* go = w().CreateGameObject("B");
    Make(go, "b");
    EXPECT_EQ(j.lines, (std::vector<std::string>{"b:Awake", "b:OnEnable"}));
    // Start is owed from creation but is paid only when a frame runs, so other code can still set
    // fields after AddComponent.
    Frames(1);
    EXPECT_EQ(j.lines.back(), "b:Start");
}

TEST_F(LifecycleTest, InactiveObjectGetsAwakeOnFirstActivationAndDeactivationDisablesChildren) {
    auto* parent = w().CreateGameObject("P");
    auto* child = w().CreateGameObject("C", &parent->transform());
    // The child's own flag stays on, but an inactive parent makes it inactive in the hierarchy,
    // and that is what holds back Awake when the component is added.
    parent->SetActive(false);
    Make(child, "c");
    EXPECT_TRUE(j.lines.empty());
    parent->SetActive(true);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    j.Clear();
    // Awake is not repeated after the first activation; from here on only the enable and disable
    // callbacks follow the parent.
    parent->SetActive(false);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"c:OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(LifecycleTest, DestroyIsDeferredAndHandlesReadEmptyAtOnce) {
    auto* go = w().CreateGameObject("D");
    auto* child = w().CreateGameObject("DChild", &go->transform());
    Make(go, "d");
    Make(child, "dc");
    // One frame gets Start out of the way, so that after the clear the journal can hold nothing
    // but the effects of Destroy.
    Frames(1);
    j.Clear();
    Ref<GameObject> ref(go);
    Ref<Recorder> rec(go->GetComponent<Recorder>());
    Destroy(go);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(rec);
    EXPECT_TRUE(j.lines.empty());  // callbacks wait for the destruction phase
    // Lookup by path already skips the object, although its OnDisable and OnDestroy have not run
    // yet.
    EXPECT_EQ(w().FindPath("D"), nullptr);
    Frames(1);
    // Descendants first.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"dc:OnDisable", "dc:OnDestroy", "d:OnDisable", "d:OnDestroy"}));
}

TEST_F(LifecycleTest, ObjectDestroyedInItsOwnAwakeGetsNoEnableOrStart) {
    // Destroy is deferred, so Awake still returns normally on a live object. OnDisable is absent
    // from the expected list because OnEnable never ran, and the two go in pairs.
    class SelfDestruct : public Recorder {
    public:
        void Awake() override {
            Say("Awake");
            Destroy(&gameObject());
        }
    };
    auto* go = w().CreateGameObject("S");
    // Set by hand because Make can add only a plain Recorder.
    g_next_name = "s";
    go->AddComponent<SelfDestruct>();
    Frames(2);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"s:Awake", "s:OnDestroy"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrameCallbacksAndStartWaitsForEnable) {
    auto* go = w().CreateGameObject("E");
    auto* r = Make(go, "e", true);
    // Disabled before the first frame, so Start is still owed. Frame logging is on, which gives
    // the empty journal after two frames its meaning.
    r->set_enabled(false);
    EXPECT_EQ(j.lines.back(), "e:OnDisable");
    j.Clear();
    Frames(2);
    EXPECT_TRUE(j.lines.empty());
    j.Clear();
    r->set_enabled(true);
    Frames(1);
    // Only the first two entries are compared, as the frame callbacks follow them in the same
    // frame.
    EXPECT_EQ(j.lines[0], "e:OnEnable");
    EXPECT_EQ(j.lines[1], "e:Start");
}

TEST_F(LifecycleTest, KeptObjectsSurviveSceneLoadsAndOthersAreDestroyed) {
    // Counts builder runs: a final value of 2 means that each scene was built once, with no
    // rebuild of the first.
    int builds = 0;
    w().RegisterScene(0, "Splash", [&](World& wd) { wd.CreateGameObject("splashThing"); ++builds; });
    w().RegisterScene(1, "GamePlay", [&](World& wd) { wd.CreateGameObject("farmThing"); ++builds; });
    w().LoadSceneImmediate(0);
    auto* kept = w().CreateGameObject("Kept");
    DontDestroyOnLoad(kept);
    Frames(1);
    w().LoadScene(1);
    EXPECT_EQ(w().activeSceneName(), "Splash");  // takes effect at the end of the frame
    Frames(1);
    EXPECT_EQ(w().activeSceneName(), "GamePlay");
    EXPECT_NE(w().FindPath("Kept"), nullptr);
    EXPECT_EQ(w().FindPath("splashThing"), nullptr);
    EXPECT_NE(w().FindPath("farmThing"), nullptr);
    EXPECT_EQ(builds, 2);
}

TEST_F(LifecycleTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    w().RegisterScene(0, "Splash", [](World&) {});
    w().RegisterScene(1, "GamePlay", [](World& wd) { wd.CreateGameObject("farm"); });
    w().LoadSceneImmediate(0);
    // Loading climbs to 0.9 over four frames, 0.225 a frame, so two frames give 0.45. Five more
    // would pass the end, but progress stays at 0.9 while activation is held back.
    w().async_load_frames = 4;
    auto op = w().LoadSceneAsync(1);
    op->allowSceneActivation = false;
    Frames(2);
    EXPECT_NEAR(op->progress(), 0.45f, 1e-4);
    Frames(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(w().activeSceneName(), "GamePlay");
}

TEST_F(LifecycleTest, InstantiateBuildsFromPrefabAndWakesImmediately) {
    w().RegisterPrefab("coin", [&](World& wd) {
        auto* go = wd.CreateGameObject("coin");
        go->transform().set_localPosition({1, 2, 3});
        Make(go, "coin");
        return go;
    });
    auto* parent = w().CreateGameObject("pile");
    // The prefab's position is local to the parent: {10, 0, 0} plus {1, 2, 3} gives {11, 2, 3}.
    // The overload that takes a position replaces the prefab's own instead of adding to it.
    parent->transform().set_position({10, 0, 0});
    GameObject* c = Instantiate("coin", &parent->transform());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"coin:Awake", "coin:OnEnable"}));
    EXPECT_EQ(c->transform().position(), Vector3(11, 2, 3));
    GameObject* d = Instantiate("coin", Vector3{5, 0, 5}, Quaternion::identity());
    EXPECT_EQ(d->transform().position(), Vector3(5, 0, 5));
    EXPECT_EQ(Instantiate("nothing"), nullptr);
    EXPECT_TRUE(Logged("no prefab named \"nothing\""));
}

TEST_F(LifecycleTest, FindersRespectInactiveFlagAndCreationOrder) {
    auto* a = w().CreateGameObject("A");
    auto* b = w().CreateGameObject("B");
    auto* ra = Make(a, "a");
    auto* rb = Make(b, "b");
    // The first object created is made inactive, so the two searches must differ: the plain one
    // skips it and finds the second, while the inclusive one returns it as the earliest.
    a->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Recorder>(), rb);
    EXPECT_EQ(FindObjectOfType<Recorder>(true), ra);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(ra->TypeName(), "Recorder");
    EXPECT_EQ(a->GetComponentByTypeName("Recorder"), ra);
    EXPECT_EQ(a->GetComponentByTypeName("Missing"), nullptr);
}

TEST_F(LifecycleTest, TimeAdvancesPerFrameAndScaleZeroFreezesGameTime) {
    // Sixty frames of 1/60 s make one second, which holds 50 fixed steps of 0.02 s. At scale zero
    // the next second reaches only unscaled time, so fixed steps stop as well.
    Frames(60);
    EXPECT_NEAR(Time::time(), 1.0, 1e-4);
    EXPECT_EQ(w().fixedStepCount(), 50);
    Time::set_timeScale(0);
    Frames(60);
    EXPECT_NEAR(Time::time(), 1.0, 1e-4);
    EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-4);
    EXPECT_EQ(w().fixedStepCount(), 50);
}

}  // namespace
