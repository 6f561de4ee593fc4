// `brimvale play` through a pseudo-terminal: held keys move the player, a digit presses a button,
// `q` saves, quits and leaves the terminal as it was; and the frame drawing on its own.
#include <gtest/gtest.h>

#include "engine/DateTime.h"
#include <sys/wait.h>
#include <unistd.h>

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
#include "tests/support/PtyPlay.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// Plays the farm in a child process behind a pseudo-terminal, sending keys and reading back the
// screen, the exit status and the final snapshot. The remaining tests need no terminal: they draw
// a TerminalFrame straight from a world in memory and check its layout, its numbered buttons and a
// draw made before the save is ready. In the first test the order matters, as each key needs time
// to take effect before q ends the run.
TEST(TerminalPlay, HeldKeysMoveThePlayerADigitPressesAButtonAndQSavesAndRestoresTheTerminal) {
    // The process id keeps test runs at the same time out of each other's folder, and remove_all
    // clears what an earlier run with the same id left.
    const fs::path dir = fs::temp_directory_path() / ("brimvale-play-pty-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    testing_support::PtyPlay play(120, 40, [dir] {
        app::RunOptions opts;
        opts.dataDir = dir.string();
        opts.scene = "farm";
        std::ostringstream out;
        const int rc = app::PlayInTerminal(opts, out);
        // The output is held back until PlayInTerminal returns, so the snapshot is printed after
        // the alternate screen has been left.
        fputs(out.str().c_str(), stdout);
        fflush(stdout);
        return rc;
    });
    EXPECT_TRUE(play.WaitForText("coins", 10)) << "the HUD line is drawn";
    play.Hold('d', 1.5);  // a held key repeats
    EXPECT_TRUE(play.screen().Contains("[1] Inventory")) << "the HUD's buttons are numbered\n" << play.screen().Text();
    play.Send("1");  // the inventory button (a new player is in the tutorial)
    // Leaves time for the window to open; the snapshot checked below has to name it.
    play.Read(1.0);
    play.Send("q");
    const int status = play.Finish(10);
    // The exit code has a meaning only for a process that ended normally, so this is asserted
    // before it is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string& screen = play.raw();
    EXPECT_NE(screen.find("\x1b[?1049l"), std::string::npos) << "the alternate screen is left";

    // Searches from the end, so the last snapshot is taken if the output holds several.
    const size_t brace = screen.rfind("{\"coins\"");
    ASSERT_NE(brace, std::string::npos) << "a last snapshot after the terminal is restored";
    const size_t end = screen.find('\n', brace);
    // The terminal may turn a line break into \r\n, and the comparison then counts as 1 and drops
    // the \r. With brace at 100 and end at 150, that parses 49 characters instead of 50.
    const auto snap = nlohmann::json::parse(screen.substr(brace, end - brace - (screen[end - 1] == '\r')));
    const double start_x = FarmLayout::Load().Get("playerStart").position.x;
    EXPECT_NE(snap["window"], "GameWindow") << "button 1 opened another window: " << snap.dump();
    EXPECT_GT(snap["player"][0].get<double>(), start_x + 0.05)
        << "held d moves the player east: " << snap.dump();
    EXPECT_FALSE(fs::is_empty(dir / "data")) << "the progress is saved";
    fs::remove_all(dir);
}

// Loads the same kind of farm as a player past the tutorial, but runs just two frames, so a test
// that needs the opened HUD has to let more time pass first.
class TerminalFrameTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::PlayerPrefs::Use(
            std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
        app::RegisterGameScenes(w());
        ASSERT_GE(app::CacheDataSetsFromFolder(FarmLayout::DataFolder() / "titledata"), 4);
        auto* save = w().CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
        // A player past the tutorial: the HUD's buttons are all there.
        save->set_TutorialsPlayedCount(8);
        save->set_tutorialCompleted(1);
        save->set_DailyDay(engine::DateTime::UtcNow().ToBinaryText());  // today's login reward taken
        w().LoadSceneImmediate(1);
        Frames(2);
    }
    void TearDown() override {
        TestWorld::TearDown();
    }
};

TEST_F(TerminalFrameTest, ThePlayerIsInTheMiddleUnderTheHudLineAtAnySize) {
    app::TerminalFrame frame;
    // One frame object goes through all the sizes, so shrinking is covered as well. At 0 by 0
    // there are no rows to check, and the draw just has to get through.
    for (auto [cols, rows] : {std::pair{200, 60}, {80, 24}, {3, 2}, {0, 0}}) {
        frame.Resize(cols, rows);
        frame.Draw(w());
        if (cols < app::TerminalFrame::kMinWidth || rows < app::TerminalFrame::kMinHeight) {
            for (int y = 0; y < rows; ++y) EXPECT_EQ(frame.Row(y).find('@'), std::string::npos) << "too small";
            continue;
        }
        // The map lies between the HUD rows and the bottom rows (the HUD's buttons, the help).
        int top = 0;
        while (frame.at(0, top).color == app::TerminalFrame::Hud) ++top;
        // The HUD may take more than one row, so its height is counted from the colour in the
        // first column instead of being assumed.
        EXPECT_EQ(frame.mapTop(), top);
        // Adding 1 picks the lower of two middle rows: a map from row 1 to row 58 gives 60 / 2 =
        // 30, and one ending at row 57 gives 29.
        EXPECT_EQ(frame.at(cols / 2, (top + frame.mapBottom() + 1) / 2).ch, '@') << cols << "x" << rows;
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
    EXPECT_EQ(all.find("| GameWindow"), std::string::npos) << "the HUD is its line, not a panel\n" << all;
    EXPECT_TRUE(frame.Row(frame.mapBottom() + 1).starts_with("[1] Mission")) << all;
    EXPECT_EQ(frame.at(60, (frame.mapTop() + frame.mapBottom() + 1) / 2).ch, '@') << all;
    // Numbers start at 1 and the first empty path ends the list. Every path must lead to a button
    // that is shown and can be pressed.
    for (int n = 1; !frame.ButtonPath(n).empty(); ++n) {
        const engine::GameObject* button = w().FindPath(frame.ButtonPath(n));
        ASSERT_NE(button, nullptr) << frame.ButtonPath(n);
        EXPECT_TRUE(button->activeInHierarchy() &&
                    button->GetComponent<engine::Selectable>()->IsInteractable());
    }
    // Numbers 0 and 10 lie outside the digits 1 to 9 and give an empty path.
    EXPECT_EQ(frame.ButtonPath(10), "");
    EXPECT_EQ(frame.ButtonPath(0), "");
}

}  // namespace

// The launch draws frames before the save manager's creation step has made its records.
TEST(TerminalFrameAtLaunch, ASaveManagerWithoutItsRecordsYetLeavesTheBalancesOut) {
    engine::World world;
    engine::GameObject* saves = world.CreateGameObject("GameSavedDataManager");
    // Switched off before the component is added, so its creation step does not run and the
    // manager is found without its records.
    saves->SetActive(false);
    saves->AddComponent<GameSavedDataManager>();
    app::TerminalFrame frame;
    frame.Resize(80, 24);
    frame.Draw(world);
    // The draw must get through without the records and leave the balances off the top row.
    EXPECT_FALSE(frame.Row(0).starts_with("coins ")) << frame.Row(0);
}
