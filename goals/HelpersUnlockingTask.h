#pragma once
// Hire a helper: completes when its upgrade is bought, or at start when it is unlocked.
#include "goals/TaskSystem.h"
#include "core/UpgradeID.h"

class HelpersUnlockingTask : public TaskSystem {
  public:
    UpgradeID upgradeId = UpgradeID::fenceVisual1;

    void SetTask(UpgradeID id) { upgradeId = id; }
    std::string GetDesc() override;
};
