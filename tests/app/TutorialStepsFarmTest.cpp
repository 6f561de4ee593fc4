// The main tutorial steps in the farm: how each ends, and where each picks up after a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animals/MilkingAreaController.h"
#include "core/CropStages.h"
#include "backend/SettingWindow.h"
#include "core/GameWindow.h"
#include "core/ItemType.h"
#include "core/MissionManager.h"
#include "core/MissionsContainer.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "farm/CropFieldsScene.h"
#include "farm/CropsData.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "goals/BuySeeds.h"
#include "goals/CollectCoins.h"
#include "goals/CropHarvesting.h"
#include "goals/GoalsScene.h"
#include "goals/MilkCamels.h"
#include "goals/MilkStacking.h"
#include "goals/OrderDelivery.h"
#include "goals/TutorialStepsScene.h"
#include "goals/UnlockBarn.h"
#include "tests/app/TutorialFarmWorld.h"
#include "trade/BuyHandler.h"
#include "trade/BuyWithCoin.h"

namespace {

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::SettingWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

// Starts the farm at a chosen main step and plays it to its end, or up to the point it should wait
// at. The saved count selects the step: it equals the step's place in the main list, so 2 starts
// MilkStacking and 7 starts UnlockBarn, and a step raises it by one when it counts itself done.
// The count has to be written before Load. Between Load and UntilStep there is a short gap in
// which a test can arrange stacks, crops or windows as the step is to find them. Counting and
// moving on are separate events, so many tests check both.
class TutorialStepsFarmTest : public app_test::TutorialFarmWorld {
  protected:
    UIManager& Ui() { return *hub->uiManager; }
    StackHandler& PlayerStack() { return *hub->playerController->m_PlayerStack; }
    // Puts pooled items straight onto the player's stack, without walking to a table. It needs a
    // loaded farm, since both the pool and the stack are reached through hub.
    void Carry(ItemType type, int n = 1) {
        for (int i = 0; i < n; ++i)
            PlayerStack().pushObj(hub->poolManager->getItem(type), 0, true, false, false);
    }
};

// Checks the list of step names against the classes built from it, then builds a faulty list to
// see how mistakes are reported.
TEST_F(TutorialStepsFarmTest, EveryListedNameIsAStepClassAndABadListNamesItsPlace) {
    const std::vector<std::string>& names = MainTutorialSteps();
    ASSERT_EQ(names.size(), 8u);
    // Starts at 1 because place 0 is a placeholder and not a step. It still fills a place, which
    // keeps a step's index equal to the saved count that starts it.
    for (size_t i = 1; i < names.size(); ++i) EXPECT_TRUE(IsMainStepName(names[i])) << i << " " << names[i];

    Load();
    ASSERT_EQ(tutorial->newTutorialTask.size(), names.size());
    for (const auto& step : tutorial->newTutorialTask) EXPECT_TRUE(step);
    EXPECT_NE(dynamic_cast<MilkCamels*>(tutorial->newTutorialTask[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<UnlockBarn*>(tutorial->newTutorialTask[7].get()), nullptr);

    // A list with an empty place and an unknown step: each place is named, nothing crashes.
    engine::GameObject* go = w().CreateGameObject("ScratchTutorial");
    // Switched off before the component is added, to keep this second manager out of the running
    // farm.
    go->SetActive(false);
    auto* scratch = go->AddComponent<TutorialManager>();
    // One bad name makes the result false but doesn't stop the work. The list still gets four
    // places, with an empty one at 2, so the steps behind a bad name keep their index.
    EXPECT_FALSE(AddMainSteps(w(), FarmLayout::Load(), *hub, *scratch, nullptr,
                              {"Placeholder", "MilkStacking", "", "Milking"}));
    EXPECT_TRUE(Logged("main step 2 \"\" is not a step"));
    EXPECT_TRUE(Logged("main step 3 \"Milking\" is not a step"));
    EXPECT_FALSE(Logged("main step 1"));
    ASSERT_EQ(scratch->newTutorialTask.size(), 4u);
    EXPECT_FALSE(scratch->newTutorialTask[2]);
}

// The step needs the game window open to notice a milking. If the first one begins and ends behind
// another window, the step must wait for the station to milk again; it must neither hang nor count
// the milking it missed.
TEST_F(TutorialStepsFarmTest, MilkCamelsWaitsForTheStationsNextMilkingWhenTheFirstEndedUnseen) {
    Load();
    auto* step = UntilStep<MilkCamels>();
    ASSERT_NE(step, nullptr);
    // Another window is up while the first camel is milked, so the step sees none of it.
    Ui().OpenWindow<SettingWindow>();
    HerdTheCamels(*step);
    MilkingAreaController* area = hub->milkingAreaController.get();
    // Waiting for the flag to rise and then to fall makes sure that one whole milking took place
    // while the settings were open.
    ASSERT_TRUE(Until([&] { return area->ismilking[0]; }, 10));
    ASSERT_TRUE(Until([&] { return !area->ismilking[0]; }, 5));
    EXPECT_TRUE(step->m_milkCamels) << "the first milking told the step";
    Ui().OpenWindow<GameWindow>();
    Frames(2);
    // The step was told of the first milking, yet that alone doesn't finish it: the count is still
    // 1 two frames after the game window is back.
    EXPECT_EQ(Count(), 1) << "waits for the station's next milking";
    ASSERT_TRUE(Until([&] { return Count() == 2; }, 20));
    EXPECT_NE(Current<MilkStacking>(), nullptr) << "no pause after the count";
}

TEST_F(TutorialStepsFarmTest, MilkStackingEnteredHoldingAnItemEndsOnItsFirstFrame) {
    save->set_TutorialsPlayedCount(2);
    Load();
    // Done right after Load, before the step begins, so the step finds the item already in the
    // player's hands.
    Carry(ItemType::milkBottle);
    auto* step = UntilStep<MilkStacking>();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(Count(), 2);
    Frames(1);
    EXPECT_EQ(Count(), 3);
    EXPECT_TRUE(Sent("Tutorial:Started:MilkStacking"));
    EXPECT_TRUE(Sent("Tutorial:Completed:MilkStacking"));
    EXPECT_NE(Current<OrderDelivery>(), nullptr) << "no pause before the next step";
}

// The step must leave exactly one way to go on. It adds a bottle when none exists, adds none when
// the player carries one, and leaves a single bottle on the table as it is, so the three cases end
// with 1, 0 and 1 on the table.
TEST_F(TutorialStepsFarmTest, OrderDeliveryPutsOneBottleOnTheTableOnlyWhenThereIsNoneAnywhere) {
    struct Case {
        const char* what;
        bool carried, onTable;
        int table;
    } cases[] = {{"no bottle anywhere", false, false, 1},
                 {"carried", true, false, 0},
                 {"on the table", false, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilds the world and the store by hand, so that a case doesn't inherit bottles or
        // counts from the one before. The calls stay paired, because the framework's own SetUp
        // comes before the first and its TearDown follows the last. Pointers into the farm have to
        // be fetched again after Load.
        TearDown();
        SetUp();
        save->set_TutorialsPlayedCount(3);
        Load();
        StackHandler* table = tutorial->camelBottleStack.get();
        ASSERT_NE(table, nullptr);
        Seconds(1);  // the farm has restored its tables; the step begins 1 s after play starts
        if (c.carried) Carry(ItemType::milkBottle);
        if (c.onTable) table->pushObj(hub->poolManager->getItem(ItemType::milkBottle), 0, true, false, false);
        ASSERT_NE(UntilStep<OrderDelivery>(), nullptr);
        Seconds(1);
        EXPECT_EQ(table->stackCount, c.table);
        EXPECT_EQ(Count(), 3) << "waits for the sale";
    }
}

// Plays the delivery by walking: up to the table until the bottle is on the stack, then to the
// counter. The step completes when the coins of the sale can be picked up, which is what the next
// step needs.
TEST_F(TutorialStepsFarmTest, OrderDeliveryEndsOnceTheSaleIsMadeAndItsCoinsLie) {
    save->set_TutorialsPlayedCount(3);
    Load();
    ASSERT_NE(UntilStep<OrderDelivery>(), nullptr);
    // Pick the bottle up at the table and hand it over at the counter.
    ASSERT_TRUE(WalkTo([&] { return tutorial->camelBottleStack->transform().position(); }, 0.8f));
    ASSERT_TRUE(Until([&] { return PlayerStack().stackCount > 0; }, 5));
    ASSERT_TRUE(WalkTo([&] { return Point("SaleCounter1/RemoverZone"); }, 0.8f));
    ASSERT_TRUE(Until([&] { return Sent("Tutorial:Completed:OrderDelivery"); }, 20));
    EXPECT_EQ(Count(), 4);
    // The pile must be ready as soon as the step reports its end, or CollectCoins would find it
    // empty and finish without the player.
    EXPECT_TRUE(tutorial->coinStack->canPick());
    ASSERT_NE(UntilStep<CollectCoins>(1), nullptr);
}

// An empty pile must not block the tutorial. The step counts itself on its first frame and leaves
// 1.5 s later: it is still current after 1.4 s and replaced by 1.6 s.
TEST_F(TutorialStepsFarmTest, CollectCoinsWithAnEmptyPileEndsOneAndAHalfSecondsAfterItsFirstTest) {
    save->set_TutorialsPlayedCount(4);
    Load();
    ASSERT_NE(UntilStep<CollectCoins>(), nullptr);
    ASSERT_FALSE(tutorial->coinStack->canPick());
    Frames(1);
    // The count is already 5 while the step is still current, so a game stopped in this pause
    // resumes with BuySeeds.
    EXPECT_EQ(Count(), 5);
    Seconds(1.4);
    EXPECT_NE(Current<CollectCoins>(), nullptr);
    Seconds(0.2);
    EXPECT_NE(Current<BuySeeds>(), nullptr);
    EXPECT_TRUE(Sent("FTUE:Collect Coins"));
}

TEST_F(TutorialStepsFarmTest, BuySeedsGivesExactlyFourSeedsForNothing) {
    save->set_TutorialsPlayedCount(5);
    Load();
    ASSERT_NE(UntilStep<BuySeeds>(), nullptr);
    Seconds(1);  // the camera's pan to the shop
    // Read after the pan and right before the press, so the differences below come from the press
    // alone.
    const int coins = save->coin(), seeds = save->universalSeed();
    ASSERT_TRUE(engine::ui::press("TutorialShopOverlay/BuySeedsBtn"));
    Seconds(3);
    EXPECT_EQ(save->universalSeed(), seeds + 4);
    EXPECT_EQ(save->coin(), coins);
    EXPECT_EQ(Count(), 6);
    EXPECT_NE(Current<CropHarvesting>(), nullptr);
    EXPECT_FALSE(Sent("Tutorial:Started:BuySeeds"));
}

// The step has several stages, and what the player and the field already hold decides where it
// begins. Corn on the table wins over the field's stage: with stage 0 and three ears on the table
// the title is "Collect Crops", not "Plant Crops". With corn in hand the step soon moves on to the
// troughs.
TEST_F(TutorialStepsFarmTest, CropHarvestingPicksUpAtTheFieldsStage) {
    struct Case {
        const char* what;
        int stage;        // saved corn stage
        int cornOnTable;  // corn already on the field's table
        bool carrying;    // the player carries corn
        const char* title;
    } cases[] = {
        {"corn on the table", 0, 3, false, "Collect Crops"},
        {"growing: no title until the harvest", 2, 0, false, ""},
        {"ready", 3, 0, false, "Collect Crops"},
        {"seeding", 0, 0, false, "Plant Crops"},
        {"corn carried", 3, 0, true, "Fill feed troughs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        save->set_TutorialsPlayedCount(6);
        Load();
        // The field as the step finds it when it begins.
        Seconds(1);
        // The stage is set about 1 s after the load. Play begins at 0.8 s and the step 1 s after
        // that, so the change falls after the farm's own start and before the step looks at the
        // field.
        auto corn = CropsData::Asset(kCornField1, std::string(kCornField1) + "Stage",
                                     std::string(kCornField1) + "Patches");
        corn->currentStage = static_cast<CropStages>(c.stage);
        StackHandler* table = w().FindPath(std::string(kCornField1) + "/Table")->GetComponent<StackHandler>();
        for (int i = 0; i < c.cornOnTable; ++i)
            table->pushObj(hub->poolManager->getItem(ItemType::corn), 0, true, false, false);
        if (c.carrying) Carry(ItemType::corn);
        auto* step = UntilStep<CropHarvesting>();
        ASSERT_NE(step, nullptr);
        Frames(2);
        if (c.carrying) Seconds(1.1);  // Collect is over after one frame, then its 1 s
        EXPECT_EQ(Ui().ftueText, c.title);
        // Whatever the starting stage, the count stays at 6, so a restart in the middle of the
        // step comes back to it and picks its stage afresh.
        EXPECT_EQ(Count(), 6);
    }
}

// Walks through the stages in order: waiting while the corn grows, harvesting, collecting and
// feeding. The harvest can end in two ways, by a bare field or a full table, and this test takes
// the second.
TEST_F(TutorialStepsFarmTest, CropHarvestingWaitsForHarvestThenForTheFieldOrAFullTable) {
    save->set_TutorialsPlayedCount(6);
    Load();
    Seconds(1);
    CropsData::Asset(kCornField1, std::string(kCornField1) + "Stage", std::string(kCornField1) + "Patches")
        ->currentStage = CropStages::growing;
    auto* step = UntilStep<CropHarvesting>();
    ASSERT_NE(step, nullptr);
    Seconds(1);
    EXPECT_EQ(Ui().ftueText, "") << "waiting for the harvest";
    // Set through the step's own crop data this time, which stands for the corn ripening while the
    // step waits.
    step->cropData->currentStage = CropStages::harvest;
    Frames(1);
    EXPECT_EQ(Ui().ftueText, "Harvest Crops");
    Seconds(2);
    EXPECT_EQ(Ui().ftueText, "Harvest Crops") << "harvesting until the field is bare or the table full";
    // The field stays at harvest, so filling the table is what ends the stage. Until then two more
    // seconds leave the title unchanged.
    for (int i = 0; i < 40; ++i)
        step->cornTableStack->pushObj(hub->poolManager->getItem(ItemType::corn), 0, true, false, false);
    Seconds(1.2);
    EXPECT_EQ(Ui().ftueText, "Collect Crops");
    EXPECT_TRUE(Sent("FTUE:Harvest Crops"));
    // Feeding the trough ends the step, 1 s later the last step begins.
    Carry(ItemType::corn);
    Seconds(1.2);
    EXPECT_EQ(Ui().ftueText, "Fill feed troughs");
    // Raises the event directly in place of a walk to the trough. The step counts itself on the
    // next frame and the last step follows about a second later.
    Ui().InvokeDropInTrough();
    Frames(1);
    EXPECT_EQ(Count(), 7);
    Seconds(1.1);
    EXPECT_NE(Current<UnlockBarn>(), nullptr);
    EXPECT_TRUE(Sent("Tutorial:Completed:CropHarvesting"));
}

// The end comes in two parts. The purchase counts the step and sets the completed flag, while the
// hand-over waits for the reward's claim, a level-up and a pause of about two seconds.
TEST_F(TutorialStepsFarmTest, UnlockBarnCompletesAtThePurchaseAndEndsAfterTheClaimAndALevelUp) {
    save->set_TutorialsPlayedCount(7);
    Load();
    auto* step = UntilStep<UnlockBarn>();
    ASSERT_NE(step, nullptr);
    BuyHandler* area = Handler(mapArea::shCamelArea1);
    ASSERT_NE(area, nullptr);
    Frames(2);
    EXPECT_TRUE(area->buyAreaObject->gameObject().activeSelf()) << "offered at count 7";
    EXPECT_TRUE(area->buyAreaObject->canBuy);
    // Raised before the purchase on purpose. The step has to remember it, or it would wait after
    // the claim for a level-up that has already happened.
    Ui().InvokeLevelUpAction();  // before the purchase: it still counts
    // Buy wants the position in the list, so the handler found by its area is matched by address.
    for (size_t i = 0; i < hub->buyManager->buyHandlers.size(); ++i)
        if (hub->buyManager->buyHandlers[i].get() == area) hub->buyManager->Buy(static_cast<int>(i));
    Frames(2);
    EXPECT_EQ(Count(), 8);
    EXPECT_EQ(save->tutorialCompleted(), 1) << "complete from the purchase on";
    EXPECT_NE(Current<UnlockBarn>(), nullptr) << "waiting for the reward's claim";
    // The flag is already 1 here but there are no missions yet. A set flag alone doesn't mean that
    // the hand-over has been done in this run.
    EXPECT_EQ(MissionManager::instance->missions->Count(), 0) << "not handed over yet";
    Ui().InvokeReward();
    // The pause is bracketed at 1.9 and 2.1 s after the claim.
    Seconds(1.9);
    EXPECT_NE(Current<UnlockBarn>(), nullptr);
    Seconds(0.2);
    EXPECT_EQ(save->tutorialCompleted(), 1);
    EXPECT_EQ(MissionManager::instance->missions->Count(), 3) << "handed over";
    // Counted exactly, because the step passes both the purchase and the later hand-over, and the
    // completion may be reported at one of them but not at both.
    EXPECT_EQ(SentCount("Tutorial:Completed:UnlockBarn"), 1);
}

// With the area owned before the load there is no purchase to wait for and no reward to claim, so
// the step counts itself and hands over without any input. Otherwise a player who stopped right
// after buying would be stuck.
TEST_F(TutorialStepsFarmTest, UnlockBarnEnteredWithItsAreaOwnedEndsTheTutorialAtOnce) {
    save->set_TutorialsPlayedCount(7);
    save->setAreaUnlockStatue(mapArea::shCamelArea1);
    Load();
    ASSERT_TRUE(Until([&] { return Count() == 8; }, 3));
    EXPECT_EQ(save->tutorialCompleted(), 1);
    EXPECT_TRUE(Sent("Tutorial:Completed:UnlockBarn"));
    EXPECT_TRUE(tutorial->tutorialQueue.empty());
    EXPECT_TRUE(w().FindPath("Canvas/HUD/GameWindow/Popup/MissionBtn")->activeSelf()) << "handed over";
}

}  // namespace
