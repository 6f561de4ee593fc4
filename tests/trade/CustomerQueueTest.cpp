/*
 * Checks how a line of customers is filled, placed and recycled. The fixture boots the world with
 * the authored orders, and the tests look either at the first counter's own queue or at a separate
 * one that LoneQueue builds with its own points and size. CustomerServed moves the line on, but
 * the customer who was served needs simulated time to walk off before he can be used again.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/trade/TradeTestWorld.h"

namespace {

class CustomerQueueTest : public trade_test::TradeTestWorld {
  protected:
    void SetUp() override {
        TradeTestWorld::SetUp();
        UseAuthoredOrders();
        Boot();
    }
    // A queue of its own, serving no counter, from the first counter's row-0 customer template.
    CustomerQueue* LoneQueue(int size) {
        engine::GameObject* go = w().CreateGameObject("LoneQueue");
        go->transform().set_position({30, 0, 40});
        auto* q = go->AddComponent<CustomerQueue>();
        auto point = [&](const char* name, engine::Vector3 local) {
            engine::GameObject* p = w().CreateGameObject(name, &go->transform());
            p->transform().set_localPosition(local);
            return &p->transform();
        };
        // Points, size and template must be in place before InitiateQueue, which fills the line at
        // once: callers read the first in line and the waiting count without running a frame.
        q->queueStart = point("Start", {0, 0, 0});
        q->queueEnd = point("End", {0, 0, -10});
        q->EntryPoint = point("Entry", {0, 0, -14});
        q->ExitPoint = point("Exit", {6, 0, -12});
        q->maxQueueSize = size;
        q->customerTemplate = "Customer_SaleCounter1_0";
        q->InitiateQueue();
        return q;
    }
    static int LooksShown(const Customer& c) {
        int n = 0;
        for (const auto& s : c.skins) n += s->activeSelf() ? 1 : 0;
        return n;
    }
    // Inactive customers are counted too, so bringing back one who has left keeps the number,
    // while making a new one raises it.
    int CustomerCount() { return static_cast<int>(w().FindObjectsOfType<Customer>(true).size()); }
};

TEST_F(CustomerQueueTest, ANewQueueHoldsFourWaitingAndOneFirstInLinePlacedAtOnce) {
    CustomerQueue* q = first->customerQueue[0].get();
    ASSERT_EQ(q->WaitingCount(), 4);
    const engine::Vector3 start = q->queueStart->position();
    EXPECT_LT(engine::Vector3::Distance(q->GetFirstInLine()->transform().position(), start), 0.01f);
    for (int k = 1; k <= 4; ++k) {
        // Waiting() leaves out the first in line, so index k - 1 stands k places behind the start:
        // index 0 at z -2, index 3 at z -8.
        const engine::Vector3 at = q->Waiting()[static_cast<size_t>(k - 1)]->transform().position();
        EXPECT_LT(engine::Vector3::Distance(at, start + engine::Vector3{0, 0, -2.0f * static_cast<float>(k)}),
                  0.01f)
            << k;
        EXPECT_EQ(LooksShown(*q->Waiting()[static_cast<size_t>(k - 1)]), 1);
    }
}

TEST_F(CustomerQueueTest, TopUpMakesNobodyWhileMoreThanTwoWaitAndOneWaitingCustomerDoesNotStep) {
    const int before = CustomerCount();
    first->customerQueue[0]->SendExtraCustomer();
    EXPECT_EQ(CustomerCount(), before);
    EXPECT_EQ(first->customerQueue[0]->WaitingCount(), 4);

    // Size 2 means one first in line and one waiting.
    CustomerQueue* lone = LoneQueue(2);
    ASSERT_EQ(lone->WaitingCount(), 1);
    Customer* waiting = lone->Waiting().front().get();
    const engine::Vector3 at = waiting->transform().position();
    lone->UpdateCustomerPosition();
    Seconds(1);
    EXPECT_LT(engine::Vector3::Distance(waiting->transform().position(), at), 0.01f);
}

TEST_F(CustomerQueueTest, ACustomerWhoHasLeftComesBackFirstAtTheEntryWithOneLook) {
    CustomerQueue* lone = LoneQueue(3);
    Customer* leaver = lone->GetFirstInLine();
    lone->CustomerServed(true);
    EXPECT_TRUE(leaver->happyEmoji->activeSelf());
    // Gives him up to 80 * 0.25 = 20 s to walk off, stopping as soon as he is switched off.
    for (int i = 0; i < 80 && leaver->gameObject().activeSelf(); ++i) Seconds(0.25);
    ASSERT_FALSE(leaver->gameObject().activeSelf());
    EXPECT_FALSE(leaver->emojiBg->activeSelf());

    const int before = CustomerCount();
    lone->CustomerServed(true);
    // No frame runs after the second serving, so he is still exactly where he was put, at the
    // entry point.
    EXPECT_TRUE(leaver->gameObject().activeSelf());
    EXPECT_EQ(lone->Waiting().back().get(), leaver);
    EXPECT_LT(engine::Vector3::Distance(leaver->transform().position(), lone->EntryPoint->position()), 0.01f);
    EXPECT_EQ(LooksShown(*leaver), 1);
    EXPECT_EQ(CustomerCount(), before);
}

}  // namespace
