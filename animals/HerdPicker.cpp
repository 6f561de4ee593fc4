/*
 * Moves animals from a carrier's herd into the work queue or the waiting places of the area this
 * zone belongs to. A trigger call first passes the once-per-step filter, then fills in missing
 * controllers from GameManager, checks the kind of the front animal and asks the area for room.
 * The animal leaves the carrier only after the area has reported a place, so a full area leaves
 * the herd untouched.
 */
#include "animals/HerdPicker.h"

#include <algorithm>

#include "animals/HerdBehavior.h"
#include "animals/MilkingAreaController.h"
#include "animals/SheepAreaController.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "farm/playerHerdControl.h"

namespace {

bool IsMilkKind(AnimalType t) {
    return t == AnimalType::camel || t == AnimalType::camelDH || t == AnimalType::goat ||
           t == AnimalType::cow;
}

HerdBehavior* Front(const playerHerdControl& carrier) {
    if (carrier.herds.empty()) return nullptr;
    return carrier.herds.front().get();
}

// Takes the front animal off the carrier; nullptr when it was not the one looked at.
HerdBehavior* Take(playerHerdControl& carrier, HerdBehavior* front) {
    HerdBehavior* taken = carrier.retrieveHerd();
    return taken == front ? front : nullptr;
}

}  // namespace

void HerdPicker::OnTriggerStay(engine::Collider& other) {
    auto* carrier = other.gameObject().GetComponent<playerHerdControl>();
    if (!carrier) return;
    const int64_t step = gameObject().world().fixedStepCount();
    if (step != step_) {
        step_ = step;
        served_.clear();
    }
    if (std::find(served_.begin(), served_.end(), carrier) != served_.end()) return;
    // Listed before the checks below, so a carrier whose front animal is refused is not looked at
    // again in this step either.
    served_.push_back(carrier);
    GameManager* hub = GameManager::instance.get();
    // Looked up at use because GameManager may not exist earlier; a controller that is already set
    // is kept.
    if (!milkingAreaController && hub) milkingAreaController = hub->milkingAreaController;
    if (!sheepAreaController && hub) sheepAreaController = hub->SheeringAreaController;
    if (carrier->herds.empty()) return;
    HerdBehavior* front = Front(*carrier);
    if (!front) return;

    if (!sheepHerdPicker) {
        MilkingAreaController* area = milkingAreaController.get();
        if (!area || !IsMilkKind(front->animalType)) return;
        // The work queue is tried before the waiting places. Only when both refuse is the full
        // sign shown, and the next animal sent to wait hides it again.
        if (area->canEnqueue()) {
            if (HerdBehavior* h = Take(*carrier, front)) area->enqueueCamel(*h);
        } else if (area->canEnqueueStaying()) {
            if (HerdBehavior* h = Take(*carrier, front)) area->EnqueueWaiting(*h);
            if (area->maxCountOnMilkingArea) area->maxCountOnMilkingArea->SetActive(false);
        } else if (area->maxCountOnMilkingArea) {
            area->maxCountOnMilkingArea->SetActive(true);
        }
        return;
    }

    SheepAreaController* area = sheepAreaController.get();
    if (!area || front->animalType != AnimalType::sheep) return;
    if (area->canEnqueue()) {
        if (HerdBehavior* h = Take(*carrier, front)) area->enqueueSheep(*h);
    } else if (area->canEnqueueStaying()) {
        if (HerdBehavior* h = Take(*carrier, front)) area->EnqueueWaiting(*h);
    }
}
