/*
 * Plays whole train orders in the real farm scene and checks what the train manager pays, saves
 * and shows. Most tests fix an order and its wagon limit, push items straight into the wagons and
 * ask for the completion check themselves; the first also loads a train through the player.
 * Restarting rebuilds the world over the same store, so whatever survives must have been saved.
 * The last test needs no scene and reads the authored order and price files directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "tests/trade/TradeTestWorld.h"
#include "trade/BoosterWithEvents.h"
#include "trade/OrderSeller.h"
#include "trade/TrainManager.h"

namespace {

class TrainOrdersTest : public trade_test::TradeTestWorld {
  protected:
    void SetUp() override {
        TradeTestWorld::SetUp();
        // The orders must be in the store before the scene boots, because the trains draw their
        // first orders during the boot.
        UseAuthoredOrders();
        Start();
    }
    void Start() {
        Boot();
        trains = hub->trainManager.get();
        ASSERT_NE(trains, nullptr);
    }
    // A restart destroys the old world, so the manager is fetched again; wagon, pile or item
    // pointers taken before this call must not be used after it.
    void Again() {
        Restart();
        trains = hub->trainManager.get();
        ASSERT_NE(trains, nullptr);
    }
    static int Pile(const char* key) { return engine::PlayerPrefs::GetInt(key, 0); }
    StackHandler* PileStack(int train) { return (train == 1 ? trains->coinStack : trains->coinstack2).get(); }
    // Changes the loaded price list in place; a type without a row stays as it was.
    void SetPrice(ItemType type, int price) {
        for (auto& row : hub->byProductData->data)
            if (row.type == type) row.price = price;
    }
    // An order placed on train 1 as the draw would leave it.
    void Order(engine::Ref<StackHandler>& wagon, int& current, int amount) {
        // The amount and the wagon's limit must agree, or the wagon would close too early or take
        // more than was ordered. The saved order is not touched.
        current = amount;
        wagon->maxPickAmount = amount;
    }
    // Bypasses the player and the loading zone, so a test calls CheckOrderCompletion itself
    // afterwards.
    void Load(StackHandler& wagon, int n, ItemType type) {
        for (int i = 0; i < n; ++i) wagon.pushObj(Item(type), 0, true, false, false);
    }

    TrainManager* trains = nullptr;
};

TEST_F(TrainOrdersTest, NewGameOrdersCamelMilkAndWoolAndAFullTrainPaysOnceLeavesAndReturns) {
    // Only the products that are always ordered; the others' wagons take nothing.
    const int milk = trains->currentOrder;
    EXPECT_GE(milk, 1);
    EXPECT_GE(trains->currentOrderSheepWool, 1);
    EXPECT_EQ(trains->currentOrderGoat + trains->currentOrderChickenEgg + trains->currentOrderCow +
                  trains->currentOrderOstrichEgg,
              0);
    EXPECT_EQ(save->trainOrder(), milk);
    EXPECT_EQ(trains->trainStackMilk->maxPickAmount, milk);
    EXPECT_EQ(trains->trainStackChickenEgg->maxPickAmount, 0);
    EXPECT_EQ(trains->orderMilkText->text, "0/" + std::to_string(milk));
    // Wool is ordered before its area is owned; only the decoration waits for the purchase.
    EXPECT_FALSE(trains->sheepWoolContainer[0]->activeSelf()) << "sheep area locked";
    EXPECT_TRUE(trains->TrainOneStartToWait);

    // The player loads the order and one more at the zone; eggs find no wagon room.
    const int coins = save->currentBottleCounter();
    const int points = save->seasonPassXp();
    // The player carries milk + 2 items. With an order of 5 that is one egg and six bottles: five
    // are loaded, and one bottle and the egg remain.
    Fill(*playerStack, 1, ItemType::egg);
    Fill(*playerStack, milk + 1, ItemType::milkBottle);
    PutPlayer(PointOf("TrainLoadingZone"));
    while (trains->trainStackMilk->stackCount < milk && !trains->orderCompleted) OneFixedStep();
    EXPECT_TRUE(trains->orderCompleted);
    PutPlayer(Away());
    const int worth = AuthoredPrice(ItemType::milkBottle) * milk;
    // The saved pile holds the plain worth, while the pile on the ground later grows by the raised
    // amount.
    EXPECT_EQ(Pile("trainCoinPile1"), worth) << "saved before the coins fly";
    EXPECT_EQ(save->trainOrder(), 0);
    EXPECT_EQ(trains->trainStackMilk->maxPickAmount, 0);
    EXPECT_EQ(save->seasonPassXp(), points + 100);
    EXPECT_EQ(save->currentBottleCounter(), coins + milk);
    Seconds(0.5);
    EXPECT_EQ(playerStack->stackCount, 2) << "the extra milk and the egg stay";
    // The raised worth loses its fraction, then its last digit: 70 becomes 84 and pays 80.
    EXPECT_EQ(PileStack(1)->stackCount, static_cast<int>(worth * 1.2f) / 10 * 10);
    trains->CheckOrderCompletion();
    Seconds(0.5);
    EXPECT_EQ(PileStack(1)->stackCount, static_cast<int>(worth * 1.2f) / 10 * 10) << "paid once";

    // It left at once; back 7 s after leaving with a new order.
    EXPECT_TRUE(trains->trainOne->GetBool("WaitToEnd"));
    EXPECT_FALSE(trains->TrainOneStartToWait);
    // The two half seconds above count too: 0.5 + 0.5 + 5 = 6 s, so the train is still away, and
    // 1.1 s more takes it just past 7.
    Seconds(5);
    EXPECT_EQ(trains->currentOrder, 0);
    Seconds(1.1);
    EXPECT_TRUE(trains->TrainOneStartToWait);
    EXPECT_GE(trains->currentOrder, 1);
    EXPECT_FALSE(trains->orderCompleted);
    EXPECT_EQ(trains->trainStackMilk->stackCount, 0);
}

TEST_F(TrainOrdersTest, PayoutRaisesTheWorthAndPaysInTens) {
    BoosterWithEvents* golden = trains->chickenGoldenEggBooster.get();
    ASSERT_NE(golden, nullptr);
    struct Case {
        int milk, eggs, milkPrice, eggPrice;
        bool golden;
        int saved, gained, bottles;
    };
    // 12 x 10 + 2 x 20 x 10 = 520 saved, 624 after the raise, 620 counted; 7 raises to 8: none.
    const Case cases[] = {{12, 20, 10, 10, true, 520, 620, 32}, {1, 0, 7, 10, false, 7, 0, 1}};
    for (const Case& c : cases) {
        SetPrice(ItemType::milkBottle, c.milkPrice);
        SetPrice(ItemType::egg, c.eggPrice);
        // The booster doubles the eggs' worth only. It is not ended between the cases, but the
        // second has no eggs, so its 7 stays 7.
        if (c.golden) golden->AddBooster(600);
        // The returning train draws an order of its own, so the case's amounts must be set after
        // this wait.
        Seconds(8);  // a train that has just left is back
        Order(trains->trainStackMilk, trains->currentOrder, c.milk);
        Order(trains->trainStackChickenEgg, trains->currentOrderChickenEgg, c.eggs);
        // Train 1 also carries goat milk; with none ordered, the milk and eggs alone complete it.
        Order(trains->trainStackMilkGoat, trains->currentOrderGoat, 0);
        const int before = PileStack(1)->stackCount;
        const int bottles = save->currentBottleCounter();
        Load(*trains->trainStackMilk, c.milk, ItemType::milkBottle);
        Load(*trains->trainStackChickenEgg, c.eggs, ItemType::egg);
        trains->CheckOrderCompletion();
        // The first case saves 0 + 520. The second starts from the 620 on the ground and saves 620
        // + 7 = 627, though nothing is added to the visible pile.
        EXPECT_EQ(Pile("trainCoinPile1"), before + c.saved) << c.milk;
        // Eggs count as bottles too: 12 + 20 = 32.
        EXPECT_EQ(save->currentBottleCounter() - bottles, c.bottles) << c.milk;
        Seconds(3);  // ten flying coins, then a batch of ten a frame
        EXPECT_EQ(PileStack(1)->stackCount, before + c.gained) << c.milk;
    }
}

TEST_F(TrainOrdersTest, KilledDuringTheFlyInThePileRestartsAtItsCountPlusTheWorth) {
    Order(trains->trainStackMilk, trains->currentOrder, 12);
    SetPrice(ItemType::milkBottle, 10);
    Load(*trains->trainStackMilk, 12, ItemType::milkBottle);
    trains->CheckOrderCompletion();
    // No time passes after the check, so the coins have not landed. The restart finds the plain 12
    // x 10 = 120, not the raised 140.
    Again();
    EXPECT_EQ(PileStack(1)->stackCount, 120);
    EXPECT_EQ(PileStack(2)->stackCount, 0) << "each pile its own slot";
}

TEST_F(TrainOrdersTest, RestartKeepsOrdersAndLoadedCountsAndEveryWagonTakesItsOrder) {
    // Train 1 has 5 of 12 camel milk; train 2 has 1 of 4 wool.
    save->set_trainOrder(12);
    save->set_TrainTable(5);
    save->set_trainOrderSheepWool(4);
    save->set_trainTableSheepWool(1);
    // The restart reads the store, so the orders and loaded counts have to be written before it.
    save->SaveTableData();
    Again();
    EXPECT_EQ(trains->orderMilkText->text, "5/12");
    EXPECT_EQ(trains->trainStackMilk->stackCount, 5);
    EXPECT_EQ(trains->trainStackMilk->maxPickAmount, 12);
    // 5 restored + 6 loaded = 11 of 12: the wagon must stay open for one more, and that one
    // completes the train.
    Load(*trains->trainStackMilk, 6, ItemType::milkBottle);
    trains->CheckOrderCompletion();
    EXPECT_FALSE(trains->orderCompleted);
    EXPECT_TRUE(trains->trainStackMilk->canStore());
    Load(*trains->trainStackMilk, 1, ItemType::milkBottle);
    trains->CheckOrderCompletion();
    EXPECT_TRUE(trains->orderCompleted);

    // Train 1 without an order, train 2 mid-order: train 2's wagons still take its order.
    save->set_trainOrder(0);
    // Camel milk, goat milk and chicken eggs are all of train 1's products, so clearing the three
    // leaves it without an order.
    save->set_trainOrderGoat(0);
    save->set_trainOrderChickenEgg(0);
    save->SaveTableData();
    Again();
    EXPECT_EQ(trains->trainStackSheepWool->maxPickAmount, 4);
    EXPECT_EQ(trains->trainStackSheepWool->stackCount, 1);
    EXPECT_EQ(trains->trainStackCow->maxPickAmount, 0);
    EXPECT_GE(trains->currentOrder, 1) << "train 1 drew a new order";
    // 1 restored + 2 loaded = 3 of 4, so train 2 still waits; the next wool completes it, and the
    // tick takes the place of the count.
    Load(*trains->trainStackSheepWool, 2, ItemType::wool);
    trains->CheckOrderCompletion();
    EXPECT_FALSE(trains->orderCompleted2);
    Load(*trains->trainStackSheepWool, 1, ItemType::wool);
    trains->CheckOrderCompletion();
    EXPECT_TRUE(trains->orderCompleted2);
    EXPECT_TRUE(trains->sheepWoolTick->activeSelf());
    EXPECT_FALSE(trains->orderSheepWoolText->gameObject().activeSelf());
}

TEST_F(TrainOrdersTest, ProductsJoinOnceTheirAreaIsOwnedAndCamelMilkAndEggsStopAtSixty) {
    // The upper bound is never drawn, so a single row of 75 to 76 gives exactly 75. Camel milk and
    // eggs are then cut to 60, while goat milk keeps its 75.
    for (auto* list : {&trains->trainOrders->CamelOderDataList, &trains->trainOrders->GoatOderDataList,
                       &trains->trainOrders->ChickenOderDataList})
        *list = {{75, 76}};
    trains->generateNewOrder();
    EXPECT_EQ(trains->currentOrder, 60);
    EXPECT_EQ(trains->currentOrderGoat, 0) << "goat area not owned";
    EXPECT_EQ(trains->currentOrderChickenEgg, 0);
    // Owning an area does not alter the order already drawn; its product joins at the next draw.
    save->setAreaUnlockStatue(mapArea::goatsArea1);
    save->setAreaUnlockStatue(mapArea::chickenArea1);
    trains->generateNewOrder();
    EXPECT_EQ(trains->currentOrder, 60);
    EXPECT_EQ(trains->currentOrderGoat, 75);
    EXPECT_EQ(trains->currentOrderChickenEgg, 60);
    EXPECT_EQ(trains->trainStackChickenEgg->maxPickAmount, 60);
    EXPECT_TRUE(trains->goatCamelcountainers[0]->activeSelf());

    save->setAreaUnlockStatue(mapArea::cowArea1);
    // Train 2 has its own draw. The cow area is owned and the ostrich area is not, so only cow
    // milk joins.
    trains->generateNewOrder2();
    EXPECT_GE(trains->currentOrderCow, 1);
    EXPECT_EQ(trains->currentOrderOstrichEgg, 0);

    // Wool's decoration shows once its area is owned, by the restore.
    save->setAreaUnlockStatue(mapArea::sheepArea1);
    Again();
    EXPECT_TRUE(trains->sheepWoolContainer[0]->activeSelf());
}

TEST_F(TrainOrdersTest, TheTutorialsEggOrderTakesOneEggAndTheTrainStillWaitsForItsMilk) {
    trains->GenerateChickenOrderForFtue();
    EXPECT_EQ(trains->orderChickenEggText->text, "0/1");
    StackHandler* eggs = trains->trainStackChickenEgg.get();
    Load(*eggs, 1, ItemType::egg);
    // One egg fills the wagon, since its limit follows the tutorial's order of one.
    EXPECT_FALSE(eggs->canStore());
    trains->CheckOrderCompletion();
    EXPECT_FALSE(trains->orderCompleted);
    // Each product gets its tick when its own wagon is full, even while the train waits for
    // another.
    EXPECT_TRUE(trains->chickenEggTick->activeSelf());
    Load(*trains->trainStackMilk, trains->currentOrder, ItemType::milkBottle);
    trains->CheckOrderCompletion();
    EXPECT_TRUE(trains->orderCompleted);
}

TEST_F(TrainOrdersTest, SecondTrainTurnsRoundHiddenAndIsBackSevenSecondsLater) {
    // In a new game the cow and ostrich areas are not owned, so two wool are the whole order of
    // train 2.
    Order(trains->trainStackSheepWool, trains->currentOrderSheepWool, 2);
    Load(*trains->trainStackSheepWool, 2, ItemType::wool);
    trains->CheckOrderCompletion();
    Frames(1);
    EXPECT_TRUE(trains->trainTwo->GetBool("WaitToEnd"));
    // Counted from the departure, the train is hidden at 2.1 s, shown again at 3.1 s still without
    // an order, and waiting with a new one at 7.1 s.
    Seconds(2.1);
    EXPECT_FALSE(trains->trainObj2->activeSelf());
    Seconds(1);
    EXPECT_TRUE(trains->trainObj2->activeSelf());
    EXPECT_TRUE(trains->trainTwo->GetBool("StartToWait"));
    EXPECT_EQ(trains->currentOrderSheepWool, 0);
    Seconds(4);
    EXPECT_TRUE(trains->TrainTwoStartToWait);
    EXPECT_GE(trains->currentOrderSheepWool, 1);
}

TEST_F(TrainOrdersTest, BottleBonusRecordsTheCrossingAndAClaimPaysOneFrameLater) {
    save->set_bottleCounterIndex(1);
    // Brings the counter to 92, so that the three bottles make 95 and cross the bonus mark; 5 are
    // left over and the index moves from 1 to 2.
    save->set_currentBottleCounter(95 - 3 - save->currentBottleCounter());
    SetPrice(ItemType::milkBottle, 10);
    Order(trains->trainStackMilk, trains->currentOrder, 3);
    Load(*trains->trainStackMilk, 3, ItemType::milkBottle);
    trains->CheckOrderCompletion();
    Seconds(1);
    // The manager remembers the index that was crossed, 1, not the new one, and the claim pays by
    // it.
    EXPECT_EQ(trains->bottleMultiplayer, 1);
    EXPECT_EQ(save->currentBottleCounter(), 5);
    EXPECT_EQ(save->bottleCounterIndex(), 2);
    const int coins = save->coin();
    // The claim runs as a coroutine: the coins are unchanged right after the call and arrive
    // within the next two frames, when the counter is also cleared.
    trains->StartIEnumForReward();
    EXPECT_EQ(save->coin(), coins);
    Frames(2);
    EXPECT_EQ(save->coin(), coins + 1080);
    EXPECT_EQ(save->currentBottleCounter(), 0);

    // A new run has recorded no crossing: the claim pays the first bonus.
    Again();
    const int now = save->coin();
    trains->StartIEnumForReward();
    Frames(2);
    EXPECT_EQ(save->coin(), now + 360);
}

TEST_F(TrainOrdersTest, AGameValueRecordThatIsEmptyOrNotJsonStillGivesBothTrainsAnOrder) {
    for (const char* text : {"", "{not json"}) {
        engine::PlayerPrefs::SetString("gameValueData", text);
        Again();
        EXPECT_GE(trains->currentOrder, 1) << text;
        // A wagon limit that differed from the order would leave the train impossible to fill or
        // overfilled.
        EXPECT_EQ(trains->trainStackMilk->maxPickAmount, trains->currentOrder) << text;
        EXPECT_GE(trains->currentOrderSheepWool, 1) << text;
        EXPECT_TRUE(trains->TrainOneStartToWait && trains->TrainTwoStartToWait) << text;
    }
}

// The authored order and price data the trains read.
TEST(TrainDataTest, EveryReachableTierHasAnOrderAndEveryTrainProductAPrice) {
    // With exceptions off, a missing or broken file parses to a discarded value; the later at()
    // then throws and the test fails.
    auto load = [](const char* name) {
        std::ifstream in(FarmLayout::DataFolder() / "titledata" / name);
        return nlohmann::json::parse(in, nullptr, false);
    };
    const nlohmann::json orders = load("OrderSystemDetailsV2.json");
    // The tiers are the fewest rows a list must have, and a cap of 0 means the product has no cap.
    const struct {
        const char* list;
        size_t tiers;
        int cap;
    } lists[] = {{"CamelOderDataList", 5, 60},  {"GoatOderDataList", 3, 0},    {"CowOderDataList", 3, 0},
                 {"ChickenOderDataList", 4, 60}, {"SheepOderDataList", 4, 0}, {"OstrichOderDataList", 4, 0}};
    for (const auto& l : lists) {
        const auto& rows = orders.at(l.list);
        ASSERT_GE(rows.size(), l.tiers) << l.list;
        for (const auto& r : rows) {
            const int min = r.at("Min"), max = r.at("Max");
            EXPECT_GE(min, 1) << l.list;
            // The maximum itself is never drawn, so it must exceed the minimum for the range to
            // hold any amount.
            EXPECT_GT(max, min) << l.list;
            EXPECT_LE(max, 30) << l.list << ": loadable within a few minutes";
            if (l.cap) {
                EXPECT_LE(max - 1, l.cap) << l.list;
            }
        }
    }
    const nlohmann::json prices = load("ByProductsDataV3.json");
    for (ItemType t : {ItemType::milkBottle, ItemType::milkGoat, ItemType::egg, ItemType::wool, ItemType::milkCow,
                       ItemType::ostrichegg}) {
        // Stays 0 when no row matches, so a missing product fails the same check as one priced at
        // nothing.
        int price = 0;
        for (const auto& r : prices.at("ListA"))
            if (r.at("type") == static_cast<int>(t)) {
                price = r.at("price");
                break;
            }
        EXPECT_GT(price, 0) << static_cast<int>(t);
    }
}

}  // namespace
