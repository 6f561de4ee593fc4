#include "trade/MilkBooster.h"

#include <cstdio>

#include "animals/MilkingAreaController.h"
#include "core/GameManager.h"
#include "core/MissingReference.h"
#include "core/MissionBoosterType.h"
#include "core/MissionManager.h"
#include "core/TimeDifferenceManager.h"
#include "engine/store/PlayerPrefs.h"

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

bool MilkBooster::IsBoosterActive() const {
    return !iscompleted && gameObject().activeInHierarchy();
}

void MilkBooster::AddBooster(int durationInSeconds) {
    if (MissionManager* missions = MissionManager::instance.get())
        missions->UpdateBoosterMission(MissionBoosterType::TimeBooster, 1);
    else
        MissingReference("MissionManager.instance");
    endTime = TimeDifferenceManager::UtcNow().AddSeconds(durationInSeconds);
    engine::PlayerPrefs::SetString(kEndTimeKey, endTime.ToCultureText());
    if (engine::GameObject* icon = boosterIcon.get()) icon->SetActive(true);
    iscompleted = false;
    StartRoutine(UpdateBoosterTimer());
}

engine::Routine MilkBooster::UpdateBoosterTimer() {
    engine::TimeSpan left = endTime - TimeDifferenceManager::UtcNow();
    AreaBoosterState(true);
    while (left.TotalSeconds() > 0) {
        left = endTime - TimeDifferenceManager::UtcNow();
        if (engine::Text* text = boosterTimerText.get()) {
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "%02d:%02d", left.Minutes(), left.Seconds());
            text->text = buffer;
        }
        co_await engine::WaitSeconds(1);
    }
    AreaBoosterState(false);
    if (engine::GameObject* icon = boosterIcon.get()) icon->SetActive(false);
    iscompleted = true;
}
