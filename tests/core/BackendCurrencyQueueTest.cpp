// The ordered queue of backend coin changes: one request at a time, in recording order, the
// head resent after a refusal with a growing pause, nothing sent while offline.
#include <gtest/gtest.h>

#include "core/PrefManager.h"
#include "tests/core/BackendTestWorld.h"

namespace {

using core_test::BackendTestWorld;
using platform::Reachability;

// Records coin changes on the save manager and watches them leave for a simulated backend.
// addVirtualData and subtractVirtualData append to coinCloudQueue, whose front entry stays in
// place until its request succeeds. Tests advance time, then compare the calls made, the backend
// balances and the resend pause. Gems bypass this queue.
class BackendCurrencyQueueTest : public BackendTestWorld {};

TEST_F(BackendCurrencyQueueTest, ChangesGoOneAtATimeInRecordingOrder) {
    manager->addVirtualData("CN", 10);
    manager->subtractVirtualData("CN", 4);
    manager->addVirtualData("CN", 7);
    EXPECT_TRUE(manager->queuePushed);
    ASSERT_EQ(manager->coinCloudQueue.size(), 3u);

    std::vector<std::string> heads;
    // The front is sampled once a frame and noted only when it differs from the last one, since a
    // request keeps its entry there for several frames. The limit of 200 ends the loop if the
    // queue never drains.
    for (int i = 0; i < 200 && !manager->coinCloudQueue.empty(); ++i) {
        const auto& h = manager->coinCloudQueue.front();
        std::string head = h.FuncName + " " + std::to_string(h.amount);
        if (heads.empty() || heads.back() != head) heads.push_back(head);
        Frames(1);
    }
    EXPECT_EQ(heads, (std::vector<std::string>{"add 10", "sub 4", "add 7"}));
    EXPECT_FALSE(manager->queuePushed);
    EXPECT_EQ(Ops(), (std::vector<std::string>{"LoginWithCustomId", "AddUserVirtualCurrency",
                                               "SubtractUserVirtualCurrency", "AddUserVirtualCurrency"}));
    // 10 - 4 + 7 = 13.
    EXPECT_EQ(Balances()["CN"], 13);
}

TEST_F(BackendCurrencyQueueTest, RefusedHeadIsResentWithGrowingPausesThenTheNextGoes) {
    // Only subtraction is refused, so an addition that overtook the head would succeed and show up
    // in the calls.
    backend->settings().forcedErrors["SubtractUserVirtualCurrency"] =
        platform::BackendErrorCode::kServiceError;
    manager->subtractVirtualData("CN", 5);
    manager->addVirtualData("CN", 2);

    Seconds(0.5);
    EXPECT_EQ(Calls("SubtractUserVirtualCurrency"), 1);
    Seconds(1.0);  // the first pause is 1 s
    EXPECT_EQ(Calls("SubtractUserVirtualCurrency"), 2);
    // About 3.0 s in: the second attempt went out just after 1 s, so its 2 s pause is not quite
    // over.
    Seconds(1.5);  // the second 2 s
    EXPECT_EQ(Calls("SubtractUserVirtualCurrency"), 2);
    Seconds(1.0);
    EXPECT_EQ(Calls("SubtractUserVirtualCurrency"), 3);
    EXPECT_EQ(Calls("AddUserVirtualCurrency"), 0);  // waits behind the head
    // The value is the pause after the one now running: three refusals doubled it from 1 to 2, 4
    // and 8, while the current wait is 4 s.
    EXPECT_DOUBLE_EQ(manager->coinResendDelay(), 8.0);

    backend->settings().forcedErrors.clear();
    // The fourth attempt falls due at about 7 s and this runs to 9 s, enough for the addition to
    // follow.
    Seconds(5.0);
    EXPECT_EQ(Calls("SubtractUserVirtualCurrency"), 4);
    EXPECT_EQ(Calls("AddUserVirtualCurrency"), 1);
    EXPECT_TRUE(manager->coinCloudQueue.empty());
    EXPECT_FALSE(manager->queuePushed);
    EXPECT_EQ(Balances()["CN"], -3);
    // A success puts the pause back to its starting value.
    EXPECT_DOUBLE_EQ(manager->coinResendDelay(), 1.0);
}

TEST_F(BackendCurrencyQueueTest, OfflineQueueWaitsAndSendsOnceOnline) {
    Reachability::SetOffline(true);
    manager->addVirtualData("CN", 30);
    Seconds(120);
    EXPECT_EQ(Calls("AddUserVirtualCurrency"), 0);
    EXPECT_EQ(manager->coinCloudQueue.size(), 1u);
    Reachability::SetOffline(false);
    // Half a second is enough because time offline is not counted as refusals and leaves no long
    // pause behind.
    Seconds(0.5);
    EXPECT_EQ(Calls("AddUserVirtualCurrency"), 1);
    EXPECT_TRUE(manager->coinCloudQueue.empty());
    EXPECT_EQ(Balances()["CN"], 30);
}

TEST_F(BackendCurrencyQueueTest, RecordingStampsAndWritesOnlyAsItShould) {
    const engine::DateTime before = d().currencyXPData.SaveTime;
    // Zero amounts are dropped before anything is queued or stamped.
    manager->addVirtualData("CN", 0);
    manager->subtractVirtualData("CN", 0);
    EXPECT_TRUE(manager->coinCloudQueue.empty());
    EXPECT_FALSE(manager->queuePushed);
    EXPECT_EQ(d().currencyXPData.SaveTime, before);

    manager->addVirtualData("CN", 5);
    EXPECT_EQ(d().currencyXPData.SaveTime, TimeDifferenceManager::UtcNow());
    EXPECT_TRUE(PrefManager::currencyData().empty());  // an addition does not write the record
    manager->subtractVirtualData("CN", 1);
    EXPECT_FALSE(PrefManager::currencyData().empty());

    // Gems go straight to the backend, the subtraction as its absolute value.
    manager->addVirtualData("GM", 9);
    manager->subtractVirtualData("GM", -3);
    Settle();
    // 9 - 3 = 6; subtracting -3 as it stands would have given 12.
    EXPECT_EQ(Balances()["GM"], 6);
    EXPECT_EQ(Balances()["CN"], 4);
}

}  // namespace
