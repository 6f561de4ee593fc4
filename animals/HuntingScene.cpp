/*
 * Builds the hunting ground from layout points: controller, floor, fence with a gate, sword zone,
 * steak table and animal prefabs. A single box taken from the layout sets the roaming limits, the
 * fence, the floor and the zone, so they move together when the layout changes. Nothing is spawned
 * here; the controller only receives its templates, spawn point and count, and its ManualStart has
 * to come after this function.
 */
#include "animals/HuntingScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "animals/HuntBehaviour.h"
#include "animals/HuntingAreaController.h"
#include "core/GameManager.h"
#include "core/mapArea.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacleBox.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/ParticleEffect.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "farm/FarmSaves.h"
#include "farm/StackHandler.h"
#include "farm/SwordZoneActivator.h"
#include "farm/stackPicker.h"

namespace {

constexpr int kHuntedLayer = 22, kSwordZoneLayer = 23;
constexpr float kGateWidth = 3;
constexpr float kFenceThickness = 0.2f;
constexpr int kAnimalsAlwaysPresent = 4;
constexpr int kSteakTableCapacity = 200;

// What differs between the kinds of animal. The size is the full width, height and length of the
// body volume, whose base stands on the ground.
struct Template {
    const char* prefab;
    const char* mesh;
    float speed;  // below the player's walking pace (6 units a second), so a chase catches one
    engine::Vector3 size;
};
constexpr Template kTemplates[] = {{"Hunt/Deer", "deer", 3.5f, {0.8f, 1.4f, 1.4f}},
                                   {"Hunt/WildBoar", "wildBoar", 3.0f, {0.8f, 0.9f, 1.2f}},
                                   {"Hunt/Hare", "hare", 4.0f, {0.4f, 0.4f, 0.6f}}};

// A name that is already defined wins over the number asked for, so callers must use the returned
// value: if the name sits on layer 9, asking for 22 returns 9 and defines nothing.
int Layer(int number, const char* name) {
    const int known = engine::LayerMask::NameToLayer(name);
    if (known >= 0) return known;
    engine::LayerMask::DefineLayer(number, name);
    return number;
}

std::shared_ptr<engine::AnimatorController> HuntedAnimator() {
    // Loaded at the first call and shared by all hunted animals after that; a failed load is kept
    // as well and not tried again.
    static std::shared_ptr<engine::AnimatorController> controller = engine::AnimatorController::LoadFile(
        (FarmLayout::DataFolder() / "anim" / "HuntedAnimal.json").string());
    return controller;
}

// A solid, mesh-carving wall piece between a and b on the ground.
engine::GameObject* Wall(engine::World& world, engine::Transform* parent, const char* name, engine::Vector3 a,
                         engine::Vector3 b) {
    const engine::Vector3 span = b - a;
    // The thickness is added on both axes, which gives a straight piece its depth and lets pieces
    // overlap at corners. The 3 unit gate along x becomes 3.2 by 1.2 by 0.2.
    const engine::Vector3 size{std::abs(span.x) + kFenceThickness, 1.2f, std::abs(span.z) + kFenceThickness};
    engine::GameObject* go = world.CreateGameObject(name, parent);
    go->transform().set_position((a + b) * 0.5f);
    auto* solid = go->AddComponent<engine::BoxCollider>();
    solid->size = size;
    solid->center = {0, size.y / 2, 0};
    // The collider stops bodies, the obstacle cuts the walkable mesh; with the collider alone,
    // paths would still lead through the fence.
    auto* carve = go->AddComponent<engine::NavMeshObstacleBox>();
    carve->size = size;
    carve->center = {0, size.y / 2, 0};
    return go;
}

// World limits on the ground plane, with x0 below x1 and z0 below z1 as long as the layout scale
// is positive.
struct Box {
    float x0, x1, z0, z1;
};

void RegisterTemplates(engine::World& world, const Box& box, int layer) {
    for (const Template& t : kTemplates) {
        if (world.HasPrefab(t.prefab)) continue;
        // The builder runs long after this loop, at each Instantiate, so it captures the template,
        // box and layer by value.
        world.RegisterPrefab(t.prefab, [t, box, layer](engine::World& w) {
            // Drops the five characters of "Hunt/", so "Hunt/Deer" makes an object named "Deer".
            engine::GameObject* go = w.CreateGameObject(std::string(t.prefab).substr(5));
            go->SetActive(false);  // shown once placed at the spawn point
            go->layer = layer;
            auto* agent = go->AddComponent<engine::NavMeshAgent>();
            agent->stoppingDistance = 0.1f;
            auto* body = go->AddComponent<engine::Rigidbody>();
            // Kinematic and without gravity, so the agent alone moves the animal and physics does
            // not push it or let it fall.
            body->isKinematic = true;
            body->useGravity = false;
            auto* volume = go->AddComponent<engine::BoxCollider>();  // what the sword meets
            volume->isTrigger = true;
            volume->size = t.size;
            // Raised by half the height so that the volume stands on the ground: the deer, 1.4
            // high, has its centre at 0.7.
            volume->center = {0, t.size.y / 2, 0};
            engine::GameObject* model = w.CreateGameObject("Model", &go->transform());
            model->AddComponent<engine::MeshRenderer>()->meshId = t.mesh;
            auto* anim = model->AddComponent<engine::Animator>(HuntedAnimator());
            engine::GameObject* fx = w.CreateGameObject("HitParticles", &go->transform());
            fx->transform().set_localPosition({0, t.size.y / 2, 0});
            // Loops because a catch lasts several seconds; the animal ends the effect by
            // deactivating this object.
            fx->AddComponent<engine::ParticleEffect>()->loop = true;
            fx->SetActive(false);
            auto* hunted = go->AddComponent<HuntBehaviour>();
            hunted->speed = t.speed;
            hunted->agent = agent;
            hunted->herdAnimator = anim;
            hunted->particles = fx;
            hunted->areaXNegative = box.x0;
            hunted->areaXpositive = box.x1;
            hunted->areaZNegative = box.z0;
            hunted->areaZpositve = box.z1;
            return go;
        });
    }
}

// The steak table inside the ground by its gate: a hunter's drop zone fills it, and carriers
// standing at it take its steaks to the counter. Its count is a preference of its own.
void SteakTable(engine::World& world, const FarmLayout& layout) {
    engine::GameObject* go = world.CreateGameObject("SteakTable");
    layout.Place(*go, "SteakTable");
    go->SetActive(false);  // fields first: it restores its count when it wakes
    auto* table = go->AddComponent<StackHandler>();
    table->storingType = ItemType::steak;
    table->maxPickAmount = kSteakTableCapacity;
    table->localSave = true;
    table->localSavePath = "SteakTable";
    for (int c = 0; c < 2; ++c) {
        engine::GameObject* column = world.CreateGameObject("Column" + std::to_string(c), &go->transform());
        // Two columns side by side, at x -0.2 and 0.2 and 0.8 above the table's origin.
        column->transform().set_localPosition({static_cast<float>(c) * 0.4f - 0.2f, 0.8f, 0});
        table->stackList.push_back({&column->transform(), {}});
    }
    // The type, save path and columns must all be in place by now, because waking reads them to
    // restore the steaks.
    go->SetActive(true);
    engine::GameObject* zone = world.CreateGameObject("TablePicker", &go->transform());
    auto* volume = zone->AddComponent<engine::BoxCollider>();
    volume->isTrigger = true;
    volume->size = {3, 2, 3};
    volume->center = {0, 1, 0};
    auto* picker = zone->AddComponent<stackPicker>();
    picker->stackType = ItemType::steak;
    picker->pickerStack = table;
}

}  // namespace

void BuildHuntingGround(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    auto* ground = world.CreateGameObject("HuntingArea")->AddComponent<HuntingAreaController>();
    layout.Place(ground->gameObject(), "HuntingArea");
    hub.huntingAreaController = ground;
    const FarmLayout::Point p = layout.Get("HuntingGround");
    // The layout gives a centre and a full size, so a centre x of 10 with a width of 20 makes
    // limits of 0 and 20.
    const Box box{p.position.x - p.scale.x / 2, p.position.x + p.scale.x / 2, p.position.z - p.scale.z / 2,
                  p.position.z + p.scale.z / 2};
    ground->areaXNegative = box.x0;
    ground->areaXpositive = box.x1;
    ground->areaZNegative = box.z0;
    ground->areaZpositve = box.z1;

    // Walkable ground over the box, reaching back over the farm's edge so the two meshes join.
    engine::GameObject* floor = world.CreateGameObject("HuntingGroundFloor");
    // The floor is longer at the farm's side than at the far side, so its centre is not the box's
    // centre. For a box from z 10 to 30 it runs from 7 to 31, with centre 19 and length 24.
    const float floorZ0 = box.z0 - 3, floorZ1 = box.z1 + 1;
    floor->transform().set_position({p.position.x, 0, (floorZ0 + floorZ1) / 2});
    floor->AddComponent<engine::NavMeshSurface>()->size = {p.scale.x + 2, floorZ1 - floorZ0};

    // The fence, half a unit outside the box, open on the farm's side; the opening is closed
    // until the area is bought (the area's own fence takes it over and drops it then).
    const float x0 = box.x0 - 0.5f, x1 = box.x1 + 0.5f, z0 = box.z0 - 0.5f, z1 = box.z1 + 0.5f;
    // The gate is centred on the box. With the centre at 0 and a width of 20, the near fence runs
    // from -10.5 to -1.5 and from 1.5 to 10.5.
    const float g0 = p.position.x - kGateWidth / 2, g1 = p.position.x + kGateWidth / 2;
    engine::Transform& fence = world.CreateGameObject("HuntingGroundFence")->transform();
    Wall(world, &fence, "Fence", {x0, 0, z1}, {x1, 0, z1});
    Wall(world, &fence, "Fence", {x0, 0, z0}, {x0, 0, z1});
    Wall(world, &fence, "Fence", {x1, 0, z0}, {x1, 0, z1});
    Wall(world, &fence, "Fence", {x0, 0, z0}, {g0, 0, z0});
    Wall(world, &fence, "Fence", {g1, 0, z0}, {x1, 0, z0});
    const std::string area = "huntingArea1";
    // Kept outside the fence object so that it can be switched off alone. It fills exactly the gap
    // between the two near pieces and, like them, also blocks paths.
    engine::GameObject* closure = Wall(world, nullptr, ("AreaClosure_" + area).c_str(), {g0, 0, z0}, {g1, 0, z0});

    // What the purchase shows: the sword swings while the player is on the ground.
    engine::GameObject* content = world.CreateGameObject("AreaContent_" + area);
    content->SetActive(false);
    engine::GameObject* zone = world.CreateGameObject("SwordZone", &content->transform());
    zone->transform().set_position(p.position);
    const int zoneLayer = Layer(kSwordZoneLayer, "swordZone");
    const int huntedLayer = Layer(kHuntedLayer, "huntedAnimal");
    // The zone covers the whole roaming box, so nearly every animal would overlap it all the time;
    // the zone has no use for those contacts.
    world.System<engine::Physics>().IgnoreLayerCollision(zoneLayer, huntedLayer);
    zone->layer = zoneLayer;
    auto* volume = zone->AddComponent<engine::BoxCollider>();
    volume->isTrigger = true;
    volume->size = {p.scale.x, 2, p.scale.z};
    volume->center = {0, 1, 0};
    zone->AddComponent<SwordZoneActivator>();
    // Restores an earlier purchase: content on and gate open. With any other status the content
    // stays inactive and the gate closed.
    if (FarmSaves::AreaUnlockStatus(mapArea::huntingArea1) == 1) {
        content->SetActive(true);
        closure->SetActive(false);
    }

    engine::GameObject* spawn = world.CreateGameObject("HuntingSpawnPoint", &ground->transform());
    layout.Place(*spawn, "HuntingSpawnPoint");
    ground->spawnPoints = &spawn->transform();
    SteakTable(world, layout);
    RegisterTemplates(world, box, huntedLayer);
    // The controller uses only the first three names, which is just the length of this table; a
    // fourth entry would be registered but not spawned unless kTemplatesUsed grows too.
    for (const Template& t : kTemplates) ground->animals.emplace_back(t.prefab);
    ground->animalCountAlwaysPresent = kAnimalsAlwaysPresent;
}
