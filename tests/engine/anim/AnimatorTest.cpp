/*
 * Checks the animator's state machine: parameters, transitions, exit times, animation events,
 * blends and bad data. Most tests share one controller parsed from JSON, attached to one object by
 * the fixture, and move it either by stepping world frames or by calling Update with a chosen
 * time. Receivers on the same object write the events they get into the fixture's journal.
 * Positions are in normalized time, where 1 is one pass through a state, so seconds must be
 * divided by the state's length.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletalAnimation.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::Journal;

namespace {

// Event and exit times are fractions of a state's length: 0.25 in Work, which lasts 2 s, is half a
// second in. Work lists Lift before Hit although Hit comes earlier, and the tests expect time
// order. Arms names no default state, so its first one is used. The "*" source stands for
// whichever state is current.
const char* kMachine = R"({
  "name": "Machine",
  "parameters": [
    {"name": "Go", "type": "trigger"},
    {"name": "speed", "type": "float", "default": 0},
    {"name": "full", "type": "bool"},
    {"name": "level", "type": "int", "default": 2}
  ],
  "layers": [
    {"name": "Base", "defaultState": "Idle",
     "states": [
       {"name": "Idle", "length": 1, "loop": true},
       {"name": "Work", "length": 2, "loop": true,
        "events": [{"time": 0.75, "function": "Lift"}, {"time": 0.25, "function": "Hit"}]},
       {"name": "Finish", "length": 0.5, "events": [{"time": 1, "function": "OnAnimationComplete"}]},
       {"name": "Once", "length": 1},
       {"name": "Spin", "length": 1, "loop": true, "events": [{"time": 1, "function": "Hit"}]},
       {"name": "Walk", "length": 1, "loop": true}
     ],
     "transitions": [
       {"from": "Idle", "to": "Work", "conditions": [{"parameter": "Go", "mode": "if"}]},
       {"from": "Work", "to": "Finish", "hasExitTime": true, "exitTime": 0.5,
        "conditions": [{"parameter": "full", "mode": "if"}]},
       {"from": "Finish", "to": "Idle", "hasExitTime": true, "exitTime": 1},
       {"from": "*", "to": "Walk", "duration": 0.25, "canTransitionToSelf": false,
        "conditions": [{"parameter": "speed", "mode": "greater", "threshold": 0.1}]}
     ]},
    {"name": "Arms", "weight": 0.5, "states": [{"name": "Rest", "length": 1, "loop": true}]}
  ]
})";

class Receiver : public Component {
  public:
    // Journal, tag and animator are read when an event arrives, not in Awake, so AddReceiver can
    // fill them in after AddComponent. They must be set before the animator next runs, since the
    // handler follows both pointers without a check.
    Journal* journal = nullptr;
    std::string tag;
    Animator* animator = nullptr;
    void Awake() override {
        // The handlers keep the pointer m. It stays valid because string literals live as long as
        // the program.
        for (const char* m : {"Hit", "Lift", "OnAnimationComplete"})
            RegisterMethod(m, [this, m] {
                // Writes where the state stands when the call arrives, not the time given for the
                // event; after a large step the two differ.
                journal->Add(tag + m + "@" +
                             std::to_string(animator->GetCurrentAnimatorStateInfo(0).normalizedTime));
            });
    }
};

class AnimatorTest : public testing_support::TestWorld {
  protected:
    Animator* anim = nullptr;
    GameObject* go = nullptr;
    Journal j;
    void SetUp() override {
        TestWorld::SetUp();
        go = w().CreateGameObject("Press");
        // The controller is handed over at construction, so the default state can be read before
        // any frame has run.
        anim = go->AddComponent<Animator>(AnimatorController::FromJson(kMachine));
    }
    Receiver* AddReceiver(const std::string& tag) {
        auto* r = go->AddComponent<Receiver>();
        r->journal = &j;
        r->tag = tag;
        r->animator = anim;
        return r;
    }
    std::string State(int layer = 0) const { return anim->GetCurrentAnimatorStateInfo(layer).name; }
    // Inside the fixture this name hides engine::Time, so the tests change the time scale through
    // w().
    float Time(int layer = 0) const { return anim->GetCurrentAnimatorStateInfo(layer).normalizedTime; }
};

TEST_F(AnimatorTest, TriggerFiresItsTransitionOnceAndStaysSetUntilConsumedOrReset) {
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Base.Idle"));
    EXPECT_EQ(State(1), "Rest");  // first state when no default is given
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(1), 0.5f);
    EXPECT_EQ(anim->GetInteger("level"), 2);

    anim->SetTrigger("Go");
    EXPECT_TRUE(anim->GetBool("Go"));
    // Setting a trigger only records it. Idle stays current until the animator is next advanced.
    EXPECT_EQ(State(), "Idle");  // parameters act in the animator phase
    Frames(1);
    EXPECT_EQ(State(), "Work");
    EXPECT_FALSE(anim->GetBool("Go"));  // consumed

    // No transition from Work uses it: it waits, set, until reset.
    anim->SetTrigger(Animator::StringToHash("Go"));
    Frames(10);
    EXPECT_TRUE(anim->GetBool("Go"));
    anim->ResetTrigger("Go");
    EXPECT_FALSE(anim->GetBool("Go"));

    // Update(0) applies a pending transition without advancing time.
    anim->Play("Idle", 0, 0.3f);
    anim->SetTrigger("Go");
    anim->Update(0);
    EXPECT_EQ(State(), "Work");
    // This transition has no duration, so Work is current at once and begins at 0, without taking
    // over the 0.3 from Idle.
    EXPECT_EQ(Time(), 0.0f);

    // Unknown parameters warn once and change nothing.
    anim->SetFloat("nope", 1);
    anim->SetFloat("nope", 2);
    EXPECT_EQ(anim->GetFloat("nope"), 0.0f);
    // Two writes and a read have used the unknown name by now, and together they may leave only
    // one line.
    int warnings = 0;
    for (const auto& line : Debug::captured())
        if (line.text.find("parameter \"nope\" does not exist") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheNextLoopPointAndOneShotsLeaveAtTheirEnd) {
    AddReceiver("");
    anim->Play("Work", 0, 0.6f);
    anim->SetBool("full", true);  // already past this loop's 0.5: waits for 1.5
    int frames = 0;
    // The limit of 400 frames keeps a transition that never fires from hanging the run.
    while (State() == "Work" && frames < 400) {
        Frames(1);
        ++frames;
    }
    // Work advances 1/120 per frame: 0.6 -> 1.5 takes 108 frames.
    EXPECT_NEAR(frames, 108, 1);
    EXPECT_EQ(State(), "Finish");
    EXPECT_EQ(Time(), 0.0f);

    // Finish lasts 0.5 s: its end event fires once, then exit time 1 returns to Idle.
    j.Clear();
    // 29 frames are 0.483 s, just short of the end at 0.5 s. Two more pass it, and the end event
    // must be sent before the state is left.
    Frames(29);
    EXPECT_EQ(State(), "Finish");
    EXPECT_TRUE(j.lines.empty());
    Frames(2);
    EXPECT_EQ(State(), "Idle");
    ASSERT_EQ(j.lines.size(), 1u);
    // Tests only that the line starts with this name; the time after it is left open.
    EXPECT_EQ(j.lines[0].rfind("OnAnimationComplete@", 0), 0u);
}

TEST_F(AnimatorTest, EventsFireEachLoopInOrderOnEveryReceiverAndWarnOnceWithoutOne) {
    anim->Play("Work");
    anim->Update(0);
    // No receiver yet: a single warning however often the event fires.
    anim->Update(4.0f);  // two full loops: Hit and Lift twice each
    int warnings = 0;
    for (const auto& line : Debug::captured())
        if (line.text.find("\"Hit\" has no receiver") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);

    AddReceiver("a:");
    AddReceiver("b:");
    anim->Play("Work", 0, 0);
    // Time is advanced first and the events passed on the way are sent afterwards, so each one
    // reports 1.25. An event exactly at the end of the step is included. Both receivers get one
    // event before the next is sent.
    anim->Update(2.5f);  // 0 -> 1.25 in one step: Hit, Lift, Hit
    std::vector<std::string> expected = {"a:Hit@1.250000",  "b:Hit@1.250000", "a:Lift@1.250000",
                                         "b:Lift@1.250000", "a:Hit@1.250000", "b:Hit@1.250000"};
    EXPECT_EQ(j.lines, expected);

    // Per frame: over three seconds (1.5 loops) Hit, Lift, Hit, in frames near their times.
    j.Clear();
    anim->Play("Work", 0, 0);
    Seconds(3.0);
    // Three events at two receivers make six lines, and the even indexes belong to the receiver
    // tagged "a:".
    ASSERT_EQ(j.lines.size(), 6u);
    EXPECT_EQ(j.lines[0].substr(0, 8), "a:Hit@0.");
    // Skips the prefix to reach the number: "a:Hit@" has 6 characters, "a:Lift@" has 7. A frame
    // moves Work by 1/120, about 0.008, so an event seen in its own frame stays within 0.01.
    EXPECT_NEAR(std::stof(j.lines[0].substr(6)), 0.25f, 0.01f);
    EXPECT_NEAR(std::stof(j.lines[2].substr(7)), 0.75f, 0.01f);
    EXPECT_NEAR(std::stof(j.lines[4].substr(6)), 1.25f, 0.01f);
    EXPECT_NEAR(Time(), 1.5f, 0.01f);  // keeps growing over loops

    // An event at 1 marks the end of each loop, never the start.
    j.Clear();
    anim->Play("Spin");
    // Half a loop in, with the start already passed. Frame 61 is just beyond the first loop's end
    // and frame 121 just beyond the second.
    Frames(30);
    EXPECT_TRUE(j.lines.empty());
    Frames(31);
    EXPECT_EQ(j.lines.size(), 2u);  // both receivers, once
    Frames(60);
    EXPECT_EQ(j.lines.size(), 4u);
}

TEST_F(AnimatorTest, PlayLeavesAPlayingStateButRestartsWithATimeOrWhenAOneShotFinished) {
    anim->Play("Work");
    // 0.8 s of a 2 s state is 0.4, far enough along for a restart to show.
    Seconds(0.8);
    float t = Time();
    ASSERT_GT(t, 0.35f);
    anim->Play("Work");  // already playing: no restart
    EXPECT_EQ(Time(), t);
    Frames(1);
    EXPECT_GT(Time(), t);
    anim->Play("Work", 0, 0.1f);  // always restarts there
    EXPECT_EQ(Time(), 0.1f);
    // A time of 0 given outright is still a time and restarts the state, unlike a call that leaves
    // it out. Layer -1 reaches the base layer here.
    anim->Play("Work", -1, 0.0f);
    EXPECT_EQ(Time(), 0.0f);

    anim->Play("Once");
    Seconds(1.5);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Once"));
    EXPECT_GT(Time(), 1.4f);  // a finished one-shot keeps counting
    anim->Play("Once");       // ...and is no longer playing: restarts
    EXPECT_EQ(Time(), 0.0f);

    anim->Play("Missing");
    // An empty name is passed over without a log line, while an unknown one is reported. Neither
    // changes the state.
    anim->Play("");
    EXPECT_EQ(State(), "Once");
    EXPECT_TRUE(Logged("state \"Missing\" could not be found"));
    EXPECT_FALSE(Logged("state \"\""));
}

TEST_F(AnimatorTest, CrossFadeKeepsTheSourceCurrentUntilTheBlendEnds) {
    anim->CrossFade("Work", 0.5f);
    EXPECT_TRUE(anim->IsInTransition(0));
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(anim->GetNextAnimatorStateInfo(0).name, "Work");
    // The blend is still going at 0.25 s and over by 0.55 s. Until then the source is reported as
    // current and Work only as next.
    Seconds(0.25);
    EXPECT_TRUE(anim->IsInTransition(0));
    Seconds(0.3);
    EXPECT_FALSE(anim->IsInTransition(0));
    EXPECT_EQ(State(), "Work");
    // Work's time counts from the start of the blend: 0.55 s of 2 s is about 0.275.
    EXPECT_NEAR(Time(), 0.55f / 2, 0.02f);  // the destination ran during the blend
    anim->CrossFade("Work", 0.5f);          // already playing: left alone
    EXPECT_FALSE(anim->IsInTransition(0));

    // An any-state transition (not to itself) blends into Walk and then stays put.
    anim->SetFloat(Animator::StringToHash("speed"), 1.0f);
    // The speed of 1 stays above the 0.1 threshold, so the condition holds in each later frame
    // too. Only canTransitionToSelf being false keeps Walk from being entered again and again.
    Frames(1);
    EXPECT_TRUE(anim->IsInTransition(0));
    Seconds(1.0);
    EXPECT_EQ(State(), "Walk");
    EXPECT_FALSE(anim->IsInTransition(0));
    EXPECT_GT(Time(), 0.9f);  // not restarted every frame
}

TEST_F(AnimatorTest, DisabledOrInactiveAnimatorIsFrozenAndRebindResets) {
    anim->Play("Work");
    // Below the 0.1 threshold, so Work is not left for Walk, yet different from the default, which
    // gives Rebind a value to reset.
    anim->SetFloat("speed", 0.05f);
    Seconds(0.5);
    float t = Time();
    // Three ways to stand still follow: a disabled component, an inactive object and a time scale
    // of zero. After each the time must equal t exactly, with nothing caught up later.
    anim->set_enabled(false);
    Seconds(1.0);
    EXPECT_EQ(Time(), t);
    anim->set_enabled(true);
    go->SetActive(false);
    Seconds(1.0);
    EXPECT_EQ(Time(), t);
    go->SetActive(true);
    w().set_timeScale(0);
    Seconds(1.0);
    EXPECT_EQ(Time(), t);  // runs on scaled time
    w().set_timeScale(1);
    // This field is the playback rate and has nothing to do with the parameter named "speed". One
    // frame at rate 2 adds 2/60 s, or 1/60 of the 2 s state.
    anim->speed = 2;
    Frames(1);
    EXPECT_NEAR(Time(), t + 2.0f / 60 / 2, 1e-4f);  // resumed where it stood, at twice the rate

    // Goes back to the default state at time 0 and gives parameters their default values again.
    anim->Rebind();
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(Time(), 0.0f);
    EXPECT_EQ(anim->GetFloat("speed"), 0.0f);
}

TEST(AnimatorControllerTest, BadDataGivesDefaultsAndDropsWhatCannotWork) {
    // There is no fixture here, so the test starts the log capture itself and has to stop it at
    // the end.
    Debug::StartCapture();
    auto empty = AnimatorController::FromJson("{not json");
    // Unreadable text still yields a controller that can be used, only without layers.
    EXPECT_TRUE(empty->layers.empty());
    EXPECT_TRUE(Debug::CapturedContains("not a JSON object"));

    auto c = AnimatorController::FromJson(
        R"({"parameters": [{"name": "x", "type": "vector"}, {"name": "on", "type": 2}],
      "layers": [{"name": "L", "defaultState": "Gone", "states": [{"name": "A", "length": "long"}, {"name": "B", "length": 0}],
                  "transitions": [{"from": "A", "to": "Nowhere", "hasExitTime": true},
                                  {"from": "A", "to": "A", "conditions": [{"parameter": "on", "mode": "If"}]}]}]})");
    ASSERT_EQ(c->parameters.size(), 1u);  // the unknown type is dropped
    // The type may also be given as a number, here 2.
    EXPECT_EQ(c->parameters[0].type, AnimatorParameterType::Bool);
    ASSERT_EQ(c->layers.size(), 1u);
    ASSERT_EQ(c->layers[0].states.size(), 1u);       // zero length dropped
    EXPECT_EQ(c->layers[0].states[0].length, 1.0f);  // wrong type: default kept
    // "Gone" names no state, so the first one that was kept becomes the default.
    EXPECT_EQ(c->layers[0].defaultState, "A");
    // The transition to "Nowhere" is dropped for want of its target, and the one from A to itself
    // stays.
    ASSERT_EQ(c->layers[0].transitions.size(), 1u);
    EXPECT_TRUE(Debug::CapturedContains("wrong type"));

    auto missing = AnimatorController::LoadFile("/nonexistent/controller.json");
    EXPECT_TRUE(missing->layers.empty());
    EXPECT_TRUE(Debug::CapturedContains("cannot read"));
    Debug::StopCapture();
}

TEST_F(AnimatorTest, ControllerBuiltInCodeDrivesAnAnimator) {
    auto c = std::make_shared<AnimatorController>();
    c->parameters.push_back({"actionIndex", AnimatorParameterType::Float, 0, 0, false});
    AnimatorLayer base;
    base.name = "Base";
    base.states.push_back({"Stand", 1, true, 1, {}});
    base.states.push_back({"Dig", 0.5f, true, 1, {}});
    base.transitions.push_back({"Stand", "Dig", {{"actionIndex", AnimatorConditionMode::Greater, 0.9f}}});
    // The layer is copied in here, so its states and transitions must be complete first; later
    // changes to base would not reach the controller.
    c->layers.push_back(base);
    c->Validate();
    auto* a = w().CreateGameObject("Helper")->AddComponent<Animator>(c);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "Stand");
    // 1.0 is above the 0.9 threshold, and the transition sets no duration, so one frame is enough
    // to make Dig current.
    a->SetFloat(Animator::StringToHash("actionIndex"), 1.0f);
    Frames(1);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "Dig");
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 0.5f);
}

TEST_F(AnimatorTest, TutorialCharacterTracksNameAndLoop) {
    auto* ch = w().CreateGameObject("Guide")->AddComponent<SkeletalAnimation>();
    // Only names in this list are accepted. An unknown one returns false and leaves the track
    // playing what it had.
    ch->animationNames = {"Happy", "simple", "confused", "surprised"};
    EXPECT_EQ(ch->currentAnimation(), "");
    EXPECT_TRUE(ch->SetAnimation(0, "confused", true));
    EXPECT_EQ(ch->currentAnimation(0), "confused");
    EXPECT_TRUE(ch->currentLoop());
    EXPECT_FALSE(ch->SetAnimation(0, "angry", false));
    EXPECT_EQ(ch->currentAnimation(), "confused");
    // A cleared track reports an empty name, the same as one that was never set.
    ch->ClearTrack(0);
    EXPECT_EQ(ch->currentAnimation(), "");
}

}  // namespace
