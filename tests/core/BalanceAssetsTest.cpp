/*
 * Checks how balance values follow from saved progress: which row of an order list applies, how
 * many helpers and areas count as unlocked, and which animal kind has been reached. The order
 * tests put JSON text into PlayerPrefs, let AssignData parse it into an OrdersList, then unlock
 * areas through the save and see the chosen row change. The last two tests stand apart and cover
 * the static game events and a component that keeps one instance across scene loads.
 */
#include <gtest/gtest.h>

#include "core/CustomEventManager.h"
#include "core/GameValues.h"
#include "core/OrdersList.h"
#include "core/SampleSingelton.h"
#include "tests/core/HubTestSupport.h"

using hub_test::HubTest;

namespace {

class BalanceAssetsTest : public HubTest {
protected:
    // Orders with rows whose Min tells their position.
    static std::string OrdersJson() {
        // rows(3) gives rows with Min 10, 11 and 12, so a returned Min of 10 + n proves that row n
        // was picked.
        auto rows = [](int n) {
            std::string s = "[";
            for (int i = 0; i < n; ++i)
                s += (i ? "," : "") + std::string("{\"Min\":") + std::to_string(10 + i) + ",\"Max\":20}";
            return s + "]";
        };
        // The gaps matter to the tests: there is no cow list, the goat list stops at two rows, the
        // cheese row is empty, and randomPickTable is left out so that it reads as false.
        return "{\"CamelOderDataList\":" + rows(5) + ",\"SheepOderDataList\":" + rows(4) +
               ",\"GoatOderDataList\":" + rows(2) + ",\"CheeseOderDataList\":[{}]" +
               ",\"saleTableRatio\":3,\"pickTableRatio\":1,\"randomSaleTable\":true,"
               "\"timeToWaitForCustomers\":45}";
    }
};

TEST_F(BalanceAssetsTest, OrderTiersCountUnlockedAreasAfterTheFirstOfEachKind) {
    engine::PlayerPrefs::SetString(OrdersList::Order_Details_DATA_JSON, OrdersJson());
    OrdersList orders;
    orders.AssignData();
    EXPECT_EQ(orders.saleTableRatio, 3);
    EXPECT_EQ(orders.pickTableRatio, 1);
    EXPECT_TRUE(orders.randomSaleTable);
    EXPECT_FALSE(orders.randomPickTable);
    EXPECT_EQ(orders.timeToWaitForCustomers, 45);

    EXPECT_EQ(orders.GetCamelData().Min, 10) << "nothing unlocked: tier 0";
    save->setAreaUnlockStatue(mapArea::shCamelArea1);  // the first area is not counted
    save->setAreaUnlockStatue(mapArea::shCamelArea3);
    save->setAreaUnlockStatue(mapArea::shCamelArea5);  // gaps do not matter
    // Areas 3 and 5 count and area 1 does not, which makes tier 2 and so Min 12. The three sheep
    // areas below give tier 3, the last of four rows, with Min 13.
    EXPECT_EQ(orders.GetCamelData().Min, 12);
    for (mapArea a : {mapArea::sheepArea2, mapArea::sheepArea3, mapArea::sheepArea4})
        save->setAreaUnlockStatue(a);
    EXPECT_EQ(orders.GetSheepData().Min, 13);

    const auto cheese = orders.GetCheeseData();
    EXPECT_EQ(cheese.Min, 2) << "a row without Min and Max gets 2 and 5";
    EXPECT_EQ(cheese.Max, 5);
}

TEST_F(BalanceAssetsTest, ATierPastTheListOrAnEmptyListGivesARowAndALogLine) {
    engine::PlayerPrefs::SetString(OrdersList::Order_Details_DATA_JSON, OrdersJson());
    OrdersList orders;
    orders.AssignData();
    save->setAreaUnlockStatue(mapArea::goatsArea2);
    save->setAreaUnlockStatue(mapArea::goatsArea3);  // tier 2, the list has 2 rows
    // The rows are numbered 0 and 1, so tier 2 falls back to the last one, whose Min is 11. An
    // empty list has no last row, and the cow request below gets the default Min of 2 instead.
    EXPECT_EQ(orders.GetGoatData().Min, 11);
    EXPECT_TRUE(Logged("GoatOderDataList has no row for tier 2"));
    const auto cow = orders.GetCowData();  // no list at all
    EXPECT_EQ(cow.Min, 2);
    EXPECT_TRUE(Logged("CowOderDataList has no rows"));
}

TEST_F(BalanceAssetsTest, BadOrderTextLeavesEmptyListsAndSharedAssetSeesTheCopy) {
    auto shared = std::make_shared<OrdersList>();
    auto otherHolder = shared;
    engine::PlayerPrefs::SetString(OrdersList::Order_Details_DATA_JSON, OrdersJson());
    shared->AssignData();
    EXPECT_EQ(otherHolder->CamelOderDataList.size(), 5u);
    engine::PlayerPrefs::SetString(OrdersList::Order_Details_DATA_JSON, "{oops");
    // Unreadable text does not leave the earlier values standing: the five camel rows disappear
    // and the waiting time drops from 45 to 0, for both holders of the asset.
    shared->AssignData();
    EXPECT_TRUE(otherHolder->CamelOderDataList.empty());
    EXPECT_EQ(otherHolder->timeToWaitForCustomers, 0);
    EXPECT_TRUE(Logged("OrdersDetailsDataJsonV2 is not valid JSON"));
}

TEST_F(BalanceAssetsTest, UnlockCountersAndTheFirstAnimalKind) {
    // One object serves the whole test, because its counters follow the save at each call and are
    // not fixed when it is created.
    GameValues v;
    EXPECT_EQ(v.milkerUnlocked(), 1);
    EXPECT_EQ(v.farmerUnlocked(), 0);
    EXPECT_EQ(v.camelAreaUnlocked(), 1);
    EXPECT_EQ(v.GetAreaTypeUnlockStatus(), 0);
    save->setAreaUnlockStatue(mapArea::chickenArea1);
    EXPECT_EQ(v.GetAreaTypeUnlockStatus(), 1);
    save->setAreaUnlockStatue(mapArea::cowArea1);
    EXPECT_EQ(v.GetAreaTypeUnlockStatus(), 4);
    save->setAreaUnlockStatue(mapArea::ostrichArea1);
    EXPECT_EQ(v.GetAreaTypeUnlockStatus(), 5);

    saved().upgradeUnlockData.upgradeUnlocked[UpgradeID::milker2] = 1;
    saved().upgradeUnlockData.upgradeUnlocked[UpgradeID::cropHelper3] = 1;
    saved().upgradeUnlockData.upgradeUnlocked[UpgradeID::cropHelper] = 2;  // only status 1 counts
    saved().upgradeUnlockData.upgradeUnlocked[UpgradeID::ostrichEggHelper] = 1;
    save->setAreaUnlockStatue(mapArea::dhCamelArea2);
    save->setAreaUnlockStatue(mapArea::shCamelArea4);
    // The milker count starts at 1, so milker2 makes it 2. The farmer count starts at 0 and gets 1
    // from cropHelper3 alone, since cropHelper has status 2.
    EXPECT_EQ(v.milkerUnlocked(), 2);
    EXPECT_EQ(v.farmerUnlocked(), 1);
    EXPECT_EQ(v.herderUnlocked(), 1);
    EXPECT_EQ(v.camelAreaUnlocked(), 3);
    EXPECT_EQ(v.camelDHAreaUnlocked(), 2);
    EXPECT_EQ(v.chickenAreaUnlocked(), 2);
}

TEST_F(BalanceAssetsTest, GameEventsCallHandlersInOrderAndDoNothingWithoutHandlers) {
    CustomEventManager::wheatBoughtFunc();  // no handler: nothing happens
    CustomEventManager::seedRanOut(ItemType::wheat);
    std::vector<std::string> calls;
    auto a = CustomEventManager::seedOut.Add(
        [&](ItemType t) { calls.push_back("a" + std::to_string(static_cast<int>(t))); });
    auto b = CustomEventManager::seedOut.Add([&](ItemType) { calls.push_back("b"); });
    auto u = CustomEventManager::upgradeBought.Add([&] { calls.push_back("upgrade"); });
    CustomEventManager::seedRanOut(ItemType::corn);
    CustomEventManager::upgradeBoughtFunc();
    EXPECT_EQ(calls, (std::vector<std::string>{"a3", "b", "upgrade"}));
    // The events are static and outlive this test, while the handlers write to the local list by
    // reference. They have to be removed before that list goes out of scope.
    CustomEventManager::seedOut.Remove(a);
    CustomEventManager::seedOut.Remove(b);
    CustomEventManager::upgradeBought.Remove(u);
    EXPECT_FALSE(CustomEventManager::seedOut.HasSubscribers());
}

TEST_F(BalanceAssetsTest, ALaterSingleInstanceDestroysItselfAndTheFirstIsKeptAcrossLoads) {
    w().RegisterScene(0, "Splash", [](engine::World& world) {
        world.CreateGameObject("Sample")->AddComponent<SampleSingelton>();
    });
    w().LoadSceneImmediate(0);
    Frames(1);
    SampleSingelton* first = SampleSingelton::Instance();
    ASSERT_NE(first, nullptr);
    // The scene's builder runs again and creates another copy. The frame after it lets that copy
    // find the existing instance and destroy itself, which is why the objects are counted only
    // then.
    w().LoadSceneImmediate(0);  // a second scene brings a second copy
    Frames(1);
    EXPECT_EQ(SampleSingelton::Instance(), first);
    EXPECT_EQ(w().FindObjectsOfType<SampleSingelton>().size(), 1u);
    first->GoToSplash();
    Frames(2);
    EXPECT_EQ(w().activeSceneName(), "Splash");
    EXPECT_EQ(SampleSingelton::Instance(), first);
}

}  // namespace
