// A returning player with coins plays by script: buys the first goat pen at its zone, fills the
// goats' trough with its gem offer, herds a goat to milking, carries the goat milk to the first
// counter and banks the coins from its pile.
#include <gtest/gtest.h>

#include "animals/FeedingArea.h"
#include "animals/MilkingAreaController.h"
#include "core/mapArea.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "farm/StackHandler.h"
#include "trade/BuyManager.h"
#include "tests/app/HudFarmWorld.h"

namespace {

class GoatMilkScriptFarmTest : public app_test::HudFarmWorld {};

TEST_F(GoatMilkScriptFarmTest, BuyTheGoatPenHerdAGoatToMilkingAndSellItsMilkAtTheCounter) {
    save->set_TutorialsPlayedCount(8);
    save->set_tutorialCompleted(1);
    save->set_coin(5000);
    save->set_gem(20);
    // The goat pen's prerequisite; from the dates area on the first counter orders goat milk.
    for (mapArea a : {mapArea::shCamelArea1, mapArea::shCamelArea2, mapArea::datesArea1})
        save->setAreaUnlockStatue(a);
    engine::PlayerPrefs::SetString("customerOrder",
                                   R"([{"saveType":5,"amount":1},{"saveType":0,"amount":1}])");
    LoadFarm();

    Play("walkto Area_goatsArea1/BuyZone\nwait 30\n");
    EXPECT_EQ(save->GetAreaUnlockStatus(mapArea::goatsArea1), 1);
    int cost = -1;
    for (const BuyDetails& d : hub->buyManager->areaBuyDetails)
        if (d.id == mapArea::goatsArea1) cost = d.cost;
    EXPECT_EQ(save->coin(), 5000 - cost);

    // Their trough filled, the goats eat, drink and roam again before one is led out.
    Play("walkto GoatWheatTrough\nwait 1\npress GoatWheatTrough/FeedBooster/Popup/Panel/GemButton\nwait 1\n"
         "walkto Area_goatsArea1/BuyZone\nwait 40\n");
    EXPECT_EQ(save->gem(), 15);
    FeedingArea* trough = world->FindPath("GoatWheatTrough")->GetComponent<FeedingArea>();
    EXPECT_LT(trough->FeedCount(), static_cast<int>(trough->crops.size())) << "the goats ate";

    // Out through the gate, south, before heading for the hand-over: the fence's end stands on
    // the straight line.
    Play("walkto goatsArea1GridGate\nwalkto goatsArea1GridGoat1\nwait 1\nwalkto goatsArea1GridGate\n"
         "stick 0 -1 1.5\nwalkto milkHandOverZone\nwait 40\n");
    StackHandler* table = hub->milkingAreaController->goatStack.get();
    EXPECT_GE(table->stackCount, 1) << "goat milk on the goat table";
    EXPECT_EQ(hub->milkingAreaController->milkStack->stackCount, 0) << "none on the camel table";

    Play("walkto goatStack\nwait 2\n");
    StackHandler* carried = hub->playerStackController.get();
    EXPECT_TRUE(carried->ContainsItemType(ItemType::milkGoat));
    Play("walkto SaleCounter1/RemoverZone\nwait 8\nwalkto SaleCounter1/CoinPile\nwait 2\n");
    EXPECT_GT(save->coin(), 3000) << "the goat milk order paid";
}

}  // namespace
