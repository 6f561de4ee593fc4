/*
 * Builds the six crop fields and fits the player with the tools that work on them. BuildCropFields
 * first limits which layers the crop detection trigger can meet and makes sure the tuning record
 * exists. It then describes each field as a FieldSpec and passes it to BuildField, which assembles
 * volume, table, patches, sprinkler, soil and popup under an inactive root and shows that root
 * once everything is connected. BuildPlayerCropTools runs last and needs the hub's player to be
 * set. Fields and player tools are tied together by shared layers and by crop records requested
 * under the same names.
 */
#include "farm/CropFieldsScene.h"

#include <functional>
#include <optional>
#include <string>

#include "core/AnimalDetailsManager.h"
#include "core/GameManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/ParticleEffect.h"
#include "engine/physics/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/CabageCropPatch.h"
#include "farm/CabbageCropInteraction.h"
#include "farm/CornCropInteraction.h"
#include "farm/CornCropPatch.h"
#include "farm/CropsData.h"
#include "farm/CropsDetection.h"
#include "farm/FarmSaves.h"
#include "farm/ParticleTriggerDetection.h"
#include "farm/PlayerController.h"
#include "farm/PlayerCropInteractor.h"
#include "farm/SeedingParticles.h"
#include "farm/Sickle.h"
#include "farm/StackHandler.h"
#include "farm/TomatoCropInteraction.h"
#include "farm/TomatoCropPatch.h"
#include "farm/WaterMelonCropPatch.h"
#include "farm/WaterMelonDestroy.h"
#include "farm/WaterMelonSlice.h"
#include "farm/WaterSprinklerSoundClipHAndler.h"
#include "farm/WatermelonCropInteraction.h"
#include "farm/WheatCropInteraction.h"
#include "farm/WheatCropPatch.h"
#include "farm/stackPicker.h"
#include "farm/tomatoAnimEvent.h"
#include "farm/watermelonEvent.h"

namespace {

// Three columns by two rows give six patches. The volume size, the table position and the patch
// positions are all derived from these values, so changing one moves them together.
constexpr int kPatchColumns = 3, kPatchRows = 2;
constexpr float kPatchSpacing = 2;  // world units
constexpr float kVolumeMargin = 3;  // around the patches, so tools come out before the first patch

std::shared_ptr<engine::AnimatorController> Controller(const char* file) {
    return engine::AnimatorController::LoadFile((FarmLayout::DataFolder() / "anim" / file).string());
}

// The position is relative to the parent. With active false the object is created first and then
// switched off, as for crop models, loose melon slices and the popup.
engine::GameObject* Child(engine::World& world, engine::GameObject& parent, const std::string& name,
                          engine::Vector3 local, bool active = true) {
    engine::GameObject* go = world.CreateGameObject(name, &parent.transform());
    go->transform().set_localPosition(local);
    if (!active) go->SetActive(false);
    return go;
}

constexpr int kMelonSlices = 6;

// The named layer, defined on the first free number from preferred when it is new.
int Layer(int preferred, const char* name) {
    // A known name returns its existing number, so repeated calls agree and define nothing new.
    const int known = engine::LayerMask::NameToLayer(name);
    if (known >= 0) return known;
    // Walks upwards past numbers that already have a name. If 26 is taken and 27 is free, the
    // result is 27.
    int n = preferred;
    while (n < engine::LayerMask::kLayerCount && !engine::LayerMask::LayerToName(n).empty()) ++n;
    // With no free number left, or when the definition fails, the caller gets layer 0.
    if (n >= engine::LayerMask::kLayerCount || !engine::LayerMask::DefineLayer(n, name)) return 0;
    return n;
}

// Everything that differs between fields, so that BuildField can stay one plain function. The
// members up to addInteraction are filled by Field(); those after it have defaults that a caller
// overrides before building.
struct FieldSpec {
    const char* name;       // record name and key prefix
    const char* point;      // layout point
    const char* volumeTag;  // the player's field volume
    const char* patchAnim;
    StackType table;  // general: the table saves its count under its own key
    ItemType crop;
    // The two factories return base pointers, which hides the concrete crop classes from
    // BuildField.
    std::function<CropPatchBase*(engine::GameObject&)> addPatch;
    std::function<CropBaseInteraction*(engine::GameObject&)> addInteraction;
    // What the crop's plant carries besides the common parts (the tomato's throws, the melon).
    std::function<void(engine::World&, engine::GameObject&, CropPatchBase&)> dressPatch = nullptr;
    float tableSide = 1;        // +1: the table stands east of the patches, -1 west
    bool dontHarvest = false;   // fruit field
    bool pushesHarvest = true;  // the patches put their harvest on the table
};

template <class Patch, class Interaction>
FieldSpec Field(const char* name, const char* point, const char* tag, const char* anim, StackType table,
                ItemType crop) {
    // The values are matched by position, so their order must follow the member order of
    // FieldSpec. The lambdas capture nothing; the crop types are fixed by the template arguments.
    return {name,
            point,
            tag,
            anim,
            table,
            crop,
            [](engine::GameObject& g) -> CropPatchBase* { return g.AddComponent<Patch>(); },
            [](engine::GameObject& g) -> CropBaseInteraction* { return g.AddComponent<Interaction>(); }};
}

// Three spawn points on the plant; its growth throws one tomato from each and then harvests.
void DressTomato(engine::World& world, engine::GameObject& patchObj, CropPatchBase& patch) {
    auto* plant = patchObj.AddComponent<tomatoAnimEvent>();
    // The cast gives null if the spec pairs this dressing with another patch class.
    plant->tomatoCropPatch = dynamic_cast<TomatoCropPatch*>(&patch);
    // cropModel must already be set, which is why BuildField calls dressPatch after assigning it.
    // The spawn points hang under the model, at x -0.3, 0 and 0.3 and height 0.8.
    engine::GameObject& model = *patch.cropModel;
    for (int i = 0; i < 3; ++i)
        plant->tomatoPosition.emplace_back(&Child(world, model, "TomatoSpawn" + std::to_string(i),
                                                  {0.3f * static_cast<float>(i - 1), 0.8f, 0})
                                                ->transform());
}

// The melon lies under the crop model, so the harvest hides it and the next seeding shows it again
// with its slices back; its body keeps a trigger once every slice is off.
void DressWaterMelon(engine::World& world, engine::GameObject& patchObj, CropPatchBase& patch) {
    engine::GameObject* melonObj = Child(world, *patch.cropModel, "Melon", {0, 0.3f, 0});
    auto* melon = melonObj->AddComponent<WaterMelonDestroy>();
    melon->cropPatch = dynamic_cast<WaterMelonCropPatch*>(&patch);
    engine::GameObject* body = Child(world, *melonObj, "Body", {});
    auto* sphere = body->AddComponent<engine::SphereCollider>();
    // A trigger, so tools overlap the melon instead of being pushed away by it.
    sphere->isTrigger = true;
    sphere->radius = 0.4f;
    body->AddComponent<WaterMelonSlice>()->WaterMelonDestroy = melon;
    // Each turn makes one fixed slice and one loose slice at the same spot, so index i means the
    // same place in both lists. Keep the two lists filled together.
    for (int i = 0; i < kMelonSlices; ++i) {
        // Six slices give steps of 60 degrees: 0, 60, 120 and so on up to 300.
        const float angle = 360.0f * static_cast<float>(i) / kMelonSlices;
        const engine::Quaternion turn = engine::Quaternion::Euler(0, angle, 0);
        const engine::Vector3 at = turn * engine::Vector3{0, 0, 0.15f};  // within any blast radius
        engine::GameObject* slice = Child(world, *melonObj, "Slice" + std::to_string(i), at);
        slice->transform().set_localRotation(turn);
        slice->AddComponent<engine::MeshRenderer>()->meshId = "waterMelonSlice";
        melon->waterMelonSlicesTransform.emplace_back(&slice->transform());
        // The loose copy starts hidden and carries a rigidbody, so physics can move it once it is
        // shown, while the fixed slice has none.
        engine::GameObject* loose = Child(world, *melonObj, "LooseSlice" + std::to_string(i), at, false);
        loose->AddComponent<engine::MeshRenderer>()->meshId = "waterMelonSlice";
        melon->waterMelonSlices.emplace_back(loose->AddComponent<engine::Rigidbody>());
    }
    // Sits on the patch object, next to the Animator that BuildField adds there, and not on the
    // melon.
    patchObj.AddComponent<watermelonEvent>()->waterMelon = melon;
}

std::shared_ptr<CropsData> Record(const char* name) {
    const std::string n(name);
    // All strings come from the one name: a field called X asks for X, XStage and XPatches.
    // Renaming a field therefore changes all three.
    auto data = CropsData::Asset(n, n + "Stage", n + "Patches");
    data->autoseededFields = true;
    return data;
}

// The field, under the area's content root when an area must be bought for it (shown when the
// area is owned, at once on a purchase in play), otherwise shown at the end of the build.
void BuildField(engine::World& world, const FarmLayout& layout, GameManager& hub, const FieldSpec& spec,
                std::optional<mapArea> area) {
    engine::GameObject* content = nullptr;
    // Without an area there is no content root, and the field stands at the top level of the
    // world.
    if (area) {
        content = world.CreateGameObject("AreaContent_" +
                                         std::string(JsonEnumNames(mapArea{}).Name(*area).value_or("")));
        content->SetActive(false);
    }
    engine::GameObject* root =
        world.CreateGameObject(std::string(spec.name), content ? &content->transform() : nullptr);
    // Stays inactive while children and components are added, so the field is not shown with
    // references still unset. It is switched on after the last one is assigned.
    root->SetActive(false);
    layout.Place(*root, spec.point);
    std::shared_ptr<CropsData> data = Record(spec.name);
    data->dontHarvest = spec.dontHarvest;  // the record's own setting, read by its first restore

    engine::GameObject* volume = Child(world, *root, "Volume", {});
    volume->tag = spec.volumeTag;
    // This layer is what the player's detection box is allowed to meet; on another layer the
    // volume would go unnoticed by it.
    volume->layer = CropAreaLayer();
    auto* box = volume->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    // Works out to 12 wide (3 * 2 + 2 * 3) and 10 deep (2 * 2 + 2 * 3). With height 2 and centre 1
    // the box stands on the ground.
    box->size = {kPatchColumns * kPatchSpacing + 2 * kVolumeMargin, 2,
                 kPatchRows * kPatchSpacing + 2 * kVolumeMargin};
    box->center = {0, 1, 0};

    // The storage table beside the field.
    engine::GameObject* tableObj =
        Child(world, *root, "Table",
              {spec.tableSide * (kPatchColumns * kPatchSpacing / 2 + kVolumeMargin + 2), 0, 0});
    // The table is 8 units from the field's centre (3 + 3 + 2), which is 2 beyond the edge of the
    // volume at 6.
    auto* table = tableObj->AddComponent<StackHandler>();
    table->stackType = spec.table;
    table->storingType = spec.crop;
    // Several fields use the general kind, so each needs a key of its own, built from the field
    // name, to keep their counts apart.
    if (spec.table == StackType::general) {
        table->localSave = true;
        table->localSavePath = std::string(spec.name) + "Table";
    }
    // Two columns at x -0.2 and 0.2, each starting with an empty list.
    for (int c = 0; c < 2; ++c) {
        engine::GameObject* column =
            Child(world, *tableObj, "Column" + std::to_string(c), {c * 0.4f - 0.2f, 0.8f, 0});
        table->stackList.push_back({&column->transform(), {}});
    }
    // Standing at the table hands its crops to the carrier.
    engine::GameObject* pickerObj = Child(world, *tableObj, "TablePicker", {0, 0, 0});
    auto* pickZone = pickerObj->AddComponent<engine::BoxCollider>();
    pickZone->isTrigger = true;
    pickZone->size = {3, 2, 3};
    pickZone->center = {0, 1, 0};
    auto* picker = pickerObj->AddComponent<stackPicker>();
    // The picker's type is the crop itself, not the kind of table, so it also fits tables of the
    // general kind.
    picker->stackType = spec.crop;
    picker->pickerStack = table;

    const auto patchController = Controller(spec.patchAnim);
    std::vector<engine::Ref<engine::Component>> patchObjects;
    for (int r = 0; r < kPatchRows; ++r)
        for (int c = 0; c < kPatchColumns; ++c) {
            // Centres the grid on the root: columns at x -2, 0 and 2, rows at z -1 and 1. Names
            // count along the rows, so the last patch is Patch5.
            const engine::Vector3 at{(c - (kPatchColumns - 1) / 2.0f) * kPatchSpacing, 0,
                                     (r - (kPatchRows - 1) / 2.0f) * kPatchSpacing};
            engine::GameObject* p = Child(world, *root, "Patch" + std::to_string(r * kPatchColumns + c), at);
            // The seed particles collide with this layer alone, so a patch on another layer would
            // get no seeds from them.
            p->layer = engine::LayerMask::MainCropCollider;
            auto* collider = p->AddComponent<engine::BoxCollider>();
            collider->isTrigger = true;
            // At a spacing of 2 a width of 1.6 leaves a gap of 0.4 between neighbours, so their
            // boxes do not overlap.
            collider->size = {1.6f, 0.6f, 1.6f};
            collider->center = {0, 0.3f, 0};
            // The plant starts hidden; the patch object with its collider stays active and can
            // still be touched.
            engine::GameObject* model = Child(world, *p, "Crop", {}, false);
            model->AddComponent<engine::MeshRenderer>()->meshId = std::string(spec.name) + "Plant";
            CropPatchBase* patch = spec.addPatch(*p);
            patch->cropModel = model;
            patch->cropAnimator = p->AddComponent<engine::Animator>(patchController);
            auto* sound = p->AddComponent<engine::AudioSource>();
            sound->clip = "cropHarvest";
            patch->harvestAudioSource = sound;
            patch->cropCutEffect = p->AddComponent<engine::ParticleEffect>();
            // When the spec says no, storageStack is left unset and the patch has no table from
            // here.
            if (spec.pushesHarvest) patch->storageStack = table;
            patch->ScriptableData = data;
            patch->dontHarvest = spec.dontHarvest;
            // Runs after the common parts are set, because the dressing functions read the patch's
            // cropModel.
            if (spec.dressPatch) spec.dressPatch(world, *p, *patch);
            patchObjects.emplace_back(patch);
        }

    engine::GameObject* sprinkler = Child(world, *root, "Sprinkler", {0, 0, 0});
    auto* sprinklerAnim = sprinkler->AddComponent<engine::Animator>(Controller("Sprinkler.json"));
    auto* sprinklerSound = sprinkler->AddComponent<WaterSprinklerSoundClipHAndler>();
    sprinklerSound->sprinklerSoundSource = sprinkler->AddComponent<engine::AudioSource>();
    sprinklerSound->openCloseClip = "sprinklerOpenClose";
    sprinklerSound->sprayClip = "sprinklerSpray";

    engine::GameObject* soil = Child(world, *root, "Soil", {});
    auto* soilRenderer = soil->AddComponent<engine::MeshRenderer>();
    soilRenderer->meshId = "soil";
    // A new material for each field, so wetting one field's soil leaves the others dry. It starts
    // at the dry value, 1.
    auto soilMaterial = std::make_shared<engine::Material>("Soil");
    soilMaterial->SetFloat(CropBaseInteraction::Intensity, CropBaseInteraction::DryIntensity);
    soilRenderer->set_sharedMaterial(soilMaterial);

    engine::GameObject* popUp = Child(world, *root, "GrowPopup", {0, 3, 0}, false);
    auto* ring = Child(world, *popUp, "Ring", {})->AddComponent<engine::Image>();
    // A filled image can be drawn in part, which lets the ring show progress.
    ring->type = engine::ImageType::Filled;
    auto* text = Child(world, *popUp, "Timer", {})->AddComponent<engine::Text>();

    // Added on the root after the patches exist, so it can be given the complete patch list. It
    // shares the crop record with them.
    CropBaseInteraction* field = spec.addInteraction(*root);
    field->waterAnimtor = sprinklerAnim;
    field->patchObjects = patchObjects;
    field->ScriptableData = data;
    field->dontHarvest = spec.dontHarvest;
    field->cropRenderer = soilRenderer;
    field->popUp = popUp;
    field->filler = ring;
    field->timerr = text;

    root->SetActive(true);
    // A field without an area counts as owned. For the others the saved unlock status decides, and
    // only the value 1 means owned.
    const bool owned = !area || FarmSaves::AreaUnlockStatus(*area) == 1;
    // For an area not yet owned the root is active but its parent is not, so the field stays
    // hidden until the content root is switched on.
    if (content && owned) content->SetActive(true);
    // Kind-saved tables are restored at play start; a field bought in play starts empty.
    if (owned && !table->localSave) hub.stackstoSave.emplace_back(table);
}

void BuildPlayerCropTools(engine::World& world, GameManager& hub) {
    PlayerController* controller = hub.playerController.get();
    // Without a player nothing can be attached, so this logs once and leaves the fields as they
    // are, without player tools.
    if (!controller) {
        engine::Debug::LogError("Crop fields: no player to hand the crop tools to");
        return;
    }
    engine::GameObject& player = controller->gameObject();

    // Shared by the sickle and the cutter, so both harvest with the same reach. The box is shifted
    // down and forward from the tool's origin.
    auto harvestCollider = [](engine::GameObject& tool) {
        auto* box = tool.AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {1.2f, 1.2f, 1.2f};
        box->center = {0, -0.5f, 0.4f};
        tool.AddComponent<Sickle>();
    };
    engine::GameObject* sickle = controller->harvestingTool.get();
    if (sickle) harvestCollider(*sickle);
    // Starts hidden, and is made even when the player has no harvesting tool.
    engine::GameObject* cutter = Child(world, player, "Cutter", {0.4f, 1, 0.3f}, false);
    harvestCollider(*cutter);

    // Added even without a seed sack; its particle list then stays empty.
    auto* seeding = player.AddComponent<SeedingParticles>();
    if (engine::GameObject* sack = controller->seedingSack.get()) {
        engine::GameObject* emitter = Child(world, *sack, "SeedParticles", {});
        emitter->transform().set_localRotation(engine::Quaternion::Euler(90, 0, 0));  // towards the ground
        auto* ps = emitter->AddComponent<engine::ParticleSystem>();
        // Emits nothing until something plays it, and without looping each play is a single burst.
        ps->playOnAwake = false;
        ps->loop = false;
        // At 30 particles a second, 0.4 s gives about 12 seeds per burst. At a steady speed of 4
        // for 0.6 s a seed covers 2.4 units.
        ps->duration = 0.4f;
        ps->rateOverTime = 30;
        ps->startSpeed = 4;
        ps->startLifetime = 0.6f;
        ps->coneAngle = 15;
        ps->coneRadius = 0.2f;
        // A bit mask, not a layer number: the shift sets the one bit of the patches' layer.
        ps->collidesWith = 1 << engine::LayerMask::MainCropCollider;
        emitter->AddComponent<ParticleTriggerDetection>()->currentState =
            ParticleTriggerDetection::ColliderType::seed;
        seeding->SeedingParticle.emplace_back(ps);
    }

    // The sword slices the melons it touches; it harvests nothing by itself.
    if (engine::GameObject* sword = controller->sword.get()) {
        auto* blade = sword->AddComponent<engine::BoxCollider>();
        blade->isTrigger = true;
        blade->size = {1.2f, 1.2f, 1.2f};
        blade->center = {0, -0.5f, 0.4f};
    }

    // Its own body keeps its tag changes and callbacks off the player's root.
    engine::GameObject* detectionObj = Child(world, player, "CropsDetection", {});
    detectionObj->layer = CropDetectionLayer();
    auto* detectionBox = detectionObj->AddComponent<engine::BoxCollider>();
    detectionBox->isTrigger = true;
    auto* detectionBody = detectionObj->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so the body follows the player's transform instead of falling
    // or being pushed.
    detectionBody->isKinematic = true;
    detectionBody->useGravity = false;
    detectionObj->AddComponent<CropsDetection>()->cropDetectionCollider = detectionBox;

    // The tools are passed on as the controller holds them; a missing one stays empty here too.
    auto* crops = player.AddComponent<PlayerCropInteractor>();
    crops->seedSack = controller->seedingSack;
    crops->wateringCan = controller->wateringCan;
    crops->sickle = sickle;
    crops->sword = controller->sword;
    crops->cutter = cutter;
    // Requested by the same name constants that the fields are built with. A renamed field needs
    // the same constant in both places, or the player would ask for a different record.
    crops->cornCropData = Record(kCornField1);
    crops->cornCropData2 = Record(kCornField2);
    crops->wheatCropData = Record(kWheatField1);
    crops->cabageCropData = Record(kCabageField1);
    crops->waterMelonCropData = Record(kWaterMelonField1);
    crops->tomatoCropData = Record(kTomatoField1);
}

}  // namespace

// The number is only a preference. If 26 is taken, this layer may get 27, and the detection layer
// then moves on to 28, so use these functions rather than fixed numbers.
int CropAreaLayer() {
    return Layer(26, "cropArea");
}

int CropDetectionLayer() {
    return Layer(27, "cropDetection");
}

void BuildCropFields(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    // The tuning record the grow times come from, read when the scene is made.
    // One tuning record for the scene, whichever builder makes it first (callbacks are held
    // during the build, so the instance field is not set yet).
    // The crop triggers meet the field volumes only, never the other zones the player walks into.
    engine::Physics& physics = world.System<engine::Physics>();
    // The loop also switches off the detection layer against itself, leaving the crop area layer
    // as its single partner. Asking for the area layer first also lets it choose its number first.
    for (int l = 0; l < engine::LayerMask::kLayerCount; ++l)
        if (l != CropAreaLayer()) physics.IgnoreLayerCollision(CropDetectionLayer(), l);

    if (!world.FindObjectOfType<AnimalDetailsManager>(true))
        world.CreateGameObject("AnimalDetailsManager")->AddComponent<AnimalDetailsManager>();

    using A = mapArea;
    // The one field without an area: it needs no purchase and is visible as soon as it is built.
    BuildField(
        world, layout, hub,
        Field<CornCropPatch, CornCropInteraction>(kCornField1, "cornArea1", "CornCollider", "CornPatch.json",
                                                  StackType::CornCrop, ItemType::corn),
        std::nullopt);
    BuildField(
        world, layout, hub,
        Field<WheatCropPatch, WheatCropInteraction>(kWheatField1, "wheatArea1", "WheatCollider",
                                                    "WheatPatch.json", StackType::WheatCrop, ItemType::wheat),
        A::wheatArea1);
    BuildField(world, layout, hub,
               Field<CabageCropPatch, CabbageCropInteraction>(kCabageField1, "CabageField", "CabageCollider",
                                                              "CabbagePatch.json", StackType::CabageCrop,
                                                              ItemType::cabage),
               A::cabbageArea1);
    // Kept in a variable because the melon's extra parts have to be set on the spec before the
    // field is built.
    FieldSpec melons = Field<WaterMelonCropPatch, WatermelonCropInteraction>(
        kWaterMelonField1, "WaterMelonField", "WaterMelonCollider", "WaterMelonPatch.json",
        StackType::general, ItemType::waterMelon);
    melons.dressPatch = DressWaterMelon;
    BuildField(world, layout, hub, melons, A::waterMelonArea1);
    FieldSpec tomatoes = Field<TomatoCropPatch, TomatoCropInteraction>(kTomatoField1, "TomatoField",
                                                                       "TomatoCollider", "TomatoPatch.json",
                                                                       StackType::general, ItemType::tomato);
    tomatoes.dressPatch = DressTomato;
    // Reaches the record, each patch and the field component alike, since BuildField copies it to
    // all three.
    tomatoes.dontHarvest = true;
    tomatoes.pushesHarvest = false;  // the fruit lies on the ground; the tomato helper fills the table
    // Mirrors the table to x -8, on the west side.
    tomatoes.tableSide = -1;
    BuildField(world, layout, hub, tomatoes, A::tomatoArea1);
    // Uses the same crop classes as the first corn field but a general table, so its stock is
    // saved under its own key and not mixed with the first field's.
    BuildField(
        world, layout, hub,
        Field<CornCropPatch, CornCropInteraction>(kCornField2, "CornField2", "CornCropSecond",
                                                  "CornPatch.json", StackType::general, ItemType::corn),
        A::cornArea2);
    BuildPlayerCropTools(world, hub);
}
