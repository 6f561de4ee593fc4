// What the terminal shows a player from the launch on: the launch's progress and panels, the HUD
// fields with their labels, fences and gates, labels that never run into each other, and a window
// open over the HUD as a panel whose buttons have digits and that Escape can always close.
#include <gtest/gtest.h>

#include "engine/DateTime.h"
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <set>

#include "animals/door.h"
#include "app/CachedDataSets.h"
#include "app/GameScenes.h"
#include "app/HudLine.h"
#include "app/ObjectGlyph.h"
#include "app/RunPlatform.h"
#include "app/ShownWindow.h"
#include "app/SplashScene.h"
#include "app/TerminalFrame.h"
#include "app/Utf8.h"
#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/ItemType.h"
#include "core/PoolManager.h"
#include "core/SplashSceneLoader.h"
#include "core/UIManager.h"
#include "core/Window.h"
#include "engine/AppPaths.h"
#include "engine/GameObject.h"
#include "engine/Notice.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SecureStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "farm/CropPatchBase.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "goals/MissionsWindow.h"
#include "platform/net/HttpClient.h"
#include "tests/support/TestWorld.h"
#include "trade/UpgradeManager.h"

namespace {

namespace fs = std::filesystem;
using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::MissionsWindow;
using Assets::Brimvale::Scripts::UI::UIManager;
using Assets::Brimvale::Scripts::UI::Window;

// Joins the rows into one string, a newline after each, so a text can be searched for across rows.
// With BRIMVALE_SHOW_FRAME set in the environment, even to an empty value, each frame passed here
// is also printed.
std::string All(const app::TerminalFrame& frame) {
    std::string all;
    for (int y = 0; y < frame.height(); ++y) all += frame.Row(y) + "\n";
    if (std::getenv("BRIMVALE_SHOW_FRAME")) std::cout << all;
    return all;
}

// --- the launch ---

// Frames of the launch, each after the game server's answers in flight have come (over loopback).
void Step(engine::World& world, int frames) {
    // The client is looked up again for each frame, so one that only comes into being during the
    // launch is waited for too. The wait is at most 5000 sleeps of 1 ms, about five seconds a
    // frame; after that the frame runs with the requests still in flight.
    for (int f = 0; f < frames; ++f) {
        if (platform::HttpClient* http = world.FindSystem<platform::HttpClient>())
            for (int i = 0; i < 5000 && http->inFlight() > 0; ++i) usleep(1000);
        // The world moves on by a fixed sixtieth of a second however long the wait took, so 60
        // frames are one second of game time.
        world.Step(1.0 / 60);
    }
}

// Runs the launch against a folder of its own and preferences held in memory. SetUp has to come
// before any RunPlatform, because it sets the paths and clears out what an earlier test wrote
// there.
class TerminalLaunchView : public ::testing::Test {
  protected:
    // The process id keeps test processes that run side by side out of each other's files. Tests
    // within one process share the path, which is why SetUp empties the folder first.
    fs::path dir = fs::temp_directory_path() / ("brimvale-launch-view-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        engine::AppPaths::Configure(dir.string());
        ASSERT_TRUE(engine::AppPaths::EnsureExist());
        engine::PlayerPrefs::Use(engine::PreferenceStore::OpenInMemory(), engine::SecureStore::OpenInMemory());
    }
    void TearDown() override {
        engine::PlayerPrefs::Use(nullptr, nullptr);
        fs::remove_all(dir);
    }
    // Needs the data folder that SetUp creates: an ofstream makes no folders, and a failed open
    // would pass unnoticed here. The temporary stream closes at the end of the statement, so the
    // file is complete on return, and a second call replaces the first one's text.
    void Settings(const std::string& json) { std::ofstream(dir / "data" / "platform-settings.json") << json; }
};

TEST_F(TerminalLaunchView, TheLaunchShowsItsProgressAndHintThenTheFarmAndNoValueIsReadBeforeItExists) {
    app::RunPlatform services;
    engine::World world;
    app::RegisterGameScenes(world);
    world.LoadSceneImmediate(0);
    app::TerminalFrame frame;
    frame.Resize(80, 24);
    // Each of these shows during only part of the launch, so a flag stays true once a single frame
    // has matched. The loop below gives up after 60 * 20 = 1200 frames, twenty seconds of game
    // time, or ends as soon as scene 0 is left.
    bool downloading = false, loading = false, hint = false;
    // Every frame of the launch is drawn, as the terminal does, before any save data exists.
    for (int f = 0; f < 60 * 20 && world.activeScene() == 0; ++f) {
        frame.Draw(world);
        const std::string all = All(frame);
        // The coins field would need a saved balance, so its absence from each frame drawn in
        // scene 0 shows that the HUD stays away until the farm.
        EXPECT_EQ(all.find("coins"), std::string::npos) << all;
        EXPECT_EQ(frame.Row(23).rfind("arrows/WASD walk", 0), 0u) << "the help line from the launch on";
        // Matches a status such as "DOWNLOADING  37 %" with a bar such as "[###.....] 37 %" on the
        // next row; \s* takes up the blanks that pad the first row. The bar needs one # at least,
        // so an empty bar does not count. The two percentages are not compared.
        if (std::regex_search(all, std::regex(R"(DOWNLOADING  \d+ %\s*\n\s*\[#+\.*\] \d+ %)"))) downloading = true;
        if (all.find("Loading  ") != std::string::npos) loading = true;
        // Both the loader and its hint field may be missing in a given frame. Only the first 20
        // characters are looked for, so a long hint may wrap further on, and texts of ten
        // characters or fewer are passed over as too short to prove anything.
        if (const auto* loader = world.FindObjectOfType<SplashSceneLoader>(); loader && loader->hintTextField) {
            const std::string& text = loader->hintTextField->gameObject().GetComponent<engine::Text>()->text;
            if (text.size() > 10 && all.find(text.substr(0, 20)) != std::string::npos) hint = true;
        }
        Step(world, 1);
    }
    EXPECT_TRUE(downloading) << "the status text above its progress bar";
    EXPECT_TRUE(loading);
    EXPECT_TRUE(hint);
    // The loop also ends when its time runs out, so this is what proves that the launch reached
    // the farm.
    ASSERT_EQ(world.activeSceneName(), "GamePlay");
    Step(world, 60);
    frame.Draw(world);
    EXPECT_TRUE(frame.Row(0).starts_with("coins ")) << All(frame);
}

TEST_F(TerminalLaunchView, APanelThatStopsTheLaunchIsDrawnWithItsNumberedButton) {
    // The texts are parts to be found anywhere in the frame, while path is the full scene path
    // that digit 1 has to lead to.
    struct Case {
        const char* settings;
        const char* title;
        const char* message;
        const char* button;
        const char* path;
    };
    // The last two cases share title, button and path, so only the message tells a missing
    // connection from servers that gave an error.
    const Case cases[] = {
        {R"({"gameServer": {"latestVersion": "1.2", "nextReleaseVersionAndroid": "1.3"}})", "Force update pop up",
         "A new version of the game is available.", "[1] Update", app::SplashPaths::kForceUpdateButton},
        {R"({"offline": true})", "No internet pop up", "No internet connection.", "[1] Retry",
         app::SplashPaths::kNoInternetButton},
        {R"({"backend": {"forcedErrors": {"LoginWithCustomId": 1001}}})", "No internet pop up",
         "The game's servers did not answer", "[1] Retry", app::SplashPaths::kNoInternetButton},
    };
    // The settings are written before the platform is built, and each case gets a new platform and
    // world so that nothing carries over. The world is declared after the services and is
    // therefore destroyed before them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        Settings(c.settings);
        app::RunPlatform services;
        engine::World world;
        app::RegisterGameScenes(world);
        world.LoadSceneImmediate(0);
        // Six seconds of game time for the launch to run into its obstacle and open the panel.
        Step(world, 6 * 60);
        app::TerminalFrame frame;
        frame.Resize(80, 24);
        frame.Draw(world);
        const std::string all = All(frame);
        EXPECT_NE(all.find(c.title), std::string::npos) << all;
        EXPECT_NE(all.find(c.message), std::string::npos) << all;
        EXPECT_NE(all.find(c.button), std::string::npos) << all;
        EXPECT_EQ(frame.ButtonPath(1), c.path);
    }
}

// --- the farm ---

class TerminalFarmView : public testing_support::TestWorld {
  protected:
    // The order matters: the data sets are cached and the save is filled in before the farm scene
    // is loaded, so the scene starts from them. The balances set here are the base that later
    // tests add to.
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
        save->set_coin(100);  // the tutorial's start gift
        save->set_gem(5);
        w().LoadSceneImmediate(1);
        Seconds(2);  // play has begun: the HUD is open
    }
    // The input object is shared by the whole process, so a stick still held when an assertion
    // ends a test early would go on walking the player in the next one.
    void TearDown() override {
        engine::Input::Get().ReleaseStick();
        TestWorld::TearDown();
    }
    // Dereferences the instance unchecked, so it may be used only once the farm scene has been
    // loaded.
    GameManager& hub() { return *GameManager::instance; }
    engine::Vector3 PlayerAt() { return hub().playerController->transform().position(); }
    // The frame's cell of a world point, as the map lays it out around the player: two columns a
    // unit across, a row a unit deep, north up.
    static std::pair<int, int> Cell(const app::TerminalFrame& f, engine::Vector3 centre, float x, float z) {
        // On a frame 80 wide with the centre at (6, -10), the point (4.5, -5.5) is 3 columns left,
        // at 40 - 3 = 37, and 4.5 rows up. lround takes halves away from zero, so that becomes 5
        // rows above the middle. The result is not clamped and may lie off the map.
        return {f.width() / 2 + static_cast<int>(std::lround((x - centre.x) * 2)),
                Middle(f) - static_cast<int>(std::lround(z - centre.z))};
    }
    // With an even number of map rows this is the lower of the two middle ones: rows 2 to 19 give
    // (2 + 19 + 1) / 2 = 11.
    static int Middle(const app::TerminalFrame& f) { return (f.mapTop() + f.mapBottom() + 1) / 2; }
    // Counts rows from the top by the word they open with and stops at the first that opens
    // otherwise, so a notice, the map or a window's panel ends the count.
    static int HudRows(const app::TerminalFrame& f) {
        int rows = 0;
        while (rows < f.height() && (f.Row(rows).starts_with("coins") || f.Row(rows).starts_with("level") ||
                                     f.Row(rows).starts_with("stack") || f.Row(rows).starts_with("task")))
            ++rows;
        return rows;
    }
};

TEST_F(TerminalFarmView, TheHudLineSaysWhatEachNumberIs) {
    GameSavedDataManager* saves = w().FindObjectOfType<GameSavedDataManager>(true);
    // The setters for coins and gems add to the balance: 43 on the 100 from SetUp gives the 143
    // expected below, and 1 on 5 gives 6 gems.
    saves->set_coin(43);
    saves->set_gem(1);
    saves->set_level(1);
    saves->set_xp(17);
    hub().xpRquired = 60;
    StackHandler* stack = hub().playerStackController.get();
    stack->maxPickAmount = 4;
    // The corn is pushed straight onto the stack without walking to a field. UpdateStackUI then
    // brings the HUD's stack field up to date before the frame is drawn.
    for (int i = 0; i < 6; ++i) stack->pushObj(hub().poolManager->getItem(ItemType::corn), 0, true, false, false);
    GameWindow* hud = UIManager::UI->GetWindow<GameWindow>();
    hud->UpdateStackUI();
    hud->TaskSystemData("Sell 3 milk bottles", true, "2/3", 0.66f);
    Frames(1);

    // The level bar has four cells: 17 of 60 is about 0.28, or 1.1 cells, so one is filled.
    const std::string line = "coins 143 | gems 6 | level 1 [=   ] 17/60 xp | stack corn 6/8 | task Sell 3 milk bottles 2/3";
    app::TerminalFrame frame;
    frame.Resize(160, 50);
    frame.Draw(w());
    // Rows are padded with blanks to the frame's width, so only the beginning is compared.
    EXPECT_EQ(frame.Row(0).substr(0, line.size()), line);

    // Narrower, the fields go onto more rows whole, and only the task's words are shortened.
    for (auto [cols, rows] : {std::pair{80, 24}, {40, 12}}) {
        SCOPED_TRACE(cols);
        frame.Resize(cols, rows);
        frame.Draw(w());
        std::vector<std::string> fields;
        for (int y = 0; y < HudRows(frame); ++y) {
            std::string row = frame.Row(y);
            row.erase(row.find_last_not_of(' ') + 1);
            // Splits the row at " | ". In "coins 143 | gems 6" the first field ends at 9 and the
            // next starts at 12; the last one ends at the row's size, 18, which puts i at 21 and
            // ends the loop.
            for (size_t i = 0, j; i <= row.size(); i = j + 3) {
                j = row.find(" | ", i);
                if (j == std::string::npos) j = row.size();
                fields.push_back(row.substr(i, j - i));
            }
        }
        // Stops the test here if a field was lost or cut in two, since the lines below index all
        // five. Fields are gathered over the rows in reading order, so it does not matter where
        // the breaks fall.
        ASSERT_EQ(fields.size(), 5u) << All(frame);
        EXPECT_EQ(fields[0], "coins 143");
        EXPECT_EQ(fields[1], "gems 6");
        EXPECT_EQ(fields[2], "level 1 [=   ] 17/60 xp");
        EXPECT_EQ(fields[3], "stack corn 6/8");
        EXPECT_TRUE(fields[4].starts_with("task Sell") && fields[4].ends_with(" 2/3")) << fields[4];
    }
}

// What the player was told about their saved game stays in view under the HUD while they play;
// the map gives up the row.
TEST_F(TerminalFarmView, ANoticeAboutTheSavedGameStaysUnderTheHud) {
    app::TerminalFrame frame;
    frame.Resize(100, 30);
    frame.Draw(w());
    // Measured before any notice exists, as the later checks compare against this layout.
    const int hudRows = HudRows(frame), mapTop = frame.mapTop();
    engine::Notice::Tell("the saved game prefs.db was damaged; it is kept as prefs.db.damaged-1");
    frame.Draw(w());
    EXPECT_EQ(frame.Row(hudRows).rfind("! the saved game prefs.db was damaged", 0), 0u) << All(frame);
    EXPECT_EQ(frame.mapTop(), mapTop + 1);
    // A second notice takes the place of the first in the row, and the first is only counted: "(+1
    // more".
    engine::Notice::Tell("the game's content could not be kept in cache");
    frame.Draw(w());
    EXPECT_EQ(frame.Row(hudRows).rfind("! the game's content could not be kept in cache (+1 more", 0), 0u)
        << All(frame);
    // Notices are held outside this test's world and frame, so forgetting them gives the map its
    // row back and also keeps them out of later tests.
    engine::Notice::Forget();
    frame.Draw(w());
    EXPECT_EQ(frame.mapTop(), mapTop);
}

TEST_F(TerminalFarmView, ThePlayerStandsInTheMiddleOfTheMapAtEverySizeAndATinyTerminalSaysSo) {
    app::TerminalFrame frame;
    for (auto [cols, rows] : {std::pair{160, 50}, {80, 24}, {40, 12}}) {
        SCOPED_TRACE(cols);
        frame.Resize(cols, rows);
        frame.Draw(w());
        ASSERT_EQ(frame.mapTop(), HudRows(frame)) << "the map right under the HUD\n" << All(frame);
        // The player is the map's centre, so their own offset is zero and the cell is simply half
        // the width and the middle row.
        EXPECT_EQ(frame.at(cols / 2, Middle(frame)).ch, '@') << All(frame);
        EXPECT_TRUE(frame.Row(frame.mapBottom() + 1).starts_with("[1] Mission")) << "the HUD's buttons with their digits";
        // Every button shown has its digit, in order, however many rows they take.
        std::string buttons;
        // Leaves out the last row, which is the help line. The blank added after each row keeps
        // the end of one from joining the start of the next.
        for (int y = frame.mapBottom() + 1; y < rows - 1; ++y) buttons += frame.Row(y) + " ";
        // Digits are given out without gaps, and an empty path marks the first one that has no
        // button.
        for (int n = 1; !frame.ButtonPath(n).empty(); ++n)
            EXPECT_NE(buttons.find("[" + std::to_string(n) + "] "), std::string::npos) << n << ": " << buttons;
        if (cols >= 80) {
            EXPECT_FALSE(frame.ButtonPath(8).empty()) << "room for the HUD's buttons: " << buttons;
        }
        EXPECT_NE(frame.Row(rows - 1).find("walk"), std::string::npos) << "the help line";
    }
    // 40 by 12 is the smallest size that is drawn; the first two sizes miss it by one column and
    // by one row. The message is cut to the width, so at 3 columns only "ter" is looked for.
    for (auto [cols, rows] : {std::pair{39, 12}, {40, 11}, {3, 2}}) {
        frame.Resize(cols, rows);
        frame.Draw(w());
        EXPECT_NE(All(frame).find(std::string("terminal too small").substr(0, static_cast<size_t>(cols))),
                  std::string::npos)
            << cols << "x" << rows;
        EXPECT_EQ(frame.ButtonPath(1), "");
    }
}

TEST_F(TerminalFarmView, FencesAndGatesAreLinesAndAGateShowsWhetherItIsOpen) {
    // Stand south of the tutorial pen: its fence from x 1.5 to 10.5 at z -5.5, the gate 4.5..7.5.
    hub().playerController->transform().set_position({6, 0, -10});
    app::TerminalFrame frame;
    frame.Resize(80, 24);
    frame.Draw(w());
    const engine::Vector3 c = PlayerAt();
    // Holds the frame by reference, so it reads whatever was drawn last and needs no change after
    // the gate opens. The centre stays valid because the player does not move in between.
    auto at = [&](float x, float z) {
        const auto [cx, cy] = Cell(frame, c, x, z);
        return frame.at(cx, cy).ch;
    };
    // The x values keep clear of the gate's span and of the corners. The fence lies 4.5 units
    // north of the player, which rounds to 5 rows above the middle.
    for (float x : {2.0f, 3.0f, 4.0f, 8.0f, 9.0f, 10.0f}) EXPECT_EQ(at(x, -5.5f), '-') << x << "\n" << All(frame);
    for (float x : {5.0f, 6.0f, 7.0f}) EXPECT_EQ(at(x, -5.5f), '=') << x << "\n" << All(frame);
    for (float z : {-4.0f, -3.0f, -2.0f}) EXPECT_EQ(at(1.5f, z), '|') << z;
    EXPECT_EQ(at(1.5f, -5.5f), '+') << "the pen's corner";

    door* gate = w().FindPath("tutorialGridGate")->GetComponent<door>();
    // The frame is drawn again without stepping the world, so the open gate has to show at once,
    // before any animation has run.
    gate->openDoor();
    frame.Draw(w());
    for (float x : {5.0f, 6.0f, 7.0f}) EXPECT_EQ(at(x, -5.5f), '/') << x << "\n" << All(frame);
}

TEST_F(TerminalFarmView, AFieldShowsItsPatchesStageAndTheZonesAPlayerActsInHaveLabels) {
    hub().playerController->transform().set_position({-10, 0, -20});
    // Draws into a new frame and returns the label texts as a set, so it tells which labels are
    // there but not how many of each. The call to All is there only for its printing.
    auto labels = [&](int cols, int rows) {
        app::TerminalFrame frame;
        frame.Resize(cols, rows);
        frame.Draw(w());
        All(frame);
        std::set<std::string> out;
        for (const auto& l : frame.labels()) out.insert(l.text);
        return out;
    };
    std::set<std::string> shown = labels(160, 50);
    EXPECT_TRUE(shown.count("corn bare")) << "every patch bare";
    for (const char* zone : {"0 corn", "0 milkBottle", "0 milkGoat", "sell", "bin", "hand over", "feed corn"})
        EXPECT_TRUE(shown.count(zone)) << zone;
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const std::string& s) { return s.starts_with("hire "); }));

    // Patches count as one field when they share a parent; only those under CornField1 are taken,
    // so other fields keep their stage.
    std::vector<CropPatchBase*> patches;
    for (CropPatchBase* p : w().FindObjectsOfType<CropPatchBase>())
        if (p->gameObject().transform().parent() &&
            p->gameObject().transform().parent()->gameObject().name == "CornField1")
            patches.push_back(p);
    ASSERT_GE(patches.size(), 4u);
    for (size_t i = 0; i < patches.size() / 2; ++i) patches[i]->LoadStage(CropStages::harvest);
    // The number still bare, over the total. With an odd count the smaller part was ripened: of 9
    // patches 4 are ripe and the text is "5/9".
    const std::string half = std::to_string(patches.size() - patches.size() / 2) + "/" + std::to_string(patches.size());
    shown = labels(160, 50);
    // Half and half: the earlier stage, with how many patches are in it where there is room.
    EXPECT_TRUE(shown.count("corn bare " + half) || shown.count("corn bare")) << half;
    for (CropPatchBase* p : patches) p->LoadStage(CropStages::harvest);
    EXPECT_TRUE(labels(160, 50).count("corn ripe")) << "as the player sees the patches, wherever the player is";
}

TEST_F(TerminalFarmView, NoLabelRunsIntoAnotherOrCoversAThingAnywhereOnTheFarm) {
    engine::Input& input = engine::Input::Get();
    // The first entry checks the starting place without walking. The others each push the stick
    // for 2.5 seconds and go on from where the last one ended.
    const std::pair<float, float> walks[] = {{0, 0}, {0, 1}, {-1, 0}, {0, 1}, {1, 0}, {1, 0}, {0, -1}, {-1, -1}};
    int frames_checked = 0;
    for (auto [sx, sz] : walks) {
        if (sx != 0 || sz != 0) {
            input.SetStick({sx, sz});
            Seconds(2.5);
            input.ReleaseStick();
            Frames(2);
        }
        for (auto [cols, rows] : {std::pair{160, 50}, {80, 24}, {40, 12}}) {
            app::TerminalFrame frame;
            frame.Resize(cols, rows);
            frame.Draw(w());
            // Where each thing drawn by its kind stands.
            std::set<std::pair<int, int>> things;
            // Taken after the draw with no step in between, so these cells match the ones the
            // frame used. Things off the map may land in the set too; they do no harm, as labels
            // are required to stay on the map.
            const engine::Vector3 c = PlayerAt();
            for (const engine::GameObject* go : w().objects())
                if (!go->destroyed() && go->activeInHierarchy() && app::GlyphOf(*go)) {
                    const engine::Vector3 p = go->transform().position();
                    things.insert(Cell(frame, c, p.x, p.z));
                }
            things.insert({cols / 2, Middle(frame)});
            std::vector<std::set<int>> used(static_cast<size_t>(rows));
            for (const auto& l : frame.labels()) {
                SCOPED_TRACE(l.text + " at " + std::to_string(l.x) + "," + std::to_string(l.y) + "\n" + All(frame));
                // Has to stop the test on failure, because l.y is used below as an index into a
                // vector with one entry a row.
                ASSERT_TRUE(l.y >= frame.mapTop() && l.y <= frame.mapBottom()) << "labels stay on the map";
                EXPECT_EQ(frame.Row(l.y).substr(static_cast<size_t>(l.x), l.text.size()), l.text)
                    << "drawn whole, nothing over it";
                // One blank at least between two labels.
                for (int x = l.x - 1; x <= l.x + static_cast<int>(l.text.size()); ++x)
                    EXPECT_FALSE(used[l.y].count(x)) << "runs into another label";
                // Cells are recorded only after the check above, so a label never collides with
                // itself. That check reaches one cell past both ends: after a label in columns 10
                // to 13, another may start at 15 but not at 14, where it would touch column 13.
                for (int x = l.x; x < l.x + static_cast<int>(l.text.size()); ++x) {
                    EXPECT_FALSE(things.count({x, l.y})) << "covers a thing at column " << x;
                    used[l.y].insert(x);
                }
            }
            ++frames_checked;
        }
    }
    // Eight stops at three sizes each; guards against a loop that checked nothing.
    EXPECT_EQ(frames_checked, 24);
}

// Arabic texts take one cell a letter: the panel's edges stay straight and every letter is drawn.
TEST_F(TerminalFarmView, AnArabicTextTakesOneCellALetterAndKeepsThePanelsEdgesStraight) {
    engine::GameObject* go = w().CreateGameObject("ArabicWindow", &w().FindPath("Canvas")->transform());
    go->AddComponent<engine::RectTransform>();
    auto* window = go->AddComponent<Window>();
    engine::GameObject* popup = w().CreateGameObject("Popup", &go->transform());
    const std::string title = "\u0627\u0644\u0625\u0639\u062F\u0627\u062F\u0627\u062A";  // the settings title
    engine::GameObject* t = w().CreateGameObject("Title", &popup->transform());
    // Nine letters a title make 49 cells with the blanks. Three titles take 29 cells and four
    // would take 39, more than the 38 of the panel, so the lines hold three and two.
    t->AddComponent<engine::Text>()->text = title + " " + title + " " + title + " " + title + " " + title;
    window->canAnimate = false;
    window->Show();
    Frames(1);
    app::TerminalFrame frame;
    frame.Resize(44, 16);
    frame.Draw(w());
    ASSERT_TRUE(frame.windowShown());
    int rows_with_title = 0;
    std::set<int> right_edges;
    for (int y = 0; y < frame.height(); ++y) {
        const std::string row = frame.Row(y);
        // Counts code points, not bytes, since each Arabic letter takes two bytes in UTF-8 but one
        // cell.
        EXPECT_EQ(app::CodePointCount(row), frame.width()) << row;
        if (row.find(title) == std::string::npos) continue;
        ++rows_with_title;
        // The edge is measured in code points as well. The two lines hold 27 and 18 letters, so
        // byte offsets would differ even with a straight edge. A set that ends with one value
        // means the same column in both.
        right_edges.insert(app::CodePointCount(row.substr(0, row.rfind('|'))));
    }
    EXPECT_EQ(rows_with_title, 2) << "five titles wrap into two lines of a panel 38 wide";
    EXPECT_EQ(right_edges.size(), 1u) << "the panel's right edge is straight";
    window->Close();
}

TEST_F(TerminalFarmView, AWindowIsAPanelOfLabelledTextsAndNumberedButtonsThatScrollsAndEscapeAlwaysCloses) {
    app::TerminalFrame frame;
    frame.Resize(80, 24);
    frame.Draw(w());
    ASSERT_FALSE(frame.windowShown());
    // The HUD's first button opens the missions window with its rows and its back
    // button; Escape also goes back to the HUD through the window manager.
    ASSERT_TRUE(engine::ui::press(frame.ButtonPath(1)));
    Seconds(1);  // the HUD shrinks away
    frame.Draw(w());
    std::string all = All(frame);
    EXPECT_TRUE(frame.windowShown());
    EXPECT_NE(all.find("| Missions window"), std::string::npos) << all;
    EXPECT_NE(all.find("[1] Back"), std::string::npos) << all;
    EXPECT_EQ(frame.BackPath(), "Canvas/MissionsWindow/Popup/BackBtn");
    EXPECT_FALSE(hub().joyStick->activeSelf()) << "the window holds the player";
    ASSERT_TRUE(app::CloseShownWindow(w()));
    Seconds(1);
    // Back at the HUD after the start screen, the camera pans to the task's place and back.
    engine::GameObject& pan = hub().upgradeManager->paningCamTransform->gameObject();
    // The pan holds the camera for a while, so the test waits for it to end, but for no more than
    // 600 frames.
    for (int i = 0; i < 600 && pan.activeSelf(); ++i) Frames(1);
    frame.Draw(w());
    EXPECT_FALSE(frame.windowShown());
    EXPECT_TRUE(UIManager::UI->CheckScreenActiveState<GameWindow>());
    EXPECT_TRUE(hub().joyStick->activeSelf()) << "the player can walk again";
    EXPECT_TRUE(frame.Row(frame.mapBottom() + 1).starts_with("[1] Mission")) << All(frame);

    // A window with a count, a message and more buttons than digits, shown over the HUD.
    // Built as the scene builds its windows: a popup with texts and buttons under the canvas.
    engine::GameObject* go = w().CreateGameObject("RewardsWindow", &w().FindPath("Canvas")->transform());
    go->AddComponent<engine::RectTransform>();
    auto* window = go->AddComponent<Window>();
    engine::GameObject* popup = w().CreateGameObject("Popup", &go->transform());
    // Adds a named object with a text under the parent. The name matters, because the panel uses
    // it to label a value that is only a number.
    auto text = [&](const char* name, engine::GameObject* parent, const char* value) {
        engine::GameObject* t = w().CreateGameObject(name, &parent->transform());
        t->AddComponent<engine::Text>()->text = value;
        return t;
    };
    text("Message", popup, "Collect your daily rewards.");
    engine::GameObject* row = w().CreateGameObject("Row_corn", &popup->transform());
    text("Count", row, "12");
    // The listeners below hold these counters by reference, so the buttons may be pressed only
    // while this test body is running.
    int presses = 0, closes = 0;
    for (int i = 1; i <= 12; ++i) {
        engine::GameObject* b = w().CreateGameObject("Day" + std::to_string(i) + "Btn", &popup->transform());
        b->AddComponent<engine::Button>()->onClick.AddListener([&presses] { ++presses; });
    }
    engine::GameObject* close = w().CreateGameObject("CloseBtn", &popup->transform());
    close->AddComponent<engine::Button>()->onClick.AddListener([&closes, window] {
        ++closes;
        window->Close();
    });
    window->canAnimate = false;
    window->Show();
    Frames(1);
    frame.Draw(w());
    all = All(frame);
    EXPECT_TRUE(frame.windowShown());
    EXPECT_NE(all.find("| Rewards window"), std::string::npos) << all;
    EXPECT_NE(all.find("Collect your daily rewards."), std::string::npos) << all;
    EXPECT_NE(all.find("Row corn count 12"), std::string::npos) << "a bare number gets its object's name\n" << all;
    // The button has no text of its own, so its label comes from the object's name, with the
    // ending Btn left off.
    EXPECT_NE(all.find("[1] Day1"), std::string::npos) << all;
    EXPECT_NE(all.find("[9] Day9"), std::string::npos) << all;
    // Twelve day buttons and the close button make thirteen, but only digits 1 to 9 are given out.
    // The close button has none and is still found as the way back.
    EXPECT_EQ(frame.ButtonPath(10), "");
    EXPECT_TRUE(frame.BackPath().ends_with("RewardsWindow/Popup/CloseBtn")) << frame.BackPath();

    // Shorter than the panel: it scrolls, and the digits go to the buttons in view.
    frame.Resize(40, 12);
    frame.Draw(w());
    all = All(frame);
    EXPECT_NE(all.find("v more"), std::string::npos) << all;
    EXPECT_NE(frame.Row(11).find("PgUp/PgDn"), std::string::npos) << all;
    // Kept to show that after scrolling the same digit leads to another button.
    const std::string first = frame.ButtonPath(1);
    // Far more than the panel's length: the next draw has to stop at its last line and not run
    // past it.
    frame.Scroll(100);
    frame.Draw(w());
    all = All(frame);
    EXPECT_NE(all.find("^ more"), std::string::npos) << all;
    EXPECT_NE(all.find("Close"), std::string::npos) << "the last line in view\n" << all;
    EXPECT_NE(frame.ButtonPath(1), first);
    ASSERT_TRUE(engine::ui::press(frame.ButtonPath(1)));
    // The digit reached one of the day buttons, since only those raise this counter.
    EXPECT_EQ(presses, 1);

    // Escape presses its close button.
    ASSERT_TRUE(engine::ui::press(frame.BackPath()));
    Frames(1);
    // Exactly one close also shows that the digit pressed before was not the close button's.
    EXPECT_EQ(closes, 1);
    frame.Draw(w());
    EXPECT_FALSE(frame.windowShown()) << All(frame);
}

}  // namespace
