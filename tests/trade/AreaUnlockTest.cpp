/*
 * Plays area purchases through to their end: payment by standing in a zone, then the cinematic
 * that moves the camera, takes the fence away, switches the area's contents on and pays out
 * experience. The first test buys with joystick input, while the others start the cinematic
 * directly so that its timing runs from a known moment. Their checks sit just before and just
 * after the two-second mark where the cinematic ends, so a change of its length breaks them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/CameraFollow.h"
#include "core/UnlockFenceAnimation.h"
#include "engine/GameObject.h"
#include "engine/physics/ParticleEffect.h"
#include "goals/GoalsScene.h"
#include "goals/TutorialManager.h"
#include "tests/trade/AreaTestWorld.h"

namespace {

class AreaUnlockTest : public trade_test::AreaTestWorld {
  protected:
    // The animation is looked up on the area's first fence object, so the area needs at least one
    // entry in openFence.
    UnlockFenceAnimation& Cinematic(mapArea area) {
        return *Handler(area).openFence.front()->GetComponent<UnlockFenceAnimation>();
    }
    // Leaves exactly n coins: set_coin adds its argument to the balance, so the difference is
    // passed. With 30 coins held, Coins(100) adds 70.
    void Coins(int n) { save->set_coin(n - save->coin()); }
    // Ground distance the player has walked from a point.
    float WalkedFrom(engine::Vector3 p) {
        // Height is left out, so a difference in y between player and point does not count as
        // distance.
        const engine::Vector3 d = player->transform().position() - p;
        return engine::Vector2(d.x, d.z).magnitude();
    }
    void SetUp() override {
        AreaTestWorld::SetUp();
        player->speed = 300;  // the authored first-level pace (3 x 100)
    }
};

// With the goals' part of the farm: the tutorial that waits for a reward claim.
class AreaUnlockInTheFarmTest : public AreaUnlockTest {
  protected:
    // Runs while the scene is being built, so the tutorial manager exists before play starts.
    void MoreScene(engine::World& world, const FarmLayout& layout, GameManager& h) override {
        BuildGoalsScene(world, layout, h);
    }
};

// The player walks into the first camel area's zone with the joystick, lets go and stands still
// until the price is paid; the cinematic plays and the area is switched on.
TEST_F(AreaUnlockTest, WalkingIntoAZoneAndStandingStillBuysTheArea) {
    Coins(100);
    BuyWithCoin& zone = Zone(mapArea::shCamelArea1);
    ASSERT_TRUE(Offered(mapArea::shCamelArea1));
    const int price = zone.buyPrice;
    // Six units to the side of the zone, so that a stick pushed along +x leads straight into it.
    PutPlayer(zone.transform().position() + engine::Vector3(-6, 0, 0));
    engine::Input::Get().SetStick({1, 0});
    Frames(1);
    double walked = 0;
    // Five simulated seconds bound the walk, so a player who does not arrive fails the assertion
    // below instead of hanging the test.
    while (WalkedFrom(zone.transform().position()) > 0.5f && walked < 5) {
        Frames(1);
        walked += 1.0 / 60;
    }
    ASSERT_LT(walked, 5) << "the player reached the zone";
    EXPECT_EQ(save->coin(), 100) << "nothing is paid while walking";
    engine::Input::Get().ReleaseStick();

    double stood = 0;
    while (!Owned(mapArea::shCamelArea1) && stood < 60) {
        Frames(1);
        stood += 1.0 / 60;
    }
    ASSERT_TRUE(Owned(mapArea::shCamelArea1));
    EXPECT_EQ(save->coin(), 100 - price);
    // A price of 40, for example, would take 20 flights and so about 10 s.
    EXPECT_NEAR(stood, 0.5 * (price / 2), 1.5) << "a flight every half second, two coins each";
    EXPECT_FALSE(zone.gameObject().activeSelf());

    BuyHandler& h = Handler(mapArea::shCamelArea1);
    Seconds(3);
    EXPECT_FALSE(h.openFence.front()->activeSelf()) << "the cinematic took the fence away";
    EXPECT_TRUE(h.gates.front()->activeSelf());
    EXPECT_TRUE(h.crops.front()->activeSelf());
    EXPECT_TRUE(Offered(mapArea::shCamelArea2)) << "the next zone is offered";
}

TEST_F(AreaUnlockTest, ThePlayerCannotMoveWhileTheCinematicPlaysAndTheCameraComesBack) {
    CameraFollow* rig = CameraFollow::CF.get();
    ASSERT_NE(rig, nullptr);
    UnlockFenceAnimation& cinematic = Cinematic(mapArea::cornArea2);
    const engine::Vector3 preview = cinematic.previewPoint->transform().position();
    PutPlayer({0, 0, -40});
    Frames(2);
    const engine::Vector3 rigStart = rig->transform().position();
    const engine::Vector3 playerStart = player->transform().position();

    // The stick stays pushed through the whole cinematic, so standing still proves the hold and
    // walking off at the end needs no new input.
    engine::Input::Get().SetStick({1, 0});
    cinematic.UnlockArea(0);
    Seconds(1.0);
    EXPECT_TRUE(rig->IsPaused);
    EXPECT_LT((rig->transform().position() - preview).magnitude(), 0.2f) << "at the area after 1 s";
    EXPECT_LT(WalkedFrom(playerStart), 0.01f);
    // This reaches 1.95 s after the start and the next step 2.05 s, so the release has to fall
    // between the two.
    Seconds(0.95);
    EXPECT_LT(WalkedFrom(playerStart), 0.01f) << "still held just before the end";
    Seconds(0.1);
    EXPECT_FALSE(rig->IsPaused) << "following again";
    EXPECT_FALSE(cinematic.gameObject().activeSelf());
    EXPECT_FALSE(cinematic.previewPoint->activeSelf());
    EXPECT_LT((rig->transform().position() - rigStart).magnitude(), 1.0f);
    Seconds(0.3);
    EXPECT_GT(WalkedFrom(playerStart), 0.5f) << "free to walk";
}

TEST_F(AreaUnlockInTheFarmTest, WithoutFencesTheCinematicStillPaysAndTheSmokeGoesThreeRealSecondsLater) {
    UnlockFenceAnimation& cinematic = Cinematic(mapArea::cornArea3);
    cinematic.fences.clear();
    BuyHandler& bought = Handler(mapArea::cornArea3);
    // No price is paid in this test, so the index a purchase leaves behind is set by hand for the
    // cinematic's end.
    manager->unlockedIndex = Zone(mapArea::cornArea3).id;  // as just bought
    ASSERT_FALSE(bought.crops.empty());
    EXPECT_FALSE(bought.crops.front()->activeSelf());
    // As while the tutorial buys its area: its welcome reward is pending until the claim.
    TutorialManager& tutorial = *hub->tutorialManager;
    save->set_tutorialCompleted(0);
    tutorial.taskCompleted = true;
    const int xpBefore = save->xp(), levelBefore = save->level();
    // The argument is the experience paid at the end, here the 4 points checked below.
    cinematic.UnlockArea(4);
    Seconds(0.5);
    ASSERT_EQ(cinematic.landItemsParticleArray.size(), 2u);
    EXPECT_TRUE(cinematic.fenceParticleArray.empty());
    Seconds(0.6);
    auto* puff = cinematic.landItemsParticleArray.front()->GetComponent<engine::ParticleEffect>();
    EXPECT_GE(puff->playCount(), 1) << "the bushes' smoke plays when the camera arrives";
    Seconds(1.0);
    // The level comes first because the difference in xp equals the points earned only if no level
    // was gained in between.
    EXPECT_EQ(save->level(), levelBefore);
    EXPECT_EQ(save->xp() - xpBefore, 4);
    EXPECT_FALSE(tutorial.taskCompleted) << "the cinematic's end claims the reward";
    EXPECT_TRUE(bought.crops.front()->activeSelf()) << "the area's contents are switched on";
    // Real time, whatever the time scale: a paused game still clears the smoke.
    w().set_timeScale(0);
    // About 2.1 s have been played, so the cinematic ended some 0.1 s ago. A further 2.8 s stays
    // inside the three seconds of smoke, and the 0.4 s after that passes them.
    Seconds(2.8);
    EXPECT_TRUE(cinematic.landItemsParticleArray.front()->activeSelf());
    Seconds(0.4);
    EXPECT_FALSE(cinematic.landItemsParticleArray.front()->activeSelf());
    w().set_timeScale(1);
}

}  // namespace
