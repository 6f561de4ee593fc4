// The player upgrade window in the whole farm: the panel drawn from the six-row player table, a
// coin buy with exactly the price, a buy one coin short, and the tutorial's free speed upgrade.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "backend/AdsManager.h"
#include "core/BoostersType.h"
#include "core/PlayerNames.h"
#include "core/TaskType.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialWindow.h"
#include "platform/ads/AdNetwork.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/NotEnoughCoinWindow.h"
#include "trade/PlayerUpgradeManager.h"
#include "trade/PlayerUpgradeWindow.h"

namespace {

using namespace Assets::Brimvale::Scripts::UI;

// Adds the upgrade window to the farm's HUD world, with direct access to the manager that draws
// the panel, so a test can press buttons and read the labels they change.
class PlayerUpgradesFarmTest : public app_test::HudFarmWorld {
  protected:
    // Called by each test and not from SetUp, because some tests must edit the save or configure
    // advertisements before the farm loads. The tutorial is marked complete before LoadFarm so
    // that the farm starts past it. The six rows are levels 0 to 5, and Row(5) is the top.
    void Start() {
        save->set_tutorialCompleted(1);
        save->set_TaskCounter(2);
        LoadFarm();
        manager = hub->playerUpgradeManager.get();
        window = hub->uiManager->GetWindow<PlayerUpgradeWindow>();
        ASSERT_TRUE(manager && window);
        ASSERT_EQ(hub->playerUpgradeData->states.size(), 6u);
    }
    void Open() {
        hub->uiManager->OpenWindow<PlayerUpgradeWindow>();
        // Half a second lets the window finish opening before its buttons are pressed.
        Seconds(0.5);
    }
    bool Press(const std::string& below) { return engine::ui::press("Canvas/PlayerUpgradeWindow/" + below); }
    // set_coin adds to the balance instead of replacing it, so the difference is passed. With 120
    // coins and a target of 50 it receives -70.
    void SetCoins(int coins) { save->set_coin(coins - save->coin()); }
    // A missing reference counts as not shown, and so does an active object under a hidden parent.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    static bool Shown(const engine::Ref<engine::Text>& t) { return t && t->gameObject().activeInHierarchy(); }
    // at() throws for a level outside the table instead of reading past its end.
    const StatesData::stateValues& Row(int i) { return hub->playerUpgradeData->states.at(static_cast<size_t>(i)); }

    PlayerUpgradeManager* manager = nullptr;
    PlayerUpgradeWindow* window = nullptr;
};

TEST_F(PlayerUpgradesFarmTest, ThePanelShowsTheNextStepBelowTheTopAndTheMaximumAtIt) {
    Start();
    // The setter takes a step to add, like set_coin, so the current level is subtracted to land on
    // 5 exactly.
    save->SetPlayerSpeedUpgradeStatus(PlayerNames::hadi, 5 - save->GetPlayerSpeedUpgradeStatus(PlayerNames::hadi));
    // Both rows get the same herding value so that only the display rule can make a difference:
    // level 0 shows 3 + 2 = 5, while the top level shows the plain 3.
    hub->playerUpgradeData->states.at(0).herding = 3;
    hub->playerUpgradeData->states.at(5).herding = 3;
    Open();
    EXPECT_TRUE(Shown(manager->maxSpeedButton));
    EXPECT_EQ(manager->maxSpeed->text, fmt::format("{}", Row(5).speed));
    EXPECT_FLOAT_EQ(manager->speedFiller->fillAmount(), 1.0f);
    EXPECT_FALSE(Shown(manager->upgradeSpeedButton));
    EXPECT_FALSE(Shown(manager->upgradeSpeedWithAdButton));
    EXPECT_FALSE(Shown(manager->currentSpeedtxt));

    ASSERT_EQ(save->GetPlayerHerdingUpgradeStatus(PlayerNames::hadi), 0);
    EXPECT_EQ(manager->currentHerdingtxt->text, "5") << "below the top the herd shows two more";
    // The next step comes from the row after the current level, with the same two added. Its price
    // is shown as it stands in that row.
    EXPECT_EQ(manager->upgradeHerdingtxt->text, std::to_string(Row(1).herding + 2));
    EXPECT_EQ(manager->HerdingCoinText->text, std::to_string(Row(1).herdingCost));
    EXPECT_FALSE(Shown(manager->maxHerdingButton));
    EXPECT_FLOAT_EQ(manager->herdingFiller->fillAmount(), 0.0f);
    save->SetPlayerHerdingUpgradeStatus(PlayerNames::hadi, 5);
    // The window is already open, so the panel is redrawn by hand after the level has been changed
    // behind its back.
    manager->updatePanel(PlayerNames::hadi);
    EXPECT_EQ(manager->maxHerding->text, "3") << "the top shows the row's own value";
    EXPECT_TRUE(Shown(manager->maxHerding));
}

TEST_F(PlayerUpgradesFarmTest, AStackBuyWithExactlyThePriceAppliesTheLevelAndOneCoinShortChangesNothing) {
    Start();
    Open();
    // Row n holds the price of reaching level n, so a player at level 0 pays the cost in row 1.
    const int price = Row(1).stackingCost;
    // The test needs a positive price, or one coin short would be a negative balance.
    ASSERT_GT(price, 0);

    SetCoins(price - 1);
    ASSERT_TRUE(Press("CapacityPanel/UpgradeBtn"));
    EXPECT_TRUE(hub->uiManager->CheckScreenActiveState<NotEnoughCoinWindow>());
    EXPECT_EQ(save->coin(), price - 1);
    EXPECT_EQ(save->GetPlayerStackingUpgradeStatus(PlayerNames::hadi), 0);

    // The refused purchase brought up the coin window, so the upgrade window has to be opened
    // again before the second press.
    Open();
    EXPECT_TRUE(Shown(manager->upgradeCapacityWithAdButton)) << "the advertisement stays offered";
    EXPECT_TRUE(Shown(manager->upgradeCapacityButton));
    TaskSystemManager& tasks = *TaskSystemManager::instance;
    // A matching task is put in place by hand. The purchase must then complete it, which shows as
    // TaskCounter rising by one.
    baseData task;
    task.taskType = TaskType::UseBooster;
    task.boosterType = BoostersType::UpgradePlayerStack;
    tasks.currentTask = task;
    const int taskCounter = save->TaskCounter();
    SetCoins(price);
    ASSERT_TRUE(Press("CapacityPanel/UpgradeBtn"));
    EXPECT_EQ(save->coin(), 0);
    EXPECT_EQ(save->GetPlayerStackingUpgradeStatus(PlayerNames::hadi), 1);
    EXPECT_EQ(hub->playerStackController->maxPickAmount, Row(1).stacking) << "the capacity applies at once";
    EXPECT_EQ(save->TaskCounter(), taskCounter + 1) << "the pending stack task is done";
    EXPECT_EQ(manager->currentCapacitytxt->text, std::to_string(Row(1).stacking));
    // After the purchase the button must offer the following level, so its price now comes from
    // row 2.
    EXPECT_EQ(manager->CapacityCoinText->text, std::to_string(Row(2).stackingCost));
}

TEST_F(PlayerUpgradesFarmTest, TheFreeSpeedUpgradeRaisesTheLegacyLevelAndTellsTheTutorial) {
    Start();
    int upgraded = 0;
    TutorialWindow* tutorial = hub->uiManager->GetWindow<TutorialWindow>();
    ASSERT_NE(tutorial, nullptr);
    tutorial->SpeedUpgraded.Add([&] { ++upgraded; });
    // speedUp is a separate counter from the level kept for each character. The free upgrade must
    // raise it by one and notify the tutorial exactly once.
    const int legacy = save->speedUp();
    manager->upgradefreeSpeed();
    EXPECT_EQ(save->speedUp(), legacy + 1);
    EXPECT_EQ(upgraded, 1);
    // The listener refers to a local variable, so it is removed before that variable goes out of
    // scope while the farm is still alive.
    tutorial->SpeedUpgraded.Clear();
}

// An older version could save levels above the cap; the setters cannot, so the saved record is
// edited as such a version left it.
TEST_F(PlayerUpgradesFarmTest, AtStartLevelsAboveTheCapComeBackToFiveExceptAmirs) {
    // The levels 4, 3 and 2 serve as markers: the loop below finds the entries to edit by these
    // values, without relying on how the record names its characters.
    save->SetPlayerStackingUpgradeStatus(PlayerNames::hind, 4);
    save->SetPlayerStackingUpgradeStatus(PlayerNames::Amir, 3);
    save->SetPlayerSpeedUpgradeStatus(PlayerNames::hadi, 2);
    // With exceptions turned off a broken record gives a discarded value, which is not an object,
    // so the next line reports it instead of the test throwing.
    nlohmann::json record = nlohmann::json::parse(engine::PlayerPrefs::GetString("upgradeData", ""), nullptr, false);
    ASSERT_TRUE(record.is_object() && record.contains("playerUpgrades"));
    int edited = 0;
    for (auto& [who, levels] : record["playerUpgrades"].items()) {
        if (levels.value("stackingCapacity", 0) == 4 || levels.value("stackingCapacity", 0) == 3) {
            levels["stackingCapacity"] = 7;
            ++edited;
        }
        if (levels.value("speed", 0) == 2) {
            levels["speed"] = 6;
            ++edited;
        }
    }
    // Exactly two stacking levels and one speed level must match. A higher count would mean that
    // another character's level happened to equal a marker.
    ASSERT_EQ(edited, 3);
    engine::PlayerPrefs::SetString("upgradeData", record.dump());
    save->LoadDeviceRecords();
    // Loading accepts 7 as it is, so the drop to 5 seen later comes from starting the farm and not
    // from reading the record.
    ASSERT_EQ(save->GetPlayerStackingUpgradeStatus(PlayerNames::hind), 7);

    Start();
    EXPECT_EQ(save->GetPlayerStackingUpgradeStatus(PlayerNames::hind), 5);
    EXPECT_EQ(save->GetPlayerSpeedUpgradeStatus(PlayerNames::hadi), 5);
    EXPECT_EQ(save->GetPlayerStackingUpgradeStatus(PlayerNames::Amir), 7) << "Amir's levels are left alone";
    // The speed in use is the table value times 100, taken from row 5 because the saved 6 was
    // brought back to 5.
    EXPECT_FLOAT_EQ(hub->playerController->speed, Row(5).speed * 100) << "the levels apply at start";
}

TEST_F(PlayerUpgradesFarmTest, AWatchedAdvertisementRaisesHadisLevelOnly) {
    // The flag is static and may still be set by an earlier test. It is cleared, and the network
    // configured, before Start so that the farm initialises its advertisements with these
    // settings.
    AdsManager::_isInitialized.reset();
    platform::AdNetworkSettings net;
    net.kind(platform::AdKind::Rewarded).fill = platform::AdFill::Fill;
    net.kind(platform::AdKind::Rewarded).secondsOnScreen = 2;
    platform::AdNetwork::Configure(net);
    Start();
    Seconds(3);  // the advertisements load
    Open();
    const int coins = save->coin();
    ASSERT_TRUE(Press("SpeedPanel/AdBtn"));
    // The advertisement stays on screen for two seconds, so four leave time for it to close and
    // for the reward to be granted.
    Seconds(4);
    EXPECT_EQ(save->GetPlayerSpeedUpgradeStatus(PlayerNames::hadi), 1);
    EXPECT_EQ(save->GetPlayerSpeedUpgradeStatus(PlayerNames::hind), 0);
    EXPECT_EQ(save->GetPlayerSpeedUpgradeStatus(PlayerNames::Amir), 0);
    EXPECT_EQ(save->coin(), coins) << "no price";
    EXPECT_EQ(manager->currentSpeedtxt->text, fmt::format("{}", Row(1).speed));
    EXPECT_FLOAT_EQ(hub->playerController->speed, Row(1).speed * 100);
}

}  // namespace
