/*
 * Gathers animals that touch the carrier's trigger, keeps them in joining order and gives each a
 * point to follow. Both trigger callbacks lead to PickUp, which refreshes the herd and may then
 * add the animal through HerdAnimal; retrieveHerd takes out the front one and detachCamel empties
 * the list. The methods share herds, where an animal's index decides its follow point, so a
 * removal shifts those behind it and they get their new points at the next UpdateHerds.
 */
#include "farm/playerHerdControl.h"

#include "animals/HerdBehavior.h"
#include "animals/MilkingAreaController.h"
#include "animals/SheepAreaController.h"
#include "core/GameManager.h"
#include "core/MissingReference.h"
#include "core/MissionManager.h"
#include "core/SoundManager.h"
#include "core/mapArea.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "farm/FarmSaves.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "goals/GeneratePaths.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialManager.h"

// A carrier with no PlayerController set can herd at any time.
bool playerHerdControl::canHerd() const {
    const PlayerController* pc = playerController.get();
    return !pc || (!pc->isFarming() && !pc->inCrop);
}

void playerHerdControl::Pulse() const {
    if (SoundManager* s = SoundManager::SM.get()) s->Vibrate();
}

// A bad index is logged and gives null instead of reading past the end. Callers pass the result
// straight to SetHerdingBehavior, so the null travels on to the animal.
engine::Transform* playerHerdControl::Point(size_t index) const {
    if (herdPoints.empty()) {
        engine::Debug::LogError(gameObject().name + ": herd has no follow points");
        return nullptr;
    }
    if (index >= herdPoints.size()) {
        engine::Debug::LogError(gameObject().name + ": no follow point " + std::to_string(index) +
                                "; the scene gives " + std::to_string(herdPoints.size()));
        return nullptr;
    }
    return herdPoints[index].get();
}

// An animal already in the herding state is refused, so touching a follower again does not list it
// twice.
bool playerHerdControl::Joinable(const HerdBehavior& animal) {
    return animal.canHerd() && animal.currentState != HerdState::herding;
}

void playerHerdControl::HerdAnimal(HerdBehavior& animal) {
    if (!Joinable(animal)) return;
    if (isPlayer) Pulse();
    herds.emplace_back(&animal);
    const size_t n = herdPoints.empty() ? 1 : herdPoints.size();
    animal.SetHerdingBehavior(Point((herds.size() - 1) % n), isherder);
    UpdateHerds();
    if (isPlayer) CheckIfCapacityIsFull(false);
}

void playerHerdControl::herdForHerder(HerdBehavior& animal) {
    if (!Joinable(animal)) return;
    herds.emplace_back(&animal);
    // The remainder wraps round when animals outnumber points: with 3 points the fourth animal
    // gets 3 % 3 = 0. With no points n is 1, which avoids a division by zero, and Point(0) logs
    // the lack.
    const size_t n = herdPoints.empty() ? 1 : herdPoints.size();
    animal.SetHerdingBehavior(Point((herds.size() - 1) % n), isherder);
}

void playerHerdControl::UpdateHerds() {
    // An entry whose animal is gone is skipped but keeps its index, so those behind it do not
    // close the gap.
    for (size_t i = 0; i < herds.size(); ++i)
        if (HerdBehavior* animal = herds[i].get()) animal->SetHerdingBehavior(Point(i), isherder);
}

// The front entry is used up even when its animal is gone; the result is then null although others
// may remain, and no task or mission is credited.
HerdBehavior* playerHerdControl::retrieveHerd() {
    if (herds.empty()) return nullptr;
    if (isPlayer) Pulse();
    HerdBehavior* animal = herds.front().get();
    herds.erase(herds.begin());
    if (animal) {
        const AnimalType kind = animal->animalType;
        if (TaskSystemManager* tasks = TaskSystemManager::instance.get())
            tasks->UpdateHerdAnimalTask(kind, 1);
        else
            MissingReference("TaskSystemManager.instance");
        if (MissionManager* missions = MissionManager::instance.get())
            missions->UpdateHerdingMission(kind, 1);
        else
            MissingReference("MissionManager.instance");
    }
    if (isPlayer) CheckIfCapacityIsFull(false);
    return animal;
}

// Unlike a hand-over through retrieveHerd, a release credits no task or mission.
void playerHerdControl::detachCamel() {
    if (herds.empty()) return;
    for (const auto& ref : herds)
        if (HerdBehavior* animal = ref.get()) animal->SetFreeBehavior();
    herds.clear();
    CheckIfCapacityIsFull(false);
}

// With maxHeadCount 4 the popup appears at five animals, the same size at which PickUp stops
// adding. When fake is true only the popup is refreshed and the guide line stays as it was.
void playerHerdControl::CheckIfCapacityIsFull(bool fake) {
    if (PlayerController* pc = playerController.get())
        if (engine::GameObject* popup = pc->fullPopup.get())
            popup->SetActive(static_cast<int>(herds.size()) > maxHeadCount);
    if (!fake) SetLineRenderer(!herds.empty());
}

void playerHerdControl::SetLineRenderer(bool active) {
    if (FarmSaves::TutorialCompleted() != 1) return;
    GameManager* hub = GameManager::instance.get();
    TutorialManager* tutorial = hub ? hub->tutorialManager.get() : nullptr;
    if (!tutorial) {
        MissingReference("GameManager.tutorialManager");
        return;
    }
    if (tutorial->ftueIsPlaying || FarmSaves::AreaUnlockStatus(mapArea::ostrichArea1) == 1) return;
    if (engine::GameObject* line = tutorial->lineRendrer.get())
        line->SetActive(active);
    else
        MissingReference("TutorialManager.lineRendrer");
    if (!active || herds.empty()) return;
    const HerdBehavior* front = herds.front().get();
    // The front animal decides where the line leads, as it is the next to be handed over. Sheep go
    // to the shearing drop point; another kind, or a front entry whose animal is gone, goes to the
    // milking entry.
    engine::Transform* target = nullptr;
    if (front && front->animalType == AnimalType::sheep) {
        SheepAreaController* shearing = hub->SheeringAreaController.get();
        target = shearing ? shearing->dropPoint.get() : nullptr;
    } else {
        MilkingAreaController* milking = hub->milkingAreaController.get();
        target = milking ? milking->milkAreaEntry.get() : nullptr;
    }
    if (!target) return;
    if (GeneratePaths* paths = GeneratePaths::instance.get())
        paths->finalPosition = target->position();
    else
        MissingReference("GeneratePaths.instance");
}

void playerHerdControl::PickUp(engine::Collider& other) {
    // One time serves all touching colliders, and entering sets it too: a contact at 10.0 s holds
    // back stay checks until 10.5 s.
    _perfomanceDelayer = static_cast<float>(gameObject().world().timeSinceLevelLoad()) + kCheckInterval;
    UpdateHerds();
    // HerdAnimal has no size limit of its own, so the limit must be tested before it is called.
    if (isherder || static_cast<int>(herds.size()) > maxHeadCount || !canHerd()) return;
    if (HerdBehavior* animal = other.gameObject().GetComponent<HerdBehavior>()) HerdAnimal(*animal);
}

// Entry ignores the timer, so a new contact is tried at once.
void playerHerdControl::OnTriggerEnter(engine::Collider& other) {
    PickUp(other);
}

void playerHerdControl::OnTriggerStay(engine::Collider& other) {
    if (gameObject().world().timeSinceLevelLoad() < _perfomanceDelayer) return;
    PickUp(other);
}

void playerHerdControl::Update() {
    // A step may hand over or release animals, so walk a copy.
    const auto current = herds;
    for (const auto& ref : current)
        if (HerdBehavior* animal = ref.get()) animal->herdingBehavior.OnUpdate();
}
