/*
 * Adds the small interactive pieces of the farm scene: tappable buildings, canvas refitting, the
 * inventory badge, back buttons and trees with several models. The badge, the back buttons and the
 * canvas fit attach to objects already in the world, so the windows and the HUD must be built
 * before BuildCoreWidgets runs. Lookups rely on the hierarchy: a window's first child is its
 * popup, and the canvas sits two levels above the HUD window. A failed lookup is reported through
 * MissingReference and the remaining pieces are still built.
 */
#include "core/CoreWidgetsScene.h"

#include <memory>
#include <string>

#include "core/ButtonHelper.h"
#include "core/CanvasScaleSetter.h"
#include "core/GameWindow.h"
#include "core/buttonAnimation.h"
#include "core/GameManager.h"
#include "core/MissingReference.h"
#include "core/OnMouseClickInteraction.h"
#include "core/TreesCustomization.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "goals/AchievementWindow.h"
#include "goals/MissionsWindow.h"
#include "goals/SeasonPassWindow.h"
#include "trade/InventoryWindow.h"
#include "trade/SeedsWindow.h"
#include "trade/UpgradeWindow.h"

using namespace Assets::Brimvale::Scripts::UI;
using engine::GameObject;

namespace {

// Models are named by index, so 3 uses the meshes farm_tree_0 to farm_tree_2; a higher count needs
// further meshes in the same pattern.
constexpr int kTreeModels = 3;
constexpr const char* kInventoryBadgePref = "InventoryBtnSeen";

GameObject* AtPoint(engine::World& w, const FarmLayout& layout, const std::string& point) {
    GameObject* go = w.CreateGameObject(point);
    // A missing point is reported but the object is still made, so callers get a usable object
    // left at its creation position.
    if (layout.Has(point))
        layout.Place(*go, point);
    else
        MissingReference("farm layout point " + point);
    return go;
}

// A world object the player taps, answering only from the bare HUD.
void TapTarget(engine::World& w, const FarmLayout& layout, const std::string& point, const std::string& mesh,
               engine::Vector3 size, void (OnMouseClickInteraction::*open)()) {
    GameObject* go = AtPoint(w, layout, point);
    go->AddComponent<engine::MeshRenderer>()->meshId = mesh;
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    // Raised by half the height so the box stands on the object's origin: the barn's height of 5
    // gives a centre at y 2.5 and a box from 0 to 5.
    box->center = {0, size.y / 2, 0};
    auto* tap = go->AddComponent<OnMouseClickInteraction>();
    tap->CheckCondition = true;
    // The window to open arrives as a member function pointer, so one helper serves all three
    // buildings; the component listens to its own event.
    tap->onTapCall.Add(tap, [tap, open] { (tap->*open)(); });
}

// Looks at direct children only, by exact name.
bool HasChild(const engine::Transform& t, const char* name) {
    for (int i = 0; i < t.childCount(); ++i)
        if (t.GetChild(i)->gameObject().name == name) return true;
    return false;
}

// Gives the popup of window T a back button unless it already has a child named BackBtn or
// CloseBtn, so a popup with its own close button does not get a second one.
template <class T>
void BackButton(engine::World& w) {
    T* window = w.FindObjectOfType<T>(true);
    engine::Transform* popup =
        window && window->transform().childCount() > 0 ? window->transform().GetChild(0) : nullptr;
    if (!popup) {
        MissingReference(std::string("the popup of ") + typeid(T).name() + " (back button)");
        return;
    }
    if (HasChild(*popup, "BackBtn") || HasChild(*popup, "CloseBtn")) return;
    GameObject* back = w.CreateGameObject("BackBtn", popup);
    back->AddComponent<engine::RectTransform>();
    back->AddComponent<engine::Image>()->spriteId = "BackBtn";
    back->AddComponent<engine::Button>();
    // ButtonHelper looks for a Button on its own object when it starts, so both belong on this
    // one.
    back->AddComponent<ButtonHelper>();
}

// An interface animator with the one bool "animate".
std::shared_ptr<engine::AnimatorController> BadgeController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "NewItemBadge";
    engine::AnimatorParameter animate;
    animate.name = "animate";
    animate.type = engine::AnimatorParameterType::Bool;
    c->parameters.push_back(animate);
    engine::AnimatorLayer layer;
    layer.name = "Base";
    engine::AnimatorState idle;
    idle.name = "Idle";
    idle.loop = true;
    // The lists store copies, so the state must be complete before it joins the layer, and the
    // layer before it joins the controller.
    layer.states.push_back(idle);
    c->layers.push_back(layer);
    c->Validate();
    return c;
}

// The HUD's inventory button wears a new-item badge until it is first pressed.
void InventoryBadge(engine::World& w) {
    auto* hud = w.FindObjectOfType<GameWindow>(true);
    // Each stage passes a null on to the next, so the one check on press covers a missing HUD,
    // popup, button object or Button component.
    engine::Transform* popup = hud && hud->transform().childCount() > 0 ? hud->transform().GetChild(0) : nullptr;
    engine::Transform* button = popup ? popup->Find("InventoryBtn") : nullptr;
    auto* press = button ? button->gameObject().GetComponent<engine::Button>() : nullptr;
    if (!press) {
        MissingReference("the HUD's InventoryBtn (new-item badge)");
        return;
    }
    // A child of the button, so the dot moves and hides with it.
    GameObject* dot = w.CreateGameObject("NewRedDot", button);
    dot->AddComponent<engine::RectTransform>();
    dot->AddComponent<engine::Image>()->spriteId = "red_dot";
    auto* badge = button->gameObject().AddComponent<buttonAnimation>();
    badge->animator = button->gameObject().AddComponent<engine::Animator>(BadgeController());
    badge->prefName = kInventoryBadgePref;
    badge->redBtn = dot;
    press->onClick.AddListener(badge, [badge] { badge->BtnCick(); });
}

}  // namespace

void BuildCoreWidgets(engine::World& w, const FarmLayout& layout, GameManager&) {
    TapTarget(w, layout, "Barn", "barn", {6, 5, 5}, &OnMouseClickInteraction::OpenUpgradeWindow);
    TapTarget(w, layout, "Market", "market_stall", {4, 3, 3}, &OnMouseClickInteraction::OpenSeedsWindow);
    TapTarget(w, layout, "OstrichAreaSign", "ostrich_sign", {2, 3, 1}, &OnMouseClickInteraction::OpenOstrichWindow);

    // The interface canvas refits whenever the screen turns.
    auto* hud = w.FindObjectOfType<GameWindow>(true);
    engine::Transform* hudRoot = hud ? hud->transform().parent() : nullptr;
    engine::Transform* canvas = hudRoot ? hudRoot->parent() : nullptr;
    // The setter fetches the scaler from its own object, so it is added only where a CanvasScaler
    // is present.
    if (canvas && canvas->gameObject().GetComponent<engine::CanvasScaler>())
        canvas->gameObject().AddComponent<CanvasScaleSetter>();
    else
        MissingReference("the interface canvas scaler");
    InventoryBadge(w);

    BackButton<MissionsWindow>(w);
    BackButton<AchievementWindow>(w);
    BackButton<InventoryWindow>(w);
    BackButton<UpgradeWindow>(w);
    BackButton<SeasonPassWindow>(w);
    BackButton<SeedsWindow>(w);

    for (int i = 0; i < 3; ++i) {
        // The names come from the index, so the layout is expected to hold FarmTree0, FarmTree1
        // and FarmTree2.
        GameObject* tree = AtPoint(w, layout, "FarmTree" + std::to_string(i));
        auto* looks = tree->AddComponent<TreesCustomization>();
        for (int m = 0; m < kTreeModels; ++m) {
            GameObject* model = w.CreateGameObject("TreeModel" + std::to_string(m), &tree->transform());
            model->AddComponent<engine::MeshRenderer>()->meshId = "farm_tree_" + std::to_string(m);
            model->SetActive(m == 0);  // the default look until a choice is applied
            // Added in model order, so entry m of selectedTree is the model with mesh farm_tree_m.
            looks->selectedTree.emplace_back(model);
        }
    }
}
