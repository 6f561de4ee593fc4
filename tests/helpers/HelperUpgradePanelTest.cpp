// The helper upgrade panel and its purchases in the farm as the scene builders make it: what the
// panel shows for a kind and its saved levels, and what a step for coins changes.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/AdjustLocalizedText.h"
#include "core/GameWindow.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "farm/playerHerdControl.h"
#include "helpers/HelperUpgradeWindow.h"
#include "tests/helpers/HiringTestWorld.h"
#include "trade/NotEnoughCoinWindow.h"

namespace {

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::HelperUpgradeWindow;
using Assets::Brimvale::Scripts::UI::NotEnoughCoinWindow;
using HUM = HelperUpgradeManager;

// The fixture drives the panel in three steps: a test writes saved levels through the save
// manager, calls MainUpgradeSetup with a kind's index to select and draw it, then reads the
// widgets or calls a step. A saved level is also a row index into that kind's list: the row at the
// level is what the helper has now, and the row after it is the one on offer. Levels set by hand
// need a new MainUpgradeSetup before the widgets show them, while a bought step redraws by itself.
class HelperUpgradePanelTest : public helpers_test::HiringTestWorld {
  protected:
    // set_coin takes a change, not a total, so the helper passes the difference: with 30 coins
    // held, Coins(7) passes -23 and leaves 7.
    void Coins(int n) { save->set_coin(n - save->coin()); }
    // An unset reference gives a text that no expected value equals, so the check fails instead of
    // dereferencing null.
    static std::string T(const engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }
    // Reads the object's own active flag, so an inactive parent does not matter. An unset
    // reference also counts as not shown.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    // A fill amount lies between 0 and 1, so -1 for an unset image cannot match an expected fill.
    static float Fill(const engine::Ref<engine::Image>& i) { return i ? i->fillAmount() : -1.f; }
    const HUM::States& List(int i) { return table->List(i); }
    // The journal keeps earlier plays, so tests take this count before an action and compare the
    // difference.
    int Clicks() {
        int n = 0;
        for (const auto& r : engine::Audio::Get().journal())
            n += r.op == "PlayOneShot" && r.clip == hub->soundManager->btnClip ? 1 : 0;
        return n;
    }
};

// The speed and capacity levels differ (2 and 1), so a section that read the other one's level
// would fail.
TEST_F(HelperUpgradePanelTest, ShowsNowAndNextOfBothStatsWithTheNextStepsPriceAndFigure) {
    save->set_speedSHelperUp(2);
    save->set_capacitySHelperUp(1);
    table->MainUpgradeSetup(0);
    const HUM::States& rows = List(0);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(table->selectedHelper, 0);
    // Six rows make five steps, so level 2 fills 2/5 = 0.4 and, further down, capacity level 1
    // fills 1/5 = 0.2.
    EXPECT_FLOAT_EQ(Fill(table->fillerSpeed), 0.4f);
    // Literal texts pin the number format as well as the value: a whole speed prints without
    // decimals, a half with one.
    EXPECT_EQ(T(table->currentSpeedtxt), "5");
    EXPECT_EQ(T(table->upgradeSpeedtxt), "5.5");
    // Price and XP belong to the row being bought, not the current one: level 2 reads row 3.
    EXPECT_EQ(T(table->activeSpeedAmountTXT), std::to_string(rows[3].speedCost));
    EXPECT_EQ(T(table->speedxpReward), std::to_string(rows[3].speedRewardXP));
    EXPECT_FLOAT_EQ(Fill(table->fillerCapacity), 0.2f);
    EXPECT_EQ(T(table->currentCapacitytxt), std::to_string(rows[1].stacking));
    EXPECT_EQ(T(table->upgradeCapacitytxt), std::to_string(rows[2].stacking));
    EXPECT_EQ(T(table->activeCapacityAmountTXT), std::to_string(rows[2].stackingCost));
    EXPECT_TRUE(Shown(table->upgradeSpeedButton) && Shown(table->adsButtonSpeed));
    EXPECT_FALSE(Shown(table->maxSpeedButton));
    // Without coins the same buttons show.
    Coins(0);
    table->MainUpgradeSetup(0);
    EXPECT_TRUE(Shown(table->upgradeSpeedButton) && Shown(table->upgradeCapacityButton));
    EXPECT_EQ(table->speedImage->spriteId, "helper_speed_0");
    EXPECT_EQ(table->capacityImage->spriteId, "helper_capacity_0");
}

// The panel is drawn twice, at level 4 and at level 5, because the price text at the top can only
// be checked against one written earlier.
TEST_F(HelperUpgradePanelTest, AtTheTopLevelAStatShowsItsMarkerAndKeepsItsPriceText) {
    save->set_speedCHelperUp(4);
    table->MainUpgradeSetup(1);
    const std::string price = T(table->activeSpeedAmountTXT);
    EXPECT_EQ(price, std::to_string(List(1)[5].speedCost));
    // The setter adds to the level, as set_coin does: 4 + 1 = 5, the last row.
    save->set_speedCHelperUp(1);
    table->MainUpgradeSetup(1);
    EXPECT_FLOAT_EQ(Fill(table->fillerSpeed), 1.f);
    // No row follows the last one, so both the current and the next figure show row 5.
    const std::string top = fmt::format("{}", List(1)[5].speed);
    EXPECT_EQ(T(table->currentSpeedtxt), top);
    EXPECT_EQ(T(table->upgradeSpeedtxt), top);
    EXPECT_EQ(T(table->speedxpReward), "0000");
    // The top level does not write the price text, so it still holds the price of step 5 from the
    // first draw.
    EXPECT_EQ(T(table->activeSpeedAmountTXT), price);
    EXPECT_TRUE(Shown(table->maxSpeedButton));
    EXPECT_FALSE(Shown(table->upgradeSpeedButton));
    EXPECT_FALSE(Shown(table->adsButtonSpeed));
    // The capacity section goes on by its own level.
    EXPECT_FLOAT_EQ(Fill(table->fillerCapacity), 0.f);
    EXPECT_TRUE(Shown(table->upgradeCapacityButton));
    EXPECT_FALSE(Shown(table->maxCapacityButton));
    // A step at the top changes nothing and opens nothing.
    Coins(1000000);
    // Coins are plentiful here, so only the top level can be what stops the purchase.
    table->MainSpeedUp();
    EXPECT_EQ(save->speedCHelperUp(), 5);
    EXPECT_EQ(save->coin(), 1000000);
    EXPECT_FALSE(Open<NotEnoughCoinWindow>());
}

TEST_F(HelperUpgradePanelTest, HerdersShowTheHerdingSectionAndOtherKindsTheCapacitySection) {
    save->set_herdingHHelperUp(3);
    table->MainUpgradeSetup(2);
    EXPECT_TRUE(Shown(table->herdingTab));
    EXPECT_FALSE(Shown(table->capacityTab));
    EXPECT_EQ(T(table->currentHerdingtxt), std::to_string(List(2)[3].herding));
    EXPECT_EQ(T(table->activeherdingAmountTXT), std::to_string(List(2)[4].herdingCost));
    EXPECT_EQ(table->herdingImage->spriteId, "helper_herding_0");
    // Looks the text up on each call, so the same lambda reads the title after every later setup.
    auto title = [&] { return table->tileHelpers->gameObject().GetComponent<engine::Text>()->text; };
    EXPECT_EQ(title(), "Animal helper");
    table->MainUpgradeSetup(1);
    EXPECT_TRUE(Shown(table->capacityTab));
    EXPECT_FALSE(Shown(table->herdingTab));
    EXPECT_EQ(table->capacityImage->spriteId, "helper_capacity_2");
    EXPECT_EQ(title(), "Farm helper");
    // The ostrich egg helper takes the icons no other kind uses.
    table->MainUpgradeSetup(11);
    EXPECT_EQ(table->speedImage->spriteId, "helper_speed_3");
    EXPECT_EQ(table->capacityImage->spriteId, "helper_capacity_3");

    // A selection outside the kinds is kept and shows nothing new.
    const std::string shown = T(table->currentCapacitytxt);
    // The index is stored although no kind matches it, and the widgets stay as kind 11 left them.
    table->MainUpgradeSetup(25);
    EXPECT_EQ(table->selectedHelper, 25);
    EXPECT_EQ(T(table->currentCapacitytxt), shown);
    EXPECT_EQ(table->speedImage->spriteId, "helper_speed_3");
}

TEST_F(HelperUpgradePanelTest, ACoinStepSpendsThePriceRaisesTheLevelAndTheHelperWalksFaster) {
    save->set_speedSHelperUp(1);
    table->MainUpgradeSetup(0);
    const HUM::States& rows = List(0);
    const int price = rows[2].speedCost;
    // Exactly the price is enough: the purchase goes through and leaves 0.
    Coins(price);
    // A copy, since the purchase overwrites the stored time.
    const engine::DateTime stamped = save->data().upgradeSavedData.SaveTime;
    // Simulated time has to move, or the new save time could equal the old one.
    w().simulatedClock()->Jump(5);
    const int clicks = Clicks();
    table->MainSpeedUp();
    EXPECT_EQ(save->coin(), 0);
    EXPECT_EQ(save->speedSHelperUp(), 2);
    EXPECT_NE(save->data().upgradeSavedData.SaveTime, stamped);
    EXPECT_EQ(Clicks(), clicks + 1);
    // No setup call came in between, so the step itself redrew the panel: level 2 now offers row
    // 3.
    EXPECT_EQ(T(table->activeSpeedAmountTXT), std::to_string(rows[3].speedCost));
    EXPECT_FLOAT_EQ(reg->sellingHelper1->GetComponent<engine::NavMeshAgent>()->speed, rows[2].speed);

    // One coin short: the shortage window, nothing else.
    Coins(rows[3].speedCost - 1);
    table->MainSpeedUp();
    EXPECT_TRUE(Open<NotEnoughCoinWindow>());
    EXPECT_EQ(save->speedSHelperUp(), 2);
    EXPECT_EQ(save->coin(), rows[3].speedCost - 1);

    // Capacity of a herder, herding of a capacity kind: nothing.
    Coins(1000000);
    // Kind 0 is still selected here, and it has no herding. The next two calls select the herder
    // and try its missing capacity, so one coin check covers both refusals.
    table->mainHerdingUp();
    table->MainUpgradeSetup(2);
    table->MainCapacityUp();
    EXPECT_EQ(save->coin(), 1000000);
    EXPECT_EQ(save->herdingHHelperUp(), 0);
    table->mainHerdingUp();
    EXPECT_EQ(save->herdingHHelperUp(), 1);
    EXPECT_EQ(save->coin(), 1000000 - List(2)[1].herdingCost);
    // The new level reaches the herd component too, not just the save.
    EXPECT_EQ(reg->herdHelperHerdControl->maxHeadCount, List(2)[1].herding);
}

// Selection 18 draws from list 0, but none of the four steps may raise the levels of kind 0.
TEST_F(HelperUpgradePanelTest, SelectionEighteenShowsTheFirstSalesHelperAndBuysNothing) {
    table->MainUpgradeSetup(18);
    EXPECT_EQ(table->selectedHelper, 18);
    EXPECT_EQ(T(table->upgradeSpeedtxt), fmt::format("{}", List(0)[1].speed));
    Coins(1000000);
    const int clicks = Clicks();
    table->MainSpeedUp();
    table->MainCapacityUp();
    table->MainSpeedUpWithAd();
    table->MainCapacityUpWithAd();
    // The click sounds for each of the four calls, even though none of them changes anything.
    EXPECT_EQ(Clicks(), clicks + 4);
    EXPECT_EQ(save->coin(), 1000000);
    EXPECT_EQ(save->speedSHelperUp(), 0);
    EXPECT_EQ(save->capacitySHelperUp(), 0);
}

TEST_F(HelperUpgradePanelTest, AnAdvertisementRewardRaisesTheSelectedKindWithoutCoins) {
    Coins(7);
    table->MainUpgradeSetup(5);
    // The reward is applied before this call returns, since the level is read straight after it.
    table->MainCapacityUpWithAd();
    EXPECT_EQ(save->capacityCHelperUp2(), 1);
    EXPECT_EQ(save->coin(), 7);
    EXPECT_EQ(T(table->currentCapacitytxt), std::to_string(List(5)[1].stacking));
    // The reward acts on the selection it finds.
    table->MainUpgradeSetup(6);
    table->MainSpeedUpWithAd();
    EXPECT_EQ(save->speedCHelperUp3(), 1);
    // Kind 6 was selected last, so its level rises and that of kind 5 stays at 0.
    EXPECT_EQ(save->speedCHelperUp2(), 0);
}

TEST_F(HelperUpgradePanelTest, ClosingTheUpgradeWindowPlaysTheCloseSoundAndOpensTheHud) {
    ui().OpenWindow<HelperUpgradeWindow>();
    // Counts like Clicks, but for the closing clip.
    auto count = [&] {
        int n = 0;
        for (const auto& r : engine::Audio::Get().journal())
            n += r.op == "PlayOneShot" && r.clip == hub->soundManager->popUpCloseClip ? 1 : 0;
        return n;
    };
    const int before = count();
    ASSERT_TRUE(engine::ui::press("Canvas/HelperUpgradeWindow/Popup/CloseButton"));
    EXPECT_EQ(count(), before + 1);
    EXPECT_TRUE(Open<GameWindow>());
    EXPECT_FALSE(Open<HelperUpgradeWindow>());
}

// A cached table whose corn crop helper has a single row.
class ShortListTest : public HelperUpgradePanelTest {
  protected:
    // The shortened table has to be stored before the scene loads, because the table component
    // reads it from there.
    void BeforeLoad() override {
        auto doc = nlohmann::json::parse(helpers_test::ReadDataFile("titledata/HelperUpgradesV3.json"));
        doc["cornCropHelper"] = nlohmann::json::array({doc["cornCropHelper"][0]});
        engine::PlayerPrefs::SetString(HUM::HelpersUpgrades_DATA_JSON, doc.dump());
    }
};

// With one row there is no step to buy, so level 0 is already the top and both bars are full.
TEST_F(ShortListTest, AKindWithFewerThanTwoRowsShowsItsTopAndBuysNothing) {
    Coins(1000000);
    table->MainUpgradeSetup(1);
    EXPECT_FLOAT_EQ(Fill(table->fillerSpeed), 1.f);
    EXPECT_FLOAT_EQ(Fill(table->fillerCapacity), 1.f);
    EXPECT_TRUE(Shown(table->maxSpeedButton));
    EXPECT_TRUE(Shown(table->maxCapacityButton));
    EXPECT_FALSE(Shown(table->upgradeSpeedButton));
    table->MainSpeedUp();
    table->MainCapacityUpWithAd();
    EXPECT_EQ(save->speedCHelperUp(), 0);
    EXPECT_EQ(save->capacityCHelperUp(), 0);
    EXPECT_EQ(save->coin(), 1000000);
    int lines = 0;
    for (const auto& l : engine::Debug::captured())
        lines += l.text.find("list cornCropHelper has 1 rows") != std::string::npos;
    // Setup and both steps use the short list, yet it is reported once.
    EXPECT_EQ(lines, 1);
}

}  // namespace
