/*
 * Update calls RefreshDataList at a fixed interval, which measures the areas, sorts their records
 * and books from the front of the list. A booking is held in three marks: the record's state, the
 * slot's flag and the helper's availability. AssignTasksToHelpers sets all three and starts one
 * HelperWorking routine, which watches the helper's job phase and clears the same three. Records
 * are shared pointers, so sorting or removing them does not disturb a routine that is still
 * waiting.
 */
#include "helpers/CropHelperManager.h"

#include <algorithm>

#include "animals/FeedingArea.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "helpers/CropHelper.h"
#include "helpers/Helper.h"

namespace {

// The order in which areas are measured. Records made anew are appended in this order, which
// settles ties between them in the stable sort.
constexpr CropHelperManager::AnimalAreas kAreas[] = {
    CropHelperManager::AnimalAreas::camel,   CropHelperManager::AnimalAreas::dhCamel,
    CropHelperManager::AnimalAreas::goat,    CropHelperManager::AnimalAreas::cow,
    CropHelperManager::AnimalAreas::chicken, CropHelperManager::AnimalAreas::sheep,
    CropHelperManager::AnimalAreas::ostrich,
};

}  // namespace

void CropHelperManager::Start() {
    InitializeData();
    if (helper.empty() && !saidEmptyPool_) {
        saidEmptyPool_ = true;
        engine::Debug::LogWarning(gameObject().name + ": no trough fillers to book");
    }
}

void CropHelperManager::Update() {
    const double now = gameObject().world().timeSinceLevelLoad();
    if (now <= processFireRate) return;
    // Counted from the actual run, not from the time it was due: a run due at 5.0 that happens at
    // 5.02 puts the next one after 6.02.
    processFireRate = now + kRerankSeconds;
    RefreshDataList();
}

CropHelperManager::CropsEatenByAnimals CropHelperManager::FeedOf(AnimalAreas area) {
    switch (area) {
        case AnimalAreas::cow:
        case AnimalAreas::ostrich:
            return CropsEatenByAnimals::cabbage;
        case AnimalAreas::chicken:
            return CropsEatenByAnimals::corn;
        // Both camel areas, goats and sheep land here.
        default:
            return CropsEatenByAnimals::wheet;
    }
}

void CropHelperManager::InitializeData() {
    // Relies on the enumeration running without gaps from 0 to ostrich. An area added after
    // ostrich needs a new bound here, an entry in kAreas and a case in Troughs.
    for (int a = 0; a <= static_cast<int>(AnimalAreas::ostrich); ++a) {
        auto record = std::make_shared<TasksData>();
        record->animalAreas = static_cast<AnimalAreas>(a);
        record->cropName = FeedOf(record->animalAreas);
        taskData.push_back(record);
    }
}

const std::vector<engine::Ref<FeedingArea>>& CropHelperManager::Troughs(AnimalAreas area) const {
    switch (area) {
        case AnimalAreas::goat:
            return goat;
        case AnimalAreas::dhCamel:
            return dhCamel;
        case AnimalAreas::cow:
            return cow;
        case AnimalAreas::chicken:
            return chicken;
        case AnimalAreas::sheep:
            return sheep;
        case AnimalAreas::ostrich:
            return ostrich;
        default:
            return camel;
    }
}

// Counts feed slots over the whole area, not an average per trough. Two unlocked troughs of 4
// slots with 6 filled give 6 / 8 * 100 = 75; a locked third trough leaves that at 75.
void CropHelperManager::CalculateFillRates(AnimalAreas area) {
    int total = 0, filled = 0;
    for (const auto& ref : Troughs(area)) {
        const FeedingArea* trough = ref.get();
        if (!trough || trough->isLocked) continue;
        total += static_cast<int>(trough->crops.size());
        filled += trough->FeedCount();
    }
    // With no unlocked slot there is no rate to compute and the division below would be by zero,
    // so the area leaves the ranking.
    if (total == 0) {
        std::erase_if(taskData, [area](const auto& r) { return r->animalAreas == area; });
        return;
    }
    auto it = std::find_if(taskData.begin(), taskData.end(),
                           [area](const auto& r) { return r->animalAreas == area; });
    // An area that was dropped comes back here once it has an unlocked slot, with a fresh,
    // unassigned record.
    if (it == taskData.end()) {
        auto record = std::make_shared<TasksData>();
        record->animalAreas = area;
        record->cropName = FeedOf(area);
        taskData.push_back(record);
        it = taskData.end() - 1;
    }
    (*it)->fillRate = static_cast<float>(filled) / static_cast<float>(total) * 100.0f;
}

void CropHelperManager::RefreshDataList() {
    for (AnimalAreas area : kAreas) CalculateFillRates(area);
    // Must come before the booking, which serves the list from the front. Areas with equal rates
    // keep their earlier order.
    std::stable_sort(taskData.begin(), taskData.end(),
                     [](const auto& a, const auto& b) { return a->fillRate < b->fillRate; });
    AssignTasksToHelpers();
}

AnimalType CropHelperManager::GetAnimalType(AnimalAreas animalArea) {
    switch (animalArea) {
        case AnimalAreas::goat:
            return AnimalType::goat;
        case AnimalAreas::dhCamel:
            return AnimalType::camelDH;
        case AnimalAreas::cow:
            return AnimalType::cow;
        case AnimalAreas::chicken:
            return AnimalType::chicken;
        case AnimalAreas::sheep:
            return AnimalType::sheep;
        case AnimalAreas::ostrich:
            return AnimalType::ostrich;
        // The plain camel area has no case of its own and ends here.
        default:
            return AnimalType::camel;
    }
}

ItemType CropHelperManager::ReturnItemType(CropsEatenByAnimals eatenType) {
    switch (eatenType) {
        case CropsEatenByAnimals::corn:
            return ItemType::corn;
        case CropsEatenByAnimals::cabbage:
            return ItemType::cabage;
        default:
            return ItemType::wheat;
    }
}

// Looks only at the helper type, the booking mark and whether the object is active. Whether the
// helper has the right job is tested separately by the caller, which logs a warning if not.
bool CropHelperManager::IsHelperAvailableForTask(const Helper& host, AnimalAreas) const {
    return host.helpertype == HelperType::farmer && host.isAvailableForTask &&
           host.gameObject().activeInHierarchy();
}

void CropHelperManager::AssignTasksToHelpers() {
    if (helper.empty()) return;
    // Copies the pointers, not the records, so the states set below are also seen through
    // taskData.
    const auto tasks = taskData;  // the records, in ranked order
    for (const auto& task : tasks) {
        // The exact comparison works because equal counts divide to exactly 1, which gives exactly
        // 100. At 7 of 8 slots the rate is 87.5 and the area can still be booked.
        if (task->taskState != TaskState::notAssigned || task->fillRate == 100.0f) continue;
        // Finds the first free slot, then the first free helper, and stops after one booking per
        // area. With areas at 0, 25, 50 and 75 percent, all slots free and enough fillers, the
        // first three are booked and the fourth waits for a later ranking.
        for (int slot = 0; slot < kSlots; ++slot) {
            if (isprocessing[static_cast<size_t>(slot)]) continue;
            Helper* host = nullptr;
            for (const auto& ref : helper)
                if (Helper* h = ref.get(); h && IsHelperAvailableForTask(*h, task->animalAreas)) {
                    host = h;
                    break;
                }
            if (!host) continue;
            if (!host->Job<CropHelper>()) {
                // insert reports true only for a helper not seen before, so the warning comes once
                // per helper and not at each ranking.
                if (saidWrongJob_.insert(host).second)
                    engine::Debug::LogWarning(gameObject().name + ": " + host->gameObject().name +
                                              " has no trough-filling job; it is not booked");
                continue;
            }
            // All three marks are set before the routine starts, so neither the rest of this pass
            // nor the next ranking books the same slot, record or helper again.
            isprocessing[static_cast<size_t>(slot)] = true;
            task->taskState = TaskState::isProcessing;
            host->isAvailableForTask = false;
            StartRoutine(HelperWorking(slot, host, task));
            break;
        }
    }
}

// Takes its arguments by value because the coroutine outlives the call that started it: the copies
// keep the record alive and the helper reference at hand across the waits.
engine::Routine CropHelperManager::HelperWorking(int index, engine::Ref<Helper> host,
                                                 std::shared_ptr<TasksData> task) {
    // A filler that is gone ends its booking too.
    auto phaseIs = [host](Helper::HelperTask phase) {
        const Helper* h = host.get();
        const CropHelper* job = h ? h->Job<CropHelper>() : nullptr;
        // A missing job satisfies either phase, so both waits end and the slot is released.
        return !job || job->currTask == phase;
    };
    // The order of the two waits matters. A newly booked filler may still be resting, so waiting
    // for free alone could end the booking before it has set off.
    co_await engine::WaitUntil([phaseIs] { return phaseIs(Helper::HelperTask::pickItem); });
    co_await engine::WaitUntil([phaseIs] { return phaseIs(Helper::HelperTask::free); });
    // The record may have left taskData by now; the shared pointer keeps this write valid.
    task->taskState = TaskState::notAssigned;
    if (Helper* h = host.get()) h->isAvailableForTask = true;
    isprocessing[static_cast<size_t>(index)] = false;
}
