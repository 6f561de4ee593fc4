// Scripted play: the parser's errors with their line numbers, the runner driving the farm through
// the joystick and presses, and `brimvale run --script` being deterministic and leaving saved
// progress alone on a bad line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "animals/FeedingArea.h"
#include "app/CachedDataSets.h"
#include "app/GameScenes.h"
#include "app/HeadlessRun.h"
#include "app/PlayScript.h"
#include "app/RunReport.h"
#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/OnMouseClickInteraction.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "tests/support/BuildKind.h"
#include "tests/support/TestWorld.h"
#include "core/mapArea.h"

namespace {

namespace fs = std::filesystem;

// Parses a script held in a string. A failure comes back through error and not as an exception, so
// callers test error before they trust the returned commands.
std::vector<app::ScriptCommand> Parse(const std::string& text, std::optional<app::ScriptError>& error) {
    std::istringstream in(text);
    return app::ParseScript(in, error);
}

TEST(PlayScriptParse, BadLinesNameTheirLineAndWhatIsWrong) {
    struct Case {
        const char* script;
        int line;
        const char* says;
    } cases[] = {
        {"wait 1\nwiat 2\n", 2, "unknown command \"wiat\""},
        {"# plan\n\nstick 1 0\n", 3, "wrong number of arguments: stick X Y SECONDS"},
        {"snapshot now\n", 1, "wrong number of arguments: snapshot"},
        {"wait 1\nwait\n", 2, "wrong number of arguments"},
        {"walkto\n", 1, "walkto NAME"},
        {"wait 1s\n", 1, "\"1s\" is not a number"},
        {"stick 2 0 1\n", 1, "\"2\" is not a number from -1 to 1"},
        {"wait -1\n", 1, "not a number"},
        {"press A B\n", 1, "press PATH"},
        {"every\n", 1, "every SECONDS"},
        {"autoplay -5\n", 1, "\"-5\" is not a number"},
        {"autoplay 10 20\n", 1, "autoplay SECONDS"},
    };
    for (const Case& c : cases) {
        std::optional<app::ScriptError> error;
        // One bad line discards the whole script. In the first row "wait 1" is valid, yet no
        // command is returned, so a caller can't run half a plan.
        EXPECT_TRUE(Parse(c.script, error).empty()) << c.script;
        // ASSERT rather than EXPECT, because the next lines dereference the optional.
        ASSERT_TRUE(error) << c.script;
        EXPECT_EQ(error->line, c.line) << c.script;
        EXPECT_NE(error->message.find(c.says), std::string::npos) << c.script << " -> " << error->message;
    }
    std::optional<app::ScriptError> error;
    auto ok = Parse(
        "  # comment\nwait 0.5\n\nstick -1 0.25 2\nwalkto CornField\npress Canvas/Play\nsnapshot\nevery 60\n"
        "autoplay 90\n",
        error);
    EXPECT_FALSE(error);
    ASSERT_EQ(ok.size(), 7u);
    EXPECT_EQ(ok[5].kind, app::ScriptCommand::Kind::Every);
    EXPECT_EQ(ok[6].kind, app::ScriptCommand::Kind::AutoPlay);
    EXPECT_DOUBLE_EQ(ok[6].seconds, 90);
    EXPECT_EQ(ok[1].kind, app::ScriptCommand::Kind::Stick);
    EXPECT_EQ(ok[1].line, 4);
    EXPECT_DOUBLE_EQ(ok[1].x, -1);
    EXPECT_DOUBLE_EQ(ok[1].y, 0.25);
    EXPECT_EQ(ok[3].name, "Canvas/Play");
}

// Loads the farm scene in a test world and lets each test drive it with script text. The tests
// work on live objects of that world, so they can add their own targets before calling Play.
class PlayScriptFarm : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The in-memory store goes in before the save manager is created, so progress is kept out
        // of any file and one test's farm doesn't leak into the next.
        engine::PlayerPrefs::Use(
            std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
        app::RegisterGameScenes(w());
        // The data sets are cached before the scene is loaded. With fewer than four of them set-up
        // stops here, instead of failing later in a less obvious place.
        ASSERT_GE(app::CacheDataSetsFromFolder(FarmLayout::DataFolder() / "titledata"), 4);
        w().CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
        w().LoadSceneImmediate(1);
        // Two frames pass before the singletons are checked, and the tests dereference both of
        // them without checking again.
        Frames(2);
        ASSERT_NE(GameManager::instance.get(), nullptr);
        ASSERT_NE(GameManager::instance->playerController.get(), nullptr);
    }
    void TearDown() override {
        TestWorld::TearDown();
    }
    // Runs the script frame by frame (at most max_frames); the JSON lines it printed.
    app::ScriptRunner::Status Play(const std::string& text, std::vector<nlohmann::json>& snaps,
                                   std::optional<app::ScriptError>& error, int max_frames = 60 * 120) {
        // Parse errors go into their own variable, so whatever Play hands back through error comes
        // from running the script. A script that doesn't parse is a mistake in the test and is
        // flagged at once.
        std::optional<app::ScriptError> bad;
        auto commands = Parse(text, bad);
        EXPECT_FALSE(bad) << text;
        std::ostringstream out;
        app::ScriptRunner runner(commands, out);
        auto status = app::ScriptRunner::Status::Running;
        // The runner acts before each frame and the world then advances by one. When the status is
        // no longer Running the loop stops without a further frame, so input changed by that last
        // call hasn't been through a frame yet. If max_frames runs out first, the status stays
        // Running, which matches neither Done nor Failed, and the test fails instead of hanging.
        for (int f = 0; f < max_frames; ++f) {
            status = runner.BeforeFrame(w());
            if (status != app::ScriptRunner::Status::Running) break;
            Frames(1);
        }
        // Assigned on every call, also when there is no error, so a test can reuse one variable
        // for several scripts.
        error = runner.error();
        std::istringstream lines(out.str());
        // Snapshots are appended to snaps, so a test that plays several scripts must clear it when
        // it counts them. Each printed line has to be JSON, because parse throws on anything else.
        for (std::string line; std::getline(lines, line);) snaps.push_back(nlohmann::json::parse(line));
        return status;
    }
    engine::Vector3 PlayerAt() const {
        return GameManager::instance->playerController->transform().position();
    }
};

TEST_F(PlayScriptFarm, StickAndWalkToMoveThePlayerAndSnapshotsShowIt) {
    Seconds(1);  // the player settles at its start
    engine::GameObject* marker = w().CreateGameObject("ScriptMarker");
    const engine::Vector3 start = PlayerAt();
    // The marker is placed relative to where the player settled, so the walk doesn't depend on the
    // scene's start position.
    marker->transform().set_position({start.x + 2.5f, 0, start.z + 0.5f});
    std::vector<nlohmann::json> snaps;
    std::optional<app::ScriptError> error;
    // The expected path is a look at rest, a push to the right, a pause, a second look, a walk to
    // the marker and a last look. The three snapshots let each stage be compared with the one
    // before.
    ASSERT_EQ(
        Play("snapshot\nstick 1 0 2\nwait 0.5\nsnapshot\nwalkto ScriptMarker\nsnapshot\n", snaps, error),
        app::ScriptRunner::Status::Done)
        << (error ? error->message : "");
    ASSERT_EQ(snaps.size(), 3u);
    for (const char* key : {"coins", "gems", "level", "experience", "areas", "helpers", "tasksDone", "step", "task",
                            "carried", "window", "player", "time"})
        EXPECT_TRUE(snaps[0].contains(key)) << key;
    EXPECT_TRUE(snaps[0]["coins"].is_number());
    EXPECT_EQ(snaps[0]["areas"], 5) << "the areas every farm starts with";
    EXPECT_EQ(snaps[0]["helpers"], 0);
    EXPECT_EQ(snaps.back()["step"], "MilkCamels") << "a fresh farm starts the tutorial";
    EXPECT_TRUE(snaps[0]["carried"].is_object());
    // The player's position is a JSON array in x, y, z order, so index 0 is the sideways axis and
    // index 2 the depth.
    const double x0 = snaps[0]["player"][0], x1 = snaps[1]["player"][0];
    EXPECT_GT(x1, x0 + 0.1) << "the stick to the right moves the player right";
    // The stick's second value was 0, so the depth may drift by no more than 0.05 while x grows.
    EXPECT_NEAR(snaps[1]["player"][2].get<double>(), snaps[0]["player"][2].get<double>(), 0.05);
    // Two seconds of stick and half a second of waiting make 2.5 s between the snapshots. Commands
    // end on whole frames, so one frame of 1/60 s is allowed either way, plus a little for
    // rounding.
    EXPECT_NEAR(snaps[1]["time"].get<double>() - snaps[0]["time"].get<double>(), 2.5, 1.0 / 60 + 1e-6);
    // Arrival is measured on the ground plane only, since the marker lies at height 0 and the
    // player need not. The extra 0.2 leaves room for movement in the last frame.
    const engine::Vector3 end = PlayerAt();
    EXPECT_LE(std::hypot(end.x - marker->transform().position().x, end.z - marker->transform().position().z),
              app::ScriptRunner::kReach + 0.2);
    // Play returned without stepping the world after the runner finished, so one frame is run
    // before the stick is read.
    Frames(1);
    EXPECT_FALSE(engine::Input::Get().stickHeld()) << "the stick is let go once there";
}

TEST_F(PlayScriptFarm, PressesQueueForTheNextFrameAndMissingOrHiddenTargetsStopTheScript) {
    engine::GameObject* shown = w().CreateGameObject("ScriptButton");
    int clicks = 0;
    // The lambda counts into a local variable by reference, so the button must not be clicked
    // after this test body ends.
    shown->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    engine::GameObject* hidden = w().CreateGameObject("HiddenButton");
    hidden->AddComponent<engine::Button>();
    // An inactive button still exists, which separates the "is not shown" message from the "no
    // scene object" one below.
    hidden->SetActive(false);
    std::vector<nlohmann::json> snaps;
    std::optional<app::ScriptError> error;
    // The wait is part of the check: a press is queued for the next frame, and without a command
    // after it the script could end before the click is delivered.
    EXPECT_EQ(Play("press ScriptButton\nwait 0.1\n", snaps, error), app::ScriptRunner::Status::Done);
    EXPECT_EQ(clicks, 1);

    struct Case {
        const char* script;
        int line;
        const char* says;
    } cases[] = {
        {"wait 0.1\npress NoSuchButton\n", 2, "no scene object at \"NoSuchButton\""},
        {"press HiddenButton\n", 1, "the button \"HiddenButton\" is not shown"},
        {"snapshot\nwalkto NowhereAtAll\n", 2, "no scene object \"NowhereAtAll\""},
    };
    // Each script fails on a different kind of target. In the first and third the line before the
    // bad one is valid, which shows that a run-time error carries the line of the command that
    // failed and not just the first line.
    for (const Case& c : cases) {
        snaps.clear();
        EXPECT_EQ(Play(c.script, snaps, error), app::ScriptRunner::Status::Failed) << c.script;
        ASSERT_TRUE(error) << c.script;
        EXPECT_EQ(error->line, c.line);
        EXPECT_NE(error->message.find(c.says), std::string::npos) << error->message;
    }
    // The count is still one, so the failing scripts neither repeated the earlier press nor
    // reached the shown button by another way.
    EXPECT_EQ(clicks, 1);
}

// A tap aims at an object in the world through its collider, where a press aims at a UI button.
// The target therefore needs both a BoxCollider and an OnMouseClickInteraction to count anything.
TEST_F(PlayScriptFarm, TapsReachAShownWorldObjectAndHiddenOrMissingOnesStopTheScript) {
    engine::GameObject* target = w().CreateGameObject("ScriptTapTarget");
    target->AddComponent<engine::BoxCollider>()->isTrigger = true;
    int taps = 0;
    target->AddComponent<OnMouseClickInteraction>()->onTapCall.Add([&] { ++taps; });
    engine::GameObject* hidden = w().CreateGameObject("HiddenTapTarget");
    hidden->AddComponent<engine::BoxCollider>();
    // Hidden after its collider is added, so the failure comes from the object being inactive and
    // not from a lack of something to hit.
    hidden->SetActive(false);
    // The new objects get one frame in the world before the first script looks for them.
    Frames(1);
    std::vector<nlohmann::json> snaps;
    std::optional<app::ScriptError> error;
    EXPECT_EQ(Play("tap ScriptTapTarget\nwait 0.1\n", snaps, error), app::ScriptRunner::Status::Done);
    EXPECT_EQ(taps, 1);
    for (const char* script : {"tap HiddenTapTarget\n", "tap NoSuchTarget\n"}) {
        EXPECT_EQ(Play(script, snaps, error), app::ScriptRunner::Status::Failed) << script;
        ASSERT_TRUE(error);
        EXPECT_EQ(error->line, 1);
    }
    EXPECT_EQ(taps, 1);
}

// The first crop field played by script: walk there, seed and water it row by row with the tools
// the field hands out, wait for the corn, harvest it onto the field's table and carry it away.
// The first loop of the game played by script: walk to the corn field, seed and water it row by
// row with the tools it hands out, wait for the corn, harvest it onto the field's table, carry it
// to the camels' trough, then stand in the first camel area's buy zone until it is bought.
TEST_F(PlayScriptFarm, AScriptFarmsTheCornFieldFeedsTheTroughAndBuysAnArea) {
    // Patches stand in two rows of three, 2 units apart, around the field's centre.
    const std::string script =
        "wait 1\nwalkto CornField1/Patch0\nstick 0 1 0.4\nstick -1 0 1\n"  // the first row's start
        "stick 1 0 3.5\nstick 0 1 0.8\nstick -1 0 4\n"                      // seed and water both rows
        "snapshot\nwait 16\n"
        "stick 1 0 4\nstick 0 -1 0.8\nstick -1 0 4\n"  // harvest: back along both rows
        "snapshot\nwalkto CornField1/Table/TablePicker\nwait 2\nsnapshot\n"
        "walkto CamelCornTrough/CornDropZone\nwait 3\nsnapshot\n"
        "walkto Area_shCamelArea1/BuyZone\nwait 1\nsnapshot\nwait 40\nsnapshot\n";
    std::vector<nlohmann::json> snaps;
    std::optional<app::ScriptError> error;
    // The timed commands add up to 81.5 s, which leaves the four walks about 38 s of Play's
    // default 120 s at sixty frames a second. A longer script would need a larger max_frames.
    ASSERT_EQ(Play(script, snaps, error), app::ScriptRunner::Status::Done) << (error ? error->message : "");
    // The six snapshots follow the script's stages: after watering, after the harvest, at the
    // table, at the trough, one second into the buy zone and forty seconds later.
    ASSERT_EQ(snaps.size(), 6u);
    // The table is looked up after the run, so stackCount below is its state at the very end and
    // not at one of the snapshots.
    auto* table = w().FindPath("CornField1/Table")->GetComponent<StackHandler>();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(snaps[0]["carried"].empty());
    EXPECT_TRUE(snaps[1]["carried"].empty()) << "the harvest lands on the table, not on the player";
    // Two rows of three patches give six units of corn. value() falls back to 0 when the key is
    // absent, so an empty load fails the comparison instead of throwing.
    EXPECT_EQ(snaps[2]["carried"].value("corn", 0), 6) << snaps[2].dump();
    EXPECT_EQ(table->stackCount, 0) << "the table handed its corn to the player";

    EXPECT_TRUE(snaps[3]["carried"].empty()) << "the trough took the corn: " << snaps[3].dump();
    auto* trough = w().FindPath("CamelCornTrough")->GetComponent<FeedingArea>();
    ASSERT_NE(trough, nullptr);
    // The trough is read at the end of the script, more than forty seconds after the delivery.
    // Camels may have eaten by then, so the check asks for some feed left and not for six.
    EXPECT_GT(trough->FeedCount(), 0) << "six units in; the hungry camels eat from it meanwhile";

    // The balance before the player enters the buy zone is the reference. One second later it must
    // already be lower, though the area may not be paid for yet.
    const int start = snaps[3]["coins"];
    EXPECT_LT(snaps[4]["coins"].get<int>(), start) << "standing in the zone pays coin by coin";
    auto* save = GameSavedDataManager::Get();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->GetAreaUnlockStatus(mapArea::shCamelArea1), 1) << snaps[5].dump();
    // Level and experience are added together so that the grant counts whether it shows as
    // experience or as a new level.
    EXPECT_GT(snaps[5]["experience"].get<int>() + snaps[5]["level"].get<int>(),
              snaps[3]["experience"].get<int>() + snaps[3]["level"].get<int>())
        << "the area's experience was granted";
}

TEST_F(PlayScriptFarm, AWalkToThatCannotArriveGivesUpInBoundedTime) {
    engine::GameObject* far = w().CreateGameObject("FarAway");
    // A point 100000 units away can't be reached at walking speed within the time limit, so the
    // walk has to end by giving up.
    far->transform().set_position({100000, 0, 0});
    std::vector<nlohmann::json> snaps;
    std::optional<app::ScriptError> error;
    const double t0 = w().time();
    // Play gets 12000 frames, about 200 s, so that the runner's own kWalkLimit ends the walk. If
    // that limit were longer than this budget, the status would still be Running and the test
    // would fail.
    EXPECT_EQ(Play("walkto FarAway\n", snaps, error, 60 * 200), app::ScriptRunner::Status::Failed);
    ASSERT_TRUE(error);
    EXPECT_NE(error->message.find("still"), std::string::npos) << error->message;
    EXPECT_LE(w().time() - t0, app::ScriptRunner::kWalkLimit + 0.1);
    // Giving up must release the stick just as arriving does, or the player would keep walking
    // after the script has stopped.
    Frames(1);
    EXPECT_FALSE(engine::Input::Get().stickHeld());
}

TEST_F(PlayScriptFarm, TheReportTablesAndPlotsTheFiguresAndMeasuresTheLongestStretchWithoutProgress) {
    auto* save = GameSavedDataManager::Get();
    ASSERT_NE(save, nullptr);
    app::RunReport report;
    // The looks at the farm fall at 0, 2, 5 and 9 s, and the area is bought at 2 s. The stretch
    // without progress therefore runs from 2 to 9, which is the 7 expected below.
    report.AddRow(w());
    Seconds(2);
    save->setAreaUnlockStatue(mapArea::shCamelArea1);  // progress, seen by the next look
    // Watch notes progress without adding a row, so there are three rows after four looks. Were
    // the purchase first noticed by the row at 5 s, no stretch would be longer than five seconds.
    report.Watch(w());
    Seconds(3);
    report.AddRow(w());
    Seconds(4);
    report.AddRow(w());

    ASSERT_EQ(report.rows().size(), 3u);
    EXPECT_EQ(report.rows()[0].figures.areas, 5);
    EXPECT_EQ(report.rows()[1].figures.areas, 6);
    EXPECT_NEAR(report.longestStall(), 7, 0.05) << "from the purchase to the last look";
    // FirstTime takes the figure as a pointer to member with the value to reach, and its result
    // tests false when that value was never reached, as with the first helper here.
    ASSERT_TRUE(report.FirstTime(&app::ProgressFigures::areas, 6));
    EXPECT_FALSE(report.FirstTime(&app::ProgressFigures::helpers, 1));

    std::istringstream csv(report.Csv());
    std::vector<std::string> lines;
    for (std::string line; std::getline(csv, line);) lines.push_back(line);
    // One heading and three rows. lines[2] is thus the second row, taken after the purchase, and
    // ",6,0," is its six areas followed by no helpers.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "time_s,coins,gems,level,experience,areas,helpers,tasks_done,upgrades");
    EXPECT_NE(lines[2].find(",6,0,"), std::string::npos) << lines[2];
    const std::string svg = report.Svg();
    EXPECT_TRUE(svg.starts_with("<svg"));
    size_t lines_drawn = 0;
    // The search position is assigned inside the condition and moved on by one after each hit.
    // Without that step find would return the same polyline for ever.
    for (size_t at = 0; (at = svg.find("<polyline", at)) != std::string::npos; ++at) ++lines_drawn;
    EXPECT_EQ(lines_drawn, 4u) << "coins, level, areas and helpers";
    EXPECT_NE(report.Summary().find("first helper hired at never"), std::string::npos) << report.Summary();

    // The process id in the name keeps test processes running side by side out of each other's
    // folder.
    const fs::path dir = fs::temp_directory_path() / ("brimvale-report-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string why;
    // A single Write makes both files: the table at the given path and the plot beside it with the
    // extension svg. PlotPath gives the same result for a name with no extension, as the "table"
    // case shows.
    ASSERT_TRUE(report.Write(dir / "run.csv", why)) << why;
    EXPECT_TRUE(fs::exists(dir / "run.csv"));
    EXPECT_TRUE(fs::exists(dir / "run.svg"));
    EXPECT_EQ(app::RunReport::PlotPath(dir / "table"), dir / "table.svg");
    // The parent folder doesn't exist, and Write doesn't create it: it returns false and names the
    // path in why.
    EXPECT_FALSE(report.Write(dir / "missing" / "run.csv", why));
    EXPECT_NE(why.find("missing"), std::string::npos) << why;
    fs::remove_all(dir);
}

// Runs whole headless games through files in a temporary folder, so the exit code, the printed
// text and the saved data are checked as a user of the command would see them.
class PlayScriptRun : public ::testing::Test {
  protected:
    fs::path dir = fs::temp_directory_path() / ("brimvale-play-script-" + std::to_string(::getpid()));
    // The folder is only cleared here. Run creates it, and leaves the data folder inside it alone,
    // so a test can tell from its absence that the game saved nothing.
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }
    int Run(const std::string& script, const fs::path& data, std::string& out, const fs::path& report = {}) {
        fs::create_directories(dir);
        const fs::path file = dir / "play.txt";
        // The temporary stream closes at the end of this statement, so the script is fully on disk
        // before RunHeadless opens it.
        std::ofstream(file) << script;
        app::RunOptions opts;
        opts.dataDir = data.string();
        opts.scene = "farm";
        opts.script = file.string();
        opts.report = report.string();
        std::ostringstream o;
        const int rc = app::RunHeadless(opts, o);
        out = o.str();
        return rc;
    }
    // The output mixes snapshots with other messages. A snapshot is recognised by its opening
    // brace, so any other line starting with one would be counted too.
    static std::vector<std::string> Snapshots(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (line.starts_with("{")) lines.push_back(line);
        return lines;
    }
};

TEST_F(PlayScriptRun, TheSameScriptAndSeedGiveTheSameSnapshots) {
    const std::string script =
        "wait 1\nsnapshot\nstick 0.6 0.8 2\nsnapshot\nstick -1 0 1.5\nwait 2\nsnapshot\n";
    std::string a, b;
    // Each run has its own data folder. With a shared one the second run would start from the
    // first one's progress and the snapshots would differ for that reason.
    ASSERT_EQ(Run(script, dir / "a", a), 0) << a;
    ASSERT_EQ(Run(script, dir / "b", b), 0) << b;
    const auto sa = Snapshots(a), sb = Snapshots(b);
    ASSERT_EQ(sa.size(), 3u) << a;
    // Snapshots are compared as text, so a change in a single digit of time or position counts as
    // a difference.
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa[0], sa[1]) << "the stick moved the player";
}

TEST_F(PlayScriptRun, ABadLineExitsWithTwoBeforeAnythingIsSaved) {
    std::string out;
    EXPECT_EQ(Run("wait 1\nsnapshot\nstick 1 1\n", dir / "data", out), 2);
    EXPECT_NE(out.find("play.txt:3: wrong number of arguments"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(dir / "data")) << "no data folder, no save touched";
    EXPECT_EQ(Snapshots(out).size(), 0u) << "nothing ran";

    EXPECT_EQ(Run("wait 0.5\npress Canvas/NoSuchButton\nsnapshot\n", dir / "data", out), 2);
    EXPECT_NE(out.find("play.txt:2: no scene object at \"Canvas/NoSuchButton\""), std::string::npos) << out;
}

// Every file of the data folder with its bytes.
std::map<std::string, std::string> FolderBytes(const fs::path& root) {
    // The map is ordered by path, so two folders compare equal whatever order the file system
    // lists them in. Paths are taken relative to root, and an empty file still has its entry.
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        files[fs::relative(e.path(), root).string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

TEST_F(PlayScriptRun, AnObjectMissingAtRunTimePutsTheSavedProgressBack) {
    std::string out;
    ASSERT_EQ(Run("wait 2\nstick 1 0 1\nsnapshot\n", dir / "data", out), 0) << out;
    // PlayerPrefs is shared by the whole process, so it is set to no store before the bytes on
    // disk are taken as the reference.
    engine::PlayerPrefs::Use(nullptr, nullptr);
    const auto before = FolderBytes(dir / "data" / "data");
    // With an empty reference the comparisons below could pass without any progress to protect.
    ASSERT_FALSE(before.empty());

    // The player walks and the game saves for seconds before the bad line is reached.
    EXPECT_EQ(Run("stick -1 0 3\nwait 3\nwalkto NoSuchObject\n", dir / "data", out), 2);
    EXPECT_NE(out.find("play.txt:3:"), std::string::npos) << out;
    EXPECT_NE(out.find("saved progress put back"), std::string::npos) << out;
    EXPECT_EQ(FolderBytes(dir / "data" / "data"), before);

    // The copy lived beside the folder and is gone; so is one a killed run left behind.
    fs::create_directories(dir / "data" / ".data.rollback-2147480000-abcdef" / "store");
    EXPECT_EQ(Run("wait 1\nwalkto NoSuchObject\n", dir / "data", out), 2);
    EXPECT_EQ(FolderBytes(dir / "data" / "data"), before);
    // Only the top level is listed, because that is where the rollback copy is kept. The iterator
    // also returns names that begin with a dot.
    for (const auto& entry : fs::directory_iterator(dir / "data"))
        EXPECT_EQ(entry.path().filename().string().find("rollback"), std::string::npos) << entry.path();

    // A first run that fails leaves no saved progress at all.
    EXPECT_EQ(Run("wait 1\npress Canvas/NoSuchButton\n", dir / "fresh", out), 2);
    EXPECT_FALSE(fs::exists(dir / "fresh" / "data")) << out;
}

// The scripted new player on a fresh farm: the tutorial played through and the milk, sale and
// purchase loop reached within five minutes, never five minutes without progress, and the same
// figures on a second run. The whole first hour follows.
TEST_F(PlayScriptRun, TheScriptedNewPlayerFinishesTheTutorialAndReachesTheLoopWithinFiveMinutes) {
    std::string out;
    // A snapshot each minute over 300 s gives five, so snaps[4] is the farm at exactly five
    // minutes.
    ASSERT_EQ(Run("every 60\nautoplay 300\n", dir / "a", out, dir / "a.csv"), 0) << out;
    const auto snaps = Snapshots(out);
    ASSERT_EQ(snaps.size(), 5u) << out;
    const nlohmann::json at5 = nlohmann::json::parse(snaps[4]);
    // The step is null once the tutorial is over; on a fresh farm it holds a name such as
    // "MilkCamels".
    EXPECT_TRUE(at5["step"].is_null()) << "the tutorial is over: " << at5.dump();
    // A farm starts with five areas, so six means one purchase.
    EXPECT_GE(at5["areas"].get<int>(), 6) << "the first camel area is bought: " << at5.dump();
    EXPECT_GE(at5["tasksDone"].get<int>(), 1) << "the first task, a sale of milk: " << at5.dump();
    EXPECT_GT(at5["coins"].get<int>() + at5["level"].get<int>(), 0);
    EXPECT_NE(out.find("longest stretch without progress"), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(dir / "a.csv"));
    EXPECT_TRUE(fs::exists(dir / "a.svg"));

    std::string again;
    // The second run plays just the first minute. Its single snapshot is compared with the first
    // of the longer run, which checks determinism without playing five minutes twice.
    ASSERT_EQ(Run("every 60\nautoplay 60\n", dir / "b", again), 0) << again;
    const auto first = Snapshots(again);
    ASSERT_EQ(first.size(), 1u) << again;
    EXPECT_EQ(first[0], snaps[0]) << "the same script and seed play the same";
}

// The whole hour takes about half a minute in an optimised build; elsewhere (sanitizers, no
// optimisation) it runs only when asked for.
TEST_F(PlayScriptRun, TheScriptedNewPlayersFirstHourMeetsTheEconomysTargets) {
    // The variable is tested for being set and not for its value, so even BRIMVALE_FIRST_HOUR=0
    // runs the hour.
    if (!testsupport::kOptimisedBuild && !std::getenv("BRIMVALE_FIRST_HOUR"))
        GTEST_SKIP() << "set BRIMVALE_FIRST_HOUR=1 to play the whole hour in this build";
    std::string out;
    ASSERT_EQ(Run("every 60\nautoplay 3600\n", dir / "hour", out, dir / "hour.csv"), 0) << out;
    const nlohmann::json end = nlohmann::json::parse(Snapshots(out).back());
    EXPECT_GE(end["areas"].get<int>(), 10) << end.dump();
    EXPECT_GE(end["helpers"].get<int>(), 1) << end.dump();
    const size_t at = out.find("longest stretch without progress ");
    ASSERT_NE(at, std::string::npos) << out;
    // The 33 is the length of the phrase searched for above, including its trailing space, so the
    // two must change together. stod reads the number there and ignores the text behind it.
    EXPECT_LT(std::stod(out.substr(at + 33)), 5.0) << out.substr(at);
}

}  // namespace
