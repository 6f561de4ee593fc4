#include "animals/AnimalsScene.h"

#include "animals/ChickenAreaController.h"
#include "animals/FeedingManager.h"
#include "animals/HerdBehavior.h"
#include "animals/HuntBehaviour.h"
#include "animals/HuntingAreaController.h"
#include "animals/MilkingAreaController.h"
#include "animals/ProcessAreaController.h"
#include "animals/SheepAreaController.h"
#include "core/GameManager.h"
#include "core/HubLinks.h"
#include "engine/GameObject.h"
#include "farm/FarmLinks.h"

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

// The farm's herd and sword reach the animals through FarmLinks.
void LinkFarm() {
    auto herd = [](engine::Component& c) -> HerdBehavior* { return dynamic_cast<HerdBehavior*>(&c); };
    auto hunt = [](engine::Component& c) -> HuntBehaviour* { return dynamic_cast<HuntBehaviour*>(&c); };
    FarmLinks::herdCanHerd = [herd](engine::Component& c) {
        HerdBehavior* h = herd(c);
        return h && h->canHerd();
    };
    FarmLinks::herdCurrentState = [herd](engine::Component& c) {
        HerdBehavior* h = herd(c);
        return h ? static_cast<int>(h->currentState) : 0;
    };
    FarmLinks::herdAnimalType = [herd](engine::Component& c) {
        HerdBehavior* h = herd(c);
        return h ? h->animalType : AnimalType::camel;
    };
    FarmLinks::setHerdingBehavior = [herd](engine::Component& c, engine::Transform* point, bool isHerder) {
        if (HerdBehavior* h = herd(c)) h->SetHerdingBehavior(point, isHerder);
    };
    FarmLinks::setFreeBehavior = [herd](engine::Component& c) {
        if (HerdBehavior* h = herd(c)) h->SetFreeBehavior();
    };
    FarmLinks::herdingStep = [herd](engine::Component& c) {
        if (HerdBehavior* h = herd(c)) h->herdingBehavior.OnUpdate();
    };
    FarmLinks::milkAreaEntry = []() -> std::optional<engine::Vector3> {
        GameManager* hub = GameManager::instance.get();
        MilkingAreaController* m = hub ? hub->milkingAreaController.get() : nullptr;
        engine::Transform* t = m ? m->milkAreaEntry.get() : nullptr;
        return t ? std::optional(t->position()) : std::nullopt;
    };
    FarmLinks::sheepDropPoint = []() -> std::optional<engine::Vector3> {
        GameManager* hub = GameManager::instance.get();
        SheepAreaController* s = hub ? hub->SheeringAreaController.get() : nullptr;
        engine::Transform* t = s ? s->dropPoint.get() : nullptr;
        return t ? std::optional(t->position()) : std::nullopt;
    };
    FarmLinks::huntInProcess = [hunt](engine::Component& c) {
        HuntBehaviour* h = hunt(c);
        return h && h->inProcess;
    };
    FarmLinks::setHuntInProcess = [hunt](engine::Component& c, bool on) {
        if (HuntBehaviour* h = hunt(c)) h->inProcess = on;
    };
    FarmLinks::exitHuntBehavior = [hunt](engine::Component& c) {
        if (HuntBehaviour* h = hunt(c)) h->ExitCurrentBehavior();
    };
    FarmLinks::takeDamageAndGiveSteak = [hunt](engine::Component& c) {
        if (HuntBehaviour* h = hunt(c)) h->TakeDamageAndGiveSteak();
    };
    FarmLinks::startWaitForAnimal = [](engine::Component& starter) {
        GameManager* hub = GameManager::instance.get();
        if (HuntingAreaController* area = hub ? hub->huntingAreaController.get() : nullptr)
            starter.StartRoutine(area->waitForAnimal());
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
    LinkFarm();
    hub.huntingAreaController = MakeAt<HuntingAreaController>(world, layout, "HuntingArea");
    hub.feedingManager = Make<FeedingManager>(world, "FeedingManager");
    hub.newChickenController = MakeAt<ChickenAreaController>(world, layout, "ChickenArea");
    hub.milkingAreaController = MakeAt<MilkingAreaController>(world, layout, "MilkingArea");
    engine::GameObject* entry =
        world.CreateGameObject("MilkAreaEntry", &hub.milkingAreaController->transform());
    hub.milkingAreaController->milkAreaEntry = &entry->transform();
    hub.SheeringAreaController = MakeAt<SheepAreaController>(world, layout, "SheepArea");
    engine::GameObject* drop = world.CreateGameObject("DropPoint", &hub.SheeringAreaController->transform());
    hub.SheeringAreaController->dropPoint = &drop->transform();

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
