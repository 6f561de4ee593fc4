/*
 * Tests how an item travels to a slot through moveItem, directly or by way of a stack's pushObj,
 * and the state it is left in. The fixture supplies a slot, a switched-off marker and pooled
 * items. A test starts a move, steps the world long enough for it to end, then checks position,
 * size, visibility or the marker.
 */
#include <gtest/gtest.h>

#include "tests/farm/FarmTestWorld.h"

using farm_test::FarmTestWorld;

namespace {

class gameItemTest : public FarmTestWorld {
protected:
    void SetUp() override {
        FarmTestWorld::SetUp();
        slot = w().CreateGameObject("Slot");
        slot->transform().set_position({4, 1, 2});
        marker = w().CreateGameObject("Placeholder");
        // Starts off, so finding it active later shows that a move switched it on.
        marker->SetActive(false);
    }
    gameItem* At(ItemType type, engine::Vector3 where) {
        gameItem* item = pool->getItem(type);
        // Detached here so that a test which needs a parent sets it itself.
        item->transform().SetParent(nullptr);
        item->transform().set_position(where);
        return item;
    }
    static void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }
    engine::GameObject* slot = nullptr;
    engine::GameObject* marker = nullptr;
    // Not zero, so a landing that ignored the offset would fail: the slot at {4, 1, 2} gives {4,
    // 1.4, 2}.
    const engine::Vector3 up{0, 0.4f, 0};
};

}  // namespace

TEST_F(gameItemTest, AHiddenItemSnapsOrJumpsBecauseItCannotRunAFlight) {
    gameItem* item = At(ItemType::milkBottle, {});
    item->gameObject().SetActive(false);
    item->moveItem({}, &slot->transform(), up, false, false, true, false, marker);
    // No frame has been stepped since the call, so the snap must happen inside moveItem.
    ExpectNear(item->transform().position(), slot->transform().position() + up);
    Seconds(1);
    EXPECT_FALSE(marker->activeSelf());

    gameItem* jumper = At(ItemType::milkBottle, {});
    jumper->transform().SetParent(&slot->transform());
    jumper->gameObject().SetActive(false);
    // With the third flag false the move takes time even though the item is hidden, and the marker
    // comes on.
    jumper->moveItem({}, &slot->transform(), up, false, false, false, false, marker);
    Seconds(0.7);
    ExpectNear(jumper->transform().localPosition(), up);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_FALSE(jumper->gameObject().activeSelf());
}

TEST_F(gameItemTest, AFlippingItemArcsSpinningAndLandsUprightOnTheSlot) {
    gameItem* coin = At(ItemType::coin, {0, 0, 0});
    ASSERT_TRUE(coin->flip);
    coin->moveItem({}, &slot->transform(), up, true, false, false, false, marker);
    // Few enough frames to catch the coin in mid-flight, before its rotation returns to identity.
    Frames(3);
    EXPECT_NE(coin->transform().localRotation(), engine::Quaternion::identity());
    EXPECT_GT(coin->transform().position().y, 0.5f);  // rising toward the arc's top
    Seconds(0.5);
    ExpectNear(coin->transform().position(), slot->transform().position() + up);
    EXPECT_EQ(coin->transform().localRotation(), engine::Quaternion::identity());
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_TRUE(coin->gameObject().activeSelf());
}

TEST_F(gameItemTest, AFakeCoinFlightEndsHiddenAndCountsNothing) {
    StackHandler* pile = MakeStack("CoinPile", 1, StackType::coin);
    gameItem* coin = At(ItemType::coin, {0, 0, 0});
    // The false after the index asks for a flight instead of an instant push; the true after it
    // makes the coin a fake.
    pile->pushObj(coin, 0, false, true, false);
    Seconds(1);
    EXPECT_FALSE(coin->gameObject().activeSelf());
    EXPECT_EQ(pile->stackCount, 0);
    EXPECT_TRUE(pile->stackList[0].objStack.empty());
}

TEST_F(gameItemTest, ANewMoveStopsTheEarlierOneSoItNeverHidesTheItemLater) {
    gameItem* item = At(ItemType::milkBottle, {});
    item->moveItem({}, &slot->transform(), up, false, true, false, false, nullptr);  // would hide on landing
    Frames(5);
    engine::GameObject* other = w().CreateGameObject("OtherSlot");
    item->transform().SetParent(&other->transform());
    item->moveItem({}, &other->transform(), {}, false, false, false, false, nullptr);
    // Long enough for the first move's landing to have come due, had it still been running.
    Seconds(1);
    EXPECT_TRUE(item->gameObject().activeSelf());
    ExpectNear(item->transform().localPosition(), {});
}

TEST_F(gameItemTest, AnItemAlreadyAtItsSlotStillTakesTheStackSize) {
    gameItem* item = At(ItemType::milkBottle, slot->transform().position());
    item->transform().SetParent(&slot->transform());
    item->moveItem({}, &slot->transform(), {}, true, false, true, false, nullptr);
    Seconds(0.6);
    ExpectNear(item->visual()->localScale(), item->sizeInPlayerStack);
    // Only the first flag differs from the move above, and it alone selects which of the two sizes
    // applies.
    item->moveItem({}, &slot->transform(), {}, false, false, true, false, nullptr);
    Seconds(0.6);
    ExpectNear(item->visual()->localScale(), item->sizeOnOtherStacks);
}
