#pragma once
// The player's play statistics ("AnalyticsStats" in the backend user data). Only what the launch
// calls is here yet: one instance for the whole process, and the once-per-launch request, which
// does nothing until the statistics are built and says so.
#include "engine/Component.h"
#include "engine/Object.h"

class PlayerAnalyticsStats : public engine::Component {
  public:
    static engine::Ref<PlayerAnalyticsStats> instance;
    bool userSyncedTheState = false;  // this launch's update was done

    void Start() override;
    void GetUserStatsData();
};
