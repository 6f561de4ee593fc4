// The pieces tutorial steps share: the guide line, the hole overlay, the step base and the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/InterfaceShellScene.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "goals/GeneratePaths.h"
#include "goals/TutorialManager.h"
#include "goals/TutorialStepStandIn.h"
#include "goals/TutorialWindow.h"
#include "goals/UIHoleController.h"
#include "tests/core/CoreTestWorld.h"
#include "trade/PlayerUpgradeWindow.h"

namespace {

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::PlayerUpgradeWindow;
using engine::Vector3;
using UIManager = Assets::Brimvale::Scripts::UI::UIManager;

// Resample cuts each stretch between two corners into equal pieces of at most half a unit. In the
// third case 1.2 units need three pieces, since two would be 0.6 long, so points fall every 0.4.
// Each stretch adds both of its ends, which is why an inner corner shows up twice. Fewer than two
// corners make no stretch and give no points.
TEST(GuideLineTest, CornersAreResampledAtMostHalfAUnitApart) {
    struct Case {
        std::vector<Vector3> corners;
        std::vector<Vector3> points;
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{{1, 0, 1}}, {}},  // no path: the line empties
        {{{0, 0, 0}, {1.2f, 0, 0}}, {{0, 0, 0}, {0.4f, 0, 0}, {0.8f, 0, 0}, {1.2f, 0, 0}}},
        {{{2, 0, 2}, {2, 0, 2}}, {{2, 0, 2}}},  // equal corners: one point
        // An inner corner occurs twice.
        {{{0, 0, 0}, {0, 0, 0.5f}, {0.5f, 0, 0.5f}},
         {{0, 0, 0}, {0, 0, 0.5f}, {0, 0, 0.5f}, {0.5f, 0, 0.5f}}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const std::vector<Vector3> points = GeneratePaths::Resample(cases[i].corners);
        // The sizes must match before the loop below, which uses one index for both lists. A
        // mismatch ends the test here instead of reading past the shorter list.
        ASSERT_EQ(points.size(), cases[i].points.size());
        for (size_t k = 0; k < points.size(); ++k)
            EXPECT_LT(Vector3::Distance(points[k], cases[i].points[k]), 1e-5f);
    }
}

// The first two arguments are opposite corners, not a position and a size. From (100, 200) to
// (300, 600) the centre is (200, 400) and the size is (200, 400). Divided by the 1000 by 2000
// screen, each of the four parts comes to 0.2.
TEST(HoleOverlayTest, HoleRectIsCentreAndSizeAsScreenFractions) {
    const engine::Vector4 r = UIHoleController::HoleRect({100, 200}, {300, 600}, 1000, 2000);
    EXPECT_FLOAT_EQ(r.x, 0.2f);
    EXPECT_FLOAT_EQ(r.y, 0.2f);
    EXPECT_FLOAT_EQ(r.z, 0.2f);
    EXPECT_FLOAT_EQ(r.w, 0.2f);
}

class TutorialFrameworkTest : public core_test::CoreTestWorld {
  protected:
    void SetUp() override {
        CoreTestWorld::SetUp();
        save = w().CreateGameObject("SaveManager")->AddComponent<GameSavedDataManager>();
    }
    void TearDown() override {
        // The static UI pointer outlives a single test, so it is cleared before the world goes
        // down and the next test starts without this one's window manager.
        UIManager::UI = {};
        CoreTestWorld::TearDown();
    }
    GameSavedDataManager* save = nullptr;
};

// Runs the same step twice, first with all windows closed and then with the upgrade window open.
// The first pass leaves the HUD open, so the second also needs the upgrade window to have taken
// its place before the exit.
TEST_F(TutorialFrameworkTest, ExitHidesTheLineAndOpensTheHudUnlessTheUpgradeWindowIsUp) {
    const InterfaceShell shell = BuildInterfaceShell(w(), {0, 18, -20});
    engine::GameObject* upgradeObject =
        w().CreateGameObject("PlayerUpgradeWindow", &shell.canvas->transform());
    // The window is put under the shell's canvas and given a frame before Init, so that it is
    // present by the time the loop opens it by type.
    upgradeObject->AddComponent<PlayerUpgradeWindow>();
    Frames(1);
    UIManager* ui = shell.uiManager;
    ui->Init();
    auto* manager = w().CreateGameObject("TutorialManager")->AddComponent<TutorialManager>();
    manager->lineRendrer = w().CreateGameObject("Line");
    auto* step = w().CreateGameObject("Step")->AddComponent<TutorialStepStandIn>();
    step->Init(manager);
    for (bool up : {false, true}) {
        SCOPED_TRACE(up);
        if (up)
            ui->OpenWindow<PlayerUpgradeWindow>();
        else
            ui->CloseAllOpenWindows();
        step->TutorialTask::Enter();
        EXPECT_TRUE(manager->lineRendrer->activeSelf());
        step->Exit();
        EXPECT_FALSE(manager->lineRendrer->activeSelf());
        EXPECT_EQ(ui->CheckScreenActiveState<GameWindow>(), !up) << "the HUD opens";
        EXPECT_EQ(ui->CheckScreenActiveState<PlayerUpgradeWindow>(), up) << "the upgrade window stays";
    }
}

TEST_F(TutorialFrameworkTest, TutorialWindowHidesTheHudWhileActiveHoweverOpened) {
    auto* ui = w().CreateGameObject("UIManager")->AddComponent<UIManager>();
    UIManager::UI = ui;
    ui->hud = w().CreateGameObject("HUD");
    engine::GameObject* go = w().CreateGameObject("TutorialWindow");
    // The object sleeps before the window is added, so the HUD is still visible when the first
    // Show is tested.
    go->SetActive(false);
    auto* window = go->AddComponent<TutorialWindow>();
    // Without the animation the checks can follow each call directly, with no frames run between
    // them.
    window->canAnimate = false;

    window->Show();  // opened by the window's own Show
    EXPECT_FALSE(ui->hud->activeSelf());
    window->Close();
    EXPECT_TRUE(ui->hud->activeSelf());
    // This path goes round Show and Close, so the HUD has to follow the object's active state and
    // not just the window's own methods.
    go->SetActive(true);  // or by activating its object
    EXPECT_FALSE(ui->hud->activeSelf());
    go->SetActive(false);
    EXPECT_TRUE(ui->hud->activeSelf());

    window->InvokeSeedsBought();  // nobody listens: nothing happens
    int bought = 0;
    window->SeedsBought.Add([&] { ++bought; });
    window->InvokeSeedsBought();
    EXPECT_EQ(bought, 1);
}

TEST_F(TutorialFrameworkTest, StandInStepsCarryANewGameThroughTheWholeTutorial) {
    engine::GameObject* go = w().CreateGameObject("TutorialManager");
    // The manager stays inactive until its list is filled, so that its start finds all the steps.
    // Activating it first would let it start with an empty list.
    go->SetActive(false);
    auto* manager = go->AddComponent<TutorialManager>();
    for (const char* name : {"Placeholder", "MilkCamels", "MilkStacking", "UnlockBarn"}) {
        auto* step = w().CreateGameObject(name)->AddComponent<TutorialStepStandIn>();
        step->stepName = name;
        manager->newTutorialTask.emplace_back(step);
    }
    go->SetActive(true);
    Frames(1);
    manager->StartTutorial();
    EXPECT_EQ(save->TutorialsPlayedCount(), 1);
    Frames(5);
    EXPECT_EQ(save->TutorialsPlayedCount(), 4);
    EXPECT_EQ(save->tutorialCompleted(), 1);
    EXPECT_TRUE(Logged("tutorial step MilkCamels"));
    // The missing line shows that the first entry was passed over, not played quickly.
    EXPECT_FALSE(Logged("tutorial step Placeholder"));
}

}  // namespace
