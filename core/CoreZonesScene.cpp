/*
 * Builds one pad per named layout point through a shared helper that returns the pad's
 * zonesfiller, on which the caller then sets the flags for what the pad offers. The helper gives
 * each pad a trigger box, a floor mesh that zonesTrigger holds with both materials, and a bar for
 * the filler to move. The hub receives the transforms of the profile and spin pads and a new
 * SpinController. The premium wheel window comes last, because it alone needs the interface
 * canvas.
 */
#include "core/CoreZonesScene.h"

#include <memory>
#include <string>

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/MissingReference.h"
#include "core/zonesTrigger.h"
#include "core/zonesfiller.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "goals/PremiumSpinWindow.h"
#include "goals/SpinController.h"

using namespace Assets::Brimvale::Scripts::UI;
using engine::GameObject;

namespace {

// Wider than the distance a scripted walk stops short of its target, so it stops on the pad.
constexpr float kPadSize = 3.5f;
// The bar runs up from below its frame.
constexpr float kBarEmptyY = -60, kBarFullY = 0;

// The parent is dereferenced without a check, so it must not be null.
GameObject* UiObject(engine::World& w, const std::string& name, GameObject* parent) {
    GameObject* go = w.CreateGameObject(name, &parent->transform());
    go->AddComponent<engine::RectTransform>();
    return go;
}

struct PadKind {
    const char* point;
    void (*set)(zonesfiller&);
};

// A point the layout lacks is reported, but the pad is still built, unplaced, so the returned
// reference is valid and the hub's pointers get set either way.
zonesfiller& Pad(engine::World& w, const FarmLayout& layout, const std::string& point,
                 const std::shared_ptr<engine::Material>& plain, const std::shared_ptr<engine::Material>& lit) {
    GameObject* pad = w.CreateGameObject(point);
    if (layout.Has(point))
        layout.Place(*pad, point);
    else
        MissingReference("farm layout point " + point);
    auto* box = pad->AddComponent<engine::BoxCollider>();
    // A trigger detects overlap without blocking, so a walker can step onto the pad.
    box->isTrigger = true;
    box->size = {kPadSize, 2, kPadSize};
    // Half of the height of 2, so the box stands from 0 to 2 above the pad's origin instead of
    // sinking halfway into the ground.
    box->center = {0, 1, 0};

    GameObject* floor = w.CreateGameObject("Floor", &pad->transform());
    auto* mesh = floor->AddComponent<engine::MeshRenderer>();
    mesh->meshId = "zone_floor";
    mesh->set_sharedMaterial(plain);
    auto* light = pad->AddComponent<zonesTrigger>();
    light->simpleMaterial = plain;
    light->colorMaterial = lit;
    light->ZoneMesh = mesh;

    GameObject* canvas = UiObject(w, "FillCanvas", pad);
    canvas->AddComponent<engine::Canvas>();
    // At 2.5 the bar floats just above the top of the trigger box.
    canvas->transform().set_localPosition({0, 2.5f, 0});
    GameObject* frame = UiObject(w, "FillFrame", canvas);
    frame->AddComponent<engine::Image>()->spriteId = "zone_fill_frame";
    GameObject* bar = UiObject(w, "Filler", frame);
    bar->AddComponent<engine::Image>()->spriteId = "zone_fill_bar";

    auto* filler = pad->AddComponent<zonesfiller>();
    filler->startingY = kBarEmptyY;
    filler->endingY = kBarFullY;
    filler->filler = bar->GetComponent<engine::RectTransform>();
    // Matches startingY, so the bar already stands at its empty position before the filler first
    // moves it.
    bar->GetComponent<engine::RectTransform>()->anchoredPosition.y = kBarEmptyY;
    return *filler;
}

// A popup window on the interface canvas; the goals builder fills its popup.
template <class T>
void AddPopupWindow(engine::World& w, GameObject* canvas, const std::string& name) {
    GameObject* go = UiObject(w, name, canvas);
    go->AddComponent<T>();
    GameObject* popup = UiObject(w, "Popup", go);
    popup->AddComponent<engine::Image>()->spriteId = "panel";
    // Switched off only once its popup is in place; the window stays hidden until it is opened.
    go->SetActive(false);
}

}  // namespace

void BuildCoreZonesScene(engine::World& w, const FarmLayout& layout, GameManager& hub) {
    // One pair of materials is shared by the pads, so a change to either material itself would
    // show on every pad using it.
    auto plain = std::make_shared<engine::Material>("zone_plain");
    auto lit = std::make_shared<engine::Material>("zone_lit");

    Pad(w, layout, "SeedMarketPad", plain, lit).isMarkerPlace = true;
    zonesfiller& profile = Pad(w, layout, "PlayerprofilePoint", plain, lit);
    profile.isProfile = true;
    hub.PlayerprofilePoint = &profile.transform();
    zonesfiller& spin = Pad(w, layout, "spinWheelPoint", plain, lit);
    spin.isSpinWheel = true;
    hub.spinWheelPoint = &spin.transform();
    hub.spinWheelManager = w.CreateGameObject("SpinController")->AddComponent<SpinController>();
    // The position in this list becomes boosterIndex: milk 0, wool 1, ostrich egg 2. Reordering
    // the names would change which index each pad carries.
    const char* boosters[] = {"MilkRewardPad", "WoolRewardPad", "OstrichEggRewardPad"};
    for (int i = 0; i < 3; ++i) {
        zonesfiller& pad = Pad(w, layout, boosters[i], plain, lit);
        // Set on all three reward pads despite its name; boosterIndex is what tells them apart.
        pad.isRewardedBoosterMilk = true;
        pad.boosterIndex = i;
    }
    // Gets no flag here, so its filler keeps the default ones.
    Pad(w, layout, "BarnPad", plain, lit);

    // The canvas is reached by climbing two levels from the HUD window: its parent, then that
    // parent's parent. Each step passes a null along, so a break anywhere ends in the single
    // report below, with the pads already built.
    auto* hudWindow = w.FindObjectOfType<GameWindow>(true);
    engine::Transform* hudRoot = hudWindow ? hudWindow->transform().parent() : nullptr;
    engine::Transform* canvas = hudRoot ? hudRoot->parent() : nullptr;
    if (!canvas) {
        MissingReference("the interface canvas (premium wheel window)");
        return;
    }
    AddPopupWindow<PremiumSpinWindow>(w, &canvas->gameObject(), "PremiumSpinWindow");
}
