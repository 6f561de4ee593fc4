#pragma once
// Saved user record (key "userData"): level, experience, profile and customisation.
#include <map>
#include <optional>
#include <string>

#include "core/PlayerCustomization.h"
#include "engine/DateTime.h"

class userData {
public:
    std::optional<std::string> playerName;  // display name
    std::optional<std::string> farmName;
    int locationContinent = 0;
    int xp = 0;
    int level = 0;
    engine::DateTime SaveTime;
    int ProfileImageNumber = 0;
    int facebookLogin = 0;
    std::optional<std::string> facebookAuthKey;  // kept for the format; always null
    std::optional<std::string> loginDeviceGUID;
    int leaderboardVersion = 0;
    bool missionsCompleted = false;
    int dailyMissionsCount = 0;
    int tasksCount = 0;
    std::optional<std::string> missionData;
    std::optional<std::string> seasonPassContent;
    int seasonPassXp = 0;
    std::optional<std::string> seasonPassClaimedData;
    std::map<std::string, std::string> savedDataSeasonPass;
    PlayerCustomization customizations;
    std::optional<std::string> rewardedTokenData;

    template <class V>
    void Visit(V& v) {
        v("playerName", playerName);
        v("farmName", farmName);
        v("locationContinent", locationContinent);
        v("xp", xp);
        v("level", level);
        v("SaveTime", SaveTime);
        v("ProfileImageNumber", ProfileImageNumber);
        v("facebookLogin", facebookLogin);
        v("facebookAuthKey", facebookAuthKey);
        v("loginDeviceGUID", loginDeviceGUID);
        v("leaderboardVersion", leaderboardVersion);
        v("missionsCompleted", missionsCompleted);
        v("dailyMissionsCount", dailyMissionsCount);
        v("tasksCount", tasksCount);
        v("missionData", missionData);
        v("seasonPassContent", seasonPassContent);
        v("seasonPassXp", seasonPassXp);
        v("seasonPassClaimedData", seasonPassClaimedData);
        v("savedDataSeasonPass", savedDataSeasonPass);
        v("customizations", customizations);
        v("rewardedTokenData", rewardedTokenData);
    }
};
