/*
 * Checks what pushes and pops do to a stack's columns and count, and what follows from the count
 * elsewhere, such as saved numbers, crates, a popup or an offer pad. The tests build stacks with
 * MakeStack, whose callback sets fields such as the save key before the stack restores itself, and
 * take items from Item. A push names a delay, so a test either looks at once or lets world time
 * run before it counts. Stacks with placeholders keep a bare count instead of the pushed items and
 * hand out fresh ones on a pop.
 */
#include <gtest/gtest.h>

#include "core/GameWindow.h"
#include "core/UIManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "farm/ResourcesBooster.h"
#include "tests/farm/FarmTestWorld.h"

using Assets::Brimvale::Scripts::UI::GameWindow;
using farm_test::FarmTestWorld;
using V = std::vector<gameItem*>;

namespace {

class StackHandlerTest : public FarmTestWorld {};

// The farm with its interface: the HUD shows the player's stack.
class PlayerStackHudTest : public FarmTestWorld {
  protected:
    // The flag is set before the base builds the farm, since the HUD window looked up afterwards
    // must exist by then.
    void SetUp() override {
        withInterface = true;
        FarmTestWorld::SetUp();
        hud = hub->uiManager->GetWindow<GameWindow>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use hud
        // unchecked.
        ASSERT_NE(hud, nullptr);
    }
    GameWindow* hud = nullptr;
};

bool RendererOn(gameItem* item) {
    return item->gameObject().GetComponentInChildren<engine::MeshRenderer>(true)->enabled();
}

}  // namespace

TEST_F(StackHandlerTest, TwoColumnsDealPushesAlternatelyPopInReverseAndRePlaceInOrder) {
    StackHandler* s = MakeStack("Table", 2);
    gameItem *a = Item(), *b = Item(), *c = Item(), *d = Item();
    for (gameItem* i : {a, b, c, d}) s->pushObj(i, 0, false, false, false);
    EXPECT_EQ(Column(*s, 0), (V{a, c}));
    EXPECT_EQ(Column(*s, 1), (V{b, d}));
    EXPECT_EQ(s->stackCount, 4);
    Seconds(1);  // the jumps land on their slots
    EXPECT_EQ(&d->transform().parent()->gameObject(), &s->stackList[1].container->gameObject());
    // d and c are second in their columns, one item height of 0.2 above the bottom slot.
    EXPECT_NEAR(d->transform().localPosition().y, 0.2f, 1e-4f);
    EXPECT_NEAR(c->transform().localPosition().y, 0.2f, 1e-4f);

    // The result equals reading the columns one after the other, a, c, b, d, and dealing them out
    // again in turn: a and b land in column 0, c and d in column 1. So b changes its parent.
    s->RecalculateAllStackItemPositions();
    EXPECT_EQ(Column(*s, 0), (V{a, b}));
    EXPECT_EQ(Column(*s, 1), (V{c, d}));
    EXPECT_NEAR(b->transform().localPosition().y, 0.2f, 1e-4f);
    EXPECT_EQ(b->transform().parent(), s->stackList[0].container.get());

    StackHandler* t = MakeStack("Table2", 2);
    for (gameItem* i : {a, b, c, d}) t->pushObj(i, 0, true, false, false);
    std::vector<gameItem*> popped;
    while (t->canPick()) popped.push_back(t->popObj());
    // Pops undo the deal: d from column 1, c from column 0, then b and a.
    EXPECT_EQ(popped, (V{d, c, b, a}));
    EXPECT_EQ(t->stackCount, 0);
    EXPECT_EQ(a->transform().parent(), nullptr);
}

TEST_F(StackHandlerTest, DelayedPushesLandFiftyMillisecondsApartAndTheTableCountFollows) {
    StackHandler* s = MakeStack("MilkTable", 1, StackType::milk);
    const double t0 = w().time();
    // The second argument counts waiting steps of 50 ms: 0 lands within the call, 1 after 0.05 s,
    // 2 after 0.10 s.
    for (int k = 0; k < 3; ++k) s->pushObj(Item(), static_cast<float>(k), false, false, false);
    std::vector<double> landed{w().time() - t0};  // the first one does not wait
    EXPECT_EQ(s->stackCount, 1);
    EXPECT_EQ(save->data().gameValueSavedData.milkTable, 1);
    int seen = 1;
    // Twenty frames are a third of a second, over three times the longest wait. A push that does
    // not land ends the loop and trips the size check below instead of hanging the test.
    for (int f = 0; f < 20 && seen < 3; ++f) {
        Frames(1);
        if (s->stackCount > seen) {
            seen = s->stackCount;
            landed.push_back(w().time() - t0);
            EXPECT_EQ(save->data().gameValueSavedData.milkTable, seen);
        }
    }
    ASSERT_EQ(landed.size(), 3u);
    // A landing is noticed at the end of a frame, so it may show up to one frame late but not
    // early.
    const double frame = 1.0 / 60;
    EXPECT_NEAR(landed[1], 0.05, frame + 1e-6);
    EXPECT_GE(landed[1], 0.05 - 1e-6);
    EXPECT_NEAR(landed[2], 0.10, frame + 1e-6);
    EXPECT_GE(landed[2], 0.10 - 1e-6);
}

TEST_F(StackHandlerTest, TrainKindsPlaceAtOnceButTheTwoHumpedTrainWaits) {
    // atOnce is the count right after a push with 2 waiting steps, which would otherwise land
    // after 0.1 s. The milk stack places at once here because trainStack is set; a plain milk
    // table waits.
    struct Case {
        StackType type;
        bool trainStack;
        int atOnce;
    } cases[] = {{StackType::train, false, 1},
                 {StackType::trainGoat, false, 1},
                 {StackType::trainDH, false, 0},
                 {StackType::milk, true, 1},
                 {StackType::general, false, 1}};
    for (const Case& c : cases) {
        StackHandler* s = MakeStack("T", 1, c.type, 0, [&](StackHandler& h) { h.trainStack = c.trainStack; });
        s->pushObj(Item(), 2, false, false, false);
        EXPECT_EQ(s->stackCount, c.atOnce) << static_cast<int>(c.type);
        // Longer than the 0.1 s wait. A count of 1 also shows that an item placed at once is not
        // placed a second time.
        Seconds(0.2);
        EXPECT_EQ(s->stackCount, 1) << static_cast<int>(c.type);
    }
}

TEST_F(PlayerStackHudTest, PlayerCarriesTwiceTheCapacityAndShowsCratesTopRowAndFullMarker) {
    StackHandler* player = hub->playerStackController.get();
    ASSERT_NE(player, nullptr);
    player->maxPickAmount = 3;
    engine::Image* tint = hud->stackingUi->GetComponent<engine::Image>();
    ASSERT_NE(tint, nullptr);
    std::vector<gameItem*> items;
    for (int i = 0; i < 5; ++i) {
        items.push_back(Item());
        player->pushObj(items.back(), 0, false, false, false);
    }
    EXPECT_TRUE(player->canStoreCratesStack());  // room for a sixth
    int crates = 0;
    for (auto& c : player->crates) crates += c->activeSelf() ? 1 : 0;
    // Five items in two columns make three rows, hence three crates; a sixth item completes the
    // third row and adds none.
    EXPECT_EQ(crates, 3);
    // Items are drawn in the top row alone: item 3 tops its column but stands in the second row,
    // so it is hidden.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(RendererOn(items[i]), i == 4) << i;
    EXPECT_FALSE(hud->maxOnStack->activeSelf());
    EXPECT_TRUE(hud->otherNumbers->activeSelf());
    EXPECT_EQ(tint->color, engine::Color(1, 1, 1, 1));

    items.push_back(Item());
    player->pushObj(items.back(), 0, false, false, false);
    EXPECT_FALSE(player->canStoreCratesStack());  // no room for a seventh
    crates = 0;
    for (auto& c : player->crates) crates += c->activeSelf() ? 1 : 0;
    EXPECT_EQ(crates, 3);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(RendererOn(items[i]), i >= 4) << i;
    EXPECT_TRUE(hud->maxOnStack->activeSelf());
    EXPECT_FALSE(hud->otherNumbers->activeSelf());
    EXPECT_EQ(tint->color, engine::Color(1, 0, 0, 1));

    // No doubling outside the player's stack: this one is full at three.
    StackHandler* helper = MakeStack("Helper", 1);
    for (int i = 0; i < 2; ++i) helper->pushObj(Item(), 0, true, false, false);
    EXPECT_TRUE(helper->canStoreCratesStack());
    helper->pushObj(Item(), 0, true, false, false);
    EXPECT_FALSE(helper->canStoreCratesStack());  // no room for a fourth
}

TEST_F(StackHandlerTest, PlaceholderTablePopsHandOutFreshItemsAndHidePlaceholdersFromTheTop) {
    StackHandler* s = MakeStack("SaleTable", 1, StackType::general, 4, [](StackHandler& h) {
        h.storingType = ItemType::milkBottle;
        h.counterPopup = engine::World::current()->CreateGameObject("Popup");
        h.counterPopup->SetActive(false);
    });
    // Seven are counted but four placeholders stand for them; the popup tells of the surplus.
    s->SetTable(7, ItemType::milkBottle);
    EXPECT_EQ(s->stackCount, 7);
    for (auto& p : s->FakeItems) EXPECT_TRUE(p->activeSelf());
    EXPECT_TRUE(s->counterPopup->activeSelf());

    const engine::Vector3 last = s->FakeItems[3]->transform().position();
    std::vector<gameItem*> handed;
    for (int pop = 1; pop <= 4; ++pop) {
        ASSERT_TRUE(s->canPick());
        gameItem* item = s->popObj();
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->gameObject().activeSelf());
        EXPECT_EQ(item->itemtype, ItemType::milkBottle);
        EXPECT_EQ(item->transform().position(), last) << pop;
        for (gameItem* h : handed) EXPECT_NE(h, item);
        handed.push_back(item);
        // The pops leave 6, 5, 4 and 3. The popup goes at 4, when the placeholders cover the
        // count, and the last placeholder goes at 3.
        EXPECT_EQ(s->counterPopup->activeSelf(), pop < 3) << pop;
        EXPECT_EQ(s->FakeItems[3]->activeSelf(), pop < 4) << pop;
        for (int p = 0; p < 3; ++p) EXPECT_TRUE(s->FakeItems[static_cast<size_t>(p)]->activeSelf());
    }
    EXPECT_EQ(s->stackCount, 3);
}

TEST_F(StackHandlerTest, PlaceholderTableKeepsNoReferenceToItemsPushedOntoIt) {
    StackHandler* s = MakeStack("SaleTable", 1, StackType::general, 2);
    gameItem* item = Item();
    s->pushObj(item, 0, false, false, false);
    EXPECT_EQ(s->stackCount, 1);
    EXPECT_TRUE(s->stackList[0].objStack.empty());
    Seconds(1);
    EXPECT_FALSE(item->gameObject().activeSelf());  // back in its pool
    EXPECT_TRUE(s->FakeItems[0]->activeSelf());
    EXPECT_EQ(Item(), item);  // the pool hands it out again, and the table does not own it

    s->stackCount = -5;
    // Pushing null adds nothing, so the count ends at 0 and not 1.
    s->pushObj(nullptr, 0, true, false, false);
    EXPECT_EQ(s->stackCount, 0);  // a negative count is set to 0
}

TEST_F(StackHandlerTest, SpecificPopRejectsBadColumnsAndItemsNotThere) {
    StackHandler* s = MakeStack("Table", 2);
    gameItem *a = Item(), *b = Item(), *c = Item(), *d = Item(), *stranger = Item();
    for (gameItem* i : {a, b, c, d}) s->pushObj(i, 0, true, false, false);

    // Columns 0 and 1 exist, so these are the first index past the end and the first below the
    // start.
    for (int bad : {2, -1}) {
        EXPECT_EQ(s->popSpecificObj(a, bad), nullptr);
        EXPECT_TRUE(Logged("Invalid stackIndex: " + std::to_string(bad)));
    }
    EXPECT_EQ(s->popSpecificObj(stranger, 0), nullptr);
    EXPECT_EQ(s->popSpecificObj(b, 0), nullptr);  // b stands in column 1
    EXPECT_EQ(Column(*s, 0), (V{a, c}));
    EXPECT_EQ(s->stackCount, 4);

    EXPECT_EQ(s->popSpecificObj(a, 0), a);
    EXPECT_EQ(Column(*s, 0), (V{c}));
    EXPECT_EQ(s->stackCount, 3);
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_TRUE(RendererOn(a));
}

TEST_F(StackHandlerTest, LocalSaveStackRestoresFromItsKeyWhenCreatedAndWritesEveryPush) {
    auto localStack = [this](const char* key) {
        return MakeStack(key, 1, StackType::general, 0, [key](StackHandler& h) {
            h.localSave = true;
            h.localSavePath = key;
            h.storingType = ItemType::egg;
        });
    };
    EXPECT_EQ(localStack("absentKey")->stackCount, 0);

    // Written before the stack is made, because the key is read at creation.
    engine::PlayerPrefs::SetInt("eggShelf", 2);
    StackHandler* s = localStack("eggShelf");
    EXPECT_EQ(s->stackCount, 2);
    EXPECT_EQ(Column(*s, 0).size(), 2u);
    EXPECT_EQ(Column(*s, 0)[0]->itemtype, ItemType::egg);
    s->pushObj(Item(ItemType::egg), 0, false, false, false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("eggShelf", -1), 3);
    s->saveBefore(10);  // coins about to fly in are stored with the count
    EXPECT_EQ(engine::PlayerPrefs::GetInt("eggShelf", -1), 13);
}

TEST_F(StackHandlerTest, OfferPadShowsWhileTheTableHoldsAtMostItsTriggerAmount) {
    engine::GameObject* padObject = w().CreateGameObject("Pad");
    auto* pad = padObject->AddComponent<ResourcesBooster>();
    pad->amountTotriggerPopup = 1;
    pad->CheckAreaUnlock = mapArea::chickenArea1;
    padObject->SetActive(false);
    StackHandler* s = MakeStack("EggTable", 1, StackType::general, 0, [pad](StackHandler& h) {
        h.isRewardedResource = true;
        h.resourceBooster = pad;
    });
    // One item already meets the trigger amount of 1, so the count is not what keeps the pad off.
    s->pushObj(Item(), 0, true, false, false);
    EXPECT_FALSE(padObject->activeSelf());  // tutorial running: the pad is left alone

    save->set_tutorialCompleted(1);
    s->pushObj(Item(), 0, true, false, false);
    EXPECT_FALSE(padObject->activeSelf());  // its area is still locked

    save->setAreaUnlockStatue(mapArea::chickenArea1);
    // The count falls from 2 to 1, which with the tutorial done and the area open shows the pad;
    // the next push makes it 2 and hides it.
    s->popObj();
    EXPECT_TRUE(padObject->activeSelf());  // holds exactly the trigger amount
    s->pushObj(Item(), 0, true, false, false);
    EXPECT_FALSE(padObject->activeSelf());
}
