// A player who buys areas while the backend cannot be reached, then launches online: the areas
// and both balances of the offline session are what the device and the backend hold afterwards.
// Every run is `brimvale run` on one data folder, each later on the device's clock.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>

#include "app/HeadlessRun.h"
#include "core/GameSavedDataManager.h"
#include "engine/AppPaths.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/World.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SecureStore.h"

namespace {

namespace fs = std::filesystem;

// Clock ticks for a time on one fixed day. The seeding at 8:00 and the runs at 8:10, 9:00 and
// 10:00 follow one another, so no run starts before the one it builds on.
int64_t At(int hour, int minute = 0) {
    return engine::UtcTicksFromCivil(2026, 3, 2, hour, minute);
}

// What a session leaves: the areas bought and the balances.
struct Progress {
    std::map<std::string, std::pair<int, int>> areas;  // area -> (unlocked, paid so far), touched ones only
    int coins = 0, gems = 0;
    // Compares the areas and both balances at once, so one EXPECT_EQ checks a whole session.
    bool operator==(const Progress&) const = default;
};

// GoogleTest finds this by argument lookup and uses it to print a readable Progress when a
// comparison fails.
void PrintTo(const Progress& p, std::ostream* os) {
    *os << "coins " << p.coins << ", gems " << p.gems << ", areas " << ::testing::PrintToString(p.areas);
}

// Reads the area record into a map. Parsing is told not to throw, so empty or malformed text gives
// a value that is no object, and the map comes back empty.
std::map<std::string, std::pair<int, int>> BoughtAreas(const std::string& recordText) {
    std::map<std::string, std::pair<int, int>> out;
    const nlohmann::json record = nlohmann::json::parse(recordText, nullptr, false);
    if (!record.is_object() || !record.contains("areaUnlocked")) return out;
    const nlohmann::json& areas = record["areaUnlocked"];
    auto add = [&out](const std::string& name, const nlohmann::json& entry) {
        if (!entry.is_object()) return;
        const std::pair<int, int> state{entry.value("lockStatus", 0), entry.value("pricepaid", 0)};
        // Untouched areas are dropped, so a record that lists them and one that omits them compare
        // equal. A locked area with 30 coins paid is kept as (0, 30).
        if (state != std::pair{0, 0}) out[name] = state;
    };
    // Accepts both shapes a map can be written in. In the pair form dump turns the key into text,
    // so the number 12 becomes the name 12.
    if (areas.is_object())
        for (auto& [name, entry] : areas.items()) add(name, entry);
    else if (areas.is_array())  // a map written as [key, value] pairs
        for (const auto& pair : areas)
            if (pair.is_array() && pair.size() == 2) add(pair[0].dump(), pair[1]);
    return out;
}

// Plays several launches of the program on one data folder. SeedDevice writes the first save,
// Settings switches the backend off or on, Run plays one launch, and Device and Backend read the
// stored databases directly afterwards. Only the folder carries state from one run to the next, as
// on a real device.
class OfflineThenOnlineTest : public ::testing::Test {
  protected:
    // The process ID keeps test processes running side by side out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("brimvale-offline-online-" + std::to_string(::getpid()));
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override {
        fs::remove_all(dir);
        // Debug output is a global switch, so it is turned on again for the tests that follow.
        engine::Debug::SetEnabled(true);
    }

    // Replaces the whole settings file, so an empty object also removes the offline entry. It must
    // be called before the run it is meant for.
    void Settings(const std::string& json) {
        fs::create_directories(dir / "data");
        std::ofstream(dir / "data" / "platform-settings.json") << json;
    }
    // Plays one launch and returns its exit code, 0 for success; its text output goes to out. The
    // options take a script as a path, so the text is first written into the data folder, which
    // must already exist.
    int Run(const std::string& scene, int64_t start, double seconds, const std::string& script, std::string& out) {
        app::RunOptions opts;
        opts.dataDir = dir.string();
        opts.scene = scene;
        opts.seconds = seconds;
        opts.startUtcTicks = start;
        if (!script.empty()) {
            opts.script = (dir / "play.txt").string();
            std::ofstream(opts.script) << script;
        }
        std::ostringstream o;
        const int rc = app::RunHeadless(opts, o);
        out = o.str();
        return rc;
    }

    // A player past the tutorial with coins to spend, as a device left by earlier play.
    void SeedDevice() {
        engine::AppPaths::Configure(dir.string());
        ASSERT_TRUE(engine::AppPaths::EnsureExist());
        engine::PlayerPrefs::OpenDeviceStores();
        {
            engine::World world;
            // The clock is set before the records are written, because the login reward is stamped
            // with the current time. It falls on the same day as the runs, so the reward counts as
            // taken.
            world.simulatedClock()->SetUtcTicks(At(8));
            auto* saves = world.CreateGameObject("Saves")->AddComponent<GameSavedDataManager>();
            saves->LoadDeviceRecords();
            saves->set_TutorialsPlayedCount(8);
            saves->set_tutorialCompleted(1);
            saves->set_DailyDay(engine::DateTime::UtcNow().ToBinaryText());  // today's login reward taken
            saves->set_level(14);
            saves->set_coin(2000);
            saves->set_gem(7);
        }
        // The world is gone by now; the stores are let go as well, so that each run opens the
        // files itself.
        engine::PlayerPrefs::Use(nullptr, nullptr);
    }

    // Reads the device's preferences from disk, so it belongs between runs. Without a currency
    // record the balances stay 0, while a record that lacks a balance gives -1.
    Progress Device() {
        auto store = engine::PreferenceStore::Open(dir / "data" / "prefs.db");
        Progress p;
        p.areas = BoughtAreas(store->GetString("areaUnlockData").value_or(""));
        const nlohmann::json currency =
            nlohmann::json::parse(store->GetString("currencyData").value_or(""), nullptr, false);
        if (currency.is_object()) {
            p.coins = currency.value("coin", -1);
            p.gems = currency.value("gem", -1);
        }
        return p;
    }

    // The one player's copy on the backend.
    Progress Backend() {
        Progress p;
        sqlite3* db = nullptr;
        // Opened read-only, so the check can neither create nor change the database.
        EXPECT_EQ(sqlite3_open_v2((dir / "data" / "backend.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        // Runs a query and hands each result row to the callback. If preparing fails, the
        // statement stays null, the loop is skipped, and finalizing null does nothing.
        auto each = [db](const char* sql, auto&& row) {
            sqlite3_stmt* s = nullptr;
            EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &s, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
            while (s && sqlite3_step(s) == SQLITE_ROW) row(s);
            sqlite3_finalize(s);
        };
        int players = 0;
        // The queries below do not filter by player, so a second account would mix its rows into
        // the result.
        each("SELECT count(*) FROM players", [&](sqlite3_stmt* s) { players = sqlite3_column_int(s, 0); });
        EXPECT_EQ(players, 1) << "one account throughout";
        each("SELECT value FROM user_data WHERE key = 'areaUnlockData'", [&](sqlite3_stmt* s) {
            p.areas = BoughtAreas(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        });
        each("SELECT code, balance FROM currencies", [&](sqlite3_stmt* s) {
            const std::string code = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            if (code == "CN") p.coins = sqlite3_column_int(s, 1);
            if (code == "GM") p.gems = sqlite3_column_int(s, 1);
        });
        sqlite3_close(db);
        return p;
    }
};

TEST_F(OfflineThenOnlineTest, AreasAndBalancesOfAnOfflineSessionReachDeviceAndBackendAtTheNextOnlineLaunch) {
    SeedDevice();
    std::string out;
    // Online first: the account exists and holds this device's progress.
    ASSERT_EQ(Run("splash", At(8, 10), 30, "", out), 0) << out;
    ASSERT_NE(out.find("farm: play started"), std::string::npos) << out;
    const Progress before = Device();

    // Offline an hour later: two areas bought coin by coin.
    Settings(R"({"offline": true})");
    // Starts directly in the farm. The script's waits and walks set the length of this run, which
    // is why no seconds are given.
    ASSERT_EQ(Run("farm", At(9), 0,
                  "wait 2\nwalkto Area_shCamelArea1/BuyZone\nwait 30\n"
                  "walkto Area_cornArea2/BuyZone\nwait 40\nwait 2\n",
                  out),
              0)
        << out;
    const Progress offline = Device();
    int bought = 0;
    // Counts areas that are fully unlocked now and were not touched at all before this session.
    for (const auto& [name, state] : offline.areas) bought += state.first == 1 && !before.areas.contains(name);
    EXPECT_EQ(bought, 2) << ::testing::PrintToString(offline);
    EXPECT_LT(offline.coins, before.coins);

    // Online again: the launch signs in and plays on.
    Settings("{}");
    ASSERT_EQ(Run("splash", At(10), 30, "", out), 0) << out;
    ASSERT_NE(out.find("farm: play started"), std::string::npos) << out;
    // The online launch must leave exactly the offline result in both places. Had the backend's
    // older copy won, the two areas would be missing and the coins would be back at their higher
    // value.
    EXPECT_EQ(Device(), offline);
    EXPECT_EQ(Backend(), offline);
}

}  // namespace
