/*
 * Builds the shearing area's object tree, wires it into a SheepAreaController and returns that
 * controller. BuildShearingScene creates an inactive content root, hangs the controller below it
 * and fills its lists with queue points, stations, belt, machine and table; the layout places the
 * main objects by point name. Per-station lists are matched by position alone, so stations have to
 * be added in rising order. GameManager receives the controller and, in its save list, the table.
 * DressSheep works apart from this, giving one sheep the two bodies that a shearing swaps.
 */
#include "animals/ShearingScene.h"

#include <memory>
#include <string>

#include "animals/HerdBehavior.h"
#include "animals/HerdPicker.h"
#include "animals/MachineEvents.h"
#include "animals/SheepAreaController.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/StackHandler.h"
#include "farm/stackPicker.h"

namespace {

constexpr int kStations = 4;
// setSheepsandShaverss takes the queue capacity from the number of these points, so raising this
// also lengthens the queue.
constexpr int kQueuePoints = 3;
// EnqueueWaiting gives each waiting sheep the point of its own index. canEnqueueStaying also stops
// at kMaxWaiting, which is 5, so raising this alone admits no more sheep.
constexpr int kWaitingPoints = 5;
constexpr int kSkipGems = 3;  // a few gems end a shearing at once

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

std::shared_ptr<const engine::AnimatorController> Controller(const char* file) {
    return engine::AnimatorController::LoadFile((FarmLayout::DataFolder() / "anim" / file).string());
}

// Adds station k to the controller. Each per-station list gets exactly one element per call, so k
// is also the index of what is added; leaving one list out for some station would shift the
// entries of the stations after it.
void Station(engine::World& world, const FarmLayout& layout, SheepAreaController& area, int k,
             const std::shared_ptr<const engine::AnimatorController>& shearer) {
    const std::string n = std::to_string(k);
    engine::Transform* root = &area.transform();
    engine::GameObject* stand = At(world, layout, "shearStation" + n, root);
    area.processPoints.emplace_back(&stand->transform());
    area.dataPoints.emplace_back(&At(world, layout, "shearBasketStart" + n, root)->transform());
    area.zonePoints.emplace_back(&At(world, layout, "shearHelperHireZone" + n, root)->transform());

    // The shearer stands beside the sheep; helpers' figures show once hired.
    engine::GameObject* figure = Child(world, *stand, "Shearer", {1, 0, 0}, k == 0);
    figure->AddComponent<engine::Animator>(shearer);
    area.helperForShaving.emplace_back(figure);

    // Hidden until a sheep has arrived: shavingProcess shows the popup for the countdown and hides
    // it afterwards. Timer, fill and both buttons are its children, so they appear and vanish with
    // it.
    engine::GameObject* popup = Child(world, *stand, "ShearingPopup", {0, 3, 0}, false);
    area.popUpsOfHelpers.emplace_back(popup);
    area.shavingTimerText.emplace_back(Label(world, *popup, "Timer", {0, 0.4f, 0}));
    area.fillers.emplace_back(Child(world, *popup, "Fill", {})->AddComponent<engine::Image>());
    engine::GameObject* gemButton = Child(world, *popup, "GemButton", {-0.4f, -0.5f, 0});
    area.gemsText.emplace_back(Label(world, *gemButton, "Price", {}));
    // The click handlers reach the controller through a Ref and do nothing once it is gone. k is
    // copied into them, so each button keeps its own station number after this function returns.
    engine::Ref<SheepAreaController> self(&area);
    gemButton->AddComponent<engine::Button>()->onClick.AddListener(&area, [self, k] {
        if (SheepAreaController* a = self.get()) a->skipTimeWithGem(k);
    });
    Child(world, *popup, "AdButton", {0.4f, -0.5f, 0})
        ->AddComponent<engine::Button>()
        ->onClick.AddListener(&area, [self, k] {
            if (SheepAreaController* a = self.get()) a->WatchAdMilker(k);
        });
    // The station starts free with no seconds left. ValidStation takes the number of stations from
    // the size of shavingTimerr.
    area.isShaving.push_back(false);
    area.shavingTimerr.push_back(0);
}

// The wool table with two columns and the zone where a carrier standing beside it takes the wool.
StackHandler* WoolTable(engine::World& world, const FarmLayout& layout, GameManager& hub, engine::Transform* root) {
    engine::GameObject* go = At(world, layout, "SheepWool", root);
    go->SetActive(false);  // fields first, then it wakes
    auto* table = go->AddComponent<StackHandler>();
    table->stackType = StackType::SheepWool;
    table->storingType = ItemType::wool;
    for (int c = 0; c < 2; ++c) {
        engine::GameObject* column =
            Child(world, *go, "Column" + std::to_string(c), {static_cast<float>(c) * 0.4f - 0.2f, 0.8f, 0});
        table->stackList.push_back({&column->transform(), {}});
    }
    go->SetActive(true);
    engine::GameObject* zone = Child(world, *go, "TablePicker", {});
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    // With a height of 2 and its centre at 1 the box stands on the table's origin, from y = 0 to
    // 2.
    box->size = {3, 2, 3};
    box->center = {0, 1, 0};
    auto* picker = zone->AddComponent<stackPicker>();
    picker->stackType = ItemType::wool;
    picker->pickerStack = table;
    hub.stackstoSave.emplace_back(table);
    return table;
}

}  // namespace

SheepAreaController* BuildShearingScene(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    // Shown with the first sheep area: the area manager lists this root in that area's content.
    engine::GameObject* content = world.CreateGameObject("AreaContent_sheepArea1");
    // Switched off before anything is added, so the whole area is built inactive; the parts' own
    // active flags show only once this root does.
    content->SetActive(false);
    auto* area = At(world, layout, "SheepArea", &content->transform())->AddComponent<SheepAreaController>();
    hub.SheeringAreaController = area;
    engine::Transform* root = &area->transform();

    engine::GameObject* zone = At(world, layout, "shearHandOverZone", root);
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {3, 2, 3};
    box->center = {0, 1, 0};
    auto* picker = zone->AddComponent<HerdPicker>();
    picker->sheepHerdPicker = true;
    picker->sheepAreaController = area;
    area->dropPoint = &At(world, layout, "shearDropPoint", root)->transform();

    for (int i = 0; i < kQueuePoints; ++i)
        area->QueuePoints.emplace_back(&At(world, layout, "shearQueuePoint" + std::to_string(i), root)->transform());
    for (int i = 0; i < kWaitingPoints; ++i)
        area->waitingPoints.emplace_back(&At(world, layout, "shearWaitPoint" + std::to_string(i), root)->transform());
    area->exitPoint = &At(world, layout, "shearExit", root)->transform();

    const auto shearer = Controller("Milker.json");  // its "IsMilking" pose shears as well
    // Rising k keeps each station's number equal to its index in the controller's lists.
    for (int k = 0; k < kStations; ++k) Station(world, layout, *area, k, shearer);
    area->gemsToSkipTime = kSkipGems;
    area->productType = ItemType::wool;

    // The belt carries each basket to the sewing machine, whose cycle's end event sews it.
    engine::GameObject* belt = At(world, layout, "shearBelt", root);
    belt->AddComponent<engine::MeshRenderer>()->meshId = "belt";
    area->beltAnimator = belt->AddComponent<engine::Animator>(Controller("Belt.json"));
    area->endPoint = &At(world, layout, "shearMachineInput", root)->transform();
    engine::GameObject* machine = At(world, layout, "SewingMachine", root);
    machine->AddComponent<engine::MeshRenderer>()->meshId = "sewingMachine";
    auto* sewing = machine->AddComponent<engine::Animator>(Controller("SewingMachine.json"));
    machine->AddComponent<MachineEvents>();
    // One animator fills both roles: AutoWorkMachineSheepWool plays the sewing cycle on it, and
    // SetBreathe switches its "Breathe" flag together with the belt's.
    area->machineAnimator = sewing;
    area->breatheAnimator = sewing;
    area->productStack = WoolTable(world, layout, hub, root);
    area->animatePointToTable = &area->productStack->transform();

    engine::GameObject* boost = Child(world, area->gameObject(), "BoostParticles", {0, 2, 0}, false);
    area->boostParticles.emplace_back(boost);
    return area;
}

// Leaves the sheep unshorn: wool shown, skin hidden. The end of a shearing reverses the two
// through the fields set here.
void DressSheep(engine::World& world, HerdBehavior& sheep) {
    engine::GameObject& go = sheep.gameObject();
    engine::GameObject* wool = Child(world, go, "Wool", {});
    wool->AddComponent<engine::SkinnedMeshRenderer>()->meshId = "sheepWoolly";
    engine::GameObject* skin = Child(world, go, "Skin", {}, false);
    skin->AddComponent<engine::MeshRenderer>()->meshId = "sheepShorn";
    // The field takes the object rather than the renderer, because the object is what gets
    // switched off; WoolOf finds the renderer on it.
    sheep.m_SkinnedMeshRenderer = wool;
    sheep.originalSkin = skin;
    engine::GameObject* boost = Child(world, go, "BoostParticle", {0, 0.5f, 0}, false);
    sheep.boostParticle = boost;
}
