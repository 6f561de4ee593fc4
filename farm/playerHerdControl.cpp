#include "farm/playerHerdControl.h"

#include "core/SoundManager.h"
#include "core/mapArea.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "farm/FarmLinks.h"
#include "farm/FarmSaves.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"

namespace {
constexpr int kHerding = 1;
}

bool playerHerdControl::canHerd() const {
    const PlayerController* pc = playerController.get();
    return !pc || (!pc->isFarming() && !pc->inCrop);
}

void playerHerdControl::Pulse() const {
    if (SoundManager* s = SoundManager::SM.get()) s->Vibrate();
}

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

bool playerHerdControl::Joinable(engine::Component& animal) const {
    return FarmLinks::HerdCanHerd(animal) && FarmLinks::HerdCurrentState(animal) != kHerding;
}

void playerHerdControl::HerdAnimal(engine::Component& animal) {
    if (!Joinable(animal)) return;
    if (isPlayer) Pulse();
    herds.emplace_back(&animal);
    const size_t n = herdPoints.empty() ? 1 : herdPoints.size();
    FarmLinks::SetHerdingBehavior(animal, Point((herds.size() - 1) % n), isherder);
    UpdateHerds();
    if (isPlayer) CheckIfCapacityIsFull(false);
}

void playerHerdControl::herdForHerder(engine::Component& animal) {
    if (!Joinable(animal)) return;
    herds.emplace_back(&animal);
    const size_t n = herdPoints.empty() ? 1 : herdPoints.size();
    FarmLinks::SetHerdingBehavior(animal, Point((herds.size() - 1) % n), isherder);
}

void playerHerdControl::UpdateHerds() {
    for (size_t i = 0; i < herds.size(); ++i)
        if (engine::Component* animal = herds[i].get())
            FarmLinks::SetHerdingBehavior(*animal, Point(i), isherder);
}

engine::Component* playerHerdControl::retrieveHerd() {
    if (herds.empty()) return nullptr;
    if (isPlayer) Pulse();
    engine::Component* animal = herds.front().get();
    herds.erase(herds.begin());
    if (animal) {
        const AnimalType kind = FarmLinks::HerdAnimalType(*animal);
        FarmLinks::UpdateHerdAnimalTask(kind, 1);
        FarmLinks::UpdateHerdingMission(kind, 1);
    }
    if (isPlayer) CheckIfCapacityIsFull(false);
    return animal;
}

void playerHerdControl::detachCamel() {
    if (herds.empty()) return;
    for (const auto& ref : herds)
        if (engine::Component* animal = ref.get()) FarmLinks::SetFreeBehavior(*animal);
    herds.clear();
    CheckIfCapacityIsFull(false);
}

void playerHerdControl::CheckIfCapacityIsFull(bool fake) {
    if (PlayerController* pc = playerController.get())
        if (engine::GameObject* popup = pc->fullPopup.get())
            popup->SetActive(static_cast<int>(herds.size()) > maxHeadCount);
    if (!fake) SetLineRenderer(!herds.empty());
}

void playerHerdControl::SetLineRenderer(bool active) {
    if (FarmSaves::TutorialCompleted() != 1 || FarmLinks::FtueIsPlaying() ||
        FarmSaves::AreaUnlockStatus(mapArea::ostrichArea1) == 1)
        return;
    FarmLinks::SetGuideLineShown(active);
    if (!active || herds.empty()) return;
    engine::Component* front = herds.front().get();
    const bool sheep = front && FarmLinks::HerdAnimalType(*front) == AnimalType::sheep;
    if (auto target = sheep ? FarmLinks::SheepDropPoint() : FarmLinks::MilkAreaEntry())
        FarmLinks::SetGuideTarget(*target);
}

void playerHerdControl::PickUp(engine::Collider& other) {
    _perfomanceDelayer = static_cast<float>(gameObject().world().timeSinceLevelLoad()) + kCheckInterval;
    UpdateHerds();
    if (isherder || static_cast<int>(herds.size()) > maxHeadCount || !canHerd()) return;
    if (engine::Component* animal = other.gameObject().GetComponentByTypeName("HerdBehavior"))
        HerdAnimal(*animal);
}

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
        if (engine::Component* animal = ref.get()) FarmLinks::HerdingStep(*animal);
}
