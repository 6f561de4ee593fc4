// Upgrades in the whole farm: the list from our authored data set, buying with coins, gems or as a
// grant, hires and capacities applied, the fence looks on their listeners, and a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "animals/MilkingAreaController.h"
#include "animals/ProcessAreaController.h"
#include "animals/SheepAreaController.h"
#include "backend/CommercialAd.h"
#include "core/ClaimRewardWindow.h"
#include "core/GameAnalytics.h"
#include "core/GameValues.h"
#include "core/PrefManager.h"
#include "core/mapArea.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "goals/TaskSystemManager.h"
#include "helpers/HelperManager.h"
#include "helpers/UpgradeTab.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/FencesCostumization.h"
#include "trade/GatesCostumization.h"
#include "trade/InventoryBuildingCustomization.h"
#include "trade/NotEnoughCoinWindow.h"
#include "trade/NotEnoughGemWindow.h"
#include "trade/OstrichEggBooster.h"
#include "trade/PillarCostumization.h"
#include "trade/StoreWindow.h"
#include "trade/UpgradeHelperBooster.h"
#include "trade/UpgradeManager.h"

namespace {

using Assets::Brimvale::Scripts::UI::ClaimRewardWindow;
using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::NotEnoughCoinWindow;
using Assets::Brimvale::Scripts::UI::NotEnoughGemWindow;
using Assets::Brimvale::Scripts::UI::StoreWindow;
using U = UpgradeID;

// Buys upgrades through the upgrade manager of a loaded farm and checks what is left in the save,
// the helpers, the pens, the tabs and the analytics journal. Area and upgrade flags that should
// count at start-up are written to the save before Load; after it a test sets a balance and buys
// with coins, with gems or as a grant. The pointers kept by the fixture are null until Load and
// belong to the scene loaded then, so a scene reload makes them stale. The last tests put damaged
// or mistyped list text in the preferences before the farm starts and look at what was parsed.
std::string NameOf(UpgradeID id) {
    auto name = JsonEnumNames(UpgradeID{}).Name(id);
    return name ? std::string(*name) : std::to_string(static_cast<int>(id));
}

class UpgradesFarmTest : public app_test::HudFarmWorld {
  protected:
    // The base set-up comes first because the lines after it use save. The finished tutorial and
    // the two owned areas are written here, ahead of Load, so the farm starts with them.
    void SetUp() override {
        HudFarmWorld::SetUp();
        // The journal is static and outlives a test. Without this reset an entry from an earlier
        // test could satisfy Logged or raise SpendEvents.
        GameAnalytics::Reset();
        GameAnalytics::Initialize();
        save->set_tutorialCompleted(1);
        save->setAreaUnlockStatue(mapArea::sellingArea1);
        save->setAreaUnlockStatue(mapArea::milkingArea1);
    }
    void TearDown() override {
        GameAnalytics::Reset();
        HudFarmWorld::TearDown();
    }
    // Separate from SetUp so that a test can still change the save or the cached list first. A
    // failing ASSERT here returns from Load only, and the calling test goes on. The empty-list
    // check matters because GetItem gives zeros for a missing row, which would make price checks
    // meaningless.
    void Load() {
        LoadFarm();
        upgrades = hub->upgradeManager.get();
        ASSERT_NE(upgrades, nullptr);
        helpers = hub->helperManager.get();
        ASSERT_NE(helpers, nullptr);
        ASSERT_FALSE(upgrades->upgrades.upgradesList.empty());
    }
    // set_coin takes a change, not a total, so the helper passes the difference. With 30 coins
    // held and n = 123 it passes 93; with 200 held it passes -77.
    void SetCoins(int n) { save->set_coin(n - save->coin()); }
    void SetGems(int n) { save->set_gem(n - save->gem()); }
    bool Owned(UpgradeID id) { return save->getUpgradeUnlockStatue(id) == 1; }
    // Needs the full event name, and looks at everything logged since SetUp. It tells that an
    // event was sent, not when or how often.
    static bool Logged(const std::string& name) {
        for (const auto& e : GameAnalytics::journal())
            if (e.kind == "design" && e.name == name) return true;
        return false;
    }
    // Counts by prefix: rfind with position 0 matches only at the start of the name. Both "Gems
    // Spend :saleHelper" and "Gems Spend : Barn Gem Spend" count, so coin and gem purchases are
    // covered.
    static int SpendEvents() {
        int n = 0;
        for (const auto& e : GameAnalytics::journal())
            if (e.kind == "design" && e.name.rfind("Gems Spend", 0) == 0) ++n;
        return n;
    }
    template <class T>
    bool Open() {
        return hub->uiManager->CheckScreenActiveState<T>();
    }
    engine::GameObject& Pad() { return hub->helperBoosterManager->gameObject(); }
    // The variant each active listener shows (-1: none shown).
    template <class L>
    std::vector<int> Shown() {
        std::vector<int> out;
        // Without the true argument the search skips inactive objects, so a fence in a hidden area
        // adds no entry, not even -1.
        for (L* l : w().FindObjectsOfType<L>()) {
            int shown = -1;
            // A slot stays empty until its variant is made, hence the null test. If several
            // variants were active, the highest index would be reported.
            for (size_t k = 0; k < l->fences.size(); ++k)
                if (l->fences[k] && l->fences[k]->activeSelf()) shown = static_cast<int>(k);
            out.push_back(shown);
        }
        return out;
    }

    UpgradeManager* upgrades = nullptr;
    HelperManager* helpers = nullptr;
};

// Pins both sides of the price test: a balance equal to the price is enough and ends at 0, while
// price2 - 1 is refused and stays as it was.
TEST_F(UpgradesFarmTest, CoinsExactlyThePriceBuyAndOneCoinShortOpensTheShortageWindow) {
    Load();
    const int price = upgrades->GetItem(U::saleHelper).itemPrice;
    // A price of 0 would let the purchase pass without proving that anything was charged.
    ASSERT_GT(price, 0);
    SetCoins(price);
    upgrades->BuyUpgrade(U::saleHelper);
    EXPECT_TRUE(Owned(U::saleHelper));
    EXPECT_EQ(save->coin(), 0);
    // A coin purchase is journalled under the "Gems Spend" prefix too, followed by the enum name
    // of the upgrade.
    EXPECT_TRUE(Logged("Gems Spend :saleHelper"));
    EXPECT_TRUE(Logged("Helper Unlocked:Seller1"));
    EXPECT_TRUE(helpers->sellingHelper1->activeSelf());
    EXPECT_TRUE(Pad().activeSelf()) << "a sales helper shows the helper pad";
    EXPECT_TRUE(Open<GameWindow>());

    const int price2 = upgrades->GetItem(U::saleHelper2).itemPrice;
    SetCoins(price2 - 1);
    // Cleared after the first purchase, so a true value later can only come from the refused one.
    hub->CommercialAds->showAd = false;
    // The first purchase has already logged a spend, so the refused one is checked against this
    // count and not against zero.
    const int spends = SpendEvents();
    upgrades->BuyUpgrade(U::saleHelper2);
    EXPECT_FALSE(Owned(U::saleHelper2));
    EXPECT_EQ(save->coin(), price2 - 1);
    EXPECT_TRUE(Open<NotEnoughCoinWindow>());
    EXPECT_TRUE(hub->CommercialAds->showAd) << "the break is armed before the price test";
    EXPECT_EQ(SpendEvents(), spends);
    EXPECT_FALSE(helpers->sellingHelper2->activeSelf());
}

TEST_F(UpgradesFarmTest, GemsBuyTheFenceLookAndEveryActiveFenceGateAndPillarShowsIt) {
    Load();
    // The loops below check nothing when a list is empty, so each kind of listener must have at
    // least one active object.
    ASSERT_FALSE(Shown<FencesCostumization>().empty());
    ASSERT_FALSE(Shown<GatesCostumization>().empty());
    ASSERT_FALSE(Shown<PillarCostumization>().empty());
    for (int v : Shown<FencesCostumization>()) EXPECT_EQ(v, 0) << "the starting look after play start";

    const int gems = upgrades->GetItem(U::fenceVisual2).gem;
    ASSERT_GT(gems, 0);
    // One gem short: the window opens, and neither ownership nor the selected look may change.
    SetGems(gems - 1);
    upgrades->BuyUpgradeWithGems(U::fenceVisual2);
    EXPECT_TRUE(Open<NotEnoughGemWindow>());
    EXPECT_FALSE(Owned(U::fenceVisual2));
    EXPECT_EQ(save->selectedFence(), 0);

    SetGems(gems);
    // Taken before the gem purchase to show that it leaves the coin balance alone.
    const int coins = save->coin();
    upgrades->BuyUpgradeWithGems(U::fenceVisual2);
    EXPECT_TRUE(Owned(U::fenceVisual2));
    EXPECT_EQ(save->gem(), 0);
    EXPECT_EQ(save->coin(), coins);
    EXPECT_TRUE(Logged("Gems Spend : Barn Gem Spend"));
    // The saved selection is also the index into each listener's fences: fenceVisual2 saves 2, and
    // slot 2 becomes the active one.
    EXPECT_EQ(save->selectedFence(), 2);
    for (int v : Shown<FencesCostumization>()) EXPECT_EQ(v, 2);
    for (int v : Shown<GatesCostumization>()) EXPECT_EQ(v, 2);
    for (int v : Shown<PillarCostumization>()) EXPECT_EQ(v, 2);
    // The first look made stays, hidden.
    FencesCostumization* some = w().FindObjectsOfType<FencesCostumization>().front();
    ASSERT_TRUE(some->fences[0]);
    EXPECT_FALSE(some->fences[0]->activeSelf());
    // The mesh name ends in the slot index, which shows that slot 2 holds the matching look and
    // not just some active object.
    EXPECT_EQ(some->fences[2]->GetComponent<engine::MeshRenderer>()->meshId, "FenceLook2");
}

TEST_F(UpgradesFarmTest, AFenceThatShowsAfterTheRefreshChangesAtTheNextOne) {
    Load();
    // A pen fence of an area not owned yet is hidden with its area.
    FencesCostumization* hidden = nullptr;
    // The true argument brings in inactive objects. Any fence that is not active in the hierarchy
    // will do, and the last one found is kept.
    for (FencesCostumization* l : w().FindObjectsOfType<FencesCostumization>(true))
        if (!l->gameObject().activeInHierarchy()) hidden = l;
    ASSERT_NE(hidden, nullptr);
    // Far above the 150 gems that the price test at the end allows for a look, so the balance
    // cannot be what stops the change.
    SetGems(1000);
    upgrades->BuyUpgradeWithGems(U::fenceVisual3);
    // Show it the way its area does: every inactive object above it.
    for (engine::Transform* t = &hidden->transform(); t; t = t->parent()) t->gameObject().SetActive(true);
    for (const auto& slot : hidden->fences) EXPECT_FALSE(slot) << "nothing made before the next refresh";
    // Becoming active does not make a variant by itself. This call goes over the listeners again,
    // and the fence, now active, gets slot 3 for the look bought earlier.
    upgrades->setUpEnvironment();
    ASSERT_TRUE(hidden->fences[3]);
    EXPECT_TRUE(hidden->fences[3]->activeSelf());
}

TEST_F(UpgradesFarmTest, GrantChargesNothingAndLogsNoSpend) {
    Load();
    // Two different non-zero balances, so a charge in either currency would show.
    SetCoins(123);
    SetGems(7);
    // Hidden by hand so that an active pad later on can only come from a purchase.
    Pad().SetActive(false);
    upgrades->BuyUpgradeWithAd(U::cropHelper4);
    EXPECT_TRUE(Owned(U::cropHelper4));
    EXPECT_EQ(save->coin(), 123);
    EXPECT_EQ(save->gem(), 7);
    // An absolute zero works here because the journal was cleared in SetUp and no purchase came
    // before the grant.
    EXPECT_EQ(SpendEvents(), 0);
    EXPECT_FALSE(Pad().activeSelf()) << "a granted watermelon helper does not show the pad";
    EXPECT_TRUE(helpers->watermelonCropHelper->activeSelf());

    // The buy operations do not ask whether it is owned: bought with coins it shows the pad.
    SetCoins(upgrades->GetItem(U::cropHelper4).itemPrice);
    upgrades->BuyUpgrade(U::cropHelper4);
    EXPECT_EQ(save->coin(), 0);
    EXPECT_TRUE(Pad().activeSelf());
}

TEST_F(UpgradesFarmTest, HiringLogsTheCountsAndEveryIdReachesTheTabs) {
    Load();
    // A non-helper id still re-labels the hire tabs.
    UpgradeTab* tab = helpers->sellingHelper1Tab.get();
    ASSERT_NE(tab, nullptr);
    // Forced to the wrong state on purpose. saleHelper is not owned, so a recheck must bring the
    // tab back to hire, even though the upgrade bought next has nothing to do with helpers.
    tab->currentState = UpgradeTab::states::upgrade;
    upgrades->BuyUpgradeWithAd(U::treeVisuals);
    EXPECT_EQ(tab->currentState, UpgradeTab::states::hire) << "CheckTabsStatus ran";
    EXPECT_EQ(save->selectedTree(), 1);

    upgrades->BuyUpgradeWithAd(U::seller3);
    EXPECT_TRUE(helpers->sellingHelper3->activeSelf());
    // seller3 is logged under "Farmer" with the current farmer count, while saleHelper and
    // saleHelper2 are logged under "Seller". That is why the second sales helper below gives
    // Seller2 although three helpers have been hired by then.
    EXPECT_TRUE(Logged("Helper Unlocked:Farmer" + std::to_string(hub->gameValues->farmerUnlocked())));
    upgrades->BuyUpgradeWithAd(U::saleHelper);
    upgrades->BuyUpgradeWithAd(U::saleHelper2);
    EXPECT_TRUE(Logged("Helper Unlocked:Seller2"));
    // The same tab moves to the upgrade state once its own helper is owned.
    EXPECT_EQ(tab->currentState, UpgradeTab::states::upgrade);
}

TEST_F(UpgradesFarmTest, ANonHelperIdFinishesAnUnlockTaskThatAsksForIt) {
    Load();
    TaskSystemManager* tasks = TaskSystemManager::instance.get();
    ASSERT_NE(tasks, nullptr);
    baseData task;
    task.taskType = TaskType::HelpersUnlockingTask;
    task.upgradeId = U::trainVisual1;
    task.gaEvent = "TaskSystem:Completed:Test";
    // Placed directly as the current task, so the test does not depend on which task the farm
    // would pick. The event name is used only here, so finding it in the journal means that this
    // task was completed.
    tasks->currentTask = task;
    upgrades->BuyUpgradeWithAd(U::trainVisual1);
    EXPECT_TRUE(Logged("TaskSystem:Completed:Test"));
}

TEST_F(UpgradesFarmTest, UnlockingTheCoopsOpensOwnedNestsAndHidesTheirSigns) {
    save->setAreaUnlockStatue(mapArea::ostrichArea1);
    Load();
    ProcessAreaController* nests = hub->ostrichAreaController.get();
    ASSERT_NE(nests, nullptr);
    // Writes the flag without buying, so the nest stays closed until UnlockOstrichCoop reads the
    // save. Coop numbers are one above the nest index: OstrichCoop3 is index 2, and OstrichCoop2,
    // not owned here, is index 1.
    save->setUpgradeUnlockStatue(U::OstrichCoop3);
    // Both signs are switched on first. The one that goes off was then hidden by the call, and the
    // one that stays on shows that nests not owned are left alone.
    nests->Plus[1]->SetActive(true);
    nests->Plus[2]->SetActive(true);
    upgrades->UnlockOstrichCoop();
    EXPECT_FALSE(nests->isUnlocked[1]);
    EXPECT_TRUE(nests->Plus[1]->activeSelf());
    EXPECT_TRUE(nests->isUnlocked[2]);
    EXPECT_FALSE(nests->Plus[2]->activeSelf());
}

TEST_F(UpgradesFarmTest, TwoMilkersGiveThreeStationsAndAShearerTwo) {
    // Saved before Load, so the first count comes from start-up and the second from a purchase.
    // Stations are one more than the milkers owned: 1 gives 2, and 2 gives 3.
    save->setUpgradeUnlockStatue(U::milker1);
    Load();
    MilkingAreaController* milking = hub->milkingAreaController.get();
    ASSERT_NE(milking, nullptr);
    EXPECT_EQ(milking->milkerAmount, 2);
    upgrades->BuyUpgradeWithAd(U::milker2);
    EXPECT_EQ(milking->milkerAmount, 3);
    UpgradeTab* tab = upgrades->milkHelperTab.get();
    // The tab moves on to the next level not yet owned and takes its price along, so a stale price
    // would be caught here.
    EXPECT_EQ(tab->itemID, U::milker3);
    EXPECT_EQ(tab->buyPrice, upgrades->GetItem(U::milker3).itemPrice);

    SheepAreaController* shearing = hub->SheeringAreaController.get();
    ASSERT_NE(shearing, nullptr);
    upgrades->BuyUpgradeWithAd(U::SheeingHelper1);
    EXPECT_EQ(shearing->shaversAmount, 2);
    EXPECT_EQ(upgrades->sheeringHelperTab->itemID, U::SheeingHelper2);

    UpgradeTab* sizes = upgrades->milkAreaTab.get();
    ASSERT_NE(sizes, nullptr);
    EXPECT_EQ(sizes->itemID, U::milkArea1);
    upgrades->BuyUpgradeWithAd(U::milkArea1);
    EXPECT_EQ(sizes->itemID, U::milkArea2);
    EXPECT_EQ(sizes->buyPrice, upgrades->GetItem(U::milkArea2).itemPrice);
}

TEST_F(UpgradesFarmTest, StorageAndSiloCapacitiesFollowTheLevelsOwned) {
    Load();
    struct Row {
        UpgradeTab* tab;
        // Points at the live value, so each pass of the loop reads the capacity as the last
        // purchase left it.
        int* capacity;
        std::vector<UpgradeID> levels;
        // One entry longer than levels, because index 0 is the capacity with nothing owned. With
        // two storage levels owned it is 90.
        std::vector<int> sizes;
    };
    const Row rows[] = {
        {upgrades->storageAreaTab.get(), &hub->gameValues->inventoryMilkStorage,
         {U::storageArea, U::storageArea2, U::storageArea3, U::storageArea4, U::storageArea5},
         {50, 70, 90, 110, 130, 150}},
        {upgrades->siloAreaTab.get(), &hub->gameValues->syloStorage, {U::silo1, U::silo2, U::silo3, U::silo4, U::silo5},
         {20, 40, 60, 80, 100, 120}},
    };
    for (const Row& r : rows) {
        ASSERT_NE(r.tab, nullptr);
        // The pass with 0 owned buys nothing and checks the starting state. The later passes build
        // on each other, so the levels are bought in order.
        for (size_t owned = 0; owned <= 5; ++owned) {
            if (owned > 0) {
                // Bought from the inventory window's button, for coins.
                SetCoins(upgrades->GetItem(r.levels[owned - 1]).itemPrice);
                // The button buys what the tab currently offers, so the offer has to be right
                // before the press.
                ASSERT_EQ(r.tab->itemID, r.levels[owned - 1]);
                r.tab->activeBTN->GetComponent<engine::Button>()->onClick.Invoke();
                ASSERT_TRUE(Owned(r.levels[owned - 1]));
                EXPECT_EQ(save->coin(), 0);
            }
            // Clamped because there is no sixth level. With 5 owned the index stays 4: the tab
            // keeps showing the last level and its price, and only its button is hidden.
            const UpgradeID next = r.levels[std::min<size_t>(owned, 4)];
            EXPECT_EQ(*r.capacity, r.sizes[owned]) << owned << " owned";
            EXPECT_EQ(r.tab->itemID, next);
            EXPECT_EQ(r.tab->itemPriceActive->text, std::to_string(upgrades->GetItem(next).itemPrice));
            EXPECT_EQ(r.tab->activeBTN->activeSelf(), owned < 5);
        }
    }
}

TEST_F(UpgradesFarmTest, CoopsOpenTheirNestsAndTheWindowRules) {
    save->setAreaUnlockStatue(mapArea::ostrichArea1);
    Load();
    ProcessAreaController* nests = hub->ostrichAreaController.get();
    ASSERT_NE(nests, nullptr);
    ASSERT_TRUE(upgrades->OstrichNest2 && upgrades->OstrichNest3);
    EXPECT_FALSE(nests->isUnlocked[1]);
    EXPECT_TRUE(upgrades->OstrichNest2->gameObject().activeSelf());
    EXPECT_EQ(upgrades->OstrichNest2->buyPrice, upgrades->GetItem(U::OstrichCoop2).itemPrice);

    // Coop 3 for coins while the store is open: the store stays; no egg booster, no particle.
    hub->uiManager->OpenWindow<StoreWindow>();
    SetCoins(upgrades->GetItem(U::OstrichCoop3).itemPrice);
    upgrades->BuyUpgrade(U::OstrichCoop3);
    EXPECT_TRUE(nests->isUnlocked[2]);
    EXPECT_FALSE(upgrades->OstrichNest3->gameObject().activeSelf());
    // The egg booster has not been started yet, so opening the nest must leave its particle off.
    EXPECT_FALSE(nests->boostParticles[2]->activeSelf());
    EXPECT_TRUE(Open<StoreWindow>());

    // Coop 2 for coins while the egg booster runs: its particle shows, the HUD opens.
    OstrichEggBooster* booster = hub->ostrichEggBoosterManager.get();
    ASSERT_NE(booster, nullptr);
    booster->gameObject().SetActive(true);
    booster->AddBooster(OstrichEggBooster::kDurationSeconds);
    // The particle check below depends on a running booster, so this is confirmed before the
    // purchase.
    ASSERT_TRUE(booster->IsBoosterActive());
    SetCoins(upgrades->GetItem(U::OstrichCoop2).itemPrice);
    upgrades->BuyUpgrade(U::OstrichCoop2);
    EXPECT_TRUE(nests->isUnlocked[1]);
    EXPECT_TRUE(nests->boostParticles[1]->activeSelf());
    EXPECT_TRUE(Open<GameWindow>());
}

TEST_F(UpgradesFarmTest, AGrantedCoopLeavesTheParticleAndTheRewardPopupStays) {
    save->setAreaUnlockStatue(mapArea::ostrichArea1);
    Load();
    ProcessAreaController* nests = hub->ostrichAreaController.get();
    ASSERT_NE(nests, nullptr);
    OstrichEggBooster* booster = hub->ostrichEggBoosterManager.get();
    booster->gameObject().SetActive(true);
    // The booster runs here as in the coin test above, so the grant is the reason the particle
    // stays off.
    booster->AddBooster(OstrichEggBooster::kDurationSeconds);
    nests->boostParticles[1]->SetActive(false);
    // Opened before the grant, as a reward popup would be, to show that the purchase does not
    // replace it with the HUD.
    ASSERT_NE(hub->uiManager->OpenWindow<ClaimRewardWindow>(), nullptr);
    upgrades->BuyUpgradeWithAd(U::OstrichCoop2);
    EXPECT_TRUE(nests->isUnlocked[1]);
    EXPECT_FALSE(upgrades->OstrichNest2->gameObject().activeSelf());
    EXPECT_FALSE(nests->boostParticles[1]->activeSelf());
    EXPECT_TRUE(Open<ClaimRewardWindow>()) << "no HUD over the reward popup";
}

TEST_F(UpgradesFarmTest, AnyBuyWithTrainLookThreeReturnsItToOne) {
    Load();
    save->set_selectedTrain(3);
    // The herding helper has nothing to do with trains, yet buying it moves the selection from 3
    // to 1. Look 2, bought next, survives the crop helper purchase, so the reset depends on look 3
    // being selected.
    upgrades->BuyUpgradeWithAd(U::herdingHelper);
    EXPECT_EQ(save->selectedTrain(), 1);
    upgrades->BuyUpgradeWithAd(U::trainVisual2);
    EXPECT_EQ(save->selectedTrain(), 2);
    upgrades->BuyUpgradeWithAd(U::cropHelper);
    EXPECT_EQ(save->selectedTrain(), 2);
}

TEST_F(UpgradesFarmTest, SkinsSetTheirIndexBeforeTheAnimalsAreDressed) {
    Load();
    // Stays at -1 if the event is never raised, which keeps a missing event apart from a skin
    // index of 0.
    int camelSkinSeen = -1;
    // Reads the save at the moment of the event, so 1 proves the index was stored first. The event
    // is static and the lambda refers to locals of this test, so it has to be removed before the
    // test ends.
    engine::EventToken token = GameManager::AnimalCostumization.Add([&] { camelSkinSeen = save->CamelSkin(); });
    upgrades->BuyUpgradeWithAd(U::SHCamelSkin1);
    GameManager::AnimalCostumization.Remove(token);
    EXPECT_EQ(camelSkinSeen, 1);
}

TEST_F(UpgradesFarmTest, ManualStartTwiceGivesTheSameWorldAsOnce) {
    save->setUpgradeUnlockStatue(U::milker1);
    save->setUpgradeUnlockStatue(U::storageArea);
    save->setUpgradeUnlockStatue(U::OstrichCoop2);
    save->setUpgradeUnlockStatue(U::cropHelper);
    save->setAreaUnlockStatue(mapArea::ostrichArea1);
    Load();
    // Flattens the world into strings that are compared position by position. An object or tab
    // created twice lengthens the list, and a changed counter, price or active flag alters an
    // entry.
    auto state = [&] {
        std::vector<std::string> s;
        for (UpgradeTab* t : w().FindObjectsOfType<UpgradeTab>(true))
            s.push_back(t->gameObject().name + ":" + std::to_string(static_cast<int>(t->itemID)) + ":" +
                        std::to_string(t->buyPrice) + ":" + std::to_string(t->gameObject().activeSelf()) + ":" +
                        std::to_string(t->counter));
        // Destroyed objects can still be in the list, so they are left out of the comparison.
        for (engine::GameObject* go : w().objects())
            if (!go->destroyed()) s.push_back(go->name + (go->activeSelf() ? "+" : "-"));
        s.push_back(std::to_string(hub->gameValues->inventoryMilkStorage) + "/" +
                    std::to_string(hub->gameValues->syloStorage) + "/" +
                    std::to_string(hub->milkingAreaController->milkerAmount));
        ProcessAreaController* nests = hub->ostrichAreaController.get();
        s.push_back(std::to_string(nests->isUnlocked[1]) + std::to_string(nests->isUnlocked[2]));
        s.push_back(PrefManager::upgradeUnlock());
        return s;
    };
    upgrades->manualStart();
    // The reference is taken after an explicit manualStart, so the comparison is between one such
    // run and two.
    const auto once = state();
    upgrades->manualStart();
    EXPECT_EQ(state(), once);
    // Equal snapshots could both be wrong. One storage level is owned, so the capacity must be 70.
    EXPECT_EQ(hub->gameValues->inventoryMilkStorage, 70);
}

TEST_F(UpgradesFarmTest, ARestartShowsEveryHiredHelper) {
    Load();
    const UpgradeID hires[] = {U::herdingHelper, U::cropHelper, U::seller3, U::chickenEggHelper, U::milker1};
    for (UpgradeID id : hires) upgrades->BuyUpgradeWithAd(id);
    // The reload builds new objects from the save, so hub and helpers are fetched again below. The
    // old upgrades pointer is not used after this line.
    w().LoadSceneImmediate(1);
    Seconds(1.5);
    hub = GameManager::instance.get();
    helpers = hub->helperManager.get();
    EXPECT_TRUE(helpers->shCamelHerdingHelper->activeSelf());
    EXPECT_TRUE(helpers->cornCropHelper->activeSelf());
    EXPECT_TRUE(helpers->sellingHelper3->activeSelf());
    EXPECT_TRUE(helpers->chickenEggHelper->activeSelf());
    // One hired milker gives two stations, as it does without a restart.
    EXPECT_EQ(hub->milkingAreaController->milkerAmount, 2);
    // Never hired, so it shows that the restart does not simply turn every helper on.
    EXPECT_FALSE(helpers->goatHerdingHelper->activeSelf());
}

TEST_F(UpgradesFarmTest, EveryOfferedIdHasARowPricedInItsCurrency) {
    Load();
    std::set<UpgradeID> coins;
    // Hidden tabs are included, since most offers sit in windows or areas that are closed at
    // start. The set drops ids offered by more than one tab.
    for (UpgradeTab* t : w().FindObjectsOfType<UpgradeTab>(true)) {
        coins.insert(t->itemID);
        coins.insert(t->helperIds.begin(), t->helperIds.end());
    }
    EXPECT_GE(coins.size(), 40u) << "hire, milking, shearing, storage, silo and coop tabs";
    // Returns a pointer so that a missing row can be told from a row of zeros, which GetItem
    // cannot do.
    auto row = [&](UpgradeID id) {
        for (const auto& item : upgrades->upgrades.upgradesList)
            if (item.upgradeID == id) return &item;
        // The cast gives both returns the same type, which the lambda needs to deduce its result.
        return static_cast<const UpgradeManager::UpgradeItem*>(nullptr);
    };
    for (UpgradeID id : coins) {
        const auto* item = row(id);
        ASSERT_NE(item, nullptr) << NameOf(id);
        EXPECT_GT(item->itemPrice, 0) << NameOf(id);
    }
    // The cosmetics window's offers, in gems.
    const UpgradeID gems[] = {U::fenceVisual1, U::fenceVisual2, U::fenceVisual3, U::fenceVisual4,
                              U::trainVisual1, U::trainVisual2, U::trainVisual3, U::treeVisuals,
                              U::SHCamelSkin1, U::GoatSkin1,    U::CowSkin1,     U::ChickenSkin1};
    for (UpgradeID id : gems) {
        const auto* item = row(id);
        ASSERT_NE(item, nullptr) << NameOf(id);
        EXPECT_GT(item->gem, 0) << NameOf(id);
        EXPECT_LE(item->gem, 150) << NameOf(id);
    }
}

TEST_F(UpgradesFarmTest, TheStorageBuildingWearsTheEquippedSkin) {
    save->setAreaUnlockStatue(mapArea::storage);
    save->setAreaUnlockStatue(mapArea::inventoryArea);
    save->setAreaUnlockStatue(mapArea::inventoryBuilding);
    // The skin is chosen before Load and the areas above are owned, because the search below finds
    // active objects only.
    save->set_selectedInventoryBuildingSkin(1);
    Load();
    InventoryBuildingCustomization* skin = w().FindObjectOfType<InventoryBuildingCustomization>();
    ASSERT_NE(skin, nullptr) << "shown with its area";
    EXPECT_EQ(skin->InventoryBuildingMaterial->GetTexture("_MainTex"), "storageBuilding_skin1");
}

// Bad cached lists: the farm still starts, with nothing priced.
class UpgradesBadListTest : public UpgradesFarmTest, public testing::WithParamInterface<const char*> {};

TEST_P(UpgradesBadListTest, GivesAnEmptyListAndTheFarmStarts) {
    const std::string text = GetParam();
    // The farm reads the cached list while it starts, so the text has to be in place before
    // LoadFarm.
    engine::PlayerPrefs::SetString(UpgradeManager::Upgrades_DATA_JSON, text);
    engine::Debug::StartCapture();
    // Calls LoadFarm and not Load, because Load fails on an empty list, which is the expected
    // result here.
    LoadFarm();
    engine::Debug::StopCapture();
    UpgradeManager* u = hub->upgradeManager.get();
    EXPECT_TRUE(u->upgrades.upgradesList.empty());
    EXPECT_TRUE(engine::Debug::CapturedContains("UpgradesDataJsonV1"));
    // Text that could not be used is kept under a second key. With no text there is nothing to
    // keep.
    if (!text.empty()) {
        EXPECT_EQ(engine::PlayerPrefs::GetString(UpgradeManager::Upgrades_DATA_UNREADABLE), text);
    }
    const UpgradeManager::UpgradeItem none = u->GetItem(U::saleHelper);
    EXPECT_EQ(none.itemPrice, 0);
    EXPECT_EQ(none.gem, 0);
    EXPECT_EQ(none.rewardXP, 0);
}

// The second text does not parse at all. The third is valid JSON, but a single object where the
// list is an array, and it is rejected as well.
INSTANTIATE_TEST_SUITE_P(Texts, UpgradesBadListTest, testing::Values("", "{not json", "{\"upgradeID\": 2}"));

TEST_F(UpgradesFarmTest, AWronglyTypedMemberKeepsItsDefaultWithALogLine) {
    engine::PlayerPrefs::SetString(
        UpgradeManager::Upgrades_DATA_JSON,
        R"([{"upgradeID": "saleHelper", "upgradeType": "hiring", "itemPrice": "500", "gem": 4},
            {"upgradeID": "noSuchUpgrade", "itemPrice": 9},
            {"upgradeID": 3, "upgradeType": 1, "itemPrice": 700}])");
    engine::Debug::StartCapture();
    Load();
    engine::Debug::StopCapture();
    // The first row gives its price as quoted text and the second has an unknown id. Each leaves a
    // log line, and the remaining entries are still read.
    EXPECT_TRUE(engine::Debug::CapturedContains("\"itemPrice\""));
    EXPECT_TRUE(engine::Debug::CapturedContains("noSuchUpgrade"));
    const auto sale = upgrades->GetItem(U::saleHelper);
    EXPECT_EQ(sale.itemPrice, 0);
    // The bad price falls back to 0 on its own; the gem price and the type in the same row keep
    // their values.
    EXPECT_EQ(sale.gem, 4);
    EXPECT_EQ(sale.upgradeType, UpgradeManager::UpgradeType::hiring);
    // The third row uses numbers for both enums: id 3 is milker1.
    EXPECT_EQ(upgrades->GetItem(U::milker1).itemPrice, 700) << "numbers still read";
    EXPECT_EQ(upgrades->GetItem(U::silo5).itemPrice, 0) << "absent: all zeros";
}

}  // namespace
