/*
 * Passes progress reports from gameplay to whichever task handlers are plugged in, so callers need
 * not know who listens. The public methods differ only in their arguments and label: they hand
 * their own static slot to one shared helper, which calls it or reports that it is empty. The
 * slots are shared by the whole process, so they must be filled before a report can count and
 * emptied when their target goes away.
 */
#include "core/TaskLinks.h"

#include <utility>

#include "core/NotBuiltYet.h"

namespace {

// The label is used only when the slot is empty, so a wrong one shows up in the log and nowhere
// else.
template <class F, class... A>
void Forward(const F& slot, const char* what, A&&... args) {
    // Calling an empty std::function throws std::bad_function_call, so this test is what makes an
    // early report harmless.
    if (slot)
        slot(std::forward<A>(args)...);
    else
        NotBuiltYet(what);
}

}  // namespace

void TaskLinks::UpdateUnlockAreaTask(mapArea area) {
    Forward(updateUnlockAreaTask, "TaskSystemManager.UpdateUnlockAreaTask", area);
}
void TaskLinks::UpdateCompleteOrderTask(int amount) {
    Forward(updateCompleteOrderTask, "TaskSystemManager.UpdateCompleteOrderTask", amount);
}
void TaskLinks::UpdateDropBottlesInCheeseMAchine(ItemType type, int amount) {
    Forward(updateDropBottlesInCheeseMAchine, "TaskSystemManager.UpdateDropBottlesInCheeseMAchine", type, amount);
}
void TaskLinks::UpdatePackDatesTask(int amount) {
    Forward(updatePackDatesTask, "TaskSystemManager.UpdatePackDatesTask", amount);
}
void TaskLinks::UpdateFillTroughsTask(AnimalType type) {
    Forward(updateFillTroughsTask, "TaskSystemManager.UpdateFillTroughsTask", type);
}
void TaskLinks::UpdateGrowCropsTask(ItemType crop, int amount) {
    Forward(updateGrowCropsTask, "TaskSystemManager.UpdateGrowCropsTask", crop, amount);
}
void TaskLinks::UpdatePickItemTask(ItemType item, int amount) {
    Forward(updatePickItemTask, "TaskSystemManager.UpdatePickItemTask", item, amount);
}
void TaskLinks::UpdateUnlockHelpersTask(UpgradeID upgrade) {
    Forward(updateUnlockHelpersTask, "TaskSystemManager.UpdateUnlockHelpersTask", upgrade);
}
void TaskLinks::UpdateHerdAnimalTask(AnimalType type, int amount) {
    Forward(updateHerdAnimalTask, "TaskSystemManager.UpdateHerdAnimalTask", type, amount);
}
void TaskLinks::UpdateItemSellingTask(ItemType item, int amount) {
    Forward(updateItemSellingTask, "TaskSystemManager.UpdateItemSellingTask", item, amount);
}
void TaskLinks::UpdateUseBoosterTask(BoostersType booster) {
    Forward(updateUseBoosterTask, "TaskSystemManager.UpdateUseBoosterTask", booster);
}

// The slots are static and outlive any scene, so a handler left here would still be called after
// its target is gone. A newly added slot needs its own line here.
void TaskLinks::Reset() {
    updateUnlockAreaTask = nullptr;
    updateCompleteOrderTask = nullptr;
    updateDropBottlesInCheeseMAchine = nullptr;
    updatePackDatesTask = nullptr;
    updateFillTroughsTask = nullptr;
    updateGrowCropsTask = nullptr;
    updatePickItemTask = nullptr;
    updateUnlockHelpersTask = nullptr;
    updateHerdAnimalTask = nullptr;
    updateItemSellingTask = nullptr;
    updateUseBoosterTask = nullptr;
}
