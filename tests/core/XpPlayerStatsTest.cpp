/*
 * Checks how the hub's setStatValues turns saved upgrade levels into walking speed, carrying limit
 * and herd limit, and how the full marker and the booster pad follow. Tests replace the hub's
 * upgrade table with a simple formula and write the levels to the save with SetLevels. Neither
 * step changes a running player: the new numbers apply when setStatValues is called or when play
 * starts, so table and levels must be ready before that.
 */
#include <gtest/gtest.h>

#include "animals/HerdBehavior.h"
#include "core/PlayerNames.h"
#include "tests/core/XpTestWorld.h"

using xp_test::XpTest;

namespace {

// Stands in the herd for an animal that follows the player.
// A herded animal that only counts: asleep, so it never walks.
HerdBehavior* Follower(engine::World& world) {
    engine::GameObject* go = world.CreateGameObject("Follower");
    // Deactivated before the component is added, so the animal never runs while awake.
    go->SetActive(false);
    return go->AddComponent<HerdBehavior>();
}

// Row k: speed 0.05 + 0.01 k, stack 4 + 2 k, herd 2 + k.
std::vector<StatesData::stateValues> Table() {
    std::vector<StatesData::stateValues> rows;
    // Six rows, so level 5 is the top: speed 0.10, stack 14 and herd 7.
    for (int k = 0; k <= 5; ++k) {
        StatesData::stateValues r;
        r.level = k;
        r.speed = 0.05f + 0.01f * k;
        r.stacking = 4 + 2 * k;
        r.herding = 2 + k;
        rows.push_back(r);
    }
    return rows;
}

class XpPlayerStatsTest : public XpTest {
protected:
    // Brings hadi's saved levels to the given values. The setters are passed a change rather than
    // a target, hence the subtraction: going from 5 to 4 passes -1. This makes the helper usable
    // repeatedly within a test, whatever the levels were before.
    void SetLevels(int speed, int stack, int herd) {
        GameSavedDataManager& s = Save();
        s.SetPlayerSpeedUpgradeStatus(PlayerNames::hadi,
                                      speed - s.GetPlayerSpeedUpgradeStatus(PlayerNames::hadi));
        s.SetPlayerStackingUpgradeStatus(PlayerNames::hadi,
                                         stack - s.GetPlayerStackingUpgradeStatus(PlayerNames::hadi));
        s.SetPlayerHerdingUpgradeStatus(PlayerNames::hadi,
                                        herd - s.GetPlayerHerdingUpgradeStatus(PlayerNames::hadi));
    }
};

TEST_F(XpPlayerStatsTest, WithNoBoosterRunningTheStatsFollowTheFirstCharactersSavedLevels) {
    Play();
    hub->playerUpgradeData->states = Table();
    // hind shows, but the levels are always hadi's.
    Save().set_selectedCharacter(PlayerNames::hind);
    SetLevels(1, 3, 2);
    // With hind's level 5 the speed would be 0.10, so the 0.06 expected below can only come from
    // hadi's level 1.
    Save().SetPlayerSpeedUpgradeStatus(PlayerNames::hind, 5);
    // The expected numbers are plain table values, which hold only while no booster is running.
    ASSERT_FALSE(hub->playerBoosterManager->IsBoosterActive());
    ASSERT_FALSE(hub->playerBoosterEagleManager->IsBoosterActive());
    hub->setStatValues();
    EXPECT_FLOAT_EQ(hub->gameValues->playerMovementSpeed, 0.06f);
    EXPECT_FLOAT_EQ(hub->playerController->speed, 6.0f) << "the controller walks at the table speed x 100";
    // Level 3 gives 4 + 2 x 3 = 10, and herd level 2 gives 2 + 2 = 4.
    EXPECT_EQ(hub->playerStackController->maxPickAmount, 10);
    EXPECT_EQ(hub->playerHerdController->maxHeadCount, 4);
    EXPECT_TRUE(hub->playerBoosterManager->gameObject().activeSelf());
}

TEST_F(XpPlayerStatsTest, ANewHerdSizeShowsOrHidesTheFullMarkerAtOnce) {
    Play();
    hub->playerUpgradeData->states = Table();
    playerHerdControl& herd = *hub->playerHerdController;
    for (int i = 0; i < 4; ++i)
        herd.herds.emplace_back(Follower(w()));
    engine::GameObject& marker = *hub->playerController->fullPopup;
    // Herd sizes 2 + level; the herd of 4 is above the size of levels 0 and 1.
    for (const auto& [level, shown] : {std::pair{2, false}, {1, true}, {3, false}, {0, true}}) {
        SCOPED_TRACE(level);
        SetLevels(0, 0, level);
        // No frame runs before the check, so the marker has to change within this call. The levels
        // are ordered so that it flips at every step from the second on; at level 2 the limit
        // equals the herd of 4 and the marker stays hidden.
        hub->setStatValues();
        EXPECT_EQ(marker.activeSelf(), shown);
    }
}

TEST_F(XpPlayerStatsTest, ThePlayerBoosterPadIsHiddenOnceAllThreeLevelsAreAtTheTop) {
    Play();
    hub->playerUpgradeData->states = Table();
    engine::GameObject& pad = hub->playerBoosterManager->gameObject();
    struct Case {
        int speed, stack, herd;
        bool hidden;
    };
    // The first two cases each leave one level a step below the top, which must be enough to keep
    // the pad.
    for (const Case& c : {Case{5, 5, 4, false}, Case{4, 5, 5, false}, Case{5, 5, 5, true}}) {
        SCOPED_TRACE(testing::Message() << c.speed << c.stack << c.herd);
        SetLevels(c.speed, c.stack, c.herd);
        // Shown again before each case, so a hidden pad is the work of the call that follows.
        pad.SetActive(true);
        hub->setStatValues();
        EXPECT_EQ(pad.activeSelf(), !c.hidden);
        if (c.hidden) {
            EXPECT_EQ(hub->playerStackController->maxPickAmount, 14);
            EXPECT_EQ(hub->playerHerdController->maxHeadCount, 7);
            EXPECT_FLOAT_EQ(hub->gameValues->playerMovementSpeed, 0.1f);
        }
    }
}

TEST_F(XpPlayerStatsTest, PlayStartAppliesTheStatsAndAnEmptyTableChangesNothing) {
    w().LoadSceneImmediate(1);
    // The scene is loaded but play has not begun, which leaves time to swap the table and the
    // levels before the start reads them.
    Frames(1);
    hub->playerUpgradeData->states = Table();
    SetLevels(2, 0, 1);
    Seconds(1);
    ASSERT_TRUE(hub->inGame);
    // Speed level 2 gives 0.05 + 0.02 = 0.07, and the controller gets 100 times that.
    EXPECT_FLOAT_EQ(hub->gameValues->playerMovementSpeed, 0.07f);
    EXPECT_FLOAT_EQ(hub->playerController->speed, 7.0f);
    EXPECT_EQ(hub->playerStackController->maxPickAmount, 4);
    EXPECT_EQ(hub->playerHerdController->maxHeadCount, 3);

    hub->playerUpgradeData->states.clear();
    // Four followers exceed the herd limit of 3 kept from before, so a re-check has to show the
    // marker even though no row can be read.
    for (int i = 0; i < 4; ++i)
        hub->playerHerdController->herds.emplace_back(Follower(w()));
    hub->setStatValues();
    EXPECT_EQ(hub->playerStackController->maxPickAmount, 4);
    EXPECT_EQ(hub->playerHerdController->maxHeadCount, 3);
    EXPECT_TRUE(Logged("player-upgrade table is empty"));
    EXPECT_TRUE(hub->playerController->fullPopup->activeSelf()) << "the markers are re-checked even so";
}

}  // namespace
