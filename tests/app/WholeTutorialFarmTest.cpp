// A new player plays the whole first-time tutorial in the farm, by joystick and buttons, from the
// first start to the hand-over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animals/HerdBehavior.h"
#include "animals/MilkingAreaController.h"
#include "core/CropStages.h"
#include "core/MissionManager.h"
#include "core/MissionsContainer.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "farm/CropsData.h"
#include "farm/StackHandler.h"
#include "farm/playerHerdControl.h"
#include "goals/BuySeeds.h"
#include "goals/CollectCoins.h"
#include "goals/CropHarvesting.h"
#include "goals/MilkCamels.h"
#include "goals/MilkStacking.h"
#include "goals/OrderDelivery.h"
#include "goals/TaskSystemManager.h"
#include "goals/UnlockBarn.h"
#include "tests/app/TutorialFarmWorld.h"
#include "trade/BuyWithCoin.h"

namespace {

// Plays the tutorial from start to end by walking the player to each target and pressing buttons,
// then waiting for the next step to become current. The saved step count goes from 1 to 8 on the
// way, and each stage needs what the one before it left behind, such as bottles, coins or corn.
// Buying the camel area ends the tutorial, and the mission list filling up with three entries
// marks the hand-over. The closing checks count analytics events to show that no step ran twice.
class WholeTutorialFarmTest : public app_test::TutorialFarmWorld {};

TEST_F(WholeTutorialFarmTest, ANewPlayerIsLedFromTheCamelsToTheFirstCamelAreaAndHandedOverOnce) {
    Load();
    // Read before the first step begins, so the gift is measured as a difference and the starting
    // balance does not matter.
    const int coins0 = save->coin();
    auto* milkCamels = UntilStep<MilkCamels>(2);
    ASSERT_NE(milkCamels, nullptr) << "index 0 is never entered";
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(save->coin(), coins0 + 100) << "the start gift";
    EXPECT_TRUE(Sent("Tutorial:Started:MilkCamels"));

    HerdTheCamels(*milkCamels);
    // The count reaches 2 as soon as the milking ends. The next step is looked up right after
    // that, before UntilStep waits for it.
    ASSERT_TRUE(Until([&] { return Count() == 2; }, 30));
    EXPECT_NE(Current<MilkStacking>(), nullptr) << "no pause after the milking";
    ASSERT_NE(UntilStep<MilkStacking>(30), nullptr) << "count " << Count();
    EXPECT_EQ(Count(), 2);
    EXPECT_TRUE(Sent("Tutorial:Completed:MilkCamels"));

    ASSERT_TRUE(WalkTo([&] { return tutorial->camelBottleStack->transform().position(); }, 0.8f));
    ASSERT_NE(UntilStep<OrderDelivery>(5), nullptr);
    EXPECT_EQ(Count(), 3);

    ASSERT_TRUE(WalkTo([&] { return Point("SaleCounter1/RemoverZone"); }, 0.8f));
    ASSERT_NE(UntilStep<CollectCoins>(20), nullptr);
    EXPECT_EQ(Count(), 4);

    ASSERT_TRUE(WalkTo([&] { return tutorial->coinStack->transform().position(); }, 0.5f));
    ASSERT_NE(UntilStep<BuySeeds>(10), nullptr);
    EXPECT_EQ(Count(), 5);

    Seconds(1);
    ASSERT_TRUE(engine::ui::press("TutorialShopOverlay/BuySeedsBtn"));
    auto* crops = UntilStep<CropHarvesting>(5);
    ASSERT_NE(crops, nullptr);
    EXPECT_EQ(Count(), 6);

    // Over the field, row by row, until its corn is on the table.
    const engine::Vector3 field = Point("CornField1");
    // Corners of a path around the field centre: along one long side at z -1, across, and back at
    // z +1, covering x from -3 to 3.
    const std::vector<engine::Vector3> rows = {field + engine::Vector3{-3, 0, -1}, field + engine::Vector3{3, 0, -1},
                                               field + engine::Vector3{3, 0, 1}, field + engine::Vector3{-3, 0, 1}};
    // The field needs more than one visit, so the path is repeated until corn reaches the table.
    // The limit of 40 passes makes a stuck field fail at the check below and not hang the test.
    for (int pass = 0; pass < 40 && crops->cornTableStack->stackCount == 0; ++pass) {
        Walk(rows);
        if (crops->cropData->currentStage == CropStages::growing) Until([&] {
                return crops->cropData->currentStage != CropStages::growing;
            }, 60);
    }
    ASSERT_GT(crops->cornTableStack->stackCount, 0) << "stage " << static_cast<int>(crops->cropData->currentStage);
    ASSERT_TRUE(WalkTo([&] { return crops->cornTableStack->transform().position(); }, 0.8f));
    // The corn must be in a stack before the player leaves the table, or there would be nothing to
    // drop at the trough.
    ASSERT_TRUE(Until([&] { return CropHarvesting::HasCornInAnyStack(); }, 5));
    engine::Transform* drop = w().FindPath("CamelCornTrough")->transform().Find("CornDropZone");
    ASSERT_NE(drop, nullptr);
    ASSERT_TRUE(WalkTo([&] { return drop->position(); }, 0.5f));
    auto* barn = UntilStep<UnlockBarn>(10);
    ASSERT_NE(barn, nullptr) << "count " << Count() << " carrying corn " << CropHarvesting::HasCornInAnyStack()
                             << " at " << PlayerAt().x << "," << PlayerAt().z;
    EXPECT_EQ(Count(), 7);

    // The camel area's zone is offered now; the tutorial's earnings pay for it.
    ASSERT_TRUE(barn->objectsToShow);
    Frames(2);
    EXPECT_TRUE(barn->objectsToShow->gameObject().activeInHierarchy());
    // Saved before the purchase, which is expected to raise it.
    const int level = save->level();
    EXPECT_EQ(MissionManager::instance->missions->Count(), 0) << "not handed over yet";
    int rewards = 0;
    // Added before the walk so that the reward cannot be missed. The total is checked for exactly
    // 1 later.
    hub->uiManager->RewardAction.Add([&] { ++rewards; });
    ASSERT_TRUE(WalkTo([&] { return barn->objectsToShow->transform().position(); }, 0.5f));
    ASSERT_TRUE(Until([&] { return save->GetAreaUnlockStatus(mapArea::shCamelArea1) > 0; }, 30))
        << "coins " << save->coin();
    EXPECT_EQ(Count(), 8);
    EXPECT_EQ(save->tutorialCompleted(), 1);

    // The purchase's reward is claimed by its unlock sequence; the level-up screen by the player.
    bool levelClaimed = false;
    // The condition also acts: on each check it tries the claim button until a press succeeds,
    // because the level-up screen appears at some point during the wait. The result is not used
    // here; the mission count is asserted again below.
    Until(
        [&] {
            if (!levelClaimed)
                levelClaimed = engine::ui::press("LevelUpWindow/Popup/LevelCompleteAnim/ClaimButton");
            return MissionManager::instance->missions->Count() == 3;
        },
        40);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(levelClaimed) << "the purchase raises a level";
    EXPECT_GT(save->level(), level);
    ASSERT_EQ(MissionManager::instance->missions->Count(), 3) << "handed over";
    // Extra time for a second hand-over or a repeated event to show up before the exact counts are
    // checked.
    Seconds(3);
    EXPECT_EQ(SentCount("Tutorial:Completed:UnlockBarn"), 1);
    EXPECT_TRUE(tutorial->tutorialQueue.empty());
    EXPECT_EQ(Count(), 8);
    // BuySeeds is left out of this list because it sends no start event, which the last check
    // confirms.
    for (const char* step : {"MilkCamels", "MilkStacking", "OrderDelivery", "CollectCoins", "CropHarvesting",
                             "UnlockBarn"}) {
        EXPECT_EQ(SentCount(std::string("Tutorial:Started:") + step), 1) << step;
        EXPECT_EQ(SentCount(std::string("Tutorial:Completed:") + step), 1) << step;
    }
    EXPECT_FALSE(Sent("Tutorial:Started:BuySeeds"));
}

}  // namespace
