/*
 * Creates the backend's objects in a world, in two parts. The services part looks for each
 * component first and makes only what is absent, so it can run again without doubling them; the
 * scene part adds its components and windows to the game hub without such a check and is meant to
 * run once per scene.
 */
#include "backend/BackendScene.h"

#include <utility>

#include "backend/AccountScene.h"
#include "backend/AdsScene.h"
#include "backend/AnalyticsIntializer.h"
#include "backend/AttributionManager.h"
#include "backend/CommercialAd.h"
#include "backend/DeepLinkManager.h"
#include "backend/FrontEndScene.h"
#include "backend/InGameReview.h"
#include "backend/LeaderboardScene.h"
#include "backend/RemoteConfigHandler.h"
#include "backend/RosEvents.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"

void EnsureBackendServices(engine::World& world) {
    // T appears in no argument and cannot be deduced, hence the explicit operator() calls below.
    auto ensure = [&world]<class T>(const char* name) {
        if (!world.FindObjectOfType<T>(true)) world.CreateGameObject(name)->AddComponent<T>();
    };
    // Analytics first: the remote values it holds are read as the handler comes up.
    if (!world.FindObjectOfType<AnalyticsIntializer>(true))
        world.CreateGameObject("AnalyticsIntializer")->AddComponent<AnalyticsIntializer>();
    ensure.operator()<RemoteConfigHandler>("RemoteConfigHandler");
    ensure.operator()<DeepLinkManager>("DeepLinkManager");
    ensure.operator()<RosEvents>("RosEvents");
    if (!world.FindObjectOfType<AttributionManager>(true)) {
        auto* attribution = world.CreateGameObject("AttributionManager")->AddComponent<AttributionManager>();
        // Keys are set only on a manager made here; one already in the world keeps its own.
        attribution->androidKey = "brimvale-android-attribution";
        attribution->iOSKey = "brimvale-ios-attribution";
        attribution->key = attribution->androidKey;
    }
    EnsureAdsManager(world);
}

void BuildBackendScene(engine::World& world, const FarmLayout&, GameManager& hub) {
    hub.gameObject().AddComponent<CommercialAd>();
    BuildAdsWindows(world, world.FindPath("Canvas"));
    BuildLeaderboardWindows(world, world.FindPath("Canvas"));
    BuildAccountWindows(world, hub);
    BuildFrontEndWindows(world, hub);
    // The hub keeps this pointer, so the review object has to stay in the world as long as the hub
    // uses it.
    hub.rateUs = world.CreateGameObject("InGameReview")->AddComponent<InGameReview>();
}
