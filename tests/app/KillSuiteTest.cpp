// The game killed with SIGKILL at seeded random moments of a scripted session, again and again on
// the same data folder, as a phone's battery or the system would. The game tells of every
// preference write as it goes (StoreWriteReport); after each kill the folder must still hold a
// store that opens, every saved record must parse, every key must hold the last value committed
// before the kill (or the one being written at it), and no bought area may be lost.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameSaveData.h"
#include "engine/Debug.h"
#include "engine/json/Json.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreWriteReport.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using engine::PrefType;
using engine::StoreWriteReport;

// Kills a run of the whole suite makes; sanitizer builds run the game several times slower, so
// they make fewer (the optimised stage of CI makes the full count). BRIMVALE_KILLS overrides.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultKills = 12;
constexpr int kLanes = 3;
#else
constexpr int kDefaultKills = 200;
constexpr int kLanes = 8;
#endif

int KillsWanted() {
    if (const char* text = std::getenv("BRIMVALE_KILLS"); text && *text) return std::max(1, std::atoi(text));
    return kDefaultKills;
}

// What the game said of its writes, over all its runs on one data folder.
class WriteModel {
public:
    static constexpr const char* kAbsent = "";

    void Line(const std::string& line) {
        if (line == "C") {
            for (const auto& [key, digest] : pending_) Apply(key, digest);
            pending_.clear();
        } else if (line == "F") {
            if (!pending_.empty()) pending_.pop_back();
        } else if (line == "R") {
            pending_.clear();
        } else if (line.rfind("W ", 0) == 0) {
            const size_t space = line.find(' ', 2);
            if (space == std::string::npos) return;
            pending_.emplace_back(line.substr(2, space - 2), line.substr(space + 1));
        }
    }
    // A key holds the value last committed, or one written since (the kill may have come just
    // before or just after its commit).
    std::set<std::string> Allowed(const std::string& key) const {
        auto it = committed_.find(key);
        std::set<std::string> out{it == committed_.end() ? kAbsent : it->second};
        for (const auto& [k, digest] : pending_) {
            if (k == key) out.insert(digest == "-" ? kAbsent : digest);
            if (k == "*") out.insert(kAbsent);
        }
        return out;
    }
    std::set<std::string> Keys() const {
        std::set<std::string> out;
        for (const auto& [key, digest] : committed_) out.insert(key);
        for (const auto& [key, digest] : pending_)
            if (key != "*") out.insert(key);
        return out;
    }
    // After the check: what the store holds is what was committed.
    void Settle(const std::map<std::string, std::string>& held) {
        pending_.clear();
        for (const auto& [key, digest] : held) Apply(key, digest.empty() ? "-" : digest);
    }
    size_t writesSeen() const { return writes_; }
    // Keys written since the last commit, each with the last value written to it there.
    std::map<std::string, std::string> PendingLast() const {
        std::map<std::string, std::string> out;
        for (const auto& [key, digest] : pending_) out[key] = digest == "-" ? kAbsent : digest;
        return out;
    }
    std::string Committed(const std::string& key) const {
        auto it = committed_.find(key);
        return it == committed_.end() ? kAbsent : it->second;
    }

private:
    void Apply(const std::string& key, const std::string& digest) {
        ++writes_;
        if (key == "*")
            committed_.clear();
        else if (digest == "-")
            committed_.erase(key);
        else
            committed_[key] = digest;
    }
    std::map<std::string, std::string> committed_;
    std::vector<std::pair<std::string, std::string>> pending_;
    size_t writes_ = 0;
};

// A key as the report wrote it, back to the store's key ("%XX" escapes; "%" alone is "").
std::string Unescape(const std::string& key) {
    std::string out;
    for (size_t i = 0; i < key.size(); ++i) {
        if (key[i] != '%') {
            out += key[i];
        } else if (i + 2 < key.size()) {
            out += static_cast<char>(std::stoi(key.substr(i + 1, 2), nullptr, 16));
            i += 2;
        }
    }
    return out;
}

// The digest of what the store holds under key ("" when nothing).
std::string HeldDigest(const engine::PreferenceStore& store, const std::string& key) {
    const auto type = store.TypeOf(key);
    if (!type) return WriteModel::kAbsent;
    switch (*type) {
        case PrefType::Int:
            return StoreWriteReport::Digest(*type, StoreWriteReport::IntText(*store.GetInt(key)));
        case PrefType::Float:
            return StoreWriteReport::Digest(*type, StoreWriteReport::FloatText(*store.GetFloat(key)));
        case PrefType::String:
            return StoreWriteReport::Digest(*type, *store.GetString(key));
    }
    return WriteModel::kAbsent;
}

template <class R>
void ExpectParses(const engine::PreferenceStore& store, const char* key, std::vector<std::string>& bad) {
    const auto text = store.GetString(key);
    if (!text || text->empty()) return;
    R record;
    if (!engine::Json::Read(*text, record, key)) bad.push_back(key);
}

std::string StartTime(int run) {
    // A later day's morning each run: the game's records are stamped with its clock.
    const time_t base = 1735718400 + 8 * 3600;  // 2025-01-01T08:00:00Z
    const time_t at = base + static_cast<time_t>(run) * 3 * 3600;
    tm parts{};
    gmtime_r(&at, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

// The session: through the launch into the farm, to the first camel area, and stand in its buy
// zone while it is paid coin by coin (a payment a kill may cut, continued by the next run). Every
// name in it stays in the scene once the area is bought, so a run never stops on the script.
constexpr const char* kScript =
    "wait 10\n"
    "snapshot\n"
    "walkto Area_shCamelArea1\n"
    "wait 20\n"
    "snapshot\n";

struct Lane {
    int index = 0;
    fs::path root;
    WriteModel model;
    pid_t pid = -1;
    int reportFd = -1;
    int outFd = -1;
    std::string reportBuffer;
    std::string output;  // the current run's stdout and stderr
    long events = 0;
    long killAt = -1;
    bool killSent = false;
    int runs = 0;
    int kills = 0;
    int cleanRuns = 0;
    int areasBought = 0;  // the most areas a check has seen bought
    long longestRun = 0;  // events of the longest run that ended by itself
    bool last = false;    // the run after the kills, left to end by itself
    bool firstAreaBought = false;  // the script's area, once a check saw it bought
};

class KillSuiteTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::StartCapture();
        char tmpl[] = "/tmp/brimvale-kills-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        top = tmpl;
        std::ofstream(top / "session.txt") << kScript;
    }
    void TearDown() override {
        for (Lane& lane : lanes)
            if (lane.pid > 0) {
                ::kill(lane.pid, SIGKILL);
                ::waitpid(lane.pid, nullptr, 0);
            }
        engine::Debug::StopCapture();
        std::error_code ec;
        fs::remove_all(top, ec);
    }

    void Spawn(Lane& lane) {
        int report[2], out[2];
        ASSERT_EQ(::pipe2(report, O_CLOEXEC), 0);
        ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, report[1], 3);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, out[1], 2);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);

        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string var = *e;
            if (var.rfind("BRIMVALE_STORE_REPORT_FD=", 0) == 0 || var.rfind("TMPDIR=", 0) == 0) continue;
            env.push_back(var);
        }
        env.push_back("BRIMVALE_STORE_REPORT_FD=3");
        env.push_back("TMPDIR=" + (lane.root / "tmp").string());
        const int run = lane.runs++;
        std::vector<std::string> args = {BRIMVALE_GAME_BINARY, "run", "--fast", "--data-dir", lane.root.string(),
                                         "--seed", std::to_string(lane.index * 1000 + run), "--start-time",
                                         StartTime(run), "--script", (top / "session.txt").string()};
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        const int rc = ::posix_spawn(&lane.pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(report[1]);
        ::close(out[1]);
        ASSERT_EQ(rc, 0) << "could not start " << argv[0];
        lane.reportFd = report[0];
        lane.outFd = out[0];
        lane.reportBuffer.clear();
        lane.output.clear();
        lane.events = 0;
        lane.killSent = false;
        // A seeded moment: a number of the run's events (writes told and lines printed) after which
        // the kill is sent, up to the longest whole run seen; past its end a run ends by itself.
        const long span = lane.longestRun > 0 ? lane.longestRun : 120;
        lane.killAt = lane.last ? LONG_MAX : static_cast<long>(rng() % static_cast<unsigned long>(span + 1));
    }

    // Reads what is there; false at the end of both pipes.
    bool Pump(Lane& lane, const pollfd* fds) {
        char buffer[65536];
        for (int which = 0; which < 2; ++which) {
            int& fd = which == 0 ? lane.reportFd : lane.outFd;
            if (fd < 0 || !(fds[which].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0) {
                ::close(fd);
                fd = -1;
                continue;
            }
            const std::string_view got(buffer, static_cast<size_t>(n));
            if (which == 0) {
                lane.reportBuffer.append(got);
                size_t start = 0;
                for (size_t nl; (nl = lane.reportBuffer.find('\n', start)) != std::string::npos; start = nl + 1) {
                    lane.model.Line(lane.reportBuffer.substr(start, nl - start));
                    ++lane.events;
                }
                lane.reportBuffer.erase(0, start);
            } else {
                for (char c : got) lane.events += c == '\n';
                if (lane.output.size() < (1 << 20)) lane.output.append(got);
            }
        }
        if (!lane.killSent && lane.pid > 0 && lane.events >= lane.killAt) {
            ::kill(lane.pid, SIGKILL);
            lane.killSent = true;
        }
        return lane.reportFd >= 0 || lane.outFd >= 0;
    }

    void Check(Lane& lane, const std::string& what) {
        SCOPED_TRACE(what);
        const fs::path path = lane.root / "data" / "prefs.db";
        if (!fs::exists(path)) return;  // killed before the store was first opened
        engine::Debug::ClearCapture();
        auto store = engine::PreferenceStore::Open(path);
        ASSERT_FALSE(store->setAside()) << "the store was found damaged";
        ASSERT_EQ(store->path(), path) << "the store did not open";

        std::map<std::string, std::string> held;
        int stale = 0;
        for (const std::string& escaped : lane.model.Keys()) {
            const std::string key = Unescape(escaped);
            const std::string digest = HeldDigest(*store, key);
            held[escaped] = digest;
            const auto allowed = lane.model.Allowed(escaped);
            if (!allowed.count(digest)) {
                ++stale;
                ADD_FAILURE() << "\"" << key << "\" holds a value the game had not written last ("
                              << (digest.empty() ? "nothing" : digest) << ")";
            }
        }
        EXPECT_EQ(stale, 0);
        // The writes the kill cut short were one commit (a payment's balance and price paid): the
        // store holds all of them or none.
        int landed = 0, lost = 0;
        for (const auto& [key, digest] : lane.model.PendingLast()) {
            if (key == "*" || digest == lane.model.Committed(key)) continue;
            landed += held[key] == digest;
            lost += held[key] == lane.model.Committed(key);
        }
        EXPECT_FALSE(landed > 0 && lost > 0) << landed << " writes of the commit a kill cut landed, " << lost
                                             << " did not";

        std::vector<std::string> bad;
        ExpectParses<AreaUnlockStatus>(*store, "areaUnlockData", bad);
        ExpectParses<CropDataList>(*store, "cropData", bad);
        ExpectParses<TutorialData>(*store, "tutorialData", bad);
        ExpectParses<CurrencyXPData>(*store, "currencyData", bad);
        ExpectParses<GameCountersData>(*store, "countersData", bad);
        ExpectParses<StorageData>(*store, "storageData", bad);
        ExpectParses<GameValueData>(*store, "gameValueData", bad);
        ExpectParses<AnimakDataList>(*store, "animalData", bad);
        ExpectParses<FeedAreaDataList>(*store, "feedArea", bad);
        ExpectParses<UpgradeData>(*store, "upgradeData", bad);
        ExpectParses<UpgradeUnlockStatus>(*store, "upgradeUnlock", bad);
        ExpectParses<userData>(*store, "userData", bad);
        ExpectParses<StoreSpecialsData>(*store, "storeSpecialData", bad);
        ExpectParses<Configuration>(*store, "configurationData", bad);
        ExpectParses<LocalGameData>(*store, "localData", bad);
        ExpectParses<AchievementDataSaveContainer>(*store, "achievementData", bad);
        EXPECT_TRUE(bad.empty()) << "unreadable records: " << ::testing::PrintToString(bad);

        // Nothing the store holds was kept aside as unreadable either.
        for (const char* key : {"areaUnlockData_unreadable", "currencyData_unreadable"})
            EXPECT_FALSE(store->HasKey(key)) << key;

        int bought = 0;
        if (auto text = store->GetString("areaUnlockData"); text && !text->empty()) {
            AreaUnlockStatus areas;
            engine::Json::Read(*text, areas, "areaUnlockData");
            for (const auto& [area, data] : areas.areaUnlocked) bought += data.lockStatus == 1;
            auto it = areas.areaUnlocked.find(mapArea::shCamelArea1);
            const bool first = it != areas.areaUnlocked.end() && it->second.lockStatus == 1;
            EXPECT_FALSE(lane.firstAreaBought && !first) << "the first camel area was lost";
            lane.firstAreaBought = lane.firstAreaBought || first;
        }
        EXPECT_GE(bought, lane.areasBought) << "a bought area was lost";
        lane.areasBought = std::max(lane.areasBought, bought);

        if (auto text = store->GetString("currencyData"); text && !text->empty()) {
            CurrencyXPData balances;
            engine::Json::Read(*text, balances, "currencyData");
            EXPECT_GE(balances.coin, 0);
            EXPECT_GE(balances.gem, 0);
        }
        lane.model.Settle(held);
    }

    fs::path top;
    std::vector<Lane> lanes;
    std::mt19937_64 rng{0x5eedu};
};

TEST_F(KillSuiteTest, KilledAtRandomMomentsTheGameLosesNothingItHadSaved) {
    const int wanted = KillsWanted();
    lanes.resize(kLanes);
    for (int i = 0; i < kLanes; ++i) {
        lanes[i].index = i;
        lanes[i].root = top / ("lane" + std::to_string(i));
        fs::create_directories(lanes[i].root / "tmp");
        Spawn(lanes[i]);
        ASSERT_FALSE(HasFatalFailure());
    }
    int kills = 0, started = kLanes;
    while (true) {
        std::vector<pollfd> fds;
        std::vector<Lane*> polled;
        for (Lane& lane : lanes) {
            if (lane.pid <= 0) continue;
            polled.push_back(&lane);
            fds.push_back({lane.reportFd, POLLIN, 0});
            fds.push_back({lane.outFd, POLLIN, 0});
        }
        if (polled.empty()) break;
        ASSERT_GE(::poll(fds.data(), fds.size(), -1), 0);
        for (size_t i = 0; i < polled.size(); ++i) {
            Lane& lane = *polled[i];
            if (Pump(lane, &fds[2 * i])) continue;
            int status = 0;
            ASSERT_EQ(::waitpid(lane.pid, &status, 0), lane.pid);
            lane.pid = -1;
            std::string what = "lane " + std::to_string(lane.index) + " run " + std::to_string(lane.runs - 1);
            if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && lane.killSent) {
                ++kills;
                ++lane.kills;
                what += " killed after " + std::to_string(lane.events) + " events";
            } else {
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                    << what << " ended with status " << status << ":\n" << lane.output;
                ++lane.cleanRuns;
                lane.longestRun = std::max(lane.longestRun, lane.events);
            }
            Check(lane, what);
            if (HasFailure()) {
                ADD_FAILURE() << what << ", its output:\n" << lane.output.substr(0, 20000);
                return;
            }
            if (lane.last) {
                // After every kill the game still plays a whole session, and a killed run's copy of
                // the folder (taken for a script that fails) is gone once a run has ended.
                EXPECT_FALSE(lane.killSent) << what;
                for (const auto& entry : fs::directory_iterator(lane.root))
                    EXPECT_EQ(entry.path().filename().string().find(".data.rollback-"), std::string::npos)
                        << what << " left " << entry.path();
                continue;
            }
            lane.last = kills >= wanted || started >= wanted * 3;
            Spawn(lane);
            ++started;
        }
    }
    EXPECT_GE(kills, wanted);
    // Each farm's sessions, killed or not, bought the first camel area between them.
    for (const Lane& lane : lanes) EXPECT_TRUE(lane.firstAreaBought) << "folder " << lane.index;
    std::cout << kills << " kills in " << started << " runs on " << kLanes << " data folders\n";
    for (const Lane& lane : lanes)
        std::cout << "  folder " << lane.index << ": " << lane.kills << " kills, " << lane.cleanRuns
                  << " whole runs (the longest " << lane.longestRun << " events), " << lane.model.writesSeen()
                  << " writes committed, " << lane.areasBought << " areas bought\n";
}

}  // namespace
