/*
 * A trough's fill is simply the number of active slot objects, so filling, eating, counting and
 * saving all work on those objects' active state. Animals ask isFree, take a point with
 * enListAnimal and return it through deListAnimal, which uses up a unit after a meal. Since saving
 * reads the live slot count, slots must change before SaveFill is called.
 */
#include "animals/FeedingArea.h"

#include "animals/FeedingManager.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/LogOnce.h"
#include "core/MissionManager.h"
#include "core/PrefManager.h"
#include "goals/TaskSystemManager.h"

namespace {

void SaveFill(int listIndex) {
    if (auto* gm = GameManager::instance.get())
        if (auto* fm = gm->feedingManager.get()) fm->saveFeedingAreaState(listIndex, true);
}

}  // namespace

void FeedingArea::Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

bool FeedingArea::isFree() const {
    if (isLocked || !cropAvailable()) return false;
    for (const auto& w : feedWaitingList)
        if (!w.occupied) return true;
    return false;
}

// Each occupied point lays claim to one unit: with 3 units, 2 animals leave room for another,
// while 3 do not, even if an open point remains.
bool FeedingArea::cropAvailable() const {
    if (crops.empty()) return true;
    const int filled = FeedCount();
    if (filled == 0) return false;
    int eating = 0;
    for (const auto& w : feedWaitingList) eating += w.occupied ? 1 : 0;
    return eating < filled;
}

// Checks neither the lock nor the feed, so callers need isFree first.
engine::Transform* FeedingArea::enListAnimal() {
    for (auto& w : feedWaitingList) {
        if (!w.occupied) {
            w.occupied = true;
            return w.waitPointTransform.get();
        }
    }
    return nullptr;
}

void FeedingArea::deListAnimal(const engine::Transform* waitTranform, bool hasEaten) {
    for (auto& w : feedWaitingList) {
        // Skipping points already free keeps a repeated call from using up a second unit.
        if (w.waitPointTransform.get() != waitTranform || !w.occupied) continue;
        w.occupied = false;
        if (isFeed() && hasEaten) {
            for (auto& slot : crops) {
                if (slot && slot->activeSelf()) {
                    slot->SetActive(false);
                    break;
                }
            }
            SaveFill(listIndex);
            if (cropIconNumbers && cropIconMax) {
                const bool any = FeedCount() > 0;
                Show(cropIconNumbers, any);
                Show(cornIcon, !any);
                // A unit was just eaten, so the trough cannot be full here.
                Show(cropIconMax, false);
            }
        }
        break;
    }
    UpdateCounterText();
}

bool FeedingArea::GetCropWithFreeSpace() const {
    if (isLocked) return false;
    if (crops.empty()) return true;
    // The limit is a fixed 8 or 16 and not the slot count that HasSpace uses, so a change in the
    // number of slots has to be matched here.
    return FeedCount() < (animalType == AnimalType::ostrich ? 8 : 16);
}

int FeedingArea::FeedCount() const {
    int n = 0;
    for (const auto& slot : crops) n += (slot && slot->activeSelf()) ? 1 : 0;
    return n;
}

int FeedingArea::SpaceAvailableCount() const {
    return static_cast<int>(crops.size()) - FeedCount();
}

void FeedingArea::setAllCrops(int amount) {
    const int n = static_cast<int>(crops.size());
    // Filled from the end: with 16 slots and an amount of 5, slots 11 to 15 become active. An
    // amount above the slot count activates them all, and 0 none.
    for (int i = 0; i < n; ++i) Show(crops[i], i >= n - amount);
    for (auto& w : feedWaitingList) w.occupied = false;
    RefreshIcons();
}

void FeedingArea::ForceFill() {
    auto* save = GameSavedDataManager::Get();
    if (save && save->tutorialCompleted() == 1 && animalType == AnimalType::camel &&
        PrefManager::CornTroughFilled() <= 0)
        PrefManager::set_CornTroughFilled(1);
    if (TaskSystemManager* tasks = TaskSystemManager::instance.get())
        tasks->UpdateFillTroughsTask(animalType);
    else
        LogMissingOnce("TaskSystemManager.instance");
    setAllCrops(static_cast<int>(crops.size()));
    SaveFill(listIndex);
    if (MissionManager* missions = MissionManager::instance.get())
        missions->UpdateBoosterMission(MissionBoosterType::FillTrough, 1);
}

bool FeedingArea::FillOne() {
    for (auto& slot : crops) {
        if (slot && !slot->activeSelf()) {
            slot->SetActive(true);
            return true;
        }
    }
    return false;
}

void FeedingArea::RefreshIcons() {
    // A trough without slots has no space either and takes this branch too. The counter text is
    // left stale here because its display is hidden.
    if (!HasSpace()) {
        Show(cropIconMax, true);
        Show(cropIconNumbers, false);
        Show(cornIcon, false);
        return;
    }
    const bool any = FeedCount() > 0;
    Show(cropIconNumbers, any);
    Show(cornIcon, !any);
    Show(cropIconMax, false);
    UpdateCounterText();
}

void FeedingArea::UpdateCounterText() {
    if (counter) counter->text = std::to_string(FeedCount()) + "/" + std::to_string(crops.size());
}
