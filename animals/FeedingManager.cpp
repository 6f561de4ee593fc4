/*
 * Lookups scan the trough lists afresh on every call, so locks, fill and occupied places are
 * current, and nothing is cached or reserved. Animals get the first free match through FirstFree,
 * carriers the nearest one with room through Nearest. Saving and loading identify a trough by its
 * position in feedingAreas, which therefore has to stay stable.
 */
#include "animals/FeedingManager.h"

#include "animals/FeedingArea.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "engine/Debug.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"

namespace {

FeedingArea* FirstFree(const std::vector<engine::Ref<FeedingArea>>& list, AnimalType kind) {
    for (const auto& a : list)
        if (a && a->animalType == kind && a->isFree()) return a.get();
    return nullptr;
}

}  // namespace

bool FeedingManager::isFeedingAreaAvailable(AnimalType animaltype) const {
    return getFeedingArea(animaltype) != nullptr;
}
// The result is not reserved: until enListAnimal is called on it, another animal can be given the
// same trough.
FeedingArea* FeedingManager::getFeedingArea(AnimalType animaltype) const {
    return FirstFree(feedingAreas, animaltype);
}
bool FeedingManager::isWateringAreaAvailable(AnimalType animaltype) const {
    return getWateringArea(animaltype) != nullptr;
}
FeedingArea* FeedingManager::getWateringArea(AnimalType animaltype) const {
    return FirstFree(wateringAres, animaltype);
}
// Ignores the lock and the fill, so the result may be a trough that cannot be used yet.
FeedingArea* FeedingManager::getFeedingAreawithAnimalType(AnimalType animaltype) const {
    for (const auto& a : feedingAreas)
        if (a && a->animalType == animaltype) return a.get();
    return nullptr;
}

// Empty here means having room for at least one more unit: an unlocked trough holding 15 of 16
// still counts.
bool FeedingManager::isEmptyFeedingAreaAvailable(ItemType feedType) const {
    for (const auto& a : feedingAreas)
        if (a && a->feedType == feedType && !a->isLocked && a->GetCropWithFreeSpace()) return true;
    return false;
}

template <class Pred>
FeedingArea* FeedingManager::Nearest(Pred pred) const {
    auto* gm = GameManager::instance.get();
    const PlayerController* player = gm ? gm->playerController.get() : nullptr;
    FeedingArea* best = nullptr;
    float bestDistance = 0;
    for (const auto& a : feedingAreas) {
        if (!a || a->isLocked || !a->GetCropWithFreeSpace() || !pred(*a)) continue;
        // With no player every distance is 0, so the first suitable trough in the list wins.
        const float d =
            player ? engine::Vector3::Distance(player->transform().position(), a->transform().position())
                   : 0.0f;
        // The strict comparison keeps the earlier trough on a tie: distances 9, 4 and 4 give the
        // second one.
        if (!best || d < bestDistance) {
            best = a.get();
            bestDistance = d;
        }
    }
    return best;
}

FeedingArea* FeedingManager::getEmptyFeedingArea(AnimalType animaltype) const {
    return Nearest([animaltype](const FeedingArea& a) { return a.animalType == animaltype; });
}
FeedingArea* FeedingManager::GetEmptyFeedingArea(ItemType feedType) const {
    return Nearest([feedType](const FeedingArea& a) { return a.feedType == feedType; });
}
FeedingArea* FeedingManager::getFeedingAreawithItemName(ItemType itemType) const {
    for (const auto& a : feedingAreas)
        if (a && a->feedType == itemType) return a.get();
    return nullptr;
}
bool FeedingManager::GetFeedingAreaWithSpace() const {
    for (const auto& a : feedingAreas)
        if (a && !a->isLocked && a->GetCropWithFreeSpace()) return true;
    return false;
}
int FeedingManager::GetBarnsUnlocked(AnimalType animaltype) const {
    int n = 0;
    for (const auto& a : feedingAreas) n += (a && a->animalType == animaltype && !a->isLocked) ? 1 : 0;
    return n;
}

// Stores the fill as it is at this moment, so callers change the slots first. A bad index or an
// empty entry is logged and nothing is saved.
void FeedingManager::saveFeedingAreaState(int areaIndex, bool savePref) {
    if (areaIndex < 0 || areaIndex >= static_cast<int>(feedingAreas.size()) || !feedingAreas[areaIndex]) {
        engine::Debug::LogErrorf("No feed trough at save index {}", areaIndex);
        return;
    }
    if (auto* save = GameSavedDataManager::Get())
        save->setfeedArea(areaIndex, feedingAreas[areaIndex]->FeedCount(), savePref);
}

void FeedingManager::manualStart() {
    auto* save = GameSavedDataManager::Get();
    for (size_t i = 0; i < feedingAreas.size(); ++i) {
        FeedingArea* a = feedingAreas[i].get();
        // Locked troughs are left untouched, so locks must be settled before this runs.
        if (!a || a->isLocked) continue;
        // Also frees the wait points, so this belongs before animals take their places. Without
        // save data the trough starts empty.
        a->setAllCrops(save ? save->getFeedArea(static_cast<int>(i)) : 0);
    }
}
