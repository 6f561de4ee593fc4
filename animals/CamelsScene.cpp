#include "animals/CamelsScene.h"

#include <cmath>
#include <string>

#include "animals/GridAnimalConnector.h"
#include "animals/HerdBehavior.h"
#include "animals/herdTracker.h"
#include "core/GameManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshArea.h"
#include "engine/nav/NavMeshObstacleBox.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr float kGateWidth = 3;  // the opening in a pen's fence, world units
constexpr float kFenceThickness = 0.2f;

struct Pen {
    const char* point;  // layout point and object name of the pen's connector
    int camels;
    bool unlocked;  // the tutorial pen is open from the start; the others wait for their area
};

// The save ids of the camels are authored here: unique across kinds and stable (append only).
constexpr Pen kPens[] = {{"tutorialGrid", 2, true}, {"CamelArea1Grid", 3, false}};

std::shared_ptr<engine::AnimatorController> CamelAnimator() {
    static std::shared_ptr<engine::AnimatorController> controller =
        engine::AnimatorController::LoadFile((FarmLayout::DataFolder() / "anim" / "Camel.json").string());
    return controller;
}

// The farm's walkable ground, once whichever builder comes first, and the herd area over it: herd
// animals walk the herd area only, and may go wherever the player leads them.
void BuildGround(engine::World& world, const FarmLayout& layout) {
    const FarmLayout::Point ground = layout.Get("ground");
    const engine::Vector2 size{ground.scale.x, ground.scale.z};
    if (!world.FindObjectOfType<engine::NavMeshSurface>(true)) {
        engine::GameObject* go = world.CreateGameObject("FarmNavGround");
        go->transform().set_position(ground.position);
        go->AddComponent<engine::NavMeshSurface>()->size = size;
    }
    engine::GameObject* herd = world.CreateGameObject("HerdNavArea");
    herd->transform().set_position(ground.position);
    auto* area = herd->AddComponent<engine::NavMeshArea>();
    area->size = {size.x, 4, size.y};
    area->area = 3;  // mask 8
}

// One straight fence piece from a to b (on the ground): solid for the player, carved from the mesh.
void Fence(engine::World& world, engine::Transform& parent, engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 mid = (a + b) * 0.5f;
    const engine::Vector3 span = b - a;
    const engine::Vector3 size{std::abs(span.x) + kFenceThickness, 1.2f, std::abs(span.z) + kFenceThickness};
    if (size.x <= kFenceThickness && size.z <= kFenceThickness) return;
    engine::GameObject* go = world.CreateGameObject("Fence", &parent);
    go->transform().set_position(mid);
    auto* solid = go->AddComponent<engine::BoxCollider>();
    solid->size = size;
    solid->center = {0, size.y / 2, 0};
    auto* carve = go->AddComponent<engine::NavMeshObstacleBox>();
    carve->size = size;
    carve->center = {0, size.y / 2, 0};
}

// The fence around a pen's rectangle (half a unit outside its cells), open at the gate on the side
// the gate stands on. Not under the pen's object: that one is scaled to the pen's size.
void FencePen(engine::World& world, const std::string& pen, const FarmLayout::Point& p,
              engine::Vector3 gate) {
    const float x0 = p.position.x - p.scale.x / 2 - 0.5f, x1 = p.position.x + p.scale.x / 2 + 0.5f;
    const float z0 = p.position.z - p.scale.z / 2 - 0.5f, z1 = p.position.z + p.scale.z / 2 + 0.5f;
    engine::Transform& parent = world.CreateGameObject(pen + "Fence")->transform();
    const float g0 = gate.x - kGateWidth / 2, g1 = gate.x + kGateWidth / 2;
    const bool gateSouth = std::abs(gate.z - z0) <= std::abs(gate.z - z1);
    const float gateZ = gateSouth ? z0 : z1, closedZ = gateSouth ? z1 : z0;
    Fence(world, parent, {x0, 0, closedZ}, {x1, 0, closedZ});
    Fence(world, parent, {x0, 0, z0}, {x0, 0, z1});
    Fence(world, parent, {x1, 0, z0}, {x1, 0, z1});
    Fence(world, parent, {x0, 0, gateZ}, {g0, 0, gateZ});
    Fence(world, parent, {g1, 0, gateZ}, {x1, 0, gateZ});
}

HerdBehavior* MakeCamel(engine::World& world, const std::string& name, engine::Vector3 at, int id,
                        bool unlocked) {
    engine::GameObject* go = world.CreateGameObject(name);
    go->transform().set_position(at);
    engine::GameObject* model = world.CreateGameObject("CamelModel", &go->transform());
    model->AddComponent<engine::MeshRenderer>()->meshId = "camel";
    model->AddComponent<engine::Animator>(CamelAnimator());
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    agent->stoppingDistance = 0.1f;
    agent->areaMask = HerdBehavior::kHerdAreaMask;
    // A body so that the pen gates and the player's herd see the camel's volume.
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* volume = go->AddComponent<engine::BoxCollider>();
    volume->isTrigger = true;
    volume->size = {1, 1.8f, 2};
    volume->center = {0, 0.9f, 0};

    engine::GameObject* icons = world.CreateGameObject("UnFedIcons", &go->transform());
    icons->transform().set_localPosition({0, 2.6f, 0});
    icons->SetActive(false);
    auto* icon = icons->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* glitter = world.CreateGameObject("Glitter", &go->transform());
    engine::GameObject* boost = world.CreateGameObject("BoostParticle", &go->transform());
    boost->SetActive(false);

    auto* camel = go->AddComponent<HerdBehavior>();
    camel->animalType = AnimalType::camel;
    camel->camelID = id;
    camel->isLocked = !unlocked;
    camel->agent = agent;
    camel->feedPointOffset = 0.3f;
    camel->unFedIcons = icons;
    camel->iconImage = icon;
    icon->spriteId = camel->foodSprite;
    camel->glitterParticles = glitter;
    camel->boostParticle = boost;
    return camel;
}

}  // namespace

void BuildCamelsScene(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    BuildGround(world, layout);
    herdTracker* tracker = hub.herdManager.get();
    if (!tracker) {
        engine::Debug::LogError("Camels: the farm scene has no herd tracker; no camels placed");
        return;
    }
    int nextId = 1;
    for (const Pen& pen : kPens) {
        engine::GameObject* penObject = world.FindPath(pen.point);
        GridAnimalConnector* connector = penObject ? penObject->GetComponent<GridAnimalConnector>() : nullptr;
        if (!connector) {
            engine::Debug::LogErrorf("Camels: no pen \"{}\"; its camels are not placed", pen.point);
            nextId += pen.camels;
            continue;
        }
        const FarmLayout::Point p = layout.Get(pen.point);
        FencePen(world, pen.point, p, layout.Get(std::string(pen.point) + "Gate").position);
        for (int i = 0; i < pen.camels; ++i, ++nextId) {
            // Spread along the pen's middle, on whole cells, so that no two start on one spot.
            const float x = p.position.x - p.scale.x / 2 +
                            p.scale.x * static_cast<float>(i + 1) / static_cast<float>(pen.camels + 1);
            const engine::Vector3 at{std::round(x), 0, std::round(p.position.z)};
            HerdBehavior* camel = MakeCamel(world, std::string(pen.point) + "Camel" + std::to_string(i + 1),
                                            at, nextId, pen.unlocked);
            // The connector gives its grid to its animals when it wakes; in a running scene it
            // is awake already.
            camel->Grid = connector->Grid;
            connector->animals.emplace_back(&camel->gameObject());
            tracker->allHerds.emplace_back(camel);
            // A pen not bought yet keeps its camels hidden until its area is unlocked.
            if (!pen.unlocked) camel->gameObject().SetActive(false);
        }
    }
}
