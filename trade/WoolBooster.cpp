#include "trade/WoolBooster.h"

#include "animals/SheepAreaController.h"
#include "core/GameManager.h"
#include "core/Logger.h"
#include "core/MissingReference.h"
#include "core/MissionBoosterType.h"
#include "core/MissionManager.h"
#include "core/TimeDifferenceManager.h"
#include "trade/BoosterPadSteps.h"

namespace {

// The boosted area's pace, on at the start of a run and off at its end.
void AreaBoosterState(bool on) {
    GameManager* hub = GameManager::instance.get();
    if (SheepAreaController* area = hub ? hub->SheeringAreaController.get() : nullptr)
        area->BoosterStateChange(on);
    else
        MissingReference("GameManager.SheeringAreaController");
}

}  // namespace

void WoolBooster::Start() {
    BoosterLeft();
}

void WoolBooster::OnTriggerEnter(engine::Collider& other) {
    if (booster_pad::IsPlayer(other) && !IsBoosterActive() && booster_pad::TutorialDone())
        booster_pad::SetActive(popUp, true);
}

void WoolBooster::OnTriggerExit(engine::Collider& other) {
    if (booster_pad::IsPlayer(other)) booster_pad::ClosePopup(popUp.get());
}

bool WoolBooster::IsBoosterActive() const {
    return !iscompleted && gameObject().activeInHierarchy();
}

void WoolBooster::AddBooster(int durationInSeconds) {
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

void WoolBooster::BoosterLeft() {
    iscompleted = true;
    if (auto end = booster_pad::StoredEnd(kEndTimeKey, "WoolBooster");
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

void WoolBooster::RewardedAd() {
    if (!iscompleted) return;
    Logger::LogDesignEvent("Rv:Wool Booster");
    booster_pad::RequestAd(*this, [this] { AfterAdReward(); });
}

void WoolBooster::WithGems() {
    if (!iscompleted || !booster_pad::SpendGems(gemAmount)) return;
    AfterAdReward();
    Logger::LogDesignEvent("Vcgem:Wool Booster");
}

void WoolBooster::AfterAdReward() {
    AddBooster(kDurationSeconds);
    booster_pad::BackToHud();
    booster_pad::SetActive(popUp, false);
}

engine::Routine WoolBooster::UpdateBoosterTimer() {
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
