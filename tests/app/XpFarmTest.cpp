// Experience and player stats in the whole farm scene: a level-up reaches the level-up window of
// trade and the goals' popups and pays the authored reward row; awards let the buy zones re-decide;
// a new herd size applies to the player's herd at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/CachedDataSets.h"
#include "app/GameScenes.h"
#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "animals/HerdBehavior.h"
#include "animals/herdTracker.h"
#include "core/ClaimRewardWindow.h"
#include "tests/support/TestWorld.h"
#include "core/LevelUpWindow.h"
#include "core/PlayerNames.h"
#include "farm/StackHandler.h"
#include "farm/PlayerController.h"
#include "farm/playerHerdControl.h"
#include "trade/BuyHandler.h"
#include "trade/BuyManager.h"
#include "trade/BuyWithCoin.h"
#include "trade/LevelCompleteAnim.h"

namespace {

using namespace Assets::Brimvale::Scripts::UI;

class XpFarmTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::PlayerPrefs::Use(
            std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
        app::RegisterGameScenes(w());
        ASSERT_GE(app::CacheDataSetsFromFolder(FarmLayout::DataFolder() / "titledata"), 4);
        // The save manager comes from the launch scene and stays.
        w().CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
        Frames(1);
    }
    void TearDown() override {
        TestWorld::TearDown();
    }
    GameManager& Play() {
        w().LoadSceneImmediate(1);
        Seconds(1);
        GameManager* hub = GameManager::instance.get();
        EXPECT_TRUE(hub && hub->inGame);
        return *hub;
    }
    // The player keeps to the animal (up to `seconds`) until done() holds; true when it did.
    bool StayWith(GameManager& hub, HerdBehavior& animal, const std::function<bool()>& done,
                  double seconds = 1) {
        engine::Transform& t = hub.playerController->transform();
        for (double s = 0; s < seconds && !done(); s += 1.0 / 60) {
            t.set_position(animal.transform().position());
            Frames(1);
        }
        return done();
    }
};

TEST_F(XpFarmTest, ALevelUpPaysTheAuthoredRowAndShowsTheLevelUpWindowOnceTheHudIsFree) {
    GameManager* hub = &Play();
    ASSERT_TRUE(hub->inGame);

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

TEST_F(XpFarmTest, EveryExperienceAwardLetsTheBuyZonesDecideAgain) {
    GameManager& hub = Play();
    BuyWithCoin* zone = nullptr;  // the second camel area's, offered once the first is owned
    for (const auto& handler : hub.buyManager->buyHandlers)
        if (handler && handler->areaID == mapArea::shCamelArea2) zone = handler->buyAreaObject.get();
    ASSERT_NE(zone, nullptr);
    ASSERT_FALSE(zone->gameObject().activeSelf());
    GameSavedDataManager::Get()->setAreaUnlockStatue(mapArea::shCamelArea1);
    for (int award : {0, 5, hub.xpRquired}) {
        SCOPED_TRACE(award);
        zone->gameObject().SetActive(false);
        hub.GivePlayerXP(award, true);
        EXPECT_TRUE(zone->gameObject().activeSelf());
    }
    EXPECT_EQ(GameSavedDataManager::Get()->level(), 1) << "the last award was a level-up";
}

TEST_F(XpFarmTest, AHigherHerdSizeClearsTheFullMarkerAtOnceAndTheHerdTakesOneMoreAnimal) {
    GameManager& hub = Play();
    GameSavedDataManager& save = *GameSavedDataManager::Get();
    // Herd sizes 0 and 1 for levels 0 and 1: a herd of one animal is full at level 0.
    StatesData::stateValues row0 = hub.playerUpgradeData->states.at(0), row1 = row0;
    row0.herding = 0;
    row1.level = 1;
    row1.herding = 1;
    hub.playerUpgradeData->states = {row0, row1};
    hub.setStatValues();
    playerHerdControl& herd = *hub.playerHerdController;
    engine::GameObject& fullMarker = *hub.playerController->fullPopup;
    ASSERT_EQ(herd.maxHeadCount, 0);

    // Two camels of the open pen, free to follow.
    std::vector<HerdBehavior*> camels;
    for (const auto& ref : hub.herdManager->allHerds)
        if (HerdBehavior* h = ref.get(); h && h->gameObject().activeInHierarchy() && h->canHerd())
            camels.push_back(h);
    ASSERT_GE(camels.size(), 2u);
    HerdBehavior* first = camels[0];
    HerdBehavior* second = camels[1];
    ASSERT_TRUE(StayWith(hub, *first, [&] { return herd.herds.size() == 1; }));
    EXPECT_TRUE(fullMarker.activeSelf());
    EXPECT_FALSE(StayWith(hub, *second, [&] { return herd.herds.size() > 1; }))
        << "a full herd takes no more";

    save.SetPlayerHerdingUpgradeStatus(PlayerNames::hadi, 1);
    hub.setStatValues();
    EXPECT_EQ(herd.maxHeadCount, 1);
    EXPECT_FALSE(fullMarker.activeSelf()) << "the full marker goes at once";
    // The player steps back and walks into the camel again: it joins.
    hub.playerController->transform().set_position(second->transform().position() +
                                                   engine::Vector3{5, 0, 0});
    Frames(3);
    EXPECT_TRUE(StayWith(hub, *second, [&] { return herd.herds.size() == 2; }));
    EXPECT_EQ(second->currentState, HerdState::herding);
    EXPECT_TRUE(fullMarker.activeSelf()) << "full again at the new size";
}

}  // namespace
