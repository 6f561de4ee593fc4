// A hired first sales helper from a fresh start of the farm: it carries the camel milk table's
// bottles to the first counter's sale stack, and the table's saved count falls.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/HeadlessRun.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/UpgradeID.h"
#include "core/mapArea.h"
#include "engine/AppPaths.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/store/PlayerPrefs.h"
#include "farm/FarmSaves.h"
#include "farm/StackHandler.h"

namespace {

// Writes a small saved farm to a temporary folder, then plays it headless for 45 seconds and
// watches the stacks through a hook before each frame. The two halves share only the folder:
// SavedFarm must finish writing before the run is given the same path as its data directory. The
// hook gathers its readings in local variables, and the expectations are checked after the run has
// ended.
class SalesHelperFreshStart : public ::testing::Test {
  protected:
    // The process id keeps test processes running at the same time out of each other's folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("brimvale-sales-helper-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::remove_all(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // What a player who owns the selling area, finished the tutorial, hired the first sales
    // helper and has 10 bottles on the camel milk table has saved.
    void SavedFarm() {
        engine::AppPaths::Configure(dir.string());
        ASSERT_TRUE(engine::AppPaths::EnsureExist());
        engine::PlayerPrefs::OpenDeviceStores();
        {
            // This world serves only to write the records and is destroyed at the end of the
            // block, before the stores are let go.
            engine::World setup;
            auto* saves =
                setup.CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
            setup.StepFrames(1, 1.0 / 60);
            saves->LoadDeviceRecords();
            saves->setAreaUnlockStatue(mapArea::sellingArea1);
            saves->set_tutorialCompleted(1);
            saves->setUpgradeUnlockStatue(UpgradeID::saleHelper);
            FarmSaves::SetTableCount(StackType::milk, 10);
        }
        // Lets go of the stores opened above, so the run does not begin with them still in use.
        engine::PlayerPrefs::Use(nullptr, nullptr);
    }
};

TEST_F(SalesHelperFreshStart, HiredSalesHelperTakesTheCamelMilkToTheFirstCounter) {
    SavedFarm();
    const std::filesystem::path file = dir / "play.txt";
    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before the run reads it.
    std::ofstream(file) << "wait 45\nsnapshot\n";
    app::RunOptions opts;
    opts.dataDir = dir.string();
    opts.scene = "farm";
    opts.script = file.string();
    // -1 means not seen yet, which keeps an unread table apart from an empty one.
    int tableStart = -1, tableNow = -1, tableSaved = -1, onSale = 0, maxOnSale = 0;
    bool helperShown = false;
    app::FrameHooks hooks;
    hooks.beforeFrame = [&](engine::World& world) {
        engine::GameObject* table = world.FindPath("milkStack");
        engine::GameObject* sale = world.FindPath("SaleCounter1/SaleStacks/Sale_milkBottle");
        engine::GameObject* helper = world.FindPath("SalesHelper1");
        // Early frames may come before the farm's objects exist; they are passed over and the run
        // goes on.
        if (!table || !sale || !helper || !GameManager::instance) return true;
        tableNow = table->GetComponent<StackHandler>()->stackCount;
        // Keeps the first count above zero, so frames before the saved bottles are laid out do not
        // count as the start.
        if (tableStart < 0 && tableNow > 0) tableStart = tableNow;
        tableSaved = FarmSaves::TableCount(StackType::milk).value_or(-1);
        onSale = sale->GetComponent<StackHandler>()->stackCount;
        // The peak is kept because bottles can leave the sale stack again before the run ends.
        maxOnSale = std::max(maxOnSale, onSale);
        helperShown = helperShown || helper->activeSelf();
        return true;
    };
    std::ostringstream out;
    ASSERT_EQ(app::RunHeadless(opts, out, &hooks), 0) << out.str();
    EXPECT_TRUE(helperShown);
    EXPECT_EQ(tableStart, 10) << "the saved bottles are on the table at the start";
    EXPECT_LT(tableNow, 10);
    // Both values come from the last frame observed, so the save has to follow the table bottle
    // for bottle.
    EXPECT_EQ(tableSaved, tableNow);
    EXPECT_GT(maxOnSale, 0) << out.str();
}

}  // namespace
