/*
 * Covers the saved game from its records in memory to their text in the device store and back.
 * Code changes a record through the manager's setters or directly in data(), a save call writes
 * that record whole, and LoadDeviceRecords reads the texts back, with bounds and defaults for bad
 * ones. The tests compare memory with text parsed straight from PrefManager, so a change that was
 * never written shows. The manager is a singleton held in a static reference, which tests needing
 * another first instance have to reset. The last test kills a writing process to show that the
 * store stays readable.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/PrefManager.h"
#include "core/SavedRecordParse.h"
#include "core/TimeDifferenceManager.h"
#include "engine/AppPaths.h"
#include "engine/GameObject.h"
#include "engine/json/Json.h"
#include "engine/ui/Text.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/core/CoreTestWorld.h"

using engine::DateTime;
using engine::PlayerPrefs;

namespace {

class GameSavedDataManagerTest : public core_test::CoreTestWorld {
protected:
    GameSavedDataManager* manager = nullptr;

    void SetUp() override {
        CoreTestWorld::SetUp();
        // The base SetUp installs the empty stores first, so this manager starts with no saved
        // progress.
        manager = MakeManager();
    }
    GameSavedDataManager* MakeManager() {
        return w().CreateGameObject("SaveManager")->AddComponent<GameSavedDataManager>();
    }
    GameSaveData& d() { return manager->data(); }
    // Reads the currency record from the store and not from the manager. If nothing is stored or
    // the text cannot be parsed, the result keeps its default values.
    static CurrencyXPData StoredCurrency() {
        CurrencyXPData c;
        GameSavedDataManager::ParseRecord("currencyData", PrefManager::currencyData(), c);
        return c;
    }
};

TEST_F(GameSavedDataManagerTest, CoinSetterAddsWritesAndReports) {
    d().currencyXPData.coin = 100;

    engine::Debug::ClearCapture();
    // Adding zero is a plain flush: it writes the 100 set in memory above, and it reports nothing
    // as earned or spent.
    manager->set_coin(0);
    EXPECT_EQ(StoredCurrency().coin, 100);
    EXPECT_FALSE(Logged("Moneybags"));
    EXPECT_FALSE(Logged("Lavish Spender"));
    EXPECT_FALSE(Logged("Coin-spender"));

    manager->set_coin(25);
    EXPECT_EQ(manager->coin(), 125);
    EXPECT_TRUE(Logged("\"Moneybags\" 25"));
    EXPECT_FALSE(Logged("Lavish Spender"));

    engine::Debug::ClearCapture();
    // Spending reports the amount as a positive 150, to the spending mission and achievement only.
    // The balance goes from 125 to -25.
    manager->set_coin(-150);
    EXPECT_EQ(manager->coin(), -25);  // no lower bound here: checking a price is the caller's duty
    EXPECT_EQ(StoredCurrency().coin, -25);
    EXPECT_TRUE(Logged("Coin-spender mission 150"));
    EXPECT_TRUE(Logged("\"Lavish Spender\" 150"));
    EXPECT_FALSE(Logged("Moneybags"));
    // The currency record is never stamped by the setters.
    EXPECT_EQ(StoredCurrency().SaveTime, DateTime::MinValue());

    manager->set_gem(3);
    manager->set_gem(-1);
    EXPECT_EQ(manager->gem(), 2);
    EXPECT_EQ(StoredCurrency().gem, 2);

    // Five below the limit plus the largest int would overflow a plain int addition. The setter
    // has to stop at the limit, and so does the variant that does not save.
    d().currencyXPData.coin = GameSavedDataManager::kMaxBalance - 5;
    manager->set_coin(std::numeric_limits<int>::max());
    EXPECT_EQ(manager->coin(), GameSavedDataManager::kMaxBalance);
    manager->set_Coin_NoSave(std::numeric_limits<int>::max());
    EXPECT_EQ(manager->coin(), GameSavedDataManager::kMaxBalance);
    // Gems stand at 2 here, and the sum with the smallest int is brought up to the negative limit.
    manager->set_gem(std::numeric_limits<int>::min());
    EXPECT_EQ(manager->gem(), -GameSavedDataManager::kMaxBalance) << "never wraps";
}

TEST_F(GameSavedDataManagerTest, SavedValuesOutOfRangeAreBroughtWithinBounds) {
    PrefManager::set_currencyData(R"({"coin":-40,"gem":2147483647})");
    PrefManager::set_userData(R"({"xp":-3,"level":-2})");
    engine::Debug::ClearCapture();
    manager->LoadDeviceRecords();
    // Loading is stricter than the setters: a stored negative balance becomes 0, although set_coin
    // itself may go below zero.
    EXPECT_EQ(d().currencyXPData.coin, 0);
    EXPECT_EQ(d().currencyXPData.gem, GameSavedDataManager::kMaxBalance);
    EXPECT_EQ(d().userSavedData.xp, 0);
    EXPECT_EQ(d().userSavedData.level, 0);
    EXPECT_TRUE(Logged("Coins -40 out of range"));
    EXPECT_TRUE(Logged("Level -2 out of range"));
}

TEST_F(GameSavedDataManagerTest, HudRefreshOnlyWhileTheHubExists) {
    manager->set_coin(1);  // no hub: nothing to refresh, and no crash
    GameManager* hub = w().CreateGameObject("Hub")->AddComponent<GameManager>();
    // The HUD text is attached before the next setter call, because the setter itself refreshes it
    // and no frame is run in between.
    hub->gemText.push_back(w().CreateGameObject("GemText")->AddComponent<engine::Text>());
    ASSERT_EQ(GameManager::instance.get(), hub);
    manager->set_gem(2);
    EXPECT_EQ(hub->gemText[0]->text, "2");
}

TEST_F(GameSavedDataManagerTest, MemoryOnlyChangesWaitForTheirFlush) {
    d().currencyXPData.coin = 10;
    manager->set_coin(0);
    // Five coins leave memory while the store still says 10. The set_coin(0) that follows writes
    // the sum of those changes at once.
    for (int i = 0; i < 5; ++i) manager->set_Coin_NoSave(-1);
    EXPECT_EQ(manager->coin(), 5);
    EXPECT_EQ(StoredCurrency().coin, 10);
    manager->set_coin(0);
    EXPECT_EQ(StoredCurrency().coin, 5);

    // A memory-only change, then its flusher: stamped with the game clock and written whole.
    d().storageSavedData.milkStored = 7;
    EXPECT_EQ(PrefManager::storageData(), "");
    manager->SaveStorageData();
    StorageData stored;
    ASSERT_TRUE(GameSavedDataManager::ParseRecord("storageData", PrefManager::storageData(), stored));
    EXPECT_EQ(stored.milkStored, 7);
    // The device time is simulated and no frame runs after the save, so the stamp can be compared
    // exactly.
    EXPECT_EQ(stored.SaveTime, DateTime::UtcNow());

    d().countersSavedData.puzzleCount = 3;
    // The puzzle count is changed in memory only, so finding 0 in the store shows that the reset
    // also writes its record.
    manager->resetPuzzleReward();
    GameCountersData counters;
    ASSERT_TRUE(GameSavedDataManager::ParseRecord("countersData", PrefManager::countersData(), counters));
    EXPECT_EQ(counters.puzzleCount, 0);
}

TEST_F(GameSavedDataManagerTest, SavePrefDataWritesWholeRecordsButNeverTheConfiguration) {
    struct Case {
        SaveDataTypes type;
        std::function<std::string()> stored;
    };
    const Case cases[] = {
        {SaveDataTypes::areaUnlockData, PrefManager::areaUnlockData},
        {SaveDataTypes::cropData, PrefManager::cropData},
        {SaveDataTypes::tutorialData, PrefManager::tutorialData},
        {SaveDataTypes::countersData, PrefManager::countersData},
        {SaveDataTypes::storageData, PrefManager::storageData},
        {SaveDataTypes::gameValueData, PrefManager::gameValueData},
        {SaveDataTypes::animalData, PrefManager::animalData},
        {SaveDataTypes::upgradeData, PrefManager::upgradeData},
        {SaveDataTypes::userData, PrefManager::userData},
        {SaveDataTypes::storeSpecialData, PrefManager::storeSpecialData},
        {SaveDataTypes::feedArea, PrefManager::feedArea},
        {SaveDataTypes::upgradeUnlock, PrefManager::upgradeUnlock},
        {SaveDataTypes::achievementData, PrefManager::achievementData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GameSavedDataManager::PrefKey(c.type));
        // The store starts empty for each record, so the text found afterwards can only come from
        // this save.
        EXPECT_EQ(c.stored(), "");
        manager->savePrefData(c.type);
        EXPECT_NE(c.stored(), "");
        EXPECT_TRUE(engine::OrderedJson::parse(c.stored()).is_object());
    }
    // The marker is not even JSON, so any write of the configuration record would replace it
    // visibly. Both ways of saving have to leave it alone.
    PrefManager::set_configurationData("kept");
    d().configurationData.Env_Selected = -1;
    manager->savePrefData(SaveDataTypes::configuration);
    manager->StampedSave(SaveDataTypes::configuration);
    EXPECT_EQ(PrefManager::configurationData(), "kept");
    EXPECT_EQ(GameSavedDataManager::PrefKey(SaveDataTypes::configuration), std::string("configurationData"));

    d().localGameData.milkBottleCounter = 4;
    manager->saveLocalData();
    // The text is compared character by character, so the names of the members, their order and
    // the compact form are all fixed by this line.
    EXPECT_EQ(PrefManager::localData(), R"({"milkBottleCounter":4,"milkBottleCounterindex":0})");
}

TEST_F(GameSavedDataManagerTest, SecondManagerDestroysItselfAndTheFirstKeepsItsRecords) {
    d().currencyXPData.coin = 42;
    // A Ref reads empty once its object is destroyed, while a plain pointer would be left dangling
    // and could not be tested.
    engine::Ref<GameSavedDataManager> second = MakeManager();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(GameSavedDataManager::Get(), manager);
    EXPECT_EQ(GameSavedDataManager::Get()->coin(), 42);
}

TEST_F(GameSavedDataManagerTest, ManagerAndClockCarryOverWhenTheFarmSceneLoads) {
    // The clock asks the embedded game server; the HTTP client journals into our own folder.
    char tmpl[] = "/tmp/brimvale-carry-over-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::filesystem::path root = tmpl;
    // The paths are set before any scene is loaded, so the request journal counted below starts
    // empty in this test's own folder.
    engine::AppPaths::Configure(root.string());
    engine::AppPaths::EnsureExist();
    auto requests = [&root] {
        std::ifstream in(root / "state" / "http-journal.jsonl");
        int n = 0;
        for (std::string line; std::getline(in, line);) ++n;
        return n;
    };
    // Both scenes build the same two components, so loading the farm creates a second pair while
    // the first is still alive. This is the situation in which the copies have to give way.
    auto persistent = [](engine::World& world) {
        auto* go = world.CreateGameObject("Persistent");
        go->AddComponent<GameSavedDataManager>();
        go->AddComponent<TimeDifferenceManager>();
    };
    w().RegisterScene(0, "Splash", persistent);
    w().RegisterScene(1, "Farm", persistent);
    // SetUp has already made a manager that holds the static reference. Without the reset, the one
    // from the splash scene would be the copy and would destroy itself.
    GameSavedDataManager::Instance.reset();
    w().LoadSceneImmediate(0);
    Frames(1);
    GameSavedDataManager* first = GameSavedDataManager::Get();
    ASSERT_NE(first, nullptr);
    first->set_coin(77);
    w().LoadScene(1);
    Frames(3);
    EXPECT_EQ(GameSavedDataManager::Get(), first);
    EXPECT_EQ(GameSavedDataManager::Get()->coin(), 77);
    TimeDifferenceManager* clock = TimeDifferenceManager::instance.get();
    ASSERT_NE(clock, nullptr);
    // The answer comes over a real socket, so the wait is bounded in wall time and not in a number
    // of frames.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!clock->isTimeSynced && std::chrono::steady_clock::now() < end) Frames(1);
    EXPECT_TRUE(clock->isTimeSynced);
    EXPECT_EQ(TimeDifferenceManager::instance.get(), clock);
    EXPECT_EQ(requests(), 1) << "the farm's copy asks nothing";
    // The world goes first, because the client and the server would otherwise still be using the
    // folder that is removed next.
    world.reset();  // its HTTP client and game server end with it
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

TEST_F(GameSavedDataManagerTest, ProgressIsRestoredFromTheDevice) {
    d().areaUnlockData.areaUnlocked[mapArea::cowArea1] = {1, 0};
    d().userSavedData.level = 9;
    d().userSavedData.playerName = "Noor";
    d().currencyXPData.coin = 300;
    d().localGameData.milkBottleCounterindex = 2;
    manager->StampedSave(SaveDataTypes::areaUnlockData);
    manager->StampedSave(SaveDataTypes::userData);
    // Currency has its own way out: set_coin(0) writes the record without a stamp, while the two
    // records above are stamped.
    manager->set_coin(0);
    manager->saveLocalData();

    // Memory is wiped before loading, so each value checked below must have come from the store.
    d().Reset();
    manager->LoadDeviceRecords();
    EXPECT_EQ(d().areaUnlockData.areaUnlocked[mapArea::cowArea1].lockStatus, 1);
    EXPECT_EQ(d().userSavedData.level, 9);
    EXPECT_EQ(d().userSavedData.playerName, "Noor");
    EXPECT_EQ(d().userSavedData.SaveTime, DateTime::UtcNow());
    EXPECT_EQ(d().currencyXPData.coin, 300);
    EXPECT_EQ(d().localGameData.milkBottleCounterindex, 2);
}

TEST_F(GameSavedDataManagerTest, UnreadableRecordGivesDefaultsAndIsKeptAside) {
    const std::string good = R"({"xp":5,"level":2,"SaveTime":"2024-01-01T00:00:00Z"})";
    // A hostile text (nested far deeper than any record, then another member) is refused the same way.
    const std::string deep = R"({"xp":5,"a":)" + std::string(100000, '[') + std::string(100000, ']') + R"(,"level":2})";
    // The set mixes text that is cut off or is no JSON at all with valid JSON of the wrong kind,
    // an array and a string. Being parseable is not enough, since a record has to be an object.
    const std::string bad[] = {good.substr(0, good.size() / 2), "not json at all", "[1,2,3]", "\"text\"", deep};
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        // Clearing the store frees the name userData_unreadable for each pass. Otherwise the
        // second text would go to a numbered name and the check below would read the first.
        PlayerPrefs::DeleteAll();
        engine::Debug::ClearCapture();
        // A level of 7 in memory makes the reset visible: an unreadable text puts the record back
        // to defaults and does not leave the old value standing.
        d().userSavedData.level = 7;
        PrefManager::set_userData(text);
        manager->LoadDeviceRecords();
        EXPECT_EQ(d().userSavedData.level, 0);
        EXPECT_TRUE(Logged("\"userData\""));
        EXPECT_EQ(PlayerPrefs::GetString("userData_unreadable"), text);
    }
    // A second bad text does not replace the first one kept aside; the same text at the next launch
    // is not copied again.
    PrefManager::set_userData("{broken");
    manager->LoadDeviceRecords();
    EXPECT_EQ(PlayerPrefs::GetString("userData_unreadable1"), "{broken");
    manager->LoadDeviceRecords();
    EXPECT_FALSE(PlayerPrefs::HasKey("userData_unreadable2"));

    // An empty text leaves the record as it is.
    PrefManager::set_userData("");
    // The level is set after the last bad load, which had put it back to 0, so 7 can only remain
    // if the empty text is passed over.
    d().userSavedData.level = 7;
    manager->LoadDeviceRecords();
    EXPECT_EQ(d().userSavedData.level, 7);
}

TEST_F(GameSavedDataManagerTest, AchievementRecordUpdateRules) {
    AchievementDataSaveContainer& a = d().AchievementData;
    // The entry holds title, count and claim index. Counts add up, 3 + 2 = 5, and a claim then
    // clears the count of "Master Milker" while "Trade Tycoon" keeps its 10. For "Power Team" the
    // count of 4 comes from the second argument.
    a.UpdateData({"Master Milker", 3, 0}, 0);
    a.UpdateData({"Master Milker", 2, 0}, 0);
    EXPECT_EQ(a.GetDataCount("Master Milker"), 5);
    a.UpdateData({"Master Milker", 0, 1}, 0);  // a claim clears this one's count
    EXPECT_EQ(a.GetDataCount("Master Milker"), 0);
    EXPECT_EQ(a.GetDataClaimIndex("Master Milker"), 1);
    a.UpdateData({"Trade Tycoon", 10, 0}, 0);
    a.UpdateData({"Trade Tycoon", 0, 1}, 0);
    EXPECT_EQ(a.GetDataCount("Trade Tycoon"), 10);
    a.UpdateData({"Power Team", 0, 0}, 4);
    EXPECT_EQ(a.GetDataCount("Power Team"), 4);
    EXPECT_EQ(a.GetDataCount("unknown"), 0);

    // No save is called in this test, so finding the record in the store shows that UpdateData
    // writes it by itself.
    AchievementDataSaveContainer stored;
    ASSERT_TRUE(GameSavedDataManager::ParseRecord("achievementData", PrefManager::achievementData(), stored));
    EXPECT_EQ(stored.GetDataClaimIndex("Trade Tycoon"), 1);
    EXPECT_EQ(stored.SaveTime, DateTime::UtcNow());
    EXPECT_EQ(
        engine::OrderedJson::parse(PrefManager::achievementData())["AchievementsaveDictionary"]["Power Team"]
            .dump(),
        R"({"Title":"Power Team","CheckCount":4,"ClaimedIndex":0})");
}

// Writes whole records as fast as it can until killed; a byte down the pipe per round from
// round 200 on.
[[noreturn]] void WriteRecordsForever(const std::filesystem::path& file, int pipeOut) {
    // The child opens its own store after the fork, so no open database handle is shared between
    // the two processes.
    PlayerPrefs::Use(engine::PreferenceStore::Open(file));
    // The loop has no end, so captured log lines would pile up in memory for as long as it runs.
    engine::Debug::StopCapture();
    auto* m = engine::World::current()->CreateGameObject("Writer")->AddComponent<GameSavedDataManager>();
    for (int i = 0;; ++i) {
        m->data().userSavedData.xp = i;
        // The name's length runs from 0 to 499, so the size of the record keeps changing and the
        // kill can fall on a short or a long write.
        m->data().userSavedData.farmName = std::string(static_cast<size_t>(i % 500), 'x');
        m->data().areaUnlockData.areaUnlocked[static_cast<mapArea>(i % 80)] = {1, i};
        m->StampedSave(SaveDataTypes::userData);
        m->StampedSave(SaveDataTypes::areaUnlockData);
        // One coin per round makes the balance i + 1 once round i is done, which gives the parent
        // a lower bound to check.
        m->set_coin(1);
        // The byte is sent after the three saves of its round, so receiving it proves that the
        // round was written. A failed write ends the child with _exit, which skips the exit
        // handlers inherited from the parent.
        if (i >= 200 && ::write(pipeOut, "w", 1) < 0) ::_exit(1);
    }
}

TEST_F(GameSavedDataManagerTest, KillDuringWritesLeavesEveryRecordReadable) {
    // mkdtemp replaces the X characters in place, so it is given the string's own buffer and
    // folder then holds the real name.
    std::string folder = (std::filesystem::temp_directory_path() / "brimvale-core-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const std::filesystem::path file = std::filesystem::path(folder) / "prefs.db";
    // The child's manager is a second one in this world: make it the first.
    GameSavedDataManager::Instance.reset();
    int pipefd[2];
    ASSERT_EQ(::pipe(pipefd), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipefd[0]);
        WriteRecordsForever(file, pipefd[1]);
    }
    GameSavedDataManager::Instance = manager;
    ::close(pipefd[1]);
    char c;
    // The parent has closed its own write end, so a child that dies early makes read return 0 and
    // the test fails instead of hanging. Twenty bytes mean that rounds 200 to 219 are complete, so
    // the experience stored is at least 219 and each of the 80 areas has been written.
    for (int n = 0; n < 20; ++n) ASSERT_EQ(::read(pipefd[0], &c, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipefd[0]);
    // Ending by a signal shows that the writer was still in its loop and had not left through its
    // own _exit.
    ASSERT_TRUE(WIFSIGNALED(status));

    // The file is opened only after waitpid has returned, so the killed process can no longer hold
    // it or write to it.
    PlayerPrefs::Use(engine::PreferenceStore::Open(file));
    engine::Debug::ClearCapture();
    d().Reset();
    manager->LoadDeviceRecords();
    EXPECT_FALSE(Logged("unreadable"));
    EXPECT_GE(d().userSavedData.xp, 200);
    EXPECT_GE(d().currencyXPData.coin, 200);
    EXPECT_EQ(d().areaUnlockData.areaUnlocked.size(), 80u);
    // The store is let go before its folder is deleted, so no open database remains on a removed
    // file.
    PlayerPrefs::Use(nullptr, nullptr);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

}  // namespace
