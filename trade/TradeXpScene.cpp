#include "trade/TradeXpScene.h"

#include <string>

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "trade/BuyManager.h"
#include "trade/ChickenUpgradeWindow.h"
#include "trade/EagleBooster.h"
#include "trade/LevelCompleteAnim.h"
#include "core/LevelUpWindow.h"
#include "trade/LevelCompleteAnim.h"
#include "trade/UpgradePlayerBooster.h"

namespace {

using Assets::Brimvale::Scripts::UI::ChickenUpgradeWindow;
using Assets::Brimvale::Scripts::UI::LevelUpWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

engine::GameObject* UiObject(engine::World& world, const std::string& name, engine::GameObject* parent) {
    engine::GameObject* go = world.CreateGameObject(name, parent ? &parent->transform() : nullptr);
    go->AddComponent<engine::RectTransform>();
    return go;
}

// A window of the interface canvas, authored inactive, whose first child is its popup panel.
template <class T>
T* AddWindow(engine::World& world, const std::string& name, engine::GameObject** popupOut) {
    engine::GameObject* go = UiObject(world, name, world.FindPath("Canvas"));
    T* window = go->AddComponent<T>();
    engine::GameObject* popup = UiObject(world, "Popup", go);
    popup->AddComponent<engine::Image>()->spriteId = "panel";
    if (popupOut) *popupOut = popup;
    go->SetActive(false);
    return window;
}

}  // namespace

void BuildTradeXpScene(engine::World& world, GameManager& hub) {
    engine::GameObject* popup = nullptr;
    auto* levelUp = AddWindow<LevelUpWindow>(world, "LevelUpWindow", &popup);
    engine::GameObject* screenObject = UiObject(world, "LevelCompleteAnim", popup);
    auto* screen = screenObject->AddComponent<LevelCompleteAnim>();
    screen->levelTxt.push_back(UiObject(world, "LevelTxt", screenObject)->AddComponent<engine::Text>());
    engine::GameObject* claim = UiObject(world, "ClaimButton", screenObject);
    claim->AddComponent<engine::Image>()->spriteId = "claim_button";
    engine::Ref<LevelCompleteAnim> screenRef(screen);
    claim->AddComponent<engine::Button>()->onClick.AddListener(screen, [screenRef] {
        if (LevelCompleteAnim* s = screenRef.get()) s->playLevelclose();
    });
    levelUp->levelUpFunctions = screen;
    AddWindow<ChickenUpgradeWindow>(world, "ChickenUpgradeWindow", nullptr);

    engine::GameObject* playerPad = world.CreateGameObject("UpgradePlayerBooster");
    hub.playerBoosterManager = playerPad->AddComponent<UpgradePlayerBooster>();
    engine::GameObject* eaglePad = world.CreateGameObject("EagleBooster");
    hub.playerBoosterEagleManager = eaglePad->AddComponent<EagleBooster>();
}
