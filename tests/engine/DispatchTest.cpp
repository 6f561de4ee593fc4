/*
 * Checks which components the world calls each frame, and in what order. Static assertions cover
 * the mask of callbacks a class overrides, which decides the lists its instances join; the tests
 * then watch those lists as components are added, switched or destroyed. Tickers write their tags
 * to a log shared through a global pointer, and the fixture steps a frame and compares that log
 * with the expected order. The hard part is a change made during the update pass itself, which
 * must neither skip nor repeat a component.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// --- which callbacks a class is found to override ---
struct Plain : Component {};
struct Stepper : Component {
    void Update() override {}
};
struct Late : Stepper {
    void LateUpdate() override {}
};
struct Inherits : Late {};  // overrides through its base
// The override is private, and the mask must include it all the same.
struct Hidden : Component {
private:
    void FixedUpdate() override {}
};
struct Zone : Component {
    void OnTriggerEnter(Collider&) override {}
    void OnTriggerExit(Collider&) override {}
};
struct Overloaded : Component {  // another Update, not the frame's
    using Component::Update;
    // Together with the using line this leaves two functions named Update in the class; the
    // detection must look at the one without parameters, which is not overridden here.
    void Update(float) {}
};

// These run at compile time, so a wrong mask stops the build before any test starts.
static_assert(CallbacksOf<Plain>() == 0);
static_assert(CallbacksOf<Stepper>() == Component::kUpdate);
static_assert(CallbacksOf<Inherits>() == (Component::kUpdate | Component::kLateUpdate));
static_assert(CallbacksOf<Hidden>() == Component::kFixedUpdate);
static_assert(CallbacksOf<Zone>() == (Component::kTriggerEnter | Component::kTriggerExit));
static_assert(CallbacksOf<Overloaded>() == 0);
static_assert(CallbacksOf<Animator>() == 0);
static_assert(CallbacksOf<Transform>() == 0);

// Tickers are created by AddComponent without arguments, so they find the log here. SetUp must
// point it at the fixture's log before a Ticker updates.
std::vector<std::string>* g_log = nullptr;

// Logs its Update and LateUpdate; `onUpdate` runs inside its Update (the change under test).
struct Ticker : Component {
    std::string tag;
    std::function<void()> onUpdate;
    void Update() override {
        // The tag is logged before onUpdate runs, so a Ticker that disables itself still counts
        // for that frame.
        g_log->push_back(tag);
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { g_log->push_back("late:" + tag); }
};

class DispatchTest : public testing_support::TestWorld {
protected:
    std::vector<std::string> log;
    std::vector<Ticker*> t;
    void SetUp() override {
        TestWorld::SetUp();
        g_log = &log;
    }
    // Tickers a, b, c, ... on one object each, started.
    void Make(int n) {
        for (int i = 0; i < n; ++i) {
            auto* go = w().CreateGameObject(std::string(1, static_cast<char>('a' + i)));
            // A component without callbacks sits beside each Ticker and must not show up in the
            // counts or the order.
            go->AddComponent<Plain>();
            t.push_back(go->AddComponent<Ticker>());
            t.back()->tag = go->name;
        }
        // Components join the lists once started, which takes this frame; what they log during it
        // is then thrown away.
        Frames(1);
        log.clear();
    }
    std::vector<std::string> Updates() {
        log.clear();
        Frames(1);
        std::vector<std::string> out;
        for (auto& s : log)
            if (s.rfind("late:", 0) != 0) out.push_back(s);
        return out;
    }
    using L = std::vector<std::string>;
};

TEST_F(DispatchTest, ListsHoldOnlyLiveStartedComponentsThatOverrideTheCallback) {
    Make(3);
    w().CreateGameObject("hidden")->AddComponent<Hidden>();
    EXPECT_EQ(w().updateCount(), 3u);
    EXPECT_EQ(w().lateUpdateCount(), 3u);
    EXPECT_EQ(w().fixedUpdateCount(), 0u);  // not started yet
    Frames(1);
    // The frame above started the new component, so it has joined the fixed-update list.
    EXPECT_EQ(w().fixedUpdateCount(), 1u);
    t[1]->set_enabled(false);
    // Deactivating the object takes its component off the list just as disabling the component
    // does, which leaves only a.
    t[2]->gameObject().SetActive(false);
    EXPECT_EQ(w().updateCount(), 1u);
    EXPECT_EQ(Updates(), L({"a"}));
}

TEST_F(DispatchTest, ComponentsKeepTheirCreationPlaceAcrossDisableEnableAddAndDestroy) {
    Make(4);
    t[0]->set_enabled(false);
    t[0]->set_enabled(true);
    t[2]->gameObject().SetActive(false);
    t[2]->gameObject().SetActive(true);
    Destroy(t[1]);
    auto* e = w().CreateGameObject("e")->AddComponent<Ticker>();
    e->tag = "e";
    // a and c were switched off and on again and keep their places, b is gone, and e comes last as
    // the newest.
    EXPECT_EQ(Updates(), L({"a", "c", "d", "e"}));
    // A second component on an earlier object still comes after every earlier-made one.
    auto* a2 = t[0]->gameObject().AddComponent<Ticker>();
    a2->tag = "a2";
    EXPECT_EQ(Updates(), L({"a", "c", "d", "e", "a2"}));
}

TEST_F(DispatchTest, ChangesDuringTheUpdatePassFollowTheCreationOrder) {
    using Step = std::function<void()>;
    const Step none = [] {};
    struct Case {
        const char* what;
        Step before;  // made before the frame
        Step change;  // made inside c's Update
        L thisFrame, nextFrame;
    };
    // While c updates, a component later in the order that is switched on still runs in this
    // frame, and one that is switched off does not. An earlier one has missed its turn and waits
    // for the next frame, as does a newly made one.
    const std::vector<Case> cases = {
        {"disable a later one", none, [this] { t[4]->set_enabled(false); },
         {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
        {"destroy a later one", none, [this] { Destroy(&t[3]->gameObject()); },
         {"a", "b", "c", "e"}, {"a", "b", "c", "e"}},
        {"enable a later one", [this] { t[4]->set_enabled(false); },
         [this] { t[4]->set_enabled(true); }, {"a", "b", "c", "d", "e"}, {"a", "b", "c", "d", "e"}},
        {"enable an earlier one", [this] { t[0]->set_enabled(false); },
         [this] { t[0]->set_enabled(true); }, {"b", "c", "d", "e"}, {"a", "b", "c", "d", "e"}},
        {"activate an earlier one while a later one goes", [this] { t[1]->gameObject().SetActive(false); },
         [this] {
             // Putting b back in front of c shifts the later entries, yet c must not run twice; d
             // drops out and e still gets its turn.
             t[1]->gameObject().SetActive(true);
             t[3]->gameObject().SetActive(false);
         },
         {"a", "c", "e"}, {"a", "b", "c", "e"}},
        {"disable itself and an earlier one", none,
         [this] {
             // b and c have already run, so both appear in this frame. Taking two entries out at
             // or before the current position must not make the pass skip d or e.
             t[2]->set_enabled(false);
             t[1]->set_enabled(false);
         },
         {"a", "b", "c", "d", "e"}, {"a", "d", "e"}},
        {"add a new one", none,
         [this] {
             auto* n = w().CreateGameObject("n")->AddComponent<Ticker>();
             n->tag = "n";
         },
         {"a", "b", "c", "d", "e"}, {"a", "b", "c", "d", "e", "n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh world by calling the fixture's steps by hand. The Tickers went
        // with the old world, so t must be emptied before Make fills it again.
        TearDown();
        SetUp();
        t.clear();
        Make(5);
        c.before();
        bool once = true;
        t[2]->onUpdate = [&] {
            // c updates in both frames compared below, but the change may happen only in the
            // first.
            if (once) once = false, c.change();
        };
        EXPECT_EQ(Updates(), c.thisFrame);
        EXPECT_EQ(Updates(), c.nextFrame);
    }
}

TEST_F(DispatchTest, LateUpdateSeesWhatUpdateChanged) {
    Make(3);
    // b is switched off before its turn, so it misses Update and then LateUpdate in the same
    // frame.
    t[0]->onUpdate = [&] { t[1]->set_enabled(false); };
    log.clear();
    Frames(1);
    EXPECT_EQ(log, L({"a", "c", "late:a", "late:c"}));
}

// Trigger callbacks reach only the components that have them, in the order they were added.
struct Counter : Component {
    std::vector<std::string>* seen = nullptr;
    std::string tag;
    void OnTriggerEnter(Collider&) override { seen->push_back(tag + ":enter"); }
    // Overridden without logging, so continued contact adds nothing to the entries compared below.
    void OnTriggerStay(Collider&) override {}
};

TEST_F(DispatchTest, TriggerCallbacksReachTheOverridingComponentsInAddOrder) {
    auto* zone = w().CreateGameObject("zone");
    zone->AddComponent<BoxCollider>()->isTrigger = true;
    zone->AddComponent<Plain>();
    auto* first = zone->AddComponent<Counter>();
    auto* second = zone->AddComponent<Counter>();
    // The callbacks write through seen unchecked, so it must be set before a frame can report a
    // contact.
    first->seen = second->seen = &log;
    first->tag = "first";
    second->tag = "second";
    // The plain component and the collider are left out, since neither handles triggers.
    EXPECT_EQ(zone->triggerReceivers(), (std::vector<Component*>{first, second}));

    auto* visitor = w().CreateGameObject("visitor");
    visitor->AddComponent<SphereCollider>();
    // Both objects stay where they were created, so their colliders overlap; a kinematic body is
    // not moved away by gravity.
    visitor->AddComponent<Rigidbody>()->isKinematic = true;
    Frames(2);
    EXPECT_EQ(log, L({"first:enter", "second:enter"}));

    Destroy(first);
    Frames(1);
    EXPECT_EQ(zone->triggerReceivers(), (std::vector<Component*>{second}));
}

}  // namespace
