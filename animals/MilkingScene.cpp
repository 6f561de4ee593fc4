/*
 * Builds the milking area in one pass and wires the created objects into the fields of
 * MilkingAreaController. BuildMilkingScene lays out the hand-over zone and the queue, then the
 * stations, then the helper extras that look up finished stations, and lastly the milk tables. The
 * result is largely a set of parallel lists indexed by station number, so the builder expects
 * empty lists and has to append in ascending order. The controller later reads those lists by
 * index when it milks, opens helper stations or answers a popup button.
 */
#include "animals/MilkingScene.h"

#include <memory>
#include <string>

#include "animals/HerdPicker.h"
#include "animals/MilkingAreaController.h"
#include "animals/MilkingDoors.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/StackHandler.h"
#include "farm/stackPicker.h"

namespace {

// Skip prices in gems: a few per kind, more for the longer milkings.
constexpr int kCamelGems = 2, kDhCamelGems = 3, kGoatGems = 3, kCowGems = 4;
// Station 0 works without a hired helper, so one station fewer than the maximum depends on hiring.
constexpr int kHelperStations = MilkingAreaController::kMaxStations - 1;

// The point name serves twice, as the object's name and as the key of its place in the layout.
engine::GameObject* At(engine::World& world, const FarmLayout& layout, const std::string& point,
                       engine::Transform* parent) {
    engine::GameObject* go = world.CreateGameObject(point, parent);
    layout.Place(*go, point);
    return go;
}

engine::GameObject* Child(engine::World& world, engine::GameObject& parent, const std::string& name,
                          engine::Vector3 at, bool active = true) {
    engine::GameObject* go = world.CreateGameObject(name, &parent.transform());
    go->transform().set_localPosition(at);
    go->SetActive(active);
    return go;
}

engine::Text* Label(engine::World& world, engine::GameObject& parent, const char* name, engine::Vector3 at) {
    return Child(world, parent, name, at)->AddComponent<engine::Text>();
}

engine::Image* Picture(engine::World& world, engine::GameObject& parent, const char* name,
                       engine::Vector3 at) {
    return Child(world, parent, name, at)->AddComponent<engine::Image>();
}

// A milk table with two columns and the zone where a carrier standing beside it takes its bottles.
StackHandler* MilkTable(engine::World& world, const FarmLayout& layout, GameManager& hub, const char* point,
                        StackType kind, ItemType item) {
    engine::GameObject* go = At(world, layout, point, nullptr);
    go->SetActive(false);  // fields first, then it wakes
    auto* table = go->AddComponent<StackHandler>();
    table->stackType = kind;
    table->storingType = item;
    for (int c = 0; c < 2; ++c) {
        // Centres the two columns on the table: column 0 lands at x = -0.2 and column 1 at x =
        // 0.2, both 0.8 up.
        engine::GameObject* column =
            Child(world, *go, "Column" + std::to_string(c), {c * 0.4f - 0.2f, 0.8f, 0});
        table->stackList.push_back({&column->transform(), {}});
    }
    go->SetActive(true);
    engine::GameObject* zone = Child(world, *go, "TablePicker", {});
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {3, 2, 3};
    box->center = {0, 1, 0};
    auto* picker = zone->AddComponent<stackPicker>();
    // Despite its name, this field takes the item kind and not the StackType that the table itself
    // carries.
    picker->stackType = item;
    picker->pickerStack = table;
    hub.stackstoSave.emplace_back(table);
    return table;
}

// Adds exactly one entry to each per-station list, so the entry at index k belongs to station k
// only if stations are built as 0, 1, 2 and so on. Leaving out one of these lines would shift that
// list against the others for later stations.
void Station(engine::World& world, const FarmLayout& layout, MilkingAreaController& area, int k,
             const std::shared_ptr<const engine::AnimatorController>& milker) {
    const std::string n = std::to_string(k);
    engine::Transform* root = &area.transform();
    engine::GameObject* stand = At(world, layout, "milkStation" + n, root);
    area.milkingPoint.emplace_back(&stand->transform());
    area.exitSpotForCamel.emplace_back(&At(world, layout, "milkStationExit" + n, root)->transform());

    engine::GameObject* gate = At(world, layout, "milkStationGate" + n, root);
    auto* doors = gate->AddComponent<MilkingDoors>();
    doors->doorTransformsLeft = {&Child(world, *gate, "leafLeft", {-0.75f, 0, 0})->transform()};
    doors->doorTransformsRight = {&Child(world, *gate, "leafRight", {0.75f, 0, 0})->transform()};
    // Has to follow the two leaf assignments, since closeDoor turns just the leaves already in the
    // lists.
    doors->closeDoor();
    area.gates.emplace_back(doors);

    // The milker sits beside the stand point; helpers' figures show once hired.
    engine::GameObject* figure = Child(world, *stand, "Milker", {1, 0, 0}, k == 0);
    figure->AddComponent<engine::Animator>(milker);
    area.milkHelper.emplace_back(figure);

    // Starts hidden, with timer, fill, icon and buttons as its children; milkingProcess shows it
    // on the animal's arrival and hides it after the countdown.
    engine::GameObject* popup = Child(world, *stand, "MilkingPopup", {0, 3, 0}, false);
    area.milkingPopup.emplace_back(popup);
    area.milkingTimer.emplace_back(Label(world, *popup, "Timer", {0, 0.4f, 0}));
    area.filler.emplace_back(Picture(world, *popup, "Fill", {0, 0, 0}));
    area.iconOnPopups.emplace_back(Picture(world, *popup, "Icon", {-0.6f, 0, 0}));
    area.bottleAmmpount.emplace_back(Label(world, *popup, "Amount", {0.6f, 0, 0}));
    engine::GameObject* gemButton = Child(world, *popup, "GemButton", {-0.4f, -0.5f, 0});
    area.gemsText.emplace_back(Label(world, *gemButton, "Price", {}));
    // The click handlers hold this reference and test it on each click, so a click after the area
    // is gone does nothing. The station number is captured by value and stays right after the
    // building loop has moved on.
    engine::Ref<MilkingAreaController> self(&area);
    gemButton->AddComponent<engine::Button>()->onClick.AddListener(&area, [self, k] {
        if (MilkingAreaController* a = self.get()) a->skipTimeWithGem(k);
    });
    Child(world, *popup, "AdButton", {0.4f, -0.5f, 0})
        ->AddComponent<engine::Button>()
        ->onClick.AddListener(&area, [self, k] {
            if (MilkingAreaController* a = self.get()) a->WatchAdMilker(k);
        });
}

}  // namespace

void BuildMilkingScene(engine::World& world, const FarmLayout& layout, GameManager& hub,
                       MilkingAreaController& area) {
    engine::Transform* root = &area.transform();
    if (area.milkAreaEntry) layout.Place(area.milkAreaEntry->gameObject(), "milkAreaEntry");

    engine::GameObject* zone = At(world, layout, "milkHandOverZone", root);
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {3, 2, 3};
    box->center = {0, 1, 0};
    zone->AddComponent<HerdPicker>()->milkingAreaController = &area;

    // The two basic queue points. setUpMilkingArea appends the helpers' points behind them, and
    // the length of this list becomes MaxCamels.
    for (int i = 0; i < 2; ++i)
        area.waitPointTransform.emplace_back(
            &At(world, layout, "milkQueuePoint" + std::to_string(i), root)->transform());
    for (int i = 0; i < 3; ++i)
        area.stayingPoints.emplace_back(
            &At(world, layout, "milkStayingPoint" + std::to_string(i), root)->transform());
    engine::GameObject* sign = At(world, layout, "milkFullSign", root);
    sign->SetActive(false);
    area.maxCountOnMilkingArea = sign;

    // Loaded once and shared by the milker figures of all stations.
    const auto milker =
        engine::AnimatorController::LoadFile((FarmLayout::DataFolder() / "anim" / "Milker.json").string());
    // Must run before the helper loop below, which reads milkingPoint[k] to find the stand it
    // attaches fences to.
    for (int k = 0; k < MilkingAreaController::kMaxStations; ++k) Station(world, layout, area, k, milker);

    // Helper stations: a closing fence that goes, a side fence that comes, and one more queue point.
    for (int k = 1; k <= kHelperStations; ++k) {
        const std::string n = std::to_string(k);
        engine::GameObject& stand = area.milkingPoint[static_cast<size_t>(k)]->gameObject();
        // Helper lists have no entry for station 0, so they sit one lower than the station lists:
        // station 1 is entry 0. setUpMilkingArea(1) therefore handles entry 0, which removes this
        // closing fence, shows the side fence and adds the queue point of station 1.
        area.milkingAreaFences.push_back({{Child(world, stand, "ClosingFence", {0, 0, 1.5f})}});
        area.milkingAreaFencesToActivate.push_back({{Child(world, stand, "SideFence", {-1, 0, 0}, false)}});
        area.ExtraQueuePointsForAnimals.push_back(
            {{&At(world, layout, "milkQueuePointHelper" + n, root)->transform()}});
        area.zonePoints.emplace_back(&At(world, layout, "milkHelperHireZone" + n, root)->transform());
    }
    area.ArrowPointMilkingArea = &At(world, layout, "ArrowPointMilkingArea", root)->transform();

    engine::GameObject* boost = Child(world, area.gameObject(), "BoostParticles", {0, 2, 0}, false);
    area.boostParticles.emplace_back(boost);
    // The order is fixed by the icon numbers in KindOf: 0 for the default kind, 1 for goat, 2 for
    // cow and 3 for camelDH.
    area.bottlesSprite = {"milkBottleIcon", "goatMilkIcon", "cowMilkIcon", "camelDHMilkIcon"};
    area.camelgemsAmmount = kCamelGems;
    area.DhCamelGemsAmmount = kDhCamelGems;
    area.GoatGemsAmmount = kGoatGems;
    area.CowGemsAmmount = kCowGems;

    // Two animal kinds share this table, because KindOf sends both the default kind and camelDH to
    // milkStack with the same bottle item.
    area.milkStack = MilkTable(world, layout, hub, "milkStack", StackType::milk, ItemType::milkBottle);
    area.goatStack = MilkTable(world, layout, hub, "goatStack", StackType::goatMilk, ItemType::milkGoat);
    area.cowStack = MilkTable(world, layout, hub, "cowStack", StackType::cowMilk, ItemType::milkCow);
}
