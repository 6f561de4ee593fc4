#pragma once
// Main step: once the player has reached level 3 and closed a level-up screen there, it leads
// into the upgrade window and onto the free speed upgrade. A player who already owns a speed
// upgrade skips the guidance.
#include <string>

#include "engine/Object.h"
#include "goals/TutorialTask.h"

class PlayerUpgrades : public TutorialTask {
  public:
    static constexpr int kPanelSiblingIndex = 7;  // the upgrade panel's place under the main canvas

    std::string SpeedUpgrade = "FtueSpeedUpgrade";  // second dialogue line, over the free button
    engine::Ref<engine::Transform> previewPoint;
    engine::Ref<engine::GameObject> tapToOpenBtn;
    bool speedUpgraded = false;

    void Enter() override;
    void Exit() override;
    engine::Routine UpdateRoutine() override;
};
