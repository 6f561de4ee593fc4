#pragma once
// The in-world free-coins reward point. Only the amount it offers is in place; the pad itself
// comes with its own work.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Debug.h"

class FreeCoinsBooster : public engine::Component {
  public:
    std::vector<int> reward = {100, 200, 300, 400, 500, 600};  // coins, by reward index
    int rewardIndex = 0;

    // The coins the point offers now; 0 with a log line when the index is outside the list.
    int GetRewardAmount() const {
        if (rewardIndex < 0 || rewardIndex >= static_cast<int>(reward.size())) {
            engine::Debug::LogError("FreeCoinsBooster: reward index " + std::to_string(rewardIndex) +
                                    " is outside its list");
            return 0;
        }
        return reward[static_cast<size_t>(rewardIndex)];
    }
};
