/*
 * Runs a timed booster whose end time is stored when an advertisement is granted and read back in
 * Start. A run, new or resumed, sends the eagle out and starts a routine that updates the HUD each
 * second and then closes the run. The flag iscompleted ties the steps together: it is false from
 * the start of a run until the routine finishes, and meanwhile the pad makes no second offer.
 */
#include "trade/EagleBooster.h"

#include <string>

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/Logger.h"
#include "core/MissingReference.h"
#include "core/TimeDifferenceManager.h"
#include "core/UIManager.h"
#include "trade/BoosterPadSteps.h"
#include "trade/EaglePetControllerV3.h"

namespace {

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

// Gives null, after a report, when a link from the game manager to the HUD is absent, so callers
// test the result.
GameWindow* Hud() {
    GameManager* hub = GameManager::instance.get();
    UIManager* ui = hub ? hub->uiManager.get() : nullptr;
    GameWindow* hud = ui ? ui->GetWindow<GameWindow>() : nullptr;
    if (!hud) MissingReference("GameWindow (eagle icon)");
    return hud;
}

void ApplyStats() {
    if (GameManager* hub = GameManager::instance.get())
        hub->setStatValues();
    else
        MissingReference("GameManager.setStatValues");
}

}  // namespace

void EagleBooster::Start() {
    // The icon is hidden first, because BoosterLeft may start a routine that shows it again.
    if (GameWindow* hud = Hud()) hud->DisableEagleIcon();
    BoosterLeft();
}

void EagleBooster::OnEnable() {
    booster_pad::SetActive(adButton, booster_pad::TutorialDone());
}

void EagleBooster::OnTriggerEnter(engine::Collider& other) {
    if (!booster_pad::IsPlayer(other) || !booster_pad::TutorialDone() || IsBoosterActive()) return;
    booster_pad::SetActive(adButton, true);
    booster_pad::SetActive(popUp, true);
}

void EagleBooster::OnTriggerExit(engine::Collider& other) {
    if (booster_pad::IsPlayer(other)) booster_pad::ClosePopup(popUp.get());
}

void EagleBooster::RewardedAd() {
    if (!iscompleted) return;
    Logger::LogDesignEvent("Rv:Eagle Booster");
    booster_pad::RequestAd(*this, [this] { AfterAdReward(); });
}

void EagleBooster::AfterAdReward() {
    AddBooster(totalTime);
    booster_pad::BackToHud();
    booster_pad::SetActive(popUp, false);
    if (EaglePetControllerV3* pet = eagle.get())
        pet->ActivateEagle();
    else
        MissingReference("EagleBooster.eagle");
    if (GameWindow* hud = Hud()) hud->ShowEagleIcon();
}

void EagleBooster::AddBooster(int durationInSeconds) {
    // The end must be set before the routine starts, since the routine measures its time left from
    // it.
    endTime = TimeDifferenceManager::UtcNow().AddSeconds(durationInSeconds);
    booster_pad::StoreEnd(kEndTimeKey, endTime);
    iscompleted = false;
    StartRoutine(UpdateBoosterTimer());
}

void EagleBooster::BoosterLeft() {
    iscompleted = true;
    // Only an end still ahead resumes the run: an end of 12:05:00 read at 12:03:00 leaves 120
    // seconds.
    if (auto end = booster_pad::StoredEnd(kEndTimeKey, "EagleBooster");
        end && (*end - TimeDifferenceManager::UtcNow()).TotalSeconds() > 0) {
        endTime = *end;
        iscompleted = false;
        if (EaglePetControllerV3* pet = eagle.get())
            pet->ActivateEagle();
        else
            MissingReference("EagleBooster.eagle");
        StartRoutine(UpdateBoosterTimer());
    } else if (GameWindow* hud = Hud()) {
        hud->DisableEagleIcon();
    }
}

engine::Routine EagleBooster::UpdateBoosterTimer() {
    ApplyStats();
    engine::TimeSpan left = endTime - TimeDifferenceManager::UtcNow();
    if (GameWindow* hud = Hud()) hud->ShowEagleIcon();
    while (left.TotalSeconds() > 0) {
        // Time left comes from the clock, not from counting passes, so late wake-ups do not add
        // up.
        left = endTime - TimeDifferenceManager::UtcNow();
        if (GameWindow* hud = Hud())
            hud->UpdateEagleTimer(totalTime, left.TotalSeconds(), booster_pad::CountdownText(left));
        co_await engine::WaitSeconds(1);
    }
    if (GameWindow* hud = Hud()) hud->DisableEagleIcon();
    // Set before the second ApplyStats, so IsBoosterActive already answers false when the stats
    // are worked out.
    iscompleted = true;
    ApplyStats();
    if (EaglePetControllerV3* pet = eagle.get())
        pet->DeactivateEagle();
    else
        MissingReference("EagleBooster.eagle");
}
