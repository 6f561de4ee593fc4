#include "app/GameScenes.h"

#include "app/SplashScene.h"

namespace app {

void RegisterGameScenes(engine::World& world) {
    world.RegisterScene(0, "Splash", BuildSplashScene);
}

}  // namespace app
