#pragma once
// The reward of every level: coins, gems, a skin, a feature or an area. A shared data asset;
// the reward paid on reaching level L is the row at position L - 1.
#include <vector>

#include "core/BalanceJsonFwd.h"
#include "core/UpgradeID.h"

// Features a level can open. 1 and 5 name nothing in this game; a row carrying them opens nothing.
enum class FeatureUnlocked { Barn = 0, DailyMission = 2, Shop = 3, SeasonPass = 4, Rating = 6, Train = 7 };

enum class AreaReward {
    Chicken = 0,
    Date = 1,
    Goat = 2,
    Sheep = 3,
    WaterMelon = 4,
    Cow = 5,
    Cheese = 6,
    Cabage = 7,
    Ostrich = 8
};

struct LevelUpReward {
    int coinReward = 0;
    int gemReward = 0;
    bool giveSkin = false;
    bool isFeatureUnlock = false;
    bool isAreaReward = false;
    UpgradeID skinName = UpgradeID::fenceVisual1;  // the skin given when giveSkin
    FeatureUnlocked featureUnlock = FeatureUnlocked::Barn;
    AreaReward areaReward = AreaReward::Chicken;

    static void Read(const balance_json::Json& j, LevelUpReward& r);
};

class LevelUpRewards {
public:
    std::vector<LevelUpReward> levelUpRewards;
};
