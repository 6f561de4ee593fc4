/*
 * The gem, advertisement and free routes meet in AfterAdReward, which records the use, reports it
 * to the tasks and adds the run time through the base pad. RunChanged passes the running state on
 * to the milking area. The buttons shown depend on the saved task counter.
 */
#include "trade/MilkBooster.h"

#include "animals/MilkingAreaController.h"
#include "core/BoostersType.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/Logger.h"
#include "core/MissingReference.h"
#include "engine/store/PlayerPrefs.h"
#include "goals/TaskSystemManager.h"
#include "trade/BoosterPadSteps.h"

namespace {

// The milking area's booster look, on at the start of a run and off at its end.
void AreaBoosterState(bool on) {
    GameManager* hub = GameManager::instance.get();
    if (MilkingAreaController* area = hub ? hub->milkingAreaController.get() : nullptr)
        area->BoosterStateChange(on);
    else
        MissingReference("GameManager.milkingAreaController");
}

}  // namespace

void MilkBooster::OnEnable() {
    SetButtons();
}

void MilkBooster::SetButtons() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    // Counters 0 and 1 show the free button, 2 and above the two paid ones, so the sets never
    // overlap. A missing save counts as 0 and gives the free button.
    const int task = save ? save->TaskCounter() : 0;
    booster_pad::SetActive(gemButton, task > 1);
    booster_pad::SetActive(adButton, task > 1);
    booster_pad::SetActive(freeButton, task < 2);
}

void MilkBooster::OnTriggerEnter(engine::Collider& other) {
    // The counter may have moved since OnEnable, so the buttons are refreshed before the base
    // class handles the entry.
    if (booster_pad::IsPlayer(other)) SetButtons();
    TimedBoosterPad::OnTriggerEnter(other);
}

void MilkBooster::RewardedAd() {
    if (!iscompleted) return;
    Logger::LogDesignEvent("Rv:Milk Booster");
    booster_pad::RequestAd(*this, [this] { AfterAdReward(); });
}

void MilkBooster::WithGems() {
    // The completion test comes first so that its short circuit keeps gems from being spent when
    // no booster would be granted.
    if (!iscompleted || !booster_pad::SpendGems(gemAmount)) return;
    Logger::LogDesignEvent("Vcgem:Milk Booster");
    AfterAdReward();
}

void MilkBooster::AfterAdReward() {
    // Stored before the task manager is looked up, so the use is remembered even when there is
    // none.
    engine::PlayerPrefs::SetInt(TaskSystemManager::kMilkBoosterUsedKey, 1);
    if (TaskSystemManager* tasks = TaskSystemManager::instance.get())
        tasks->UpdateUseBoosterTask(BoostersType::milkBooster);
    else
        MissingReference("TaskSystemManager.instance");
    AddBooster(kDurationSeconds);
    booster_pad::BackToHud();
    booster_pad::SetActive(popUp, false);
}

void MilkBooster::RunChanged(bool running) {
    AreaBoosterState(running);
}
