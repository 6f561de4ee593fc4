/*
 * Checks that the HUD of a built farm scene is wired to real windows, item rows, finder points and
 * tutorial controls. HudWorld supplies the scene, the window manager and the HUD pointer, and
 * tests of visible behaviour open the HUD before they act. Results are mostly read back by object
 * path, so renaming or moving an object in the interface tree breaks these lookups even when the
 * behaviour stays the same.
 */
#include <gtest/gtest.h>

#include "backend/LeaderboardWindow.h"
#include "backend/ProfileWindow.h"
#include "backend/SettingWindow.h"
#include "core/FarmLayout.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "goals/AchievementWindow.h"
#include "goals/MissionsWindow.h"
#include "goals/SeasonPassWindow.h"
#include "tests/core/HudWorld.h"
#include "trade/InventoryWindow.h"
#include "trade/StoreWindow.h"
#include "trade/UpgradeWindow.h"

namespace {

using namespace Assets::Brimvale::Scripts::UI;
using hud_test::HudWorld;

class HudSceneTest : public HudWorld {};

TEST_F(HudSceneTest, EveryWindowTheHudOpensIsRegisteredAndEveryCarriedKindHasARow) {
    // These lookups run before the HUD is opened, so the windows have to be registered by the
    // scene build and Init, not on first use.
    EXPECT_NE(ui().GetWindow<MissionsWindow>(), nullptr);
    EXPECT_NE(ui().GetWindow<AchievementWindow>(), nullptr);
    EXPECT_NE(ui().GetWindow<InventoryWindow>(), nullptr);
    EXPECT_NE(ui().GetWindow<ProfileWindow>(), nullptr);
    EXPECT_NE(ui().GetWindow<StoreWindow>(), nullptr);
    EXPECT_NE(ui().GetWindow<UpgradeWindow>(), nullptr);
    EXPECT_NE(ui().GetWindow<SeasonPassWindow>(), nullptr);
    EXPECT_NE(ui().GetWindow<SettingWindow>(), nullptr);
    EXPECT_NE(ui().GetWindow<LeaderboardWindow>(), nullptr);

    OpenHud();  // creation step: rows by kind
    // Walks the enum by number, so a kind added below kItemTypeCount is expected to have a row
    // unless it is excluded here. A kind with a row gives count 1; none, coin and coin2 give 0.
    for (int i = 0; i < kItemTypeCount; ++i) {
        const auto type = static_cast<ItemType>(i);
        const bool carried = type != ItemType::none && type != ItemType::coin && type != ItemType::coin2;
        EXPECT_EQ(hud->itemUIEntries.count(type), carried ? 1u : 0u) << i;
    }
    for (const engine::LogLine& line : engine::Debug::captured())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(HudSceneTest, TheFinderPointsStandWhereTheFarmLayoutSays) {
    const FarmLayout layout = FarmLayout::Load();
    // Member pointers let one loop compare different fields. The names must match the layout's
    // keys letter for letter, odd spellings included.
    const std::pair<const char*, engine::Ref<engine::Transform> GameWindow::*> points[] = {
        {"CheeseMachineInput", &GameWindow::dropBottleForCheseTransform},
        {"OliveOilPressInput", &GameWindow::dropoliveForOilTransform},
        {"KetchupMachineInput", &GameWindow::droptomatoForKetchupTransform},
        {"FlourMillInput", &GameWindow::dropwheatForFlourTransform},
        {"DatePackingMachine", &GameWindow::packDatesTransform},
        {"CornField", &GameWindow::cornCropTransform},
        {"WheatField", &GameWindow::wheatCropTransform},
        {"CabageField", &GameWindow::cabageCropTransform},
        {"WaterMelonField", &GameWindow::waterMelonCropTransform},
        {"TomatoField", &GameWindow::tomatoCropTransform},
    };
    GameWindow* window = hud;
    for (const auto& [name, field] : points) {
        SCOPED_TRACE(name);
        // Stops before Get is called for a name the layout lacks; the next assertion guards the
        // dereference in the same way.
        ASSERT_TRUE(layout.Has(name));
        engine::Transform* t = (window->*field).get();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->position(), layout.Get(name).position);
    }
}

TEST_F(HudSceneTest, TheShopTutorialBlocksTheHudButtonsAndHidesTheJoystickUntilItsExit) {
    OpenHud();
    hud->TutorialForShopClickEnter();
    EXPECT_TRUE(Shown("GameWindow/Popup/OverLayObject"));
    EXPECT_TRUE(Shown("GameWindow/Popup/HandPointer"));
    EXPECT_FALSE(joystick->activeSelf());
    // press reports whether the click got through: the tutorial must stop this one while the store
    // button stays usable.
    EXPECT_FALSE(engine::ui::press("GameWindow/Popup/MissionBtn"));
    EXPECT_TRUE(engine::ui::press("GameWindow/Popup/StoreBtn"));  // the button it points at
    ui().OpenWindow<GameWindow>();
    Seconds(0.5);  // the store hides the HUD until its close animation ends
    hud->TutorialForShopClickExit();
    EXPECT_FALSE(Shown("GameWindow/Popup/OverLayObject"));
    EXPECT_FALSE(Shown("GameWindow/Popup/HandPointer"));
    EXPECT_TRUE(joystick->activeSelf());
    EXPECT_TRUE(engine::ui::press("GameWindow/Popup/MissionBtn"));
}

TEST_F(HudSceneTest, TheTaskBoxShowsTheInstructionAndItsCounterOnlyWhenTheTaskHasOne) {
    OpenHud();
    // The flag decides whether the counter area shows. 2 of 5 is passed twice, as the text and as
    // the fill fraction 0.4.
    hud->TaskSystemData("Sell 5 milk bottles", true, "2/5", 0.4f);
    EXPECT_EQ(Find("TaskBox/TaskDescriptionText")->GetComponent<engine::Text>()->text, "Sell 5 milk bottles");
    EXPECT_TRUE(Shown("TaskBox/FillerArea"));
    EXPECT_EQ(Find("FillerArea/TaskCounterText")->GetComponent<engine::Text>()->text, "2/5");
    EXPECT_FLOAT_EQ(hud->taskFiller->fillAmount(), 0.4f);
    // Runs on the same open HUD, so the counter area left visible by the first task has to be
    // hidden again.
    hud->TaskSystemData("Buy the barn", false, "", 0);
    EXPECT_EQ(Find("TaskBox/TaskDescriptionText")->GetComponent<engine::Text>()->text, "Buy the barn");
    EXPECT_FALSE(Shown("TaskBox/FillerArea"));
}

}  // namespace
