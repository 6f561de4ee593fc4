// The season pass in the whole farm: the HUD button once the first goat area is owned, season
// experience from a train payout, the red dot, and claiming both tracks in the window.
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/PoolManager.h"
#include "core/TimeDifferenceManager.h"
#include "core/UIAnimationWindow.h"
#include "core/mapArea.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "goals/SeasonPassContent.h"
#include "goals/SeasonPassItemUI.h"
#include "goals/SeasonPassWindow.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/SeedsWindow.h"
#include "trade/TrainManager.h"

namespace {

using Assets::Brimvale::Scripts::UI::SeasonPassItemUI;
using Assets::Brimvale::Scripts::UI::SeasonPassWindow;
using Assets::Brimvale::Scripts::UI::SeedsWindow;
using Assets::Brimvale::Scripts::UI::UIAnimationWindow;

// Plays the season pass from the player's side: each test writes its save state or season record
// first, then calls LoadFarm, so the season is set up from what it finds. After that the tests
// gain season experience, either by loading a train or by writing it into the save, press buttons,
// and read the outcome from the save, the window and the HUD. The hub and hud pointers are used
// after LoadFarm, and the season, the window and its slots are all reached through hub.
class SeasonPassFarmTest : public app_test::HudFarmWorld {
  protected:
    engine::GameObject* HudObject(const std::string& name) {
        return w().FindPath("Canvas/HUD/GameWindow/Popup/" + name);
    }
    bool HudButtonShown(const std::string& name) {
        // Asks for activeInHierarchy, so a button that is itself switched on still counts as
        // hidden under a hidden parent. A path that finds nothing also gives false.
        engine::GameObject* button = HudObject(name);
        return button && button->activeInHierarchy();
    }
    void PressHud(const std::string& name) {
        engine::GameObject* go = HudObject(name);
        ASSERT_NE(go, nullptr);
        ASSERT_TRUE(go->GetComponent<engine::Button>()->Press());
        Frames(1);
    }
    // The player loads the first train's whole order: camel milk, and goat milk once goats are kept.
    void PayTrainOne() {
        TrainManager* trains = hub->trainManager.get();
        ASSERT_NE(trains, nullptr);
        // The amounts in the order are read only once the train stands waiting, so this gives it
        // up to 600 frames to arrive.
        for (int i = 0; i < 600 && !trains->TrainOneStartToWait; ++i) Frames(1);
        ASSERT_GE(trains->currentOrder, 1);
        StackHandler* stack = hub->playerStackController.get();
        // Puts pooled items straight onto the player's stack, with no milking needed. The collider
        // goes off before the push, so a carried item cannot collide on its own. A count of 0
        // pushes nothing, which suits an order without goat milk.
        auto carry = [&](ItemType type, int n) {
            for (int i = 0; i < n; ++i) {
                gameItem* item = hub->poolManager->getItem(type);
                if (auto* box = item->GetComponent<engine::BoxCollider>()) box->set_enabled(false);
                stack->pushObj(item, 0, true, false, false);
            }
        };
        carry(ItemType::milkBottle, trains->currentOrder);
        carry(ItemType::milkGoat, trains->currentOrderGoat);
        engine::Transform& player = hub->playerController->transform();
        const engine::Vector3 home = player.position();
        // Standing in the loading zone is what hands the load over. The loop below stops at the
        // frame the order completes and gives up after 1200 frames.
        player.set_position(FarmLayout::Load().Get("TrainLoadingZone").position);
        for (int i = 0; i < 60 * 20 && !trains->orderCompleted; ++i) Frames(1);
        ASSERT_TRUE(trains->orderCompleted);
        player.set_position(home);
        // Gives the payout time to reach the save, since the caller reads the experience right
        // after this returns.
        Seconds(1);
    }
};

TEST_F(SeasonPassFarmTest, AGoatFarmerEarnsSeasonExperienceFromATrainAndClaimsBothTracks) {
    save->set_tutorialCompleted(1);
    save->setAreaUnlockStatue(mapArea::goatsArea1);
    save->set_seasonPassXp(700);  // an old season's: the new one starts from nothing
    LoadFarm();
    SeasonPassContent* season = hub->seasonPassManager.get();
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->type, SeasonPassContent::SeasonPassTypes::GoatPass);
    ASSERT_EQ(season->freeTiers.size(), 30u);
    EXPECT_EQ(save->seasonPassXp(), 0);
    EXPECT_TRUE(HudButtonShown("SeasonPassBtn"));
    EXPECT_FALSE(hud->ramadanRedDot->activeSelf()) << "nothing reached yet";

    const int coins = save->coin();
    PayTrainOne();
    EXPECT_EQ(save->seasonPassXp(), 100);
    EXPECT_TRUE(hud->ramadanRedDot->activeSelf()) << "the first tier waits";

    PressHud("SeasonPassBtn");
    SeasonPassWindow* window = hub->uiManager->GetWindow<SeasonPassWindow>();
    ASSERT_TRUE(window->gameObject().activeSelf());
    EXPECT_FALSE(hub->uiManager->hud->activeSelf()) << "the HUD hides behind the window";
    ASSERT_EQ(window->slots.size(), 30u);
    // The level is the tier now being worked on, counted from 1. The 100 experience from the train
    // fills the first tier exactly, so the text is 2 and the filler starts at 0 of the second
    // tier's need.
    EXPECT_EQ(window->seasonPassXpLevel->text, "2");
    EXPECT_EQ(window->xpAmountInFiller->text, "0/" + std::to_string(season->freeTierData[1].xpRequired));
    SeasonPassItemUI* first = window->slots[0].get();
    ASSERT_TRUE(first->freeRewardUI.claimButton->gameObject().activeSelf());
    EXPECT_FALSE(window->slots[1]->freeRewardUI.claimButton->gameObject().activeSelf());

    // Read afresh because the train may have paid coins since the first reading; the difference
    // below is then the claim's alone.
    const int coinsBeforeClaim = save->coin();
    const int reward = season->freeTierData[0].count;
    ASSERT_TRUE(first->freeRewardUI.claimButton->Press());
    EXPECT_EQ(save->coin(), coinsBeforeClaim + reward);
    EXPECT_GT(save->coin(), coins);
    UIAnimationWindow* overlay = hub->uiManager->GetWindow<UIAnimationWindow>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    EXPECT_TRUE(w().FindPath("Canvas/UIAnimationWindow/CoinAnimation")->activeSelf()) << "the coins fly";
    EXPECT_TRUE(first->freeRewardUI.claimedTick->activeSelf());
    // The two tracks are claimed separately: taking the free reward leaves the paid one of the
    // same tier open.
    EXPECT_TRUE(first->paidRewardUI.claimButton->gameObject().activeSelf());

    const int gems = save->gem();
    ASSERT_TRUE(first->paidRewardUI.claimButton->Press());
    EXPECT_EQ(save->gem(), gems + season->premiumTierData[0].count);
    // Compares the first 41 characters, from the opening bracket to the comma after the first
    // tier's entry, so the other 29 entries play no part. A missing record becomes an empty string
    // and fails as a plain mismatch.
    EXPECT_EQ(save->GetSeasonPassSavedData(season->SavedDataKey()).value_or("").substr(0, 41),
              R"([{"freeClaimed":true,"paidClaimed":true},)");

    // Closing shows the HUD again, the dot off: nothing else is reached.
    window->OnClickCloseBtn();
    Seconds(1);
    EXPECT_TRUE(hub->uiManager->hud->activeSelf());
    EXPECT_FALSE(hud->ramadanRedDot->activeSelf());

    // The second tier pays seeds with the seed shop's effect.
    save->set_seasonPassXp(season->freeTierData[1].xpRequired);
    // Reopening goes through the HUD button again, and the window pointer from the first opening
    // still serves.
    PressHud("SeasonPassBtn");
    const int seeds = save->universalSeed();
    ASSERT_TRUE(window->slots[1]->freeRewardUI.claimButton->Press());
    EXPECT_EQ(save->universalSeed(), seeds + season->freeTierData[1].count);
    // The shop is fetched but not opened here; only its effect object is looked at.
    SeedsWindow* shop = hub->uiManager->GetWindow<SeedsWindow>();
    ASSERT_TRUE(shop && shop->SeedVfx);
    EXPECT_TRUE(shop->SeedVfx->activeSelf());
}

TEST_F(SeasonPassFarmTest, TheLastPremiumTierDressesTheGoats) {
    save->set_tutorialCompleted(1);
    save->setAreaUnlockStatue(mapArea::goatsArea1);
    LoadFarm();
    SeasonPassContent* season = hub->seasonPassManager.get();
    ASSERT_NE(season, nullptr);
    int all = 0;
    // Adding up every tier's need gives enough experience for the last tier whatever numbers the
    // season data holds.
    for (const auto& e : season->freeTierData) all += e.xpRequired;
    save->set_seasonPassXp(all);
    int dressed = 0;
    // Added after the farm has loaded, so dressing done during start-up is not counted.
    const engine::EventToken token = GameManager::AnimalCostumization.Add([&] { ++dressed; });
    PressHud("SeasonPassBtn");
    SeasonPassWindow* window = hub->uiManager->GetWindow<SeasonPassWindow>();
    // With all 30 tiers filled the level stops at 30 instead of going on to 31, and the filler
    // text is hidden because no further tier is left to count towards.
    EXPECT_EQ(window->seasonPassXpLevel->text, "30");
    EXPECT_FALSE(window->xpAmountInFiller->gameObject().activeSelf());
    ASSERT_TRUE(window->slots.at(29)->paidRewardUI.claimButton->Press());
    // The handler holds a reference to the local counter while the event is a static member, so it
    // is taken off while the counter still exists.
    GameManager::AnimalCostumization.Remove(token);
    // One claim does two things: it unlocks the skin and also puts it on. GoatSkin4 goes with the
    // stored value 3.
    EXPECT_EQ(save->getUpgradeUnlockStatue(UpgradeID::GoatSkin4), 1);
    EXPECT_EQ(save->GoatSkin(), 3);
    EXPECT_GE(dressed, 1);
}

TEST_F(SeasonPassFarmTest, AnEndedSeasonHidesTheButtonAndCountsBackwards) {
    save->set_tutorialCompleted(1);
    save->setAreaUnlockStatue(mapArea::goatsArea1);
    // The moments spent loading push the gap slightly past 2 days and 3 hours. The display drops
    // that remainder, so it still reads -2D -3H and not -4H.
    const engine::DateTime ended = TimeDifferenceManager::UtcNow().AddDays(-2).AddHours(-3);
    // A season with one tier in each track, stored before LoadFarm so that its end date is the one
    // the farm starts with.
    engine::PlayerPrefs::SetString(
        SeasonPassContent::kDataKey,
        R"({"freeTierData": [{"type": 0, "count": 10, "xpRequired": 100}], "premiumTierData": [{"type": 1, "count": 1, "xpRequired": 100}], "type": 1, "endDate": ")" +
            ended.ToCultureText() + "\"}");
    LoadFarm();
    EXPECT_FALSE(HudButtonShown("SeasonPassBtn"));
    SeasonPassWindow* window = hub->uiManager->GetWindow<SeasonPassWindow>();
    // With the HUD button hidden there is nothing to press, so the window is filled by a direct
    // call.
    window->SetupWindow();
    EXPECT_EQ(window->seasonEndDisplay->text, "-2D -3H");
}

}  // namespace
