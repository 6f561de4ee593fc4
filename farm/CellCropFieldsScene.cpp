/*
 * Builds three crop fields of three cells each, then fits the player with the colliders they react
 * to. The layer rules are set first; each field is then assembled under a hidden content root with
 * its table, helper, volume and cells. The cells of a field share one table and one container,
 * while each has its own soil material and plant meshes. A cabbage cell also gets a knockable
 * cabbage and a hammer spot, wired from the finished plant. The root is shown at the end if the
 * save marks the area as unlocked.
 */
#include "farm/CellCropFieldsScene.h"

#include <memory>
#include <string>

#include "core/GameManager.h"
#include "core/ItemType.h"
#include "core/mapArea.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/ParticleEffect.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "farm/CabbageSlice.h"
#include "farm/CabbageSwordActivator.h"
#include "farm/CropContainerInteraction.h"
#include "farm/CropPatch.h"
#include "farm/FarmSaves.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/crop.h"
#include "farm/stackPicker.h"
#include "helpers/FarmHelperBase.h"

namespace {

constexpr int kCells = 3;
constexpr float kCellSpacing = 2;                    // world units
constexpr float kCabbageMass = 5, kCabbageDrag = 4;  // a knock nudges it, so the next one lands too

// The named layer, defined on the first free number from preferred when it is new.
int Layer(int preferred, const char* name) {
    // A known name returns its existing number, so the layer getters can be called repeatedly and
    // still agree.
    const int known = engine::LayerMask::NameToLayer(name);
    if (known >= 0) return known;
    // The search goes upward only: if 28 is named and 29 is not, the new layer becomes 29.
    int n = preferred;
    while (n < engine::LayerMask::kLayerCount && !engine::LayerMask::LayerToName(n).empty()) ++n;
    if (n >= engine::LayerMask::kLayerCount || !engine::LayerMask::DefineLayer(n, name)) {
        engine::Debug::LogError(std::string("Cell crop fields: no free physics layer for ") + name);
        return 0;
    }
    return n;
}

// a and b meet each other and nothing else.
void OnlyEachOther(engine::Physics& physics, int a, int b) {
    // Both layers are cut off from all others and from themselves. With a = 28 and b = 29, the
    // step l = 28 ignores 28-28 but skips 29-28, and l = 29 ignores 29-29 but skips 28-29.
    for (int l = 0; l < engine::LayerMask::kLayerCount; ++l) {
        if (l != b) physics.IgnoreLayerCollision(a, l);
        if (l != a) physics.IgnoreLayerCollision(b, l);
    }
    // The loop leaves the pair itself untouched, so it is switched on here in case it was ignored
    // before.
    physics.IgnoreLayerCollision(a, b, false);
}

engine::GameObject* Child(engine::World& world, engine::GameObject& parent, const std::string& name,
                          engine::Vector3 local, bool active = true) {
    engine::GameObject* go = world.CreateGameObject(name, &parent.transform());
    go->transform().set_localPosition(local);
    if (!active) go->SetActive(false);
    return go;
}

engine::GameObject* Mesh(engine::World& world, engine::GameObject& parent, const std::string& name,
                         const std::string& mesh, bool active) {
    // No offset, so the growth stages of a plant stand on the same spot and can replace one
    // another.
    engine::GameObject* go = Child(world, parent, name, {}, active);
    go->AddComponent<engine::MeshRenderer>()->meshId = mesh;
    return go;
}

engine::BoxCollider* Volume(engine::GameObject& go, engine::Vector3 size) {
    auto* box = go.AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    // Lifts the box by half its height so that it stands on the object's origin: a height of 2
    // spans 0 to 2.
    box->center = {0, size.y / 2, 0};
    return box;
}

// One row of the field table. The name also begins the table's save path, and point is the layout
// spot where the root is placed.
struct CellField {
    const char* name;
    const char* point;
    mapArea area;
    ItemType crop;
    const char* plant;  // mesh prefix
};

// The cabbage that the hammer knocks off, and the spot by the cell that swings the hammer.
void AddKnockableCabbage(engine::World& world, engine::GameObject& cellObj, CropPatch& cell) {
    engine::GameObject* cabbageObj = Child(world, cellObj, "KnockedCabbage", {});
    cabbageObj->layer = KnockCabbageLayer();
    cabbageObj->AddComponent<engine::MeshRenderer>()->meshId = "cabage";
    auto* body = cabbageObj->AddComponent<engine::Rigidbody>();
    body->mass = kCabbageMass;
    body->drag = kCabbageDrag;
    auto* sphere = cabbageObj->AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    // Radius and centre height are equal, so the sphere rests on the cell's ground and spans 0 to
    // 0.8.
    sphere->radius = 0.4f;
    sphere->center = {0, 0.4f, 0};
    auto* slice = cabbageObj->AddComponent<CabbageSlice>();
    slice->cropPatch = &cell;
    // Reads cell.Crop, so the plant must be assigned to the cell before this function is called.
    crop* plant = cell.Crop.get();
    engine::Animator* grown = plant ? plant->anim.get() : nullptr;
    // Without a grown plant this reference and the activator's stay empty, and the activator then
    // returns without swinging.
    if (grown) slice->cabbageToDeactivate = &grown->gameObject();
    // Must start hidden: the activator takes an active knockable cabbage as one already in play
    // and does nothing.
    cabbageObj->SetActive(false);

    engine::GameObject* spot = Child(world, cellObj, "HammerSpot", {});
    spot->layer = CellCropAreaLayer();
    // At 1.6 wide against a cell spacing of 2, neighbouring spots stay 0.4 apart, so standing in
    // one does not reach into the next.
    Volume(*spot, {1.6f, 2, 1.6f});
    auto* activator = spot->AddComponent<CabbageSwordActivator>();
    activator->hitCabbage = cabbageObj;
    if (grown) activator->checkActivation = &grown->transform();
}

void BuildCellField(engine::World& world, const FarmLayout& layout, const CellField& spec) {
    const std::string areaName(JsonEnumNames(mapArea{}).Name(spec.area).value_or(""));
    engine::GameObject* content = world.CreateGameObject("AreaContent_" + areaName);
    // Hidden before anything is added, so the field is not seen half built.
    content->SetActive(false);
    engine::GameObject* root = world.CreateGameObject(spec.name, &content->transform());
    layout.Place(*root, spec.point);

    // The table beside the field; standing at it hands its crops to the carrier.
    engine::GameObject* tableObj = Child(world, *root, "Table", {kCells * kCellSpacing / 2 + 3, 0, 0});
    auto* table = tableObj->AddComponent<StackHandler>();
    table->stackType = StackType::general;
    table->storingType = spec.crop;
    table->localSave = true;
    table->localSavePath = std::string(spec.name) + "Table";
    for (int c = 0; c < 2; ++c) {
        engine::GameObject* column =
            Child(world, *tableObj, "Column" + std::to_string(c), {c * 0.4f - 0.2f, 0.8f, 0});
        table->stackList.push_back({&column->transform(), {}});
    }
    engine::GameObject* pickerObj = Child(world, *tableObj, "TablePicker", {});
    Volume(*pickerObj, {3, 2, 3});
    auto* picker = pickerObj->AddComponent<stackPicker>();
    picker->stackType = spec.crop;
    picker->pickerStack = table;

    // No hire tab serves these areas: the field's helper stays idle, but the field needs one.
    engine::GameObject* farmerObj = Child(world, *root, "Farmer", {0, 0, -3}, false);
    auto* farmer = farmerObj->AddComponent<FarmHelperBase>();

    engine::GameObject* volumeObj = Child(world, *root, "Container", {});
    volumeObj->layer = CellCropAreaLayer();
    // The width is 3 * 2 + 2 = 8, so the volume reaches 2 units past the centres of the outer
    // cells at -2 and 2.
    Volume(*volumeObj, {kCells * kCellSpacing + 2, 2, 4});
    auto* container = volumeObj->AddComponent<CropContainerInteraction>();
    container->farmer = farmer;

    // Loaded once per field and shared by the animators of its cells.
    const auto controller =
        engine::AnimatorController::LoadFile((FarmLayout::DataFolder() / "anim" / "CellCrop.json").string());
    // A prefix of "cornCell" gives the meshes cornCellSprout, cornCellTuft, cornCell and
    // cornCellCut.
    const std::string plantMesh(spec.plant);
    for (int i = 0; i < kCells; ++i) {
        // Centres the row on the root: cells 0, 1 and 2 land at x = -2, 0 and 2. Dividing by 2.0f
        // keeps the half step that an even number of cells would need.
        engine::GameObject* cellObj =
            Child(world, *root, "Cell" + std::to_string(i), {(i - (kCells - 1) / 2.0f) * kCellSpacing, 0, 0});
        auto* soil = cellObj->AddComponent<engine::MeshRenderer>();
        soil->meshId = "soil";
        // Made anew for each cell, so changing the intensity of one soil leaves its neighbours
        // alone.
        auto material = std::make_shared<engine::Material>("CellSoil");
        material->SetFloat(CropPatch::Intesity, 1);
        soil->set_sharedMaterial(material);
        auto* cut = cellObj->AddComponent<engine::ParticleEffect>();
        // The effect waits for an explicit Play, such as a hit on the knocked cabbage.
        cut->playOnAwake = false;
        auto* cell = cellObj->AddComponent<CropPatch>();
        cell->cropType = spec.crop;
        cell->StorageStack = table;
        cell->cropCutEffect = cut;
        cell->rend = soil;

        // The four stage meshes below all start hidden, so a new cell shows bare soil.
        engine::GameObject* plantObj = Child(world, *cellObj, "Plant", {});
        auto* plant = plantObj->AddComponent<crop>();
        plant->startCrop = Mesh(world, *plantObj, "Sprout", plantMesh + "Sprout", false);
        engine::GameObject* tuft = Mesh(world, *plantObj, "Tuft", plantMesh + "Tuft", false);
        plant->extraanim = tuft->AddComponent<engine::Animator>(controller);
        engine::GameObject* grown = Mesh(world, *plantObj, "Grown", plantMesh, false);
        plant->anim = grown->AddComponent<engine::Animator>(controller);
        plant->extraCrop = tuft;
        plant->stackCrop = Mesh(world, *plantObj, "Cut", plantMesh + "Cut", false);
        cell->Crop = plant;
        // Comes after cell->Crop is set, because the knockable cabbage finds the growing one
        // through it.
        if (spec.crop == ItemType::cabage) AddKnockableCabbage(world, *cellObj, *cell);
        container->crops.emplace_back(cell);
    }

    // Done once everything is wired; with a status other than 1 the root stays hidden.
    if (FarmSaves::AreaUnlockStatus(spec.area) == 1) content->SetActive(true);
}

// The body the field volumes meet, and the hammer's head that knocks cabbages.
void DressPlayer(engine::World& world, GameManager& hub) {
    PlayerController* player = hub.playerController.get();
    if (!player) {
        engine::Debug::LogError("Cell crop fields: no player to give a cell body and a hammer head");
        return;
    }
    // A separate child, because a layer applies to a whole object: the player's own object keeps
    // its layer and its other collisions.
    engine::GameObject* bodyObj = Child(world, player->gameObject(), "CellCropBody", {});
    bodyObj->layer = CellCropBodyLayer();
    auto* body = bodyObj->AddComponent<engine::SphereCollider>();
    body->isTrigger = true;
    body->radius = 0.4f;
    body->center = {0, 0.5f, 0};

    engine::GameObject* hammer = player->hammer.get();
    // The body is already in place by now, so without a hammer the field volumes can still meet
    // the player.
    if (!hammer) {
        engine::Debug::LogError("Cell crop fields: the player has no hammer");
        return;
    }
    hammer->layer = HammerHeadLayer();
    auto* head = hammer->AddComponent<engine::SphereCollider>();
    head->isTrigger = true;
    head->radius = 1.2f;
    head->center = {-0.4f, -0.5f, 0};  // around the player's feet, where the cabbage lies
}

}  // namespace

// This and the next three getters ask for the same preferred number, so the number each one gets
// depends on which is called first. Use the getters, not a fixed number.
int CellCropAreaLayer() {
    return Layer(28, "cellCropArea");
}

int CellCropBodyLayer() {
    return Layer(28, "cellCropBody");
}

int HammerHeadLayer() {
    return Layer(28, "hammerHead");
}

int KnockCabbageLayer() {
    return Layer(28, "knockCabbage");
}

void BuildCellCropFields(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    engine::Physics& physics = world.System<engine::Physics>();
    // Two separate pairs: the hammer head cannot set off a field volume, and the player's body
    // cannot knock a cabbage.
    OnlyEachOther(physics, CellCropAreaLayer(), CellCropBodyLayer());
    OnlyEachOther(physics, HammerHeadLayer(), KnockCabbageLayer());

    const CellField fields[] = {
        {kCornField3, "cornArea3", mapArea::cornArea3, ItemType::corn, "cornCell"},
        {kWheatField2, "wheatArea2", mapArea::wheatArea2, ItemType::wheat, "wheatCell"},
        {kCabageField2, "cabbageArea2", mapArea::cabbageArea2, ItemType::cabage, "cabageCell"},
    };
    for (const CellField& f : fields) BuildCellField(world, layout, f);
    DressPlayer(world, hub);
}
