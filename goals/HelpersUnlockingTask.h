#pragma once
// Hire a helper: completes when its upgrade is bought, or at start when it is unlocked.
#include "core/UpgradeID.h"
#include "goals/TaskSystem.h"

class HelpersUnlockingTask : public TaskSystem {
  public:
    UpgradeID upgradeId = UpgradeID::fenceVisual1;

    void SetTask(UpgradeID id) { upgradeId = id; }
    std::string GetDesc() override;
};
