// The olive trees in the whole farm: a purchase in play shows them at once, ready to rake.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "app/CachedDataSets.h"
#include "app/GameScenes.h"
#include "app/HeadlessRun.h"
#include "engine/AppPaths.h"
#include "farm/FruitManager.h"
#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/RadialSliceFiller.h"
#include "farm/TreeControllerOlives.h"
#include "tests/support/TestWorld.h"
#include "trade/BuyHandler.h"
#include "trade/BuyManager.h"

namespace fs = std::filesystem;

namespace {

// Loads the farm scene inside the test process, with empty preferences held in memory and data
// sets read from the local folder. The preferences must be in place before the save component is
// created, and all of it before a test loads the scene.
class OliveTreesFarmTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::PlayerPrefs::Use(
            std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
        app::RegisterGameScenes(w());
        engine::GameObject* saves = w().CreateGameObject("SaveManager");
        saves->AddComponent<GameSavedDataManager>();
        // Without this, loading the farm scene would destroy the save object the farm depends on.
        w().DontDestroyOnLoad(saves);
        app::CacheDataSetsFromFolder(FarmLayout::DataFolder() / "titledata");
    }
};

TEST_F(OliveTreesFarmTest, BuyingTheAreaShowsItsTreesAtOnceReadyToRake) {
    w().LoadSceneImmediate(1);
    Seconds(1.5);
    GameManager* hub = GameManager::instance.get();
    ASSERT_NE(hub, nullptr);
    engine::GameObject* trees = w().FindPath("AreaContent_OlivesArea1");
    ASSERT_NE(trees, nullptr);
    // The area's content is part of the scene from the start but inactive until it is bought.
    EXPECT_FALSE(trees->activeInHierarchy());

    BuyManager* buying = hub->buyManager.get();
    int index = -1;
    // Buy takes a position in buyHandlers and not an area, so the position is searched by area ID;
    // -1 means that no handler sells it.
    for (size_t i = 0; i < buying->buyHandlers.size(); ++i)
        if (buying->buyHandlers[i] && buying->buyHandlers[i]->areaID == mapArea::OlivesArea1) index = static_cast<int>(i);
    ASSERT_GE(index, 0);
    buying->Buy(index);
    // No frame runs between Buy and this check.
    EXPECT_TRUE(trees->activeInHierarchy()) << "shown by the purchase itself";
    EXPECT_FALSE(w().FindPath("AreaContent_OlivesArea2")->activeInHierarchy()) << "the second area is not owned";
    // Lets the trees that have just become active start up before their label is read.
    Frames(2);

    auto* tree = w().FindPath("AreaContent_OlivesArea1/OliveTree1")->GetComponent<TreeControllerOlives>();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->timerText->text, "0/20");
    EXPECT_EQ(tree->duration, 120) << "the tuning record's regrow";
    auto* ring = tree->GetComponentInChildren<RadialSliceFiller>();
    ASSERT_NE(ring, nullptr);
    PlayerController* player = hub->playerController.get();
    // One unit from the trunk along z puts the player on the part of the ring that belongs to
    // slice 1.
    player->transform().set_position(tree->transform().position() + engine::Vector3{0, 0, 1});
    Frames(2);
    EXPECT_TRUE(ring->IsFilling(1));
    Seconds(2.2);
    // One filled slice of four throws a quarter of the 20 olives.
    EXPECT_EQ(tree->timerText->text, "5/20");
}

// Runs the whole program on its own data folder, with the area already owned in the save. A frame
// hook reads the tree's live state, and the printed snapshots tell what the player carries.
class OliveTreesFreshLaunch : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("brimvale-olive-trees-" + std::to_string(::getpid()));
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // What a player who bought the first olives area has saved, before the first run.
    void OwnOlivesArea() {
        engine::AppPaths::Configure(dir.string());
        ASSERT_TRUE(engine::AppPaths::EnsureExist());
        engine::PlayerPrefs::OpenDeviceStores();
        {
            engine::World setup;
            auto* saves = setup.CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
            // One frame lets the save component start before its records are loaded and changed.
            setup.StepFrames(1, 1.0 / 60);
            saves->LoadDeviceRecords();
            saves->setAreaUnlockStatue(mapArea::OlivesArea1);
        }
        // Lets go of the stores once the setup world has been destroyed, so that the run can open
        // the same files.
        engine::PlayerPrefs::Use(nullptr, nullptr);
    }
    // The tree's state as last noted by the hook; the defaults remain if the tree was never found.
    struct Seen {
        std::string label;
        bool ringShown = false;
        int lying = 0;
    };
    // Runs the script on the farm, noting the first tree's state at the last frame.
    int Run(const std::string& script, std::string& out, Seen& seen) {
        const fs::path file = dir / "play.txt";
        std::ofstream(file) << script;
        app::RunOptions opts;
        opts.dataDir = dir.string();
        opts.scene = "farm";
        opts.script = file.string();
        app::FrameHooks hooks;
        // Called before each frame and overwrites the earlier values, so what remains is the state
        // near the end of the run. Frames in which the tree or its label does not exist yet leave
        // seen unchanged.
        hooks.beforeFrame = [&](engine::World& world) {
            engine::GameObject* go = world.FindPath("AreaContent_OlivesArea1/OliveTree1");
            auto* tree = go ? go->GetComponent<TreeControllerOlives>() : nullptr;
            if (tree && tree->timerText) {
                seen.label = tree->timerText->text;
                seen.ringShown = tree->filler && tree->filler->activeSelf();
                seen.lying = tree->_fruitManager ? tree->_fruitManager->FruitAmount() : 0;
            }
            return true;
        };
        std::ostringstream o;
        const int rc = app::RunHeadless(opts, o, &hooks);
        out = o.str();
        return rc;
    }
    // Picks the JSON lines out of the run's mixed output by their opening brace. A broken line
    // makes parse throw, which fails the test.
    static std::vector<nlohmann::json> Snapshots(const std::string& text) {
        std::vector<nlohmann::json> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (line.starts_with("{")) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

TEST_F(OliveTreesFreshLaunch, RakeATreeAroundItsRingAndPickUpTheOlives) {
    OwnOlivesArea();
    std::string out;
    Seen seen;
    // Once the start screen's camera pan to the first task's place is over, up to the tree, then a
    // slow walk round it through the slices, raking as it goes.
    const std::string play =
        "wait 4.5\nwalkto AreaContent_OlivesArea1/OliveTree1/OliveDummy\nwait 2.5\nsnapshot\n"
        "stick 1 0 0.6\nwait 2.5\nstick 0 -1 0.8\nwait 2.5\nstick -1 0 0.8\nwait 2.5\nstick 0 1 0.8\nwait 2.5\n"
        "stick 1 0 0.8\nwait 2.5\nsnapshot\n";
    // The stick pushes turn through all four directions and end on the first one again, which
    // closes the loop round the trunk.
    ASSERT_EQ(Run(play, out, seen), 0) << out;
    auto snaps = Snapshots(out);
    // One line for each snapshot command: on arrival at the tree and after the walk.
    ASSERT_EQ(snaps.size(), 2u) << out;
    EXPECT_EQ(seen.label.size(), 5u) << "all four slices raked: the regrow counts down: " << seen.label;
    // The colon tells a countdown such as 01:59 from a count such as 20/20, which is also five
    // characters long.
    EXPECT_EQ(seen.label[2], ':') << seen.label;
    EXPECT_FALSE(seen.ringShown) << "the circle is hidden while the tree regrows";
    const int carried = snaps[1]["carried"].value("olives", 0);
    EXPECT_GT(carried, 0) << "olives touched are picked up: " << snaps[1].dump();
    // Nothing may be lost or doubled: with 7 carried, 13 must still be lying. The snapshot is the
    // script's last command, so both numbers describe the same moment.
    EXPECT_EQ(carried + seen.lying, 20) << "every olive thrown is carried or lies under the tree";
}

}  // namespace
