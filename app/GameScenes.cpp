#include "app/GameScenes.h"

#include "animals/AnimalsScene.h"
#include "backend/BackendLaunchScene.h"
#include "backend/BackendScene.h"
#include "core/CoreScene.h"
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
#include "helpers/HelpersScene.h"
#include "trade/TradeScene.h"

namespace app {
namespace {

// Stands in the launch scene until the launch sequence is built: it only shows the runtime lives.
class LaunchHeartbeat : public engine::Component {
public:
    void Start() override { engine::Debug::Log("Launch scene is alive."); }
};

void BuildSplash(engine::World& world) {
    engine::GameObject* root = world.CreateGameObject("Splash");
    root->AddComponent<LaunchHeartbeat>();
    BuildBackendLaunchScene(world);
}

}  // namespace

void BuildFarm(engine::World& world) {
    const FarmLayout layout = FarmLayout::Load();
    EnsureBackendServices(world);
    const InterfaceShell shell = BuildInterfaceShell(world, layout.Get("cameraRig").position);
    GameManager* hub = BuildCoreScene(world, layout);
    hub->uiManager = shell.uiManager;
    hub->soundManager = shell.soundManager;
    if (shell.canvas)
        if (auto* scaler = shell.canvas->GetComponent<engine::CanvasScaler>()) hub->canvasScaler.push_back(scaler);
    BuildBackendScene(world, layout, *hub);
    BuildFarmScene(world, layout, *hub);
    BuildAnimalsScene(world, layout, *hub);
    BuildTradeScene(world, layout, *hub);
    BuildHelpersScene(world, layout, *hub);
    BuildGoalsScene(world, layout, *hub);
}

void RegisterGameScenes(engine::World& world) {
    world.RegisterScene(0, "Splash", BuildSplash);
    world.RegisterScene(1, "GamePlay", BuildFarm);
}

}  // namespace app
