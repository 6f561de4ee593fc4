/*
 * Places carriers in trigger zones and checks what passes between their stacks and the zone's. A
 * test fills stacks, moves a visitor into the zone, lets frames run and compares the counts on
 * both sides. The picker zones give items to the visitor, the taker and the drop points pull from
 * it, and the dustbin empties it. Since many zones share one spot, tests that loop over cases lead
 * the visitor away and switch the old zone off before the next case starts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "farm/DisposeStuff.h"
#include "farm/EggRemover.h"
#include "farm/FarmSaves.h"
#include "farm/ItemPicker.h"
#include "farm/ItemRemover.h"
#include "farm/StackTaker.h"
#include "farm/stackPicker.h"
#include "tests/farm/ZoneTestWorld.h"

namespace {

class DatesHelper : public engine::Component {};  // found by class name, as the helpers' own
class Helper : public engine::Component {};

class StackTransferZonesTest : public farm_test::ZoneTestWorld {
  protected:
    void SetUp() override {
        ZoneTestWorld::SetUp();
        playerStack->maxPickAmount = 2;  // the player has room for 4
    }
    // A milk table with n bottles and its picker zone at the spot; its saved count is n.
    stackPicker* MilkTable(int n, ItemType kind = ItemType::milkBottle) {
        table = MakeStack("MilkTable", 1, StackType::milk);
        table->transform().set_position(kSpot);
        Fill(*table, n, kind);
        FarmSaves::SetTableCount(StackType::milk, n);
        auto* picker = MakeZone<stackPicker>("MilkPicker");
        picker->stackType = kind;
        picker->pickerStack = table;
        return picker;
    }
    // -1 stands for no saved value, so it cannot be mistaken for a real count.
    int SavedMilk() { return FarmSaves::TableCount(StackType::milk).value_or(-1); }
    StackHandler* table = nullptr;
};

TEST_F(StackTransferZonesTest, TablePicksOneItemATenthApartWhileStandingStillAndSavesOncePerRun) {
    MilkTable(10);
    PutPlayer(kSpot);
    std::vector<double> times;
    int seen = 0;
    std::vector<int> savedDuringRun;
    // Sixty frames are one second, ample for the four picks that fit, 0.1 s apart.
    for (int f = 0; f < 60; ++f) {
        Frames(1);
        if (playerStack->stackCount != seen) {
            seen = playerStack->stackCount;
            times.push_back(w().time());
            savedDuringRun.push_back(SavedMilk());
        }
    }
    ASSERT_EQ(times.size(), 4u);
    EXPECT_EQ(playerStack->stackCount, 4);
    for (size_t i = 1; i < times.size(); ++i) {
        // Picks are seen at frame ends: 0.1 s is six frames, and the upper limit of 0.14 s leaves
        // room for eight.
        EXPECT_GE(times[i] - times[i - 1], 0.099);
        EXPECT_LE(times[i] - times[i - 1], 0.14);
    }
    // Written once, when the player was full, not per bottle.
    EXPECT_EQ(savedDuringRun[0], 10);
    // The third pick still finds 10 saved. The fourth sample is left out because that pick fills
    // the player and ends the run, after which 10 - 4 = 6 is stored.
    EXPECT_EQ(savedDuringRun[2], 10);
    EXPECT_EQ(SavedMilk(), 6);
    EXPECT_EQ(table->stackCount, 6);
}

TEST_F(StackTransferZonesTest, TouchingTheJoystickPausesAndLeavingSavesTheCount) {
    MilkTable(10);
    engine::Input::Get().SetStick({0, 0}, true);  // finger down, no deflection
    Frames(1);                                    // the joystick shows its background
    PutPlayer(kSpot);
    // Time enough for several picks, so a count of 0 is due to the finger on the stick.
    Seconds(0.5);
    EXPECT_EQ(playerStack->stackCount, 0);
    engine::Input::Get().ReleaseStick();
    while (playerStack->stackCount < 2) Frames(1);
    // Two bottles are picked and two more would fit, so the run is still open and 10 stays saved;
    // leaving closes it and stores 8.
    EXPECT_EQ(SavedMilk(), 10);
    PutPlayer(kAway);
    Seconds(0.1);
    EXPECT_EQ(playerStack->stackCount, 2);
    EXPECT_EQ(SavedMilk(), 8);
}

TEST_F(StackTransferZonesTest, PickerServesOnlyMatchingAndAllowedVisitors) {
    struct Case {
        const char* what;
        bool onlyForHelper;
        bool useHelper;  // a stand-in carrier instead of the player
        ItemType visitorKind;
        const char* component;  // carried by the stand-in, or nullptr
    };
    const Case cases[] = {
        {"helper-only table, player", true, false, ItemType::none, nullptr},
        {"wheat table, corn-only visitor", false, true, ItemType::corn, nullptr},
        {"wheat table, date helper", false, true, ItemType::none, "DatesHelper"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stackPicker* picker = MilkTable(5, ItemType::wheat);
        picker->onlyForHelper = c.onlyForHelper;
        StackHandler* visitor = playerStack;
        if (c.useHelper) {
            engine::GameObject* go = MakeVisitor("Visitor");
            visitor = go->AddComponent<StackHandler>();
            visitor->stackList.push_back({&go->transform(), {}});
            visitor->storingType = c.visitorKind;
            // The text in the case works as a switch: non-null adds DatesHelper, whatever it says.
            if (c.component) go->AddComponent<DatesHelper>();
            go->transform().set_position(kSpot);
        } else {
            PutPlayer(kSpot);
        }
        Seconds(1);
        EXPECT_EQ(visitor->stackCount, 0);
        EXPECT_EQ(table->stackCount, 5);
        if (c.useHelper)
            visitor->gameObject().transform().set_position(kAway);
        else
            PutPlayer(kAway);
        picker->gameObject().SetActive(false);
        Frames(2);
    }
}

TEST_F(StackTransferZonesTest, ItemPickerTakesTheFirstVisibleObjectsUpToRoomAndStopsWhenTheTableIsDry) {
    struct Case {
        int tableItems, carried, expectTaken;
    };
    // room = 2 x 2 - carried; 5 visible objects lie in the zone.
    for (const Case c : {Case{5, 1, 3}, Case{2, 0, 2}}) {
        SCOPED_TRACE(c.tableItems);
        // The first case leaves the player with four items, which would take up the second case's
        // room.
        playerStack->ClearStack();
        Fill(*playerStack, c.carried, ItemType::egg);
        table = MakeStack("Tray", 1);
        Fill(*table, c.tableItems, ItemType::egg);
        auto* picker = MakeZone<ItemPicker>("Tray");
        picker->pickerStack = table;
        std::vector<engine::GameObject*> lying;
        // Five objects exceed both limits: with 1 carried there is room for 3 of the table's 5,
        // and with 0 carried there is room for 4 but the table holds 2.
        for (int i = 0; i < 5; ++i) {
            lying.push_back(w().CreateGameObject("Lying" + std::to_string(i)));
            picker->itemToPick.push_back(lying.back());
        }
        PutPlayer(kSpot);
        Frames(3);
        EXPECT_EQ(playerStack->stackCount, c.carried + c.expectTaken);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(lying[static_cast<size_t>(i)]->activeSelf(), i >= c.expectTaken) << i;
        EXPECT_EQ(table->stackCount, c.tableItems - c.expectTaken);
        // The second case takes the table down to 0 with room left on the player, so the picker
        // must stop before it pops an empty table.
        EXPECT_FALSE(Logged("nothing to pop"));
        PutPlayer(kAway);
        Frames(3);
        picker->gameObject().SetActive(false);
    }
}

TEST_F(StackTransferZonesTest, TakerPullsFromCarriersWithAStackAndIgnoresOthers) {
    table = MakeStack("Counter", 1);
    auto* taker = MakeZone<StackTaker>("Counter");
    taker->pickerStack = table;
    MakeVisitor("NoStack", kSpot);
    Seconds(1);
    EXPECT_EQ(table->stackCount, 0);
    Fill(*playerStack, 3);
    PutPlayer(kSpot);
    // Pulls 0.5 s apart over 1.1 s come to two, or three if the first falls on entry, hence the
    // range below.
    Seconds(1.1);  // one pull per 0.5 s
    // What left the player must be on the counter: nothing is lost or doubled.
    EXPECT_EQ(playerStack->stackCount, 0 + 3 - table->stackCount);
    EXPECT_GE(table->stackCount, 2);
    EXPECT_LE(table->stackCount, 3);
}

TEST_F(StackTransferZonesTest, DustbinEmptiesAStillPlayerAtOnceAndAHelperAfterFourSeconds) {
    auto* bin = hub->playerStackController.get() ? engine::FindObjectOfType<DisposeStuff>() : nullptr;
    ASSERT_NE(bin, nullptr);
    int raised = 0;
    bin->onDisposeStuf.Add([&raised] { ++raised; });
    const engine::Vector3 at = bin->transform().position();
    Fill(*playerStack, 3);
    // A deflected stick counts as walking, and the bin waits for the player to stand still.
    engine::Input::Get().SetStick({1, 0});
    PutPlayer(at);
    Seconds(0.3);
    EXPECT_EQ(playerStack->stackCount, 3);
    auto cratesShown = [this] {
        int n = 0;
        for (const auto& c : playerStack->crates) n += c->activeSelf() ? 1 : 0;
        return n;
    };
    // Without crates on show here, the later check for 0 would prove nothing.
    ASSERT_GT(cratesShown(), 0);
    engine::Input::Get().ReleaseStick();
    Frames(1);
    OneFixedStep();
    EXPECT_EQ(playerStack->stackCount, 0);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(cratesShown(), 0);  // the scene's listener refreshes the crates
    PutPlayer(kAway);

    engine::GameObject* helper = MakeVisitor("HelperCarrier");
    helper->layer = engine::LayerMask::NameToLayer("helper");
    auto* load = helper->AddComponent<StackHandler>();
    load->stackList.push_back({&helper->transform(), {}});
    Fill(*load, 2);
    helper->transform().set_position(at);
    // 3.8 s and 4.2 s bracket the four seconds. Both items go in one disposal, so the event count
    // rises by one, from 1 to 2.
    Seconds(3.8);
    EXPECT_EQ(load->stackCount, 2);
    Seconds(0.4);
    EXPECT_EQ(load->stackCount, 0);
    EXPECT_EQ(raised, 2);
}

TEST_F(StackTransferZonesTest, DropPointsTakeOnlyWhatTheirModeAllows) {
    // Column 0: corn, wheat; column 1: corn, wheat (wheat on top of corn).
    auto carry = [this] {
        playerStack->ClearStack();
        // Pushes go to the columns in turn, which puts the corn at the bottom, so the zone has to
        // take items from beneath others.
        for (ItemType t : {ItemType::corn, ItemType::corn, ItemType::wheat, ItemType::wheat})
            playerStack->pushObj(Item(t), 0, true, false, false);
    };
    struct Case {
        const char* what;
        bool playerMode;
        int left;
    };
    for (const Case c : {Case{"player mode", true, 4}, Case{"filtered", false, 2}}) {
        SCOPED_TRACE(c.what);
        carry();
        StackHandler* drop = MakeStack("CornDrop", 1, StackType::general, 0,
                                       [](StackHandler& s) { s.storingType = ItemType::corn; });
        auto* remover = MakeZone<ItemRemover>("CornDrop");
        remover->dropStack = drop;
        remover->isplayer = c.playerMode;
        PutPlayer(kSpot);
        Frames(3);
        // Player mode takes nothing, although the corn matches; filtered mode takes both corn and
        // leaves 4 - 2 = 2.
        EXPECT_EQ(playerStack->stackCount, c.left);
        EXPECT_EQ(drop->stackCount, 4 - c.left);
        EXPECT_FALSE(playerStack->ContainsItemType(ItemType::corn) && !c.playerMode);
        if (!c.playerMode) {  // re-dealt: one wheat per column
            EXPECT_EQ(Column(*playerStack, 0).size(), 1u);
            EXPECT_EQ(Column(*playerStack, 1).size(), 1u);
        }
        PutPlayer(kAway);
        Frames(2);
        remover->gameObject().SetActive(false);
    }

    playerStack->ClearStack();
    Fill(*playerStack, 2, ItemType::egg);
    StackHandler* eggs = MakeStack("EggDrop", 1, StackType::general, 0,
                                   [](StackHandler& s) { s.storingType = ItemType::egg; });
    // The kinds match and the zone keeps its initial settings, yet nothing moves.
    MakeZone<EggRemover>("EggDrop")->dropStack = eggs;
    PutPlayer(kSpot);
    Frames(3);
    EXPECT_EQ(playerStack->stackCount, 2);
    EXPECT_EQ(eggs->stackCount, 0);
}

}  // namespace
