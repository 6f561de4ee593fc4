/*
 * Assembles the goals and tutorial part of the scene in one ordered pass, storing what it makes in
 * the hub and the tutorial manager. Missions and the daily calendar come first, then the windows,
 * the guide line and the tutorial manager with its steps and side tutorials, and last the
 * remaining builders from tasks to the season pass. The tutorial manager's object stays inactive
 * while its references are filled in, so order matters there.
 */
#include "goals/GoalsScene.h"

#include <string>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/MissionManager.h"
#include "core/NotBuiltYet.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "goals/AchievementsScene.h"
#include "goals/DailyRewards.h"
#include "goals/GeneratePaths.h"
#include "goals/GoalsXpScene.h"
#include "goals/HintsScene.h"
#include "goals/MissionsScene.h"
#include "goals/RewardsScene.h"
#include "goals/SpinScene.h"
#include "goals/SeasonPassScene.h"
#include "goals/TaskScene.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialManager.h"
#include "goals/TutorialScene.h"
#include "goals/TutorialStepsScene.h"
#include "goals/TutorialWindow.h"
#include "goals/WelcomeRewardWindow.h"
#include "trade/PlayerUpgradeWindow.h"
#include "trade/UpgradeWindow.h"
#include "trade/TradeXpScene.h"

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::PlayerUpgradeWindow;
using Assets::Brimvale::Scripts::UI::UIManager;
using Assets::Brimvale::Scripts::UI::UpgradeWindow;

namespace {

// The main steps in play order. Index 0 is never entered; the camel-milking step sits at 1 and
// the first camel area's purchase is the last.
const std::vector<std::string> kMainSteps = {"Placeholder",  "MilkCamels", "MilkStacking",   "OrderDelivery",
                                             "CollectCoins", "BuySeeds",   "CropHarvesting", "UnlockBarn"};

// Makes one hidden window and returns its component. The object is deactivated only after T is
// added, and without a canvas it is given no parent.
template <class T>
T* AddWindow(engine::World& world, engine::GameObject* canvas, const std::string& name) {
    engine::GameObject* go = world.CreateGameObject(name);
    go->AddComponent<engine::RectTransform>();
    if (canvas) go->transform().SetParent(&canvas->transform());
    T* window = go->AddComponent<T>();
    go->SetActive(false);
    return window;
}

}  // namespace

// The same list that AddMainSteps receives below, so the names given out match the ones the steps
// are built from.
const std::vector<std::string>& MainTutorialSteps() {
    return kMainSteps;
}

void BuildGoalsScene(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    BuildMissions(world, hub);
    hub.dailyRewards = world.CreateGameObject("DailyRewards")->AddComponent<DailyRewards>();

    // The tutorial's windows sit on the interface canvas.
    engine::Canvas* canvasComponent = world.FindObjectOfType<engine::Canvas>(true);
    engine::GameObject* canvas = canvasComponent ? &canvasComponent->gameObject() : nullptr;
    auto* tutorialWindow = AddWindow<TutorialWindow>(world, canvas, "TutorialWindow");
    AddWelcomeRewardClaim(world, *AddWindow<WelcomeRewardWindow>(world, canvas, "WelcomeRewardWindow"));
    auto* upgradeWindow = AddWindow<PlayerUpgradeWindow>(world, canvas, "PlayerUpgradeWindow");
    BuildPlayerUpgradePanel(world, *upgradeWindow, hub);

    // The guide line: its object stays hidden until a step shows it.
    engine::GameObject* line = world.CreateGameObject("GuideLine");
    line->AddComponent<engine::LineRenderer>();
    auto* paths = line->AddComponent<GeneratePaths>();
    // Read once here: with no player in the hub yet the line gets no node to follow, and until one
    // is set CalaculatePath draws no points.
    if (hub.playerController) paths->initialPosition = &hub.playerController->transform();

    // Inactive until its scene references are in place: it places the camels when it wakes.
    engine::GameObject* tutorialObject = world.CreateGameObject("TutorialManager");
    tutorialObject->SetActive(false);
    auto* tutorial = tutorialObject->AddComponent<TutorialManager>();
    // The hub gets the manager while it is still inactive, before the builders below are handed
    // both.
    hub.tutorialManager = tutorial;
    tutorial->lineRendrer = line;
    tutorial->chickenEggTutorial = AddChickenEggTutorial(world, hub, *tutorial);
    tutorial->datesTutorial = AddDatesTutorial(world, hub, *tutorial);
    tutorial->BarnSkinTutorial = AddBarnSkinTutorial(world, *tutorial, world.FindObjectOfType<UpgradeWindow>(true));
    LinkTutorialScene(world, layout, hub, *tutorial);
    AddMainSteps(world, layout, hub, *tutorial, tutorialWindow, kMainSteps);
    // Needs the upgrade window made above, so it cannot move ahead of the windows.
    if (upgradeWindow) tutorial->stackUpgradeTutorial = AddStackUpgradeTutorial(world, *tutorial, *upgradeWindow);
    // Runs after the four side tutorials are assigned, since an earlier call would find empty
    // references.
    CheckSideTutorials(*tutorial);
    // Wakes the manager only now, with the line, steps and side tutorials in place.
    tutorialObject->SetActive(true);

    BuildTaskScene(world, hub);
    BuildGoalsXpScene(world, hub);
    BuildRewardsScene(world, hub);
    BuildHintsScene(world, hub);
    BuildSpinWheels(world, hub);
    BuildAchievementsScene(world, hub);
    BuildSeasonPassScene(world, hub);
}
