/*
 * Creates three linked pieces of the hint feature: the guider that holds the hint list, a button
 * that asks it to show a hint, and the popup window. The guider is made first because the button's
 * click calls straight into it, and it is returned to the caller. Each button is wired through one
 * template that binds a click to a member function of its owner.
 */
#include "goals/HintsScene.h"

#include <string>
#include <utility>

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "goals/NotificationGuider.h"
#include "goals/NotifyGuideWindow.h"

using Assets::Brimvale::Scripts::UI::NotifyGuideWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

using engine::GameObject;

// A null parent makes a root object, so callers can pass on a canvas that was not found.
GameObject* UiObject(engine::World& w, const std::string& name, GameObject* parent) {
    GameObject* go = w.CreateGameObject(name, parent ? &parent->transform() : nullptr);
    go->AddComponent<engine::RectTransform>();
    return go;
}

// The owner is both the listener's key and the raw pointer the click uses, so it has to outlive
// the button. The name doubles as the sprite id: renaming the object changes its picture.
template <class Owner>
void AddButton(engine::World& w, const std::string& name, GameObject* parent, Owner* owner, void (Owner::*action)()) {
    GameObject* go = UiObject(w, name, parent);
    go->AddComponent<engine::Image>()->spriteId = name;
    go->AddComponent<engine::Button>()->onClick.AddListener(owner, [owner, action] { (owner->*action)(); });
}

}  // namespace

NotificationGuider* BuildHintsScene(engine::World& world, GameManager& hub) {
    auto* guider = world.CreateGameObject(HintPaths::kGuider)->AddComponent<NotificationGuider>();
    using ID = NotificationGuider::NotifyID;
    // Priority order. No ranch-upgrade hint: the storage area is owned from the first start, so it
    // would always end the walk.
    guider->notifyList = {
        {ID::noseeds, "NotifyNoSeeds"},
        {ID::feedingtrough, "NotifyFeedingTrough"},
        {ID::milkCamels, "NotifyMilkCamels"},
        {ID::harvestCrop, "NotifyHarvestCrop"},
    };

    // The hint button sits with the HUD, outside its window, so it hides with the HUD.
    UIManager* ui = hub.uiManager.get();
    // Without a UI manager or HUD the button is skipped, but the guider and window are still
    // built.
    if (GameObject* hud = ui ? ui->hud.get() : nullptr)
        AddButton(world, "HintButton", hud, guider, &NotificationGuider::ActivateNotifyPanel);

    engine::Canvas* canvasComponent = world.FindObjectOfType<engine::Canvas>(true);
    GameObject* canvas = canvasComponent ? &canvasComponent->gameObject() : nullptr;
    GameObject* windowObject = UiObject(world, HintPaths::kWindow, canvas);
    auto* window = windowObject->AddComponent<NotifyGuideWindow>();
    GameObject* popup = UiObject(world, "Popup", windowObject);
    popup->AddComponent<engine::Image>()->spriteId = "panel";
    UiObject(world, "MessageText", popup)->AddComponent<engine::Text>();
    AddButton(world, "CloseBtn", popup, window, &NotifyGuideWindow::CloseNotifyGuideWindow);
    // Hidden last, once the popup, text and close button hang under it.
    windowObject->SetActive(false);
    return guider;
}
