#include "core/SplashSceneLoader.h"

#include "engine/Debug.h"
#include "engine/World.h"
#include "platform/Reachability.h"

void SplashSceneLoader::relaodGame() {
    if (platform::Reachability::internetReachability() == platform::NetworkReachability::NotReachable) return;
    engine::World::current()->LoadScene(0);
}

void SplashSceneLoader::Start() {
    static bool said = false;
    if (!said) {
        said = true;
        engine::Debug::LogWarning(
            "SplashSceneLoader: the launch sequence is not built yet; the launch does not move on to the "
            "farm");
    }
}
