#include "animals/AnimalsScene.h"

#include <memory>
#include <string>

#include "core/AnimalDetailsManager.h"
#include "animals/ChickenAreaController.h"
#include "animals/CropPicker.h"
#include "animals/FeedingArea.h"
#include "animals/FeedingManager.h"
#include "animals/GridAnimalConnector.h"
#include "animals/HerdPensScene.h"
#include "animals/HuntingScene.h"
#include "animals/MachinesScene.h"
#include "animals/MilkingAreaController.h"
#include "animals/MilkingScene.h"
#include "animals/ProcessAreaController.h"
#include "animals/ShearingScene.h"
#include "animals/AutoHerdBehavior.h"
#include "animals/door.h"
#include "animals/herdTracker.h"
#include "core/GameManager.h"
#include "core/OnMouseClickInteraction.h"
#include "core/UnFedIconsLookAt.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ParticleEffect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "farm/StackHandler.h"
#include "farm/stackPicker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

template <class T>
T* Make(engine::World& world, const char* name) {
    return world.CreateGameObject(name)->AddComponent<T>();
}

template <class T>
T* MakeAt(engine::World& world, const FarmLayout& layout, const char* point) {
    T* t = Make<T>(world, point);
    layout.Place(t->gameObject(), point);
    return t;
}

engine::GameObject* Child(engine::World& world, engine::GameObject& parent, const std::string& name,
                          engine::Vector3 at) {
    engine::GameObject* go = world.CreateGameObject(name, &parent.transform());
    go->transform().set_localPosition(at);
    return go;
}

// A trough with its slots in a row along x, wait points in front facing it (-z side).
FeedingArea* MakeTrough(engine::World& world, const FarmLayout& layout, const char* point, int slots,
                        int waits) {
    auto* t = MakeAt<FeedingArea>(world, layout, point);
    engine::GameObject& go = t->gameObject();
    for (int i = 0; i < slots; ++i) {
        engine::GameObject* slot = Child(world, go, "crop", {-1.5f + 0.2f * static_cast<float>(i), 0.4f, 0});
        slot->SetActive(false);
        t->crops.push_back(slot);
    }
    for (int i = 0; i < waits; ++i) {
        engine::GameObject* w =
            Child(world, go, "waitPoint", {-1.2f + 1.2f * static_cast<float>(i), 0, -1.2f});
        t->feedWaitingList.push_back({&w->transform(), false});
    }
    return t;
}

// The fill display over a feed trough: full, the count, or empty. One popup holds the three, so a
// feed offer can hide the display without touching which of them shows.
void FillDisplay(engine::World& world, FeedingArea& t) {
    engine::GameObject* popup = Child(world, t.gameObject(), "FeedPopup", {0, 2, 0});
    t.cropIconMax = Child(world, *popup, "cropIconMax", {});
    t.cropIconNumbers = Child(world, *popup, "cropIconNumbers", {});
    t.cornIcon = Child(world, *popup, "cornIcon", {});
    t.counter = Child(world, *t.cropIconNumbers, "counter", {})->AddComponent<engine::Text>();
}

// A trough of one kind, unlocked with its area; feed troughs take their feed at a drop zone.
FeedingArea* AreaTrough(engine::World& world, const FarmLayout& layout, GameManager& hub, const char* point,
                        AnimalType kind, int slots, ItemType feed) {
    FeedingArea* t = MakeTrough(world, layout, point, slots, 3);
    t->animalType = kind;
    if (slots == 0) {
        hub.feedingManager->wateringAres.push_back(t);
        return t;
    }
    t->feedType = feed;
    FillDisplay(world, *t);
    t->listIndex = static_cast<int>(hub.feedingManager->feedingAreas.size());
    hub.feedingManager->feedingAreas.push_back(t);
    engine::GameObject* drop = Child(world, t->gameObject(), "DropZone", {0, 0, 1.5f});
    auto* zone = drop->AddComponent<engine::BoxCollider>();
    zone->isTrigger = true;
    zone->size = {4, 2, 2};
    auto* picker = drop->AddComponent<CropPicker>();
    picker->pickType = {feed};
    picker->feedArea = t;
    picker->animaltype = kind;
    picker->audioSource = drop->AddComponent<engine::AudioSource>();
    return t;
}

// The output table of a laying area, with the zone where a carrier beside it takes its items.
StackHandler* Table(engine::World& world, GameManager& hub, engine::GameObject& parent, const char* name,
                    StackType kind, ItemType product, engine::Vector3 at) {
    engine::GameObject* go = Child(world, parent, name, at);
    go->SetActive(false);  // fields first, then it wakes
    auto* table = go->AddComponent<StackHandler>();
    table->stackType = kind;
    table->storingType = product;
    for (int c = 0; c < 2; ++c) {
        engine::GameObject* column =
            Child(world, *go, "Column" + std::to_string(c), {static_cast<float>(c) * 0.4f - 0.2f, 0.8f, 0});
        table->stackList.push_back({&column->transform(), {}});
    }
    go->SetActive(true);
    engine::GameObject* zone = Child(world, *go, "TablePicker", {});
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {3, 2, 3};
    box->center = {0, 1, 0};
    auto* picker = zone->AddComponent<stackPicker>();
    picker->stackType = product;
    picker->pickerStack = table;
    hub.stackstoSave.emplace_back(table);
    return table;
}

// Slots along x, the exit behind them; per slot its sign, pop-up with timer text and particles.
void Slots(engine::World& world, ProcessAreaController& area) {
    engine::GameObject& root = area.gameObject();
    for (int i = 0; i < ProcessAreaController::kSlots; ++i) {
        const float x = -2.0f + 2.0f * static_cast<float>(i);
        engine::GameObject* slot = Child(world, root, "Slot" + std::to_string(i), {x, 0, 0});
        area.processPoint[i] = &slot->transform();
        area.HelpersForShaving[i] = Child(world, *slot, "EggStart", {0, 0.4f, 0.6f});
        engine::GameObject* sign = Child(world, *slot, "tapToUpgrade", {0, 2.2f, 0});
        sign->SetActive(false);
        area.tapToUpgrade[i] = sign;
        engine::GameObject* plus = Child(world, *slot, "Plus", {0, 1, 0});
        plus->SetActive(i > 0);
        area.Plus[i] = plus;
        engine::GameObject* popup = Child(world, *slot, "ProcessPopup", {0, 2.6f, 0});
        popup->SetActive(false);
        area.processPopup[i] = popup;
        area.processTimerTxtForSheep[i] = Child(world, *popup, "Timer", {})->AddComponent<engine::Text>();
        engine::GameObject* fx = Child(world, *slot, "BoostParticles", {0, 0.5f, 0});
        fx->AddComponent<engine::ParticleEffect>()->playOnAwake = false;
        fx->SetActive(false);
        area.boostParticles[i] = fx;
    }
    area.exitPoint = &Child(world, root, "Exit", {0, 0, -3})->transform();
}

engine::GameObject* UiChild(engine::World& world, engine::GameObject& parent, const std::string& name) {
    engine::GameObject* go = Child(world, parent, name, {});
    go->AddComponent<engine::RectTransform>();
    return go;
}

engine::Text* Label(engine::World& world, engine::GameObject& parent, const std::string& name) {
    return UiChild(world, parent, name)->AddComponent<engine::Text>();
}

void AddButton(engine::World& world, engine::GameObject& panel, const std::string& name, engine::Ref<ProcessAreaController> area,
               void (ProcessAreaController::*op)()) {
    engine::GameObject* go = UiChild(world, panel, name);
    go->AddComponent<engine::Image>()->spriteId = "button";
    go->AddComponent<engine::Button>()->onClick.AddListener([area, op] {
        if (ProcessAreaController* a = area.get()) (a->*op)();
    });
}

// The world-space panels over a tapped slot: the countdown with its skips, and at the coop the
// egg capacity with its upgrade. Each slot is a tap target that selects it and opens them there.
void SlotPanels(engine::World& world, ProcessAreaController& area, bool capacity) {
    engine::GameObject& root = area.gameObject();
    const engine::Ref<ProcessAreaController> self(&area);
    engine::GameObject* skip = Child(world, root, "SkipTimeCanvas", {0, 3, 0});
    skip->AddComponent<engine::Canvas>();
    skip->AddComponent<engine::RectTransform>();
    area.skipTimeCanvas = skip;
    area.processTimerTxt = Label(world, *skip, "Timer");
    AddButton(world, *skip, "GemButton", self, &ProcessAreaController::skipTimeWithGem);
    AddButton(world, *skip, "AdButton", self, &ProcessAreaController::WatchAdMilker);
    // Closing puts the panels away with the window.
    engine::GameObject* close = UiChild(world, *skip, "CloseButton");
    close->AddComponent<engine::Image>()->spriteId = "button";
    close->AddComponent<engine::Button>()->onClick.AddListener([self] {
        ProcessAreaController* a = self.get();
        if (!a) return;
        a->CloseupdateChickenUi();
        if (a->skipTimeCanvas) a->skipTimeCanvas->SetActive(false);
        if (a->EggsUpgradeCanvas) a->EggsUpgradeCanvas->SetActive(false);
    });
    skip->SetActive(false);
    if (capacity) {
        engine::GameObject* eggs = Child(world, root, "EggsUpgradeCanvas", {0, 3, 0});
        eggs->AddComponent<engine::Canvas>();
        eggs->AddComponent<engine::RectTransform>();
        area.EggsUpgradeCanvas = eggs;
        area.text1 = Label(world, *eggs, "text1");
        area.arrow = UiChild(world, *eggs, "arrow");
        area.text2 = Label(world, *eggs, "text2");
        area.done = UiChild(world, *eggs, "done");
        area.done->SetActive(false);
        area.notDone = UiChild(world, *eggs, "notDone");
        area.eggImage = UiChild(world, *eggs, "eggImage");
        area.upgradeEggsCoins = Label(world, *eggs, "upgradeEggsCoins");
        AddButton(world, *eggs, "UpgradeButton", self, &ProcessAreaController::upgradeChicken);
        eggs->SetActive(false);
    }
    // Slots are sold as coop upgrades; these prices stay for a binding that sells them here.
    area.coopPrice = {0, 1500, 3000};
    for (int i = 0; i < ProcessAreaController::kSlots; ++i) {
        engine::Transform* slot = area.processPoint[i].get();
        engine::GameObject* target = Child(world, slot->gameObject(), "TapTarget", {0, 0.5f, 0});
        auto* box = target->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {1.6f, 1, 1.6f};
        auto* tap = target->AddComponent<OnMouseClickInteraction>();
        tap->CheckCondition = true;  // only from the bare HUD
        tap->eventParameter = i;
        const engine::Ref<engine::Transform> place(slot);
        tap->onTapCallV.Add(&area, [self, place](int index) {
            ProcessAreaController* a = self.get();
            if (!a) return;
            a->coopNumber(index);
            a->PositionCanvasForChickenUpgrade(place.get());
            a->OpenupdateChickenUi();
            if (a->skipTimeCanvas) a->skipTimeCanvas->SetActive(true);
            if (a->EggsUpgradeCanvas) a->EggsUpgradeCanvas->SetActive(true);
        });
    }
}

// The pen box of an area's placed birds, beside its buy zone (world x and z).
struct Box {
    float xNeg, xPos, zNeg, zPos;
};
Box PenBox(const FarmLayout& layout, const char* area) {
    const engine::Vector3 c = layout.Get(area).position + engine::Vector3{0, 0, 5};
    return {c.x - 3, c.x + 3, c.z - 2, c.z + 2};
}

void BuildLayingAreas(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    // Save indices are list positions: bird troughs come after the camels'.
    AreaTrough(world, layout, hub, "ChickenCornTrough", AnimalType::chicken, 16, ItemType::corn);
    AreaTrough(world, layout, hub, "ChickenWaterTrough", AnimalType::chicken, 0, ItemType::corn);
    AreaTrough(world, layout, hub, "OstrichCabageTrough", AnimalType::ostrich, 8, ItemType::cabage);
    AreaTrough(world, layout, hub, "OstrichWaterTrough", AnimalType::ostrich, 0, ItemType::corn);

    // The yard lies in the first chicken area's pen; its eggs keep clear of the troughs.
    auto* yard = MakeAt<ChickenAreaController>(world, layout, "ChickenArea");
    hub.newChickenController = yard;
    const Box pen = PenBox(layout, "Area_chickenArea1");
    yard->areaXNegative = pen.xNeg;
    yard->areaXpositive = pen.xPos;
    yard->areaZNegative = pen.zNeg;
    yard->areaZpositve = pen.zPos;
    yard->chickenMaterial = std::make_shared<engine::Material>();
    engine::GameObject* marker = world.CreateGameObject("randomPoints", &yard->transform());
    yard->randomPoints = &marker->transform();

    // The chicken coop serves the second chicken area and runs from the start; the nests are
    // started once an ostrich area is owned. The wool shed comes with the shearing area.
    const std::pair<AnimalType, const char*> processes[] = {{AnimalType::chicken, "ChickenEggProcessArea"},
                                                            {AnimalType::sheep, "WoolProcessArea"},
                                                            {AnimalType::ostrich, "OstrichEggProcessArea"}};
    for (const auto& [kind, point] : processes) {
        auto* area = MakeAt<ProcessAreaController>(world, layout, point);
        area->animalType = kind;
        hub.AreaProcessors.push_back(area);
        if (kind == AnimalType::chicken) {
            area->productType = ItemType::egg;
            area->isUnlocked = {true, true, true};
            Slots(world, *area);
            area->EggTrayPoint = &Child(world, area->gameObject(), "EggTrayPoint", {0, 0.5f, 2})->transform();
            for (int k = 0; k < 3; ++k) {
                engine::GameObject* egg =
                    Child(world, area->gameObject(), "LooseEgg" + std::to_string(k), {-0.3f + 0.3f * static_cast<float>(k), 0.5f, 2});
                egg->SetActive(false);
                area->eggs.push_back(egg);
            }
            area->productStack = Table(world, hub, area->gameObject(), "chickenEggs", StackType::chickenEggs, ItemType::egg, {3, 0, 2});
            SlotPanels(world, *area, true);
        } else if (kind == AnimalType::ostrich) {
            hub.ostrichAreaController = area;
            area->productType = ItemType::ostrichegg;
            area->ostrichMaterial = std::make_shared<engine::Material>();
            Slots(world, *area);
            // The nests stand in the first ostrich pen: the table at its side, clear of the troughs.
            area->productStack = Table(world, hub, area->gameObject(), "OstrichEggs", StackType::OstrichEggs,
                                      ItemType::ostrichegg, {-3.5f, 0, 0});
            SlotPanels(world, *area, false);
            area->gameObject().SetActive(false);
        } else {
            area->gameObject().SetActive(false);
        }
    }
    for (const char* obstacle : {"ChickenCornTrough", "ChickenWaterTrough", "ChickenEggProcessArea"})
        if (engine::GameObject* go = world.FindPath(obstacle)) yard->existingTransforms.push_back(go);
}

// The troughs of the herd pens bought later, each hidden and locked until an area of its kind is
// owned; appended after every earlier trough, so that the save indices of the older ones never move.
void BuildHerdTroughs(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    // Built even when the layout lacks a point (at the origin, with the layout's error): a skipped
    // trough would shift the save index of every later one.
    for (const HerdTroughSpec& t : HerdTroughs()) {
        AreaTrough(world, layout, hub, t.point, t.kind, t.slots, t.feed)->gameObject().SetActive(false);
    }
}

}  // namespace

AutoHerdBehavior* AddLayingBird(engine::World& world, engine::GameObject& go, AnimalType type, GameManager& hub) {
    auto* agent = go.AddComponent<engine::NavMeshAgent>();
    agent->stoppingDistance = 0.1f;
    auto* volume = go.AddComponent<engine::BoxCollider>();
    volume->isTrigger = true;
    volume->size = {0.6f, 0.8f, 0.8f};
    volume->center = {0, 0.4f, 0};
    std::shared_ptr<engine::Material> look;
    if (type == AnimalType::ostrich) {
        if (ProcessAreaController* nests = hub.ostrichAreaController.get()) look = nests->ostrichMaterial;
    } else if (ChickenAreaController* yard = hub.newChickenController.get()) {
        look = yard->chickenMaterial;
    }
    engine::GameObject* body = Child(world, go, "Body", {});
    auto* skin = body->AddComponent<engine::MeshRenderer>();
    skin->set_sharedMaterial(look);
    DressAnimalModel(world, *body, *skin, type);
    engine::GameObject* icons = Child(world, go, "UnFedIcon", {0, 1.6f, 0});
    icons->SetActive(false);
    icons->AddComponent<UnFedIconsLookAt>();
    auto* icon = icons->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* popup = Child(world, go, "TimerPopUp", {0, 1.8f, 0});
    popup->SetActive(false);
    auto* fill = Child(world, *popup, "Fill", {})->AddComponent<engine::MeshRenderer>();
    fill->set_sharedMaterial(std::make_shared<engine::Material>());
    engine::GameObject* boost = Child(world, go, "BoostParticle", {0, 0.5f, 0});
    boost->SetActive(false);
    auto* bird = go.AddComponent<AutoHerdBehavior>();
    bird->animalType = type;
    bird->agent = agent;
    bird->unFedIcon = icons;
    bird->iconImage = icon;
    icon->spriteId = bird->foodSprite;
    bird->timerPopUp = popup;
    bird->fill = fill;
    bird->boostParticle = boost;
    return bird;
}

void BuildAnimalsScene(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    // The tuning record first: every animal reads it when it starts.
    if (!world.FindObjectOfType<AnimalDetailsManager>(true)) Make<AnimalDetailsManager>(world, "AnimalDetailsManager");
    hub.feedingManager = Make<FeedingManager>(world, "FeedingManager");
    // Save indices are list positions: append new troughs at the end only.
    FeedingArea* corn = MakeTrough(world, layout, "CamelCornTrough", 16, 3);
    corn->animalType = AnimalType::camel;
    corn->feedType = ItemType::corn;
    corn->isLocked = false;
    FillDisplay(world, *corn);
    corn->listIndex = static_cast<int>(hub.feedingManager->feedingAreas.size());
    hub.feedingManager->feedingAreas.push_back(corn);
    engine::GameObject* drop = Child(world, corn->gameObject(), "CornDropZone", {0, 0, 1.5f});
    auto* zone = drop->AddComponent<engine::BoxCollider>();
    zone->isTrigger = true;
    zone->size = {4, 2, 2};
    auto* picker = drop->AddComponent<CropPicker>();
    picker->pickType = {ItemType::corn};
    picker->feedArea = corn;
    picker->animaltype = AnimalType::camel;
    picker->audioSource = drop->AddComponent<engine::AudioSource>();

    FeedingArea* water = MakeTrough(world, layout, "CamelWaterTrough", 0, 3);
    water->animalType = AnimalType::camel;
    water->isLocked = false;
    hub.feedingManager->wateringAres.push_back(water);

    hub.herdManager = Make<herdTracker>(world, "herdTracker");
    BuildHerdPensScene(world, layout, hub);
    BuildHuntingGround(world, layout, hub);  // after the camels: its floor joins the farm's ground

    hub.milkingAreaController = MakeAt<MilkingAreaController>(world, layout, "MilkingArea");
    engine::GameObject* entry =
        world.CreateGameObject("MilkAreaEntry", &hub.milkingAreaController->transform());
    hub.milkingAreaController->milkAreaEntry = &entry->transform();
    BuildMilkingScene(world, layout, hub, *hub.milkingAreaController);
    BuildShearingScene(world, layout, hub);
    BuildMachinesScene(world, layout, hub);

    BuildLayingAreas(world, layout, hub);
    // Save indices are list positions: the sheep's troughs come after the birds',
    // then those of the herd pens bought later.
    AreaTrough(world, layout, hub, "SheepWheatTrough", AnimalType::sheep, 16, ItemType::wheat);
    AreaTrough(world, layout, hub, "SheepWaterTrough", AnimalType::sheep, 0, ItemType::wheat);
    BuildHerdTroughs(world, layout, hub);
}
