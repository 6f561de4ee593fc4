// The panel over a laying slot in the whole farm: a tap opens it, coins raise a bird's egg
// capacity for good, gems or an advertisement end a countdown, and barns grow their young birds.
#include <gtest/gtest.h>

#include <string>

#include "animals/AutoHerdBehavior.h"
#include "animals/ProcessAreaController.h"
#include "backend/AdsManager.h"
#include "backend/RewardedAdController.h"
#include "core/GameAnalytics.h"
#include "core/GameWindow.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Ui.h"
#include "farm/StackHandler.h"
#include "platform/ads/AdNetwork.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/ChickenUpgradeWindow.h"
#include "trade/NotEnoughCoinWindow.h"
#include "trade/NotEnoughGemWindow.h"

namespace {

using namespace Assets::Brimvale::Scripts::UI;

// Fixture that boots the whole farm and plays it as a person would: Start prepares the save and
// loads the scene, Seated waits for a bird, TapSlot opens the panel over its slot and Press works
// the panel's buttons. The tests then read the balances, the slot arrays, the analytics journal
// and the audio journal. Time moves only through simulated frames, so the helpers that tap or
// press also run one frame before returning.
class NestPanelFarmTest : public app_test::HudFarmWorld {
  protected:
    void SetUp() override {
        HudFarmWorld::SetUp();
        // The initialized flag and the analytics journal are static and outlive a test, so they
        // are cleared both here and in TearDown.
        AdsManager::_isInitialized.reset();  // each farm starts its own advertisements
        GameAnalytics::Reset();
        GameAnalytics::Initialize();
    }
    void TearDown() override {
        GameAnalytics::Reset();
        AdsManager::_isInitialized.reset();
        // The ad network is shared too. One test switches its rewarded outcome to EarlyClose,
        // which must not carry over into the next test.
        platform::AdNetwork::Configure({});
        HudFarmWorld::TearDown();
    }
    // Loads the farm with the tutorial done and the given area owned. The save is filled before
    // LoadFarm because the scene is built from it; the tutorial flag is written again afterwards,
    // so a test starts with it at 1 whatever loading did.
    void Start(mapArea area) {
        save->set_tutorialCompleted(1);
        save->set_TaskCounter(2);
        save->setAreaUnlockStatue(area);
        LoadFarm();
        save->set_tutorialCompleted(1);
    }
    // Returns the first processing area of this kind, or null when there is none. The pointer
    // belongs to the loaded scene, so it has to be looked up again after a reload.
    ProcessAreaController* Area(AnimalType kind) {
        for (const auto& p : hub->AreaProcessors)
            if (p && p->animalType == kind) return p.get();
        return nullptr;
    }
    // Builds the full scene path by walking up the parents and putting each name in front, which
    // gives for example OstrichEggProcessArea/SkipTimeCanvas/GemButton. Taps and presses find
    // their object by this path.
    static std::string PathOf(const engine::GameObject& go) {
        std::string path = go.name;
        for (engine::Transform* t = go.transform().parent(); t; t = t->parent())
            path = t->gameObject().name + "/" + path;
        return path;
    }
    // Presses a button found by name under the panel, going through the UI by path rather than
    // calling the handler. An ASSERT here leaves only this helper: the test is marked as failed,
    // but the caller carries on.
    void Press(const engine::Ref<engine::GameObject>& panel, const char* button) {
        ASSERT_TRUE(panel);
        engine::Transform* t = panel->transform().Find(button);
        ASSERT_NE(t, nullptr) << button;
        ASSERT_TRUE(engine::ui::press(PathOf(t->gameObject()))) << button;
        Frames(1);
    }
    // Taps slot i of the area, as a finger on the world would.
    void TapSlot(ProcessAreaController& area, int i) {
        engine::Transform* target = area.processPoint[static_cast<size_t>(i)]->Find("TapTarget");
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(engine::Physics::current().TapPath(PathOf(target->gameObject())));
        Frames(1);
    }
    // Plays until a bird sits on slot i; that bird.
    AutoHerdBehavior* Seated(ProcessAreaController& area, int i) {
        // Gives up after 7200 frames, two minutes at 60 frames a second, and then returns null, so
        // callers assert on the result.
        for (int f = 0; f < 60 * 120 && !area.oncoop[static_cast<size_t>(i)]; ++f) Frames(1);
        return area.oncoop[static_cast<size_t>(i)].get();
    }
    // set_coin and set_gem take a change and not a total, so the difference is passed: with 2000
    // coins held, SetCoins(399) passes -1601.
    void SetCoins(int n) { save->set_coin(n - save->coin()); }
    void SetGems(int n) { save->set_gem(n - save->gem()); }
    // Counts journal entries with exactly this name since the last Reset, including those logged
    // while the farm loaded. Tests that care about one step compare with a count taken before it.
    static int Count(const std::string& name) {
        int n = 0;
        for (const auto& e : GameAnalytics::journal()) n += e.name == name ? 1 : 0;
        return n;
    }
    // The audio journal is not cleared between steps, so callers compare with an earlier count
    // instead of expecting a fixed number.
    int Clicks() {
        int n = 0;
        for (const auto& r : engine::Audio::Get().journal())
            n += r.op == "PlayOneShot" && r.clip == "button_click" ? 1 : 0;
        return n;
    }
    template <class W>
    bool Open() {
        return hub->uiManager->CheckScreenActiveState<W>();
    }
    // Looks at the window's object rather than at the manager's state, so a window that is still
    // shrinking away counts as shown.
    bool UpgradeWindowShown() {
        auto* w = hub->uiManager->GetWindow<ChickenUpgradeWindow>();
        return w && w->gameObject().activeSelf();
    }
    // Frames until pred holds; the seconds it took (limit when it never did).
    template <class Pred>
    double Until(Pred pred, double limit) {
        double t = 0;
        // The condition is tested before the first frame, so one that already holds returns 0. A
        // timeout returns at least the limit, which is why callers check that the result is below
        // it.
        while (!pred() && t < limit) {
            Frames(1);
            t += 1.0 / 60.0;
        }
        return t;
    }
};

TEST_F(NestPanelFarmTest, CoinsRaiseTheCapacityOfTheTappedBirdAndItIsKeptAfterARestart) {
    // A bird's capacity is saved under its animal ID written as text. It has to be stored before
    // the farm loads for the hen to come up with 2.
    engine::PlayerPrefs::SetInt("1503", 2);
    Start(mapArea::chickenArea2);
    ProcessAreaController* coop = Area(AnimalType::chicken);
    ASSERT_NE(coop, nullptr);
    int slot = -1;
    // Which slot the hen will choose is not known, so all slots are searched after each frame, for
    // at most 3600 frames or one minute.
    for (int f = 0; f < 60 * 60 && slot < 0; ++f) {
        Frames(1);
        for (int i = 0; i < ProcessAreaController::kSlots; ++i)
            if (coop->oncoop[i] && coop->oncoop[i]->animalID == 1503) slot = i;
    }
    ASSERT_GE(slot, 0) << "the capacity-2 hen sits down";
    AutoHerdBehavior* hen = coop->oncoop[slot].get();
    ASSERT_EQ(hen->EggCapacity, 2);

    TapSlot(*coop, slot);
    EXPECT_TRUE(UpgradeWindowShown());
    EXPECT_FALSE(Open<GameWindow>()) << "every window closed";
    EXPECT_EQ(coop->coopindex, slot);
    EXPECT_TRUE(coop->skipTimeCanvas->activeSelf());
    ASSERT_TRUE(coop->EggsUpgradeCanvas->activeSelf());
    // There is one upgrade canvas for the whole coop; selecting a slot moves it there.
    EXPECT_EQ(coop->EggsUpgradeCanvas->transform().position(), coop->processPoint[slot]->position());
    // text1 is the present capacity and text2 the next one. The step from 2 to 3 costs 400, the
    // step from 3 to 4 costs 600.
    EXPECT_EQ(coop->text1->text, "2");
    EXPECT_EQ(coop->text2->text, "3");
    EXPECT_EQ(coop->upgradeEggsCoins->text, "400");
    EXPECT_TRUE(coop->arrow->activeSelf());
    EXPECT_TRUE(coop->notDone->activeSelf());
    EXPECT_FALSE(coop->done->activeSelf());

    // One coin below the price: the shortage window opens, and neither the balance, the bird nor
    // the saved value may change.
    SetCoins(399);
    Press(coop->EggsUpgradeCanvas, "UpgradeButton");
    EXPECT_TRUE(Open<NotEnoughCoinWindow>());
    EXPECT_EQ(save->coin(), 399);
    EXPECT_EQ(hen->EggCapacity, 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("1503"), 2);
    EXPECT_TRUE(coop->tapToUpgrade[slot]->activeSelf()) << "the signs are refreshed even unpaid";

    // Exactly the price is enough and leaves 0. The bird in the scene and the saved value must
    // both rise, or the upgrade would be lost at the next load.
    SetCoins(400);
    Press(coop->EggsUpgradeCanvas, "UpgradeButton");
    EXPECT_EQ(save->coin(), 0);
    EXPECT_EQ(hen->EggCapacity, 3);
    EXPECT_EQ(coop->prefs, "1503");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("1503"), 3);
    EXPECT_EQ(coop->text1->text, "3") << "the panel follows";
    EXPECT_EQ(coop->upgradeEggsCoins->text, "600");

    // At the top: the finished mark, and no more upgrades.
    hen->EggCapacity = 5;
    // The capacity was written straight into the bird, so the slot is selected again to redraw the
    // panel for it.
    coop->coopNumber(slot);
    EXPECT_TRUE(coop->done->activeSelf());
    for (const auto* part : {&coop->arrow, &coop->notDone, &coop->eggImage}) EXPECT_FALSE((*part)->activeSelf());
    EXPECT_FALSE(coop->text1->gameObject().activeSelf());
    // Far more than any price seen above, so a refusal can only come from the capacity limit and
    // not from the balance.
    SetCoins(5000);
    Press(coop->EggsUpgradeCanvas, "UpgradeButton");
    EXPECT_EQ(save->coin(), 5000);
    EXPECT_EQ(hen->EggCapacity, 5);

    // Closing returns to the HUD and puts the panels away.
    Press(coop->skipTimeCanvas, "CloseButton");
    EXPECT_TRUE(Open<GameWindow>());
    Seconds(0.5);  // the window shrinks away
    EXPECT_FALSE(UpgradeWindowShown());
    EXPECT_FALSE(coop->skipTimeCanvas->activeSelf());

    // A restart: the hen lays three at a time.
    engine::PlayerPrefs::SetInt("1503", 3);
    // The reload replaces the farm, so hub and coop are fetched again below and hen must not be
    // used any more.
    w().LoadSceneImmediate(1);
    Seconds(1.5);
    hub = GameManager::instance.get();
    coop = Area(AnimalType::chicken);
    bool found = false;
    // Searches the coop's whole flock and not the slots, since the hen need not be sitting again
    // after a second and a half.
    for (const auto& bird : coop->autoHerds)
        if (bird && bird->animalID == 1503) {
            found = true;
            EXPECT_EQ(bird->EggCapacity, 3);
        }
    EXPECT_TRUE(found);
}

TEST_F(NestPanelFarmTest, GemsEndACoopCountdownAtThreeAndTheEggsComeWithinASecond) {
    Start(mapArea::chickenArea2);
    ProcessAreaController* coop = Area(AnimalType::chicken);
    ASSERT_TRUE(Seated(*coop, 0));
    Seconds(1.2);
    // With more than two seconds left, eggs that arrive within one second after the skip cannot
    // come from the countdown running out by itself.
    ASSERT_GT(coop->processTimer[0], 2);
    TapSlot(*coop, 0);
    EXPECT_EQ(coop->processTimerTxt->text, std::to_string(coop->processTimer[0]));

    const int timer = coop->processTimer[0];
    // One gem below the price of 3. The click still sounds, because it is played before the
    // balance is checked.
    SetGems(2);
    int clicks = Clicks();
    Press(coop->skipTimeCanvas, "GemButton");
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_TRUE(Open<NotEnoughGemWindow>());
    EXPECT_EQ(save->gem(), 2);
    // The press runs a frame, in which the countdown may tick once, so one second less is
    // accepted.
    EXPECT_GE(coop->processTimer[0], timer - 1) << "still counting";
    EXPECT_EQ(Count("Gems Spend : Ostrich Boost"), 0);

    SetGems(3);
    const int eggs = coop->counter;
    Press(coop->skipTimeCanvas, "GemButton");
    EXPECT_EQ(save->gem(), 0);
    // Despite its name this event is logged by the chicken coop's skip; the ostrich nest skip in
    // the next test must not add one.
    EXPECT_EQ(Count("Gems Spend : Ostrich Boost"), 1);
    EXPECT_LT(Until([&] { return coop->counter != eggs; }, 1.0), 1.0);
    EXPECT_FALSE(coop->isProcessing[0]);
}

TEST_F(NestPanelFarmTest, ANestSkipCostsEightGemsAndTheShedAndTableSkipsTheirOwnPrices) {
    Start(mapArea::ostrichArea1);
    ProcessAreaController* nests = hub->ostrichAreaController.get();
    ASSERT_TRUE(Seated(*nests, 0));
    Seconds(1.6);
    ASSERT_GT(nests->processTimer[0], 2);
    TapSlot(*nests, 0);
    // The nests deliver to a product table, so success shows in its stack count and not in the
    // area's counter.
    StackHandler* table = nests->productStack.get();
    const int before = table->stackCount;
    SetGems(8);
    Press(nests->skipTimeCanvas, "GemButton");
    EXPECT_EQ(save->gem(), 0);
    EXPECT_EQ(Count("Gems Spend : Ostrich Boost"), 0);
    EXPECT_LT(Until([&] { return table->stackCount > before; }, 1.0), 1.0);

    // The slot-given skips, on any area; one gem short changes nothing.
    const struct {
        // A pointer to the member function lets both skips go through the same steps with their
        // own price.
        void (ProcessAreaController::*skip)(int);
        int price;
    } cases[] = {{&ProcessAreaController::skipTimeWithGemSheeps, 4},
                 {&ProcessAreaController::skipTimeWithGemOstrich, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        // The countdown is set by hand on a slot that needs no bird. No frame runs before the
        // checks, so exact values can be expected: 30 after a refusal, -1 after a paid skip.
        nests->processTimer[2] = 30;
        SetGems(c.price - 1);
        (nests->*c.skip)(2);
        EXPECT_TRUE(Open<NotEnoughGemWindow>());
        EXPECT_EQ(nests->processTimer[2], 30);
        EXPECT_EQ(save->gem(), c.price - 1);
        SetGems(c.price);
        (nests->*c.skip)(2);
        EXPECT_EQ(nests->processTimer[2], -1);
        EXPECT_EQ(save->gem(), 0);
    }

    // The wool shed's panel skip does nothing after its sound.
    ProcessAreaController* shed = Area(AnimalType::sheep);
    ASSERT_NE(shed, nullptr);
    shed->processTimer[0] = 30;
    // Plenty of gems, so the unchanged balance and countdown are not the result of a shortage.
    SetGems(50);
    const int clicks = Clicks();
    shed->skipTimeWithGem();
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(save->gem(), 50);
    EXPECT_EQ(shed->processTimer[0], 30);
}

TEST_F(NestPanelFarmTest, AScriptTapsANestAndEndsItsCountdownWithGems) {
    Start(mapArea::ostrichArea1);
    ProcessAreaController* nests = hub->ostrichAreaController.get();
    ASSERT_TRUE(Seated(*nests, 0));
    Seconds(1.6);
    StackHandler* table = nests->productStack.get();
    const int before = table->stackCount;
    SetGems(10);
    // The same steps as script text, using full scene paths. The waits matter: 0.1 seconds for the
    // panel to open, 1.1 for the egg to reach the table and 0.5 for the window to shrink away.
    Play("tap OstrichEggProcessArea/Slot0/TapTarget\nwait 0.1\n"
         "press OstrichEggProcessArea/SkipTimeCanvas/GemButton\nwait 1.1\n"
         "press OstrichEggProcessArea/SkipTimeCanvas/CloseButton\nwait 0.5\n");
    // 10 gems less the nest price of 8.
    EXPECT_EQ(save->gem(), 2);
    EXPECT_EQ(table->stackCount, before + 1);
    EXPECT_TRUE(Open<GameWindow>());
    EXPECT_FALSE(UpgradeWindowShown());
}

TEST_F(NestPanelFarmTest, AnAdvertisementEndsTheRememberedSlotAFrameAfterItsReward) {
    Start(mapArea::ostrichArea1);
    ProcessAreaController* nests = hub->ostrichAreaController.get();
    ASSERT_TRUE(Seated(*nests, 0));
    TapSlot(*nests, 0);
    ASSERT_TRUE(nests->skipTimeCanvas->activeSelf());
    // Wait for an advertisement to be ready.
    AdsManager* ads = AdsManager::instance.get();
    ASSERT_NE(ads, nullptr);
    Seconds(2);
    const int displayed = Count("Admob:rAd:Displayed");
    Press(nests->skipTimeCanvas, "AdButton");
    EXPECT_EQ(Count("GamePlay:MilkingPopUp:SkipTimer:rAd:Tap"), 1);
    // The button stores the panel's slot here, because the reward arrives later and has to know
    // which countdown to end.
    EXPECT_EQ(nests->skipmilkerIndexRV, 0);
    ASSERT_LT(Until([&] { return Count("Admob:rAd:Displayed") > displayed; }, 10), 10);
    // One frame after the display the countdown still runs and the panel is still up; the frame
    // after that, the slot goes to -1 and the panel closes.
    Frames(1);
    EXPECT_GE(nests->processTimer[0], 0);
    EXPECT_TRUE(nests->skipTimeCanvas->activeSelf());
    Frames(1);
    EXPECT_EQ(nests->processTimer[0], -1);
    EXPECT_FALSE(nests->skipTimeCanvas->activeSelf());
    EXPECT_EQ(Count("GamePlay:MilkingPopUp:SkipTimer:rAd:Claim"), 1);

    // Closed before its reward: nothing changes, and the slot stays remembered.
    platform::AdNetwork::Shared().settings().kind(platform::AdKind::Rewarded).outcome =
        platform::AdOutcome::EarlyClose;
    Seconds(3);
    // Loads another advertisement now that the outcome is EarlyClose, and gives it time to become
    // ready.
    ads->rewardedAdController->LoadAd();
    Seconds(2);
    // WatchAdSheep goes on to an advertisement only when no second window is open, so the windows
    // are brought back to the HUD first.
    hub->uiManager->OpenWindow<GameWindow>();
    // Long enough that the ten seconds played below cannot run it out, so a value above 0 shows
    // that no skip happened.
    nests->processTimer[1] = 30;
    const int shows = Count("Admob:rAd:ShowCall");
    nests->WatchAdSheep(1);
    EXPECT_EQ(nests->skipmilkerIndexRV, 1);
    Seconds(10);
    EXPECT_EQ(Count("Admob:rAd:ShowCall"), shows + 1);
    EXPECT_EQ(nests->skipmilkerIndexRV, 1);
    EXPECT_GT(nests->processTimer[1], 0);
    // Still the single claim of the first advertisement.
    EXPECT_EQ(Count("GamePlay:MilkingPopUp:SkipTimer:rAd:Claim"), 1);

    // With a second window open only the click plays.
    hub->uiManager->OpenWindow<NotEnoughGemWindow>();
    const int clicks = Clicks();
    const int taps = Count("GamePlay:MilkingPopUp:SkipTimer:rAd:Tap");
    nests->WatchAdSheep(2);
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(Count("GamePlay:MilkingPopUp:SkipTimer:rAd:Tap"), taps);
    // Slot 2 was asked for, but the refused call leaves the remembered slot at 1.
    EXPECT_EQ(nests->skipmilkerIndexRV, 1);
}

TEST_F(NestPanelFarmTest, GrowingABarnMovesItsStoredTimeFourDaysEachTime) {
    Start(mapArea::chickenArea2);
    ProcessAreaController* coop = Area(AnimalType::chicken);
    const engine::DateTime bought = engine::DateTime::FromBinary(engine::UtcTicksFromCivil(2025, 3, 1, 9, 0, 0));
    save->set_ChickenBarn1(bought.ToBinaryText());
    // Pays for exactly two calls at 12 gems each.
    SetGems(24);
    coop->growChickWithGems(1);
    coop->growChickWithGems(1);
    EXPECT_EQ(save->gem(), 0);
    // Each call adds four days to the time already stored, so two calls give eight days after the
    // purchase.
    EXPECT_EQ(*save->ChickenBarn1(), bought.AddDays(8).ToBinaryText());
    // No stored time counts from the zero time.
    SetGems(24);
    coop->growOstrichWithGems(2);
    // A single ostrich call takes all 24 gems, twice the chicken price.
    EXPECT_EQ(save->gem(), 0);
    EXPECT_EQ(*save->OstrichBarn2(), engine::DateTime::FromBinary(0).AddDays(4).ToBinaryText());
    // Four days in ticks of 100 nanoseconds: 4 x 86400 x 10000000.
    EXPECT_EQ(*save->OstrichBarn2(), "3456000000000");
    // One gem short, or a barn that is not there: nothing.
    SetGems(11);
    coop->growChickWithGems(2);
    EXPECT_TRUE(Open<NotEnoughGemWindow>());
    EXPECT_EQ(save->gem(), 11);
    // A barn without a stored time may hold no value or an empty text; both are accepted.
    EXPECT_FALSE(save->ChickenBarn2() && !save->ChickenBarn2()->empty());
    SetGems(50);
    coop->growChickWithGems(4);
    // The two SkipIts calls change neither the gems nor the first barn's time, although 50 gems
    // are at hand.
    coop->growChickWithSkipIts(1);
    coop->growOstrichWithSkipIts(1);
    EXPECT_EQ(save->gem(), 50);
    EXPECT_EQ(*save->ChickenBarn1(), bought.AddDays(8).ToBinaryText());
    // The advertisement grows it for nothing.
    Seconds(2);
    coop->watchAdToGrowChicken(3);
    // The barn number is remembered at once, while the stored time changes only when the reward
    // comes.
    EXPECT_EQ(coop->chickenindex, 3);
    EXPECT_LT(Until([&] { return save->ChickenBarn3() && !save->ChickenBarn3()->empty(); }, 10), 10);
    EXPECT_EQ(*save->ChickenBarn3(), "3456000000000");
    EXPECT_EQ(save->gem(), 50);
}

TEST_F(NestPanelFarmTest, HelpersSlotsAndBadSlotIndicesFromTheScene) {
    Start(mapArea::chickenArea2);
    // Buying a slot: one coin short opens the shortage; the price unlocks it.
    ProcessAreaController* nests = hub->ostrichAreaController.get();
    ASSERT_FALSE(nests->isUnlocked[1]);
    // A price above 0 keeps the one-coin-short balance below from being negative.
    ASSERT_GT(nests->coopPrice[1], 0);
    ASSERT_GT(nests->coopPrice[2], nests->coopPrice[1]);
    SetCoins(nests->coopPrice[1] - 1);
    nests->CoopUnlocking(1);
    EXPECT_TRUE(Open<NotEnoughCoinWindow>());
    EXPECT_FALSE(nests->isUnlocked[1]);
    SetCoins(nests->coopPrice[1]);
    nests->CoopUnlocking(1);
    EXPECT_TRUE(nests->isUnlocked[1]);
    EXPECT_EQ(save->coin(), 0);

    // Helpers from the second slot on; slot 0 is left as it is.
    nests->isUnlocked = {false, false, false};
    // Everything the purchase above switched on is cleared, so whatever is on afterwards was set
    // by setSheeringHelpers.
    for (const auto& figure : nests->HelpersForShaving) figure->SetActive(false);
    nests->setSheeringHelpers(2);
    EXPECT_EQ(nests->SheeringHelpersAmount, 2);
    EXPECT_FALSE(nests->isUnlocked[0]);
    EXPECT_FALSE(nests->HelpersForShaving[0]->activeSelf());
    for (int i : {1, 2}) {
        EXPECT_TRUE(nests->isUnlocked[i]);
        EXPECT_TRUE(nests->HelpersForShaving[i]->activeSelf());
    }

    // A selection without a bird changes only the slot and its countdown text.
    ProcessAreaController* coop = Area(AnimalType::chicken);
    // A marker text: if the selection redrew the upgrade panel, it would be overwritten.
    coop->text1->text = "kept";
    coop->processTimer[2] = 17;
    coop->coopNumber(2);
    EXPECT_EQ(coop->coopindex, 2);
    EXPECT_EQ(coop->processTimerTxt->text, "17");
    EXPECT_EQ(coop->text1->text, "kept");
    SetCoins(1000);
    // Slot 2 is selected but empty, so there is no bird to upgrade and nothing may be charged.
    coop->upgradeChicken();
    EXPECT_EQ(save->coin(), 1000);

    // Indices outside the slots: a log line each and nothing else.
    engine::Debug::ClearCapture();
    SetGems(100);
    coop->coopNumber(3);
    coop->coopNumber(-1);
    coop->skipTimeWithGemSheeps(5);
    coop->skipTimeWithGemOstrich(-2);
    coop->CoopUnlocking(7);
    // Without this, a second open window could end WatchAdSheep before it comes to check the slot
    // number.
    hub->uiManager->OpenWindow<GameWindow>();
    coop->WatchAdSheep(3);
    EXPECT_TRUE(engine::Debug::CapturedContains("ProcessAreaController.coopNumber: no slot 3"));
    EXPECT_TRUE(engine::Debug::CapturedContains("ProcessAreaController.WatchAdSheep: no slot 3"));
    EXPECT_EQ(coop->coopindex, 2);
    EXPECT_EQ(save->gem(), 100);
    EXPECT_EQ(save->coin(), 1000);
    // Forces a bad selection past coopNumber, since the panel's own buttons take their slot from
    // this field and must check it themselves.
    coop->coopindex = 9;
    coop->upgradeChicken();
    coop->skipTimeWithGem();
    EXPECT_EQ(save->gem(), 100);
    EXPECT_EQ(save->coin(), 1000);
}

}  // namespace
