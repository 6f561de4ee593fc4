/*
 * Builds sell points and looks into a farm scene that already holds its areas, and hands the
 * results to UpgradeManager through its public fields. BuildUpgradesScene runs the steps in order:
 * the pan's signs, farm tabs through ZoneTab, window tabs through WindowTab, then the looks and
 * the storage building. Each tab hangs under a host found first; when the host is missing, an
 * error is logged, the manager's field is left as it was and the build goes on. The look prefabs
 * are registered before DressFences adds the customization components.
 */
#include "trade/UpgradesScene.h"

#include <string>

#include "animals/MilkingAreaController.h"
#include "animals/ProcessAreaController.h"
#include "animals/SheepAreaController.h"
#include "animals/door.h"
#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/nav/NavMeshObstacleBox.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "helpers/EnableAndDisableZones.h"
#include "helpers/HelperPurchasingZone.h"
#include "helpers/UpgradeTab.h"
#include "trade/FencesCostumization.h"
#include "trade/GatesCostumization.h"
#include "trade/InventoryBuildingCustomization.h"
#include "trade/InventoryWindow.h"
#include "trade/PillarCostumization.h"
#include "trade/UpgradeManager.h"

namespace {

using U = UpgradeID;
using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::InventoryWindow;

// The position is local, so the child moves and turns with its parent. An inactive child is
// created first and then switched off, and the caller can still add components through the
// returned pointer.
engine::GameObject* Child(engine::World& world, engine::GameObject& parent, const std::string& name,
                          engine::Vector3 local, bool active = true) {
    engine::GameObject* go = world.CreateGameObject(name, &parent.transform());
    go->transform().set_localPosition(local);
    if (!active) go->SetActive(false);
    return go;
}

// Raising the centre by half the height puts the bottom of the box at the object's origin: a
// height of 2 gives a centre at y = 1 and a box from 0 to 2.
void Trigger(engine::GameObject& go, engine::Vector3 size) {
    auto* box = go.AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    box->center = {0, size.y / 2, 0};
}

// A tab standing in the farm that sells ids one after another through a coin-by-coin zone, the
// paid part kept under coinKey. It shows and hides with parent (its area).
UpgradeTab* ZoneTab(engine::World& world, engine::GameObject& parent, const std::string& name,
                    std::vector<UpgradeID> ids, const std::string& coinKey) {
    engine::GameObject* go = world.CreateGameObject(name, &parent.transform());
    Trigger(*go, {3.5f, 2, 3.5f});
    auto* tab = go->AddComponent<UpgradeTab>();
    go->AddComponent<EnableAndDisableZones>();
    // The first id must be read before the move below, which empties ids. The list may not be
    // empty, as front() has no result then.
    tab->itemID = ids.front();
    tab->helperIds = std::move(ids);
    tab->currentState = UpgradeTab::states::upgrade;  // nothing waits to be hired here
    tab->iconImage = Child(world, *go, "Icon", {0, 2.5f, 0})->AddComponent<engine::SpriteRenderer>();
    // One hidden marker per id, 0.4 apart. Four ids give x = -0.6, -0.2, 0.2 and 0.6, centred over
    // the tab; a shorter list keeps the same left start, so a single id has its marker at -0.6.
    // The count comes from helperIds because ids has been moved from.
    for (size_t k = 0; k < tab->helperIds.size(); ++k)
        tab->fillers.push_back(Child(world, *go, "Filler" + std::to_string(k),
                                     {-0.6f + 0.4f * static_cast<float>(k), 2.1f, 0}, false));
    // The paying zone shares the tab's origin, and its 2 by 2 trigger lies inside the tab's own
    // 3.5 by 3.5 one, so walking in reaches the tab's trigger first.
    engine::GameObject* zone = Child(world, *go, "BuyZone", {});
    Trigger(*zone, {2, 2, 2});
    tab->buyComponent = zone;
    auto* coins = zone->AddComponent<HelperPurchasingZone>();
    coins->paidPriceKey = coinKey;
    coins->CoinCheck = {100, 500, 1000, 5000, 10000, 50000, 100000, 500000, 1000000};
    coins->targetpoint = &zone->transform();
    coins->buyText = Child(world, *zone, "Price", {0, 0.1f, -0.8f})->AddComponent<engine::Text>();
    auto* bar = Child(world, *zone, "PaidBar", {1.2f, 0, 0})->AddComponent<engine::SpriteRenderer>();
    bar->drawMode = engine::SpriteDrawMode::Sliced;
    // The paid bar starts with no height and keeps its width of 0.4.
    bar->size = {0.4f, 0};
    coins->filler = bar;
    return tab;
}

// A storage or silo tab in the inventory window: its price and its buy button (coins).
UpgradeTab* WindowTab(engine::World& world, engine::GameObject& panel, const std::string& name, UpgradeID first,
                      std::vector<UpgradeID> ids) {
    // Unlike a farm tab, this one has no trigger or coin zone: the button buys directly through
    // buyUpgrade.
    engine::GameObject* go = world.CreateGameObject(name, &panel.transform());
    go->AddComponent<engine::RectTransform>();
    auto* tab = go->AddComponent<UpgradeTab>();
    tab->itemID = first;
    tab->helperIds = std::move(ids);
    engine::GameObject* price = world.CreateGameObject("Price", &go->transform());
    price->AddComponent<engine::RectTransform>();
    tab->itemPriceActive = price->AddComponent<engine::Text>();
    engine::GameObject* button = world.CreateGameObject("BuyBtn", &go->transform());
    button->AddComponent<engine::RectTransform>();
    button->AddComponent<engine::Image>()->spriteId = "upgradeButton";
    // The click handler keeps a Ref instead of the raw pointer and looks the tab up at each click,
    // so a click that finds no tab does nothing.
    const engine::Ref<UpgradeTab> self(tab);
    button->AddComponent<engine::Button>()->onClick.AddListener(tab, [self] {
        if (UpgradeTab* t = self.get()) t->buyUpgrade();
    });
    tab->activeBTN = button;
    return tab;
}

// Variant v of each kind is named by its number, for example GateLook3, and is appended in order,
// so with lists that start empty the position in a list equals the variant. The five variants
// match kSlots in VariantSlots.h; change both together.
void RegisterLooks(engine::World& world, UpgradeManager& upgrades) {
    for (int v = 0; v < 5; ++v) {
        const std::string n = std::to_string(v);
        const std::pair<std::vector<std::string>*, std::string> looks[] = {
            {&upgrades.fences, "FenceLook" + n}, {&upgrades.fencesPillars, "PillarLook" + n},
            {&upgrades.fencesGates, "GateLook" + n}};
        for (const auto& [list, prefab] : looks) {
            list->push_back(prefab);
            // The name goes into the list even when the prefab exists already; only the
            // registration is skipped, so an earlier prefab under that name is kept.
            if (world.HasPrefab(prefab)) continue;
            // The name is copied into the lambda because the looks array ends with this pass of
            // the loop, while the prefab is built later.
            world.RegisterPrefab(prefab, [prefab = prefab](engine::World& w) {
                engine::GameObject* go = w.CreateGameObject(prefab);
                go->AddComponent<engine::MeshRenderer>()->meshId = prefab;
                return go;
            });
        }
    }
}

// Every fence line of the pens and the hunting ground, every gate with its two posts.
void DressFences(engine::World& world) {
    for (engine::NavMeshObstacleBox* solid : world.FindObjectsOfType<engine::NavMeshObstacleBox>(true)) {
        engine::GameObject& go = solid->gameObject();
        // Other objects carry this obstacle box too, so the name picks out the fence lines. The
        // component check keeps a repeated pass from adding a second one.
        if (go.name == "Fence" && !go.GetComponent<FencesCostumization>()) go.AddComponent<FencesCostumization>();
    }
    for (door* gate : world.FindObjectsOfType<door>(true)) {
        engine::GameObject& go = gate->gameObject();
        // A gate that already has its component also has its posts, so skipping it here prevents a
        // second pair.
        if (go.GetComponent<GatesCostumization>()) continue;
        go.AddComponent<GatesCostumization>();
        // The posts stand 3.2 apart, evenly to both sides of the gate's origin, and turn with the
        // gate.
        for (float x : {-1.6f, 1.6f}) Child(world, go, "Pillar", {x, 0, 0})->AddComponent<PillarCostumization>();
    }
}

}  // namespace

// The calls below read the hub's area controllers, so these must be set before this runs.
void BuildUpgradesScene(engine::World& world, const FarmLayout& layout, GameManager& hub, UpgradeManager& upgrades) {
    // The signs a pan hides: the found-area popup and the HUD's infinity sign.
    if (engine::GameObject* canvas = world.FindPath("Canvas")) {
        engine::GameObject* pop = Child(world, *canvas, "PaningPop", {}, false);
        pop->AddComponent<engine::RectTransform>();
        upgrades.paningPop = pop;
    }
    if (GameWindow* hud = world.FindObjectOfType<GameWindow>(true)) {
        // The sign goes under the HUD's popup when there is one, otherwise directly under the HUD.
        engine::GameObject& parent = hud->m_Popup ? hud->m_Popup->gameObject() : hud->gameObject();
        engine::GameObject* sign = Child(world, parent, "InfinitySign", {}, false);
        sign->AddComponent<engine::RectTransform>();
        sign->AddComponent<engine::Image>()->spriteId = "infinitySign";
        upgrades.infinitySign = sign;
    }

    // The milking area's sizes beside its stations, the shearing helpers at the next free station.
    if (MilkingAreaController* milking = hub.milkingAreaController.get()) {
        UpgradeTab* tab = ZoneTab(world, milking->gameObject(), "MilkAreaTab",
                                  {U::milkArea1, U::milkArea2, U::milkArea3, U::milkArea4}, "MilkAreaPaidPrice");
        // The layout gives a world position, which replaces the place the tab got under its area.
        // With no such entry the tab stays where it was created.
        if (layout.Has("MilkAreaTab")) tab->transform().set_position(layout.Get("MilkAreaTab").position);
        upgrades.milkAreaTab = tab;
    } else {
        engine::Debug::LogError("Upgrades: no milking area; its sizes are not sold");
    }
    if (SheepAreaController* shearing = hub.SheeringAreaController.get()) {
        UpgradeTab* tab = ZoneTab(world, shearing->gameObject(), "SheeringHelperTab",
                                  {U::SheeingHelper1, U::SheeingHelper2, U::SheeingHelper3}, "SheeringHelperPaidPrice");
        if (layout.Has("shearHelperHireZone1"))
            tab->transform().set_position(layout.Get("shearHelperHireZone1").position);
        upgrades.sheeringHelperTab = tab;
    } else {
        engine::Debug::LogError("Upgrades: no shearing area; its helpers are not sold");
    }
    // Each coop's tab stands before the nest it opens.
    if (ProcessAreaController* nests = hub.ostrichAreaController.get()) {
        // The number paired with each coop is a zero-based index into processPoint, which must
        // therefore hold at least three entries. The names count from one: OstrichCoop2 uses index
        // 1 and gets OstrichCoopTab2 and the key OstrichCoop2PaidPrice.
        const std::pair<UpgradeID, size_t> coops[] = {{U::OstrichCoop2, 1}, {U::OstrichCoop3, 2}};
        for (const auto& [coop, slot] : coops) {
            engine::Transform* at = nests->processPoint[slot].get();
            // An unset nest point falls back to the nest area itself, so the coop can still be
            // sold.
            engine::GameObject& parent = at ? at->gameObject() : nests->gameObject();
            const std::string n = std::to_string(slot + 1);
            UpgradeTab* tab = ZoneTab(world, parent, "OstrichCoopTab" + n, {coop}, "OstrichCoop" + n + "PaidPrice");
            // A local offset, so the tab keeps its place in front of the nest whichever way the
            // nest is turned.
            tab->transform().set_localPosition({0, 0, 2.5f});
            (slot == 1 ? upgrades.OstrichNest2 : upgrades.OstrichNest3) = tab;
        }
    } else {
        engine::Debug::LogError("Upgrades: no ostrich nests; their coops are not sold");
    }
    // Storage and silo levels are bought in the inventory window.
    if (InventoryWindow* inventory = world.FindObjectOfType<InventoryWindow>(true)) {
        // The tabs go inside the window's popup when it has one, otherwise on the window itself.
        engine::Transform* popup = inventory->transform().Find("Popup");
        engine::GameObject& panel = popup ? popup->gameObject() : inventory->gameObject();
        upgrades.storageAreaTab =
            WindowTab(world, panel, "StorageAreaTab", U::storageArea,
                      {U::storageArea, U::storageArea2, U::storageArea3, U::storageArea4, U::storageArea5});
        upgrades.siloAreaTab =
            WindowTab(world, panel, "SiloAreaTab", U::silo1, {U::silo1, U::silo2, U::silo3, U::silo4, U::silo5});
    } else {
        engine::Debug::LogError("Upgrades: no inventory window; storage and silo levels are not sold");
    }

    RegisterLooks(world, upgrades);
    DressFences(world);

    // The storage building comes with its area; its look follows the equipped skin.
    engine::GameObject* area = world.FindPath("Area_inventoryBuilding/Contents");
    // With no area the parent is null and the building is created outside any area, so it no
    // longer shows and hides with one.
    engine::GameObject* building = world.CreateGameObject("StorageBuilding", area ? &area->transform() : nullptr);
    if (!area) engine::Debug::LogError("Upgrades: no storage building area; the building stands alone");
    // The renderer and the customization component are given the same material, so a texture set
    // through the component shows on the building without touching the renderer.
    auto material = std::make_shared<engine::Material>("StorageBuilding");
    material->SetTexture("_MainTex", "storageBuilding_skin0");
    building->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(material);
    auto* skin = building->AddComponent<InventoryBuildingCustomization>();
    skin->InventoryBuildingMaterial = material;
    skin->InventoryBuildingSkinTexture = {"storageBuilding_skin0", "storageBuilding_skin1"};
}
