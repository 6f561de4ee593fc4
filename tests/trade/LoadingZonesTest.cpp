/*
 * Moves items and coins through the trade zones by placing a carrier inside one and stepping time.
 * What leaves the carrier's stack must turn up on the counter, in the wagon or in the saved coins.
 * Zones notice a carrier in physics steps, so each move needs at least one step before its result
 * can be read. Wagon counts reach the saved record only when the train zone stalls or the player
 * leaves it, so the tests read stacks and records separately.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "core/UIParticle.h"
#include "engine/audio/Audio.h"
#include "farm/FarmSaves.h"
#include "tests/trade/TradeTestWorld.h"
#include "trade/CoinPicker.h"
#include "trade/ItemRemoverAll.h"
#include "trade/OrderSeller.h"

namespace {

class Helper : public engine::Component {};  // found by class name, as the helpers' own

class LoadingZonesTest : public trade_test::TradeTestWorld {
  protected:
    void SetUp() override {
        TradeTestWorld::SetUp();
        Boot();
    }
    // A carrier moved by its transform, with a one-column stack.
    StackHandler* Visitor(bool helper) {
        engine::GameObject* go = w().CreateGameObject("Visitor");
        go->transform().set_position(Away());
        // Kinematic, so gravity does not pull the visitor from the spot where a test puts it.
        go->AddComponent<engine::Rigidbody>()->isKinematic = true;
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->size = {0.5f, 1, 0.5f};
        box->center = {0, 0.5f, 0};
        if (helper) go->AddComponent<Helper>();
        engine::GameObject* col = w().CreateGameObject("VisitorColumn", &go->transform());
        auto* s = go->AddComponent<StackHandler>();
        s->stackList.push_back({&col->transform(), {}});
        s->maxPickAmount = 10;
        return s;
    }
    std::vector<ItemType> Kinds(const StackHandler& s) {
        std::vector<ItemType> out;
        for (const auto& col : s.stackList)
            for (const auto& item : col.objStack) out.push_back(item->itemtype);
        return out;
    }
    // Gives null when no wagon of the order seller has that type.
    StackHandler* Wagon(StackType kind) {
        for (const auto& ref : w().FindObjectOfType<OrderSeller>()->stackHandlerRefs)
            if (ref->stackType == kind) return ref.get();
        return nullptr;
    }
    // The train table count as the device record holds it.
    int StoredTrainTable(const char* member) {
        // Parsing is told not to throw: text that is missing or broken gives a value that is no
        // object, and the result is -1, as for an absent member. A stored 0 therefore stays
        // distinct from nothing stored.
        auto j = nlohmann::json::parse(engine::PlayerPrefs::GetString("gameValueData"), nullptr, false);
        return j.is_object() ? j.value(member, -1) : -1;
    }
};

TEST_F(LoadingZonesTest, EggCounterTakesTheEggsUnderTheMilkOneATenthApartAndReentryMovesAtOnce) {
    Fill(*playerStack, 2, ItemType::chickenEgg);
    Fill(*playerStack, 1, ItemType::milkBottle);  // on top of the first column's egg
    StackHandler* eggs = SaleStack(*second, ItemType::chickenEgg);
    const int before = eggs->stackCount;
    PutPlayer(PointOf("SaleCounter2/RemoverZone"));
    std::vector<double> times;
    // Watches 40 frames and notes the time whenever the count changes. Two entries for two eggs
    // show that they left in different frames.
    for (int seen = playerStack->stackCount, f = 0; f < 40; ++f) {
        Frames(1);
        if (playerStack->stackCount != seen) {
            seen = playerStack->stackCount;
            times.push_back(w().time());
        }
    }
    ASSERT_EQ(times.size(), 2u);
    EXPECT_GE(times[1] - times[0], 0.099);
    // The player may give from below: both eggs are gone although a milk bottle lay on top of one
    // of them.
    EXPECT_EQ(Kinds(*playerStack), std::vector<ItemType>{ItemType::milkBottle});
    EXPECT_EQ(eggs->stackCount, before + 2);
    EXPECT_EQ(Counted(), 2);

    // Out and back in: the next egg moves on the first physics steps inside, not a tenth later.
    Fill(*playerStack, 1, ItemType::chickenEgg);
    PutPlayer(Away());
    // The zone has to see the player outside for one step, or the return would not count as a new
    // entry.
    OneFixedStep();
    PutPlayer(PointOf("SaleCounter2/RemoverZone"));
    // The milk and the new egg make two, so the loop ends when the egg leaves. The 0.2 s cap makes
    // a zone that takes nothing fail the check below instead of hanging the test.
    const double back = w().time();
    while (playerStack->stackCount == 2 && w().time() - back < 0.2) OneFixedStep();
    EXPECT_LT(w().time() - back, 0.05);
    EXPECT_EQ(eggs->stackCount, before + 3);
}

TEST_F(LoadingZonesTest, HelperGivesOnlyATopItemOfTheCounterAndNothingFromBelow) {
    StackHandler* helper = Visitor(true);
    Fill(*helper, 1, ItemType::chickenEgg);
    // The visitor has a single column, so the bottle covers the egg and the egg counter gets
    // nothing.
    Fill(*helper, 1, ItemType::milkBottle);
    helper->transform().set_position(PointOf("SaleCounter2/RemoverZone"));
    Seconds(0.5);
    EXPECT_EQ(helper->stackCount, 2);
    EXPECT_EQ(Counted(), 0);

    helper->transform().set_position(PointOf("SaleCounter1/RemoverZone"));  // the milk counter
    Seconds(0.5);
    // The bottle was on top and is taken; the egg is now on top but does not belong to this
    // counter, so it stays.
    EXPECT_EQ(Kinds(*helper), std::vector<ItemType>{ItemType::chickenEgg});
    EXPECT_EQ(Counted(), 1);
}

TEST_F(LoadingZonesTest, TrainZoneMovesOneItemAStepAndWritesTheWagonsOnlyWhenItStalls) {
    auto* seller = w().FindObjectOfType<OrderSeller>();
    StackHandler* milk = Wagon(StackType::train);
    ASSERT_NE(milk, nullptr);
    milk->maxPickAmount = 2;
    Wagon(StackType::trainGoat)->maxPickAmount = 1;  // an order still open: the train waits
    Fill(*playerStack, 3, ItemType::milkBottle);
    PutPlayer(PointOf("TrainLoadingZone"));
    int64_t steps = w().fixedStepCount();
    while (milk->stackCount < 2) {
        const int had = playerStack->stackCount;
        Frames(1);
        // One frame may hold several physics steps or none, so the loss is compared with the steps
        // that really ran.
        EXPECT_LE(had - playerStack->stackCount, w().fixedStepCount() - steps);
        steps = w().fixedStepCount();
        // Once the wagon is full, the same frame may already have run the stalled step that saves,
        // so the pending count is no longer checked here.
        if (milk->stackCount == 2) break;
        EXPECT_EQ(seller->PendingCount(ItemType::milkBottle), milk->stackCount);  // not written yet
    }
    OneFixedStep();  // the full wagon stalls the zone: it saves
    EXPECT_EQ(seller->PendingCount(ItemType::milkBottle), 0);
    EXPECT_EQ(StoredTrainTable("trainTable"), 2);
    // Three bottles met room for two, so one stays with the player.
    EXPECT_EQ(playerStack->stackCount, 1);
    EXPECT_EQ(Counted(), 2);
}

TEST_F(LoadingZonesTest, TrainZoneSendsThePoppedItemToItsOwnWagonAndLeavingSavesOnlyWagonsThatMoved) {
    StackHandler* milk = Wagon(StackType::train);
    StackHandler* eggs = Wagon(StackType::trainChickenEgg);
    StackHandler* goat = Wagon(StackType::trainGoat);
    // Equal room in both wagons means that only the kind of the popped item decides where it goes.
    milk->maxPickAmount = eggs->maxPickAmount = 5;  // room in both, the train stays
    goat->stackCount = 5;                         // not from this visit: leaving must not write it
    Fill(*playerStack, 1, ItemType::milkBottle);  // column 0
    Fill(*playerStack, 1, ItemType::egg);         // column 1: the top a pop gives
    PutPlayer(PointOf("TrainLoadingZone"));
    while (playerStack->stackCount > 0) OneFixedStep();
    EXPECT_EQ(Kinds(*eggs), std::vector<ItemType>{ItemType::egg});
    EXPECT_EQ(Kinds(*milk), std::vector<ItemType>{ItemType::milkBottle});
    PutPlayer(Away());
    Seconds(0.1);
    EXPECT_EQ(StoredTrainTable("trainTable"), 1);
    EXPECT_EQ(StoredTrainTable("trainTableChickenEgg"), 1);
    // If leaving wrote every wagon, the 5 set by hand would show up here; the -1 keeps a missing
    // record apart from a stored 0.
    EXPECT_EQ(FarmSaves::TableCount(StackType::trainGoat).value_or(-1), 0);
}

TEST_F(LoadingZonesTest, WalkingOntoAPileBanksItsCoinsOnceAndARestartShowsItEmpty) {
    StackHandler* pile = Find("SaleCounter1/CoinPile/Coins")->GetComponent<StackHandler>();
    auto* burst = Find("SaleCounter1/CoinPile/CoinBurst")->GetComponent<UIParticle>();
    // The journal keeps earlier sounds, so this is a running total: 0 after the empty visit, 1
    // after the full one.
    auto collectSounds = [this] {
        int n = 0;
        for (const auto& r : w().System<engine::Audio>().journal()) n += r.clip == "coinCollect" ? 1 : 0;
        return n;
    };
    const int coins = save->coin();

    // Empty: nothing at all.
    PutPlayer(PointOf("SaleCounter1/CoinPile"));
    Seconds(0.2);
    EXPECT_EQ(save->coin(), coins);
    EXPECT_EQ(collectSounds(), 0);
    EXPECT_EQ(burst->playCount, 0);
    // Stepping off makes the next visit a fresh entry, and the pile is filled while nobody stands
    // on it.
    PutPlayer(Away());
    Seconds(0.1);

    pile->saveBefore(350);
    pile->pushObj(350);
    PutPlayer(PointOf("SaleCounter1/CoinPile"));
    Seconds(0.2);
    // 0.2 s covers several physics steps on the pile, yet the 350 must be added once only.
    EXPECT_EQ(save->coin(), coins + 350);
    EXPECT_EQ(burst->rateOverTime, 200);
    EXPECT_EQ(burst->playCount, 1);
    EXPECT_EQ(collectSounds(), 1);
    EXPECT_EQ(pile->stackCount, 0);

    Restart();
    EXPECT_EQ(save->coin(), coins + 350);
    // Looked up anew, because the pointer taken before Restart belongs to the earlier world.
    EXPECT_EQ(Find("SaleCounter1/CoinPile/Coins")->GetComponent<StackHandler>()->stackCount, 0);
}

}  // namespace
