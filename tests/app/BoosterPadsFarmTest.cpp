// The booster pads of the whole farm: walking onto a pad offers it, gems or the free button start
// a run whose end the game clock stores, the countdown ends it, and a restart resumes it.
#include <gtest/gtest.h>

#include <string>

#include "animals/FeedingArea.h"
#include "animals/MilkingAreaController.h"
#include "backend/AdsManager.h"
#include "core/FreeCoinsBooster.h"
#include "core/PoolManager.h"
#include "core/StackType.h"
#include "engine/Clock.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "farm/FarmSaves.h"
#include "farm/PlayerController.h"
#include "farm/ResourcesBooster.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "goals/TaskSystemManager.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/AutoFeedBooster.h"
#include "trade/CheeseDoubleBooster.h"
#include "trade/DateTimeBooster.h"
#include "trade/MilkBooster.h"
#include "trade/NotEnoughGemWindow.h"
#include "trade/UpgradePlayerBooster.h"

namespace {

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::NotEnoughGemWindow;

// Plays the booster pads on a farm with a simulated clock. A test sets the time and any stored
// values, calls Start to load the farm, puts the player on a pad and presses the offer's buttons
// by their scene paths. What happened is then read from gems, coins, PlayerPrefs, table counts and
// the objects shown. A stored end has to be in place before Start, because a running booster is
// resumed while the farm loads; after that, Frames and Seconds let the run play out.
class BoosterPadsFarmTest : public app_test::HudFarmWorld {
  protected:
    void SetUp() override {
        HudFarmWorld::SetUp();
        // The flag is static and would otherwise carry over from the farm of the test before.
        AdsManager::_isInitialized.reset();  // each farm starts its own advertisements
    }
    void At(int h, int m, int s) {
        // The day is fixed and the time is UTC, so stored ends can be compared as exact strings.
        w().simulatedClock()->SetUtcTicks(engine::UtcTicksFromCivil(2025, 1, 1, h, m, s));
    }
    void Start(int tutorialCompleted, int taskCounter) {
        save->set_tutorialCompleted(tutorialCompleted);
        save->set_TaskCounter(taskCounter);
        LoadFarm();
        save->set_tutorialCompleted(tutorialCompleted);  // the tutorial may finish itself at play start
        // A stick still held would move the player, and the offers are made to one who stands
        // still.
        engine::Input::Get().ReleaseStick();
    }
    void SetGems(int gems) {
        // set_gem takes a change, not a total: with 30 gems held and 5 wanted it is given -25.
        save->set_gem(gems - save->gem());
        ASSERT_EQ(save->gem(), gems);
    }
    // Stands the player on the object, then steps off it far away.
    void StepOn(engine::Component& pad) {
        hub->playerController->transform().set_position(pad.transform().position());
        // The player is moved in one jump, so a few frames must pass before the pad notices and
        // opens its offer.
        Frames(3);
    }
    void StepOff() {
        hub->playerController->transform().set_position({0, 0, -60});
        Seconds(0.5);
    }
    bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    void Press(const engine::Ref<engine::GameObject>& button) {
        ASSERT_TRUE(Shown(button));
        std::string path = button->name;
        // Walks up the parents to build the full path, such as Popup/Panel/GemButton, so the press
        // goes through the UI like a player's and not straight to the pad's method.
        for (engine::Transform* t = button->transform().parent(); t; t = t->parent())
            path = t->gameObject().name + "/" + path;
        ASSERT_TRUE(engine::ui::press(path)) << path;
        Frames(1);
    }
    engine::GameObject& Popup(MilkBooster& pad) { return *pad.popUp.get(); }
    engine::Ref<engine::GameObject> Button(engine::GameObject& popup, const char* name) {
        engine::Transform* t = popup.transform().Find(std::string("Panel/") + name);
        // A missing button gives an empty reference, which Press then reports as not shown.
        return t ? &t->gameObject() : nullptr;
    }
    MilkBooster& Milk() { return *hub->milkBoosterManager.get(); }
    bool AreaBoosted() {
        MilkingAreaController* area = hub->milkingAreaController.get();
        return area && !area->boostParticles.empty() && area->boostParticles[0]->activeSelf();
    }
};

TEST_F(BoosterPadsFarmTest, AMilkRunBoughtWithGemsStoresItsEndAndCountsDownToItsEnd) {
    At(10, 0, 0);
    Start(1, 2);
    MilkBooster& pad = Milk();
    EXPECT_FALSE(pad.IsBoosterActive());
    EXPECT_FALSE(Shown(pad.boosterIcon));
    EXPECT_EQ(pad.gemText->text, std::to_string(pad.gemAmount));
    ASSERT_GT(pad.gemAmount, 0);

    StepOn(pad);
    ASSERT_TRUE(Popup(pad).activeSelf()) << "walking on opens the offer";
    EXPECT_TRUE(Shown(pad.gemButton));
    EXPECT_TRUE(Shown(pad.adButton));
    EXPECT_FALSE(Shown(pad.freeButton)) << "the guided tasks are past their second";

    // One gem short is the nearest refusal: no gem may be taken, no run started and no end stored.
    SetGems(pad.gemAmount - 1);
    Press(pad.gemButton);
    EXPECT_TRUE(hub->uiManager->CheckScreenActiveState<NotEnoughGemWindow>());
    EXPECT_EQ(save->gem(), pad.gemAmount - 1);
    EXPECT_FALSE(pad.IsBoosterActive());
    EXPECT_EQ(engine::PlayerPrefs::GetString(MilkBooster::kEndTimeKey), "");
    // Puts the shortage window away before the same gem button is pressed again.
    hub->uiManager->OpenWindow<GameWindow>();

    // The steps so far have used up simulated time; setting the clock back makes the stored end
    // exactly five minutes after ten.
    At(10, 0, 0);
    SetGems(pad.gemAmount);
    Press(pad.gemButton);
    EXPECT_EQ(save->gem(), 0);
    EXPECT_TRUE(pad.IsBoosterActive());
    EXPECT_EQ(engine::PlayerPrefs::GetString(MilkBooster::kEndTimeKey), "01/01/2025 10:05:00");
    EXPECT_TRUE(Shown(pad.boosterIcon));
    EXPECT_FALSE(Popup(pad).activeSelf()) << "the grant hides the offer";
    EXPECT_TRUE(hub->uiManager->CheckScreenActiveState<GameWindow>());
    EXPECT_TRUE(AreaBoosted()) << "the milking area is told at the start";

    // Gems for three purchases, so a refusal below can only come from the booster already running.
    SetGems(3 * pad.gemAmount);
    StepOff();
    StepOn(pad);
    EXPECT_FALSE(Popup(pad).activeSelf()) << "no offer while running";
    // The offer is hidden, so both payments are called directly to reach the pad's own refusal.
    pad.WithGems();
    pad.RewardedAd();
    // Leaves time for an advertisement to play to its end, had one been started.
    Seconds(8);
    EXPECT_EQ(save->gem(), 3 * pad.gemAmount) << "both payments are refused while running";
    EXPECT_EQ(engine::PlayerPrefs::GetString(MilkBooster::kEndTimeKey), "01/01/2025 10:05:00");

    Seconds(60);
    // About 68.5 of the 300 seconds are gone, which leaves roughly 03:51; only the minutes are
    // compared, since single frames add a little.
    EXPECT_EQ(pad.boosterTimerText->text.substr(0, 3), "03:");
    StepOff();
    // The 68.5 covers the earlier waits of 0.5, 8 and 60 seconds, and the last 0.5 is the StepOff
    // just above. The single frames spent in Press and StepOn carry the clock slightly past the
    // end.
    Seconds(300 - 68.5 - 0.5);  // just past the stored end
    EXPECT_TRUE(pad.IsBoosterActive()) << "runs up to a second past its end";
    EXPECT_EQ(pad.boosterTimerText->text, "00:00");
    Seconds(1.5);
    EXPECT_FALSE(pad.IsBoosterActive());
    EXPECT_FALSE(Shown(pad.boosterIcon));
    EXPECT_FALSE(AreaBoosted()) << "the milking area is told at the end";
    EXPECT_EQ(engine::PlayerPrefs::GetString(MilkBooster::kEndTimeKey), "01/01/2025 10:05:00")
        << "the end stays until the next purchase";
}

TEST_F(BoosterPadsFarmTest, AStoredEndResumesAtStartWhileItLiesAhead) {
    struct Case {
        const char* stored;
        int h, m, s;
        bool running;
    };
    // The first two cases write the same moment in two formats, and both must resume. The third
    // has the same end with the clock already a minute past it.
    for (const Case& c :
         {Case{"01/01/2025 10:05:00", 10, 3, 30, true}, Case{"1/1/2025 10:05:00 AM", 10, 3, 30, true},
          Case{"01/01/2025 10:05:00", 10, 6, 0, false}, Case{"not a date", 10, 3, 30, false},
          Case{"", 10, 3, 30, false}}) {
        SCOPED_TRACE(c.stored);
        // Each case gets a farm of its own. The fixture's SetUp comes before the first TearDown
        // here and its TearDown after the last SetUp, so the calls stay paired.
        TearDown();
        SetUp();
        // Clears the captured log, so that a message from an earlier case is not taken for this
        // one's.
        engine::Debug::ClearCapture();
        engine::PlayerPrefs::SetString(MilkBooster::kEndTimeKey, c.stored);
        At(c.h, c.m, c.s);
        Start(1, 2);
        MilkBooster& pad = Milk();
        EXPECT_EQ(pad.IsBoosterActive(), c.running);
        EXPECT_EQ(Shown(pad.boosterIcon), c.running);
        EXPECT_EQ(AreaBoosted(), c.running) << "the start hook runs again on resume, never for a passed end";
        if (c.running) {
            const std::string text = pad.boosterTimerText->text;
            EXPECT_TRUE(text == "01:28" || text == "01:29") << text;  // about 90 s, less the load
        }
        // Only unreadable text is worth a message; an end that has passed is ordinary and stays
        // silent.
        EXPECT_EQ(Logged("cannot be read; the booster is off"), std::string(c.stored) == "not a date");
        if (std::string(c.stored) == "not a date") {
            At(11, 0, 0);
            SetGems(pad.gemAmount);
            // The unreadable value must not block a purchase: five minutes from eleven are stored
            // over it.
            pad.WithGems();
            EXPECT_TRUE(pad.IsBoosterActive());
            EXPECT_EQ(engine::PlayerPrefs::GetString(MilkBooster::kEndTimeKey), "01/01/2025 11:05:00")
                << "the next purchase overwrites it";
        }
    }
}

TEST_F(BoosterPadsFarmTest, BeforeTheTutorialEndsOnlyTheCheeseDateAndPlayerPadsOffer) {
    Start(0, 0);
    auto offers = [&](engine::Component& pad, const engine::Ref<engine::GameObject>& popup) {
        // Reads the popup while the player still stands on the pad, then steps off so that the
        // next pad is entered from outside.
        StepOn(pad);
        const bool open = popup && popup->activeSelf();
        StepOff();
        return open;
    };
    // Start writes this value again after loading; without that, a tutorial finishing itself would
    // let the milk pad offer too.
    ASSERT_EQ(save->tutorialCompleted(), 0);
    MilkBooster& milk = Milk();
    EXPECT_FALSE(offers(milk, milk.popUp));
    auto* cheese = w().FindObjectOfType<CheeseDoubleBooster>(true);
    auto* dates = w().FindObjectOfType<DateTimeBooster>(true);
    UpgradePlayerBooster* player = hub->playerBoosterManager.get();
    ASSERT_TRUE(cheese && dates && player);
    EXPECT_TRUE(offers(*cheese, cheese->popUp));
    EXPECT_TRUE(offers(*dates, dates->popUp));
    EXPECT_TRUE(offers(*player, player->popUp));
}

TEST_F(BoosterPadsFarmTest, EarlyInTheGuidedTasksTheMilkPadIsFreeAndMarksTheBoosterUsed) {
    // A task counter of 1 still gives the free button; the gem purchase test uses 2, where gems
    // and advertisement take its place.
    Start(1, 1);
    MilkBooster& pad = Milk();
    StepOn(pad);
    ASSERT_TRUE(Popup(pad).activeSelf());
    EXPECT_FALSE(Shown(pad.gemButton));
    EXPECT_FALSE(Shown(pad.adButton));
    const int gems = save->gem();
    Press(pad.freeButton);
    EXPECT_TRUE(pad.IsBoosterActive());
    EXPECT_EQ(save->gem(), gems);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TaskSystemManager::kMilkBoosterUsedKey, 0), 1);
    // The HUD's find-area pan and the task arrow know where the pad is.
    ASSERT_TRUE(pad.point);
    EXPECT_LT((pad.point->position() - pad.transform().position()).magnitude(), 6.0f);
}

TEST_F(BoosterPadsFarmTest, TroughFeedPaidWithExactlyItsPriceFillsTheTrough) {
    Start(1, 2);
    AutoFeedBooster* pad = nullptr;
    // Goes through all the pads and keeps the last one that fits; which trough it is does not
    // matter.
    for (AutoFeedBooster* p : w().FindObjectsOfType<AutoFeedBooster>())
        if (p->feedingArea && p->feedingArea->HasSpace()) pad = p;
    ASSERT_NE(pad, nullptr) << "an active trough with room";
    ASSERT_TRUE(pad->feedingPopup) << "the trough's fill display";
    EXPECT_EQ(pad->feedingPopup->transform().parent(), &pad->feedingArea->transform());
    EXPECT_TRUE(Shown(pad->feedingPopup));
    StepOn(*pad);
    ASSERT_TRUE(Shown(pad->BoosterPopup)) << "standing still at a trough with room offers feed";
    EXPECT_FALSE(Shown(pad->feedingPopup)) << "the offer takes the fill display's place";
    // Exactly the price is the smallest sum that must be accepted, and it leaves nothing over.
    SetGems(pad->GemCost);
    Press(Button(*pad->BoosterPopup.get(), "GemButton"));
    EXPECT_FALSE(pad->feedingArea->HasSpace());
    EXPECT_EQ(save->gem(), 0);
    EXPECT_FALSE(Shown(pad->BoosterPopup));
    EXPECT_TRUE(Shown(pad->feedingPopup));
    EXPECT_TRUE(Shown(pad->feedingArea->cropIconMax)) << "and it shows the trough full";
}

// Returns the first table of the kind, or null if the farm has none, so callers check the result
// before using it.
StackHandler* CropTable(engine::World& world, StackType kind) {
    for (StackHandler* s : world.FindObjectsOfType<StackHandler>(true))
        if (s->stackType == kind) return s;
    return nullptr;
}

TEST_F(BoosterPadsFarmTest, AResourcePadShowsBesideAnAllButEmptyCropTableAndFillsItWithItsCrop) {
    Start(1, 2);
    StackHandler* wheat = CropTable(w(), StackType::WheatCrop);
    ASSERT_TRUE(wheat && wheat->resourceBooster) << "every crop table has its pad";
    EXPECT_FALSE(wheat->resourceBooster->gameObject().activeSelf()) << "the wheat field is not owned";

    StackHandler* table = CropTable(w(), StackType::CornCrop);
    ASSERT_TRUE(table && table->resourceBooster);
    ResourcesBooster& pad = *table->resourceBooster.get();
    EXPECT_EQ(pad.stackToPush.get(), table);
    // With an amount above the trigger, one grant takes even an empty table past it and so hides
    // the pad.
    ASSERT_GT(pad.amount, pad.amountTotriggerPopup);
    ASSERT_EQ(table->stackCount, 0);
    EXPECT_TRUE(pad.gameObject().activeSelf()) << "an empty table shows its pad";

    auto harvest = [&] {  // one patch's crop lands on the table
        gameItem* item = hub->poolManager->getItem(ItemType::corn);
        ASSERT_NE(item, nullptr);
        table->pushObj(item, 0, false, false, false);
        Frames(1);
    };
    while (table->stackCount < pad.amountTotriggerPopup) harvest();
    // The pad shows while the count is at or below the trigger. For a trigger of 5 it would stay
    // at 5, go at 6 and return at 5.
    EXPECT_TRUE(pad.gameObject().activeSelf()) << "exactly the trigger amount";
    harvest();
    EXPECT_FALSE(pad.gameObject().activeSelf()) << "one more";
    // The popped item is switched off here, so that it does not stay visible in the farm after
    // leaving the table.
    if (gameItem* item = table->popObj()) item->gameObject().SetActive(false);
    ASSERT_TRUE(pad.gameObject().activeSelf()) << "taken back down to the trigger amount";

    StepOn(pad);
    ASSERT_TRUE(Shown(pad.popUp)) << "standing on the pad offers the crop";
    EXPECT_EQ(pad.GemCostText->text, std::to_string(pad.GemCost));
    EXPECT_EQ(pad.amountTextOnPopUp->text, "+" + std::to_string(pad.amount));
    SetGems(pad.GemCost - 1);
    Press(Button(*pad.popUp.get(), "GemButton"));
    EXPECT_TRUE(hub->uiManager->CheckScreenActiveState<NotEnoughGemWindow>());
    EXPECT_EQ(table->stackCount, pad.amountTotriggerPopup) << "a shortage grants nothing";
    hub->uiManager->OpenWindow<GameWindow>();

    SetGems(pad.GemCost);
    Press(Button(*pad.popUp.get(), "GemButton"));
    EXPECT_EQ(save->gem(), 0);
    // The table stood exactly at the trigger when the gems were paid, so the whole amount comes on
    // top of it.
    const int filled = pad.amountTotriggerPopup + pad.amount;
    EXPECT_EQ(table->stackCount, filled);
    // A missing save reads as -1, which can never equal the filled count.
    EXPECT_EQ(FarmSaves::TableCount(StackType::CornCrop).value_or(-1), filled) << "saved at once";
    // Counts the active corn items column by column, because stackCount alone could rise without
    // any items being placed.
    size_t corn = 0;
    for (const auto& column : table->stackList)
        for (const auto& item : column.objStack)
            if (item && item->itemtype == ItemType::corn && item->gameObject().activeSelf()) ++corn;
    EXPECT_EQ(corn, static_cast<size_t>(filled)) << "real corn stands on the table";
    EXPECT_FALSE(pad.gameObject().activeSelf()) << "the pad goes once the table is past its trigger";

    // Taken back down, the pad returns, and a watched advertisement fills the table the same way.
    StepOff();
    while (table->stackCount > pad.amountTotriggerPopup)
        if (gameItem* item = table->popObj()) item->gameObject().SetActive(false);
    ASSERT_TRUE(pad.gameObject().activeSelf());
    StepOn(pad);
    ASSERT_TRUE(Shown(pad.popUp));
    Press(Button(*pad.popUp.get(), "AdButton"));
    // Waits at most 1200 frames for the advertisement to pay out and stops at the first change, so
    // a grant that never comes fails the check below instead of hanging.
    for (int i = 0; i < 60 * 20 && table->stackCount == pad.amountTotriggerPopup; ++i) Frames(1);
    EXPECT_EQ(table->stackCount, filled);
    // Keeps the farm running after the grant, so that a second one for the same advertisement
    // would show.
    Seconds(5);
    EXPECT_EQ(table->stackCount, filled) << "one grant per advertisement";
}

TEST_F(BoosterPadsFarmTest, FreeCoinsPayTheRewardOfTheAnimalLevelOnceUntilTheNextReset) {
    Start(1, 2);
    FreeCoinsBooster* coins = hub->freeCoinsBooster.get();
    ASSERT_NE(coins, nullptr);
    ASSERT_EQ(coins->reward.size(), 6u);
    EXPECT_EQ(coins->GetRewardAmount(), coins->reward[0]) << "no animal area";
    save->setAreaUnlockStatue(mapArea::cowArea1);
    // The area was unlocked after loading, so the booster is reset to work out its reward again
    // before the amount is read.
    coins->ResetPoint();
    EXPECT_EQ(coins->GetRewardAmount(), coins->reward[4]) << "the first cow area, no ostrich area";

    StepOn(*coins);
    ASSERT_TRUE(Shown(coins->boosterPopup));
    // Taken before the press, so the payment is measured as a difference whatever coins the farm
    // starts with.
    const int before = save->coin();
    Press(Button(*coins->boosterPopup.get(), "AdButton"));
    for (int i = 0; i < 60 * 20 && save->coin() == before; ++i) Frames(1);
    EXPECT_EQ(save->coin(), before + coins->reward[4]);
    EXPECT_FALSE(Shown(coins->fxObj)) << "disarmed until the next reset";
    Seconds(10);
    EXPECT_EQ(save->coin(), before + coins->reward[4]) << "one payment per watched advertisement";
    // Together with the ten seconds above, this passes a full reset period since the payment, so
    // the offer must be armed again.
    Seconds(FreeCoinsBooster::kResetSeconds);
    EXPECT_TRUE(Shown(coins->fxObj));
}

}  // namespace
