/*
 * Forwards each farm call to a callback slot that another folder may have filled. The public
 * methods differ only in their slot, the label reported when it is empty, and the fallback answer;
 * Call serves those that return a value and CallVoid the rest. The slots are static and shared by
 * the whole program, so they keep their callbacks until they are overwritten or Reset is called.
 */
#include "farm/FarmLinks.h"

#include "core/NotBuiltYet.h"

namespace {

// R is taken from the fallback, and the slot's result is converted to it. Arguments are taken by
// value, so a caller that must pass an object by reference wraps it in std::ref.
template <class R, class F, class... A>
R Call(const F& slot, const char* what, R fallback, A... args) {
    if (slot) return slot(args...);
    NotBuiltYet(what);
    return fallback;
}

// Forwards its arguments instead of copying them, so an engine object reaches the slot as the same
// object and needs no std::ref here.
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
// An empty optional can come from an empty slot as well as from a filled one, so callers can't
// tell "no task area" from "nobody answers".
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
// With an empty slot this answers false and EmptyFeedingArea answers nullopt, so both agree that
// there is no place to go.
bool FarmLinks::IsEmptyFeedingAreaAvailable(ItemType feed) {
    return Call(isEmptyFeedingAreaAvailable, "FeedingManager.isEmptyFeedingAreaAvailable", false, feed);
}
std::optional<engine::Vector3> FarmLinks::EmptyFeedingArea(ItemType feed) {
    return Call(GetEmptyFeedingArea, "FeedingManager.GetEmptyFeedingArea", std::optional<engine::Vector3>{},
                feed);
}

void FarmLinks::UpdateHerdAnimalTask(AnimalType type, int amount) {
    CallVoid(updateHerdAnimalTask, "TaskSystemManager.UpdateHerdAnimalTask", type, amount);
}
void FarmLinks::UpdateHerdingMission(AnimalType type, int amount) {
    CallVoid(updateHerdingMission, "MissionManager.UpdateHerdingMission", type, amount);
}
bool FarmLinks::FtueIsPlaying() {
    return Call(ftueIsPlaying, "TutorialManager.ftueIsPlaying", false);
}
// std::ref keeps Call from copying the component; the wrapper turns back into a reference when the
// slot is called.
bool FarmLinks::HerdCanHerd(engine::Component& animal) {
    return Call<bool>(herdCanHerd, "HerdBehavior.canHerd", false, std::ref(animal));
}
// The fallback 0 differs from 1, the herding state, so without a slot no animal counts as herding.
int FarmLinks::HerdCurrentState(engine::Component& animal) {
    return Call<int>(herdCurrentState, "HerdBehavior.currentState", 0, std::ref(animal));
}
// The fallback is the enum's zero value, which a caller can't tell from a real answer of that
// type.
AnimalType FarmLinks::HerdAnimalType(engine::Component& animal) {
    return Call<AnimalType>(herdAnimalType, "HerdBehavior.animalType", AnimalType{}, std::ref(animal));
}
// The point is a pointer and is handed on unchecked, so a null reaches the slot as null.
void FarmLinks::SetHerdingBehavior(engine::Component& animal, engine::Transform* point, bool isHerder) {
    CallVoid(setHerdingBehavior, "HerdBehavior.SetHerdingBehavior", animal, point, isHerder);
}
void FarmLinks::SetFreeBehavior(engine::Component& animal) {
    CallVoid(setFreeBehavior, "HerdBehavior.SetFreeBehavior", animal);
}
void FarmLinks::HerdingStep(engine::Component& animal) {
    CallVoid(herdingStep, "HerdingBehavior.OnUpdate", animal);
}
std::optional<engine::Vector3> FarmLinks::MilkAreaEntry() {
    return Call(milkAreaEntry, "MilkingAreaController.milkAreaEntry", std::optional<engine::Vector3>{});
}
std::optional<engine::Vector3> FarmLinks::SheepDropPoint() {
    return Call(sheepDropPoint, "SheepAreaController.dropPoint", std::optional<engine::Vector3>{});
}
bool FarmLinks::HuntInProcess(engine::Component& animal) {
    return Call<bool>(huntInProcess, "HuntBehaviour.inProcess", false, std::ref(animal));
}
void FarmLinks::SetHuntInProcess(engine::Component& animal, bool on) {
    CallVoid(setHuntInProcess, "HuntBehaviour.inProcess", animal, on);
}
void FarmLinks::ExitHuntBehavior(engine::Component& animal) {
    CallVoid(exitHuntBehavior, "HuntBehaviour.currentBehavior", animal);
}
void FarmLinks::TakeDamageAndGiveSteak(engine::Component& animal) {
    CallVoid(takeDamageAndGiveSteak, "HuntBehaviour.TakeDamageAndGiveSteak", animal);
}
void FarmLinks::StartWaitForAnimal(engine::Component& starter) {
    CallVoid(startWaitForAnimal, "HuntingAreaController.waitForAnimal", starter);
}

// Callbacks may hold references into a world that is about to go, and static slots would outlive
// it. A slot added to the struct needs its own line here, or it survives the reset.
void FarmLinks::Reset() {
    updateHerdAnimalTask = nullptr;
    updateHerdingMission = nullptr;
    ftueIsPlaying = nullptr;
    herdCanHerd = nullptr;
    herdCurrentState = nullptr;
    herdAnimalType = nullptr;
    setHerdingBehavior = nullptr;
    setFreeBehavior = nullptr;
    herdingStep = nullptr;
    milkAreaEntry = nullptr;
    sheepDropPoint = nullptr;
    huntInProcess = nullptr;
    setHuntInProcess = nullptr;
    exitHuntBehavior = nullptr;
    takeDamageAndGiveSteak = nullptr;
    startWaitForAnimal = nullptr;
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
