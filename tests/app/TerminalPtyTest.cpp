// `brimvale play` in a pseudo-terminal from an empty data folder, read off the screen a player
// sees: the launch's progress, the farm with its HUD, walking, a HUD window opened with its digit
// and closed with Escape, `q`; a second start with what the first saved; terminal sizes, a resize,
// and Ctrl-C, SIGTERM and SIGHUP, each of which leaves the terminal restored and the progress kept.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

#include "app/HeadlessRun.h"
#include "app/TerminalPlay.h"
#include "tests/support/PtyPlay.h"

namespace {

namespace fs = std::filesystem;
using testing_support::PtyPlay;
using Clock = std::chrono::steady_clock;

constexpr double kFirstMinutes = 20;  // wall seconds for the whole first visit

fs::path TempDir(const std::string& what) {
    return fs::temp_directory_path() / ("brimvale-pty-" + what + "-" + std::to_string(::getpid()));
}

std::function<int()> Play(const fs::path& dir, const std::string& scene = "splash") {
    return [dir, scene] {
        app::RunOptions opts;
        opts.dataDir = dir.string();
        opts.scene = scene;
        std::ostringstream out;
        const int rc = app::PlayInTerminal(opts, out);
        fputs(out.str().c_str(), stdout);
        fflush(stdout);
        return rc;
    };
}

// The HUD's coins, read off the screen; -1 while not shown.
int Coins(const PtyPlay::Screen& s) {
    std::smatch m;
    const std::string top = s.Row(0);
    return std::regex_search(top, m, std::regex(R"(^coins (\d+) \|)")) ? std::stoi(m[1]) : -1;
}

bool InFarm(const PtyPlay::Screen& s) {
    return Coins(s) >= 0 && s.Contains("[1] ");  // the HUD line and its numbered buttons
}

// The last snapshot line, printed after the terminal is restored.
nlohmann::json LastSnapshot(const std::string& raw) {
    const size_t brace = raw.rfind("{\"coins\"");
    if (brace == std::string::npos) return nullptr;
    size_t end = raw.find('\n', brace);
    if (end == std::string::npos) end = raw.size();
    std::string line = raw.substr(brace, end - brace);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return nlohmann::json::parse(line, nullptr, false);
}

// Walks north, as a player who sees the buy zone ahead would: held steps while it is far, single
// steps close by, until standing in it and paying; then steps off it, which writes the payment.
// False when that did not happen in time.
bool PayAtTheZoneNorth(PtyPlay& play, int& coins_after) {
    const int before = Coins(play.screen());
    const auto end = Clock::now() + std::chrono::seconds(25);
    while (Clock::now() < end && Coins(play.screen()) >= before) {
        int px = 0, py = 0, ahead = -1000;  // rows from the player up to the zone
        if (play.screen().Find('@', px, py))
            for (int y = 0; y < play.screen().rows(); ++y) {
                const std::string row = play.screen().Row(y);
                for (int dx = -4; dx <= 4; ++dx)
                    if (px + dx >= 0 && px + dx < static_cast<int>(row.size()) && row[static_cast<size_t>(px + dx)] == '$')
                        ahead = py - y;
            }
        if (ahead == 0) {
            play.Read(0.1);
        } else if (ahead < 0 && ahead > -5) {
            play.Send("s");
            play.Read(0.35);
        } else if (ahead > 0 && ahead < 3) {
            play.Send("w");
            play.Read(0.35);
        } else {
            play.Hold('w', 0.1);
        }
    }
    if (Coins(play.screen()) >= before) return false;
    play.Read(1.0);
    play.Hold('s', 1.0);  // off the zone
    play.Read(0.5);
    coins_after = Coins(play.screen());
    return coins_after < before;
}

class TerminalPtySizes : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(TerminalPtySizes, AFirstStartWalksTheLaunchIntoTheFarmWhereAWindowOpensAndEscapeClosesIt) {
    const auto [cols, rows] = GetParam();
    const fs::path dir = TempDir("first-" + std::to_string(cols));
    fs::remove_all(dir);
    const auto start = Clock::now();
    {
        PtyPlay play(cols, rows, Play(dir));
        ASSERT_TRUE(play.WaitFor([](const PtyPlay::Screen& s) { return s.Contains("DOWNLOADING") && s.Contains("[#"); },
                                 kFirstMinutes))
            << "the launch's progress\n" << play.screen().Text();
        EXPECT_TRUE(play.screen().Row(rows - 1).find("walk") != std::string::npos) << "the help line";
        ASSERT_TRUE(play.WaitFor(InFarm, kFirstMinutes)) << play.screen().Text();
        // Every HUD value has its label.
        for (int y = 0; y < rows && std::regex_search(play.screen().Row(y), std::regex("^(coins|gems|level|stack|task) ")); ++y) {
            std::string row = play.screen().Row(y);
            row.erase(row.find_last_not_of(' ') + 1);
            std::stringstream fields(std::regex_replace(row, std::regex(" \\| "), "\n"));
            for (std::string field; std::getline(fields, field);)
                EXPECT_TRUE(std::regex_match(field, std::regex(R"([a-z]+ .+)"))) << field;
        }

        play.Hold('w', 1.0);
        play.Send("1");  // the HUD's first button; while the tutorial runs, the inventory
        ASSERT_TRUE(play.WaitForText("Inventory window", 3)) << play.screen().Text();
        play.Send("\x1b");
        ASSERT_TRUE(play.WaitFor([](const PtyPlay::Screen& s) { return !s.Contains("Inventory window") && InFarm(s); }, 3))
            << "Escape closes the window\n" << play.screen().Text();
        play.Hold('w', 0.5);  // and the player walks again
        play.Send("q");
        const int status = play.Finish(10);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_NE(play.raw().find("\x1b[?1049l"), std::string::npos) << "the terminal is restored";
        EXPECT_FALSE(play.screen().alternate());
        const nlohmann::json snap = LastSnapshot(play.raw());
        ASSERT_TRUE(snap.is_object()) << play.raw().substr(play.raw().size() > 400 ? play.raw().size() - 400 : 0);
        EXPECT_EQ(snap["window"], "GameWindow") << snap.dump();
        EXPECT_GT(snap["player"][2].get<double>(), -23.0) << "held w walks north: " << snap.dump();
    }
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), kFirstMinutes);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TerminalPtySizes,
                         ::testing::Values(std::pair{160, 50}, std::pair{80, 24}, std::pair{40, 12}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

TEST(TerminalPty, ASecondStartShowsTheProgressTheFirstSaved) {
    const fs::path dir = TempDir("second");
    fs::remove_all(dir);
    int coins = -1;
    {
        PtyPlay play(80, 24, Play(dir));
        ASSERT_TRUE(play.WaitFor(InFarm, kFirstMinutes)) << play.screen().Text();
        ASSERT_TRUE(PayAtTheZoneNorth(play, coins)) << play.screen().Text();
        play.Send("q");
        ASSERT_EQ(play.Finish(10), 0);
        EXPECT_EQ(LastSnapshot(play.raw())["coins"], coins);
    }
    {
        PtyPlay play(80, 24, Play(dir));
        // Still in the tutorial, a later start leads straight to the HUD (the login calendar waits
        // for the tutorial's end).
        ASSERT_TRUE(play.WaitFor(InFarm, kFirstMinutes)) << play.screen().Text();
        EXPECT_FALSE(play.screen().Contains("Daily reward window")) << play.screen().Text();
        EXPECT_EQ(Coins(play.screen()), coins) << play.screen().Text();
        EXPECT_EQ(play.raw().find("DOWNLOADING"), std::string::npos) << "the content pack was kept";
        play.Send("q");
        EXPECT_EQ(play.Finish(10), 0);
    }
    fs::remove_all(dir);
}

TEST(TerminalPty, AResizeRedrawsAroundThePlayerAndATinyTerminalSaysSoAndKeepsRunning) {
    const fs::path dir = TempDir("resize");
    fs::remove_all(dir);
    {
        PtyPlay play(80, 24, Play(dir, "farm"));
        auto centred = [](int cols) {
            return [cols](const PtyPlay::Screen& s) {
                int x = 0, y = 0;
                return InFarm(s) && s.Find('@', x, y) && x == cols / 2;
            };
        };
        ASSERT_TRUE(play.WaitFor(centred(80), 15)) << play.screen().Text();
        play.Resize(160, 50);
        ASSERT_TRUE(play.WaitFor(centred(160), 5)) << play.screen().Text();
        play.Resize(30, 10);
        ASSERT_TRUE(play.WaitForText("terminal too small", 5)) << play.screen().Text();
        play.Hold('d', 0.5);  // the game runs on: keys still reach the player
        play.Resize(40, 12);
        ASSERT_TRUE(play.WaitFor(centred(40), 5)) << play.screen().Text();
        play.Send("q");
        const int status = play.Finish(10);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_GT(LastSnapshot(play.raw())["player"][0].get<double>(), -2.6) << "d walked east while too small";
    }
    fs::remove_all(dir);
}

class TerminalPtySignals : public ::testing::TestWithParam<int> {};

TEST_P(TerminalPtySignals, AStopSignalRestoresTheTerminalAndKeepsWhatTheGameSaved) {
    const int signal = GetParam();
    const fs::path dir = TempDir("signal-" + std::to_string(signal));
    fs::remove_all(dir);
    int coins = -1;
    {
        PtyPlay play(80, 24, Play(dir, "farm"));
        ASSERT_TRUE(play.WaitFor(InFarm, 15)) << play.screen().Text();
        ASSERT_TRUE(PayAtTheZoneNorth(play, coins)) << play.screen().Text();
        if (signal == SIGINT)
            play.Send("\x03");  // Ctrl-C, through the terminal
        else
            play.Signal(signal);
        const int status = play.Finish(10);
        ASSERT_TRUE(WIFEXITED(status)) << "ends by itself, not by the signal: " << status;
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        EXPECT_NE(play.raw().find("\x1b[?1049l"), std::string::npos) << "the terminal is restored";
        EXPECT_EQ(LastSnapshot(play.raw())["coins"], coins);
    }
    // The next run finds the coins the game had written.
    const fs::path script = dir / "look.txt";
    std::ofstream(script) << "wait 1\nsnapshot\n";
    app::RunOptions opts;
    opts.dataDir = dir.string();
    opts.scene = "farm";
    opts.script = script.string();
    std::ostringstream out;
    ASSERT_EQ(app::RunHeadless(opts, out), 0) << out.str();
    EXPECT_EQ(LastSnapshot(out.str())["coins"], coins) << out.str();
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminalPtySignals, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) {
                             return info.param == SIGINT ? "CtrlC" : info.param == SIGTERM ? "Term" : "Hangup";
                         });

}  // namespace
