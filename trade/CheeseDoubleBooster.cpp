#include "trade/CheeseDoubleBooster.h"

#include "core/GameManager.h"
#include "core/Logger.h"
#include "core/MissingReference.h"
#include "core/MissionBoosterType.h"
#include "core/MissionManager.h"
#include "core/TimeDifferenceManager.h"
#include "trade/BoosterPadSteps.h"

void CheeseDoubleBooster::Start() {
    BoosterLeft();
}

void CheeseDoubleBooster::OnTriggerEnter(engine::Collider& other) {
    if (booster_pad::IsPlayer(other) && !IsBoosterActive()) booster_pad::SetActive(popUp, true);
}

void CheeseDoubleBooster::OnTriggerExit(engine::Collider& other) {
    if (booster_pad::IsPlayer(other)) booster_pad::ClosePopup(popUp.get());
}

bool CheeseDoubleBooster::IsBoosterActive() const {
    return !iscompleted && gameObject().activeInHierarchy();
}

void CheeseDoubleBooster::AddBooster(int durationInSeconds) {
    if (MissionManager* missions = MissionManager::instance.get())
        missions->UpdateBoosterMission(MissionBoosterType::CheeseBooster, 1);
    else
        MissingReference("MissionManager.instance");
    endTime = TimeDifferenceManager::UtcNow().AddSeconds(durationInSeconds);
    booster_pad::StoreEnd(kEndTimeKey, endTime);
    booster_pad::SetActive(boosterIcon, true);
    iscompleted = false;
    StartRoutine(UpdateBoosterTimer());
}

void CheeseDoubleBooster::BoosterLeft() {
    iscompleted = true;
    if (auto end = booster_pad::StoredEnd(kEndTimeKey, "CheeseDoubleBooster");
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

void CheeseDoubleBooster::RewardedAd() {
    if (!iscompleted) return;
    booster_pad::RequestAd(*this, [this] { AfterAdReward(); });
}

void CheeseDoubleBooster::WithGems() {
    if (!iscompleted || !booster_pad::SpendGems(gem)) return;
    Logger::LogDesignEvent("Vcgem:DateTimeBooster");
    AfterAdReward();
}

void CheeseDoubleBooster::AfterAdReward() {
    AddBooster(kDurationSeconds);
    booster_pad::BackToHud();
    booster_pad::SetActive(popUp, false);
    Logger::LogDesignEvent("Rv:DateTimeBooster");
}

engine::Routine CheeseDoubleBooster::UpdateBoosterTimer() {
    engine::TimeSpan left = endTime - TimeDifferenceManager::UtcNow();
    while (left.TotalSeconds() > 0) {
        left = endTime - TimeDifferenceManager::UtcNow();
        booster_pad::ShowCountdown(boosterTimerText.get(), left);
        co_await engine::WaitSeconds(1);
    }
    booster_pad::SetActive(boosterIcon, false);
    iscompleted = true;
}
