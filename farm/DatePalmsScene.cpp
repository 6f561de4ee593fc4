/*
 * Assembles the date palms in code: it settles two physics layers, registers the fallen-date
 * prefab, then builds each palm under its area's root and hands the tree to both the hub's
 * dateTrees and the shared booster. The layers come first because the prefab and the shakers are
 * given their numbers. One counter supplies the tree ids across all areas, so the order of the
 * area table matters to saved progress. The vacuum parts go onto the player's rig last and need
 * hub.playerController to be set by then.
 */
#include "farm/DatePalmsScene.h"

#include <cmath>
#include <memory>

#include "core/GameManager.h"
#include "core/mapArea.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "farm/FarmSaves.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/TreeController.h"
#include "farm/TreeShaker.h"
#include "farm/VacumeActivator.h"
#include "farm/VacumeController.h"
#include "farm/isPickableDate.h"
#include "trade/DateTimeBooster.h"

namespace {

constexpr int kBranches = 5;
constexpr int kPalmGemCost = 3;
// Fallen dates do not trip the shakers: a date landing in one must not restart its wind-up.
constexpr int kFallenFruitLayer = 20, kShakerLayer = 21;

// A name that is already defined keeps its existing number; the number passed in serves only a new
// name. Callers must therefore use the returned value, not the constant.
int Layer(int number, const char* name) {
    const int known = engine::LayerMask::NameToLayer(name);
    if (known >= 0) return known;
    engine::LayerMask::DefineLayer(number, name);
    return number;
}

engine::GameObject* Child(engine::World& world, engine::GameObject& parent, const std::string& name,
                          engine::Vector3 local, bool active = true) {
    engine::GameObject* go = world.CreateGameObject(name, &parent.transform());
    go->transform().set_localPosition(local);
    if (!active) go->SetActive(false);
    return go;
}

// The factory can run long after this function has returned, so the layer is captured by value.
// DatesCollector relies on this make-up: it looks for isPickableDate on the root, switches the
// capsule off and shakes child 0, so Visual has to stay the first child.
void RegisterFallenDate(engine::World& world, int layer) {
    world.RegisterPrefab(kFallenDatePrefab, [layer](engine::World& w) {
        engine::GameObject* date = w.CreateGameObject("FallenDate");
        date->layer = layer;
        date->AddComponent<engine::Rigidbody>();
        auto* capsule = date->AddComponent<engine::CapsuleCollider>();
        capsule->radius = 0.08f;
        capsule->height = 0.25f;
        capsule->center = {0, 0.08f, 0};
        date->AddComponent<isPickableDate>();
        engine::GameObject* visual = w.CreateGameObject("Visual", &date->transform());
        visual->AddComponent<engine::MeshRenderer>()->meshId = "date";
        return date;
    });
}

TreeController* BuildPalm(engine::World& world, const FarmLayout& layout, engine::GameObject& root,
                          const std::string& point, int treeID, DateTimeBooster& booster, int shakerLayer) {
    engine::GameObject* palm = world.CreateGameObject("DatePalm" + std::to_string(treeID), &root.transform());
    layout.Place(*palm, point);
    auto* tree = palm->AddComponent<TreeController>();
    tree->treeSaveID = kDatePalmSaveID;
    tree->treeID = treeID;
    tree->gemCost = kPalmGemCost;
    tree->fakeDatePrefab = kFallenDatePrefab;
    tree->booster = &booster;
    tree->dateSprite = "dateIcon";
    tree->clockSprite = "clockIcon";
    auto* sound = palm->AddComponent<engine::AudioSource>();
    sound->clip = "treeShake";
    sound->loop = true;
    tree->treeShakingSound = sound;
    auto* palmAnimator = palm->AddComponent<engine::Animator>(
        engine::AnimatorController::LoadFile((FarmLayout::DataFolder() / "anim" / "DatePalm.json").string()));
    palm->AddComponent<engine::MeshRenderer>()->meshId = "datePalm";

    for (int i = 0; i < kBranches; ++i) {
        // The branches stand evenly on a circle of radius 0.8: with 5 of them the step is 72
        // degrees, so branch 1 sits at about x 0.25, z 0.76.
        const float a = 2 * engine::Mathf::PI * static_cast<float>(i) / kBranches;
        engine::GameObject* branch =
            Child(world, *palm, "Branch" + std::to_string(i), {0.8f * std::cos(a), 4, 0.8f * std::sin(a)});
        auto* renderer = branch->AddComponent<engine::MeshRenderer>();
        renderer->meshId = "dateBranch";
        // Each branch gets a material of its own, so Intensity can be set on one branch without
        // changing the other four.
        auto material = std::make_shared<engine::Material>("DateBranch");
        material->SetFloat(TreeController::Intensity, 1);
        renderer->set_sharedMaterial(material);
        tree->dateRenderers.emplace_back(renderer);
    }
    tree->fruitDropPoints.emplace_back(&Child(world, *palm, "DropPoint0", {0, 0, 1.5f})->transform());
    tree->fruitDropPoints.emplace_back(&Child(world, *palm, "DropPoint1", {0, 0, -1.5f})->transform());

    engine::GameObject* popup = Child(world, *palm, "Popup", {0, 5.5f, 0});
    tree->timerText = Child(world, *popup, "Label", {})->AddComponent<engine::Text>();
    tree->datePopupImage = Child(world, *popup, "Icon", {-0.6f, 0, 0})->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* fruitBar = Child(world, *popup, "FruitBar", {-1.8f, -0.3f, 0});
    fruitBar->AddComponent<engine::SpriteRenderer>()->spriteId = "barFill";
    tree->fillerFruit = &fruitBar->transform();
    // The panel starts hidden and holds the timer bar and both buttons, so switching timeObject
    // shows or hides them together; the label, icon and fruit bar hang directly under the popup
    // and are not affected.
    engine::GameObject* panel = Child(world, *popup, "TimeObject", {0, -0.6f, 0}, false);
    engine::GameObject* timerBar = Child(world, *panel, "TimerBar", {-2, 0, 0});
    timerBar->AddComponent<engine::SpriteRenderer>()->spriteId = "barFill";
    tree->fillerTimer = &timerBar->transform();
    // The button callbacks hold a Ref instead of the raw pointer and test it on each click, so a
    // click after the tree is gone does nothing.
    engine::Ref<TreeController> self(tree);
    Child(world, *panel, "AdButton", {-0.6f, -0.4f, 0})->AddComponent<engine::Button>()->onClick.AddListener([self] {
        if (TreeController* t = self.get()) t->RewardedAd();
    });
    engine::GameObject* gemButton = Child(world, *panel, "GemButton", {0.6f, -0.4f, 0});
    gemButton->AddComponent<engine::Button>()->onClick.AddListener([self] {
        if (TreeController* t = self.get()) t->WithGems();
    });
    tree->gemTxt = Child(world, *gemButton, "GemText", {})->AddComponent<engine::Text>();
    tree->timeObject = panel;

    // The place to stand: it holds the point 1 m in front (+z) where a date helper stops.
    engine::GameObject* shakerObject = Child(world, *palm, "Shaker", {});
    shakerObject->layer = shakerLayer;
    auto* volume = shakerObject->AddComponent<engine::BoxCollider>();
    volume->isTrigger = true;
    // The box reaches 1.2 from the trunk, so the stopping point at z = 1 is inside with 0.2 to
    // spare; a depth below 2 would leave it outside.
    volume->size = {2.4f, 2, 2.4f};
    volume->center = {0, 1, 0};
    auto* shaker = shakerObject->AddComponent<TreeShaker>();
    shaker->treeAnimator = palmAnimator;
    shaker->treeController = tree;
    return tree;
}

void BuildVacuumTool(engine::World& world, GameManager& hub) {
    // Without a player only the tool is skipped, as the palms are already built by then. The
    // pipe's stack is looked up on this same rig, so the StackHandler must be there before this
    // runs.
    PlayerController* player = hub.playerController.get();
    if (!player) {
        engine::Debug::LogError("Date palms: no player to hand the vacuum to");
        return;
    }
    engine::GameObject& rig = player->gameObject();
    rig.AddComponent<VacumeActivator>();
    auto* pipe = rig.AddComponent<VacumeController>();
    pipe->pullPoint = &Child(world, rig, "PipeMouth", {0, 0.6f, 0.7f})->transform();
    pipe->vacum = player->Vaccum;
    pipe->playerStack = player->GetComponent<StackHandler>();
}

}  // namespace

void BuildDatePalms(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    const int fruitLayer = Layer(kFallenFruitLayer, "fallenFruit");
    const int shakerLayer = Layer(kShakerLayer, "treeShaker");
    world.System<engine::Physics>().IgnoreLayerCollision(fruitLayer, shakerLayer);
    RegisterFallenDate(world, fruitLayer);
    auto* booster = world.CreateGameObject("DateTimeBooster")->AddComponent<DateTimeBooster>();
    struct AreaPalms {
        mapArea area;
        const char* name;
        std::vector<const char*> points;
    };
    const AreaPalms areas[] = {{mapArea::datesArea1, "datesArea1", {"datesArea1Palm0", "datesArea1Palm1"}},
                               {mapArea::datesArea2, "datesArea2", {"datesArea2Palm0"}}};
    // Ids follow table order: 1 and 2 go to the palms of datesArea1, 3 to the one in datesArea2. A
    // palm inserted before others would shift their ids and tie them to another palm's saved
    // progress.
    int treeID = 1;
    for (const AreaPalms& a : areas) {
        engine::GameObject* root = world.CreateGameObject(std::string("AreaContent_") + a.name);
        // The root is switched off before its palms exist, so they are assembled under an inactive
        // parent; only a saved status of exactly 1 switches it on here.
        root->SetActive(false);
        for (const char* point : a.points) {
            TreeController* tree = BuildPalm(world, layout, *root, point, treeID++, *booster, shakerLayer);
            hub.dateTrees.emplace_back(tree);
            booster->trees.emplace_back(tree);
        }
        if (FarmSaves::AreaUnlockStatus(a.area) == 1) root->SetActive(true);
    }
    BuildVacuumTool(world, hub);
}
