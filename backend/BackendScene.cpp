#include "backend/BackendScene.h"

#include <utility>

#include "backend/AdsScene.h"
#include "backend/CommercialAd.h"
#include "backend/DeepLinkManager.h"
#include "backend/InGameReview.h"
#include "backend/LeaderboardScene.h"
#include "backend/RemoteConfigHandler.h"
#include "backend/RosEvents.h"
#include "core/GameManager.h"
#include "core/HubLinks.h"
#include "engine/GameObject.h"

namespace {

void LinkHub() {
    HubLinks::takeCommercialAd = [](GameManager& hub) {
        hub.CommercialAds = hub.GetComponent<CommercialAd>();
    };
    HubLinks::valuePlayerUpgrades = [] { return RemoteConfigHandler::ValuePlayerUpgrades; };
    HubLinks::rosEventsManualStart = [](GameManager&) {
        if (RosEvents* r = RosEvents::Instance()) r->ManualStart();
    };
    HubLinks::joinDeepLinkAction = [](engine::Object* owner, std::function<void()> fn) {
        return DeepLinkManager::fromDeepLinkAction.Add(owner, std::move(fn));
    };
    HubLinks::leaveDeepLinkAction = [](engine::EventToken t) {
        DeepLinkManager::fromDeepLinkAction.Remove(t);
    };
    HubLinks::openedFromDeepLink = [] {
        DeepLinkManager* d = DeepLinkManager::Instance();
        return d && d->fromDeepLink;
    };
    HubLinks::commercialAdInit = [](GameManager& hub) {
        if (CommercialAd* ad = hub.CommercialAds.get()) ad->Init();
    };
    HubLinks::rateUsShow = [](GameManager& hub) {
        if (InGameReview* review = hub.rateUs.get()) review->ShowInGameRateUs();
    };
}

}  // namespace

void EnsureBackendServices(engine::World& world) {
    auto ensure = [&world]<class T>(const char* name) {
        if (!world.FindObjectOfType<T>(true)) world.CreateGameObject(name)->AddComponent<T>();
    };
    ensure.operator()<RemoteConfigHandler>("RemoteConfigHandler");
    ensure.operator()<DeepLinkManager>("DeepLinkManager");
    ensure.operator()<RosEvents>("RosEvents");
    EnsureAdsManager(world);
}

void BuildBackendScene(engine::World& world, const FarmLayout&, GameManager& hub) {
    LinkHub();
    hub.gameObject().AddComponent<CommercialAd>();
    BuildAdsWindows(world, world.FindPath("Canvas"));
    BuildLeaderboardWindows(world, world.FindPath("Canvas"));
    hub.rateUs = world.CreateGameObject("InGameReview")->AddComponent<InGameReview>();
}
