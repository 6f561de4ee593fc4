// The date palms in the whole farm: a purchase in play shows them, the countdown's buttons finish
// a regrow, and a new player's first harvest is played from a fresh launch through a restart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/CachedDataSets.h"
#include "app/GameScenes.h"
#include "app/HeadlessRun.h"
#include "core/FarmLayout.h"
#include "core/GameAnalytics.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/TimeDifferenceManager.h"
#include "core/UIManager.h"
#include "engine/AppPaths.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "farm/TreeController.h"
#include "tests/support/TestWorld.h"
#include "trade/BuyHandler.h"
#include "trade/BuyManager.h"
#include "trade/NotEnoughGemWindow.h"

namespace fs = std::filesystem;

namespace {

using Assets::Brimvale::Scripts::UI::NotEnoughGemWindow;

// Runs the farm inside the test's own world with preferences held in memory, so no device files
// are involved. Restarts need real files and use the other fixture.
class DatePalmsFarmTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The journal is shared by the whole process; without a reset, events from an earlier test
        // could satisfy Sent.
        GameAnalytics::Reset();
        GameAnalytics::Initialize();
        engine::PlayerPrefs::Use(
            std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
        app::RegisterGameScenes(w());
        engine::GameObject* saves = w().CreateGameObject("SaveManager");
        // Created before the farm and kept across the scene load, so values a test saves
        // beforehand are there when the farm starts.
        save = saves->AddComponent<GameSavedDataManager>();
        w().DontDestroyOnLoad(saves);
        app::CacheDataSetsFromFolder(FarmLayout::DataFolder() / "titledata");
    }
    void TearDown() override {
        GameAnalytics::Reset();
        TestWorld::TearDown();
    }
    // Looks for an exact name anywhere in the journal since SetUp. Nothing clears it in between,
    // so a false before a step and a true after it tie the event to that step.
    static bool Sent(const std::string& name) {
        for (const auto& e : GameAnalytics::journal())
            if (e.name == name) return true;
        return false;
    }
    GameSavedDataManager* save = nullptr;
};

TEST_F(DatePalmsFarmTest, BuyingTheAreaShowsItsPalmsAtOnceAndGemsFinishARegrow) {
    save->set_DatesTutorialPlayed(1);  // its side tutorial would ripen the palm for the player
    w().LoadSceneImmediate(1);
    Seconds(1.5);
    GameManager* hub = GameManager::instance.get();
    ASSERT_NE(hub, nullptr);
    // The first two palms belong to the area bought below and the third to another one, which is
    // why it must stay hidden after the purchase.
    ASSERT_EQ(hub->dateTrees.size(), 3u);
    TreeController* palm = hub->dateTrees[0].get();
    EXPECT_FALSE(palm->gameObject().activeInHierarchy());

    BuyManager* buying = hub->buyManager.get();
    // As Buy wants a position in buyHandlers, the dates area's handler is looked up first; -1
    // means there is none.
    int index = -1;
    for (size_t i = 0; i < buying->buyHandlers.size(); ++i)
        if (buying->buyHandlers[i] && buying->buyHandlers[i]->areaID == mapArea::datesArea1)
            index = static_cast<int>(i);
    ASSERT_GE(index, 0);
    buying->Buy(index);
    EXPECT_TRUE(palm->gameObject().activeInHierarchy()) << "shown by the purchase itself";
    EXPECT_TRUE(hub->dateTrees[1]->gameObject().activeInHierarchy());
    EXPECT_FALSE(hub->dateTrees[2]->gameObject().activeInHierarchy()) << "the second dates area is not owned";
    Frames(2);
    EXPECT_EQ(palm->timerText->text, "0/25");

    // One gem too few: the shortage popup, nothing else.
    palm->StartANew(90);
    Seconds(1.5);
    // set_gem adds to the balance, so the present amount is subtracted to land one below the
    // price. With a price of 5 and 10 gems held, it adds -6 and leaves 4.
    save->set_gem(palm->gemCost - 1 - save->gem());
    palm->WithGems();
    auto* ui = hub->uiManager.get();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->CheckScreenActiveState<NotEnoughGemWindow>());
    EXPECT_EQ(save->gem(), palm->gemCost - 1);
    EXPECT_TRUE(palm->IsRegrowing());
    // A refused payment must leave no event, which also makes the same check after the paid
    // attempt meaningful.
    EXPECT_FALSE(Sent("Rewarded Triggered :datesTree1"));

    // Adds the one missing gem, so the balance equals the price exactly and paying must bring it
    // to 0.
    save->set_gem(1);
    palm->WithGems();
    EXPECT_EQ(save->gem(), 0);
    EXPECT_FALSE(palm->IsRegrowing());
    EXPECT_TRUE(Sent("Rewarded Triggered :datesTree1"));
    Seconds(2.1);
    EXPECT_EQ(palm->timerText->text, "0/25") << "ripe within about two seconds";
    // The finished regrow must have reached the saved preferences too, not just the label.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("datesTree1branch"), 5);
}

// Plays through the headless runner on real files in a temporary folder. A restart is simply a
// second Run on the same folder, so whatever carries over has to come from disk.
class DatePalmsFreshLaunch : public ::testing::Test {
  protected:
    // The process id keeps test processes running side by side out of each other's folders.
    fs::path dir = fs::temp_directory_path() / ("brimvale-date-palms-" + std::to_string(::getpid()));
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // What a player who bought the first dates area has saved, before the first run.
    void OwnDatesArea() {
        // The folder must be set and created before the stores are opened, as they are to live in
        // it.
        engine::AppPaths::Configure(dir.string());
        ASSERT_TRUE(engine::AppPaths::EnsureExist());
        engine::PlayerPrefs::OpenDeviceStores();
        {
            // The inner block destroys this world, and the save manager with it, before the stores
            // are let go below.
            engine::World setup;
            auto* saves = setup.CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
            setup.StepFrames(1, 1.0 / 60);
            // Existing records are loaded first, so the unlock is written on top of them.
            saves->LoadDeviceRecords();
            saves->setAreaUnlockStatue(mapArea::datesArea1);
        }
        // Lets go of the stores opened for the setup, so the run that follows starts without them.
        engine::PlayerPrefs::Use(nullptr, nullptr);
    }
    // Runs the script on the farm; label is the first palm's label at the last frame.
    int Run(const std::string& script, std::string& out, std::string& label, bool& regrowing) {
        // Cleared so that an end time from the previous run cannot pass for one seen in this run.
        end.reset();
        const fs::path file = dir / "play.txt";
        std::ofstream(file) << script;
        app::RunOptions opts;
        opts.dataDir = dir.string();
        opts.scene = "farm";
        opts.script = file.string();
        app::FrameHooks hooks;
        // Called before each frame and overwrites the results each time, so the values from the
        // last frame with a palm remain when the run ends.
        hooks.beforeFrame = [&](engine::World&) {
            GameManager* hub = GameManager::instance.get();
            // Early frames may come before the farm and its palms exist; they are passed over and
            // leave the results untouched.
            TreeController* palm = hub && !hub->dateTrees.empty() ? hub->dateTrees[0].get() : nullptr;
            if (palm && palm->timerText) {
                label = palm->timerText->text;
                regrowing = palm->IsRegrowing();
                // Taken only during a regrow, so both keep their last countdown values if the palm
                // ripens before the run ends.
                if (regrowing) {
                    end = palm->_endTime;
                    left = (palm->_endTime - TimeDifferenceManager::UtcNow()).TotalSeconds();
                }
            }
            return true;
        };
        std::ostringstream o;
        const int rc = app::RunHeadless(opts, o, &hooks);
        out = o.str();
        return rc;
    }
    std::optional<engine::DateTime> end;  // the regrow's end, as the palm holds it
    double left = 0;                       // its seconds to go at the last frame

    // Turns a countdown label into seconds: "01:30" gives 90. A label of another shape, such as
    // the fruit count "0/25", gives -1.
    static int Seconds(const std::string& label) {
        if (label.size() != 5 || label[2] != ':') return -1;
        return std::stoi(label.substr(0, 2)) * 60 + std::stoi(label.substr(3, 2));
    }
    // Snapshots are the output lines that begin with a brace, one JSON object per line; the other
    // output is skipped.
    static std::vector<nlohmann::json> Snapshots(const std::string& text) {
        std::vector<nlohmann::json> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (line.starts_with("{")) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

TEST_F(DatePalmsFreshLaunch, ShakeAPalmVacuumItsDatesAndRestartDuringTheRegrow) {
    OwnDatesArea();
    std::string out, label;
    bool regrowing = false;
    // The first wait leaves time for the palm to be shaken, then short walks in four directions,
    // each with a pause, collect the dates lying around it.
    const std::string play =
        "wait 1\nwalkto AreaContent_datesArea1/DatePalm1/DropPoint0\nwait 6\nsnapshot\n"
        "stick 0 -1 0.6\nwait 3\nstick 1 0 0.5\nwait 3\nstick 0 1 1\nwait 3\nstick -1 0 1\nwait 3\nsnapshot\n";
    ASSERT_EQ(Run(play, out, label, regrowing), 0) << out;
    auto snaps = Snapshots(out);
    ASSERT_EQ(snaps.size(), 2u) << out;
    EXPECT_TRUE(regrowing) << "the shaken palm regrows: " << label;
    // This is the snapshot after the walks. A missing entry reads as 0, so having picked up
    // nothing fails the check instead of throwing.
    EXPECT_GT(snaps[1]["carried"].value("singleDate", 0), 0) << snaps[1].dump();
    // Being above zero also rules out the -1 of a label that is no countdown.
    ASSERT_GT(Seconds(label), 0) << label;

    ASSERT_TRUE(end);
    // Copied now, because the next Run clears and refills the member.
    const engine::DateTime firstEnd = *end;
    // Every headless run starts its device clock at the same instant, so the restart comes back
    // to a clock before the first run's end: the countdown aims at the same stored end.
    ASSERT_EQ(Run("wait 2\nsnapshot\n", out, label, regrowing), 0) << out;
    EXPECT_TRUE(regrowing) << label;
    ASSERT_TRUE(end);
    EXPECT_EQ(end->ToCultureText(), firstEnd.ToCultureText()) << "the countdown goes on towards the stored end";
    // The label shows whole seconds while left has fractions, so they may differ by a little: 61.4
    // s to go can read "01:01" or "01:02", both within the tolerance.
    EXPECT_NEAR(Seconds(label), left, 1.5) << label;
    snaps = Snapshots(out);
    ASSERT_EQ(snaps.size(), 1u);
}

}  // namespace
