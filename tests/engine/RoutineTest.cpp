/*
 * Checks coroutines, delayed calls by name and events. A worker component offers small routines
 * that log around their waits, and the tests start them, step frames and read the log. Starting a
 * routine runs it to its first wait within the call, and later frames resume it. Frame numbers
 * written into the log show exactly when that happened.
 */
#include <gtest/gtest.h>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class Worker : public Component {
public:
    std::vector<std::string> log;
    int ticks = 0;
    bool flag = false;

    // The first entry is written inside StartRoutine, the second in the frame that ends the wait,
    // whose number it carries.
    Routine Wait(double s) {
        log.push_back("begin");
        co_await WaitSeconds(s);
        log.push_back("end@" + std::to_string(Time::frameCount()));
    }
    Routine WaitReal(double s) {
        co_await WaitSecondsRealtime(s);
        log.push_back("real");
    }
    // Has no end of its own, so only stopping it from outside can end it. It counts before it
    // waits: the start itself makes one tick.
    Routine Ticker() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
    Routine Child() {
        log.push_back("child-begin");
        co_await NextFrame();
        log.push_back("child-end");
    }
    Routine Parent() {
        log.push_back("parent-begin");
        // The child is started within this wait, so its first entry appears in the same call that
        // started the parent.
        co_await Child();
        log.push_back("parent-end");
    }
    Routine Until() {
        // The predicate reads the flag through this each time it is tested, so a change made while
        // the routine waits is seen.
        co_await WaitUntil([this] { return flag; });
        log.push_back("until");
    }
    Routine Throws() {
        // Waiting first makes the exception leave from a frame's resume and not from the
        // StartRoutine call.
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
    void Awake() override {
        // Invoke finds its target by this name, so the registration has to come before the first
        // Invoke.
        RegisterMethod("Ping", [this] { log.push_back("ping@" + std::to_string(Time::frameCount())); });
    }
};

class RoutineTest : public testing_support::TestWorld {
protected:
    // The object is created at runtime, so Awake has run and "Ping" is registered by the time the
    // worker is returned.
    Worker* MakeWorker() { return w().CreateGameObject("worker")->AddComponent<Worker>(); }
};

TEST_F(RoutineTest, RunsToFirstSuspensionAtOnceAndResumesInALaterFrame) {
    Worker* k = MakeWorker();
    k->StartRoutine(k->Wait(0.0));
    EXPECT_EQ(k->log, (std::vector<std::string>{"begin"}));  // started synchronously
    Frames(1);
    EXPECT_EQ(k->log.back(), "end@1");  // a zero wait ends in the next frame, never the same one
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroRealtimeWaitsDoNot) {
    Worker* k = MakeWorker();
    k->StartRoutine(k->Wait(0.5));
    k->StartRoutine(k->WaitReal(0.5));
    Time::set_timeScale(0);
    // One second of real time ends the realtime wait but adds nothing to the scaled one. Frames
    // are still counted, so the scaled wait ends 30 frames later, at frame 90.
    Frames(60);
    EXPECT_EQ(k->log, (std::vector<std::string>{"begin", "real"}));
    Time::set_timeScale(1);
    Frames(30);
    EXPECT_EQ(k->log.size(), 3u);
    EXPECT_EQ(k->log.back(), "end@90");
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingTheComponentDoesNot) {
    Worker* k = MakeWorker();
    k->StartRoutine(k->Ticker());
    Frames(3);
    // One tick from the start and three from the frames. Disabling the component adds two more as
    // usual, and deactivating the object stops the count at 6.
    EXPECT_EQ(k->ticks, 4);
    k->set_enabled(false);
    Frames(2);
    EXPECT_EQ(k->ticks, 6);
    k->gameObject().SetActive(false);
    Frames(2);
    EXPECT_EQ(k->ticks, 6);
    EXPECT_EQ(w().live_routines(), 0u);
    k->gameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(k->ticks, 6);  // a stopped routine does not come back
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
    Worker* k = MakeWorker();
    k->gameObject().SetActive(false);
    // The refused routine's body never runs: zero ticks show that calling Ticker() only makes the
    // routine, and that starting it is a separate step.
    RoutineHandle h = k->StartRoutine(k->Ticker());
    EXPECT_FALSE(h);
    EXPECT_EQ(k->ticks, 0);
    EXPECT_TRUE(Logged("inactive"));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentResumes) {
    Worker* k = MakeWorker();
    RoutineHandle h = k->StartRoutine(k->Parent());
    EXPECT_EQ(k->log, (std::vector<std::string>{"parent-begin", "child-begin"}));
    EXPECT_TRUE(k->IsRunning(h));
    // One frame is enough for both: the parent resumes in the frame in which its child ends.
    Frames(1);
    EXPECT_EQ(k->log, (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-end"}));
    EXPECT_FALSE(k->IsRunning(h));
}

TEST_F(RoutineTest, StopRoutineStopsItAndItsChildAndStoppingTwiceIsHarmless) {
    Worker* k = MakeWorker();
    RoutineHandle h = k->StartRoutine(k->Parent());
    // The handle names the parent, yet the child it is waiting for ends too. Stale and empty
    // handles are then accepted without effect.
    k->StopRoutine(h);
    k->StopRoutine(h);
    k->StopRoutine(RoutineHandle{});
    Frames(2);
    EXPECT_EQ(k->log, (std::vector<std::string>{"parent-begin", "child-begin"}));
}

TEST_F(RoutineTest, PredicateWaitTestsFromTheNextFrame) {
    Worker* k = MakeWorker();
    // Already true before the start, and still the routine does not pass the wait within
    // StartRoutine.
    k->flag = true;
    k->StartRoutine(k->Until());
    EXPECT_TRUE(k->log.empty());
    Frames(1);
    EXPECT_EQ(k->log, (std::vector<std::string>{"until"}));
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineWithAnErrorLine) {
    Worker* k = MakeWorker();
    k->StartRoutine(k->Throws());
    Frames(2);
    EXPECT_TRUE(Logged("boom"));
    EXPECT_EQ(w().live_routines(), 0u);
}

TEST_F(RoutineTest, DelayedCallsSurviveDeactivationAndEndOnDestroy) {
    Worker* k = MakeWorker();
    k->Invoke("Ping", 0.5f);
    // Unlike a routine, a delayed call outlives deactivation: 0.5 s is 30 frames, and it fires on
    // an inactive object.
    k->gameObject().SetActive(false);
    EXPECT_TRUE(k->IsInvoking("Ping"));
    Frames(30);
    EXPECT_EQ(k->log, (std::vector<std::string>{"ping@30"}));
    k->gameObject().SetActive(true);
    int repeats = 0;
    k->RegisterMethod("Count", [&repeats] { ++repeats; });
    k->InvokeRepeating("Count", 0.1f, 0.1f);
    // 13 frames make 0.217 s, past the second call and short of the third at 0.3 s.
    Frames(13);
    EXPECT_EQ(repeats, 2);  // at 0.1 s and 0.2 s
    Destroy(&k->gameObject());
    Frames(30);
    EXPECT_EQ(repeats, 2);
}

TEST_F(RoutineTest, DelayedCallsFireByDueTimeThenOrderAndStandStillAtScaleZero) {
    Worker* k = MakeWorker();
    std::vector<std::string> order;
    k->RegisterMethod("A", [&] { order.push_back("A"); });
    k->RegisterMethod("B", [&] { order.push_back("B"); });
    // Due times decide first, so the call made last fires first. The two due at 0.2 s keep the
    // order in which they were made, B before A.
    k->Invoke("B", 0.2f);
    k->Invoke("A", 0.2f);
    k->Invoke("A", 0.1f);
    Time::set_timeScale(0);
    Frames(30);
    EXPECT_TRUE(order.empty());
    Time::set_timeScale(1);
    Frames(15);
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "A"}));
    // An unregistered name is reported by Invoke itself, and nothing is queued.
    k->Invoke("Nope", 0.1f);
    EXPECT_TRUE(Logged("Nope"));
    EXPECT_FALSE(k->IsInvoking("Nope"));
}

TEST(EventTest, RaiseCallsASnapshotAndSkipsDestroyedOwners) {
    testing_support::Journal j;
    World world;
    Event<int> ev;
    auto* owner = world.CreateGameObject("o")->AddComponent<Worker>();
    // Declared ahead of the first handler, which captures it by reference and reads the token
    // filled in below.
    EventToken second = 0;
    EventToken first = ev.Add([&](int v) {
        j.Add("first" + std::to_string(v));
        ev.Remove(second);                                  // leaves at the next raise
        ev.Add([&](int x) { j.Add("late" + std::to_string(x)); });  // joins at the next raise
    });
    second = ev.Add([&](int v) { j.Add("second" + std::to_string(v)); });
    ev.Add(owner, [&](int v) { j.Add("owned" + std::to_string(v)); });
    ev.Raise(1);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"first1", "second1", "owned1"}));
    ev.Remove(first);
    // No frame runs before the next raise, so the event must skip the owner as soon as it is
    // marked destroyed.
    Destroy(owner);
    j.Clear();
    ev.Raise(2);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"late2"}));
    EXPECT_TRUE(ev.HasSubscribers());
}

}  // namespace
