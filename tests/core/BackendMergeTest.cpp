// The sign-in merge of the backend user data into the device records, and the sign-in currency
// load.
#include <gtest/gtest.h>

#include "core/PrefManager.h"
#include "engine/json/Json.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/core/BackendTestWorld.h"

namespace {

using core_test::BackendTestWorld;
using engine::DateTime;
using engine::Json;

// Seeds device texts through PrefManager, hands loadData_Func or loadVirtualCurrency a made-up
// backend answer, and checks the records that result. For user data, the SaveTime inside each text
// decides between the two copies, so Stamped prepares most inputs. An empty answer and an absent
// one are different cases: the first fills in defaults, the second leaves the records in memory
// alone. The currency load follows its own rule, in which a readable device record leads and the
// backend is corrected through the coin queue.
class BackendMergeTest : public BackendTestWorld {
protected:
    // The second field is 0 in every record, so the merge can only be going by the stamp inside
    // the value.
    static platform::UserDataRecord Rec(const std::string& value) { return {value, 0}; }
    template <class R>
    static std::string Stamped(R record, DateTime at) {
        // The record is a copy, so the caller's own object keeps its stamp.
        record.SaveTime = at;
        return Json::Write(record);
    }
};

TEST_F(BackendMergeTest, NewerCopyWinsEqualStampsKeepTheDeviceAndBadTextsCountAsAbsent) {
    const DateTime older = Utc(2024, 4, 1, 0, 0, 0), newer = Utc(2024, 4, 2, 0, 0, 0);
    UpgradeData deviceUp, backendUp;
    deviceUp.speedUp = 1;
    backendUp.speedUp = 2;
    PrefManager::set_upgradeData(Stamped(deviceUp, newer));
    TutorialData deviceTut, backendTut;
    deviceTut.tasksCount = 1;
    backendTut.tasksCount = 5;
    // The exact text is kept to show later that the merge changes the record in memory but not the
    // stored tutorial text.
    const std::string deviceTutText = Stamped(deviceTut, older);
    PrefManager::set_tutorialData(deviceTutText);
    StorageData deviceStore;
    deviceStore.wheatSeed = 3;
    PrefManager::set_storageData(Stamped(deviceStore, older));
    GameCountersData deviceCounters;
    deviceCounters.premiumSpins = 4;
    PrefManager::set_countersData(Stamped(deviceCounters, older));
    PrefManager::set_userData("{not json");  // unreadable device text: the backend copy is taken
    userData backendUser;
    // Its older stamp does not count against it, because the unreadable device text offers no
    // stamp to compare.
    backendUser.xp = 77;

    manager->loadData_Func(GameSavedDataManager::UserDataMap{
        {"upgradeData", Rec(Stamped(backendUp, newer))},
        {"tutorialData", Rec(Stamped(backendTut, newer))},
        {"storageData", Rec("")},       // empty backend value: the device copy
        {"countersData", Rec("[1,2")},  // unreadable backend value: the device copy
        {"userData", Rec(Stamped(backendUser, older))},
    });

    // Both copies carry the same stamp, so the device's 1 stays and the backend's 2 is dropped.
    EXPECT_EQ(d().upgradeSavedData.speedUp, 1);
    EXPECT_EQ(d().tutorialSavedData.tasksCount, 5);
    EXPECT_EQ(PrefManager::tutorialData(), deviceTutText);  // until the next tutorial write
    EXPECT_EQ(d().storageSavedData.wheatSeed, 3);
    EXPECT_EQ(d().countersSavedData.premiumSpins, 4);
    EXPECT_TRUE(Logged("Backend copy of \"countersData\" is unreadable"));
    EXPECT_EQ(d().userSavedData.xp, 77);
    // The unreadable text is kept under its own key, so taking the backend copy does not lose it.
    EXPECT_EQ(engine::PlayerPrefs::GetString("userData_unreadable"), "{not json");
}

TEST_F(BackendMergeTest, NothingAnywhereGivesTheDefaults) {
    d().configurationData.Env_Selected = -1;  // the sign-in service marks a new player first
    // Planted so that the merge has something to clear; an area left over from before must not
    // survive when neither side has a copy.
    d().areaUnlockData.areaUnlocked[mapArea::milkinArea] = AreaData{1, 0};
    manager->loadData_Func(GameSavedDataManager::UserDataMap{});

    GameCountersData c;
    // The defaults are read back from the stored texts, which shows that the merge writes them to
    // the device and does not just hold them in memory.
    ASSERT_TRUE(Json::Read(PrefManager::countersData(), c));
    EXPECT_EQ(c.DailyDay, "0");
    EXPECT_EQ(c.freeRewardTimer, "0");
    GameValueData g;
    ASSERT_TRUE(Json::Read(PrefManager::gameValueData(), g));
    EXPECT_EQ(g.trainOrder, 1);
    EXPECT_EQ(g.buyPrice, -1);
    StoreSpecialsData s;
    ASSERT_TRUE(Json::Read(PrefManager::storeSpecialData(), s));
    EXPECT_EQ(s.dailySpecialTimer, "0");
    EXPECT_EQ(s.dailyCoinIndex, -1);
    EXPECT_EQ(s.dailyUpgradeIndex, -1);
    EXPECT_EQ(s.dailyGemIndex, -1);
    userData u;
    ASSERT_TRUE(Json::Read(PrefManager::userData(), u));
    EXPECT_EQ(u.level, 0);
    EXPECT_EQ(u.locationContinent, -1);
    FeedAreaDataList f;
    ASSERT_TRUE(Json::Read(PrefManager::feedArea(), f));
    ASSERT_EQ(f.feedAreaDataList.size(), 1u);
    EXPECT_EQ(f.feedAreaDataList[0].areaIndex, 0);
    EXPECT_EQ(f.feedAreaDataList[0].feedCount, 0);
    EXPECT_FALSE(PrefManager::storageData().empty());
    // The defaults carry the unset date, so a copy with a real stamp counts as newer at a later
    // merge. The user record is not in this list, as its stamp is renewed when a new day resets
    // the mission count.
    for (const DateTime& t : {c.SaveTime, g.SaveTime, s.SaveTime, f.SaveTime}) EXPECT_EQ(t, DateTime());

    EXPECT_TRUE(d().areaUnlockData.areaUnlocked.empty());
    EXPECT_TRUE(d().upgradeUnlockData.upgradeUnlocked.empty());
    EXPECT_TRUE(d().AchievementData.AchievementsaveDictionary.empty());
    // The new player mark has to come through the merge unchanged.
    EXPECT_EQ(d().configurationData.Env_Selected, -1);
    EXPECT_TRUE(PrefManager::areaUnlockData().empty());
}

TEST_F(BackendMergeTest, AbsentResultKeepsTheRecordsAndReadsTheLocalRecord) {
    // Set only in memory, so it would be lost if an absent result led to a reload or to defaults.
    d().storageSavedData.wheatSeed = 8;
    PrefManager::set_localData(R"({"milkBottleCounter":3,"milkBottleCounterindex":1})");
    manager->loadData_Func(std::nullopt);
    EXPECT_TRUE(Logged("InCase Result Null"));
    EXPECT_EQ(d().storageSavedData.wheatSeed, 8);
    EXPECT_EQ(d().localGameData.milkBottleCounter, 3);
}

TEST_F(BackendMergeTest, DailyMissionCountResetsOnANewDayOnly) {
    userData u;
    u.dailyMissionsCount = 2;
    u.SaveTime = Utc(2024, 4, 30, 20, 0, 0);  // yesterday
    PrefManager::set_userData(Json::Write(u));
    manager->loadData_Func(GameSavedDataManager::UserDataMap{});
    EXPECT_EQ(manager->DailyMissionCount(), 0);
    // The reset also stamps the record with the present time, which is what makes the next load
    // count as the same day.
    EXPECT_EQ(d().userSavedData.SaveTime, TimeDifferenceManager::UtcNow());

    manager->set_DailyMissionCount(1);
    manager->loadData_Func(GameSavedDataManager::UserDataMap{});  // the same day again
    EXPECT_EQ(manager->DailyMissionCount(), 1);

    u.SaveTime = Utc(2023, 5, 2, 8, 0, 0);  // the same day of the year, a year earlier (2024 is leap)
    PrefManager::set_userData(Json::Write(u));
    manager->loadData_Func(GameSavedDataManager::UserDataMap{});
    EXPECT_EQ(manager->DailyMissionCount(), 2);
}

TEST_F(BackendMergeTest, AvatarIsSentAndItsFailureLogged) {
    userData u;
    u.ProfileImageNumber = 6;
    PrefManager::set_userData(Json::Write(u));
    manager->loadData_Func(GameSavedDataManager::UserDataMap{});
    Settle();
    EXPECT_EQ(Calls("UpdateAvatarUrl"), 1);
    backend->settings().forcedErrors["UpdateAvatarUrl"] = platform::BackendErrorCode::kServiceError;
    // The second load sends the avatar again and is refused; the refusal is logged and still
    // counts as a call.
    manager->loadData_Func(GameSavedDataManager::UserDataMap{});
    Settle();
    EXPECT_TRUE(Logged("Avatar Update failed"));
    platform::Reachability::SetOffline(true);
    manager->loadData_Func(GameSavedDataManager::UserDataMap{});
    Settle();
    // One accepted and one refused call make 2; the offline load adds none.
    EXPECT_EQ(Calls("UpdateAvatarUrl"), 2);
}

TEST_F(BackendMergeTest, SignInCurrencyLoad) {
    // The device record leads: "CN" 500 against 300 coins is brought down by 200.
    SetBalance("CN", 500);
    CurrencyXPData c;
    c.coin = 300;
    c.gem = 4;
    PrefManager::set_currencyData(Json::Write(c));
    manager->loadVirtualCurrency(GameSavedDataManager::Balances{{"CN", 500}, {"GM", 9}});
    ASSERT_EQ(manager->coinCloudQueue.size(), 1u);
    EXPECT_EQ(manager->coinCloudQueue.front().FuncName, "sub");
    EXPECT_EQ(manager->coinCloudQueue.front().amount, 200);
    Settle();
    EXPECT_EQ(Balances()["CN"], 300);
    // Only "CN" was set on the backend, so "GM" starts at 0 there. Queuing the difference between
    // 9 and 4 gems would have taken it to -5.
    EXPECT_EQ(Balances()["GM"], 0);  // gems wait for the batch's reconciliation
    EXPECT_EQ(manager->coin(), 300);
    EXPECT_EQ(manager->gem(), 4);

    // A first sign-in on this device takes the backend balances, in memory only.
    PrefManager::set_currencyData("");
    manager->loadVirtualCurrency(GameSavedDataManager::Balances{{"CN", 120}, {"GM", 7}});
    EXPECT_EQ(manager->coin(), 120);
    EXPECT_EQ(manager->gem(), 7);
    // The balances are not written to the device, so the next load would still count as a first
    // sign-in.
    EXPECT_TRUE(PrefManager::currencyData().empty());

    // A device record whose coins are not a number leaves the backend's balances standing.
    PrefManager::set_currencyData(R"({"coin":"lots","gem":4})");
    // The size is noted before the load, since reading the bad coin value as 0 would queue a
    // subtraction of 300.
    const size_t queued = manager->coinCloudQueue.size();
    manager->loadVirtualCurrency(GameSavedDataManager::Balances{{"CN", 300}, {"GM", 9}});
    EXPECT_EQ(manager->coin(), 300);
    EXPECT_EQ(manager->gem(), 9);
    EXPECT_EQ(manager->coinCloudQueue.size(), queued) << "no payment taking the backend down to 0";

    // No balances at all: the load completes and queues nothing.
    PrefManager::set_currencyData(Json::Write(c));
    // With no balance to compare against, the device's 300 coins stand and no difference can be
    // worked out.
    manager->loadVirtualCurrency(std::nullopt);
    EXPECT_EQ(manager->coin(), 300);
    EXPECT_TRUE(manager->coinCloudQueue.empty());
    Settle();
    // The one subtraction is the 200 from the first part; none of the later loads added another.
    EXPECT_EQ(Calls("SubtractUserVirtualCurrency"), 1);
}

}  // namespace
