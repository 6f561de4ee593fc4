// `brimvale play` through a pseudo-terminal: held keys move the player, a digit presses a button,
// `q` saves, quits and leaves the terminal as it was; and the frame drawing on its own.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app/CachedDataSets.h"
#include "app/GameScenes.h"
#include "app/TerminalFrame.h"
#include "app/TerminalPlay.h"
#include "core/FarmLayout.h"
#include "core/GameSavedDataManager.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Selectable.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// Everything the child wrote within seconds (or until it closed the terminal).
std::string ReadFor(int fd, double seconds) {
    std::string got;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0) continue;
        char buf[4096];
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) break;
        got.append(buf, static_cast<size_t>(n));
    }
    return got;
}

TEST(TerminalPlay, HeldKeysMoveThePlayerADigitPressesAButtonAndQSavesAndRestoresTheTerminal) {
    const fs::path dir = fs::temp_directory_path() / ("brimvale-play-pty-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    int master = -1;
    winsize size{40, 120, 0, 0};
    const pid_t child = forkpty(&master, nullptr, nullptr, &size);
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("TERM", "xterm", 1);
        setenv("NO_COLOR", "1", 1);
        app::RunOptions opts;
        opts.dataDir = dir.string();
        opts.scene = "farm";
        std::ostringstream out;
        const int rc = app::PlayInTerminal(opts, out);
        fputs(out.str().c_str(), stdout);
        fflush(stdout);
        _exit(rc);
    }
    std::string screen = ReadFor(master, 3.0);
    EXPECT_NE(screen.find("coins"), std::string::npos) << "the HUD line is drawn";
    for (int i = 0; i < 30; ++i) {  // a held key repeats
        ASSERT_EQ(write(master, "d", 1), 1);
        screen += ReadFor(master, 0.05);
    }
    EXPECT_NE(screen.find("[1] MissionBtn"), std::string::npos) << "the HUD window's buttons are numbered";
    ASSERT_EQ(write(master, "1", 1), 1);  // the mission button
    screen += ReadFor(master, 1.0);
    ASSERT_EQ(write(master, "q", 1), 1);
    screen += ReadFor(master, 10.0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(master);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(screen.find("\x1b[?1049l"), std::string::npos) << "the alternate screen is left";

    const size_t brace = screen.rfind("{\"coins\"");
    ASSERT_NE(brace, std::string::npos) << "a last snapshot after the terminal is restored";
    const size_t end = screen.find('\n', brace);
    const auto snap = nlohmann::json::parse(screen.substr(brace, end - brace - (screen[end - 1] == '\r')));
    const double start_x = FarmLayout::Load().Get("playerStart").position.x;
    EXPECT_NE(snap["window"], "GameWindow") << "button 1 opened another window: " << snap.dump();
    EXPECT_GT(snap["player"][0].get<double>(), start_x + 0.05)
        << "held d moves the player east: " << snap.dump();
    EXPECT_FALSE(fs::is_empty(dir / "data")) << "the progress is saved";
    fs::remove_all(dir);
}

class TerminalFrameTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::PlayerPrefs::Use(
            std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
        app::RegisterGameScenes(w());
        ASSERT_GE(app::CacheDataSetsFromFolder(FarmLayout::DataFolder() / "titledata"), 4);
        w().CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
        w().LoadSceneImmediate(1);
        Frames(2);
    }
    void TearDown() override {
        TestWorld::TearDown();
    }
};

TEST_F(TerminalFrameTest, ThePlayerIsInTheMiddleUnderTheHudLineAtAnySize) {
    app::TerminalFrame frame;
    for (auto [cols, rows] : {std::pair{200, 60}, {80, 24}, {3, 2}, {0, 0}}) {
        frame.Resize(cols, rows);
        frame.Draw(w());
        if (rows < 2) continue;
        EXPECT_EQ(frame.at(cols / 2, (rows + 1) / 2).ch, '@') << cols << "x" << rows;
    }
    frame.Resize(200, 60);
    frame.Draw(w());
    EXPECT_TRUE(frame.Row(0).starts_with("coins ")) << frame.Row(0);
    EXPECT_NE(frame.Row(0).find("level"), std::string::npos);
    EXPECT_NE(frame.Row(0).find("stack"), std::string::npos);
}

TEST_F(TerminalFrameTest, TheOpenWindowIsAPanelWhoseNumberedButtonsResolveToShownButtons) {
    Seconds(1);  // the game opens its HUD
    app::TerminalFrame frame;
    frame.Resize(120, 40);
    frame.Draw(w());
    std::string all;
    for (int y = 0; y < frame.height(); ++y) all += frame.Row(y) + "\n";
    EXPECT_NE(all.find("| GameWindow"), std::string::npos) << "the HUD is the game's open window\n" << all;
    EXPECT_NE(all.find("[1] "), std::string::npos) << all;
    EXPECT_EQ(frame.at(60, 20).ch, '@') << "the panel leaves the player in view";
    for (int n = 1; !frame.ButtonPath(n).empty(); ++n) {
        const engine::GameObject* button = w().FindPath(frame.ButtonPath(n));
        ASSERT_NE(button, nullptr) << frame.ButtonPath(n);
        EXPECT_TRUE(button->activeInHierarchy() &&
                    button->GetComponent<engine::Selectable>()->IsInteractable());
    }
    EXPECT_EQ(frame.ButtonPath(10), "");
    EXPECT_EQ(frame.ButtonPath(0), "");
}

}  // namespace

// The launch draws frames before the save manager's creation step has made its records.
TEST(TerminalFrameAtLaunch, ASaveManagerWithoutItsRecordsYetLeavesTheBalancesOut) {
    engine::World world;
    engine::GameObject* saves = world.CreateGameObject("GameSavedDataManager");
    saves->SetActive(false);
    saves->AddComponent<GameSavedDataManager>();
    app::TerminalFrame frame;
    frame.Resize(80, 24);
    frame.Draw(world);
    EXPECT_FALSE(frame.Row(0).starts_with("coins ")) << frame.Row(0);
}
