#include "trade/MilkBooster.h"

#include "animals/MilkingAreaController.h"
#include "core/BoostersType.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/Logger.h"
#include "core/MissingReference.h"
#include "core/MissionBoosterType.h"
#include "core/MissionManager.h"
#include "core/TimeDifferenceManager.h"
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

void MilkBooster::Start() {
    BoosterLeft();
}

void MilkBooster::SetButtons() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    const int task = save ? save->TaskCounter() : 0;
    booster_pad::SetActive(gemButton, task > 1);
    booster_pad::SetActive(adButton, task > 1);
    booster_pad::SetActive(freeButton, task < 2);
}

void MilkBooster::OnTriggerEnter(engine::Collider& other) {
    if (!booster_pad::IsPlayer(other)) return;
    SetButtons();
    if (!IsBoosterActive() && booster_pad::TutorialDone()) booster_pad::SetActive(popUp, true);
}

void MilkBooster::OnTriggerExit(engine::Collider& other) {
    if (booster_pad::IsPlayer(other)) booster_pad::ClosePopup(popUp.get());
}

bool MilkBooster::IsBoosterActive() const {
    return !iscompleted && gameObject().activeInHierarchy();
}

void MilkBooster::AddBooster(int durationInSeconds) {
    if (MissionManager* missions = MissionManager::instance.get())
        missions->UpdateBoosterMission(MissionBoosterType::TimeBooster, 1);
    else
        MissingReference("MissionManager.instance");
    endTime = TimeDifferenceManager::UtcNow().AddSeconds(durationInSeconds);
    booster_pad::StoreEnd(kEndTimeKey, endTime);
    booster_pad::SetActive(boosterIcon, true);
    iscompleted = false;
    StartRoutine(UpdateBoosterTimer());
}

void MilkBooster::BoosterLeft() {
    iscompleted = true;
    if (auto end = booster_pad::StoredEnd(kEndTimeKey, "MilkBooster");
        end && (*end - TimeDifferenceManager::UtcNow()).TotalSeconds() > 0) {
        endTime = *end;
        iscompleted = false;
        booster_pad::SetActive(boosterIcon, true);
        StartRoutine(UpdateBoosterTimer());
    } else {
        booster_pad::SetActive(boosterIcon, false);
    }
    booster_pad::ShowNumber(gemText.get(), std::to_string(gemAmount));
}

void MilkBooster::RewardedAd() {
    if (!iscompleted) return;
    Logger::LogDesignEvent("Rv:Milk Booster");
    booster_pad::RequestAd(*this, [this] { AfterAdReward(); });
}

void MilkBooster::WithGems() {
    if (!iscompleted || !booster_pad::SpendGems(gemAmount)) return;
    Logger::LogDesignEvent("Vcgem:Milk Booster");
    AfterAdReward();
}

void MilkBooster::AfterAdReward() {
    engine::PlayerPrefs::SetInt(TaskSystemManager::kMilkBoosterUsedKey, 1);
    if (TaskSystemManager* tasks = TaskSystemManager::instance.get())
        tasks->UpdateUseBoosterTask(BoostersType::milkBooster);
    else
        MissingReference("TaskSystemManager.instance");
    AddBooster(kDurationSeconds);
    booster_pad::BackToHud();
    booster_pad::SetActive(popUp, false);
}

engine::Routine MilkBooster::UpdateBoosterTimer() {
    engine::TimeSpan left = endTime - TimeDifferenceManager::UtcNow();
    AreaBoosterState(true);
    while (left.TotalSeconds() > 0) {
        left = endTime - TimeDifferenceManager::UtcNow();
        booster_pad::ShowCountdown(boosterTimerText.get(), left);
        co_await engine::WaitSeconds(1);
    }
    AreaBoosterState(false);
    booster_pad::SetActive(boosterIcon, false);
    iscompleted = true;
}
