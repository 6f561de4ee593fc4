/*
 * Plays a date palm through its cycle on a simulated clock and checks what the player sees against
 * what the store keeps. Standing beside the palm makes its branches fall and throws dates on the
 * ground, the last fall starts a timed regrow, and the end of that makes the palm ripe again. The
 * palm's key holds the regrow end as text, and the same key with a suffix holds the branches left
 * and the dates thrown. Tuning and hand-written keys must be stored before Boot or Restart, which
 * build the scene from the store and renew the fixture's pointers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "farm/TreeFruit.h"
#include "farm/isPickableDate.h"
#include "tests/farm/DatePalmsTestWorld.h"

using farm_test::DatePalmsTestWorld;

namespace {

class DatePalmsTest : public DatePalmsTestWorld {
  protected:
    // Boot is left to the tests so that they can first replace this 90 second regrow or write palm
    // keys of their own.
    void SetUp() override {
        DatePalmsTestWorld::SetUp();
        Tuning(90);
    }
    // Stands in front of the palm (+z), inside its shaker.
    void StandAtPalm() { PlacePlayer(PalmAt() + engine::Vector3{0, 0, 1}); }
    bool Shaking() const { return player->targetAnim->GetBool("shaking"); }
    // The countdown label in seconds; -1 when it is not a countdown.
    int LabelSeconds() const {
        // The colon test tells a countdown from a fruit count of the same length: "01:30" gives
        // 90, while "10/25" has a slash there and gives -1.
        const std::string t = Label();
        if (t.size() != 5 || t[2] != ':') return -1;
        return std::stoi(t.substr(0, 2)) * 60 + std::stoi(t.substr(3, 2));
    }
    std::string PalmState() const {
        return palm->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name;
    }
};

TEST_F(DatePalmsTest, StandingStillDropsABranchASecondAndTheLastStartsTheRegrow) {
    Boot();
    EXPECT_TRUE(palm->gameObject().activeInHierarchy()) << "the owned area shows its palms";
    EXPECT_EQ(Label(), "0/25");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(K() + "branch"), 5) << "a fresh palm stores its branches";
    StandAtPalm();
    EXPECT_TRUE(Shaking()) << "the shake starts at once";
    EXPECT_EQ(PalmState(), "shake0");
    const char* labels[] = {"5/25", "10/25", "15/25", "20/25"};
    // Each pass stops at 0.9 s and again at the full second, so a drop that comes early fails as
    // well as one that comes late. In the first pass 5 branches are still shown, then 4.
    for (int drop = 1; drop <= 4; ++drop) {
        Seconds(0.9);
        EXPECT_EQ(ShownBranches(), 6 - drop) << "not yet at " << drop;
        Seconds(0.1);
        EXPECT_EQ(ShownBranches(), 5 - drop) << "drop " << drop;
        EXPECT_EQ(Label(), labels[drop - 1]);
        EXPECT_EQ(palm->_fruitManager->FruitAmount(), 5 * drop);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(K() + "branch"), 5 - drop);
    }
    Seconds(1);
    EXPECT_TRUE(palm->IsRegrowing()) << "the fifth drop empties the palm";
    EXPECT_FALSE(Shaking());
    EXPECT_EQ(PalmState(), "idle");
    EXPECT_EQ(shaker->ShakeCount, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(K() + "fruit"), 25);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(K() + "branch"), 0);
    EXPECT_EQ(Label(), "01:30");
    EXPECT_FALSE(engine::PlayerPrefs::GetString(K()).empty());
    // Within reach the vacuum could collect dates, and the count of 25 and the landing places
    // checked below would no longer hold.
    PlacePlayer(PalmAt() + engine::Vector3{0, 0, 8});  // out of the vacuum's reach
    Seconds(2);
    EXPECT_FALSE(Shaking()) << "past its pause the shaker stays idle while the palm regrows";
    EXPECT_EQ(palm->_fruitManager->FruitAmount(), 25);

    // The thrown dates have landed on the ring around the palm (and slid a little).
    for (const auto& t : palm->_fruitManager->fruitTransforms) {
        const engine::Vector3 p = t->position() - PalmAt();
        const float r = std::hypot(p.x, p.z);
        EXPECT_GE(r, 0.9f);
        EXPECT_LE(r, 2.5f);
        EXPECT_LT(t->position().y, 0.3f);
    }

    // Ripe again at the end: every branch grown back, the branch key full.
    Seconds(90);
    // Two seconds of the regrow had already passed before this wait of 90, so its end is behind
    // us.
    EXPECT_FALSE(palm->IsRegrowing());
    EXPECT_EQ(ShownBranches(), 5);
    EXPECT_EQ(Label(), "0/25");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(K() + "branch"), 5);
    EXPECT_EQ(palm->dateRenderers[0]->transform().localScale().x, 1);
}

TEST_F(DatePalmsTest, LeavingStopsTheShakeAndTheHammerKeepsThePlayerFromShaking) {
    Boot();
    StandAtPalm();
    Seconds(1.5);
    EXPECT_EQ(ShownBranches(), 4);
    PlacePlayer(PalmAt() + engine::Vector3{0, 0, 6});
    Frames(2);
    EXPECT_FALSE(Shaking());
    EXPECT_EQ(shaker->ShakeCount, 0);
    EXPECT_EQ(PalmState(), "idle");

    // The player returns to the spot that shook the palm before, which leaves the shown hammer as
    // the only difference. Three seconds would otherwise cost three branches.
    player->hammer->SetActive(true);
    StandAtPalm();
    Seconds(3);
    EXPECT_EQ(ShownBranches(), 4) << "no shake with the hammer shown";
    EXPECT_FALSE(Shaking());
}

TEST_F(DatePalmsTest, TheShakeStateFollowsTheSideTheActorStandsOn) {
    struct Case {
        float degrees;
        int state;
    };
    // The cases fit rounding to the nearest 45 degrees, with the halfway 22.5 going down, but 315
    // is the highest state: 350 gives 315 and does not wrap to 0. The last case is the same
    // direction as 350, written as a negative angle.
    for (Case c : {Case{0, 0}, Case{22.5f, 0}, Case{30, 45}, Case{90, 90}, Case{200, 180}, Case{350, 315},
                   Case{-10, 315}}) {
        const float a = c.degrees * engine::Mathf::Deg2Rad;
        EXPECT_EQ(TreeShaker::ShakeAngle({0, 0, 1}, {std::sin(a), 0.3f, std::cos(a)}), c.state) << c.degrees;
    }
}

TEST_F(DatePalmsTest, TheCountdownShowsMinutesAndSecondsAndRunsOnAtTimeScaleZero) {
    // Whole hours are dropped from the text: 3700 s is 1 h 1 min 40 s and shows as "01:40".
    EXPECT_EQ(TreeFruit::CountdownText(engine::TimeSpan::FromSeconds(3700)), "01:40");
    EXPECT_EQ(TreeFruit::CountdownText(engine::TimeSpan::FromSeconds(59)), "00:59");
    Tuning(301);
    Boot();
    // A halved regrow is measured against the full duration.
    palm->StartANew(150);
    // With 150 of 301 seconds left, 151 count as grown, so the scale starts near 0.5. Measured
    // against the 150 passed in, it would start at 0.
    EXPECT_NEAR(palm->dateRenderers[0]->transform().localScale().x, 151.0f / 301.0f, 1e-4);
    palm->StartANew(3700);
    EXPECT_EQ(Label(), "01:40");
    w().set_timeScale(0);
    Seconds(3.05);
    EXPECT_EQ(Label(), "01:37");
    w().set_timeScale(1);
}

TEST_F(DatePalmsTest, ABoosterHalvesWhatIsLeftAndThePaidFinishSurvivesARestart) {
    Boot();
    palm->StartANew(90);
    Seconds(10);
    palm->ActiveBoosterDuringTime();
    Frames(70);
    // Ten seconds leave 80, the booster halves that to 40, and the frames just run take off about
    // one more.
    EXPECT_NEAR(LabelSeconds(), 39, 1);
    Restart(5);
    EXPECT_TRUE(palm->IsRegrowing());
    // From about 39, the 5 seconds away and the one second Boot runs leave 33. Without the stored
    // halving it would be well over 60.
    EXPECT_NEAR(LabelSeconds(), 33, 2) << "the shortened end was stored";

    palm->StartANew(90);
    Seconds(3);
    // A finish paid during the regrow is stored too: a restart finds the palm ripe.
    save->set_gem(10 - save->gem());
    palm->WithGems();
    EXPECT_EQ(save->gem(), 7);
    EXPECT_FALSE(palm->IsRegrowing());
    Restart(1);
    EXPECT_FALSE(palm->IsRegrowing());
    EXPECT_EQ(Label(), "0/25");
}

TEST_F(DatePalmsTest, ARestartLaysTheDatesAgainAndKeepsBranchesAndTheRegrow) {
    Boot();
    StandAtPalm();
    Seconds(3.05);  // three drops
    ASSERT_EQ(ShownBranches(), 2);
    PlacePlayer(PalmAt() + engine::Vector3{0, 0, 8});
    Restart(30);
    // The count alone would accept any two branches, so the next lines check that indices 0 and 1
    // are the ones kept.
    EXPECT_EQ(ShownBranches(), 2) << "exactly the first two branches are ripe";
    EXPECT_TRUE(palm->dateRenderers[0]->gameObject().activeSelf());
    EXPECT_TRUE(palm->dateRenderers[1]->gameObject().activeSelf());
    EXPECT_EQ(Label(), "15/25");
    ASSERT_EQ(palm->_fruitManager->FruitAmount(), 15);
    ASSERT_EQ(palm->_fruitManager->fruitTransforms.size(), 15u);
    for (const auto& t : palm->_fruitManager->fruitTransforms) {
        EXPECT_LT(std::fabs(t->position().y), 0.3f) << "laid on the ground";
        // Only the offset along x is bounded here, unlike the ring test on thrown dates, which
        // measures the distance in the ground plane.
        EXPECT_LE(std::fabs(t->position().x - PalmAt().x), 2.01f);
        EXPECT_TRUE(t->gameObject().GetComponent<isPickableDate>());
    }

    // Emptied, then restarted during the regrow: the countdown goes on from where it was.
    StandAtPalm();
    // The two remaining branches fall in the first two seconds, so about one second of the regrow
    // has run when this returns.
    Seconds(3);
    ASSERT_TRUE(palm->IsRegrowing());
    PlacePlayer(PalmAt() + engine::Vector3{0, 0, 8});
    Seconds(10);
    Restart(20);
    EXPECT_TRUE(palm->IsRegrowing());
    // About 1 second before leaving, 10 away from the palm, 20 closed and 1 in Boot take 32 from
    // 90, leaving 58, within the tolerance.
    EXPECT_NEAR(LabelSeconds(), 59, 2);
    // All branches are active during a regrow and only their scale is small, so ShownBranches
    // counts ripe ones only when IsRegrowing is false.
    EXPECT_EQ(ShownBranches(), 5) << "growing back from nothing";

    // The end passed while the game was closed: ripe, the branch key left as it was.
    Restart(120);
    EXPECT_FALSE(palm->IsRegrowing());
    EXPECT_EQ(Label(), "0/25");
    EXPECT_EQ(palm->datePopupImage->spriteId, palm->dateSprite);
    // A regrow that ends during play writes 5 here, so a ripe palm may have either value in the
    // store.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(K() + "branch"), 0);
}

TEST_F(DatePalmsTest, AnUnreadableOrOldStyleEndTextIsReadAsTheCodecSays) {
    // The key is spelled out because K() asks the palm for it, and no palm exists until Boot has
    // run.
    engine::PlayerPrefs::SetInt("datesTree1branch", 0);
    engine::PlayerPrefs::SetString("datesTree1", "soon");
    Boot();
    EXPECT_FALSE(palm->IsRegrowing());
    EXPECT_TRUE(Logged("unreadable regrow end"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("datesTree1branch"), 5) << "counted as a fresh palm";

    // The en-US form older devices wrote, three minutes after the device clock's start.
    engine::PlayerPrefs::SetInt("datesTree1branch", 0);
    engine::PlayerPrefs::SetString("datesTree1", "5/1/2024 8:03:00 AM");
    Restart();
    // The clock has moved only about a second since its start, so the stored end is still nearly
    // three minutes ahead.
    EXPECT_TRUE(palm->IsRegrowing()) << Label();
}

TEST_F(DatePalmsTest, AnUnownedAreaKeepsItsPalmsHidden) {
    Boot(false);
    // The palms exist and are registered with the hub even when unowned, so Boot can still fetch
    // its pointers. The third palm is checked too, as hiding must cover more than the first.
    EXPECT_FALSE(palm->gameObject().activeInHierarchy());
    EXPECT_FALSE(hub->dateTrees[2]->gameObject().activeInHierarchy());
}

}  // namespace
