/*
 * Assembles the farm from the other folders' builders and registers the scenes by index. One
 * FarmLayout is loaded first and handed to the builders that place objects, and the hub made by
 * BuildCoreScene links the later ones together.
 */
#include "app/GameScenes.h"

#include "animals/AnimalsScene.h"
#include "app/FarmContent.h"
#include "app/SplashScene.h"
#include "backend/BackendScene.h"
#include "core/CoreScene.h"
#include "core/CoreWidgetsScene.h"
#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/InterfaceShellScene.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/Debug.h"
#include "farm/FarmScene.h"
#include "goals/GoalsScene.h"
#include "goals/StoryScene.h"
#include "helpers/HelpersScene.h"
#include "trade/TradeScene.h"

namespace app {

void BuildFarm(engine::World& world) {
    const FarmLayout layout = FarmLayout::Load();
    EnsureBackendServices(world);
    // The shell is built before the hub exists, so its managers and canvas scaler are attached to
    // the hub afterwards, ahead of the builders that receive the hub.
    const InterfaceShell shell = BuildInterfaceShell(world, layout.Get("cameraRig").position);
    GameManager* hub = BuildCoreScene(world, layout);
    hub->uiManager = shell.uiManager;
    hub->soundManager = shell.soundManager;
    if (shell.canvas)
        if (auto* scaler = shell.canvas->GetComponent<engine::CanvasScaler>()) hub->canvasScaler.push_back(scaler);
    BuildBackendScene(world, layout, *hub);
    BuildHubOffers(world, *hub);
    BuildFarmScene(world, layout, *hub);
    BuildAnimalsScene(world, layout, *hub);
    BuildTradeScene(world, layout, *hub);
    BuildHelpersScene(world, layout, *hub);
    BuildGoalsScene(world, layout, *hub);
    BuildCoreWidgets(world, layout, *hub);
    // Looks up "Canvas" by path to place its badge, so it must run after the interface is built.
    BuildFarmContent(world);
}

void RegisterGameScenes(engine::World& world) {
    // The headless run loads scenes 0 and 1 by literal number, so these indices must change
    // together with it.
    world.RegisterScene(0, "Splash", BuildSplashScene);
    world.RegisterScene(1, "GamePlay", BuildFarm);
    world.RegisterScene(StoryPaths::kSceneIndex, StoryPaths::kSceneName, BuildStoryScene);
}

}  // namespace app
