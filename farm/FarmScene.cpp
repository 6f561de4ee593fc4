/*
 * Builds the farm's objects in code and publishes the main ones through the hub, which later steps
 * and other systems read. Item templates come first because the pools are instantiated from them
 * by name. The joystick precedes the player, whose controller keeps a pointer to it, and the
 * player precedes the HUD step, which reads the player's stack from the hub. Fields, guide path,
 * trees and transfer zones are added last by their own builders.
 */
#include "farm/FarmScene.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/InventoryManager.h"
#include "core/ItemManager.h"
#include "core/PoolManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/input/Joystick.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "farm/CellCropFieldsScene.h"
#include "farm/CropFieldsScene.h"
#include "farm/CropSaver.h"
#include "farm/DatePalmsScene.h"
#include "farm/GuidePathScene.h"
#include "farm/OliveTreesScene.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/TransferZonesScene.h"
#include "farm/gameItem.h"
#include "farm/playerHerdControl.h"
#include "trade/PlayerCustomizations.h"

namespace {

// Indexed by the numeric value of ItemType, so the order must follow the enum. Each name serves as
// the end of the template name, as the object name and as the mesh id; renaming an entry changes
// all three.
const char* const kItemNames[kItemTypeCount] = {
    "milkBottle", "coin",       "wheat",        "corn",       "milkCamelDH", "milkGoat",   "cabage",
    "wool",       "milkCow",    "egg",          "ostrichegg", "coin2",       "chickenEgg", "woolBasket",
    "none",       "waterMelon", "date",         "cheese",     "singleDate",  "tomato",     "steak",
    "olives",     "olivesOil",  "tomatoKethup", "wheatFloor"};

// The item kinds that arc into a stack while spinning.
bool Flips(ItemType t) {
    return t == ItemType::coin || t == ItemType::coin2;
}

// Position is relative to the parent. With active set to false the object still exists and can be
// referenced, but stays hidden until something switches it on.
engine::GameObject* Child(engine::World& world, engine::GameObject& parent, const char* name,
                          engine::Vector3 local, bool active = true) {
    engine::GameObject* go = world.CreateGameObject(name, &parent.transform());
    go->transform().set_localPosition(local);
    if (!active) go->SetActive(false);
    return go;
}

// The largest carrying value of the authored player-upgrade tables (every variant).
int LargestStacking() {
    const auto file = FarmLayout::DataFolder() / "titledata" / "PlayerUpgradesV1.json";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // Parsing is told not to throw: a missing, empty or broken file gives a value that is not an
    // object, the loop is skipped, and the fallback below applies.
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    int largest = 0;
    if (doc.is_object())
        for (const auto& [name, rows] : doc.items()) {
            if (!rows.is_array()) continue;
            // Rows without a numeric stacking value are passed over. Values of 4, 9 and 6 spread
            // over several tables give 9.
            for (const auto& row : rows)
                if (row.is_object() && row.contains("stacking") && row["stacking"].is_number())
                    largest = std::max(largest, row["stacking"].get<int>());
        }
    if (largest <= 0) {
        engine::Debug::LogError("Farm scene: no carrying values in " + file.string() +
                                "; the player gets 3 crates");
        largest = 3;
    }
    return largest;
}

std::shared_ptr<engine::AnimatorController> PlayerAnimator() {
    return engine::AnimatorController::LoadFile((FarmLayout::DataFolder() / "anim" / "Player.json").string());
}

// The three playable characters on the player, each with its model, animator, outfit and anchors,
// and their cut-scene doubles. The hands hold the crate rig where the player's back carries it,
// so changing the character does not move the stack.
void DressPlayer(engine::World& world, engine::GameObject& player, engine::GameObject& rig) {
    auto* looks = player.AddComponent<PlayerCustomizations>();
    engine::GameObject* doubles = world.CreateGameObject("CutSceneCharacters");
    doubles->SetActive(false);
    // The members are references into the PlayerCustomizations component, so assigning to c.model
    // or c.hand below fills that component's fields directly.
    struct Character {
        const char* name;
        engine::Ref<engine::GameObject>& model;
        engine::Ref<engine::GameObject>& cutScene;
        engine::Ref<engine::Transform>& hand;
        engine::Ref<engine::Transform>& pelvis;
    };
    Character characters[] = {
        {"Hadi", looks->hadiObj, looks->hadiCutScene, looks->hadihand, looks->hadiPelvis},
        {"Hind", looks->hindObj, looks->hindCutScene, looks->hindhand, looks->hindPelvis},
        {"Amir", looks->amirObj, looks->amirCutScene, looks->amirhand, looks->amirPelvis},
    };
    // Adds three texture names and starts the material on the first: "hadiCloth" gives
    // hadiCloth_skin0 to hadiCloth_skin2, with hadiCloth_skin0 set. The list must be empty on
    // entry, or front() would be an older name.
    auto outfit = [](const std::string& name, std::vector<std::string>& textures) {
        for (int i = 0; i < 3; ++i) textures.push_back(name + "_skin" + std::to_string(i));
        auto material = std::make_shared<engine::Material>(name);
        material->SetTexture("_MainTex", textures.front());
        return material;
    };
    looks->hadiClothMat = outfit("hadiCloth", looks->haditex);
    looks->hindClothMat = outfit("hindCloth", looks->hindTex);
    looks->amirClothMat = outfit("amirCloth", looks->amirClothTex);
    looks->amirSkinMat = outfit("amirBody", looks->amirSkinTex);
    // Same order as the characters array, since the loop below uses one index for both.
    const std::shared_ptr<engine::Material> clothes[] = {looks->hadiClothMat, looks->hindClothMat,
                                                         looks->amirClothMat};
    for (size_t i = 0; i < 3; ++i) {
        Character& c = characters[i];
        // Only the first character starts visible. The model sits at the player's origin, which
        // the hand position below relies on.
        engine::GameObject* model = Child(world, player, c.name, {}, i == 0);
        auto* body = model->AddComponent<engine::MeshRenderer>();
        body->meshId = std::string("player_") + c.name;
        // The third character has a second material for the body, placed after the clothes; the
        // other two have clothes only.
        body->set_sharedMaterials(i == 2 ? std::vector{clothes[i], looks->amirSkinMat}
                                         : std::vector{clothes[i]});
        auto* animator = model->AddComponent<engine::Animator>(PlayerAnimator());
        // The clips' events are meant for the player's own components.
        for (const char* event : {"HammerStrike", "HideHammer", "PlaySeedingParticle"}) {
            // The callback holds a Ref and tests it on each event, so an event that fires after
            // the player is gone does nothing.
            engine::Ref<engine::GameObject> owner(&player);
            animator->RegisterMethod(event, [owner, name = std::string(event)] {
                engine::GameObject* p = owner.get();
                if (!p) return;
                // Components are searched when the event fires, not now, because the controller is
                // added to the player before this runs but others may follow. If several have the
                // method, each is called.
                for (const auto& component : p->components())
                    if (component->HasMethod(name)) component->CallMethod(name);
            });
        }
        c.model = model;
        // The rig's local position is relative to the player and the model has no offset, so the
        // hand lands exactly on the rig. Moving the rig after this call would break the match.
        c.hand = &Child(world, *model, "Hand", rig.transform().localPosition())->transform();
        c.pelvis = &Child(world, *model, "Pelvis", {0, 0.9f, 0})->transform();
        engine::GameObject* cutScene = world.CreateGameObject(std::string(c.name) + "CutScene", &doubles->transform());
        cutScene->AddComponent<engine::MeshRenderer>()->meshId = body->meshId;
        // The parent object is off, so even the first double stays unseen until the parent is
        // switched on.
        cutScene->SetActive(i == 0);
        c.cutScene = cutScene;
    }
    looks->itemContainer = &rig.transform();
}

// The order matters inside as well: the rig must exist before DressPlayer copies its position, and
// DressPlayer must run before the controller can be given the first character's animator.
void BuildPlayer(engine::World& world, const FarmLayout& layout, GameManager& hub, engine::Joystick& stick) {
    engine::GameObject* player = world.CreateGameObject("Player");
    layout.Place(*player, "playerStart");
    player->tag = "Player";
    auto* body = player->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    // With no gravity, a locked height and locked rotation, physics can only push the body
    // sideways; collisions can't tip it over or lift it.
    body->constraints =
        engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotation;
    // The centre is half the height (0.9 of 1.8), so the capsule's lower end rests at the player's
    // origin.
    auto* solid = player->AddComponent<engine::CapsuleCollider>();
    solid->radius = 0.4f;
    solid->height = 1.8f;
    solid->center = {0, 0.9f, 0};
    // A second collider that only reports overlaps. Its radius of 0.8 is twice the capsule's, so
    // it touches things that the solid body has not reached.
    auto* volume = player->AddComponent<engine::SphereCollider>();
    volume->isTrigger = true;
    volume->radius = 0.8f;
    volume->center = {0, 0.5f, 0};
    auto* herd = player->AddComponent<playerHerdControl>();

    // The crate rig on the back: two columns, one crate per row of two items.
    engine::GameObject* rig = Child(world, *player, "CrateRig", {0, 1.0f, -0.45f});
    auto* stack = player->AddComponent<StackHandler>();
    stack->isPlayer = true;
    stack->stackType = StackType::general;
    stack->storingType = ItemType::none;
    // Columns stand 0.2 to each side of the rig's middle and start empty.
    for (int c = 0; c < 2; ++c) {
        engine::GameObject* column =
            Child(world, *rig, c == 0 ? "Column0" : "Column1", {c == 0 ? -0.2f : 0.2f, 0, 0});
        stack->stackList.push_back({&column->transform(), {}});
    }
    // Two columns of the largest carrying value, divided by two items per crate: a value of 9
    // gives 18 items and 9 crates. Crates are made for the biggest upgrade at once, so later
    // upgrades need no new ones.
    const int crateCount = (2 * LargestStacking()) / 2;
    auto* controller = player->AddComponent<PlayerController>();
    for (int i = 0; i < crateCount; ++i) {
        // Crates are stacked 0.4 apart from the bottom up (0, 0.4, 0.8 and so on) and start
        // hidden.
        engine::GameObject* crate = Child(world, *rig, "Crate", {0, 0.4f * static_cast<float>(i), 0}, false);
        crate->AddComponent<engine::MeshRenderer>()->meshId = "crate";
        // The stack and the controller hold the same crates in the same order, so an index means
        // the same crate in both.
        stack->crates.push_back(crate);
        controller->crates.push_back(crate);
    }
    stack->herdControl = herd;

    controller->swayTransform = &rig->transform();
    controller->herdController = herd;
    controller->joystick = &stick;
    DressPlayer(world, *player, *rig);
    // Points at the character that starts visible.
    if (PlayerCustomizations* looks = player->GetComponent<PlayerCustomizations>())
        if (engine::GameObject* hadi = looks->hadiObj.get())
            controller->targetAnim = hadi->GetComponent<engine::Animator>();
    // Tools are built hidden and held by reference; the HUD callbacks switch the watering can,
    // harvesting tool and sack on and off.
    controller->rakingTool = Child(world, *player, "Rake", {0.4f, 1, 0.3f}, false);
    controller->Vaccum = Child(world, *player, "Vacuum", {0.4f, 1, 0.3f}, false);
    controller->wateringCan = Child(world, *player, "WateringCan", {0.4f, 1, 0.3f}, false);
    controller->harvestingTool = Child(world, *player, "HarvestingTool", {0.4f, 1, 0.3f}, false);
    controller->seedingSack = Child(world, *player, "SeedingSack", {0.4f, 1, 0.3f}, false);
    controller->sword = Child(world, *player, "Sword", {0.4f, 1, 0.3f}, false);
    controller->hammer = Child(world, *player, "Hammer", {0.4f, 1, 0.3f}, false);
    controller->fullPopup = Child(world, *player, "FullPopup", {0, 2.4f, 0}, false);
    // Created at the top level and not under the player, so it does not move with it.
    engine::GameObject* timer = world.CreateGameObject("TaskTimer");
    timer->SetActive(false);
    controller->taskTimerObj = timer;

    // Published once the rig is complete, so a reader of the hub never gets a half-built player
    // from here.
    hub.playerController = controller;
    hub.playerStackController = stack;
    hub.playerHerdController = herd;
}

// Hands the stick back through out, while the hub receives the game objects and not the component.
void BuildJoystick(engine::World& world, GameManager& hub, engine::Joystick*& out) {
    engine::GameObject* stick = world.CreateGameObject("JoyStick");
    engine::GameObject* background = world.CreateGameObject("JoystickBackground");
    background->SetActive(false);
    out = stick->AddComponent<engine::Joystick>();
    out->background = background;
    hub.joyStick = stick;
    hub.joystickBackground = background;
}

// The HUD's stack panel shows the player's stack.
void ShowStackOnHud(engine::World& world, GameManager& hub) {
    using Assets::Brimvale::Scripts::UI::GameWindow;
    if (GameWindow* hud = world.FindObjectOfType<GameWindow>(true))
        hud->stackHandler = hub.playerStackController;
}

// RegisterItemTemplates must have run for this world, since objects are instantiated by template
// name. The loop runs over the whole enum, so the kind none also gets a keeper entry and a pool.
void BuildPools(engine::World& world, GameManager& hub) {
    auto* items = world.CreateGameObject("ItemManager")->AddComponent<ItemManager>();
    auto* pools = world.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
    world.CreateGameObject("InventoryManager")->AddComponent<InventoryManager>();
    engine::GameObject* pooled = world.CreateGameObject("PooledItems");
    for (int i = 0; i < kItemTypeCount; ++i) {
        const auto type = static_cast<ItemType>(i);
        items->itemKeeper->items.push_back({type, ItemTemplatePrefab(type)});
        PoolManager::ItemPools pool{type, {}};
        for (int n = 0; n < kPooledItemsPerKind; ++n) {
            engine::GameObject* go = world.Instantiate(ItemTemplatePrefab(type), &pooled->transform());
            // A failed instantiation is skipped, so a pool can hold fewer objects than
            // kPooledItemsPerKind but never a null one.
            if (!go) continue;
            go->SetActive(false);  // pooled objects are authored hidden: hidden means free
            pool.gameItemList.push_back(go);
        }
        pools->itemPools.push_back(std::move(pool));
    }
    hub.itemManager = items;
    hub.poolManager = pools;
}

}  // namespace

// Registration and lookup both build the name here, so they can't drift apart. Index 2 gives
// "Item/wheat"; a value outside the table gives "Item/unknown", which is not registered below.
std::string ItemTemplatePrefab(ItemType type) {
    const int i = static_cast<int>(type);
    return std::string("Item/") + (i >= 0 && i < kItemTypeCount ? kItemNames[i] : "unknown");
}

void RegisterItemTemplates(engine::World& world) {
    for (int i = 0; i < kItemTypeCount; ++i) {
        const auto type = static_cast<ItemType>(i);
        // The builder is stored and runs later, so type and i are captured by value; references to
        // them would dangle once the loop ends. It builds in the world passed to it, not in the
        // one captured at registration.
        world.RegisterPrefab(ItemTemplatePrefab(type), [type, i](engine::World& w) {
            engine::GameObject* root = w.CreateGameObject(kItemNames[i]);
            auto* item = root->AddComponent<gameItem>();
            item->itemtype = type;
            item->flip = Flips(type);
            // Coins get a quarter of the height of the other kinds.
            item->itemHeight = Flips(type) ? 0.05f : 0.2f;
            item->sizeInPlayerStack = engine::Vector3::one() * 0.8f;
            item->sizeOnOtherStacks = engine::Vector3::one();
            if (type == ItemType::chickenEgg || type == ItemType::steak) {
                // Lies on the ground until a carrier touches it.
                root->tag = type == ItemType::chickenEgg ? "Eggs" : "Steak";
                auto* box = root->AddComponent<engine::BoxCollider>();
                box->isTrigger = true;
                box->size = engine::Vector3::one() * 0.3f;
            }
            if (type == ItemType::tomato) {
                // Collectable from the ground; off until a thrown tomato has landed.
                auto* sphere = root->AddComponent<engine::SphereCollider>();
                sphere->isTrigger = true;
                sphere->radius = 0.2f;
                sphere->set_enabled(false);
            }
            // The mesh sits on a child, so the root carries only the item component and, for some
            // kinds, a trigger.
            engine::GameObject* visual = w.CreateGameObject("Visual", &root->transform());
            visual->AddComponent<engine::MeshRenderer>()->meshId = kItemNames[i];
            return root;
        });
    }
}

void BuildFarmScene(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    // Where the player character stands when the farm begins.
    engine::GameObject* start = world.CreateGameObject("PlayerStartPoint");
    layout.Place(*start, "playerStart");
    // Stored in the hub before the crop fields are built, so their builders can already find it
    // there.
    hub.cropSaver = world.CreateGameObject("CropSaver")->AddComponent<CropSaver>();

    RegisterItemTemplates(world);
    BuildPools(world, hub);
    // Filled by BuildJoystick; it must not be dereferenced before that call.
    engine::Joystick* stick = nullptr;
    BuildJoystick(world, hub, stick);
    BuildPlayer(world, layout, hub, *stick);
    ShowStackOnHud(world, hub);
    BuildCropFields(world, layout, hub);
    BuildCellCropFields(world, layout, hub);
    BuildGuidePath(world, layout, hub);
    BuildDatePalms(world, layout, hub);
    BuildOliveTrees(world, layout);
    BuildTransferZones(world, layout, hub);
}
