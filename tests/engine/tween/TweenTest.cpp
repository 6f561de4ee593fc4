/*
 * Drives tweens through whole world frames and checks where their targets stand, which callbacks
 * ran and in what order. Tests create tweens through the Tweens system, advance time with Step and
 * then compare positions, or the lines that callbacks left in the shared Journal. Most timings use
 * steps of 0.25 s, which binary floating point holds exactly, so frame ends fall right on the
 * start and end times of the steps under test. Tweens made between frames advance with the next
 * Step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::Journal;

namespace {

// Each test gets its own world and journal. Callbacks capture the journal and test locals by
// reference, so they may run only while the test body is still active.
class TweenTest : public testing_support::TestWorld {
  protected:
    Tweens& tw() { return w().System<Tweens>(); }
    Transform& Make(const std::string& name) { return w().CreateGameObject(name)->transform(); }
    void Step(double dt) { w().Step(dt); }
    Journal j;
};

TEST(Ease, ValuesAtHalfAndEnds) {
    struct Case {
        Ease ease;
        float half;
    };
    // The In and Out forms of a curve mirror each other, so their values at half time add up to 1:
    // InBack -0.0876975 and OutBack 1.0876975, for example. The InOut forms cross 0.5 there. Back
    // and elastic curves leave the range 0 to 1 on purpose.
    const Case cases[] = {
        {Ease::Linear, 0.5f},       {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f},   {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
        {Ease::InOutSine, 0.5f},    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
        {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
        {Ease::InOutBounce, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-4f);
        EXPECT_NEAR(EaseValue(c.ease, 0.0f), 0.0f, 1e-5f);
        // Compared exactly, unlike the other points, because a tween must land on its end value
        // without a rounding error.
        EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f);
    }
}

TEST_F(TweenTest, MoveReadsStartAtCreationAdvancesFromNextFrameWithOutQuadAndEndsExactly) {
    Transform& t = Make("Box");
    t.set_position({1, 0, 0});
    int done = 0;
    // No ease is set here, so the check at half time also pins the default curve.
    auto tween = tw().Move(t, {11, 0, 0}, 1.0f);
    tween->OnComplete([&] { ++done; });
    t.set_position({100, 0, 0});  // the start was read already
    EXPECT_TRUE(tw().IsTweening(&t));
    Step(0.25);
    Step(0.25);
    // Out-quad gives 1 - (1 - 0.5)^2 = 0.75, so x is 1 + 10 * 0.75 = 8.5. Had the start been read
    // at the first advance, x would be near 33 instead.
    EXPECT_NEAR(t.position().x, 1 + 10 * 0.75f, 1e-4f);  // out-quad at half time
    Step(0.25);
    Step(0.25);
    EXPECT_EQ(t.position(), Vector3(11, 0, 0));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_FALSE(tw().IsTweening(&t));
    // One more frame past the end shows that completion is reported once.
    Step(0.25);
    EXPECT_EQ(done, 1);
}

class TweenInUpdate : public Component {
  public:
    TweenPtr made;
    void Update() override {
        // The guard keeps this to one tween however many frames run. With a length of zero it
        // would finish in the same frame if the tween phase picked it up at once.
        if (!made) made = Tweens::Get().LocalMove(transform(), {0, 0, 8}, 0.0f)->SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, TweenMadeDuringAFrameWaitsForTheNextFrameAndZeroLengthCompletesAtFirstAdvance) {
    auto* c = w().CreateGameObject("Maker")->AddComponent<TweenInUpdate>();
    Step(0.25);  // Start, then Update makes it; the tween phase of this frame leaves it alone
    ASSERT_TRUE(c->made);
    EXPECT_EQ(c->transform().localPosition().z, 0.0f);
    EXPECT_TRUE(c->made->IsActive());
    Step(0.25);
    EXPECT_EQ(c->transform().localPosition().z, 8.0f);
    EXPECT_TRUE(c->made->IsComplete());
}

TEST_F(TweenTest, CompletionsRunInCreationOrderAndAChainedTweenStartsFreshNextFrame) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    TweenPtr chained;
    // The tween on b is created first, so its callback runs first, although a is the older object.
    tw().LocalMove(b, {1, 0, 0}, 0.1f)->OnComplete([&] {
        j.Add("b");
        // The target already holds its end value when OnComplete runs, so the chained tween reads
        // x = 1 as its start.
        chained = tw().LocalMove(b, {2, 0, 0}, 1.0f)->SetEase(Ease::Linear);
    });
    tw().LocalMove(a, {1, 0, 0}, 0.1f)->OnComplete([&] { j.Add("a"); });
    Step(0.25);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(b.localPosition().x, 1.0f);  // the 0.15 s past the end is not carried over
    Step(0.25);
    // A full frame of the new tween: 1 + (2 - 1) * 0.25 = 1.25. Carrying over the surplus 0.15 s
    // would give 1.4.
    EXPECT_NEAR(b.localPosition().x, 1.25f, 1e-5f);
    EXPECT_TRUE(chained->IsActive());
}

TEST_F(TweenTest, SequenceRunsAppendJoinInsertIntervalAndCallbacksInTimeOrder) {
    Transform& t = Make("Seq");
    float value = 0;
    auto seq = tw().NewSequence();
    seq->Append(tw().LocalMove(t, {4, 0, 0}, 1.0f)->OnStart([&] { j.Add("move start"); })->OnComplete([&] {
        j.Add("move done");
    }));
    // Join starts the scale together with the step appended last, at time 0, and leaves the end of
    // the sequence at 1.0 because the scale is shorter than the move.
    seq->Join(tw().Scale(t, 2.0f, 0.5f)->OnStart([&] { j.Add("scale start"); })->OnComplete([&] {
        j.Add("scale done");
    }));
    seq->AppendInterval(0.5f);
    seq->AppendCallback([&] { j.Add("last callback"); });
    // Insert takes an absolute time, so the float runs from 0.25 to 0.75 beside the move and does
    // not lengthen the sequence.
    seq->Insert(0.25f, tw().Float([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
                           ->OnStart([&] { j.Add("float start"); })
                           ->OnComplete([&] { j.Add("float done"); }));
    seq->InsertCallback(0.0f, [&] { j.Add("first callback"); });
    // Shifts what was added before it: the move now runs from 0.25 to 1.25 and the float from 0.5
    // to 1.0.
    seq->PrependInterval(0.25f);
    seq->OnStart([&] { j.Add("seq start"); })->OnComplete([&] { j.Add("seq done"); });
    // The move takes 1.0, the appended pause 0.5 and the prepended pause 0.25.
    EXPECT_FLOAT_EQ(seq->Duration(), 1.75f);
    for (int frame = 1; frame <= 8; ++frame) {
        Step(0.25);
        // The label is added after the step, so callbacks of a frame stand above that frame's
        // label in the journal.
        j.Add("f" + std::to_string(frame));
    }
    // Everything sits 0.25 s later for the prepended pause; steps at one time run in the order added.
    const std::vector<std::string> expected = {"seq start",
                                               "move start",
                                               "scale start",
                                               "first callback",
                                               "f1",  // 0.25
                                               "float start",
                                               "f2",  // 0.5
                                               "scale done",
                                               "f3",  // 0.75
                                               "float done",
                                               "f4",  // 1.0
                                               "move done",
                                               "f5",  // 1.25
                                               "f6",  // 1.5: the interval
                                               "last callback",
                                               "seq done",
                                               "f7",
                                               "f8"};  // 1.75
    EXPECT_EQ(j.lines, expected);
    EXPECT_EQ(t.localPosition(), Vector3(4, 0, 0));
    EXPECT_EQ(t.localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, SequenceStepsReadTheirStartWhenReachedAndLoopsReplayCallbacks) {
    Transform& t = Make("Hop");
    auto seq = tw().NewSequence();
    seq->Append(tw().LocalMoveY(t, 5.0f, 1.0f)->SetEase(Ease::Linear));
    // Both steps are created while y is 0. This one must take its start from where the first step
    // leaves the target, at 5, and not from the moment of creation.
    seq->Append(tw().LocalMoveY(t, 8.0f, 1.0f)->SetEase(Ease::Linear));
    seq->AppendCallback([&] { j.Add("lap"); });
    seq->SetLoops(2)->OnComplete([&] { j.Add("done"); });
    Step(0.25);
    Step(0.25);
    Step(0.25);
    Step(0.25);  // 1.0: first step done
    Step(0.25);
    Step(0.25);  // 1.5: halfway from 5 to 8, not from 0
    // Halfway through the second step: 5 + (8 - 5) * 0.5 = 6.5. A start read at creation would
    // give 4.
    EXPECT_NEAR(t.localPosition().y, 6.5f, 1e-4f);
    Step(0.25);
    Step(0.25);  // 2.0: first lap ends
    EXPECT_EQ(j.lines, (std::vector<std::string>{"lap"}));
    Step(0.25);  // the second lap starts from the first step's start
    // A quarter into the first step again, 5 * 0.25 = 1.25, although the first lap left y at 8. A
    // replayed step keeps the start it read the first time.
    EXPECT_NEAR(t.localPosition().y, 1.25f, 1e-4f);
    for (int i = 0; i < 7; ++i) Step(0.25);
    // Seven more frames bring the time to 4.0, the end of lap two. The callback inside the
    // sequence runs once per lap, the sequence's own OnComplete once after the last.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"lap", "lap", "done"}));
    EXPECT_EQ(t.localPosition().y, 8.0f);
}

TEST_F(TweenTest, FinishedSequenceStepsLeaveTheirTargetAlone) {
    Transform& t = Make("Step");
    auto seq = tw().NewSequence();
    seq->Append(tw().LocalMoveX(t, 5.0f, 0.25f));
    // The pause keeps the sequence running after the move has ended, which is the situation under
    // test.
    seq->AppendInterval(1.0f);
    Step(0.25);
    EXPECT_EQ(t.localPosition().x, 5.0f);
    // An outside write made after the step ended must survive. A sequence that kept applying
    // finished steps would pull x back to 5.
    t.set_localPosition({100, 0, 0});
    Step(0.25);
    EXPECT_EQ(t.localPosition().x, 100.0f);
    EXPECT_TRUE(seq->IsActive());
}

TEST_F(TweenTest, KillStopsSilentlyOrCompletesAndDestroyedTargetsDropWithoutCallbacks) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    Transform& c = Make("C");
    Transform& d = Make("D");
    int doneA = 0, doneB = 0, doneC = 0, doneD = 0;
    auto ta = tw().LocalMove(a, {10, 0, 0}, 1.0f)->SetEase(Ease::Linear)->OnComplete([&] { ++doneA; });
    tw().LocalMove(b, {10, 0, 0}, 1.0f)->SetEase(Ease::Linear)->OnComplete([&] { ++doneB; });
    auto tc = tw().LocalMove(c, {10, 0, 0}, 1.0f)->SetEase(Ease::Linear)->SetId("coin")->OnComplete([&] {
        ++doneC;
    });
    tw().LocalMove(d, {10, 0, 0}, 1.0f)->OnComplete([&] { ++doneD; });
    d.gameObject().SetActive(false);  // inactive objects still tween
    Step(0.25);
    EXPECT_GT(d.localPosition().x, 0.0f);

    // Kill by target returns how many tweens it ended. With false the target stays where it is, at
    // 10 * 0.25 = 2.5, and OnComplete does not run.
    EXPECT_EQ(tw().Kill(&a, false), 1);
    // With true the target jumps to its end value and OnComplete runs, so b stands at 10 and doneB
    // becomes 1.
    EXPECT_EQ(tw().Kill(&b, true), 1);
    tc->Kill(false);
    // A killed tween no longer answers to its id, so asking for completion now cannot bring it
    // back or run its callback.
    EXPECT_EQ(tw().Kill(std::string("coin"), true), 0);  // already gone
    // The tween on d is dropped when its target goes, without a completion, so doneD stays 0.
    w().Destroy(&d.gameObject());
    Step(0.25);
    EXPECT_NEAR(a.localPosition().x, 2.5f, 1e-4f);
    EXPECT_EQ(b.localPosition().x, 10.0f);
    EXPECT_NEAR(c.localPosition().x, 2.5f, 1e-4f);
    EXPECT_EQ((std::vector<int>{doneA, doneB, doneC, doneD}), (std::vector<int>{0, 1, 0, 0}));
    EXPECT_FALSE(ta->IsActive());
    EXPECT_TRUE(ta->IsKilled());
    EXPECT_EQ(tw().runningCount(), 0u);
    // Two more seconds go past the 1 s length of every tween here, so a late completion would show
    // in the counts.
    for (int i = 0; i < 8; ++i) Step(0.25);
    EXPECT_EQ((std::vector<int>{doneA, doneB, doneC, doneD}), (std::vector<int>{0, 1, 0, 0}));
}

TEST_F(TweenTest, IdsMatchByTheirTextOnly) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    Transform& c = Make("C");
    tw().LocalMove(a, {1, 0, 0}, 1.0f)->SetId("pile");
    // Built at run time, so this id has the same text as the literal but different storage;
    // matching by address would miss it.
    tw().LocalMove(b, {1, 0, 0}, 1.0f)->SetId(std::string("pi") + "le");
    auto renamed = tw().LocalMove(c, {1, 0, 0}, 1.0f)->SetId("pile");
    // An empty id means no id: the tween leaves the "pile" group, and a search for the empty
    // string does not find it either.
    renamed->SetId("");
    EXPECT_FALSE(tw().IsTweening(std::string("never given")));
    EXPECT_FALSE(tw().IsTweening(std::string("")));
    EXPECT_EQ(tw().Kill(std::string("")), 0);
    EXPECT_TRUE(tw().IsTweening(std::string("pile")));
    // Counts the tweens on a and b; the renamed one survives this call and the one with the empty
    // id.
    EXPECT_EQ(tw().Kill(std::string("pile")), 2);
    EXPECT_FALSE(tw().IsTweening(std::string("pile")));
    EXPECT_TRUE(renamed->IsActive());
}

TEST_F(TweenTest, KillWithCompletionFinishesASequenceAndRunsItsRemainingCallbacks) {
    Transform& t = Make("S");
    auto seq = tw().NewSequence();
    seq->Append(tw().LocalMove(t, {3, 0, 0}, 1.0f)->OnComplete([&] { j.Add("move"); }));
    seq->AppendCallback([&] { j.Add("cb"); });
    seq->OnComplete([&] { j.Add("seq"); });
    // Makes the sequence itself findable by the transform, which the two calls below depend on.
    seq->SetTarget(&t);
    Step(0.25);
    EXPECT_TRUE(tw().IsTweening(&t));
    // The sequence counts as one tween, although the move inside it works on the same transform.
    // Only 0.25 s of the move has run, so completion has to play the rest: the move's end, then
    // the callback, then the sequence's own OnComplete.
    EXPECT_EQ(tw().Kill(&t, true), 1);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"move", "cb", "seq"}));
    EXPECT_EQ(t.localPosition(), Vector3(3, 0, 0));
}

TEST_F(TweenTest, JumpPeaksPowerAboveTheStraightPathAndEndsExactly) {
    Transform& t = Make("Jumper");
    t.set_position({0, 1, 0});
    // A height of 2, two jumps and 1 s in total, so each jump fills half of the time.
    auto jump = tw().Jump(t, {4, 3, 0}, 2.0f, 2, 1.0f)->SetEase(Ease::Linear);
    float worst = 0, peakFirst = -1, peakSecond = -1;
    for (int i = 0; i < 100; ++i) {
        Step(0.01);
        float p = static_cast<float>(i + 1) / 100.0f;
        // The height of the direct line from y = 1 to y = 3 at this moment. Measuring from it
        // separates the arc from the climb: at p = 0.5 the line is at 2.
        float straight = 1 + 2 * p;
        float above = t.position().y - straight;
        worst = std::min(worst, above);
        if (p < 0.5f)
            peakFirst = std::max(peakFirst, above);
        else
            peakSecond = std::max(peakSecond, above);
        EXPECT_NEAR(t.position().x, 4 * p, 1e-3f);
    }
    // Both jumps reach the full height above the line; the second is not a smaller bounce.
    EXPECT_NEAR(peakFirst, 2.0f, 1e-3f);
    EXPECT_NEAR(peakSecond, 2.0f, 1e-3f);
    // worst starts at 0 and can only fall, so it records how far the path dips below the line.
    EXPECT_GE(worst, -1e-4f);
    EXPECT_EQ(t.position(), Vector3(4, 3, 0));
    EXPECT_TRUE(jump->IsComplete());
}

TEST_F(TweenTest, PunchesReturnToTheStart) {
    Transform& t = Make("Punch");
    // The start values differ from scale 1 and no rotation, so a punch that ended on defaults
    // instead of the start would fail.
    t.set_localScale({2, 2, 2});
    t.set_localEulerAngles({0, 30, 0});
    Quaternion startRot = t.localRotation();
    tw().PunchScale(t, {0.5f, 0.5f, 0.5f}, 0.5f, 6, 0.5f);
    tw().PunchRotation(t, {0, 0, 20}, 0.5f);
    Step(0.05);
    Step(0.05);
    EXPECT_NE(t.localScale(), Vector3(2, 2, 2));
    // Brings the total to 0.6 s, clearly past the 0.5 s length, so rounding in the summed steps
    // cannot leave a punch unfinished. The end is then compared exactly.
    for (int i = 0; i < 10; ++i) Step(0.05);
    EXPECT_EQ(t.localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(t.localRotation(), startRot);
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndFromAppliesAtOnce) {
    float restart = 0, yoyo = 0, infinite = 0;
    int done = 0;
    tw().Float([&] { return restart; }, [&](float v) { restart = v; }, 1.0f, 1.0f)
        ->SetEase(Ease::Linear)
        ->SetLoops(2, LoopType::Restart);
    tw().Float([&] { return yoyo; }, [&](float v) { yoyo = v; }, 1.0f, 1.0f)
        ->SetEase(Ease::Linear)
        ->SetLoops(2, LoopType::Yoyo)
        ->OnComplete([&] { ++done; });
    // A loop count of -1 repeats without end, so this tween stays active until it is killed.
    auto forever = tw().Float([&] { return infinite; }, [&](float v) { infinite = v; }, 1.0f, 1.0f)
                       ->SetEase(Ease::Linear)
                       ->SetLoops(-1, LoopType::Yoyo);
    Transform& t = Make("FromBox");
    t.set_localPosition({1, 1, 1});
    // From swaps the direction: the present position becomes the end and the given value the
    // start. With true the value is relative, so the start is (1, 1, 1) + (0, 5, 0) = (1, 6, 1),
    // applied before any frame runs.
    tw().LocalMove(t, {0, 5, 0}, 1.0f)->From(true)->SetEase(Ease::Linear);
    EXPECT_EQ(t.localPosition(), Vector3(1, 6, 1));
    for (int i = 0; i < 6; ++i) Step(0.25);
    // At 1.5 s both are halfway through their second play, one rising from 0 and the other falling
    // from 1, so the values meet at 0.5. They part at 2.0 s, where restart ends at 1 and yoyo at
    // 0.
    EXPECT_NEAR(restart, 0.5f, 1e-5f);
    EXPECT_NEAR(yoyo, 0.5f, 1e-5f);
    EXPECT_EQ(t.localPosition(), Vector3(1, 1, 1));
    Step(0.25);
    Step(0.25);
    EXPECT_EQ(restart, 1.0f);
    EXPECT_EQ(yoyo, 0.0f);
    EXPECT_EQ(done, 1);
    for (int i = 0; i < 5; ++i) Step(0.25);  // 3.25 s: the fourth play, on its way back
    EXPECT_NEAR(infinite, 0.75f, 1e-5f);
    EXPECT_TRUE(forever->IsActive());
    forever->Kill(true);
    // Completing an endless yoyo leaves the value at the forward end, even when it is killed on
    // the way back.
    EXPECT_EQ(infinite, 1.0f);
}

TEST_F(TweenTest, RotateModes) {
    struct Case {
        const char* name;
        Vector3 startEuler;
        Vector3 to;
        RotateMode mode;
        float atQuarterY;  // euler y a quarter of the way, linear ease
    };
    // Quarter values: Fast takes the short way of -20 degrees, 10 - 5 = 5; FastBeyond360 keeps the
    // whole angle, 720 / 4 = 180; LocalAxisAdd treats the value as an addition, 90 + 40 / 4 = 100.
    const Case cases[] = {
        {"shortest way from 10 to 350 goes down", {0, 10, 0}, {0, 350, 0}, RotateMode::Fast, 5.0f},
        {"beyond 360 turns the full way", {0, 0, 0}, {0, 720, 0}, RotateMode::FastBeyond360, 180.0f},
        {"local axis add", {0, 90, 0}, {0, 40, 0}, RotateMode::LocalAxisAdd, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = Make(c.name);
        t.set_localEulerAngles(c.startEuler);
        auto r = tw().LocalRotate(t, c.to, 1.0f, c.mode)->SetEase(Ease::Linear);
        Step(0.25);
        EXPECT_NEAR(t.localEulerAngles().y, c.atQuarterY, 1e-2f);
        r->Kill(true);
        // In the additive mode the end is the start rotation followed by the given one in local
        // axes; in the others the given angles are the end itself.
        Quaternion expectEnd = c.mode == RotateMode::LocalAxisAdd
                                   ? Quaternion::Euler(c.startEuler) * Quaternion::Euler(c.to)
                                   : Quaternion::Euler(c.to);
        // Compares orientations and not Euler numbers, since 720 and 0 degrees are the same
        // rotation.
        EXPECT_LT(Quaternion::Angle(t.localRotation(), expectEnd), 0.05f);
    }
}

TEST_F(TweenTest, FadeChangesAlphaOnlyAndStopsWithItsGraphic) {
    auto* img = w().CreateGameObject("Flash")->AddComponent<Image>();
    img->color = {1, 0.5f, 0, 1};
    auto fade = tw().Fade(*img, 0.0f, 1.0f)->SetEase(Ease::Linear);
    Step(0.25);
    Step(0.25);
    EXPECT_EQ(img->color, Color(1, 0.5f, 0, 0.5f));
    EXPECT_TRUE(tw().IsTweening(img));
    // Destroys the component and not its game object, so the tween must follow the life of the
    // graphic it was given.
    w().Destroy(img);
    Step(0.25);
    EXPECT_TRUE(fade->IsKilled());
}

class AwaitsTween : public Component {
  public:
    Journal* j = nullptr;
    TweenPtr tween;
    // Both pointers must be set before the routine is started, since it uses them without a check.
    Routine Run() {
        j->Add("waiting");
        co_await tween->WaitForCompletion();
        j->Add("resumed at " + std::to_string(World::current()->frameCount()));
    }
};

TEST_F(TweenTest, RoutineAwaitsCompletionOrKill) {
    auto* go = w().CreateGameObject("Waiter");
    auto* a = go->AddComponent<AwaitsTween>();
    auto* b = go->AddComponent<AwaitsTween>();
    a->j = &j;
    b->j = &j;
    a->tween = tw().LocalMove(go->transform(), {1, 0, 0}, 0.5f);  // ends in frame 2's tween phase
    b->tween = tw().Scale(go->transform(), 3.0f, 5.0f);
    a->StartRoutine(a->Run());
    Step(0.25);
    Step(0.25);
    // The tween has ended by now, but the routine phase of frame 2 came before its tween phase, so
    // the waiter is still suspended.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"waiting"}));
    Step(0.25);  // resumes in the next routine phase
    EXPECT_EQ(j.lines, (std::vector<std::string>{"waiting", "resumed at 3"}));
    b->StartRoutine(b->Run());
    // The tween lasts 5 s and is nowhere near its end, so it is the kill that releases the waiter.
    // It happens between frames, so frame 4 already sees it.
    b->tween->Kill();
    Step(0.25);
    EXPECT_EQ(j.lines.back(), "resumed at 4");
}

}  // namespace
