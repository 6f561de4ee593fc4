#include "farm/CropFieldsScene.h"

#include <functional>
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
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/CornCropInteraction.h"
#include "farm/CornCropPatch.h"
#include "farm/CropsData.h"
#include "farm/FarmSaves.h"
#include "farm/ParticleTriggerDetection.h"
#include "farm/PlayerController.h"
#include "farm/PlayerCropInteractor.h"
#include "farm/SeedingParticles.h"
#include "farm/Sickle.h"
#include "farm/StackHandler.h"
#include "farm/stackPicker.h"
#include "farm/WheatCropInteraction.h"
#include "farm/WheatCropPatch.h"

namespace {

constexpr int kPatchColumns = 3, kPatchRows = 2;
constexpr float kPatchSpacing = 2;  // world units
constexpr float kVolumeMargin = 3;  // around the patches, so tools come out before the first patch

std::shared_ptr<engine::AnimatorController> Controller(const char* file) {
    return engine::AnimatorController::LoadFile((FarmLayout::DataFolder() / "anim" / file).string());
}

engine::GameObject* Child(engine::World& world, engine::GameObject& parent, const std::string& name,
                          engine::Vector3 local, bool active = true) {
    engine::GameObject* go = world.CreateGameObject(name, &parent.transform());
    go->transform().set_localPosition(local);
    if (!active) go->SetActive(false);
    return go;
}

struct FieldSpec {
    const char* name;       // record name and key prefix
    const char* point;      // layout point
    const char* volumeTag;  // the player's field volume
    const char* patchAnim;
    StackType table;
    ItemType crop;
    std::function<CropPatchBase*(engine::GameObject&)> addPatch;
    std::function<CropBaseInteraction*(engine::GameObject&)> addInteraction;
};

std::shared_ptr<CropsData> Record(const char* name) {
    const std::string n(name);
    auto data = CropsData::Asset(n, n + "Stage", n + "Patches");
    data->autoseededFields = true;
    return data;
}

// The field, built hidden and shown at the end (or left hidden while its area is not owned).
void BuildField(engine::World& world, const FarmLayout& layout, GameManager& hub, const FieldSpec& spec,
                bool shown) {
    engine::GameObject* root = world.CreateGameObject(std::string(spec.name));
    root->SetActive(false);
    layout.Place(*root, spec.point);
    std::shared_ptr<CropsData> data = Record(spec.name);

    engine::GameObject* volume = Child(world, *root, "Volume", {});
    volume->tag = spec.volumeTag;
    auto* box = volume->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {kPatchColumns * kPatchSpacing + 2 * kVolumeMargin, 2,
                 kPatchRows * kPatchSpacing + 2 * kVolumeMargin};
    box->center = {0, 1, 0};

    // The storage table beside the field.
    engine::GameObject* tableObj =
        Child(world, *root, "Table", {kPatchColumns * kPatchSpacing / 2 + kVolumeMargin + 2, 0, 0});
    auto* table = tableObj->AddComponent<StackHandler>();
    table->stackType = spec.table;
    table->storingType = spec.crop;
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
    picker->stackType = spec.crop;
    picker->pickerStack = table;

    const auto patchController = Controller(spec.patchAnim);
    std::vector<engine::Ref<engine::Component>> patchObjects;
    for (int r = 0; r < kPatchRows; ++r)
        for (int c = 0; c < kPatchColumns; ++c) {
            const engine::Vector3 at{(c - (kPatchColumns - 1) / 2.0f) * kPatchSpacing, 0,
                                     (r - (kPatchRows - 1) / 2.0f) * kPatchSpacing};
            engine::GameObject* p = Child(world, *root, "Patch" + std::to_string(r * kPatchColumns + c), at);
            p->layer = engine::LayerMask::MainCropCollider;
            auto* collider = p->AddComponent<engine::BoxCollider>();
            collider->isTrigger = true;
            collider->size = {1.6f, 0.6f, 1.6f};
            collider->center = {0, 0.3f, 0};
            engine::GameObject* model = Child(world, *p, "Crop", {}, false);
            model->AddComponent<engine::MeshRenderer>()->meshId = std::string(spec.name) + "Plant";
            CropPatchBase* patch = spec.addPatch(*p);
            patch->cropModel = model;
            patch->cropAnimator = p->AddComponent<engine::Animator>(patchController);
            auto* sound = p->AddComponent<engine::AudioSource>();
            sound->clip = "cropHarvest";
            patch->harvestAudioSource = sound;
            patch->cropCutEffect = p->AddComponent<engine::ParticleEffect>();
            patch->storageStack = table;
            patch->ScriptableData = data;
            patchObjects.emplace_back(patch);
        }

    engine::GameObject* sprinkler = Child(world, *root, "Sprinkler", {0, 0, 0});
    auto* sprinklerAnim = sprinkler->AddComponent<engine::Animator>(Controller("Sprinkler.json"));

    engine::GameObject* soil = Child(world, *root, "Soil", {});
    auto* soilRenderer = soil->AddComponent<engine::MeshRenderer>();
    soilRenderer->meshId = "soil";
    auto soilMaterial = std::make_shared<engine::Material>("Soil");
    soilMaterial->SetFloat(CropBaseInteraction::Intensity, CropBaseInteraction::DryIntensity);
    soilRenderer->set_sharedMaterial(soilMaterial);

    engine::GameObject* popUp = Child(world, *root, "GrowPopup", {0, 3, 0}, false);
    auto* ring = Child(world, *popUp, "Ring", {})->AddComponent<engine::Image>();
    ring->type = engine::ImageType::Filled;
    auto* text = Child(world, *popUp, "Timer", {})->AddComponent<engine::Text>();

    CropBaseInteraction* field = spec.addInteraction(*root);
    field->waterAnimtor = sprinklerAnim;
    field->patchObjects = patchObjects;
    field->ScriptableData = data;
    field->cropRenderer = soilRenderer;
    field->popUp = popUp;
    field->filler = ring;
    field->timerr = text;

    if (!shown) return;
    root->SetActive(true);
    hub.stackstoSave.emplace_back(table);
}

void BuildPlayerCropTools(engine::World& world, GameManager& hub) {
    PlayerController* controller = hub.playerController.get();
    if (!controller) {
        engine::Debug::LogError("Crop fields: no player to hand the crop tools to");
        return;
    }
    engine::GameObject& player = controller->gameObject();

    auto harvestCollider = [](engine::GameObject& tool) {
        auto* box = tool.AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {1.2f, 1.2f, 1.2f};
        box->center = {0, -0.5f, 0.4f};
        tool.AddComponent<Sickle>();
    };
    engine::GameObject* sickle = controller->harvestingTool.get();
    if (sickle) harvestCollider(*sickle);
    engine::GameObject* cutter = Child(world, player, "Cutter", {0.4f, 1, 0.3f}, false);
    harvestCollider(*cutter);

    auto* seeding = player.AddComponent<SeedingParticles>();
    if (engine::GameObject* sack = controller->seedingSack.get()) {
        engine::GameObject* emitter = Child(world, *sack, "SeedParticles", {});
        emitter->transform().set_localRotation(engine::Quaternion::Euler(90, 0, 0));  // towards the ground
        auto* ps = emitter->AddComponent<engine::ParticleSystem>();
        ps->playOnAwake = false;
        ps->loop = false;
        ps->duration = 0.4f;
        ps->rateOverTime = 30;
        ps->startSpeed = 4;
        ps->startLifetime = 0.6f;
        ps->coneAngle = 15;
        ps->coneRadius = 0.2f;
        ps->collidesWith = 1 << engine::LayerMask::MainCropCollider;
        emitter->AddComponent<ParticleTriggerDetection>()->currentState =
            ParticleTriggerDetection::ColliderType::seed;
        seeding->SeedingParticle.emplace_back(ps);
    }

    auto* crops = player.AddComponent<PlayerCropInteractor>();
    crops->seedSack = controller->seedingSack;
    crops->wateringCan = controller->wateringCan;
    crops->sickle = sickle;
    crops->sword = controller->sword;
    crops->cutter = cutter;
    crops->cornCropData = Record(kCornField1);
    crops->wheatCropData = Record(kWheatField1);
}

}  // namespace

void BuildCropFields(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    // The tuning record the grow times come from, read when the scene is made.
    // One tuning record for the scene, whichever builder makes it first (callbacks are held
    // during the build, so the instance field is not set yet).
    if (!world.FindObjectOfType<AnimalDetailsManager>(true))
        world.CreateGameObject("AnimalDetailsManager")->AddComponent<AnimalDetailsManager>();

    BuildField(
        world, layout, hub,
        {kCornField1, "cornArea1", "CornCollider", "CornPatch.json", StackType::CornCrop, ItemType::corn,
         [](engine::GameObject& g) -> CropPatchBase* { return g.AddComponent<CornCropPatch>(); },
         [](engine::GameObject& g) -> CropBaseInteraction* { return g.AddComponent<CornCropInteraction>(); }},
        true);
    BuildField(world, layout, hub,
               {kWheatField1, "wheatArea1", "WheatCollider", "WheatPatch.json", StackType::WheatCrop,
                ItemType::wheat,
                [](engine::GameObject& g) -> CropPatchBase* { return g.AddComponent<WheatCropPatch>(); },
                [](engine::GameObject& g) -> CropBaseInteraction* {
                    return g.AddComponent<WheatCropInteraction>();
                }},
               FarmSaves::AreaUnlockStatus(mapArea::wheatArea1) == 1);
    BuildPlayerCropTools(world, hub);
}
