#include "app/GameScenes.h"

#include "animals/AnimalsScene.h"
#include "backend/BackendScene.h"
#include "core/CoreScene.h"
#include "core/FarmLayout.h"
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
}

}  // namespace

void BuildFarm(engine::World& world) {
    const FarmLayout layout = FarmLayout::Load();
    EnsureBackendServices(world);
    GameManager* hub = BuildCoreScene(world, layout);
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
