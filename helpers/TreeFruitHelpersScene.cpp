/*
 * Builds the date helper and the olive helper along with the walkable ground of the orchard. Both
 * start from the same kit, a body with a stack, an animator and a vacuum pipe, and then get their
 * own behaviour, rest point, drop point and list of trees. The drop point is the intake of an
 * existing machine, or a plain trigger zone made in its place. Trees and machines are looked up
 * once during the build, so they have to exist beforehand; otherwise the lists fall short and
 * stand-alone intakes are made. The order of each tree list matters to the helper that searches
 * it.
 */
#include "helpers/TreeFruitHelpersScene.h"

#include <memory>
#include <string>

#include "animals/DateMachineInput.h"
#include "animals/WhatMachineDrop.h"
#include "core/GameManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "farm/DatesCollector.h"
#include "farm/StackHandler.h"
#include "farm/TreeController.h"
#include "farm/TreeControllerOlives.h"
#include "helpers/DatesHelper.h"
#include "helpers/HelperJobsScene.h"
#include "helpers/OlivesHelper.h"

namespace {

// The position is local to the parent, so the part follows the body it hangs on.
engine::GameObject* Child(engine::World& world, engine::GameObject& parent, const std::string& name,
                          engine::Vector3 local, bool active = true) {
    engine::GameObject* go = world.CreateGameObject(name, &parent.transform());
    go->transform().set_localPosition(local);
    if (!active) go->SetActive(false);
    return go;
}

// Pointers to the parts that the two builders below hand on to their helper component.
struct Kit {
    engine::GameObject* body;
    StackHandler* stack;
    engine::Animator* anim;
    DatesCollector* tool;
    engine::GameObject* vacuum;
};

// A helper body with its own stack, animator and a vacuum pipe that fills that stack.
Kit MakeVacuumHelper(engine::World& world, const std::string& name, engine::Vector3 at) {
    Kit k{};
    k.body = MakeHelperBody(world, name, at);
    k.stack = MakeHelperStack(world, *k.body, ItemType::none);
    k.anim = k.body->AddComponent<engine::Animator>(engine::AnimatorController::LoadFile(
        (FarmLayout::DataFolder() / "anim" / "Helper.json").string()));
    // "Vacuum" is a bare object handed to the helper, while "VacuumTool" carries the trigger and
    // the collector. Both start inactive.
    k.vacuum = Child(world, *k.body, "Vacuum", {0.4f, 1, 0.3f}, false);
    engine::GameObject* pipe = Child(world, *k.body, "VacuumTool", {0, 0.3f, 0.4f}, false);
    auto* reach = pipe->AddComponent<engine::SphereCollider>();
    reach->isTrigger = true;
    // The pipe sits 0.4 in front of the body, so with this radius it reaches 1.2 ahead of the
    // body's origin.
    reach->radius = 0.8f;
    k.tool = pipe->AddComponent<DatesCollector>();
    // The collector's fields are named for the player. With isPlayer off they hold the helper's
    // own stack and animator, so fruit goes to the helper's load.
    k.tool->isPlayer = false;
    k.tool->playerStack = k.stack;
    k.tool->playerAnimator = k.anim;
    // The pull point hangs on the pipe, but the fruit's parent hangs on the body, so the fruit's
    // place does not depend on the pipe being active.
    k.tool->pullPoint = &Child(world, *pipe, "PullPoint", {0, 0.4f, 0.2f})->transform();
    k.tool->parentForDates = &Child(world, *k.body, "FruitInVacuum", {0, 1, -0.3f})->transform();
    return k;
}

engine::Transform* Intake(engine::World& world, const std::string& name, engine::Vector3 at) {
    engine::GameObject* zone = world.CreateGameObject(name);
    zone->transform().set_position(at);
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {2, 2, 2};
    // Centred 1 up, the box spans heights 0 to 2 above the given place.
    box->center = {0, 1, 0};
    return &zone->transform();
}

// The date packer's intake where one stands, else the least one at the machine's place.
engine::Transform* DatePackerIntake(engine::World& world, const FarmLayout& layout) {
    // An existing input is preferred. If the machine were built after this call, the helper would
    // keep delivering to the zone made below.
    if (auto* input = world.FindObjectOfType<DateMachineInput>(true)) return &input->transform();
    engine::Transform* zone = Intake(world, "DatePackerIntake", layout.Get("DatePackingMachine").position);
    zone->gameObject().AddComponent<DateMachineInput>();
    return zone;
}

engine::Transform* OlivePressIntake(engine::World& world, const FarmLayout& layout) {
    // WhatMachineDrop serves more than one kind of goods, so the type has to be compared; the
    // first one for olives is taken.
    for (auto* input : world.FindObjectsOfType<WhatMachineDrop>(true))
        if (input->type == ItemType::olives) return &input->transform();
    engine::Transform* zone = Intake(world, "OlivePressIntake", layout.Get("OliveOilPressInput").position);
    // The type is set so that this zone answers to olives, and the search above would find it too.
    zone->gameObject().AddComponent<WhatMachineDrop>()->type = ItemType::olives;
    return zone;
}

void MakeDateHelper(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    Kit k = MakeVacuumHelper(world, "DateHelper", layout.Get("DateHelperRest").position);
    auto* helper = k.body->AddComponent<DatesHelper>();
    helper->VacumeTool = k.tool;
    helper->vacuum = k.vacuum;
    helper->restPoint = MakeHelperPoint(world, "DateHelperRest", layout.Get("DateHelperRest").position);
    helper->dropPoint = DatePackerIntake(world, layout);
    // The second dates area's palm is second in the search, as the helper expects.
    const auto& palms = hub.dateTrees;
    // With fewer than three palms, indexes 1 and 2 below could lie outside the list. Those present
    // are passed on in the hub's order, so two palms give a list of two and the helper still
    // exists.
    if (palms.size() < 3) {
        engine::Debug::LogError("Helpers: the date palms are not all built; the date helper has fewer palms");
        for (const auto& p : palms) helper->trees.push_back(p);
        return;
    }
    // Exactly three palms are used, with the hub's third moved to second place; further palms
    // would not be worked.
    helper->trees = {palms[0], palms[2], palms[1]};
}

void MakeOliveHelper(engine::World& world, const FarmLayout& layout) {
    Kit k = MakeVacuumHelper(world, "OliveHelper", layout.Get("OliveHelperRest").position);
    auto* helper = k.body->AddComponent<OlivesHelper>();
    helper->vacuumTool = k.tool;
    helper->vacuum = k.vacuum;
    // The rake has the same place on the body as the vacuum, and it too starts inactive.
    helper->rakingTool = Child(world, *k.body, "Rake", {0.4f, 1, 0.3f}, false);
    helper->restPoint = MakeHelperPoint(world, "OliveHelperRest", layout.Get("OliveHelperRest").position);
    helper->dropPoint = OlivePressIntake(world, layout);
    // The second olive area's first tree is second in the search.
    for (const char* path : {"AreaContent_OlivesArea1/OliveTree1", "AreaContent_OlivesArea2/OliveTree3",
                             "AreaContent_OlivesArea2/OliveTree4", "AreaContent_OlivesArea1/OliveTree2"}) {
        engine::GameObject* go = world.FindPath(path);
        TreeControllerOlives* tree = go ? go->GetComponent<TreeControllerOlives>() : nullptr;
        if (!tree) engine::Debug::LogErrorf("Helpers: no olive tree {} for the olive helper", path);
        // An empty entry is added even when the tree is not found, so the later ones keep their
        // places: without OliveTree3, OliveTree4 is still third.
        helper->trees.emplace_back(tree);
    }
}

}  // namespace

void BuildTreeFruitHelpers(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    // The palms and olive trees stand past the farm ground's far edge: walkable ground under them
    // and round their raking rings, overlapping the farm ground so the meshes join.
    const FarmLayout::Point floor = layout.Get("OrchardFloor");
    engine::GameObject* orchard = world.CreateGameObject("OrchardFloor");
    orchard->transform().set_position(floor.position);
    // The surface is flat, so only the x and z of the layout's scale count: a scale of 20 by 12
    // gives a size of {20, 12}.
    orchard->AddComponent<engine::NavMeshSurface>()->size = {floor.scale.x, floor.scale.z};
    MakeDateHelper(world, layout, hub);
    MakeOliveHelper(world, layout);
}
