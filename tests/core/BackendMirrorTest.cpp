// The single-record save, the ten-record batch and the currency reconciliation, checked as the
// embedded backend stores them.
#include <gtest/gtest.h>

#include "core/PrefManager.h"
#include "engine/json/Json.h"
#include "tests/core/BackendTestWorld.h"

namespace {

using core_test::BackendTestWorld;
using platform::Reachability;

class BackendMirrorTest : public BackendTestWorld {};

// Saves one record offline, the same record online, then a device-only record. Calls counts
// journal lines for failed requests too, so 0 after the offline save means that no request reached
// the service, not that one was refused.
TEST_F(BackendMirrorTest, SingleSaveWritesTheDeviceAlwaysAndTheBackendWhileOnline) {
    d().areaUnlockData.areaUnlocked[mapArea::milkinArea] = AreaData{0, 40};

    // Offline the device copy is still written, so the coins paid survive a restart.
    Reachability::SetOffline(true);
    manager->saveCloudData(SaveDataTypes::areaUnlockData);
    Settle();
    Reachability::SetOffline(false);
    EXPECT_EQ(PrefManager::areaUnlockData(), engine::Json::Write(d().areaUnlockData));
    EXPECT_EQ(StoredUserData().count("areaUnlockData"), 0u);
    EXPECT_EQ(Calls("UpdateUserData"), 0);

    manager->saveCloudData(SaveDataTypes::areaUnlockData);
    Settle();
    EXPECT_TRUE(Logged("datasaved"));
    EXPECT_EQ(StoredUserData()["areaUnlockData"], PrefManager::areaUnlockData());

    // Device-only records never leave the device.
    d().feedSavedData.feedAreaDataList.push_back({2, 7});
    manager->saveCloudData(SaveDataTypes::feedArea);
    Settle();
    EXPECT_EQ(PrefManager::feedArea(), engine::Json::Write(d().feedSavedData));
    EXPECT_EQ(StoredUserData().count("feedArea"), 0u);
}

TEST_F(BackendMirrorTest, BatchSendsTenRecordsInOneRequestThenOneInventoryRead) {
    d().tutorialSavedData.tasksCount = 4;
    d().gameValueSavedData.trainTable = 9;  // memory only: the batch sends it anyway
    d().AchievementData.AchievementsaveDictionary["Moneybags"] = {std::string("Moneybags"), 3, 0};
    PrefManager::set_achievementData("");  // a stale device text must not be what is sent
    d().currencyXPData.coin = 70;
    // Marks how far the journal reaches now, so that Ops(before) further down lists what this
    // batch caused and not the requests made while the fixture was set up.
    const size_t before = Ops().size();

    manager->SaveAllDataToCloud();
    // Looked at before any frame runs: the flag stays up while the answer is awaited, yet the
    // queue is already empty because its ten records went out together in one request.
    EXPECT_TRUE(manager->savingQueue);
    EXPECT_TRUE(manager->datasavingQueue.empty());
    EXPECT_TRUE(
        Logged("Backend batch sent: areaUnlockData, countersData, gameValueData, storageData, "
               "storeSpecialData, tutorialData, upgradeData, userData, upgradeUnlock, achievementData"));
    manager->SaveAllDataToCloud();  // in flight: dropped
    Settle();

    // A single UpdateUserData shows that the second call was dropped. The inventory read follows
    // the batch's answer, and the one add brings the coins to 70; the gems need no call. This must
    // be read before Balances() below, which journals an inventory read of its own.
    EXPECT_EQ(Ops(before),
              (std::vector<std::string>{"UpdateUserData", "GetUserInventory", "AddUserVirtualCurrency"}));
    EXPECT_FALSE(manager->savingQueue);
    const auto stored = StoredUserData();
    std::vector<std::string> keys;
    for (const auto& [k, v] : stored) keys.push_back(k);
    // The map iterates in key order, so the expected list is alphabetical and not in the order of
    // the log line above. Comparing the whole list also fails on an extra record, such as a
    // device-only one.
    EXPECT_EQ(keys, (std::vector<std::string>{"achievementData", "areaUnlockData", "countersData",
                                              "gameValueData", "storageData", "storeSpecialData",
                                              "tutorialData", "upgradeData", "upgradeUnlock", "userData"}));
    EXPECT_EQ(stored.at("tutorialData"), engine::Json::Write(d().tutorialSavedData));
    EXPECT_EQ(stored.at("gameValueData"), engine::Json::Write(d().gameValueSavedData));
    EXPECT_EQ(stored.at("achievementData"), engine::Json::Write(d().AchievementData));
    EXPECT_EQ(PrefManager::achievementData(), stored.at("achievementData"));
    EXPECT_EQ(Balances()["CN"], 70);
}

TEST_F(BackendMirrorTest, BatchAnswerArrivingOfflineStillEndsTheBatch) {
    Reachability::SetOffline(true);
    manager->SaveAllDataToCloud();  // offline: not started
    EXPECT_FALSE(manager->savingQueue);
    EXPECT_TRUE(manager->datasavingQueue.empty());
    Reachability::SetOffline(false);

    manager->SaveAllDataToCloud();
    // The request has already left and its answer is held back by the fixture's latency, so going
    // offline now affects only how the answer is received.
    Reachability::SetOffline(true);  // the answer arrives while offline
    Settle();
    EXPECT_FALSE(manager->savingQueue);
    Reachability::SetOffline(false);

    manager->SaveAllDataToCloud();
    Settle();
    // The offline attempt adds nothing and the two online ones add one each. Had the answer
    // received offline left savingQueue set, the last batch would have been dropped and the count
    // would be 1.
    EXPECT_EQ(Calls("UpdateUserData"), 2);
}

TEST_F(BackendMirrorTest, BatchErrorEndsTheBatchToo) {
    backend->settings().forcedErrors["UpdateUserData"] = platform::BackendErrorCode::kServiceError;
    manager->SaveAllDataToCloud();
    Settle();
    EXPECT_FALSE(manager->savingQueue);
    EXPECT_TRUE(StoredUserData().empty());
}

TEST_F(BackendMirrorTest, ReconciliationBringsTheBackendToTheDeviceBalances) {
    struct Case {
        int coins, gems, cn, gm;
        std::vector<std::string> ops;
    };
    // Coins are settled before gems, each by its difference. 500 coins against 450 adds 50; 3 gems
    // against 10 subtracts 7; 10 coins against 60 subtracts 50, then 30 gems against 5 adds 25;
    // equal balances send nothing after the read.
    const Case cases[] = {
        {500, 20, 450, 20, {"AddUserVirtualCurrency"}},
        {100, 3, 100, 10, {"SubtractUserVirtualCurrency"}},
        {10, 30, 60, 5, {"SubtractUserVirtualCurrency", "AddUserVirtualCurrency"}},
        {0, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SetBalance("CN", c.cn);
        SetBalance("GM", c.gm);
        d().currencyXPData.coin = c.coins;
        d().currencyXPData.gem = c.gems;
        // Taken after both SetBalance calls, because those journal requests of their own.
        const size_t before = Ops().size();
        manager->UpdateVC();
        Settle();
        std::vector<std::string> ops = Ops(before);
        // front() and erase(begin()) need at least one element, hence an assertion that stops the
        // test here.
        ASSERT_FALSE(ops.empty());
        EXPECT_EQ(ops.front(), "GetUserInventory");
        ops.erase(ops.begin());
        EXPECT_EQ(ops, c.ops) << c.coins << "/" << c.cn;
        EXPECT_EQ(Balances()["CN"], c.coins);
        EXPECT_EQ(Balances()["GM"], c.gems);
        EXPECT_EQ(manager->coin(), c.coins);
        EXPECT_EQ(manager->gem(), c.gems);
    }
}

TEST_F(BackendMirrorTest, FailedInventoryReadReconcilesNothing) {
    backend->settings().forcedErrors["GetUserInventory"] = platform::BackendErrorCode::kServiceError;
    d().currencyXPData.coin = 40;
    manager->UpdateVC();
    Settle();
    EXPECT_TRUE(Logged("OnFetchFailVirtualCurrency"));
    // If a failed read counted as a balance of 0, the 40 coins would be added here.
    EXPECT_EQ(Calls("AddUserVirtualCurrency"), 0);
}

TEST_F(BackendMirrorTest, ProfileSendsReachTheBackend) {
    manager->saveName("Farmer Joe");
    manager->UpdateLeaderboard(120);
    Settle();
    EXPECT_TRUE(Logged("Leaderboard Update "));
    EXPECT_EQ(Calls("UpdateUserTitleDisplayName"), 1);
    backend->settings().forcedErrors["UpdatePlayerStatistics"] = platform::BackendErrorCode::kServiceError;
    manager->UpdateLeaderboard(130);
    Settle();
    EXPECT_TRUE(Logged("Leaderboard Failed "));
    Reachability::SetOffline(true);
    manager->saveName("Offline");
    Settle();
    EXPECT_EQ(Calls("UpdateUserTitleDisplayName"), 1);
}

}  // namespace
