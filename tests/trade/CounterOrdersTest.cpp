/*
 * Follows customer orders at the sale counters from rolling or loading them, through serving and
 * payment, to the customer leaving and the next order. Saved state goes into PlayerPrefs before
 * Boot or Restart, because the counters read it when they start; the tests then move the player
 * between a counter's zones and wait for the customers. Expected payments are worked out from
 * price, amount and the factor 1.2. Edge cases that need no queue run on a separate counter built
 * by LoneCounter.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <typeindex>
#include <vector>

#include "core/LevelUpWindow.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "farm/FarmSaves.h"
#include "tests/trade/TradeTestWorld.h"
#include "trade/BoosterWithEvents.h"
#include "trade/LevelCompleteAnim.h"

namespace {

// Stands in for a booster that is running, without starting a real one.
class RunningBooster : public BoosterWithEvents {
  public:
    bool IsBoosterActive() override { return true; }
};

// Builds the saved text of two rows exactly as the counter writes it, without spaces, so it serves
// both as input and for comparing whole strings.
std::string Orders(ItemType t0, int a0, ItemType t1, int a1) {
    return "[{\"saveType\":" + std::to_string(static_cast<int>(t0)) + ",\"amount\":" + std::to_string(a0) +
           "},{\"saveType\":" + std::to_string(static_cast<int>(t1)) + ",\"amount\":" + std::to_string(a1) +
           "}]";
}

class CounterOrdersTest : public trade_test::TradeTestWorld {
  protected:
    // The authored orders are set here, before a test calls Boot, so a test can still replace them
    // or add saved orders first.
    void SetUp() override {
        TradeTestWorld::SetUp();
        UseAuthoredOrders();
        countedTask = TaskType::CompleteOrderTask;  // orders served, as the task list counts them
    }
    // A counter of its own, without queues, started on the next frame.
    CustomerHandler* LoneCounter(const std::string& key, const std::vector<ItemType>& products) {
        engine::GameObject* go = w().CreateGameObject("LoneCounter");
        // The object stays inactive while it is put together, so the handler does not start before
        // its keys, products and stacks are set.
        go->SetActive(false);
        auto* h = go->AddComponent<CustomerHandler>();
        h->_ordersSaveID = key;
        // The row number is appended to this key, so the key "oldOrders" keeps its customers'
        // hands under "oldOrdershands0" and "oldOrdershands1".
        h->_customerSaveID = key + "hands";
        h->orderableTypes = products;
        auto* pusher = go->AddComponent<ItemPusherToSales>();
        for (ItemType t : products) {
            engine::GameObject* s = w().CreateGameObject("Sale", &go->transform());
            engine::GameObject* col = w().CreateGameObject("Col", &s->transform());
            auto* stack = s->AddComponent<StackHandler>();
            // Each stack gets a single column to place items on.
            stack->stackList.push_back({&col->transform(), {}});
            stack->storingType = t;
            stack->maxPickAmount = 100;
            pusher->saleStacks.push_back(stack);
        }
        h->itemPusherToSales = pusher;
        // Activation lets the handler start, and the frame after it is when the saved orders are
        // read.
        go->SetActive(true);
        Frames(1);
        return h;
    }
    // Moves only the device's clock: no frame is played, so the counters notice the change when
    // the test next runs some time.
    void AdvanceDeviceClock(double seconds) {
        auto* clock = w().simulatedClock();
        clock->SetUtcTicks(clock->UtcTicks() + static_cast<int64_t>(seconds * engine::kTicksPerSecond));
    }
    // The queue's front changes once a customer has left, so tests keep the returned pointer to
    // follow one particular customer.
    Customer* FirstInLine(CustomerHandler& h, int row) {
        return h.customerQueue[static_cast<size_t>(row)]->GetFirstInLine();
    }
    // Changes the loaded price table in place, so it has to be called after Boot.
    void SetPrice(ItemType type, int price) {
        for (auto& row : hub->byProductData->data)
            if (row.type == type) row.price = price;
    }
};

TEST_F(CounterOrdersTest, FreshGameGivesBothRowsARolledOrderSavedInTheCompactForm) {
    Boot();
    for (CustomerHandler* h : {first, second}) {
        const std::string text = engine::PlayerPrefs::GetString(h->_ordersSaveID);
        EXPECT_TRUE(std::regex_match(
            text, std::regex(R"(\[\{"saveType":\d+,"amount":\d+\},\{"saveType":\d+,"amount":\d+\}\])")))
            << text;
        for (int row = 0; row < 2; ++row) {
            EXPECT_NE(h->CurrentOrder(row).saveType, ItemType::none);
            EXPECT_GE(h->CurrentOrder(row).amount, 1);
        }
        // The saved text must match the orders in memory, not just have the right shape, or a
        // restart would bring back other orders.
        EXPECT_EQ(text, Orders(h->CurrentOrder(0).saveType, h->CurrentOrder(0).amount,
                               h->CurrentOrder(1).saveType, h->CurrentOrder(1).amount));
    }
    // Before any area is bought the first counter orders camel milk, the second chicken eggs.
    EXPECT_EQ(first->CurrentOrder(0).saveType, ItemType::milkBottle);
    EXPECT_EQ(second->CurrentOrder(1).saveType, ItemType::chickenEgg);
}

TEST_F(CounterOrdersTest, PriceIsRaisedByATenthTimesTwoTruncatedAndDoubledByTheEggBooster) {
    Boot();
    SetPrice(ItemType::tomato, 7);
    SetPrice(ItemType::chickenEgg, 7);
    // 7 x 10 = 70, raised by two tenths to 84. With the booster running the same eggs bring 168.
    EXPECT_EQ(first->PriceOf(ItemType::tomato, 10), 84);
    EXPECT_EQ(first->PriceOf(ItemType::chickenEgg, 10), 84);  // its booster has not been built: off
    second->chickenGoldenEggBooster = w().CreateGameObject("Golden")->AddComponent<RunningBooster>();
    EXPECT_EQ(second->PriceOf(ItemType::chickenEgg, 10), 168);
    EXPECT_EQ(second->PriceOf(ItemType::tomato, 10), 84);
    // A single bottle leaves the most room for a fraction, so the cast to int repeats the
    // truncation that the counter applies.
    EXPECT_EQ(first->PriceOf(ItemType::milkBottle, 1), static_cast<int>(AuthoredPrice(ItemType::milkBottle) * 1.2f));
}

TEST_F(CounterOrdersTest, ASavedEggOrderIsServedAsChickenEggsPaidOntoThePileAndTheCustomerLeavesHappy) {
    // Saved with the egg type that the counter turns into chickenEgg on loading, so the text, the
    // icon and the goods all have to follow the new type.
    engine::PlayerPrefs::SetString("customerOrder2", Orders(ItemType::egg, 2, ItemType::cabage, 3));
    Boot();
    EXPECT_EQ(second->CurrentOrder(0).saveType, ItemType::chickenEgg);
    EXPECT_EQ(second->orderText[0]->text, "2");
    EXPECT_EQ(second->orderImage[0]->spriteId, "icon_chickenEgg");
    Customer* buyer = FirstInLine(*second, 0);
    ASSERT_NE(buyer, nullptr);

    Fill(*playerStack, 2, ItemType::chickenEgg);
    PutPlayer(PointOf("SaleCounter2/RemoverZone"));
    Seconds(0.3);
    // Paid at once: 8 x 2 x 1.2 = 19, already in the pile's saved count.
    EXPECT_TRUE(second->IsOrderCompleted(0));
    EXPECT_EQ(FarmSaves::TableCount(StackType::coin2).value_or(-1), 19);
    // The served row is written with amount 0 as soon as it is paid, before the customer has taken
    // the goods, so a restart at this moment cannot pay it twice.
    EXPECT_EQ(engine::PlayerPrefs::GetString("customerOrder2"),
              Orders(ItemType::chickenEgg, 0, ItemType::cabage, 3));
    PutPlayer(Away());
    Seconds(1);
    StackHandler* pile = Find("SaleCounter2/CoinPile/Coins")->GetComponent<StackHandler>();
    EXPECT_EQ(pile->stackCount, 19);

    // The customer takes the eggs, leaves happy and is done; its hands count is back to 0.
    for (int i = 0; i < 40 && buyer->stackHandler->stackCount < 2; ++i) Seconds(0.25);
    EXPECT_EQ(buyer->stackHandler->stackCount, 2);
    EXPECT_EQ(SaleStack(*second, ItemType::chickenEgg)->stackCount, 0);
    for (int i = 0; i < 80 && buyer->gameObject().activeSelf(); ++i) Seconds(0.25);
    EXPECT_FALSE(buyer->gameObject().activeSelf());
    // The default of -1 tells a count written as 0 from one that was not written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("customerhands2_0", -1), 0);
    EXPECT_EQ(Counted(), 1);
    EXPECT_NE(FirstInLine(*second, 0), buyer);
    // Taking the goods and leaving must not pay a second time.
    EXPECT_EQ(pile->stackCount, 19);

    // A restart gives nothing back that the customer took away; eggs restored onto the counter
    // are goods, not eggs lying about for the player to pick up.
    engine::PlayerPrefs::SetInt("customerOrder2_sale_chickenEgg", 1);
    Restart();
    StackHandler* eggs = SaleStack(*second, ItemType::chickenEgg);
    ASSERT_EQ(eggs->stackCount, 1);
    gameItem* egg = eggs->stackList[0].objStack.back().get();
    EXPECT_FALSE(egg->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(CounterOrdersTest, ALeavingCustomerAddsSeasonPassPointsOnlyWhileTheSeasonPassButtonIsShown) {
    using Assets::Brimvale::Scripts::UI::LevelUpWindow;
    using Assets::Brimvale::Scripts::UI::UIManager;
    for (bool shown : {false, true}) {
        // Each round starts from empty storage, so neither orders nor points of the first round
        // reach the second.
        engine::PlayerPrefs::DeleteAll();
        UseAuthoredOrders();
        engine::PlayerPrefs::SetString("customerOrder", Orders(ItemType::milkBottle, 1, ItemType::cheese, 3));
        Restart();
        auto* ui = w().CreateGameObject("UIManager")->AddComponent<UIManager>();
        engine::GameObject* screen = w().CreateGameObject("LevelUpWindow");
        auto* levelUp = screen->AddComponent<LevelUpWindow>();
        levelUp->levelUpFunctions = screen->AddComponent<LevelCompleteAnim>();
        levelUp->levelUpFunctions->ramadanPassBtn =
            w().CreateGameObject("SeasonPassButton", &screen->transform());
        levelUp->levelUpFunctions->ramadanPassBtn->SetActive(shown);
        // Windows are found by their type, so the hand-made one is entered under the type that the
        // counter's code asks for.
        ui->m_Windows[std::type_index(typeid(LevelUpWindow))] = levelUp;
        screen->SetActive(false);  // the window is closed; the button keeps its own state
        // Read before the customer is served, so the check below sees only what this one customer
        // added.
        const int points = save->seasonPassXp();
        Customer* buyer = FirstInLine(*first, 0);
        Fill(*playerStack, 1, ItemType::milkBottle);
        PutPlayer(PointOf("SaleCounter1/RemoverZone"));
        Seconds(0.5);
        PutPlayer(Away());
        for (int i = 0; i < 80 && buyer->gameObject().activeSelf(); ++i) Seconds(0.25);
        EXPECT_EQ(Counted(), 1) << shown;
        // The counted order does not depend on the button, only the 100 points do.
        EXPECT_EQ(save->seasonPassXp(), points + (shown ? 100 : 0)) << shown;
    }
}

TEST_F(CounterOrdersTest, CoinsStillFlyingWhenThePileIsCollectedAreSavedAsTheyLand) {
    engine::PlayerPrefs::SetString("customerOrder", Orders(ItemType::milkBottle, 1, ItemType::cheese, 3));
    Boot();
    StackHandler* pile = Find("SaleCounter1/CoinPile/Coins")->GetComponent<StackHandler>();
    // The saved count and the visible pile are raised separately, and both must hold 50 before the
    // sale adds to them.
    pile->saveBefore(50);
    pile->pushObj(50);
    const int coins = save->coin();
    const int paid = static_cast<int>(AuthoredPrice(ItemType::milkBottle) * 1.2f);
    Fill(*playerStack, 1, ItemType::milkBottle);
    // Stops on the very frame the order completes, while the coins are still on their way to the
    // pile.
    PutPlayer(PointOf("SaleCounter1/RemoverZone"));
    while (!first->IsOrderCompleted(0)) Frames(1);
    EXPECT_EQ(FarmSaves::TableCount(StackType::coin).value_or(-1), 50 + paid);  // paid before the flight
    PutPlayer(PointOf("SaleCounter1/CoinPile"));  // collected while the paid coins fly
    Frames(2);
    // Only the 50 coins that already lay there are collected. Those in flight are not handed out
    // early.
    EXPECT_EQ(save->coin(), coins + 50);
    Seconds(1);
    EXPECT_EQ(pile->stackCount, paid);
    // Collecting emptied the saved count, so the coins that landed afterwards must have written
    // themselves, or the restart below would lose them.
    EXPECT_EQ(FarmSaves::TableCount(StackType::coin).value_or(-1), paid);
    PutPlayer(Away());
    Restart();
    EXPECT_EQ(Find("SaleCounter1/CoinPile/Coins")->GetComponent<StackHandler>()->stackCount, paid);
}

TEST_F(CounterOrdersTest, TheThirdCounterServesOneRowPaysOnArrivalAndRollsTheNextOrderWhenItSteps) {
    engine::PlayerPrefs::SetString("customerOrder3", Orders(ItemType::tomato, 2, ItemType::none, 0));
    Boot();
    auto* third = Find("SaleCounter3")->GetComponent<CustomerHandler>();
    EXPECT_EQ(third->CurrentOrder(0), (OrderSaveType{ItemType::tomato, 2}));
    // The second row stays empty at this counter, because it has only one line of customers.
    EXPECT_EQ(third->CurrentOrder(1), OrderSaveType{});
    Customer* buyer = FirstInLine(*third, 0);
    Fill(*playerStack, 2, ItemType::tomato);
    PutPlayer(PointOf("SaleCounter3/RemoverZone"));
    Seconds(0.5);
    PutPlayer(Away());
    EXPECT_TRUE(third->IsOrderCompleted(0));
    // Paid once the customer, still driving up from the queue's end, stands at the counter.
    for (int i = 0; i < 40 && engine::PlayerPrefs::GetInt("coinPile3", -1) < 0; ++i) Seconds(0.25);
    // 16.8 is cut to 16.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coinPile3", -1), 16);  // 7 x 2 x 1.2, its own slot
    for (int i = 0; i < 80 && buyer->gameObject().activeSelf(); ++i) Seconds(0.25);
    EXPECT_EQ(Find("SaleCounter3/CoinPile/Coins")->GetComponent<StackHandler>()->stackCount, 16);
    EXPECT_FALSE(buyer->gameObject().activeSelf());
    EXPECT_EQ(Counted(), 1);
    // The amount is 0 between the served order and the new one, which is rolled when the next
    // customer has stepped up.
    for (int i = 0; i < 40 && third->CurrentOrder(0).amount == 0; ++i) Seconds(0.25);
    EXPECT_EQ(third->CurrentOrder(0).saveType, ItemType::tomato);  // the only product before its area
    EXPECT_GE(third->CurrentOrder(0).amount, 1);
}

TEST_F(CounterOrdersTest, OrdersOfTwoOrMoreTimeOutOnTheDeviceClockAndAnOrderOfOneNever) {
    // One bottle in row 0 and two in row 1 put an order without a deadline next to one with a
    // deadline at the same counter.
    engine::PlayerPrefs::SetString("customerOrder", Orders(ItemType::milkBottle, 1, ItemType::milkBottle, 2));
    Boot();
    EXPECT_FALSE(first->IsDeadlineArmed(0));
    EXPECT_TRUE(first->IsDeadlineArmed(1));
    Customer* waiting = FirstInLine(*first, 1);
    AdvanceDeviceClock(140);  // with the second of play since the set-up
    // The counter needs some play time to compare its deadline with the moved clock.
    Seconds(1.1);
    EXPECT_EQ(first->CurrentOrder(1).amount, 2);
    // The order still stood after the first 140 s and the play around them. These further 10 s
    // carry it past its limit.
    AdvanceDeviceClock(10);
    Seconds(1.1);
    EXPECT_EQ(first->CurrentOrder(1), (OrderSaveType{ItemType::none, 0}));
    EXPECT_TRUE(waiting->angryEmoji->activeSelf());
    EXPECT_FALSE(waiting->happyEmoji->activeSelf());
    // The time-out empties its own row only, and the other row keeps its order.
    EXPECT_EQ(first->CurrentOrder(0), (OrderSaveType{ItemType::milkBottle, 1}));
    // A time-out is not written; the next customer takes a new order once it has stepped up.
    EXPECT_EQ(engine::PlayerPrefs::GetString("customerOrder"),
              Orders(ItemType::milkBottle, 1, ItemType::milkBottle, 2));
    Seconds(8);
    EXPECT_NE(FirstInLine(*first, 1), waiting);
    EXPECT_GE(first->CurrentOrder(1).amount, 1);
    // A whole hour passes for the order of one bottle, which must still stand.
    AdvanceDeviceClock(3600);
    Seconds(1.1);
    EXPECT_EQ(first->CurrentOrder(0), (OrderSaveType{ItemType::milkBottle, 1}));
}

TEST_F(CounterOrdersTest, RowsSharingAProductFillRowZeroFirstAndRowOneOnlyFromWhatRemains) {
    // Both rows want 3 bottles. Of 5, row 0 leaves 2, too few for row 1; of 6 it leaves 3, just
    // enough.
    for (const auto& [onStack, rowOneCompletes] : {std::pair{5, false}, std::pair{6, true}}) {
        engine::PlayerPrefs::DeleteAll();
        UseAuthoredOrders();
        engine::PlayerPrefs::SetString("customerOrder",
                                       Orders(ItemType::milkBottle, 3, ItemType::milkBottle, 3));
        engine::PlayerPrefs::SetInt("customerOrder_sale_milkBottle", onStack);
        Restart();
        EXPECT_TRUE(first->IsOrderCompleted(0)) << onStack;
        // Row 1 has to wait even with 6 bottles in stock, until row 0's customer has taken its
        // share.
        EXPECT_FALSE(first->IsOrderCompleted(1)) << onStack;
        for (int i = 0; i < 60 && first->CustomerStack(0)->stackCount < 3; ++i) Seconds(0.25);
        // Two more frames let the counter look at row 1 again after the goods have left the stack.
        Frames(2);
        EXPECT_EQ(first->IsOrderCompleted(1), rowOneCompletes) << onStack;
    }
}

TEST_F(CounterOrdersTest, AForcedOrderBeforeRowZeroServedWaitsForTheNextServing) {
    Boot();
    CustomerHandler* lone = LoneCounter("loneOrders", {ItemType::date, ItemType::milkBottle});
    // Row 0 has not served yet, so the order is only noted: NextOrder gives its amount and the row
    // itself stays at 0.
    lone->ForceGenerateOrder(2, ItemType::date);
    EXPECT_EQ(lone->NextOrder(), 2);
    EXPECT_EQ(lone->CurrentOrder(0).amount, 0);
    Customer* c = w().Instantiate("Customer_SaleCounter1_1")->GetComponent<Customer>();
    // Serving row 1 is enough to release the waiting order, which then goes into row 0 and is
    // saved.
    lone->ServeCustomer(c, 1);
    EXPECT_EQ(lone->NextOrder(), 0);
    EXPECT_EQ(lone->CurrentOrder(0), (OrderSaveType{ItemType::date, 2}));
    EXPECT_EQ(engine::PlayerPrefs::GetString("loneOrders"), Orders(ItemType::date, 2, ItemType::none, 0));

    // Once row 0 has served, a forced order applies at once and is written whole.
    lone->ServeCustomer(w().Instantiate("Customer_SaleCounter1_0")->GetComponent<Customer>(), 0);
    lone->ForceGenerateOrder(3, ItemType::chickenEgg);
    EXPECT_EQ(engine::PlayerPrefs::GetString("loneOrders"),
              R"([{"saveType":12,"amount":3},{"saveType":14,"amount":0}])");
}

TEST_F(CounterOrdersTest, BadSavedOrdersGiveEmptyRowsAndAnUnorderableProductGetsNoGoodsBack) {
    Boot();
    engine::Debug::StartCapture();
    struct Case {
        const char* text;
        // Whether the counter is expected to report the text: an empty one simply means nothing
        // was saved, and an array with values of the wrong type gives empty rows without a
        // message.
        bool logged;
    } cases[] = {{"", false},
                 {"not json {", true},
                 {"{\"saveType\":1}", true},
                 {"[{\"saveType\":\"egg\",\"amount\":\"3\"}]", false}};
    for (const Case& c : cases) {
        // Messages of the previous case would otherwise satisfy the search for the key.
        engine::Debug::ClearCapture();
        engine::PlayerPrefs::SetString("badOrders", c.text);
        CustomerHandler* lone = LoneCounter("badOrders", {ItemType::milkBottle});
        EXPECT_EQ(lone->CurrentOrder(0), OrderSaveType{}) << c.text;
        EXPECT_EQ(lone->CurrentOrder(1), OrderSaveType{}) << c.text;
        EXPECT_EQ(engine::Debug::CapturedContains("badOrders"), c.logged) << c.text;
    }
    // The counter does not sell steak, so row 0 keeps its order while the two pieces in its
    // customer's hands have no stack to return to. The single bottle of row 1 goes back onto the
    // milk stack.
    engine::PlayerPrefs::SetString("oldOrders", Orders(ItemType::steak, 2, ItemType::milkBottle, 1));
    engine::PlayerPrefs::SetInt("oldOrdershands0", 2);
    engine::PlayerPrefs::SetInt("oldOrdershands1", 1);
    CustomerHandler* lone = LoneCounter("oldOrders", {ItemType::milkBottle});
    EXPECT_EQ(lone->CurrentOrder(0), (OrderSaveType{ItemType::steak, 2}));
    EXPECT_EQ(lone->GetComponent<ItemPusherToSales>()->GetStackForType(ItemType::milkBottle)->stackCount, 1);
    engine::Debug::StopCapture();
}

TEST_F(CounterOrdersTest, MissingOrdersDataLogsAndOrdersFromTheDefaultRows) {
    engine::PlayerPrefs::SetString(OrdersList::Order_Details_DATA_JSON, "{broken");
    // Capture starts before Boot because the broken text is read, and reported, while the scene
    // starts.
    engine::Debug::StartCapture();
    Boot();
    EXPECT_TRUE(engine::Debug::CapturedContains(OrdersList::Order_Details_DATA_JSON));
    engine::Debug::StopCapture();
    // With the data unreadable, the default rows offer only milk bottles, in amounts of 2 to 4,
    // and both rows still receive an order.
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(first->CurrentOrder(row).saveType, ItemType::milkBottle);
        EXPECT_GE(first->CurrentOrder(row).amount, 2);
        EXPECT_LE(first->CurrentOrder(row).amount, 4);
    }
}

}  // namespace
