// The sales helpers in the farm scene: the once-a-second choice of the fullest table, the 5 s
// rest, the time-limited hire's end, the cheese supplier's milk rule and scenes lacking parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/PoolManager.h"
#include "core/PrefManager.h"
#include "core/TimeDifferenceManager.h"
#include "engine/Debug.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/LayerMask.h"
#include "engine/store/PlayerPrefs.h"
#include "farm/FarmSaves.h"
#include "farm/gameItem.h"
#include "helpers/HelpersHiringInAppWindow.h"
#include "helpers/ProductDeliveryHelper.h"
#include "helpers/ProductDeliveyHelperCheeseSupplier.h"
#include "helpers/UpgradeTab.h"
#include "tests/helpers/HiringTestWorld.h"
#include "trade/CustomerHandler.h"

namespace {

using Assets::Brimvale::Scripts::UI::HelpersHiringInAppWindow;

// Adds to the hiring world lookups for the placed sales helpers, tables made to measure, and a way
// to run the level until something happens. Tests either follow the scene's own tables or swap in
// made ones when exact counts and distances matter.
class ProductDeliveryTest : public helpers_test::HiringTestWorld {
  protected:
    // Numbers 1 to 3 name the scene's helpers. The lookup goes by the base type, so it also finds
    // the first helper, which is of the derived cheese supplier type; tests that need that type
    // cast the result.
    ProductDeliveryHelper* Sales(int n) {
        engine::GameObject* go = w().FindPath("SalesHelper" + std::to_string(n));
        return go ? go->GetComponent<ProductDeliveryHelper>() : nullptr;
    }
    StackHandler* Stack(const std::string& path) {
        engine::GameObject* go = w().FindPath(path);
        return go ? go->GetComponent<StackHandler>() : nullptr;
    }
    // A table no picker zone serves (nothing loads the helper there), n items, its pick point
    // beside it.
    StackHandler* Table(ItemType kind, int n, engine::Vector3 at) {
        // The running number keeps the names apart when a test makes several tables: TestTable1,
        // TestTable2 and so on.
        engine::GameObject* go = w().CreateGameObject("TestTable" + std::to_string(++made_));
        // Kept off while the type, column and pick point are filled in, so the stack is complete
        // by the time it is switched on. The goods are pushed after that.
        go->SetActive(false);
        go->transform().set_position(at);
        auto* s = go->AddComponent<StackHandler>();
        s->storingType = kind;
        s->maxPickAmount = 100;
        s->dontSafeEntry = true;
        engine::GameObject* column = w().CreateGameObject("Column", &go->transform());
        s->stackList.push_back({&column->transform(), {}});
        engine::GameObject* pick = w().CreateGameObject("Pick", &go->transform());
        // Local to the table, so the helper walks to a spot one unit from it and not to its
        // centre.
        pick->transform().set_localPosition({0, 0, 1});
        s->pickPoint = &pick->transform();
        go->SetActive(true);
        Fill(*s, kind, n);
        return s;
    }
    // Adds to what already lies on the stack. A test that needs an exact count calls Empty first.
    void Fill(StackHandler& s, ItemType kind, int n) {
        for (int i = 0; i < n; ++i) s.pushObj(hub->poolManager->getItem(kind), 0, true, false, false);
    }
    void Empty(StackHandler& s) {
        while (s.canPick()) s.popObj()->gameObject().SetActive(false);
    }
    float Now() const { return static_cast<float>(world->timeSinceLevelLoad()); }
    // Writes the end of a hire relative to the present UTC time, in the text form the stored value
    // uses. A negative number puts the end in the past, so -1 means the hire ran out a second ago.
    static void SetEnd(const char* key, double secondsFromNow) {
        engine::PlayerPrefs::SetString(
            key, (TimeDifferenceManager::UtcNow() + engine::TimeSpan::FromSeconds(secondsFromNow))
                     .ToCultureText());
    }
    // Distance over the ground with height left out, since a helper and its goal may differ in
    // height: from (3, 5, 4) to the origin it gives 5.
    static float Flat(engine::Vector3 a, engine::Vector3 b) {
        return engine::Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
    }
    // Returns on the first frame the condition holds, so the lines after it see the world at that
    // moment. The condition runs once per frame and may record things as it goes; the last call
    // covers the final frame.
    bool StepUntil(const std::function<bool()>& done, double maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // Counts lines holding the text, not occurrences: each comparison adds 0 or 1.
    int LogCount(const std::string& needle) const {
        int n = 0;
        for (const auto& line : engine::Debug::captured()) n += line.text.find(needle) != std::string::npos;
        return n;
    }

  private:
    int made_ = 0;
};

TEST_F(ProductDeliveryTest, SceneGivesEachSalesHelperItsCounterTablesAndPoints) {
    struct Case {
        int n;
        const char* counter;
        UpgradeID id;
    };
    // Pairs helper, counter and upgrade by number, so two helpers swapped in the scene would show
    // up as a wrong id or a drop point away from the counter's RemoverZone.
    for (const Case& c :
         {Case{1, "SaleCounter1", UpgradeID::saleHelper}, Case{2, "SaleCounter2", UpgradeID::saleHelper2},
          Case{3, "SaleCounter3", UpgradeID::seller3}}) {
        SCOPED_TRACE(c.n);
        ProductDeliveryHelper* h = Sales(c.n);
        ASSERT_NE(h, nullptr);
        EXPECT_FALSE(h->gameObject().activeSelf());
        EXPECT_EQ(h->helperId, c.id);
        EXPECT_TRUE(h->gameObject().CompareTag("Helper"));
        EXPECT_EQ(h->gameObject().layer, engine::LayerMask::NameToLayer("helper"));
        EXPECT_FLOAT_EQ(h->GetComponent<engine::NavMeshAgent>()->stoppingDistance, 0.1f);
        ASSERT_TRUE(h->restPoint);
        EXPECT_TRUE(h->restPoint->gameObject().activeSelf());
        ASSERT_TRUE(h->dropPoint);
        EXPECT_LT(Flat(h->dropPoint->position(),
                       w().FindPath(std::string(c.counter) + "/RemoverZone")->transform().position()),
                  0.01f);
        // The counter's own product tables, each with a pick point.
        ASSERT_FALSE(h->pickStacks.empty());
        const auto& sellable = w().FindPath(c.counter)->GetComponent<CustomerHandler>()->sellableStacks;
        const auto& products = w().FindPath(c.counter)->GetComponent<CustomerHandler>()->orderableTypes;
        // A table belongs if it is itself among the counter's sellable stacks or if the counter's
        // customers can order what it stores. Either is enough, as the helper may fetch from a
        // production table elsewhere on the farm.
        for (const auto& t : h->pickStacks) {
            EXPECT_TRUE(t->pickPoint);
            EXPECT_TRUE(std::find(sellable.begin(), sellable.end(), t) != sellable.end() ||
                        std::find(products.begin(), products.end(), t->storingType) != products.end());
        }
    }
    // The registry's object of each kind is the working helper, and its stack gets the capacity.
    EXPECT_EQ(reg->sellingHelper1.get(), &Sales(1)->gameObject());
    EXPECT_EQ(reg->saleHelperStack.get(), Sales(1)->GetComponent<StackHandler>());
    // The fields checked next exist only on the derived type, so a plain delivery helper placed
    // here has to stop the test.
    auto* cheese = dynamic_cast<ProductDeliveyHelperCheeseSupplier*>(Sales(1));
    ASSERT_NE(cheese, nullptr);
    EXPECT_EQ(cheese->CustomerHandler.get(), hub->customerHandler1.get());
    EXPECT_EQ(cheese->milkSellStack.get(), Stack("SaleCounter1/SaleStacks/Sale_milkBottle"));
    EXPECT_TRUE(cheese->cheeseRawMatDropPoint);
    // The milk tables come first, camel milk before goat and cow milk.
    ASSERT_GE(Sales(1)->pickStacks.size(), 3u);
    EXPECT_EQ(Sales(1)->pickStacks[0].get(), Stack("milkStack"));
    EXPECT_EQ(Sales(1)->pickStacks[1]->storingType, ItemType::milkGoat);
    EXPECT_EQ(Sales(1)->pickStacks[2]->storingType, ItemType::milkCow);
    // Searched for rather than indexed, because only its presence in the second helper's list
    // matters, not its place.
    bool steak = false;
    for (const auto& t : Sales(2)->pickStacks) steak = steak || t.get() == Stack("SteakTable");
    EXPECT_TRUE(steak);
}

// Hired as a new player would, the first sales helper takes the camel milk table's bottles to
// the first counter's sale stack, and the table's saved count falls.
TEST_F(ProductDeliveryTest, HiredSalesHelperCarriesCamelMilkToTheFirstCounter) {
    // The area is unlocked before the tabs are refreshed, so the tab is bought from in the state a
    // player would reach.
    save->setAreaUnlockStatue(mapArea::sellingArea1);
    reg->CheckTabsStatus();
    StackHandler* table = Stack("milkStack");
    StackHandler* sale = Stack("SaleCounter1/SaleStacks/Sale_milkBottle");
    ASSERT_TRUE(table && sale);
    Fill(*table, ItemType::milkBottle, 10);
    // Saves the count of 10 first, which gives the later fall in the saved count something to
    // start from.
    table->saveDataFunc();
    const int onSale = sale->stackCount;

    UpgradeTab* tab = reg->sellingHelper1Tab.get();
    ASSERT_NE(tab, nullptr);
    // Exactly the price, so the purchase goes through with no coins to spare.
    save->set_coin(tab->buyPrice);
    tab->buyUpgrade();
    ProductDeliveryHelper* h = Sales(1);
    ASSERT_TRUE(h->gameObject().activeSelf());
    EXPECT_EQ(save->getUpgradeUnlockStatue(UpgradeID::saleHelper), 1);

    ASSERT_TRUE(StepUntil([&] { return sale->stackCount > onSale; }, 60));
    // A missing save reads as 10 and fails the check. Further down the fallback is -1 for the same
    // reason, as a fallback of 0 would pass for an emptied table.
    EXPECT_LT(FarmSaves::TableCount(StackType::milk).value_or(10), 10);
    // Trip after trip until the table is empty (customers may buy from the sale stack meanwhile).
    StackHandler* own = h->GetComponent<StackHandler>();
    // Both counts are needed: the table is already empty while the last load is still being
    // carried.
    ASSERT_TRUE(StepUntil([&] { return table->stackCount == 0 && own->stackCount == 0; }, 120));
    EXPECT_EQ(FarmSaves::TableCount(StackType::milk).value_or(-1), 0);
    // Nothing left to carry: it rests.
    ASSERT_TRUE(StepUntil(
        [&] { return !h->PickStack && Flat(h->transform().position(), h->restPoint->position()) < 0.5f; },
        30));
}

TEST_F(ProductDeliveryTest, DecidesOnceASecondForTheFullestTableAndKeepsAStartedOne) {
    ProductDeliveryHelper* h = Sales(2);
    const engine::Vector3 at = h->transform().position();
    // The tables stand some 22 units or more from the helper, 4 apart, so it has a real walk
    // ahead. The first two hold 2 eggs each and the third none, which sets up the tie.
    StackHandler* a = Table(ItemType::chickenEgg, 2, at + engine::Vector3{-20, 0, 10});
    StackHandler* b = Table(ItemType::chickenEgg, 2, at + engine::Vector3{-20, 0, 14});
    StackHandler* c = Table(ItemType::chickenEgg, 0, at + engine::Vector3{-20, 0, 18});
    h->pickStacks = {a, b, c};
    h->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(h->PickStack.get(), a);  // a tie: the first listed
    EXPECT_EQ(h->GetComponent<StackHandler>()->storingType, ItemType::chickenEgg);
    Frames(1);
    EXPECT_FLOAT_EQ(h->Anim->GetFloat("speed"), 1);  // walking
    EXPECT_FLOAT_EQ(h->Anim->GetFloat("actionIndex"), 0);

    // One decision a second of level time.
    float stamp = h->PerformanceOptimizer;
    EXPECT_NEAR(stamp - Now(), 1, 0.02f);
    int decisions = 0;
    for (int i = 0; i < 3 * 60; ++i) {
        Frames(1);
        if (h->PerformanceOptimizer != stamp) {
            EXPECT_NEAR(h->PerformanceOptimizer - stamp, 1, 0.02f);
            stamp = h->PerformanceOptimizer;
            ++decisions;
        }
    }
    EXPECT_EQ(decisions, 3);

    // A started table that still holds goods is kept though another is fuller.
    Fill(*b, ItemType::chickenEgg, 5);
    Seconds(1.5);
    EXPECT_EQ(h->PickStack.get(), a);
    Empty(*a);
    // A little over one decision interval, so the empty table has been noticed whatever moment it
    // was cleared at.
    Seconds(1.05);
    EXPECT_EQ(h->PickStack.get(), b);

    // Every table empty: it walks to rest and looks again 5 s later, not 1 s later.
    Empty(*b);
    ASSERT_TRUE(StepUntil([&] { return !h->PickStack; }, 1.1));
    // Taken on the frame the helper gives up its table; the 5 second rest is measured from here.
    const float rested = Now();
    EXPECT_NEAR(h->PerformanceOptimizer - rested, 5, 0.02f);
    EXPECT_TRUE(h->GetComponent<engine::NavMeshAgent>()->hasPath());
    EXPECT_LT(Flat(h->GetComponent<engine::NavMeshAgent>()->destination(), h->restPoint->position()), 0.2f);
    // Goods appear early in the rest. After 4.8 seconds they must still be ignored, and the half
    // second that follows takes in the 5 second mark, where the new table is chosen.
    Fill(*c, ItemType::chickenEgg, 1);
    Seconds(4.8);
    EXPECT_FALSE(h->PickStack);
    ASSERT_TRUE(StepUntil([&] { return h->PickStack.get() == c; }, 0.5));
    EXPECT_NEAR(Now() - rested, 5, 0.05f);
    // Standing at a table nobody loads it from, its animator says it stands.
    ASSERT_TRUE(StepUntil([&] { return !h->GetComponent<engine::NavMeshAgent>()->hasPath(); }, 15));
    Frames(1);
    EXPECT_FLOAT_EQ(h->Anim->GetFloat("speed"), 0);
}

TEST_F(ProductDeliveryTest, TimedHireEndsAfterTheLoadIsDeliveredAndAtTheRestPoint) {
    // The unlocked area, the tutorial flag, the hire flag and an end 300 seconds ahead are all
    // stored before the tabs are refreshed, because it is that refresh which brings the helper in.
    save->setAreaUnlockStatue(mapArea::chickenArea1);
    save->set_ChickenEggTutorialPlayed(1);
    PrefManager::set_SalesHelper2TempHired(1);
    SetEnd(HelpersHiringInAppWindow::kEndTimeKey2, 300);
    reg->CheckTabsStatus();  // the tab brings the temporary helper into the farm
    ProductDeliveryHelper* h = Sales(2);
    ASSERT_TRUE(h->gameObject().activeSelf());
    UpgradeTab* tab = reg->sellingHelper2Tab.get();
    EXPECT_FALSE(tab->dummyHelper->activeSelf());
    EXPECT_FALSE(reg->sellingHelper2Zone->activeSelf());

    // Carrying when the hire ends: it delivers first.
    StackHandler* own = h->GetComponent<StackHandler>();
    // Put straight into its hands, so the load does not depend on a trip to a table. The end is
    // then moved into the past while the eggs are still carried.
    Fill(*own, ItemType::chickenEgg, 3);
    Seconds(0.5);
    SetEnd(HelpersHiringInAppWindow::kEndTimeKey2, -1);
    ASSERT_TRUE(StepUntil([&] { return own->stackCount == 0; }, 60));
    // Shows that the eggs were handed over at the counter. Being still active with its flag at 1
    // shows that an expired hire does not cut a delivery short.
    EXPECT_LT(Flat(h->transform().position(), h->dropPoint->position()), 4.0f);  // in the counter's zone
    EXPECT_TRUE(h->gameObject().activeSelf());
    EXPECT_EQ(PrefManager::SalesHelper2TempHired(), 1);

    // It leaves only standing at its rest point, with no path left; the flag is cleared then.
    bool walkedHome = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (h->gameObject().activeSelf() && h->GetComponent<engine::NavMeshAgent>()->hasPath()) {
                walkedHome = true;
                EXPECT_EQ(PrefManager::SalesHelper2TempHired(), 1);
            }
            return !h->gameObject().activeSelf();
        },
        60));
    EXPECT_TRUE(walkedHome);
    EXPECT_LT(Flat(h->transform().position(), h->restPoint->position()), 0.2f);
    EXPECT_EQ(PrefManager::SalesHelper2TempHired(), 0);
    EXPECT_TRUE(h->restPoint->gameObject().activeSelf());
    // Its tab offers it again, priced, with the waiting dummy; the floor zone is back.
    EXPECT_TRUE(tab->gameObject().activeSelf());
    // The hire is over for the tab as well: it is back in its hire state with a price, so the
    // helper can be taken on again.
    EXPECT_EQ(tab->currentState, UpgradeTab::states::hire);
    EXPECT_GT(tab->buyPrice, 0);
    EXPECT_TRUE(tab->dummyHelper->activeSelf());
    EXPECT_TRUE(reg->sellingHelper2Zone->activeSelf());
}

TEST_F(ProductDeliveryTest, TheStoredEndDecidesWhetherATemporaryHelperStays) {
    struct Case {
        const char* what;
        int flag;
        const char* text;  // nullptr: the end is written seconds from now
        double seconds;
        bool stays;
    };
    // The flag is looked at before the end time: the last case has an end 5 seconds in the past
    // but a flag of 0, and the helper stays. With the flag at 1, only an end that can be read and
    // lies ahead keeps it.
    const Case cases[] = {
        {"running", 1, nullptr, 300, true},        {"ended", 1, nullptr, -5, false},
        {"unreadable", 1, "not a time", 0, false}, {"missing", 1, "", 0, false},
        {"permanent hire", 0, nullptr, -5, true},
    };
    // One helper goes through all the cases in turn. After "running" it is still active, so
    // "ended" shows that a working helper notices the changed end; the next two cases switch it on
    // afresh after it has left.
    ProductDeliveryHelper* h = Sales(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrefManager::set_SalesHelper3TempHired(c.flag);
        if (c.text)
            engine::PlayerPrefs::SetString(HelpersHiringInAppWindow::kEndTimeKey3, c.text);
        else
            SetEnd(HelpersHiringInAppWindow::kEndTimeKey3, c.seconds);
        h->gameObject().SetActive(true);
        Seconds(3);
        EXPECT_EQ(h->gameObject().activeSelf(), c.stays);
        // A helper that stays keeps its flag, 1 for the running hire and 0 for the permanent one;
        // a helper that leaves must have it cleared to 0.
        EXPECT_EQ(PrefManager::SalesHelper3TempHired(), c.stays ? c.flag : 0);
    }
    EXPECT_TRUE(Logged("not a time"));
}

TEST_F(ProductDeliveryTest, CheeseSupplierTakesCamelMilkToTheCheeseMakerByTheCounterOrders) {
    auto* h = dynamic_cast<ProductDeliveyHelperCheeseSupplier*>(Sales(1));
    ASSERT_NE(h, nullptr);
    h->gameObject().SetActive(true);
    // One frame with the component enabled lets it start up before it is disabled. From then on
    // HandleDrop runs just when the test calls it.
    Frames(1);
    h->set_enabled(false);  // the test takes its decisions
    auto* agent = h->GetComponent<engine::NavMeshAgent>();
    StackHandler* own = h->GetComponent<StackHandler>();
    StackHandler* sale = h->milkSellStack.get();
    // The orders asked are the third counter's: it never orders milk itself and has one row, so
    // row 0 alone is set by the test.
    h->CustomerHandler = w().FindPath("SaleCounter3")->GetComponent<CustomerHandler>();
    CustomerHandler* counter = h->CustomerHandler.get();
    ASSERT_TRUE(agent && own && sale && counter);
    // Row 1 must not ask for camel milk, or a case without a milk order in row 0 would still find
    // one.
    ASSERT_NE(counter->GetCurrentOrderType(1), ItemType::milkBottle);

    struct Case {
        const char* what;
        bool cheeseArea;
        ItemType carried;
        int onSale;
        ItemType order;
        bool toCheese;
    };
    // The load goes to the cheese maker if the machine's area is open, camel milk is carried, and
    // either more than 20 bottles are on sale or no order asks for them. 21 bottles go there
    // despite an order; at 20 the order decides. The locked case has to come first, since the area
    // stays unlocked once a later case opens it.
    const Case cases[] = {
        {"machine locked", false, ItemType::milkBottle, 21, ItemType::none, false},
        {"plenty, even with a milk order", true, ItemType::milkBottle, 21, ItemType::milkBottle, true},
        {"20 with a milk order", true, ItemType::milkBottle, 20, ItemType::milkBottle, false},
        {"20 without a milk order", true, ItemType::milkBottle, 20, ItemType::milkGoat, true},
        {"another product", true, ItemType::milkGoat, 21, ItemType::milkCow, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.cheeseArea) save->setAreaUnlockStatue(mapArea::cheeseMachineArea1);
        ASSERT_EQ(save->GetAreaUnlockStatus(mapArea::cheeseMachineArea1), c.cheeseArea ? 1 : 0);
        Empty(*own);
        Fill(*own, c.carried, 2);
        Empty(*sale);
        Fill(*sale, ItemType::milkBottle, c.onSale);
        counter->ForceGenerateOrder(3, c.order);
        ASSERT_EQ(counter->GetCurrentOrderType(0), c.order);
        // Drops the path left by the case before, so the path found below was set by this
        // HandleDrop call.
        agent->ResetPath();
        h->HandleDrop();
        const engine::Vector3 goal =
            c.toCheese ? h->cheeseRawMatDropPoint->position() : h->dropPoint->position();
        ASSERT_TRUE(agent->hasPath());
        EXPECT_LT(Flat(agent->destination(), goal), 0.2f);
        // The pose for walking with goods; walking with empty hands uses 0.
        EXPECT_FLOAT_EQ(h->Anim->GetFloat("actionIndex"), 0.25f);
        // While it walks, nothing changes.
        h->HandleDrop();
        EXPECT_LT(Flat(agent->destination(), goal), 0.2f);
    }
}

TEST_F(ProductDeliveryTest, DeliveryHelperWithoutTablesOrDropPointRestsAndLogsOnce) {
    // Each helper lacks one thing: the second has no tables but keeps its drop point, the third
    // has tables but nowhere to deliver. Either gap alone must send it to rest.
    for (int n : {2, 3}) {
        SCOPED_TRACE(n);
        ProductDeliveryHelper* h = Sales(n);
        if (n == 2)
            h->pickStacks.clear();
        else
            h->dropPoint.reset();
        // Moved 3 units away, so reaching the rest point takes a walk and is not true from the
        // start.
        h->transform().set_position(h->restPoint->position() + engine::Vector3{3, 0, 0});
        h->gameObject().SetActive(true);
        Seconds(4);
        EXPECT_LT(Flat(h->transform().position(), h->restPoint->position()), 0.2f);
    }
    // One line from each of the two helpers. Four seconds passed for each, so a message repeated
    // at every decision would push the count above 2.
    EXPECT_EQ(LogCount("has no tables, drop point or stack"), 2);
}

}  // namespace
