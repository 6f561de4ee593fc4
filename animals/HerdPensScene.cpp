#include "animals/HerdPensScene.h"
#include "animals/ShearingScene.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "animals/GridAnimalConnector.h"
#include "animals/HerdBehavior.h"
#include "animals/door.h"
#include "animals/herdTracker.h"
#include "core/GameManager.h"
#include "core/UnFedIconsLookAt.h"
#include "trade/ApplyAnimalCustomizations.h"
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
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr float kGateWidth = 3;  // the opening in a pen's fence, world units
constexpr float kFenceThickness = 0.2f;

struct Pen {
    const char* area;   // the buyable area that owns the pen ("" for the tutorial pen)
    const char* point;  // layout point and object name of the pen's connector
    AnimalType kind;
    int animals;
    int firstId;      // save ids of its animals: firstId, firstId + 1, ...
    bool unlocked;    // the tutorial pen is open from the start; the others wait for their area
    bool hiddenFence; // fence and gate come with the area (the first pens stand from the start)
};

// The save ids are authored here: unique across kinds and stable once shipped (append only). The
// later areas keep the ids their animals had before the pens were built (100 + 10 × the area's
// position in the buy list).
constexpr Pen kPens[] = {
    {"", "tutorialGrid", AnimalType::camel, 2, 1, true, false},
    {"shCamelArea1", "CamelArea1Grid", AnimalType::camel, 3, 3, false, false},
    {"shCamelArea2", "shCamelArea2Grid", AnimalType::camel, 2, 110, false, true},
    {"shCamelArea3", "shCamelArea3Grid", AnimalType::camel, 2, 120, false, true},
    {"shCamelArea4", "shCamelArea4Grid", AnimalType::camel, 2, 130, false, true},
    {"shCamelArea5", "shCamelArea5Grid", AnimalType::camel, 2, 140, false, true},
    {"goatsArea1", "goatsArea1Grid", AnimalType::goat, 2, 150, false, true},
    {"goatsArea2", "goatsArea2Grid", AnimalType::goat, 2, 160, false, true},
    {"goatsArea3", "goatsArea3Grid", AnimalType::goat, 2, 170, false, true},
    {"dhCamelArea1", "dhCamelArea1Grid", AnimalType::camelDH, 2, 180, false, true},
    {"dhCamelArea2", "dhCamelArea2Grid", AnimalType::camelDH, 2, 190, false, true},
    {"dhCamelArea3", "dhCamelArea3Grid", AnimalType::camelDH, 2, 200, false, true},
    {"cowArea1", "cowArea1Grid", AnimalType::cow, 2, 250, false, true},
    {"cowArea2", "cowArea2Grid", AnimalType::cow, 2, 260, false, true},
    {"cowArea3", "cowArea3Grid", AnimalType::cow, 2, 270, false, true},
};

const char* AnimFile(AnimalType kind) {
    switch (kind) {
        case AnimalType::camelDH:
            return "DhCamel.json";
        case AnimalType::goat:
            return "Goat.json";
        case AnimalType::cow:
            return "Cow.json";
        case AnimalType::sheep:
            return "Sheep.json";
        default:
            return "Camel.json";
    }
}

const char* MeshOf(AnimalType kind) {
    switch (kind) {
        case AnimalType::camelDH:
            return "camelDH";
        case AnimalType::goat:
            return "goat";
        case AnimalType::cow:
            return "cow";
        case AnimalType::sheep:
            return "sheep";
        default:
            return "camel";
    }
}

// Loaded once per kind; a kind without a file of its own moves with the camel's.
std::shared_ptr<engine::AnimatorController> AnimatorOf(AnimalType kind) {
    static std::shared_ptr<engine::AnimatorController> controllers[8];
    auto& c = controllers[static_cast<int>(kind) & 7];
    if (!c) {
        std::filesystem::path file = FarmLayout::DataFolder() / "anim" / AnimFile(kind);
        if (!std::filesystem::exists(file)) file = FarmLayout::DataFolder() / "anim" / "Camel.json";
        c = engine::AnimatorController::LoadFile(file.string());
    }
    return c;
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
void FencePen(engine::World& world, engine::Transform& root, const std::string& pen, const FarmLayout::Point& p,
              engine::Vector3 gate) {
    const float x0 = p.position.x - p.scale.x / 2 - 0.5f, x1 = p.position.x + p.scale.x / 2 + 0.5f;
    const float z0 = p.position.z - p.scale.z / 2 - 0.5f, z1 = p.position.z + p.scale.z / 2 + 0.5f;
    engine::Transform& parent = world.CreateGameObject(pen + "Fence", &root)->transform();
    const float g0 = gate.x - kGateWidth / 2, g1 = gate.x + kGateWidth / 2;
    const bool gateSouth = std::abs(gate.z - z0) <= std::abs(gate.z - z1);
    const float gateZ = gateSouth ? z0 : z1, closedZ = gateSouth ? z1 : z0;
    Fence(world, parent, {x0, 0, closedZ}, {x1, 0, closedZ});
    Fence(world, parent, {x0, 0, z0}, {x0, 0, z1});
    Fence(world, parent, {x1, 0, z0}, {x1, 0, z1});
    Fence(world, parent, {x0, 0, gateZ}, {g0, 0, gateZ});
    Fence(world, parent, {g1, 0, gateZ}, {x1, 0, gateZ});
}

// The gate in the fence's gap, whose leaves swing either way.
void Gate(engine::World& world, engine::Transform& root, const FarmLayout& layout, const std::string& point) {
    engine::GameObject* go = world.CreateGameObject(point, &root);
    layout.Place(*go, point);
    auto* zone = go->AddComponent<engine::BoxCollider>();
    zone->isTrigger = true;
    zone->size = {3, 2, 2};
    auto* gate = go->AddComponent<door>();
    auto leaf = [&](const char* name, float x) {
        engine::GameObject* l = world.CreateGameObject(name, &go->transform());
        l->transform().set_localPosition({x, 0, 0});
        return l;
    };
    gate->doorTransformsLeft = {leaf("leafLeft", -0.75f)};
    gate->doorTransformsRight = {leaf("leafRight", 0.75f)};
}

std::string KindName(AnimalType kind) {
    switch (kind) {
        case AnimalType::camelDH:
            return "DhCamel";
        case AnimalType::goat:
            return "Goat";
        case AnimalType::cow:
            return "Cow";
        default:
            return "Camel";
    }
}

}  // namespace

void DressAnimalModel(engine::World& world, engine::GameObject& model, engine::MeshRenderer& skin, AnimalType type) {
    auto* dresser = model.AddComponent<ApplyAnimalCustomizations>();
    dresser->animalType = type;
    dresser->Skin = &skin;
    if (type == AnimalType::sheep) return;
    const std::string kind(JsonEnumNames(type).Name(type).value_or("animal"));
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* accessory =
            world.CreateGameObject(kind + "Accessory" + std::to_string(i), &model.transform());
        accessory->AddComponent<engine::MeshRenderer>()->meshId = accessory->name;
        accessory->SetActive(false);
        dresser->accessories.emplace_back(accessory);
    }
    if (type == AnimalType::camel || type == AnimalType::goat) {
        for (int i = 1; i <= 2; ++i)
            dresser->skin2Materials.push_back(std::make_shared<engine::Material>(kind + "Skin" + std::to_string(i)));
    } else if (type == AnimalType::cow || type == AnimalType::chicken) {
        dresser->baseMat = skin.sharedMaterial() ? skin.sharedMaterial() : std::make_shared<engine::Material>(kind);
        dresser->baseMatCutOut = std::make_shared<engine::Material>(kind + "CutOut");
        skin.set_sharedMaterial(dresser->baseMat);
    }
}

HerdBehavior* AddHerdAnimal(engine::World& world, engine::GameObject& go, AnimalType type) {
    engine::GameObject* model = world.CreateGameObject("Model", &go.transform());
    auto* skin = model->AddComponent<engine::MeshRenderer>();
    skin->meshId = MeshOf(type);
    DressAnimalModel(world, *model, *skin, type);
    model->AddComponent<engine::Animator>(AnimatorOf(type));
    auto* agent = go.AddComponent<engine::NavMeshAgent>();
    agent->stoppingDistance = 0.1f;
    agent->areaMask = HerdBehavior::kHerdAreaMask;
    // A body so that the pen gates and the player's herd see the animal's volume.
    auto* body = go.AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* volume = go.AddComponent<engine::BoxCollider>();
    volume->isTrigger = true;
    volume->size = {1, 1.8f, 2};
    volume->center = {0, 0.9f, 0};

    engine::GameObject* icons = world.CreateGameObject("UnFedIcons", &go.transform());
    icons->transform().set_localPosition({0, 2.6f, 0});
    icons->SetActive(false);
    icons->AddComponent<UnFedIconsLookAt>();
    auto* icon = icons->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* glitter = world.CreateGameObject("Glitter", &go.transform());
    engine::GameObject* boost = world.CreateGameObject("BoostParticle", &go.transform());
    boost->SetActive(false);

    auto* herd = go.AddComponent<HerdBehavior>();
    herd->animalType = type;
    herd->agent = agent;
    herd->feedPointOffset = 0.3f;
    herd->unFedIcons = icons;
    herd->iconImage = icon;
    icon->spriteId = herd->foodSprite;
    herd->glitterParticles = glitter;
    herd->boostParticle = boost;
    if (type == AnimalType::sheep) DressSheep(world, *herd);
    return herd;
}

const std::vector<HerdTroughSpec>& HerdTroughs() {
    // Our choice of feed: camels corn, two-humped camels and goats wheat, cows cabbage. The first
    // camel pens use the camel troughs that stand from the start; these serve the western camels.
    static const std::vector<HerdTroughSpec> troughs = {
        {"CamelCornTrough2", AnimalType::camel, 16, ItemType::corn, {"shCamelArea3", "shCamelArea4", "shCamelArea5"}},
        {"CamelWaterTrough2", AnimalType::camel, 0, ItemType::corn, {"shCamelArea3", "shCamelArea4", "shCamelArea5"}},
        {"GoatWheatTrough", AnimalType::goat, 16, ItemType::wheat, {"goatsArea1", "goatsArea2", "goatsArea3"}},
        {"GoatWaterTrough", AnimalType::goat, 0, ItemType::wheat, {"goatsArea1", "goatsArea2", "goatsArea3"}},
        {"DhCamelWheatTrough", AnimalType::camelDH, 16, ItemType::wheat, {"dhCamelArea1", "dhCamelArea2", "dhCamelArea3"}},
        {"DhCamelWaterTrough", AnimalType::camelDH, 0, ItemType::wheat, {"dhCamelArea1", "dhCamelArea2", "dhCamelArea3"}},
        {"CowCabageTrough", AnimalType::cow, 16, ItemType::cabage, {"cowArea1", "cowArea2", "cowArea3"}},
        {"CowWaterTrough", AnimalType::cow, 0, ItemType::cabage, {"cowArea1", "cowArea2", "cowArea3"}},
    };
    return troughs;
}

std::string HerdPenName(const std::string& areaName) {
    for (const Pen& pen : kPens)
        if (!areaName.empty() && areaName == pen.area) return pen.point;
    return {};
}

void BuildHerdPensScene(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    BuildGround(world, layout);
    herdTracker* tracker = hub.herdManager.get();
    if (!tracker) {
        engine::Debug::LogError("Herd pens: the farm scene has no herd tracker; no pens built");
        return;
    }
    for (const Pen& pen : kPens) {
        const std::string gatePoint = std::string(pen.point) + "Gate";
        if (!layout.Has(pen.point) || !layout.Has(gatePoint)) {
            engine::Debug::LogErrorf("Herd pens: the layout has no pen \"{}\" with its gate; its animals are not placed",
                                     pen.point);
            continue;
        }
        // Placed first: the connector builds its grid from its position and scale when added.
        engine::GameObject* penObject = world.CreateGameObject(pen.point);
        layout.Place(*penObject, pen.point);
        auto* connector = penObject->AddComponent<GridAnimalConnector>();
        const FarmLayout::Point p = layout.Get(pen.point);

        // Fence and gate under one root, which a pen not bought yet keeps hidden.
        engine::GameObject* root = world.CreateGameObject(std::string(pen.point) + "Pen");
        FencePen(world, root->transform(), pen.point, p, layout.Get(gatePoint).position);
        Gate(world, root->transform(), layout, gatePoint);
        if (pen.hiddenFence) root->SetActive(false);

        for (int i = 0; i < pen.animals; ++i) {
            // Spread along the pen's middle, on whole cells, so that no two start on one spot.
            const float x = p.position.x - p.scale.x / 2 +
                            p.scale.x * static_cast<float>(i + 1) / static_cast<float>(pen.animals + 1);
            engine::GameObject* go =
                world.CreateGameObject(std::string(pen.point) + KindName(pen.kind) + std::to_string(i + 1));
            go->transform().set_position({std::round(x), 0, std::round(p.position.z)});
            HerdBehavior* animal = AddHerdAnimal(world, *go, pen.kind);
            animal->camelID = pen.firstId + i;
            animal->isLocked = !pen.unlocked;
            // The connector gives its grid to its animals when it wakes; in a running scene it
            // is awake already.
            animal->Grid = connector->Grid;
            connector->animals.emplace_back(go);
            tracker->allHerds.emplace_back(animal);
            // A pen not bought yet keeps its animals hidden until its area is unlocked.
            if (!pen.unlocked) go->SetActive(false);
        }
    }
}
