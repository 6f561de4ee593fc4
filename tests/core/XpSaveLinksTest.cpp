// The hub reads the saved progress through links that the save manager binds when it is created.
#include <gtest/gtest.h>

#include "core/GameSavedDataManager.h"
#include "core/PlayerNames.h"
#include "core/SaveManagerLinks.h"
#include "engine/GameObject.h"
#include "tests/core/CoreTestWorld.h"

namespace {

using Stat = SaveManagerLinks::PlayerStat;

class XpSaveLinksTest : public core_test::CoreTestWorld {
protected:
    void SetUp() override {
        CoreTestWorld::SetUp();
        // The links are cleared before the manager exists, so whatever the tests read through them
        // was bound by the manager created on the next line.
        SaveManagerLinks::Reset();
        save = w().CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
    }
    void TearDown() override {
        // The links are static and would outlive this world, so they are cleared for the next
        // test.
        SaveManagerLinks::Reset();
        CoreTestWorld::TearDown();
    }
    GameSavedDataManager* save = nullptr;
};

TEST_F(XpSaveLinksTest, EveryLinkReachesTheLiveSaveManager) {
    // The shared test world passes set_level a difference, so it adds to the saved level; reading
    // 3 back relies on a start of 0.
    save->set_level(3);
    save->set_TutorialsPlayedCount(4);
    save->set_tutorialCompleted(1);
    save->setAreaUnlockStatue(mapArea::cowArea1);
    EXPECT_EQ(SaveManagerLinks::Level(), 3);
    EXPECT_EQ(SaveManagerLinks::PlayedTutorialSteps(), 4);
    EXPECT_EQ(SaveManagerLinks::TutorialCompleted(), 1);
    EXPECT_EQ(SaveManagerLinks::AreaUnlockStatus(mapArea::cowArea1), 1);
    // Only cowArea1 was unlocked, so a 0 here shows that the link passes its area on.
    EXPECT_EQ(SaveManagerLinks::AreaUnlockStatus(mapArea::cowArea2), 0);

    SaveManagerLinks::SetUpgradeUnlocked(UpgradeID::HadiSkin2);
    EXPECT_EQ(save->getUpgradeUnlockStatue(UpgradeID::HadiSkin2), 1);
    EXPECT_EQ(SaveManagerLinks::UpgradeUnlockStatus(UpgradeID::HadiSkin2), 1);

    save->set_speedUp(1);
    save->set_capacityUp(2);
    save->set_herdingUp(3);
    for (Stat s : {Stat::speed, Stat::stacking, Stat::herding}) {
        // The old level is read once and used for both steps, because the second one changes it:
        // stacking starts at 2, the first character gains 2, then -2 leaves 0.
        const int old = SaveManagerLinks::OldUpgradeLevel(s);
        SaveManagerLinks::AddFirstCharacterUpgradeLevel(s, old);
        SaveManagerLinks::AddOldUpgradeLevel(s, -old);
        EXPECT_EQ(SaveManagerLinks::OldUpgradeLevel(s), 0);
    }
    EXPECT_EQ(save->GetPlayerSpeedUpgradeStatus(PlayerNames::hadi), 1);
    EXPECT_EQ(save->GetPlayerStackingUpgradeStatus(PlayerNames::hadi), 2);
    EXPECT_EQ(save->GetPlayerHerdingUpgradeStatus(PlayerNames::hadi), 3);
    EXPECT_EQ(save->GetPlayerSpeedUpgradeStatus(PlayerNames::hind), 0) << "only the first character";
}

TEST_F(XpSaveLinksTest, LinksOutlivingTheManagerAnswerTheirDefaults) {
    save->set_level(3);
    // From the next frame on save points at a destroyed component, so the checks below use static
    // calls only.
    engine::Destroy(&save->gameObject());
    Frames(1);
    ASSERT_EQ(GameSavedDataManager::Get(), nullptr);
    EXPECT_EQ(SaveManagerLinks::Level(), 0);
    SaveManagerLinks::SetUpgradeUnlocked(UpgradeID::HadiSkin2);  // dropped, no crash
}

}  // namespace
