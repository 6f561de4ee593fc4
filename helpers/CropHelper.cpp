/*
 * Each update runs one step of the current phase: resting looks for work, Pick walks to the table
 * and loads, and Drop steers towards a trough until the load is gone. Feed moves from the table's
 * stack to the helper's own in Pick; its removal at the other end is seen only through Carrying.
 * onEnter checks the needed references once and sets missing_ if one is absent. The later steps
 * rely on that check and use the pointers without testing them again.
 */
#include "helpers/CropHelper.h"

#include <string>

#include "animals/FeedingArea.h"
#include "animals/FeedingManager.h"
#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "engine/Debug.h"
#include "engine/Math.h"
#include "engine/nav/NavMeshAgent.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"

void CropHelper::onEnter(Helper& baseClass) {
    cropHelperType = baseClass.cropHelperType;
    nvAgent = baseClass.nvAgent;
    restPoint = baseClass.restPoint;
    helperStack = baseClass.stackHandler;
    if (StackHandler* own = helperStack.get()) own->storingType = cropHelperType;
    // The host's editor fields say where the feed comes from and where it goes when no trough
    // has room.
    pickPoint = baseClass.pickPoint;
    dropPoint = baseClass.dropPoint;
    pickStack = baseClass.cropTable;
    if (GameManager* hub = GameManager::instance.get()) feedingManager = hub->feedingManager;
    currTask = Helper::HelperTask::free;
    GoTo(restPoint);

    std::string absent;
    // Gathers the absent names into one warning, such as "crop table, agent". The rest point is
    // not among them because GoTo ignores an unset point, so the job can run without it.
    for (const auto& [name, present] : {std::pair<const char*, bool>{"crop table", bool(pickStack)},
                                        {"pick point", bool(pickPoint)},
                                        {"drop point", bool(dropPoint)},
                                        {"carried stack", bool(helperStack)},
                                        {"agent", bool(nvAgent)},
                                        {"trough registry", bool(feedingManager)}})
        if (!present) absent += absent.empty() ? name : std::string(", ") + name;
    if (!absent.empty()) {
        missing_ = true;
        engine::Debug::LogWarning(baseClass.gameObject().name + ": trough filler without " + absent +
                                  "; it stays at rest");
    }
}

void CropHelper::GoTo(const engine::Ref<engine::Transform>& point) {
    if (engine::NavMeshAgent* agent = nvAgent.get(); agent && point) agent->SetDestination(point->position());
}

bool CropHelper::Carrying() const {
    return helperStack && helperStack->canPick();
}

void CropHelper::onUpdate() {
    if (missing_) return;
    switch (currTask) {
        case Helper::HelperTask::free:
            // Heads for rest first, so that CheckFeed can replace the destination in the same
            // update when there is work.
            GoTo(restPoint);
            CheckFeed();
            break;
        case Helper::HelperTask::pickItem:
            Pick();
            break;
        case Helper::HelperTask::dropItem:
            Drop();
            break;
        case Helper::HelperTask::seeding:
            break;
    }
}

// Also runs during the walk to the table. If the last trough with room fills up on the way, the
// phase falls back to free and the next update turns the helper towards its rest point.
void CropHelper::CheckFeed() {
    if (missing_) return;
    // Feed the table's own zone handed over on the way counts too: the helper delivers it rather
    // than resting with it while the table stands empty.
    if (feedingManager->isEmptyFeedingAreaAvailable(cropHelperType) && (pickStack->canPick() || Carrying())) {
        GoTo(pickPoint);
        currTask = Helper::HelperTask::pickItem;
    } else {
        currTask = Helper::HelperTask::free;
    }
}

// While a path remains, this only checks that the trip still makes sense. Once the path has ended,
// feed already on the stack goes straight to delivery; otherwise the helper loads here.
void CropHelper::Pick() {
    if (nvAgent->hasPath()) {
        CheckFeed();
        return;
    }
    if (Carrying()) {
        currTask = Helper::HelperTask::dropItem;
        return;
    }
    StackHandler& table = *pickStack;
    StackHandler& own = *helperStack;
    const float away = engine::Vector3::Distance(nvAgent->transform().position(), pickPoint->position());
    // At 0.4 units from the pick point it loads, at 0.5 it does not. A failed test leaves the
    // phase as it is, so the next update tries again.
    if (!table.canPick() || away >= kLoadDistance || !own.canStore()) return;
    while (table.canPick() && own.canStore()) {
        gameItem* item = table.popObj();
        // Ends the loop if the table yields nothing although it reports feed; otherwise the loop
        // might not end.
        if (!item) break;
        own.pushObj(item, 0, false, false, false);
    }
    // The table's saved count follows what left it, as the table's own picker zone does.
    table.saveDataFunc();
    currTask = Helper::HelperTask::dropItem;
}

// Drop calls this on each update while feed is carried, so the target follows the troughs as they
// fill and changes to the drop point when none has room.
void CropHelper::CheckFeedingArea() {
    if (missing_) return;
    FeedingArea* trough = feedingManager->GetEmptyFeedingArea(cropHelperType);
    feedingArea = trough;
    if (!trough) {
        GoTo(dropPoint);
    } else if (trough->GetCropWithFreeSpace()) {
        nvAgent->SetDestination(trough->transform().position());
    }
}

void CropHelper::Drop() {
    if (Carrying()) {
        CheckFeedingArea();
        return;
    }
    // The free phase is also what CropHelperManager waits for to end this helper's booking.
    currTask = Helper::HelperTask::free;
    if (AchievementManager* a = AchievementManager::Get()) a->ProgressAchievement("Dream Team", 1, 0);
}
