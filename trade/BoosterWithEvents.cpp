/*
 * Runs one timed booster whose end is stored, so it can resume after a restart, and raises
 * OnActivate and OnComplete for listeners. Start picks up a stored end through BoosterLeft, while
 * a purchase passes through AfterAdReward to AddBooster; both paths lead to UpdateBoosterTimer.
 * iscompleted ties them together: new payment requests are refused while it is false.
 */
#include "trade/BoosterWithEvents.h"

#include "core/Logger.h"
#include "core/TimeDifferenceManager.h"
#include "trade/BoosterPadSteps.h"

void BoosterWithEvents::Start() {
    BoosterLeft();
}

void BoosterWithEvents::OnTriggerEnter(engine::Collider& other) {
    if (booster_pad::IsPlayer(other) && !IsBoosterActive()) booster_pad::SetActive(boosterPopup, true);
}

void BoosterWithEvents::OnTriggerExit(engine::Collider& other) {
    if (booster_pad::IsPlayer(other)) booster_pad::ClosePopup(boosterPopup.get());
}

bool BoosterWithEvents::IsBoosterActive() {
    return !iscompleted && gameObject().activeInHierarchy();
}

void BoosterWithEvents::AddBooster(int durationInSeconds) {
    // The end counts from now: 300 seconds bought at 12:00:00 end at 12:05:00. endTime must be set
    // before the routine starts, since the routine reads it.
    endTime = TimeDifferenceManager::UtcNow().AddSeconds(durationInSeconds);
    booster_pad::StoreEnd(boosterName, endTime);
    booster_pad::SetActive(boosterIcon, true);
    iscompleted = false;
    StartRoutine(UpdateBoosterTimer());
}

void BoosterWithEvents::BoosterLeft() {
    iscompleted = true;
    if (auto end = booster_pad::StoredEnd(boosterName, "BoosterWithEvents " + boosterName);
        end && (*end - TimeDifferenceManager::UtcNow()).TotalSeconds() > 0) {
        endTime = *end;
        iscompleted = false;
        booster_pad::SetActive(boosterIcon, true);
        StartRoutine(UpdateBoosterTimer());
    } else {
        booster_pad::SetActive(boosterIcon, false);
        // Listeners are told of the off state here too, not only after a countdown.
        OnComplete.Raise();
    }
    if (gemTxt) booster_pad::ShowNumber(gemTxt.get(), std::to_string(gemCost));
}

void BoosterWithEvents::RewardedAd() {
    if (!iscompleted) return;
    booster_pad::RequestAd(*this, [this] { AfterAdReward(); });
}

void BoosterWithEvents::WithGems() {
    // The order matters: a running booster returns before any gems are spent.
    if (!iscompleted || !booster_pad::SpendGems(gemCost)) return;
    AfterAdReward();
    Logger::LogDesignEvent("Vcgem:" + boosterName);
}

void BoosterWithEvents::AfterAdReward() {
    AddBooster(Duration);
    booster_pad::BackToHud();
    booster_pad::SetActive(boosterPopup, false);
    Logger::LogDesignEvent("Rv:" + boosterName);
}

engine::Routine BoosterWithEvents::UpdateBoosterTimer() {
    engine::TimeSpan left = endTime - TimeDifferenceManager::UtcNow();
    OnActivate.Raise();
    while (left.TotalSeconds() > 0) {
        // Recomputed from the clock on each pass, so late wake-ups do not add up. Expiry is
        // noticed at one of these checks, so OnComplete comes after the end, not exactly at it.
        left = endTime - TimeDifferenceManager::UtcNow();
        booster_pad::ShowCountdown(boosterTimerText.get(), left);
        co_await engine::WaitSecondsRealtime(1);
    }
    booster_pad::SetActive(boosterIcon, false);
    iscompleted = true;
    OnComplete.Raise();
}
