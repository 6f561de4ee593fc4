#pragma once
// The player's play statistics ("AnalyticsStats" in the backend user data). Only what the launch
// and the account reset call is here yet: one instance for the whole process, the
// once-per-launch request, which does nothing until the statistics are built and says so, and
// the reset that lets the next request count again.
#include "backend/PlayerStats.h"
#include "engine/Component.h"
#include "engine/Object.h"

class PlayerAnalyticsStats : public engine::Component {
  public:
    static engine::Ref<PlayerAnalyticsStats> instance;
    PlayerStats currentStats;
    bool userSyncedTheState = false;  // this launch's update was done

    void Start() override;
    void GetUserStatsData();
    // Clears the record and the flag (the save data was reset).
    void ResetData();
};
