/*
 * Checks the status line that app::HudLine builds from a running world. The test goes from a scene
 * where the line is empty to the farm, where it joins the stack's contents and the task box, and
 * then changes both and reads the line again. The data sets must be cached before the farm scene
 * loads.
 */
#include <gtest/gtest.h>

#include "app/CachedDataSets.h"
#include "app/GameScenes.h"
#include "app/HudLine.h"
#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "tests/support/TestWorld.h"

namespace {

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

class HudLineTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        // An in-memory store keeps the run apart from saves on the device.
        engine::PlayerPrefs::Use(
            std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
        app::RegisterGameScenes(w());
    }
    void TearDown() override {
        TestWorld::TearDown();
    }
};

TEST_F(HudLineTest, TheStatusLineCarriesTheStackTextAndTheTaskBoxOnceTheFarmRuns) {
    w().LoadSceneImmediate(0);
    Frames(1);
    EXPECT_EQ(app::HudLine(w()), "");

    app::CacheDataSetsFromFolder(FarmLayout::DataFolder() / "titledata");
    w().LoadSceneImmediate(1);
    Seconds(1.5);  // play has begun: the HUD is open
    auto* hud = UIManager::UI->GetWindow<GameWindow>();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(UIManager::UI->CheckScreenActiveState<GameWindow>());
    // The guided task list's first authored task.
    EXPECT_EQ(app::HudLine(w()), " | stack empty | task Sell 3 milk bottles 0/3");

    StackHandler* stack = GameManager::instance->playerStackController.get();
    ASSERT_NE(stack, nullptr);
    for (int i = 0; i < 2; ++i)
        stack->pushObj(GameManager::instance->poolManager->getItem(ItemType::wheat), 0, false, false, false);
    // The limit is twice maxPickAmount: with a value of 4, two wheat read "2/8".
    const std::string carried = " | stack wheat 2/" + std::to_string(2 * stack->maxPickAmount);
    hud->TaskSystemData("Sell 5 milk bottles", true, "2/5", 0.4f);
    EXPECT_EQ(app::HudLine(w()), carried + " | task Sell 5 milk bottles 2/5");
    // With the flag false and an empty progress text, the line ends after the title.
    hud->TaskSystemData("Buy the barn", false, "", 0);
    EXPECT_EQ(app::HudLine(w()), carried + " | task Buy the barn");
}

}  // namespace
