/*
 * Creates the advertisement objects in code and wires their references. The manager and its
 * controllers share one object, made at most once, while the windows are built inactive under the
 * canvas, each with a popup child that holds its controls. The reward window borrows effects that
 * already exist in the world, so the interface holding them has to be built before BuildAdsWindows
 * runs.
 */
#include "backend/AdsScene.h"

#include "backend/AdsManager.h"
#include "backend/AppOpenAdController.h"
#include "backend/BannerViewController.h"
#include "backend/CommercialBreakWindow.h"
#include "backend/InterstitialAdController.h"
#include "backend/LoadAdWindow.h"
#include "backend/RewardedAdController.h"
#include "backend/RewardedInterstitialAdController.h"
#include "core/ClaimRewardWindow.h"
#include "core/CoinAnimation.h"
#include "core/FreeRVWindow.h"
#include "core/GemAnimation.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace Assets::Brimvale::Scripts::UI;
using engine::GameObject;

namespace {

// A null parent puts the object at the root, which is how the windows can be built without a
// canvas.
GameObject* UiObject(engine::World& w, const std::string& name, GameObject* parent) {
    GameObject* go = w.CreateGameObject(name, parent ? &parent->transform() : nullptr);
    go->AddComponent<engine::RectTransform>();
    return go;
}

// A window authored inactive whose first child is its popup.
template <class T>
T* AddWindow(engine::World& w, GameObject* parent, const std::string& name, GameObject** popupOut) {
    GameObject* go = UiObject(w, name, parent);
    T* window = go->AddComponent<T>();
    GameObject* popup = UiObject(w, "Popup", go);
    popup->AddComponent<engine::Image>()->spriteId = "panel";
    *popupOut = popup;
    // Switched off last, once the window component and its popup are in place; the caller may
    // still add children to the inactive popup.
    go->SetActive(false);
    return window;
}

}  // namespace

void EnsureAdsManager(engine::World& world) {
    if (world.FindObjectOfType<AdsManager>(true)) return;
    GameObject* go = world.CreateGameObject("AdsManager");
    AdsManager* m = go->AddComponent<AdsManager>();
    // The manager tests these references before use, so a controller left out here causes no
    // error: its kind of advertisement just does nothing.
    m->rewardedAdController = go->AddComponent<RewardedAdController>();
    m->rewardedInterstitialAdController = go->AddComponent<RewardedInterstitialAdController>();
    m->interstitialAdController = go->AddComponent<InterstitialAdController>();
    m->appOpenAdController = go->AddComponent<AppOpenAdController>();
    m->bannerController = go->AddComponent<BannerViewController>();
}

void BuildAdsWindows(engine::World& w, GameObject* canvas) {
    // One variable serves all the windows, and each AddWindow call overwrites it. Children must
    // therefore be added before the next window is made: FillBar and TimerText land in the
    // countdown's popup, CloseButton in the one after it.
    GameObject* popup = nullptr;
    auto* countdown = AddWindow<CommercialBreakWindow>(w, canvas, "CommercialBreakWindow", &popup);
    GameObject* bar = UiObject(w, "FillBar", popup);
    auto* fill = bar->AddComponent<engine::Image>();
    fill->type = engine::ImageType::Filled;
    countdown->fillBar = fill;
    countdown->timerText = UiObject(w, "TimerText", popup)->AddComponent<engine::Text>();

    AddWindow<LoadAdWindow>(w, canvas, "LoadAdWindow", &popup);
    UiObject(w, "CloseButton", popup);

    AddWindow<FreeRVWindow>(w, canvas, "FreeRVWindow", &popup);

    // The reward popup plays the interface's own coin and gem fly effects.
    auto* claim = AddWindow<ClaimRewardWindow>(w, canvas, "ClaimRewardWindow", &popup);
    // If an effect is not found, its reference keeps its default and the window is still built.
    if (auto* coin = w.FindObjectOfType<CoinAnimation>(true)) claim->inGameCoinEffect = &coin->gameObject();
    if (auto* gem = w.FindObjectOfType<GemAnimation>(true)) claim->inGameGemEffect = &gem->gameObject();
}
