/*
 * A plain record with public members and one method, Fields, which hands every member to a
 * JsonFields object under a fixed key. Nothing is validated or derived here, so code that changes
 * a value must keep related ones in step itself. A fresh record holds zeros, false flags, unset
 * strings and an empty season pass map.
 */
#pragma once
// Saved user record (key "userData"): level, experience, profile and customisation.
#include <map>
#include <optional>
#include <string>

#include "core/PlayerCustomization.h"
#include "engine/DateTime.h"
#include "engine/json/JsonFields.h"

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
    // Unset and empty are different states for the optional strings, so test for a value before
    // reading one.
    std::optional<std::string> missionData;
    std::optional<std::string> seasonPassContent;
    int seasonPassXp = 0;
    std::optional<std::string> seasonPassClaimedData;
    std::map<std::string, std::string> savedDataSeasonPass;
    PlayerCustomization customizations;
    std::optional<std::string> rewardedTokenData;

    // The quoted keys are the saved format: a member can be renamed freely, but a changed key no
    // longer matches records already stored. A new member needs its own line here, or it stays out
    // of the JSON.
    void Fields(engine::JsonFields& f) {
        f("playerName", playerName);
        f("farmName", farmName);
        f("locationContinent", locationContinent);
        f("xp", xp);
        f("level", level);
        f("SaveTime", SaveTime);
        f("ProfileImageNumber", ProfileImageNumber);
        f("facebookLogin", facebookLogin);
        f("facebookAuthKey", facebookAuthKey);
        f("loginDeviceGUID", loginDeviceGUID);
        f("leaderboardVersion", leaderboardVersion);
        f("missionsCompleted", missionsCompleted);
        f("dailyMissionsCount", dailyMissionsCount);
        f("tasksCount", tasksCount);
        f("missionData", missionData);
        f("seasonPassContent", seasonPassContent);
        f("seasonPassXp", seasonPassXp);
        f("seasonPassClaimedData", seasonPassClaimedData);
        f("savedDataSeasonPass", savedDataSeasonPass);
        f("customizations", customizations);
        f("rewardedTokenData", rewardedTokenData);
    }
};
