#include "animals/AnimalsScene.h"

#include <string>

#include "core/AnimalDetailsManager.h"
#include "animals/CamelsScene.h"
#include "animals/ChickenAreaController.h"
#include "animals/CropPicker.h"
#include "animals/FeedingArea.h"
#include "animals/FeedingManager.h"
#include "animals/GridAnimalConnector.h"
#include "animals/HuntingScene.h"
#include "animals/MilkingAreaController.h"
#include "animals/MilkingScene.h"
#include "animals/ProcessAreaController.h"
#include "animals/SheepAreaController.h"
#include "animals/door.h"
#include "animals/herdTracker.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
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

engine::GameObject* Child(engine::World& world, engine::GameObject& parent, const char* name,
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

}  // namespace

void BuildAnimalsScene(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    // The tuning record first: every animal reads it when it starts.
    if (!world.FindObjectOfType<AnimalDetailsManager>(true)) Make<AnimalDetailsManager>(world, "AnimalDetailsManager");
    hub.feedingManager = Make<FeedingManager>(world, "FeedingManager");
    // Save indices are list positions: append new troughs at the end only.
    FeedingArea* corn = MakeTrough(world, layout, "CamelCornTrough", 16, 3);
    corn->animalType = AnimalType::camel;
    corn->feedType = ItemType::corn;
    corn->isLocked = false;
    corn->cropIconMax = Child(world, corn->gameObject(), "cropIconMax", {0, 2, 0});
    corn->cropIconNumbers = Child(world, corn->gameObject(), "cropIconNumbers", {0, 2, 0});
    corn->cornIcon = Child(world, corn->gameObject(), "cornIcon", {0, 2, 0});
    corn->counter = Child(world, *corn->cropIconNumbers, "counter", {})->AddComponent<engine::Text>();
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
    // The tutorial pen and the first camel pen, each with its roaming grid and a gate whose
    // leaves swing either way.
    for (const char* pen : {"tutorialGrid", "CamelArea1Grid"}) {
        // Placed first: the connector builds its grid from its position and scale when added.
        engine::GameObject* penObject = world.CreateGameObject(pen);
        layout.Place(*penObject, pen);
        penObject->AddComponent<GridAnimalConnector>();
        const std::string gatePoint = std::string(pen) + "Gate";
        auto* gate = MakeAt<door>(world, layout, gatePoint.c_str());
        auto* zone = gate->gameObject().AddComponent<engine::BoxCollider>();
        zone->isTrigger = true;
        zone->size = {3, 2, 2};
        gate->doorTransformsLeft = {Child(world, gate->gameObject(), "leafLeft", {-0.75f, 0, 0})};
        gate->doorTransformsRight = {Child(world, gate->gameObject(), "leafRight", {0.75f, 0, 0})};
    }
    BuildCamelsScene(world, layout, hub);
    BuildHuntingGround(world, layout, hub);  // after the camels: its floor joins the farm's ground

    hub.newChickenController = MakeAt<ChickenAreaController>(world, layout, "ChickenArea");
    hub.milkingAreaController = MakeAt<MilkingAreaController>(world, layout, "MilkingArea");
    engine::GameObject* entry =
        world.CreateGameObject("MilkAreaEntry", &hub.milkingAreaController->transform());
    hub.milkingAreaController->milkAreaEntry = &entry->transform();
    BuildMilkingScene(world, layout, hub, *hub.milkingAreaController);
    hub.SheeringAreaController = MakeAt<SheepAreaController>(world, layout, "SheepArea");
    engine::GameObject* sheepDrop =
        world.CreateGameObject("DropPoint", &hub.SheeringAreaController->transform());
    hub.SheeringAreaController->dropPoint = &sheepDrop->transform();

    // Egg and wool process areas stay hidden until play start finds their kind's area unlocked.
    const std::pair<AnimalType, const char*> processes[] = {{AnimalType::chicken, "ChickenEggProcessArea"},
                                                            {AnimalType::sheep, "WoolProcessArea"},
                                                            {AnimalType::ostrich, "OstrichEggProcessArea"}};
    for (const auto& [kind, point] : processes) {
        auto* area = MakeAt<ProcessAreaController>(world, layout, point);
        area->animalType = kind;
        area->gameObject().SetActive(false);
        hub.AreaProcessors.push_back(area);
        if (kind == AnimalType::ostrich) hub.ostrichAreaController = area;
    }
}
