// The hiring windows that a hire tab's ring opens: the coin hire of a helper kind, the sales
// helpers' permanent and time-limited hires, and the stored end of a time-limited hire.
#include <gtest/gtest.h>

#include <string>

#include "core/AdjustLocalizedText.h"
#include "core/GameWindow.h"
#include "core/PrefManager.h"
#include "core/TimeDifferenceManager.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "helpers/HelpersHiringInAppWindow.h"
#include "helpers/HelpersHiringWindow.h"
#include "helpers/HiringWithZones.h"
#include "helpers/UpgradeTab.h"
#include "tests/helpers/HiringTestWorld.h"
#include "trade/NotEnoughCoinWindow.h"

namespace {

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::HelpersHiringInAppWindow;
using Assets::Brimvale::Scripts::UI::HelpersHiringWindow;
using Assets::Brimvale::Scripts::UI::NotEnoughCoinWindow;

class HiringWindowsTest : public helpers_test::HiringTestWorld {
  protected:
    void SetUp() override {
        HiringTestWorld::SetUp();
        player->transform().set_position({50, 0, -50});
        Seconds(0.2);
    }
    // set_coin takes a change, not a balance, so the difference is passed: going from 12499 to
    // 12500 adds 1.
    void Coins(int n) { save->set_coin(n - save->coin()); }
    // Stands the player still on the tab's ring until its window opens.
    void Reach(UpgradeTab& tab) {
        // This assertion returns from Reach alone, not from the calling test, so callers still
        // need their own assertion on the open window.
        ASSERT_TRUE(tab.gameObject().activeInHierarchy());
        player->transform().set_position(tab.buyComponent->transform().position());
        Seconds(0.8);
    }
    void Leave() {
        player->transform().set_position({50, 0, -50});
        Seconds(0.2);
    }
    // Counts plays over the whole journal, which is not cleared here, so callers take a count
    // before the action and compare it afterwards.
    int Played(const std::string& clip) {
        int n = 0;
        for (const auto& r : engine::Audio::Get().journal())
            n += r.op == "PlayOneShot" && r.clip == clip ? 1 : 0;
        return n;
    }
    static std::string Caption(UpgradeTab& t) {
        return t.text->gameObject().GetComponent<engine::Text>()->text;
    }
    // Changes the price in the loaded table, then has the tabs refreshed so that their labels and
    // prices pick it up. Call it before reading a tab.
    void Price(UpgradeID id, int price) {
        for (auto& row : hub->upgradeManager->upgrades.upgradesList)
            if (row.upgradeID == id) row.itemPrice = price;
        reg->CheckTabsStatus();
    }
    HelpersHiringInAppWindow& Sales() { return *ui().GetWindow<HelpersHiringInAppWindow>(); }
};

// The same price has two forms: the ring abbreviates 12500 to 12.5k, while the window writes it in
// full. The purchase must use the unrounded number, so the test tries one coin less and then the
// exact sum.
TEST_F(HiringWindowsTest, TheHiringWindowShowsThePlainPriceAndHiresForExactlyIt) {
    save->setAreaUnlockStatue(mapArea::shCamelArea1);
    Price(UpgradeID::herdingHelper, 12500);
    UpgradeTab& tab = *reg->shCamelHerdingHelperTab.get();
    EXPECT_EQ(tab.buyComponent->GetComponent<HiringWithZones>()->buyText->text, "12.5k");
    Reach(tab);
    ASSERT_TRUE(Open<HelpersHiringWindow>());
    auto* w = ui().GetWindow<HelpersHiringWindow>();
    EXPECT_EQ(w->priceText->text, "12500");
    EXPECT_EQ(w->iconImage->spriteId, "helper_camel_herder");
    EXPECT_EQ(w->titletext->gameObject().GetComponent<engine::Text>()->text, "Hire the camel herder");

    // One coin short: the shortage window and nothing else.
    Coins(12499);
    ASSERT_TRUE(engine::ui::press("Canvas/HelpersHiringWindow/Popup/BuyButton"));
    EXPECT_TRUE(Open<NotEnoughCoinWindow>());
    EXPECT_EQ(save->coin(), 12499);
    EXPECT_EQ(save->getUpgradeUnlockStatue(UpgradeID::herdingHelper), 0);

    // The ring is spent after opening the window once, so the player has to step off and return
    // before it can open again.
    Leave();
    Coins(12500);
    Reach(tab);
    ASSERT_TRUE(Open<HelpersHiringWindow>());
    ASSERT_TRUE(engine::ui::press("Canvas/HelpersHiringWindow/Popup/BuyButton"));
    EXPECT_EQ(save->coin(), 0);
    EXPECT_EQ(save->getUpgradeUnlockStatue(UpgradeID::herdingHelper), 1);
    EXPECT_TRUE(reg->shCamelHerdingHelper->activeSelf());
    EXPECT_EQ(Caption(tab), "Upgrade");
    EXPECT_TRUE(Open<GameWindow>());
}

TEST_F(HiringWindowsTest, ClosingAHiringWindowPlaysTheCloseSoundAndOpensTheHud) {
    const std::string close = hub->soundManager->popUpCloseClip;
    for (const char* path : {"Canvas/HelpersHiringWindow/Popup/CloseButton",
                             "Canvas/HelpersHiringInAppWindow/Popup/CloseButton"}) {
        SCOPED_TRACE(path);
        if (std::string(path).find("InApp") != std::string::npos)
            ui().OpenWindow<HelpersHiringInAppWindow>();
        else
            ui().OpenWindow<HelpersHiringWindow>();
        const int before = Played(close);
        ASSERT_TRUE(engine::ui::press(path));
        EXPECT_EQ(Played(close), before + 1);
        EXPECT_TRUE(Open<GameWindow>());
        // A count of one means the hiring window really closed, rather than staying open behind
        // the HUD.
        EXPECT_EQ(ui().GetActiveWindowsCount(), 1);
    }
}

TEST_F(HiringWindowsTest, TheSalesWindowShowsTheTabsGroupAndItsHireButtonHiresForNothing) {
    save->setAreaUnlockStatue(mapArea::chickenArea1);
    save->setAreaUnlockStatue(mapArea::tomatoArea1);
    reg->CheckTabsStatus();
    UpgradeTab& third = *reg->sellingHelper3Tab.get();
    EXPECT_EQ(third.buyComponent->GetComponent<HiringWithZones>()->index, 18);
    Reach(third);
    ASSERT_TRUE(Open<HelpersHiringInAppWindow>());
    EXPECT_EQ(Sales().iconImage->spriteId, "helper_sales3");
    EXPECT_TRUE(Sales().sellingHelper3Buttons->activeSelf());
    EXPECT_FALSE(Sales().sellingHelper1Buttons->activeSelf());
    EXPECT_FALSE(Sales().sellingHelper2Buttons->activeSelf());
    Leave();

    // Opening the second helper's tab after the third's checks that the shared window switches its
    // button group and does not keep the one shown earlier.
    UpgradeTab& second = *reg->sellingHelper2Tab.get();
    Reach(second);
    ASSERT_TRUE(Open<HelpersHiringInAppWindow>());
    EXPECT_EQ(Sales().index, 4);
    EXPECT_TRUE(Sales().sellingHelper2Buttons->activeSelf());
    EXPECT_FALSE(Sales().sellingHelper1Buttons->activeSelf());
    EXPECT_FALSE(Sales().sellingHelper3Buttons->activeSelf());

    // A small non-zero balance makes a charge visible: it must still be 5 after the hire.
    Coins(5);
    const int clicks = Played(hub->soundManager->btnClip);
    ASSERT_TRUE(engine::ui::press("Canvas/HelpersHiringInAppWindow/Popup/SalesHelper2Buttons/HireButton"));
    EXPECT_GE(Played(hub->soundManager->btnClip), clicks + 1);
    EXPECT_EQ(save->getUpgradeUnlockStatue(UpgradeID::saleHelper2), 1);
    EXPECT_EQ(save->coin(), 5);
    EXPECT_TRUE(reg->sellingHelper2->activeSelf());
    EXPECT_EQ(Caption(second), "Upgrade");
}

TEST_F(HiringWindowsTest, ATimeLimitedSalesHireBringsTheHelperForThreeHundredSeconds) {
    save->setAreaUnlockStatue(mapArea::chickenArea1);
    reg->CheckTabsStatus();
    UpgradeTab& tab = *reg->sellingHelper2Tab.get();
    Reach(tab);
    ASSERT_TRUE(Open<HelpersHiringInAppWindow>());
    // Taken right before AfterAd with no frame in between, so the simulated clock gives both the
    // same moment and the stored end can be compared exactly with this time plus 300 s.
    const engine::DateTime hired = TimeDifferenceManager::UtcNow();
    Sales().AfterAd();
    EXPECT_EQ(PrefManager::SalesHelper2TempHired(), 1);
    const std::string end = engine::PlayerPrefs::GetString(HelpersHiringInAppWindow::kEndTimeKey2);
    EXPECT_EQ(end, hired.AddSeconds(300).ToCultureText());
    EXPECT_TRUE(reg->saleHelperStack2->gameObject().activeSelf());
    // A timed hire is not a purchase: the helper's stack is active, but the tab still offers Hire
    // and the unlock stays 0.
    EXPECT_EQ(Caption(tab), "Hire");
    EXPECT_FALSE(tab.dummyHelper->activeSelf());
    EXPECT_FALSE(reg->sellingHelper2Zone->activeSelf());
    EXPECT_TRUE(Open<GameWindow>());
    EXPECT_EQ(save->getUpgradeUnlockStatue(UpgradeID::saleHelper2), 0);
    EXPECT_FALSE(Sales().IsSaleHelper1Hired());
    EXPECT_FALSE(Sales().IsSaleHelper3Hired());

    // The end is read back from the store by whichever window asks, in whatever time zone.
    auto* clock = w().simulatedClock();
    // Time already simulated since the hire is subtracted, so the clock lands 299 s after it: with
    // 0.5 s elapsed the jump is 298.5 s.
    const double elapsed = (TimeDifferenceManager::UtcNow() - hired).TotalSeconds();
    clock->Jump(299 - elapsed);
    // Clearing the cached end forces a read from PlayerPrefs; the check below that the field
    // matches the stored text proves the value came back from there.
    Sales().endTimeHelper2 = {};
    EXPECT_TRUE(Sales().IsSaleHelper2Hired());
    EXPECT_EQ(Sales().endTimeHelper2.ToCultureText(), end);
    // One second is left, while these offsets put local time 5 hours behind and then 9 hours ahead
    // of UTC. A comparison that mixed local time with the UTC end would fail at one of them.
    clock->SetLocalOffsetMinutes(-300);
    EXPECT_TRUE(Sales().IsSaleHelper2Hired());
    clock->SetLocalOffsetMinutes(540);
    EXPECT_TRUE(Sales().IsSaleHelper2Hired());
    // This reaches 300 s exactly, where the hire already counts as ended.
    clock->Jump(1);
    EXPECT_FALSE(Sales().IsSaleHelper2Hired());
}

TEST_F(HiringWindowsTest, AMissingEmptyOrUnreadableEndMeansTheHireHasEnded) {
    auto& sales = Sales();
    engine::PlayerPrefs::DeleteKey(HelpersHiringInAppWindow::kEndTimeKey1);
    EXPECT_FALSE(sales.IsSaleHelper1Hired());
    engine::PlayerPrefs::SetString(HelpersHiringInAppWindow::kEndTimeKey1, "");
    EXPECT_FALSE(sales.IsSaleHelper1Hired());
    engine::Debug::ClearCapture();
    // The year lies far ahead, so a false result comes from the failed reading and not from an end
    // that has passed.
    engine::PlayerPrefs::SetString(HelpersHiringInAppWindow::kEndTimeKey1, "31.12.2099 10:00");
    EXPECT_FALSE(sales.IsSaleHelper1Hired());
    EXPECT_TRUE(Logged("31.12.2099 10:00"));
    // The general form older devices wrote still reads.
    engine::PlayerPrefs::SetString(HelpersHiringInAppWindow::kEndTimeKey1, "12/31/2099 2:05:09 PM");
    EXPECT_TRUE(sales.IsSaleHelper1Hired());
    // 2 PM becomes hour 14, so the PM marker is taken into account and not just skipped.
    EXPECT_EQ(sales.endTimeHelper1.Hour(), 14);
}

}  // namespace
