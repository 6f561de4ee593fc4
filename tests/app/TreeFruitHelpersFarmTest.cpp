// A hired date helper from a fresh start of the farm: it shakes the first area's palms, vacuums
// the dates and empties its vacuum at the date packer, whose saved count rises.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "animals/DateMachineInput.h"
#include "app/HeadlessRun.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/UpgradeID.h"
#include "core/mapArea.h"
#include "engine/AppPaths.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/store/PlayerPrefs.h"

namespace {

// Saves a small farm into a temporary directory, then plays it through the headless app with a
// script file and a hook that reads the live world on the way. SavedFarm has to run first, because
// the run is handed the directory and not the objects that filled it. The process id in the
// directory's name keeps two test processes apart, and removing the directory before and after a
// test keeps one run's save out of the next.
class TreeFruitHelpersFreshStart : public ::testing::Test {
  protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("brimvale-tree-helpers-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::remove_all(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // What a player who owns the first dates area and hired its helper has saved.
    void SavedFarm() {
        engine::AppPaths::Configure(dir.string());
        ASSERT_TRUE(engine::AppPaths::EnsureExist());
        engine::PlayerPrefs::OpenDeviceStores();
        {
            // The setup world ends with this block, so its save manager is gone before the run
            // brings up a world of its own.
            engine::World setup;
            auto* saves =
                setup.CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
            setup.StepFrames(1, 1.0 / 60);
            saves->LoadDeviceRecords();
            saves->setAreaUnlockStatue(mapArea::datesArea1);
            saves->set_tutorialCompleted(1);
            saves->setUpgradeUnlockStatue(UpgradeID::dateHelper);
        }
        engine::PlayerPrefs::Use(nullptr, nullptr);
    }
};

TEST_F(TreeFruitHelpersFreshStart, HiredDateHelperFillsTheDatePacker) {
    SavedFarm();
    const std::filesystem::path file = dir / "play.txt";
    // The unnamed stream closes at the end of this statement, so the script is on disk before the
    // run opens it.
    std::ofstream(file) << "wait 90\nsnapshot\n";
    app::RunOptions opts;
    opts.dataDir = dir.string();
    opts.scene = "farm";
    opts.script = file.string();
    int packed = 0;
    std::string saveID;
    bool helperShown = false;
    app::FrameHooks hooks;
    // The values are copied out through references because the world is the run's own and can't be
    // reached here once RunHeadless returns. Frames in which the helper, the packer or the game
    // manager doesn't exist yet leave the copies as they were.
    hooks.beforeFrame = [&](engine::World& world) {
        engine::GameObject* helper = world.FindPath("DateHelper");
        auto* packer = world.FindObjectOfType<DateMachineInput>(true);
        if (!helper || !packer || !GameManager::instance) return true;
        // Stays true once the helper has been seen active, even if a later frame finds it switched
        // off.
        helperShown = helperShown || helper->activeSelf();
        packed = packer->DatesCollected;
        saveID = packer->saveID;
        return true;
    };
    std::ostringstream out;
    ASSERT_EQ(app::RunHeadless(opts, out, &hooks), 0) << out.str();
    EXPECT_TRUE(helperShown);
    EXPECT_GT(packed, 0) << out.str();
}

}  // namespace
