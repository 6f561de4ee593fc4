// A level-up in the whole farm scene: the hub's links reach the level-up window of trade and the
// goals' popups, and the authored reward row is paid.
#include <gtest/gtest.h>

#include "app/CachedDataSets.h"
#include "app/GameScenes.h"
#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/HubLinks.h"
#include "core/HubXpLinks.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "core/ClaimRewardWindow.h"
#include "tests/support/TestWorld.h"
#include "core/LevelUpWindow.h"
#include "trade/LevelCompleteAnim.h"

namespace {

using namespace Assets::Brimvale::Scripts::UI;

class XpFarmTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        HubLinks::Reset();
        engine::PlayerPrefs::Use(
            std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
        app::RegisterGameScenes(w());
        ASSERT_GE(app::CacheDataSetsFromFolder(FarmLayout::DataFolder() / "titledata"), 4);
        // The save manager comes from the launch scene and stays.
        w().CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
        Frames(1);
    }
    void TearDown() override {
        HubLinks::Reset();
        TestWorld::TearDown();
    }
};

TEST_F(XpFarmTest, ALevelUpPaysTheAuthoredRowAndShowsTheLevelUpWindowOnceTheHudIsFree) {
    w().LoadSceneImmediate(1);
    Seconds(1);
    GameManager* hub = GameManager::instance.get();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->inGame);
    for (const auto* slot : {&HubXpLinks::checkNextUnlockables, &HubXpLinks::giveAllRewards,
                             &HubXpLinks::showLevelUpWindow, &HubXpLinks::hidePlayerBoosterPad})
        EXPECT_TRUE(*slot) << "filled by its folder";
    for (const auto* slot : {&HubXpLinks::tutorialCameraActive, &HubXpLinks::claimRewardWindowOpened,
                             &HubXpLinks::chickenUpgradeWindowOpened, &HubXpLinks::playerBoosterActive,
                             &HubXpLinks::eagleBoosterActive})
        EXPECT_TRUE(*slot) << "filled by its folder";

    GameSavedDataManager& save = *GameSavedDataManager::Get();
    UIManager* ui = hub->uiManager.get();
    ASSERT_NE(ui, nullptr);
    LevelUpWindow* levelUp = ui->GetWindow<LevelUpWindow>();
    ASSERT_NE(levelUp, nullptr);
    const LevelUpReward row = hub->levelUpRewards->levelUpRewards.at(0);
    const int coins = save.coin(), gems = save.gem();
    ASSERT_EQ(hub->xpRquired, hub->XpRequired.xpData.at(0).xp);

    ui->OpenWindow<ClaimRewardWindow>();  // a reward popup is up when the level is reached
    hub->GivePlayerXP(hub->xpRquired, false);
    EXPECT_EQ(save.level(), 1);
    Seconds(2);
    EXPECT_EQ(save.coin(), coins) << "nothing paid while the reward popup is open";
    EXPECT_FALSE(levelUp->gameObject().activeSelf());

    ui->OpenWindow<GameWindow>();
    Frames(2);
    EXPECT_EQ(save.coin(), coins + row.coinReward);
    EXPECT_EQ(save.gem(), gems + row.gemReward);
    EXPECT_TRUE(levelUp->gameObject().activeSelf()) << "the level-up is seen";
    EXPECT_TRUE(ui->CheckScreenActiveState<GameWindow>()) << "shown over the HUD, not opened";
    ASSERT_FALSE(levelUp->levelUpFunctions->levelTxt.empty());
    EXPECT_EQ(levelUp->levelUpFunctions->levelTxt[0]->text, "1");
    EXPECT_EQ(hub->LevelText->text, "1");
    EXPECT_EQ(hub->coinText.at(0)->text, GameManager::FormatNumber(coins + row.coinReward));

    int levelUpActions = 0;
    ui->LevelUpAction.Add([&] { ++levelUpActions; });
    ASSERT_TRUE(engine::ui::press("LevelUpWindow/Popup/LevelCompleteAnim/ClaimButton"));
    Seconds(1);
    EXPECT_FALSE(levelUp->gameObject().activeSelf()) << "the claim closes the level-up window";
    EXPECT_TRUE(ui->CheckScreenActiveState<GameWindow>());
    EXPECT_EQ(levelUpActions, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ClaimedPressed", 0), 0) << "not on level 1 or 2";
    ui->LevelUpAction.Clear();

    save.set_level(2);  // level 3: the claim marks what the tutorial waits for
    levelUp->levelUpFunctions->playLevelclose();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ClaimedPressed", 0), 1);
}

}  // namespace
