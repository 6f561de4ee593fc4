/*
 * Passes herd animals along two lines and into the stations: the waiting line feeds the milking
 * queue in Update, and dequeueCamel starts a routine for the queue's front animal. Joining a line
 * also adds a record and stamps the close time. enqueueCamel does not test for room, so ask
 * canEnqueue first; that test and Update share enqueueTimeDelay. The lines hold Refs that are
 * tested before use, so an animal that has vanished just drops out.
 */
#include "animals/MilkingAreaController.h"

#include <algorithm>

#include "animals/HerdBehavior.h"
#include "core/GameManager.h"
#include "core/MissingReference.h"
#include "core/PrefManager.h"
#include "core/TimeDifferenceManager.h"
#include "engine/Debug.h"
#include "engine/World.h"
#include "trade/MilkBooster.h"

bool MilkingAreaController::MilkBoosterActive() {
    GameManager* hub = GameManager::instance.get();
    if (MilkBooster* pad = hub ? hub->milkBoosterManager.get() : nullptr) return pad->IsBoosterActive();
    MissingReference("GameManager.milkBoosterManager");
    return false;
}

bool MilkingAreaController::canEnqueue() const {
    return static_cast<int>(herdInQueue.size()) < MaxCamels &&
           enqueueTimeDelay < gameObject().world().timeSinceLevelLoad();
}

bool MilkingAreaController::canEnqueueStaying() const {
    return herdinWaiting.size() < stayingPoints.size();
}

void MilkingAreaController::enqueueCamel(HerdBehavior& herdBehavior) {
    if (AlreadyPresent(herdBehavior)) {
        herdBehavior.SetMilkingBehavior(ReturnIndex(herdBehavior));
        return;
    }
    herdInQueue.emplace_back(&herdBehavior);
    // With 2 points and MaxCamels 2 the first animal gets 2 - 2 - 1 + 1 = 0 and the second gets 1.
    // The size is read after the push, hence the - 1.
    const int place =
        static_cast<int>(waitPointTransform.size()) - MaxCamels - 1 + static_cast<int>(herdInQueue.size());
    herdBehavior.SetMilkingBehavior(place);
    // After the state entry, which resets the speed: the booster doubles it.
    if (MilkBoosterActive()) herdBehavior.BoosterStateChange(true);
    animalStateList.push_back({herdBehavior.animalType, herdBehavior.camelID});
    StampCloseTime();
}

void MilkingAreaController::EnqueueWaiting(HerdBehavior& herdBehavior) {
    if (herdinWaiting.size() >= stayingPoints.size()) return;
    // Before the waiting state, which sets speed 1: the particle stays on.
    if (MilkBoosterActive()) herdBehavior.BoosterStateChange(true);
    herdinWaiting.emplace_back(&herdBehavior);
    animalStateList.push_back({herdBehavior.animalType, herdBehavior.camelID});
    StampCloseTime();
    // All waiting animals are sent to their points again, not just the new one, because Update
    // takes from the front and leaves the others a place behind.
    size_t spot = 0;
    for (const auto& waiting : herdinWaiting) {
        if (HerdBehavior* h = waiting.get()) h->SetWaitingBehavior(stayingPoints[spot].get());
        ++spot;
    }
    if (int* total = TotalOf(herdBehavior.animalType)) ++*total;
}

void MilkingAreaController::dequeueCamel() {
    if (milkerAmount <= 0 || herdInQueue.empty()) return;
    // The lowest limit counts: 3 milkers with only 2 milking points give 2 stations, so the index
    // fits milkingPoint.
    const int stations = std::min({milkerAmount, kMaxStations, static_cast<int>(milkingPoint.size())});
    int station = -1;
    for (int i = 0; i < stations; ++i) {
        if (!ismilking[static_cast<size_t>(i)]) {
            station = i;
            break;
        }
    }
    if (station < 0) return;
    // Copied before the pop, which destroys the element. A vanished animal leaves the queue
    // without starting a milking, so it cannot block those behind it.
    engine::Ref<HerdBehavior> front = herdInQueue.front();
    herdInQueue.pop_front();
    if (HerdBehavior* h = front.get()) {
        h->herdingPoint = milkingPoint[static_cast<size_t>(station)];
        StartRoutine(milkingProcess(front, station));
    }
    updateQueue();
}

void MilkingAreaController::updateQueue() {
    int place = 0;
    for (const auto& queued : herdInQueue) {
        if (HerdBehavior* h = queued.get()) h->milkPointIndex = place;
        ++place;
    }
}

bool MilkingAreaController::AlreadyPresent(const HerdBehavior& herd) const {
    return std::any_of(herdInQueue.begin(), herdInQueue.end(),
                       [&](const engine::Ref<HerdBehavior>& q) { return q && q->camelID == herd.camelID; });
}

int MilkingAreaController::ReturnIndex(const HerdBehavior& herd) const {
    for (size_t i = 0; i < herdInQueue.size(); ++i)
        if (herdInQueue[i] && herdInQueue[i]->camelID == herd.camelID) return static_cast<int>(i);
    // 0 is also the front's place, so a caller that must tell the two apart asks AlreadyPresent
    // first, as enqueueCamel does.
    return 0;
}

void MilkingAreaController::Update() {
    if (herdinWaiting.empty() || !canEnqueue()) return;
    // At scene time 10 the next admission comes after 14. The delay is set even when the animal
    // taken turns out to be gone.
    enqueueTimeDelay = gameObject().world().timeSinceLevelLoad() + kAdmissionPacing;
    engine::Ref<HerdBehavior> next = herdinWaiting.front();
    herdinWaiting.pop_front();
    if (HerdBehavior* h = next.get()) {
        enqueueCamel(*h);
        RemoveRecord(*h);  // the waiting line's record; the queue's new one stays
    }
    if (maxCountOnMilkingArea) maxCountOnMilkingArea->SetActive(false);
}

void MilkingAreaController::StampCloseTime() {
    PrefManager::set_gameCloseTime(TimeDifferenceManager::UtcNow().ToBinaryText());
}

void MilkingAreaController::RemoveRecord(const HerdBehavior& herd) {
    // Erases only the first match, the oldest: when Update calls this, the waiting record lies
    // before the one enqueueCamel has just added.
    auto it = std::find_if(animalStateList.begin(), animalStateList.end(), [&](const MilkingAnimalState& s) {
        return s.animalID == herd.camelID && s.animalType == herd.animalType;
    });
    if (it != animalStateList.end()) animalStateList.erase(it);
}

// Gives the counter itself, so the caller can raise it in place; kinds without one give nullptr,
// which must be tested for.
int* MilkingAreaController::TotalOf(AnimalType type) {
    switch (type) {
        case AnimalType::camel:
            return &totalCamels;
        case AnimalType::camelDH:
            return &totalDhCamels;
        case AnimalType::goat:
            return &totalGoats;
        case AnimalType::cow:
            return &totalCows;
        default:
            return nullptr;
    }
}
