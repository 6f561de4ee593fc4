#include "backend/BackendLaunchScene.h"

#include "backend/BackendScene.h"
#include "backend/TitleDataVersionHandler.h"
#include "backend/initLoginBackend.h"
#include "core/SplashSceneLoader.h"
#include "engine/GameObject.h"

void BuildBackendLaunchScene(engine::World& world) {
    SplashSceneLoader* loader = world.FindObjectOfType<SplashSceneLoader>(true);
    if (!loader) {
        engine::GameObject* root = world.CreateGameObject("SplashSceneLoader");
        loader = root->AddComponent<SplashSceneLoader>();
        engine::GameObject* panel = world.CreateGameObject("NoInternetPopUp", &root->transform());
        panel->SetActive(false);
        loader->NoInternetPopUp = panel;
    }
    // The cache first, so it is the instance when the sign-in hands over the versions.
    world.CreateGameObject("TitleDataVersionHandler")->AddComponent<TitleDataVersionHandler>();
    world.CreateGameObject("initLoginBackend")->AddComponent<initLoginBackend>()->loader = loader;
    // The process-wide services (remote values, deep links, milestones, attribution, ads).
    EnsureBackendServices(world);
}
