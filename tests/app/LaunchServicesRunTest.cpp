// `brimvale run` from an empty data folder with a link and a script: the seed shop opens once play
// begins for an accepted link only, a link handed over in play opens it half a second later, the
// remote value picks the hub's upgrade table, and each device service's journal lists what the
// launch asked of it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/HeadlessRun.h"
#include "backend/RemoteConfigHandler.h"
#include "core/GameAnalytics.h"

namespace {

namespace fs = std::filesystem;

// Plays whole launches from a script and judges them by two traces: the window named in each
// printed snapshot and the journals the device services leave in the state folder. Windows sets up
// a new install, runs it and returns the window names, after which Journal reads the files of that
// last run. The remote value and the analytics live in statics that outlast a run, so a test can
// read them afterwards and TearDown has to clear them.
class LaunchServicesRunTest : public ::testing::Test {
  protected:
    fs::path dir = fs::temp_directory_path() / ("brimvale-launch-services-" + std::to_string(::getpid()));
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override {
        fs::remove_all(dir);
        RemoteConfigHandler::ValuePlayerUpgrades.clear();
        GameAnalytics::Reset();
    }
    // Runs a fresh launch with the script; the snapshots' open windows, in order.
    std::vector<std::string> Windows(const std::string& link, const std::string& script, std::string& out) {
        // Wiped on every call, not just per test, so that a second run in the same test is a first
        // launch too and its journals hold nothing from the one before.
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        std::ofstream(dir / "data" / "platform-settings.json")
            << R"({"analytics": {"remoteValues": {"PlayerUpgrades": "3"}}, "messaging": {"token": "tok-5512-secret"}})";
        std::ofstream(dir / "play.txt") << script;
        app::RunOptions opts;
        opts.dataDir = dir.string();
        opts.script = (dir / "play.txt").string();
        opts.deepLink = link;
        std::ostringstream o;
        // Has to be an EXPECT: a fatal assertion returns without a value, which does not compile
        // in a function that returns one.
        EXPECT_EQ(app::RunHeadless(opts, o), 0) << o.str();
        out = o.str();
        std::vector<std::string> windows;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) {
            // Snapshots are told from the other output by their first key, so this filter relies
            // on "coins" being printed first.
            if (!line.starts_with("{\"coins\"")) continue;
            const auto j = nlohmann::json::parse(line);
            // No open window becomes an empty name instead of being dropped, so the list keeps one
            // entry per snapshot.
            windows.push_back(j["window"].is_null() ? "" : j["window"].get<std::string>());
        }
        return windows;
    }
    std::string Journal(const char* name) const {
        std::ifstream in(dir / "state" / name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Snapshots every twentieth of a second from 6 s to 12 s: play begins in between.
    static std::string Watch() {
        // 120 steps of 0.05 s cover the 6 s after the first wait. The close spacing is there to
        // catch the farm's own window before the shop replaces it.
        std::string s = "wait 6\n";
        for (int i = 0; i < 120; ++i) s += "wait 0.05\nsnapshot\n";
        return s;
    }
    static bool Has(const std::vector<std::string>& v, const std::string& x) {
        return std::find(v.begin(), v.end(), x) != v.end();
    }
};

TEST_F(LaunchServicesRunTest, AnAcceptedLaunchLinkOpensTheSeedShopWhenPlayBeginsAndTheServicesJournalTheLaunch) {
    std::string out;
    const auto windows = Windows("https://links.brimvale.example/Tillwhistle?Route=seeds", Watch(), out);
    ASSERT_TRUE(Has(windows, "GameWindow")) << "play began: " << out;
    EXPECT_TRUE(Has(windows, "SeedsWindow")) << out;
    // The settings hand out "3" as text, and it must arrive unchanged in the static the game
    // reads.
    EXPECT_EQ(RemoteConfigHandler::ValuePlayerUpgrades, "3");

    EXPECT_NE(Journal("deeplinks-journal.jsonl").find("Route=seeds"), std::string::npos);
    const std::string analytics = Journal("analytics-journal.jsonl");
    // The first and the last match are at the same place when the entry occurs once; a second
    // initialise would move the last one further on.
    EXPECT_EQ(analytics.find("\"initialise\""), analytics.rfind("\"initialise\"")) << "initialised once";
    EXPECT_NE(analytics.find("Game Launch"), std::string::npos);
    EXPECT_NE(Journal("notifications-journal.jsonl").find("android.permission.POST_NOTIFICATIONS"),
              std::string::npos);
    EXPECT_NE(Journal("messaging-journal.jsonl").find("GetToken"), std::string::npos);
    EXPECT_NE(Journal("attribution-journal.jsonl").find("\"Connect\""), std::string::npos);
    const std::string backend = Journal("backend-journal.jsonl");
    EXPECT_NE(backend.find(R"("op":"GetUserData")"), std::string::npos) << "the play statistics were read";
    EXPECT_NE(backend.find(R"("op":"AndroidDevicePushNotificationRegistration")"), std::string::npos)
        << "push registered once signed in";
    // Searches every file the run left behind, journals, log and saves alike, for the push token.
    // Only the settings file is left out, because the test itself wrote the token there.
    for (const auto& f : fs::recursive_directory_iterator(dir))
        if (f.is_regular_file() && f.path().filename() != "platform-settings.json") {
            std::ifstream in(f.path(), std::ios::binary);
            std::stringstream s;
            s << in.rdbuf();
            EXPECT_EQ(s.str().find("tok-5512-secret"), std::string::npos) << f.path();
        }
}

// The path word is compared with its case, so tillwhistle is refused although the route is right.
// Both halves use the same fixture folder, which Windows empties in between.
TEST_F(LaunchServicesRunTest, ALinkWithThePathWordInLowerCaseOpensNothingWhileOneHandedOverInPlayOpensTheShop) {
    std::string out;
    EXPECT_FALSE(Has(Windows("https://links.brimvale.example/tillwhistle?Route=seeds", Watch(), out), "SeedsWindow"))
        << out;

    // The link arrives at 12 s and the shop is due half a second later. The snapshot after 0.45 s
    // must still show the farm's window, and the one after 0.55 s the shop. Comparing the whole
    // list also proves that there were just two snapshots.
    const auto windows = Windows("",
                                 "wait 12\ndeeplink https://links.brimvale.example/Tillwhistle?Route=seeds\n"
                                 "wait 0.45\nsnapshot\nwait 0.1\nsnapshot\n",
                                 out);
    EXPECT_EQ(windows, (std::vector<std::string>{"GameWindow", "SeedsWindow"})) << out;
}

}  // namespace
