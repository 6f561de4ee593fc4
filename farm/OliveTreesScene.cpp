/*
 * Assembles the olive groves from code. BuildOliveTrees first settles the two collision layers,
 * the fallen-olive prefab and the shared DateTimeBooster, because BuildTree needs them, then
 * builds each tree under its area's inactive root and shows the root if the area is owned. Inside
 * a tree, RadialSliceFiller reports slice events to TreeShakerOlives, which holds the animator and
 * the TreeControllerOlives; the controller in turn holds the popup, bars, branches and sound made
 * here. These parts are joined by pointers and handlers, so a part has to exist before the line
 * that hands it on.
 */
#include "farm/OliveTreesScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/mapArea.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "farm/FarmSaves.h"
#include "farm/RadialSliceFiller.h"
#include "farm/RadialSliceFillerVisualMesh.h"
#include "farm/TreeControllerOlives.h"
#include "farm/TreeShakerOlives.h"
#include "farm/isPickableOlive.h"
#include "trade/DateTimeBooster.h"

namespace {

// Also the number of slices in the raking ring, so each branch has one slice; changing it changes
// both.
constexpr int kBranches = 4;
constexpr int kOlivesPerBranch = 5;
constexpr int kTreeGemCost = 3;
// One radius for the trigger sphere, the slice ring and the drawn circle, so what the player sees
// matches where raking works.
constexpr float kRingRadius = 2;
// Fallen olives do not touch the raking rings: an olive leaving one must not stop its gate wait.
constexpr int kFallenFruitLayer = 20, kShakerLayer = 21;

// The number is only a wish: a name that is already defined keeps its old layer. If "treeShaker"
// were already on 9, this returns 9 and 21 is not used, so callers must work with the returned
// number and not with the constants.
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

// Registers a factory that runs later, whenever an olive is needed, so the layer is captured by
// value. The tag, body, capsule and marker must stay together on the root object:
// PlayerController::OnTriggerEnter looks for all of them on the object that owns the touched
// collider. Only the mesh sits on a child.
void RegisterFallenOlive(engine::World& world, int layer) {
    world.RegisterPrefab(kFallenOlivePrefab, [layer](engine::World& w) {
        engine::GameObject* olive = w.CreateGameObject("FallenOlive");
        olive->layer = layer;
        olive->tag = "Olive";
        olive->AddComponent<engine::Rigidbody>();
        auto* capsule = olive->AddComponent<engine::CapsuleCollider>();
        capsule->radius = 0.06f;
        capsule->height = 0.18f;
        capsule->center = {0, 0.06f, 0};
        olive->AddComponent<isPickableOlive>();
        engine::GameObject* visual = w.CreateGameObject("Visual", &olive->transform());
        visual->AddComponent<engine::MeshRenderer>()->meshId = "olive";
        return olive;
    });
}

// Expects a root that is still inactive, so that no part of the tree is active in the scene before
// all its references are set. The flip flag chooses the side on which olives land, and treeID
// becomes part of the saved key.
void BuildTree(engine::World& world, const FarmLayout& layout, engine::GameObject& root, const std::string& point,
               int treeID, bool flip, DateTimeBooster& booster, int ringLayer) {
    engine::GameObject* treeObject = world.CreateGameObject("OliveTree" + std::to_string(treeID), &root.transform());
    layout.Place(*treeObject, point);
    auto* tree = treeObject->AddComponent<TreeControllerOlives>();
    tree->treeSaveID = kOliveTreeSaveID;
    tree->treeID = treeID;
    tree->gemCost = kTreeGemCost;
    tree->olivesPerBranch = kOlivesPerBranch;
    // Separate from kOlivesPerBranch although both are 5 now; changing one leaves the other as it
    // is.
    tree->uiUnitsPerBranch = 5;
    tree->flipDirection = flip;
    tree->fakeDatePrefab = kFallenOlivePrefab;
    tree->booster = &booster;
    tree->olivesSprite = "oliveIcon";
    tree->clockSprite = "clockIcon";
    auto* sound = treeObject->AddComponent<engine::AudioSource>();
    sound->clip = "treeRake";
    sound->loop = true;
    tree->treeShakingSound = sound;
    auto* treeAnimator = treeObject->AddComponent<engine::Animator>(
        engine::AnimatorController::LoadFile((FarmLayout::DataFolder() / "anim" / "OliveTree.json").string()));
    treeObject->AddComponent<engine::MeshRenderer>()->meshId = "oliveTree";

    for (int i = 0; i < kBranches; ++i) {
        // Spreads the branches evenly round the trunk: with four, i = 0 gives angle 0 and the
        // offset (0.7, 2.5, 0), i = 1 gives a quarter turn and (0, 2.5, 0.7).
        const float a = 2 * engine::Mathf::PI * static_cast<float>(i) / kBranches;
        engine::GameObject* branch =
            Child(world, *treeObject, "Branch" + std::to_string(i), {0.7f * std::cos(a), 2.5f, 0.7f * std::sin(a)});
        auto* renderer = branch->AddComponent<engine::MeshRenderer>();
        renderer->meshId = "oliveBranch";
        // Each branch gets a material of its own, so its Intensity can change without touching the
        // other branches.
        auto material = std::make_shared<engine::Material>("OliveBranch");
        material->SetFloat(TreeControllerOlives::Intensity, 1);
        renderer->set_sharedMaterial(material);
        tree->olivesRenderers.emplace_back(renderer);
    }
    // In the tree's local space, and it must agree with flipDirection above, which is set from the
    // same flag.
    const float side = flip ? -1.5f : 1.5f;
    tree->dummyTransform = &Child(world, *treeObject, "OliveDummy", {0, 0.3f, side})->transform();

    engine::GameObject* popup = Child(world, *treeObject, "Popup", {0, 4, 0});
    tree->timerText = Child(world, *popup, "Label", {})->AddComponent<engine::Text>();
    tree->olivesPopupImage = Child(world, *popup, "Icon", {-0.6f, 0, 0})->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* fruitBar = Child(world, *popup, "FruitBar", {-1.8f, -0.3f, 0});
    fruitBar->AddComponent<engine::SpriteRenderer>()->spriteId = "barFill";
    tree->fillerFruit = &fruitBar->transform();
    // Starts hidden, but its bar, buttons and text are created and wired now, so showing it later
    // needs no further set-up.
    engine::GameObject* panel = Child(world, *popup, "TimeObject", {0, -0.6f, 0}, false);
    engine::GameObject* timerBar = Child(world, *panel, "TimerBar", {-2, 0, 0});
    timerBar->AddComponent<engine::SpriteRenderer>()->spriteId = "barFill";
    tree->fillerTimer = &timerBar->transform();
    // The button handlers keep this Ref instead of the bare pointer and test it on each click, so
    // a click does nothing once the tree is gone.
    engine::Ref<TreeControllerOlives> self(tree);
    Child(world, *panel, "AdButton", {-0.6f, -0.4f, 0})->AddComponent<engine::Button>()->onClick.AddListener([self] {
        if (TreeControllerOlives* t = self.get()) t->RewardedAd();
    });
    engine::GameObject* gemButton = Child(world, *panel, "GemButton", {0.6f, -0.4f, 0});
    gemButton->AddComponent<engine::Button>()->onClick.AddListener([self] {
        if (TreeControllerOlives* t = self.get()) t->WithGems();
    });
    tree->gemTxt = Child(world, *gemButton, "GemText", {})->AddComponent<engine::Text>();
    tree->timeObject = panel;

    // The ring's circle stands beside the ring object: the ring's visual owns that object's children.
    engine::GameObject* circle = Child(world, *treeObject, "RakingCircle", {0, 0.02f, 0});
    auto* circleSprite = circle->AddComponent<engine::SpriteRenderer>();
    circleSprite->spriteId = "rakingCircle";
    // The sprite is sized by its full width: 2 x 2 = 4 units across for a radius of 2.
    circleSprite->size = engine::Vector2::one() * (2 * kRingRadius);
    tree->filler = circle;

    // The raking ring, at the tree's centre and square to the world: its slices count from world
    // forward. The gate component comes before the ring, which finds it by name when it wakes.
    engine::GameObject* ringObject = Child(world, *treeObject, "RakingRing", {});
    // This is the world rotation, set after parenting, so it cancels any turn the tree got from
    // its layout point.
    ringObject->transform().set_rotation(engine::Quaternion::identity());
    ringObject->layer = ringLayer;
    auto* sphere = ringObject->AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = kRingRadius;
    auto* shaker = ringObject->AddComponent<TreeShakerOlives>();
    shaker->treeAnimator = treeAnimator;
    shaker->treeController = tree;
    auto* ring = ringObject->AddComponent<RadialSliceFiller>();
    ring->radius = kRingRadius;
    ring->slices = kBranches;
    ring->autoResetWhenAllFilled = true;  // the only way the ring opens for the next harvest
    ring->requireSpraying = false;
    ring->circle = circle;
    auto* visual = ringObject->AddComponent<RadialSliceFillerVisualMesh>();
    visual->sliceMaterial = std::make_shared<engine::Material>("RakingSlice");
    // The start event passes its slice number on, while the filled event drops it: OnFilled takes
    // no argument.
    ring->onSliceFillStarted.Add(shaker, [shaker](int slice) { shaker->OnFillStarted(slice); });
    ring->onSliceFilled.Add(shaker, [shaker](int) { shaker->OnFilled(); });
}

}  // namespace

// Call once per scene. Tree ids, root names and layout points are fixed here, and a second call
// would build the same trees again with the same saved keys.
void BuildOliveTrees(engine::World& world, const FarmLayout& layout) {
    const int fruitLayer = Layer(kFallenFruitLayer, "fallenFruit");
    const int ringLayer = Layer(kShakerLayer, "treeShaker");
    world.System<engine::Physics>().IgnoreLayerCollision(fruitLayer, ringLayer);
    RegisterFallenOlive(world, fruitLayer);
    // All trees share one booster; a new one is made only when the world has none.
    DateTimeBooster* booster = world.FindObjectOfType<DateTimeBooster>(true);
    if (!booster) booster = world.CreateGameObject("DateTimeBooster")->AddComponent<DateTimeBooster>();
    struct AreaTrees {
        mapArea area;
        const char* name;
        std::vector<std::pair<const char*, bool>> points;  // layout point, olives land towards -z
    };
    const AreaTrees areas[] = {
        {mapArea::OlivesArea1, "OlivesArea1", {{"OlivesArea1Tree0", false}, {"OlivesArea1Tree1", true}}},
        {mapArea::OlivesArea2, "OlivesArea2", {{"OlivesArea2Tree0", false}, {"OlivesArea2Tree1", true}}}};
    // Runs on across the areas: the first gets trees 1 and 2, the second 3 and 4. Since ids are
    // saved, a tree added to the first area's list would shift the second area's ids; add new
    // trees at the very end.
    int treeID = 1;
    for (const AreaTrees& a : areas) {
        engine::GameObject* root = world.CreateGameObject(std::string("AreaContent_") + a.name);
        // Must come before the trees are built, see BuildTree.
        root->SetActive(false);
        for (const auto& [point, flip] : a.points) BuildTree(world, layout, *root, point, treeID++, flip, *booster, ringLayer);
        // Only a status of exactly 1 shows the area; with any other value the trees exist but stay
        // hidden.
        if (FarmSaves::AreaUnlockStatus(a.area) == 1) root->SetActive(true);
    }
}
