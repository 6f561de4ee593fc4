#pragma once
// The seven-day login calendar. Once 24 hours (game clock) have passed since the last claim the
// next day cell can be claimed; a claim pays that day's coins and gems, schedules a reminder a day
// later and advances the calendar. Each completed week earns a puzzle piece (at most four); four
// pieces are exchanged for the puzzle reward. The check runs once per farm start; the window
// opens by itself only once the tutorial is over.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"

class Day;

class DailyRewards : public engine::Component {
  public:
    static constexpr const char* kDataKey = "DailyRewardsDetailsDataJson";
    static constexpr int kPuzzleCoins = 5000;
    static constexpr int kPuzzleGems = 100;
    static constexpr int kPuzzlePieces = 4;

    // One day's reward, entry i of the data set being day i + 1.
    struct RewardsData {
        int coins = 0;
        int gems = 0;
    };

    std::vector<engine::Ref<Day>> days;  // the seven cells, in day order
    std::vector<RewardsData> daysRewards;
    engine::DateTime oldfreedate;
    engine::Ref<engine::Image> puzzleImage;
    std::vector<std::string> puzzleSprites;  // one per piece count 0 to 4 (sprite ids)
    // Reminder titles and texts, pairwise by index.
    std::vector<std::string> dailyNotificationTitle_English, dailyNotificationMessage_English,
        dailyNotificationTitle_Arabic, dailyNotificationMessage_Arabic;

    void Awake() override;
    // The cells' rewards from the cached data set; a missing or unreadable set keeps the scene's.
    void AssignData();
    // Whether a day is due, with the cells laid out and the puzzle picture set.
    void CheckDailyReward();
    void available();
    void notAvailable();
    // Pays the current day and advances the calendar.
    void claimReward();
    // The reminder one day after the claim.
    void SetPushNotification();
    // With four pieces: pays the puzzle reward, shows it in the reward popup and starts again.
    void ClaimPuzzleReward();
    void DelayUIActivat();
};
