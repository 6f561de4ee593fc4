// Goat milk and cow milk from their own tables are taken by the train's goat and cow wagons and sold
// at the first counter, carried there by the player past the sales workers' return points.
#include <gtest/gtest.h>

#include <string>

#include "animals/MilkingAreaController.h"
#include "core/PoolManager.h"
#include "core/mapArea.h"
#include "engine/store/PlayerPrefs.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/TrainManager.h"

namespace {

class MilkTradeFarmTest : public app_test::HudFarmWorld {};

TEST_F(MilkTradeFarmTest, GoatAndCowMilkLoadOnTheirWagonsAndSellAtTheFirstCounter) {
    for (mapArea a : {mapArea::shCamelArea1, mapArea::shCamelArea2, mapArea::goatsArea1, mapArea::goatsArea2,
                      mapArea::cowArea1, mapArea::datesArea1})
        save->setAreaUnlockStatue(a);
    // The first counter's two customers: one cow milk, one goat milk.
    engine::PlayerPrefs::SetString("customerOrder",
                                   R"([{"saveType":8,"amount":1},{"saveType":5,"amount":1}])");
    LoadFarm();
    MilkingAreaController* milking = hub->milkingAreaController.get();
    TrainManager* trains = hub->trainManager.get();
    ASSERT_TRUE(milking && trains);
    StackHandler* carried = hub->playerStackController.get();
    const struct {
        ItemType milk;
        const char* table;
        StackHandler* tableStack;
        engine::Ref<StackHandler> TrainManager::*wagon;
        int TrainManager::*order;
    } cases[] = {
        {ItemType::milkCow, "cowStack", milking->cowStack.get(), &TrainManager::trainStackCow,
         &TrainManager::currentOrderCow},
        {ItemType::milkGoat, "goatStack", milking->goatStack.get(), &TrainManager::trainStackMilkGoat,
         &TrainManager::currentOrderGoat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        ASSERT_TRUE(c.tableStack);
        for (int i = 0; i < 2; ++i)
            c.tableStack->pushObj(hub->poolManager->getItem(c.milk), 0, false, false, false);
        StackHandler* wagon = (trains->*c.wagon).get();
        const int loaded = wagon->stackCount;
        trains->*c.order = loaded + 1;  // the train wants one more
        wagon->maxPickAmount = loaded + 1;

        Play(std::string("walkto ") + c.table + "\nwait 2\n");
        EXPECT_EQ(c.tableStack->stackCount, 0);
        Play("walkto TrainLoadingZone\nwait 2\n");
        EXPECT_EQ(wagon->stackCount, loaded + 1) << "the wagon of its kind took one";
        EXPECT_TRUE(carried->ContainsItemType(c.milk));
        // On the way to the counter: nothing takes the milk back to its table.
        const int coins = save->coin();
        Play("walkto SaleCounter1/RemoverZone\nwait 2\n");
        EXPECT_EQ(c.tableStack->stackCount, 0);
        EXPECT_FALSE(carried->ContainsItemType(c.milk));
        // The customer of that order takes it and pays onto the pile beside the counter.
        Play("walkto SaleCounter1/CoinPile\n");
        for (int s = 0; s < 60 && save->coin() == coins; ++s) Seconds(1);
        EXPECT_GT(save->coin(), coins) << "the counter's order of its kind paid";
    }
}

}  // namespace
