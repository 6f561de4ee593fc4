#include "trade/TradeScene.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "trade/AreasScene.h"
#include "trade/BuyManager.h"
#include "trade/CountersScene.h"
#include "trade/BoostersScene.h"
#include "trade/PlayerUpgradeManager.h"
#include "trade/SeedsWindow.h"
#include "trade/ShopWindowsScene.h"
#include "trade/StoreScene.h"
#include "trade/TradeXpScene.h"
#include "trade/UpgradeManager.h"
#include "trade/UpgradesScene.h"

namespace {

using Assets::Brimvale::Scripts::UI::SeedsWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

// A window of the interface canvas, authored inactive, whose first child is its popup panel.
template <class T>
T* AddWindow(engine::World& world, const std::string& name) {
    engine::GameObject* canvas = world.FindPath("Canvas");
    engine::GameObject* go = world.CreateGameObject(name, canvas ? &canvas->transform() : nullptr);
    go->AddComponent<engine::RectTransform>();
    T* window = go->AddComponent<T>();
    engine::GameObject* popup = world.CreateGameObject("Popup", &go->transform());
    popup->AddComponent<engine::RectTransform>();
    popup->AddComponent<engine::Image>()->spriteId = "panel";
    go->SetActive(false);
    return window;
}

// The camera that flies to a found area or a new unlock and back, in place of the game camera;
// hidden until a pan starts.
void BuildPanCamera(engine::World& world, UpgradeManager& upgrades) {
    engine::GameObject* go = world.CreateGameObject("PanCamera");
    auto* pan = go->AddComponent<engine::Camera>();
    engine::Camera* game = engine::Camera::main();
    if (game) {
        pan->cullingMask = game->cullingMask;
        go->transform().set_rotation(game->transform().rotation());
    }
    go->SetActive(false);
    upgrades.paningCamTransform = &go->transform();
    upgrades.panCameraRef = pan;
    upgrades.gameCameraRef = game;
}

}  // namespace

void BuildTradeScene(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    AddWindow<SeedsWindow>(world, "SeedsWindow");
    BuildAreasScene(world, layout, hub);
    hub.upgradeManager = world.CreateGameObject("UpgradeManager")->AddComponent<UpgradeManager>();
    BuildPanCamera(world, *hub.upgradeManager);
    BuildUpgradesScene(world, layout, hub, *hub.upgradeManager);
    hub.playerUpgradeManager =
        world.CreateGameObject("PlayerUpgradeManager")->AddComponent<PlayerUpgradeManager>();
    BuildTradeXpScene(world, hub);
    BuildCountersScene(world, layout, hub);
    BuildBoostersScene(world, layout, hub);
    BuildStoreScene(world, hub);  // after the free points: the coin popup reads their rewards
    BuildShopWindows(world, hub);
}
