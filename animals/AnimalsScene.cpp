#include "animals/AnimalsScene.h"

#include "animals/AnimalDetailsManager.h"
#include "animals/ChickenAreaController.h"
#include "animals/FeedingManager.h"
#include "animals/HuntingAreaController.h"
#include "animals/MilkingAreaController.h"
#include "animals/ProcessAreaController.h"
#include "core/GameManager.h"
#include "core/HubLinks.h"
#include "engine/GameObject.h"

namespace {

void LinkHub() {
    HubLinks::huntingAreaManualStart = [](GameManager& hub) {
        if (auto* c = hub.huntingAreaController.get()) c->ManualStart();
    };
    HubLinks::feedingManagerManualStart = [](GameManager& hub) {
        if (auto* c = hub.feedingManager.get()) c->manualStart();
    };
    HubLinks::chickenAreaManualStart = [](GameManager& hub) {
        if (auto* c = hub.newChickenController.get()) c->ManualStart();
    };
    HubLinks::milkingAreaManualStart = [](GameManager& hub) {
        if (auto* c = hub.milkingAreaController.get()) c->manualStart();
    };
    HubLinks::processorIsOperatable = [](const engine::Ref<ProcessAreaController>& area) {
        return area && area->isOperatable();
    };
    HubLinks::processorManualStart = [](const engine::Ref<ProcessAreaController>& area) {
        if (area) area->manualStart();
    };
}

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

}  // namespace

void BuildAnimalsScene(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    LinkHub();
    // The tuning record first: every animal reads it when it starts.
    Make<AnimalDetailsManager>(world, "AnimalDetailsManager");
    hub.huntingAreaController = MakeAt<HuntingAreaController>(world, layout, "HuntingArea");
    hub.feedingManager = Make<FeedingManager>(world, "FeedingManager");
    hub.newChickenController = MakeAt<ChickenAreaController>(world, layout, "ChickenArea");
    hub.milkingAreaController = MakeAt<MilkingAreaController>(world, layout, "MilkingArea");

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
