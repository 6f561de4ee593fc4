#include <gtest/gtest.h>

#include "core/PlayerNames.h"
#include "tests/core/XpTestWorld.h"

using xp_test::XpTest;

namespace {

// Row k: speed 0.05 + 0.01 k, stack 4 + 2 k, herd 2 + k.
std::vector<StatesData::stateValues> Table() {
    std::vector<StatesData::stateValues> rows;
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

TEST_F(XpPlayerStatsTest, BoostersOverrideTheSavedLevelsOfTheFirstCharacter) {
    struct Case {
        const char* name;
        bool player, eagle;
        float speed;  // set directly on the player controller; -1 untouched
        int stack, herd;
        float movementSpeed;  // gameValues.playerMovementSpeed; -1 untouched
        int speedAndRotation;
    };
    const float kUntouched = -1;
    const Case cases[] = {
        {"eagle", false, true, (0.05f + 0.05f) * 100, 14, 7, kUntouched, 0},
        {"player booster", true, false, kUntouched, -1, 7, kUntouched, 0},
        {"both: the player booster wins", true, true, kUntouched, -1, 7, kUntouched, 0},
        {"neither: hadi's levels 1, 3, 2", false, false, kUntouched, 10, 4, 0.06f, 1},
    };
    Play();
    hub->playerUpgradeData->states = Table();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // hind shows, but the levels are always hadi's.
        Save().set_selectedCharacter(PlayerNames::hind);
        SetLevels(1, 3, 2);
        Save().SetPlayerSpeedUpgradeStatus(PlayerNames::hind, 5);
        rig = {};
        hub->gameValues->playerMovementSpeed = kUntouched;
        playerBooster = c.player;
        eagleBooster = c.eagle;
        j.Clear();
        hub->setStatValues();
        EXPECT_FLOAT_EQ(rig.speed, c.speed);
        EXPECT_EQ(rig.stack, c.stack);
        EXPECT_EQ(rig.herd, c.herd);
        EXPECT_FLOAT_EQ(hub->gameValues->playerMovementSpeed, c.movementSpeed);
        EXPECT_EQ(rig.speedAndRotation, c.speedAndRotation);
        EXPECT_EQ(rig.stackChecks, 1) << "the stack re-checks its capacity in every case";
        EXPECT_EQ(rig.herdChecks, 1);
        EXPECT_EQ(Count("hidePlayerBoosterPad"), 0);
    }
}

TEST_F(XpPlayerStatsTest, ThePlayerBoosterPadIsHiddenOnceAllThreeLevelsAreAtTheTop) {
    Play();
    hub->playerUpgradeData->states = Table();
    struct Case {
        int speed, stack, herd;
        bool hidden;
    };
    for (const Case& c : {Case{5, 5, 4, false}, Case{4, 5, 5, false}, Case{5, 5, 5, true}}) {
        SCOPED_TRACE(testing::Message() << c.speed << c.stack << c.herd);
        SetLevels(c.speed, c.stack, c.herd);
        j.Clear();
        hub->setStatValues();
        EXPECT_EQ(Count("hidePlayerBoosterPad"), c.hidden ? 1 : 0);
        if (c.hidden) {
            EXPECT_EQ(rig.stack, 14);
            EXPECT_EQ(rig.herd, 7);
            EXPECT_FLOAT_EQ(hub->gameValues->playerMovementSpeed, 0.1f);
        }
    }
}

TEST_F(XpPlayerStatsTest, PlayStartAppliesTheStatsAndAnEmptyTableChangesNothing) {
    w().LoadSceneImmediate(1);
    Frames(1);
    hub->playerUpgradeData->states = Table();
    SetLevels(2, 0, 1);
    Seconds(1);
    ASSERT_TRUE(hub->inGame);
    EXPECT_FLOAT_EQ(hub->gameValues->playerMovementSpeed, 0.07f);
    EXPECT_EQ(rig.stack, 4);
    EXPECT_EQ(rig.herd, 3);
    EXPECT_EQ(rig.speedAndRotation, 1);

    hub->playerUpgradeData->states.clear();
    rig = {};
    hub->setStatValues();
    EXPECT_EQ(rig.stack, -1);
    EXPECT_EQ(rig.herd, -1);
    EXPECT_TRUE(Logged("player-upgrade table is empty"));
    EXPECT_EQ(rig.stackChecks, 1);
}

TEST_F(XpPlayerStatsTest, HelperStatesGoToTheHelperRegistry) {
    Play();
    HubLinks::helperSetHelpersStates = [this](GameManager&) { j.Add("SetHelpersStates"); };
    hub->SetHelperStates();
    EXPECT_EQ(Count("SetHelpersStates"), 1);
}

}  // namespace
