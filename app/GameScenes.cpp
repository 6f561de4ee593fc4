#include "app/GameScenes.h"

#include "backend/BackendLaunchScene.h"
#include "engine/Debug.h"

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

void RegisterGameScenes(engine::World& world) {
    world.RegisterScene(0, "Splash", BuildSplash);
}

}  // namespace app
