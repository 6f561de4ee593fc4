#include "farm/FarmLinks.h"

#include "core/NotBuiltYet.h"

namespace {

template <class R, class F, class... A>
R Call(const F& slot, const char* what, R fallback, A... args) {
    if (slot) return slot(args...);
    NotBuiltYet(what);
    return fallback;
}

template <class F, class... A>
void CallVoid(const F& slot, const char* what, A&&... args) {
    if (slot)
        slot(std::forward<A>(args)...);
    else
        NotBuiltYet(what);
}

}  // namespace

void FarmLinks::UpdatePickItemTask(ItemType type, int amount) {
    CallVoid(updatePickItemTask, "TaskSystemManager.UpdatePickItemTask", type, amount);
}
void FarmLinks::UpdateCollectProductMission(ItemType type, int amount) {
    CallVoid(updateCollectProductMission, "MissionManager.UpdateCollectProductMission", type, amount);
}
bool FarmLinks::GuideLineShown() {
    return Call(guideLineShown, "TutorialManager.lineRendrer", false);
}
void FarmLinks::SetGuideLineShown(bool shown) {
    CallVoid(setGuideLineShown, "TutorialManager.lineRendrer", shown);
}
void FarmLinks::CalculateGuidePath() {
    CallVoid(calculateGuidePath, "GeneratePaths.CalaculatePath");
}
void FarmLinks::SetGuideTarget(engine::Vector3 target) {
    CallVoid(setGuideTarget, "GeneratePaths.finalPosition", target);
}
std::optional<mapArea> FarmLinks::CurrentTaskArea() {
    return Call(currentTaskArea, "TaskSystemManager current task area", std::optional<mapArea>{});
}
void FarmLinks::ChickenEggPicked(engine::Transform& egg) {
    CallVoid(chickenEggPicked, "ChickenAreaController.eggsPosition/RemoveExcludedXPoint/RemoveExcludedZPoint",
             egg);
}
void FarmLinks::SteakPicked(engine::Transform& steak) {
    CallVoid(steakPicked, "HuntingAreaController.spawnItemsPosition", steak);
}
bool FarmLinks::IsEmptyFeedingAreaAvailable(ItemType feed) {
    return Call(isEmptyFeedingAreaAvailable, "FeedingManager.isEmptyFeedingAreaAvailable", false, feed);
}
std::optional<engine::Vector3> FarmLinks::EmptyFeedingArea(ItemType feed) {
    return Call(GetEmptyFeedingArea, "FeedingManager.GetEmptyFeedingArea", std::optional<engine::Vector3>{},
                feed);
}

void FarmLinks::Reset() {
    updatePickItemTask = nullptr;
    updateCollectProductMission = nullptr;
    guideLineShown = nullptr;
    setGuideLineShown = nullptr;
    calculateGuidePath = nullptr;
    setGuideTarget = nullptr;
    currentTaskArea = nullptr;
    chickenEggPicked = nullptr;
    steakPicked = nullptr;
    isEmptyFeedingAreaAvailable = nullptr;
    GetEmptyFeedingArea = nullptr;
}
