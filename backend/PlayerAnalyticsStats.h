#pragma once
// The player's play statistics ("AnalyticsStats" in the backend user data): launches and days
// played, counted once per launch after the start-up sign-in. One instance for the whole process;
// a later copy destroys its own object.
#include "backend/PlayerStats.h"
#include "engine/Component.h"
#include "engine/Object.h"

class PlayerAnalyticsStats : public engine::Component {
  public:
    static constexpr const char* kKey = "AnalyticsStats";
    static engine::Ref<PlayerAnalyticsStats> instance;
    PlayerStats currentStats;
    bool userSyncedTheState = false;  // this launch's update was done

    void Start() override;
    // Reads the record of the signed-in player and counts this launch; once per launch.
    void GetUserStatsData();
    // Clears the record and the flag (the save data was reset), so the next request counts again.
    void ResetData();

  private:
    void OnStatsData(const std::string* text);
    void UpdateAnalytics();
    void UpdateStatsOnBackend();
    bool requesting_ = false;  // a read is on its way; a second request waits for nothing
};
