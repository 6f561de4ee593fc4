#include "trade/DateTimeBooster.h"

#include "core/GameManager.h"
#include "core/Logger.h"
#include "core/MissingReference.h"
#include "core/MissionBoosterType.h"
#include "core/MissionManager.h"
#include "core/TimeDifferenceManager.h"
#include "farm/TreeController.h"
#include "trade/BoosterPadSteps.h"

void DateTimeBooster::Start() {
    BoosterLeft();
}

void DateTimeBooster::OnTriggerEnter(engine::Collider& other) {
    if (booster_pad::IsPlayer(other) && !IsBoosterActive()) booster_pad::SetActive(popUp, true);
}

void DateTimeBooster::OnTriggerExit(engine::Collider& other) {
    if (booster_pad::IsPlayer(other)) booster_pad::ClosePopup(popUp.get());
}

bool DateTimeBooster::IsBoosterActive() const {
    return !iscompleted && gameObject().activeInHierarchy();
}

void DateTimeBooster::AddBooster(int durationInSeconds) {
    if (MissionManager* missions = MissionManager::instance.get())
        missions->UpdateBoosterMission(MissionBoosterType::TimeBooster, 1);
    else
        MissingReference("MissionManager.instance");
    endTime = TimeDifferenceManager::UtcNow().AddSeconds(durationInSeconds);
    booster_pad::StoreEnd(kEndTimeKey, endTime);
    for (const auto& ref : trees)
        if (TreeController* tree = ref.get()) tree->ActiveBoosterDuringTime();
    booster_pad::SetActive(boosterIcon, true);
    iscompleted = false;
    StartRoutine(UpdateBoosterTimer());
}

void DateTimeBooster::BoosterLeft() {
    iscompleted = true;
    if (auto end = booster_pad::StoredEnd(kEndTimeKey, "DateTimeBooster");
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

void DateTimeBooster::RewardedAd() {
    if (!iscompleted) return;
    booster_pad::RequestAd(*this, [this] { AfterAdReward(); });
}

void DateTimeBooster::WithGems() {
    if (!iscompleted || !booster_pad::SpendGems(gem)) return;
    Logger::LogDesignEvent("Vcgem:CheeseDoubleBooster");
    AfterAdReward();
}

void DateTimeBooster::AfterAdReward() {
    AddBooster(kDurationSeconds);
    booster_pad::BackToHud();
    booster_pad::SetActive(popUp, false);
    Logger::LogDesignEvent("Rv:CheeseDoubleBooster");
}

engine::Routine DateTimeBooster::UpdateBoosterTimer() {
    engine::TimeSpan left = endTime - TimeDifferenceManager::UtcNow();
    while (left.TotalSeconds() > 0) {
        left = endTime - TimeDifferenceManager::UtcNow();
        booster_pad::ShowCountdown(boosterTimerText.get(), left);
        co_await engine::WaitSeconds(1);
    }
    booster_pad::SetActive(boosterIcon, false);
    iscompleted = true;
}
