/*
 * Ranks the four herding tasks by bottle need and pairs the heaviest ones that have an animal
 * waiting with a free slot and a free herder. Update triggers CalculateCounts, which weighs, sorts
 * and then calls AssignTasksToHelpers. Each booking sets three marks, on the slot, the task and
 * the herder, and starts a HelperWorking routine that clears the same three when the herder is
 * free again. PopulateTaskData has to run before the first ranking, or there is nothing to book.
 */
#include "helpers/HerderHelperManager.h"

#include <algorithm>

#include "animals/herdTracker.h"
#include "core/GameManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "helpers/Helper.h"
#include "helpers/HerderBehaviour.h"

void HerderHelperManager::Start() {
    PopulateTaskData();
    if (herderHelper.empty() && !saidEmptyPool_) {
        saidEmptyPool_ = true;
        engine::Debug::LogWarning(gameObject().name + ": no herders to book");
    }
}

void HerderHelperManager::Update() {
    const double now = gameObject().world().timeSinceLevelLoad();
    // The next time starts at 0, so the first ranking comes on the first update after level time
    // 0.
    if (now <= processFireRate) return;
    processFireRate = now + kRerankSeconds;
    CalculateCounts();
}

void HerderHelperManager::PopulateTaskData() {
    taskData.clear();
    for (HelpersTasks t :
         {HelpersTasks::camel, HelpersTasks::DhCamel, HelpersTasks::Goat, HelpersTasks::Cow}) {
        auto record = std::make_shared<TasksData>();
        record->helpersTasks = t;
        taskData.push_back(record);
    }
}

// Camel and DhCamel share one bottle count. For 10 bottles DhCamel weighs 10 / 4 = 2 and camel 10
// - 2 * 2 = 6. From 3 bottles on, an odd camel weight is lowered by one: 7 gives 7 - 2 = 5, then
// 4. Counts of 1 and 2 are camel's alone and are kept as they are.
int HerderHelperManager::Weight(HelpersTasks task) const {
    switch (task) {
        case HelpersTasks::camel: {
            const int r = camelBottlesRquired;
            if (r < 0) return 0;
            if (r <= 2) return r;
            const int w = r - 2 * (r / 4);
            return w % 2 == 1 ? w - 1 : w;
        }
        case HelpersTasks::DhCamel:
            return camelBottlesRquired < 3 ? 0 : camelBottlesRquired / 4;
        case HelpersTasks::Goat:
            return goatBottlesRequired >= 1 ? goatBottlesRequired : 0;
        case HelpersTasks::Cow:
            return cowBottlesRequired >= 1 ? cowBottlesRequired : 0;
    }
    return 0;
}

void HerderHelperManager::CalculateCounts() {
    for (const auto& record : taskData) record->Count = Weight(record->helpersTasks);
    std::stable_sort(taskData.begin(), taskData.end(),
                     [](const auto& a, const auto& b) { return a->Count > b->Count; });
    AssignTasksToHelpers();
}

// Values 1 to 3 convert directly; 0 and anything out of range give camel.
AnimalType HerderHelperManager::GetAnimalType(int animalType) {
    return animalType >= 1 && animalType <= 3 ? static_cast<AnimalType>(animalType) : AnimalType::camel;
}

bool HerderHelperManager::IsHelperAvailableForTask(const Helper& helper, HelpersTasks) const {
    return helper.helpertype == HelperType::herder && helper.isAvailableForTask &&
           helper.gameObject().activeInHierarchy();
}

void HerderHelperManager::AssignTasksToHelpers() {
    if (herderHelper.empty()) return;
    GameManager* hub = GameManager::instance.get();
    const herdTracker* tracker = hub ? hub->herdManager.get() : nullptr;
    // A copy of the list, so the loop keeps its order and its records even if taskData changes
    // meanwhile.
    const auto tasks = taskData;  // the records, in ranked order
    for (const auto& task : tasks) {
        if (task->taskState != TaskState::notAssigned) continue;
        const AnimalType kind = GetAnimalType(static_cast<int>(task->helpersTasks));
        // A task with no animal to fetch is passed over however heavy it is, leaving the slot to a
        // lighter one.
        if (!tracker || !tracker->GetAvailableHerdForHerding(kind)) continue;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (isProcessing[static_cast<size_t>(slot)]) continue;
            Helper* host = nullptr;
            for (const auto& ref : herderHelper)
                if (Helper* h = ref.get(); h && IsHelperAvailableForTask(*h, task->helpersTasks)) {
                    host = h;
                    break;
                }
            if (!host) continue;
            HerderBehaviour* job = host->Job<HerderBehaviour>();
            if (!job) {
                // insert reports true for a new entry only, so the warning appears once per helper
                // and not at each ranking.
                if (saidWrongJob_.insert(host).second)
                    engine::Debug::LogWarning(gameObject().name + ": " + host->gameObject().name +
                                              " has no herding job; it is not booked");
                continue;
            }
            // The marks are set before the routine starts, because HelperWorking clears them;
            // setting them afterwards could re-mark a booking that has already ended.
            isProcessing[static_cast<size_t>(slot)] = true;
            task->taskState = TaskState::isProcessing;
            // A task of weight 0 can still be booked, so the number handed over is at least 1.
            job->SetAnimal(kind, task->Count > 0 ? task->Count : 1);
            host->isAvailableForTask = false;
            StartRoutine(HelperWorking(slot, host, task));
            break;
        }
    }
}

// The helper handle and the task record are taken by value, so they live on in the routine while
// it waits; the record survives even if PopulateTaskData empties the list.
engine::Routine HerderHelperManager::HelperWorking(int index, engine::Ref<Helper> helper,
                                                   std::shared_ptr<TasksData> task) {
    // A herder that is gone ends its booking too.
    co_await engine::WaitUntil([helper] {
        const Helper* h = helper.get();
        const HerderBehaviour* job = h ? h->Job<HerderBehaviour>() : nullptr;
        return !job || job->currTask == Helper::HelperTask::free;
    });
    task->taskState = TaskState::notAssigned;
    if (Helper* h = helper.get()) h->isAvailableForTask = true;
    isProcessing[static_cast<size_t>(index)] = false;
}
