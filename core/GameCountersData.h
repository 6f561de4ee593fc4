#pragma once
// Saved counters and timers (key "countersData"). Timer texts hold the decimal text of a
// date-time's 64-bit binary form; unset or "0" means never.
#include <optional>
#include <string>

#include "engine/DateTime.h"
#include "engine/json/JsonFields.h"

class GameCountersData {
public:
    int DailyReward = 0;        // day 0 to 6 of the seven-day login reward cycle
    int puzzleCount = 0;        // completed seven-day cycles, 0 to 4
    int freeRewardRVIndex = 0;  // index into the free rewarded-ad gift list
    int spinRewarded = 0;       // 1 after the rewarded-ad spin, 0 after the free spin
    int premiumSpins = 0;
    std::optional<std::string> DailyDay;
    std::optional<std::string> freeRewardTimer;
    std::optional<std::string> freeSpinTimer;
    std::optional<std::string> chickenBarn1;
    std::optional<std::string> chickenBarn2;
    std::optional<std::string> chickenBarn3;
    std::optional<std::string> ostrichBarn1;
    std::optional<std::string> ostrichBarn2;
    std::optional<std::string> ostrichBarn3;
    std::optional<std::string> dailySpecialCoins;
    std::optional<std::string> dailySpecialGems;
    engine::DateTime SaveTime;

    void Fields(engine::JsonFields& f) {
        f("DailyReward", DailyReward);
        f("puzzleCount", puzzleCount);
        f("freeRewardRVIndex", freeRewardRVIndex);
        f("spinRewarded", spinRewarded);
        f("premiumSpins", premiumSpins);
        f("DailyDay", DailyDay);
        f("freeRewardTimer", freeRewardTimer);
        f("freeSpinTimer", freeSpinTimer);
        f("chickenBarn1", chickenBarn1);
        f("chickenBarn2", chickenBarn2);
        f("chickenBarn3", chickenBarn3);
        f("ostrichBarn1", ostrichBarn1);
        f("ostrichBarn2", ostrichBarn2);
        f("ostrichBarn3", ostrichBarn3);
        f("dailySpecialCoins", dailySpecialCoins);
        f("dailySpecialGems", dailySpecialGems);
        f("SaveTime", SaveTime);
    }
};
