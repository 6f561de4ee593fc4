/*
 * Runs a booster against a stored UTC end time rather than a count of seconds left. AddBooster and
 * BoosterLeft both set endTime, mark the run as lasting and start UpdateBoosterTimer, which
 * repaints the countdown and closes the run. Because the end is a moment in time, time away
 * counts: 300 seconds bought and 200 spent away leave 100 on resume.
 */
#include "trade/TimedBoosterPad.h"

#include <string>

#include "core/MissingReference.h"
#include "core/MissionManager.h"
#include "core/TimeDifferenceManager.h"
#include "trade/BoosterPadSteps.h"

void TimedBoosterPad::Start() {
    BoosterLeft();
}

void TimedBoosterPad::OnTriggerEnter(engine::Collider& other) {
    // No offer while a run lasts, so the popup cannot lead to a second countdown beside the first.
    if (booster_pad::IsPlayer(other) && !IsBoosterActive() && (!pad_.waitsForTutorial || booster_pad::TutorialDone()))
        booster_pad::SetActive(popUp, true);
}

void TimedBoosterPad::OnTriggerExit(engine::Collider& other) {
    if (booster_pad::IsPlayer(other)) booster_pad::ClosePopup(popUp.get());
}

bool TimedBoosterPad::IsBoosterActive() const {
    return !iscompleted && gameObject().activeInHierarchy();
}

void TimedBoosterPad::AddBooster(int durationInSeconds) {
    if (pad_.mission) {
        if (MissionManager* missions = MissionManager::instance.get())
            missions->UpdateBoosterMission(*pad_.mission, 1);
        else
            MissingReference("MissionManager.instance");
    }
    endTime = TimeDifferenceManager::UtcNow().AddSeconds(durationInSeconds);
    booster_pad::StoreEnd(pad_.endTimeKey, endTime);
    // A pad that was idle still reads as off inside RunBought, because iscompleted falls only
    // below.
    RunBought();
    booster_pad::SetActive(boosterIcon, true);
    iscompleted = false;
    StartRoutine(UpdateBoosterTimer());
}

void TimedBoosterPad::BoosterLeft() {
    // Assume no run; a missing or past stored end leaves it so and hides the icon.
    iscompleted = true;
    if (auto end = booster_pad::StoredEnd(pad_.endTimeKey, pad_.name);
        end && (*end - TimeDifferenceManager::UtcNow()).TotalSeconds() > 0) {
        endTime = *end;
        iscompleted = false;
        booster_pad::SetActive(boosterIcon, true);
        StartRoutine(UpdateBoosterTimer());
    } else {
        booster_pad::SetActive(boosterIcon, false);
    }
    booster_pad::ShowNumber(gemText.get(), std::to_string(GemPrice()));
}

engine::Routine TimedBoosterPad::UpdateBoosterTimer() {
    engine::TimeSpan left = endTime - TimeDifferenceManager::UtcNow();
    RunChanged(true);
    while (left.TotalSeconds() > 0) {
        // Read from the clock on each pass, so late wake-ups do not stretch the run.
        left = endTime - TimeDifferenceManager::UtcNow();
        booster_pad::ShowCountdown(boosterTimerText.get(), left);
        co_await engine::WaitSeconds(1);
    }
    booster_pad::SetActive(boosterIcon, false);
    iscompleted = true;
    // After the flag: what reads the pad at the end sees it off.
    RunChanged(false);
}
