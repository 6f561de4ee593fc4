/*
 * Assembles the field helpers from shared parts and wires each to its field. Body makes the figure
 * with its stack and animator, the tool builders hang hidden tools on it, and FindField and
 * LinkField connect the field's record, patches and table. Fields and troughs are looked up by
 * scene path, so they must exist before BuildFieldHelpers runs. A missing one is logged and its
 * link left empty, while the helper itself is still built.
 */
#include "helpers/FieldHelpersScene.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "animals/FeedingArea.h"
#include "core/GameManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/ParticleSystem.h"
#include "engine/physics/SphereCollider.h"
#include "farm/CropBaseInteraction.h"
#include "farm/CropFieldsScene.h"
#include "farm/CropsData.h"
#include "farm/EggRemover.h"
#include "farm/ItemRemover.h"
#include "farm/ParticleTriggerDetection.h"
#include "farm/Sickle.h"
#include "farm/StackHandler.h"
#include "helpers/FarmingFruitHelper.h"
#include "helpers/FarmingHelper.h"
#include "helpers/FarmingSellingHelper.h"
#include "helpers/HelperJobsScene.h"

namespace {

// How far behind its table (away from the field's picker zone) a field's drop zone stands.
constexpr float kDropBehindTable = 3.5f;

// The position is relative to the parent. An inactive child is switched off before the caller adds
// components, so a tool is never active while it is being put together.
engine::GameObject* Child(engine::World& world, engine::GameObject& parent, const std::string& name,
                          engine::Vector3 local, bool active = true) {
    engine::GameObject* go = world.CreateGameObject(name, &parent.transform());
    go->transform().set_localPosition(local);
    if (!active) go->SetActive(false);
    return go;
}

// Raises the box by half its height so that it stands on the object's origin: a height of 2 gives
// a centre at 1 and a span from 0 to 2.
engine::BoxCollider* Zone(engine::GameObject& go, engine::Vector3 size) {
    auto* box = go.AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    box->center = {0, size.y / 2, 0};
    return box;
}

// Either pointer may be null on its own, so users test the one they need.
struct Field {
    engine::GameObject* root = nullptr;
    StackHandler* table = nullptr;
};

// Logs one error whether the root or the table is missing and still returns what it found. A field
// without a table can therefore still give its patches to LinkField.
Field FindField(engine::World& world, const std::string& path) {
    Field f;
    f.root = world.FindPath(path);
    if (engine::GameObject* t = world.FindPath(path + "/Table")) f.table = t->GetComponent<StackHandler>();
    if (!f.root || !f.table) engine::Debug::LogErrorf("Helpers: no crop field {} with a table", path);
    return f;
}

// The field's patches as its scene component lists them.
void LinkField(FarmHelperBase& helper, const Field& field, const char* record) {
    if (!field.root) return;
    // The other two names are built from the record's: a record R goes with RStage and RPatches.
    // Changing a record's name changes all three.
    helper.cropScriptable = CropsData::Asset(record, std::string(record) + "Stage", std::string(record) + "Patches");
    if (auto* scene = field.root->GetComponent<CropBaseInteraction>()) helper.cropsPatches = scene->patchObjects;
}

// The seeds tool: a sack whose seed particles, aimed at the ground a step ahead, seed the patches
// they reach while it is shown.
engine::GameObject* SeedsTool(engine::World& world, engine::GameObject& body) {
    // Starts hidden; the helper's ShowTool calls decide when it is out, and with it the emitter
    // below.
    engine::GameObject* sack = Child(world, body, "SeedsTool", {0, 1, 0.3f}, false);
    engine::GameObject* emitter = Child(world, *sack, "SeedParticles", {});
    emitter->transform().set_localRotation(engine::Quaternion::Euler(60, 0, 0));
    auto* ps = emitter->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = true;
    ps->loop = true;
    ps->duration = 1;
    // 20 seeds a second living half a second keep about 10 in the air.
    ps->rateOverTime = 20;
    // At 4 units a second for 0.5 seconds a seed flies about 2 units. From 1 unit up and pitched
    // 60 degrees down, the ground is about 1.15 units away, so seeds land before they expire,
    // roughly 0.9 ahead of the body.
    ps->startSpeed = 4;
    ps->startLifetime = 0.5f;
    ps->coneAngle = 15;
    ps->coneRadius = 0.2f;
    // The field takes a bit mask, hence the shift of the layer number. Only colliders on the crop
    // layer are hit, so other objects cannot stop the seeds.
    ps->collidesWith = 1 << engine::LayerMask::MainCropCollider;
    emitter->AddComponent<ParticleTriggerDetection>()->currentState = ParticleTriggerDetection::ColliderType::seed;
    return sack;
}

// The harvesting tool: every patch its blade touches while shown is cut.
engine::GameObject* HarvestingTool(engine::World& world, engine::GameObject& body) {
    engine::GameObject* tool = Child(world, body, "HarvestingTool", {0.4f, 1, 0.3f}, false);
    auto* blade = tool->AddComponent<engine::BoxCollider>();
    blade->isTrigger = true;
    // With the tool's own offset the blade covers 0.1 to 1.3 units ahead of the body and from 0.1
    // below its origin to 1.1 above. A helper stopping 1 unit before a patch and facing it thus
    // has the patch's position inside. Change this box and the helpers' kStopShort together.
    blade->size = {1.2f, 1.2f, 1.2f};
    blade->center = {0, -0.5f, 0.4f};
    tool->AddComponent<Sickle>();
    return tool;
}

// The name also selects the layout entry: name plus "Rest" is where the body is placed, so a new
// helper needs such an entry. Stack and animator are added here, before the helper component that
// looks for them on its own object.
engine::GameObject* Body(engine::World& world, const FarmLayout& layout, const std::string& name, ItemType carries) {
    engine::GameObject* body = MakeHelperBody(world, name, layout.Get(name + "Rest").position);
    MakeHelperStack(world, *body, carries);
    body->AddComponent<engine::Animator>(
        engine::AnimatorController::LoadFile((FarmLayout::DataFolder() / "anim" / "FieldHelper.json").string()));
    return body;
}

// A pick point inside the table's picker zone, and a drop point behind the table whose zone puts a
// load no trough took back on the table.
void DressTable(engine::World& world, StackHandler& table) {
    engine::GameObject& go = table.gameObject();
    if (!table.pickPoint) table.pickPoint = &Child(world, go, "HelperPickPoint", {0, 0, 1})->transform();
    // A drop point that is already set is kept and gets no zone. This also makes a second call on
    // the same table harmless, as it adds neither points nor a second remover.
    if (table.dropPoint) return;
    engine::GameObject* drop = Child(world, go, "HelperDropPoint", {0, 0, -kDropBehindTable});
    Zone(*drop, {2, 2, 2});
    drop->AddComponent<ItemRemover>()->dropStack = &table;
    table.dropPoint = &drop->transform();
}

// The trough list does not own its array, which lasts only as long as the expression that makes
// the Feeder. MakeFeeder must be done with it before returning; a stored copy would dangle.
struct Feeder {
    const char* name;
    const char* field;  // path of the field's root
    const char* record;
    ItemType crop;
    std::initializer_list<const char*> troughs;
};

void MakeFeeder(engine::World& world, const FarmLayout& layout, const Feeder& f) {
    engine::GameObject* body = Body(world, layout, f.name, f.crop);
    auto* helper = body->AddComponent<FarmingHelper>();
    helper->restPoint = MakeHelperPoint(world, std::string(f.name) + "Rest", layout.Get(std::string(f.name) + "Rest").position);
    helper->seedsTool = SeedsTool(world, *body);
    helper->harvestingTool = HarvestingTool(world, *body);
    helper->isSword = false;  // a sickle, no sword swing
    helper->isTargetCropMoving = false;
    const Field field = FindField(world, f.field);
    LinkField(*helper, field, f.record);
    // Without a table pickStack stays empty, but the troughs below are linked all the same.
    if (field.table) {
        DressTable(world, *field.table);
        helper->pickStack = field.table;
    }
    for (const char* name : f.troughs) {
        engine::GameObject* go = world.FindPath(name);
        // Troughs are added in the order listed, which matters because the first one wins a tie
        // for the emptiest. A name that is not found, or has no FeedingArea, is logged and
        // skipped.
        if (FeedingArea* t = go ? go->GetComponent<FeedingArea>() : nullptr)
            helper->feedingAreas.emplace_back(t);
        else
            engine::Debug::LogErrorf("Helpers: no trough {} for {}", name, f.name);
    }
}

// Returns the helper with no field linked. Until the caller sets its record, patches and table,
// its decisions only send it to rest.
FarmingSellingHelper* MakeSeller(engine::World& world, const FarmLayout& layout, const char* name, ItemType crop) {
    engine::GameObject* body = Body(world, layout, name, crop);
    auto* helper = body->AddComponent<FarmingSellingHelper>();
    helper->restPoint = MakeHelperPoint(world, std::string(name) + "Rest", layout.Get(std::string(name) + "Rest").position);
    helper->seedsTool = SeedsTool(world, *body);
    helper->harvestingTool = HarvestingTool(world, *body);
    return helper;
}

void MakeTomatoHelper(engine::World& world, const FarmLayout& layout) {
    engine::GameObject* body = Body(world, layout, "TomatoHelper", ItemType::tomato);
    auto* helper = body->AddComponent<FarmingFruitHelper>();
    // Here pickStack is the helper's own carried stack, not the field's table as for the others;
    // the table goes into tableStack. Body must have run first, since it makes that stack.
    helper->pickStack = body->GetComponent<StackHandler>();
    helper->restPoint = MakeHelperPoint(world, "TomatoHelperRest", layout.Get("TomatoHelperRest").position);
    helper->seedsTool = SeedsTool(world, *body);
    helper->vacuumTool = Child(world, *body, "Vacuum", {0.4f, 1, 0.3f}, false);
    // The tomatoes it touches are picked up: its reach spans the 1.5 within which it stops.
    engine::GameObject* reach = Child(world, *body, "FruitReach", {0, 0.3f, 0.75f});
    auto* sphere = reach->AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    // Centred 0.75 ahead, a radius of 0.8 reaches from 0.05 behind the body to 1.55 ahead at the
    // sphere's height.
    sphere->radius = 0.8f;

    const Field field = FindField(world, std::string("AreaContent_tomatoArea1/") + kTomatoField1);
    LinkField(*helper, field, kTomatoField1);
    if (!field.table) return;
    helper->tableStack = field.table;
    // Gets a drop point of its own instead of the table's shared dropPoint, because its zone
    // carries an EggRemover where DressTable puts an ItemRemover.
    engine::GameObject* drop = Child(world, field.table->gameObject(), "TomatoHelperDrop", {0, 0, -kDropBehindTable});
    Zone(*drop, {2, 2, 2});
    drop->AddComponent<EggRemover>()->dropStack = field.table;
    helper->dropPoint = &drop->transform();
}

}  // namespace

void BuildFieldHelpers(engine::World& world, const FarmLayout& layout, GameManager&) {
    MakeFeeder(world, layout,
               {"CornFieldHelper", kCornField1, kCornField1, ItemType::corn, {"CamelCornTrough", "CamelCornTrough2"}});
    MakeFeeder(world, layout,
               {"WheatCropHelper", "AreaContent_wheatArea1/WheatField1", kWheatField1, ItemType::wheat,
                {"GoatWheatTrough", "DhCamelWheatTrough", "SheepWheatTrough"}});
    MakeFeeder(world, layout,
               {"CabageCropHelper", "AreaContent_cabbageArea1/CabageField1", kCabageField1, ItemType::cabage,
                {"CowCabageTrough", "OstrichCabageTrough"}});

    FarmingSellingHelper* melons = MakeSeller(world, layout, "WatermelonCropHelper", ItemType::waterMelon);
    const Field melonField = FindField(world, std::string("AreaContent_waterMelonArea1/") + kWaterMelonField1);
    LinkField(*melons, melonField, kWaterMelonField1);
    // Null when the field was not found, in which case Decide keeps the helper at rest. The table
    // is not dressed with pick and drop points, as this helper's decisions never walk to it.
    melons->pickStack = melonField.table;
    melons->isSword = true;  // melons are cut with the sword swing
    // The newer wheat field's helper: its field is linked where that field is built.
    MakeSeller(world, layout, "WheatFieldHelper", ItemType::wheat);

    MakeTomatoHelper(world, layout);
}
