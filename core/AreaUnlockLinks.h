#pragma once
// The calls the area-unlock cinematic and the reward popup make into the area buyer (trade) and
// the tutorial (goals). The owning folder's scene builder fills a slot; an empty slot logs once
// and does nothing.
#include <functional>

struct AreaUnlockLinks {
    using Call = std::function<void()>;

    static inline Call setUpObjs;    // BuyManager.SetUpObjs: the bought area's contents switch on
    static inline Call giveRewards;  // BuyManager.GiveRewards: the purchase's pending amounts cleared
    static inline Call rewardClaim;  // TutorialManager.RewardClaim

    static void SetUpObjs();
    static void GiveRewards();
    static void RewardClaim();

    // Empties every slot (tests, a fresh world).
    static void Reset() { setUpObjs = giveRewards = rewardClaim = {}; }
};
