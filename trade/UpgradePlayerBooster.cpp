#include "trade/UpgradePlayerBooster.h"

#include "core/GameManager.h"
#include "core/Logger.h"
#include "core/MissingReference.h"
#include "core/TimeDifferenceManager.h"
#include "trade/BoosterPadSteps.h"

namespace {

// The stats read the pad themselves: applied again when a run starts and when it ends.
void ApplyStats() {
    if (GameManager* hub = GameManager::instance.get())
        hub->setStatValues();
    else
        MissingReference("GameManager.instance");
}

}  // namespace

void UpgradePlayerBooster::Start() {
    BoosterLeft();
}

void UpgradePlayerBooster::OnTriggerEnter(engine::Collider& other) {
    if (booster_pad::IsPlayer(other) && !IsBoosterActive()) booster_pad::SetActive(popUp, true);
}

void UpgradePlayerBooster::OnTriggerExit(engine::Collider& other) {
    if (booster_pad::IsPlayer(other)) booster_pad::ClosePopup(popUp.get());
}

bool UpgradePlayerBooster::IsBoosterActive() const {
    return !iscompleted && gameObject().activeInHierarchy();
}

void UpgradePlayerBooster::AddBooster(int durationInSeconds) {
    endTime = TimeDifferenceManager::UtcNow().AddSeconds(durationInSeconds);
    booster_pad::StoreEnd(kEndTimeKey, endTime);
    booster_pad::SetActive(boosterIcon, true);
    iscompleted = false;
    StartRoutine(UpdateBoosterTimer());
}

void UpgradePlayerBooster::BoosterLeft() {
    iscompleted = true;
    if (auto end = booster_pad::StoredEnd(kEndTimeKey, "UpgradePlayerBooster");
        end && (*end - TimeDifferenceManager::UtcNow()).TotalSeconds() > 0) {
        endTime = *end;
        iscompleted = false;
        booster_pad::SetActive(boosterIcon, true);
        StartRoutine(UpdateBoosterTimer());
    } else {
        booster_pad::SetActive(boosterIcon, false);
    }
    booster_pad::ShowNumber(gemText.get(), std::to_string(gem));
}

void UpgradePlayerBooster::RewardedAd() {
    if (!iscompleted) return;
    booster_pad::RequestAd(*this, [this] { AfterAdReward(); });
}

void UpgradePlayerBooster::WithGems() {
    if (!iscompleted || !booster_pad::SpendGems(gem)) return;
    Logger::LogDesignEvent("Vcgem:PlayerUpgradeBooster");
    AfterAdReward();
}

void UpgradePlayerBooster::AfterAdReward() {
    AddBooster(kDurationSeconds);
    booster_pad::BackToHud();
    booster_pad::SetActive(popUp, false);
    Logger::LogDesignEvent("Rv:PlayerUpgradeBooster");
}

engine::Routine UpgradePlayerBooster::UpdateBoosterTimer() {
    engine::TimeSpan left = endTime - TimeDifferenceManager::UtcNow();
    ApplyStats();
    while (left.TotalSeconds() > 0) {
        left = endTime - TimeDifferenceManager::UtcNow();
        booster_pad::ShowCountdown(boosterTimerText.get(), left);
        co_await engine::WaitSeconds(1);
    }
    booster_pad::SetActive(boosterIcon, false);
    iscompleted = true;
    ApplyStats();
}
