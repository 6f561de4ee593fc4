/*
 * Builds the helpers' objects and points when the farm scene is put together. BuildHelperJobs
 * gives the ground a walkable surface, then for each job takes a position from the layout, has
 * MakeHelperHost build an inactive host there, and sets rest, pick and drop points on the returned
 * Helper. MakeHelperHost starts from MakeHelperBody, which adds the colliders and the agent, and
 * then adds what the kind needs. The milking and sheep controllers must already be in the hub, and
 * the first corn field's table in the world, because they are looked up once and a later arrival
 * is not picked up.
 */
#include "helpers/HelperJobsScene.h"

#include <algorithm>

#include "animals/MilkingAreaController.h"
#include "animals/SheepAreaController.h"
#include "core/GameManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "farm/CropFieldsScene.h"
#include "farm/CropsDetectionHelper.h"
#include "farm/EggRemover.h"
#include "farm/StackHandler.h"
#include "farm/TransferZonesScene.h"
#include "farm/playerHerdControl.h"
#include "helpers/Helper.h"

namespace {

constexpr float kStoppingDistance = 0.1f;  // well inside the jobs' 0.5 and 1 unit tests
constexpr float kWalkSpeed = 4;            // until the registry writes the upgrade row's speed

// The static is filled on the first call and reused afterwards, so the JSON file is loaded once
// and the hosts share one const controller.
std::shared_ptr<const engine::AnimatorController> HelperAnimator() {
    static const auto controller =
        engine::AnimatorController::LoadFile((FarmLayout::DataFolder() / "anim" / "Helper.json").string());
    return controller;
}

engine::GameObject* Child(engine::World& world, engine::GameObject& parent, const std::string& name,
                          engine::Vector3 local, bool active = true) {
    engine::GameObject* go = world.CreateGameObject(name, &parent.transform());
    go->transform().set_localPosition(local);
    if (!active) go->SetActive(false);
    return go;
}

// The farmer's crop trigger, on a child with its own body so its tag changes stay off the host.
void AddCropTrigger(engine::World& world, engine::GameObject& host, Helper& helper) {
    engine::GameObject* child = Child(world, host, "CropsDetection", {0, 0, 0});
    child->layer = CropDetectionLayer();
    auto* box = child->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    auto* body = child->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so physics does not pull the child away from the host it
    // hangs on.
    body->isKinematic = true;
    body->useGravity = false;
    auto* trigger = child->AddComponent<CropsDetectionHelper>();
    trigger->cropDetectionCollider = box;
    trigger->cropHelper = &helper;
}

void AddHerd(engine::World& world, engine::GameObject& host) {
    auto* herd = host.AddComponent<playerHerdControl>();
    herd->isherder = true;
    // Makes one follow point more than the largest herding value in either upgrade table, so no
    // level in them asks for more animals than there are points. With maxima of 4 and 6 that is 7
    // points, from z -1.5 down to -10.5 behind the host; index 0 is the nearest.
    const int points = std::max(LargestTableValue("PlayerUpgradesV1", "herding"),
                                LargestTableValue("HelperUpgradesV3", "herding")) +
                       1;
    for (int i = 0; i < points; ++i)
        herd->herdPoints.push_back(
            &Child(world, host, "HerdPoint" + std::to_string(i), {0, 0, -1.5f * static_cast<float>(i + 1)})
                 ->transform());
}

// One name serves twice: as the key into the layout and as the name of the new scene object.
engine::Transform* Point(engine::World& world, const FarmLayout& layout, const std::string& name) {
    return MakeHelperPoint(world, name, layout.Get(name).position);
}

// Walkable ground for the helpers, unless another builder laid it already.
void EnsureGround(engine::World& world) {
    engine::GameObject* ground = world.FindPath("Ground");
    // Without a ground only the error is logged; BuildHelperJobs goes on and still builds the
    // hosts.
    if (!ground) {
        engine::Debug::LogError("Helpers: the farm scene has no Ground; helpers cannot walk");
        return;
    }
    // A surface that is already there keeps its own size, so a repeated call adds nothing.
    if (!ground->GetComponent<engine::NavMeshSurface>())
        ground->AddComponent<engine::NavMeshSurface>()->size = {1, 1};  // the ground's scale spans it
}

// The egg collector's drop zone and the table it fills.
engine::Transform* EggDrop(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    engine::Transform* point = Point(world, layout, "ChickenEggHelperDrop");
    engine::GameObject* zone = world.CreateGameObject("ChickenEggHelperDropZone");
    zone->transform().set_position(point->position());
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    // With the centre raised by 1, the 2 unit cube stands on the drop point: it covers heights 0
    // to 2 and 1 unit to each side.
    box->size = {2, 2, 2};
    box->center = {0, 1, 0};
    // Created inactive and switched on only after kind, limit and columns are set, so the stack is
    // never active half configured.
    engine::GameObject* tableObj = Child(world, *zone, "ChickenEggHelperTable", {1.5f, 0, 0}, false);
    auto* table = tableObj->AddComponent<StackHandler>();
    table->stackType = StackType::chickenEggs;
    table->storingType = ItemType::chickenEgg;
    table->maxPickAmount = 100;
    // Two columns side by side: x is 0 * 0.4 - 0.2 = -0.2 for the first and 0.2 for the second.
    for (int c = 0; c < 2; ++c)
        table->stackList.push_back(
            {&Child(world, *tableObj, "Column" + std::to_string(c), {c * 0.4f - 0.2f, 0.8f, 0})->transform(),
             {}});
    tableObj->SetActive(true);
    hub.stackstoSave.emplace_back(table);  // its saved count comes back at play start
    zone->AddComponent<EggRemover>()->dropStack = table;
    return point;
}

}  // namespace

// The object gets no parent, so a point given to a helper stays in place while the helper walks.
engine::Transform* MakeHelperPoint(engine::World& world, const std::string& name, engine::Vector3 at) {
    engine::GameObject* go = world.CreateGameObject(name);
    go->transform().set_position(at);
    return &go->transform();
}

// The pick limit is not set here; HelperManager::SetHelpersStates writes maxPickAmount to the
// stacks it is wired to.
StackHandler* MakeHelperStack(engine::World& world, engine::GameObject& host, ItemType kind) {
    auto* stack = host.AddComponent<StackHandler>();
    stack->storingType = kind;
    engine::GameObject* column = Child(world, host, "StackColumn", {0, 1.0f, -0.4f});
    stack->stackList.push_back({&column->transform(), {}});
    return stack;
}

engine::GameObject* MakeHelperBody(engine::World& world, const std::string& name, engine::Vector3 at) {
    engine::GameObject* host = world.CreateGameObject(name);
    // Switched off before the first component is added, so the host is never active with only some
    // of its parts, and callers can still set fields after this returns.
    host->SetActive(false);
    host->transform().set_position(at);
    host->tag = "Helper";
    host->layer = engine::LayerMask::Helper;

    auto* body = host->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    // The centre's y is half the height, so the capsule's foot is at the host's origin. The
    // trigger sphere has a radius 0.2 larger and so reaches out past the solid body.
    auto* solid = host->AddComponent<engine::CapsuleCollider>();
    solid->radius = 0.4f;
    solid->height = 1.8f;
    solid->center = {0, 0.9f, 0};
    auto* reach = host->AddComponent<engine::SphereCollider>();
    reach->isTrigger = true;
    reach->radius = 0.6f;
    reach->center = {0, 0.5f, 0};

    auto* agent = host->AddComponent<engine::NavMeshAgent>();
    agent->stoppingDistance = kStoppingDistance;
    agent->speed = kWalkSpeed;
    agent->angularSpeed = 500;
    agent->acceleration = 40;
    return host;
}

Helper* MakeHelperHost(engine::World& world, const std::string& name, HelperType type, engine::Vector3 at) {
    engine::GameObject* host = MakeHelperBody(world, name, at);
    auto* helper = host->AddComponent<Helper>();
    helper->helpertype = type;
    helper->nvAgent = host->GetComponent<engine::NavMeshAgent>();
    helper->helperAnim = host->AddComponent<engine::Animator>(HelperAnimator());
    helper->vfx = Child(world, *host, "AppearVfx", {0, 1, 0}, false);
    // Kinds without a case, such as the ostrich-egg helper, get only the common parts above.
    switch (type) {
        case HelperType::herder:
            AddHerd(world, *host);
            break;
        case HelperType::ChickenEggHelper:
            helper->stackHandler = MakeHelperStack(world, *host, ItemType::chickenEgg);
            helper->vacume = Child(world, *host, "Vacuum", {0.4f, 1, 0.3f}, false);
            break;
        case HelperType::farmer:
            // The stack gets cropHelperType as it stands at this moment; BuildHelperJobs assigns
            // corn only after this function has returned.
            helper->stackHandler = MakeHelperStack(world, *host, helper->cropHelperType);
            helper->harvestingTool = Child(world, *host, "HarvestingTool", {0.4f, 1, 0.3f}, false);
            helper->seedsTool = Child(world, *host, "SeedsTool", {0.4f, 1, 0.3f}, false);
            helper->waterTool = Child(world, *host, "WaterTool", {0.4f, 1, 0.3f}, false);
            AddCropTrigger(world, *host, *helper);
            break;
        default:
            break;
    }
    return helper;
}

void BuildHelperJobs(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    EnsureGround(world);
    // Null when the controller is not in the hub or has no entry point yet; the herders below then
    // report it one by one.
    engine::Transform* milkEntry =
        hub.milkingAreaController ? hub.milkingAreaController->milkAreaEntry.get() : nullptr;
    engine::Transform* sheepDrop =
        hub.SheeringAreaController ? hub.SheeringAreaController->dropPoint.get() : nullptr;
    struct Herder {
        const char* name;
        AnimalType kind;
        engine::Transform* drop;
    };
    for (const Herder& h :
         {Herder{"CamelHerder", AnimalType::camel, milkEntry},
          Herder{"GoatHerder", AnimalType::goat, milkEntry}, Herder{"CowHerder", AnimalType::cow, milkEntry},
          Herder{"DhCamelHerder", AnimalType::camelDH, milkEntry},
          Herder{"SheepHerder", AnimalType::sheep, sheepDrop}}) {
        // The layout key comes from the host name, CamelHerder giving CamelHerderRest, so a
        // renamed row needs its layout entry renamed too.
        const std::string rest = std::string(h.name) + "Rest";
        Helper* herder = MakeHelperHost(world, h.name, HelperType::herder, layout.Get(rest).position);
        herder->typeToHerd = h.kind;
        herder->restPoint = Point(world, layout, rest);
        herder->pickPoint = herder->restPoint;
        // A herder without a hand-over point is still built, with its rest and pick points; only
        // dropPoint stays unset.
        if (h.drop)
            herder->dropPoint = h.drop;
        else
            engine::Debug::LogError(std::string("Helpers: no hand-over point for ") + h.name);
    }

    Helper* eggs = MakeHelperHost(world, "ChickenEggHelper", HelperType::ChickenEggHelper,
                                  layout.Get("ChickenEggHelperRest").position);
    eggs->restPoint = Point(world, layout, "ChickenEggHelperRest");
    eggs->pickPoint = eggs->restPoint;
    eggs->dropPoint = EggDrop(world, layout, hub);

    Helper* ostrich = MakeHelperHost(world, "OstrichEggHelper", HelperType::ostrichEggHelper,
                                     layout.Get("OstrichEggHelperRest").position);
    ostrich->restPoint = Point(world, layout, "OstrichEggHelperRest");

    Helper* corn = MakeHelperHost(world, "CornTroughHelper", HelperType::farmer,
                                  layout.Get("CornTroughHelperRest").position);
    corn->cropHelperType = ItemType::corn;
    corn->restPoint = Point(world, layout, "CornTroughHelperRest");
    corn->dropPoint = Point(world, layout, "CornTroughHelperDrop");
    engine::GameObject* table = world.FindPath(std::string(kCornField1) + "/Table");
    // If the table or its StackHandler is missing, cropTable and pickPoint both stay unset, and
    // nothing is logged.
    if (StackHandler* s = table ? table->GetComponent<StackHandler>() : nullptr) {
        corn->cropTable = s;
        // Inside the table's picker zone, on the side facing the troughs.
        corn->pickPoint = MakeHelperPoint(world, "CornTroughHelperPick",
                                          s->transform().position() + engine::Vector3{0, 0, 1});
    }
}
