#include "trade/OstrichEggBooster.h"

#include "animals/ProcessAreaController.h"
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
    if (ProcessAreaController* area = hub ? hub->ostrichAreaController.get() : nullptr)
        area->BoosterStateChange(on);
    else
        MissingReference("GameManager.ostrichAreaController");
}

}  // namespace

void OstrichEggBooster::Start() {
    BoosterLeft();
}

void OstrichEggBooster::OnTriggerEnter(engine::Collider& other) {
    if (booster_pad::IsPlayer(other) && !IsBoosterActive() && booster_pad::TutorialDone())
        booster_pad::SetActive(popUp, true);
}

void OstrichEggBooster::OnTriggerExit(engine::Collider& other) {
    if (booster_pad::IsPlayer(other)) booster_pad::ClosePopup(popUp.get());
}

bool OstrichEggBooster::IsBoosterActive() const {
    return !iscompleted && gameObject().activeInHierarchy();
}

void OstrichEggBooster::AddBooster(int durationInSeconds) {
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

void OstrichEggBooster::BoosterLeft() {
    iscompleted = true;
    if (auto end = booster_pad::StoredEnd(kEndTimeKey, "OstrichEggBooster");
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

void OstrichEggBooster::RewardedAd() {
    if (!iscompleted) return;
    Logger::LogDesignEvent("Rv:OstrichEgg Booster");
    booster_pad::RequestAd(*this, [this] { AfterAdReward(); });
}

void OstrichEggBooster::WithGems() {
    if (!iscompleted || !booster_pad::SpendGems(gemAmount)) return;
    AfterAdReward();
    Logger::LogDesignEvent("Vcgem:OstrichEgg Booster");
}

void OstrichEggBooster::AfterAdReward() {
    AddBooster(kDurationSeconds);
    booster_pad::BackToHud();
    booster_pad::SetActive(popUp, false);
}

engine::Routine OstrichEggBooster::UpdateBoosterTimer() {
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
