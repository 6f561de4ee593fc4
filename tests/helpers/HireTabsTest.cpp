// Hire tabs and floor zones set from the owned areas, hires and levels; the compact price; the
// ostrich nests and the milking-helper hotspots.
#include <gtest/gtest.h>

#include "animals/ProcessAreaController.h"
#include "core/AdjustLocalizedText.h"
#include "core/PrefManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "helpers/HiringWithZones.h"
#include "helpers/UpgradeTab.h"
#include "tests/helpers/HiringTestWorld.h"

namespace {

// Tests change ownership, hires or levels in the save, then call the registry or the table to
// bring tabs, zones and nests in line with it. The saved change alone moves nothing on screen, so
// each check follows such a call. Captions and prices are read from the text components, which
// covers what the player sees as well as the tab's fields.
class HireTabsTest : public helpers_test::HiringTestWorld {
protected:
    void Own(mapArea area) { save->setAreaUnlockStatue(area); }
    std::string Caption(UpgradeTab& t) { return t.text->gameObject().GetComponent<engine::Text>()->text; }
    // The price ring is a separate object with its own HiringWithZones, so it can be compared with
    // the tab's own price.
    std::string RingPrice(UpgradeTab& t) {
        return t.buyComponent->GetComponent<HiringWithZones>()->buyText->text;
    }
};

TEST(CompactPrice, WritesHireTabPrices) {
    struct Case {
        int price;
        const char* text;
    };
    // Prices below 10000 stay whole; above that one decimal is kept and a zero decimal dropped.
    // 10050 is 10.05 thousand and rounds up to 10.1k, and 1250000 becomes 1.3M. The unit is chosen
    // before rounding, so 999999 gives 1000k and not 1M.
    const Case cases[] = {{0, "0"},          {9999, "9999"}, {10000, "10k"}, {12500, "12.5k"}, {10050, "10.1k"},
                          {999999, "1000k"}, {1000000, "1M"}, {1250000, "1.3M"}, {2000000, "2M"}};
    for (const Case& c : cases) EXPECT_EQ(UpgradeTab::ConvertCurencyFormat(c.price), c.text) << c.price;
}

TEST_F(HireTabsTest, OwnedAreaOffersItsTabWithHirePriceAndDummy) {
    UpgradeTab& camel = *reg->shCamelHerdingHelperTab.get();
    EXPECT_FALSE(camel.gameObject().activeSelf());
    Own(mapArea::shCamelArea1);
    reg->CheckTabsStatus();
    EXPECT_TRUE(camel.gameObject().activeSelf());
    EXPECT_EQ(camel.currentState, UpgradeTab::states::hire);
    EXPECT_EQ(Caption(camel), "Hire");
    EXPECT_EQ(camel.iconImage->spriteId, reg->hireAndUpgradeSprites[0]);
    EXPECT_EQ(camel.buyPrice, hub->upgradeManager->GetItem(UpgradeID::herdingHelper).itemPrice);
    EXPECT_EQ(RingPrice(camel), UpgradeTab::ConvertCurencyFormat(camel.buyPrice));
    EXPECT_TRUE(camel.dummyHelper->activeSelf());

    // Hiring turns the same tab into an upgrade tab: the ring's price drops to 0 and the dummy
    // goes away.
    save->setUpgradeUnlockStatue(UpgradeID::herdingHelper);
    reg->CheckTabsStatus();
    EXPECT_EQ(camel.currentState, UpgradeTab::states::upgrade);
    EXPECT_EQ(Caption(camel), "Upgrade");
    EXPECT_EQ(camel.buyComponent->GetComponent<HiringWithZones>()->buyPrice, 0);
    EXPECT_EQ(RingPrice(camel), "0");
    EXPECT_FALSE(camel.dummyHelper->activeSelf());
}

TEST_F(HireTabsTest, TutorialAndSideTutorialsGateTheirTabs) {
    // The areas are owned but the tutorial is open, so a tab that stays hidden is held back by its
    // gate and not by ownership.
    save->data().tutorialSavedData.tutorialCompleted = 0;
    Own(mapArea::sellingArea1);
    Own(mapArea::cornArea1);
    Own(mapArea::chickenArea1);
    // The starting areas are owned from the first start, so play start showed their tabs.
    reg->sellingHelper1Tab->gameObject().SetActive(false);
    reg->cornCropHelperTab->gameObject().SetActive(false);
    reg->CheckTabsStatus();
    EXPECT_FALSE(reg->sellingHelper1Tab->gameObject().activeSelf());
    EXPECT_FALSE(reg->cornCropHelperTab->gameObject().activeSelf());
    // This tab does not wait for the tutorial.
    EXPECT_TRUE(reg->sellingHelper2Tab->gameObject().activeSelf());
    EXPECT_FALSE(reg->chickenEggHelperTab->gameObject().activeSelf());

    save->data().tutorialSavedData.tutorialCompleted = 1;
    // The chicken egg tab has a flag of its own, set here together with the main tutorial.
    save->set_ChickenEggTutorialPlayed(1);
    reg->CheckTabsStatus();
    EXPECT_TRUE(reg->sellingHelper1Tab->gameObject().activeSelf());
    EXPECT_TRUE(reg->cornCropHelperTab->gameObject().activeSelf());
    EXPECT_TRUE(reg->chickenEggHelperTab->gameObject().activeSelf());
}

TEST_F(HireTabsTest, TabWithoutAnUpgradeRowIsPricedZero) {
    // With no rows left there is no price to look up, and the tab must fall back to 0.
    hub->upgradeManager->upgrades.upgradesList.clear();
    Own(mapArea::goatsArea1);
    reg->CheckTabsStatus();
    EXPECT_EQ(reg->goatHerdingHelperTab->buyPrice, 0);
}

// Walks one tab through four states: free, temporarily hired, free again, and hired for good. The
// marker prices show in which of them the price is written.
TEST_F(HireTabsTest, SalesTabsFollowHireAndTemporaryHire) {
    Own(mapArea::chickenArea1);
    UpgradeTab& tab = *reg->sellingHelper2Tab.get();
    reg->CheckTabsStatus();
    EXPECT_TRUE(reg->sellingHelper2Zone->activeSelf());

    PrefManager::set_SalesHelper2TempHired(1);
    // Hidden by hand so that its return can only come from the status check.
    reg->saleHelperStack2->gameObject().SetActive(false);
    // A marker no refresh would choose: if 123 survives, the price was not written.
    tab.buyPrice = 123;
    reg->CheckTabsStatus();
    EXPECT_EQ(Caption(tab), "Hire");
    EXPECT_FALSE(tab.dummyHelper->activeSelf());
    EXPECT_TRUE(reg->saleHelperStack2->gameObject().activeSelf());
    EXPECT_EQ(tab.buyPrice, 123) << "not re-priced while temporarily hired";
    EXPECT_FALSE(reg->sellingHelper2Zone->activeSelf());

    PrefManager::set_SalesHelper2TempHired(0);  // the hire ran out
    reg->CheckTabsStatus();
    EXPECT_TRUE(tab.dummyHelper->activeSelf());
    // Once the temporary hire ends the tab is priced again, which replaces the marker.
    EXPECT_NE(tab.buyPrice, 123);
    EXPECT_TRUE(reg->sellingHelper2Zone->activeSelf());

    save->setUpgradeUnlockStatue(UpgradeID::saleHelper2);
    tab.buyPrice = 456;
    reg->CheckTabsStatus();
    EXPECT_EQ(Caption(tab), "Upgrade");
    EXPECT_EQ(tab.buyPrice, 456) << "a hired sales tab is not re-priced";
    EXPECT_FALSE(reg->sellingHelper2Zone->activeSelf());
}

TEST_F(HireTabsTest, HerderZoneStaysUntilBothLevelsReachFive) {
    save->setUpgradeUnlockStatue(UpgradeID::cowHerderHelper);
    auto& up = save->data().upgradeSavedData;
    struct Case {
        int speed, herding;
        bool shown;
    };
    // 5/4 and 4/5 are both listed so that a check of one level alone, or of either, would fail.
    // The zone goes only at 5/5.
    for (Case c : {Case{0, 0, true}, Case{5, 4, true}, Case{4, 5, true}, Case{5, 5, false}}) {
        up.speedCowHelperUp = c.speed;
        up.herdingCowHelperUp = c.herding;
        reg->OnEnableAndDisableHelperZones();
        EXPECT_EQ(reg->cowHerdingHelperZone->activeSelf(), c.shown) << c.speed << "/" << c.herding;
    }
}

TEST_F(HireTabsTest, OstrichNestsFollowTheCoopsOnlyWhileTheAreaIsOwned) {
    // The coop is unlocked before its area on purpose: the nest must stay hidden until the area is
    // owned.
    save->setUpgradeUnlockStatue(UpgradeID::OstrichCoop2);
    reg->CheckTabsStatus();
    EXPECT_FALSE(reg->ostrichNests[0]->activeSelf());
    EXPECT_FALSE(reg->ostrichNests[1]->activeSelf());

    Own(mapArea::ostrichArea1);
    reg->CheckTabsStatus();
    EXPECT_FALSE(reg->ostrichNests[0]->activeSelf());
    // OstrichCoop2 maps to index 1, in the nests as well as in the controller's flags.
    EXPECT_TRUE(reg->ostrichNests[1]->activeSelf());
    ASSERT_NE(hub->ostrichAreaController.get(), nullptr);
    EXPECT_TRUE(hub->ostrichAreaController->isUnlocked[1]);
    EXPECT_FALSE(hub->ostrichAreaController->isUnlocked[2]);
}

TEST_F(HireTabsTest, MilkingHotspotOffersTheNextStationOnceItsAreaIsOwned) {
    UpgradeTab& milk = *hub->upgradeManager->milkHelperTab.get();
    // The tab's item names the station on offer: milker2 is index 1 and needs the second
    // prerequisite area, so owning the first is not enough.
    milk.itemID = UpgradeID::milker2;
    Own(mapArea::shCamelArea1);  // milkingHelpersPreReq[0] only
    table->EnableAndDisableMilkingHelperHotspot();
    EXPECT_FALSE(milk.gameObject().activeSelf());

    Own(mapArea::shCamelArea2);
    table->EnableAndDisableMilkingHelperHotspot();
    EXPECT_TRUE(milk.gameObject().activeSelf());
    // Offering a station shows its fence and hides its dot before anyone is hired.
    EXPECT_TRUE(table->milkingFences[1]->activeSelf());
    EXPECT_FALSE(table->Dots[1]->activeSelf());
    EXPECT_TRUE(milk.buyComponent->activeSelf());

    // An item that is not a milker has no station, so the tab hides although both areas are owned.
    milk.itemID = UpgradeID::saleHelper;
    table->EnableAndDisableMilkingHelperHotspot();
    EXPECT_FALSE(milk.gameObject().activeSelf());
}

// The hire is written before the scene loads, so the table meets it at start and no test call
// triggers the change.
class HiredMilkerAtStart : public helpers_test::HiringTestWorld {
    void BeforeLoad() override { save->data().upgradeUnlockData.upgradeUnlocked[UpgradeID::milker2] = 1; }
};

// Only milker2 is marked as hired, yet station 0 shows its fence and hides its dot as well.
// Station 2 lies past the hire and keeps what the scene gave it.
TEST_F(HiredMilkerAtStart, ShowsTheFencesAndHidesTheDotsOfHiredStations) {
    EXPECT_TRUE(table->milkingFences[0]->activeSelf());
    EXPECT_TRUE(table->milkingFences[1]->activeSelf());
    EXPECT_FALSE(table->Dots[0]->activeSelf());
    EXPECT_FALSE(table->Dots[1]->activeSelf());
    EXPECT_FALSE(table->milkingFences[2]->activeSelf()) << "scene state kept";
    EXPECT_TRUE(table->Dots[2]->activeSelf()) << "scene state kept";
}

}  // namespace
